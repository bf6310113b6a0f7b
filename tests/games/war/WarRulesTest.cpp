// The rules of War: the deal, battles, wars, the end of the game and when a deal may be left.
#include "WarTestSupport.h"

#include "card/LogicalDeck.h"

#include <functional>

namespace {

constexpr int kAny = -9;  // not checked

// A position, some cards played from it, and what the table must show then.
struct PlayCase {
    const char* name;
    // The stocks at the start of a round; both null: a shuffled deal.
    const char* stock0 = nullptr;
    const char* stock1 = nullptr;
    int warsToWin = 6;
    int warsWonBefore[2] = {0, 0};
    bool seat1Human = false;
    int plays = 0;

    int seatToPlay = kAny;
    int counts[2][3] = {{kAny, kAny, kAny}, {kAny, kAny, kAny}};  // stock, face up, face down
    int roundNumber = kAny;
    int result = WAR_IN_PROGRESS;
    int warsWon[2] = {kAny, kAny};
    // Of the last play.
    int winner = kAny;
    int close = kAny;
    const char* down0 = nullptr;  // its face-down cards, "" none
    const char* down1 = nullptr;
    const char* taken = nullptr;  // the end of the winner's stock
    int canDiscard = kAny;
};

const PlayCase kCases[] = {
    {.name = "a deal: 26 cards a stock, nothing else, round 1, seat 1 to play",
     .seatToPlay = 1, .counts = {{26, 0, 0}, {26, 0, 0}}, .roundNumber = 1, .warsWon = {0, 0}, .canDiscard = 1},
    {.name = "after seat 1's first card the deal can still be left",
     .plays = 1, .seatToPlay = 0, .counts = {{26, 0, 0}, {25, 1, 0}}, .roundNumber = 1, .canDiscard = 1},
    {.name = "once the human seat 0 has played it cannot", .plays = 2, .seatToPlay = 1, .roundNumber = 2,
     .canDiscard = 0},
    {.name = "a human seat 1 makes its first card count", .seat1Human = true, .plays = 1, .canDiscard = 0},
    {.name = "seat 1 plays a 9, seat 0 a jack: seat 0 takes both, its own card first, close by 2",
     .stock0 = "JC 2H", .stock1 = "9D 3H", .plays = 2, .seatToPlay = 1, .counts = {{3, 0, 0}, {1, 0, 0}},
     .roundNumber = 2, .warsWon = {0, 0}, .winner = 0, .close = 1, .down0 = "", .down1 = "", .taken = "JC 9D"},
    {.name = "seat 1 wins by one: still seat 0's card first", .stock0 = "JC 2H", .stock1 = "QD 3H", .plays = 2,
     .counts = {{1, 0, 0}, {3, 0, 0}}, .roundNumber = 2, .warsWon = {0, 0}, .winner = 1, .close = 1,
     .taken = "JC QD"},
    {.name = "a tie with 10 and 5 cards left: three down each", .stock0 = "7C 2C 3C 4C KC 5C 6C 8C 9C 10C JC",
     .stock1 = "7D 2D 3D 4D 5D 6D", .plays = 2, .seatToPlay = 1, .counts = {{7, 1, 3}, {2, 1, 3}},
     .roundNumber = 2, .warsWon = {0, 0}, .winner = -1, .close = 0, .down0 = "2C 3C 4C", .down1 = "2D 3D 4D"},
    {.name = "the war's comparison takes the ten cards and a war, by slot",
     .stock0 = "7C 2C 3C 4C KC 5C 6C 8C 9C 10C JC", .stock1 = "7D 2D 3D 4D 5D 6D", .plays = 4, .seatToPlay = 1,
     .counts = {{16, 0, 0}, {1, 0, 0}}, .roundNumber = 3, .warsWon = {1, 0}, .winner = 0, .close = 0,
     .down0 = "", .down1 = "", .taken = "7C 2C KC 3C 4C 7D 2D 5D 3D 4D"},
    {.name = "a tie when seat 0 holds two cards: one down, one kept; seat 1 puts three",
     .stock0 = "7C 2C 3C", .stock1 = "7D 2D 3D 4D 5D", .plays = 2, .counts = {{1, 1, 1}, {1, 1, 3}},
     .roundNumber = 2, .down0 = "2C", .down1 = "2D 3D 4D"},
    {.name = "a war inside a war: the cards go down behind, one war won",
     .stock0 = "7C 2C 3C 4C 9C 5C 6C 8C KC JC", .stock1 = "7D 2D 3D 4D 9D 5D 6D 8D 2H 3H", .plays = 6,
     .counts = {{19, 0, 0}, {1, 0, 0}}, .roundNumber = 4, .warsWon = {1, 0}, .winner = 0,
     .taken = "7C 2C 9C 3C KC 4C 5C 6C 8C 7D 2D 9D 3D 2H 4D 5D 6D 8D"},
    {.name = "a tie on seat 1's last card: seat 0 wins, nothing down, the round stays",
     .stock0 = "7C 2C", .stock1 = "7D", .plays = 2, .counts = {{1, 1, 0}, {0, 1, 0}}, .roundNumber = 1,
     .result = WAR_SEAT0_WON, .winner = -1, .close = 0, .down0 = "", .down1 = ""},
    {.name = "a tie on seat 0's last card: seat 1 wins", .stock0 = "7C", .stock1 = "7D 2D", .plays = 2,
     .counts = {{0, 1, 0}, {1, 1, 0}}, .roundNumber = 1, .result = WAR_SEAT1_WON, .winner = -1},
    {.name = "a tie on both last cards: drawn", .stock0 = "7C", .stock1 = "7D", .plays = 2,
     .counts = {{0, 1, 0}, {0, 1, 0}}, .roundNumber = 1, .result = WAR_DRAWN, .winner = -1},
    {.name = "a battle that takes seat 1's last card ends the game after the round",
     .stock0 = "KC 2C", .stock1 = "9D", .plays = 2, .counts = {{3, 0, 0}, {0, 0, 0}}, .roundNumber = 2,
     .result = WAR_SEAT0_WON, .winner = 0, .taken = "KC 9D"},
    {.name = "wars to win 3: the third war ends the game though seat 1 holds more cards",
     .stock0 = "7C 2C 3C 4C KC 5C",
     .stock1 = "7D 2D 3D 4D 5D 6D 8D 9D 10D JD QD KD AD 2H 3H 4H 5H 6H 7H 8H", .warsToWin = 3,
     .warsWonBefore = {2, 0}, .plays = 4, .counts = {{11, 0, 0}, {15, 0, 0}}, .roundNumber = 3,
     .result = WAR_SEAT0_WON, .warsWon = {3, 0}, .winner = 0},
    {.name = "wars to win 0: no number of wars ends the game", .stock0 = "7C 2C 3C 4C KC 5C",
     .stock1 = "7D 2D 3D 4D 5D 6D 8D 9D 10D JD QD KD AD 2H 3H 4H 5H 6H 7H 8H", .warsToWin = 0,
     .warsWonBefore = {40, 0}, .plays = 4, .result = WAR_IN_PROGRESS, .warsWon = {41, 0}, .winner = 0},
};

void CheckPile(const char* expected, const CardCode* cards, const char* what, const char* name)
{
    if (expected) {
        EXPECT_EQ(WarPileText(cards, WAR_MAX_DOWN), expected) << what << ": " << name;
    }
}

void CheckValue(int expected, int actual, const char* what, const char* name)
{
    if (expected != kAny) {
        EXPECT_EQ(actual, expected) << what << ": " << name;
    }
}

} // namespace

