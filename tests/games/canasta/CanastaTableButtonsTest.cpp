// The human's three buttons: take back, ask the partner and end the hand, each shown exactly
// while its move is open, the end-hand button also at the two dead ends of an empty stock.
#include "CanastaTestSupport.h"
#include "games/canasta/CanastaAI.h"
#include "games/canasta/CanastaTableButtons.h"

#include <functional>
#include <vector>

namespace {

struct ButtonCase {
    const char* name;
    std::function<void(CanastaTest&)> change;
    bool busy;
    bool shown;
};

class CanastaTableButtonsTest : public CanastaQuietTest {
public:
    // South has drawn beside a canasta of tens and can go out: it melds a ten and discards.
    void SouthCanGoOut()
    {
        R().upCardSettled = 1;
        R().hasInitialMeld[0] = 1;
        Meld(0, TEN, "10C 10C 10D 10D 10H 10H 10S");
        Pile("5C");
        Stock("4D 4H 4S 6C");
        Hand(0, "10S 9D");
        for (int seat : {1, 2, 3})
            Hand(seat, "4C 5D 6H 7S 8C 9C JH QS");
        Turn(0);
    }
    // South's turn at an empty stock, not yet drawn, after a move this hand; the pile's top card
    // is a king beside partnership 0's meld of kings.
    void EmptyStock()
    {
        R().upCardSettled = 1;
        R().hasInitialMeld[0] = 1;
        R().humanHasMoved = 1;
        R().currentSeat = 0;
        Meld(0, KING, "KC KD KH");
        Meld(1, FOUR, "4C 4D 4H");
        Pile("9C KS");
        Stock("");
        Hand(0, "6C 6D 8H");
        for (int seat : {1, 2, 3})
            Hand(seat, "4C 5D 6H 7S 8C 9C JH QS");
    }

    CanastaAI ai{*state};
};

TEST_F(CanastaTableButtonsTest, TakeBackShowsWhileTheHumanHasMeldedThisTurnAndNoMoveRuns)
{
    SouthCanGoOut();
    EXPECT_FALSE(ShowsTakeBackButton(*state, false));
    R().humanMeldedThisTurn = 1;
    EXPECT_TRUE(ShowsTakeBackButton(*state, false));
    EXPECT_FALSE(ShowsTakeBackButton(*state, true));
}

TEST_F(CanastaTableButtonsTest, AskPartnerShowsOnlyWhenTheHumanCouldGoOutNow)
{
    const std::vector<ButtonCase> cases = {
        {"could go out", [](CanastaTest&) {}, false, true},
        {"a move is running", [](CanastaTest&) {}, true, false},
        {"already asked", [](CanastaTest& t) { t.R().seats[0].askedPartner = 1; }, false, false},
        {"one card left", [](CanastaTest& t) { t.Hand(0, "10S"); }, false, false},
        {"not drawn", [](CanastaTest& t) { t.R().seats[0].hasDrawn = 0; }, false, false},
        {"taking the pile", [](CanastaTest& t) { t.R().seats[0].takingPile = 1; }, false, false},
        {"a red three to replace", [](CanastaTest& t) { t.R().seats[0].mustReplaceRedThree = 1; }, false, false},
        {"melded this turn", [](CanastaTest& t) { t.R().humanMeldedThisTurn = 1; }, false, false},
        {"another seat's turn", [](CanastaTest& t) { t.Turn(1); }, false, false},
        {"no canasta to go out beside", [](CanastaTest& t) { t.Meld(0, TEN, "10C 10D 10H"); }, false, false},
    };
    for (const ButtonCase& c : cases) {
        state->Init();
        SouthCanGoOut();
        c.change(*this);
        EXPECT_EQ(ShowsAskPartnerButton(*state, ai, c.busy), c.shown) << c.name;
    }
}

TEST_F(CanastaTableButtonsTest, EndHandShowsAtAnEmptyStockWhenThePileCannotBeTaken)
{
    const std::vector<ButtonCase> cases = {
        {"a meld of the top card's rank: the pile can be taken", [](CanastaTest&) {}, false, false},
        {"the hand was ended", [](CanastaTest& t) { t.R().handEndedByStock = 1; }, true, true},
        {"no meld of the top card's rank", [](CanastaTest& t) { t.Pile("9C QS"); }, false, true},
        {"a move is running", [](CanastaTest& t) { t.Pile("9C QS"); }, true, false},
        {"the stock is not empty", [](CanastaTest& t) {
             t.Pile("9C QS");
             t.Stock("5H");
         }, false, false},
        {"already drawn", [](CanastaTest& t) {
             t.Pile("9C QS");
             t.R().seats[0].hasDrawn = 1;
         }, false, false},
        {"no human has moved yet", [](CanastaTest& t) {
             t.Pile("9C QS");
             t.R().humanHasMoved = 0;
         }, false, false},
        {"the pile is frozen", [](CanastaTest& t) { t.Pile("2C KS"); }, false, true},
        {"the pile is empty", [](CanastaTest& t) { t.Pile(""); }, false, true},
        // The dead ends: a meld of the top card's rank is there, yet the pile is refused.
        {"one card in hand, the pile only its top card, a meld of three", [](CanastaTest& t) {
             t.Pile("KS");
             t.Hand(0, "8H");
         }, false, true},
        {"a black three on top beside three red threes", [](CanastaTest& t) {
             t.Meld(0, CANASTA_RED_THREE_SLOT, "3D 3H 3H");
             t.Pile("9C 3S");
         }, false, true},
    };
    for (const ButtonCase& c : cases) {
        state->Init();
        EmptyStock();
        c.change(*this);
        EXPECT_EQ(ShowsEndHandButton(*state, c.busy), c.shown) << c.name;
    }
    // The first dead end is the pile's refusal for lack of a way to finish.
    state->Init();
    EmptyStock();
    Pile("KS");
    Hand(0, "8H");
    int code = 0;
    EXPECT_FALSE(state->CanTakePile(0, state->GetDiscardTop(), code));
    EXPECT_EQ(code, 14);
}

}  // namespace
