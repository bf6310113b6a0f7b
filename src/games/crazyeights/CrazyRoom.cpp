/*
 * Answers the shell for the game in progress and keeps the live record, its snapshot and the table
 * display in step. Saving writes the state's snapshot, while restoring decodes a block into a
 * local record, swaps it in, takes a new snapshot and lets the flow go on through ContinueAfter. A
 * change of players either starts a new game or redraws the seats and resumes an idle table.
 */
#include "games/crazyeights/CrazyRoom.h"

#include "games/crazyeights/CrazyResources.h"
#include "games/crazyeights/CrazyTable.h"
#include "base/Assert.h"

CrazyRoom* crazyRoom = nullptr;

namespace {

constexpr const char* kSource = "crazyroom";
constexpr GettingStartedBullet kGettingStarted[] = {
    {CRAZY_TEXT_GETTING_STARTED, 3}, {CRAZY_TEXT_GETTING_STARTED + 1, 3}, {CRAZY_TEXT_GETTING_STARTED + 2, 4}};
constexpr GameRoomInfo kRoomInfo{CRAZY_NUM_SEATS, CRAZY_TEXT_TITLE, 0, kGettingStarted};

} // namespace

void CrazyRoomScript::HandleState()
{
    // State 1 is the one that CrazyChooseSuitScript sets on the room script when it hands control
    // back; it leads to the next step of the flow.
    if (GetState() == 1 && crazyGame)
        crazyGame->NextAction();
    else
        Assert("false", kSource, __LINE__);
}

CrazyRoom::CrazyRoom() : GameRoom(kRoomInfo) {}

void CrazyRoom::Init()
{
    GameRoom::Init();
    if (crazyState)
        crazyState->TakeSnapshot();
}

void CrazyRoom::OnButtonClicked(i32 id)
{
    if (crazyDisplay)
        crazyDisplay->OnSuitButton(id);
}

// Without a state there is no game to lose. SettingsRequireNewGame relies on this answer too.
bool CrazyRoom::CanDiscardGame() { return !crazyState || crazyState->IsAtStartOfGame(); }

void CrazyRoom::SaveGame(u8* state)
{
    // The snapshot is written, not the live record, so changes made since the last TakeSnapshot
    // are not in the save.
    if (state && crazyState)
        WriteCrazyRecord(crazyState->GetSnapshot(), state);
}

bool CrazyRoom::IsBadSavedGame(const u8* state, u32 size) { return CrazyState::CheckSavedBlock(state, size) != nullptr; }

void CrazyRoom::RestoreGame(const u8* state, u32 size)
{
    if (!crazyState || !crazyDisplay)
        return;
    CrazyEightsSaveBlock record;
    const char* error = nullptr;
    // The saver has asked IsBadSavedGame already; a block that still fails changes nothing.
    if (!state || size != CRAZY_RECORD_SIZE || !ReadCrazyRecord(state, &record, &error)) {
        Assert("false", kSource, __LINE__);
        return;
    }
    // The display stops before the record under it is replaced. The snapshot follows the swap, so
    // a save made straight after a restore holds the restored game.
    crazyDisplay->StopAll();
    // Whoever sits at the screen now, the human to move sees the notice before the hand.
    if (record.hideHands)
        record.noticeShown = 0;
    crazyState->Record() = record;
    crazyState->TakeSnapshot();
    ContinueAfter(0);
}

void CrazyRoom::OnPlayersChanged(bool restart)
{
    if (restart) {
        NewGame(false);
        return;
    }
    if (!crazyDisplay || !crazyState)
        return;
    crazyDisplay->RefreshCharacters();
    // While a script runs only the characters are redrawn; the record stays as it is and the flow
    // is not resumed a second time.
    if (IsScriptBusy())
        return;
    CrazyEightsSaveBlock& r = crazyState->Record();
    // A lone human has nobody to hide cards from. With two humans and one of them to move, the
    // hands are hidden and the notice is due again.
    if (crazyState->IsCurrentPlayerHuman() && crazyState->CountHumanSeats() > 1) {
        r.hideHands = 1;
        r.noticeShown = 0;
    }
    ContinueAfter(0);
}

Character* CrazyRoom::GetCharacterToMove()
{
    // turnSeat still holds a seat after the game ends, so the end is tested before the template
    // looks it up.
    if (!crazyState || crazyState->IsGameOver())
        return nullptr;
    return GameRoom::GetCharacterToMove();
}

ShellPoint CrazyRoom::GetCharacterPlace(i32 seat)
{
    const TableSeatLayout& layout = GetCrazySeatLayout(seat);
    return {layout.characterX, layout.characterY};
}
