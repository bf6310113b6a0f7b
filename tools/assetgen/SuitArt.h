#pragma once
#include "Generators.h"

// Small pictures of the card tables:
//   suit WxH suit=clubs|diamonds|hearts|spades [plaque=0|1]: one suit symbol, on a cream plaque
//       with a gold rim unless plaque=0; 1 cel.
//   marker WxH shape=dot|star|ring: a point marker (a gold dot), a winner's star, or a gold ring
//       (at=X,Y stands it that far from its placement point); 1 cel.
// A suit symbol (clubs, diamonds, hearts or spades) filling the box (x, y, w, h), in the current
// source.
void DrawSuit(cairo_t* cr, const std::string& suit, double x, double y, double w, double h);

bool SuitArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool MarkerArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
