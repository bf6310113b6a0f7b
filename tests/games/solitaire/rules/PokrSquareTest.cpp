// Poker Squares through its rule object: every five-card hand counted by the points it scores,
// the straights at the ace, the placing of the turned card and its undo, and the end at 99 and
// 100 points.
#include "games/solitaire/rules/PokrSquare.h"
#include "games/solitaire/rules/SolRulesHarness.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <random>
#include <utility>
#include <vector>

namespace {

// The hand tests score loose cards without a table, while the fixture tests make a game and then
// click or drag cards as a player would. Two of them lay cards straight onto the piles instead of
// dealing, to reach an exact position one move before the check. Cells run row by row from 0 to
// 24, five to a row, and the five rows and five columns are the ten lines that score. Make has to
// come first in a table test, since the piles, the stock and the deck are reached through the game
// it sets up.
constexpr i32 kSpades = 0, kClubs = 1, kDiamonds = 2, kHearts = 3;

class PokrSquareTest : public SolRulesTest {
public:
    // The cast is unchecked, so the game made last must be Poker Squares when this is called.
    PokrSquare& G() { return static_cast<PokrSquare&>(*game); }
};

i32 Value(std::array<PokrCard, 5> c)
{
    // A std::array does not turn into a plain array by itself, so the cards are copied over one by
    // one.
    const PokrCard cards[5] = {c[0], c[1], c[2], c[3], c[4]};
    return PokrSquareHandValue(cards);
}

TEST(PokrSquareHands, EveryHandOfTheDeckCountsAsPokerCountsIt)
{
    std::array<long, 10> counts{};
    PokrCard deck[52];
    // Ranks run 1 to 13 within a suit: index 0 is the ace of suit 0, 12 its king and 13 the ace of
    // suit 1.
    for (i32 i = 0; i < 52; ++i)
        deck[i] = {i % 13 + 1, i / 13};
    // Each index starts one above the last, so every set of five comes up once, 2,598,960 in all.
    // The cards arrive ordered by suit and then rank; hands given in a mixed order are covered by
    // the table in the next test.
    for (i32 a = 0; a < 52; ++a)
        for (i32 b = a + 1; b < 52; ++b)
            for (i32 c = b + 1; c < 52; ++c)
                for (i32 d = c + 1; d < 52; ++d)
                    for (i32 e = d + 1; e < 52; ++e) {
                        const PokrCard hand[5] = {deck[a], deck[b], deck[c], deck[d], deck[e]};
                        const i32 kind = PokrSquareHandKind(PokrSquareHandValue(hand));
                        // This has to stand before the cast, which would turn a negative kind into
                        // a huge index.
                        ASSERT_GE(kind, 0);
                        ++counts[static_cast<size_t>(kind)];
                    }
    // From no pair up to the royal flush. Royals are counted apart from the other straight
    // flushes, 4 and 36, and those 40 hands are in turn missing from the flushes: 4 * 1287 - 40 =
    // 5108.
    const std::array<long, 10> poker = {1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 36, 4};
    EXPECT_EQ(counts, poker);
}

TEST(PokrSquareHands, HandsAsATable)
{
    struct Case {
        const char* name;
        std::array<PokrCard, 5> cards;
        i32 points;
    };
    // Points do not follow the order of the kinds: a straight earns 25, more than a full house at
    // 20 or a flush at 10. The three two-pair rows put the odd card below, between and above the
    // pairs by rank, with 2, 8 and 13, so a check that looks only at fixed neighbours would fail
    // one of them.
    const Case cases[] = {
        {"royal", {{{10, kHearts}, {1, kHearts}, {12, kHearts}, {11, kHearts}, {13, kHearts}}}, 100},
        {"suited wheel", {{{1, kClubs}, {2, kClubs}, {3, kClubs}, {4, kClubs}, {5, kClubs}}}, 60},
        {"Q-K-A-2-3 wraps no corner", {{{12, kClubs}, {13, kHearts}, {1, kClubs}, {2, kSpades}, {3, kClubs}}}, 0},
        {"ace-high straight", {{{10, kClubs}, {11, kHearts}, {12, kClubs}, {13, kSpades}, {1, kClubs}}}, 25},
        {"full house", {{{4, kClubs}, {4, kHearts}, {9, kClubs}, {9, kSpades}, {9, kDiamonds}}}, 20},
        {"flush", {{{2, kDiamonds}, {7, kDiamonds}, {9, kDiamonds}, {11, kDiamonds}, {13, kDiamonds}}}, 10},
        {"four", {{{6, kClubs}, {6, kHearts}, {6, kSpades}, {6, kDiamonds}, {1, kDiamonds}}}, 30},
        {"K K 5 5 x", {{{13, kClubs}, {13, kHearts}, {5, kSpades}, {5, kDiamonds}, {2, kDiamonds}}}, 5},
        {"K K x 5 5", {{{13, kClubs}, {13, kHearts}, {5, kSpades}, {5, kDiamonds}, {8, kDiamonds}}}, 5},
        {"x K K 5 5", {{{13, kClubs}, {12, kHearts}, {12, kSpades}, {5, kDiamonds}, {5, kHearts}}}, 5},
        {"three low", {{{13, kClubs}, {9, kHearts}, {2, kSpades}, {2, kDiamonds}, {2, kHearts}}}, 15},
        {"three middle", {{{13, kClubs}, {9, kHearts}, {9, kSpades}, {9, kDiamonds}, {2, kHearts}}}, 15},
        {"pair of aces", {{{1, kClubs}, {9, kHearts}, {1, kSpades}, {4, kDiamonds}, {2, kHearts}}}, 2},
        {"nothing", {{{1, kClubs}, {9, kHearts}, {7, kSpades}, {4, kDiamonds}, {2, kHearts}}}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Value(c.cards), c.points) << c.name;
}

TEST_F(PokrSquareTest, TheDealTurnsOneCardAndScoresNothingBeforeTheFirstMove)
{
    Make(POKRSQUARE_GAME_ID);
    Deal(3);
    EXPECT_EQ(P(PokrSquare::kTurned).Size(), 1);
    EXPECT_TRUE(Top(PokrSquare::kTurned)->IsFaceUp());
    EXPECT_EQ(game->stock->Size(), 51);
    for (i32 i = 0; i < PokrSquare::kCells; ++i)
        EXPECT_EQ(P(i).Size(), 0);
    EXPECT_EQ(game->GetScore(), 0);
    EXPECT_TRUE(game->NoMovesMade());
}

TEST_F(PokrSquareTest, OneUndoTakesBackTheTurnAndThePlacement)
{
    Make(POKRSQUARE_GAME_ID);
    Deal(3);
    SolCard* placed = Top(PokrSquare::kTurned);
    // The placement also turns the next card, which is why the stock falls from 51 to 50 and one
    // undo has two things to take back.
    ASSERT_TRUE(Drag(placed, 7));
    SolCard* turned = Top(PokrSquare::kTurned);
    ASSERT_TRUE(turned);
    EXPECT_EQ(game->stock->Size(), 50);
    Undo();
    EXPECT_EQ(Top(PokrSquare::kTurned), placed);
    EXPECT_EQ(P(7).Size(), 0);
    EXPECT_EQ(game->stock->Size(), 51);
    // A card back in the stock belongs to no pile, so its hand is null.
    EXPECT_EQ(turned->hand, nullptr);
    EXPECT_EQ(game->deck->moveCounter, 0);
}

TEST_F(PokrSquareTest, ClicksThrowAwayFirstThenFillTheGridAndDoNothingWithoutTheDiscard)
{
    Make(POKRSQUARE_GAME_ID);
    Deal(4);
    // Clicks prefer the discard pile while it has room; the sixth finds it full at five and goes
    // to cell 0.
    for (i32 n = 0; n < 5; ++n)
        Click(Top(PokrSquare::kTurned));
    EXPECT_EQ(P(PokrSquare::kDiscard).Size(), 5);
    Click(Top(PokrSquare::kTurned));
    EXPECT_EQ(P(0).Size(), 1);
    SolCard* turned = Top(PokrSquare::kTurned);
    EXPECT_FALSE(Drag(turned, PokrSquare::kDiscard)) << "the discard pile is full";
    EXPECT_FALSE(Drag(turned, 0)) << "a cell holds one card";

    // With option 0x01 there is no discard to use: a click leaves the turned card where it is, and
    // only a drag to a cell places it.
    Make(POKRSQUARE_GAME_ID, 0x01);
    Deal(4);
    turned = Top(PokrSquare::kTurned);
    Click(turned);
    EXPECT_EQ(Top(PokrSquare::kTurned), turned);
    EXPECT_FALSE(Drag(turned, PokrSquare::kDiscard));
    EXPECT_TRUE(Drag(turned, 24));
}

// A grid of 25 cards totalling target, found by swapping cards in and out from a fixed start.
std::vector<PokrCard> GridOf(i32 target)
{
    // The seed is the target, so a given target yields the same grid on every run.
    std::mt19937 random(static_cast<u32>(target));
    std::vector<PokrCard> all;
    for (i32 i = 0; i < 52; ++i)
        all.push_back({i % 13 + 1, i / 13});
    auto total = [&] {
        i32 t = 0;
        for (i32 line = 0; line < 10; ++line) {
            PokrCard c[5];
            for (i32 k = 0; k < 5; ++k)
                c[k] = all[static_cast<size_t>(line < 5 ? 5 * line + k : line - 5 + 5 * k)];
            t += PokrSquareHandValue(c);
        }
        return t;
    };
    i32 now = total();
    for (i32 step = 0; step < 200000 && now != target; ++step) {
        // The first index is inside the grid and the second anywhere in the deck, so a swap either
        // rearranges the grid or brings in a card from outside. No card is ever doubled.
        const size_t a = random() % 25, b = random() % 52;
        std::swap(all[a], all[b]);
        const i32 next = total();
        // Swaps that leave the distance unchanged are kept too, which lets the search drift across
        // plateaus; only a worse total is swapped back.
        if (std::abs(next - target) <= std::abs(now - target))
            now = next;
        else
            std::swap(all[a], all[b]);
    }
    EXPECT_EQ(now, target);
    all.resize(25);
    return all;
}

TEST_F(PokrSquareTest, TheLastPlacementEndsTheGameWonAtAHundredAndLostAtNinetyNine)
{
    for (const i32 target : {99, 100}) {
        Make(POKRSQUARE_GAME_ID);
        Bare();
        const std::vector<PokrCard> grid = GridOf(target);
        for (i32 i = 0; i < 24; ++i)
            Lay(i, grid[static_cast<size_t>(i)].rank, grid[static_cast<size_t>(i)].suit);
        // The 25th card goes on the turned pile so that a real move fills cell 24, closing the
        // last row and last column together.
        SolCard* last = Lay(PokrSquare::kTurned, grid[24].rank, grid[24].suit);
        ended = 0;
        ASSERT_TRUE(Drag(last, 24)) << target;
        EXPECT_EQ(ended, 1) << target;
        EXPECT_TRUE(game->gameOver);
        EXPECT_EQ(game->GetScore(), target);
        EXPECT_EQ(game->score, target);
        EXPECT_EQ(game->IsWon(), target >= 100);
    }
}

TEST_F(PokrSquareTest, AnOpenLineScoresNothingAndTheDiscardPileNeverCounts)
{
    Make(POKRSQUARE_GAME_ID);
    Bare();
    const i32 royal[5][2] = {{10, kSpades}, {11, kSpades}, {12, kSpades}, {13, kSpades}, {1, kSpades}};
    for (i32 k = 0; k < 4; ++k)
        Lay(k, royal[k][0], royal[k][1]);
    Lay(PokrSquare::kDiscard, royal[4][0], royal[4][1]);
    Lay(PokrSquare::kTurned, 2, kHearts);
    // Cell 10 lies in row 2 and column 0, so the move leaves the top row one card short of its
    // royal flush.
    ASSERT_TRUE(Drag(Top(PokrSquare::kTurned), 10));
    EXPECT_EQ(G().LineValue(0), 0);
    EXPECT_EQ(game->GetScore(), 0);
}

}  // namespace
