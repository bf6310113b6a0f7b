// The saved blocks of Baroness, Pyramid, Nestor, Gaps, Triplets and Clock: written, restored on a
// fresh object to the same table and the same bytes, their own numbers where the layout puts
// them, and damaged ones refused.
#include "games/solitaire/rules/Baroness.h"
#include "games/solitaire/rules/Clock.h"
#include "games/solitaire/rules/Gaps.h"
#include "games/solitaire/rules/Nestor.h"
#include "games/solitaire/rules/Pyramid.h"
#include "games/solitaire/rules/SolRulesHarness.h"
#include "games/solitaire/rules/SolSimRules.h"
#include "games/solitaire/rules/Triplets.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Saves six solitaire games, restores them and compares the results, then checks single bytes of
// the blocks and the refusal of damaged ones. RoundTrip compares both the table text from TableNow
// and the bytes of two saves taken before and after a restore. Play brings a game past its deal
// with moves from the simulator's lists, so the mid-game blocks come from positions that play can
// reach. The last two tests use fixed byte offsets and depend on each game's block layout.
class ChoiceSaveTest : public SolRulesTest {
public:
    // The table without the lines a restore starts anew (the undo history, and the end of a
    // game, which a saved game is never at).
    std::vector<std::string> TableNow()
    {
        std::vector<std::string> lines;
        // rfind with position 0 matches only at the start of the line, and the blank after each
        // word keeps longer names that begin the same way.
        for (const std::string& line : Dump())
            if (line.rfind("moveCounter ", 0) != 0 && line.rfind("block ", 0) != 0 && line.rfind("gameOver ", 0) != 0)
                lines.push_back(line);
        return lines;
    }
    // Saved, restored and saved again: the same table and bytes (the play time aside).
    std::vector<u8> RoundTrip(const char* when)
    {
        const std::vector<u8> first = Save();
        EXPECT_FALSE(Bad(first)) << when;
        // The text is taken before Restore, which replaces the table it describes.
        const std::vector<std::string> shown = TableNow();
        Restore(first);
        EXPECT_EQ(TableNow(), shown) << when;
        const std::vector<u8> second = Save();
        // The common part closes the block, so its start is the size less SOL_COMMON_SIZE. The
        // four bytes of play time in it may differ between the two saves and are skipped.
        const size_t time = first.size() - SOL_COMMON_SIZE + SOL_COMMON_TIME;
        for (size_t i = 0; i < first.size(); ++i)
            if ((i < time || i >= time + 4) && first[i] != second[i]) {
                ADD_FAILURE() << when << " differs at " << i;
                // One differing byte is enough to fail, and stopping here avoids a failure for
                // each byte after it.
                break;
            }
        return first;
    }
    // A few of the simulator's own moves, each through the table.
    void Play(i32 moves)
    {
        for (i32 m = 0; m < moves && !game->gameOver; ++m) {
            std::vector<SolSimMove> open = ListSimulatorMoves(*game);
            SolSimRuleSet rules = SolSimRulesOf(Solitaire_Game::GameId());
            // A game's rule set adds its own moves to the general list. Not every rule set need
            // have such a function, so it is tested first.
            if (rules.moves)
                rules.moves(*game, open);
            // This points into open, so the list must not change between the choice and the move.
            SolSimMove* pick = nullptr;
            // The last rule-set move or click in the list wins, and a stock deal is taken only
            // when there is neither. A list of deal, click A, click B gives B; click A, deal gives
            // A.
            for (SolSimMove& move : open)
                if (move.kind == SolSimMove::RuleSet || move.kind == SolSimMove::Click ||
                    (move.kind == SolSimMove::StockDeal && !pick))
                    pick = &move;
            if (!pick)
                return;
            if (pick->kind == SolSimMove::RuleSet)
                pick->make();
            else if (pick->kind == SolSimMove::Click)
                Click(pick->card);
            else
                StockClick();
            Settle();
        }
    }
};

TEST_F(ChoiceSaveTest, EveryGameRoundTripsAtTheDealAndMidGame)
{
    for (const i32 id : {BARONESS_GAME_ID, PYRAMID_GAME_ID, NESTOR_GAME_ID, GAPS_GAME_ID, TRIPLETS_GAME_ID,
                         CLOCK_GAME_ID}) {
        Make(id);
        Deal(9);
        // The temporary string lives until the whole call ends, so the pointer stays good
        // throughout RoundTrip.
        RoundTrip(("deal of " + std::to_string(id)).c_str());
        Play(6);
        RoundTrip(("mid-game of " + std::to_string(id)).c_str());
    }
}

