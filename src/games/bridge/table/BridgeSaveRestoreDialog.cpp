/*
 * Lets the player keep the current deal under a name, or pick, preview, delete and play a kept
 * one. Build comes first, as it makes the widgets and fills the list from the saved files, and
 * Open relies on that list. Selecting a row leads to ShowSelection, which fills the date, the name
 * and, when restoring, the four hands; typing a name works the other way and looks for a row to
 * select. Saving, playing and deleting go through the files, and the dialog ends through OnCancel
 * even after a success.
 */
#include "games/bridge/table/BridgeSaveRestoreDialog.h"

#include "base/MessageBox.h"
#include "base/MessageTexts.h"
#include "shell/DialogFrame.h"
#include "veklib/platform/Paths.h"
#include "veklib/vekButton.h"
#include "veklib/vekEvent.h"
#include "veklib/vekProp.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

// The help box finds the dialog through this pointer, and the destructor clears it only if it
// still points to the dialog being destroyed.
BridgeSaveRestoreDialog* bridgeSaveRestoreDialog = nullptr;

namespace {

constexpr i32 kTextOk = 5;
constexpr i32 kTextCancel = 6;
constexpr i32 kTextDelete = 9;
constexpr i32 kTextErrorCaption = 11;
constexpr i32 kTextDeleteQuestion = 16;
constexpr i32 kTextDeleteCaption = 17;
constexpr i32 kTextSaveTitle = 3111001;
constexpr i32 kTextNameHeading = 3111002;
constexpr i32 kTextRestoreTitle = 3111003;
constexpr i32 kTextNoSavedHands = 3111004;
constexpr i32 kTextNoSavedHandsCaption = 3111005;
constexpr i32 kTextUnreadable = 3111006;
constexpr i32 kTextFull = 3111007;
constexpr i32 kTextSaveCaption = 3111008;
constexpr i32 kTextReplaceQuestion = 3111009;
constexpr i32 kTextNotDeleted = 3111010;
constexpr i32 kTextSaveHelp = 3111011;     // OK, Cancel, list, name field
constexpr i32 kTextRestoreHelp = 3111015;  // OK, Cancel, list, Delete
constexpr i32 kTextDateLabel = 3111019;
constexpr i32 kTextNotSaved = 3111106;
constexpr i32 kTextListHeading = 3111108;
constexpr i32 kSuitSymbolView = 27644;  // spades; hearts, diamonds and clubs below it

// The preview's seat blocks: South, West, North, East.
constexpr i32 kBlockX[4] = {400, 350, 400, 455};
constexpr i32 kBlockY[4] = {182, 117, 57, 117};

}  // namespace

// ---- the widgets

void SavedHandsListBox::OnSelectionChanged()
{
    // A cleared selection is ignored here; OnKeyPress clears it on each keystroke and decides
    // itself whether the texts must go.
    if (GetSelection() >= 0)
        m_pDialog->ShowSelection();
}

void BridgeFileNameEditBox::OnKeyPress(vekEvent* event)
{
    vekEditBox::OnKeyPress(event);
    if (!event->claimed)
        return;
    // Wherever the pointer rests, the help tells what is being typed.
    m_pDialog->ShowNameHelp();
    // The typed text is copied because selecting a row can put that row's name into this very box;
    // the last line of the method puts the typed text back.
    const std::string typed = GetText();
    SavedHandsListBox* pList = m_pDialog->GetList();
    pList->ClearSelection();
    bool bNoCase = false;
    i32 exact = -1;
    for (i32 i = 0; i < pList->GetNumItems(); ++i) {
        const char* pName = pList->GetItem(i)->GetText();
        if (strcasecmp(pName, typed.c_str()) == 0) {
            bNoCase = true;
            if (exact < 0 && std::strcmp(pName, typed.c_str()) == 0)
                exact = i;
        }
    }
    // Only an exact match selects a row. With "Slam" in the list, typing "Slam" selects it, while
    // "slam" selects nothing but leaves the date and name texts alone, since saving would replace
    // that same hand. A name that matches in neither way clears them.
    if (exact >= 0)
        pList->SelectItem(exact, true);
    else if (!bNoCase)
        m_pDialog->ClearSelectionTexts();
    SetTextFitted(typed.c_str());
}

void SaveHandHelpGroupBox::HandleEvent(vekEvent* event)
{
    if (bridgeSaveRestoreDialog && event)
        ShowHelpFor(event, bridgeSaveRestoreDialog->GetHelpTextAt(event));
}

// ---- the dialog

