// The pointer hints over the table: the pile kind's word above the pile (below its card where
// above would lie on the rim; with the places of
// Klondike's discard and of Slide's, Batsford's and Poker Square's tableau), the stock's count,
// nothing off the piles or with the option off, and the pass count over the redeal box.
#include "SolRoomSupport.h"
#include "games/solitaire/core/SolStock.h"
#include "veklib/vekText.h"

#include <string>

namespace {

class SolHints : public SolRoomTable {
protected:
    void At(i32 id, bool start = true)
    {
        if (start)
            Start();
        SetSolOption(id, SOL_OPTION_PILE_HINTS, true);
        Enter(id);
        ASSERT_TRUE(RunUntil(Resting, 400));
    }
    // The pointer on a pile's place (or its top card); the hint then.
    vekText* Over(i32 x, i32 y)
    {
        MouseMove(x, y);
        Tick();
        return roomSol->pileHint;
    }
    vekText* OverPile(i32 pile)
    {
        SolHand* hand = Game().GetHand(pile);
        const SolCard* top = hand->GetTopCard();
        return Over((top ? top->GetX() : hand->homeX) + 20, (top ? top->GetY() : hand->homeY) + 40);
    }
    // Where a pile's hint stands: dy from the pile's place, or just below its card where that
    // would put it on the table's top rim.
    static i32 HintTop(i32 pile, i32 dy)
    {
        const i32 y = Game().GetHand(pile)->homeY;
        return y + dy >= 12 ? y + dy : y + 78;
    }
};

TEST_F(SolHints, EachPileKindIsNamedAboveItsPileAndKlondikesDiscardHigher)
{
    Build(21);
    At(21);
    struct Case {
        i32 pile;
        i32 text;
        i32 dy;
    };
    for (const Case& c : {Case{3, 3101079, -15}, Case{SolTestGame::kFoundation, 3101078, -15},
                          Case{SolTestGame::kWaste, 3101080, -20}}) {
        SCOPED_TRACE(c.pile);
        vekText* hint = OverPile(c.pile);
        ASSERT_TRUE(hint->IsVisible());
        EXPECT_STREQ(hint->GetText(), GetText(c.text));
        EXPECT_EQ(hint->GetLeft(), Game().GetHand(c.pile)->homeX - 2);
        EXPECT_EQ(hint->GetTop(), HintTop(c.pile, c.dy));
    }
    // The stock: its count, 8 left and 15 up of it.
    Stock& stock = *Game().stock;
    vekText* hint = Over(stock.GetX() + 20, stock.GetY() + 30);
    ASSERT_TRUE(hint->IsVisible());
    EXPECT_EQ(std::string(hint->GetText()), "Stock: " + std::to_string(stock.Size()));
    EXPECT_EQ(hint->GetLeft(), stock.GetX() - 8);
    EXPECT_EQ(hint->GetTop(), stock.GetY() - 15);
    Ticks(2);
    WriteFrame("sol_stock_hint");
    // Off every pile and the stock: nothing.
    EXPECT_FALSE(Over(600, 250)->IsVisible());
    // With the option off, never.
    SetSolOption(21, SOL_OPTION_PILE_HINTS, false);
    EXPECT_FALSE(OverPile(3)->IsVisible());
    EXPECT_FALSE(Over(stock.GetX() + 20, stock.GetY() + 30)->IsVisible());
}

TEST_F(SolHints, SlideBatsfordAndPokerSquareNameTheirTableauJustBelowItsTop)
{
    // (Batsford's two packs are more than the tests' rule set deals; it shares Slide's branch.)
    for (i32 id : {30, 25, 34})
        Build(id);
    Start();
    for (i32 id : {30, 25, 34}) {
        SCOPED_TRACE(id);
        At(id, false);
        vekText* hint = OverPile(2);
        ASSERT_TRUE(hint->IsVisible());
        EXPECT_EQ(hint->GetTop(), HintTop(2, id == 34 ? -15 : 1));
        if (id == 34)
            continue;
        vekText* discard = OverPile(SolTestGame::kWaste);
        EXPECT_EQ(discard->GetTop(), HintTop(SolTestGame::kWaste, -15)) << "only Klondike's discard is higher";
    }
}

TEST_F(SolHints, TheRedealBoxShowsThePassCountWhileARedealIsOpen)
{
    Build(19);
    At(19);
    Game().passes = 2;
    TimedSolGame::redealAvailable = false;
    Over(300, 415);
    EXPECT_TRUE(Game().passText == nullptr || !Game().passText->IsVisible());
    TimedSolGame::redealAvailable = true;
    Over(301, 416);
    ASSERT_NE(Game().passText, nullptr);
    EXPECT_TRUE(Game().passText->IsVisible());
    // Outside the box the pass count goes with the hint.
    Over(600, 250);
    EXPECT_FALSE(Game().passText->IsVisible());
}

}  // namespace
