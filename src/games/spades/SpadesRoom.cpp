#include "games/spades/SpadesRoom.h"

#include "games/spades/SpadesAI.h"
#include "games/spades/SpadesDisplay.h"
#include "games/spades/SpadesGame.h"
#include "games/spades/SpadesState.h"
#include "shell/Character.h"
#include "shell/GettingStartedDialog.h"
#include "base/MessageTexts.h"
#include "shell/Plaque.h"
#include "shell/Shell.h"
#include "base/Assert.h"
#include "veklib/vekText.h"

SpadesRoom* spadesRoom = nullptr;

namespace {

constexpr const char* kSource = "card\\spadesroom";
constexpr i32 kSpadesMenu = 3104001;
constexpr i32 kOptionsMenu = 100017;
constexpr i32 kGamesMenuItem = 3104000;
constexpr i32 kCommandReview = 100032;
constexpr i32 kPlaque = 2300602;
constexpr i32 kPlaqueHighlighted = 2300603;

} // namespace

void SpadesRoomScript::HandleState()
{
    if (GetState() == 1 && spadesGame)
        spadesGame->NextAction();
    else
        Assert("false", kSource, __LINE__);
}

SpadesRoom::SpadesRoom() { spadesRoom = this; }

SpadesRoom::~SpadesRoom()
{
    // The script and the display refer to the game objects: they go first.
    SetScript(nullptr);
    delete spadesState;
    delete spadesGame;
    delete spadesAI;
    delete spadesDisplay;
    spadesState = nullptr;
    spadesGame = nullptr;
    spadesAI = nullptr;
    spadesDisplay = nullptr;
    if (spadesRoom == this)
        spadesRoom = nullptr;
}

void SpadesRoom::Init()
{
    CardRoom::Init();
    spadesState = new SpadesState;
    spadesState->Init();
    spadesGame = new SpadesGame(m_oHost);
    spadesAI = new SpadesAI;
    spadesAI->Init();
    spadesDisplay = new SpadesDisplay;
    spadesDisplay->Init();
    SetScript(new SpadesRoomScript);
    GetScript()->CancelWait();
    ShowGettingStarted(false, true);
    spadesGame->StartNewGame();
}

void SpadesRoom::OnButtonClicked(i32 id)
{
    if (spadesDisplay)
        spadesDisplay->OnButtonClicked(id);
}

bool SpadesRoom::CreateMenus()
{
    AddMenu(kSpadesMenu, shell ? shell->GetMenuBarEntryWidth() : 85, kOptionsMenu);
    return CardRoom::CreateMenus();
}

void SpadesRoom::DoMenuCommand(i32 commandId, i32 menuId)
{
    if (commandId == kCommandReview) {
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

void SpadesRoom::DisableCurrentGameMenuItem() { DisableMenuItem(kGamesMenuItem); }

void SpadesRoom::RefreshDisplay()
{
    if (spadesDisplay)
        spadesDisplay->Refresh();
}

bool SpadesRoom::CanDiscardGame() { return !spadesState || spadesState->CanDiscardGame(); }

void SpadesRoom::NewGame(bool confirmed)
{
    (void)confirmed;
    if (spadesDisplay)
        spadesDisplay->StopAnimations();
    if (spadesGame)
        spadesGame->StartNewGame();
}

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
    spadesDisplay->StopAnimations();
    spadesDisplay->HideBidPanel();
    spadesState->SetRecords(current, handStart);
    ContinueAfter(0);
}

void SpadesRoom::OnCardBacksChanged()
{
    if (!IsScriptBusy())
        RefreshDisplay();
}

void SpadesRoom::OnPlayersChanged(bool restart)
{
    if (restart) {
        NewGame(false);
        return;
    }
    if (spadesDisplay)
        spadesDisplay->RefreshPlaques();
    if (!IsScriptBusy())
        ContinueAfter(0);
}

void SpadesRoom::FillGettingStarted(GettingStartedDialog* dialog)
{
    if (!dialog)
        return;
    dialog->AddHeading(GetText(92));
    dialog->AddBullet(GetText(3104052), 0, 5);
    dialog->AddBullet(GetText(3104053), 1, 2);
    dialog->AddBullet(GetText(3104054), 2, 4);
}

i32 SpadesRoom::GetPlaqueView(bool highlighted) { return highlighted ? kPlaqueHighlighted : kPlaque; }

void SpadesRoom::PositionPlaqueSecondLine(Plaque* plaque, Character* character)
{
    (void)character;
    if (plaque && plaque->GetSecondLine())
        plaque->GetSecondLine()->SetPosition(plaque->GetX() + 8, plaque->GetY() + 24);
}

i32 SpadesRoom::GetSeatX(i32 seat)
{
    if (seat < 0 || seat >= SPADES_NUM_PLAYERS || !spadesDisplay)
        return 0;
    return SpadesDisplay::GetSeatLayout(seat).characterX;
}

i32 SpadesRoom::GetSeatY(i32 seat)
{
    if (seat < 0 || seat >= SPADES_NUM_PLAYERS || !spadesDisplay)
        return 0;
    return SpadesDisplay::GetSeatLayout(seat).characterY;
}

Character* SpadesRoom::GetCharacterToMove()
{
    if (!spadesState || !shell)
        return nullptr;
    const i32 seat = spadesState->GetRecord().seatToAct;
    return seat == -1 ? nullptr : shell->GetCharacter(seat);
}
