// The headless loop plays many deals of the tests' rule set through the game's own operations,
// undoing now and then and saving, restoring and saving again, and finds nothing wrong.
#include "games/solitaire/core/SolRuleSets.h"
#include "games/solitaire/core/SolSimulator.h"
#include "games/solitaire/support/SolTestGame.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

class SolSimulatorTest : public SolBuiltTest {};

SolSimTotals Play(bool autoMover, i32 deals)
{
    SolSimSettings settings;
    settings.autoMover = autoMover;
    settings.cap = 300;
    SolSimulator sim([] { return static_cast<Solitaire_Game*>(new SolTestGame); }, settings);
    sim.PlayDeals(deals);
    return sim.Totals();
}

TEST_F(SolSimulatorTest, ManyDealsPlayedByEitherMoverWithoutAViolation)
{
    constexpr i32 kDeals = 12;
    const SolSimTotals automatic = Play(true, kDeals);
    const SolSimTotals random = Play(false, kDeals);
    for (const SolSimTotals* t : {&automatic, &random}) {
        std::printf("%s: deals %d won %d stuck %d cap %d moves %ld (max %d) undos %ld stock %ld saves %ld\n",
                    t == &automatic ? "auto" : "random", t->deals, t->won, t->stuck, t->capped, t->moves, t->maxMoves,
                    t->undos, t->stockClicks, t->saves);
        EXPECT_EQ(t->deals, kDeals);
        EXPECT_EQ(t->violations, std::vector<std::string>{});
        EXPECT_GT(t->saves, 0);
        EXPECT_GT(t->undos, 0);
    }
}

}  // namespace
