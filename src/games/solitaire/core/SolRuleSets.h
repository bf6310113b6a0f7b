#pragma once
// The rule sets of the fifty solitaire games by id: how each is made, how a saved block's own
// region (the part before the common one) is checked before it is restored, and the counters a
// rule set keeps for the whole run. A row whose rule set does not exist yet makes nothing.
#include "base/Types.h"
#include "games/solitaire/core/SolDump.h"

#include <cstddef>

class Solitaire_Game;

struct SolRuleSetRow {
    Solitaire_Game* (*make)();
    bool (*isSoundRegion)(const u8* region, size_t size);
    SolCounters (*counters)() = nullptr;
};

// Null for an id outside 0..49 (reported) or a game without its rule set.
Solitaire_Game* MakeSolRuleSet(i32 id);
bool IsSoundSolRuleSetRegion(i32 id, const u8* region, size_t size);
bool HasSolRuleSet(i32 id);
// The rule set's run-long counters by name; none for most.
SolCounters GetSolRuleSetCounters(i32 id);
// Puts a row in place (tests); returns the one it replaces.
SolRuleSetRow SetSolRuleSetRow(i32 id, SolRuleSetRow row);