TEST_F(WarTable, EdgeCases)
{
    for (const PlayCase& c : kCases) {
        context.seats[1] = c.seat1Human ? HeadlessSeat::Human : HeadlessSeat::Computer;
        WarState::SetWarsToWin(c.warsToWin);
        if (c.stock0)
            SetStocks(c.stock0, c.stock1);
        else
            state.Reset();
        for (int seat = 0; seat < WAR_NUM_SEATS; ++seat)
            R().seats[seat].warsWon = c.warsWonBefore[seat];

        Play last{};
        last.winner = kAny;
        for (int i = 0; i < c.plays; ++i) {
            const int expectedSeat = state.GetSeatToPlay();
            const CardCode top = state.GetPlayerCard(expectedSeat, WAR_STOCK, 0);
            last = PlayCard();
            EXPECT_EQ(last.seat, expectedSeat) << c.name;
            EXPECT_EQ(last.card, top) << c.name;
        }

        CheckValue(c.seatToPlay, state.GetSeatToPlay(), "seat to play", c.name);
        for (int seat = 0; seat < WAR_NUM_SEATS; ++seat)
            for (int type = 0; type < WAR_NUM_PILE_TYPES; ++type)
                CheckValue(c.counts[seat][type], state.CountCards(seat, type), "cards", c.name);
        CheckValue(c.roundNumber, R().roundNumber, "round", c.name);
        CheckValue(c.result, R().result, "result", c.name);
        CheckValue(c.warsWon[0], R().seats[0].warsWon, "wars won by seat 0", c.name);
        CheckValue(c.warsWon[1], R().seats[1].warsWon, "wars won by seat 1", c.name);
        CheckValue(c.winner, last.winner, "winner", c.name);
        CheckValue(c.close, last.close, "close", c.name);
        CheckPile(c.down0, last.down[0], "seat 0 down", c.name);
        CheckPile(c.down1, last.down[1], "seat 1 down", c.name);
        if (c.taken) {
            const std::string stock = Pile(last.winner, WAR_STOCK);
            const std::string taken = c.taken;
            EXPECT_TRUE(stock.size() >= taken.size() && stock.compare(stock.size() - taken.size(), taken.size(), taken) == 0)
                << c.name << ": stock " << stock;
        }
        CheckValue(c.canDiscard, state.CanDiscardGame(), "can discard", c.name);
        EXPECT_EQ(state.IsGameOver(), c.result != WAR_IN_PROGRESS) << c.name;
        if (!c.stock0) {
            EXPECT_EQ(CheckWarRecord(R()), nullptr) << c.name;
        }
        EXPECT_TRUE(warAssertions.empty()) << c.name << ": " << (warAssertions.empty() ? "" : warAssertions[0]);
    }
}

