/*
 * Checks the rules of Pitch on the state object alone: the auction, trump and legal plays, the
 * tricks, and the points at the end of a hand. Most tests deal with StartHand and then overwrite
 * bids, hands or taken cards in the record, so that the outcome doesn't hang on the deal. They
 * then call one rule method and read back the record, its last event and the seat of that event.
 * The count of reported asserts is part of each result: correct use must leave it at 0, and misuse
 * must raise it. Seats run from 0 to 3, and -1 stands for no seat.
 */
#include "PitchTestSupport.h"

#include <gtest/gtest.h>

namespace {

// One finished hand and what scoring must make of it. The lists go by seat; the deltas are changes
// to the score, not totals, and a winner of -1 means that the point went to nobody.
struct ScoreCase {
    const char* what;
    int trump;
    int bidder;
    int bid;
    const char* taken[4];
    int scores[4];
    int target;
    int high, low, jack, game; // stored winners after scoring
    int deltas[4];
    int event;
};

// Fills a pile up to a wanted size with cards that score no trump point when hearts are trump.
// Each card is preceded by a space, so the result can be joined straight onto a list.
std::string AllBut(const std::string& except, int count)
{
    // `count` cards of clubs and diamonds that are not in `except`, lowest first.
    std::string out;
    // The count is shared by all suits: 21 cards are the 13 clubs and the diamonds from 2 to 9.
    // Once it reaches 0 the remaining suits add nothing.
    for (int suit : {CLUBS, DIAMONDS, SPADES})
        for (int rank = 2; rank <= 14 && count > 0; ++rank) {
            CardCode c = MakeCard(rank, suit);
            std::string text = Text(c);
            if (except.find(text) != std::string::npos)
                continue;
            out += " " + text;
            --count;
        }
    return out;
}

} // namespace

