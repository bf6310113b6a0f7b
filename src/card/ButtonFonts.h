#pragma once
// The fonts of a dialog button's label in its four looks; -1 takes the normal font (the hover
// look the pressed font).
#include "base/Types.h"

struct ButtonFonts {
    i32 normal, pressed, disabled, hover;
};
