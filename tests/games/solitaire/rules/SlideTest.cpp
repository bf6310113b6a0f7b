// Slide through its rule object: the slides into a row from either end as a table (gaps,
// push-outs, matches, with and without recycling), the column sets, the undo of a placement that
// forms one by drag and by click, the score and the end at 299 and 300 points.
#include "games/solitaire/rules/Slide.h"
#include "games/solitaire/rules/SolRulesHarness.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

// Plays single placements and slides on small Slide layouts and follows each card to its new pile.
// The grid is indexed by rows of six, so cell 6 * row + column is the address used throughout. The
// card on kNext is what a drag, click or SlideRow puts into the grid, after which the stock turns
// another from the deck's end. Three equal ranks in a column leave for the set piles, and a card
// pushed out of a full row goes to the discard or back under the stock. The tests fix the deck
// order first, so the turned card is known.
constexpr i32 kSpades = 0, kClubs = 1, kDiamonds = 2, kHearts = 3;
constexpr i32 kNoRecycle = 0x01;

class SlideTest : public SolRulesTest {
public:
    // The cast is valid just after Make(SLIDE_GAME_ID); the harness holds the game by its base
    // type, which does not offer SlideRow here.
    Slide& G() { return static_cast<Slide&>(*game); }
    // Ranks of the row's cells, 0 for an empty one.
    std::array<i32, 6> Row(i32 row)
    {
        std::array<i32, 6> ranks{};
        for (i32 k = 0; k < 6; ++k)
            ranks[static_cast<size_t>(k)] = Top(6 * row + k) ? Top(6 * row + k)->GetRank() : 0;
        return ranks;
    }
    // The card that the stock turns next: moved to the deck's end, the stock holding n cards.
    void StockNext(SolCard* card, i32 n)
    {
        // Removing and appending the card brings it to the end the stock turns from. The stock is
        // sized last, with the deck already in its new order.
        game->deck->Remove(card);
        game->deck->AddToEnd(card);
        StockOf(n);
    }
};

// Sets that the deal happens to form leave the grid at once, so the 24 dealt cards are counted
// over the cells and the first set pile together. With the one on kNext, 52 - 25 = 27 stay in the
// stock.
TEST_F(SlideTest, TheDealFillsTheGridTurnsOneCardAndTakesDealtSetsAtOnce)
{
    Make(SLIDE_GAME_ID);
    Deal(2);
    i32 laid = 0;
    for (i32 i = 0; i < Slide::kCells; ++i)
        laid += P(i).Size();
    const i32 sets = P(Slide::kFirstSet).Size();
    EXPECT_EQ(laid + sets, 24);
    EXPECT_EQ(P(Slide::kNext).Size(), 1);
    EXPECT_EQ(game->stock->Size(), 27);
    // Neither the deal nor the sets it removes count as moves, so there is nothing to undo.
    EXPECT_EQ(game->deck->moveCounter, 0);
    for (i32 i = 0; i < Slide::kCells; ++i) {
        if (Top(i)) {
            EXPECT_TRUE(Top(i)->IsFaceUp());
        }
    }
}

