/*
 * Deals the hands as a small state machine: state 0 waits, state 1 picks the first seat and plays
 * the shuffle, state 2 sends a card off, and state 3 lands it and chooses the next seat or ends.
 * One hidden card display is reused for every flight; the real card leaves the deck only on
 * landing. The play speed is read once at construction, so it holds for the whole deal.
 */
#include "card/TableDealScript.h"

#include "card/CardDisplay.h"
#include "shell/Character.h"
#include "shell/Shell.h"
#include "base/Assert.h"

namespace {

constexpr const char* SRC = "card\\tabledealscript";
constexpr i32 kStartTicks = 60;
// Over every hand it lands in (South's at the trick table lies over her figure), under the
// dealer's mark and the name plates it starts from.
constexpr i32 kFlyingPriority = 200;

}  // namespace

TableDealScript::TableDealScript(const TableDealPlan& plan) : m_plan(plan)
{
    m_deck.Create(DECK_52_ACEHIGH);
    m_deck.Shuffle(true, nullptr);
    m_card = new CardDisplay(0);
    m_card->SetCard(HIDDEN_CARD);
    m_card->SetFaceDown(true);
    m_card->SetPriority(kFlyingPriority);
    m_card->Hide();
    m_speed = TablePlayDelay(1);
}

TableDealScript::~TableDealScript() { delete m_card; }

void TableDealScript::PlayShuffleSound() { PlayTableSound(TABLE_SOUND_SHUFFLE, this); }

void TableDealScript::GetDealStart(int dealer, i32* x, i32* y)
{
    Character* character = shell ? shell->GetCharacter(dealer) : nullptr;
    *x = character ? character->GetPlaqueX() : 0;
    *y = character ? character->GetPlaqueY() : 0;
}

void TableDealScript::HandleState()
{
    switch (GetState()) {
    case 0:
        SetValueAndWait(1, kStartTicks);
        break;
    case 1:
        m_seat = GetNextSeat(GetDealer());
        m_round = 1;
        m_cardInPacket = 0;
        // The next state is set before the sound, because the sound's cue is what runs the script
        // again.
        SetValue(2);
        PlayShuffleSound();
        break;
    case 2: {
        if (IsSoundedCard(m_seat, m_cardInPacket))
            PlayTableSound(TABLE_SOUND_DEAL);
        if (m_speed == 0) {
            // State 3 can run inside this call and end the script, so no member may be touched
            // after it.
            GoOn(3, m_plan.instantTicks);
            break;
        }
        i32 x = 0, y = 0;
        GetDealStart(GetDealer(), &x, &y);
        m_card->SetPosition(x, y);
        m_card->Show();
        // The index counts the seat's cards over all rounds: with packets of 3, the second card of
        // round 2 has index 1 * 3 + 1 = 4.
        GetDealTarget(m_seat, (m_round - 1) * m_plan.packetSize + m_cardInPacket, &x, &y);
        SetValue(3);
        MoveCard(m_card, x, y, m_speed, this);
        break;
    }
    case 3:
        m_card->Hide();
        AddDealtCard(m_seat, m_deck.DealCard());
        ShowDealtCard(m_seat, m_speed);
        SetValueAndWait(2, m_plan.gapTicks);
        if (++m_cardInPacket < m_plan.packetSize)
            break;
        m_cardInPacket = 0;
        // A round closes when the dealer's packet is full, so the seat order must come round to
        // the dealer or the deal never ends. With 2 rounds, the dealer's second packet raises
        // m_round to 3 and finishes it.
        if (m_seat == GetDealer() && ++m_round > m_plan.rounds) {
            EndDeal();
            EndScript();
            return;
        }
        m_seat = GetNextSeat(m_seat);
        break;
    default:
        VEK_ASSERT(false, SRC);
    }
}
