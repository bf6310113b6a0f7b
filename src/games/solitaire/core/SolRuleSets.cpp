/*
 * Looks up a solitaire game's rule set by id in one table of function pointers: a maker, a check
 * for the rule set's own part of a saved block, and sometimes a counter reader. The table is built
 * on first use and shared by the lookups, so a row swapped in by SetSolRuleSetRow changes what
 * later calls find. An id is range-checked before it indexes the table, and an empty pointer gives
 * null, false or an empty result. Making a rule set and swapping a row report a bad id; the plain
 * queries answer it quietly.
 */
#include "games/solitaire/core/SolRuleSets.h"

#include "base/Assert.h"
#include "games/solitaire/core/SolSettings.h"
#include "games/solitaire/rules/AcesKings.h"
#include "games/solitaire/rules/AcesUp.h"
#include "games/solitaire/rules/Alhambra.h"
#include "games/solitaire/rules/BakersDozen.h"
#include "games/solitaire/rules/Baroness.h"
#include "games/solitaire/rules/Batsford.h"
#include "games/solitaire/rules/BelCastle.h"
#include "games/solitaire/rules/Betsy.h"
#include "games/solitaire/rules/Bowling.h"
#include "games/solitaire/rules/Bristol.h"
#include "games/solitaire/rules/Calculation.h"
#include "games/solitaire/rules/Canfield.h"
#include "games/solitaire/rules/Clock.h"
#include "games/solitaire/rules/CribSquare.h"
#include "games/solitaire/rules/Colorado.h"
#include "games/solitaire/rules/Eagle.h"
#include "games/solitaire/rules/Eight.h"
#include "games/solitaire/rules/ElevenUp.h"
#include "games/solitaire/rules/Eliminator.h"
#include "games/solitaire/rules/EuchreSol.h"
#include "games/solitaire/rules/Flower.h"
#include "games/solitaire/rules/Fortress.h"
#include "games/solitaire/rules/FortyThieves.h"
#include "games/solitaire/rules/FourSeasons.h"
#include "games/solitaire/rules/FreeCell.h"
#include "games/solitaire/rules/Fun.h"
#include "games/solitaire/rules/Gaps.h"
#include "games/solitaire/rules/Golf.h"
#include "games/solitaire/rules/Klondike.h"
#include "games/solitaire/rules/LaBelleLucie.h"
#include "games/solitaire/rules/MtOlympus.h"
#include "games/solitaire/rules/Nestor.h"
#include "games/solitaire/rules/Penguin.h"
#include "games/solitaire/rules/PokrSquare.h"
#include "games/solitaire/rules/Pyramid.h"
#include "games/solitaire/rules/RedBlack.h"
#include "games/solitaire/rules/Scorpion.h"
#include "games/solitaire/rules/SeaHaven.h"
#include "games/solitaire/rules/Shamrock.h"
#include "games/solitaire/rules/Slide.h"
#include "games/solitaire/rules/Spider.h"
#include "games/solitaire/rules/Strategy.h"
#include "games/solitaire/rules/Sultan.h"
#include "games/solitaire/rules/TakeTwo.h"
#include "games/solitaire/rules/Terrace.h"
#include "games/solitaire/rules/Triplets.h"
#include "games/solitaire/rules/Tritowers.h"
#include "games/solitaire/rules/TwoPkSpider.h"
#include "games/solitaire/rules/Yukon.h"
#include "games/solitaire/rules/Zip.h"

#include <array>

