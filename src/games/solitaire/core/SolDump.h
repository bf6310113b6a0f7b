#pragma once
// The table of a solitaire game written out as text, in the simulator's notation: a pile's name
// (its kind letter and hand number), the stock with its cards in turning order, and the whole
// state of a game at rest (every pile with its faces, the stock, the move counter, the score,
// whether the game is over, the passes, the rule set's own counters and the saved block in hex).
#include "base/Types.h"

#include <string>
#include <utility>
#include <vector>

class Solitaire_Game;

using SolCounters = std::vector<std::pair<std::string, i32>>;

// "t0", "f7", "d11", ...; "?" for a kind without a letter.
std::string SolPileName(Solitaire_Game& game, i32 pile);
// The pile's hand number from its name; -1 when the name is not one of the game's piles.
i32 SolPileFromName(Solitaire_Game& game, const std::string& name);
// The stock's size and its cards from the next one turned on; "0" without a stock.
std::string SolStockText(Solitaire_Game& game);
// The lines of the dump, without newlines.
std::vector<std::string> SolDumpLines(Solitaire_Game& game, const SolCounters& counters);
