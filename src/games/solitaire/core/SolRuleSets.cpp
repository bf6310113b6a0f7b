#include "games/solitaire/core/SolRuleSets.h"

#include "base/Assert.h"
#include "games/solitaire/core/SolSettings.h"

namespace {

constexpr const char* kSource = "card\\solroom";

SolRuleSetRow rows[SOL_NUM_GAMES] = {};

bool IsGameId(i32 id) { return id >= 0 && id < SOL_NUM_GAMES; }

}  // namespace

Solitaire_Game* MakeSolRuleSet(i32 id)
{
    if (!IsGameId(id)) {
        VEK_ASSERT(false, kSource);
        return nullptr;
    }
    return rows[id].make ? rows[id].make() : nullptr;
}

bool IsSoundSolRuleSetRegion(i32 id, const u8* region, size_t size)
{
    return IsGameId(id) && rows[id].isSoundRegion && rows[id].isSoundRegion(region, size);
}

bool HasSolRuleSet(i32 id) { return IsGameId(id) && rows[id].make != nullptr; }

SolRuleSetRow SetSolRuleSetRow(i32 id, SolRuleSetRow row)
{
    if (!IsGameId(id)) {
        VEK_ASSERT(false, kSource);
        return {};
    }
    const SolRuleSetRow before = rows[id];
    rows[id] = row;
    return before;
}
