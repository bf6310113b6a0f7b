#pragma once
// The backgrounds dialog: the logged-in player picks the table background of the game rooms
// from the named backgrounds, or a random one, with a preview of the choice.
#include "shell/AppearanceFrame.h"
#include "shell/HelpGroupBox.h"
#include "veklib/vekDialogBox.h"

// value: the background picture, -1 for a random one.
using BackgroundsListText = NumberedListText;

class BackgroundsDialogHelpGroupBox : public HelpGroupBox {
public:
    void HandleEvent(vekEvent* event) override;
};

class BackgroundsDialog : public vekDialogBox {
public:
    enum : i32 {
        kList = 0,
        kPreview = 0,
        kNameText = 1,
    };

    BackgroundsDialog();
    ~BackgroundsDialog() override;

    void Build();
    void ShowCurrent();
    void FillList();
    void SelectCurrent();
    void Apply();
    void OnButtonClicked(i32 id) override;
    void OnSelectionChanged(i32 id) override;

    HelpGroupBox* GetHelpPane() const { return m_poHelp; }

private:
    BackgroundsDialogHelpGroupBox* m_poHelp = nullptr;  // owned
};

extern BackgroundsDialog* backgroundsDialog;
