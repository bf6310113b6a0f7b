// The simulator's modes on Klondike's rule object: a deal laid from a card order, a script of
// move lines replayed and the table dumped, a refused line named, and the rule set's own tests
// of score and result catching a rule object that lies about them.
#include "games/solitaire/core/SolDump.h"
#include "games/solitaire/core/SolSimulator.h"
#include "games/solitaire/rules/Klondike.h"
#include "games/solitaire/rules/SolRulesHarness.h"
#include "games/solitaire/rules/SolSimRules.h"

#include "card/CardCodes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Drives the headless simulator over Klondike with a fixed card order, so that dump, transcript
// and refusals can be compared with literal text. The fixture sets the option byte and the answer
// hook, and Sim builds a simulator whose transcript lines land in the fixture's vector. A test
// hands over the deal order before PlayScript, which lays the deal, replays the lines and returns
// the refused line or an empty string. Table and violations are read from the simulator
// afterwards, so it has to live until the last check.
constexpr i32 kDrawThree = 0x01;

// AC 2C .. KC AD .. KS in dealing order: the columns' first row AC-7C, the second 8C-KC, ...
std::vector<u16> SuitByRankOrder()
{
    std::vector<u16> codes;
    // The index splits into rank and suit: 0 gives 1 and 1, the ace of clubs, 13 gives 1 and 2,
    // the ace of diamonds, and 51 gives 13 and 4, the king of spades.
    for (i32 i = 0; i < 52; ++i)
        codes.push_back(MakeCard(i % 13 + 1, i / 13 + 1));
    return codes;
}

class SolSimModesTest : public SolRulesTest {
public:
    void SetUp() override
    {
        // The base set-up has to run first: it creates the settings written below and installs the
        // queued answers, which say no on an empty queue and are replaced here.
        SolRulesTest::SetUp();
        SetSolGameTypeIn(context->Settings(), KLONDIKE_GAME_ID);
        context->Settings()[SOL_OFFSET_OPTIONS + KLONDIKE_GAME_ID] = kDrawThree;
        SetMessageBoxHook(&SolSimAnswerYes);
    }
    // The maker is a parameter so that a test can pass a rule object with altered answers. The
    // fixture's own game pointer stays null here; the table is reached through the simulator's
    // Game().
    std::unique_ptr<SolSimulator> Sim(std::function<Solitaire_Game*()> make = [] { return MakeKlondike(); })
    {
        SolSimSettings settings;
        settings.ruleSet = SolSimRulesOf(KLONDIKE_GAME_ID);
        settings.transcript = [this](const std::string& line) { lines.push_back(line); };
        return std::make_unique<SolSimulator>(std::move(make), settings);
    }
    std::vector<std::string> lines;
};

TEST_F(SolSimModesTest, ADealOrderIsLaidRowByRowAndTheRestTurnsFromTheStock)
{
    auto sim = Sim();
    sim->SetDealOrder(SuitByRankOrder());
    EXPECT_EQ(sim->PlayScript({}), "");
    Solitaire_Game& g = *sim->Game();
    const std::vector<std::string> dump = SolDumpLines(g, {});
    // Seven tableau piles, four foundations, the waste and the stock make 13 lines. The rows use
    // up 7+6+5+4+3+2+1 = 28 cards, so the stock begins with the 29th, 3H. A # marks a card lying
    // face down.
    const std::vector<std::string> piles(dump.begin(), dump.begin() + 13);
    EXPECT_EQ(piles, (std::vector<std::string>{
                         "pile t0 AC", "pile t1 #2C 8C", "pile t2 #3C #9C AD", "pile t3 #4C #10C #2D 6D",
                         "pile t4 #5C #JC #3D #7D 10D", "pile t5 #6C #QC #4D #8D #JD KD",
                         "pile t6 #7C #KC #5D #9D #QD #AH 2H", "pile f7", "pile f8", "pile f9", "pile f10",
                         "pile d11", "stock 24 3H 4H 5H 6H 7H 8H 9H 10H JH QH KH AS 2S 3S 4S 5S 6S 7S 8S 9S "
                                     "10S JS QS KS"}));
}

