#pragma once
#include "base/Types.h"
#include "veklib/vekRolloverButton.h"

// A picture button of the menu bar: a click opens its menu, or closes it when it is open. Open
// mode 1 opens the menu upward from the button.
class vekMenuButton : public vekRolloverButton {
public:
    vekMenuButton(i32 menuNumber, i32 openMode);
    ~vekMenuButton() override = default;

    void Click() override;
    // For the drop-list buttons that derive from it.
    virtual void ChooseItem(i32 itemId, bool notify)
    {
        (void)itemId;
        (void)notify;
    }
    virtual void OnItemChosen(i32 itemId) { (void)itemId; }

    i32 GetMenuNumber() const { return m_iMenuNumber; }
    i32 GetOpenMode() const { return m_iOpenMode; }
    i32 GetScreenX() const;
    i32 GetScreenY() const;

protected:
    i32 m_iOpenMode;
    i32 m_iMenuNumber;
};
