// The rules of both rule sets as tables of positions: what is legal, what each special card does
// to the turn and the penalty, forced draws, passes, the deal, reshuffling, scoring and the end.
#include "CrazyTestSupport.h"

#include <functional>

namespace {

struct Legality {
    const char* upcard;
    int chosenSuit;
    int penalty;
    const char* card;
    bool legal;
};

} // namespace

TEST_F(CrazyTable, LegalityUnderPenaltiesAndANamedSuit)
{
    const Legality cases[] = {
        {"7H", CRAZY_NO_SUIT, 0, "7C", true},    // the upcard's rank
        {"7H", CRAZY_NO_SUIT, 0, "3H", true},    // the upcard's suit
        {"7H", CRAZY_NO_SUIT, 0, "8S", true},    // an eight on anything
        {"7H", CRAZY_NO_SUIT, 0, "3C", false},
        {"8H", SPADES, 0, "3S", true},           // the named suit
        {"8H", SPADES, 0, "3H", false},          // not the eight's own suit
        {"8H", SPADES, 0, "8D", true},
        {"8C", CLUBS, 0, "KC", true},            // an eight turned up names its own suit
        {"2H", CRAZY_NO_SUIT, -2, "2C", true},   // a two passes a pending two on
        {"2H", CRAZY_NO_SUIT, -2, "7H", false},  // even of the upcard's suit
        {"2H", CRAZY_NO_SUIT, -6, "8S", false},  // not even an eight
        {"5H", CRAZY_NO_SUIT, 3, "5C", false},   // forced draws: nothing is legal
        {"QS", CRAZY_NO_SUIT, 105, "8S", false},
        {"QS", CRAZY_NO_SUIT, 101, "2S", false},
    };
    Start(2, 0);
    for (const Legality& c : cases) {
        SetDiscard(c.upcard);
        R().chosenSuit = c.chosenSuit;
        R().penalty = c.penalty;
        EXPECT_EQ(state.IsLegalPlay(Card(c.card)), c.legal) << c.card << " on " << c.upcard;
        SetHand(0, c.card);
        EXPECT_EQ(state.CannotPlay(), !c.legal) << c.card << " on " << c.upcard;
    }
    // While a suit is to be named nothing needs playing.
    SetHand(0, "3C");
    SetDiscard("8H");
    R().penalty = 0;
    R().chosenSuit = ANY_SUIT;
    EXPECT_FALSE(state.CannotPlay());
}

TEST_F(CrazyTable, PassingIsForcedOnlyWithNothingToDraw)
{
    struct Case {
        int stock;
        const char* discard;
        bool reshuffle;
        const char* hand;
        bool mustPass;
    };
    const Case cases[] = {
        {0, "4C 7H", false, "3C", true},
        {1, "4C 7H", false, "3C", false},
        {0, "4C 7H", true, "3C", false},  // the discard under the upcard can be drawn
        {0, "7H", true, "3C", true},
        {0, "4C 7H", false, "3H", false},
    };
    Start(2, 0);
    for (const Case& c : cases) {
        Options(0, c.reshuffle);
        SetStockOf(c.stock);
        SetDiscard(c.discard);
        SetHand(0, c.hand);
        EXPECT_EQ(state.MustCurrentPlayerPass(), c.mustPass) << c.hand << " stock " << c.stock;
    }
}

