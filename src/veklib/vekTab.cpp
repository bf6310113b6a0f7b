/*
 * Makes a radio button act as the tab of a page. A press runs the button's press handling and then
 * the check box's release handling; checking the tab shows its page features, lets the group
 * rearrange its rows and gives the tab a fixed priority, while unchecking hides the features. The
 * group swaps whole rows by y and derives each tab's priority from it.
 */
#include "veklib/vekTab.h"

#include <algorithm>

#include "veklib/vekEvent.h"
#include "veklib/vekText.h"

vekTab::vekTab() { m_uLabelAlignment = kAlignHCenter | kAlignVCenter; }

vekTab::~vekTab() { delete m_poPageFeatures; }

void vekTab::OnLeftMouseDown(vekEvent* event)
{
    // A tab switches on the press; the later release finds it no longer pressed.
    vekButton::OnLeftMouseDown(event);
    // The check box is handed a release, and whoever reads the event afterwards finds that type in
    // it.
    event->type = kEventButtonUp;
    vekCheckBox::OnLeftMouseUp(event);
}

void vekTab::Init()
{
    vekProp::Init();
    if (m_poLabel) {
        m_poLabel->SetWidth(GetTotalWidth());
        m_poLabel->SetHeight(GetHeight());
    }
    vekCheckBox::SetCels(1, 1, 1, 1, 0, 0, 0, 0);
}

// The button's: the label follows a new view, where a check box's stays.
void vekTab::SetView(i32 viewNumber) { vekButton::SetView(viewNumber); }

void vekTab::UpdateCel()
{
    vekCheckBox::UpdateCel();
    // A checked tab's label keeps its font when hovered or pressed.
    if (m_bChecked && m_poLabel && (m_iState == kButtonPressed || m_iState == kButtonHover))
        m_poLabel->SetFont(m_iNormalFont, -1, kDefaultTextColor);
}

void vekTab::ShowPages(bool show)
{
    for (i32 i = 0; m_poPageFeatures && i < m_poPageFeatures->Size(); ++i) {
        auto* feature = static_cast<vekFeature*>(m_poPageFeatures->At(i));
        if (show)
            feature->Show();
        else
            feature->Hide();
    }
}

void vekTab::Check()
{
    vekRadioButton::Check();
    ShowPages(true);
    if (m_poTabGroup)
        m_poTabGroup->ArrangeTabs(this);
    // Has to follow ArrangeTabs, which gives every tab of the group its y plus raise as priority.
    SetPriority(100);
}

void vekTab::Uncheck()
{
    vekCheckBox::Uncheck();
    ShowPages(false);
}

void vekTab::SetLabel(const char* text, i32 normalFont, i32 pressedFont, i32 disabledFont, i32 hoverFont)
{
    vekButton::SetLabel(text, normalFont, pressedFont, disabledFont, hoverFont, 0, 0);
}

void vekTab::SetRaise(i16 dy)
{
    m_iRaise = dy;
    SetPriority(GetY() + m_iRaise);
}

void vekTab::AddPageFeature(vekFeature* feature)
{
    // Adding neither shows nor hides the feature; the tab's next Check or Uncheck does.
    if (!m_poPageFeatures)
        m_poPageFeatures = new vekList;
    if (!feature || m_poPageFeatures->Contains(feature))
        return;
    m_poPageFeatures->AddToEnd(feature);
    if (feature->IsInitialised())
        feature->SetPlane(m_poPlane);
    else
        feature->AssignPlane(m_poPlane);
}

void vekTab::RemovePageFeature(vekFeature* feature)
{
    if (m_poPageFeatures)
        m_poPageFeatures->Remove(feature);
}

void vekTabGroup::AddTab(vekTab* tab)
{
    AddButton(tab);
    if (tab)
        tab->SetTabGroup(this);
}

void vekTabGroup::ArrangeTabs(vekTab* checked)
{
    i16 frontY = 0;
    for (i32 i = 0; i < Size(); ++i)
        frontY = std::max<i16>(frontY, static_cast<i16>(GetTab(i)->GetY()));
    // Read before the loop, which moves the checked tab too. With rows at y 10, 20 and 30 and a
    // tab checked at 10, the tabs at 10 go to 30, those at 30 go to 10, and the row at 20 stays.
    const i32 checkedY = checked->GetY();
    for (i32 i = 0; i < Size(); ++i) {
        vekTab* tab = GetTab(i);
        if (checkedY != frontY) {
            if (tab->GetY() == checkedY)
                tab->SetPosition(tab->GetX(), frontY);
            else if (tab->GetY() == frontY)
                tab->SetPosition(tab->GetX(), checkedY);
        }
        tab->SetPriority(tab->GetY() + tab->GetRaise());
    }
}
