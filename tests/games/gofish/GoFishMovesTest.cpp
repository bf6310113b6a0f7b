// The move operations, each path of a turn as the move scripts make it: the stages they leave and
// whether the seat goes on, what moves between hands, and what the memory learns.
#include "GoFishTestSupport.h"

#include "card/LogicalDeck.h"

#include <functional>

namespace {

using GoFishMoves = GoFishTable;

constexpr int SOUTH = 0, WEST = 1, NORTH = 2, EAST = 3;

TEST_F(GoFishMoves, StagePaths)
{
    struct Case {
        const char* name;
        std::function<void()> play;
        // After play has run and the hands are sorted, the five fields from here on are compared
        // with the state.
        int seat;          // whose hand and books are checked
        const char* hand;  // sorted
        int books;
        i32 stage;
        i32 previous;
    };
    // Three slots are enough for an answer, because the asker holds at least one of the four cards
    // of the rank he asks for.
    CardCode given[3];
    int i[4];
    // A computer seat's ask that found nothing, then its fish.
    auto goFish = [&](int seat, const char* hand, const char* fish) {
        // The fish is asked for with the hand's first card, so the order in which the hand is
        // written decides the rank: "6C 9D" asks for sixes.
        SetTurn(seat, 9, GOFISH_GS_ASKING_FOR_CARDS, GOFISH_GS_CHECKING_FOR_BOOKS);
        SetHand(seat, hand);
        // North is asked, or East when North is the one fishing. The KD matches none of the ranks
        // the rows ask for, so the answer is empty.
        SetHand(NORTH == seat ? EAST : NORTH, "KD");
        SetStock(fish, 20);
        Choose(NORTH == seat ? EAST : NORTH, 0);
        EXPECT_EQ(state.AskForCards(given), 0);
        state.SayGoFish();
        state.StartFishing();
        const CardCode card = state.DrawFromStock();
        // The catch is judged against the asked rank before it goes into the hand. With "6D 2S"
        // the 6D is drawn and is lucky; with "2S 6D" the 2S is drawn and is not, though a six
        // comes next.
        state.JudgeCatch(card);
        state.KeepCatch(card);
    };
    const Case cases[] = {
        {"handover: the cards change hands and the seat checks for books, then asks again",
         [&] {
             SetTurn(WEST, 7, GOFISH_GS_ASKING_FOR_CARDS, GOFISH_GS_CHECKING_FOR_BOOKS);
             SetHand(WEST, "7C 9D");
             SetHand(NORTH, "7H KD 7S");
             Choose(NORTH, 0);
             EXPECT_EQ(state.AskForCards(given), 2);
             // All three slots are read but two cards come out, so the unused slot of the answer
             // is empty.
             EXPECT_EQ(Text(given, 3), "7H 7S");
             EXPECT_EQ(Hand(NORTH), "KD");
             state.TakeCards(given);
             // Taking the cards clears both choices, so the seat has to choose anew for its next
             // question.
             EXPECT_EQ(state.GetChosenPlayer(), -1);
             EXPECT_EQ(state.GetChosenCardIndex(), -1);
         },
         WEST, "7C 7H 7S 9D", 0, GOFISH_GS_CHECKING_FOR_BOOKS, GOFISH_GS_ASKING_FOR_CARDS},
        {"go fish from a computer: no wait for the human's bottle",
         [&] {
             SetTurn(SOUTH, 8, GOFISH_GS_ASKING_FOR_CARDS, GOFISH_GS_CHECKING_FOR_BOOKS);
             SetHand(SOUTH, "9C");
             SetHand(WEST, "2D");
             Choose(WEST, 0);
             EXPECT_EQ(state.AskForCards(given), 0);
             // An empty answer from a computer seat leaves the stage alone, and SayGoFish alone
             // moves it on. When South is the one asked, AskForCards itself sets the waiting
             // stage.
             EXPECT_EQ(state.GetGoFishGameStage(), GOFISH_GS_ASKING_FOR_CARDS);
             state.SayGoFish();
         },
         SOUTH, "9C", 0, GOFISH_GS_GO_FISH, GOFISH_GS_ASKING_FOR_CARDS},
        {"go fish from South: the question waits for the bottle, then sends the asker fishing",
         [&] {
             SetTurn(NORTH, 8, GOFISH_GS_ASKING_FOR_CARDS, GOFISH_GS_CHECKING_FOR_BOOKS);
             SetHand(NORTH, "QH");
             SetHand(SOUTH, "2D");
             Choose(SOUTH, 0);
             EXPECT_EQ(state.AskForCards(given), 0);
             EXPECT_EQ(state.GetGoFishGameStage(), GOFISH_GS_WAITING_FOR_GO_FISH);
             state.SayGoFish();
         },
         NORTH, "QH", 0, GOFISH_GS_GO_FISH, GOFISH_GS_WAITING_FOR_GO_FISH},
        {"lucky fish: the seat goes on", [&] { goFish(WEST, "6C 9D", "6D 2S"); }, WEST, "6C 6D 9D", 0,
         GOFISH_GS_CHECKING_FOR_BOOKS, GOFISH_GS_FISHING},
        {"unlucky fish: the turn ends after the books", [&] { goFish(WEST, "6C 9D", "2S 6D"); }, WEST, "2S 6C 9D", 0,
         GOFISH_GS_CHECKING_FOR_BOOKS, GOFISH_GS_FISHING},
        {"a book after an unlucky fish: laid down, and the turn still ends",
         [&] {
             // The question is for eights, from the 8S in front, so the 5S is an unlucky catch
             // even though it completes the fives.
             goFish(EAST, "8S 5C 5D 5H", "5S");
             ASSERT_TRUE(state.FindFourOfAKind(&i[0], &i[1], &i[2], &i[3]));
             // False means that no refill is due, since the 8S is still in the hand. The stage
             // stays at checking for books, which tells this row from the lucky one, where it
             // returns to asking.
             EXPECT_FALSE(state.LayDownBook(i[0], i[1], i[2], i[3]));
         },
         EAST, "8S", 1, GOFISH_GS_CHECKING_FOR_BOOKS, GOFISH_GS_FISHING},
        {"a book after a lucky fish: the seat asks again",
         [&] {
             // The 8H is both the rank asked for and the fourth eight, so the luck outlasts the
             // book and the seat may ask again.
             goFish(EAST, "8S 8C 8D 5H", "8H");
             ASSERT_TRUE(state.FindFourOfAKind(&i[0], &i[1], &i[2], &i[3]));
             EXPECT_FALSE(state.LayDownBook(i[0], i[1], i[2], i[3]));
         },
         EAST, "5H", 1, GOFISH_GS_ASKING_FOR_CARDS, GOFISH_GS_CHECKING_FOR_BOOKS},
        {"a book emptying the hand: refilled at once, and the turn ends unless the new cards make a book",
         [&] {
             SetTurn(WEST, 7, GOFISH_GS_ASKING_FOR_CARDS, GOFISH_GS_CHECKING_FOR_BOOKS);
             SetHand(WEST, "7C");
             SetHand(NORTH, "7H 7D 7S");
             // Six cards lie ready, but the refill takes five: AC AD 3H 4H 10S. The JC stays in
             // the stock, and the aces sort last.
             SetStock("AC AD 3H 4H 10S JC", 10);
             Choose(NORTH, 0);
             EXPECT_EQ(state.AskForCards(given), 3);
             state.TakeCards(given);
             ASSERT_TRUE(state.FindFourOfAKind(&i[0], &i[1], &i[2], &i[3]));
             // True tells the caller that the book emptied the hand: he must call RefillCard for
             // the new cards and then FinishRefill.
             ASSERT_TRUE(state.LayDownBook(i[0], i[1], i[2], i[3]));
             for (int k = 0; k < GOFISH_HAND_SIZE; ++k)
                 state.RefillCard();
             state.FinishRefill();
         },
         WEST, "3H 4H 10S AC AD", 1, GOFISH_GS_CHECKING_FOR_BOOKS, GOFISH_GS_HAND_REFILLED},
        {"a book emptying the hand in the opening round leaves it empty",
         [&] {
             SetTurn(NORTH, 3, GOFISH_GS_CHECKING_FOR_BOOKS, GOFISH_GS_DEALT);
             SetHand(NORTH, "JC JD JH JS");
             // Turn 3 belongs to the opening round, so the answer is false although the hand is
             // now empty, and nothing is drawn.
             EXPECT_FALSE(state.LayDownBook(0, 1, 2, 3));
         },
         NORTH, "", 1, GOFISH_GS_CHECKING_FOR_BOOKS, GOFISH_GS_DEALT},
        {"the start-of-turn refill draws what the stock has, up to five, then checks for books",
         [&] {
             SetTurn(SOUTH, 12, GOFISH_GS_REFILLING_HAND, GOFISH_GS_CHECKING_FOR_BOOKS);
             SetHand(SOUTH, "-");
             // Slots 29 to 31 hold three cards, so the loop ends with the stock and before a full
             // hand of five.
             SetStock("KC 2C QS", 29);
             while (state.StockHasCards())
                 state.RefillCard();
             state.FinishRefill();
         },
         SOUTH, "2C QS KC", 0, GOFISH_GS_CHECKING_FOR_BOOKS, GOFISH_GS_REFILLING_HAND},
        {"nobody to ask: the seat fishes unasked, and its catch is never lucky",
         [&] {
             SetTurn(EAST, 40, GOFISH_GS_ASKING_FOR_CARDS, GOFISH_GS_CHECKING_FOR_BOOKS);
             SetHand(EAST, "QC QH");
             for (int seat : {SOUTH, WEST, NORTH})
                 SetHand(seat, "-");
             SetStock("QD", 31);
             // A card is chosen beforehand so that FishUnasked has something to clear. A choice of
             // queens left standing could make the QD look lucky.
             state.SetChosenCardIndex(0);
             EXPECT_FALSE(state.HasSeatToAsk());
             state.FishUnasked();
             EXPECT_EQ(state.GetChosenPlayer(), -1);
             EXPECT_EQ(state.GetChosenCardIndex(), -1);
             EXPECT_EQ(state.GetGoFishGameStage(), GOFISH_GS_GO_FISH);
             state.StartFishing();
             const CardCode card = state.DrawFromStock();
             // The QD matches the queens in the hand, yet the catch is not lucky, because luck
             // depends on a question having been put.
             EXPECT_FALSE(state.JudgeCatch(card));
             state.KeepCatch(card);
             EXPECT_FALSE(state.WasLuckyFish());
         },
         EAST, "QC QD QH", 0, GOFISH_GS_CHECKING_FOR_BOOKS, GOFISH_GS_FISHING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one state, so each starts from a fresh one with all hands empty.
        // Otherwise cards and books of the row before would still count.
        state.Init();
        for (int seat = 0; seat < 4; ++seat)
            SetHand(seat, "-");
        c.play();
        // Cards taken or caught need not lie in order, and the expected hands are written sorted.
        state.SortHands();
        EXPECT_EQ(Hand(c.seat), c.hand);
        EXPECT_EQ(state.GetBooks(c.seat), c.books);
        EXPECT_EQ(state.GetGoFishGameStage(), c.stage);
        EXPECT_EQ(state.GetPreviousGameStage(), c.previous);
    }
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(goFishAsserts.empty()) << goFishAsserts.front();
}

TEST_F(GoFishMoves, FishingMemory)
{
    // A question marks the asked seat as holding none of the rank and the asker as holding it;
    // each fish ages what the fisher is known to lack; a book closes the rank for everyone.
    SetTurn(WEST, 11, GOFISH_GS_ASKING_FOR_CARDS, GOFISH_GS_CHECKING_FOR_BOOKS);
    SetHand(WEST, "6C JD");
    SetHand(SOUTH, "4C JH");
    SetHand(NORTH, "2H");
    SetStock("4D 9S", 30);
    Choose(SOUTH, 0);
    CardCode given[3];
    EXPECT_EQ(state.AskForCards(given), 0);
    // A holding is kept as the turn in which it was shown, here 11. A lack is negative, starting
    // at -1.
    EXPECT_EQ(ai.GetMemory(WEST, 6), 11);
    EXPECT_EQ(ai.GetMemory(SOUTH, 6), -1);
    state.SayGoFish();
    state.StartFishing();
    // West draws the 4D here, which is the card South asks for in the next turn.
    state.KeepCatch(state.DrawFromStock());
    EXPECT_EQ(ai.GetMemory(WEST, 6), 11);  // a holding is no lack: fishing leaves it
    state.SortHands();

    SetTurn(SOUTH, 12, GOFISH_GS_ASKING_FOR_CARDS, GOFISH_GS_CHECKING_FOR_BOOKS);
    Choose(WEST, 0);  // South's 4C, for West's 4D
    EXPECT_EQ(state.AskForCards(given), 1);
    EXPECT_EQ(Text(given, 3), "4D");
    EXPECT_EQ(ai.GetMemory(WEST, 4), -1);
    EXPECT_EQ(ai.GetMemory(SOUTH, 4), 12);
    state.TakeCards(given);
    // The sort is needed for the index below: it makes South's hand 4C 4D JH, with the JH at 2. In
    // the order of arrival, 4C JH 4D, index 2 would be a four.
    state.SortHands();
    Choose(NORTH, 2);  // South's JH
    EXPECT_EQ(state.AskForCards(given), 0);
    state.SayGoFish();
    state.StartFishing();
    state.KeepCatch(state.DrawFromStock());
    // South was found without sixes at -1, and his own fish since then takes it to -2: he may have
    // drawn one. North's lack of jacks stays at -1, as North has not fished.
    EXPECT_EQ(ai.GetMemory(SOUTH, 6), -2);
    EXPECT_EQ(ai.GetMemory(SOUTH, 4), 12);
    EXPECT_EQ(ai.GetMemory(NORTH, 11), -1);
    // The book is recorded directly, without laying one down. Even South's holding from turn 12
    // turns to -1, for no seat can hold a four any more.
    ai.RecordBook(4);
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(ai.GetMemory(seat, 4), -1);
    EXPECT_TRUE(goFishAsserts.empty());
}

TEST_F(GoFishMoves, Deal)
{
    state.NewGame();
    state.NextTurn();
    LogicalDeck deck;
    deck.Create(DECK_52_ACEHIGH);
    // The copy is taken before the first card leaves the deck, so it gives out the same cards
    // again as the expected order.
    LogicalDeck order = deck;
    std::vector<int> seats;
    for (int k = 0; k < GOFISH_DEAL_SIZE; ++k)
        seats.push_back(state.DealCard(deck));
    state.FinishDeal(deck);
    // East deals the first game: South first, then round the table, one card at a time.
    for (int k = 0; k < GOFISH_DEAL_SIZE; ++k)
        EXPECT_EQ(seats[k], k % 4) << k;
    // Card k goes to seat k % 4, slot k / 4: card 7 is East's second. The loop uses up 20 cards of
    // the copy, so the stock loop below has to come after it.
    for (int k = 0; k < GOFISH_DEAL_SIZE; ++k)
        EXPECT_EQ(state.GetHandCard(k % 4, k / 4), order.DealCard()) << k;
    for (int pos = 0; pos < GOFISH_STOCK_SIZE; ++pos)
        EXPECT_EQ(state.GetStockCard(pos), order.DealCard()) << pos;
    EXPECT_EQ(state.GetRecord().stockPosition, 0);
    EXPECT_EQ(state.GetGoFishGameStage(), GOFISH_GS_DEALT);
    EXPECT_EQ(state.GetPreviousGameStage(), GOFISH_GS_DEALING);
    EXPECT_EQ(CheckGoFishRecord(state.GetRecord()), nullptr);
}

} // namespace