// Each two stacks on the last; the seat that finally draws makes all the draws, then plays on.
TEST_F(CrazyTable, TwosStackToMinusEightThenTheDrawsAreForced)
{
    struct Case {
        int twos;
        int penalty;
        int message;
    };
    const Case cases[] = {{1, -2, 4}, {2, -4, 5}, {3, -6, 6}, {4, -8, 7}};
    for (const Case& c : cases) {
        Start(4, 0);
        Options(1);
        SetStockOf(12);
        SetDiscard("5H 7H");
        const char* twos[] = {"2H", "2C", "2D", "2S"};
        for (int seat = 0; seat < 4; ++seat)
            SetHand(seat, seat < c.twos ? (std::string(twos[seat]) + " 3C").c_str() : "3D 4D");
        for (int i = 0; i < c.twos; ++i) {
            ASSERT_TRUE(state.IsLegalPlay(Card(twos[i])));
            state.PlayCard(Card(twos[i]));
        }
        const int victim = c.twos % 4;
        EXPECT_EQ(state.GetPenalty(), c.penalty) << c.twos;
        EXPECT_EQ(R().moveMessage, c.message) << c.twos;
        EXPECT_EQ(state.GetCurrentSeat(), victim) << c.twos;
        EXPECT_EQ(R().talkEvent, CRAZY_TALK_TWO);
        EXPECT_EQ(R().talkSeat, c.twos - 1);
        EXPECT_EQ(R().special, 1);
        // The victim draws 2, 4, 6 or 8 and keeps the turn; the message counts down what is left.
        for (int drawn = 1; drawn <= -c.penalty; ++drawn) {
            state.DrawCard();
            const int left = -c.penalty - drawn;
            EXPECT_EQ(state.GetPenalty(), left) << c.twos;
            EXPECT_EQ(R().moveMessage, left ? left + 8 : 0) << c.twos;
            EXPECT_EQ(state.GetCurrentSeat(), victim);
        }
        EXPECT_EQ(state.CountCards(victim), 2 - c.penalty - (c.twos == 4));
        EXPECT_TRUE(state.IsLegalPlay(MakeCard(5, GetSuit(state.GetUpcard()))));
    }
    EXPECT_EQ(crazyAssertsSeen, 0) << crazyLastAssert;
}

// The queen of spades: the next seat draws five and loses its turn, or is skipped at once when
// nothing could be drawn.
TEST_F(CrazyTable, QueenOfSpadesDrawsFiveOrSkips)
{
    struct Case {
        int stock;
        int penaltyAfterPlay;
        int seatAfterPlay;
        int draws;
        int seatAfterDraws;
    };
    const Case cases[] = {
        {12, 105, 1, 5, 2},
        {3, 105, 1, 3, 2},  // the draws stop when the stock is empty, and the turn is lost
        {0, 0, 2, 0, 2},    // nothing to draw: West is skipped
    };
    for (const Case& c : cases) {
        Start(3, 0);
        Options(1);
        SetStockOf(c.stock);
        SetDiscard("5S");
        SetHand(0, "QS 3C");
        SetHand(1, "4D");
        SetHand(2, "4H");
        state.PlayCard(Card("QS"));
        EXPECT_EQ(state.GetPenalty(), c.penaltyAfterPlay) << c.stock;
        EXPECT_EQ(state.GetCurrentSeat(), c.seatAfterPlay) << c.stock;
        EXPECT_EQ(R().talkEvent, CRAZY_TALK_QUEEN);
        EXPECT_EQ(R().talkSeat, 0);
        EXPECT_EQ(R().special, c.penaltyAfterPlay > 0);
        EXPECT_EQ(R().moveMessage, c.penaltyAfterPlay ? CRAZY_MESSAGE_QUEEN : CRAZY_MESSAGE_NONE);
        for (int i = 0; i < c.draws; ++i) {
            EXPECT_EQ(state.GetCurrentSeat(), 1);
            EXPECT_EQ(R().moveMessage, i == 0 ? 8 : 13 - i);
            state.DrawCard();
        }
        EXPECT_EQ(state.GetPenalty(), 0) << c.stock;
        EXPECT_EQ(state.GetCurrentSeat(), c.seatAfterDraws) << c.stock;
        EXPECT_EQ(state.CountCards(1), 1 + c.draws);
    }
    EXPECT_EQ(crazyAssertsSeen, 0) << crazyLastAssert;
}

// Forced draws end as soon as nothing is left to draw; a two's victim then plays on.
TEST_F(CrazyTable, ForcedDrawsStopAtAnEmptyStock)
{
    struct Case {
        int penalty;
        int stock;
        bool reshuffle;
        int penaltyAfterFirstDraw;
    };
    const Case cases[] = {
        {-2, 1, false, 0},
        {-2, 2, false, 1},
        {-8, 1, true, 7},   // the discards below the upcard can still be drawn
        {3, 1, false, 0},
        {105, 1, false, 0},
    };
    for (const Case& c : cases) {
        Start(2, 1);
        Options(1, c.reshuffle);
        SetStockOf(c.stock);
        SetDiscard("4C 5C 2C");
        SetHand(0, "6D");
        SetHand(1, "6H");
        R().penalty = c.penalty;
        state.DrawCard();
        EXPECT_EQ(state.GetPenalty(), c.penaltyAfterFirstDraw) << c.penalty << " " << c.stock;
        EXPECT_EQ(state.GetCurrentSeat(), c.penalty == 105 ? 0 : 1) << c.penalty;
    }
    // A penalty can never be set with nothing to draw.
    Options(1, false);
    SetStockOf(0);
    state.SetPenalty(-2);
    EXPECT_EQ(state.GetPenalty(), 0);
    EXPECT_EQ(crazyAssertsSeen, 0) << crazyLastAssert;
}

