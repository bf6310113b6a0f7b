/*
 * Lets the user choose, create or delete a player and give him a picture or a saved face. The list
 * is filled from the user files; selecting an entry sends its look through SetPlayerLook to the
 * scroll, and a choice in the scroll is written back to the same entry. Changed looks stay in the
 * entries until Accept, which saves those of the other players and then logs in or seats the
 * chosen one. One dialog exists at a time, held by the global loginDialog.
 */
#include "shell/LoginDialog.h"

#include "shell/DialogFrame.h"
#include "shell/Character.h"
#include "shell/FaceMakerFace.h"
#include "base/MessageTexts.h"
#include "shell/NewPlayerDialog.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/RoomInterface.h"
#include "shell/SetupWizardDialog.h"
#include "shell/Shell.h"
#include "shell/ShellDialogs.h"
#include "base/MessageBox.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/Paths.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VIniFile.h"
#include "veklib/vekButton.h"
#include "veklib/vekEvent.h"
#include "veklib/vekRadioButton.h"
#include "veklib/vekShell.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

LoginDialog* loginDialog = nullptr;

namespace {

// Kept outside the dialog: once a listed player has a picture beyond the standard ones, the larger
// choice stays on offer in later dialogs until it is switched off.
bool g_extraPictures = false;

constexpr i32 kBackground = 3100215;
constexpr i32 kOkView = 3300229;
constexpr i32 kButtonView = 3300222;
constexpr i32 kFaceMakerView = 3300239;
constexpr i32 kRadioView = 3300202;
constexpr i32 kSyncViewerRoom = 1004;

constexpr i32 kTextOk = 5;
constexpr i32 kTextCancel = 6;
constexpr i32 kTextNew = 8;
constexpr i32 kTextDelete = 9;
constexpr i32 kTextExit = 14;
constexpr i32 kTextFaceMaker = 500101;
constexpr i32 kTextPictures = 500102;
constexpr i32 kTextFaces = 500103;
constexpr i32 kTextTitle = 500116;
constexpr i32 kTextTitleLogIn = 500117;
constexpr i32 kTextListHeading = 500118;
constexpr i32 kTextDeleteQuestion = 500127;

constexpr i32 kLookX = 339;
constexpr i32 kLookY = 65;

constexpr const char* kLastLoginKey = "LastLogin";
constexpr i32 kLastLoginSize = 16;  // 15 characters and the terminator

VIniFile* Settings() { return application ? application->GetIniFile() : nullptr; }

void ReadLastLogin(char* buffer)
{
    // Without a settings file the buffer holds an empty string, so callers can always read it. It
    // must have room for kLastLoginSize characters.
    buffer[0] = 0;
    if (VIniFile* ini = Settings())
        ini->GetString(kLastLoginKey, "", buffer, kLastLoginSize);
}

void WriteLastLogin(const char* name)
{
    if (VIniFile* ini = Settings())
        ini->WriteString(kLastLoginKey, name);
}

// The count limits the picture indices: SetPlayerLook turns an index at or beyond it into 0.
i32 NumPicturesOffered()
{
    if (!shell)
        return 0;
    return AreExtraPicturesOffered() ? shell->GetNumPlayerPictures() : shell->GetNumStandardPictures();
}

// Cuts a name that is too long and always ends it with a terminator; null becomes an empty name.
void CopyName(char* to, size_t size, const char* from) { std::snprintf(to, size, "%s", from ? from : ""); }

i32 NumSeats() { return shell ? shell->GetNumSeats() : 0; }

}  // namespace

bool AreExtraPicturesOffered() { return g_extraPictures; }

void OfferExtraPictures(bool on) { g_extraPictures = on; }

LoginListBoxItem::LoginListBoxItem(const char* file, const char* face, i32 kindOfSeat, i32 pictureIndex)
    : kind(kindOfSeat), picture(pictureIndex)
{
    CopyName(userFile, sizeof userFile, file);
    SetFaceName(face);
}

void LoginListBoxItem::SetFaceName(const char* face) { CopyName(faceName, sizeof faceName, face); }

// The panel takes the look and name of the newly selected player. SetPlayerLook finds the same
// item through GetSelectedItem, so a look that is no longer available is corrected in the item
// too.
void LoginListBox::OnSelectionChanged()
{
    LoginListBoxItem* item = GetLoginItem(GetSelection());
    if (!item)
        return;
    m_poDialog->SetPlayerLook(item->kind, item->picture, item->faceName, true);
    m_poDialog->SetTextString(LoginDialog::kNameText, item->GetText());
}

LoginPictureScroll::LoginPictureScroll(LoginDialog* dialog) : m_poDialog(dialog) {}

LoginPictureScroll::~LoginPictureScroll()
{
    // The face was made by this scroll and is deleted by it. The two picture views came from the
    // dialog's AddView and are left alone here.
    delete m_poFace;
    m_poFace = nullptr;
}

i32 LoginPictureScroll::GetNumItems()
{
    // One scroll serves two lists: an index means a picture or a face by the dialog's mode, so the
    // mode must be set before anything is selected.
    return m_poDialog->ShowsPictures() ? NumPicturesOffered() : m_oFaces.GetNumFaces();
}

