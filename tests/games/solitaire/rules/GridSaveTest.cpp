// The saved blocks of Poker Squares, Cribbage Square and Slide: written mid-game, restored on a
// fresh object to the same table and bytes, played on after the restore, and damaged ones refused.
#include "games/solitaire/rules/CribSquare.h"
#include "games/solitaire/rules/PokrSquare.h"
#include "games/solitaire/rules/Slide.h"
#include "games/solitaire/rules/SolRulesHarness.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// Runs one set of save checks over three games that share a shape: cells numbered from pile 0 and
// one pile, next, from which the card to be placed is taken. Place plays cards, TableNow gives the
// text of the table, and a save is compared with the table and bytes found after a restore. Other
// tests read single bytes to pin the layout, or damage a good block and expect it to be refused.
struct Grid {
    i32 id;
    i32 cells;
    i32 next;
};
constexpr Grid kGrids[] = {{POKRSQUARE_GAME_ID, PokrSquare::kCells, PokrSquare::kTurned},
                           {CRIBSQUARE_GAME_ID, CribSquare::kCells, CribSquare::kNext},
                           {SLIDE_GAME_ID, Slide::kCells, Slide::kNext}};

class GridSaveTest : public SolRulesTest {
public:
    // rfind with position 0 is a test for a prefix. The lines on the move counter, the block and
    // the end of the game are left out, so a comparison before and after a restore does not depend
    // on them.
    std::vector<std::string> TableNow()
    {
        std::vector<std::string> lines;
        for (const std::string& line : Dump())
            if (line.rfind("moveCounter ", 0) != 0 && line.rfind("block ", 0) != 0 && line.rfind("gameOver ", 0) != 0)
                lines.push_back(line);
        return lines;
    }
    // The next card dragged to the first empty cell, n times (Slide slides it into row 0 when
    // the grid is full).
    void Place(const Grid& grid, i32 n)
    {
        for (i32 k = 0; k < n; ++k) {
            SolCard* next = Top(grid.next);
            // A failed ASSERT leaves only this helper; the test that called it goes on with fewer
            // cards placed.
            ASSERT_TRUE(next);
            i32 cell = 0;
            while (cell < grid.cells && P(cell).Size() > 0)
                ++cell;
            // The cast holds only while the game is Slide, so a caller must not ask another game
            // for more cards than it has empty cells.
            if (cell == grid.cells) {
                static_cast<Slide&>(*game).SlideRow(k % 2, k % 4);
                Settle();
                continue;
            }
            ASSERT_TRUE(Drag(next, cell)) << grid.id;
        }
    }
};

TEST_F(GridSaveTest, EachGridRoundTripsMidGameAndPlaysOn)
{
    for (const Grid& grid : kGrids) {
        Make(grid.id, grid.id == CRIBSQUARE_GAME_ID ? 0x02 : 0);
        Deal(7);
        Place(grid, 3);
        const std::vector<u8> first = Save();
        ASSERT_FALSE(Bad(first)) << grid.id;
        const std::vector<std::string> shown = TableNow();
        const i32 score = game->GetScore();
        Restore(first);
        Settle();
        EXPECT_EQ(TableNow(), shown) << grid.id;
        EXPECT_EQ(game->GetScore(), score) << grid.id;
        const std::vector<u8> second = Save();
        // The four bytes of play time in the common part at the block's end may move on between
        // the saves; any other byte must match.
        const size_t time = first.size() - SOL_COMMON_SIZE + SOL_COMMON_TIME;
        for (size_t i = 0; i < first.size(); ++i)
            if ((i < time || i >= time + 4) && first[i] != second[i]) {
                ADD_FAILURE() << grid.id << " differs at " << i;
                break;
            }
        // Playing on shows that the restored piles still take cards, which equal bytes alone would
        // not.
        Place(grid, 2);
        EXPECT_FALSE(Bad(Save())) << grid.id;
    }
}

TEST_F(GridSaveTest, TheOwnPartLiesWhereTheLayoutPutsIt)
{
    Make(CRIBSQUARE_GAME_ID);
    Deal(3);
    SolCard* placed = Top(CribSquare::kNext);
    ASSERT_TRUE(Drag(placed, 5));
    std::vector<u8> block = Save();
    // A cell's number is its offset in the block and the byte is the card's index in the deck:
    // cell 5 is byte 5, and the empty cell 0 reads 0xFF.
    EXPECT_EQ(block[5], game->deck->IndexOf(placed));
    EXPECT_EQ(block[16], game->deck->IndexOf(Top(CribSquare::kNext)));
    EXPECT_EQ(block[0], 0xFF);

    Make(SLIDE_GAME_ID);
    Deal(3);
    block = Save();
    EXPECT_EQ(block[69], game->deck->IndexOf(Top(Slide::kNext)));
    for (i32 i = 0; i < Slide::kCells; ++i) {
        if (Top(i)) {
            EXPECT_EQ(block[static_cast<size_t>(i)], game->deck->IndexOf(Top(i))) << i;
        }
    }

    Make(POKRSQUARE_GAME_ID);
    Deal(3);
    block = Save();
    EXPECT_EQ(block[25], game->deck->IndexOf(Top(PokrSquare::kTurned)));
    i32 x = 0;
    // The next x of each pile takes four bytes from offset 32 on, so pile 7 lies at 32 + 28 = 60.
    // The copy avoids reading an i32 from an address that may not be aligned for it.
    std::memcpy(&x, &block[32 + 4 * 7], 4);
    EXPECT_EQ(x, P(7).GetNextX());
}

TEST_F(GridSaveTest, DamagedBlocksAreRefused)
{
    struct Case {
        const char* name;
        i32 id;
        std::function<void(std::vector<u8>&)> damage;
    };
    // Each damage edits the block in place. A hole is made by moving a pile's first card to a
    // later slot and writing 0xFF where it was; the far place is written low byte first,
    // 0x000F4240 or 1000000.
    const Case cases[] = {
        {"Poker Squares: a card twice", POKRSQUARE_GAME_ID, [](std::vector<u8>& b) { b[0] = b[25]; }},
        {"Poker Squares: a card past the deck", POKRSQUARE_GAME_ID, [](std::vector<u8>& b) { b[3] = 60; }},
        {"Poker Squares: a byte short", POKRSQUARE_GAME_ID, [](std::vector<u8>& b) { b.pop_back(); }},
        {"Poker Squares: the turned card gone", POKRSQUARE_GAME_ID, [](std::vector<u8>& b) { b[25] = 0xFF; }},
        {"Cribbage Square: a place far off the table", CRIBSQUARE_GAME_ID,
         [](std::vector<u8>& b) { b[24] = 0x40, b[25] = 0x42, b[26] = 0x0F, b[27] = 0; }},
        {"Cribbage Square: the discard pile with a hole", CRIBSQUARE_GAME_ID,
         [](std::vector<u8>& b) { b[18] = b[16], b[16] = 0xFF; }},
        {"Slide: a card twice", SLIDE_GAME_ID, [](std::vector<u8>& b) { b[1] = b[0]; }},
        {"Slide: a set pile with a hole", SLIDE_GAME_ID, [](std::vector<u8>& b) { b[25] = b[69], b[69] = 0xFF; }},
    };
    for (const Case& c : cases) {
        Make(c.id);
        Deal(2);
        std::vector<u8> block = Save();
        // The block must pass before it is damaged, or the refusal below would prove nothing.
        ASSERT_FALSE(Bad(block)) << c.name;
        c.damage(block);
        EXPECT_TRUE(Bad(block)) << c.name;
    }
}

}  // namespace
