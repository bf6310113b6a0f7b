/*
 * Connects the shell's requests to the shared Pitch state and display. Saving writes a snapshot of
 * the state record into the caller's buffer, and restoring checks that buffer, clears the table,
 * puts the record into the state and restarts the flow. Without a state, saving and restoring do
 * nothing.
 */
#include "games/pitch/PitchRoom.h"
#include "games/pitch/PitchResources.h"

namespace {

constexpr GettingStartedBullet kGettingStarted[] = {{PITCH_TEXT_GETTING_STARTED_1, 3},
                                                    {PITCH_TEXT_GETTING_STARTED_2, 4}};
constexpr GameRoomInfo kRoomInfo{PITCH_NUM_PLAYERS, PITCH_TEXT_TITLE, 0, kGettingStarted};

}  // namespace

PitchRoom* pitchRoom = nullptr;

PitchRoom::PitchRoom() : GameRoom(kRoomInfo) {}

void PitchRoom::OnButtonClicked(i32 id)
{
    if (pitchDisplay)
        pitchDisplay->OnBidChosen(id);
}

bool PitchRoom::CanDiscardGame() { return !pitchState || pitchState->IsAtGameStart(); }

u32 PitchRoom::GetSaveGameSize() { return PITCH_STATE_RECORD_SIZE; }

void PitchRoom::SaveGame(u8* state)
{
    if (pitchState && state)
        WritePitchStateRecord(pitchState->Snapshot(), state);
}

bool PitchRoom::IsBadSavedGame(const u8* state, u32 size)
{
    PitchStateRecord record;
    // The size is compared first, so a block of the wrong length is never read.
    return size != PITCH_STATE_RECORD_SIZE || !ReadPitchStateRecord(state, size, record);
}

void PitchRoom::RestoreGame(const u8* state, u32 size)
{
    // The saver asked IsBadSavedGame first; a record that still fails changes nothing.
    PitchStateRecord record;
    if (!pitchState || IsBadSavedGame(state, size) || !ReadPitchStateRecord(state, size, record))
        return;
    // The cards and the bid dialog on screen belong to the game being replaced, so they go before
    // its record does.
    if (pitchDisplay) {
        pitchDisplay->Reset();
        pitchDisplay->HideBidDialog();
    }
    pitchState->RestoreRecord(record);
    ContinueAfter(0);
}

ShellPoint PitchRoom::GetCharacterPlace(i32 seat)
{
    const PitchSeatLayout layout = PitchDisplay::GetSeatLayout(seat);
    return {layout.characterX, layout.characterY};
}

bool PitchRoom::IsAtStartOfHand()
{
    // The state is tested separately because CanDiscardGame also answers true when there is none.
    if (!pitchState || !CanDiscardGame())
        return false;
    return pitchState->CountCardsInHand(0) == PITCH_HAND_SIZE && pitchState->GetDealer() == 3 &&
           pitchState->GetBid(0) == PITCH_NO_BID;
}
