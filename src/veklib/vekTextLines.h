#pragma once
// How a text's string wraps in its box: shared by the layout and the report of what a player
// cannot see, so that both count the same lines.
#include "base/Types.h"

#include <vector>

class vekText;

struct vekTextLine {
    i32 start;
    i32 end;
    i32 width;
};

// Every wrapped line of the string, the first one even when the string is empty.
std::vector<vekTextLine> WrappedLines(const vekText& text, const char* s);
