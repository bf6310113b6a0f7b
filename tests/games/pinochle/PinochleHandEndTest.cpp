/*
 * Checks what happens once the last card has fallen or a leader claims the rest: scoring, the
 * standings step and the claim itself. No hand is dealt or played out; the helpers write melds,
 * counters, scores and the lead straight into the game, and a test then calls the one step it
 * examines. ScoreHand and CanClaim are judged on a plain table, while the standings and the claims
 * that go through TrickTurn need the scripted flow, whose host and watcher record messages, speech
 * and results.
 */
#include "PinochleFlowSupport.h"

#include <gtest/gtest.h>

namespace {

// Sets a player's counters, meld and bid for the hand's scoring.
void Took(PinochleTable& table, int player, int meld, int counters, int gameScore = 0)
{
    // Call this before ScoreHand, which adds the hand's score to gameScore; the value given here
    // is therefore the total before the hand.
    PinochlePlayer& p = *table.game.Player(player);
    p.meldPoints = static_cast<i16>(meld);
    p.counters = static_cast<i16>(counters);
    p.gameScore = static_cast<i16>(gameScore);
}

// Spades are trump and the player leads the trick.
void OnLead(PinochleTable& table, int player, int trick)
{
    // Leader and current player are set together, so a following TrickTurn finds this player about
    // to open the trick, the only position from which a claim is possible.
    table.game.trumpSuit = SPADES;
    table.game.leader = static_cast<i16>(player);
    table.game.currentPlayer = static_cast<i16>(player);
    table.game.trickNumber = static_cast<i16>(trick);
}

}  // namespace

// The hand's scores: a side without a point in tricks loses its meld, a set bidder's side loses
// the bid, a made bid counts in full; the targets that end a game.
TEST(PinochleHandEnd, ScoresAndTargets)
{
    // The arrays run by player index. In the partnership variants 0 and 2 face 1 and 3, and both
    // partners carry the side's full result. A bidder of -1 stands for a hand without an auction.
    struct Case {
        const char* what;
        int variant;
        int bidder, bid;
        int meld[4], counters[4], before[4];
        int hand[4];
        bool over;
    };
    // Partners' melds are added, but the counters, entered alike for both, count once: in the
    // second row 100 + 20 meld and 130 counters give 250, which just makes the bid. The double
    // pack rows differ by one point of meld: 3049 + 500 is 3549 and the game goes on, 3049 + 501
    // is 3550 and it ends.
    const Case cases[] = {
        {"300 meld and no trick: set by the bid", PGT_TEAMAUCTION, 0, 250, {300, 0, 0, 0}, {0, 250, 0, 250}, {}, {-250, 250, -250, 250}, false},
        {"120 meld and 130 counters make 250", PGT_TEAMAUCTION, 0, 250, {100, 0, 20, 0}, {130, 120, 130, 120}, {}, {250, 120, 250, 120}, false},
        {"1000 ends the game", PGT_TEAMPINOCHLE, -1, 0, {0, 0, 0, 0}, {200, 50, 200, 50}, {800, 0, 800, 0}, {200, 50, 200, 50}, true},
        {"999 does not", PGT_TEAMPINOCHLE, -1, 0, {0, 0, 0, 0}, {199, 51, 199, 51}, {800, 0, 800, 0}, {199, 51, 199, 51}, false},
        {"double pack goes on at 3549", PGT_DOUBLEPACK, 1, 500, {0, 100, 0, 0}, {100, 400, 100, 400}, {0, 3049, 0, 3049}, {100, 500, 100, 500}, false},
        {"double pack ends at 3550", PGT_DOUBLEPACK, 1, 500, {0, 101, 0, 0}, {100, 400, 100, 400}, {0, 3049, 0, 3049}, {100, 501, 100, 501}, true},
        {"four-hand: 150 meld and no counter scores 0", PGT_FOURHANDPINOCHLE, -1, 0, {150, 0, 0, 0}, {0, 100, 100, 50}, {}, {0, 100, 100, 50}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PinochleTable table(c.variant);
        table.game.highBidder = static_cast<i16>(c.bidder);
        // The bid is kept both on the game and on the bidder, so both are filled in; without a
        // bidder there is no player to index.
        if (c.bidder >= 0) {
            table.game.highBid = static_cast<i16>(c.bid);
            table.game.Player(c.bidder)->bid = static_cast<i16>(c.bid);
        }
        // Every seat is filled before scoring, because a side's result depends on the partner's
        // meld as well.
        for (int i = 0; i < 4; ++i)
            Took(table, i, c.meld[i], c.counters[i], c.before[i]);
        table.game.ScoreHand();
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(table.game.Player(i)->handScore, c.hand[i]) << i;
            EXPECT_EQ(table.game.Player(i)->gameScore, c.before[i] + c.hand[i]) << i;
        }
        EXPECT_EQ(table.game.IsGameOver(), c.over);
    }
}

