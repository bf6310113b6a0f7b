#pragma once
#include "Generators.h"

// Small framed illustrations of the dialogs, in the house style: a felt panel in a gold rim
// with one motif drawn on it.
//   icon WxH motif=players|options|help|speech|looks|done [at=X,Y]: 1 cel; with at= the
//       picture stands that far from its placement point.
bool IconArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
