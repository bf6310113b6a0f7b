#pragma once
#include "Generators.h"

// The pictures of the Euchre table:
//   suitbutton WxH suit=S: a suit symbol on a cream plaque as a button, 4 cels: normal, pressed,
//       disabled (greyed), hover; cel 0 is the plain suit picture.
bool SuitButtonArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
