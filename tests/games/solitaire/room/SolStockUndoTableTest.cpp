// The Undo button after a turn of the stock, in every game with a stock and an Undo button, the
// stock pressed by the mouse at the table: once the turn has settled the button is lit, and drawn
// lit, exactly when Undo can take something back; Undo takes the turn back, and after the game's
// only move the button is grey again.
#include "SolRoomSupport.h"
#include "games/solitaire/core/SolGames.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/rules/Golf.h"
#include "games/solitaire/rules/Klondike.h"
#include "games/solitaire/rules/SolSimRules.h"
#include "veklib/platform/TSprite.h"
#include "veklib/vekButton.h"
#include "veklib/vekPlane.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

struct StockCase {
    i32 id;
    i32 option;  // the one rule option set, -1 for none
    const char* name;
};

// Klondike in its four draws (three, one without a redeal, one with redeals, three scored), then
// every other game with a stock whose table shows the Undo button.
const StockCase kCases[] = {
    {21, 0, "KlondikeDrawThree"}, {21, 1, "KlondikeDrawOne"}, {21, 2, "KlondikeDrawOneRedeals"},
    {21, 3, "KlondikeDrawThreeScored"}, {0, -1, "AcesUp"}, {2, -1, "Baroness"}, {4, -1, "Betsy"},
    {5, -1, "Bowling"}, {6, -1, "Bristol"}, {7, -1, "Calculation"}, {8, -1, "Canfield"},
    {10, -1, "CribSquare"}, {11, -1, "Eagle"}, {18, -1, "FourSeasons"}, {20, -1, "Golf"},
    {25, -1, "PokrSquare"}, {26, -1, "Pyramid"}, {27, -1, "Scorpion"}, {30, -1, "Slide"},
    {31, -1, "Spider"}, {32, -1, "Strategy"}, {35, -1, "AcesKings"}, {36, -1, "Alhambra"},
    {37, -1, "Batsford"}, {38, -1, "Colorado"}, {39, -1, "FortyThieves"}, {40, -1, "MtOlympus"},
    {41, -1, "RedBlack"}, {42, -1, "TwoPkSpider"}, {43, -1, "Sultan"}, {44, -1, "Terrace"},
};

void PrintTo(const StockCase& c, std::ostream* out) { *out << c.name; }

// A press never turns these stocks: Crib Square's card is the player's to place, and Poker
// Square's, Slide's and Strategy's next card turns up by itself once the last one is placed.
bool StockDealsOnAClick(i32 id) { return id != 10 && id != 25 && id != 30 && id != 32; }

class SolStockUndoTable : public SolRoomTable {
protected:
    static bool Settled() { return Resting() && !solGame->moveInProgress; }
    // The frame shows every opaque pixel of that cel of the button where the button stands.
    static bool Draws(const vekButton* button, i32 cel)
    {
        const TSprite* sprite = button->GetSprite();
        const VWindow* window = Window();
        if (!sprite || !window)
            return false;
        const std::vector<u8> rgb = FrameRgb();
        const i32 width = window->GetFrameBuffer()->GetWidth();
        const i32 height = window->GetFrameBuffer()->GetHeight();
        i32 left = 0, top = 0;
        WindowPoint(button, 0, 0, &left, &top);
        const i32 loop = button->GetLoop();
        i32 compared = 0;
        for (i32 y = 0; y < sprite->GetHeight(loop, cel); ++y)
            for (i32 x = 0; x < sprite->GetWidth(loop, cel); ++x) {
                u32 colour = 0;
                u8 kind = 0;
                sprite->GetPixel(loop, cel, x, y, colour, kind);
                if ((colour >> 24) != 255)
                    continue;
                const i32 fx = left + x, fy = top + y;
                if (fx < 0 || fy < 0 || fx >= width || fy >= height)
                    return false;
                const u8* p = &rgb[(static_cast<size_t>(fy) * static_cast<size_t>(width) + static_cast<size_t>(fx)) * 3];
                for (i32 k = 0; k < 3; ++k)
                    if (std::abs(p[k] - static_cast<i32>((colour >> (8 * k)) & 0xFF)) > 2)
                        return false;
                ++compared;
            }
        return compared > 0;
    }
    // The button's state and its picture on the screen agree with lit.
    static void ExpectUndoShows(bool lit, const std::string& when)
    {
        const vekButton* undo = solGame->undoButton;
        ASSERT_TRUE(undo && undo->IsVisible()) << when;
        EXPECT_EQ(undo->IsEnabled(), lit) << when;
        EXPECT_EQ(Draws(undo, kNormalCel), lit) << when << ": the lit picture";
        EXPECT_EQ(Draws(undo, kGreyCel), !lit) << when << ": the grey picture";
    }
    // A press of the stock with that mouse button, as a player turns it.
    void TurnStock(bool right)
    {
        i32 x, y;
        WindowPoint(solGame->stock, -1, -1, &x, &y);
        Click(x, y, right);
        ASSERT_TRUE(RunUntil(Settled, 400));
        Ticks(2);
    }
    // The mouse leaves the buttons for the middle of the cloth.
    static void PointAway() { MouseMove(320, 200); }

