// Cribbage Square through its rule object: every hand and starter of the deck counted as
// cribbage counts it, the counts of a line in play and at the end, the score boxes, the placing
// of the next card with its undo, and the end at 74 and 75 points.
#include "games/solitaire/rules/CribSquare.h"
#include "card/TableText.h"
#include "games/solitaire/rules/SolRulesHarness.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr i32 kSpades = 0, kClubs = 1, kDiamonds = 2, kHearts = 3;
constexpr i32 kShowScores = 0x02, kNoDiscard = 0x01;

class CribSquareTest : public SolRulesTest {
public:
    // The cast is unchecked, so it holds only after Make was given CRIBSQUARE_GAME_ID.
    CribSquare& G() { return static_cast<CribSquare&>(*game); }
    // The cells laid as given (rank 0 leaves a cell empty), the next-card pile holding next.
    void Square(const std::vector<std::pair<i32, i32>>& cells, std::pair<i32, i32> next)
    {
        Bare();
        // The index in the list is the pile number, so eight entries fill rows 0 and 1 and the
        // cells past the list stay empty.
        for (size_t i = 0; i < cells.size(); ++i)
            if (cells[i].first)
                Lay(static_cast<i32>(i), cells[i].first, cells[i].second);
        Lay(CribSquare::kNext, next.first, next.second);
    }
};

// With n at 5 the fifth card is both part of the line and the starter. With n at 4 the line is
// still in play and an empty card stands for the starter, so neither a jack nor a flush can match
// it.
CribCounts Count(std::array<CribCard, 5> c, i32 n)
{
    const CribCard cards[5] = {c[0], c[1], c[2], c[3], c[4]};
    return CountCribLine(cards, n, n == 5 ? c[4] : CribCard{});
}

TEST(CribSquareCounts, EveryHandWithEveryStarterCountsAsCribbageCountsIt)
{
    CribCard deck[52];
    // Index 0 is the ace of spades, 14 the two of clubs and 51 the king of hearts.
    for (i32 i = 0; i < 52; ++i)
        deck[i] = {i % 13 + 1, i / 13};
    // Four workers, each taking every fourth first card; a total past 29 is counted in slot 30.
    constexpr i32 kWorkers = 4;
    // Sized before any thread starts, so the references the workers take stay valid. Each worker
    // writes only its own array, which is why no lock is needed.
    std::vector<std::array<long, 31>> byWorker(kWorkers);
    std::vector<std::thread> workers;
    for (i32 w = 0; w < kWorkers; ++w) {
        // w is captured by value because the loop goes on changing it while the thread runs; the
        // deck is only read.
        workers.emplace_back([&deck, &byWorker, w] {
            std::array<long, 31>& counts = byWorker[static_cast<size_t>(w)];
            counts.fill(0);
            // The indices rise from a to d, so each hand of four comes up once, in the worker
            // whose number is a modulo 4.
            for (i32 a = w; a < 52; a += kWorkers)
                for (i32 b = a + 1; b < 52; ++b)
                    for (i32 c = b + 1; c < 52; ++c)
                        for (i32 d = c + 1; d < 52; ++d)
                            for (i32 s = 0; s < 52; ++s) {
                                // The starter runs over all other 48 cards and not just the higher
                                // ones, because which card is the starter changes the flush and
                                // the jack's point.
                                if (s == a || s == b || s == c || s == d)
                                    continue;
                                const CribCard line[5] = {deck[a], deck[b], deck[c], deck[d], deck[s]};
                                const i32 total = CountCribLine(line, 5, deck[s]).Total();
                                ++counts[static_cast<size_t>(total < 30 ? total : 30)];
                            }
        });
    }
    // The sums below read the workers' arrays, so every thread has to be finished first.
    for (std::thread& t : workers)
        t.join();
    std::array<long, 30> counts{};
    long all = 0;
    for (const auto& part : byWorker) {
        EXPECT_EQ(part[30], 0);
        for (size_t k = 0; k < 30; ++k) {
            counts[k] += part[k];
            all += part[k];
        }
    }
    // The index is the score: 1009008 deals count nothing, 4 count 29, and 19, 25, 26 and 27
    // cannot be made.
    const std::array<long, 30> cribbage = {1009008, 99792, 2813796, 505008, 2855676, 697508, 1800268, 751324,
                                           1137236, 361224,  388740, 51680,   317340, 19656,   90100,  9168,
                                           58248,   11196,   2708,   0,       8068,   2496,    444,    356,
                                           3680,    0,       0,      0,       76,     4};
    // 270725 hands of four times 48 starters.
    EXPECT_EQ(all, 12994800);
    EXPECT_EQ(counts, cribbage);
}