BridgeSaveRestoreDialog::BridgeSaveRestoreDialog(std::function<void()> onClose,
                                                 std::function<void(const BridgeSavedHand&)> onPlay)
    : vekDialogBox(true, nullptr), m_onClose(std::move(onClose)), m_onPlay(std::move(onPlay))
{
    SetBackgroundView(3100245, 0);
}

BridgeSaveRestoreDialog::~BridgeSaveRestoreDialog()
{
    // A room's end deletes the dialog planes without closing them.
    if (bridgeSaveRestoreDialog == this)
        bridgeSaveRestoreDialog = nullptr;
    delete m_pHelpBox;
}

// A given record supplies the deal number that SaveHand writes, and then no row is preselected.
void BridgeSaveRestoreDialog::Build(u8 ucMode, const BridgeSavedHand* pRecord)
{
    m_ucMode = ucMode;
    const bool bSave = IsSaveMode();
    AddDialogTitle(this, kTitleText, ::GetText(bSave ? kTextSaveTitle : kTextRestoreTitle));
    // The buttons stand 90 apart, at 284, 374 and 464. Restoring uses all three places; saving has
    // no Delete, so OK and Cancel move one place to the right.
    AddButton(nullptr, kOkButton, 3300229, bSave ? 374 : 284, 352, 1, ::GetText(kTextOk), 72, 75, 74, -1, 13);
    AddButton(nullptr, kCancelButton, 3300222, bSave ? 464 : 374, 352, 1, ::GetText(kTextCancel), 72, 75, 74, -1, 27);
    if (!bSave)
        AddButton(nullptr, kDeleteButton, 3300222, 464, 352, 1, ::GetText(kTextDelete), 72, 75, 74, -1, 127);
    AddText(nullptr, kDateText, "", 31, 210, 15, 339, 288, 1, 5, -1);
    AddText(nullptr, kDateLabel, "", 72, 120, 25, 339, 260, 1, 5, -1);
    AddText(nullptr, kNameText, "", 31, 215, 17, 332, 41, 5, 5, -1);
    AddText(nullptr, kListHeading, ::GetText(kTextListHeading), 72, 215, 25, 14, bSave ? 104 : 40, 5, 5, -1);
    if (bSave) {
        AddText(nullptr, kNameHeading, ::GetText(kTextNameHeading), 72, 140, 25, 14, 40, 1, 5, -1);
        m_pNameBox = new BridgeFileNameEditBox(this);
        AddEditBox(m_pNameBox, kNameBox, 3300233, 8, 38, "", 31, 250, 16, 9, 24, 1, BRIDGE_SAVED_HAND_NAME_CHARS, 5);
    }
    m_pList = new SavedHandsListBox(this);
    AddListBox(m_pList, kList, 3300236, 8, bSave ? 102 : 38, 1, 0, 3300204, 286, 108, 3300203, 286, 22, 3300207, 285,
               38, 88, 285, 39, 16, 67, 7, 24, 275, 16, 6, 31, 69, 66, 0, 0, 0, 3300238);
    DrawEtchedVLine(320, 35, 302);
    DrawEtchedHLine(3, 344, 554);
    m_pHelpBox = new SaveHandHelpGroupBox;
    m_pHelpBox->AssignPlane(this);
    m_pHelpBox->CreateStandard(9, 254, 303, 82, 5, 10, 291, 70);
    // Sixteen symbol and text pairs, one for each seat and suit, 15 apart downwards: the diamonds
    // of South (b = 0, j = 2) stand at y = 182 + 30 = 212. They start hidden and Open shows them
    // only when restoring. They must exist before a row is selected below, because ShowDeal writes
    // into them.
    for (i32 b = 0; b < 4; ++b)
        for (i32 j = 0; j < 4; ++j) {
            m_apSuitViews[b][j] = AddView(nullptr, -1, kSuitSymbolView - j, kBlockX[b], kBlockY[b] + 15 * j, 10, 0, 255, false);
            m_apSuitTexts[b][j] = AddText(nullptr, -1, "", 4, 80, 15, kBlockX[b] + 15, kBlockY[b] - 1 + 15 * j, 10,
                                          kAlignLeft | kAlignTop, -1);
            m_apSuitViews[b][j]->Hide();
            m_apSuitTexts[b][j]->Hide();
        }
    if (pRecord)
        m_record = *pRecord;
    for (const BridgeSavedHandEntry& entry : ListSavedHands()) {
        auto* pItem = new SavedHandListText;
        // Each row carries its file's path, since sorting breaks any link between a row's position
        // and its file's number.
        pItem->m_path = entry.path;
        m_pList->AddItem(pItem, entry.name.c_str());
    }
    m_pList->Sort();
    // Selected after the sort, so that row 0 is the one the player sees first.
    if (!pRecord && m_pList->GetNumItems() > 0)
        m_pList->SelectItem(0, true);
}

