#pragma once
// The help pane of the shell's dialogs: an etched box titled "Help" whose text tells what the
// control under the pointer does. Each dialog derives its own pane, which knows its controls.
#include "veklib/platform/Types.h"
#include "veklib/vekGroupBox.h"

class vekText;

class HelpGroupBox : public vekGroupBox {
public:
    HelpGroupBox();
    ~HelpGroupBox() override;
    HelpGroupBox(const HelpGroupBox&) = delete;
    HelpGroupBox& operator=(const HelpGroupBox&) = delete;

    // The box and its (empty) text, one priority above the box, inset by (textDx, textDy). The
    // plane is the one set beforehand (SetPlane or AssignPlane).
    void Create(i32 x, i32 y, i32 priority, i32 width, i32 height, u8 red1, u8 green1, u8 blue1, u8 red2, u8 green2,
                u8 blue2, const char* title, u8 titleFont, i32 textDx, i32 textDy, i32 textWidth, i32 textHeight,
                i32 textFont, bool filled, i32 id);
    void Hide() override;
    void Show() override;

    vekText* GetHelpText() const { return m_poText; }

    // The pane of a dialog of the shell's look: title text 10 in font 72, the text in font 35,
    // the dialog's etched colours, not filled, shown.
    void CreateStandard(vekPlane* plane, i32 x, i32 y, i32 width, i32 height, i32 textWidth, i32 textHeight,
                        i32 textDx = 10, i32 textDy = 10);

protected:
    // The rule of every pane: the first control of the list that holds the event gives the text;
    // over none of them, a mouse move clears it and any other event leaves it. Null controls
    // are skipped. The event is never claimed.
    struct HelpLine {
        vekFeature* control;
        i32 text;
    };
    void ShowHelpFor(vekEvent* event, const HelpLine* lines, i32 count);

private:
    vekText* m_poText;  // owned
};
