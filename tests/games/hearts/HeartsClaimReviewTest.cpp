/*
 * Plays seeded hands up to a chosen trick, lets the leader claim the rest, and checks that the
 * claim fills in the remaining tricks without touching the hands or the earlier tricks. It then
 * rewinds a recorded hand to one trick after another and checks that ending the review brings back
 * the same bytes. The last test sets hands directly to find the limits of who may claim. Rewinding
 * changes the live record, so a successful RewindToTrick is followed by EndReview before the next
 * one.
 */
#include "HeartsTestSupport.h"

#include <algorithm>

namespace {

class HeartsClaimReviewTest : public HeartsTest {
protected:
    // Sorted and without empty slots, so two collections can be compared whatever seat or slot the
    // cards came from.
    std::vector<u16> AllHandCards()
    {
        std::vector<u16> v;
        for (const HeartsSeatRecord& s : R().seats)
            for (u16 c : s.hand)
                if (c != EMPTY_CARD)
                    v.push_back(c);
        std::sort(v.begin(), v.end());
        return v;
    }
    // Compares the whole record in its written form, so a field that a rewind failed to put back
    // shows up even if no test names it.
    std::vector<u8> Bytes()
    {
        std::vector<u8> b(HEARTS_STATE_RECORD_SIZE);
        WriteHeartsStateRecord(R(), b.data());
        return b;
    }
};

TEST_F(HeartsClaimReviewTest, ClaimsAtTricksSixToTwelveRecordEveryTrick)
{
    // These are the tricks at which a claim is allowed. Each one gets its own seed and so its own
    // deal.
    for (int from = 6; from <= 12; ++from) {
        Seed(100 + from);
        state.NewGame();
        DealNewHand();
        PassAll();
        PlayUntilTrick(from);
        ASSERT_EQ(state.GetTrickNumber(), from);
        // CanClaimRest is not asked here, so the leader need not hold winning cards. What is
        // tested is how the claim is recorded.
        const int claimant = state.GetLeader();
        HeartsStateRecord before = R();
        std::vector<u16> inHands = AllHandCards();

        state.ClaimRemainingTricks(claimant);
        // One past the thirteenth trick, which marks the hand as played out.
        EXPECT_EQ(state.GetTrickNumber(), 14);
        // The 26 bytes are 13 cards of two bytes each.
        for (int p = 0; p < 4; ++p)
            EXPECT_EQ(0, std::memcmp(before.seats[p].hand, R().seats[p].hand, 26))
                << "the hands are not touched";
        for (int t = 1; t < from; ++t)
            EXPECT_EQ(0, std::memcmp(&before.tricks[t - 1], &R().tricks[t - 1], 12));
        std::vector<u16> claimed;
        int lastSuit = 0;
        for (int t = from; t <= 13; ++t) {
            const HeartsTrickRecord& rec = R().tricks[t - 1];
            EXPECT_EQ(rec.leader, claimant) << "trick " << t;
            for (u16 c : rec.cards) {
                EXPECT_NE(c, EMPTY_CARD) << "trick " << t;
                claimed.push_back(c);
            }
            // Equal suits are allowed, since the claimant may hold several cards of one suit.
            // Starting from 0 lets the first claimed trick be of any suit.
            EXPECT_GE(GetSuit(rec.cards[claimant]), lastSuit) << "suits in the order C, D, H, S";
            lastSuit = GetSuit(rec.cards[claimant]);
        }
        std::sort(claimed.begin(), claimed.end());
        EXPECT_EQ(claimed, inHands) << "the claimed tricks hold exactly the cards of the hands";
        int total = 0;
        // The thirteen hearts count one each and the queen of spades thirteen, so a complete set
        // of tricks must give 26.
        for (int p = 0; p < 4; ++p)
            total += state.GetPointsTaken(p);
        EXPECT_EQ(total, 26) << "the hand's points count from the records";
    }
    EXPECT_TRUE(assertTexts.empty());
}

TEST_F(HeartsClaimReviewTest, RewindThenEndReviewRestoresTheRecordByteForByte)
{
    Seed(7);
    state.NewGame(); // passing to the next seat
    DealNewHand();
    // Copied between the deal and the exchange, because trick 1 can be shown with the hands of
    // either moment.
    HeartsStateRecord dealt = R();
    PassAll();
    HeartsStateRecord exchanged = R();
    PlayUntilTrick(8);
    state.ClaimRemainingTricks(state.GetLeader());
    // Taken after the claim, so the review runs over tricks 1 to 7, which were played, as well as
    // 8 to 13, which were claimed.
    const std::vector<u8> played = Bytes();
    const HeartsStateRecord full = R();

    for (int trick = 1; trick <= 13; ++trick) {
        for (bool beforePass : {false, true}) {
            state.RewindToTrick(trick, beforePass);
            EXPECT_EQ(state.GetTrickNumber(), trick);
            EXPECT_EQ(state.GetLeader(), full.tricks[trick - 1].leader);
            for (int t = trick; t <= 13; ++t)
                EXPECT_EQ(R().tricks[t - 1].leader, -1) << "later tricks are not yet played";
            if (trick == 1) {
                const HeartsStateRecord& expected = beforePass ? dealt : exchanged;
                for (int p = 0; p < 4; ++p)
                    EXPECT_EQ(Hand(p), CardsText(expected.seats[p].hand, 13))
                        << "seat " << p << (beforePass ? " before" : " after") << " the pass";
            }
            int cards = 0;
            for (const HeartsSeatRecord& s : R().seats)
                cards += CountCardsInSuit(s.hand, 13, NOSUIT);
            // Trick 1 shows all 52 cards, trick 8 shows 24 and trick 13 the last four.
            EXPECT_EQ(cards, 4 * (14 - trick));
            state.EndReview();
            EXPECT_EQ(Bytes(), played) << "trick " << trick;
        }
    }
    EXPECT_TRUE(assertTexts.empty());
}

TEST_F(HeartsClaimReviewTest, RewindOnAHoldHandAndAnUnplayedTrick)
{
    // Set before the game begins, so that its first hand is a hold hand. Trick 1 must then show
    // the hands as they were after PassAll.
    state.SetPassingMode(HEARTS_PASS_NEVER);
    Seed(8);
    state.NewGame();
    DealNewHand();
    PassAll();
    HeartsStateRecord dealt = R();
    PlayUntilTrick(5);
    const std::vector<u8> played = Bytes();
    state.RewindToTrick(1, false);
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(Hand(p), CardsText(dealt.seats[p].hand, 13));
    state.EndReview();
    EXPECT_EQ(Bytes(), played);
    EXPECT_TRUE(assertTexts.empty());
    // Only tricks 1 to 4 are complete here. The refused rewind leaves the record as it was, so no
    // EndReview follows it.
    state.RewindToTrick(9, false);
    EXPECT_EQ(Bytes(), played) << "a trick that was not played is refused";
    EXPECT_EQ(assertTexts.size(), 1u);
}

TEST_F(HeartsClaimReviewTest, WhoMayClaim)
{
    StartPlay(6, 0);
    // Seat 0 beats whatever is out in its two suits: the others hold no spade above the five and
    // no heart above the four. The clubs don't matter, because it has none to lead.
    SetHand(0, "AS KS AH");
    SetHand(1, "2S 3S 2H");
    SetHand(2, "4S 5C 3H");
    SetHand(3, "5S 6C 4H");
    EXPECT_TRUE(state.CanClaimRest(0));
    EXPECT_FALSE(state.CanClaimRest(1)) << "only the leader";
    // The two tricks just outside the range. The hands stay the same, so the trick number alone
    // decides, and 6 and 12 are both accepted.
    for (int trick : {5, 13}) {
        R().trickNumber = static_cast<i8>(trick);
        EXPECT_FALSE(state.CanClaimRest(0)) << trick;
    }
    R().trickNumber = 12;
    EXPECT_TRUE(state.CanClaimRest(0));
    state.SetAllowClaims(false);
    EXPECT_FALSE(state.CanClaimRest(0));
    state.SetAllowClaims(true);
    SetHand(3, "5S 6C AC");
    SetHand(0, "AS KS 4C");
    EXPECT_FALSE(state.CanClaimRest(0)) << "a higher club is out";
    R().seats[0].cardPlayed = C("2D");
    EXPECT_FALSE(state.CanClaimRest(0)) << "the leader has played";
    EXPECT_TRUE(assertTexts.empty());

    // A seat with too few cards: reported, and an empty card recorded.
    StartPlay(12, 0);
    SetHand(0, "AS KS");
    SetHand(1, "2S 3S");
    SetHand(2, "4S");
    SetHand(3, "5S 6C");
    state.ClaimRemainingTricks(0);
    // Index 12 is trick 13. Seat 2's only card went to trick 12, so its place here stays empty,
    // while seat 3 still had its second card.
    EXPECT_EQ(R().tricks[12].cards[2], EMPTY_CARD);
    EXPECT_EQ(R().tricks[12].cards[3], C("6C"));
    EXPECT_EQ(assertTexts, std::vector<std::string>{"card != EMPTY_CARD"});
}

} // namespace
