#pragma once
// The random seat's play: still a computer seat to the rest of the program, it picks uniformly
// among its legal cards.
#include "card/CardCodes.h"

#include <functional>

// One of the hand's cards (up to the first empty slot) that isLegal accepts, the index among
// them drawn by below(count); EMPTY_CARD, without a draw, when none is legal.
CardCode SimRandomLegalCard(const CardCode* hand, int size, const std::function<bool(CardCode)>& isLegal,
                            const std::function<int(int)>& below);
