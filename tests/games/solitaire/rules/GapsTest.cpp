// Gaps through its rule object: the deal behind the four 2s, the fill rule strict and loose as a
// table, a move and its undo, the re-deal that keeps each row's run from its 2, and the score.
#include "games/solitaire/rules/Gaps.h"
#include "games/solitaire/rules/SolRulesHarness.h"

#include "card/CardViews.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Builds rows of known cards and checks which card may fill a gap, what a move, an undo and a
// re-deal leave behind, and how runs score. Rows completes a partly named layout to 52 cards, so a
// test names just the cards it depends on. Pick stands for a click: a card is chosen with one Pick
// and sent to a gap with a second one. A gap is itself a card, an ace with its own view, so
// filling it swaps two cards and each row keeps thirteen.
constexpr i32 kSpades = 0, kClubs = 1, kDiamonds = 2, kHearts = 3;
constexpr i32 kStrict = 0x01, kReDeals = 0x02;

class GapsTest : public SolRulesTest {
public:
    Gaps& G() { return static_cast<Gaps&>(*game); }
    // Pressing and releasing at one point inside the card makes a click without a drag; Settle
    // then lets the table come to rest before the caller looks at it.
    void Pick(SolCard* card)
    {
        card->Press(card->GetX() + 1, card->GetY() + 1, false);
        card->Release();
        Settle();
    }
    // Every card laid in the rows: the named ones first in their rows, the rest in deck order
    // after them, thirteen a row.
    void Rows(const std::vector<std::vector<std::pair<i32, i32>>>& start)
    {
        Bare();
        std::vector<SolCard*> rows[4];
        // Indexed by place in the deck, so a named card is not laid a second time when the rest
        // are dealt out.
        std::vector<bool> used(52, false);
        for (size_t r = 0; r < start.size(); ++r)
            for (const auto& [rank, suit] : start[r]) {
                SolCard* card = Card(rank, suit);
                rows[r].push_back(card);
                used[static_cast<size_t>(game->deck->IndexOf(card))] = true;
            }
        size_t r = 0;
        for (i32 i = 0; i < 52; ++i) {
            if (used[static_cast<size_t>(i)])
                continue;
            // Skips rows that are full. With 52 cards for 4 x 13 places r stays below 4, provided
            // no row is named with more than thirteen cards and no card is named twice.
            while (rows[r].size() == 13)
                ++r;
            rows[r].push_back(game->deck->At(i));
        }
        for (i32 row = 0; row < 4; ++row)
            for (SolCard* card : rows[row])
                Lay(row, card->GetRank(), card->GetSuit());
    }
};

TEST_F(GapsTest, TheDealPutsA2AtTheHeadOfEveryRowAndShowsTheAcesAsGaps)
{
    Make(GAPS_GAME_ID);
    Deal(6);
    for (i32 r = 0; r < 4; ++r) {
        ASSERT_EQ(P(r).Size(), 13);
        EXPECT_EQ(P(r).At(0)->GetRank(), 2) << r;
        for (i32 c = 0; c < 13; ++c) {
            EXPECT_TRUE(P(r).At(c)->IsFaceUp());
            if (P(r).At(c)->GetRank() == 1) {
                EXPECT_EQ(P(r).At(c)->GetView(), kGapView);
            }
        }
    }
}

