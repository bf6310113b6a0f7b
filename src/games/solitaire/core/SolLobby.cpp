#include "games/solitaire/core/SolLobby.h"

#include "games/solitaire/core/SolGames.h"
#include "games/solitaire/core/SolRoomInterface.h"
#include "games/solitaire/core/SolSettings.h"
#include "shell/Shell.h"
#include "veklib/vekPlane.h"

Room0Sol* room0Sol = nullptr;
GameSelectionDialog* selectionDialog = nullptr;

namespace {

constexpr i32 kMainScreenRoom = 1000;
constexpr i32 kPressSound = 8300;
constexpr i32 kGameHoverSound = 3101000;
constexpr char kEscape = 27;

// The lobby's button of each group (the last leads back), and its hover sound (0 none).
constexpr i32 kGroupViews[SOL_LOBBY_GROUPS] = {1004, 1003, 1002, 1072};
constexpr i32 kGroupSounds[SOL_LOBBY_GROUPS] = {3101010, 3101011, 3101012, 0};

// Each group's dialog: its game buttons' picture and place, its sheet and offset from the centre,
// its Cancel picture and place.
struct GroupDialog {
    i32 buttonView;
    i32 buttonX, buttonY;
    i32 sheetView;
    i32 offsetX, offsetY;
    i32 cancelView;
    i32 cancelX, cancelY;
};
constexpr GroupDialog kDialogs[3] = {
    {1005, 0, 8, 1007, 5, 30, 1006, 0, 0},
    {1008, -144, 8, 1009, 0, 30, 1029, -150, 0},
    {1010, -147, 8, 1026, 0, 30, 1029, -150, 0},
};

void Play(i32 sound)
{
    if (shell && sound != 0)
        shell->PlaySound(sound, nullptr, 0, -1, -1);
}

// Hover to pressed: the press's sound; normal to hover: the button's own.
void SoundForState(i32 from, i32 to, i32 hoverSound)
{
    if (from == kButtonHover && to == kButtonPressed)
        Play(kPressSound);
    else if (from == kButtonNormal && to == kButtonHover)
        Play(hoverSound);
}

}  // namespace

void GameTypeButton::Click()
{
    if (group == SOL_LOBBY_BACK) {
        if (shell)
            shell->NewRoom(kMainScreenRoom);
    } else if (room0Sol) {
        room0Sol->OpenSelectionDialog(group);
    }
}

void GameTypeButton::SetState(i32 state)
{
    SoundForState(GetState(), state, group >= 0 && group < SOL_LOBBY_GROUPS ? kGroupSounds[group] : 0);
    vekButton::SetState(state);
}

void GotoGameButton::Click() { StartSolGame(gameId); }

void GotoGameButton::SetState(i32 state)
{
    SoundForState(GetState(), state, kGameHoverSound);
    vekButton::SetState(state);
}

void SelectionCancelButton::Click()
{
    if (room0Sol)
        room0Sol->CloseSelectionDialog();
}

GameSelectionDialog::GameSelectionDialog(i32 g, bool modal) : vekDialogBox(modal, nullptr), group(g)
{
    const GroupDialog& d = kDialogs[g >= 0 && g < 3 ? g : 0];
    SetBackgroundView(d.sheetView, 0);
    Center(d.offsetX, d.offsetY);
}

// The buttons are the dialog's widgets and go with it.
GameSelectionDialog::~GameSelectionDialog()
{
    if (selectionDialog == this)
        selectionDialog = nullptr;
}

void GameSelectionDialog::BuildButtons()
{
    const GroupDialog& d = kDialogs[group >= 0 && group < 3 ? group : 0];
    i32 first = 0, last = 0;
    GetSolGameGroupRange(group, &first, &last);
    for (i32 id = first, k = 0; id <= last && k < SOL_MAX_GROUP_GAMES; ++id, ++k) {
        auto* button = new GotoGameButton(id);
        AddButton(button, SOL_TEXT_BASE + 1 + id, d.buttonView, d.buttonX, d.buttonY, 1, "", -1, -1, -1, -1, 0);
        // The k-th game's four cels; their offsets put the button in its place on the sheet.
        button->SetCels(4 * k, 4 * k + 1, 4 * k + 2, 4 * k + 3);
        button->SetCel(4 * k);
        gameButtons[k] = button;
    }
    cancelButton = new SelectionCancelButton;
    AddButton(cancelButton, 1, d.cancelView, d.cancelX, d.cancelY, 1, "", -1, -1, -1, -1, kEscape);
}

void GameSelectionDialog::ShowDialog()
{
    Open();
    for (GotoGameButton* button : gameButtons)
        if (button)
            button->Show();
    if (cancelButton)
        cancelButton->Show();
}

Room0Sol::Room0Sol()
{
    room0Sol = this;
    m_iPicture = SOL_VIEW_LOBBY;
}

Room0Sol::~Room0Sol()
{
    CloseSelectionDialog();
    // The group buttons are widgets of the main plane, which clears them with the room.
    if (room0Sol == this)
        room0Sol = nullptr;
}

void Room0Sol::Init()
{
    vekRoom::Init();
    vekPlane* plane = shell ? shell->pMainPlane : nullptr;
    if (!plane)
        return;
    for (i32 g = 0; g < SOL_LOBBY_GROUPS; ++g) {
        if (groupButtons[g])
            continue;
        auto* button = new GameTypeButton(g);
        plane->AddButton(button, 1 + g, kGroupViews[g], 0, 0, 1, "", -1, -1, -1, -1, g == SOL_LOBBY_BACK ? kEscape : 0);
        button->Show();
        groupButtons[g] = button;
    }
}

void Room0Sol::OpenSelectionDialog(i32 group)
{
    if (!selectionDialog)
        selectionDialog = new GameSelectionDialog(group, true);
    selectionDialog->BuildButtons();
    selectionDialog->ShowDialog();
}

void Room0Sol::CloseSelectionDialog()
{
    if (!selectionDialog)
        return;
    selectionDialog->Close();
    selectionDialog->Dispose();
    selectionDialog = nullptr;
}