namespace {

constexpr const char* kSource = "card\\solroom";

// The built rule sets' rows; the others stay empty.
std::array<SolRuleSetRow, SOL_NUM_GAMES>& Rows()
{
    // Built once, on the first call, because the initializer of a static local runs a single time.
    // Callers get a reference to this same array, so a write through it lasts for the rest of the
    // run.
    static std::array<SolRuleSetRow, SOL_NUM_GAMES> rows = [] {
        // The empty braces null the pointers of a row, and that is how a game without an
        // assignment below is recognised: HasSolRuleSet tests make against null.
        std::array<SolRuleSetRow, SOL_NUM_GAMES> built{};
        // Two values leave the third pointer, counters, at its null default, so
        // GetSolRuleSetCounters gives an empty list for this game. The index is the id itself, so
        // the order of these assignments does not matter.
        built[CANFIELD_GAME_ID] = {&MakeCanfield, &Canfield::IsSoundBlock};
        built[EAGLE_GAME_ID] = {&MakeEagle, &Eagle::IsSoundBlock};
        // The lambda captures nothing and so converts to a plain function pointer. It asks for the
        // counter when it is called, not when the table is built, so the value is current.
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
        built[TRITOWERS_GAME_ID] = {&MakeTritowers, &Tritowers::IsSoundBlock};
        built[ELEVENUP_GAME_ID] = {&MakeElevenUp, &ElevenUp::IsSoundBlock};
        built[TAKETWO_GAME_ID] = {&MakeTakeTwo, &TakeTwo::IsSoundBlock};
        built[ZIP_GAME_ID] = {&MakeZip, &Zip::IsSoundBlock};
        built[FUN_GAME_ID] = {&MakeFun, &Fun::IsSoundBlock};
        built[FORTYTHIEVES_GAME_ID] = {&MakeFortyThieves, &FortyThieves::IsSoundBlock};
        built[BATSFORD_GAME_ID] = {&MakeBatsford, &Batsford::IsSoundBlock};
        built[COLORADO_GAME_ID] = {&MakeColorado, &Colorado::IsSoundBlock};
        built[REDBLACK_GAME_ID] = {&MakeRedBlack, &RedBlack::IsSoundBlock};
        built[SULTAN_GAME_ID] = {&MakeSultan, &Sultan::IsSoundBlock};
        built[ACESKINGS_GAME_ID] = {&MakeAcesKings, &AcesKings::IsSoundBlock};
        built[TERRACE_GAME_ID] = {&MakeTerrace, &Terrace::IsSoundBlock};
        built[ALHAMBRA_GAME_ID] = {&MakeAlhambra, &Alhambra::IsSoundBlock};
        built[MTOLYMPUS_GAME_ID] = {&MakeMtOlympus, &MtOlympus::IsSoundBlock,
                                    [] { return SolCounters{{"mtolympus-stock", MtOlympus::GetStockCounter()}}; }};
        built[BRISTOL_GAME_ID] = {&MakeBristol, &Bristol::IsSoundBlock,
                                  [] { return SolCounters{{"bristol-reserve", Bristol::GetReserveCounter()}}; }};
        built[CALCULATION_GAME_ID] = {&MakeCalculation, &Calculation::IsSoundBlock};
        built[BETSY_GAME_ID] = {&MakeBetsy, &Betsy::IsSoundBlock};
        built[STRATEGY_GAME_ID] = {&MakeStrategy, &Strategy::IsSoundBlock};
        built[FLOWER_GAME_ID] = {&MakeFlower, &Flower::IsSoundBlock};
        built[LABELLELUCIE_GAME_ID] = {&MakeLaBelleLucie, &LaBelleLucie::IsSoundBlock};
        built[SHAMROCK_GAME_ID] = {&MakeShamrock, &Shamrock::IsSoundBlock};
        built[FOURSEASONS_GAME_ID] = {&MakeFourSeasons, &FourSeasons::IsSoundBlock};
        built[BOWLING_GAME_ID] = {&MakeBowling, &Bowling::IsSoundBlock};
        built[EUCHRESOL_GAME_ID] = {&MakeEuchreSol, &EuchreSol::IsSoundBlock};
        return built;
    }();
    return rows;
}

// Guards the indexing: operator[] of std::array need not check its range, and a negative id would
// turn into a huge size_t.
bool IsGameId(i32 id) { return id >= 0 && id < SOL_NUM_GAMES; }

}  // namespace

// Calls the row's maker and hands its result on. A bad id is reported as well as answered with
// null; a row with no maker gives null without a report.
Solitaire_Game* MakeSolRuleSet(i32 id)
{
    if (!IsGameId(id)) {
        VEK_ASSERT(false, kSource);
        return nullptr;
    }
    return Rows()[id].make ? Rows()[id].make() : nullptr;
}

// A missing check counts as a failed one, so a block is refused when its first part cannot be
// checked. IsSolSavedGameBad passes the size without the common part.
bool IsSoundSolRuleSetRegion(i32 id, const u8* region, size_t size)
{
    return IsGameId(id) && Rows()[id].isSoundRegion && Rows()[id].isSoundRegion(region, size);
}

// Tests for a maker without calling it, so nothing is created by asking. IsSolSavedGameBad uses
// this to turn down a game that could not be made.
bool HasSolRuleSet(i32 id) { return IsGameId(id) && Rows()[id].make != nullptr; }

SolCounters GetSolRuleSetCounters(i32 id)
{
    // The && binds tighter than the ?:, so both a bad id and a row without a counter function end
    // in the empty list.
    return IsGameId(id) && Rows()[id].counters ? Rows()[id].counters() : SolCounters{};
}

// A caller can undo a swap by passing the returned row back with the same id. After a bad id the
// table is unchanged and the returned row is empty.
SolRuleSetRow SetSolRuleSetRow(i32 id, SolRuleSetRow row)
{
    if (!IsGameId(id)) {
        VEK_ASSERT(false, kSource);
        return {};
    }
    // Copied by value before the write; a reference would show the new row after it.
    const SolRuleSetRow before = Rows()[id];
    Rows()[id] = row;
    return before;
}