TEST_F(SlideTest, SlidesIntoARowAsATable)
{
    enum Goes { kNowhere, kToDiscard, kToStock };
    struct Case {
        const char* name;
        // Side 0 enters at cell 0 and pushes towards cell 5; side 1 does the reverse.
        i32 side;
        bool noRecycle;
        std::array<i32, 6> cells;
        i32 next;
        std::array<i32, 6> after;
        Goes pushed;
    };
    // A slide closes the gap nearest its entry and leaves cells beyond it alone: 9 from the left
    // into 2 0 3 0 5 6 gives 9 2 3 0 5 6. In a full row the card at the far end is pushed out. It
    // is recycled if its rank equals the entering card or one still in the row, unless the option
    // turns recycling off.
    const Case cases[] = {
        {"left into a gap", 0, false, {2, 3, 0, 4, 5, 6}, 9, {9, 2, 3, 4, 5, 6}, kNowhere},
        {"left into the leftmost of two gaps", 0, false, {2, 0, 3, 0, 5, 6}, 9, {9, 2, 3, 0, 5, 6}, kNowhere},
        {"right into the rightmost of two gaps", 1, false, {2, 0, 3, 0, 5, 6}, 9, {2, 0, 3, 5, 6, 9}, kNowhere},
        {"right into a gap at the far end", 1, false, {0, 3, 4, 5, 6, 7}, 9, {3, 4, 5, 6, 7, 9}, kNowhere},
        {"left into a gap at the far end", 0, false, {2, 3, 4, 5, 6, 0}, 9, {9, 2, 3, 4, 5, 6}, kNowhere},
        {"left full, no match", 0, false, {2, 3, 4, 5, 6, 7}, 9, {9, 2, 3, 4, 5, 6}, kToDiscard},
        {"left full, the next card matches", 0, false, {2, 3, 4, 5, 6, 7}, 7, {7, 2, 3, 4, 5, 6}, kToStock},
        {"left full, the row matches", 0, false, {7, 3, 4, 5, 6, 7}, 9, {9, 7, 3, 4, 5, 6}, kToStock},
        {"left full, a match not recycled", 0, true, {7, 3, 4, 5, 6, 7}, 7, {7, 7, 3, 4, 5, 6}, kToDiscard},
        {"right full, no match", 1, false, {2, 3, 4, 5, 6, 7}, 9, {3, 4, 5, 6, 7, 9}, kToDiscard},
        {"right full, the row matches", 1, false, {2, 3, 4, 5, 2, 7}, 9, {3, 4, 5, 2, 7, 9}, kToStock},
        {"right full, a match not recycled", 1, true, {2, 3, 4, 5, 6, 7}, 2, {3, 4, 5, 6, 7, 2}, kToDiscard},
    };
    // Equal ranks in one row must be different cards, so cells 0 and 5, which both hold a seven in
    // two rows, get different suits. The entering card is a heart, and no row puts its rank in
    // cell 3, the other heart.
    const i32 suits[6] = {kSpades, kClubs, kDiamonds, kHearts, kSpades, kClubs};
    for (const Case& c : cases) {
        Make(SLIDE_GAME_ID, c.noRecycle ? kNoRecycle : 0);
        Bare();
        for (i32 k = 0; k < 6; ++k)
            if (c.cells[static_cast<size_t>(k)])
                Lay(k, c.cells[static_cast<size_t>(k)], suits[k]);
        // The card at the far end is noted before the slide moves it. Where a gap absorbs the
        // slide this may be null or a card that stays, and it is not looked at.
        SolCard* pushedCard = Top(c.side == 0 ? 5 : 0);
        Lay(Slide::kNext, c.next, kHearts);
        StockNext(Card(13, kDiamonds), 3);
        G().SlideRow(c.side, 0);
        Settle();
        EXPECT_EQ(Row(0), c.after) << c.name;
        EXPECT_EQ(Top(Slide::kNext), Card(13, kDiamonds)) << c.name;
        if (c.pushed == kNowhere) {
            EXPECT_EQ(P(Slide::kDiscard).Size(), 0) << c.name;
            EXPECT_EQ(game->stock->Size(), 2) << c.name;
        } else if (c.pushed == kToDiscard) {
            EXPECT_EQ(Top(Slide::kDiscard), pushedCard) << c.name;
            EXPECT_TRUE(pushedCard->IsFaceUp()) << c.name;
            EXPECT_EQ(game->stock->Size(), 2) << c.name;
        } else {
            // A recycled card belongs to no pile and goes to deck index 0, the end away from the
            // next turn. The stock loses the turned king and gains this card: 3 - 1 + 1 = 3.
            EXPECT_EQ(pushedCard->hand, nullptr) << c.name;
            EXPECT_FALSE(pushedCard->inPlay) << c.name;
            EXPECT_EQ(game->deck->At(0), pushedCard) << c.name;
            EXPECT_EQ(game->stock->Size(), 3) << c.name;
        }
    }
}

