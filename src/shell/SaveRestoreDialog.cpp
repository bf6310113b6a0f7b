/*
 * Runs the shared save and restore dialog: Build lays it out for one of the two modes and lists
 * the saves the GameSaver reports, and the saver later reads the player's choice back through the
 * dialog's SaveRestoreChoice methods. Picking a row leads through OnSelectionChanged to
 * ShowSelection, which refreshes the texts and then, by mode, the name box or the picture. The
 * global saveRestoreDialog names the current dialog and is cleared by both CloseSaveRestoreDialog
 * and the destructor. Build must run before Open, because Open looks at the list that Build fills.
 */
#include "shell/SaveRestoreDialog.h"

#include "shell/DialogFrame.h"
#include "shell/Shell.h"
#include "shell/BitmapFeature.h"
#include "base/MessageTexts.h"
#include "base/MessageBox.h"
#include "base/Assert.h"
#include "veklib/platform/Bitmap.h"
#include "veklib/platform/Paths.h"
#include "veklib/platform/VWindow.h"
#include "veklib/vekButton.h"
#include "veklib/vekEvent.h"
#include "veklib/vekShell.h"
#include "veklib/vekText.h"

#include <cstring>
#include <memory>
#include <string>

#include <strings.h>
#include <sys/stat.h>

SaveRestoreDialog* saveRestoreDialog = nullptr;

namespace {

GameSaver* g_saver = nullptr;

constexpr i32 kTextSave = 500149;
constexpr i32 kTextRestore = 500152;
constexpr i32 kTextListHeading = 500157;
constexpr i32 kTextNameHeading = 500158;
constexpr i32 kTextNoSaves = 500159;
constexpr i32 kTextDateLabel = 500160;
constexpr i32 kTextOk = 5;
constexpr i32 kTextCancel = 6;
constexpr i32 kTextDelete = 9;
constexpr i32 kTextDeleteQuestion = 16;
constexpr i32 kCaptionNotice = 15;
constexpr i32 kThumbnailFrame = 3300234;
// The name box, the list and the help pane (304 wide) keep clear of the gold rule and the dividing
// line.
constexpr i32 kLeftColumn = 12;

}  // namespace

void SetGameSaver(GameSaver* saver) { g_saver = saver; }

// The program's saver is the shell's own; tests may put another in place.
GameSaver* GetGameSaver() { return g_saver ? g_saver : shell ? &shell->GetGameSaver() : nullptr; }

// The whole buffer is zeroed first and at most 27 characters are copied, so the path stays
// terminated. A longer path is cut, and null leaves an empty one.
void SavedGameListText::SetFile(const char* file)
{
    std::memset(m_szFile, 0, sizeof m_szFile);
    if (file)
        std::strncpy(m_szFile, file, sizeof m_szFile - 1);
}

void SavedGamesListBox::OnSelectionChanged()
{
    if (GetSelection() >= 0)
        m_poDialog->ShowSelection();
}

void FileNameEditBox::OnKeyPress(vekEvent* event)
{
    vekEditBox::OnKeyPress(event);
    if (!event->claimed)
        return;
    // In save mode ShowSelection overwrites the name box with the selected save's description. The
    // typed text is therefore copied before the list is touched and put back at the end, so the
    // player's own spelling stays.
    const std::string typed = GetText();
    if (!m_poDialog->GetSavedGames()->SelectTypedItem(typed.c_str()))
        m_poDialog->ClearSelectionTexts();
    SetTextFitted(typed.c_str());
}

SaveRestoreDialog::SaveRestoreDialog(GameSaver& saver) : vekDialogBox(true, nullptr), m_rSaver(saver)
{
    SetBackgroundView(3100245, 0);
}

SaveRestoreDialog::~SaveRestoreDialog()
{
    // A room's end deletes the dialog planes without closing them.
    if (saveRestoreDialog == this)
        saveRestoreDialog = nullptr;
    delete m_poHelpBox;
    delete m_poThumbnail;
}

