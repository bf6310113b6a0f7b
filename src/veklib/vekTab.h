#pragma once
#include "base/Types.h"
#include "veklib/vekList.h"
#include "veklib/vekRadioButton.h"

class vekTabGroup;

// A radio button that switches on the press and shows its page features while checked. Tabs of
// a group stand in rows; checking a tab of a back row brings its row to the front. An unchecked
// tab shows cel 1, a checked one cel 0.
class vekTab : public vekRadioButton {
public:
    vekTab();
    ~vekTab() override;

    void OnLeftMouseDown(vekEvent* event) override;
    void Init() override;
    void SetView(i32 viewNumber) override;
    void UpdateCel() override;
    void Check() override;
    void Uncheck() override;

    // The label over the opaque part of the tab's cel, centred.
    void SetLabel(const char* text, i32 normalFont, i32 pressedFont, i32 disabledFont, i32 hoverFont);
    using vekCheckBox::SetLabel;
    // Priority becomes the tab's y + the raise.
    void SetRaise(i16 dy);
    i16 GetRaise() const { return m_iRaise; }
    void AddPageFeature(vekFeature* feature);
    void RemovePageFeature(vekFeature* feature);
    const vekList* GetPageFeatures() const { return m_poPageFeatures; }
    void SetTabGroup(vekTabGroup* group) { m_poTabGroup = group; }
    vekTabGroup* GetTabGroup() const { return m_poTabGroup; }

protected:
    void ShowPages(bool show);

    vekList* m_poPageFeatures = nullptr;  // owned list; the features belong to the plane
    vekTabGroup* m_poTabGroup = nullptr;
    i16 m_iRaise = 0;
};

class vekTabGroup : public vekRadioButtonGroup {
public:
    vekTabGroup() = default;
    ~vekTabGroup() override = default;

    void AddTab(vekTab* tab);
    vekTab* GetTab(i32 index) const { return static_cast<vekTab*>(GetButton(index)); }
    vekTab* FindTab(i32 id) const { return static_cast<vekTab*>(FindButton(id)); }
    // Brings the checked tab's row to the front (the largest y) and orders the tabs by row.
    void ArrangeTabs(vekTab* checked);
};