TEST_F(SlideTest, ACardRecycledIntoAnEmptyStockIsTurnedAtOnceAndItsUndoPutsItBack)
{
    Make(SLIDE_GAME_ID);
    Bare();
    // The row runs from 2 to 7, so the seven in cell 5 is pushed out and matches the seven of
    // hearts coming in, which sends it to the stock.
    for (i32 k = 0; k < 6; ++k)
        Lay(k, 2 + k, kSpades);
    SolCard* pushed = Top(5);
    Lay(Slide::kNext, 7, kHearts);
    // Every other card has gone: the stock is empty.
    for (i32 i = 0; i < game->deck->Size(); ++i)
        game->deck->At(i)->inPlay = true;
    // The deck's top and the stock's size are both set to show nothing left, so the recycled card
    // is the sole one that can be turned.
    game->deck->SetTop(-1);
    game->stock->SetSize(0);
    G().SlideRow(0, 0);
    Settle();
    EXPECT_EQ(Top(Slide::kNext), pushed);
    EXPECT_TRUE(pushed->IsFaceUp());
    EXPECT_EQ(game->stock->Size(), 0);
    // One undo takes back the turn, the recycling and the slide together, and the stock is empty
    // again rather than holding the seven.
    Undo();
    EXPECT_EQ(Top(5), pushed);
    EXPECT_EQ(Top(Slide::kNext), Card(7, kHearts));
    EXPECT_EQ(game->stock->Size(), 0);
}

TEST_F(SlideTest, FourEqualRanksInAColumnLoseRowsZeroToTwo)
{
    Make(SLIDE_GAME_ID);
    Bare();
    Lay(0, 8, kSpades);
    Lay(6, 8, kClubs);
    Lay(12, 8, kDiamonds);
    Lay(Slide::kNext, 8, kHearts);
    StockNext(Card(13, kDiamonds), 3);
    // The drop on cell 18 makes four eights in rows 0 to 3. A set is three cards, counted from the
    // top row, so the placed card itself stays behind.
    ASSERT_TRUE(Drag(Top(Slide::kNext), 18));
    EXPECT_EQ(P(Slide::kFirstSet).Size(), 3);
    EXPECT_EQ(Top(18), Card(8, kHearts));
    EXPECT_EQ(P(Slide::kFirstSet).At(0), Card(8, kSpades));
}

TEST_F(SlideTest, ASetFormingPlacementTakesOneUndoByDragAndThreeByClick)
{
    // Both ways place the four on cell 0 above the fours in cells 6 and 12, and both must end at
    // the same starting table. What differs is how many steps the undo takes.
    for (const bool byClick : {false, true}) {
        Make(SLIDE_GAME_ID);
        Bare();
        Lay(6, 4, kSpades);
        Lay(12, 4, kClubs);
        SolCard* placed = Lay(Slide::kNext, 4, kHearts);
        SolCard* turned = Card(13, kDiamonds);
        StockNext(turned, 3);
        if (byClick)
            Click(placed);
        else
            ASSERT_TRUE(Drag(placed, 0));
        ASSERT_EQ(P(Slide::kFirstSet).Size(), 3);
        EXPECT_EQ(Top(Slide::kNext), turned);
        const std::string how = byClick ? "click" : "drag";
        if (byClick) {
            Undo();
            EXPECT_EQ(P(Slide::kFirstSet).Size(), 3) << "the first undo of a click changes nothing";
            // The second undo brings the set back to the grid and returns the turned king to the
            // stock; the placed four still lies on cell 0 until the third.
            Undo();
            EXPECT_EQ(P(Slide::kFirstSet).Size(), 0);
            EXPECT_EQ(Top(0), placed);
            EXPECT_EQ(turned->hand, nullptr) << "the turned card is back in the stock";
        }
        Undo();
        EXPECT_EQ(P(Slide::kFirstSet).Size(), 0) << how;
        EXPECT_EQ(Top(6), Card(4, kSpades)) << how;
        EXPECT_EQ(Top(12), Card(4, kClubs)) << how;
        EXPECT_EQ(Top(Slide::kNext), placed) << how;
        EXPECT_EQ(P(0).Size(), 0) << how;
        EXPECT_EQ(turned->hand, nullptr) << how;
        EXPECT_EQ(game->stock->Size(), 3) << how;
        EXPECT_EQ(game->deck->moveCounter, 0) << how;
    }
}