// A king reverses the direction; a jack skips the next seat (the skipped seat is the one talked
// about). With two players a king leaves the turn with the other player, a jack with the player.
TEST_F(CrazyTable, KingAndJackMoveTheTurn)
{
    struct Case {
        const char* card;
        int seats;
        int direction;
        int player;
        int next;
        int directionAfter;
        int talkSeat;
    };
    const Case cases[] = {
        {"KH", 2, 0, 0, 1, 1, 0},
        {"KH", 2, 1, 1, 0, 0, 1},
        {"KH", 3, 0, 0, 2, 1, 0},  // the seat before the player in the old direction
        {"KH", 3, 1, 1, 2, 0, 1},
        {"KH", 4, 0, 1, 0, 1, 1},
        {"KH", 4, 1, 0, 1, 0, 0},
        {"JH", 2, 0, 0, 0, 0, 1},
        {"JH", 3, 0, 0, 2, 0, 1},
        {"JH", 4, 1, 0, 2, 1, 3},
        {"JH", 4, 0, 3, 1, 0, 0},
    };
    for (const Case& c : cases) {
        Start(c.seats, c.player);
        Options(1);
        SetStockOf(5);
        R().direction = c.direction;
        SetDiscard("4H");
        for (int seat = 0; seat < c.seats; ++seat)
            SetHand(seat, "3C 6C");
        SetHand(c.player, (std::string(c.card) + " 3D").c_str());
        state.PlayCard(Card(c.card));
        const bool king = GetRank(Card(c.card)) == KING;
        const std::string what = std::string(c.card) + " at " + std::to_string(c.seats) + " seats";
        EXPECT_EQ(state.GetCurrentSeat(), c.next) << what;
        EXPECT_EQ(state.GetDirection(), c.directionAfter) << what;
        EXPECT_EQ(R().talkEvent, king ? CRAZY_TALK_KING : CRAZY_TALK_JACK) << what;
        EXPECT_EQ(R().talkSeat, c.talkSeat) << what;
        EXPECT_EQ(R().moveMessage, king ? CRAZY_MESSAGE_KING : CRAZY_MESSAGE_JACK) << what;
        EXPECT_EQ(R().special, 1) << what;
    }
}

// Under the plain rules the special cards are ordinary.
TEST_F(CrazyTable, PlainRulesHaveNoSpecialCards)
{
    for (const char* card : {"2H", "JH", "QS", "KH"}) {
        Start(3, 0);
        Options(0);
        SetStockOf(5);
        SetDiscard("QH");
        SetHand(0, (std::string(card) + " 3D").c_str());
        SetHand(1, "3C");
        SetHand(2, "3C");
        state.PlayCard(Card(card));
        EXPECT_EQ(state.GetCurrentSeat(), 1) << card;
        EXPECT_EQ(state.GetPenalty(), 0) << card;
        EXPECT_EQ(state.GetDirection(), 0) << card;
        EXPECT_EQ(R().talkEvent, CRAZY_TALK_NONE) << card;
        EXPECT_EQ(R().special, 0) << card;
    }
}

// An eight keeps the turn until its player names a suit; the named suit is remembered for the
// computer player until that seat plays the suit again.
TEST_F(CrazyTable, EightThenTheNamedSuit)
{
    Start(3, 1);
    Options(0);
    SetStockOf(5);
    SetDiscard("4H");
    SetHand(0, "3H");
    SetHand(1, "8C 3D 5S");
    SetHand(2, "4S");
    state.PlayCard(Card("8C"));
    EXPECT_EQ(state.GetChosenSuit(), ANY_SUIT);
    EXPECT_EQ(state.GetCurrentSeat(), 1);
    EXPECT_EQ(R().moveMessage, CRAZY_MESSAGE_EIGHT);
    state.ChooseSuit(SPADES);
    EXPECT_EQ(state.GetChosenSuit(), SPADES);
    EXPECT_EQ(state.GetCurrentSeat(), 2);
    EXPECT_EQ(R().seats[1].namedSuits[SPADES], 1);
    EXPECT_EQ(R().talkEvent, CRAZY_TALK_SUIT_NAMED);
    EXPECT_EQ(R().talkSeat, 1);
    R().currentSeat = 1;
    state.PlayCard(Card("5S"));
    EXPECT_EQ(R().seats[1].namedSuits[SPADES], 0);
    EXPECT_EQ(state.GetChosenSuit(), CRAZY_NO_SUIT);
    // A human naming a suit leaves nothing to remark on.
    Human(2);
    R().currentSeat = 2;
    SetHand(2, "8D 4C");
    state.PlayCard(Card("8D"));
    R().talkEvent = CRAZY_TALK_NONE;
    state.ChooseSuit(CLUBS);
    EXPECT_EQ(R().talkEvent, CRAZY_TALK_NONE);
    EXPECT_EQ(crazyAssertsSeen, 0) << crazyLastAssert;
}

