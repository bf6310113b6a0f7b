// Turns, legal plays, trick winners, voids shown, claims and replays.
#include "SpadesTestSupport.h"

#include <functional>

namespace {

class SpadesRules : public SpadesTable {
protected:
    // Dealer North, so East leads trick 1; every seat has bid.
    void Playing()
    {
        StartHand(2);
        SetBids(3, 3, 3, 3);
    }
    bool Legal(int seat, const char* card, int* reason)
    {
        return state.IsLegalPlay(seat, Card(card), reason);
    }
};

} // namespace

TEST_F(SpadesRules, LeadingSpades)
{
    struct Case {
        const char* what;
        const char* hand;
        const char* earlierTrick; // led by West, or null
        const char* lead;
        bool legal;
        int reason;
    };
    const Case cases[] = {
        {"unbroken, other cards held", "AS 2H", nullptr, "AS", false, 1},
        {"unbroken, only spades", "AS 2S", nullptr, "2S", true, 0},
        {"broken by a discard in an earlier trick", "AS 2H", "3C 4C 5S 6C", "AS", true, 0},
        {"a heart may always be led", "AS 2H", nullptr, "2H", true, 0},
    };
    for (const Case& c : cases) {
        Playing();
        if (c.earlierTrick)
            AddTrick(1, c.earlierTrick);
        R().leader = 3;
        SetHand(3, c.hand);
        int reason = -1;
        EXPECT_EQ(Legal(3, c.lead, &reason), c.legal) << c.what;
        EXPECT_EQ(reason, c.reason) << c.what;
    }
    EXPECT_EQ(spadesAssertsSeen, 0);
}

TEST_F(SpadesRules, FollowingSuit)
{
    Playing();
    OnTable(3, "KH");
    SetHand(0, "2H AS 3C");
    int reason = -1;
    EXPECT_TRUE(Legal(0, "2H", &reason));
    EXPECT_FALSE(Legal(0, "AS", &reason));
    EXPECT_EQ(reason, 2);
    SetHand(0, "AS 3C");
    EXPECT_TRUE(Legal(0, "AS", &reason));
    EXPECT_TRUE(Legal(0, "3C", &reason));
    EXPECT_EQ(reason, 0);
    // A spade on the table does not break spades for the lead of this trick.
    EXPECT_FALSE(state.AreSpadesBroken(false));
    OnTable(3, "KH AS");
    EXPECT_TRUE(state.AreSpadesBroken(true));
    EXPECT_EQ(spadesAssertsSeen, 0);
}

TEST_F(SpadesRules, WrongCallsAreReportedAndRefused)
{
    Playing();
    SetHand(3, "AS 2H");
    SetHand(0, "3H");
    int reason = -1;
    struct Case {
        int seat;
        CardCode card;
    };
    const Case cases[] = {{0, Card("3H")}, {3, Card("4H")}, {3, EMPTY_CARD}, {3, HIDDEN_CARD}, {7, Card("2H")}};
    for (const Case& c : cases) {
        spadesAssertsSeen = 0;
        EXPECT_FALSE(state.IsLegalPlay(c.seat, c.card, &reason));
        EXPECT_EQ(reason, 0);
        EXPECT_EQ(spadesAssertsSeen, 1);
    }
    // PlayCard refuses the same calls and changes nothing.
    SpadesRecord before = R();
    spadesAssertsSeen = 0;
    state.PlayCard(0, Card("3H"));
    state.PlayCard(3, Card("4H"));
    EXPECT_EQ(spadesAssertsSeen, 2);
    EXPECT_EQ(std::memcmp(&before, &R(), sizeof before), 0);
    state.PlayCard(3, Card("2H"));
    EXPECT_EQ(state.GetPlayerCardPlayed(3), Card("2H"));
    EXPECT_EQ(state.GetPlayerCard(3, 0), Card("AS"));
    EXPECT_EQ(state.GetPlayerCard(3, 1), EMPTY_CARD);
}

