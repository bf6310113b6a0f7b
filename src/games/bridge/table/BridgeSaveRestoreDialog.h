#pragma once
// The saved-hands dialog, in two modes: saving the current deal under a typed name, and choosing
// a saved deal (its four hands shown beside the list) to be dealt next, or deleting one. The list
// is read afresh from the player's folder each time the dialog is made.
#include "games/bridge/model/BridgeSavedHand.h"
#include "shell/HelpGroupBox.h"
#include "veklib/vekDialogBox.h"
#include "veklib/vekEditBox.h"
#include "veklib/vekListBox.h"

#include <functional>
#include <string>

class BridgeSaveRestoreDialog;
class vekText;
class vekView;

// A listed saved hand with the file it lies in.
class SavedHandListText : public vekListBoxItem {
public:
    std::string m_path;
};

class SavedHandsListBox : public vekListBox {
public:
    explicit SavedHandsListBox(BridgeSaveRestoreDialog* pDialog) : m_pDialog(pDialog) {}
    // The selected hand's date, name and (restore) deal, or (save) its name into the name field.
    void OnSelectionChanged() override;

private:
    BridgeSaveRestoreDialog* m_pDialog;
};

class BridgeFileNameEditBox : public vekEditBox {
public:
    explicit BridgeFileNameEditBox(BridgeSaveRestoreDialog* pDialog) : m_pDialog(pDialog) {}
    // Typing a listed name exactly selects that saved hand.
    void OnKeyPress(vekEvent* event) override;

private:
    BridgeSaveRestoreDialog* m_pDialog;
};

// The help pane: the help text of the control under the pointer.
class SaveHandHelpGroupBox : public HelpGroupBox {
public:
    void HandleEvent(vekEvent* event) override;
};

class BridgeSaveRestoreDialog : public vekDialogBox {
public:
    enum : i32 {
        kOkButton = 0,
        kCancelButton = 1,
        kDeleteButton = 2,
        kDateText = 0,
        kDateLabel = 1,
        kTitleText = 2,
        kNameHeading = 3,
        kNameText = 4,
        kListHeading = 5,
        kNameBox = 0,
        kList = 0,
    };
    static constexpr u8 kRestoreMode = 0;
    static constexpr u8 kSaveMode = 1;

    // onClose disposes of the dialog; onPlay deals the chosen saved hand next.
    BridgeSaveRestoreDialog(std::function<void()> onClose, std::function<void(const BridgeSavedHand&)> onPlay);
    ~BridgeSaveRestoreDialog() override;

    // The layout, the record being saved (save mode) and the list of saved hands.
    void Build(u8 ucMode, const BridgeSavedHand* pRecord);
    // Restoring with no saved hands tells so and closes the dialog for good instead.
    void Open();
    void OnButtonClicked(i32 id) override;

    void OnOkay();
    void OnCancel();
    void OnDelete();
    // True when the record went out whole, under a listed name or a free number.
    bool SaveHand();
    // The preview's holdings from the record's deal number.
    void ShowDeal(const BridgeSavedHand& record);

    bool IsSaveMode() const { return m_ucMode == kSaveMode; }
    SavedHandsListBox* GetList() const { return m_pList; }
    BridgeFileNameEditBox* GetNameBox() const { return m_pNameBox; }
    SaveHandHelpGroupBox* GetHelpBox() const { return m_pHelpBox; }
    vekText* GetHolding(i32 block, i32 row) const { return m_apSuitTexts[block][row]; }
    vekView* GetSuitSymbol(i32 block, i32 row) const { return m_apSuitViews[block][row]; }
    const BridgeSavedHand& GetRecord() const { return m_record; }
    // The help text of the first control that holds the event; 0 when none does.
    i32 GetHelpTextAt(vekEvent* event);
    // The selected item, null when none is.
    SavedHandListText* GetSelectedItem();
    // The name box's help in the help pane (save mode).
    void ShowNameHelp();

private:
    friend class SavedHandsListBox;
    friend class BridgeFileNameEditBox;
    void ShowSelection();
    void ClearSelectionTexts();

    std::function<void()> m_onClose;
    std::function<void(const BridgeSavedHand&)> m_onPlay;
    SaveHandHelpGroupBox* m_pHelpBox = nullptr;  // owned
    u8 m_ucMode = kRestoreMode;
    BridgeSavedHand m_record{};
    vekView* m_apSuitViews[4][4] = {};
    vekText* m_apSuitTexts[4][4] = {};
    SavedHandsListBox* m_pList = nullptr;          // one of the plane's list boxes
    BridgeFileNameEditBox* m_pNameBox = nullptr;   // one of the plane's edit boxes, save mode only
};

// The dialog while it exists (at most one).
extern BridgeSaveRestoreDialog* bridgeSaveRestoreDialog;
