/*
 * Connects War's state, display and flow to the room's duties: menu commands, saving, restoring
 * and telling whose turn it is. Saves and restores pass through the state as one fixed-size
 * record. After a restore or a change of players the room script is told to continue, so that the
 * flow takes its next step.
 */
#include "games/war/WarRoom.h"

#include "games/war/WarResources.h"
#include "base/Assert.h"

WarRoom* warRoom = nullptr;

namespace {

constexpr GettingStartedBullet kGettingStarted[] = {{WAR_TEXT_GETTING_STARTED, 2}};
constexpr GameRoomInfo kRoomInfo{WAR_NUM_SEATS, WAR_TEXT_TITLE, WAR_MENU, kGettingStarted};
constexpr const char* kSource = "card\\warroom";

} // namespace

WarRoom::WarRoom() : GameRoom(kRoomInfo) {}

void WarRoom::DoMenuCommand(i32 commandId, i32 menuId)
{
    if (commandId == WAR_MENU_PLAY_A_CARD) {
        if (warDisplay)
            warDisplay->PlayForSeatToMove();
        return;
    }
    Room::DoMenuCommand(commandId, menuId);
}

// Without a state there is no game to lose, so discarding is allowed.
bool WarRoom::CanDiscardGame() { return !warState || warState->CanDiscardGame(); }

u32 WarRoom::GetSaveGameSize() { return WAR_RECORD_SIZE; }

void WarRoom::SaveGame(u8* state)
{
    if (state && warState)
        warState->SaveGame(state, WAR_RECORD_SIZE);
}

bool WarRoom::IsBadSavedGame(const u8* state, u32 size) { return !state || WarState::IsBadSavedGame(state, size); }

void WarRoom::RestoreGame(const u8* state, u32 size)
{
    if (!warState || !warDisplay)
        return;
    // The saver asked IsBadSavedGame first; a block that still fails changes nothing.
    if (IsBadSavedGame(state, size)) {
        Assert("false", kSource, __LINE__);
        return;
    }
    // The animations belong to the old game, so they stop before its state is replaced; the flow
    // then picks up from the restored one.
    warDisplay->StopAnimations();
    warState->RestoreGame(state, size);
    ContinueAfter(0);
}

void WarRoom::OnPlayersChanged(bool restart)
{
    (void)restart;
    if (warDisplay)
        warDisplay->PlaceCharacters();
    // A busy script goes on by itself when its step ends, so it is left alone.
    if (!IsScriptBusy())
        ContinueAfter(0);
}


ShellPoint WarRoom::GetCharacterPlace(i32 seat)
{
    const WarSeatLayout& layout = WarDisplay::GetSeatLayout(seat);
    return {layout.characterX, layout.characterY};
}

i32 WarRoom::GetSeatToMove()
{
    // -1 means that nobody can move now, which includes the time a card is still in flight.
    if (!warState || IsScriptBusy() || warState->IsGameOver())
        return -1;
    return warState->GetSeatToPlay();
}
