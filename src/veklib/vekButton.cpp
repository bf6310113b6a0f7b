/*
 * Turns mouse and key events into button looks and clicks. A press captures the mouse through the
 * plane and may start the repeat script; the release gives the capture back, stops the script and
 * clicks if it lies inside. ReportState tells the shell about a look, while SetState stores it and
 * lets UpdateCel pick the cel and label font from the state. The label is a separate text object,
 * so position, priority, visibility and draw level are passed on to it by hand.
 */
#include "veklib/vekButton.h"

#include <cctype>
#include <cstring>

#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/VWindow.h"
#include "veklib/vekEvent.h"
#include "veklib/vekPlane.h"
#include "veklib/vekShell.h"
#include "veklib/vekText.h"

namespace {

// Goes through unsigned char because tolower is undefined for negative values other than EOF; the
// signed result compares directly with the hotkey fields.
signed char Lower(char key) { return static_cast<signed char>(std::tolower(static_cast<unsigned char>(key))); }

}  // namespace

vekButton::vekButton() { vekProp::SetCel(0); }

vekButton::~vekButton()
{
    delete m_poLabel;
    m_poLabel = nullptr;
}

// Does not filter repeats: moves over an idle button report the hover look again and again,
// whereas SetState ignores a state it already has.
void vekButton::ReportState(i32 state)
{
    if (VEKshell)
        VEKshell->OnButtonState(this, state);
}

bool vekButton::AcceptsEvent(vekEvent* event) { return m_bEnabled && vekFeature::AcceptsEvent(event); }

void vekButton::Press(vekEvent* event, bool right)
{
    event->claimed = true;
    m_bPressed = true;
    if (m_poPlane)
        m_poPlane->SetCapture(this);
    ReportState(kButtonPressed);
    SetState(kButtonPressed);
    // The delay is tested here, so turning repeats on with SetRepeat takes effect at the next
    // press.
    if (m_iRepeatDelay != -1)
        SetScript(new vekButtonRepeatScript(right));
}

void vekButton::ReleaseIn(vekEvent* event, bool right)
{
    if (m_poPlane)
        m_poPlane->SetCapture(nullptr);
    // Ends the repeats before the click below, so a held button gives no further click after its
    // release.
    SetScript(nullptr);
    event->claimed = true;
    m_bPressed = false;
    if (ContainsEvent(event)) {
        SetState(kButtonHover);
        ReportState(kButtonHover);
        // The click comes after the hover look is set; if the plane's handler disables or hides
        // the button, that look is not overwritten here.
        if (right)
            RightClick();
        else
            Click();
    } else {
        ReportState(kButtonNormal);
        SetState(kButtonNormal);
    }
}

void vekButton::OnLeftMouseDown(vekEvent* event)
{
    // With double clicks off, the second press of one is left for others.
    if ((event->modifiers & kModDoubleClick) && !m_bAcceptsDoubleClick)
        return;
    Press(event, false);
}

void vekButton::OnRightMouseDown(vekEvent* event)
{
    if (m_bRightButtonOn)
        Press(event, true);
}

void vekButton::OnLeftMouseUp(vekEvent* event) { ReleaseIn(event, false); }

void vekButton::OnRightMouseUp(vekEvent* event)
{
    if (m_bRightButtonOn)
        ReleaseIn(event, true);
}

void vekButton::OnMouseMove(vekEvent* event)
{
    const bool inside = ContainsEvent(event);
    if (!m_bPressed) {
        // A feature in front that shows its hover look claimed the move first.
        if (inside && !event->claimed) {
            ReportState(kButtonHover);
            SetState(kButtonHover);
            event->claimed = true;
        } else {
            ReportState(kButtonNormal);
            SetState(kButtonNormal);
        }
        return;
    }
    // A held button claims the move even when the mouse is outside it, so idle buttons reached
    // later do not take the hover look.
    event->claimed = true;
    if (inside) {
        // Coming back inside restores the pressed look but not the repeats, as only Press creates
        // the script.
        ReportState(kButtonPressed);
        SetState(kButtonPressed);
    } else {
        ReportState(kButtonNormal);
        SetState(kButtonNormal);
        // Leaving the button ends the repeats for the rest of this press.
        SetScript(nullptr);
    }
}

bool vekButton::CanKeyPress(vekEvent* event)
{
    if (event->type != kEventKeyPress || event->claimed)
        return false;
    const signed char key = Lower(static_cast<char>(event->keyCode));
    // Unset hotkeys are 0, so a key code that narrows to 0 must be refused or it would match them.
    return key != 0 && (key == m_cHotkey1 || key == m_cHotkey2 || key == m_cHotkey3);
}

