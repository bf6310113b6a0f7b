#pragma once
// A part of the table put at its place only when it stands elsewhere: a move asks for both
// places to be redrawn, even a move to where it is, so a still table laid out again redraws
// nothing. A view is placed by its hot spot, anything else by its rectangle's corner.
#include "base/Types.h"

class vekFeature;

void MoveFeature(vekFeature* part, i32 x, i32 y);