// The help texts are looked up through the global dialog, so events that arrive when none is
// registered are ignored.
void SaveGameHelpGroupBox::HandleEvent(vekEvent* event)
{
    if (saveRestoreDialog && event)
        ShowHelpFor(event, saveRestoreDialog->GetHelpTextAt(event));
}

void SaveRestoreDialog::Build(bool save)
{
    m_bSaveMode = save;
    // Buttons stand 90 apart. Saving puts OK at 374 and Cancel at 464; restoring shifts both one
    // place left, to 284 and 374, and gives 464 to Delete.
    const i32 okX = save ? 374 : 284;
    const i32 cancelX = save ? 464 : 374;
    // When saving, the list starts 64 lower to leave room for the name box at 38.
    const i32 listY = save ? 102 : 38;

    AddDialogTitle(this, kTitleText, ::GetText(save ? kTextSave : kTextRestore));
    AddButton(nullptr, kOkButton, 3300229, okX, 352, 1, ::GetText(kTextOk), 72, 75, 74, -1, 13);
    AddButton(nullptr, kCancelButton, 3300222, cancelX, 352, 1, ::GetText(kTextCancel), 72, 75, 74, -1, 27);
    if (!save)
        AddButton(nullptr, kDeleteButton, 3300222, 464, 352, 1, ::GetText(kTextDelete), 72, 75, 74, -1, 127);
    AddText(nullptr, kDateText, "", 31, 210, 15, 339, 288, 1, 5, -1);
    AddText(nullptr, kDateLabel, "", 72, 120, 25, 339, 260, 1, 5, -1);
    AddView(nullptr, kFrameView, kThumbnailFrame, 327, 38, 1, 0, 255, false);
    AddText(nullptr, kDescriptionText, "", 31, 215, 17, 332, 41, 5, 5, -1);
    AddText(nullptr, kListHeading, ::GetText(kTextListHeading), 72, 215, 25, kLeftColumn + 6, save ? 104 : 40, 5, 5,
            -1);
    if (save) {
        AddText(nullptr, kNameHeading, ::GetText(kTextNameHeading), 72, 140, 25, kLeftColumn + 6, 40, 1, 5, -1);
        m_poNameBox = new FileNameEditBox(this);
        AddEditBox(m_poNameBox, kNameBox, 3300233, kLeftColumn, 38, "", 31, 250, 16, 9, 24, 1, SAVE_DESCRIPTION_CHARS,
                   5);
    }
    m_poList = new SavedGamesListBox(this);
    AddListBox(m_poList, kList, 3300236, kLeftColumn, listY, 1, 0, 3300204, 286, 108, 3300203, 286, 22, 3300207, 285,
               38, 88, 285, 39, 16, 67, 7, 24, 275, 16, 6, 31, 69, 66, 0, 0, 0, 3300238);

    // The bitmap is as large as the main plane, or 640 by 480 without one, although the feature
    // that shows it has only the thumbnail's size.
    const i32 width = VEKshell && VEKshell->pMainPlane ? VEKshell->pMainPlane->GetWidth() : 640;
    const i32 height = VEKshell && VEKshell->pMainPlane ? VEKshell->pMainPlane->GetHeight() : 480;
    m_poThumbnail = new BitmapFeature;
    m_poThumbnail->AssignPlane(this);
    m_poThumbnail->Init();
    m_poThumbnail->SetPosition(334, 62);
    m_poThumbnail->SetSize(THUMBNAIL_WIDTH, THUMBNAIL_HEIGHT);
    m_poThumbnail->SetPriority(3);
    m_poThumbnail->SetBitmap(new Bitmap(width, height));
    // Taken before the dialog is ever drawn over the table.
    if (save && GetWindow() && GetWindow()->GetFrameBuffer())
        m_poThumbnail->CaptureThumbnail(*GetWindow()->GetFrameBuffer());

    DrawEtchedVLine(320, 35, 302);
    AddDialogDivider(this, 344);

    m_poHelpBox = new SaveGameHelpGroupBox;
    m_poHelpBox->AssignPlane(this);
    m_poHelpBox->CreateStandard(kLeftColumn, 254, 304, 82, 5, 10, 291, 70);

    // The list is filled last because selecting a row runs ShowSelection, which uses the thumbnail
    // without testing it. Save mode selects nothing, so its name box starts empty.
    FillList();
    if (!save && m_poList->GetNumItems() > 0)
        m_poList->SelectItem(0, true);
}