TEST_F(GapsTest, CanFillGapAsATableStrictAndLoose)
{
    // Row 0: 2C gap KD gap; row 1: 2H gap gap 6H; row 2: 2D 9S gap 6S.
    Make(GAPS_GAME_ID);
    Rows({{{2, kClubs}, {1, kSpades}, {13, kDiamonds}, {1, kHearts}},
          {{2, kHearts}, {1, kClubs}, {1, kDiamonds}, {6, kHearts}},
          {{2, kDiamonds}, {9, kSpades}, {4, kDiamonds}, {6, kSpades}}});
    // loose and strict are the answers expected with strictFill off and on. No case is allowed
    // under strict and refused under loose, since the loose rule only adds the card that fits
    // before the gap's right neighbour.
    struct Case {
        i32 row, column;
        i32 rank, suit;
        bool loose, strict;
    };
    const Case cases[] = {
        {0, 1, 3, kClubs, true, true},      // after a 2, the 3 of its suit
        {0, 1, 3, kHearts, false, false},   // another suit's 3
        {0, 1, 12, kDiamonds, true, false}, // before its successor, the king beside it
        {0, 3, 12, kDiamonds, false, false}, // after a king nothing
        {0, 3, 2, kSpades, false, false},
        {1, 1, 3, kHearts, true, true},
        {1, 2, 3, kHearts, false, false},   // after a gap nothing from the left
        {1, 2, 5, kHearts, true, false},    // but loose, before the 6
        {1, 2, 2, kHearts, false, false},   // a 2 never moves
    };
    for (const bool strict : {false, true}) {
        G().strictFill = strict;
        for (const Case& c : cases) {
            SolCard* gap = P(c.row).At(c.column);
            // Checks the layout itself first, so a wrong row or column in the table is not
            // mistaken for a refused fill.
            ASSERT_TRUE(Gaps::IsGap(gap)) << c.row << ":" << c.column;
            EXPECT_EQ(G().CanFillGap(Card(c.rank, c.suit), gap), strict ? c.strict : c.loose)
                << c.row << ":" << c.column << " " << c.rank << "/" << c.suit << " strict " << strict;
        }
    }
}

TEST_F(GapsTest, AFillMovesTheCardAndOneUndoPutsItBack)
{
    Make(GAPS_GAME_ID, kStrict);
    Rows({{{2, kClubs}, {1, kSpades}}});
    SolCard* three = Card(3, kClubs);
    SolCard* gap = P(0).At(1);
    // The 3 was laid by Rows in deck order, so its place is noted here rather than assumed; the
    // ace must land in exactly that place.
    const i32 from = three->IndexInHand();
    SolHand* row = three->hand;
    const std::vector<std::string> before = Dump();
    Pick(gap);
    EXPECT_EQ(game->selectedCard, nullptr) << "a gap is not chosen first";
    Pick(three);
    EXPECT_EQ(game->selectedCard, three);
    Pick(gap);
    EXPECT_EQ(P(0).At(1), three);
    EXPECT_EQ(gap->hand, row);
    EXPECT_EQ(gap->IndexInHand(), from);
    // The 2 and 3 of clubs now stand together at the head of the row, a run of two.
    EXPECT_EQ(G().KeptRun(0), 2);
    EXPECT_TRUE(table->undoEnabled);
    Undo();
    // Comparing the whole dump shows that both swapped cards went back, not just the 3.
    EXPECT_EQ(Dump(), before);
    EXPECT_FALSE(table->undoEnabled);
}