void BridgeSaveRestoreDialog::Open()
{
    // With nothing to restore the dialog never opens: the message is shown and the dialog ended.
    // It may be gone after OnCancel, so nothing else is touched.
    if (!IsSaveMode() && m_pList->GetNumItems() == 0) {
        ShowMessageBox(::GetText(kTextNoSavedHands), ::GetText(kTextNoSavedHandsCaption), MB_OK);
        OnCancel();
        return;
    }
    vekPlane::Open();
    // The name box has the caret from the start: its help is the first one shown.
    if (IsSaveMode())
        ShowNameHelp();
    else
        for (i32 b = 0; b < 4; ++b)
            for (i32 j = 0; j < 4; ++j) {
                m_apSuitViews[b][j]->Show();
                m_apSuitTexts[b][j]->Show();
            }
}

void BridgeSaveRestoreDialog::OnButtonClicked(i32 id)
{
    switch (id) {
    case kOkButton: OnOkay(); break;
    case kCancelButton: OnCancel(); break;
    case kDeleteButton: OnDelete(); break;
    default: break;
    }
}

void BridgeSaveRestoreDialog::OnOkay()
{
    if (IsSaveMode()) {
        // A refused or failed save leaves the dialog open, so the player can change the name and
        // try again.
        if (SaveHand())
            OnCancel();
        return;
    }
    SavedHandListText* pItem = GetSelectedItem();
    if (!pItem)
        return;
    BridgeSavedHand record;
    if (!ReadSavedHand(pItem->m_path, record)) {
        ShowMessageBox(::GetText(kTextUnreadable), ::GetText(kTextErrorCaption), MB_OK);
        return;
    }
    // The dialog goes first: dealing the saved hand may close what it stands over.
    std::function<void(const BridgeSavedHand&)> onPlay = m_onPlay;
    OnCancel();
    if (onPlay)
        onPlay(record);
}

// The common way out, also after a successful save or the last deletion. With a callback, closing
// is left to whoever opened the dialog; otherwise it disposes of itself. Callers must not use
// members afterwards.
void BridgeSaveRestoreDialog::OnCancel()
{
    if (m_onClose)
        m_onClose();
    else
        Dispose();
}

// Returns true only once a file has been written; each refusal or failure returns false.
bool BridgeSaveRestoreDialog::SaveHand()
{
    const std::string name = m_pNameBox ? m_pNameBox->GetText() : "";
    if (m_pList->GetNumItems() >= BRIDGE_MAX_SAVED_HANDS) {
        ShowMessageBox(::GetText(kTextFull), ::GetText(kTextSaveCaption), MB_OK);
        return false;
    }
    bool bOverwrite = false;
    // Names that differ only in case count as the same hand, so "slam" asks before replacing
    // "Slam". Any answer but Yes gives up the save.
    for (i32 i = 0; i < m_pList->GetNumItems(); ++i)
        if (strcasecmp(m_pList->GetItem(i)->GetText(), name.c_str()) == 0) {
            if (ShowMessageBox(::GetText(kTextReplaceQuestion), ::GetText(kTextSaveCaption), MB_YESNO) != IDYES)
                return false;
            bOverwrite = true;
            break;
        }
    if (name.empty())
        return false;
    // The record takes the new name but the deal number handed to Build. The dialog's own copy
    // changes only after the file is written.
    const BridgeSavedHand record = MakeSavedHand(name.c_str(), m_record.uDealNumber);
    auto write = [&](const std::string& path) {
        if (WriteSavedHand(path, record)) {
            m_record = record;
            return true;
        }
        ShowMessageBox(::GetText(kTextNotSaved), ::GetText(kTextErrorCaption), MB_OK);
        return false;
    };
    // Walks the file numbers from 0. A new hand takes the first free one: with files 0 and 2
    // present it becomes 1. A replacement looks for the file whose stored name matches and writes
    // over it, because the list does not tell file numbers.
    for (i32 n = 0; n < BRIDGE_MAX_SAVED_HANDS; ++n) {
        std::string path;
        if (!GetSavedHandPath(n, true, path)) {
            ShowMessageBox(::GetText(kTextNotSaved), ::GetText(kTextErrorCaption), MB_OK);
            return false;
        }
        if (bOverwrite) {
            BridgeSavedHand stored;
            if (ReadSavedHand(path, stored) && strcasecmp(GetSavedHandName(stored).c_str(), name.c_str()) == 0)
                return write(path);
            continue;
        }
        // A number whose file is there is taken, even when the file cannot be read as a hand.
        if (std::FILE* file = std::fopen(ResolveWritePath(path.c_str()).c_str(), "rb")) {
            std::fclose(file);
            continue;
        }
        return write(path);
    }
    // Reached when every number was passed over and nothing was written.
    return false;
}

