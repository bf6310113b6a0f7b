#pragma once
#include "Generators.h"

// The pictures of the Canasta table:
//   canastameld WxH face=COLOUR [label=TEXT ink=COLOUR]: a meld button in its four cels (normal,
//       pressed, disabled, lit), the label at its top; the rank buttons carry no label (the
//       rank is a picture of its own drawn over them).
//   canastacels WxH texts=A|B|... [ink=COLOUR size=N outline=COLOUR baseline=Y]: one transparent
//       cel a text, centred (or standing on row Y), with a one-pixel outline when one is given.
//   canastarack WxH: a partnership's wooden rack, a bar behind the meld buttons along its
//       bottom with the name plate at its right end standing above it; the rest is clear.
//   canastasign WxH text=T at=X,Y: a badge in all four cels (it shows as a disabled button),
//       placed by its margins.
//   pileoutline WxH: a card-sized dashed outline where a pile is empty; cels 1, 2, 4 and 6 mark a
//     discard, a foundation, a waste and a reserve.
bool CanastaMeldArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool CanastaCelsArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool CanastaRackArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool CanastaSignArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool PileOutlineArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
