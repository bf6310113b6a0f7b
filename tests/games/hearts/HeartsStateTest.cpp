/*
 * Exercises the hearts rules directly on the state, without a room or a display. A test sets up a
 * position through the fixture's helpers or by writing to the record, then asks the state about
 * turns, passing, trick winners, scores or what is known of other hands. Failed assertions are
 * collected in assertTexts instead of ending the run, so tests can make bad calls and check both
 * the fallback value and the number of complaints. That list grows through a test, which makes the
 * expected counts running totals that depend on the order of calls.
 */
#include "HeartsTestSupport.h"

#include "base/MessageTexts.h"
#include "support/TempFolder.h"

namespace {

class HeartsStateTest : public HeartsTest {};

TEST_F(HeartsStateTest, NewGameAndPassRotation)
{
    state.Init();
    state.NewGame();
    // A reference, so the later checks through r see what NewHand and NewGame change.
    const HeartsStateRecord& r = R();
    EXPECT_EQ(r.gamesBegun, 1);
    EXPECT_EQ(r.handNumber, 1);
    EXPECT_EQ(r.leader, HeartsState::GetNextSeat(r.dealer));
    EXPECT_EQ(r.trickNumber, 0);
    EXPECT_EQ(r.passDirection, HEARTS_PASS_NEXT) << "rotation starts with the next seat";
    for (int t = 0; t < HEARTS_NUM_TRICKS; ++t)
        EXPECT_EQ(r.tricks[t].leader, -1);
    // The copy kept for the start of the hand has to match the live record byte for byte right
    // after the deal is set up.
    EXPECT_EQ(0, std::memcmp(&r, &state.GetStartOfHandRecord(), sizeof r));

    const int rotation[] = {HEARTS_PASS_PREVIOUS, HEARTS_PASS_ACROSS, HEARTS_PASS_HOLD,
                            HEARTS_PASS_NEXT};
    for (int expected : rotation) {
        state.NewHand();
        EXPECT_EQ(r.passDirection, expected);
    }
    // The rotation has just reached next again and would go on to previous, so two more hands
    // passing to the next seat show that the mode overrides it.
    state.SetPassingMode(HEARTS_PASS_ALWAYS_NEXT);
    state.NewHand();
    EXPECT_EQ(r.passDirection, HEARTS_PASS_NEXT);
    state.NewHand();
    EXPECT_EQ(r.passDirection, HEARTS_PASS_NEXT);
    state.NewGame();
    EXPECT_EQ(r.gamesBegun, 2);
}

TEST_F(HeartsStateTest, HoldHandGoesStraightToTheFirstLead)
{
    state.SetPassingMode(HEARTS_PASS_NEVER);
    state.NewGame();
    EXPECT_EQ(R().passDirection, HEARTS_PASS_HOLD);
    EXPECT_EQ(state.GetNextPasser(), -1);
    EXPECT_TRUE(state.IsPassingDone());
    DealNewHand();
    PassAll();
    // The deal decides who has the two of clubs, so the holder is searched for and compared with
    // the leader the state chose.
    int holder = -1;
    for (int p = 0; p < 4; ++p)
        if (ContainsCard(R().seats[p].hand, 13, C("2C")))
            holder = p;
    EXPECT_EQ(state.GetLeader(), holder);
    EXPECT_EQ(state.GetCurrentPlayer(), holder);
    // In a hold hand a seat's pass target is the seat itself.
    EXPECT_EQ(state.GetPassTarget(0), 0);
    // One assertion is expected over the whole sequence, so an extra complaint from dealing or
    // passing in a hold hand fails here.
    EXPECT_EQ(assertTexts, std::vector<std::string>{"FALSE"});
}

TEST_F(HeartsStateTest, FirstLeaderWithAndWithoutTheTwoOfClubsRule)
{
    StartPlay(1, 0);
    R().dealer = 2;
    SetHand(1, "2C 3D");
    EXPECT_EQ(state.GetFirstLeader(), 1);
    state.SetTwoOfClubsLeads(false);
    // With the rule off the two of clubs in seat 1 no longer matters: dealer 2 makes seat 3 the
    // first leader.
    EXPECT_EQ(state.GetFirstLeader(), 3);
    state.SetTwoOfClubsLeads(true);
    SetHand(1, "3D");
    EXPECT_EQ(state.GetFirstLeader(), 3) << "nobody holds the two: the seat after the dealer";
    EXPECT_EQ(assertTexts.size(), 1u);
}

TEST_F(HeartsStateTest, TurnQueriesFollowTheLeader)
{
    StartPlay(4, 2);
    SetHand(2, "3C");
    EXPECT_EQ(state.GetNextPlayer(), 2);
    EXPECT_EQ(state.GetCurrentPlayer(), 2);
    // Cards are laid from the leader on: seat 2 has the three, seat 3 the five, so seat 0 is next
    // and seat 3 was last.
    SetTable("3C 5C");
    EXPECT_EQ(state.GetNextPlayer(), 0);
    EXPECT_EQ(state.GetLastPlayer(), 3);
    SetTable("3C 5C 7C 9C");
    EXPECT_TRUE(state.IsTrickFull());
    EXPECT_EQ(state.GetCurrentPlayer(), -1);
    EXPECT_FALSE(state.IsCurrentPlayerHuman());
    EXPECT_EQ(assertTexts.size(), 1u);
    // Tricks count from 1 to 13, so 14 means the hand is played out and nobody is left to pass or
    // play.
    R().trickNumber = 14;
    EXPECT_EQ(state.GetNextPasser(), -1);
    EXPECT_EQ(state.GetNextPlayer(), -1);

    // An outstanding pass takes precedence over play: the four cards still lie on the table, yet
    // seat 1 becomes the current player.
    R().seats[1].hasPassed = 0;
    R().trickNumber = 1;
    EXPECT_EQ(state.GetNextPasser(), 1);
    EXPECT_EQ(state.GetCurrentPlayer(), 1);
    table.seats[1] = HeadlessSeat::Human;
    EXPECT_TRUE(state.IsCurrentPlayerHuman());
}

TEST_F(HeartsStateTest, PassCardsAndTheExchange)
{
    state.NewGame(); // passing to the next seat
    SetHand(0, "2C 5C QS KS AH");
    SetHand(1, "3C 4D 5D");
    SetHand(2, "6C 7D 8D");
    SetHand(3, "9C 10D JD");
    state.AddPassCard(0, C("QS"));
    state.AddPassCard(0, C("AH"));
    // Taking a card out closes the gap. That is why the queen comes back behind the king below and
    // not into her old place between the five and the king.
    EXPECT_EQ(Hand(0), "2C 5C KS");
    EXPECT_TRUE(state.IsPassCard(0, C("QS")));
    state.RemovePassCard(0, C("QS"));
    EXPECT_EQ(Hand(0), "2C 5C KS QS") << "back into the first empty slot, unsorted";
    // The queen refills pass slot 0, which her removal had freed, while the ace stays in slot 1
    // and the two takes slot 2. The record of passed cards keeps this order.
    state.AddPassCard(0, C("QS"));
    state.AddPassCard(0, C("2C"));
    EXPECT_TRUE(assertTexts.empty());

    // Refusals change nothing.
    state.AddPassCard(0, C("5C")); // all three slots full
    state.AddPassCard(0, C("QS")); // already a pass card
    state.AddPassCard(1, C("AC")); // not in the hand
    state.RemovePassCard(1, C("3C"));
    EXPECT_FALSE(state.IsPassCard(0, EMPTY_CARD));
    EXPECT_EQ(assertTexts.size(), 5u);
    EXPECT_EQ(Hand(0), "5C KS");
    EXPECT_EQ(Hand(1), "3C 4D 5D");

    // Asking for hand[0] three times works because each removal moves the remaining cards up. The
    // three-card hands of seats 1 to 3 are empty afterwards.
    for (int p = 1; p < 4; ++p)
        for (int i = 0; i < 3; ++i)
            state.AddPassCard(p, R().seats[p].hand[0]);
    state.ExchangePassCards();
    // The exchange sorts what arrives: seat 0 chose QS, AH, 2C, and seat 1 holds them as 2C, QS,
    // AH. Seat 0 in turn gets the three cards of seat 3.
    EXPECT_EQ(Hand(1), "2C QS AH");
    EXPECT_EQ(Hand(0), "5C 9C 10D JD KS");
    EXPECT_EQ(CardsText(R().passedCards[0], 3), "QS AH 2C");
    // The exchange itself marks every seat as having passed and empties its pass slots.
    for (int p = 0; p < 4; ++p) {
        EXPECT_TRUE(R().seats[p].hasPassed);
        EXPECT_EQ(R().seats[p].passCards[0], EMPTY_CARD);
    }
}

TEST_F(HeartsStateTest, PassTargets)
{
    // Rows are indexed by the direction's stored value: 0 adds one seat, 1 adds three, 2 adds two,
    // all modulo 4. Seat 3 passing across thus reaches seat 1.
    const int targets[3][4] = {{1, 2, 3, 0}, {3, 0, 1, 2}, {2, 3, 0, 1}};
    for (int d = 0; d < 3; ++d) {
        R().passDirection = static_cast<i8>(d);
        for (int p = 0; p < 4; ++p)
            EXPECT_EQ(state.GetPassTarget(p), targets[d][p]);
    }
}

TEST_F(HeartsStateTest, TrickWinnerPointsAndTheMoon)
{
    StartPlay(3, 0);
    // Seat 1 leads, so the cards belong to seats 1, 2, 3, 0 in turn. The king of clubs takes seat
    // 0's heart.
    SetTrick(1, 1, "2C KC 3C 4H"); // seat 2 wins 1 point
    // The ace of spades from seat 0 takes the queen for 13 and a heart for 1.
    SetTrick(2, 2, "5S QS AS 9H"); // seat 0 wins 14
    EXPECT_EQ(state.GetPointsTaken(2), 1);
    EXPECT_EQ(state.GetPointsTaken(0), 14);
    // Indexed by seat, not by playing order. Seat 0 leads diamonds, so seat 2's ace of spades
    // cannot win and seat 3's king beats the queen.
    const u16 cards[4] = {C("3D"), C("QD"), C("AS"), C("KD")};
    EXPECT_EQ(state.GetTrickWinner(0, cards), 3) << "only the led suit wins";
    const u16 empty[4] = {};
    EXPECT_EQ(state.GetTrickWinner(0, empty), -1);
    EXPECT_EQ(state.GetTrickWinner(-1, cards), -1);
    EXPECT_EQ(assertTexts.size(), 2u);
    EXPECT_EQ(HeartsState::GetCardPoints(C("QS")), 13);
    EXPECT_EQ(HeartsState::GetCardPoints(C("2H")), 1);
    EXPECT_EQ(HeartsState::GetCardPoints(C("KS")), 0);
    int points = -1;
    // A null text with size 0 is accepted when only the winner and the points are wanted.
    EXPECT_EQ(state.GetTrickResult(2, nullptr, 0, &points), 0);
    EXPECT_EQ(points, 14);
    EXPECT_EQ(state.GetTrickOfCard(C("9H")), 2);

    // One seat takes everything: the other three get 26 each.
    StartPlay(14, 0);
    for (int t = 1; t <= 13; ++t)
        R().tricks[t - 1].leader = 1;
    SetTrick(1, 1, "AH 2C 3C 4C");
    SetTrick(2, 1, "QS 2S 3S 4S");
    SetTrick(3, 1, "KH QH 5D 6D");
    const char* hearts[] = {"JH", "10H", "9H", "8H", "7H", "6H", "5H", "4H", "3H", "2H"};
    // The points add up as 1 for the ace, 13 for the queen of spades, 2 for king and queen of
    // hearts, and 1 in each of these ten tricks: 26.
    for (int t = 4; t <= 13; ++t)
        SetTrick(t, 1, (std::string(hearts[t - 4]) + " 7C 8C 9C").c_str());
    EXPECT_EQ(state.GetPointsTaken(1), 26);
    R().seats[2].score = 80;
    EXPECT_EQ(state.AddHandPointsToScores(), 1);
    EXPECT_EQ(R().seats[1].score, 0);
    EXPECT_EQ(R().seats[0].score, 26);
    // Seat 2 goes from 80 to 106, which ends the game; seat 1 stays at 0 and wins alone.
    EXPECT_EQ(R().seats[2].score, 106);
    EXPECT_TRUE(state.IsGameOver());
    EXPECT_TRUE(state.IsWinner(1));
    EXPECT_FALSE(state.IsWinner(0));
    EXPECT_FALSE(state.IsTie());
    // Raising seat 1 to 26 levels it with seats 0 and 3, and each of the three then counts as a
    // winner.
    R().seats[1].score = 26;
    EXPECT_TRUE(state.IsTie());
    EXPECT_TRUE(state.IsWinner(0) && state.IsWinner(1) && state.IsWinner(3));
}

TEST_F(HeartsStateTest, TrickResultText)
{
    StartPlay(3, 0);
    SetTrick(1, 1, "2C 3C AC 4H");
    SetTrick(2, 3, "5D 6D 2D 3D");
    struct Case {
        const char* pattern;
        int trick;
        const char* expected;
    };
    // One point takes the text of one (3103050), any other count the text of many (3103020).
    const Case cases[] = {
        {"%s led and %s took %i point.", 1, "Bob led and Dan took 1 point."},
        {"%s led and %s took %i points.", 2, "Dan led and Ann took 0 points."},
        // Only the names and the points are filled in; nothing else in the text formats.
        {"%s %s %s %n %x %d%%", 1, "Bob Dan %s %n %x 1%%"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        // Both ids get the same pattern, so the case reads the same whichever of them the point
        // count selects.
        folder.Write("strings.txt", std::string("HEARTS_TRICK_RESULT 3103020 ") + c.pattern +
                                        "\nHEARTS_TRICK_RESULT_ONE 3103050 " + c.pattern + "\n");
        ASSERT_TRUE(LoadStringsFromFile(folder.File("strings.txt").c_str()));
        char text[64];
        int points = -1;
        int winner = state.GetTrickResult(c.trick, text, sizeof text, &points);
        EXPECT_EQ(winner, c.trick == 1 ? 3 : 0);
        EXPECT_EQ(points, c.trick == 1 ? 1 : 0);
        EXPECT_STREQ(text, c.expected);
    }
    // Eight bytes hold seven characters and the terminator. The text still comes from the last
    // pattern loaded above, so this has to run before FreeStrings.
    char tiny[8];
    state.GetTrickResult(1, tiny, sizeof tiny, nullptr);
    EXPECT_STREQ(tiny, "Bob Dan") << "cut to the buffer";
    FreeStrings();
    // An unplayed trick gives -1 and clears the buffer, which still held the earlier text, without
    // raising an assertion.
    EXPECT_EQ(state.GetTrickResult(5, tiny, sizeof tiny, nullptr), -1) << "not played";
    EXPECT_STREQ(tiny, "");
    EXPECT_TRUE(assertTexts.empty());
}

TEST_F(HeartsStateTest, HeartsBrokenAndKnownVoids)
{
    StartPlay(3, 0);
    SetTrick(1, 0, "2C 3C 4C 5C");
    SetTrick(2, 0, "6S QS 7S 8S");
    // Trick 2 holds no heart; the queen of spades in it counts as breaking them while that option
    // is on. Looking before trick 2 leaves only the clubs.
    EXPECT_TRUE(state.WereHeartsBrokenBefore(3));
    EXPECT_FALSE(state.WereHeartsBrokenBefore(2));
    state.SetQueenBreaksHearts(false);
    EXPECT_FALSE(state.AreHeartsBroken(true));
    SetTable("9D 4H");
    EXPECT_TRUE(state.AreHeartsBrokenInTrick());
    // The argument decides whether the trick on the table counts: the four of hearts lies there,
    // while the completed tricks hold no heart.
    EXPECT_TRUE(state.AreHeartsBroken(true));
    EXPECT_FALSE(state.AreHeartsBroken(false));
    EXPECT_TRUE(state.IsKnownVoid(1, DIAMONDS)) << "seat 1 did not follow the diamond on the table";
    EXPECT_FALSE(state.IsKnownVoid(2, DIAMONDS));
    EXPECT_TRUE(state.HasCardBeenPlayed(QUEEN, SPADES));
    EXPECT_FALSE(state.HasCardBeenPlayed(NINE, DIAMONDS)) << "the table is not a completed trick";
    // Both ends of the range are included: the seven, eight and queen count, the six does not.
    EXPECT_EQ(state.CountPlayedInRange(SPADES, 7, 12), 3);
    EXPECT_EQ(state.CountPlayedInSuit(CLUBS), 4);
    EXPECT_TRUE(assertTexts.empty());
    state.HasCardBeenPlayed(0, SPADES);
    state.HasCardBeenPlayed(QUEEN, 0);
    EXPECT_EQ(assertTexts, (std::vector<std::string>{"rank != ANY_RANK", "suit != ANY_SUIT"}));

    // A heart led before hearts are broken shows a hand of hearts.
    StartPlay(3, 2);
    SetTrick(1, 0, "2C 3C 4C 5C");
    SetTrick(2, 0, "6D 7D 8D 9D");
    SetTable("5H");
    // Having led a heart while they were unbroken, seat 2 is taken to have nothing else.
    for (int suit : {CLUBS, DIAMONDS, SPADES})
        EXPECT_TRUE(state.IsKnownVoid(2, suit));
    EXPECT_FALSE(state.IsKnownVoid(2, HEARTS));
    // The void shows only from the heart now on the table, so it was not yet known at trick 2.
    EXPECT_FALSE(state.WasKnownVoidByTrick(2, 2, CLUBS));
    EXPECT_TRUE(state.CannotHoldSuit(2, SPADES));
    EXPECT_FALSE(state.CannotHoldSuit(1, CLUBS));
    // Suits are numbered from 1, so column 0 stands for no suit and is not compared.
    bool voids[4][5];
    state.GetKnownVoids(voids);
    for (int p = 0; p < 4; ++p)
        for (int s = CLUBS; s <= SPADES; ++s)
            EXPECT_EQ(voids[p][s], state.IsKnownVoid(p, s)) << p << " " << s;
    assertTexts.clear();
    state.WasKnownVoidByTrick(3, 2, CLUBS);
    EXPECT_EQ(assertTexts.size(), 1u);
}

TEST_F(HeartsStateTest, DiscardingTheGameAndSeatPositions)
{
    state.NewGame();
    EXPECT_TRUE(state.CanDiscardGame());
    table.seats[0] = HeadlessSeat::Human;
    R().seats[0].hasPassed = 1;
    EXPECT_FALSE(state.CanDiscardGame());
    // Each condition is undone before the next is tried, so that every refusal has a single cause.
    R().seats[0].hasPassed = 0;
    table.replaying = true;
    EXPECT_FALSE(state.CanDiscardGame());
    table.replaying = false;
    R().handNumber = 2;
    EXPECT_FALSE(state.CanDiscardGame());

    EXPECT_EQ(state.GetSeatAtPosition(3), 3);
    EXPECT_EQ(state.GetSeatAtPosition(4), 0);
    table.settingsDialogOpen = true;
    // Position 7 gives seat 0, where wrapping round would give 3: a position out of range falls
    // back to seat 0. The open settings dialog keeps the quiet form from asserting; once it is
    // closed the same call adds a second text.
    EXPECT_EQ(state.GetSeatAtPositionQuiet(7), 0);
    EXPECT_EQ(assertTexts.size(), 1u);
    table.settingsDialogOpen = false;
    EXPECT_EQ(state.GetSeatAtPositionQuiet(7), 0);
    EXPECT_EQ(assertTexts.size(), 2u);
}

TEST_F(HeartsStateTest, PlayCardUpdatesTheOtherComputerSeatsBeliefs)
{
    StartPlay(2, 1);
    SetTrick(1, 0, "2C 3C 4C 5C");
    SetHand(1, "KS 3D");
    state.SetSkillLevel(2);
    table.seats[3] = HeadlessSeat::Human;
    // Leading the king of spades makes the computer seats 0 and 2 take seat 1 for a moon shooter.
    // The player's own target stays at -1.
    state.PlayCard(1, C("KS"));
    EXPECT_EQ(Hand(1), "3D");
    EXPECT_EQ(state.GetPlayerCardPlayed(1), C("KS"));
    EXPECT_EQ(state.GetMoonTarget(0), 1);
    EXPECT_EQ(state.GetMoonTarget(2), 1);
    EXPECT_EQ(state.GetMoonTarget(3), -1) << "a human seat keeps no beliefs";
    EXPECT_EQ(state.GetMoonTarget(1), -1);
    // The turn has moved on and seat 1 already has a card down, so both preconditions fail. Both
    // texts appear, because the first failure does not stop the call.
    state.PlayCard(1, C("3D"));
    EXPECT_EQ(assertTexts, (std::vector<std::string>{"p == GetCurrentPlayer()",
                                                     "GetPlayerCardPlayed(p) == EMPTY_CARD"}));
}

} // namespace