TEST_F(PitchTest, ScoringCases)
{
    // Three cards and 21 more make 24, the whole of six tricks of four, so this seat has taken
    // every trick.
    const std::string fiveMade = "AH 2H JH" + AllBut("", 21);
    // Four cards and 16 more make 20, five tricks; the other four cards go to seat 0 in the case
    // that uses this. KC is left out of the filler because it is already named.
    const std::string fiveLost = "AH 2H JH KC" + AllBut("KC", 16);
    // Game is counted with ace 4, king 3, queen 2, jack 1 and ten 10. In the third case seat 2's
    // 10H makes 10 against 4 + 2 + 3 = 9 for seat 3, so seat 2 gets game and low. The bidder is
    // left with high alone, short of its 2, and loses 2. In the last case -126 - 4 would be -130,
    // but a score stops at -128, so the change is just -2.
    const ScoreCase cases[] = {
        {"a made bid scores with the others' points", HEARTS, 1, 2, {"JH 10C", "AH 2H", "KC", ""}, {0, 0, 0, 0}, 11,
         1, 1, 0, 0, {2, 2, 0, 0}, PITCH_EVENT_BIDDER_MADE},
        {"a set bidder loses the bid and scores none of its points", HEARTS, 1, 3, {"JH 10C", "AH 2H", "KC", ""},
         {0, 0, 0, 0}, 11, 1, 1, 0, 0, {2, -3, 0, 0}, PITCH_EVENT_BIDDER_SET},
        {"low goes to the seat that took it; an undealt jack to nobody", SPADES, 3, 2,
         {"", "", "2S 10H", "AS 3S QC KC"}, {0, 0, 0, 0}, 11, 3, 2, -1, 2, {0, 0, 2, -2}, PITCH_EVENT_BIDDER_SET},
        {"a single trump gives high and low to its taker", DIAMONDS, 0, 2, {"7D 10C", "KC", "", ""}, {0, 0, 0, 0}, 11,
         0, 0, -1, 0, {3, 0, 0, 0}, PITCH_EVENT_BIDDER_MADE},
        {"equal game counts give no game point", CLUBS, 0, 2, {"AC 2C 10H", "10D AD", "", ""}, {0, 0, 0, 0}, 11, 0, 0,
         -1, -1, {2, 0, 0, 0}, PITCH_EVENT_BIDDER_MADE},
        {"a bid of 5 with every point and every trick is worth 5", HEARTS, 2, 5, {"", "", fiveMade.c_str(), ""},
         {0, 0, 0, 0}, 11, 2, 2, 2, 2, {0, 0, 5, 0}, PITCH_EVENT_BIDDER_MADE},
        {"a bid of 5 that loses one trick is set by 5", HEARTS, 2, 5, {"2S 3S 4S 5S", "", fiveLost.c_str(), ""},
         {0, 0, 0, 0}, 11, 2, 2, 2, 2, {0, 0, -5, 0}, PITCH_EVENT_BIDDER_SET},
        {"reaching the target stops the later points", HEARTS, 3, 2, {"2H 10C", "AH", "", "KC"}, {10, 10, 0, 0}, 11,
         1, -1, -1, -1, {0, 1, 0, -2}, PITCH_EVENT_GAME_WON},
        {"a made bid of 5 reaches the target with its last point", HEARTS, 2, 5, {"", "", fiveMade.c_str(), ""},
         {0, 0, 2, 0}, 7, 2, 2, 2, 2, {0, 0, 5, 0}, PITCH_EVENT_GAME_WON},
        {"a score stops at -128 instead of wrapping", HEARTS, 1, 4, {"JH 10C", "AH 2H", "KC", ""},
         {0, -126, 0, 0}, 11, 1, 1, 0, 0, {2, -2, 0, 0}, PITCH_EVENT_BIDDER_SET},
    };
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(c.what);
        pitchAsserts = 0;
        // The target is a stored option that outlives a hand, so each case has to set its own.
        state.SetTargetScore(c.target);
        StartHand(0);
        // A hand has six tricks. The number 7 marks it as played out, the state in which scoring
        // is asked for.
        R().trickNumber = 7;
        R().trumpSuit = static_cast<i8>(c.trump);
        for (int s = 0; s < 4; ++s) {
            R().seats[s].bid = s == c.bidder ? static_cast<i8>(c.bid) : PITCH_PASS;
            R().seats[s].score = static_cast<i8>(c.scores[s]);
            SetTaken(s, c.taken[s]);
        }
        state.ScoreHand();
        EXPECT_EQ(R().highWinner, c.high);
        EXPECT_EQ(R().lowWinner, c.low);
        EXPECT_EQ(R().jackWinner, c.jack);
        EXPECT_EQ(R().gamePointWinner, c.game);
        // The change is worked out from the starting score, which matters where a case starts near
        // the target or near -128.
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(state.GetScore(s) - c.scores[s], c.deltas[s]) << "seat " << s;
        EXPECT_EQ(R().lastEvent, c.event);
        // A won game names the winner, who need not be the bidder. With both seats at 10 and a
        // target of 11, seat 1's high reaches 11 first; seat 0's low is no longer counted, and
        // bidder 3 still loses 2.
        EXPECT_EQ(R().lastEventSeat, c.event == PITCH_EVENT_GAME_WON ? state.GetGameWinner() : c.bidder);
        EXPECT_EQ(pitchAsserts, 0);
    }
}

TEST_F(PitchTest, HandPointsForTheStandings)
{
    StartHand(0);
    R().trickNumber = 7;
    R().trumpSuit = HEARTS;
    SetBids(0, 3, 0, 0);
    SetTaken(0, "JH 10C");
    SetTaken(1, "AH 2H");
    SetTaken(2, "KC");
    state.ScoreHand();
    // Seat 0 has the jack of trumps and the game point: 1 + 10 = 11 against 4 for seat 1 and 3 for
    // seat 2.
    EXPECT_EQ(state.GetHandPoints(0), 2);
    EXPECT_EQ(state.GetHandPoints(1), -3) << "a set bidder shows minus the bid";
    EXPECT_EQ(state.GetHandPoints(2), 0);
}

TEST_F(PitchTest, AfterHandQueriesAskedTooEarlyReportAndAnswerNone)
{
    StartHand(0);
    R().trumpSuit = HEARTS;
    SetTaken(1, "AH 2H");
    // The hand is not over yet, so each of these three queries reports an assert and gives an
    // empty answer, although seat 1 already has trumps in its pile.
    EXPECT_EQ(state.GetHighWinner(), -1);
    EXPECT_EQ(state.GetGamePointWinner(), -1);
    EXPECT_FALSE(state.IsBidderSet());
    EXPECT_EQ(pitchAsserts, 3);
    // During the hand the takers answer; before a trick is taken nobody holds high.
    EXPECT_EQ(state.GetHighTaker(), -1);
    R().trickNumber = 2;
    EXPECT_EQ(state.GetHighTaker(), 1);
    EXPECT_EQ(state.GetLowTaker(), 1);
    EXPECT_FALSE(state.IsJackTaken());
    // The count is still 3, so asking for the takers during the hand is allowed and reports
    // nothing.
    EXPECT_EQ(pitchAsserts, 3);
    // Rank 0 stands for any rank. The question needs one particular card, so it is reported and
    // answered with no seat.
    EXPECT_EQ(state.GetCardTaker(MakeCard(0, HEARTS)), -1);
    EXPECT_EQ(pitchAssertExpressions.back(), "rank != ANY_RANK");
}