// What an ordinary draw tells: the suit drawn on, and a remark on a run of draws.
TEST_F(CrazyTable, OrdinaryDrawsAreCountedAndRemembered)
{
    struct Case {
        int drawsBefore;
        const char* drawn;  // the stock's top card
        int talkEvent;
        int drawsAfter;
    };
    const Case cases[] = {
        {0, "3C", CRAZY_TALK_DRAW, 1},
        {1, "3C", CRAZY_TALK_DRAW, 2},
        {2, "3C", CRAZY_TALK_MANY_DRAWS, 3},
        {5, "3C", CRAZY_TALK_MANY_DRAWS, 6},
        {3, "9H", CRAZY_TALK_NONE, 3},           // can play after three: no remark
        {4, "9H", CRAZY_TALK_PLAYS_AT_LAST, 0},  // after four or more
    };
    for (const Case& c : cases) {
        Start(2, 0);
        Options(0);
        SetStock(c.drawn);
        SetDiscard("7H");
        SetHand(0, "4D");
        R().drawsInARow = c.drawsBefore;
        R().seats[0].drawnOnSuits[SPADES] = 1;
        EXPECT_EQ(state.DrawCard(), Card(c.drawn));
        EXPECT_EQ(Hand(0), std::string("4D ") + c.drawn);  // a drawn card goes to the end
        EXPECT_EQ(R().talkEvent, c.talkEvent) << c.drawsBefore;
        EXPECT_EQ(R().drawsInARow, c.drawsAfter) << c.drawsBefore;
        EXPECT_EQ(R().seats[0].drawnOnSuits[HEARTS], 1);
        EXPECT_EQ(R().seats[0].drawnOnSuits[SPADES], 0);
        EXPECT_EQ(state.GetCurrentSeat(), 0);
    }
}

TEST_F(CrazyTable, FourPassesInARowBlockTheHand)
{
    Start(2, 0);
    Options(0);
    SetStockOf(0);
    SetDiscard("4C 7H");
    SetHand(0, "3C");
    SetHand(1, "5D");
    for (int pass = 1; pass <= 4; ++pass) {
        ASSERT_TRUE(state.MustCurrentPlayerPass());
        EXPECT_FALSE(state.IsHandOver());
        state.Pass();
        EXPECT_EQ(R().passes, pass);
        EXPECT_EQ(state.GetCurrentSeat(), pass % 2);
    }
    EXPECT_TRUE(state.IsHandOver());
    EXPECT_EQ(state.GetHandWinner(), -1);
    EXPECT_EQ(R().talkEvent, CRAZY_TALK_BLOCKED);
    EXPECT_EQ(R().talkSeat, -1);
    EXPECT_EQ(state.GetScore(0) + state.GetScore(1), 0);
    EXPECT_EQ(crazyAssertsSeen, 0) << crazyLastAssert;

    // A play between the passes starts the count again.
    Start(2, 0);
    SetStockOf(0);
    SetDiscard("4C 7H");
    SetHand(0, "3C");
    SetHand(1, "5D 6D");
    state.Pass();
    state.Pass();
    state.Pass();
    R().currentSeat = 1;
    SetHand(1, "7D 6D");
    state.PlayCard(Card("7D"));
    EXPECT_EQ(R().passes, 0);
}

