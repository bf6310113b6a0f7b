// Every pile of every built solitaire game is set up as the written tables of the games have it:
// each game's CSV in this folder (one line a pile) against what its class's Init sets.
#include "games/solitaire/support/SolPilesOnlyGame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The numbers used for cells further down (0 for the game, 1 for the pile, 17 for pileImage) are
// positions in this header. A column added or moved here has to be moved alike in names and
// actual, and kFields has to keep count.
constexpr const char* kColumns =
    "game,pile,kind,x,y,direction,fan,down,up,capacity,build,step,empty,emptyRank,sequence,moveOut,wrap,pileImage,"
    "outline";
constexpr i32 kFields = 19;
// A pile image made only while the game's rule option 3 is on.
constexpr const char* kByOption3 = "option3";

struct GoldenPile {
    std::string where;  // file and line, for the failure messages
    std::vector<std::string> cells;
    // atoi answers 0 for text that is no number, so the cell "option3" would read as 0; the test
    // compares that cell as text first. There is no range check here: ReadGolden drops rows that
    // do not have kFields cells.
    i32 At(i32 i) const { return std::atoi(cells[static_cast<size_t>(i)].c_str()); }
};

std::filesystem::path Folder()
{
    // Without the variable the path is relative, so the test then has to be run from the top of
    // the source tree.
    const char* source = std::getenv("ZELBO_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "tests/games/solitaire/piles";
}

// The golden piles by game id, in file order; a malformed line fails the test.
std::map<i32, std::vector<GoldenPile>> ReadGolden()
{
    std::map<i32, std::vector<GoldenPile>> games;
    // The iterator throws when the folder cannot be opened, so a wrong path stops the test instead
    // of passing it with no tables.
    for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
        if (entry.path().extension() != ".csv")
            continue;
        std::ifstream in(entry.path());
        std::string line;
        i32 number = 0;
        while (std::getline(in, line)) {
            ++number;
            if (number == 1) {
                EXPECT_EQ(line, kColumns) << entry.path();
                continue;
            }
            GoldenPile pile{entry.path().filename().string() + ":" + std::to_string(number), {}};
            std::stringstream cells(line);
            // getline gives no cell after a closing comma, so a row whose outline is left empty
            // counts 18 cells and is reported below. An empty line counts 0 and is reported too.
            for (std::string cell; std::getline(cells, cell, ',');)
                pile.cells.push_back(cell);
            if (pile.cells.size() != static_cast<size_t>(kFields)) {
                ADD_FAILURE() << pile.where << ": " << pile.cells.size() << " fields";
                continue;
            }
            games[pile.At(0)].push_back(pile);
        }
    }
    return games;
}

class SolPileTableTest : public SolPilesTest {};

TEST_F(SolPileTableTest, EveryBuiltGameHasItsTableAndEveryTableItsGame)
{
    const auto golden = ReadGolden();
    for (i32 id = 0; id < SOL_NUM_GAMES; ++id) {
        const bool built = FindSolPileGame(id) != nullptr;
        // A map's count is 0 or 1, so this fails both for a built game without a table and for a
        // table without a built game.
        EXPECT_EQ(built, golden.count(id) == 1) << "game " << id;
    }
    // Without a lower bound the loop above would also pass with no game built and no table read.
    EXPECT_GE(golden.size(), 34u);
}

