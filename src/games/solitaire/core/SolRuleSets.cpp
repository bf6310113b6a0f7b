#include "games/solitaire/core/SolRuleSets.h"

#include "base/Assert.h"
#include "games/solitaire/core/SolSettings.h"
#include "games/solitaire/rules/AcesUp.h"
#include "games/solitaire/rules/BakersDozen.h"
#include "games/solitaire/rules/Baroness.h"
#include "games/solitaire/rules/BelCastle.h"
#include "games/solitaire/rules/Bowling.h"
#include "games/solitaire/rules/Canfield.h"
#include "games/solitaire/rules/Clock.h"
#include "games/solitaire/rules/CribSquare.h"
#include "games/solitaire/rules/Eagle.h"
#include "games/solitaire/rules/Eight.h"
#include "games/solitaire/rules/Eliminator.h"
#include "games/solitaire/rules/Fortress.h"
#include "games/solitaire/rules/FreeCell.h"
#include "games/solitaire/rules/Gaps.h"
#include "games/solitaire/rules/Golf.h"
#include "games/solitaire/rules/Klondike.h"
#include "games/solitaire/rules/Nestor.h"
#include "games/solitaire/rules/Penguin.h"
#include "games/solitaire/rules/PokrSquare.h"
#include "games/solitaire/rules/Pyramid.h"
#include "games/solitaire/rules/Scorpion.h"
#include "games/solitaire/rules/SeaHaven.h"
#include "games/solitaire/rules/Slide.h"
#include "games/solitaire/rules/Spider.h"
#include "games/solitaire/rules/Triplets.h"
#include "games/solitaire/rules/TwoPkSpider.h"
#include "games/solitaire/rules/Yukon.h"

#include <array>

namespace {

constexpr const char* kSource = "card\\solroom";

// The built rule sets' rows; the others stay empty.
std::array<SolRuleSetRow, SOL_NUM_GAMES>& Rows()
{
    static std::array<SolRuleSetRow, SOL_NUM_GAMES> rows = [] {
        std::array<SolRuleSetRow, SOL_NUM_GAMES> built{};
        built[CANFIELD_GAME_ID] = {&MakeCanfield, &Canfield::IsSoundBlock};
        built[EAGLE_GAME_ID] = {&MakeEagle, &Eagle::IsSoundBlock};
        built[KLONDIKE_GAME_ID] = {&MakeKlondike, &Klondike::IsSoundBlock,
                                   [] { return SolCounters{{"klondike-row", Klondike::GetRowCounter()}}; }};
        built[SPIDER_GAME_ID] = {&MakeSpider, &Spider::IsSoundBlock,
                                 [] { return SolCounters{{"spider-turn", Spider::GetTurn()}}; }};
        built[TWOPK_SPIDER_GAME_ID] = {&MakeTwoPkSpider, &TwoPkSpider::IsSoundBlock,
                                       [] { return SolCounters{{"twopk-turn", TwoPkSpider::GetTurn()}}; }};
        built[SCORPION_GAME_ID] = {&MakeScorpion, &Scorpion::IsSoundBlock,
                                   [] { return SolCounters{{"scorpion-turn", Scorpion::GetTurn()}}; }};
        built[GOLF_GAME_ID] = {&MakeGolf, &Golf::IsSoundBlock};
        built[ELIMINATOR_GAME_ID] = {&MakeEliminator, &Eliminator::IsSoundBlock};
        built[ACESUP_GAME_ID] = {&MakeAcesUp, &AcesUp::IsSoundBlock,
                                 [] { return SolCounters{{"acesup-turn", AcesUp::GetTurn()}}; }};
        built[YUKON_GAME_ID] = {&MakeYukon, &Yukon::IsSoundBlock};
        built[BARONESS_GAME_ID] = {&MakeBaroness, &Baroness::IsSoundBlock,
                                   [] { return SolCounters{{"baroness-cycle", Baroness::GetCycle()}}; }};
        built[CLOCK_GAME_ID] = {&MakeClock, &Clock::IsSoundBlock};
        built[GAPS_GAME_ID] = {&MakeGaps, &Gaps::IsSoundBlock};
        built[NESTOR_GAME_ID] = {&MakeNestor, &Nestor::IsSoundBlock};
        built[PYRAMID_GAME_ID] = {&MakePyramid, &Pyramid::IsSoundBlock};
        built[TRIPLETS_GAME_ID] = {&MakeTriplets, &Triplets::IsSoundBlock};
        built[BAKERSDOZEN_GAME_ID] = {&MakeBakersDozen, &BakersDozen::IsSoundBlock};
        built[BELCASTLE_GAME_ID] = {&MakeBelCastle, &BelCastle::IsSoundBlock};
        built[EIGHT_GAME_ID] = {&MakeEight, &Eight::IsSoundBlock};
        built[FORTRESS_GAME_ID] = {&MakeFortress, &Fortress::IsSoundBlock};
        built[FREECELL_GAME_ID] = {&MakeFreeCell, &FreeCell::IsSoundBlock};
        built[PENGUIN_GAME_ID] = {&MakePenguin, &Penguin::IsSoundBlock};
        built[SEAHAVEN_GAME_ID] = {&MakeSeaHaven, &SeaHaven::IsSoundBlock};
        built[POKRSQUARE_GAME_ID] = {&MakePokrSquare, &PokrSquare::IsSoundBlock};
        built[CRIBSQUARE_GAME_ID] = {&MakeCribSquare, &CribSquare::IsSoundBlock};
        built[SLIDE_GAME_ID] = {&MakeSlide, &Slide::IsSoundBlock};
        built[BOWLING_GAME_ID] = {&MakeBowling, &Bowling::IsSoundBlock};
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
