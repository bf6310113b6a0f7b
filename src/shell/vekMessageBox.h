#pragma once
// The program's own message box: a small modal dialog in the program's pictures and fonts with
// a title, a message and one or two buttons, answering with the system box's result codes. It
// runs its own loop that only handles input and presents what changed, so the shell's frame
// (room script, characters, animations) stands still while it is up; the loop sleeps until
// input or the next tick, and ends when the program quits.
#include "base/Types.h"
#include "veklib/vekDialogBox.h"

class vekMessageBox : public vekDialogBox {
public:
    // A null parent means the shell's main plane.
    vekMessageBox(bool modal, vekPlane* parent);
    ~vekMessageBox() override = default;

    // Builds the box, waits for a button and closes it; the answer is then in result.
    void DoModal(const char* title, const char* message, u32 flags);
    void OnButtonClicked(i32 id) override;
    // The answer of a box that the program's quitting ends: the one that changes nothing (No,
    // Cancel, or the lone OK).
    static int AnswerWhenQuitting(u32 flags);

    bool done = false;
    int result = 0;
    int firstResult = 0;
    int secondResult = 0;
};

// Puts the program's message box in place of the system's for as long as a room exists; the
// engine's default link is replaced, any other link is left alone.
void UseProgramMessageBox();