// Won cards go under the winner's stock slot by slot, face-up before face-down, seat 0's table
// before seat 1's: never shuffled, so the order decides every later battle.
TEST_F(WarTable, CollectTableKeepsTheTableOrder)
{
    SetStocks("AS", "2S");
    auto lay = [&](int seat, int type, const char* text) {
        int i = 0;
        for (CardCode c : WarCards(text))
            R().seats[seat].piles[type][i++] = c;
    };
    lay(0, WAR_FACE_UP, "7C 3D");
    lay(0, WAR_FACE_DOWN, "2H 4H 5H");
    lay(1, WAR_FACE_UP, "7D KS");
    lay(1, WAR_FACE_DOWN, "9C");
    state.CollectTable(1);
    EXPECT_EQ(Pile(1, WAR_STOCK), "2S 7C 2H 3D 4H 5H 7D 9C KS");
    EXPECT_EQ(Pile(0, WAR_STOCK), "AS");
    for (int seat = 0; seat < WAR_NUM_SEATS; ++seat) {
        EXPECT_EQ(state.CountCards(seat, WAR_FACE_UP), 0);
        EXPECT_EQ(state.CountCards(seat, WAR_FACE_DOWN), 0);
    }
    EXPECT_EQ(R().seats[1].warsWon, 0);
    EXPECT_TRUE(warAssertions.empty());
}