void LoginPictureScroll::ShowItemInRow(i32 item, i32 row)
{
    (void)row;
    SelectItem(item, true);
}

bool LoginPictureScroll::PictureHasBack() const
{
    // A last cel above 0 means at least two cels: cel 0 is then the picture and the last one its
    // back. The view must already show the picture asked about.
    return m_poPictureBackView && m_poPictureView && m_poPictureView->GetLastCel() > 0;
}

void LoginPictureScroll::OnSelectionChanged()
{
    const i32 index = GetSelection();
    // A selection of -1 is the cleared state that SetPlayerLook passes through; the item must keep
    // its look then.
    if (index < 0)
        return;
    if (LoginListBoxItem* item = m_poDialog->GetSelectedItem()) {
        // This goes by the item's kind and the display below by the dialog's mode. SetPlayerLook
        // sets both before it selects, or a picture index would be looked up among the faces.
        if (item->kind == SEAT_KIND_HUMAN_PICTURE)
            item->picture = index;
        else
            item->SetFaceName(m_oFaces.GetFaceName(index));
    }
    if (m_poDialog->ShowsPictures())
        ShowPicture(index);
    else
        ShowFace(index);
}

void LoginPictureScroll::ShowFace(i32 index)
{
    if (m_poPictureView)
        m_poPictureView->Hide();
    if (m_poPictureBackView)
        m_poPictureBackView->Hide();
    // Made at the first face shown, and again after ShowPicture has deleted it.
    if (!m_poFace) {
        m_poFace = new FaceMakerFace;
        m_poFace->Init(m_poDialog, nullptr);
        m_poFace->SetPriority(GetPriority() + 2);
        m_poFace->SetPosition(kLookX, kLookY);
    }
    // Remembered so that the Faces radio button and Refresh can return to this place.
    m_poDialog->SetLastFaceIndex(index);
    m_oFaces.GetFaceData(index, m_poFace->data);
    m_poFace->Show();
}

void LoginPictureScroll::ShowPicture(i32 index)
{
    // Unlike the picture views, which ShowFace merely hides, the face is deleted; the next
    // ShowFace makes a new one.
    if (m_poFace) {
        m_poFace->Hide();
        delete m_poFace;
        m_poFace = nullptr;
    }
    // Both views are made once and then reused. The picture lies one priority step above its back.
    if (!m_poPictureView)
        m_poPictureView = m_poDialog->AddView(nullptr, LoginDialog::kPictureView, 0, kLookX, kLookY,
                                              GetPriority() + 3, 0, 255, false);
    if (!m_poPictureBackView)
        m_poPictureBackView = m_poDialog->AddView(nullptr, LoginDialog::kPictureBackView, 0, kLookX, kLookY,
                                                  GetPriority() + 2, 0, 255, false);
    m_poDialog->SetLastPictureIndex(index);
    const i32 view = shell ? shell->GetPlayerPictureView(index, false) : 0;
    m_poPictureView->SetView(view);
    m_poPictureView->SetCel(0);
    m_poPictureView->Show();
    // Asked only after SetView, so that the last cel is that of the new picture and not of the one
    // before.
    if (PictureHasBack()) {
        m_poPictureBackView->SetView(view);
        m_poPictureBackView->SetCel(m_poPictureView->GetLastCel());
        m_poPictureBackView->Show();
    } else {
        m_poPictureBackView->Hide();
    }
}

void LoginPictureScroll::Hide()
{
    vekScrollBox::Hide();
    if (m_poFace)
        m_poFace->Hide();
    if (m_poPictureView)
        m_poPictureView->Hide();
    if (m_poPictureBackView)
        m_poPictureBackView->Hide();
}

void LoginPictureScroll::Show()
{
    vekScrollBox::Show();
    // Hide hides both kinds, but only those of the current mode come back, or a face and a picture
    // would lie at the same place.
    if (!m_poDialog->ShowsPictures()) {
        if (m_poFace)
            m_poFace->Show();
        return;
    }
    if (m_poPictureView)
        m_poPictureView->Show();
    if (PictureHasBack())
        m_poPictureBackView->Show();
}

void LoginHelpGroupBox::HandleEvent(vekEvent* event)
{
    LoginDialog* dialog = loginDialog;
    if (!dialog || !event)
        return;
    vekButton* cancel = dialog->GetButton(LoginDialog::kCancelButton);
    // The label decides, not the way the dialog was opened, since AskAsAtStartUp can turn Cancel
    // into Exit later.
    const bool exitLabel = cancel && std::strcmp(cancel->GetLabelText(), ::GetText(kTextExit)) == 0;
    LoginListBox* list = dialog->GetPlayerList();
    struct Entry {
        vekFeature* control;
        i32 text;
    };
    // Controls may be null, such as the picture view before any picture was shown; the loop passes
    // over them. The first control under the event gives the text, and 0 remains when there is
    // none.
    const Entry entries[] = {
        {dialog->GetButton(LoginDialog::kOkButton), 500129},
        {cancel, exitLabel ? 500130 : 500131},
        {dialog->GetButton(LoginDialog::kNewPlayerButton), 500132},
        {dialog->GetButton(LoginDialog::kDeleteButton), 500133},
        {dialog->GetButton(LoginDialog::kFaceMakerButton), 500134},
        {dialog->GetView(LoginDialog::kPictureView), 500137},
        {dialog->GetRadioButton(LoginDialog::kPicturesRadio, LoginDialog::kLookGroup), 500138},
        {dialog->GetRadioButton(LoginDialog::kFacesRadio, LoginDialog::kLookGroup), 500139},
        {list ? list->GetBackground() : nullptr, 500140},
    };
    i32 text = 0;
    for (const Entry& entry : entries) {
        if (entry.control && entry.control->ContainsEvent(event)) {
            text = entry.text;
            break;
        }
    }
    ShowHelpFor(event, text);
}

