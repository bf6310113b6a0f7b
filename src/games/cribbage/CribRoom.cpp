/*
 * Passes the shell's requests on to the game and its display. Saving goes from the game through a
 * CribSaveRecord into the shell's bytes, and restoring takes the same path back.
 */
#include "games/cribbage/CribRoom.h"

#include "card/RoomFlow.h"
#include "games/cribbage/CribResources.h"
#include "base/Assert.h"

CribRoom* cribRoom = nullptr;
CribNoPart* cribStatePart = nullptr;
CribNoPart* cribComputerPart = nullptr;

namespace {

constexpr GettingStartedBullet kGettingStarted[] = {{CRIB_TEXT_GETTING_STARTED_1, 4},
                                                    {CRIB_TEXT_GETTING_STARTED_2, 3}};
constexpr GameRoomInfo kRoomInfo{CRIB_NUM_SEATS, CRIB_TEXT_TITLE, 0, kGettingStarted};
constexpr const char* kSource = "card\\roomcrib";

} // namespace

CribRoom::CribRoom() : GameRoom(kRoomInfo) {}

void CribRoom::OnButtonClicked(i32 id)
{
    if (cribDisplay)
        cribDisplay->OnButtonClicked(id);
}

// Having no game counts as discardable.
bool CribRoom::CanDiscardGame() { return !cribGame || cribGame->IsAtStartOfGame(); }

u32 CribRoom::GetSaveGameSize() { return CRIB_SAVE_SIZE; }

void CribRoom::SaveGame(u8* state)
{
    if (!state || !cribGame)
        return;
    CribSaveRecord record;
    cribGame->FillSaveRecord(&record);
    WriteCribSaveRecord(record, state);
}

bool CribRoom::IsBadSavedGame(const u8* state, u32 size)
{
    // The block is parsed into a throwaway record, so the game in progress is untouched.
    CribSaveRecord record;
    return !state || !ReadCribSaveRecord(state, size, &record);
}

void CribRoom::RestoreGame(const u8* state, u32 size)
{
    if (!cribGame || !cribDisplay)
        return;
    CribSaveRecord record;
    // The saver asked IsBadSavedGame first; a block that still fails changes nothing.
    if (!state || !ReadCribSaveRecord(state, size, &record)) {
        Assert("false", kSource, __LINE__);
        return;
    }
    // The order matters: the running flow stops and open dialogs close before the state is
    // replaced, so neither carries on over the restored game. The refresh comes last, to draw the
    // new state.
    StopRoomFlow(*this);
    cribDisplay->CloseDialogs();
    cribGame->RestoreFromSaveRecord(record);
    cribDisplay->Refresh();
}

void CribRoom::StartGame()
{
    if (!cribGame)
        return;
    cribGame->EndGame(true);
    cribDisplay->Refresh();
}

void CribRoom::ClearTable() { cribDisplay->CloseDialogs(); }

ShellPoint CribRoom::GetCharacterPlace(i32 seat) { return CribDisplay::GetCharacterPlace(seat); }

i32 CribRoom::GetSeatToMove()
{
    // Nobody is to move while the script is busy, or when neither input nor the go is open; -1
    // tells the shell so.
    if (!cribGame || IsScriptBusy() || !(cribGame->IsInputOpen() || cribGame->IsGoEnabled()))
        return -1;
    return cribGame->GetTurnIndex();
}
