#pragma once
#include "Generators.h"

// The pictures of the scrolling lists, spin boxes, sliders and drop-list buttons, in the house
// style. Buttons have four cels: normal, pressed, disabled, hover.
//   scrollarrow WxH dir=up|down|left|right: a scroll or spin arrow, 4 cels.
//   listthumb WxH [axis=vertical|horizontal]: a list's thumb with grip lines, 1 cel.
//   droplist WxH: the drop-list button with its down arrow at the right, 4 cels, opaque to the
//       bottom row where the list opens.
//   listframe WxH rows=X,Y,W,H groove=X,Y,W,H: the panel behind a list box, 1 cel.
//   highlight WxH: the bar behind a selected row, 1 cel.
//   spinframe WxH field=X,Y,W,H: the plaque behind a spin box, 1 cel.
//   ruler WxH groove=X,Y,W,H [ticks=N]: a slider's ruler, transparent but for groove and ticks.
//   pointer WxH: a slider's thumb pointing down at the groove, 1 cel.
bool ScrollArrow(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool ListThumb(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool DropListArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool ListFrame(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool RowHighlight(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool SpinFrame(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool SliderRuler(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool SliderThumbArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
