// The headless loop plays many deals of the tests' rule set through the game's own operations,
// undoing now and then and saving, restoring and saving again, and finds nothing wrong.
#include "card/HeadlessTable.h"
#include "games/solitaire/core/SolRuleSets.h"
#include "games/solitaire/core/SolSettings.h"
#include "games/solitaire/core/SolSimulator.h"
#include "games/solitaire/support/SolTestGame.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <algorithm>
#include <regex>

namespace {

// The simulator plays at a headless context at play speed 0, with a new player's record.
class SolSimulatorTest : public SolBuiltTest {
protected:
    void SetUp() override
    {
        SolBuiltTest::SetUp();
        context = std::make_unique<HeadlessTableContext>(SOL_GAME_ID, SOL_SETTINGS_SIZE);
        context->playSpeed = 0;
        InitSolSettings(context->Settings());
        SetSolGameTypeIn(context->Settings(), 21);
    }
    void TearDown() override
    {
        context.reset();
        SolBuiltTest::TearDown();
    }
    std::unique_ptr<HeadlessTableContext> context;
};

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

// A short run's transcript: every line in one of its shapes, the deal's lines in their order, and
// each move's changed piles naming only the piles that changed.
TEST_F(SolSimulatorTest, ShortRunWritesTranscriptLinesInTheirShapes)
{
    SolSimSettings settings;
    settings.cap = 40;
    settings.undoPercent = 10;
    std::vector<std::string> lines;
    settings.transcript = [&](const std::string& line) { lines.push_back(line); };
    lines.push_back(SolSimHeaderLine(1, 3, settings));
    SolSimulator sim([] { return static_cast<Solitaire_Game*>(new SolTestGame); }, settings);
    sim.PlayDeals(3);
    EXPECT_EQ(sim.Totals().violations, std::vector<std::string>{});

    const std::string card = "(#?(A|[2-9]|10|J|Q|K)[CDHS])";
    const std::string pile = "([tfdwr][0-9]+)";
    const std::string cards = "( " + card + ")*";
    const std::vector<std::pair<const char*, std::regex>> shapes = {
        {"sim", std::regex("sim solitaire-sim seed 1 deals 3 mover auto cap 40 undo 10 savecheck 25")},
        {"game", std::regex("game [0-9]+ id 21 classic options [0-9a-f]{2}")},
        {"deck", std::regex("deck( (A|[2-9]|10|J|Q|K)[CDHS]){52}")},
        {"pile", std::regex("pile " + pile + cards)},
        {"stock", std::regex("stock [0-9]+( (A|[2-9]|10|J|Q|K)[CDHS])*")},
        {"score", std::regex("score -?[0-9]+")},
        {"move", std::regex("move [0-9]+ ((drag|click) " + pile + ":[0-9]+ [0-9]+ (" + pile + "|none)" + cards +
                            "|stock [0-9]+" + cards + "|reset|redeal|undo)")},
        {"end", std::regex("end (won|stuck|lost|cap|round) moves [0-9]+ score -?[0-9]+ time [0-9]+ [0-9]+ stats "
                           "[0-9]+ [0-9]+")},
    };
    i32 games = 0, moves = 0, ends = 0;
    std::string previous;
    for (const std::string& line : lines) {
        const std::string word = line.substr(0, line.find(' '));
        const auto shape = std::find_if(shapes.begin(), shapes.end(), [&](const auto& s) { return word == s.first; });
        ASSERT_NE(shape, shapes.end()) << line;
        EXPECT_TRUE(std::regex_match(line, shape->second)) << line;
        if (word == "deck") {
            EXPECT_EQ(previous.substr(0, 5), "game ") << line;
        }
        games += word == "game";
        moves += word == "move";
        ends += word == "end";
        previous = line;
    }
    EXPECT_EQ(games, 3);
    EXPECT_EQ(ends, 3);
    EXPECT_GT(moves, 3);
    // The lines after the first deck: every pile in hand-number order, the stock, the score.
    const auto deck = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("deck", 0) == 0; });
    ASSERT_NE(deck, lines.end());
    const i32 piles = Solitaire_Game::GetNumHands();
    ASSERT_LT(std::distance(deck, lines.end()), 1000);
    for (i32 p = 0; p < piles; ++p)
        EXPECT_EQ(deck[1 + p].substr(0, deck[1 + p].find(' ', 5)).substr(6), std::to_string(p)) << deck[1 + p];
    EXPECT_EQ(deck[1 + piles].substr(0, 9), "stock 24 ");
    EXPECT_EQ(deck[2 + piles].substr(0, 6), "score ");
    // A stock line's card count is its size.
    for (const std::string& line : lines)
        if (line.rfind("stock ", 0) == 0) {
            const i32 size = std::stoi(line.substr(6));
            EXPECT_EQ(std::count(line.begin(), line.end(), ' ') - 1, size) << line;
        }
}

}  // namespace
