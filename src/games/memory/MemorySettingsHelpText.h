#pragma once
// The help pane of Memory Match's settings page: the help of the control under the pointer, with
// the new-game notice while a change of that option would need a new game.
#include "veklib/vekText.h"

class MemorySettingsHelpText : public vekText {
public:
    // Sees every event the page is offered; claims none.
    void HandleEvent(vekEvent* event) override;
};