    static constexpr i32 kNormalCel = 0;
    static constexpr i32 kGreyCel = 2;
};

TEST_F(SolStockUndoTable, TheCasesAreEveryGameWithAStockAndAnUndoButton)
{
    std::set<i32> listed;
    for (const StockCase& c : kCases)
        listed.insert(c.id);
    Start();
    for (i32 id = 0; id < SOL_NUM_GAMES; ++id) {
        if (!Solitaire_Game::SolGameHasStock(id)) {
            EXPECT_EQ(listed.count(id), 0u) << GetSolGameName(id) << " has no stock";
            continue;
        }
        SCOPED_TRACE(GetSolGameName(id));
        Enter(id);
        ASSERT_TRUE(RunUntil([] { return Resting() || (solGame && solGame->gameOver); }, 3000));
        const bool shown = solGame->undoButton && solGame->undoButton->IsVisible();
        EXPECT_EQ(listed.count(id), shown ? 1u : 0u);
        solGame->gameOver = true;
    }
}

class SolStockUndoTurns : public SolStockUndoTable, public ::testing::WithParamInterface<StockCase> {};

// After each of the first turns of a fresh deal (the game's other moves made by the simulator's
// mover where the stock cannot turn yet), with the left button and the right in turn.
TEST_P(SolStockUndoTurns, AfterAStockTurnUndoIsLitAndTakesTheTurnBack)
{
    const StockCase& c = GetParam();
    Start();
    for (i32 bit = 0; bit < 5; ++bit)
        SetSolOption(c.id, bit, bit == c.option);
    Enter(c.id);
    ASSERT_TRUE(RunUntil(Resting, 3000));
    PointAway();
    Ticks(2);
    ExpectUndoShows(false, "at the deal");

    if (!StockDealsOnAClick(c.id)) {
        const std::vector<std::string> dealt = DumpedTable();
        TurnStock(false);
        EXPECT_EQ(DumpedTable(), dealt) << "the stock turns nothing";
        ExpectUndoShows(false, "after a press of the stock");
        return;
    }

    const SolSimRuleSet rules = SolSimRulesOf(c.id);
    std::mt19937 mover(5);
    i32 turns = 0, moves = 0;
    bool refused = false;  // the last press of the stock turned nothing
    for (i32 step = 0; step < 60 && turns < 3 && !solGame->gameOver; ++step) {
        SCOPED_TRACE(step);
        std::vector<SolSimMove> open = ListSimulatorMoves(*solGame);
        if (rules.moves)
            rules.moves(*solGame, open);
        std::erase_if(open, [](const SolSimMove& m) { return m.kind == SolSimMove::Undo; });
        const bool stockOpen = std::any_of(open.begin(), open.end(),
                                           [](const SolSimMove& m) { return m.kind == SolSimMove::StockDeal; });
        if (!stockOpen || refused) {
            // Another move first; the stock opens after it.
            std::erase_if(open, [](const SolSimMove& m) {
                return m.kind == SolSimMove::Reset || m.kind == SolSimMove::StockDeal;
            });
            ASSERT_FALSE(open.empty()) << "neither the stock nor another move is open";
            const SolSimMove move = SolSimChoose(*solGame, open, true, 0, false, mover);
            MakeByMouse(move);
            ASSERT_TRUE(RunUntil([] { return Settled() || solGame->gameOver; }, 600)) << "move kind " << move.kind;
            ++moves;
            refused = false;
            continue;
        }
        const bool first = turns == 0 && moves == 0;
        const bool lit = solGame->undoButton->IsEnabled();
        const std::vector<std::string> before = DumpedTable();
        TurnStock(turns % 2 == 1);
        const std::vector<std::string> after = DumpedTable();
        const std::string turn = "after turn " + std::to_string(turns + 1);
        if (after == before) {
            // Its target full, the stock turns nothing until a card leaves it.
            ExpectUndoShows(lit, "a press of the stock that turned nothing, " + turn);
            refused = true;
            continue;
        }
        ExpectUndoShows(true, turn);

        Click(solGame->undoButton);
        ASSERT_TRUE(RunUntil(Settled, 400));
        PointAway();
        Ticks(2);
        EXPECT_EQ(DumpedTable(), before) << "Undo took the turn back";
        ExpectUndoShows(!first, "the turn undone, " + turn);

        // The same turn again, and on.
        TurnStock(turns % 2 == 0);
        EXPECT_EQ(DumpedTable(), after) << "the turn again";
        ExpectUndoShows(true, "again " + turn);
        if (first && (c.id == KLONDIKE_GAME_ID || c.id == GOLF_GAME_ID)) {
            EXPECT_TRUE(WriteFrame(std::string("sol_undo_after_first_stock_turn_") + c.name, 2));
        }
        ++turns;
    }
    EXPECT_GE(turns, 1) << "the stock was turned";
}

INSTANTIATE_TEST_SUITE_P(EveryStock, SolStockUndoTurns, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<StockCase>& info) { return std::string(info.param.name); });

}  // namespace
