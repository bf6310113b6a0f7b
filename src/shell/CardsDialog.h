#pragma once
// The cards dialog: the logged-in player picks the card back (unless the room fixes it) and the
// set of card faces, each with a preview.
#include "shell/AppearanceFrame.h"
#include "shell/HelpGroupBox.h"
#include "veklib/vekDialogBox.h"

// value: the card-back picture.
using CardBacksListText = NumberedListText;

class CardsDialogHelpGroupBox : public HelpGroupBox {
public:
    void HandleEvent(vekEvent* event) override;
};

class CardsDialog : public vekDialogBox {
public:
    enum : i32 {
        kBackList = 0,
        kBackPreview = 0,
        kFacePreview = 1,
        kFaceGroup = 0,
    };

    CardsDialog();
    ~CardsDialog() override;

    void Build();
    void ShowCurrent();
    void FillBackList();
    void SelectCurrentBack();
    void Apply();
    // The buttons, and the face-set radio buttons (their ids are the sets).
    void OnButtonClicked(i32 id) override;
    void OnSelectionChanged(i32 id) override;

    HelpGroupBox* GetHelpPane() const { return m_poHelp; }

private:
    bool HasFixedBack() const;
    void ShowFacePreview(i32 faceSet);

    CardsDialogHelpGroupBox* m_poHelp = nullptr;  // owned
};

extern CardsDialog* cardsDialog;
