#pragma once
#include "Generators.h"

// The pictures of the French Tarot table:
//   tarotveil WxH: a card-sized grey veil with a small red bar, laid over a hand card that may
//       not be played; one cel.
bool TarotVeilArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
