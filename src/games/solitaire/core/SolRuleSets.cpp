#include "games/solitaire/core/SolRuleSets.h"

#include "base/Assert.h"
#include "games/solitaire/core/SolSettings.h"
#include "games/solitaire/rules/BakersDozen.h"
#include "games/solitaire/rules/BelCastle.h"
#include "games/solitaire/rules/Eight.h"
#include "games/solitaire/rules/Fortress.h"
#include "games/solitaire/rules/FreeCell.h"
#include "games/solitaire/rules/Klondike.h"
#include "games/solitaire/rules/Penguin.h"
#include "games/solitaire/rules/SeaHaven.h"

#include <array>

namespace {

constexpr const char* kSource = "card\\solroom";

// The built rule sets' rows; the others stay empty.
std::array<SolRuleSetRow, SOL_NUM_GAMES>& Rows()
{
    static std::array<SolRuleSetRow, SOL_NUM_GAMES> rows = [] {
        std::array<SolRuleSetRow, SOL_NUM_GAMES> built{};
        built[BAKERSDOZEN_GAME_ID] = {&MakeBakersDozen, &BakersDozen::IsSoundBlock};
        built[BELCASTLE_GAME_ID] = {&MakeBelCastle, &BelCastle::IsSoundBlock};
        built[EIGHT_GAME_ID] = {&MakeEight, &Eight::IsSoundBlock};
        built[FORTRESS_GAME_ID] = {&MakeFortress, &Fortress::IsSoundBlock};
        built[FREECELL_GAME_ID] = {&MakeFreeCell, &FreeCell::IsSoundBlock};
        built[KLONDIKE_GAME_ID] = {&MakeKlondike, &Klondike::IsSoundBlock,
                                   [] { return SolCounters{{"klondike-row", Klondike::GetRowCounter()}}; }};
        built[PENGUIN_GAME_ID] = {&MakePenguin, &Penguin::IsSoundBlock};
        built[SEAHAVEN_GAME_ID] = {&MakeSeaHaven, &SeaHaven::IsSoundBlock};
        return built;
    }();
    return rows;
}

bool IsGameId(i32 id) { return id >= 0 && id < SOL_NUM_GAMES; }

}  // namespace

Solitaire_Game* MakeSolRuleSet(i32 id)
{
    if (!IsGameId(id)) {
        VEK_ASSERT(false, kSource);
        return nullptr;
    }
    return Rows()[id].make ? Rows()[id].make() : nullptr;
}

bool IsSoundSolRuleSetRegion(i32 id, const u8* region, size_t size)
{
    return IsGameId(id) && Rows()[id].isSoundRegion && Rows()[id].isSoundRegion(region, size);
}

bool HasSolRuleSet(i32 id) { return IsGameId(id) && Rows()[id].make != nullptr; }

SolCounters GetSolRuleSetCounters(i32 id)
{
    return IsGameId(id) && Rows()[id].counters ? Rows()[id].counters() : SolCounters{};
}

SolRuleSetRow SetSolRuleSetRow(i32 id, SolRuleSetRow row)
{
    if (!IsGameId(id)) {
        VEK_ASSERT(false, kSource);
        return {};
    }
    const SolRuleSetRow before = Rows()[id];
    Rows()[id] = row;
    return before;
}
