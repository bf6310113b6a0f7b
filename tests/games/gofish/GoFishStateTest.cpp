// The rules of the record: the game's lifecycle, hands, the stock and the book standings.
#include "GoFishTestSupport.h"

#include "base/MessageTexts.h"
#include "support/TempFolder.h"

#include <cstring>
#include <functional>

namespace {

using GoFishRules = GoFishTable;

// Each case is a named lambda that the loop at the end runs on a freshly initialised state with an
// empty assert list, so a case may compare goFishAsserts as a whole and the cases can stand in any
// order.
TEST_F(GoFishRules, EdgeCases)
{
    struct Case {
        const char* name;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"a new game is not over before the deal, and only once the hands empty after the first press",
         [&] {
             // NewGame leaves all hands empty while the game is still untouched, and that flag is
             // what keeps the hand from counting as over. Clearing it is not enough while seat 2
             // holds the 7C; removing that card meets both conditions.
             state.NewGame();
             EXPECT_EQ(state.GetCardsInHands(), 0);
             EXPECT_FALSE(state.IsHandOver());
             SetHand(2, "7C");
             state.SetGameUntouched(false);
             EXPECT_FALSE(state.IsHandOver());
             // RemoveCards takes up to four hand indexes, with -1 for those not used.
             state.RemoveCards(2, 0, -1, -1, -1);
             EXPECT_TRUE(state.IsHandOver());
             EXPECT_TRUE(state.IsGameOver());
         }},
        {"the stock has cards until exactly 32 are drawn",
         [&] {
             // The loop runs up to and including GOFISH_STOCK_SIZE, since the answer flips only
             // there: with 31 drawn one card is left, with 32 none.
             for (int drawn = 0; drawn <= GOFISH_STOCK_SIZE; ++drawn) {
                 state.SetStockPosition(drawn);
                 EXPECT_EQ(state.StockHasCards(), drawn < GOFISH_STOCK_SIZE) << drawn;
             }
         }},
        {"two books in hand: the lower rank first, the other at the next check",
         [&] {
             SetTurn(1, 6, GOFISH_GS_CHECKING_FOR_BOOKS, GOFISH_GS_ASKING_FOR_CARDS);
             // The fives lie at indexes 1 to 4 and the nines at 5 to 8. The search takes no seat
             // and works on the current player's hand, hence the SetTurn for seat 1.
             SetHand(1, "3C 5C 5D 5H 5S 9C 9D 9H 9S");
             int i[4];
             ASSERT_TRUE(state.FindFourOfAKind(&i[0], &i[1], &i[2], &i[3]));
             EXPECT_EQ(std::vector<int>(i, i + 4), (std::vector<int>{1, 2, 3, 4}));
             state.LayDownBook(i[0], i[1], i[2], i[3]);
             // Laying down the fives closes the gap, so the nines slide from 5-8 to 1-4. The
             // indexes equal those of the first book, and only the rank check below tells the two
             // apart.
             ASSERT_TRUE(state.FindFourOfAKind(&i[0], &i[1], &i[2], &i[3]));
             EXPECT_EQ(std::vector<int>(i, i + 4), (std::vector<int>{1, 2, 3, 4}));
             EXPECT_EQ(GetRank(state.GetHandCard(1, i[0])), 9);
         }},
        {"no book: the outputs are left alone",
         [&] {
             SetTurn(1, 6, GOFISH_GS_CHECKING_FOR_BOOKS, GOFISH_GS_ASKING_FOR_CARDS);
             SetHand(1, "5C 5D 5H 9S");
             // The sevens are markers: left alone they still add up to 28. FindCardsOfRank
             // differs, as it sets its outputs to -1 when nothing matches.
             int i[4] = {7, 7, 7, 7};
             EXPECT_FALSE(state.FindFourOfAKind(&i[0], &i[1], &i[2], &i[3]));
             EXPECT_EQ(i[0] + i[1] + i[2] + i[3], 28);
         }},
        {"removing slots 1 and 3 of seven cards keeps the other five in order",
         [&] {
             SetHand(3, "2C 3D 4H 5S 6C 7D 8H");
             // Both indexes refer to the hand as it was before the call. Slot 3 is the 5S; if the
             // hand closed up after slot 1 went, slot 3 would be the 6C instead.
             state.RemoveCards(3, 1, 3, -1, -1);
             EXPECT_EQ(Hand(3), "2C 4H 6C 7D 8H");
             EXPECT_EQ(state.GetPlayerHandSize(3), 5);
             // The first slot past the five cards left must be empty, with no stale copy of a
             // moved card.
             EXPECT_EQ(state.GetHandCard(3, 5), EMPTY_CARD);
         }},
        {"removing an empty slot is reported and the slot stays empty",
         [&] {
             SetHand(3, "2C 3D");
             // Slot 5 lies past the two cards held. The bad index raises the assert but does not
             // stop the valid one: the 2C in slot 0 still goes.
             state.RemoveCards(3, 0, 5, -1, -1);
             EXPECT_EQ(Hand(3), "3D");
             EXPECT_EQ(goFishAsserts, std::vector<std::string>{"cardValue != EMPTY_CARD"});
         }},
        {"the cards of a rank, up to three, by index",
         [&] {
             SetHand(2, "4C 7C 7D 9H 7S");
             int i[3];
             // The matches need not be adjacent: the scan passes the 9H at index 3 and finds the
             // third seven at 4.
             EXPECT_EQ(state.FindCardsOfRank(2, 7, &i[0], &i[1], &i[2]), 3);
             EXPECT_EQ(std::vector<int>(i, i + 3), (std::vector<int>{1, 2, 4}));
             EXPECT_EQ(state.FindCardsOfRank(2, 5, &i[0], &i[1], &i[2]), 0);
             EXPECT_EQ(std::vector<int>(i, i + 3), (std::vector<int>{-1, -1, -1}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.Init();
        goFishAsserts.clear();
        c.run();
    }
}

TEST_F(GoFishRules, BookStandings)
{
    struct Case {
        int books[4];
        int most;
        bool tied;
        const char* soleLeaders;  // a character per seat, 'y' when true
        const char* soleLasts;
        bool humanWins;           // alone
        bool humanShares;         // alone or tied
    };
    // On a tie the lowest leading seat is returned: 4 4 4 1 gives seat 0, 1 4 4 4 gives seat 1.
    // With no books at all every seat ties, so the human in seat 0 shares the lead.
    const Case cases[] = {
        {{4, 4, 4, 1}, 0, true, "nnnn", "nnny", false, true},
        {{1, 4, 4, 4}, 1, true, "nnnn", "nnnn", false, false},
        {{0, 0, 0, 0}, 0, true, "nnnn", "nnnn", false, true},
        {{5, 4, 4, 0}, 0, false, "ynnn", "nnny", true, true},
        {{2, 5, 3, 3}, 1, false, "nynn", "nnnn", false, false},
        // Seat 0 starts as the minimum and ties with itself: alone last, it is still not sole last.
        {{0, 5, 4, 4}, 1, false, "nynn", "nnnn", false, false},
        {{3, 2, 1, 7}, 3, false, "nnny", "nnyn", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.books[0] << c.books[1] << c.books[2] << c.books[3]);
        state.Init();
        state.SetGameUntouched(false);
        for (int seat = 0; seat < 4; ++seat)
            state.SetBooks(seat, c.books[seat]);
        EXPECT_EQ(state.GetSeatWithMostBooks(), c.most);
        EXPECT_EQ(state.IsTiedForMostBooks(), c.tied);
        for (int seat = 0; seat < 4; ++seat) {
            EXPECT_EQ(state.IsSoleLeader(seat), c.soleLeaders[seat] == 'y') << "leader " << seat;
            EXPECT_EQ(state.IsSoleLast(seat), c.soleLasts[seat] == 'y') << "last " << seat;
        }
        // The argument says whether a shared lead counts: for 4 4 4 1 false gives no win and true
        // gives one.
        EXPECT_EQ(state.IsHumanWinner(false), c.humanWins);
        EXPECT_EQ(state.IsHumanWinner(true), c.humanShares);
    }
    EXPECT_TRUE(goFishAsserts.empty());
}

TEST_F(GoFishRules, WinnerText)
{
    TempFolder folder;
    // The winner and tie texts are looked up by number, so the strings must be loaded before the
    // first case. The names fill the %s places in seat order, skipping seats that do not share the
    // lead: 6 1 0 6 names Ann and Pete.
    folder.Write("strings.txt", "TEXT_NOT_FOUND 1 (missing text)\nGO_FISH_TIE 3114006 A tie!\n"
                                "GO_FISH_WINNER 3114007 %s wins with the most books.\n"
                                "GO_FISH_TIED_TWO 3114013 %s and %s share.\n"
                                "GO_FISH_TIED_THREE 3114014 %s, %s and %s share.\n");
    ASSERT_TRUE(LoadStringsFromFile(folder.File("strings.txt").c_str()));
    context.names[0] = "Ann";
    context.names[1] = "Olga";
    context.names[2] = "Nora";
    context.names[3] = "Pete";
    // The winner, or the tie with the names of those who share the most books.
    const struct {
        int books[4];
        const char* text;
        const char* tied;
    } cases[] = {
        {{4, 4, 4, 1}, "A tie!", "Ann, Olga and Nora share."},
        {{1, 4, 4, 4}, "A tie!", "Olga, Nora and Pete share."},
        {{6, 1, 0, 6}, "A tie!", "Ann and Pete share."},
        {{2, 5, 5, 1}, "A tie!", "Olga and Nora share."},
        {{3, 2, 6, 2}, "Nora wins with the most books.", ""},
    };
    for (const auto& c : cases) {
        state.Init();
        state.SetGameUntouched(false);
        for (int seat = 0; seat < 4; ++seat)
            state.SetBooks(seat, c.books[seat]);
        EXPECT_EQ(state.GetWinnerText(), c.text);
        EXPECT_EQ(state.GetTiedText(), c.tied);
    }
    // One card in a hand means the hand is not over, so there is no winner to name: the text is
    // empty and an assert is raised. The list was not cleared after the loop, so this single entry
    // also shows that the cases above raised none.
    SetHand(1, "2C");
    EXPECT_EQ(state.GetWinnerText(), "");
    EXPECT_EQ(goFishAsserts, std::vector<std::string>{"false"});
    FreeStrings();
}

TEST_F(GoFishRules, Mends)
{
    // A full hand takes no forty-first card.
    SetTurn(1, 8, GOFISH_GS_ASKING_FOR_CARDS, GOFISH_GS_CHECKING_FOR_BOOKS);
    // The rank runs through all thirteen before the suit moves on, so the forty cards are all
    // different: i = 13 is the two of the second suit, i = 39 the two of the fourth.
    for (int i = 0; i < GOFISH_MAX_HAND_SIZE; ++i)
        state.Record().seats[1].hand[i] = MakeCard(TWO + i % 13, CLUBS + i / 13 % 4);
    // The whole record is copied and compared byte by byte, so a write past the full hand into
    // other fields would show as well.
    const GoFishSaveBlock before = state.GetRecord();
    state.AddCards(1, Card("AS"), Card("KS"), EMPTY_CARD);
    // One assert for each real card refused; the EMPTY_CARD argument adds none.
    EXPECT_EQ(goFishAsserts, std::vector<std::string>(2, "GetPlayerHandSize(p) != GOFISH_MAX_HAND_SIZE"));
    EXPECT_EQ(std::memcmp(&before, &state.GetRecord(), sizeof before), 0);

    // The current seat is only ever a seat.
    goFishAsserts.clear();
    // A refused seat leaves the current one as it was, here the 1 set by SetTurn above.
    for (int bad : {-1, 4, 9}) {
        state.SetCurrentPlayer(bad);
        EXPECT_EQ(state.GetCurrentPlayer(), 1);
    }
    EXPECT_EQ(goFishAsserts.size(), 3u);
    state.SetCurrentPlayer(3);
    EXPECT_EQ(state.GetCurrentPlayer(), 3);

    // No chosen card, no chosen rank: an unasked fish is never lucky.
    SetHand(3, "8H 8D");
    // The chosen rank is read from the current seat's hand, now seat 3. With index -1 it is 0,
    // which matches no card, so the 8C is not a lucky catch although the seat holds two eights.
    // Index 1 is the 8D and gives 8.
    state.SetChosenCardIndex(-1);
    EXPECT_EQ(state.GetChosenRank(), 0);
    EXPECT_FALSE(state.JudgeCatch(Card("8C")));
    state.SetChosenCardIndex(1);
    EXPECT_EQ(state.GetChosenRank(), 8);
}

TEST_F(GoFishRules, GamesAndTurns)
{
    state.Init();
    // Gives the computer players something to remember, so the check after NewGame shows that a
    // new game wipes it.
    ai.RecordAsk(1, 2, 7);
    state.NewGame();
    EXPECT_EQ(state.GetDealer(), 3);  // the first game of a room is dealt by East
    EXPECT_EQ(ai.GetMemory(1, 7), 0);
    EXPECT_EQ(state.GetGoFishGameStage(), GOFISH_GS_DEALING);
    EXPECT_TRUE(state.IsGameUntouched());
    // A new game starts at turn 0 with East dealing; the first NextTurn makes it turn 1 and passes
    // from seat 3 round to seat 0.
    state.NextTurn();
    EXPECT_EQ(state.GetTurnNumber(), 1);
    EXPECT_EQ(state.GetCurrentPlayer(), 0);
    EXPECT_EQ(state.GetChosenCardIndex(), -1);
    // Turns 1 to 4, one per seat, are the opening round. Each pass checks the turn before moving
    // on, so the loop ends on turn 5.
    for (int turn = 2; turn <= 5; ++turn) {
        EXPECT_TRUE(state.IsOpeningRound());
        state.NextTurn();
    }
    EXPECT_FALSE(state.IsOpeningRound());
    EXPECT_EQ(state.GetCurrentPlayer(), 0);  // turn 5, the first question, is the seat after the dealer's
    // The next game moves the deal from seat 3 to seat 0 and counts up the game number, while the
    // turn number starts again from 0.
    state.NewGame();
    EXPECT_EQ(state.GetDealer(), 0);
    EXPECT_EQ(state.GetGameNumber(), 2u);
    EXPECT_EQ(state.GetHandNumber(), 1u);
    EXPECT_EQ(state.GetTurnNumber(), 0);
}

TEST_F(GoFishRules, SkillAndSeats)
{
    EXPECT_EQ(state.GetSkill(), SKILL_POOR);
    state.SetSkill(SKILL_EXPERT);
    // The skill is written through to the player's settings block, not just held in the state.
    EXPECT_EQ(GoFishGameSettings::Load(context.Settings()).skill, SKILL_EXPERT);
    // A skill out of range is reported but still stored, unlike a bad seat in SetCurrentPlayer,
    // which is refused.
    state.SetSkill(0);
    EXPECT_EQ(state.GetSkill(), 0);
    EXPECT_EQ(goFishAsserts, std::vector<std::string>{"newSkill >= SKILL_POOR && newSkill <= SKILL_EXPERT"});
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(GoFishState::GetSeatPosition(seat), seat);
        EXPECT_EQ(GoFishState::GetPositionSeat(seat), seat);
    }
    // Numbers outside 0 to 3 are answered with 0 and an assert each; with the one from SetSkill
    // that makes three.
    EXPECT_EQ(GoFishState::GetSeatPosition(4), 0);
    EXPECT_EQ(GoFishState::GetPositionSeat(-1), 0);
    EXPECT_EQ(goFishAsserts.size(), 3u);
}

} // namespace
