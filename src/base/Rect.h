#pragma once
#include "base/Types.h"

// A rectangle {left, top, right, bottom}; right and bottom lie outside it.
struct Rect {
    i32 left = 0;
    i32 top = 0;
    i32 right = 0;
    i32 bottom = 0;
};
