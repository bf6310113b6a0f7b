#pragma once
#include "base/Types.h"
#include "veklib/vekCheckBox.h"
#include "veklib/vekFeature.h"
#include "veklib/vekList.h"

class vekRadioButtonGroup;

// A check box of a group in which one button at most is checked: checking one unchecks the
// others, and clicking the checked one only clicks.
class vekRadioButton : public vekCheckBox {
public:
    vekRadioButton() = default;
    ~vekRadioButton() override = default;

    void Toggle() override;
    void Check() override;

    void SetGroup(vekRadioButtonGroup* group) { m_poGroup = group; }
    vekRadioButtonGroup* GetGroup() const { return m_poGroup; }

protected:
    vekRadioButtonGroup* m_poGroup = nullptr;  // not owned
};

// The buttons of one radio group; it owns them, has no rectangle and draws nothing.
class vekRadioButtonGroup : public vekFeature {
public:
    vekRadioButtonGroup() = default;
    ~vekRadioButtonGroup() override;

    void Hide() override;
    void Show() override;

    // Appends the button once and gives it this group and the group's plane.
    void AddButton(vekRadioButton* button);
    i32 Size() const { return m_oButtons.Size(); }
    vekRadioButton* GetButton(i32 index) const;
    vekRadioButton* FindButton(i32 id) const;
    vekRadioButton* GetCheckedButton() const;
    i32 GetCheckedIndex() const;
    i32 GetCheckedID() const;
    // Only an enabled button is checked; every button is unchecked first.
    void CheckIndex(i32 index);
    void CheckID(i32 id);
    void UncheckAll();
    void UncheckAllExcept(i32 id);
    void EnableAll();
    void DisableAll();
    void EnableID(i32 id);
    void DisableID(i32 id);
    // Empties the group without deleting its buttons.
    void ReleaseAll() { m_oButtons.Release(); }
    void DeleteAll();

protected:
    void CheckOnly(vekRadioButton* button);

    vekList m_oButtons;
};

// Set while a radio button's check unchecks its group: a check made meanwhile leaves the group.
extern bool radioGuard;
