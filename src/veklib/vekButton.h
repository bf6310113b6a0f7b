#pragma once
#include "base/Types.h"
#include "veklib/vekProp.h"
#include "veklib/vekScript.h"

class vekText;

// Looks of a button, each shown by its own cel.
enum vekButtonState : i32 {
    kButtonNormal = 0,
    kButtonPressed = 1,
    kButtonDisabled = 2,
    kButtonHover = 3,
};

// The push button and the base of every clickable sprite control. A press inside and a release
// inside make a click, reported to the plane by id; up to three hotkeys fire it; it may repeat
// its click while held. A label may lie over the opaque part of its cel.
class vekButton : public vekProp {
public:
    vekButton();
    ~vekButton() override;

    bool AcceptsEvent(vekEvent* event) override;
    void OnLeftMouseDown(vekEvent* event) override;
    void OnRightMouseDown(vekEvent* event) override;
    void OnLeftMouseUp(vekEvent* event) override;
    void OnRightMouseUp(vekEvent* event) override;
    void OnMouseMove(vekEvent* event) override;
    void OnKeyPress(vekEvent* event) override;
    bool CanKeyPress(vekEvent* event) override;
    void SetPosition(i32 x, i32 y) override;
    void SetPriority(i32 priority) override;
    void Hide() override;
    void Show() override;

    virtual void Click();
    virtual void RightClick();
    // The view change, then the label follows the new cel.
    virtual void SetView(i32 viewNumber);
    virtual void Enable();
    virtual void Disable();
    virtual void SetEnabled(bool enabled);
    virtual void SetState(i32 state);
    // Fonts of -1: pressed and disabled take the normal font, hover the pressed one.
    virtual void SetLabel(const char* text, i32 normalFont, i32 pressedFont, i32 disabledFont, i32 hoverFont,
                          i32 leftMargin, i32 topMargin);
    virtual void SetLabelText(const char* text);
    virtual void SetLabelTextFitted(const char* text);
    // Sizes and places the label over the opaque part of the current cel.
    virtual void LayoutLabel();
    // The cel and label font of the current state, unless the cel is locked.
    virtual void UpdateCel();

    void SetCels(i32 normal, i32 pressed, i32 disabled, i32 hover);
    void SetDefaultCels() { SetCels(0, 1, 2, 3); }
    bool IsEnabled() const { return m_bEnabled != 0; }
    // Hotkeys 1 and 2 are lower-cased and click; hotkey 3 is kept as given and right-clicks.
    void SetHotkey(char key);
    char GetHotkey() const { return m_cHotkey1; }
    void SetHotkey2(char key);
    void SetHotkey3(char key) { m_cHotkey3 = static_cast<signed char>(key); }
    void SetDrawLevel(u8 level);
    i32 GetState() const { return m_iState; }
    const char* GetLabelText() const;
    i32 GetLabelFont() const;
    vekText* GetLabel() const { return m_poLabel; }
    void MoveLabel(i32 dx, i32 dy);
    void SetLabelHighlight(bool on);
    void SetLabelAlignment(u32 flags);
    void SetLabelMargins(i32 left, i32 top);
    void SetLabelLineHeight(i32 height);
    void LockCel() { m_bCelLocked = 1; }
    void UnlockCel() { m_bCelLocked = 0; }
    bool IsCelLocked() const { return m_bCelLocked != 0; }
    // Ticks before the first repeat and after each; a delay of -1 turns repeating off.
    void SetRepeat(i32 delay, i32 rate);
    i32 GetRepeatDelay() const { return m_iRepeatDelay; }
    i32 GetRepeatRate() const { return m_iRepeatRate; }
    bool AcceptsDoubleClick() const { return m_bAcceptsDoubleClick != 0; }
    void SetAcceptsDoubleClick(bool on) { m_bAcceptsDoubleClick = on ? 1 : 0; }
    i32 GetCelOfState(i32 state) const { return m_aCels[state & 3]; }

protected:
    void ReportState(i32 state);
    // Press and release shared by both buttons; right selects the right click.
    void Press(vekEvent* event, bool right);
    void ReleaseIn(vekEvent* event, bool right);
    i32 FontOfState(i32 state) const;
    // Where a label over the opaque part of the current cel lies: x, y, width, height.
    void InnerLabelBox(i32* x, i32* y, i32* width, i32* height);

    vekText* m_poLabel = nullptr;  // owned
    i32 m_iState = kButtonNormal;
    i32 m_aCels[4] = {0, 1, 2, 3};
    u8 m_bEnabled = 1;
    signed char m_cHotkey1 = 0;
    signed char m_cHotkey2 = 0;
    signed char m_cHotkey3 = 0;
    i32 m_iRepeatDelay = -1;
    i32 m_iRepeatRate = -1;
    u8 m_bCelLocked = 0;
    u8 m_bRightButtonOn = 0;
    u8 m_bAcceptsDoubleClick = 1;
    i32 m_aInnerRect[4] = {0, 0, 0, 0};
    i32 m_iNormalFont = 2;
    i32 m_iHoverFont = 2;
    i32 m_iDisabledFont = 2;
    i32 m_iPressedFont = 2;
    u32 m_uLabelAlignment = 0x30;
};

// Repeats its button's click while the button is held: the first repeat comes the delay after
// the press, each further one delay + rate after the one before.
class vekButtonRepeatScript : public vekScript {
public:
    explicit vekButtonRepeatScript(bool rightClick) : m_bRightClick(rightClick ? 1 : 0) {}
    ~vekButtonRepeatScript() override = default;

    void HandleState() override;

private:
    u8 m_bRightClick;
};
