/*
 * Joins the card room to the Euchre game: script cues run the game's next state, button clicks
 * reach the display, and saved games pass through a packed block. The game, the display and the
 * save image are global pointers, which several handlers test for null before use. CanSaveNow
 * decides when the table is at rest on a human's turn; the save command and the start-of-hand test
 * both depend on it.
 */
#include "games/euchre/EuchreRoom.h"

#include "games/euchre/EuchreResources.h"
#include "base/Assert.h"
#include "card/RoomFlow.h"

#include <algorithm>

EuchreRoom* euchreRoom = nullptr;
EuchreGame* euchreGame = nullptr;
EuchreAI* euchreAI = nullptr;

namespace {

constexpr GettingStartedBullet kGettingStarted[] = {{EUCHRE_TEXT_GETTING_STARTED_1, 4},
                                                    {EUCHRE_TEXT_GETTING_STARTED_2, 4},
                                                    {EUCHRE_TEXT_GETTING_STARTED_3, 4},
                                                    {EUCHRE_TEXT_GETTING_STARTED_4, 3}};
constexpr GameRoomInfo kRoomInfo{EUCHRE_SEATS, EUCHRE_TEXT_TITLE, 0, kGettingStarted};
constexpr const char* kSource = "card\\echrroom";
// The shell's menu item of text 111 (the review of tricks), which Euchre does not offer.
constexpr i32 kReviewCommand = 100032;

}  // namespace

void EuchreRoomScript::HandleState()
{
    if (WaitBehindModalDialog(*this))
        return;
    // The script itself has one working state, 1. Which part of the hand runs is kept by the host
    // as its next state.
    if (GetState() == 1 && euchreGame)
        euchreGame->NextAction();
    else
        Assert("false", kSource, __LINE__);
}

EuchreRoom::EuchreRoom() : GameRoom(kRoomInfo) {}

void EuchreRoom::StartGame()
{
    euchreGame->Restart();
}

void EuchreRoom::NewGame(bool confirmed)
{
    (void)confirmed;
    if (!euchreGame || !euchreDisplay)
        return;
    // Open boxes and the display are cleared first, then EndGame leads back to the first state of
    // a new game.
    CloseTableBoxes();
    euchreDisplay->Reset();
    euchreGame->EndGame();
}

void EuchreRoom::RefreshSeats()
{
    euchreDisplay->RefreshPlaques();
    // The plaques can change at any time, but the whole table is not redrawn while a script is
    // busy.
    if (!IsScriptBusy())
        euchreDisplay->Refresh();
}

void EuchreRoom::OnPlayersChanged(bool restart)
{
    (void)restart;
    if (euchreDisplay)
        RefreshSeats();
}

bool EuchreRoom::CanSaveNow()
{
    // trickCountsShown is set from the start of play, so bidding and the dealer's discard cannot
    // be saved. A card in flight has left its hand, so a save then would catch it between places.
    return euchreGame && !IsScriptBusy() && euchreGame->humanMayAct && !euchreGame->cardInFlight &&
           euchreGame->trickCountsShown && euchreGame->IsHuman(euchreGame->current);
}

void EuchreRoom::Doit()
{
    GameRoom::Doit();
    // Asked again on every pass, so the command follows the turn.
    EnableSaveCommand(CanSaveNow());
}

void EuchreRoom::OnButtonClicked(i32 id)
{
    if (id == EUCHRE_BUTTON_TRAY_OK && euchreDisplay)
        euchreDisplay->OnTrayOk();
}

void EuchreRoom::DoMenuCommand(i32 commandId, i32 menuId)
{
    if (commandId == kReviewCommand)
        return;
    Room::DoMenuCommand(commandId, menuId);
}

bool EuchreRoom::CanDiscardGame() { return !euchreGame || euchreGame->freshGame; }

void EuchreRoom::SaveGame(u8* state)
{
    if (state && euchreGame && euchreSaveImage) {
        // Packed into the shared image first and then copied whole, so the caller's buffer must
        // have room for all of it.
        PackEuchreSaveBlock(*euchreGame, euchreSaveImage->bytes);
        std::copy(std::begin(euchreSaveImage->bytes), std::end(euchreSaveImage->bytes), state);
    }
}

bool EuchreRoom::IsBadSavedGame(const u8* state, u32 size)
{
    const char* error = nullptr;
    // The null and size tests come first because the last check reads the block.
    return !state || size != EUCHRE_SAVE_BLOCK_SIZE || !CheckEuchreSaveBlock(state, &error);
}

void EuchreRoom::RestoreGame(const u8* state, u32 size)
{
    // The saver asked IsBadSavedGame first; a block that still fails changes nothing.
    if (!euchreGame || !euchreDisplay || IsBadSavedGame(state, size))
        return;
    euchreDisplay->Reset();
    std::copy(state, state + EUCHRE_SAVE_BLOCK_SIZE, euchreSaveImage->bytes);
    RestoreEuchreSaveBlock(*euchreGame, euchreSaveImage->bytes);
    euchreDisplay->Refresh();
}

ShellPoint EuchreRoom::GetCharacterPlace(i32 seat)
{
    const TableSeatLayout layout = EuchreDisplay::GetSeatLayout(seat);
    return {layout.characterX, layout.characterY};
}

i32 EuchreRoom::GetSeatToMove()
{
    // Answers -1 when there is no game, no current player yet, or a new game still pending.
    return euchreGame && euchreGame->current >= 0 && !euchreGame->newGamePending ? euchreGame->current : -1;
}

bool EuchreRoom::IsAtStartOfHand()
{
    // An empty trick also occurs between later tricks, so tricksPlayed must be 0 too. Together
    // with CanSaveNow this means a human is about to lead the first trick.
    return euchreGame && euchreGame->trump >= 0 && euchreGame->trick.Count() == 0 &&
           euchreGame->trick.tricksPlayed == 0 && CanSaveNow();
}
