#pragma once
#include "base/Types.h"
#include "veklib/vekMenuButton.h"

// A drop-down list: a button that opens a menu of the current room as a list just below itself
// and may show the chosen entry's text on its own label. The menu is made with the button, as a
// modal list, and closed when the button goes. The choice is reported to the plane with the
// entry's id and the button's id.
class vekDropListButton : public vekMenuButton {
public:
    // With show choice set the label shows the chosen entry, and choosing it again is not
    // reported.
    vekDropListButton(i32 menuNumber, i32 openMode, bool showChoice);
    ~vekDropListButton() override;

    void Click() override;
    // Margins (10, 0) and left, vertically centred alignment, whatever margins are given.
    void SetLabel(const char* text, i32 normalFont, i32 pressedFont, i32 disabledFont, i32 hoverFont,
                  i32 leftMargin, i32 topMargin) override;
    void ChooseItem(i32 itemId, bool notify) override;
    void OnItemChosen(i32 itemId) override;

    void ChooseIndex(i32 index, bool notify);
    // The chosen entry's index in the menu, -1 when none.
    i32 GetChosenIndex();
    i32 GetChosenId() const { return m_iChosenId; }
    bool ShowsChoice() const { return m_bShowChoice != 0; }

private:
    i32 m_iChosenId = -1;
    u8 m_bShowChoice;
};