// The i-th card dealt goes to seat i mod 2, each stock in the order dealt from its top; every
// deal clears the table, the wars, the pieces and the flow's flags, and counts itself.
TEST_F(WarTable, DealsTheShuffledDeckAlternately)
{
    state.Reset();
    WarRecord& r = R();
    r.result = WAR_DRAWN;
    r.gameOverTalkDone = r.celebrationDone = r.pauseDone = 1;
    r.seats[1].warsWon = 4;
    r.seats[0].pieceHit[2] = 1;
    r.seats[1].pieceAim[0] = 2;
    r.seats[0].piles[WAR_FACE_UP][0] = r.seats[0].piles[WAR_STOCK][25];
    r.seats[0].piles[WAR_STOCK][25] = EMPTY_CARD;

    context.Seed(99);
    state.NewDeal();
    context.Seed(99);
    LogicalDeck deck;
    deck.Create(DECK_52_ACEHIGH);
    deck.Shuffle(true, nullptr);
    for (int i = 0; i < WAR_PILE_SIZE; ++i)
        EXPECT_EQ(state.GetPlayerCard(i % 2, WAR_STOCK, i / 2), deck.DealCard()) << "card " << i;

    WarRecord fresh{};
    fresh.dealCount = 2;
    fresh.roundNumber = 1;
    for (int seat = 0; seat < WAR_NUM_SEATS; ++seat)
        std::memcpy(fresh.seats[seat].piles[WAR_STOCK], r.seats[seat].piles[WAR_STOCK], sizeof fresh.seats[seat].piles[WAR_STOCK]);
    EXPECT_EQ(std::memcmp(&r, &fresh, sizeof r), 0);
    EXPECT_EQ(CheckWarRecord(r), nullptr);
    state.Reset();
    EXPECT_EQ(R().dealCount, 1u);
}

// Of the 51 cards seat 0 can turn up against seat 1's first card, 3 have its rank.
TEST_F(WarTable, TheFirstComparisonTiesInThreeOfFiftyOneDeals)
{
    constexpr int kDeals = 10000;
    int ties = 0;
    for (int deal = 0; deal < kDeals; ++deal) {
        state.NewDeal();
        PlayCard();
        ties += PlayCard().winner == -1;
    }
    EXPECT_NEAR(static_cast<double>(ties) / kDeals, 3.0 / 51.0, 0.006) << ties << " ties";
}

// Only the wars won count towards the limit, read from the player's block at the moment.
TEST_F(WarTable, OptionsAreReadFromThePlayersBlock)
{
    EXPECT_EQ(WarState::GetWarsToWin(), 6);
    EXPECT_TRUE(WarState::IsCrossingOn());
    WarState::SetWarsToWin(9);
    WarState::SetCrossingOn(false);
    EXPECT_EQ(GetWarSetting(context.Settings(), WAR_WARS_TO_WIN), 9);
    EXPECT_EQ(GetWarSetting(context.Settings(), WAR_SHOW_CROSSING), 0);
    EXPECT_FALSE(WarState::IsCrossingOn());

    // Changed in the middle of a game, the limit applies at the next check.
    SetStocks("5C 6C", "5D 6D");
    R().seats[1].warsWon = 3;
    state.CheckGameOver();
    EXPECT_FALSE(state.IsGameOver());
    WarState::SetWarsToWin(3);
    state.CheckGameOver();
    EXPECT_EQ(R().result, WAR_SEAT1_WON);
    // Once over, later checks change nothing.
    R().seats[0].piles[WAR_STOCK][0] = EMPTY_CARD;
    R().seats[0].piles[WAR_STOCK][1] = EMPTY_CARD;
    state.CheckGameOver();
    EXPECT_EQ(R().result, WAR_SEAT1_WON);

    HeadlessTableContext noPlayer(WAR_GAME_ID, 0);
    EXPECT_EQ(WarState::GetWarsToWin(), WAR_DEFAULT_WARS_TO_WIN);
    EXPECT_TRUE(WarState::IsCrossingOn());
    WarState::SetWarsToWin(0);
    EXPECT_EQ(WarState::GetWarsToWin(), WAR_DEFAULT_WARS_TO_WIN);
}

