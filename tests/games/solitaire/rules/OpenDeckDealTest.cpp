// The deals of the open-deck games over seeds and option sets, Baker's Dozen's kings moved to the
// bottom, and which option changes deal anew, which apply to the table as it lies, and that after
// a move none acts until the next deal.
#include "OpenDeckTestSupport.h"

#include "games/solitaire/rules/BakersDozen.h"
#include "games/solitaire/rules/BelCastle.h"
#include "games/solitaire/rules/Eight.h"
#include "games/solitaire/rules/Fortress.h"
#include "games/solitaire/rules/FreeCell.h"
#include "games/solitaire/rules/Penguin.h"
#include "games/solitaire/rules/SeaHaven.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST_F(OpenDeckTest, EachGameDealsItsPilesFaceUpOverSeedsAndOptions)
{
    const struct {
        i32 id;
        i32 options;
        i32 lastPile;
        std::vector<i32> counts;
    } cases[] = {
        {FREECELL_GAME_ID, 0, 15, {7, 7, 7, 7, 6, 6, 6, 6, 0, 0, 0, 0, 0, 0, 0, 0}},
        {FREECELL_GAME_ID, 1, 15, {7, 7, 7, 7, 6, 6, 6, 6, 0, 0, 0, 0, 0, 0, 0, 0}},
        {SEAHAVEN_GAME_ID, 0, 17, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 1, 1, 0, 0, 0, 0, 0, 0}},
        {SEAHAVEN_GAME_ID, 1, 17, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 1, 1, 0, 0, 0, 0, 0, 0}},
        {EIGHT_GAME_ID, 0, 19, {7, 7, 7, 7, 6, 6, 6, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {EIGHT_GAME_ID, 1, 19, {7, 7, 7, 7, 6, 6, 6, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {EIGHT_GAME_ID, 2, 19, {6, 6, 6, 6, 6, 6, 6, 6, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {EIGHT_GAME_ID, 7, 19, {6, 6, 6, 6, 6, 6, 6, 6, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {FORTRESS_GAME_ID, 0, 13, {6, 5, 5, 5, 5, 6, 5, 5, 5, 5, 0, 0, 0, 0}},
        {FORTRESS_GAME_ID, 3, 13, {6, 5, 5, 5, 5, 6, 5, 5, 5, 5, 0, 0, 0, 0}},
        {BELCASTLE_GAME_ID, 0, 11, {6, 6, 6, 6, 6, 6, 6, 6, 1, 1, 1, 1}},
        {PENGUIN_GAME_ID, 0, 17, {7, 7, 7, 7, 7, 7, 7, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0}},
        {PENGUIN_GAME_ID, 2, 17, {7, 7, 7, 7, 7, 7, 7, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0}},
        {BAKERSDOZEN_GAME_ID, 0, 16, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 0, 0, 0, 0}},
        {BAKERSDOZEN_GAME_ID, 1, 16, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        for (u32 seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(testing::Message() << "game " << c.id << " options " << c.options << " seed " << seed);
            Make(c.id, c.options);
            Deal(seed);
            EXPECT_EQ(Counts(0, c.lastPile), c.counts);
            i32 down = 0;
            for (i32 p = 0; p <= c.lastPile; ++p)
                down += FaceDown(p);
            EXPECT_EQ(down, c.id == BAKERSDOZEN_GAME_ID ? 13 * (c.options & 1 ? 2 : 1) : 0);
            EXPECT_EQ(game->deck->GetTop(), -1);
            EXPECT_EQ(ended, 0);
        }
    }
}

TEST_F(OpenDeckTest, BakersDozenShowsEveryFaceUpKingAtItsColumnsBottom)
{
    for (i32 options : {0, 1}) {
        for (u32 seed = 1; seed <= 3; ++seed) {
            Make(BAKERSDOZEN_GAME_ID, options);
            Deal(seed);
            for (i32 c = 0; c < 13; ++c) {
                SolHand& column = P(c);
                // The face-up kings lie lowest, then the cards dealt face down, then the rest.
                i32 k = 0;
                while (k < column.Size() && column.At(k)->IsFaceUp() && column.At(k)->GetRank() == 13)
                    ++k;
                for (; k < column.Size(); ++k)
                    EXPECT_FALSE(column.At(k)->IsFaceUp() && column.At(k)->GetRank() == 13)
                        << "seed " << seed << " column " << c << " at " << k;
                // A column whose king moved is laid again from its origin.
                const bool moved = column.At(0)->IsFaceUp() && column.At(0)->GetRank() == 13;
                for (k = 0; moved && k < column.Size(); ++k) {
                    EXPECT_EQ(column.At(k)->GetY(), column.homeY + 17 * k);
                    EXPECT_EQ(column.At(k)->GetPriority(), k + 5);
                }
            }
        }
    }
}

TEST_F(OpenDeckTest, BakersDozenPutsTheUpperOfTwoKingsLowestAndLeavesAFaceDownKing)
{
    Table(BAKERSDOZEN_GAME_ID, 0, {});
    SolCard* down = Lay(0, 7, kClubs, false);
    SolCard* lower = Lay(0, 13, kHearts);
    SolCard* five = Lay(0, 5, kSpades);
    SolCard* upper = Lay(0, 13, kSpades);
    SolCard* hiddenKing = Lay(1, 13, kDiamonds, false);
    SolCard* two = Lay(1, 2, kDiamonds);
    auto& bakers = static_cast<BakersDozen&>(*game);
    bakers.KingsToBottom();
    EXPECT_EQ(P(0).At(0), upper);
    EXPECT_EQ(P(0).At(1), lower);
    EXPECT_EQ(P(0).At(2), down);
    EXPECT_EQ(P(0).At(3), five);
    EXPECT_EQ(P(1).At(0), hiddenKing);
    EXPECT_EQ(P(1).At(1), two);
    // The card laid face down turns up once it is the top card.
    ASSERT_TRUE(Drag(five, 1) == false);
    EXPECT_FALSE(down->IsFaceUp());
}

// Two face-up kings dealt over two face-down cards: the kings go under them, and the one left on
// top shows its face, so that it can be played and nothing is built on a hidden card.
TEST_F(OpenDeckTest, BakersDozenTurnsUpAFaceDownCardTheKingsLeaveOnTop)
{
    Table(BAKERSDOZEN_GAME_ID, 1, {});
    SolCard* first = Lay(0, 7, kClubs, false);
    SolCard* second = Lay(0, 4, kDiamonds, false);
    Lay(0, 13, kHearts);
    Lay(0, 13, kSpades);
    static_cast<BakersDozen&>(*game).KingsToBottom();
    ASSERT_EQ(P(0).GetTopCard(), second);
    EXPECT_TRUE(second->IsFaceUp());
    EXPECT_FALSE(first->IsFaceUp());
    EXPECT_EQ(P(0).At(0)->GetRank(), 13);
    EXPECT_EQ(P(0).At(1)->GetRank(), 13);
}

TEST_F(OpenDeckTest, PenguinLaysTheBaseCardsAndScoresThree)
{
    for (i32 options : {0, 2}) {
        for (u32 seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(testing::Message() << "options " << options << " seed " << seed);
            Make(PENGUIN_GAME_ID, options);
            Deal(seed);
            const i32 base = P(14).At(0)->GetRank();
            EXPECT_EQ(P(15).At(0)->GetRank(), base);
            EXPECT_EQ(P(16).At(0)->GetRank(), base);
            EXPECT_EQ(P(17).Size(), 0);
            EXPECT_EQ(game->score, 3);
            for (i32 f = 14; f < 18; ++f)
                EXPECT_EQ(P(f).emptyRank, base);
            if (options & 2) {
                EXPECT_EQ(P(0).At(0)->GetRank(), base) << "the fourth heads column 0";
            }
            // Only the fourth base card is left to start foundation 17.
            for (i32 c = 0; c < 7; ++c)
                for (i32 k = 0; k < P(c).Size(); ++k)
                    EXPECT_EQ(P(17).CanAccept(P(c).At(k)), P(c).At(k)->GetRank() == base && k + 1 == P(c).Size());
        }
    }
}

TEST_F(OpenDeckTest, BelCastleStartsEachFoundationWithItsAceAndScoresFour)
{
    for (i32 options : {0, 1}) {
        for (u32 seed = 1; seed <= 3; ++seed) {
            Make(BELCASTLE_GAME_ID, options);
            Deal(seed);
            const i32 suits[] = {kSpades, kClubs, kDiamonds, kHearts};
            for (i32 f = 8; f < 12; ++f) {
                ASSERT_EQ(P(f).Size(), 1);
                EXPECT_EQ(P(f).At(0)->GetRank(), 1);
                EXPECT_EQ(P(f).At(0)->GetSuit(), suits[f - 8]);
                EXPECT_EQ(P(f).buildRule, options ? 4 : 1);
            }
            EXPECT_EQ(game->score, 4);
        }
    }
}

TEST_F(OpenDeckTest, BelCastleBuildsHomeRegardlessOfSuitUnlessTheOptionAsks)
{
    for (i32 options : {0, 1}) {
        Table(BELCASTLE_GAME_ID, options, {{8, 1, kSpades}, {11, 1, kHearts}, {0, 2, kHearts}});
        EXPECT_EQ(P(8).CanAccept(Top(0)), options == 0);
        EXPECT_TRUE(P(11).CanAccept(Top(0)));
    }
}

TEST_F(OpenDeckTest, FortressFixesTheBaseRankWithItsFirstCardHomeAndUndoKeepsIt)
{
    Table(FORTRESS_GAME_ID, 0, {{0, 7, kClubs}, {1, 7, kHearts}, {2, 8, kHearts}, {3, 5, kSpades}, {4, 13, kClubs}});
    ASSERT_TRUE(Drag(Top(0), 10));
    for (i32 f = 10; f < 14; ++f)
        EXPECT_EQ(P(f).emptyRank, 7);
    EXPECT_FALSE(P(11).CanAccept(Top(3))) << "a five does not start a foundation";
    EXPECT_TRUE(P(11).CanAccept(Top(1)));
    Undo();
    EXPECT_EQ(P(10).Size(), 0);
    EXPECT_EQ(P(10).emptyRank, 7) << "undo leaves the base rank fixed";
    EXPECT_FALSE(P(10).CanAccept(Top(3)));
    // Rows: one rank either way, any suit, king and ace neighbours.
    Table(FORTRESS_GAME_ID, 0, {{0, 1, kClubs}, {1, 13, kHearts}, {2, 5, kSpades}, {3, 4, kHearts}, {4, 6, kClubs}});
    EXPECT_TRUE(P(1).CanAccept(Top(0)));
    EXPECT_TRUE(P(0).CanAccept(Top(1)));
    EXPECT_TRUE(P(3).CanAccept(Top(2)));
    EXPECT_TRUE(P(4).CanAccept(Top(2)));
    EXPECT_FALSE(P(1).CanAccept(Top(2)));
    // The aces option: a seven no longer starts a foundation, and the climb turns the corner.
    Table(FORTRESS_GAME_ID, 1, {{0, 7, kClubs}, {1, 1, kClubs}});
    EXPECT_FALSE(P(10).CanAccept(Top(0)));
    EXPECT_TRUE(P(10).CanAccept(Top(1)));
    Table(FORTRESS_GAME_ID, 0, {{10, 12, kHearts}, {0, 13, kHearts}, {1, 1, kHearts}});
    SolHand::SetFoundationBaseRank(P(10).At(0));
    ASSERT_TRUE(Drag(Top(0), 10));
    EXPECT_TRUE(P(10).CanAccept(Top(1))) << "the ace follows the king";
}

// Which option deals anew before the first move, which changes the rules in place, and that
// after a move nothing happens until the next deal.
TEST_F(OpenDeckTest, OptionChangesBeforeTheFirstMoveDealAnewOrApplyInPlace)
{
    const struct {
        i32 id;
        i32 from;
        i32 to;
        bool redeal;
    } cases[] = {
        {FREECELL_GAME_ID, 0, 1, true},  {FREECELL_GAME_ID, 1, 0, true},   {SEAHAVEN_GAME_ID, 0, 1, true},
        {BAKERSDOZEN_GAME_ID, 0, 1, true}, {BAKERSDOZEN_GAME_ID, 1, 0, true}, {PENGUIN_GAME_ID, 0, 1, false},
        {PENGUIN_GAME_ID, 0, 2, true},   {PENGUIN_GAME_ID, 0, 4, true},    {PENGUIN_GAME_ID, 1, 0, false},
        {EIGHT_GAME_ID, 0, 1, false},    {EIGHT_GAME_ID, 0, 2, true},      {EIGHT_GAME_ID, 0, 4, true},
        {EIGHT_GAME_ID, 1, 0, false},    {BELCASTLE_GAME_ID, 0, 1, false}, {BELCASTLE_GAME_ID, 1, 0, false},
        {FORTRESS_GAME_ID, 0, 1, false}, {FORTRESS_GAME_ID, 0, 2, false},  {FORTRESS_GAME_ID, 3, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "game " << c.id << " " << c.from << " to " << c.to);
        Make(c.id, c.from);
        Deal(1);
        EXPECT_EQ(RedealsOnApply(c.id, c.to), c.redeal);
        // After a move: no new deal, and the rules stay as dealt.
        Make(c.id, c.from);
        Deal(1);
        const auto rules = [this] {
            std::vector<i32> all;
            for (i32 p = 0; p < Solitaire_Game::GetNumHands(); ++p)
                all.insert(all.end(), {P(p).emptyRule, P(p).buildRule});
            return all;
        };
        const std::vector<i32> before = rules();
        ASSERT_TRUE(MakeAMove());
        EXPECT_FALSE(RedealsOnApply(c.id, c.to));
        EXPECT_EQ(rules(), before);
    }
}

TEST_F(OpenDeckTest, TheRulesInPlaceActOnTheTableAsItLies)
{
    // Eight: an empty column refuses a queen and takes a king; cleared, it takes any card.
    Table(EIGHT_GAME_ID, 1, {{1, 13, kHearts}, {8, 12, kSpades}});
    EXPECT_FALSE(P(0).CanAccept(Top(8)));
    EXPECT_TRUE(P(0).CanAccept(Top(1)));
    EXPECT_FALSE(RedealsOnApply(EIGHT_GAME_ID, 0));
    EXPECT_TRUE(P(0).CanAccept(Top(8)));
    // Fortress: kings only in empty rows, then aces to start the foundations.
    Table(FORTRESS_GAME_ID, 0, {{1, 12, kHearts}, {2, 1, kSpades}});
    EXPECT_TRUE(P(0).CanAccept(Top(1)));
    EXPECT_FALSE(RedealsOnApply(FORTRESS_GAME_ID, 3));
    EXPECT_FALSE(P(0).CanAccept(Top(1)));
    EXPECT_FALSE(P(10).CanAccept(Top(1)));
    EXPECT_TRUE(P(10).CanAccept(Top(2)));
    // Beleaguered Castle: in suit at once.
    Table(BELCASTLE_GAME_ID, 0, {{8, 1, kSpades}, {0, 2, kHearts}});
    EXPECT_TRUE(P(8).CanAccept(Top(0)));
    EXPECT_FALSE(RedealsOnApply(BELCASTLE_GAME_ID, 1));
    EXPECT_FALSE(P(8).CanAccept(Top(0)));
}

TEST_F(OpenDeckTest, FreeCellGamesMoveOneCardAtATime)
{
    // A run in alternate colours stays: only the top card is picked up, whatever cells are free.
    Table(FREECELL_GAME_ID, 0, {{0, 9, kSpades}, {0, 8, kHearts}, {1, 10, kHearts}});
    EXPECT_FALSE(Drag(P(0).At(0), 1));
    EXPECT_EQ(P(1).Size(), 1);
    EXPECT_TRUE(Drag(Top(0), 8)) << "a free cell takes any card";
    EXPECT_FALSE(P(8).CanAccept(Top(1))) << "a full cell takes nothing";
    EXPECT_TRUE(P(2).CanAccept(Top(1))) << "an empty column takes any card";
    // Sea Haven: in suit only, and an empty column takes only a king.
    Table(SEAHAVEN_GAME_ID, 0, {{0, 7, kHearts}, {1, 6, kDiamonds}, {2, 6, kHearts}, {3, 12, kHearts}});
    EXPECT_FALSE(P(0).CanAccept(Top(1)));
    EXPECT_TRUE(P(0).CanAccept(Top(2)));
    EXPECT_FALSE(P(9).CanAccept(Top(3)));
    // Eight: the seven of hearts only on the eight of hearts.
    Table(EIGHT_GAME_ID, 0, {{0, 8, kHearts}, {1, 8, kDiamonds}, {2, 7, kHearts}});
    EXPECT_TRUE(P(0).CanAccept(Top(2)));
    EXPECT_FALSE(P(1).CanAccept(Top(2)));
}

}  // namespace