TEST_F(SpadesRules, TrickWinners)
{
    struct Case {
        int leader;
        const char* cards; // in play order from the leader
        int winner;
    };
    const Case cases[] = {
        {0, "KH AH 2H 3H", 1},
        {0, "KH 2S AH 3H", 1}, // a spade on another suit wins
        {0, "KH 2S 3S AH", 2}, // unless a higher spade follows
        {1, "2C AD AH KC", 0}, // a third suit never wins
        {3, "QS KS AS 2S", 1},
    };
    for (const Case& c : cases) {
        u16 cards[4];
        std::vector<CardCode> played = Cards(c.cards);
        for (int i = 0; i < 4; ++i)
            cards[(c.leader + i) % 4] = played[i];
        EXPECT_EQ(state.GetWinningSeat(c.leader, cards), c.winner) << c.cards;
    }
    u16 partial[4] = {Card("KH"), 0, Card("AH"), 0};
    EXPECT_EQ(state.GetWinningSeat(0, partial), 2);
    EXPECT_EQ(spadesAssertsSeen, 0);
    EXPECT_EQ(state.GetWinningSeat(-1, partial), -1);
    EXPECT_EQ(state.GetWinningSeat(1, partial), -1);
    EXPECT_EQ(spadesAssertsSeen, 2);
}

TEST_F(SpadesRules, VoidsShown)
{
    Playing();
    AddTrick(3, "2S 3C 4C 5C");  // East leads an unbroken spade: void in the other suits
    AddTrick(0, "2D 3S 4D 5D");  // West trumps diamonds
    EXPECT_TRUE(state.HasShownVoid(3, CLUBS));
    EXPECT_TRUE(state.HasShownVoid(3, HEARTS));
    EXPECT_FALSE(state.HasShownVoid(3, SPADES));
    EXPECT_TRUE(state.HasShownVoid(0, SPADES));
    EXPECT_TRUE(state.HasShownVoid(1, DIAMONDS));
    EXPECT_FALSE(state.HasShownVoid(2, DIAMONDS));
    EXPECT_TRUE(state.HadShownVoidByTrick(2, 1, DIAMONDS));
    EXPECT_FALSE(state.HadShownVoidByTrick(1, 1, DIAMONDS));
    // A spade lead once spades are broken proves nothing.
    OnTable(1, "4S 2H");
    EXPECT_FALSE(state.HasShownVoid(1, CLUBS));
    EXPECT_TRUE(state.HasShownVoid(2, SPADES)); // the trick in progress counts
    EXPECT_EQ(spadesAssertsSeen, 0);
    EXPECT_FALSE(state.HadShownVoidByTrick(3, 1, DIAMONDS)); // not yet complete
    EXPECT_EQ(spadesAssertsSeen, 1);
}

TEST_F(SpadesRules, BiddingOrderAndTheHandStartSnapshot)
{
    StartHand(1);
    SetHand(1, "AS");
    EXPECT_EQ(state.GetCurrentBidder(), 1); // the dealer bids first
    // The snapshot is taken as the dealer is asked, blind flag still set.
    EXPECT_EQ(state.GetHandStart().players[1].hand[0], Card("AS"));
    game.SetBid(1, 4, false);
    SetHand(1, "KS");
    EXPECT_EQ(state.GetCurrentBidder(), 2);
    EXPECT_EQ(state.GetHandStart().players[1].hand[0], Card("AS"));
    game.SetBid(2, 100, false); // blind nil
    EXPECT_EQ(state.GetBid(2), 0);
    EXPECT_TRUE(state.IsBlind(2));
    game.SetBid(3, 0, false);
    EXPECT_FALSE(state.IsBlind(3));
    EXPECT_EQ(state.GetCurrentBidder(), 0);
    game.SetBid(0, 13, false);
    EXPECT_TRUE(state.IsBiddingOver());
    EXPECT_EQ(state.GetCurrentPlayer(), 2); // the seat after the dealer leads
    spadesAssertsSeen = 0;
    game.SetBid(0, 14, false);
    EXPECT_EQ(spadesAssertsSeen, 1);
    EXPECT_EQ(state.GetBid(0), 13);
    R().trickNumber = SPADES_HAND_OVER;
    EXPECT_EQ(state.GetCurrentBidder(), -1);
    EXPECT_EQ(state.GetNextToPlay(), -1);
}

