#pragma once
#include "Generators.h"

// The Go Fish table's pictures.
//   underwater WxH part=P [kind=N] [pose=raised] [variant=N] [cels=N] [at=X,Y]: P is one of room,
//       foreground (clear across the fish's lanes), fish (kind 0..16: strokes left, turn, strokes
//       right, turn back), crab (walking; pose=raised lifts its claws, looping from cel 12),
//       bubbles, starfish, bottle (the go-fish cels, then resting, then lit; at=X,Y places it),
//       plaque and marker (four cels by seat), balloon (seven cels), back, highlight, sparkle.
bool UnderwaterArt(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
