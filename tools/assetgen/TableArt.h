#pragma once
#include "Generators.h"

// Small pictures of the card tables.
//   labelbutton WxH text="..." [size=N] [at=X,Y]: the plaque button's four cels with its title
//       drawn in; with at=X,Y the cels' offsets place the button on the table.
//   emblem WxH text="..." [shape=disc|rect] [colour=C] [ink=C] [size=N] [cels=1|2] [fill=none]: a badge with
//       a glyph or word; with two cels the first is the faded look and the second the full one.
// The colour a key names (or the fallback's), false with the message when it is no colour of the
// style sheet.
bool ColourOption(const ResourceSpec& spec, const Style& style, const std::string& key, const std::string& fallback,
                  Colour* colour, std::string* error);
bool LabelButtonArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool EmblemArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
