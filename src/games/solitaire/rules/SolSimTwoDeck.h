#pragma once
// The two-pack games' part of the simulator's rules: the mover's first choices, the buttons, and
// the table's own tests of their refills, stock targets, base ranks, scores and ends.
#include "base/Types.h"
#include "games/solitaire/core/SolSimulator.h"

// Fills in the rules of a two-pack game of id; other ids are left as they are.
void AddSolSimTwoDeckRules(i32 id, SolSimRuleSet& rules);
