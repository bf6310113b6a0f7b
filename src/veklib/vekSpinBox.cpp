/*
 * Builds a number field from four views that share its plane: a background, two arrows and a text.
 * An arrow's click runs Step, which checks the limit and hands the new value to SetValue; that
 * stores it, refreshes both arrows and the digits and tells the plane. Calls that show, hide, move
 * or reprioritise the box are passed on to its parts. The arrows exist from the constructor on,
 * while background and text are made by InitSpinBox and tested for null elsewhere.
 */
#include "veklib/vekSpinBox.h"

#include <cstdio>

#include "veklib/vekOwnedPart.h"
#include "veklib/vekPlane.h"

void vekSpinBoxButton::Click()
{
    if (m_poOwner)
        m_poOwner->Step(m_iDirection);
}

vekSpinBox::vekSpinBox() : m_poIncrement(new vekSpinBoxButton(this, 0)), m_poDecrement(new vekSpinBoxButton(this, 1))
{
    KeepAsOwnedPart(m_poIncrement);
    KeepAsOwnedPart(m_poDecrement);
}

vekSpinBox::~vekSpinBox()
{
    delete m_poBackground;
    delete m_poIncrement;
    delete m_poDecrement;
    delete m_poValueText;
}

void vekSpinBox::InitSpinBox(i32 background, i32 x, i32 y, i32 priority, i32 decrementView, i32 decrementDx,
                             i32 decrementDy, i32 incrementView, i32 incrementDx, i32 incrementDy, const char* text,
                             i32 font, i32 disabledFont, i32 textWidth, i32 textHeight, i32 textDx, i32 textDy,
                             i32 minimum, i32 maximum, i32 step, u32 alignment, i32 id)
{
    vekFeature::Init();
    SetId(id);
    // Made once and reused, so that a second initialisation sets up the same part again instead of
    // losing the first.
    if (!m_poBackground)
        m_poBackground = new vekProp;
    m_poBackground->AssignPlane(m_poPlane);
    m_poBackground->InitView(background, x, y, priority, -1);
    m_poDecrement->AssignPlane(m_poPlane);
    // Offsets count from the box's own point: x 100 with an offset of 60 puts the arrow at 160.
    // Arrows and text take the priority above the background's, a distance SetPriority keeps.
    m_poDecrement->InitView(decrementView, x + decrementDx, y + decrementDy, priority + 1, -1);
    m_poIncrement->AssignPlane(m_poPlane);
    m_poIncrement->InitView(incrementView, x + incrementDx, y + incrementDy, priority + 1, -1);
    if (!m_poValueText)
        m_poValueText = new vekText;
    m_poValueText->AssignPlane(m_poPlane);
    m_poValueText->InitText(text, font, textWidth, textHeight, x + textDx, y + textDy, priority + 1, alignment, -1);
    m_iNormalFont = font;
    m_iDisabledFont = disabledFont;
    m_iMinimum = minimum;
    m_iMaximum = maximum;
    m_iStep = step;
    // Assigned directly, as SetValue would overwrite the initial text and notify the plane.
    m_iValue = minimum;
}

void vekSpinBox::MoveBy(i32 dx, i32 dy)
{
    for (vekView* part : {static_cast<vekView*>(m_poBackground), static_cast<vekView*>(m_poDecrement),
                          static_cast<vekView*>(m_poIncrement)})
        if (part)
            part->SetPosition(part->GetX() + dx, part->GetY() + dy);
    if (m_poValueText)
        m_poValueText->SetPosition(m_poValueText->GetLeft() + dx, m_poValueText->GetTop() + dy);
}

void vekSpinBox::SetValue(i32 value)
{
    m_iValue = value;
    if (value == m_iMinimum)
        m_poDecrement->Disable();
    else
        m_poDecrement->Enable();
    if (value == m_iMaximum)
        m_poIncrement->Disable();
    else
        m_poIncrement->Enable();
    // Before InitSpinBox there is no text, and the method ends here without telling the plane.
    if (!m_poValueText)
        return;
    // The longest value, -2147483648, takes 11 characters and the terminator.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", value);
    m_poValueText->SetText(digits);
    if (m_poPlane)
        m_poPlane->OnSpinBoxChanged(m_iId);
}

void vekSpinBox::Step(i32 direction)
{
    // Widened, so that a step near the ends of the integers cannot wrap around.
    if (direction == 1) {
        // With minimum 0 and step 3, a value of 2 gives -1 and stays 2; it is not pulled to the
        // limit.
        const i64 lowered = static_cast<i64>(m_iValue) - m_iStep;
        if (lowered >= m_iMinimum)
            SetValue(static_cast<i32>(lowered));
    } else {
        const i64 raised = static_cast<i64>(m_iValue) + m_iStep;
        if (raised <= m_iMaximum)
            SetValue(static_cast<i32>(raised));
    }
}

void vekSpinBox::Enable()
{
    // The arrow states are worked out from the value again, so one that stands at its limit stays
    // disabled when the box is enabled.
    if (m_iValue == m_iMaximum)
        m_poIncrement->Disable();
    else
        m_poIncrement->Enable();
    if (m_iValue == m_iMinimum)
        m_poDecrement->Disable();
    else
        m_poDecrement->Enable();
    if (m_poValueText)
        m_poValueText->SetFont(m_iNormalFont, -1, kDefaultTextColor);
}

void vekSpinBox::Disable()
{
    m_poIncrement->Disable();
    m_poDecrement->Disable();
    if (m_poValueText)
        m_poValueText->SetFont(m_iDisabledFont, -1, kDefaultTextColor);
}

void vekSpinBox::SetPriority(i32 priority)
{
    vekFeature::SetPriority(priority);
    if (m_poBackground)
        m_poBackground->SetPriority(priority);
    m_poIncrement->SetPriority(priority + 1);
    m_poDecrement->SetPriority(priority + 1);
    if (m_poValueText)
        m_poValueText->SetPriority(priority + 1);
}

void vekSpinBox::Hide()
{
    vekFeature::Hide();
    if (m_poBackground)
        m_poBackground->Hide();
    m_poIncrement->Hide();
    m_poDecrement->Hide();
    if (m_poValueText)
        m_poValueText->Hide();
}

void vekSpinBox::Show()
{
    vekFeature::Show();
    if (m_poBackground)
        m_poBackground->Show();
    m_poIncrement->Show();
    m_poDecrement->Show();
    if (m_poValueText)
        m_poValueText->Show();
}

bool vekSpinBox::ContainsPoint(i32 x, i32 y) { return m_poBackground && m_poBackground->ContainsPoint(x, y); }
