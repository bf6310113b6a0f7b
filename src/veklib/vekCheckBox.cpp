/*
 * Adds a checked flag to the button: a mouse release inside flips it, tells the plane of the
 * change and then clicks. UpdateCel copies the cel set that fits the flag into the button's own
 * four cels, so the base class goes on choosing by state. The label is sized to its text and
 * placed beside the box, and a hit on it counts as a hit on the box.
 */
#include "veklib/vekCheckBox.h"

#include <cstring>

#include "veklib/platform/TSprite.h"
#include "veklib/vekEvent.h"
#include "veklib/vekPlane.h"
#include "veklib/vekText.h"

vekCheckBox::vekCheckBox()
{
    m_uLabelAlignment = kAlignLeft | kAlignVCenter;
    vekProp::SetCel(0);
}

void vekCheckBox::ReleaseAndToggle(vekEvent* event, bool right)
{
    if (m_poPlane)
        m_poPlane->SetCapture(nullptr);
    if (ContainsEvent(event)) {
        SetState(kButtonHover);
        // Toggles before the click, so a click handler already reads the new value from IsChecked.
        Toggle();
        if (right)
            RightClick();
        else
            Click();
    } else {
        SetState(kButtonNormal);
    }
    vekFeature::Release(event);
    event->claimed = true;
}

void vekCheckBox::OnLeftMouseUp(vekEvent* event) { ReleaseAndToggle(event, false); }

void vekCheckBox::OnRightMouseUp(vekEvent* event) { ReleaseAndToggle(event, true); }

bool vekCheckBox::ContainsEvent(vekEvent* event)
{
    if (m_poLabel && m_poLabel->ContainsPoint(event->x, event->y))
        return true;
    if (!vekFeature::ContainsPoint(event->x, event->y))
        return false;
    // Without a sprite the rectangle alone decides. The test takes sprite coordinates: an event at
    // x 130 with the box's left at 100 tests column 30.
    return !m_poSprite || m_poSprite->HitTest(m_iLoop, m_iCel, event->x - m_rRect.left, event->y - m_rRect.top, 255);
}

void vekCheckBox::SetView(i32 viewNumber) { vekView::SetView(viewNumber); }

void vekCheckBox::SizeLabelToText()
{
    // Needs a label. Text 60 wide gives 65, and a line height of 14 gives 16.
    m_poLabel->SetWidth(m_poLabel->GetSingleLineWidth() + 5);
    m_poLabel->SetHeight(m_poLabel->GetLineHeight() + 2);
}

void vekCheckBox::SetLabel(const char* text, i32 normalFont, i32 pressedFont, i32 disabledFont, i32 hoverFont,
                           i32 dx, i32 dy)
{
    // The base gets margins of 0 because the last two arguments are an offset here.
    vekButton::SetLabel(text, normalFont, pressedFont, disabledFont, hoverFont, 0, 0);
    SizeLabelToText();
    m_iLabelDx = dx;
    m_iLabelDy = dy;
    // Setting the same position again runs LayoutLabel, which needs the new size and offsets
    // stored above.
    SetPosition(GetX(), GetY());
}

void vekCheckBox::SetLabelText(const char* text)
{
    if (!m_poLabel)
        return;
    m_poLabel->SetText(text);
    SizeLabelToText();
}

void vekCheckBox::LayoutLabel()
{
    if (!m_poLabel)
        return;
    // Centres the label on the box's height: y 100, box 20, label 16 and offset 0 give 100 + 10 -
    // 8 = 102.
    m_poLabel->SetPosition(GetX() + m_iLabelDx, GetY() + GetHeight() / 2 - m_poLabel->GetHeight() / 2 + m_iLabelDy);
}

void vekCheckBox::UpdateCel()
{
    const i32* cels = m_bChecked ? m_aCheckedCels : m_aUncheckedCels;
    // Copied even while the cel is locked, so GetCelOfState matches the flag.
    std::memcpy(m_aCels, cels, sizeof m_aCels);
    vekButton::UpdateCel();
}

void vekCheckBox::Toggle()
{
    if (m_bChecked)
        Uncheck();
    else
        Check();
}

void vekCheckBox::Check()
{
    // Returning early means the plane hears of real changes only, whether they come from the mouse
    // or from code.
    if (m_bChecked)
        return;
    m_bChecked = 1;
    UpdateCel();
    OnCheckChanged();
}

void vekCheckBox::Uncheck()
{
    if (!m_bChecked)
        return;
    m_bChecked = 0;
    UpdateCel();
    OnCheckChanged();
}

void vekCheckBox::OnCheckChanged()
{
    if (m_poPlane)
        m_poPlane->OnCheckBoxChanged(m_iId);
}

void vekCheckBox::SetCels(i32 normal, i32 pressed, i32 disabled, i32 hover, i32 checkedNormal, i32 checkedPressed,
                          i32 checkedDisabled, i32 checkedHover)
{
    // The order must follow vekButtonState, whose values index these arrays.
    const i32 unchecked[4] = {normal, pressed, disabled, hover};
    const i32 checked[4] = {checkedNormal, checkedPressed, checkedDisabled, checkedHover};
    std::memcpy(m_aUncheckedCels, unchecked, sizeof unchecked);
    std::memcpy(m_aCheckedCels, checked, sizeof checked);
    UpdateCel();
}

void vekCheckBox::SetLabelOffset(i32 dx, i32 dy)
{
    // Moves nothing yet; the next LayoutLabel applies it.
    m_iLabelDx = dx;
    m_iLabelDy = dy;
}

i32 vekCheckBox::GetTotalWidth() const { return GetWidth() + (m_poLabel ? m_poLabel->GetWidth() : 0); }