TEST_F(CrazyTable, DealFollowsTheDealingOrder)
{
    struct Case {
        int seats;
        int dealer;
        int handSize;
    };
    const Case cases[] = {{2, 1, 7}, {3, 0, 5}, {4, 2, 5}};
    for (const Case& c : cases) {
        Seats(c.seats);
        state.NewGame();
        R().dealer = c.dealer;
        LogicalDeck deck;
        StackDeck(deck, {});
        std::vector<CardCode> order;
        LogicalDeck copy = deck;
        while (!copy.IsEmpty())
            order.push_back(copy.DealCard());
        state.Deal(deck);
        EXPECT_EQ(state.GetDealSize(), c.handSize);
        // Card k goes to the k-th seat after the dealer, round after round.
        for (int seat = 0; seat < c.seats; ++seat) {
            std::vector<CardCode> expected;
            const int position = (seat - c.dealer - 1 + 2 * c.seats) % c.seats;
            for (int round = 0; round < c.handSize; ++round)
                expected.push_back(order[static_cast<size_t>(round * c.seats + position)]);
            SortCards(expected.data(), static_cast<int>(expected.size()));
            EXPECT_EQ(std::vector<CardCode>(R().seats[seat].hand, R().seats[seat].hand + c.handSize), expected);
            EXPECT_EQ(state.CountCards(seat), c.handSize);
        }
        const int dealt = c.seats * c.handSize;
        EXPECT_EQ(state.GetStockCount(), 51 - dealt);
        EXPECT_EQ(R().stock[0], order[static_cast<size_t>(dealt)]);  // the rest in deal order
        EXPECT_EQ(state.PeekStock(), order[50]);
        EXPECT_EQ(state.GetUpcard(), order[51]);
        EXPECT_EQ(state.GetChosenSuit(), CRAZY_NO_SUIT);
    }
}

TEST_F(CrazyTable, EightTurnedUpNamesItsOwnSuit)
{
    Seats(2);
    state.NewGame();
    // Every card but the eight of diamonds in deck order, then the eight: the last card dealt.
    std::vector<CardCode> order;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        for (int rank = ACELOW; rank <= KING; ++rank)
            if (MakeCard(rank, suit) != Card("8D"))
                order.push_back(MakeCard(rank, suit));
    order.push_back(Card("8D"));
    LogicalDeck deck;
    StackDeck(deck, order);
    state.Deal(deck);
    EXPECT_EQ(state.GetUpcard(), Card("8D"));
    EXPECT_EQ(state.GetChosenSuit(), DIAMONDS);
    EXPECT_TRUE(state.IsLegalPlay(Card("3D")));
    EXPECT_FALSE(state.IsLegalPlay(Card("3H")));
}

// The seat to move is human and another seat is too: its hand is hidden until the notice.
TEST_F(CrazyTable, HiddenHandsWithTwoHumanSeats)
{
    for (int humans = 1; humans <= 2; ++humans) {
        Seats(3);
        for (int seat = 0; seat < humans; ++seat)
            Human(seat);
        state.NewGame();
        R().dealer = 2;  // South moves first
        R().currentSeat = 0;
        LogicalDeck deck;
        StackDeck(deck, {});
        state.Deal(deck);
        EXPECT_EQ(R().hideHands, humans == 2 ? 1 : 0);
    }
}

TEST_F(CrazyTable, ReshufflingTheDiscards)
{
    struct Case {
        bool option;
        int stock;
        const char* discard;
        bool reshuffled;
    };
    const Case cases[] = {
        {true, 0, "4C 5C 6C 7H", true},
        {false, 0, "4C 5C 6C 7H", false},
        {true, 1, "4C 5C 6C 7H", false},
        {true, 0, "7H", false},
    };
    for (const Case& c : cases) {
        Start(2, 0);
        Options(1, c.option);
        SetStockOf(c.stock);
        SetDiscard(c.discard);
        const int stockBefore = state.GetStockCount();
        const int discards = state.GetDiscardCount();
        EXPECT_EQ(state.GetDrawableCount(), stockBefore + (c.option ? discards - 1 : 0));
        EXPECT_EQ(state.ReshuffleDiscards(), c.reshuffled);
        if (!c.reshuffled) {
            EXPECT_EQ(state.GetStockCount(), stockBefore);
            continue;
        }
        EXPECT_EQ(state.GetStockCount(), discards - 1);
        EXPECT_EQ(state.GetDiscardCount(), 1);
        EXPECT_EQ(state.GetUpcard(), Card("7H"));
        std::vector<CardCode> stock(R().stock, R().stock + state.GetStockCount());
        SortCards(stock.data(), static_cast<int>(stock.size()));
        EXPECT_EQ(stock, Cards("4C 5C 6C"));
        EXPECT_EQ(R().stock[state.GetStockCount()], EMPTY_CARD);
    }
}