TEST_F(SpadesRules, TricksCountOnceTheTrickNumberMovesOn)
{
    Playing();
    SetHand(3, "AH");
    SetHand(0, "2H");
    SetHand(1, "3H");
    SetHand(2, "4H");
    for (int seat : {3, 0, 1, 2}) {
        EXPECT_EQ(state.GetNextToPlay(), seat);
        state.PlayCard(seat, state.GetPlayerCard(seat, 0));
    }
    EXPECT_TRUE(state.IsTrickComplete());
    EXPECT_EQ(state.EndTrick(), 3);
    EXPECT_EQ(R().tricks[0].leader, 3);
    EXPECT_EQ(R().tricks[0].cards[1], Card("3H"));
    EXPECT_EQ(state.GetTricksWon(3), 0);
    state.ClearCardsPlayed();
    ++R().trickNumber;
    EXPECT_EQ(state.GetTricksWon(3), 1);
    EXPECT_EQ(state.GetTeamTricks(1), 1);
    EXPECT_EQ(state.GetLeader(), 3);
    EXPECT_TRUE(state.WasCardPlayed(ACEHIGH, HEARTS));
    EXPECT_EQ(state.CountCardsPlayed(HEARTS), 4);
    EXPECT_EQ(state.CountCardsPlayed(HEARTS, 3, 13), 2);
    EXPECT_EQ(state.GetTrickOfCard(Card("4H"), true), 1);
    EXPECT_EQ(spadesAssertsSeen, 0);
    EXPECT_EQ(state.GetTrickOfCard(Card("5H"), true), -1);
    EXPECT_FALSE(state.WasCardPlayed(0, HEARTS));
    EXPECT_EQ(spadesAssertsSeen, 2);
}

TEST_F(SpadesRules, ClaimIsOfferedOnlyToALeaderHoldingAllWinners)
{
    struct Case {
        const char* what;
        int tricksPlayed;
        std::function<void(SpadesTable&)> change;
        bool claim;
    };
    const Case cases[] = {
        {"trick 6, all winners", 5, nullptr, true},
        {"trick 12", 11, nullptr, true},
        {"trick 5", 4, nullptr, false},
        {"trick 13", 12, nullptr, false},
        {"claims not allowed", 8,
         [](SpadesTable& t) { SetSpadesSetting(t.context.Settings(), SPADES_CLAIMS_ALLOWED, 0); }, false},
        {"not the leader", 8, [](SpadesTable& t) { t.state.Record().leader = 0; }, false},
    };
    for (const Case& c : cases) {
        SetSpadesSetting(context.Settings(), SPADES_CLAIMS_ALLOWED, 1);
        SuitPerSeat(c.tricksPlayed);
        if (c.change)
            c.change(*this);
        EXPECT_EQ(state.CanClaim(3), c.claim) << c.what;
    }
    // A seat that has already played to the trick.
    SuitPerSeat(8);
    state.PlayCard(3, Card("AS"));
    EXPECT_FALSE(state.CanClaim(3));
    // The ace of hearts cannot claim while another hand holds a spade.
    SuitPerSeat(8);
    SetHand(2, "AH KH QH JH 10H");
    SetHand(3, "9H 10S JS QS KS");
    R().leader = 2;
    EXPECT_FALSE(state.CanClaim(2));
    EXPECT_FALSE(state.HoldsAllWinners(2));
    SetHand(3, "9H 8H 7H 6H 5H");
    EXPECT_TRUE(state.CanClaim(2));
}

TEST_F(SpadesRules, PlayOutClaimFillsTheTricksInSuitOrder)
{
    SuitPerSeat(8);
    SetHand(3, "AS KS QS JS AH"); // East: four spades and the ace of hearts
    SetHand(2, "KH QH JH 10H 9H");
    SpadesRecord before = R();
    state.PlayOutClaim(3);
    EXPECT_EQ(R().trickNumber, SPADES_HAND_OVER);
    // Trick 9: the heart first, then the spades from the lowest.
    EXPECT_EQ(R().tricks[8].leader, 3);
    EXPECT_EQ(R().tricks[8].cards[3], Card("AH"));
    EXPECT_EQ(R().tricks[8].cards[2], Card("9H"));
    EXPECT_EQ(R().tricks[8].cards[0], Card("10C")); // no heart: the first card
    EXPECT_EQ(R().tricks[9].cards[3], Card("JS"));
    EXPECT_EQ(R().tricks[12].cards[3], Card("AS"));
    EXPECT_EQ(R().tricks[12].cards[1], Card("AD"));
    for (int t = 9; t <= 13; ++t)
        EXPECT_EQ(state.GetTrickWinner(t, nullptr), 3);
    EXPECT_EQ(state.GetTricksWon(3), 13);
    // The hands are left as they were.
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(std::memcmp(R().players[seat].hand, before.players[seat].hand, sizeof before.players[seat].hand), 0);
    EXPECT_EQ(spadesAssertsSeen, 0);
}

