/*
 * Answers calls about the Tarot table by handing them to the shared state, display and settings
 * functions. Button presses go to the display, as does the command that stops a replay, while the
 * last-trick command opens the review directly. Saving writes two records from the state;
 * restoring decodes both, clears the table, puts them into the state and lets the flow run on. The
 * settings page leaves one value behind for the later question whether a new game is needed.
 */
#include "games/tarot/TarotRoom.h"

#include "card/TableScript.h"
#include "games/tarot/TarotBidDialog.h"
#include "games/tarot/TarotDisplayResources.h"
#include "games/tarot/TarotResources.h"
#include "games/tarot/TarotReviewDialog.h"
#include "games/tarot/TarotSettingsPage.h"
#include "games/tarot/TarotStandings.h"
#include "base/Assert.h"

TarotRoom* tarotRoom = nullptr;
TarotAI* tarotAI = nullptr;

namespace {

constexpr i32 kMenu = 3117001;
constexpr i32 kCommandStopReplay = 100034;
constexpr i32 kTarotPlaque = 2300600;
constexpr i32 kTarotPlaqueHighlighted = 2300601;
// Each bullet as tall as its sentence: a fixed count left a blank line where one needed fewer.
constexpr GettingStartedBullet kGettingStarted[] = {{3117118, 0}, {3117119, 0}, {3117120, 0}};
constexpr GameRoomInfo kRoomInfo{TAROT_NUM_PLAYERS, TAROT_TEXT_TITLE, kMenu, kGettingStarted};
constexpr const char* kSource = "card\\tarotroom";

// Takes null and a dialog already closed, and does nothing for either.
void CloseIfOpen(vekPlane* dialog)
{
    if (dialog && !dialog->IsClosed())
        dialog->Close();
}

} // namespace

void TarotRoomScript::HandleState()
{
    // State 1 is the only one handled, and each call makes one step of the game; any other state,
    // or a missing game, asserts.
    if (GetState() == 1 && tarotGame)
        tarotGame->DoNextAction();
    else
        Assert("false", kSource, __LINE__);
}

TarotRoom::TarotRoom() : GameRoom(kRoomInfo) {}

void TarotRoom::Init()
{
    GameRoom::Init();
    // Set after the base Init because the template owns the state. The lambda captures nothing, so
    // it keeps no pointer to the room.
    if (tarotState)
        tarotState->playSound = [](i32 sound) { PlayTableSound(sound); };
}

void TarotRoom::OnButtonClicked(i32 id)
{
    if (tarotDisplay)
        tarotDisplay->OnButton(id);
}

void TarotRoom::DoMenuCommand(i32 commandId, i32 menuId)
{
    if (commandId == TAROT_COMMAND_LAST_TRICK) {
        // At trick number 1 no trick has been taken yet, so there is nothing to show; from 2 on
        // there is a last trick.
        if (tarotDisplay && tarotState && tarotState->GetRecord().trickNumber >= 2)
            tarotDisplay->GetReviewDialog()->Open(true, false);
        return;
    }
    if (commandId == kCommandStopReplay) {
        if (tarotDisplay && IsReplaying())
            tarotDisplay->OnButton(TAROT_BUTTON_STOP_REPLAY);
        return;
    }
    Room::DoMenuCommand(commandId, menuId);
}

bool TarotRoom::CanDiscardGame() { return !tarotState || tarotState->CanDiscard(); }

u32 TarotRoom::GetSaveGameSize() { return TAROT_SAVE_BLOCK_SIZE; }

void TarotRoom::SaveGame(u8* state)
{
    // No size comes with the buffer: the caller must provide the TAROT_SAVE_BLOCK_SIZE bytes that
    // GetSaveGameSize reports.
    if (state && tarotState)
        WriteTarotSaveBlock(tarotState->GetRecord(), tarotState->GetHandStart(), state);
}

bool TarotRoom::IsBadSavedGame(const u8* state, u32 size)
{
    TarotRecord current, handStart;
    // The size is compared before the block is read, and the decoded records are dropped: this
    // only tests.
    return !state || size != TAROT_SAVE_BLOCK_SIZE || !ReadTarotSaveBlock(state, &current, &handStart, nullptr);
}

void TarotRoom::RestoreGame(const u8* state, u32 size)
{
    if (!tarotState || !tarotDisplay)
        return;
    TarotRecord current, handStart;
    // The saver has asked IsBadSavedGame already; a block that still fails changes nothing.
    if (!state || size != TAROT_SAVE_BLOCK_SIZE || !ReadTarotSaveBlock(state, &current, &handStart, nullptr)) {
        Assert("false", kSource, __LINE__);
        return;
    }
    ClearTable();
    // Both records are replaced together, after the old hand's animations and dialogs are gone and
    // before the flow continues from the new record.
    tarotState->SetRecords(current, handStart);
    ContinueAfter(0);
}

void TarotRoom::BuildSettingsPage(vekTab*, vekTab*, SettingsDialog* dialog, i32)
{
    // Kept for SettingsRequireNewGame, so the page must be built before that is asked.
    m_shownGameEnd = BuildTarotSettingsPage(dialog);
}

void TarotRoom::ApplySettingsPage(SettingsDialog* dialog, i32) { ApplyTarotSettingsPage(dialog); }

bool TarotRoom::SettingsRequireNewGame(SettingsDialog* dialog, i32)
{
    return TarotSettingsRequireNewGame(dialog, m_shownGameEnd, CanDiscardGame());
}

i32 TarotRoom::GetPlaqueView(bool highlighted) { return highlighted ? kTarotPlaqueHighlighted : kTarotPlaque; }

i32 TarotRoom::GetPartner(i32 seat)
{
    if (!tarotState || seat < 0 || seat >= TAROT_NUM_PLAYERS)
        return -1;
    const TarotRecord& r = tarotState->GetRecord();
    if (r.taker < 0 || seat == r.taker)
        return -1;
    // With taker 1, seats 2 and 3 both get 0, but seat 0 gets 2: the relation is not mutual.
    for (i32 other = 0; other < TAROT_NUM_PLAYERS; ++other)
        if (other != seat && other != r.taker)
            return other;
    return -1;
}

// Needs the display to exist; RestoreGame tests it before calling.
void TarotRoom::ClearTable()
{
    // The table stops where it stands: no animation, no open dialog of the hand left behind.
    tarotDisplay->StopAnimations();
    if (!tarotDisplay->GetBidDialog()->IsClosed())
        tarotDisplay->GetBidDialog()->Close();
    CloseIfOpen(tarotDisplay->GetStandingsDialog());
    CloseIfOpen(tarotDisplay->GetReplayStandingsDialog());
    CloseIfOpen(tarotDisplay->GetReviewDialog());
}

ShellPoint TarotRoom::GetCharacterPlace(i32 seat)
{
    TarotSeatLayout layout{};
    TarotDisplay::GetSeatLayout(seat, &layout);
    return {layout.characterX, layout.characterY};
}
