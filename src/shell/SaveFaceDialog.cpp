/*
 * Lets the player save the face maker's face under a name, or load or delete a saved one, with one
 * dialog class whose mode is fixed when it is created. ShowSaveFaceDialog creates, builds and
 * opens the dialog held in the global saveFaceDialog; Build reads the face folder into the list,
 * and the list's selection feeds the name box or the preview. Saving under a taken name goes
 * through a second dialog, which reports back to the first. Both dialogs can end themselves from
 * their own button handlers, so their pointers are cleared and no member is used afterwards.
 */
#include "shell/SaveFaceDialog.h"
#include "shell/DialogStyle.h"

#include "shell/FaceMakerDialog.h"
#include "shell/FaceMakerFace.h"
#include "shell/FaceSettings.h"
#include "base/MessageTexts.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/ShellDialogs.h"
#include "base/MessageBox.h"
#include "base/Util.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/Paths.h"
#include "veklib/vekButton.h"
#include "veklib/vekEvent.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

// The one dialog shown through ShowSaveFaceDialog, null when there is none. CloseSaveFaceDialog
// clears it, and so does the destructor if it still points to the dialog being destroyed.
SaveFaceDialog* saveFaceDialog = nullptr;

namespace {

constexpr i32 kTextNothingToLoad = 500091;
constexpr i32 kTextNoName = 500092;
constexpr i32 kCaptionNoName = 500093;
constexpr i32 kTextInUseBySeat = 500096;
constexpr i32 kCaptionInUse = 500097;
constexpr i32 kTextInUseByFile = 500098;
constexpr i32 kTextDeleteQuestion = 500099;
constexpr i32 kCaptionDelete = 500100;
constexpr i32 kCaptionNotice = 15;
constexpr i32 kListFont = 108;
constexpr i32 kSelectedFont = 110;
// The player files searched before a deletion are user0.log to user99.log.
constexpr i32 kNumPlayerFiles = 100;

// The listed name: the file name up to its first '.' within the first 25 characters.
std::string DisplayName(const char* fileName)
{
    // The length is bounded before the dot is looked for, so "clown.fac" gives "clown", while a
    // name with no dot in its first 25 characters is listed as those characters.
    std::string name(fileName, strnlen(fileName, 25));
    const size_t dot = name.find('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// The face file's own spelling in the folder when one differs only in case.
std::string ExistingFileName(const char* fileName)
{
    // For a typed "clown.fac" and a stored "Clown.fac" this gives "Clown.fac". If the path has no
    // folder part or the file does not exist, the name comes back as it was given.
    const std::string path = FindFaceFilePath(fileName);
    const size_t slash = path.rfind('/');
    return slash == std::string::npos || !FaceFileExists(fileName) ? std::string(fileName) : path.substr(slash + 1);
}

// The file name counts only for the two seat kinds that show a picture or a face; for other kinds
// it is ignored. A null player uses no face.
bool UsesFace(Player* player, const char* fileName)
{
    const GameSettings* settings = player ? player->GetGameSettings() : nullptr;
    return settings &&
           (settings->seatKind == SEAT_KIND_HUMAN_PICTURE || settings->seatKind == SEAT_KIND_HUMAN_FACE) &&
           std::strncmp(settings->faceFile, fileName, FACE_FILE_NAME_SIZE) == 0;
}

}  // namespace

// Without a selected item the name box or preview keeps what it has.
void SavedFacesListBox::OnSelectionChanged()
{
    SavedFacesListBoxItem* item = m_poDialog->GetSelectedItem();
    if (!item)
        return;
    if (m_poDialog->IsSaveMode()) {
        if (SavedFacesEditBox* box = m_poDialog->GetNameBox())
            box->SetText(item->GetText());
        return;
    }
    if (FaceMakerFace* preview = m_poDialog->GetPreview()) {
        // The item already holds the face data read by AddListItem, so moving through the list
        // does not read files.
        preview->data = item->data;
        preview->Show();
    }
}

// The u8 parameter keeps the value within the range that isdigit accepts; a negative char would
// not be.
bool SavedFacesEditBox::IsAllowedKey(u8 key)
{
    switch (key) {
    case kNavUp:
    case kNavDown:
    case kNavLeft:
    case kNavRight:
    case kNavHome:
    case kNavEnd:
    case kNavBackspace:
    case kNavDelete:
    case ' ':
        return true;
    default:
        return std::isdigit(key) != 0 || IsLetter(static_cast<char>(key));
    }
}

// Applies the same test as OnKeyPress, so a key refused there is not announced as usable here.
bool SavedFacesEditBox::CanKeyPress(vekEvent* event)
{
    return IsAllowedKey(event->keyCode) && vekEditBox::CanKeyPress(event);
}

void SavedFacesEditBox::OnKeyPress(vekEvent* event)
{
    if (!IsAllowedKey(event->keyCode))
        return;
    vekEditBox::OnKeyPress(event);
    // Only a key that the edit box has taken can have changed the text. The search runs after the
    // base class, so it sees the text with the new key in it.
    if (!event->claimed)
        return;
    m_poDialog->GetList()->SelectTypedItem(GetText());
}

SaveOverDialog::SaveOverDialog(SaveFaceDialog* owner) : vekDialogBox(true, nullptr), m_poOwner(owner)
{
    SetBackgroundView(2000081, 0);
}

// The preview is null if Build never ran, and deleting null does nothing.
SaveOverDialog::~SaveOverDialog() { delete face; }

void SaveOverDialog::Build(const char* fileName)
{
    AddButton(nullptr, kOkButton, 2000057, 30, 197, 1, "", -1, -1, -1, -1, 13);
    AddButton(nullptr, kCancelButton, 2000056, 116, 196, 1, "", -1, -1, -1, -1, 27);
    face = new FaceMakerFace;
    face->Init(this, nullptr);
    face->SetPosition(58, 90);
    // Needed only to read the file. If the face cannot be loaded the preview is not shown, but the
    // question can still be answered.
    FaceSettings catalogue;
    if (catalogue.LoadFace(fileName, face->data))
        face->Show();
}

// OK saves over the old face and, if that worked, closes the dialog underneath too. After a failed
// save only the question closes, and the name dialog stays for another try.
void SaveOverDialog::OnButtonClicked(i32 id)
{
    if (id == kOkButton) {
        // Owner and name are copied first because CloseSaveOver disposes of this dialog, and its
        // members must not be read after that.
        SaveFaceDialog* owner = m_poOwner;
        const std::string name = owner->GetName();
        const bool saved = faceMakerDialog && faceMakerDialog->SaveFace(name.c_str());
        owner->CloseSaveOver();
        if (saved)
            owner->Close();
    } else if (id == kCancelButton) {
        m_poOwner->CloseSaveOver();
    }
}

SaveFaceDialog::SaveFaceDialog(bool save) : vekDialogBox(true, nullptr), saveMode(save ? 1 : 0)
{
    SetBackgroundView(save ? 2000053 : 2000052, 0);
}

SaveFaceDialog::~SaveFaceDialog()
{
    if (saveOverDialog) {
        // The question belongs to this dialog and must go with it if it is still open.
        saveOverDialog->Close();
        delete saveOverDialog;
    }
    delete face;
    if (saveFaceDialog == this)
        saveFaceDialog = nullptr;
}

// Call once, before Open. The controls have to exist before the list is filled, and the preview
// before the first entry is selected, because a selection in load mode draws into it.
void SaveFaceDialog::Build()
{
    const bool save = IsSaveMode();
    AddButton(nullptr, kOkButton, 2000057, 33, 199, 1, "", -1, -1, -1, -1, 13);
    AddButton(nullptr, kCancelButton, 2000056, 117, 198, 1, "", -1, -1, -1, -1, 27);
    if (!save)
        AddButton(nullptr, kDeleteButton, 2000082, 0, 0, 1, "", -1, -1, -1, -1, 0)->SetPixelHitTest(true);
    m_poList = new SavedFacesListBox(this);
    AddListBox(m_poList, kList, save ? 2000075 : 2000074, 207, save ? 85 : 56, 1, 0, 2000054, 262, save ? 106 : 121,
               2000055, 262, 0, 2000058, 262, 16, save ? 90 : 105, 261, 17, 20, 104, 1, 1, 260, 15, save ? 8 : 9,
               kListFont, kSelectedFont, kListFont, kDialogSelection[0], kDialogSelection[1], kDialogSelection[2], 0);
    if (save) {
        m_poNameBox = new SavedFacesEditBox(this);
        AddEditBox(m_poNameBox, kNameBox, 2000072, 203, 40, "", kListFont, 270, 18, 5, 3, 2, kMaxNameLength, 5);
    }
    face = new FaceMakerFace;
    face->Init(this, nullptr);
    face->SetPosition(58, 92);
    FillList();
    // Save mode previews the face now in the face maker; load mode starts on the first entry of
    // the list, if there is one.
    if (save) {
        if (faceMakerDialog && faceMakerDialog->GetFace())
            face->data = faceMakerDialog->GetFace()->data;
        face->Show();
    } else if (m_poList->GetNumItems() > 0) {
        m_poList->SelectItem(0, true);
    }
}

void SaveFaceDialog::Open()
{
    if (!IsSaveMode() && m_poList && m_poList->GetNumItems() == 0) {
        ShowMessageBox(::GetText(kTextNothingToLoad), ::GetText(kCaptionNotice), MB_OK);
        // Close disposes of this dialog, so nothing of it may be used after this call and the
        // return has to follow.
        Close();
        return;
    }
    vekPlane::Open();
}

void SaveFaceDialog::OnButtonClicked(i32 id)
{
    switch (id) {
    case kOkButton: OnOK(); break;
    case kCancelButton: Close(); break;
    case kDeleteButton: DeleteSelectedFace(); break;
    default: break;
    }
}

// Used by the buttons and after a successful load or save. A dialog that is not the global one is
// disposed of directly.
void SaveFaceDialog::Close()
{
    if (saveFaceDialog == this)
        CloseSaveFaceDialog();
    else
        Dispose();
    // By now the dialog has been disposed of, so only globals are read here. Calling
    // CloseSaveFaceDialog directly skips this step and leaves the face maker open.
    if (faceMakerDialog && faceMakerDialog->ClosesAfterSave())
        CloseFaceMaker();
}

// Empty in load mode, where there is no name box.
const char* SaveFaceDialog::GetName() const { return m_poNameBox ? m_poNameBox->GetText() : ""; }

SavedFacesListBoxItem* SaveFaceDialog::GetSelectedItem() const
{
    if (!m_poList || m_poList->GetSelection() < 0)
        return nullptr;
    // The cast holds because AddListItem puts only this item type into the list.
    return static_cast<SavedFacesListBoxItem*>(m_poList->GetItem(m_poList->GetSelection()));
}

void SaveFaceDialog::OnOK()
{
    // In load mode OK closes the dialog even if nothing is selected; the face maker then keeps its
    // face.
    if (!IsSaveMode()) {
        if (SavedFacesListBoxItem* item = GetSelectedItem())
            if (faceMakerDialog)
                faceMakerDialog->LoadFaceFile(item->fileName, true);
        Close();
        return;
    }
    const std::string name = GetName();
    if (name.empty()) {
        ShowMessageBox(::GetText(kTextNoName), ::GetText(kCaptionNoName), MB_OK);
        return;
    }
    const std::string fileName = name + ".fac";
    // The question comes only if the name is listed, in any case, and its file still exists. A
    // listed name whose file has gone is saved without asking.
    if (m_poList->FindItemNoCase(name.c_str(), true) && FaceFileExists(fileName.c_str())) {
        ShowSaveOver(ExistingFileName(fileName.c_str()).c_str());
        return;
    }
    // A failed save leaves the dialog open with the name still in the box.
    if (faceMakerDialog && faceMakerDialog->SaveFace(name.c_str()))
        Close();
}

void SaveFaceDialog::FillList()
{
    std::vector<FaceFolderEntry> entries;
    ListFaceFolder(entries);
    // Files of another size than a face record, or with a name the face maker does not accept, are
    // not listed.
    for (const FaceFolderEntry& entry : entries)
        if (entry.size == FACE_DATA_SIZE && IsValidFaceFileName(entry.name.c_str()))
            AddListItem(entry.name.c_str());
}

void SaveFaceDialog::AddListItem(const char* fileName)
{
    auto* item = new SavedFacesListBoxItem;
    std::snprintf(item->fileName, sizeof item->fileName, "%s", fileName);
    // A file that cannot be read is still listed, with an empty face as its data.
    if (!ReadFaceFile(fileName, item->data))
        item->data = FaceData{};
    m_poList->AddItem(item, DisplayName(fileName).c_str());
    m_poList->Sort();
}

void SaveFaceDialog::ShowSaveOver(const char* fileName)
{
    // The question is built for a single file name. CloseSaveOver drops it after each answer, so
    // the next one is built with its own preview.
    if (!saveOverDialog) {
        saveOverDialog = new SaveOverDialog(this);
        saveOverDialog->Build(fileName);
        saveOverDialog->Center(0, 0);
    }
    saveOverDialog->Open();
}

void SaveFaceDialog::CloseSaveOver()
{
    if (!saveOverDialog)
        return;
    saveOverDialog->Dispose();
    // Once the question is disposed of, the destructor must no longer find it, or it would be
    // deleted again.
    saveOverDialog = nullptr;
}

// Refuses if a seated player uses the face, asks if a stored player does, and otherwise asks the
// plain delete question. Does nothing in save mode or without a selection.
void SaveFaceDialog::DeleteSelectedFace()
{
    SavedFacesListBoxItem* item = GetSelectedItem();
    if (IsSaveMode() || !item)
        return;
    // Copied because the name is still needed after the item has been removed from the list.
    const std::string fileName = item->fileName;
    for (i32 seat = 0; shell && seat < shell->GetNumSeats(); ++seat) {
        if (UsesFace(shell->GetPlayer(seat), fileName.c_str())) {
            ShowMessageBox(::GetText(kTextInUseBySeat), ::GetText(kCaptionInUse), MB_OK);
            return;
        }
    }
    bool inUse = false;
    if (shell) {
        // One temporary player takes each stored file in turn and is freed at the end of the
        // block.
        std::unique_ptr<Player> scratch(shell->CreatePlayer());
        for (i32 i = 0; scratch && i < kNumPlayerFiles; ++i) {
            char userFile[32];
            std::snprintf(userFile, sizeof userFile, "user%d.log", i);
            // Numbers without a file are passed over, as are files that do not load.
            if (::access(ResolveWritePath(userFile).c_str(), F_OK) != 0 || !scratch->Load(userFile))
                continue;
            if (!UsesFace(scratch.get(), fileName.c_str()))
                continue;
            // Asked once for each player file that uses the face; any answer but Yes ends the
            // deletion with nothing changed.
            if (ShowMessageBox(::GetText(kTextInUseByFile), ::GetText(kCaptionInUse), MB_YESNO) != IDYES)
                return;
            inUse = true;
        }
    }
    // A Yes to the questions above already covers the deletion, so this one is left out then. Two
    // player files using the face mean two questions, not three.
    if (!inUse && ShowMessageBox(::GetText(kTextDeleteQuestion), ::GetText(kCaptionDelete), MB_YESNO) != IDYES)
        return;
    m_poList->RemoveItem(m_poList->GetSelection(), nullptr);
    DeleteFaceFile(fileName.c_str());
    // With the last face gone there is nothing to preview or delete.
    if (m_poList->GetNumItems() == 0) {
        if (face)
            face->Hide();
        if (vekButton* button = GetButton(kDeleteButton))
            button->Disable();
    }
    // Told last, when the entry has left the list and the file has been dealt with.
    NotifyFaceDeleted(fileName.c_str());
}

// The mode matters only when a dialog is created; one that already exists is opened again in its
// own mode.
void ShowSaveFaceDialog(bool saveMode)
{
    if (!saveFaceDialog) {
        saveFaceDialog = new SaveFaceDialog(saveMode);
        saveFaceDialog->Build();
        saveFaceDialog->Center(0, 0);
    }
    saveFaceDialog->Open();
}

void CloseSaveFaceDialog()
{
    if (!saveFaceDialog)
        return;
    SaveFaceDialog* dialog = saveFaceDialog;
    // Cleared before Dispose, so anything that runs during the disposal already finds no current
    // dialog.
    saveFaceDialog = nullptr;
    dialog->Dispose();
}
