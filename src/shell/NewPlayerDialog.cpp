// The new-player dialog and the log-in dialog's work for it: the name's checks, the first free
// player file, the new item in the list and, outside a game, the setup wizard.
#include "shell/NewPlayerDialog.h"

#include "shell/DialogFrame.h"
#include "shell/LoginDialog.h"
#include "base/MessageTexts.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/ShellDialogs.h"
#include "base/Util.h"
#include "base/MessageBox.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/Paths.h"
#include "veklib/vekEditBox.h"
#include "veklib/vekEvent.h"
#include "veklib/vekShell.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr i32 kBackground = 3100243;
constexpr i32 kEditBoxView = 3300227;
constexpr i32 kTextTitle = 500141;
constexpr i32 kTextNameLabel = 500142;
constexpr i32 kTextOk = 5;
constexpr i32 kTextCancel = 6;
constexpr i32 kTextExit = 14;
constexpr i32 kTextAllTaken = 500119;
constexpr i32 kCaptionAllTaken = 500120;
constexpr i32 kTextNameTaken = 500123;
constexpr i32 kCaptionNameTaken = 500124;
constexpr i32 kTextNoName = 500125;
constexpr i32 kCaptionNoName = 500126;

constexpr u8 kAllModifiers = kModShift | kModControl | kModAlt;

std::string UserFileName(i32 number)
{
    char name[USER_FILE_NAME_SIZE];
    std::snprintf(name, sizeof name, "user%d.log", number);
    return name;
}

bool UserFileExists(i32 number) { return FileExists(ResolveWritePath(UserFileName(number).c_str()).c_str()); }

}  // namespace

// Pressing the mouse on OK with Shift, Control and Alt all held offers the extra pictures,
// provided the log-in dialog's chooser is showing pictures and not faces. The event is not
// claimed, so the base class still handles it as an ordinary press.
void NewPlayerButton::HandleEvent(vekEvent* event)
{
    if (event && GetId() == NewPlayerDialog::kOkButton && event->type == kEventButtonDown && !event->claimed &&
        (event->modifiers & kAllModifiers) == kAllModifiers && ContainsEvent(event) && m_poOwner &&
        m_poOwner->GetPictureScroll() && m_poOwner->ShowsPictures())
        OfferExtraPictures();
    vekButton::HandleEvent(event);
}

NewPlayerDialog::NewPlayerDialog(LoginDialog* owner) : vekDialogBox(true, nullptr), m_poOwner(owner)
{
    SetBackgroundView(kBackground, 0);
}

NewPlayerDialog::~NewPlayerDialog()
{
    // An owner that is still attached must drop its pointer, or it would go on using a deleted
    // dialog. DisposeNewPlayerDialog detaches the owner first, so this does nothing then.
    if (m_poOwner)
        m_poOwner->ForgetNewPlayerDialog(this);
}

void NewPlayerDialog::Build()
{
    AddDialogTitle(this, kTitleText, ::GetText(kTextTitle));
    AddDialogDivider(this, 124);
    // The label matches what OnButtonClicked does: at start-up with an empty list, Cancel asks to
    // quit. It is fixed when the dialog is built.
    const bool exitLabel =
        m_poOwner && m_poOwner->IsAtStartUp() && m_poOwner->GetPlayerList()->GetNumItems() == 0;
    AddButton(new NewPlayerButton(m_poOwner), kOkButton, 3300229, 43, 131, 1, ::GetText(kTextOk), 72, 75, 74, -1, 13);
    AddButton(new NewPlayerButton(m_poOwner), kCancelButton, 3300222, 133, 131, 1,
              ::GetText(exitLabel ? kTextExit : kTextCancel), 72, 75, 74, -1, 27);
    AddEditBox(nullptr, kNameBox, kEditBoxView, 21, 46, "", 31, 200, 16, 9, 24, 1, kMaxNameLength,
               kAlignLeft | kAlignTop);
    AddText(nullptr, kNameLabel, ::GetText(kTextNameLabel), 72, 116, 20, 28, 48, 2, kAlignLeft | kAlignTop, -1);
}

// The typed text is copied before trimming, and null counts as empty. The result points into this
// dialog, so it is overwritten by the next call and must not be used after the dialog is gone.
const char* NewPlayerDialog::GetName()
{
    const char* typed = GetEditBoxString(kNameBox);
    std::snprintf(m_szName, sizeof m_szName, "%s", typed ? typed : "");
    TrimBlanks(m_szName);
    return m_szName;
}

// OK closes the dialog only after the player's file is saved; a refused name or failed save leaves
// it open for another try. Cancel goes back to the log-in dialog if it lists a player. With an
// empty list it asks to quit at start-up, and otherwise closes both dialogs.
void NewPlayerDialog::OnButtonClicked(i32 id)
{
    LoginDialog* owner = m_poOwner;
    if (!owner)
        return;
    if (id == kOkButton) {
        if (owner->CreateNewPlayer())
            owner->CloseNewPlayerDialog(true);
        return;
    }
    if (id != kCancelButton)
        return;
    // An earlier OK whose save failed may have left a player object behind.
    owner->DiscardNewPlayer();
    if (owner->GetPlayerList()->GetNumItems() != 0) {
        owner->CloseNewPlayerDialog(false);
        return;
    }
    if (owner->IsAtStartUp()) {
        // Leaving for the exit screen takes both dialogs away; No keeps them.
        if (VEKshell && VEKshell->Quit(false))
            CloseLoginDialog();
        return;
    }
    owner->CloseNewPlayerDialog(false);
    CloseLoginDialog();
}