void SaveRestoreDialog::Open()
{
    if (!m_bSaveMode && m_poList && m_poList->GetNumItems() == 0) {
        ShowMessageBox(::GetText(kTextNoSaves), ::GetText(kCaptionNotice), MB_OK);
        // A dialog the global names goes through the closer, which also clears the pointer; one
        // built on its own disposes of itself. Either way the caller must not use the dialog after
        // Open returns.
        if (saveRestoreDialog == this)
            CloseSaveRestoreDialog();
        else
            Dispose();
        return;
    }
    vekPlane::Open();
    // Only save mode has a picture ready at this point, the one Build captured. In restore mode
    // the picture comes from ShowSelection.
    if (m_bSaveMode && m_poThumbnail)
        m_poThumbnail->Show();
}

void SaveRestoreDialog::OnButtonClicked(i32 id)
{
    switch (id) {
    case kOkButton:
        if (m_bSaveMode) {
            // A save that reports false leaves the dialog open, so the player can choose another
            // name or cancel.
            if (m_rSaver.SaveChosen(*this))
                CloseSaveRestoreDialog();
        } else {
            // The saver asks the dialog for the chosen file, so closing has to wait until it
            // returns. The closer works from the global alone, so it does nothing if the dialog
            // was deleted in the meantime.
            m_rSaver.RestoreChosen(*this);
            CloseSaveRestoreDialog();
        }
        break;
    case kCancelButton:
        CloseSaveRestoreDialog();
        break;
    case kDeleteButton:
        DeleteSelected();
        break;
    default:
        break;
    }
}

void SaveRestoreDialog::DeleteSelected()
{
    if (m_bSaveMode || !GetSelectedFile())
        return;
    if (ShowMessageBox(::GetText(kTextDeleteQuestion), ::GetText(kTextDelete), MB_YESNO) != IDYES)
        return;
    // The saver finds the file through the selected row, so the row may be removed only after this
    // call.
    m_rSaver.DeleteChosen(*this);
    m_poList->RemoveItem(m_poList->GetSelection(), nullptr);
    if (m_poList->GetNumItems() == 0) {
        if (vekButton* button = GetButton(kDeleteButton))
            button->Disable();
        CloseSaveRestoreDialog();
    } else {
        m_poList->SelectItem(0, true);
    }
}

// Nothing is cleared first, so the list should be empty when this runs. Sorting once at the end
// covers all the added rows.
void SaveRestoreDialog::FillList()
{
    for (const SavedGameEntry& save : m_rSaver.ListOwnSaves())
        AddSavedGameItem(save.description.c_str(), save.file.c_str());
    m_poList->Sort();
}

void SaveRestoreDialog::AddSavedGameItem(const char* description, const char* file)
{
    auto* item = new SavedGameListText;
    item->SetFile(file);
    m_poList->AddItem(item, description);
}