void BridgeSaveRestoreDialog::OnDelete()
{
    SavedHandListText* pItem = GetSelectedItem();
    if (IsSaveMode() || !pItem)
        return;
    if (ShowMessageBox(::GetText(kTextDeleteQuestion), ::GetText(kTextDeleteCaption), MB_YESNO) != IDYES)
        return;
    // The file goes first and the row only after that succeeds, so the list keeps showing a hand
    // whose file could not be removed.
    if (std::remove(ResolveWritePath(pItem->m_path.c_str()).c_str()) != 0) {
        ShowMessageBox(::GetText(kTextNotDeleted), ::GetText(kTextErrorCaption), MB_OK);
        return;
    }
    m_pList->RemoveItem(m_pList->GetSelection(), nullptr);
    // After the last hand is deleted there is nothing left to choose, so the dialog ends, just as
    // Open refuses an empty list.
    if (m_pList->GetNumItems() == 0) {
        if (vekButton* pOkay = GetButton(kOkButton))
            pOkay->Disable();
        OnCancel();
    }
}

// A saved hand holds no card list for this: the deal number alone is enough to work out the
// sixteen holdings. Their order must match the blocks made in Build, seats from South to East and
// suits from spades to clubs.
void BridgeSaveRestoreDialog::ShowDeal(const BridgeSavedHand& record)
{
    BridgeDealDescription description;
    DescribeDeal(record.uDealNumber, description);
    for (i32 b = 0; b < 4; ++b)
        for (i32 j = 0; j < 4; ++j)
            m_apSuitTexts[b][j]->SetText(FormatHolding(description.aszHoldings[b][j]).c_str());
}

void BridgeSaveRestoreDialog::ShowSelection()
{
    SavedHandListText* pItem = GetSelectedItem();
    if (!pItem)
        return;
    SetTextString(kDateText, GetSavedHandDate(pItem->m_path).c_str());
    SetTextString(kDateLabel, ::GetText(kTextDateLabel));
    const std::string name = pItem->GetText();
    SetTextString(kNameText, name.c_str());
    // When saving, the chosen name goes into the name box, so OK then offers to replace that hand.
    // The file is read only when restoring, for the preview.
    if (IsSaveMode()) {
        if (m_pNameBox)
            m_pNameBox->SetText(name.c_str());
        return;
    }
    BridgeSavedHand record;
    if (ReadSavedHand(pItem->m_path, record))
        ShowDeal(record);
    else
        ShowMessageBox(::GetText(kTextUnreadable), ::GetText(kTextErrorCaption), MB_OK);
}

// Does nothing when restoring, where there is no name box.
void BridgeSaveRestoreDialog::ShowNameHelp()
{
    if (m_pHelpBox && m_pNameBox)
        m_pHelpBox->GetHelpText()->SetText(::GetText(kTextSaveHelp + 3));
}

// The suit texts are left as they are: the name box is the caller, and it exists only when saving,
// when they stay hidden.
void BridgeSaveRestoreDialog::ClearSelectionTexts()
{
    SetTextString(kDateText, "");
    SetTextString(kDateLabel, "");
    SetTextString(kNameText, "");
}

// Null means no list or no selected row, which callers must check. The cast holds because Build
// adds only SavedHandListText rows.
SavedHandListText* BridgeSaveRestoreDialog::GetSelectedItem()
{
    if (!m_pList || m_pList->GetSelection() < 0)
        return nullptr;
    return static_cast<SavedHandListText*>(m_pList->GetItem(m_pList->GetSelection()));
}

i32 BridgeSaveRestoreDialog::GetHelpTextAt(vekEvent* event)
{
    const bool bSave = IsSaveMode();
    vekFeature* pListBackground = m_pList ? m_pList->GetBackground() : nullptr;
    vekFeature* controls[5] = {GetButton(kOkButton), GetButton(kCancelButton), pListBackground, m_pNameBox,
                               bSave ? nullptr : GetButton(kDeleteButton)};
    // The name box and Delete share offset 3 because they never appear together: the name box
    // gives 3111011 + 3 = 3111014, Delete gives 3111015 + 3 = 3111018. Controls the current mode
    // lacks are null and skipped; 0 means the event is over none of them.
    const i32 texts[5] = {0, 1, 2, 3, 3};
    for (i32 k = 0; k < 5; ++k)
        if (controls[k] && controls[k]->ContainsEvent(event))
            return (bSave ? kTextSaveHelp : kTextRestoreHelp) + texts[k];
    return 0;
}
