/*
 * Ties the shell's requests about a running game to the game flow, the state and the display. An
 * animation script that ends with a pause puts the room script into state 1, and that state calls
 * the flow's next action. Saving and restoring pass through the flow, while questions such as
 * whose move it is are answered straight from the state.
 */
#include "games/oldmaid/OldMaidRoom.h"

#include "base/Assert.h"
#include "base/MessageBox.h"
#include "games/oldmaid/OldMaidResources.h"

OldMaidRoom* oldMaidRoom = nullptr;

namespace {

constexpr const char* kSource = "card\\oldmaidroom";
constexpr GettingStartedBullet kGettingStarted[] = {
    {OLDMAID_TEXT_GETTING_STARTED, 3}, {OLDMAID_TEXT_GETTING_STARTED + 1, 3},
    {OLDMAID_TEXT_GETTING_STARTED + 2, 4}, {OLDMAID_TEXT_GETTING_STARTED + 3, 5}};
constexpr GameRoomInfo kRoomInfo{OLDMAID_NUM_PLAYERS, OLDMAID_TEXT_TITLE, 0, kGettingStarted};

}  // namespace

void OldMaidRoomScript::HandleState()
{
    // Only state 1 with a live game advances the flow; anything else asserts and leaves the script
    // idle.
    if (GetState() == 1 && oldMaidGame)
        oldMaidGame->NextAction();
    else
        Assert("false", kSource, __LINE__);
}

OldMaidRoom::OldMaidRoom() : GameRoom(kRoomInfo) {}

void OldMaidRoom::Doit()
{
    GameRoom::Doit();
    if (oldMaidGame)
        oldMaidGame->DoHints();
}

void OldMaidRoom::NewGame(bool confirmed)
{
    // A confirmed request skips the question through the short circuit. The base gets true because
    // the player has agreed by then.
    if (!confirmed && ShowMessageBox(GetText(OLDMAID_TEXT_NEW_GAME_QUESTION), GetText(OLDMAID_TEXT_TITLE), MB_YESNO) != IDYES)
        return;
    GameRoom::NewGame(true);
}

bool OldMaidRoom::CanDiscardGame() { return !oldMaidState || oldMaidState->IsUntouched(); }

u32 OldMaidRoom::GetSaveGameSize() { return OLDMAID_RECORD_SIZE; }

void OldMaidRoom::SaveGame(u8* state)
{
    if (oldMaidGame)
        oldMaidGame->SaveState(state);
}

bool OldMaidRoom::IsBadSavedGame(const u8* state, u32 size)
{
    OldMaidRecord record{};
    const char* error = nullptr;
    // The record is a scratch copy, so testing a block leaves the running game untouched.
    return !state || !ReadOldMaidRecord(state, size, &record, &error);
}

void OldMaidRoom::RestoreGame(const u8* state, u32 size)
{
    // The saver has asked IsBadSavedGame already; a block that still fails changes nothing.
    if (!oldMaidGame || !oldMaidGame->RestoreState(state, size))
        Assert("false", kSource, __LINE__);
}

void OldMaidRoom::OnPlayersChanged(bool restart)
{
    (void)restart;
    if (oldMaidDisplay)
        oldMaidDisplay->PlaceCharacters();
}

i32 OldMaidRoom::GetPlaqueView(bool highlighted)
{
    return highlighted ? OLDMAID_VIEW_PLAQUE_HIGHLIGHTED : OLDMAID_VIEW_PLAQUE;
}

ShellPoint OldMaidRoom::GetCharacterPlace(i32 seat)
{
    const TableSeatLayout& layout = GetOldMaidSeatLayout(OldMaidState::GetPositionOfSeat(seat));
    return {layout.characterX, layout.characterY};
}

i32 OldMaidRoom::GetSeatToMove()
{
    // With a pending deal or a finished game the answer is -1, even if a current player is set.
    if (!oldMaidGame || oldMaidState->GetCurrentPlayer() < 0 || oldMaidState->IsDealPending() ||
        oldMaidState->IsGameOver())
        return -1;
    return oldMaidState->GetCurrentPlayer();
}
