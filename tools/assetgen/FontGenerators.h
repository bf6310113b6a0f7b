#pragma once
#include "Generators.h"

// The program's own fonts, drawn from DejaVu faces.
//   imagefont WIDTHxHEIGHT: an image font, 191 cels of HEIGHT rows and at most WIDTH columns;
//       codes 32-127 in cels 0-95, 161-255 in cels 96-190.
//   glyphsheet WIDTHxHEIGHT: a glyph sheet in rows of WIDTH pixels, glyphs HEIGHT high: as
//       "TEX " the sheet picture, as "FONT" the record of its glyph rectangles (sheet=NUMBER).
// Options: face (a font role of the style sheet), size (pixels), colour, shadow (a colour or
// none), spacing (the font's spacing, which the cels make room for), line (glyph sheets' line
// height).
bool ImageFont(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool GlyphSheet(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