// A start-up dialog also logs in, whatever logsIn says. A gameToStart of -1 means that no game
// follows the log-in.
LoginDialog::LoginDialog(bool atStartUp, bool logsIn, i32 gameToStart, i32 variantToStart, bool fromSeatMenu)
    : vekDialogBox(true, nullptr),
      m_bAtStartUp(atStartUp),
      m_bLogsIn(logsIn || atStartUp),
      m_bFromSeatMenu(fromSeatMenu),
      m_nGameToStart(gameToStart),
      m_nVariantToStart(variantToStart)
{
    SetBackgroundView(kBackground, 0);
}

LoginDialog::~LoginDialog()
{
    // A room's end deletes the dialog planes without closing them.
    if (loginDialog == this)
        loginDialog = nullptr;
    delete m_poNewPlayerDialog;
    m_poNewPlayerDialog = nullptr;
    delete m_poHelpBox;
    m_poHelpBox = nullptr;
    delete m_poNewPlayer;
    m_poNewPlayer = nullptr;
}

void LoginDialog::Build()
{
    const i32 title = m_bLogsIn && !m_bAtStartUp ? kTextTitleLogIn : kTextTitle;
    AddDialogTitle(this, kTitleText, ::GetText(title));
    DrawEtchedVLine(259, 35, 342);
    AddDialogDivider(this, 384);

    AddButton(nullptr, kOkButton, kOkView, 334, 392, 1, ::GetText(kTextOk), 72, 75, 74, -1, 13);
    AddButton(nullptr, kCancelButton, kButtonView, 424, 392, 1, ::GetText(m_bAtStartUp ? kTextExit : kTextCancel), 72,
              75, 74, -1, 27);
    AddButton(nullptr, kNewPlayerButton, kButtonView, 44, 196, 1, ::GetText(kTextNew), 72, 75, 74, -1, 0);
    AddButton(nullptr, kDeleteButton, kButtonView, 134, 196, 1, ::GetText(kTextDelete), 72, 75, 74, -1, 0);
    AddButton(nullptr, kFaceMakerButton, kFaceMakerView, 301, 267, 1, ::GetText(kTextFaceMaker), 72, 75, 74, -1, 0);
    if (IsSpecialDebugModeActive())
        AddButton(nullptr, kSyncViewerButton, kFaceMakerView, 10, 5, 1, "Sync Viewer", 72, 75, 74, -1, 0);
    AddText(nullptr, kListHeading, ::GetText(kTextListHeading), 72, 200, 20, 21, 43, 1, kAlignLeft | kAlignTop, -1);

    m_poList = new LoginListBox(this);
    AddListBox(m_poList, kPlayerList, 3300216, 15, 41, 1, 0, 3300204, 211, 108, 3300203, 211, 22, 3300207, 210, 38,
               88, 210, 39, 16, 67, 7, 24, 200, 16, 6, 31, 69, 66, 0, 0, 0, 3300217);

    AddRadioButton(nullptr, nullptr, kPicturesRadio, kLookGroup, kRadioView, 345, 198, 1, ::GetText(kTextPictures), 31,
                   69, 66, -1, 20, 0);
    AddRadioButton(nullptr, nullptr, kFacesRadio, kLookGroup, kRadioView, 345, 223, 1, ::GetText(kTextFaces), 31, 69,
                   66, -1, 20, 0);

    m_poHelpBox = new LoginHelpGroupBox;
    m_poHelpBox->AssignPlane(this);
    m_poHelpBox->CreateStandard(9, 284, 243, 83, 5, 10, 231, 71);

    AddText(nullptr, kNameText, "", 31, 153, 17, 313, 46, 5, kAlignHCenter | kAlignVCenter, -1);

    // This comes last because selecting a player already uses the list, the radio buttons and the
    // name text made above.
    SelectLastLogin();
}

