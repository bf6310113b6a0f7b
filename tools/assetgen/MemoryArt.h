#pragma once
#include "Generators.h"

// The pictures of the Memory Match table:
//   memoryfaces WxH set=0..3: 20 cels, the 18 pictures of the set (cel = rank - 2) and the two
//       wild cards: set 0 sunny pictures, 1 shapes, 2 letters, 3 numbers, each on a bright disc.
//   memorybacks WxH: 8 cels, for each of the four backs the back and the card half turned.
//   memorypeek WxH: a friendly eye above the banner, placed by its margins.
//   memoryblackout WxH cels=N: the night falling over the grid, the stars coming out one cel at
//       a time, placed by its margins.
//   memorybanner WxH part=plaque|cards: the turn banner's plaque, or the pair of cards shown over
//       it, placed by their margins.
//   memorytitle WxH: the variation dialog's heading, placed by its margins.
//   memorychoice WxH first=x,y,w,h label1= second=x,y,w,h label2= [cards1=1 cards2=2]: the two
//       choice buttons, two cels each (normal, pressed), each with a fan of that many cards,
//       placed by their margins.
bool MemoryFaces(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool MemoryBacks(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool MemoryPeek(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool MemoryBlackout(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool MemoryBanner(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool MemoryChoice(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
bool MemoryTitle(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);
