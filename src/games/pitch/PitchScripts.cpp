#include "games/pitch/PitchScripts.h"

#include "games/pitch/PitchDisplay.h"
#include "games/pitch/PitchGame.h"
#include "games/pitch/PitchRoom.h"
#include "games/pitch/PitchState.h"
#include "card/TrickTable.h"
#include "shell/Character.h"
#include "shell/Shell.h"
#include "base/Assert.h"
#include "veklib/vekMotion.h"

namespace {

constexpr const char* SRC = "card\\pitchdisplay";

void Refresh()
{
    if (pitchDisplay)
        pitchDisplay->Refresh();
}

// The flow goes on and the room script lets go of this script, which is deleted: the caller's
// last act.
void Finish()
{
    if (!pitchRoom)
        return;
    pitchRoom->ContinueAfter(0);
    if (vekScript* script = pitchRoom->GetScript())
        script->SetSubScript(nullptr);
}

PitchPlayerDisplay* PlayerDisplay(int seat)
{
    return pitchDisplay && seat >= 0 && seat < PITCH_NUM_PLAYERS ? pitchDisplay->players[seat] : nullptr;
}

}  // namespace

// ---- Deal ----

PitchDealScript::PitchDealScript()
{
    m_deck.Create(DECK_52_ACEHIGH);
    m_deck.Shuffle(true, nullptr);
    m_poCard = new PitchCardDisplay(0);
    m_poCard->SetCard(HIDDEN_CARD);
    m_poCard->SetFaceDown(true);
    m_poCard->moveSpeed = TablePlayDelay(1);
    m_poCard->SetPriority(100);
    m_poCard->Hide();
}

PitchDealScript::~PitchDealScript() { delete m_poCard; }

void PitchDealScript::HandleState()
{
    PitchStateRecord& r = pitchState->Record();
    switch (GetState()) {
    case 0:
        SetValueAndWait(1, 60);
        break;
    case 1:
        m_iDealTo = PitchState::GetNextSeat(r.dealer);
        m_iRound = 1;
        m_iCardInPacket = 0;
        SetValue(2);
        PlayTableSound(PITCH_SOUND_SHUFFLE, this);
        break;
    case 2: {
        if (m_iCardInPacket == 0)
            PlayTableSound(PITCH_SOUND_PACKET);
        if (m_poCard->moveSpeed == 0) {
            SetValueAndWait(3, 1);
            break;
        }
        Character* dealer = shell ? shell->GetCharacter(r.dealer) : nullptr;
        m_poCard->SetPosition(dealer ? dealer->GetPlaqueX() : 0, dealer ? dealer->GetPlaqueY() : 0);
        m_poCard->Show();
        i32 x = 0, y = 0;
        PitchDisplay::GetDealTarget(m_iDealTo, (m_iRound - 1) * 3 + m_iCardInPacket, &x, &y);
        SetValue(3);
        m_poCard->SetMotion(new vekMotionTo(this, x, y, false));
        break;
    }
    case 3:
        m_poCard->Hide();
        AddCardToArray(r.seats[m_iDealTo].hand, PITCH_HAND_SIZE, m_deck.DealCard());
        SetValueAndWait(2, 0);
        ++m_iCardInPacket;
        Refresh();
        if (m_iDealTo == r.dealer && m_iCardInPacket == 3 && m_iRound + 1 > 2) {
            if (pitchGame)
                pitchGame->ApplyPresetDeal();
            for (int s = 0; s < PITCH_NUM_PLAYERS; ++s)
                pitchState->SortHand(r.seats[s].hand, PITCH_HAND_SIZE, s);
            Refresh();
            Finish();
            return;
        }
        if (m_iCardInPacket == 3) {
            if (m_iDealTo == r.dealer)
                ++m_iRound;
            m_iDealTo = PitchState::GetNextSeat(m_iDealTo);
            m_iCardInPacket = 0;
        }
        break;
    default:
        VEK_ASSERT(false, "card\\pitchroom");
    }
}

// ---- Play a card ----

void PitchPlayCardScript::HandleState()
{
    if (GetState() == 0) {
        PlayTableSound(PITCH_SOUND_PLAY);
        const i32 speed = TablePlayDelay(4);
        PitchPlayerDisplay* display = PlayerDisplay(m_iSeat);
        if (speed == 0 || !display) {
            SetValueAndWait(1, 1);
            return;
        }
        PitchCardDisplay* moving = display->handCards[0];
        if (shell && shell->IsPlayerHuman(m_iSeat)) {
            const CardCode* hand = pitchState->GetHand(m_iSeat);
            int index = -1;
            for (int i = 0; i < PITCH_HAND_SIZE; ++i)
                if (hand[i] == m_uCard)
                    index = i;
            if (index == -1) {
                Assert("index != -1", SRC, __LINE__);
                index = 0;
            }
            if (pitchState->GetHandOrder() == 0)
                index = pitchState->CountCardsInHand(m_iSeat) - index - 1;
            if (index >= 0 && index < PITCH_HAND_SIZE)
                moving = display->handCards[index];
        } else {
            moving->SetCard(m_uCard);
            moving->SetFaceDown(false);
            moving->Show();
        }
        m_poMoving = moving;
        PitchSeatLayout layout = PitchDisplay::GetSeatLayout(m_iSeat);
        SetValue(1);
        moving->moveSpeed = speed;
        moving->SetPriority(100);
        moving->SetMotion(new vekMotionTo(this, layout.tableCardX, layout.tableCardY, false));
        return;
    }
    pitchState->PlayCard(m_iSeat, m_uCard);
    Refresh();
    Finish();
}

// ---- Sweep ----

void PitchSweepCardsScript::HandleState()
{
    if (GetState() == 0) {
        PlayTableSound(PITCH_SOUND_SWEEP);
        SetValue(1);
        const i32 speed = TablePlayDelay(4);
        Character* character = shell ? shell->GetCharacter(m_iWinner) : nullptr;
        const i32 x = character ? character->GetX() : 0;
        const i32 y = character ? character->GetY() : 0;
        const int across = PitchState::GetOppositeSeat(m_iWinner);
        for (int s = 0; s < PITCH_NUM_PLAYERS; ++s) {
            PitchPlayerDisplay* display = PlayerDisplay(s);
            if (!display)
                continue;
            PitchCardDisplay* card = display->tableCard;
            card->moveSpeed = speed;
            if (speed == 0)
                card->SetPosition(x, y);
            else
                card->SetMotion(new vekMotionTo(s == across ? this : nullptr, x, y, false));
        }
        if (speed == 0)
            Wait(0);
        return;
    }
    Finish();
}
