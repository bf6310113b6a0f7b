#include "veklib/platform/DrawSwitches.h"

namespace {
bool g_showColoredAlpha = false;
bool g_showDirtyRects = false;
} // namespace

bool ShowColoredAlpha() { return g_showColoredAlpha; }
void SetShowColoredAlpha(bool on) { g_showColoredAlpha = on; }
bool ShowDirtyRects() { return g_showDirtyRects; }
void SetShowDirtyRects(bool on) { g_showDirtyRects = on; }
