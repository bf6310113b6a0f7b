#include "shell/GettingStartedDialog.h"

#include "shell/DialogFrame.h"
#include "shell/HelpTopic.h"
#include "base/MessageTexts.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "shell/ShellDialogs.h"
#include "veklib/vekButton.h"
#include "veklib/vekCheckBox.h"
#include "veklib/vekShell.h"
#include "veklib/vekText.h"

GettingStartedDialog* gettingStartedDialog = nullptr;

namespace {

constexpr i32 kBackground = 3100246;
constexpr i32 kHelpPicture = 3300249;
constexpr i32 kOkView = 3300229;
constexpr i32 kButtonView = 3300222;
constexpr i32 kCheckBoxView = 3300201;

constexpr i32 kTitleText = 500107;
constexpr i32 kOkText = 500108;
constexpr i32 kLeaveText = 500109;
constexpr i32 kShowText = 500110;
constexpr i32 kPlayersBoxText = 500111;
constexpr i32 kOptionsBoxText = 500112;
constexpr i32 kHelpBoxText = 500113;
constexpr i32 kHelpButtonText = 500114;
constexpr i32 kPlayersButtonText = 88;
constexpr i32 kOptionsButtonText = 98;

constexpr i32 kPlayersTab = 4;
constexpr i32 kOptionsTab = 3;

constexpr i32 kBulletX = 227;
constexpr i32 kBulletTextX = 235;
constexpr i32 kFirstBulletY = 63;
constexpr i32 kLineHeight = 16;
constexpr i32 kBulletWidth = 186;
constexpr u32 kTopLeft = kAlignLeft | kAlignTop;

}  // namespace

GettingStartedDialog::GettingStartedDialog(bool openedByRoom) : vekDialogBox(true, nullptr), m_bOpenedByRoom(openedByRoom)
{
    SetBackgroundView(kBackground, 0);
}

GettingStartedDialog::~GettingStartedDialog()
{
    // A room's end deletes the dialog planes without closing them.
    if (gettingStartedDialog == this)
        gettingStartedDialog = nullptr;
}

void GettingStartedDialog::Build()
{
    char gameTitle[64] = "";
    if (shell)
        shell->CopyGameTitle(shell->GetCurrentRoomNum(), gameTitle, sizeof gameTitle);
    char title[256];
    FormatTextWithStrings(title, sizeof title, ::GetText(kTitleText), gameTitle);
    AddDialogTitle(this, -1, title);

    AddButton(nullptr, kOkButton, kOkView, m_bOpenedByRoom ? 134 : 176, 345, 1, ::GetText(kOkText), 72, 75, 74, -1,
              13);
    if (m_bOpenedByRoom)
        AddButton(nullptr, kLeaveButton, kButtonView, 224, 345, 1, ::GetText(kLeaveText), 72, 75, 74, -1, 27);
    DrawEtchedVLine(219, 33, 270);
    AddDialogDivider(this, 337);

    vekCheckBox* show =
        AddCheckBox(nullptr, kShowCheckBox, kCheckBoxView, 50, 307, 1, ::GetText(kShowText), 31, 69, 66, -1, 20, 0);
    if (show && shell && shell->GetShowGettingStarted(-1))
        show->Check();

    struct Box {
        i32 picture;
        i32 y;
        i32 text;
        i32 buttonId;
        i32 buttonText;
    };
    const i32 roomOptionsText = room ? room->GetGettingStartedOptionsText() : 0;
    const i32 optionsText = roomOptionsText != 0 ? roomOptionsText : kOptionsBoxText;
    const Box boxes[] = {
        {shell ? shell->GetGettingStartedView() : 0, 36, kPlayersBoxText, kPlayersButton, kPlayersButtonText},
        {shell ? shell->GetGettingStartedView2() : 0, 126, optionsText, kOptionsButton, kOptionsButtonText},
        {kHelpPicture, 216, kHelpBoxText, kHelpButton, kHelpButtonText},
    };
    for (i32 i = 0; i < 3; ++i) {
        const Box& box = boxes[i];
        AddView(nullptr, -1, box.picture, 9, box.y, 1, 0, 255, false);
        AddEtchedGroupBox(nullptr, i, nullptr, 72, 203, 82, 9, box.y, 1);
        AddText(nullptr, -1, ::GetText(box.text), 31, 105, 40, 103, box.y + 9, 1, kTopLeft, -1);
        AddButton(nullptr, box.buttonId, kButtonView, 108, box.y + 49, 2, ::GetText(box.buttonText), 72, 75, 74, -1,
                  0);
    }
    if (room && room->DisablesGameSettingsPage())
        if (vekButton* options = GetButton(kOptionsButton))
            options->Disable();

    if (room)
        room->FillGettingStarted(this);
}