TEST_F(PitchTest, EverySeatPassingRedealsWithTheNextDealer)
{
    state.NewGame();
    // A score that isn't 0 shows that the redeal starts a new hand and not a new game.
    R().seats[2].score = 4;
    StartHand(0);
    int hand = R().handNumber;
    // Bidding starts with the seat after dealer 0 and ends with the dealer, whose pass sets off
    // the redeal inside the same MakeBid call.
    for (int seat : {1, 2, 3, 0}) {
        EXPECT_EQ(state.GetNextBidder(), seat);
        state.MakeBid(seat, PITCH_PASS);
    }
    EXPECT_EQ(R().lastEvent, PITCH_EVENT_ALL_PASSED);
    EXPECT_EQ(R().lastEventSeat, -1);
    EXPECT_EQ(R().trickNumber, 0);
    EXPECT_EQ(R().dealer, 1);
    EXPECT_EQ(R().leader, 2);
    EXPECT_EQ(R().handNumber, hand + 1);
    EXPECT_EQ(state.GetScore(2), 4);
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(state.GetBid(s), PITCH_NO_BID);
    EXPECT_EQ(pitchAsserts, 0);
}

TEST_F(PitchTest, BidOfFiveClosesTheAuction)
{
    StartHand(0);
    state.MakeBid(1, 2);
    // The leader follows the highest bid so far: seat 1 with its 2, then seat 2 with its 5.
    EXPECT_EQ(R().leader, 1);
    state.MakeBid(2, 5);
    EXPECT_TRUE(state.IsBiddingOver());
    // Nothing can beat 5, so the seats that have not bid are entered as passes without being
    // asked.
    EXPECT_EQ(state.GetBid(3), PITCH_PASS);
    EXPECT_EQ(state.GetBid(0), PITCH_PASS);
    EXPECT_EQ(state.GetBidWinner(), 2);
    EXPECT_EQ(R().leader, 2);
    EXPECT_EQ(R().lastEvent, PITCH_EVENT_BID);
    EXPECT_EQ(R().lastEventSeat, 2);
    EXPECT_EQ(state.GetCurrentPlayer(), 2) << "the bidder pitches";
    EXPECT_EQ(pitchAsserts, 0);
}

TEST_F(PitchTest, LegalBidsByRuleAndSeat)
{
    // A high of -1 means that nobody has bid, 0 that seat 1 passed. Must-bid and can-match bind
    // only the dealer. With a high bid of 3, a dealer who may match can bid 3 again; one who must
    // bid loses the 0. After three passes a dealer who must bid can still choose from 2 up.
    struct Case {
        bool mustBid, canMatch;
        bool dealerToBid;
        int high;
        const char* legal; // of 0, 2, 3, 4, 5
    } cases[] = {
        {false, false, false, -1, "0 2 3 4 5"}, {false, false, false, 3, "0 4 5"},
        {false, false, true, 3, "0 4 5"},       {false, true, false, 3, "0 4 5"},
        {false, true, true, 3, "0 3 4 5"},      {true, false, true, 3, "4 5"},
        {true, true, true, 3, "3 4 5"},         {true, false, true, 0, "2 3 4 5"},
        {true, false, false, 0, "0 2 3 4 5"},
    };
    for (const Case& c : cases) {
        state.SetDealerMustBid(c.mustBid);
        state.SetDealerCanMatch(c.canMatch);
        StartHand(0);
        // Seat 1 bids the high bid (or nothing), seats 2 and 3 pass when the dealer is to bid.
        if (c.high >= 0)
            R().seats[1].bid = static_cast<i8>(c.high);
        // IsLegalBid is not told a seat: the seat to bid follows from the bids already in the
        // record. Entering passes for seats 2 and 3 moves the turn on to dealer 0.
        if (c.dealerToBid) {
            R().seats[2].bid = PITCH_PASS;
            R().seats[3].bid = PITCH_PASS;
        }
        std::string legal;
        for (int bid : {0, 2, 3, 4, 5})
            if (state.IsLegalBid(bid))
                legal += (legal.empty() ? "" : " ") + std::to_string(bid);
        EXPECT_EQ(legal, c.legal) << c.mustBid << c.canMatch << c.dealerToBid << " high " << c.high;
    }
}