TEST(CribSquareCounts, LinesAsATable)
{
    struct Case {
        const char* name;
        std::array<CribCard, 5> cards;
        i32 n;
        CribCounts want;
    };
    // The wanted counts are points, in the order fifteens, pairs, runs, flush, nobs. In the first
    // case the jack makes fifteen with each of four fives and the fives make it in four threes, so
    // 8 x 2 = 16; six pairs give 12 and the jack of the starter's suit 1, together 29.
    const Case cases[] = {
        {"three fives and the jack, the jack's five the starter",
         {{{5, kClubs}, {5, kHearts}, {5, kSpades}, {11, kDiamonds}, {5, kDiamonds}}},
         5,
         {16, 12, 0, 0, 1}},
        {"in play 5 5 10 K", {{{5, kClubs}, {5, kHearts}, {10, kSpades}, {13, kDiamonds}, {}}}, 4, {8, 2, 0, 0, 0}},
        {"four hearts", {{{4, kHearts}, {6, kHearts}, {8, kHearts}, {12, kHearts}, {2, kClubs}}}, 5, {0, 0, 0, 4, 0}},
        {"four hearts and a heart starter",
         {{{4, kHearts}, {6, kHearts}, {8, kHearts}, {12, kHearts}, {2, kHearts}}},
         5,
         {0, 0, 0, 5, 0}},
        {"three hearts and a heart starter",
         {{{4, kHearts}, {6, kHearts}, {8, kClubs}, {12, kHearts}, {2, kHearts}}},
         5,
         {0, 0, 0, 0, 0}},
        {"a run of five", {{{3, kClubs}, {7, kHearts}, {5, kSpades}, {6, kDiamonds}, {4, kHearts}}}, 5, {4, 0, 5, 0, 0}},
        {"a double run of three", {{{3, kClubs}, {4, kHearts}, {4, kSpades}, {5, kDiamonds}, {9, kHearts}}}, 5,
         {0, 2, 6, 0, 0}},
        {"three and a pair", {{{9, kClubs}, {9, kHearts}, {9, kSpades}, {2, kDiamonds}, {2, kHearts}}}, 5,
         {0, 8, 0, 0, 0}},
        {"no wrap from king to ace", {{{12, kClubs}, {13, kHearts}, {1, kSpades}, {2, kDiamonds}, {}}}, 4,
         {0, 0, 0, 0, 0}},
        {"a part line in play", {{{7, kClubs}, {8, kHearts}, {}, {9, kDiamonds}, {}}}, 4, {2, 0, 3, 0, 0}},
    };
    for (const Case& c : cases) {
        // The five counts are compared one by one, since equal totals could hide points booked
        // under the wrong heading.
        const CribCounts got = Count(c.cards, c.n);
        EXPECT_EQ(got.fifteens, c.want.fifteens) << c.name;
        EXPECT_EQ(got.pairs, c.want.pairs) << c.name;
        EXPECT_EQ(got.runs, c.want.runs) << c.name;
        EXPECT_EQ(got.flush, c.want.flush) << c.name;
        EXPECT_EQ(got.nobs, c.want.nobs) << c.name;
    }
}

