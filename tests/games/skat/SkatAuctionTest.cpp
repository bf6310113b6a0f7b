// The bid ladder, the roles of the auction and its turn order, and the deal.
#include "SkatTestSupport.h"

#include "base/RandomNumbers.h"

#include <cmath>
#include <set>

namespace {

// Adds nothing to SkatTest but a suite name. The tests drive state directly and read or overwrite
// its record through R(); no computer player takes part.
class SkatAuctionTest : public SkatTest {};

TEST_F(SkatAuctionTest, LadderIsEveryGameValueUpTo264)
{
    // The ladder is rebuilt here from the rules, independently of the table under test. Null games
    // have four fixed values that are no product of a base and a level, so they are entered by
    // hand.
    std::set<i32> values = {23, 35, 46, 59};
    // Suit games: base value times level. A level is at least 2, one matador plus one for the
    // game, and at most 18. The set absorbs values reached twice, such as 36 = 9 x 4 = 12 x 3.
    for (i32 base : {9, 10, 11, 12})
        for (i32 level = 2; level <= 18; ++level)
            values.insert(base * level);
    // A grand has only four matadors, so its level ends at 11, and 24 x 11 = 264 is the top of the
    // ladder.
    for (i32 level = 2; level <= 11; ++level)
        values.insert(24 * level);
    // Runs past 264 to show that higher numbers are refused. 0 is legal although it is no game
    // value.
    for (i32 bid = 0; bid <= 300; ++bid) {
        const bool expected = bid == 0 || (values.count(bid) && bid <= 264);
        EXPECT_EQ(SkatState::IsLegalBid(bid), expected) << bid;
    }
    // Has to stand before the GetBidInfo(19) call below, which raises the count to 1.
    EXPECT_EQ(skatAssertsSeen, 0) << "an illegal bid is a refusal, not an error";

    EXPECT_EQ(SkatState::GetNextBid(0), 18);
    EXPECT_EQ(SkatState::GetNextBid(18), 20);
    EXPECT_EQ(SkatState::GetNextBid(23), 24);
    // The ladder does not run off its ends: the top bid is its own successor, and below 18 comes
    // 0.
    EXPECT_EQ(SkatState::GetNextBid(264), 264);
    EXPECT_EQ(SkatState::GetPreviousBid(18), 0);
    EXPECT_EQ(SkatState::GetPreviousBid(264), 240);
    const SkatBidInfo off = SkatState::GetBidInfo(19);
    EXPECT_EQ(off.status, -1);
    EXPECT_EQ(skatAssertsSeen, 1) << "a bid off the ladder asks GetBidInfo for a report";
    const SkatBidInfo top = SkatState::GetBidInfo(264);
    EXPECT_EQ(top.minimum, 18);
    EXPECT_EQ(top.maximum, 264);
    // A bid on the ladder has its place as status, counted from 0, so the top bid has the last
    // one; 19 above got -1.
    EXPECT_EQ(top.status, SKAT_NUM_BIDS - 1);
}

TEST_F(SkatAuctionTest, RolesAndNextPlayersPerStage)
{
    // With the dealer fixed at seat 2 the seat numbers match the roles, which keeps the table
    // below readable.
    state.ResetGames();
    R().dealer = 2;  // forehand 0, middlehand 1, rearhand 2
    struct Case {
        i32 stage;
        int current;
        int passed;  // -1 none
        bool bidding;
        bool answering;
        int next;
        int opponent;
    };
    const Case cases[] = {
        {SKAT_GS_AUCTION_FM, 1, -1, true, false, 0, 0},   // middlehand bids to forehand
        {SKAT_GS_AUCTION_FM, 0, -1, false, true, 1, 1},   // forehand answers, then middlehand again
        {SKAT_GS_AUCTION_FM, 2, -1, true, false, 0, 0},   // a player other than forehand: forehand next
        {SKAT_GS_AUCTION_MR, 2, 1, true, false, 0, 0},    // rearhand bids to the survivor
        {SKAT_GS_AUCTION_MR, 0, 1, false, true, 2, 2},    // the survivor answers
        {SKAT_GS_AUCTION_MR, 2, 0, true, false, 1, 1},    // forehand passed: middlehand survived
        {SKAT_GS_NO_BIDS_YET, 0, -1, false, false, 1, -1},
        {SKAT_GS_PLAYING, 2, -1, false, false, 0, -1},
    };
    for (const Case& c : cases) {
        // The cases share one record, so the passes of the case before are cleared first.
        for (SkatPlayerRecord& p : R().players)
            p.passed = 0;
        if (c.passed >= 0)
            R().players[c.passed].passed = 1;
        R().gameStage = c.stage;
        R().currentPlayer = static_cast<i8>(c.current);
        EXPECT_EQ(state.IsBidding(c.current), c.bidding) << c.stage << "/" << c.current;
        // IsAnswering is not asked before the first bid, so the false in that row's answering
        // column is not checked.
        if (c.stage != SKAT_GS_NO_BIDS_YET) {
            EXPECT_EQ(state.IsAnswering(c.current), c.answering) << c.stage << "/" << c.current;
        }
        EXPECT_EQ(state.GetNextPlayer(c.current), c.next) << c.stage << "/" << c.current;
        EXPECT_EQ(state.GetBiddingOpponent(c.current), c.opponent) << c.stage << "/" << c.current;
    }
    EXPECT_EQ(skatAssertsSeen, 0);
}

TEST_F(SkatAuctionTest, BidsMarkTheBidderAndRaiseAlongTheLadder)
{
    state.ResetGames();
    state.DealAll();
    const int middlehand = state.GetCurrentPlayer();
    // The deal leaves middlehand to move, and the turn is not passed on here, so both raises are
    // his: 0 to 18, then 18 to 20.
    state.RaiseBid();
    EXPECT_EQ(state.GetBid(), 18);
    EXPECT_TRUE(state.HasBid(middlehand));
    EXPECT_TRUE(state.HasBid());
    state.RaiseBid();
    EXPECT_EQ(state.GetBid(), 20);
    state.SetBid(19);
    EXPECT_EQ(state.GetBid(), 20) << "an illegal bid is reported and not stored";
    EXPECT_EQ(skatAssertsSeen, 1);
}

// The deck's card k goes to forehand for k 0-2, 11-14, 23-25, to middlehand for 3-5, 15-18,
// 26-28, to the dealer for 6-8, 19-22, 29-31, and 9-10 make the skat.
TEST_F(SkatAuctionTest, DealFollowsThePacketsForEachDealer)
{
    for (int dealer = 0; dealer < SKAT_NUM_PLAYERS; ++dealer) {
        state.ResetGames();
        // Overwrites the dealer ResetGames chose. It must happen before DealAll, which hands out
        // the packets relative to the dealer.
        R().dealer = static_cast<i8>(dealer);
        const int forehand = (dealer + 1) % 3, middlehand = (dealer + 2) % 3;
        state.DealAll();
        std::vector<CardCode> expected[SKAT_NUM_PLAYERS];
        for (int k = 0; k < SKAT_DECK_SIZE; ++k) {
            const bool toForehand = k <= 2 || (k >= 11 && k <= 14) || (k >= 23 && k <= 25);
            const bool toMiddlehand = (k >= 3 && k <= 5) || (k >= 15 && k <= 18) || (k >= 26 && k <= 28);
            // The skat cards belong to neither of the two ranges above, so without this skip they
            // would fall through to the dealer. For dealer 1, card 0 goes to seat 2, card 15 to
            // seat 0 and card 19 to seat 1.
            if (k == 9 || k == 10)
                continue;
            expected[toForehand ? forehand : toMiddlehand ? middlehand : dealer].push_back(R().deck[k]);
        }
        for (int p = 0; p < SKAT_NUM_PLAYERS; ++p) {
            // Compares the order as well as the cards, since expected was filled in deck order.
            EXPECT_EQ(std::vector<CardCode>(R().players[p].hand, R().players[p].hand + 10), expected[p]) << dealer;
            EXPECT_EQ(std::vector<CardCode>(R().players[p].dealtHand, R().players[p].dealtHand + 10), expected[p]);
            EXPECT_EQ(state.GetPlayerHandSize(p), 10);
        }
        EXPECT_EQ(state.GetSkat()[0], R().deck[9]);
        EXPECT_EQ(state.GetSkat()[1], R().deck[10]);
        EXPECT_EQ(state.GetGameStage(), SKAT_GS_AUCTION_FM);
        EXPECT_EQ(state.GetCurrentPlayer(), middlehand);
        EXPECT_EQ(state.GetPlayerToMove(), middlehand);
        EXPECT_EQ(state.GetHandStartRecord().gameStage, SKAT_GS_AUCTION_FM);
    }
}

TEST_F(SkatAuctionTest, FirstHandAndRedealKeepTheirDealer)
{
    for (i32 seed = 1; seed <= 6; ++seed) {
        context.Seed(seed);
        // Draws the number ResetGames will draw, then the same seed is set again. This holds only
        // while the dealer is the first random number ResetGames takes. A drawn 2 gives dealer 0.
        const i32 drawn = RandomBelow(SKAT_NUM_PLAYERS);
        context.Seed(seed);
        state.ResetGames();
        EXPECT_EQ(state.GetHandNumber(), 1);
        EXPECT_EQ(state.GetDealer(), (drawn + 1) % 3) << "dealt by the player after the drawn dealer";
        EXPECT_EQ(state.GetTrickNumber(), 1);
        EXPECT_EQ(state.GetGameStage(), SKAT_GS_DEAL_CARDS);
        EXPECT_EQ(state.GetTrickRecord(1).gameStage, SKAT_GS_DEAL_CARDS);
        EXPECT_EQ(state.GetHandStartRecord().handNumber, 1);
    }
    state.DealAll();
    const int dealer = state.GetDealer();
    // The same stage is set by hand before both NewHand calls, here without Ramsch and below with
    // it, so the rule alone decides whether the deal is repeated or moves on.
    state.SetGameStage(SKAT_GS_NO_BIDS_YET);
    state.NewHand();
    EXPECT_EQ(state.GetDealer(), dealer) << "a redeal after three passes";
    EXPECT_EQ(state.GetHandNumber(), 1);
    EXPECT_EQ(state.GetGameStage(), SKAT_GS_DEAL_CARDS);

    Set(SKAT_RAMSCH_VERSION, SKATR_RAMSCH);
    state.DealAll();
    state.SetGameStage(SKAT_GS_NO_BIDS_YET);
    state.NewHand();
    EXPECT_EQ(state.GetDealer(), (dealer + 1) % 3) << "with Ramsch on the deal moves on";
    EXPECT_EQ(state.GetHandNumber(), 2);
}

// Over many shuffles the jacks in a hand and in the skat follow the hypergeometric law.
TEST_F(SkatAuctionTest, ShufflesDealTheJacksFairly)
{
    constexpr int kShuffles = 100000;
    // The chance of 0 to 4 jacks among 10 of 32 cards, for example C(28,10) / C(32,10) = 0.2034
    // for none.
    const double expected[5] = {0.2034, 0.4283, 0.2891, 0.0734, 0.0058};
    int jacksInHand[5] = {};
    int skatOfJacks = 0;
    state.ResetGames();
    for (int i = 0; i < kShuffles; ++i) {
        state.ShuffleDeck();
        int jacks = 0;
        // Forehand's places in the deck, as in the deal test above; reading the deck directly
        // saves dealing each time.
        for (int k : {0, 1, 2, 11, 12, 13, 14, 23, 24, 25})
            jacks += GetRank(R().deck[k]) == JACK;
        ++jacksInHand[jacks];
        skatOfJacks += GetRank(R().deck[9]) == JACK && GetRank(R().deck[10]) == JACK;
    }
    const auto within = [](int count, double p) {
        // Three standard deviations of a binomial count: for no jacks that is 20340 give or take
        // about 382.
        const double sd = std::sqrt(kShuffles * p * (1 - p));
        return std::abs(count - kShuffles * p) <= 3 * sd;
    };
    for (int j = 0; j < 5; ++j)
        EXPECT_TRUE(within(jacksInHand[j], expected[j])) << j << " jacks: " << jacksInHand[j];
    // Both skat cards are jacks with chance 4/32 x 3/31 = 0.0121.
    EXPECT_TRUE(within(skatOfJacks, 0.0121)) << skatOfJacks;
    EXPECT_EQ(skatAssertsSeen, 0);
}

}  // namespace
