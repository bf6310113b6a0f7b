// The headless loop on the engine without the program plays many deals of the tests' rule set
// through the game's own operations, undoing now and then and saving, restoring and saving
// again, finds nothing wrong, and writes one transcript for one seed.
#include "base/Assert.h"
#include "base/MessageTexts.h"
#include "card/HeadlessEngine.h"
#include "card/HeadlessTable.h"
#include "games/solitaire/core/SolRuleSets.h"
#include "games/solitaire/core/SolSettings.h"
#include "games/solitaire/core/SolSimulator.h"
#include "games/solitaire/support/SolTestGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <regex>

namespace {

long assertions = 0;
std::vector<std::string> assertionTexts;

// The tests' rule set with what a real one adds to the loop: a winnable-deal search that tries a
// few deals, a count of the waste's passes, a stock-reset button once the stock is empty and a
// redeal offered once a deal.
class SolSimTestGame : public SolTestGame {
public:
    SolSimTestGame() : SolTestGame(1) {}
    void FindWinnableDeal() override
    {
        if (GetOption(SolSimWinnableBit(21)))
            searchTries = 3;
    }
    bool IsReDealAvailable() override { return !redealt && deck->moveCounter > 5; }
    void ReDeal() override { redealt = true; }
    void InitGame() override { redealt = false; }
    void OnStockReset() override
    {
        SolTestGame::OnStockReset();
        if (!undoing)
            ++passes;
    }
    // A move that gets somewhere (a card home, the waste's card played, a face-down card
    // uncovered), or a waste to turn back that has not been turned back since: shuffling runs
    // between the piles does not keep a game alive.
    bool MovesLeft() override
    {
        for (i32 p = 0; p <= kWaste; ++p) {
            SolHand* pile = GetHand(p);
            for (i32 k = 0; k < pile->Size(); ++k) {
                SolCard* card = pile->At(k);
                if (!IsPlayable(card))
                    continue;
                const bool uncovers = k >= 1 && !pile->At(k - 1)->IsFaceUp();
                if (p == kWaste || uncovers || (card == pile->GetTopCard() && FindFoundationFor(card) != -1))
                    return true;
            }
        }
        return stock && stock->Size() == 0 && GetHand(kWaste)->Size() > 0 && !stockRecycled;
    }
    bool redealt = false;
};

SolSimRuleSet TestRuleSetHooks()
{
    SolSimRuleSet hooks;
    hooks.moves = [](Solitaire_Game& game, std::vector<SolSimMove>& moves) {
        // The move a player would make first: one that turns a face-down card up, else a play
        // from the waste onto the tableau, else (with no card to send home) the stock's click or
        // its reset. The auto mover takes it; the random one ignores it.
        const auto uncovers = [](const SolSimMove& m) {
            const i32 k = m.card ? m.card->IndexInHand() : -1;
            return m.kind == SolSimMove::Drag && k >= 1 && !m.card->hand->At(k - 1)->IsFaceUp();
        };
        const auto fromWaste = [&](const SolSimMove& m) {
            return m.card && m.card->hand == game.GetStockTarget() && m.to >= 0 &&
                   game.GetHand(m.to)->GetLayout() == SOL_PILE_TABLEAU;
        };
        const auto home = [&](const SolSimMove& m) {
            return m.kind == SolSimMove::Click && m.to >= 0 && game.GetHand(m.to)->GetLayout() == SOL_PILE_FOUNDATION;
        };
        const auto stock = [](const SolSimMove& m) { return m.kind == SolSimMove::StockDeal; };
        auto best = std::find_if(moves.begin(), moves.end(), uncovers);
        if (best == moves.end())
            best = std::find_if(moves.begin(), moves.end(), fromWaste);
        if (best == moves.end() && std::none_of(moves.begin(), moves.end(), home))
            best = std::find_if(moves.begin(), moves.end(), stock);
        if (best != moves.end())
            best->marked = true;
        SolHand* waste = game.GetStockTarget();
        if (game.stock && game.stock->Size() == 0 && waste && waste->Size() > 0 && !game.gameOver) {
            moves.push_back(SolSimMove::Of(SolSimMove::Reset, nullptr, -1));
            moves.back().marked = std::none_of(moves.begin(), moves.end(), [](const SolSimMove& m) { return m.marked; }) &&
                                  std::none_of(moves.begin(), moves.end(), home);
        }
    };
    hooks.counters = [](Solitaire_Game& game) {
        return std::vector<std::pair<std::string, i32>>{{"passes", std::max(game.passes, 0)}};
    };
    return hooks;
}

// The engine without the program at play speed 0, a new player's record with Klondike chosen,
// and the tests' rule set standing in Klondike's row.
class SolSimulatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* source = std::getenv("ZELBO_SOURCE_DIR");
        ASSERT_TRUE(source && LoadStringsFromFile((std::string(source) + "/assets/strings.txt").c_str()));
        engine = std::make_unique<HeadlessEngine>(1);
        context = std::make_unique<HeadlessTableContext>(SOL_GAME_ID, SOL_SETTINGS_SIZE);
        context->playSpeed = 0;
        InitSolSettings(context->Settings());
        SetSolGameTypeIn(context->Settings(), 21);
        row21 = SetSolRuleSetRow(21, {[]() -> Solitaire_Game* { return new SolSimTestGame; }, &SolTestGame::IsSoundRegion});
        assertions = 0;
        assertionTexts.clear();
        SetAssertObserver([](const char* expression, const char* source, int line) {
            if (assertionTexts.size() < 5)
                assertionTexts.push_back(std::string(expression) + " " + source + ":" + std::to_string(line));
            ++assertions;
        });
    }
    void TearDown() override
    {
        SetAssertObserver(nullptr);
        SetSolRuleSetRow(21, row21);
        context.reset();
        engine.reset();
    }

    SolSimTotals Play(SolSimSettings settings, i32 deals)
    {
        engine->App().Seed(1);
        settings.ruleSet = TestRuleSetHooks();
        settings.tick = [this] { engine->Tick(); };
        SolSimulator sim([] { return MakeSolRuleSet(21); }, settings);
        sim.PlayDeals(deals);
        return sim.Totals();
    }

    std::unique_ptr<HeadlessEngine> engine;
    std::unique_ptr<HeadlessTableContext> context;
    SolRuleSetRow row21;
};

