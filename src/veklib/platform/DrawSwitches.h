#pragma once

// The drawing's debug switches ("ShowColoredAlpha", "ShowDirtyRects"), off until the application
// reads them from its settings file at start-up; tests set them directly.
bool ShowColoredAlpha();
void SetShowColoredAlpha(bool on);
bool ShowDirtyRects();
void SetShowDirtyRects(bool on);