// The standings: the dealer moves on at the hand's end only; a game that goes on shows the
// standings, whose OK deals the next hand; a tie at 1040 is announced by a computer (1022) and
// counts no game won; the win celebration only when the south side leads.
TEST(PinochleHandEnd, StandingsSteps)
{
    {
        FlowTable table(PGT_TEAMAUCTION);
        table.game.dealer = 1;
        table.game.trumpChosen = true;
        table.game.highBidder = 1;
        table.game.highBid = 300;
        // The assertion after this call makes sure the bid really is marked, so that finding it
        // unmarked after the standings close proves a change.
        table.game.ShowScorePanel();
        ASSERT_TRUE(table.game.scorePanel.bidShown);
        table.game.StandingsStep(0);
        EXPECT_EQ(GetPinochleSetting(table.context.Settings(), PIN_HANDS_FINISHED), 1) << "a finished hand counts";
        EXPECT_EQ(GetPinochleSetting(table.context.Settings(), PIN_GAMES_PLAYED), 0);
        EXPECT_EQ(table.game.dealer, 2);
        EXPECT_TRUE(table.host.standingsOpen);
        EXPECT_EQ(table.context.saves, 1);
        table.host.CloseStandings(table.game);
        // Checked a second time because closing the standings must not move the deal on again; it
        // stays at 2 for the next hand.
        EXPECT_EQ(table.game.dealer, 2);
        EXPECT_EQ(table.game.handNumber, 2);
        EXPECT_EQ(table.game.trickNumber, 0);
        EXPECT_EQ(table.host.nextState, PIN_STATE_DEAL_OR_END_TRICK);
        // Bidding starts ten above the high bid, so 90 makes 100 the first bid of the new hand.
        EXPECT_EQ(table.game.highBid, 90);
        EXPECT_FALSE(table.game.scorePanel.bidShown) << "the last hand's bid is no longer marked";
    }
    // Finished games only. A tie counts as played but not as won, and south has to be on the
    // winning side for a win and a celebration.
    struct Case {
        const char* what;
        int variant;
        int scores[4];
        bool tie;
        int played, won, celebrations;
        int situation;  // -1: the human's partner's "I won" or another's "you won"
    };
    const Case cases[] = {
        {"a partnership tie at 1040", PGT_TEAMAUCTION, {1040, 1040, 1040, 1040}, true, 1, 0, 0, 1022},
        {"the human's side wins", PGT_TEAMPINOCHLE, {1050, 900, 1050, 900}, false, 1, 1, 1, -1},
        {"four-hand: south ahead of everybody", PGT_FOURHANDPINOCHLE, {1010, 1000, 200, 300}, false, 1, 1, 1, 1005},
        {"four-hand: west wins", PGT_FOURHANDPINOCHLE, {900, 1000, 200, 300}, false, 1, 0, 0, 1004},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FlowTable table(c.variant);
        table.context.seats[0] = HeadlessSeat::Human;
        for (int i = 0; i < 4; ++i)
            Took(table, i, 0, 0, c.scores[i]);
        table.game.scorePanel.bidShown = true;  // as the hand's bid left it
        // The totals are planted as final and ScoreHand is not called, so this step alone decides
        // the winner, updates the counts and has a computer speak.
        table.game.StandingsStep(0);
        EXPECT_EQ(GetPinochleSetting(table.context.Settings(), PIN_HANDS_FINISHED), 1);
        ASSERT_EQ(table.kept.ends.size(), 1u);
        EXPECT_EQ(table.kept.ends[0].second, c.tie ? 1 : 0);
        EXPECT_EQ(GetPinochleSetting(table.context.Settings(), PIN_GAMES_PLAYED), c.played);
        EXPECT_EQ(GetPinochleSetting(table.context.Settings(), PIN_GAMES_WON), c.won);
        ASSERT_FALSE(table.host.spoken.empty());
        const int said = table.host.spoken.back().situation;
        // In the four-hand rows a winning computer says 1004 and a computer congratulating south
        // says 1005. When south's side wins, either can be right, depending on whether the partner
        // or an opponent speaks.
        if (c.situation == -1)
            EXPECT_TRUE(said == 1004 || said == 1005) << said;
        else
            EXPECT_EQ(said, c.situation);
        EXPECT_NE(table.host.spoken.back().seat, 0);
        // After a finished game the flow is run on until the standings open, and only then are the
        // celebrations counted.
        EXPECT_TRUE(table.RunUntil([&] { return table.host.standingsOpen; }));
        EXPECT_EQ(table.host.celebrations, c.celebrations);
        table.host.CloseStandings(table.game);
        // Closing after a finished game starts afresh at hand 1 with scores cleared, where a game
        // that goes on moved to hand 2.
        EXPECT_EQ(table.game.handNumber, 1);
        EXPECT_EQ(table.game.Player(1)->gameScore, 0);
        EXPECT_FALSE(table.game.scorePanel.bidShown) << "the new game marks no bid";
    }
}