TEST_F(SolSimModesTest, AScriptReplaysThroughTheRuleObjectAndTheDumpShowsTheWholeTable)
{
    auto sim = Sim();
    sim->SetDealOrder(SuitByRankOrder());
    // Moves 1, 2, 3 and 6 stand and the undo takes back move 4, hence the move counter of 4 below.
    // Two aces home make the score 2, and three cards turned leave 24 - 3 = 21 in the stock.
    // Taking 9C off t2 turns up 3C, which loses its #.
    const std::string refused = sim->PlayScript({
        "game 1 id 21 classic options 01",  // not a move: passed over
        "move 1 click t0:0 1 f7 AC",
        "move 2 click t2:2 1 f8 AD coins 1 0",  // a solver's coins do not count
        "move 3 stock 3 3H 4H 5H",
        "move 4 drag t2 1 t4 9C",  // a pile without the card's place: its top card
        "move 5 undo",
        "move 6 drag t2:1 1 t4 9C",
    });
    EXPECT_EQ(refused, "");
    Solitaire_Game& g = *sim->Game();
    std::vector<std::string> dump = SolDumpLines(g, GetSolRuleSetCounters(KLONDIKE_GAME_ID));
    ASSERT_FALSE(dump.empty());
    const std::string block = dump.back();
    dump.pop_back();
    EXPECT_EQ(dump, (std::vector<std::string>{
                        "pile t0", "pile t1 #2C 8C", "pile t2 3C", "pile t3 #4C #10C #2D 6D",
                        "pile t4 #5C #JC #3D #7D 10D 9C", "pile t5 #6C #QC #4D #8D #JD KD",
                        "pile t6 #7C #KC #5D #9D #QD #AH 2H", "pile f7 AC", "pile f8 AD", "pile f9", "pile f10",
                        "pile d11 3H 4H 5H", "stock 21 6H 7H 8H 9H 10H JH QH KH AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS",
                        "moveCounter 4", "score 2", "gameOver 0", "passes 0", "counter klondike-row 0"}));
    // The block is the game's saved block, byte for byte.
    std::vector<u8> saved(static_cast<size_t>(g.GetSaveGameSize()));
    g.SaveGame(saved.data());
    std::string hex = "block ";
    for (const u8 byte : saved) {
        char two[3];
        std::snprintf(two, sizeof two, "%02x", byte);
        hex += two;
    }
    EXPECT_EQ(block, hex);
    // The replay wrote the transcript's own lines for each move.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "move 1 click t0:0 1 f7 AC"), lines.end());
    // The script named t2 without a place and the transcript fills it in: once AD has left, t2
    // holds 3C and 9C, so the nine is at place 1.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "move 4 drag t2:1 1 t4 9C"), lines.end());
}

TEST_F(SolSimModesTest, TheFirstRefusedLineIsNamedAndEndsTheScript)
{
    // The last field is the whole line PlayScript gives back, or empty when the script runs
    // through. In the second case AC has already left t0, so the answer is the second line and not
    // the stock line after it.
    const struct {
        const char* name;
        std::vector<std::string> script;
        std::string refused;
    } cases[] = {
        {"a drag the rules refuse", {"move 1 drag t1:1 1 t2 8C"}, "move 1 drag t1:1 1 t2 8C"},
        {"a card that is not where the line says",
         {"move 1 click t0:0 1 f7 AC", "move 2 click t0:0 1 f8 AC", "move 3 stock 3 3H 4H 5H"},
         "move 2 click t0:0 1 f8 AC"},
        {"a stock turn naming other cards", {"move 1 stock 3 3H 5H 4H"}, "move 1 stock 3 3H 5H 4H"},
        {"a reset while the stock holds cards", {"move 1 reset"}, "move 1 reset"},
        {"an undo with nothing to undo", {"move 1 undo"}, "move 1 undo"},
        {"a refill the table did not make", {"move 1 refill t0 t1 AC"}, "move 1 refill t0 t1 AC"},
        {"a refill that holds is passed", {"move 1 click t0:0 1 f7 AC", "move 2 refill t0 f7 AC"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto sim = Sim();
        sim->SetDealOrder(SuitByRankOrder());
        EXPECT_EQ(sim->PlayScript(c.script), c.refused);
    }
}

// Klondike rule objects that lie: about the score, about a win, about a loss.
class ScoreOneHigh : public Klondike {
public:
    // Wrong from the start: no card is home and 1 is reported, so the violation is dated after the
    // deal and not after the move.
    i32 GetScore() override { return score + 1; }
};
class WonAtFirstCardHome : public Klondike {
public:
    // False on the deal and true once the click has sent AC home, so the violation is dated after
    // the scripted move.
    bool IsWon() override { return score >= 1; }
};
class LostWithAFullStock : public Klondike {
public:
    // Together the two answers claim a lost game, with no move on the table and no help from the
    // stock, while 24 cards still lie in it.
    bool MovesLeft() override { return false; }
    bool StockMayHelp() override { return false; }
};

TEST_F(SolSimModesTest, TheRuleSetsOwnTestsCatchAScoreAWinAndALossTheTableDoesNotHold)
{
    const struct {
        const char* name;
        std::function<Solitaire_Game*()> make;
        const char* violation;
    } cases[] = {
        {"the score", [] { return new ScoreOneHigh; }, "a score of 1 where the table counts 0 after the deal"},
        {"a win", [] { return new WonAtFirstCardHome; }, "a win the table does not hold after a scripted move"},
        {"a loss", [] { return new LostWithAFullStock; }, "a loss while the stock could still turn after a scripted move"},
        {"the plain rule set", [] { return MakeKlondike(); }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto sim = Sim(c.make);
        sim->SetDealOrder(SuitByRankOrder());
        sim->PlayScript({"move 1 click t0:0 1 f7 AC"});
        const std::vector<std::string>& found = sim->Totals().violations;
        // Null marks the plain rule set, which must give no violation; without it, a check that
        // complained about everything would pass too.
        if (!c.violation) {
            EXPECT_EQ(sim->Totals().violationCount, 0);
            continue;
        }
        ASSERT_FALSE(found.empty());
        EXPECT_NE(found[0].find(c.violation), std::string::npos) << found[0];
    }
}

}  // namespace
