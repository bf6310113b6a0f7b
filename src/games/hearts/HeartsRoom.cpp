/*
 * Passes menu and button commands on to the table display, and moves a game between heartsState
 * and a save block. The block holds two records, the current position and the start of the hand,
 * and both are replaced together on a restore. After that ContinueAfter sets the flow going from
 * the new position.
 */
#include "games/hearts/HeartsRoom.h"
#include "games/hearts/HeartsResources.h"

#include "games/hearts/HeartsDialogs.h"

namespace {

constexpr GettingStartedBullet kGettingStarted[] = {{HEARTS_TEXT_GETTING_STARTED_1, 4},
                                                    {HEARTS_TEXT_GETTING_STARTED_2, 4}};
constexpr GameRoomInfo kRoomInfo{HEARTS_NUM_PLAYERS, HEARTS_TEXT_TITLE, HEARTS_MENU, kGettingStarted};

}  // namespace

HeartsRoom* heartsRoom = nullptr;

HeartsRoom::HeartsRoom() : GameRoom(kRoomInfo) {}

void HeartsRoom::OnButtonClicked(i32 id)
{
    if (heartsDisplay)
        heartsDisplay->OnButtonClicked(id);
}

void HeartsRoom::DoMenuCommand(i32 commandId, i32 menuId)
{
    // Without a display the command falls through to the base room.
    if (commandId == HEARTS_COMMAND_LAST_TRICK && heartsDisplay) {
        heartsDisplay->reviewDialog->Open(true, false);
        return;
    }
    if (commandId == kCmdStopReplay && heartsDisplay) {
        heartsDisplay->OnButtonClicked(HEARTS_BUTTON_STOP_REPLAY);
        return;
    }
    Room::DoMenuCommand(commandId, menuId);
}

// With no state there is no game to lose, so the answer is yes.
bool HeartsRoom::CanDiscardGame() { return !heartsState || heartsState->CanDiscardGame(); }

void HeartsRoom::SaveGame(u8* state)
{
    if (!heartsState || !state)
        return;
    // The current record comes first and the start of the hand directly behind it; RestoreGame and
    // IsHeartsSaveBlockSound read them in the same order.
    WriteHeartsStateRecord(heartsState->GetRecord(), state);
    WriteHeartsStateRecord(heartsState->GetStartOfHandRecord(), state + HEARTS_STATE_RECORD_SIZE);
}

bool HeartsRoom::IsBadSavedGame(const u8* state, u32 size) { return !IsHeartsSaveBlockSound(state, size); }

void HeartsRoom::RestoreGame(const u8* state, u32 size)
{
    // The saver asked IsBadSavedGame first; a block that still fails changes nothing.
    HeartsStateRecord current, start;
    // Both records are read into locals first, so a failure in the second cannot leave the game
    // half replaced.
    if (!heartsState || !IsHeartsSaveBlockSound(state, size) ||
        !ReadHeartsStateRecord(state, HEARTS_STATE_RECORD_SIZE, current) ||
        !ReadHeartsStateRecord(state + HEARTS_STATE_RECORD_SIZE, HEARTS_STATE_RECORD_SIZE, start))
        return;
    // The table is cleared before the records change, and the flow continues only once both are in
    // place.
    if (heartsDisplay)
        heartsDisplay->Reset();
    heartsState->GetRecord() = current;
    heartsState->GetStartOfHandRecord() = start;
    ContinueAfter(0);
}

ShellPoint HeartsRoom::GetCharacterPlace(i32 seat)
{
    HeartsSeatLayout layout;
    HeartsDisplay::GetSeatLayout(seat, &layout);
    return {layout.characterX, layout.characterY};
}

bool HeartsRoom::IsAtStartOfHand()
{
    if (!heartsState || heartsState->GetTrickNumber() != 1 || !heartsState->IsPassingDone())
        return false;
    for (int p = 0; p < HEARTS_NUM_PLAYERS; ++p)
        if (heartsState->GetPlayerCardPlayed(p) != EMPTY_CARD)
            return false;
    // The test for -1 must come first, as IsPlayerHuman needs a real seat.
    const int current = heartsState->GetCurrentPlayer();
    return current != -1 && heartsState->IsPlayerHuman(current);
}

// While a script runs no seat is to move, whatever the state says.
i32 HeartsRoom::GetSeatToMove() { return IsScriptBusy() ? -1 : heartsState->GetCurrentPlayer(); }
