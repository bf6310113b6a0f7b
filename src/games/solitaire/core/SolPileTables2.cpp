// The piles of games 9, 14, 18, 35-45, 48 and 49: their rows and their classes' makers.
#include "games/solitaire/core/SolPileRow.h"

SolPileGameList GetSolPileGamesSecond() { return {nullptr, 0}; }