void SaveRestoreDialog::ShowSelection()
{
    const char* file = GetSelectedFile();
    if (!file)
        return;
    struct stat st;
    // The date is the file's modification time, not a value stored in the save. If the file cannot
    // be examined, the date stays empty.
    const std::string date =
        ::stat(ResolveWritePath(file).c_str(), &st) == 0 ? FormatSavedGameTime(st.st_mtime) : std::string();
    SetTextString(kDateText, date.c_str());
    SetTextString(kDateLabel, ::GetText(kTextDateLabel));
    const std::string description = m_poList->GetItem(m_poList->GetSelection())->GetText();
    SetTextString(kDescriptionText, description.c_str());
    if (m_bSaveMode) {
        // Save mode stops here: the picture must remain that of the present table, since
        // GetThumbnail hands it to the saver.
        if (m_poNameBox)
            m_poNameBox->SetText(description.c_str());
        return;
    }
    // The header takes 135,702 bytes, nearly all of it thumbnail, so it is kept on the heap.
    auto header = std::make_unique<SavedGameHeader>();
    if (m_rSaver.ReadHeader(file, *header))
        m_poThumbnail->ShowSavedThumbnail(header->thumbnail);
}

// Called from the name box, which exists only in save mode; the thumbnail shows the table then and
// is left alone.
void SaveRestoreDialog::ClearSelectionTexts()
{
    SetTextString(kDateText, "");
    SetTextString(kDateLabel, "");
    SetTextString(kDescriptionText, "");
}

const char* SaveRestoreDialog::GetDescription() { return m_poNameBox ? m_poNameBox->GetText() : ""; }

i32 SaveRestoreDialog::GetNumSavedGames() { return m_poList ? m_poList->GetNumItems() : 0; }

// Compares without regard to case, so "table one" finds "Table One", and returns the first match
// in list order. The pointer leads into the list item and is good only as long as that row exists.
const char* SaveRestoreDialog::FindSavedGame(const char* description)
{
    if (!m_poList || !description)
        return nullptr;
    for (i32 i = 0; i < m_poList->GetNumItems(); ++i) {
        auto* item = static_cast<SavedGameListText*>(m_poList->GetItem(i));
        if (strcasecmp(item->GetText(), description) == 0)
            return item->GetFile();
    }
    return nullptr;
}

const u8* SaveRestoreDialog::GetThumbnail() { return m_poThumbnail ? m_poThumbnail->GetThumbnail() : nullptr; }

const char* SaveRestoreDialog::GetSelectedFile()
{
    if (!m_poList || m_poList->GetSelection() < 0)
        return nullptr;
    auto* item = static_cast<SavedGameListText*>(m_poList->GetItem(m_poList->GetSelection()));
    return item ? item->GetFile() : nullptr;
}

i32 SaveRestoreDialog::GetHelpTextAt(vekEvent* event)
{
    // Five texts in a row belong to each mode. A missing control does not advance the number: when
    // saving, the name box gets 500165; when restoring, Delete gets 500170.
    const i32 base = m_bSaveMode ? 500161 : 500166;
    vekFeature* controls[] = {GetButton(kOkButton), GetButton(kCancelButton), m_poList, m_poThumbnail,
                              m_poNameBox, m_bSaveMode ? nullptr : GetButton(kDeleteButton)};
    // The restore dialog has no name box, so its Delete button takes the fifth text.
    i32 text = base;
    for (vekFeature* control : controls) {
        if (!control)
            continue;
        if (control->ContainsEvent(event))
            return text;
        ++text;
    }
    return 0;
}

// The argument counts only when a dialog is built; one that already exists is reopened in the mode
// it has.
void ShowSaveRestoreDialog(bool save)
{
    if (!saveRestoreDialog) {
        GameSaver* saver = GetGameSaver();
        if (!VEK_ASSERT(saver, "shell\\savegame"))
            return;
        saveRestoreDialog = new SaveRestoreDialog(*saver);
        // The global is already set here, so the help pane and Open's empty-list case can find the
        // dialog.
        saveRestoreDialog->Build(save);
        saveRestoreDialog->Center(0, 0);
    }
    saveRestoreDialog->Open();
}

void CloseSaveRestoreDialog()
{
    if (!saveRestoreDialog)
        return;
    saveRestoreDialog->Dispose();
    saveRestoreDialog = nullptr;
}
