#include "games/hearts/HeartsScripts.h"

#include "card/CardCodes.h"
#include "games/hearts/HeartsAI.h"
#include "games/hearts/HeartsDisplay.h"
#include "games/hearts/HeartsRoom.h"
#include "games/hearts/HeartsState.h"
#include "card/TrickTable.h"
#include "shell/Character.h"
#include "shell/Shell.h"
#include "shell/SpeechRequest.h"
#include "base/Assert.h"
#include "veklib/vekMotion.h"

namespace {

constexpr const char* SRC = "card\\heartsscripts";

void Refresh()
{
    if (heartsDisplay)
        heartsDisplay->Refresh();
}

// The room script lets go of its sub-script, which is deleted: the caller's last act.
void Drop()
{
    if (heartsRoom && heartsRoom->GetScript())
        heartsRoom->GetScript()->SetSubScript(nullptr);
}

void CharacterPosition(int seat, i32* x, i32* y)
{
    Character* character = shell ? shell->GetCharacter(seat) : nullptr;
    *x = character ? character->GetX() : 0;
    *y = character ? character->GetY() : 0;
}

// Moves a card display at the speed; at speed 0 it is put there at once. With a caller, the
// arrival cues it.
void MoveCard(CardDisplay* card, i32 x, i32 y, i32 speed, vekScript* caller)
{
    if (!card)
        return;
    if (speed == 0) {
        card->SetPosition(x, y);
        return;
    }
    card->moveSpeed = speed;
    card->SetMotion(new vekMotionTo(caller, x, y, false));
}

HeartsPlayerDisplay* PlayerDisplay(int seat)
{
    return heartsDisplay && seat >= 0 && seat < HEARTS_NUM_PLAYERS ? heartsDisplay->playerDisplays[seat] : nullptr;
}

}  // namespace

// ---- Deal ----

HeartsDealScript::HeartsDealScript()
{
    m_deck.Create(DECK_52_ACEHIGH);
    m_deck.Shuffle(true, nullptr);
    m_poCard = new HeartsCardDisplay(0);
    m_poCard->SetCard(HIDDEN_CARD);
    m_poCard->SetFaceDown(true);
    m_poCard->SetPriority(100);
    m_poCard->Hide();
    m_iSpeed = TablePlayDelay(1);
    m_poCard->moveSpeed = m_iSpeed;
}

HeartsDealScript::~HeartsDealScript() { delete m_poCard; }

void HeartsDealScript::HandleState()
{
    HeartsStateRecord& r = heartsState->GetRecord();
    const int human = heartsState->GetSeatAtPosition(0);
    switch (GetState()) {
    case 0:
        SetValueAndWait(1, 60);
        break;
    case 1:
        m_iSeat = HeartsState::GetNextSeat(r.dealer);
        m_iCycle = 1;
        SetValue(2);
        PlayTableSound(HEARTS_SOUND_SHUFFLE, this);
        break;
    case 2:
        if (m_iSeat == human)
            PlayTableSound(HEARTS_SOUND_CARD);
        if (m_iSpeed == 0) {
            SetValueAndWait(3, 1);
            break;
        }
        {
            Character* dealer = shell ? shell->GetCharacter(r.dealer) : nullptr;
            m_poCard->SetPosition(dealer ? dealer->GetPlaqueX() : 0, dealer ? dealer->GetPlaqueY() : 0);
            m_poCard->Show();
            i32 x = 0, y = 0;
            if (HeartsPlayerDisplay* target = PlayerDisplay(m_iSeat))
                target->GetDealPosition(&x, &y, m_iCycle - 1);
            SetValue(3);
            m_poCard->SetMotion(new vekMotionTo(this, x, y, false));
        }
        break;
    case 3:
        m_poCard->Hide();
        AddCardToArray(r.seats[m_iSeat].hand, HEARTS_HAND_SIZE, m_deck.DealCard());
        if (m_iSeat == human || m_iSpeed != 0)
            Refresh();
        if (m_iSeat == r.dealer && ++m_iCycle > HEARTS_HAND_SIZE) {
            for (HeartsSeatRecord& seat : r.seats)
                SortCardsBySuitOrder(seat.hand, HEARTS_HAND_SIZE, 3);
            Refresh();
            heartsRoom->ContinueAfter(0);
            Drop();
            return;
        }
        m_iSeat = HeartsState::GetNextSeat(m_iSeat);
        SetValueAndWait(2, 2);
        break;
    default:
        VEK_ASSERT(false, SRC);
    }
}