TEST_F(PitchTest, DealerWhoMatchesWinsTheBid)
{
    state.SetDealerCanMatch(true);
    StartHand(0);
    state.MakeBid(1, 3);
    state.MakeBid(2, PITCH_PASS);
    state.MakeBid(3, PITCH_PASS);
    // An equal bid takes the auction away from seat 1 only because it comes from the dealer and
    // the option is on. The lead moves with it.
    state.MakeBid(0, 3);
    EXPECT_EQ(state.GetBidWinner(), 0);
    EXPECT_EQ(R().leader, 0);
    EXPECT_EQ(pitchAsserts, 0);
}

TEST_F(PitchTest, IllegalBidIsReportedAndStored)
{
    StartHand(0);
    state.MakeBid(1, 3);
    // Seat 2 is not the dealer and cannot match a 3. The assert reports the bid but does not stop
    // it from being stored, so callers have to ask IsLegalBid first.
    state.MakeBid(2, 3);
    EXPECT_EQ(pitchAsserts, 1);
    EXPECT_EQ(state.GetBid(2), 3);
}

TEST_F(PitchTest, LegalPlaysAndReasons)
{
    // A trump may be played even by a seat that could follow suit; a seat without the led suit may
    // play anything. The reason tells what was open to the player: 1 is the led suit or trump, 2
    // is trump because trump was led, 3 is the led suit with no trump in hand. A legal play gives
    // 0.
    struct Case {
        const char* hand;
        const char* led;
        int trump;
        const char* card;
        bool legal;
        int reason;
    } cases[] = {
        {"3S 9D 4H", "KS", HEARTS, "3S", true, 0},  {"3S 9D 4H", "KS", HEARTS, "4H", true, 0},
        {"3S 9D 4H", "KS", HEARTS, "9D", false, 1}, {"3S 9D 4C", "KS", HEARTS, "9D", false, 3},
        {"3S 9D 4H", "KH", HEARTS, "3S", false, 2}, {"9D 4C", "KS", HEARTS, "9D", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " on " + c.led + " play " + c.card);
        StartHand(0);
        SetBids(0, 2, 0, 0);
        R().trumpSuit = static_cast<i8>(c.trump);
        R().leader = 1;
        SetHand(1, "QC");
        // Seat 1 leads and its card is placed straight on the table, which makes it seat 2's turn
        // without playing a card.
        R().seats[1].tableCard = Card(c.led);
        SetHand(2, c.hand);
        // Starting from -1 shows that a legal play also writes its reason, as 0.
        int reason = -1;
        EXPECT_EQ(state.IsLegalPlay(2, Card(c.card), &reason), c.legal);
        EXPECT_EQ(reason, c.reason);
    }
    EXPECT_EQ(pitchAsserts, 0);
    // Out of turn, a face-down card or a card not held: reported and refused.
    EXPECT_FALSE(state.IsLegalPlay(3, Card("9D"), nullptr));
    EXPECT_FALSE(state.IsLegalPlay(2, HIDDEN_CARD, nullptr));
    EXPECT_FALSE(state.IsLegalPlay(2, Card("AS"), nullptr));
    EXPECT_EQ(pitchAsserts, 3);
    EXPECT_FALSE(state.IsLegalPlay(2, EMPTY_CARD, nullptr));
    EXPECT_EQ(pitchAsserts, 3) << "an empty card is refused quietly";
}

