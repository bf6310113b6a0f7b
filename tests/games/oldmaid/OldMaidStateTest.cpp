// The rules of Old Maid: the edge cases of the state as one table, then the move operations the
// scripts apply (the deal, a pair laid down, a card drawn, the turn passing), seats and the
// human's selection.
#include "OldMaidTestSupport.h"

#include "games/oldmaid/OldMaidHeadless.h"

#include <functional>

namespace {

// Counts each seat's cards once the deal is done.
class DealWatch : public OldMaidPlayObserver {
public:
    // The watch keeps a reference, so the state has to outlive it; in the first edge case the
    // state belongs to the fixture and the watch to the lambda.
    explicit DealWatch(const OldMaidState& state) : m_state(state) {}
    void OnDealt() override
    {
        // The counts are copied here because PlayGame goes on past the deal, and by the time it
        // returns the hands no longer show what was dealt.
        for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; ++seat)
            counts[seat] = m_state.GetCardCount(seat);
        total = m_state.GetTotalCardCount();
        dealer = m_state.GetDealer();
    }
    int counts[OLDMAID_NUM_PLAYERS] = {};
    int total = 0;
    int dealer = -1;

private:
    const OldMaidState& m_state;
};

}  // namespace

TEST_F(OldMaidTable, EdgeCases)
{
    struct Case {
        const char* name;
        // The exact number of assertions the case must raise, so a missing one fails it as much as
        // an unexpected one.
        int assertions;
        // Takes the fixture as a parameter because the lambdas capture nothing. A failed ASSERT
        // inside a lambda leaves only that lambda, and the loop goes on to the next case.
        std::function<void(OldMaidTable&)> run;
    };
    const Case cases[] = {
        {"a fresh deal gives the seat after the dealer 11 cards, the others 10", 0,
         [](OldMaidTable& t) {
             DealWatch watch(t.state);
             OldMaidHeadlessGame game(t.state, t.ai, &watch);
             ASSERT_TRUE(game.PlayGame());
             EXPECT_EQ(watch.total, OLDMAID_DECK_SIZE);
             // The 41 cards are four hands of 10 and one over, which goes to the first seat dealt
             // to: with dealer 0, seat 1 has 11.
             for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; ++seat)
                 EXPECT_EQ(watch.counts[seat], seat == OldMaidState::GetNextSeat(watch.dealer) ? 11 : 10) << seat;
         }},
        {"the troll never pairs", 0,
         [](OldMaidTable& t) {
             // Seat 2 is also made the current player, since FindPair and FindPartner take no
             // seat. Its slots are 0 Troll1, 1 Cat1, 2 Dog2 and 3 Cat3, so the pair is slots 1 and
             // 3.
             t.LaterTurn(2, "", "", "Troll1 Cat1 Dog2 Cat3", "");
             int first = -1, second = -1;
             ASSERT_TRUE(t.state.FindPair(first, second));
             EXPECT_EQ(first, 1);
             EXPECT_EQ(second, 3);
             EXPECT_EQ(t.state.FindPartner(0), -1);
             EXPECT_EQ(t.state.FindPartner(3), 1);
             t.SetHand(2, "Troll1 Dog2");
             EXPECT_FALSE(t.state.FindPair(first, second));
         }},
        {"one card left in all: the game is over and its holder has lost", 0,
         [](OldMaidTable& t) {
             // The turn is at seat 1 while seat 2 holds the card, which shows that the loser is
             // found by the cards and not by whose turn it is.
             t.LaterTurn(1, "", "", "Troll1", "");
             EXPECT_TRUE(t.state.IsGameOver());
             EXPECT_EQ(t.state.GetLoser(), 2);
             EXPECT_EQ(t.state.GetTrollHolder(), 2);
             // With three cards out the game is on again, and GetLoser answers -1 although the
             // troll still has a holder.
             t.SetHand(0, "Cat1");
             t.SetHand(3, "Cat2");
             EXPECT_FALSE(t.state.IsGameOver());
             EXPECT_EQ(t.state.GetLoser(), -1);
         }},
        {"removing slots 2 and 5 of 8 cards leaves 6 in their order, packed", 0,
         [](OldMaidTable& t) {
             t.LaterTurn(3, "", "", "", "Cat1 Cow1 Dog1 Duck1 Goat1 Horse1 Mouse1 Pig1");
             // Both slots count in the hand as it was before the removal: 2 is Dog1 and 5 is
             // Horse1. Packing after the first removal would make slot 5 Mouse1 instead.
             t.state.RemoveCards(3, 2, 5);
             EXPECT_EQ(t.HandText(3), "Cat1 Cow1 Duck1 Goat1 Mouse1 Pig1");
             EXPECT_EQ(t.state.GetCardCount(3), 6);
         }},
        {"a third slot selected while two are leaves both selections", 1,
         [](OldMaidTable& t) {
             t.state.ToggleSelection(1);
             t.state.ToggleSelection(4);
             t.state.ToggleSelection(6);
             EXPECT_EQ(t.R().selectionA, 1);
             EXPECT_EQ(t.R().selectionB, 4);
             EXPECT_EQ(oldMaidLastAssert, "false");
         }},
        {"a new game in a fresh room", 0,
         [](OldMaidTable& t) {
             t.state.NewGame();
             EXPECT_EQ(t.state.GetDealer(), 0);
             EXPECT_EQ(t.state.GetCurrentPlayer(), 1);
             EXPECT_EQ(t.state.GetTurnNumber(), 1);
             EXPECT_TRUE(t.state.IsDealPending());
             EXPECT_EQ(t.state.GetGamesBegun(), 1u);
             EXPECT_EQ(t.state.GetHandNumber(), 1u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one state and one counter, so both are cleared; otherwise the assertion
        // expected by the third-slot case would count against the next one.
        state.Reset();
        oldMaidAssertsSeen = 0;
        c.run(*this);
        EXPECT_EQ(oldMaidAssertsSeen, c.assertions) << oldMaidLastAssert;
    }
}

TEST_F(OldMaidTable, DealingFillsTheFirstEmptySlotAndEndsTheDealPending)
{
    state.NewGame();
    for (CardCode card : OldMaidCards("Cat1 Dog2 Troll1"))
        state.DealCard(2, card);
    EXPECT_EQ(HandText(2), "Cat1 Dog2 Troll1");
    // Dealing cards does not end the deal by itself; the flag stays up until EndDeal is called.
    EXPECT_TRUE(state.IsDealPending());
    state.EndDeal();
    EXPECT_FALSE(state.IsDealPending());
    // A full hand takes no fifteenth card.
    SetHand(1, "Cat1 Cat2 Cat3 Cat4 Cow1 Cow2 Cow3 Cow4 Dog1 Dog2 Dog3 Dog4 Duck1 Duck2");
    state.DealCard(1, OldMaidCard("Duck3"));
    EXPECT_EQ(state.GetCardCount(1), OLDMAID_HAND_SIZE);
    EXPECT_EQ(oldMaidAssertsSeen, 1);
}

TEST_F(OldMaidTable, DrawingAppendsTheNeighboursCardAndClosesItsHand)
{
    struct Case {
        int seat;
        const char* hands[OLDMAID_NUM_PLAYERS];
        // Counts in the neighbour's hand, not the drawer's.
        int slot;
        const char* card;
        const char* drawer;
        const char* neighbour;
    };
    const Case cases[] = {
        // South draws from East, the seat before it.
        {0, {"Cat1 Dog2", "Pig1", "", "Cow1 Troll1 Goat2"}, 1, "Troll1", "Cat1 Dog2 Troll1", "Cow1 Goat2"},
        // An empty hand draws like any other; the neighbour's last card leaves it empty.
        {2, {"Cat1", "Sheep4", "", "Cat2"}, 0, "Sheep4", "Sheep4", ""},
        {3, {"", "", "Cow1 Cow2 Pig3", "Pig1"}, 2, "Pig3", "Pig1 Pig3", "Cow1 Cow2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        LaterTurn(c.seat, c.hands[0], c.hands[1], c.hands[2], c.hands[3]);
        // In the first case seat 0 draws slot 1 of seat 3, Troll1. It goes behind Cat1 and Dog2,
        // and Goat2 moves up from slot 2 to slot 1 of the neighbour's hand.
        EXPECT_EQ(state.DrawFromNeighbour(c.slot), OldMaidCard(c.card));
        EXPECT_EQ(HandText(c.seat), c.drawer);
        EXPECT_EQ(HandText(OldMaidState::GetPreviousSeat(c.seat)), c.neighbour);
        // LaterTurn starts a new game, which lowers this flag, so a draw in an earlier case cannot
        // satisfy the check.
        EXPECT_TRUE(state.HasDrawn());
    }
    // A slot the neighbour does not hold takes nothing.
    LaterTurn(1, "Cat1", "Dog1", "", "");
    // Seat 0 holds one card, in slot 0. The refused draw returns EMPTY_CARD and leaves the turn's
    // draw still to be made.
    EXPECT_EQ(state.DrawFromNeighbour(1), EMPTY_CARD);
    EXPECT_EQ(HandText(1), "Dog1");
    EXPECT_FALSE(state.HasDrawn());
    // The counter is not cleared after the loop, so a total of 1 also proves that the three valid
    // draws raised nothing.
    EXPECT_EQ(oldMaidAssertsSeen, 1);
}

TEST_F(OldMaidTable, RemovingCards)
{
    struct Case {
        const char* hand;
        int first, second;
        const char* left;
        // The text of the asserted expression, compared word for word; rewording that assertion in
        // the state means changing it here.
        const char* assertion;  // nullptr: none
    };
    const Case cases[] = {
        {"Cat1 Dog1 Cat2", 0, 2, "Dog1", nullptr},
        {"Cat1 Dog1 Cat2", 1, -1, "Cat1 Cat2", nullptr},
        // Second 0 is taken for none, as a single card's removal passes -1.
        {"Cat1 Dog1 Cat2", 2, 0, "Cat1 Dog1", nullptr},
        {"Cat1 Dog1", 1, 4, "Cat1", "cardValue != EMPTY_CARD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        oldMaidAssertsSeen = 0;
        oldMaidLastAssert.clear();
        LaterTurn(1, "", c.hand, "", "");
        // In the last case slot 1 goes although slot 4 is empty: the assertion reports the empty
        // slot, and Cat1 is left.
        state.RemoveCards(1, c.first, c.second);
        EXPECT_EQ(HandText(1), c.left);
        EXPECT_EQ(oldMaidAssertsSeen, c.assertion ? 1 : 0);
        EXPECT_EQ(oldMaidLastAssert, c.assertion ? c.assertion : "");
    }
    // Compacting keeps the order of what is left.
    SetHand(2, "Cat1");
    // Written straight into the record because SetHand always packs from slot 0. HandText prints a
    // dash for a gap before a later card, so the text checked below also proves that the gaps at
    // 1, 2 and 4 to 12 are closed.
    R().hands[2][3] = OldMaidCard("Dog2");
    R().hands[2][13] = OldMaidCard("Troll1");
    state.CompactHand(2);
    EXPECT_EQ(HandText(2), "Cat1 Dog2 Troll1");
}

TEST_F(OldMaidTable, TheTurnPassesToEverySeatInOrder)
{
    state.NewGame();
    EXPECT_EQ(state.GetCurrentPlayer(), 1);
    state.EndDeal();
    // The flag and a selection are set first so that the first NextTurn has something to clear.
    R().hasDrawn = 1;
    state.ToggleSelection(2);
    const int expected[] = {2, 3, 0, 1, 2};
    for (int i = 0; i < 5; ++i) {
        state.NextTurn();
        EXPECT_EQ(state.GetCurrentPlayer(), expected[i]);
        EXPECT_EQ(state.GetTurnNumber(), i + 2);
        EXPECT_FALSE(state.HasDrawn());
        EXPECT_EQ(state.GetFirstSelected(), -1);
        // A new game starts at turn 1, so step i leaves turn i + 2. The first round lasts through
        // turn 4, which is i = 2; i = 3 gives turn 5 and ends it.
        EXPECT_EQ(state.IsFirstRound(), i + 2 <= 4);
    }
    // The next game moves the deal on one seat, empties the hands and keeps the spoken help.
    SetHand(0, "Troll1");
    state.SetPairPromptGiven();
    state.SetDrawPromptGiven();
    state.SetUntouched(false);
    state.NewGame();
    EXPECT_EQ(state.GetGamesBegun(), 2u);
    // The hand number stays at 1 while the count of games begun goes up to 2.
    EXPECT_EQ(state.GetHandNumber(), 1u);
    EXPECT_EQ(state.GetDealer(), 1);
    EXPECT_EQ(state.GetCurrentPlayer(), 2);
    EXPECT_EQ(state.GetTotalCardCount(), 0);
    EXPECT_TRUE(state.IsUntouched());
    EXPECT_TRUE(state.WasPairPromptGiven() && state.WasDrawPromptGiven());
    // Only a reset clears them.
    state.Reset();
    EXPECT_FALSE(state.WasPairPromptGiven() || state.WasDrawPromptGiven());
    EXPECT_EQ(state.GetGamesBegun(), 0u);
    EXPECT_EQ(oldMaidAssertsSeen, 0);
}

TEST_F(OldMaidTable, SeatsAndPositions)
{
    EXPECT_EQ(OldMaidState::GetNextSeat(3), 0);
    EXPECT_EQ(OldMaidState::GetPreviousSeat(0), 3);
    EXPECT_EQ(OldMaidState::GetPreviousSeat(2), 1);
    for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; ++seat) {
        EXPECT_EQ(OldMaidState::GetSeatAtPosition(seat), seat);
        EXPECT_EQ(OldMaidState::GetPositionOfSeat(seat), seat);
    }
    EXPECT_TRUE(state.IsPlayerHuman(0));
    EXPECT_TRUE(state.IsPlayerAI(2));
    EXPECT_EQ(oldMaidAssertsSeen, 0);
    // A position or seat out of range raises an assertion and falls back to 0, one each for 4 and
    // -1.
    EXPECT_EQ(OldMaidState::GetSeatAtPosition(4), 0);
    EXPECT_EQ(OldMaidState::GetPositionOfSeat(-1), 0);
    EXPECT_EQ(oldMaidAssertsSeen, 2);
    // A seat out of range is reported and not stored.
    state.SetCurrentPlayer(2);
    state.SetCurrentPlayer(4);
    EXPECT_EQ(state.GetCurrentPlayer(), 2);
    EXPECT_EQ(oldMaidLastAssert, "newPlayer >= 0 && newPlayer < OLDMAID_NUM_PLAYERS");
}

TEST_F(OldMaidTable, TheHumansSelection)
{
    struct Case {
        std::vector<int> toggles;
        int a, b, first;
    };
    const Case cases[] = {
        {{3}, 3, -1, 3},
        {{3, 5}, 3, 5, 3},
        {{3, 5, 3}, -1, 5, 5},     // releasing the first leaves the second
        {{3, 5, 3, 7}, 7, 5, 7},   // a free first place is taken first
        {{3, 5, -1}, -1, -1, -1},  // a negative slot clears both
    };
    for (const Case& c : cases) {
        // A negative slot clears what the previous case left selected, as the cases run on one
        // state without a reset.
        state.ToggleSelection(-1);
        for (int slot : c.toggles)
            state.ToggleSelection(slot);
        EXPECT_EQ(R().selectionA, c.a);
        EXPECT_EQ(R().selectionB, c.b);
        // The first selected is the slot in place A or, when A is free, the one in B: after 3, 5,
        // 3 it is 5.
        EXPECT_EQ(state.GetFirstSelected(), c.first);
        // A free place is stored as -1, yet -1 never counts as selected, even when a place holds
        // that value.
        EXPECT_EQ(state.IsSelected(c.a), c.a >= 0);
        EXPECT_FALSE(state.IsSelected(-1));
    }
    EXPECT_EQ(oldMaidAssertsSeen, 0);
}