void GettingStartedDialog::AddHeading(const char* text)
{
    AddText(nullptr, -1, text, 72, kBulletWidth, 25, kBulletX, 36, 1, kTopLeft, -1);
}

void GettingStartedDialog::AddBullet(const char* text, i32 index, i32 lines)
{
    i32 y = kFirstBulletY;
    if (index > 0) {
        if (vekText* previous = GetText(index - 1)) {
            const i32 h = previous->GetHeight();
            y = previous->GetTop() + h - h / 16;
        }
    }
    const i32 height = lines > 0 ? kLineHeight * lines : kLineHeight;
    AddText(nullptr, -1, "\xB7", 31, 5, kLineHeight, kBulletX, y, 1, kTopLeft, -1);
    vekText* bullet = AddText(nullptr, index, text, 31, kBulletWidth, height, kBulletTextX, y, 1, kTopLeft, -1);
    // A bullet given too few lines would lose the end of its sentence; it takes the lines it needs.
    if (bullet && (lines == 0 || bullet->CountLines() > lines))
        bullet->SetHeight(kLineHeight * bullet->CountLines());
}

void GettingStartedDialog::StoreShowSwitch()
{
    Player* player = shell ? shell->GetLoggedInPlayer() : nullptr;
    const i32 game = shell ? shell->GetCurrentRoomNum() : -1;
    vekCheckBox* show = GetCheckBox(kShowCheckBox);
    if (!player || !show || game < 0 || game >= MAX_POSSIBLE_GAMES)
        return;
    player->GetGameSettings()->showGettingStarted[game] = show->IsChecked() ? 1 : 0;
    shell->SaveLoggedInPlayer();
}

void GettingStartedDialog::OnButtonClicked(i32 id)
{
    const bool openedByRoom = m_bOpenedByRoom;
    switch (id) {
    case kOkButton:
        StoreShowSwitch();
        CloseGettingStartedDialog();
        if (openedByRoom && room)
            room->OnGettingStartedClosed();
        break;
    case kLeaveButton:
        StoreShowSwitch();
        CloseGettingStartedDialog();
        if (shell)
            shell->NewRoom(shell->GetMainScreenRoomNum());
        break;
    case kPlayersButton:
    case kOptionsButton:
        // Kept while the settings dialog is open; closing that dialog brings this one back.
        Close();
        ShowSettingsDialog(id == kPlayersButton ? kPlayersTab : kOptionsTab);
        // Without a settings dialog to come back from, the player would be left with neither.
        if (!IsSettingsDialogOpen())
            Open();
        break;
    case kHelpButton:
        if (shell)
            ShowHelpTopic(shell->GetGameTextBase(-1));
        break;
    default:
        break;
    }
}

void OpenGettingStartedDialog(bool openedByRoom)
{
    if (!gettingStartedDialog) {
        gettingStartedDialog = new GettingStartedDialog(openedByRoom);
        gettingStartedDialog->Build();
        gettingStartedDialog->Center(0, 0);
    }
    gettingStartedDialog->Open();
}

void CloseGettingStartedDialog()
{
    if (!gettingStartedDialog)
        return;
    gettingStartedDialog->Dispose();
    gettingStartedDialog = nullptr;
}

bool IsGettingStartedOpen() { return gettingStartedDialog != nullptr; }
