#pragma once
// What each built rule set brings to the simulator's loop (its own moves and buttons, the mover's
// first choices, its counters and its independent tests of score and result), and the option
// bytes a run over every combination of its rules plays.
#include "base/Types.h"
#include "games/solitaire/core/SolSimulator.h"

#include <vector>

SolSimRuleSet SolSimRulesOf(i32 id);
// Each combination of the rule bits but the winnable one over the byte's other bits; Klondike's
// four draw bits are one choice, so its four variants.
std::vector<u8> SolSimAllOptions(i32 id, u8 byte);

// The cards on the game's foundations, counted pile by pile.
i32 CountSolFoundationCards(Solitaire_Game& game);
// Whether every card of the deck lies on a foundation, each one built up in suit from its ace.
bool AreAllSolCardsHome(Solitaire_Game& game);
