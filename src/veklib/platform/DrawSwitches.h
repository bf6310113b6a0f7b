#pragma once

// The drawing's debug switches ("ShowColoredAlpha", "ShowDirtyRects"), off by default. The
// application reads them from its settings file once at start-up (ReadDrawSwitches); tests set
// them directly.
void ReadDrawSwitches();
bool ShowColoredAlpha();
void SetShowColoredAlpha(bool on);
bool ShowDirtyRects();
void SetShowDirtyRects(bool on);