TEST_F(CribSquareTest, TheDealTurnsOneCardAndOneUndoTakesBackThePlacementAndTheTurn)
{
    Make(CRIBSQUARE_GAME_ID, kShowScores);
    Deal(5);
    EXPECT_EQ(P(CribSquare::kNext).Size(), 1);
    EXPECT_TRUE(Top(CribSquare::kNext)->IsFaceUp());
    EXPECT_EQ(game->stock->Size(), 51);
    EXPECT_EQ(game->GetScore(), 0);
    for (i32 line = 0; line < CribSquare::kLines; ++line)
        EXPECT_EQ(G().ScoreDetail(line), "") << line;
    // Kept as a pointer because the pile's top is another card once this one is placed and the
    // stock has turned.
    SolCard* placed = Top(CribSquare::kNext);
    ASSERT_TRUE(Drag(placed, 5));
    EXPECT_NE(Top(CribSquare::kNext), placed);
    EXPECT_EQ(game->stock->Size(), 50);
    Undo();
    EXPECT_EQ(Top(CribSquare::kNext), placed);
    EXPECT_EQ(P(5).Size(), 0);
    EXPECT_EQ(game->stock->Size(), 51);
}

TEST_F(CribSquareTest, ClicksThrowAwayFourThenFillTheFirstCellAndDoNothingWithoutTheDiscard)
{
    Make(CRIBSQUARE_GAME_ID);
    Deal(5);
    // The top is read anew for each click, as each discard brings up another card.
    for (i32 n = 0; n < 4; ++n)
        Click(Top(CribSquare::kNext));
    EXPECT_EQ(P(CribSquare::kDiscard).Size(), 4);
    Click(Top(CribSquare::kNext));
    EXPECT_EQ(P(0).Size(), 1);

    // Without the discard a click has no default target, while a drag may still go to any empty
    // cell, here the last one.
    Make(CRIBSQUARE_GAME_ID, kNoDiscard);
    Deal(5);
    SolCard* next = Top(CribSquare::kNext);
    Click(next);
    EXPECT_EQ(Top(CribSquare::kNext), next);
    EXPECT_FALSE(Drag(next, CribSquare::kDiscard));
    EXPECT_TRUE(Drag(next, 15));
}

TEST_F(CribSquareTest, InPlayOnlyFullLinesScoreWhileTheBoxesNameWhatPartLinesHold)
{
    Make(CRIBSQUARE_GAME_ID, kShowScores);
    // Row 0: 5 5 10 and the king to come; row 1: 7 8 and 9 apart.
    Square({{5, kClubs}, {5, kHearts}, {10, kSpades}, {0, 0}, {7, kClubs}, {8, kHearts}, {0, 0}, {9, kDiamonds}},
           {13, kDiamonds});
    ASSERT_TRUE(Drag(Top(CribSquare::kNext), 3));
    EXPECT_FALSE(game->gameOver);
    // A rank of 0 marks an empty cell, and a column counts only with all four cards. Rows 2 and 3
    // are empty here, so this comes to 0 and the score is row 0 alone: four fifteens for 8 and the
    // pair of fives for 2.
    const i32 columns = [&] {
        i32 t = 0;
        for (i32 line = 4; line < 8; ++line) {
            CribCard c[5];
            G().LineCards(line, c);
            t += c[0].rank && c[1].rank && c[2].rank && c[3].rank ? CountCribLine(c, 4, {}).Total() : 0;
        }
        return t;
    }();
    EXPECT_EQ(game->GetScore(), 10 + columns);
    // The parts of a box are joined by line breaks, fifteens first. Row 1 names 7 + 8 and the run
    // of 3 although its gap keeps both out of the score.
    EXPECT_EQ(G().ScoreDetail(0), std::string(GetText(3101191)) + "\n" + GetText(3101192));
    EXPECT_EQ(G().ScoreDetail(1), std::string(GetText(3101188)) + "\n" + FormatTableText(GetText(3101196), {"3"}));
}

