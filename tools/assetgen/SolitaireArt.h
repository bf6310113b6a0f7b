#pragma once
#include "Generators.h"

// The solitaire table's own pictures:
//   solscore WxH panel=X,Y,W,H [title=1]: the result panel at the bottom of the table, in a box
//       the size of the table seen from the picture's placement point; with title=1 a band at its
//       top holds the result's title.
bool SolScoreArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
