#pragma once
// The French Tarot cards at the Tarot table's size: one sheet of 78 cels (spades, hearts,
// diamonds and clubs from 1 to the king, the 21 trumps, the Excuse), the eight backs a player may
// choose from and the fixed back the table shows.
#include "Canvas.h"

#include <vector>

namespace cardart {

constexpr int kTarotCardWidth = 60;
constexpr int kTarotCardHeight = 95;
constexpr int kTarotBackCount = 8;

std::vector<Image> DrawTarotSheet();
// Backs 0 to 7; the fixed back is back 0.
Image DrawTarotBack(int index);

} // namespace cardart