void LoginDialog::SelectLastLogin()
{
    if (vekButton* ok = GetButton(kOkButton))
        ok->SetHotkey(13);
    if (vekButton* cancel = GetButton(kCancelButton)) {
        if (m_bAtStartUp)
            cancel->SetLabelText(::GetText(kTextExit));
        cancel->SetHotkey(27);
    }
    FillPlayerList();
    char lastLogin[kLastLoginSize];
    ReadLastLogin(lastLogin);
    if (m_poList->GetNumItems() == 0) {
        // With nobody to select, the panel still gets the first picture; Open then goes on to the
        // new player dialog.
        SetPlayerLook(SEAT_KIND_HUMAN_PICTURE, 0, "", true);
        return;
    }
    // Both the test and the look-up go by the exact name, so a listed name always finds its item.
    i32 index = 0;
    // At start-up the name saved at the last log-in is looked for. If it is missing or not found,
    // index 0 stands, the first entry of the sorted list.
    if (m_bAtStartUp && lastLogin[0]) {
        const i32 found = m_poList->FindItem(lastLogin);
        if (found >= 0)
            index = found;
    } else if (m_bLogsIn) {
        // From the menu the player logged in is chosen, so that OK at once keeps him.
        const Player* seatZero = shell ? shell->GetLoggedInPlayer() : nullptr;
        if (seatZero && seatZero->IsHuman())
            for (i32 i = 0; i < m_poList->GetNumItems(); ++i)
                if (std::strcmp(m_poList->GetLoginItem(i)->userFile, seatZero->GetUserFileName()) == 0)
                    index = i;
    }
    m_poList->SelectItem(index, true);
}

void LoginDialog::FillPlayerList()
{
    if (!shell)
        return;
    // One player object loads the files in turn. The list items copy the file and face names into
    // their own buffers, so the object can be deleted at the end.
    Player* scratch = shell->CreatePlayer();
    scratch->Reset(-1, SEAT_KIND_EMPTY);
    scratch->GetGameSettings()->seatKind = SEAT_KIND_HUMAN_PICTURE;
    for (i32 n = 0; n < MAX_USER_FILES; ++n) {
        char fileName[USER_FILE_NAME_SIZE];
        // Deleting players leaves gaps, so each number is tried: with user0.log and user2.log
        // present, the missing user1.log is passed over.
        std::snprintf(fileName, sizeof fileName, "user%d.log", n);
        if (!FileExists(ResolveWritePath(fileName).c_str()) || !scratch->Load(fileName))
            continue;
        // Logging in may choose a seated human (the seats change places); a seat being filled
        // may not take a second copy of one.
        if (!m_bLogsIn && shell->IsNameInUse(scratch))
            continue;
        const GameSettings* settings = scratch->GetGameSettings();
        AddPlayerItem(settings->name, fileName, settings->faceFile, settings->seatKind, settings->pictureIndex);
        // Otherwise SetPlayerLook would take his picture from him: with 20 standard pictures,
        // index 25 would become 0.
        if (settings->pictureIndex >= shell->GetNumStandardPictures())
            OfferExtraPictures();
    }
    // Sorted before anything is selected, since the selection goes by place in the list.
    m_poList->Sort();
    delete scratch;
}

void LoginDialog::AddPlayerItem(const char* name, const char* userFile, const char* faceName, i32 kind, i32 picture)
{
    m_poList->AddItem(new LoginListBoxItem(userFile, faceName, kind, picture), name);
}

// Null before the list is built and while nothing is selected.
LoginListBoxItem* LoginDialog::GetSelectedItem() const
{
    return m_poList && m_poList->GetSelection() >= 0 ? m_poList->GetLoginItem(m_poList->GetSelection()) : nullptr;
}

void LoginDialog::SwitchRadio(i32 id)
{
    // Checking the button can come back through OnCheckBoxChanged. The guard makes that call
    // return at once, or it would start a second SetPlayerLook with the remembered index in the
    // middle of this one.
    m_bRadioGuard = true;
    if (vekRadioButtonGroup* group = GetRadioButtonGroup(kLookGroup))
        group->CheckID(id);
    m_bRadioGuard = false;
}

// The one way to change the shown look. It first brings the wish down to something that exists,
// then stores it in the selected item if there is one, and last sets the mode and moves the
// scroll. With switchMode false the radio buttons stay as the user has just set them.
void LoginDialog::SetPlayerLook(i32 kind, i32 picture, const char* faceNameIn, bool switchMode)
{
    // The name may be the selected item's own, which the item is about to take: a copy keeps it.
    char faceName[FACE_NAME_SIZE];
    CopyName(faceName, sizeof faceName, faceNameIn);
    LoginListBoxItem* item = GetSelectedItem();
    // The scroll is made at the first look shown, which is why other methods test it for null.
    if (!m_poPictureScroll) {
        m_poPictureScroll = new LoginPictureScroll(this);
        AddScrollBox(m_poPictureScroll, kPictureScroll, 3300218, 311, 41, 1, 1, 3300206, 138, 113, 3300205, 4, 113,
                     3300208, 112, 18, 118, 20, 112, 116, 16);
    }
    FaceSettings& faces = m_poPictureScroll->GetFaces();
    // A face whose file is gone becomes the first picture.
    if (kind == SEAT_KIND_HUMAN_FACE && !faces.HasFace(faceName)) {
        kind = SEAT_KIND_HUMAN_PICTURE;
        picture = 0;
    }
    // From here on there are two kinds only; any other one, such as an empty seat's, counts as a
    // picture.
    if (kind != SEAT_KIND_HUMAN_FACE)
        kind = SEAT_KIND_HUMAN_PICTURE;
    // With 24 pictures on offer 0 to 23 are kept, while -1 and 24 become 0.
    if (picture < 0 || picture >= NumPicturesOffered())
        picture = 0;
    // The item is brought up to date before the scroll selects, because the scroll's
    // OnSelectionChanged reads its kind.
    if (item) {
        item->kind = kind;
        if (kind == SEAT_KIND_HUMAN_PICTURE)
            item->picture = picture;
        else
            item->SetFaceName(faceName);
    }
    if (kind == SEAT_KIND_HUMAN_PICTURE) {
        m_bShowsPictures = true;
        if (switchMode)
            SwitchRadio(kPicturesRadio);
        // The old selection belongs to the former mode, where the same index, say 2, named a face
        // and not a picture; it is cleared before the new one is made.
        m_poPictureScroll->SelectItem(-1, false);
        m_poPictureScroll->SelectItem(picture, true);
    } else {
        m_bShowsPictures = false;
        if (switchMode)
            SwitchRadio(kFacesRadio);
        m_poPictureScroll->SelectItem(-1, false);
        m_poPictureScroll->SelectItem(faces.FindFace(faceName), true);
    }
}

