/*
 * Fills in the Pitch side of the shared deal, play and sweep animations: whose turn it is to
 * receive, where cards lie on screen and how a finished move enters the state. The scripts work on
 * the global state and display; display lookups may answer null, but the state must exist while a
 * script runs.
 */
#include "games/pitch/PitchScripts.h"

#include "games/pitch/PitchDisplay.h"
#include "games/pitch/PitchGame.h"
#include "games/pitch/PitchState.h"

namespace {

constexpr const char* SRC = "card\\pitchdisplay";

void Refresh()
{
    if (pitchDisplay)
        pitchDisplay->Refresh();
}

PitchPlayerDisplay* PlayerDisplay(int seat)
{
    // Tests the display and the seat range before indexing, so callers get null for a seat that
    // cannot be shown.
    return pitchDisplay && seat >= 0 && seat < PITCH_NUM_PLAYERS ? pitchDisplay->players[seat] : nullptr;
}

}  // namespace

// ---- Deal ----

PitchDealScript::PitchDealScript() : TableDealScript({3, PITCH_HAND_SIZE / 3, 0, 1}) {}

int PitchDealScript::GetDealer() { return pitchState->Record().dealer; }

int PitchDealScript::GetNextSeat(int seat) { return PitchState::GetNextSeat(seat); }

// Each packet sounds as it starts.
bool PitchDealScript::IsSoundedCard(int, int cardInPacket) { return cardInPacket == 0; }

void PitchDealScript::GetDealTarget(int seat, int index, i32* x, i32* y)
{
    PitchDisplay::GetDealTarget(seat, index, x, y);
}

void PitchDealScript::AddDealtCard(int seat, CardCode card)
{
    // The card goes straight into the record's hand, which is where EndDeal's preset deal and
    // sorting find it.
    AddCardToArray(pitchState->Record().seats[seat].hand, PITCH_HAND_SIZE, card);
}

void PitchDealScript::ShowDealtCard(int, i32) { Refresh(); }

void PitchDealScript::EndDeal()
{
    if (pitchGame)
        pitchGame->ApplyPresetDeal();
    PitchStateRecord& r = pitchState->Record();
    for (int s = 0; s < PITCH_NUM_PLAYERS; ++s)
        pitchState->SortHand(r.seats[s].hand, PITCH_HAND_SIZE, s);
    // Sorting may have moved cards to other slots, so the table is redrawn once all hands are in
    // order.
    Refresh();
}

// ---- Play a card ----

PitchPlayCardScript::PitchPlayCardScript(int seat, CardCode card) : TablePlayCardScript(seat, card, {1, 100, SRC}) {}

void PitchPlayCardScript::PlayCardSound() { PlayTableSound(TABLE_SOUND_PLAY); }

CardDisplay* PitchPlayCardScript::GetHandCard(int index)
{
    PitchPlayerDisplay* display = PlayerDisplay(m_seat);
    // Null for an index past the hand or a seat without a display; the index must not be negative.
    return display && index < PITCH_HAND_SIZE ? display->handCards[index] : nullptr;
}

void PitchPlayCardScript::GetTableCardPoint(i32* x, i32* y)
{
    const PitchSeatLayout layout = PitchDisplay::GetSeatLayout(m_seat);
    *x = layout.tableCardX;
    *y = layout.tableCardY;
}

void PitchPlayCardScript::ApplyPlay()
{
    // The state changes first, so that the redraw shows the table after the play.
    pitchState->PlayCard(m_seat, m_card);
    Refresh();
}

// ---- Sweep ----

PitchSweepCardsScript::PitchSweepCardsScript(int winner) : TableSweepScript(winner, {PITCH_NUM_PLAYERS, 0}) {}

CardDisplay* PitchSweepCardsScript::GetTableCard(int seat)
{
    PitchPlayerDisplay* display = PlayerDisplay(seat);
    return display ? display->tableCard : nullptr;
}

// The seat across is counted from the trick's winner, not from its leader.
int PitchSweepCardsScript::GetAcrossSeat() { return PitchState::GetOppositeSeat(m_winner); }