TEST_F(ChoiceSaveTest, TheOwnNumbersLieWhereTheLayoutPutsThem)
{
    Make(BARONESS_GAME_ID);
    Deal(1);
    EXPECT_EQ(Save()[208], 48);
    StockClick();
    // The countdown falls by one for each of the five piles dealt to: 48 - 5 = 43.
    EXPECT_EQ(Save()[208], 43) << "five targets asked";
    Make(GAPS_GAME_ID, 0x02);
    Deal(1);
    EXPECT_EQ(Save()[84], 0);
    game->ReDeal();
    EXPECT_EQ(Save()[84], 1);
    Make(PYRAMID_GAME_ID);
    Deal(1);
    const std::vector<u8> block = Save();
    SolHand& pyramid = P(0);
    // Cards 0 to 20 fill the first six rows (1 + 2 + ... + 6 = 21) and have two covering cards
    // each. Cards 21 to 27 are row 7.
    for (i32 n = 0; n < 21; ++n) {
        // The links are stored by the card's place in the deck, not in the pyramid: the live pair
        // at i and 52 + i, the dealt pair at 104 + i and 156 + i. At the deal both pairs are
        // equal.
        const i32 i = game->deck->IndexOf(pyramid.At(n));
        EXPECT_EQ(block[static_cast<size_t>(i)], game->deck->IndexOf(pyramid.At(n)->coveringCard1)) << n;
        EXPECT_EQ(block[static_cast<size_t>(52 + i)], game->deck->IndexOf(pyramid.At(n)->coveringCard2)) << n;
        EXPECT_EQ(block[static_cast<size_t>(104 + i)], block[static_cast<size_t>(i)]) << n;
        EXPECT_EQ(block[static_cast<size_t>(156 + i)], block[static_cast<size_t>(52 + i)]) << n;
    }
    const i32 last = game->deck->IndexOf(pyramid.At(27));
    EXPECT_EQ(block[static_cast<size_t>(last)], 0xFF) << "row 7 has no links";
    EXPECT_EQ(block[Pyramid::kWasteSpillByte], 0);
}

TEST_F(ChoiceSaveTest, DamagedBlocksAreRefused)
{
    struct Case {
        const char* name;
        i32 id;
        // The game is passed along because a damage may need to look up where a card's bytes lie.
        std::function<void(std::vector<u8>&, Solitaire_Game&)> damage;
    };
    // The two Baroness values lie just outside the range: the deal itself stores 48, so 49 is one
    // too many and 0 one too few.
    const Case cases[] = {
        {"Pyramid: a live link unlike its dealt one", PYRAMID_GAME_ID,
         [](std::vector<u8>& b, Solitaire_Game& g) {
             // The top card's first link is overwritten with its second. That is still a real
             // card, so only the comparison with the dealt link can refuse it.
             const i32 i = g.deck->IndexOf(g.GetHand(0)->At(0));
             b[static_cast<size_t>(i)] = b[static_cast<size_t>(52 + i)];
         }},
        {"Pyramid: a link past the deck", PYRAMID_GAME_ID,
         [](std::vector<u8>& b, Solitaire_Game&) { b[104] = 60; }},
        {"Gaps: passes 3", GAPS_GAME_ID, [](std::vector<u8>& b, Solitaire_Game&) { b[84] = 3; }},
        {"Gaps: a row without its 2", GAPS_GAME_ID, [](std::vector<u8>& b, Solitaire_Game&) { std::swap(b[13], b[14]); }},
        {"Gaps: a row short", GAPS_GAME_ID,
         [](std::vector<u8>& b, Solitaire_Game&) {
             b[12] = 0xFF;
         }},
        {"Baroness: countdown 0", BARONESS_GAME_ID, [](std::vector<u8>& b, Solitaire_Game&) { b[208] = 0; }},
        {"Baroness: countdown 49", BARONESS_GAME_ID, [](std::vector<u8>& b, Solitaire_Game&) { b[208] = 49; }},
        {"Clock: a card out of play the score does not count", CLOCK_GAME_ID,
         [](std::vector<u8>& b, Solitaire_Game&) { b[1] = 0xFF, b[2] = 0xFF, b[3] = 0xFF; }},
        {"Nestor: a card twice", NESTOR_GAME_ID, [](std::vector<u8>& b, Solitaire_Game&) { b[100] = b[52]; }},
        {"Triplets: a byte short", TRIPLETS_GAME_ID, [](std::vector<u8>& b, Solitaire_Game&) { b.pop_back(); }},
    };
    for (const Case& c : cases) {
        Make(c.id);
        Deal(2);
        std::vector<u8> block = Save();
        // The untouched block must pass first, or a refusal afterwards would say nothing about the
        // damage.
        ASSERT_FALSE(Bad(block)) << c.name;
        c.damage(block, *game);
        EXPECT_TRUE(Bad(block)) << c.name;
    }
}

}  // namespace