void LoginDialog::Open()
{
    vekPlane::Open();
    if (m_poPictureScroll) {
        m_poPictureScroll->Show();
        vekRadioButtonGroup* group = GetRadioButtonGroup(kLookGroup);
        // The faces may have gone while the dialog was closed. This check is not guarded as in
        // SwitchRadio, so OnCheckBoxChanged may act on it and show a picture.
        if (m_poPictureScroll->GetFaces().GetNumFaces() == 0 && group && group->GetCheckedID() == kFacesRadio)
            group->CheckID(kPicturesRadio);
    }
    // Without a player there is nothing to choose, so the user is taken on to making one. Refresh
    // ends here too.
    if (m_poList && m_poList->GetNumItems() == 0)
        OpenNewPlayerDialog();
}

void LoginDialog::Refresh(bool noSavedFaces)
{
    if (m_poPictureScroll) {
        FaceSettings& faces = m_poPictureScroll->GetFaces();
        // Emptied before loading, so that faces deleted meanwhile disappear and none is listed
        // twice.
        faces.Clear();
        faces.LoadFaces();
        vekRadioButtonGroup* group = GetRadioButtonGroup(kLookGroup);
        const bool facesChosen = group && group->GetCheckedID() == kFacesRadio;
        if (noSavedFaces || faces.GetNumFaces() == 0) {
            if (group)
                group->CheckID(kPicturesRadio);
        } else if (facesChosen) {
            // The folder is read afresh, in its own order: the chosen player keeps his face by
            // its name, and only a face that is gone falls back to the place last shown.
            const LoginListBoxItem* item = GetSelectedItem();
            // There is at least one face in this branch, so the limit is a valid index: with place
            // 5 remembered and 3 faces left, min(5, 2) gives 2.
            const char* face = item && item->kind == SEAT_KIND_HUMAN_FACE && faces.HasFace(item->faceName)
                                   ? item->faceName
                                   : faces.GetFaceName(std::min(m_iLastFaceIndex, faces.GetNumFaces() - 1));
            SetPlayerLook(SEAT_KIND_HUMAN_FACE, 0, face, true);
        }
    }
    Open();
}

void LoginDialog::OpenFaceMaker()
{
    Close();
    ShowFaceMaker(nullptr);
    // A face maker that could not open (its pieces missing) must not leave the user with no
    // dialog at all: this one comes back as after the face maker.
    if (!VEKshell || !VEKshell->GetDialog())
        Refresh(false);
}

void LoginDialog::OnCheckBoxChanged(i32 id)
{
    if (m_bRadioGuard || (id != kPicturesRadio && id != kFacesRadio))
        return;
    vekRadioButton* button = GetRadioButton(id, kLookGroup);
    // A button that has just lost its check is ignored; only the one that gained it changes the
    // look.
    if (!button || !button->IsChecked())
        return;
    if (m_poPictureScroll)
        m_poPictureScroll->SelectItem(-1, false);
    if (id == kPicturesRadio) {
        // The user has already set the radio button, hence false: only the scroll and the item
        // follow.
        SetPlayerLook(SEAT_KIND_HUMAN_PICTURE, m_iLastPictureIndex, "", false);
        return;
    }
    // Choosing Faces with none saved leads to the face maker, where one can be made.
    if (m_poPictureScroll && m_poPictureScroll->GetFaces().GetNumFaces() == 0) {
        OpenFaceMaker();
        return;
    }
    const char* face = m_poPictureScroll ? m_poPictureScroll->GetFaces().GetFaceName(m_iLastFaceIndex) : "";
    SetPlayerLook(SEAT_KIND_HUMAN_FACE, 0, face, false);
}