// Claims: only in tricks 5-11 (13-19 double pack, 17-23 two-hand) by the leader whose every
// card beats every other; a declined claim is not offered again that hand; a four-hand claimer
// facing two aces takes 20 for them and 10 for the last trick.
TEST(PinochleHandEnd, Claims)
{
    struct Window {
        int variant;
        int first, last;
    };
    for (const Window& w : {Window{PGT_TEAMAUCTION, 5, 11}, Window{PGT_DOUBLEPACK, 13, 19},
                            Window{PGT_TWOHANDPINOCHLE, 17, 23}}) {
        PinochleTable table(w.variant);
        table.game.trumpSuit = SPADES;
        table.game.leader = 0;
        table.Give(0, "AS");
        table.Give(1, "9S");
        // The hands stay the same throughout, so the trick number alone changes the answer, and
        // both edges of the window are crossed.
        for (int trick = 1; trick <= 24; ++trick) {
            table.game.trickNumber = static_cast<i16>(trick);
            EXPECT_EQ(table.game.CanClaim(0), trick >= w.first && trick <= w.last) << w.variant << " " << trick;
        }
        table.game.trickNumber = static_cast<i16>(w.first);
        EXPECT_FALSE(table.game.CanClaim(1));
        // Of equal cards the one played first wins, and the leader plays first, so a second ace of
        // spades does not stop the claim.
        table.Give(2, "AS");
        EXPECT_TRUE(table.game.CanClaim(0)) << "an equal card is beaten by the leader's";
        table.SetOption(PIN_ALLOW_CLAIM, 0);
        EXPECT_FALSE(table.game.CanClaim(0));
    }
    {
        PinochleTable table(PGT_TEAMAUCTION);
        table.game.trumpSuit = SPADES;
        table.game.leader = 0;
        // Trick 5 lies inside the window, so the refusal can only come from the partner's ace over
        // the ten.
        table.game.trickNumber = 5;
        table.Give(0, "10S KS");
        table.Give(2, "AS");
        EXPECT_FALSE(table.game.CanClaim(0)) << "a partner's stronger card blocks the claim";
    }
    {
        FlowTable table(PGT_TEAMAUCTION);
        table.context.seats[0] = HeadlessSeat::Human;
        // This answer declines the claim: the turn passes to the human for an ordinary card and no
        // claim is recorded.
        table.host.yesNoAnswer = 7;
        OnLead(table, 0, 6);
        table.Give(0, "AS");
        table.Give(1, "9S");
        table.game.TrickTurn(false);
        EXPECT_EQ(table.host.messages, std::vector<int>{112});
        EXPECT_TRUE(table.game.awaitingHuman);
        // The same turn again in the same hand: the message count stays at one because the
        // question is not repeated.
        table.game.TrickTurn(false);
        EXPECT_EQ(table.host.messages.size(), 1u);
        EXPECT_TRUE(table.kept.claims.empty());
    }
    {
        FlowTable table(PGT_FOURHANDPINOCHLE);
        OnLead(table, 2, 11);
        table.Give(2, "AS");
        table.Give(1, "AH");
        table.Give(3, "AD");
        table.Give(0, "9C");
        bool claimShown = false;
        // The cards are looked at while the message is up, since by the time TrickTurn returns the
        // hand is over and the standings are open.
        table.host.onMessage = [&] {
            const PinochleCard* ace = table.game.Player(2)->hand.CardAt(0);
            claimShown = ace != nullptr && ace->faceUp && ace->shown;
        };
        table.game.TrickTurn(false);
        EXPECT_TRUE(claimShown) << "the claimer's cards show face up behind the claim";
        ASSERT_EQ(table.kept.claims.size(), 1u);
        EXPECT_EQ(table.host.messageTexts, std::vector<std::string>{"North holds the rest of the tricks and claims them."});
        EXPECT_EQ(table.host.captions, std::vector<int>{3112000});
        // Three aces at 10 each, the claimer's own and the two from players 1 and 3, plus 10 for
        // the last trick make 40; the nine adds nothing.
        EXPECT_EQ(table.game.Player(2)->counters, 40);
        EXPECT_EQ(table.game.Player(0)->counters, 0);
        EXPECT_TRUE(table.host.standingsOpen);
    }
    EXPECT_TRUE(PinAsserts().empty()) << PinAsserts().front();
}