void vekButton::OnKeyPress(vekEvent* event)
{
    // Relies on CanKeyPress having matched the key: whatever is not hotkey 1 or 2 is taken for
    // hotkey 3 below.
    const signed char key = Lower(static_cast<char>(event->keyCode));
    ReportState(kButtonPressed);
    SetState(kButtonPressed);
    // The pressed look flashes before the click is reported.
    if (m_poPlane && m_poPlane->GetWindow())
        m_poPlane->GetWindow()->UpdateAll();
    // Blocks the caller for 100 ms, which is why the window is updated first; otherwise the
    // pressed look would not be seen.
    SleepMs(100);
    ReportState(kButtonNormal);
    SetState(kButtonNormal);
    event->claimed = true;
    if (key == m_cHotkey1 || key == m_cHotkey2)
        Click();
    else
        RightClick();
}

void vekButton::Click()
{
    if (m_poPlane)
        m_poPlane->OnButtonClicked(m_iId);
}

void vekButton::RightClick()
{
    if (m_poPlane)
        m_poPlane->OnButtonRightClicked(m_iId);
}

void vekButton::SetView(i32 viewNumber)
{
    vekView::SetView(viewNumber);
    if (m_poLabel)
        LayoutLabel();
}

void vekButton::SetPosition(i32 x, i32 y)
{
    vekView::SetPosition(x, y);
    if (m_poLabel)
        LayoutLabel();
}

void vekButton::SetPriority(i32 priority)
{
    vekFeature::SetPriority(priority);
    // The label stays one priority step above its button, as in SetLabel: a button at 10 has its
    // label at 11.
    if (m_poLabel)
        m_poLabel->SetPriority(priority + 1);
}

void vekButton::Show()
{
    vekView::Show();
    if (m_poLabel)
        m_poLabel->Show();
}

void vekButton::Hide()
{
    m_bPressed = false;
    SetScript(nullptr);
    // A disabled button keeps its disabled look while hidden, so it still shows it when it comes
    // back.
    if (m_bEnabled)
        SetState(kButtonNormal);
    vekView::Hide();
    if (m_poLabel)
        m_poLabel->Hide();
}

void vekButton::Enable()
{
    // Only a button that was disabled forgets its press; enabling one that is already enabled
    // leaves a running press alone.
    if (!m_bEnabled)
        m_bPressed = false;
    m_bEnabled = 1;
    // Looks at the mouse position now, since the hover look would otherwise wait for the next
    // mouse move.
    if (m_poPlane && ContainsPoint(m_poPlane->GetMouseX(), m_poPlane->GetMouseY()))
        SetState(kButtonHover);
    else
        SetState(kButtonNormal);
}

void vekButton::Disable()
{
    m_bEnabled = 0;
    m_bPressed = false;
    SetScript(nullptr);
    SetState(kButtonDisabled);
}

void vekButton::SetEnabled(bool enabled)
{
    if (enabled)
        Enable();
    else
        Disable();
}

void vekButton::SetState(i32 state)
{
    // An unchanged state refreshes nothing, so code that changes the cels has to call UpdateCel
    // itself, as SetCels does.
    if (state == m_iState)
        return;
    m_iState = state;
    UpdateCel();
}

i32 vekButton::FontOfState(i32 state) const
{
    switch (state) {
    case kButtonPressed:
        return m_iPressedFont;
    case kButtonDisabled:
        return m_iDisabledFont;
    case kButtonHover:
        return m_iHoverFont;
    default:
        return m_iNormalFont;
    }
}

void vekButton::UpdateCel()
{
    // The lock freezes the label font along with the cel. The state is still recorded, and after
    // UnlockCel it shows at the next UpdateCel.
    if (m_bCelLocked)
        return;
    // The mask keeps the index within the four cels.
    vekProp::SetCel(m_aCels[m_iState & 3]);
    if (m_poLabel)
        m_poLabel->SetFont(FontOfState(m_iState), -1, kDefaultTextColor);
}

void vekButton::SetCels(i32 normal, i32 pressed, i32 disabled, i32 hover)
{
    m_aCels[kButtonNormal] = normal;
    m_aCels[kButtonPressed] = pressed;
    m_aCels[kButtonDisabled] = disabled;
    m_aCels[kButtonHover] = hover;
    UpdateCel();
}

void vekButton::InnerLabelBox(i32* x, i32* y, i32* width, i32* height)
{
    // The edges are inclusive: left 3 and right 42 give a width of 40. With GetX() at 100 and
    // GetCelX() at -5, the box starts at x = 100 + 3 - 5 = 98.
    Rect inner;
    GetInnerRect(&inner);
    m_aInnerRect[0] = inner.left;
    m_aInnerRect[1] = inner.top;
    m_aInnerRect[2] = inner.right;
    m_aInnerRect[3] = inner.bottom;
    *width = inner.right - inner.left + 1;
    *height = inner.bottom - inner.top + 1;
    *x = GetX() + inner.left + GetCelX();
    *y = GetY() + inner.top + GetCelY();
}

