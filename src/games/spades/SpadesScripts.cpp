#include "games/spades/SpadesScripts.h"

#include "games/spades/SpadesDisplay.h"
#include "games/spades/SpadesRoom.h"
#include "games/spades/SpadesState.h"
#include "shell/Character.h"
#include "shell/Shell.h"
#include "base/Assert.h"
#include "veklib/vekMotion.h"
#include "veklib/vekShell.h"
#include "veklib/vekView.h"

namespace {

constexpr const char* kSource = "card\\spadesscripts";
constexpr i32 kMovingPriority = 100;
// The deal: a pause before the shuffle, then a short gap after each card.
constexpr i32 kDealStartTicks = 60;
constexpr i32 kDealGapTicks = 2;

// Plays a sound that cues the script when it ends; a sound that cannot play cues it at once.
void PlayAndWait(i32 number, vekScript* script)
{
    if (shell->PlaySound(number, script, 0, -1, -1) <= 0)
        script->Wait(0);
}

void MoveTo(SpadesCardDisplay* card, i32 x, i32 y, i32 speed, vekScript* client)
{
    card->moveSpeed = speed;
    card->SetMotion(new vekMotionTo(client, x, y, false));
}

void EndScript()
{
    if (spadesRoom)
        spadesRoom->EndScript();
}

} // namespace

SpadesDealScript::SpadesDealScript()
{
    m_oDeck.Create(DECK_52_ACEHIGH);
    m_oDeck.Shuffle(true, nullptr);
    m_iSpeed = shell->GetPlayDelay(1);
    m_poMovingCard = new SpadesCardDisplay(-1, VEKshell ? VEKshell->pMainPlane : nullptr);
    m_poMovingCard->SetCard(HIDDEN_CARD);
    m_poMovingCard->SetPriority(kMovingPriority);
    m_poMovingCard->moveSpeed = m_iSpeed;
    m_poMovingCard->Hide();
}

SpadesDealScript::~SpadesDealScript() { delete m_poMovingCard; }

void SpadesDealScript::HandleState()
{
    SpadesRecord& r = spadesState->Record();
    switch (GetState()) {
    case 0:
        SetValueAndWait(1, kDealStartTicks);
        break;
    case 1:
        m_iSeat = SpadesState::GetNextPlayer(r.dealer);
        m_iRound = 1;
        SetValue(2);
        PlayAndWait(SPADES_SOUND_SHUFFLE, this);
        break;
    case 2: {
        if (m_iSeat == 0)
            shell->PlaySound(SPADES_SOUND_DEAL, nullptr, 0, -1, -1);
        if (m_iSpeed == 0) {
            ChangeState(3);
            break;
        }
        Character* dealer = shell->GetCharacter(r.dealer);
        const TrickSeatLayout dealerSeat = SpadesDisplay::GetSeatLayout(r.dealer);
        m_poMovingCard->SetPosition(dealer ? dealer->GetPlaqueX() : dealerSeat.characterX,
                                    dealer ? dealer->GetPlaqueY() : dealerSeat.characterY);
        m_poMovingCard->Show();
        const TrickSeatLayout layout = SpadesDisplay::GetSeatLayout(m_iSeat);
        const i32 along = (m_iRound - 1) * 10;
        SetValue(3);
        MoveTo(m_poMovingCard, layout.handX + (layout.horizontal ? along : 0),
               layout.handY + (layout.horizontal ? 0 : along), m_iSpeed, this);
        break;
    }
    case 3: {
        m_poMovingCard->Hide();
        AddCardToArray(r.players[m_iSeat].hand, SPADES_HAND_SIZE, m_oDeck.DealCard());
        if ((m_iSeat == 0 || m_iSpeed != 0) && spadesDisplay) {
            spadesDisplay->Refresh();
            if (spadesDisplay->GetSpadeIndicator())
                spadesDisplay->GetSpadeIndicator()->Hide();
        }
        SetValueAndWait(2, kDealGapTicks);
        if (m_iSeat == r.dealer) {
            if (++m_iRound > SPADES_HAND_SIZE) {
                for (SpadesPlayerRecord& p : r.players)
                    SortCards(p.hand, SPADES_HAND_SIZE);
                if (spadesDisplay)
                    spadesDisplay->Refresh();
                EndScript();
                return;
            }
        }
        m_iSeat = SpadesState::GetNextPlayer(m_iSeat);
        break;
    }
    default:
        Assert("false", kSource, __LINE__);
        break;
    }
}

void SpadesPlayCardScript::HandleState()
{
    switch (GetState()) {
    case 0: {
        const bool firstSpade = GetSuit(m_uCard) == SPADES && !spadesState->AreSpadesBroken(true);
        shell->PlaySound(firstSpade ? SPADES_SOUND_FIRST_SPADE : SPADES_SOUND_CARD, nullptr, 0, -1, -1);
        const i32 speed = shell->GetPlayDelay(4);
        SpadesPlayerDisplay* player = spadesDisplay ? spadesDisplay->GetPlayer(m_iSeat) : nullptr;
        if (speed == 0 || !player) {
            ChangeState(1);
            return;
        }
        if (shell->IsPlayerHuman(m_iSeat)) {
            m_poMoving = player->FindHandCard(m_uCard);
            if (!m_poMoving) {
                Assert("false", kSource, __LINE__);
                m_poMoving = player->GetHandCard(0);
            }
        } else {
            // The card turns face up as it leaves the hand.
            m_poMoving = player->GetHandCard(0);
            m_poMoving->SetCard(m_uCard);
            m_poMoving->SetFaceDown(false);
            m_poMoving->Show();
        }
        const TrickSeatLayout layout = SpadesDisplay::GetSeatLayout(spadesState->GetDisplaySeat(m_iSeat));
        SetValue(1);
        m_poMoving->SetPriority(kMovingPriority);
        MoveTo(m_poMoving, layout.tableCardX, layout.tableCardY, speed, this);
        break;
    }
    case 1:
        spadesState->PlayCard(m_iSeat, m_uCard);
        if (spadesDisplay)
            spadesDisplay->Refresh();
        EndScript();
        break;
    default:
        Assert("false", kSource, __LINE__);
        break;
    }
}

void SpadesSweepCardsScript::HandleState()
{
    switch (GetState()) {
    case 0: {
        shell->PlaySound(SPADES_SOUND_SWEEP, nullptr, 0, -1, -1);
        SetValue(1);
        Character* winner = shell->GetCharacter(m_iWinner);
        const TrickSeatLayout seat = SpadesDisplay::GetSeatLayout(m_iWinner);
        const i32 x = winner ? winner->GetX() : seat.characterX;
        const i32 y = winner ? winner->GetY() : seat.characterY;
        const i32 speed = shell->GetPlayDelay(4);
        const i32 partner = SpadesState::GetPartnerSeat(m_iWinner);
        for (i32 s = 0; s < SPADES_NUM_PLAYERS; ++s) {
            SpadesCardDisplay* card = spadesDisplay ? spadesDisplay->GetPlayer(s)->GetTableCard() : nullptr;
            if (!card)
                continue;
            card->moveSpeed = speed;
            if (speed == 0)
                card->SetPosition(x, y);
            else
                MoveTo(card, x, y, speed, s == partner ? this : nullptr);
        }
        // Without a display nothing moves and nothing would cue the script.
        if (speed == 0 || !spadesDisplay)
            Wait(0);
        break;
    }
    case 1:
        EndScript();
        break;
    default:
        Assert("false", kSource, __LINE__);
        break;
    }
}
