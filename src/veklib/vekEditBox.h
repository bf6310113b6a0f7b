#pragma once
#include "base/Types.h"
#include "veklib/vekProp.h"
#include "veklib/vekRect.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

// All editing works on a copy of this size: a typed text never passes 254 characters, and a
// text set from outside is cut to 255.
constexpr i32 kEditBufferSize = 256;
constexpr i32 kEditTypingLimit = 254;

// The one-line text entry field of the dialogs: a text the user edits with the keys and the
// mouse, with a blinking caret and a maximum length, over a background picture or a thin black
// frame. Every change of its text is reported to its plane. There is no selection of a range.
// Moving the box moves the text only; the background stays where it was placed.
class vekEditBox : public vekText {
public:
    vekEditBox();
    ~vekEditBox() override;

    bool AcceptsEvent(vekEvent* event) override;
    void OnLeftMouseDown(vekEvent* event) override;
    void OnRightMouseDown(vekEvent* event) override;
    void OnKeyPress(vekEvent* event) override;
    // Backspace, and every key without the control bit.
    bool CanKeyPress(vekEvent* event) override;
    void Init() override;
    using vekText::Init;
    void Hide() override;
    void Show() override;
    // Reported to the plane on every call, typed or not, changed or not.
    void SetText(const char* text) override;

    // Picture 0 puts a thin black frame around the text instead.
    void InitEditBox(i32 background, i32 x, i32 y, i32 font, const char* text, i32 width, i32 height, i32 textDx,
                     i32 textDy, i32 priority, u32 alignment, i32 id);
    void SetMaxLength(i32 length) { m_iMaxLength = length; }
    i32 GetMaxLength() const { return m_iMaxLength; }
    void Activate();
    void Deactivate();
    bool IsEditable() const { return m_bEditable; }
    void DeleteBackgroundRect();
    vekView* GetBackgroundView() const { return m_poBackgroundView; }
    vekRect* GetBackgroundRect() const { return m_poBackgroundRect; }
    vekProp* GetCaretProp() const { return m_poCaretProp; }

private:
    void MoveCaretTo(i32 index);
    void InsertCharacter(char character);

    bool m_bEditable = true;
    i32 m_iMaxLength = 0;
    vekView* m_poBackgroundView = nullptr;  // owned
    vekRect* m_poBackgroundRect = nullptr;  // owned
    vekProp* m_poCaretProp = nullptr;       // owned; runs the caret's blinking
};
