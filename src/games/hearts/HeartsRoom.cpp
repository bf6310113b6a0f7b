#include "games/hearts/HeartsRoom.h"

#include "games/hearts/HeartsAI.h"
#include "games/hearts/HeartsDialogs.h"
#include "games/hearts/HeartsDisplay.h"
#include "games/hearts/HeartsGame.h"
#include "games/hearts/HeartsState.h"
#include "shell/GettingStartedDialog.h"
#include "base/MessageTexts.h"
#include "shell/Shell.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/vekScript.h"

namespace {

constexpr i32 kHeartsMenu = 3103001;
constexpr i32 kHeartsTitleItem = 3103000;
constexpr i32 kCmdLastTrick = 100032;
constexpr i32 kOptionsMenu = 100017;

}  // namespace

HeartsRoom* heartsRoom = nullptr;

HeartsRoom::HeartsRoom()
{
    heartsRoom = this;
    heartsState = nullptr;
    heartsGame = nullptr;
    heartsAI = nullptr;
    heartsDisplay = nullptr;
}

HeartsRoom::~HeartsRoom()
{
    // The script goes first: an animation it still runs holds card displays of the table.
    SetScript(nullptr);
    delete heartsDisplay;
    delete heartsGame;
    delete heartsAI;
    delete heartsState;
    heartsDisplay = nullptr;
    heartsGame = nullptr;
    heartsAI = nullptr;
    heartsState = nullptr;
    heartsRoom = nullptr;
}

void HeartsRoom::Init()
{
    Room::Init();
    heartsState = new HeartsState;
    heartsState->Init();
    heartsGame = new HeartsGame;
    heartsAI = new HeartsAI;
    heartsDisplay = new HeartsDisplay;
    heartsDisplay->Init();
    SetScript(new HeartsRoomScript);
    GetScript()->CancelWait();
    ShowGettingStarted(false, true);
    heartsGame->StartNewGame();
}

void HeartsRoom::OnButtonClicked(i32 id)
{
    if (heartsDisplay)
        heartsDisplay->OnButtonClicked(id);
}

bool HeartsRoom::CreateMenus()
{
    AddMenu(kHeartsMenu, shell ? shell->GetMenuBarEntryWidth() : 85, kOptionsMenu);
    return CardRoom::CreateMenus();
}

void HeartsRoom::DoMenuCommand(i32 commandId, i32 menuId)
{
    if (commandId == kCmdLastTrick && heartsDisplay) {
        heartsDisplay->reviewDialog->Open(true, false);
        return;
    }
    if (commandId == kCmdStopReplay && heartsDisplay) {
        heartsDisplay->OnButtonClicked(HEARTS_BUTTON_STOP_REPLAY);
        return;
    }
    Room::DoMenuCommand(commandId, menuId);
}

void HeartsRoom::DisableCurrentGameMenuItem() { DisableMenuItem(kHeartsTitleItem); }

void HeartsRoom::RefreshDisplay()
{
    if (heartsDisplay)
        heartsDisplay->Refresh();
}

bool HeartsRoom::CanDiscardGame() { return !heartsState || heartsState->CanDiscardGame(); }

void HeartsRoom::NewGame(bool confirmed)
{
    (void)confirmed;
    if (heartsDisplay)
        heartsDisplay->Reset();
    if (heartsGame)
        heartsGame->StartNewGame();
}

void HeartsRoom::SaveGame(u8* state)
{
    if (!heartsState || !state)
        return;
    WriteHeartsStateRecord(heartsState->GetRecord(), state);
    WriteHeartsStateRecord(heartsState->GetStartOfHandRecord(), state + HEARTS_STATE_RECORD_SIZE);
}

bool HeartsRoom::IsBadSavedGame(const u8* state, u32 size) { return !IsHeartsSaveBlockSound(state, size); }

void HeartsRoom::RestoreGame(const u8* state, u32 size)
{
    // The saver asked IsBadSavedGame first; a block that still fails changes nothing.
    HeartsStateRecord current, start;
    if (!heartsState || !IsHeartsSaveBlockSound(state, size) ||
        !ReadHeartsStateRecord(state, HEARTS_STATE_RECORD_SIZE, current) ||
        !ReadHeartsStateRecord(state + HEARTS_STATE_RECORD_SIZE, HEARTS_STATE_RECORD_SIZE, start))
        return;
    if (heartsDisplay)
        heartsDisplay->Reset();
    heartsState->GetRecord() = current;
    heartsState->GetStartOfHandRecord() = start;
    ContinueAfter(0);
}

void HeartsRoom::OnCardBacksChanged()
{
    if (!IsScriptBusy())
        RefreshDisplay();
}

void HeartsRoom::OnPlayersChanged(bool restart)
{
    if (restart) {
        NewGame(false);
        return;
    }
    RefreshDisplay();
    if (!IsScriptBusy())
        ContinueAfter(0);
}

i32 HeartsRoom::GetSeatX(i32 seat)
{
    if (!heartsDisplay || seat < 0 || seat >= 4)
        return 0;
    HeartsSeatLayout layout;
    HeartsDisplay::GetSeatLayout(seat, &layout);
    return layout.characterX;
}

i32 HeartsRoom::GetSeatY(i32 seat)
{
    if (!heartsDisplay || seat < 0 || seat >= 4)
        return 0;
    HeartsSeatLayout layout;
    HeartsDisplay::GetSeatLayout(seat, &layout);
    return layout.characterY;
}

bool HeartsRoom::IsAtStartOfHand()
{
    if (!heartsState || heartsState->GetTrickNumber() != 1 || !heartsState->IsPassingDone())
        return false;
    for (int p = 0; p < HEARTS_NUM_PLAYERS; ++p)
        if (heartsState->GetPlayerCardPlayed(p) != EMPTY_CARD)
            return false;
    const int current = heartsState->GetCurrentPlayer();
    return current != -1 && heartsState->IsPlayerHuman(current);
}

Character* HeartsRoom::GetCharacterToMove()
{
    if (!heartsState || IsScriptBusy() || !shell)
        return nullptr;
    const int current = heartsState->GetCurrentPlayer();
    return current == -1 ? nullptr : shell->GetCharacter(current);
}

bool HeartsRoom::IsFlowPending() { return GetScript() && GetScript()->GetWakeTick() != 0; }

void HeartsRoom::FillGettingStarted(GettingStartedDialog* dialog)
{
    if (!dialog)
        return;
    dialog->AddHeading(GetText(92));
    dialog->AddBullet(GetText(3103048), 0, 4);
    dialog->AddBullet(GetText(3103049), 1, 4);
}
