#pragma once
// What each built rule set brings to the simulator's loop (its own moves and buttons, the mover's
// first choices, its counters and its independent tests of score and result), and the option
// bytes a run over every combination of its rules plays.
#include "base/Types.h"
#include "games/solitaire/core/SolSimulator.h"

#include <vector>

SolSimRuleSet SolSimRulesOf(i32 id);
// The one-deck stock, reserve and fan games' rules filled in; false for the other games.
bool SolSimOneDeckRules(i32 id, SolSimRuleSet& rules);
// Each combination of the rule bits but the winnable one over the byte's other bits; Klondike's
// four draw bits are one choice, so its four variants.
std::vector<u8> SolSimAllOptions(i32 id, u8 byte);

// The cards on the game's foundations, counted pile by pile.
i32 CountSolFoundationCards(Solitaire_Game& game);
// Whether every card of the deck lies on a foundation, each one built up in suit from its ace.
bool AreAllSolCardsHome(Solitaire_Game& game);
// The same for foundations that all start from one rank, the first card's, and turn the corner
// from king to ace.
bool AreAllSolCardsHomeRound(Solitaire_Game& game);