void LoginDialog::OnButtonClicked(i32 id)
{
    switch (id) {
    case kOkButton:
        Accept();
        break;
    case kCancelButton:
        Cancel();
        break;
    case kNewPlayerButton:
        OpenNewPlayerDialog();
        break;
    case kDeleteButton:
        DeleteSelectedPlayer();
        break;
    case kFaceMakerButton:
        OpenFaceMaker();
        break;
    case kSyncViewerButton:
        // Accept may dispose of this dialog, so nothing but globals is used after it.
        Accept();
        if (shell)
            shell->NewRoom(kSyncViewerRoom);
        break;
    default:
        break;
    }
}

void LoginDialog::Accept()
{
    // With nobody selected the dialog stays open and nothing is saved.
    LoginListBoxItem* item = GetSelectedItem();
    if (!item)
        return;
    m_bSeatedFromSeatMenu = false;
    // First, so that a seated player written again with the log-in keeps his new look too.
    KeepListedLooks(item);
    LogInPlayer(item);
    // Closing the dialog disposes of this object, so all that is needed afterwards is copied to
    // locals first. No member may be used below that call.
    const i32 game = m_nGameToStart;
    const i32 variant = m_nVariantToStart;
    // SeatFromSeatMenu has already seated the player through the room and sets the flag, so the
    // room is told of a change only when that path was not taken.
    const bool fromSeatMenu = m_bFromSeatMenu && !m_bSeatedFromSeatMenu;
    const bool logsIn = m_bLogsIn;
    CloseLoginDialog();
    // The variant is selected before the game's room is opened.
    if (shell && game != -1) {
        if (shell->IsValidGame(game))
            if (RoomInterface* face = shell->GetRoomInterface(game))
                face->SelectVariant(game, variant);
        shell->NewRoom(game);
    }
    if (fromSeatMenu && room)
        room->OnPlayersChanged(false);
    if (logsIn && shell)
        shell->UpdateMusic();
}

void LoginDialog::GiveLook(Player* player, const LoginListBoxItem* item)
{
    GameSettings* settings = player->GetGameSettings();
    settings->seatKind = item->kind;
    if (item->kind == SEAT_KIND_HUMAN_PICTURE) {
        // A picture clears the face file, but a face leaves the old picture index in place.
        // HasLook therefore compares only the field that belongs to the kind.
        settings->faceFile[0] = 0;
        settings->pictureIndex = item->picture;
    } else {
        CopyName(settings->faceFile, sizeof settings->faceFile, item->faceName);
    }
}

namespace {

bool HasLook(const GameSettings& settings, const LoginListBoxItem& item)
{
    if (settings.seatKind != item.kind)
        return false;
    return item.kind == SEAT_KIND_HUMAN_PICTURE ? settings.pictureIndex == item.picture
                                                : std::strcmp(settings.faceFile, item.faceName) == 0;
}

}  // namespace

// Saves the looks changed in the list for everyone but the chosen player, whose look is stored by
// the log-in itself. Files whose look is already the listed one are not written.
void LoginDialog::KeepListedLooks(const LoginListBoxItem* chosen)
{
    if (!shell)
        return;
    for (i32 i = 0; i < m_poList->GetNumItems(); ++i) {
        LoginListBoxItem* item = m_poList->GetLoginItem(i);
        if (item == chosen || !Player::IsUserFileName(item->userFile))
            continue;
        // A seated player takes the look at his seat, or his seat would write the old one back.
        bool seated = false;
        for (i32 seat = 0; seat < NumSeats(); ++seat) {
            Player* player = shell->GetPlayer(seat);
            if (!player || !player->IsHuman() || std::strcmp(player->GetUserFileName(), item->userFile) != 0)
                continue;
            seated = true;
            if (HasLook(*player->GetGameSettings(), *item))
                continue;
            GiveLook(player, item);
            player->Save();
            // A character already made still has the old look and is made again; a player without
            // one needs nothing.
            if (player->GetCharacter())
                player->CreateCharacter(-1, nullptr, true);
        }
        if (seated)
            continue;
        Player* listed = shell->CreatePlayer();
        listed->Reset(-1, SEAT_KIND_EMPTY);
        // The file is loaded whole and only its look replaced, so the player's other settings
        // survive. A file that does not load is not written.
        if (listed->Load(item->userFile) && !HasLook(*listed->GetGameSettings(), *item)) {
            GiveLook(listed, item);
            listed->Save();
        }
        delete listed;
    }
}

// Finds the place for the chosen player, the first that applies: an open settings dialog, seat 0
// when logging in, the seat whose menu was used, or else the first seat without a human. False
// means he was not seated.
bool LoginDialog::LogInPlayer(LoginListBoxItem* item)
{
    if (!item || !shell || !Player::IsUserFileName(item->userFile))
        return false;
    if (IsSettingsDialogOpen()) {
        SeatUserInSettingsDialog(item->userFile, item->kind, item->picture,
                                 item->kind == SEAT_KIND_HUMAN_PICTURE ? "" : item->faceName);
        return true;
    }
    if (m_bLogsIn)
        return LogInAtSeatZero(item);
    if (m_bFromSeatMenu && room && room->GetSeatMenuPlayer())
        return SeatFromSeatMenu(item);
    return SeatInFirstFreeSeat(item);
}