// Both movers on the same deals of seed 1: 200 in the ordinary run; ZELBO_SOL_SIM_DEALS asks for
// more (2000 take a quarter of an hour in the sanitizer build).
TEST_F(SolSimulatorTest, ManyDealsAtSeedOneFindNothingWrongAndTheAutoMoverWinsMore)
{
    const char* asked = std::getenv("ZELBO_SOL_SIM_DEALS");
    const i32 kDeals = asked ? std::max(1, std::atoi(asked)) : 200;
    SolSimSettings settings;
    settings.cap = 150;
    const SolSimTotals automatic = Play(settings, kDeals);
    settings.autoMover = false;
    const SolSimTotals random = Play(settings, kDeals);
    for (const SolSimTotals* t : {&automatic, &random}) {
        std::printf("%s: deals %d won %d stuck %d cap %d moves %ld (max %d) undos %ld stock %ld resets %ld "
                    "redeals %ld saves %ld\n",
                    t == &automatic ? "auto" : "random", t->deals, t->won, t->stuck, t->capped, t->moves, t->maxMoves,
                    t->undos, t->stockClicks, t->resets, t->redeals, t->saves);
        EXPECT_EQ(t->deals, kDeals);
        EXPECT_EQ(t->won + t->stuck + t->capped, kDeals);
        EXPECT_EQ(t->violationCount, 0);
        EXPECT_EQ(t->violations, std::vector<std::string>{});
        EXPECT_GT(t->saves, 0);
        EXPECT_GT(t->undos, 0);
        EXPECT_GT(t->resets, 0);
    }
    EXPECT_GT(random.redeals, 0);
    EXPECT_EQ(assertions, 0) << (assertionTexts.empty() ? "" : assertionTexts[0]);
    // Clearly more: at least twice as many wins, and more than a handful.
    EXPECT_GT(automatic.won, 2 * random.won);
    EXPECT_GT(automatic.won, kDeals / 100);
    // Every deal counted once in the player's statistics.
    EXPECT_EQ(GetSolGamesPlayed(21), 2 * kDeals);
    EXPECT_EQ(GetSolGamesWon(21), automatic.won + random.won);
}