TEST_F(SolPileTableTest, EveryPileIsInitialisedAsItsTableSays)
{
    const char* names[kFields] = {"game",  "pile",     "kind",      "x",       "y",        "direction", "fan",
                                  "down",  "up",       "capacity",  "build",   "step",     "empty",     "emptyRank",
                                  "sequence", "moveOut", "wrap",    "pileImage", "outline"};
    i32 piles = 0;
    for (const auto& [id, rows] : ReadGolden()) {
        if (!FindSolPileGame(id))
            continue;
        // All rule options off, then all on. Apart from the pile image, a pile has to come out the
        // same in both rounds.
        for (u32 options : {0u, ~0u}) {
            SolPilesOnlyGame& g = Make(id, options);
            // The counts are asserted before a pile is looked up, because a missing or extra row
            // would make the comparisons below meaningless.
            ASSERT_EQ(static_cast<i32>(rows.size()), Solitaire_Game::GetNumHands(id)) << "game " << id;
            ASSERT_EQ(static_cast<i32>(g.piles.size()), Solitaire_Game::GetNumHands(id)) << "game " << id;
            EXPECT_EQ(g.numHands, Solitaire_Game::GetNumHands(id)) << "every pile registered, game " << id;
            for (const GoldenPile& row : rows) {
                const i32 index = row.At(1);
                SolHand* pile = g.GetHand(index);
                ASSERT_NE(pile, nullptr) << row.where;
                // Bit 3 is the option: 0 >> 3 ends in 0 and ~0 >> 3 ends in 1, so an "option3" row
                // expects no image in the first round and one in the second. Other rows expect the
                // same in both.
                const bool image = row.cells[17] == kByOption3 ? (options >> 3) & 1u : row.At(17) != 0;
                // The order has to be that of kColumns. The two views are compared by presence
                // alone, as 1 or 0.
                const i32 actual[kFields] = {id,
                                             pile->GetHandNumber(),
                                             pile->GetLayout(),
                                             pile->homeX,
                                             pile->homeY,
                                             pile->GetDirection(),
                                             pile->GetFlag(),
                                             pile->numFaceDown,
                                             pile->numFaceUp,
                                             pile->capacity,
                                             pile->buildRule,
                                             pile->rankStep,
                                             pile->emptyRule,
                                             pile->emptyRank,
                                             pile->sequenceRule,
                                             pile->moveOutRule,
                                             pile->wrap ? 1 : 0,
                                             pile->stackView ? 1 : 0,
                                             pile->outlineView ? 1 : 0};
                // Cell 0 is skipped because the rows were grouped by it, so it would be compared
                // with itself.
                for (i32 f = 1; f < kFields; ++f) {
                    const i32 expected = f == 17 ? (image ? 1 : 0) : row.At(f);
                    EXPECT_EQ(actual[f], expected) << row.where << " " << names[f];
                }
                EXPECT_EQ(pile->GetX(), pile->homeX) << row.where;
                EXPECT_EQ(pile->GetNextX(), pile->homeX) << row.where << " starts at its home";
                EXPECT_EQ(pile->GetNextY(), pile->homeY) << row.where << " starts at its home";
            }
            // Counted in the first round only; counting both would give 1376 instead of 688.
            if (options == 0)
                piles += static_cast<i32>(rows.size());
        }
    }
    EXPECT_TRUE(recordedAsserts.empty());
    // With every game built, the tables hold all 688 piles of the fifty games.
    i32 built = 0;
    for (i32 id = 0; id < SOL_NUM_GAMES; ++id)
        built += FindSolPileGame(id) ? 1 : 0;
    // The total is checked only when all the games are built, so a partial build can still pass.
    if (built == SOL_NUM_GAMES) {
        EXPECT_EQ(piles, 688);
    }
    std::cout << "piles checked: " << piles << " of " << built << " games\n";
}

TEST_F(SolPileTableTest, AGameWithoutItsClassMakesNothingAndABadIdIsReported)
{
    // A game has to exist before the stray pile is made, as it takes that pile at the end.
    // Clearing the list afterwards leaves just the two bad ids to be counted.
    Make(21);
    recordedAsserts.clear();
    // The two ids lie just outside the range, one at each end.
    EXPECT_EQ(MakeSolPile(-1), nullptr);
    EXPECT_EQ(MakeSolPile(SOL_NUM_GAMES), nullptr);
    EXPECT_EQ(recordedAsserts.size(), 2u);
    // A pile number its game has no row for is reported and keeps the constructor's codes.
    recordedAsserts.clear();
    SolHand* stray = MakeSolPile(21);
    ASSERT_NE(stray, nullptr);
    stray->Init(12);
    EXPECT_EQ(recordedAsserts.size(), 1u);
    EXPECT_EQ(stray->buildRule, 0);
    EXPECT_EQ(stray->capacity, 0);
    EXPECT_EQ(stray->outlineView, nullptr);
    // The pile goes into the game's list; the test does not delete it itself.
    game->piles.push_back(stray);
}

}  // namespace
