#pragma once
#include "base/Types.h"

// The metrics of one font: its image, the pads added to every glyph's width and height, the
// spacing between characters and the line height. For a scalable face (line height below 0) the
// width pad holds a face-info id and the spacing a default point size.
struct vekFontMetrics {
    u32 imageNumber = 0;
    u16 widthPad = 0;
    u16 heightPad = 0;
    i16 spacing = 0;
    i16 lineHeight = 0;
};

// Font kinds, by what the font's row selects.
enum vekFontKind : i32 {
    kFontNone = 0,
    kFontGlyphSheet = 1,  // a "FONT" resource with a sheet image and glyph rectangles
    kFontImage = 2,       // a "TEX " image with one cel per character
    kFontFace = 3,        // an "FNTF" scalable face rendered into an "FNTS" sprite
};

constexpr i32 kFontTableSize = 138;

// The row of a font number; a number outside the table is reported and answers a zero row.
vekFontMetrics GetFontTableRow(i32 font);
// The kind a row selects.
vekFontKind FontKindOfRow(const vekFontMetrics& row);
// Replaces a row and answers the old one; the product's table never changes, tests add rows.
vekFontMetrics SetFontTableRow(i32 font, const vekFontMetrics& row);
