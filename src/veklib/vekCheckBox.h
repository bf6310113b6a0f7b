#pragma once
#include "base/Types.h"
#include "veklib/vekButton.h"

// A button with a checked flag that toggles on each click. Its label stands beside the box at an
// offset from the box's placement point and is clickable too. Cels 0-3 show the four looks
// unchecked, 4-7 checked.
class vekCheckBox : public vekButton {
public:
    vekCheckBox();
    ~vekCheckBox() override = default;

    void OnLeftMouseUp(vekEvent* event) override;
    void OnRightMouseUp(vekEvent* event) override;
    // Over the label, or on the box's opaque pixels.
    bool ContainsEvent(vekEvent* event) override;
    // Changes the view only; the label stays where it is.
    void SetView(i32 viewNumber) override;
    // The last two arguments are the label's offset from the box.
    void SetLabel(const char* text, i32 normalFont, i32 pressedFont, i32 disabledFont, i32 hoverFont, i32 dx,
                  i32 dy) override;
    void SetLabelText(const char* text) override;
    void LayoutLabel() override;
    void UpdateCel() override;
    virtual void Toggle();
    virtual void Check();
    virtual void Uncheck();
    virtual void OnCheckChanged();

    bool IsChecked() const { return m_bChecked != 0; }
    void SetCels(i32 normal, i32 pressed, i32 disabled, i32 hover, i32 checkedNormal, i32 checkedPressed,
                 i32 checkedDisabled, i32 checkedHover);
    void SetDefaultCels() { SetCels(0, 1, 2, 3, 4, 5, 6, 7); }
    void SetLabelOffset(i32 dx, i32 dy);
    // The box's width plus its label's.
    i32 GetTotalWidth() const;

protected:
    void ReleaseAndToggle(vekEvent* event, bool right);
    void SizeLabelToText();

    u8 m_bChecked = 0;
    i32 m_aUncheckedCels[4] = {0, 1, 2, 3};
    i32 m_aCheckedCels[4] = {4, 5, 6, 7};
    i32 m_iLabelDx = 0;
    i32 m_iLabelDy = 0;
};