// A short run's transcript: every line in one of its shapes, the deal's lines in their order,
// and the same seed writing the same lines again.
TEST_F(SolSimulatorTest, OneSeedWritesOneTranscriptOfTheCheckedShape)
{
    const auto run = [&] {
        // Each run from a new player's record, as a run of the simulator starts.
        InitSolSettings(context->Settings());
        SetSolGameTypeIn(context->Settings(), 21);
        SetSolOptionIn(context->Settings(), 21, SolSimWinnableBit(21), true);
        SolSimSettings settings;
        settings.cap = 150;
        settings.undoPercent = 10;
        settings.winnable = true;
        settings.autoMover = false;
        std::vector<std::string> lines;
        settings.transcript = [&](const std::string& line) { lines.push_back(line); };
        lines.push_back(SolSimHeaderLine(1, 6, settings));
        EXPECT_EQ(Play(settings, 6).violations, std::vector<std::string>{});
        return lines;
    };
    const std::vector<std::string> lines = run();
    EXPECT_EQ(run(), lines);

    const std::string card = "(#?(A|[2-9]|10|J|Q|K)[CDHS])";
    const std::string pile = "([tfdwr][0-9]+)";
    const std::string cards = "( " + card + ")*";
    const std::vector<std::pair<const char*, std::regex>> shapes = {
        {"sim", std::regex("sim solitaire-sim seed 1 deals 6 mover random cap 150 undo 10 savecheck 25")},
        {"game", std::regex("game [1-6] id 21 classic options [0-9a-f]{2}")},
        {"search", std::regex("search tries 3")},
        {"counter", std::regex("counter passes [0-9]+")},
        {"deck", std::regex("deck( (A|[2-9]|10|J|Q|K)[CDHS]){52}")},
        {"pile", std::regex("pile " + pile + cards)},
        {"stock", std::regex("stock [0-9]+( (A|[2-9]|10|J|Q|K)[CDHS])*")},
        {"score", std::regex("score -?[0-9]+")},
        {"move", std::regex("move [0-9]+ ((drag|click) " + pile + ":[0-9]+ [1-9][0-9]* (" + pile + "|none)" + cards +
                            "|stock [1-9][0-9]*" + cards + "|reset|redeal|undo)")},
        {"end", std::regex("end (won|stuck|cap) moves [0-9]+ score -?[0-9]+ time [0-9]+ [0-9]+ stats "
                           "[0-9]+ [0-9]+")},
    };
    std::map<std::string, i32> count;
    std::string previous;
    for (const std::string& line : lines) {
        const std::string word = line.substr(0, line.find(' '));
        const auto shape = std::find_if(shapes.begin(), shapes.end(), [&](const auto& s) { return word == s.first; });
        ASSERT_NE(shape, shapes.end()) << line;
        EXPECT_TRUE(std::regex_match(line, shape->second)) << line;
        // A deal starts game, search, counter, deck.
        const std::map<std::string, std::string> after = {{"search", "game"}, {"counter", "search"}, {"deck", "counter"}};
        if (after.count(word)) {
            EXPECT_EQ(previous.substr(0, previous.find(' ')), after.at(word)) << line;
        }
        ++count[word];
        if (word == "move")
            ++count[line.substr(line.find(' ', 5) + 1, line.find(' ', line.find(' ', 5) + 1) - line.find(' ', 5) - 1)];
        previous = line;
    }
    EXPECT_EQ(count["game"], 6);
    EXPECT_EQ(count["end"], 6);
    for (const char* kind : {"drag", "click", "stock", "undo", "reset", "redeal"})
        EXPECT_GT(count[kind], 0) << kind;
    // After the first deck line: every pile in hand-number order, the stock, the score.
    const auto deck = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("deck", 0) == 0; });
    ASSERT_NE(deck, lines.end());
    const i32 piles = Solitaire_Game::GetNumHands();
    ASSERT_LT(std::distance(deck, lines.end()), 100000);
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

// A table fault the loop must name: a pile past its capacity; every dealt card lies on the table.
TEST_F(SolSimulatorTest, APileOverItsCapacityIsAViolation)
{
    SetSolRuleSetRow(21, {[]() -> Solitaire_Game* {
                                      auto* game = new SolSimTestGame;
                                      game->CreateHands();
                                      game->GetHand(6)->capacity = 3;  // the deal gives it seven
                                      return game;
                                  },
                                  &SolTestGame::IsSoundRegion});
    SolSimSettings settings;
    settings.cap = 5;
    settings.positions = true;
    SolSimTotals t = Play(settings, 1);
    ASSERT_FALSE(t.violations.empty());
    EXPECT_NE(t.violations[0].find("pile 6 over its capacity after the deal"), std::string::npos) << t.violations[0];
    for (const std::string& text : t.violations)
        EXPECT_EQ(text.find("off the table"), std::string::npos) << text;
}

}  // namespace