// ---- Pass ----

void HeartsPassScript::HandleState()
{
    if (GetState() == 0) {
        const i32 speed = TablePlayDelay(4);
        SetValue(1);
        for (int s = 0; s < HEARTS_NUM_PLAYERS; ++s) {
            i32 x = 0, y = 0;
            CharacterPosition(heartsState->GetPassTarget(s), &x, &y);
            HeartsPlayerDisplay* display = PlayerDisplay(s);
            for (int i = 0; display && i < 3; ++i)
                MoveCard(display->passCardDisplays[i], x, y, speed, s == 3 && i == 2 ? this : nullptr);
        }
        if (speed == 0)
            SetValueAndWait(1, 1);
        return;
    }
    heartsState->ExchangePassCards();
    heartsState->GetRecord().leader = static_cast<i8>(heartsState->GetFirstLeader());
    Refresh();
    heartsRoom->ContinueAfter(0);
    Drop();
}

// ---- Play a card ----

void HeartsPlayCardScript::HandleState()
{
    if (GetState() == 0) {
        if (m_uCard == MakeCard(12, SPADES))
            PlayTableSound(HEARTS_SOUND_QUEEN);
        else if (GetSuit(m_uCard) == HEARTS && !heartsState->AreHeartsBroken(true))
            PlayTableSound(HEARTS_SOUND_FIRST_HEART);
        else
            PlayTableSound(HEARTS_SOUND_PLAY);
        const i32 speed = TablePlayDelay(4);
        HeartsPlayerDisplay* display = PlayerDisplay(m_iSeat);
        if (speed == 0 || !display) {
            SetValueAndWait(1, 1);
            return;
        }
        HeartsCardDisplay* moving = display->handCardDisplays[0];
        if (heartsState->IsPlayerHuman(m_iSeat)) {
            bool found = false;
            for (HeartsCardDisplay* card : display->handCardDisplays)
                if (card->IsVisible() && card->GetCard() == m_uCard) {
                    moving = card;
                    found = true;
                    break;
                }
            VEK_ASSERT(found, SRC);
        } else {
            moving->SetCard(m_uCard);
            moving->SetFaceDown(false);
            moving->Show();
        }
        m_poMoving = moving;
        HeartsSeatLayout layout;
        HeartsDisplay::GetSeatLayout(m_iSeat, &layout);
        SetValue(1);
        MoveCard(moving, layout.tableCardX, layout.tableCardY, speed, this);
        return;
    }
    heartsState->PlayCard(m_iSeat, m_uCard);
    Refresh();
    SpeechRequest request;
    if (heartsAI && heartsAI->ChooseRemark(1, request) && shell) {
        vekScript* script = heartsRoom->GetScript();
        script->SetValue(1);
        shell->SpeakLine(&request, script, TablePlayDelay(2), true);
    } else {
        heartsRoom->ContinueAfter(0);
    }
    Drop();
}

// ---- Sweep ----

void HeartsSweepCardsScript::HandleState()
{
    if (GetState() == 0) {
        PlayTableSound(HEARTS_SOUND_SWEEP);
        const i32 speed = TablePlayDelay(4);
        i32 x = 0, y = 0;
        CharacterPosition(m_iWinner, &x, &y);
        SetValue(1);
        const int across = (m_iWinner + 2) % HEARTS_NUM_PLAYERS;
        for (int s = 0; s < HEARTS_NUM_PLAYERS; ++s)
            if (HeartsPlayerDisplay* display = PlayerDisplay(s))
                MoveCard(display->tableCardDisplay, x, y, speed, s == across ? this : nullptr);
        if (speed == 0)
            SetValueAndWait(1, 1);
        return;
    }
    heartsRoom->ContinueAfter(0);
    Drop();
}