TEST_F(CribSquareTest, TheBoxesNameThreeAndAPairAndSixteenForFifteens)
{
    Make(CRIBSQUARE_GAME_ID, kShowScores);
    // Row 0 at the end: 5 5 5 J with the last five the starter; row 1: 9 9 9 2 with a 2 to come.
    std::vector<std::pair<i32, i32>> cells = {{5, kClubs}, {5, kHearts}, {5, kSpades}, {11, kDiamonds},
                                              {9, kClubs}, {9, kHearts}, {9, kSpades}, {2, kClubs}};
    Square(cells, {5, kDiamonds});
    // Set by hand because half the cells are empty and no move ends the game. It has to precede
    // ShowScoreDetails, so that the next-card pile counts as the starter.
    game->gameOver = true;
    G().ShowScoreDetails();
    const std::string eight = GetText(3101191);
    // Sixteen for fifteens is shown as the line for eight written twice.
    EXPECT_EQ(G().ScoreDetail(0), eight + "\n" + eight + "\n" + GetText(3101195) + "\n" +
                                      FormatTableText(GetText(3101198), {"1"}));
    Square(cells, {2, kHearts});
    game->gameOver = true;
    G().ShowScoreDetails();
    // Three nines and two twos make 6 + 2, named as a pair and a three.
    EXPECT_EQ(G().ScoreDetail(1), std::string(GetText(3101192)) + "\n" + GetText(3101194));
}

// A square of 16 cells and a starter whose eight lines total target at the end, found by
// swapping cards in and out from a fixed start.
std::vector<CribCard> SquareOf(i32 target)
{
    std::vector<CribCard> all;
    for (i32 i = 0; i < 52; ++i)
        all.push_back({i % 13 + 1, i / 13});
    // Four rows, then four columns; each cell lies in two lines, so one swap can change several
    // counts.
    constexpr i32 kCells[8][4] = {{0, 1, 2, 3},  {4, 5, 6, 7},  {8, 9, 10, 11}, {12, 13, 14, 15},
                                  {0, 4, 8, 12}, {1, 5, 9, 13}, {2, 6, 10, 14}, {3, 7, 11, 15}};
    auto total = [&] {
        i32 t = 0;
        for (const auto& line : kCells) {
            const CribCard c[5] = {all[line[0]], all[line[1]], all[line[2]], all[line[3]], all[16]};
            t += CountCribLine(c, 5, all[16]).Total();
        }
        return t;
    };
    u32 seed = static_cast<u32>(target) * 2654435761u;
    // The low bits of such a generator repeat quickly, so they are shifted away before the
    // remainder is taken. The fixed seed gives the same square on each run.
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u, seed >> 8; };
    i32 now = total();
    for (i32 step = 0; step < 200000 && now != target; ++step) {
        // The first index is one of the 17 cards in use, the second any card of the deck. Swapping
        // keeps all 52 cards distinct.
        const size_t a = next() % 17, b = next() % 52;
        std::swap(all[a], all[b]);
        const i32 after = total();
        // Equal distance is accepted too, so the search can move on from a standstill. For target
        // 75 and a total of 70, a swap to 80 stays and one to 81 is taken back.
        if (std::abs(after - target) <= std::abs(now - target))
            now = after;
        else
            std::swap(all[a], all[b]);
    }
    EXPECT_EQ(now, target);
    all.resize(17);
    return all;
}

TEST_F(CribSquareTest, TheLastCellEndsTheGameLostAtSeventyFourAndWonAtSeventyFive)
{
    for (const i32 target : {74, 75}) {
        Make(CRIBSQUARE_GAME_ID);
        Bare();
        const std::vector<CribCard> square = SquareOf(target);
        for (i32 i = 0; i < 15; ++i)
            Lay(i, square[static_cast<size_t>(i)].rank, square[static_cast<size_t>(i)].suit);
        SolCard* last = Lay(CribSquare::kNext, square[15].rank, square[15].suit);
        // The starter is the stock's next card.
        SolCard* starter = Card(square[16].rank, square[16].suit);
        // The stock turns from the deck's end, so the starter is moved there before the stock is
        // set to one card.
        game->deck->Remove(starter);
        game->deck->AddToEnd(starter);
        StockOf(1);
        // The counter is shared by both rounds of the loop and has to start each at 0.
        ended = 0;
        ASSERT_TRUE(Drag(last, 15)) << target;
        EXPECT_EQ(Top(CribSquare::kNext), starter);
        EXPECT_EQ(ended, 1) << target;
        EXPECT_TRUE(game->gameOver);
        EXPECT_EQ(game->GetScore(), target);
        EXPECT_EQ(game->score, target);
        EXPECT_EQ(game->IsWon(), target >= 75);
    }
}

}  // namespace