void LoginDialog::OpenNewPlayerDialog()
{
    // Tested before the dialog opens, so that nobody types a name for which there is no file left.
    if (AllUserFilesTaken()) {
        ShowMessageBox(::GetText(kTextAllTaken), ::GetText(kCaptionAllTaken), MB_OK);
        return;
    }
    if (!m_poNewPlayerDialog) {
        m_poNewPlayerDialog = new NewPlayerDialog(this);
        m_poNewPlayerDialog->Build();
        m_poNewPlayerDialog->Center(0, 0);
    }
    m_poNewPlayerDialog->Open();
}

bool LoginDialog::AllUserFilesTaken()
{
    for (i32 n = 0; n < MAX_USER_FILES; ++n)
        if (!UserFileExists(n))
            return false;
    return true;
}

// Takes the lowest free number, so the number of a deleted file is used again: with user0.log and
// user2.log present it picks user1.log. On failure m_szNewUserFile stays empty.
bool LoginDialog::FindFreeUserFile()
{
    m_szNewUserFile[0] = 0;
    for (i32 n = 0; n < MAX_USER_FILES; ++n) {
        if (!UserFileExists(n)) {
            std::snprintf(m_szNewUserFile, sizeof m_szNewUserFile, "%s", UserFileName(n).c_str());
            return true;
        }
    }
    return false;
}

// Looks in the list first, ignoring case, then among the seated humans, and last, only while the
// settings dialog is open, through a temporary player that carries the name. A null name is never
// taken.
bool LoginDialog::IsNameTaken(const char* name)
{
    if (!name)
        return false;
    if (m_poList && m_poList->FindItemNoCase(name, true))
        return true;
    if (!shell)
        return false;
    if (shell->IsHumanNameSeated(name))
        return true;
    Player probe;
    std::snprintf(probe.GetGameSettings()->name, PLAYER_NAME_SIZE, "%s", name);
    return IsSettingsDialogOpen() && shell->IsNameInUse(&probe);
}

bool LoginDialog::CreateNewPlayer()
{
    if (!m_poNewPlayerDialog)
        return false;
    const char* name = m_poNewPlayerDialog->GetName();
    if (IsNameTaken(name)) {
        ShowMessageBox(::GetText(kTextNameTaken), ::GetText(kCaptionNameTaken), MB_OK);
        return false;
    }
    if (name[0] == 0) {
        ShowMessageBox(::GetText(kTextNoName), ::GetText(kCaptionNoName), MB_OK);
        return false;
    }
    return CreatePlayerFile();
}

// Makes the player object, gives it the name and a free file, and saves it. After a failure
// m_poNewPlayer keeps the object; the next attempt discards it on entry, and Cancel discards it
// too.
bool LoginDialog::CreatePlayerFile()
{
    DiscardNewPlayer();
    if (!shell || !m_poNewPlayerDialog)
        return false;
    m_poNewPlayer = shell->CreatePlayer();
    m_poNewPlayer->Reset(0, SEAT_KIND_HUMAN_PICTURE);
    std::snprintf(m_poNewPlayer->GetGameSettings()->name, PLAYER_NAME_SIZE, "%s", m_poNewPlayerDialog->GetName());
    if (!FindFreeUserFile())
        return false;
    m_poNewPlayer->SetUserFileName(m_szNewUserFile);
    // A file that cannot be written is reported by the save; the dialog stays open.
    return m_poNewPlayer->Save();
}

void LoginDialog::DiscardNewPlayer()
{
    delete m_poNewPlayer;
    m_poNewPlayer = nullptr;
}

void LoginDialog::CloseNewPlayerDialog(bool created)
{
    // Cancel has already discarded the player, so a cancelled dialog adds nothing here and opens
    // no wizard below.
    if (created && m_poNewPlayer) {
        const char* name = m_poNewPlayer->GetGameSettings()->name;
        AddPlayerItem(name, m_szNewUserFile, "", SEAT_KIND_HUMAN_PICTURE, 0);
        m_poList->Sort();
        m_poList->ClearSelection();
        // The item is looked up by name after sorting, because Sort can move it: one added at
        // index 5 may end up at 2. The old selection is cleared first so that the new player is
        // the one chosen.
        m_poList->SelectItem(m_poList->FindItem(name), true);
    }
    DisposeNewPlayerDialog();
    if (m_nGameToStart == -1 && shell && !shell->IsGameRoom(-1) && m_poNewPlayer &&
        shell->GetNumSetupWizardPages() > 0) {
        // The wizard is given m_poNewPlayer itself, so this path returns without discarding it.
        // The wizard opens only outside a game room, with no game waiting to start and at least
        // one page to show.
        ShowSetupWizard(m_poNewPlayer);
        return;
    }
    DiscardNewPlayer();
}

void LoginDialog::DisposeNewPlayerDialog()
{
    if (!m_poNewPlayerDialog)
        return;
    // Detached first so that the dialog's destructor does not call back into this one. The call
    // can come from the dialog's own OnButtonClicked, which is why that method keeps the owner in
    // a local variable.
    m_poNewPlayerDialog->DetachOwner();
    m_poNewPlayerDialog->Dispose();
    // With the pointer cleared, the next OpenNewPlayerDialog builds a new dialog, with an empty
    // name box and a Cancel label that fits the list at that time.
    m_poNewPlayerDialog = nullptr;
}
