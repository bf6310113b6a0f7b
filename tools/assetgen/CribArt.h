#pragma once
#include "Generators.h"

// The pictures of the Cribbage table:
//   cribboard WxH: the wooden board with every hole of the game's two tracks (read from the
//       game's hole table), the start holes and the match rows, placed at (481, 0).
//   cribpeg WxH colour=red|blue cels=N: a peg standing in its hole (cel 0), lifting by steps
//       to the last cel.
//   cribmarker WxH colour=red|blue: the colour marker beside a player's hand.
bool CribBoardArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool CribPegArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool CribMarkerArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