bool LoginDialog::LogInAtSeatZero(LoginListBoxItem* item)
{
    Player* seatZero = shell->GetLoggedInPlayer();
    if (!seatZero)
        return false;
    // The player leaving the seat is saved first, because the load below overwrites him.
    if (seatZero->IsHuman() && Player::IsUserFileName(seatZero->GetUserFileName()))
        seatZero->Save();
    // Noted before the seats change: only a player already shown at the table gets a new
    // character.
    const bool shown = seatZero->GetCharacter() != nullptr;
    const char* name = item->GetText();
    const i32 seat = shell->FindHumanSeatByName(name);
    // Only a seat above 0 calls for an exchange; a player already at seat 0 is simply loaded
    // again.
    if (seat > 0) {
        // The two seats change players; each keeps its own seat number.
        Player* other = shell->GetPlayer(seat);
        // With Ann at seat 0 and Bob at seat 3, the third object holds Ann while seat 0 takes Bob,
        // and seat 3 then takes Ann from it.
        Player* held = shell->CreatePlayer();
        held->Assign(*seatZero);
        seatZero->Assign(*other);
        other->Assign(*held);
        delete held;
        seatZero->SetSeat(0);
        other->SetSeat(seat);
        if (shown)
            other->CreateCharacter(-1, nullptr, true);
    }
    // A file that no longer loads is refused by the load; nothing is written under its name.
    if (!seatZero->Load(item->userFile))
        return false;
    // The load brought back the look from the file, so the one chosen in the list is put on after
    // it and then saved.
    GiveLook(seatZero, item);
    seatZero->SetSeat(0);
    seatZero->Save();
    // SelectLastLogin looks for this name at the next start-up.
    WriteLastLogin(seatZero->GetGameSettings()->name);
    // At the table the seat shows its new player.
    if (shown)
        seatZero->CreateCharacter(-1, nullptr, true);
    return true;
}

// Loads the player into an object of its own first, so that a file that does not load leaves the
// chosen seat as it was.
bool LoginDialog::SeatFromSeatMenu(LoginListBoxItem* item)
{
    Player* seatPlayer = room->GetSeatMenuPlayer();
    const i32 chosenSeat = seatPlayer->GetSeat();
    Player* player = shell->CreatePlayer();
    player->Reset(0, SEAT_KIND_EMPTY);
    if (!player->Load(item->userFile)) {
        delete player;
        return false;
    }
    GiveLook(player, item);
    player->Save();
    for (i32 seat = 0; seat < NumSeats(); ++seat) {
        Player* other = shell->GetPlayer(seat);
        // Other seats with a human of the same name take the new look too; the chosen seat is left
        // to the room call below.
        if (seat == chosenSeat || !other || !other->IsHuman() ||
            std::strcmp(other->GetGameSettings()->name, item->GetText()) != 0)
            continue;
        GiveLook(other, item);
        Character* character = other->GetCharacter();
        if (!character)
            continue;
        if (item->kind == SEAT_KIND_HUMAN_FACE && character->GetFaceMakerFace())
            character->GetFaceMakerFace()->Load(item->faceName);
        character->Show(false, 0);
    }
    player->SetSeat(chosenSeat);
    // The object stays ours after this call and is deleted below.
    room->SeatLoggedInPlayer(player);
    m_bSeatedFromSeatMenu = true;
    delete player;
    return true;
}

bool LoginDialog::SeatInFirstFreeSeat(LoginListBoxItem* item)
{
    for (i32 seat = 0; seat < NumSeats(); ++seat) {
        Player* player = shell->GetPlayer(seat);
        // Any seat not held by a human counts as free and its player is overwritten: with humans
        // at seats 0 and 1, seat 2 is taken.
        if (!player || player->IsHuman())
            continue;
        if (!player->Load(item->userFile))
            return false;
        GiveLook(player, item);
        // Set after the load, so that the number saved is that of the seat he now has.
        player->SetSeat(seat);
        player->Save();
        return true;
    }
    return false;
}

void LoginDialog::Cancel()
{
    // At start-up the button means leaving the program. If Quit does not go through, the dialog
    // stays open, since nobody is logged in yet.
    if (m_bAtStartUp) {
        if (!VEKshell || !VEKshell->Quit(false))
            return;
        if (shell)
            shell->UpdateMusic();
    }
    CloseLoginDialog();
}

void LoginDialog::DeleteSelectedPlayer()
{
    LoginListBoxItem* item = GetSelectedItem();
    if (!item)
        return;
    if (ShowMessageBox(::GetText(kTextDeleteQuestion), ::GetText(kTextDelete), MB_YESNO) != IDYES)
        return;
    DeletePlayer(item);
    if (m_poList->GetNumItems() == 0) {
        // The panel shows nobody: the deleted player's name and look go with him.
        SetTextString(kNameText, "");
        // The list is empty by now, so this changes the panel and no item.
        SetPlayerLook(SEAT_KIND_HUMAN_PICTURE, 0, "", true);
        OpenNewPlayerDialog();
    } else {
        m_poList->SelectItem(0, true);
    }
}