// The winner scores what is left in the other hands: an eight 50, a court card 10, the rest
// their rank. The game ends when a score reaches the points to win; at 0, with the first hand.
TEST_F(CrazyTable, ScoresAndTheEndOfTheGame)
{
    struct Case {
        int points;
        int scoreBefore;
        const char* west;
        const char* north;
        int added;
        bool over;
    };
    const Case cases[] = {
        {0, 0, "AC", "", 1, true},
        {100, 0, "8H 8S", "KD 2C", 112, true},
        {100, 0, "JH QH", "10S 9S", 39, false},
        {100, 61, "JH QH", "10S 9S", 39, true},  // exactly the points to win
        {400, 300, "8H 8S", "8C 8D", 200, true},
        {200, 0, "", "5C", 5, false},
    };
    for (const Case& c : cases) {
        Start(3, 0);
        Options(0, false, c.points);
        SetStockOf(4);
        SetDiscard("4H");
        SetHand(0, "4C");
        SetHand(1, c.west);
        SetHand(2, c.north);
        R().seats[0].score = c.scoreBefore;
        if (state.CountCards(1) == 0) {
            // West is already out: the hand is over and West wins it.
            EXPECT_TRUE(state.IsHandOver());
            EXPECT_EQ(state.GetHandWinner(), 1);
            continue;
        }
        state.PlayCard(Card("4C"));
        EXPECT_TRUE(state.IsHandOver());
        EXPECT_EQ(state.GetHandWinner(), 0);
        EXPECT_EQ(state.GetScore(0), c.scoreBefore + c.added) << c.west << " " << c.north;
        EXPECT_EQ(R().seats[0].previousScore, c.scoreBefore);
        EXPECT_EQ(state.GetScore(1) + state.GetScore(2), 0);
        EXPECT_EQ(R().talkEvent, CRAZY_TALK_OUT);
        EXPECT_EQ(R().talkSeat, 0);
        EXPECT_EQ(R().moveMessage, CRAZY_MESSAGE_OUT);
        EXPECT_EQ(state.IsGameOver(), c.over) << c.west << " " << c.north;
        EXPECT_EQ(state.GetGameWinner(), c.over ? 0 : -1);
    }
}

TEST_F(CrazyTable, GameWinnerIsTheLowestSeatThatReachedThePoints)
{
    Start(4, 0);
    Options(0, false, 100);
    const int scores[4] = {90, 120, 0, 130};
    for (int seat = 0; seat < 4; ++seat)
        R().seats[seat].score = scores[seat];
    EXPECT_EQ(state.GetGameWinner(), 1);
    Human(1);
    EXPECT_TRUE(state.IsGameWinnerHuman());
    Options(0, false, 0);
    EXPECT_EQ(state.GetGameWinner(), 0);  // with 0 any score above 0 ends the game
}

TEST_F(CrazyTable, NewGameAndNewHand)
{
    Seats(3);
    state.Init();
    EXPECT_EQ(R().dealer, 3);
    R().seats[1].score = 40;
    state.NewGame();
    EXPECT_EQ(R().gameNumber, 1);
    EXPECT_EQ(R().handNumber, 1);
    EXPECT_EQ(state.GetScore(1), 0);
    EXPECT_TRUE(state.IsDealPending());
    EXPECT_TRUE(state.IsAtStartOfGame());
    EXPECT_EQ(state.GetCurrentSeat(), state.GetNextSeat(state.GetDealer()));
    EXPECT_LT(state.GetDealer(), 3);
    // Empty seats are stepped over both ways.
    EXPECT_EQ(state.GetNextSeat(2, 0), 0);
    EXPECT_EQ(state.GetNextSeat(0, 1), 2);
    R().dealer = 2;
    state.NewHand();
    EXPECT_EQ(state.GetDealer(), 0);
    EXPECT_EQ(state.GetCurrentSeat(), 1);
    EXPECT_EQ(R().seats[2].reserved[1], 5);
    EXPECT_EQ(crazyAssertsSeen, 0) << crazyLastAssert;
}

