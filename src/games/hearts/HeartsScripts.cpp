/*
 * Turns the steps of a hand into moving cards. The deal, play and sweep scripts fill in hooks of
 * the shared table scripts, while the pass script runs its own two states. Deal, pass and play
 * also write their result to heartsState and refresh the table from it. The helpers at the top let
 * a script cope with a missing shell or display.
 */
#include "games/hearts/HeartsScripts.h"

#include "card/CardCodes.h"
#include "games/hearts/HeartsAI.h"
#include "games/hearts/HeartsDisplay.h"
#include "games/hearts/HeartsState.h"
#include "shell/Character.h"
#include "shell/Shell.h"
#include "shell/SpeechRequest.h"

namespace {

constexpr const char* SRC = "card\\heartsscripts";

void Refresh()
{
    if (heartsDisplay)
        heartsDisplay->Refresh();
}

// Without a shell or a character the point is (0, 0), so the caller always gets usable
// coordinates.
void CharacterPosition(int seat, i32* x, i32* y)
{
    Character* character = shell ? shell->GetCharacter(seat) : nullptr;
    *x = character ? character->GetX() : 0;
    *y = character ? character->GetY() : 0;
}

// Gives null when there is no display or the seat is out of range; callers test for it.
HeartsPlayerDisplay* PlayerDisplay(int seat)
{
    return heartsDisplay && seat >= 0 && seat < HEARTS_NUM_PLAYERS ? heartsDisplay->playerDisplays[seat] : nullptr;
}

}  // namespace

// ---- Deal ----

HeartsDealScript::HeartsDealScript() : TableDealScript({1, HEARTS_HAND_SIZE, 2, 1}) {}

int HeartsDealScript::GetDealer() { return heartsState->GetRecord().dealer; }

int HeartsDealScript::GetNextSeat(int seat) { return HeartsState::GetNextSeat(seat); }

// Only the human hears his cards arrive.
bool HeartsDealScript::IsSoundedCard(int seat, int) { return seat == heartsState->GetSeatAtPosition(0); }

void HeartsDealScript::GetDealTarget(int seat, int index, i32* x, i32* y)
{
    *x = *y = 0;
    if (HeartsPlayerDisplay* target = PlayerDisplay(seat))
        target->GetDealPosition(x, y, index);
}

void HeartsDealScript::AddDealtCard(int seat, CardCode card)
{
    AddCardToArray(heartsState->GetRecord().seats[seat].hand, HEARTS_HAND_SIZE, card);
}

// At speed 0 only the human's own cards cause a redraw. The other hands appear with the Refresh in
// EndDeal.
void HeartsDealScript::ShowDealtCard(int seat, i32 speed)
{
    if (seat == heartsState->GetSeatAtPosition(0) || speed != 0)
        Refresh();
}

void HeartsDealScript::EndDeal()
{
    for (HeartsSeatRecord& seat : heartsState->GetRecord().seats)
        SortCardsBySuitOrder(seat.hand, HEARTS_HAND_SIZE, 3);
    Refresh();
}

// ---- Pass ----

void HeartsPassScript::HandleState()
{
    // State 0 only sends the cards on their way. The hands change in the next state, when the
    // movement is over.
    if (GetState() == 0) {
        const i32 speed = TablePlayDelay(4);
        // Set before any card moves, so that the script wakes in the exchange and does not start
        // the movement again.
        SetValue(1);
        for (int s = 0; s < HEARTS_NUM_PLAYERS; ++s) {
            i32 x = 0, y = 0;
            CharacterPosition(heartsState->GetPassTarget(s), &x, &y);
            HeartsPlayerDisplay* display = PlayerDisplay(s);
            // Twelve cards move at the same speed, but only the last one started, the third card
            // of seat 3, reports back to the script. A seat without a display moves nothing.
            for (int i = 0; display && i < 3; ++i)
                MoveCard(display->passCardDisplays[i], x, y, speed, s == 3 && i == 2 ? this : nullptr);
        }
        // With no delay there is no movement to wait for, so the script arranges its own wake-up.
        if (speed == 0)
            SetValueAndWait(1, 1);
        return;
    }
    heartsState->ExchangePassCards();
    // Looked up after the exchange, because the pass can move the two of clubs to another seat.
    heartsState->GetRecord().leader = static_cast<i8>(heartsState->GetFirstLeader());
    Refresh();
    EndScript();
}

// ---- Play a card ----

HeartsPlayCardScript::HeartsPlayCardScript(int seat, u16 card)
    : TablePlayCardScript(seat, card, {1, TABLE_KEEP_PRIORITY, SRC})
{
}

void HeartsPlayCardScript::PlayCardSound()
{
    // The queen of spades is tested first and has her own sound at any time. A heart has one only
    // while hearts are unbroken; later hearts sound like other cards.
    if (m_card == MakeCard(12, SPADES))
        PlayTableSound(HEARTS_SOUND_QUEEN);
    else if (GetSuit(m_card) == HEARTS && !heartsState->AreHeartsBroken(true))
        PlayTableSound(HEARTS_SOUND_FIRST_HEART);
    else
        PlayTableSound(TABLE_SOUND_PLAY);
}

CardDisplay* HeartsPlayCardScript::GetHandCard(int index)
{
    HeartsPlayerDisplay* display = PlayerDisplay(m_seat);
    // An index past the hand gives null, as does a missing display.
    return display && index < HEARTS_HAND_SIZE ? display->handCardDisplays[index] : nullptr;
}

void HeartsPlayCardScript::GetTableCardPoint(i32* x, i32* y)
{
    HeartsSeatLayout layout;
    HeartsDisplay::GetSeatLayout(m_seat, &layout);
    *x = layout.tableCardX;
    *y = layout.tableCardY;
}

void HeartsPlayCardScript::ApplyPlay()
{
    heartsState->PlayCard(m_seat, m_card);
    Refresh();
}

// Ends the play in one of two ways. Without a remark the script simply ends. With one, the room
// script is set to state 1 and handed to the speech, which takes over the wait.
void HeartsPlayCardScript::EndPlay()
{
    SpeechRequest request;
    vekScript* room = GetRoomScript();
    if (heartsAI && heartsAI->ChooseRemark(1, request) && shell && room) {
        room->SetValue(1);
        shell->SpeakLine(&request, room, TablePlayDelay(2), true);
        // Takes this script off the room, so it comes last and the method returns at once without
        // touching its own members.
        room->SetSubScript(nullptr);
        return;
    }
    EndScript();
}

// ---- Sweep ----

HeartsSweepCardsScript::HeartsSweepCardsScript(int winner) : TableSweepScript(winner, {HEARTS_NUM_PLAYERS, 1}) {}

CardDisplay* HeartsSweepCardsScript::GetTableCard(int seat)
{
    HeartsPlayerDisplay* display = PlayerDisplay(seat);
    return display ? display->tableCardDisplay : nullptr;
}

// The seat opposite the winner: winner 3 gives (3 + 2) % 4 = 1.
int HeartsSweepCardsScript::GetAcrossSeat() { return (m_winner + 2) % HEARTS_NUM_PLAYERS; }