TEST_F(SpadesRules, DiscardingAndSkill)
{
    Human(0);
    state.NewGame();
    EXPECT_TRUE(state.CanDiscardGame());
    R().trickNumber = 1;
    game.SetBid(R().dealer, 3, false);
    EXPECT_EQ(state.CanDiscardGame(), R().dealer != 0);
    R().players[0].bid = 2;
    EXPECT_FALSE(state.CanDiscardGame()); // a human has bid
    R().players[0].bid = -1;
    R().handNumber = 2;
    EXPECT_FALSE(state.CanDiscardGame());
    R().handNumber = 1;
    for (SpadesPlayerRecord& p : R().players)
        p.bid = -1;
    table.replaying = true;
    EXPECT_FALSE(state.CanDiscardGame());
    table.replaying = false;

    // The computer partner of a human plays at skill 3, everyone else at the option.
    Skill(1);
    StartHand(2); // North, South's partner, bids first
    EXPECT_EQ(state.GetSkillLevel(), 3);
    game.SetBid(2, 3, false);
    EXPECT_EQ(state.GetSkillLevel(), 1); // East
    EXPECT_EQ(spadesAssertsSeen, 0);
}

TEST_F(SpadesRules, NewHandStartsClean)
{
    SuitPerSeat(8);
    state.PlayOutClaim(3); // leaves the hands full
    state.NewHand();
    for (const SpadesPlayerRecord& p : R().players) {
        EXPECT_EQ(p.bid, -1);
        EXPECT_EQ(p.blind, 1);
        EXPECT_EQ(p.cardPlayed, 0);
        EXPECT_EQ(p.hand[0], 0); // the deal adds to empty hands
    }
    for (const SpadesTrickRecord& t : R().tricks)
        EXPECT_EQ(t.leader, -1);
    EXPECT_EQ(R().trickNumber, 0);
    EXPECT_EQ(R().seatToAct, -1);
    EXPECT_EQ(std::memcmp(&R(), &state.GetHandStart(), sizeof(SpadesRecord)), 0);
}

TEST_F(SpadesRules, SeatHelpers)
{
    EXPECT_EQ(SpadesState::GetNextPlayer(3), 0);
    EXPECT_EQ(SpadesState::GetPartnerSeat(1), 3);
    EXPECT_EQ(SpadesState::GetTeam(2), 0);
    EXPECT_EQ(SpadesState::GetTeam(3), 1);
    EXPECT_EQ(state.GetPlayerSeat(2), 2);
    EXPECT_EQ(spadesAssertsSeen, 0);
    EXPECT_EQ(state.GetPlayerSeat(4), 0);
    EXPECT_EQ(state.GetDisplaySeat(-1), 0);
    EXPECT_EQ(spadesAssertsSeen, 2);
    Playing();
    SetBids(0, 4, -1, 2);
    EXPECT_TRUE(state.HasTeamNilBid(2));
    EXPECT_FALSE(state.HasTeamNilBid(1));
    EXPECT_EQ(state.GetTeamBid(0), -1);
    EXPECT_EQ(state.GetTeamBid(3), 6);
}

TEST_F(SpadesRules, OptionsLiveInTheLoggedInPlayersBlock)
{
    state.SetPlayTo(750);
    state.SetLoseAt(-100);
    state.SetHandOrder(1);
    state.SetSkillOption(1);
    state.SetClaimsAllowed(false);
    EXPECT_EQ(GetSpadesSetting(context.Settings(), SPADES_PLAY_TO), 750);
    EXPECT_EQ(GetSpadesSetting(context.Settings(), SPADES_LOSE_AT), -100);
    EXPECT_EQ(state.GetHandOrder(), 1);
    EXPECT_EQ(state.GetSkillOption(), 1);
    EXPECT_FALSE(state.GetClaimsAllowed());
    // Changed in the block, the option takes effect at the next question.
    SetSpadesSetting(context.Settings(), SPADES_PLAY_TO, 250);
    EXPECT_EQ(state.GetPlayTo(), 250);
    // Without a logged-in player's block: the defaults, and nothing is written.
    HeadlessTableContext noPlayer(SPADES_GAME_ID, 0);
    EXPECT_EQ(state.GetPlayTo(), 500);
    EXPECT_TRUE(state.GetClaimsAllowed());
    state.SetPlayTo(1000);
    EXPECT_EQ(spadesAssertsSeen, 1);
}