TEST_F(CrazyTable, QueriesOfCardsAndPiles)
{
    struct Points {
        const char* card;
        int points;
    };
    for (const Points& p : {Points{"8S", 50}, Points{"KD", 10}, Points{"JC", 10}, Points{"QH", 10},
                            Points{"10H", 10}, Points{"AC", 1}, Points{"2D", 2}})
        EXPECT_EQ(CrazyState::GetCardPoints(Card(p.card)), p.points) << p.card;
    const int specials[] = {8, 2, 11, 12, 4, 13};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(CrazyState::GetSpecialValue(i), specials[i]);
    Start(3, 0);
    SetHand(1, "8H KS 3C");
    EXPECT_EQ(state.GetHandPoints(1), 63);
    Seats(1);
    EXPECT_EQ(state.GetHandPoints(1), 0);  // an empty seat holds nothing
    SetDiscard("4C 5D 6H");
    EXPECT_EQ(state.GetUpcard(0), Card("6H"));
    EXPECT_EQ(state.GetUpcard(2), Card("4C"));
    EXPECT_EQ(state.GetUpcard(3), EMPTY_CARD);
    EXPECT_TRUE(state.IsInDiscard(Card("5D")));
    EXPECT_FALSE(state.IsInDiscard(Card("5H")));
    EXPECT_FALSE(state.IsAtStartOfGame());
    EXPECT_EQ(crazyAssertsSeen, 0) << crazyLastAssert;
}

TEST_F(CrazyTable, OptionsAreReadAndWrittenInTheBlock)
{
    state.SetReshuffle(7);
    EXPECT_EQ(context.Settings()[5], 1);
    state.SetPointsToWin(300);
    state.SetSkill(3);
    state.SetAutoDraw(true);
    state.SetRules(1);
    const CrazyEightsGameSettings s = CrazyEightsGameSettings::Load(context.Settings());
    EXPECT_EQ(s.pointsToWin, 300);
    EXPECT_EQ(s.skill, 3);
    EXPECT_EQ(s.autoDraw, 1);
    EXPECT_EQ(s.rules, 1);
    EXPECT_TRUE(state.GetReshuffle() && state.GetAutoDraw());
}

// A caller's breach is an assertion; the operation then leaves the record as it was.
TEST_F(CrazyTable, RuleBreachesAreAssertionsThatChangeNothing)
{
    struct Case {
        const char* what;
        std::function<void(CrazyState&)> breach;
    };
    const Case cases[] = {
        {"draw from an empty stock", [](CrazyState& s) { s.DrawCard(); }},
        {"play a card not held", [](CrazyState& s) { s.PlayCard(MakeCard(9, SPADES)); }},
        {"pop an empty stock", [](CrazyState& s) { s.PopStock(); }},
        {"special value 6", [](CrazyState& s) { s.GetSpecialValue(6); }},
        {"name a fifth suit", [](CrazyState& s) { s.ChooseSuit(5); }},
    };
    for (const Case& c : cases) {
        Start(2, 0);
        SetStockOf(0);
        SetDiscard("4C 7H");
        SetHand(0, "3C");
        SetHand(1, "5D");
        R().moveMessage = CRAZY_MESSAGE_NONE;
        const CrazyEightsSaveBlock before = R();
        crazyAssertsSeen = 0;
        c.breach(state);
        EXPECT_GE(crazyAssertsSeen, 1) << c.what;
        EXPECT_EQ(std::memcmp(&before, &R(), sizeof before), 0) << c.what;
    }
    // Naming a suit when none is due, or passing when not forced, is reported and goes on.
    Start(2, 0);
    SetStockOf(2);
    SetDiscard("7H");
    SetHand(0, "3C");
    crazyAssertsSeen = 0;
    state.ChooseSuit(CLUBS);
    EXPECT_EQ(crazyAssertsSeen, 2);  // no suit due, and no eight
    EXPECT_EQ(crazyLastAssert, "GetRank(GetUpcard()) == GetSpecialValue(CRAZY_RANK_WILD)");
    state.Pass();
    EXPECT_EQ(crazyLastAssert, "MustCurrentPlayerPass()");
    // A full pile takes nothing more.
    for (int i = 0; i < 52; ++i)
        R().discard[i] = MakeCard(i % 13 + 1, i / 13 + 1);
    R().discardTop = 51;
    crazyAssertsSeen = 0;
    state.PushDiscard(Card("3C"));
    EXPECT_EQ(crazyAssertsSeen, 1);
    EXPECT_EQ(R().discardTop, 51);
}
