#pragma once
#include "base/Types.h"
#include "veklib/vekPlane.h"

class vekGroupBox;
class vekText;

// The shell's dialog colours of an etched line: the shadow line and the highlight line a pixel
// below or right of it.
struct vekEtchedColours {
    u8 shadow[3] = {0, 0, 0};
    u8 highlight[3] = {0, 0, 0};
};
vekEtchedColours GetDialogEtchedColours();

// The plane every dialog derives from: a child of the main plane (or another plane), 640 x 480
// until its picture sizes it, usually modal, centred on the main plane, with etched lines in
// the shell's dialog colours.
class vekDialogBox : public vekPlane {
public:
    // A null parent means the main plane.
    vekDialogBox(bool modal, vekPlane* parent);
    ~vekDialogBox() override;

    // With claimsAllEvents set, every event handled is left claimed.
    void HandleEvent(vekEvent* event) override;

    void MoveTo(i32 x, i32 y) { vekPlane::MoveTo(x, y); }
    // Centres on the main plane, moved by (dx, dy) taken as signed 16-bit values; a title
    // then spans the dialog's width.
    void Center(i32 dx, i32 dy);
    // The title line at (x + 7, y + 3), 20 rows high and 20 pixels narrower than the dialog,
    // left-aligned and centred vertically. Called again, it re-initialises the same text.
    void SetTitle(const char* text, i32 font, i32 x, i32 y);
    vekText* GetTitle() const { return m_poTitle; }
    // A dark line at (x, y) and a light one a pixel down and right, priority 1.
    void DrawEtchedHLine(i32 x, i32 y, i32 length);
    void DrawEtchedVLine(i32 x, i32 y, i32 length);
    // A group box framed in the etched colours, not filled.
    vekGroupBox* AddEtchedGroupBox(vekGroupBox* box, i32 id, const char* title, i32 font, i32 width, i32 height,
                                   i32 x, i32 y, i32 priority);

    bool claimsAllEvents = false;

private:
    vekText* m_poTitle = nullptr;  // owned

    void AddEtchedLine(i32 x, i32 y, i32 width, i32 height, i32 lightDx, i32 lightDy);
};