void vekButton::SetLabel(const char* text, i32 normalFont, i32 pressedFont, i32 disabledFont, i32 hoverFont,
                         i32 leftMargin, i32 topMargin)
{
    m_iNormalFont = normalFont;
    m_iPressedFont = pressedFont != -1 ? pressedFont : normalFont;
    m_iDisabledFont = disabledFont != -1 ? disabledFont : normalFont;
    // Must follow the pressed font's own fallback. Fonts 4, 6, -1, -1 give normal 4, pressed 6,
    // disabled 4, hover 6; with 4, -1, -1, -1 all four are 4.
    m_iHoverFont = hoverFont != -1 ? hoverFont : m_iPressedFont;
    delete m_poLabel;
    m_poLabel = nullptr;
    i32 x, y, width, height;
    InnerLabelBox(&x, &y, &width, &height);
    auto* label = new vekText;
    // The label gets the plane the button has at this moment.
    label->AssignPlane(m_poPlane);
    label->InitText(text, normalFont, width, height, x, y, m_iPriority + 1, m_uLabelAlignment, -1);
    label->SetMarginsTopLeft(leftMargin, topMargin);
    m_poLabel = label;
    // The label of a hidden button is left unshown until Show() brings up both.
    if (IsVisible())
        m_poLabel->Show();
}

void vekButton::LayoutLabel()
{
    if (!m_poLabel)
        return;
    i32 x, y, width, height;
    InnerLabelBox(&x, &y, &width, &height);
    m_poLabel->SetWidth(width);
    m_poLabel->SetHeight(height);
    m_poLabel->SetPosition(x, y);
}

void vekButton::SetLabelText(const char* text)
{
    if (m_poLabel)
        m_poLabel->SetText(text);
}

void vekButton::SetLabelTextFitted(const char* text)
{
    if (m_poLabel)
        m_poLabel->SetTextFitted(text);
}

void vekButton::SetHotkey(char key) { m_cHotkey1 = Lower(key); }

void vekButton::SetHotkey2(char key) { m_cHotkey2 = Lower(key); }

void vekButton::SetDrawLevel(u8 level)
{
    SetLevel(level);
    if (m_poLabel)
        m_poLabel->SetDrawLevel(level);
}

const char* vekButton::GetLabelText() const { return m_poLabel ? m_poLabel->GetText() : ""; }

i32 vekButton::GetLabelFont() const { return m_poLabel ? m_poLabel->GetFont() : -1; }

void vekButton::MoveLabel(i32 dx, i32 dy)
{
    // The shift is not stored, so the next LayoutLabel, for example from SetPosition, undoes it.
    if (m_poLabel)
        m_poLabel->SetPosition(m_poLabel->GetLeft() + dx, m_poLabel->GetTop() + dy);
}

void vekButton::SetLabelHighlight(bool on)
{
    // Lasts until the next UpdateCel, which sets the font of the current state again.
    if (m_poLabel)
        m_poLabel->SetFont(on ? m_iPressedFont : m_iNormalFont, -1, kDefaultTextColor);
}

void vekButton::SetLabelAlignment(u32 flags)
{
    // Changes the present label only; a later SetLabel starts again from m_uLabelAlignment.
    if (m_poLabel)
        m_poLabel->SetAlignment(flags);
}

void vekButton::SetLabelMargins(i32 left, i32 top)
{
    if (m_poLabel)
        m_poLabel->SetMarginsTopLeft(left, top);
}

void vekButton::SetLabelLineHeight(i32 height)
{
    if (m_poLabel)
        m_poLabel->SetLineHeight(height);
}

void vekButton::SetRepeat(i32 delay, i32 rate)
{
    m_iRepeatDelay = delay;
    m_iRepeatRate = rate;
}

void vekButtonRepeatScript::HandleState()
{
    auto* button = static_cast<vekButton*>(GetClient());
    switch (GetState()) {
    case 0:
        // With delay 30 and rate 5 the clicks come 30, 65 and 100 ticks after the press, because
        // each round passes through this wait again.
        SetValueAndWait(1, button->GetRepeatDelay());
        break;
    case 1:
        // The next state is set before the click, since a click handler may hide or disable the
        // button, and both drop this script through SetScript(nullptr).
        SetValueAndWait(0, button->GetRepeatRate());
        if (button->IsEnabled() && button->IsVisible()) {
            if (m_bRightClick)
                button->RightClick();
            else
                button->Click();
        }
        break;
    default:
        break;
    }
}
