#pragma once
// The help pane some dialogs carry in a corner: an etched box titled "Help" with a text that
// tells what the control under the mouse pointer does. Each dialog derives its own pane, which
// knows the dialog's controls and their help texts.
#include "base/Types.h"
#include "veklib/vekGroupBox.h"

class vekEvent;
class vekText;

class HelpGroupBox : public vekGroupBox {
public:
    HelpGroupBox();
    ~HelpGroupBox() override;
    HelpGroupBox(const HelpGroupBox&) = delete;
    HelpGroupBox& operator=(const HelpGroupBox&) = delete;

    // The box in the dialog's plane (set it first with AssignPlane) and its empty text, one
    // priority above the box, inset by (textDx, textDy).
    void Create(i32 x, i32 y, i32 priority, i32 width, i32 height, u8 r1, u8 g1, u8 b1, u8 r2, u8 g2, u8 b2,
                const char* title, i32 titleFont, i32 textDx, i32 textDy, i32 textWidth, i32 textHeight,
                i32 textFont, bool filled, i32 id);
    // The dialogs' common look: title text 10, text font 35, the etched colours, not filled.
    void CreateStandard(i32 x, i32 y, i32 width, i32 height, i32 textDx, i32 textDy, i32 textWidth, i32 textHeight);
    void Show() override;
    void Hide() override;

    vekText* GetHelpText() const { return m_poText; }
    // The help of the control under the event; 0 clears the text on a mouse move and leaves it
    // for any other event. The event itself is never claimed.
    void ShowHelpFor(vekEvent* event, i32 textNumber);

private:
    vekText* m_poText;  // owned
};
