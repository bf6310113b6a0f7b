#pragma once
#include "Generators.h"

// A table background of 640 x 480 (or its preview at the picture's size): a surface (felt, wood,
// marble, leather, tiles, cloth, deck, sky), an optional rail and scattered decoration.
bool TableSurface(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
