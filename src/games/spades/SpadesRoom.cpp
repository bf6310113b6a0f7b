/*
 * Connects the shell to the Spades game in progress. Button clicks and the game's own menu
 * commands go on to the table display, while saving and restoring go through the two-record save
 * block. The room script calls the game flow's next step, and RestoreGame sets that flow going
 * again once the new records are in place. The state, display and game pointers are shared globals
 * that may be null, so the code here tests them before use.
 */
#include "games/spades/SpadesRoom.h"
#include "games/spades/SpadesResources.h"

#include "base/Assert.h"

SpadesRoom* spadesRoom = nullptr;

namespace {

constexpr GettingStartedBullet kGettingStarted[] = {{SPADES_TEXT_GETTING_STARTED_1, 5},
                                                    {SPADES_TEXT_GETTING_STARTED_2, 2},
                                                    {SPADES_TEXT_GETTING_STARTED_3, 4}};
constexpr GameRoomInfo kRoomInfo{SPADES_NUM_PLAYERS, SPADES_TEXT_TITLE, SPADES_MENU, kGettingStarted};
constexpr const char* kSource = "card\\spadesroom";

} // namespace

// State 1 is the only one this script acts on; another state, or a missing game, ends in the
// assertion.
void SpadesRoomScript::HandleState()
{
    if (GetState() == 1 && spadesGame)
        spadesGame->NextAction();
    else
        Assert("false", kSource, __LINE__);
}

SpadesRoom::SpadesRoom() : GameRoom(kRoomInfo) {}

void SpadesRoom::OnButtonClicked(i32 id)
{
    if (spadesDisplay)
        spadesDisplay->OnButtonClicked(id);
}

void SpadesRoom::DoMenuCommand(i32 commandId, i32 menuId)
{
    if (commandId == SPADES_COMMAND_LAST_TRICK) {
        // Trick 2 is the first with a finished trick before it to look back at. Earlier the
        // command does nothing, yet still counts as handled.
        if (spadesDisplay && spadesState && spadesState->GetTrickNumber() >= 2)
            spadesDisplay->OnButtonClicked(SPADES_BUTTON_REVIEW);
        return;
    }
    if (commandId == kCmdStopReplay) {
        if (spadesDisplay)
            spadesDisplay->OnButtonClicked(SPADES_BUTTON_STOP_REPLAY);
        return;
    }
    Room::DoMenuCommand(commandId, menuId);
}

bool SpadesRoom::CanDiscardGame() { return !spadesState || spadesState->CanDiscardGame(); }

u32 SpadesRoom::GetSaveGameSize() { return SPADES_SAVE_BLOCK_SIZE; }

void SpadesRoom::SaveGame(u8* state)
{
    if (state && spadesState)
        WriteSpadesSaveBlock(spadesState->GetRecord(), spadesState->GetHandStart(), state);
}

bool SpadesRoom::IsBadSavedGame(const u8* state, u32 size)
{
    if (!state || size != SPADES_SAVE_BLOCK_SIZE)
        return true;
    // Decoded into locals that are then dropped, so asking changes nothing in the game.
    SpadesRecord current, handStart;
    const char* error = nullptr;
    return !ReadSpadesSaveBlock(state, &current, &handStart, &error);
}

void SpadesRoom::RestoreGame(const u8* state, u32 size)
{
    if (!spadesState || !spadesDisplay)
        return;
    SpadesRecord current, handStart;
    const char* error = nullptr;
    // The saver has asked IsBadSavedGame already; a block that still fails changes nothing.
    if (!state || size != SPADES_SAVE_BLOCK_SIZE || !ReadSpadesSaveBlock(state, &current, &handStart, &error)) {
        Assert("false", kSource, __LINE__);
        return;
    }
    // The old game's animation and bid panel go before the records are replaced, as a play script
    // writes its card into the state. The flow resumes last, so that it reads the restored game.
    spadesDisplay->StopAnimations();
    spadesDisplay->HideBidPanel();
    spadesState->SetRecords(current, handStart);
    ContinueAfter(0);
}

ShellPoint SpadesRoom::GetCharacterPlace(i32 seat)
{
    const TableSeatLayout layout = SpadesDisplay::GetSeatLayout(seat);
    return {layout.characterX, layout.characterY};
}