TEST_F(GapsTest, AReDealKeepsTheRunsFromThe2sAndDealsTheRestAnew)
{
    Make(GAPS_GAME_ID, kReDeals);
    // Row 0 opens with the run 2, 3, 4 of clubs; the 9 of hearts breaks it, so three cards of this
    // row must survive the re-deal and the 9 need not.
    Rows({{{2, kClubs}, {3, kClubs}, {4, kClubs}, {9, kHearts}, {1, kSpades}},
          {{2, kHearts}, {7, kSpades}},
          {{2, kDiamonds}, {5, kSpades}},
          {{2, kSpades}, {6, kClubs}}});
    game->CreateExtraViews();
    ASSERT_TRUE(game->IsReDealAvailable());
    EXPECT_TRUE(game->MovesLeft()) << "not lost while a re-deal is left";
    // The 10 of hearts follows the 9 to the left of the gap. The move is made so that there is
    // something to undo, which the re-deal must then take away.
    Pick(Card(10, kHearts));
    Pick(Card(1, kSpades));
    ASSERT_EQ(P(0).At(4), Card(10, kHearts));
    EXPECT_TRUE(table->undoEnabled);
    Gaps& g = G();
    g.reDealButton->Click();
    Settle();
    for (i32 r = 0; r < 4; ++r)
        ASSERT_EQ(P(r).Size(), 13) << r;
    EXPECT_EQ(P(0).At(0), Card(2, kClubs));
    EXPECT_EQ(P(0).At(1), Card(3, kClubs));
    EXPECT_EQ(P(0).At(2), Card(4, kClubs));
    for (i32 r = 1; r < 4; ++r)
        EXPECT_EQ(P(r).At(0)->GetRank(), 2);
    EXPECT_EQ(game->passes, 1);
    EXPECT_FALSE(table->undoEnabled);
    EXPECT_FALSE(game->NoMovesMade()) << "a re-deal counts as play";
    // The counter is back at 0 although NoMovesMade is false, so that answer cannot rest on the
    // counter alone.
    EXPECT_EQ(game->deck->moveCounter, 0);
    std::vector<SolCard*> all;
    for (i32 r = 0; r < 4; ++r)
        for (i32 c = 0; c < 13; ++c) {
            SolCard* card = P(r).At(c);
            EXPECT_EQ(card->hand, &P(r));
            // Cards of a row lie 30 apart, so column 12 starts 360 to the right of the row's home.
            EXPECT_EQ(card->GetX(), P(r).homeX + 30 * c) << r << ":" << c;
            EXPECT_TRUE(card->IsVisible());
            all.push_back(card);
        }
    // Sorting brings equal pointers together, so unique finds any repeat; 52 places without a
    // repeat hold the whole deck.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::unique(all.begin(), all.end()), all.end()) << "every card once";
    EXPECT_TRUE(game->IsReDealAvailable());
    const std::vector<u8> block = Save();
    EXPECT_FALSE(Bad(block));
    // Byte 84 of the block holds the count of passes, one so far.
    EXPECT_EQ(block[84], 1) << "the re-deals made";
    g.reDealButton->Click();
    EXPECT_EQ(game->passes, 2);
    EXPECT_FALSE(game->IsReDealAvailable()) << "hidden after the second";
    EXPECT_FALSE(g.reDealButton->IsVisible());
    // The spent re-deals must come back with the block, or saving and restoring would offer a
    // third one.
    Restore(Save());
    EXPECT_FALSE(game->IsReDealAvailable());
}

TEST_F(GapsTest, TheScoreCountsEachRowsRunFromIts2AndAllRowsWin)
{
    Make(GAPS_GAME_ID);
    Rows({{{2, kSpades}, {3, kSpades}, {4, kSpades}, {5, kSpades}, {6, kSpades}, {7, kSpades}, {8, kSpades},
           {9, kSpades}, {1, kSpades}},
          {{5, kHearts}},
          {{5, kClubs}},
          {{5, kDiamonds}}});
    // The 2 to the 9 of spades make eight cards, and the ace after them ends the run. The other
    // rows open with a 5, so the total is 8 as well.
    EXPECT_EQ(G().KeptRun(0), 8);
    EXPECT_EQ(game->GetScore(), 8) << "rows without a 2 at their head score nothing";
    Make(GAPS_GAME_ID);
    std::vector<std::vector<std::pair<i32, i32>>> rows;
    for (i32 suit : {kSpades, kClubs, kDiamonds, kHearts}) {
        rows.emplace_back();
        for (i32 rank = 2; rank <= 13; ++rank)
            rows.back().push_back({rank, suit});
        // The ace goes last, where the gap leaves the run from 2 to king whole: twelve cards a
        // row, 4 x 12 = 48.
        rows.back().push_back({1, suit});
    }
    Rows(rows);
    EXPECT_EQ(game->GetScore(), 48);
    EXPECT_TRUE(game->IsWon());
}

}  // namespace