TEST_F(SlideTest, LaterSetsScoreMore)
{
    Make(SLIDE_GAME_ID);
    Bare();
    for (const i32 rank : {5, 13})
        for (const i32 suit : {kSpades, kClubs, kDiamonds})
            Lay(Slide::kFirstSet, rank, suit);
    // A set's rank is multiplied by its place in the order laid, here 5 + 26 = 31. Laid the other
    // way round, the same sets would give 13 + 10 = 23.
    EXPECT_EQ(game->GetScore(), 1 * 5 + 2 * 13);
}

TEST_F(SlideTest, TheLastCardEndsTheGameLostAt299AndWonAt300)
{
    // Sets laid in order score 1 r1 + 2 r2 + ...; the placement of the last card ends the game.
    for (const i32 target : {299, 300}) {
        Make(SLIDE_GAME_ID);
        Bare();
        // Ranks r1, r2, ... of distinct values with the sum of i r_i the target, highest first.
        std::vector<i32> ranks;
        // Searches for ranks by trying the highest first and backing out of dead ends. Set number
        // n with rank r takes n * r off what is left, so 299 begins 299 - 13 - 24 - 33 = 229. The
        // used mask keeps each rank to one set, since the three suits laid below supply just one
        // set per rank.
        std::function<bool(i32, u32)> find = [&](i32 left, u32 used) {
            if (left == 0)
                return true;
            const i32 number = static_cast<i32>(ranks.size()) + 1;
            for (i32 r = 13; r >= 1 && number <= 13; --r) {
                if (used & 1u << r || number * r > left)
                    continue;
                ranks.push_back(r);
                if (find(left - number * r, used | 1u << r))
                    return true;
                ranks.pop_back();
            }
            return false;
        };
        ASSERT_TRUE(find(target, 0)) << target;
        const i32 suits[3] = {kSpades, kClubs, kDiamonds};
        // Three sets go on each set pile, so set s lands on pile s / 3 and the piles read in order
        // give the numbering the search assumed.
        for (size_t s = 0; s < ranks.size(); ++s)
            for (const i32 suit : suits)
                Lay(Slide::kFirstSet + static_cast<i32>(s / 3), ranks[s], suit);
        // The sets use three suits, which leaves the heart of the first rank free. Placed alone on
        // the grid it forms no set, so the score stays at the target.
        SolCard* last = Lay(Slide::kNext, ranks[0], kHearts);
        // The counter is cleared just before the drag, so that exactly one end is reported for
        // this placement.
        ended = 0;
        ASSERT_TRUE(Drag(last, 0)) << target;
        EXPECT_EQ(ended, 1) << target;
        EXPECT_TRUE(game->gameOver) << target;
        EXPECT_EQ(game->GetScore(), target);
        EXPECT_EQ(game->score, target);
        EXPECT_EQ(game->IsWon(), target >= 300);
    }
}

TEST_F(SlideTest, DropsOnAFullCellOrOfAGridCardAreRefused)
{
    Make(SLIDE_GAME_ID);
    Bare();
    Lay(0, 3, kSpades);
    Lay(1, 9, kSpades);
    SolCard* next = Lay(Slide::kNext, 5, kHearts);
    StockOf(2);
    EXPECT_FALSE(Drag(next, 0));
    // Cell 2 is empty, so this drop is refused because the card already lies in the grid, not for
    // lack of room.
    EXPECT_FALSE(Drag(Top(1), 2));
    EXPECT_EQ(Top(Slide::kNext), next);
}

}  // namespace
