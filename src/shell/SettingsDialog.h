#pragma once
// The settings dialog: the game's options page and the players page, built with the room's help.
#include "veklib/vekDialogBox.h"

class SettingsDialog : public vekDialogBox {
public:
    using vekDialogBox::vekDialogBox;
};