TEST_F(PitchTest, PitchNamesTrumpAndTricksRecordVoidsAndEvents)
{
    StartHand(0);
    state.MakeBid(1, 2);
    state.MakeBid(2, 3);
    state.MakeBid(3, PITCH_PASS);
    state.MakeBid(0, PITCH_PASS);
    ASSERT_EQ(R().leader, 2);
    // The hands are replaced after the auction so that each seat's plays below are known. Seat 2
    // must be the leader by then, as its first card decides trump.
    SetHand(0, "2C 3C 4C 5C 6C 7C");
    SetHand(1, "2D 3D 4D 5D 6D 7D");
    SetHand(2, "8D 9D QS KS AS JS");
    SetHand(3, "2H 3H 4H 5H 6H 2S");

    state.PlayCard(2, Card("8D"));
    EXPECT_EQ(state.GetTrumpSuit(), DIAMONDS) << "the first card led names trump";
    EXPECT_EQ(R().lastEvent, PITCH_EVENT_TRUMP_SET);
    EXPECT_EQ(R().lastEventSeat, 2);
    EXPECT_EQ(state.GetBid(1), PITCH_PASS) << "only the bidder's bid stays";
    EXPECT_EQ(state.GetBid(2), 3);
    EXPECT_EQ(Text(state.GetPlayed(2), 6), "8D");

    state.PlayCard(3, Card("2H"));
    // With 8D led and diamonds trump, 2H neither follows nor trumps. That is allowed only without
    // a diamond, so the void is certain.
    EXPECT_TRUE(state.IsShownVoid(3, DIAMONDS));
    state.PlayCard(0, Card("2C"));
    state.PlayCard(1, Card("2D"));
    EXPECT_FALSE(state.IsShownVoid(1, DIAMONDS));
    EXPECT_EQ(R().lastEvent, PITCH_EVENT_TRICK_WON);
    EXPECT_EQ(R().lastEventSeat, 2);
    EXPECT_EQ(state.GetTricksLedInSuit(DIAMONDS), 1);
    // TakeTrick copies the table's cards to the winner's pile from seat 0 up, not in the order
    // they were played: 8D was led but comes third.
    state.TakeTrick(2);
    EXPECT_EQ(Text(state.GetTaken(2), PITCH_TAKEN_SIZE), "2C 2D 8D 2H") << "taken in seat order";

    // A trump played on a plain lead shows no void; the sixth trick raises no trick event.
    state.ClearTable();
    R().trickNumber = 6;
    // The event of the first trick is cleared, so a value still at none afterwards proves that the
    // sixth trick raised nothing.
    R().lastEvent = PITCH_EVENT_NONE;
    state.PlayCard(2, Card("QS"));
    state.PlayCard(3, Card("2S"));
    state.PlayCard(0, Card("3C"));
    state.PlayCard(1, Card("3D"));
    EXPECT_TRUE(state.IsShownVoid(0, SPADES));
    // Seat 1 does hold no spade, but its 3D is a trump, which it could have played with a spade in
    // hand. The play proves nothing and no void is noted. Seat 0's club does prove one.
    EXPECT_FALSE(state.IsShownVoid(1, SPADES));
    EXPECT_EQ(state.GetTrickWinner(), 1);
    EXPECT_EQ(R().lastEvent, PITCH_EVENT_NONE);
    EXPECT_EQ(pitchAsserts, 0);

    // A second card from one seat is reported and played all the same.
    state.ClearTable();
    R().leader = 2;
    state.PlayCard(2, Card("KS"));
    state.PlayCard(2, Card("AS"));
    EXPECT_GE(pitchAsserts, 1);
    EXPECT_EQ(state.GetTableCard(2), Card("AS"));
}

TEST_F(PitchTest, NewGameStartsAtHandOneWithTheSeatAfterTheDrawnDealer)
{
    state.Init();
    state.NewGame();
    EXPECT_EQ(R().gamesStarted, 1);
    EXPECT_EQ(R().handNumber, 1);
    EXPECT_EQ(R().trickNumber, 0);
    // The dealer is drawn, so the first seat to bid can only be checked relative to it; the
    // remainder takes seat 3 round to seat 0.
    EXPECT_EQ(R().leader, (R().dealer + 1) % 4);
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(state.GetScore(s), 0);
        EXPECT_EQ(state.GetBid(s), PITCH_NO_BID);
    }
    table.SetHuman(0, true);
    EXPECT_TRUE(state.IsAtGameStart());
    // A bid of 0 is already a bid made, unlike PITCH_NO_BID, and one such bid is enough to end the
    // start of the game.
    state.Record().seats[0].bid = 0;
    EXPECT_FALSE(state.IsAtGameStart());
}
