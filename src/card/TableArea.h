#pragma once
// The part of the picture a table's dialogs keep to: above the menu bar.
#include "base/Types.h"

// The first row of the menu bar, or the main plane's height where no bar is placed.
i32 GetTableAreaBottom();