// Turns an open log-in dialog into the start-up one without building it again. From now on Cancel
// leaves the program, as it goes by the same flag as the label.
void LoginDialog::AskAsAtStartUp()
{
    m_bAtStartUp = true;
    m_bLogsIn = true;
    SetTextString(kTitleText, ::GetText(kTextTitle));
    if (vekButton* cancel = GetButton(kCancelButton))
        cancel->SetLabelText(::GetText(kTextExit));
}

bool LoginDialog::DeletePlayer(LoginListBoxItem* item)
{
    // The item's own file: another file may hold a player of the same name.
    if (!item || !Player::IsUserFileName(item->userFile))
        return false;
    const std::string path = ResolveWritePath(item->userFile);
    if (!FileExists(path.c_str()))
        return false;
    // Copied because removing the item from the list takes its name along; the folder and the
    // seats below still need it.
    const std::string fileName = item->userFile;
    char lastLogin[kLastLoginSize];
    ReadLastLogin(lastLogin);
    // A deleted player must not be looked for at the next start-up.
    if (std::strcmp(lastLogin, item->GetText()) == 0)
        WriteLastLogin("");
    const i32 index = m_poList->GetSelection() >= 0 && m_poList->GetLoginItem(m_poList->GetSelection()) == item
                          ? m_poList->GetSelection()
                          : -1;
    if (index >= 0)
        m_poList->RemoveItem(index, nullptr);
    std::remove(path.c_str());

    // The player's folder ("user5" for "user5.log") loses its saved games, then goes if empty.
    namespace fs = std::filesystem;
    const fs::path folder = ResolveWritePath(fileName.substr(0, fileName.find('.')).c_str());
    std::error_code error;
    if (fs::is_directory(folder, error)) {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
            const std::string name = entry.path().filename().string();
            // The name needs something before the ending: "a.sav" has 5 characters and is compared
            // from position 1, while a bare ".sav" is left alone. Subfolders stay too, and with
            // them the folder.
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".sav") == 0 && entry.is_regular_file(error))
                fs::remove(entry.path(), error);
        }
        fs::remove(folder, error);  // only an empty folder goes
    }

    // He leaves his seat too, or the shell would write his file again. With nobody left logged
    // in, someone must log in before a game: the dialog asks as at a first start.
    if (shell && shell->UnseatUser(fileName.c_str()) > 0 && m_bLogsIn) {
        Player* seatZero = shell->GetLoggedInPlayer();
        if (seatZero && !seatZero->IsHuman())
            AskAsAtStartUp();
    }
    return true;
}

void LoginDialog::OnFaceSaved(const char* faceName)
{
    if (!m_poPictureScroll)
        return;
    // Added first, because SetPlayerLook falls back to a picture for a face it does not find in
    // the list.
    m_poPictureScroll->GetFaces().AddFaceFromFile(faceName);
    SetPlayerLook(SEAT_KIND_HUMAN_FACE, 0, faceName, true);
}

void LoginDialog::OnFaceDeleted(const char* faceName)
{
    if (!m_poPictureScroll)
        return;
    FaceSettings& faces = m_poPictureScroll->GetFaces();
    // Looked up before the deletion, after which the name has no place in the list any more.
    const i32 index = faces.FindFace(faceName);
    faces.DeleteFace(faceName);
    if (faces.GetNumFaces() == 0) {
        SetPlayerLook(SEAT_KIND_HUMAN_PICTURE, 0, "", true);
        return;
    }
    // The faces after the deleted one move up a place: with face 4 shown and face 2 deleted, the
    // same face is now at 3. If the shown face itself goes, the one before it follows, or the new
    // first one. A deletion further down changes nothing here.
    if (index >= 0 && index <= m_iLastFaceIndex) {
        m_iLastFaceIndex = std::max(0, m_iLastFaceIndex - 1);
        SetPlayerLook(SEAT_KIND_HUMAN_FACE, 0, faces.GetFaceName(m_iLastFaceIndex), true);
    }
}

void OpenLoginDialog(bool atStartUp, bool logsIn, i32 game, i32 variant, bool fromSeatMenu)
{
    // A dialog that is already open keeps the arguments it was made with; the new ones count only
    // when it is made here.
    if (!loginDialog) {
        loginDialog = new LoginDialog(atStartUp, logsIn, game, variant, fromSeatMenu);
        loginDialog->Build();
        loginDialog->Center(0, 0);
    }
    loginDialog->Open();
}

void CloseLoginDialog()
{
    if (!loginDialog)
        return;
    LoginDialog* dialog = loginDialog;
    // Cleared first, so that whatever asks during the closing finds no open dialog.
    loginDialog = nullptr;
    // The wizard must not outlive the new player it edits.
    if (setupWizardDialog && dialog->GetNewPlayer() && setupWizardDialog->GetPlayer() == dialog->GetNewPlayer())
        CloseSetupWizard();
    dialog->DisposeNewPlayerDialog();
    dialog->Dispose();
}

bool IsLoginDialogOpen() { return loginDialog != nullptr; }

void RefreshLoginDialog(bool noSavedFaces)
{
    if (loginDialog)
        loginDialog->Refresh(noSavedFaces);
}