TEST_F(WarTable, TheHumanWinsOnlyWithTheWinningSeat)
{
    struct Case {
        int result;
        HeadlessSeat seat0, seat1;
        bool humanWon;
    };
    const Case cases[] = {
        {WAR_SEAT0_WON, HeadlessSeat::Human, HeadlessSeat::Computer, true},
        {WAR_SEAT1_WON, HeadlessSeat::Human, HeadlessSeat::Computer, false},
        {WAR_SEAT1_WON, HeadlessSeat::Human, HeadlessSeat::Human, true},
        {WAR_DRAWN, HeadlessSeat::Human, HeadlessSeat::Human, false},
        {WAR_IN_PROGRESS, HeadlessSeat::Human, HeadlessSeat::Human, false},
    };
    for (const Case& c : cases) {
        context.seats[0] = c.seat0;
        context.seats[1] = c.seat1;
        R().result = c.result;
        EXPECT_EQ(state.DidHumanWin(), c.humanWon) << "result " << c.result;
    }
}

// A rule operation called wrongly reports and answers a neutral value; the piles stay as they were.
TEST_F(WarTable, MisusedOperationsAssertAndChangeNothing)
{
    struct Case {
        const char* name;
        const char* assertion;
        std::function<void(WarState&, WarRecord&)> call;
    };
    const Case cases[] = {
        {"taking from an empty stock", "c != EMPTY_CARD",
         [](WarState& s, WarRecord&) { EXPECT_EQ(s.TakeTopCard(1), EMPTY_CARD); }},
        {"adding to a full pile", "false",
         [](WarState& s, WarRecord& r) {
             for (int i = 0; i < WAR_PILE_SIZE; ++i)
                 r.seats[1].piles[WAR_FACE_DOWN][i] = MakeCard(TWO + i % 13, CLUBS + i / 13);
             s.AddCard(1, WAR_FACE_DOWN, MakeCard(NINE, HEARTS));
             EXPECT_EQ(s.GetLastCard(1, WAR_FACE_DOWN), MakeCard(ACEHIGH, SPADES));
             EXPECT_EQ(s.CountCards(1, WAR_FACE_DOWN), WAR_PILE_SIZE);
         }},
        {"the last card of an empty pile", "false",
         [](WarState& s, WarRecord&) { EXPECT_EQ(s.GetLastCard(0, WAR_FACE_UP), EMPTY_CARD); }},
        {"adding to a pile with a gap", "GetPlayerCard(p, type, i) == EMPTY_CARD",
         [](WarState& s, WarRecord& r) {
             r.seats[0].piles[WAR_FACE_UP][1] = MakeCard(NINE, HEARTS);
             s.AddCard(0, WAR_FACE_UP, MakeCard(TEN, HEARTS));
             EXPECT_EQ(s.GetPlayerCard(0, WAR_FACE_UP, 0), MakeCard(TEN, HEARTS));
         }},
        {"a seat that is none", "false", [](WarState& s, WarRecord&) { EXPECT_EQ(s.TakeTopCard(2), EMPTY_CARD); }},
        {"a pile type that is none", "false",
         [](WarState& s, WarRecord&) { EXPECT_EQ(s.CountCards(0, 3), 0); }},
        {"collecting for no seat", "false", [](WarState& s, WarRecord&) { s.CollectTable(-1); }},
    };
    for (const Case& c : cases) {
        SetStocks("5C 6C", "");
        warAssertions.clear();
        c.call(state, R());
        ASSERT_EQ(warAssertions.size(), 1u) << c.name;
        EXPECT_EQ(warAssertions[0], c.assertion) << c.name;
        EXPECT_EQ(Pile(0, WAR_STOCK), "5C 6C") << c.name;
    }
}
