// One golden position for each branch of the computer player's card play, at skill 3 (where no
// estimate draws a random number). South is the computer player; the other hands stay empty,
// as the player never looks at them.
#include "SpadesTestSupport.h"

namespace {

constexpr int AVOID = 0;
constexpr int TAKE = 1;

class SpadesPlay : public SpadesTable {
public:
    // Bids made, trick 1, South's hand; West dealt, so South leads unless cards are on the table.
    void Deal(const char* hand, int south, int west, int north, int east)
    {
        StartHand(3);
        SetBids(south, west, north, east);
        SetHand(0, hand);
    }
    void Analyze()
    {
        ai.AnalyzeHand(0, 3);
        ai.PlanTricks();
    }
    CardCode Lead(int mode)
    {
        R().leader = 0;
        Analyze();
        return ai.ChooseLead(mode);
    }
    CardCode Follow(int mode)
    {
        Analyze();
        return ai.ChooseFollow(mode);
    }
    CardCode Discard(int mode)
    {
        Analyze();
        return ai.ChooseDiscardOrTrump(mode, 0);
    }
    CardCode Decide()
    {
        ai.AnalyzeHand(0, 3);
        return ai.DecideCard();
    }
};

} // namespace

// ---------------------------------------------------------------------------------------------
// The plan

TEST_F(SpadesPlay, SureSpadesAndThePlan)
{
    // With A, Q and J of spades and the king out, the ace and the jack are sure; the queen is
    // neither sure nor rated.
    Deal("AS QS JS 2C 3C", 3, 3, 3, 3);
    ai.AnalyzeHand(0, 3);
    EXPECT_EQ(ai.PlanTricks(), 2);
    EXPECT_EQ(ai.GetPlanOf(4), 2); // AS
    EXPECT_EQ(ai.GetPlanOf(3), 0); // QS
    EXPECT_EQ(ai.GetPlanOf(2), 2); // JS
    // A need below zero marks every rated card.
    Deal("AS QS JS 2C 3C", 1, 3, 3, 3);
    ai.AnalyzeHand(0, 3);
    ai.PlanTricks();
    EXPECT_EQ(ai.GetPlanOf(0), 1);
    EXPECT_EQ(ai.GetPlanOf(1), 1);
    // A need of two marks the two best rated cards: the ace, then the king of hearts.
    Deal("AH KH 2C 3C 4D", 2, 3, 3, 3);
    ai.AnalyzeHand(0, 3);
    EXPECT_EQ(ai.PlanTricks(), 0);
    EXPECT_EQ(ai.GetPlanOf(4), 1);
    EXPECT_EQ(ai.GetPlanOf(3), 1);
    EXPECT_EQ(ai.GetPlanOf(0), 0);
}

TEST_F(SpadesPlay, PlayModes)
{
    // Nil intact: the nil engine. Nil with the top spade: avoid. Nil broken: by the need.
    Deal("2S 3C", 0, 3, 4, 3);
    ai.AnalyzeHand(0, 3);
    EXPECT_EQ(ai.ChoosePlayMode(ai.PlanTricks()), 2);
    Deal("AS 3C", 0, 3, 4, 3);
    ai.AnalyzeHand(0, 3);
    EXPECT_EQ(ai.ChoosePlayMode(ai.PlanTricks()), AVOID);
    // A full table that the opponents have not made yet: take.
    Deal("2S 3C", 4, 4, 3, 3);
    ai.AnalyzeHand(0, 3);
    EXPECT_EQ(ai.ChoosePlayMode(ai.PlanTricks()), TAKE);
    // Short of the bid: take; bid made with the partner's nil to guard: take as well.
    Deal("2S 3C 4D", 3, 2, 2, 2);
    ai.AnalyzeHand(0, 3);
    EXPECT_EQ(ai.ChoosePlayMode(ai.PlanTricks()), TAKE);
    Deal("2S 3C 4D", 1, 2, 0, 2);
    AddTrick(1, "5D 6D 7D AD"); // South has its trick
    ai.AnalyzeHand(0, 3);
    EXPECT_EQ(ai.ChoosePlayMode(ai.PlanTricks()), TAKE);
}

// ---------------------------------------------------------------------------------------------
// Leading

TEST_F(SpadesPlay, LeadToTake)
{
    struct Case {
        const char* rule;
        const char* hand;
        int bids[4];
        const char* earlierTrick; // led by West; South wins it with its last card
        const char* lead;
    };
    const Case cases[] = {
        // Partner's nil: the card most likely to hold the trick (one higher card out).
        {"protect partner's nil", "KH QH 5C 2D 3D", {3, 3, 0, 3}, nullptr, "KH"},
        {"a planned winner that stands", "AH 2H 3H 5C 6C 7C 2D 3D 4D", {2, 3, 3, 3}, nullptr, "AH"},
        {"the short side suit", "5C KD QD 3H 4H 2S", {1, 3, 3, 3}, nullptr, "5C"},
        {"the next card of the planned suit", "KD QD 2D 3C 4C 5C 3H 4H 5H 2S", {1, 3, 3, 3}, nullptr, "QD"},
        {"the highest spade below ten", "9S 4S 3C 4C 5C 3H 4H 5H 6D 7D 8D", {1, 3, 3, 3}, "2C 6S 2H AS", "9S"},
        {"the shortest side suit's highest", "3C 4C 5C 6C 3H 4H 5H 6D 7D 8D 2S 3S", {1, 3, 3, 3}, "2C 9C 10C AC",
         "8D"},
        {"an unplanned card", "3C 4C 5C 6C JD QD KD 3H 4H 5H 6H 2S", {3, 3, 3, 3}, nullptr, "6H"},
        {"nothing else: the first slot", "2S 3S 4S", {0, 3, 3, 3}, nullptr, "2S"},
    };
    for (const Case& c : cases) {
        Deal(c.hand, c.bids[0], c.bids[1], c.bids[2], c.bids[3]);
        if (c.earlierTrick)
            AddTrick(1, c.earlierTrick);
        EXPECT_EQ(Lead(TAKE), Card(c.lead)) << c.rule;
    }
    EXPECT_EQ(spadesAssertsSeen, 0);
}

TEST_F(SpadesPlay, LeadToAvoid)
{
    // Nil at trick 1: the lowest rank, the shorter suit among equals.
    Deal("2H 7H 9H 5C 6C 3S", 0, 3, 3, 3);
    EXPECT_EQ(Lead(AVOID), Card("2H"));
    Deal("2C 5C 7C 2H 9H 3S", 0, 3, 3, 3);
    EXPECT_EQ(Lead(AVOID), Card("2H"));

    // Partner needs tricks and is known void in hearts: give partner the ruff.
    Deal("5H 9H 3C 4C 5D 6D 2S", 3, 3, 3, 3);
    AddTrick(1, "2H 2C 3H 4H");
    EXPECT_EQ(Lead(AVOID), Card("9H"));

    // Everyone else has made: the lowest card that something still beats.
    Deal("AC 3D 8D 4H", 4, 1, 1, 1);
    AddTrick(1, "KC 2C 3C 4C"); // West's trick
    AddTrick(1, "5H AH 6H 7H"); // North's
    AddTrick(2, "2D KD 5D 6D"); // East's
    EXPECT_EQ(Lead(AVOID), Card("3D"));

    // The shortest side suit's lowest unplanned card.
    Deal("5C 6C 7C 9D 8D 2H 3H 4H", 1, 2, 2, 2);
    AddTrick(1, "2C 3C 4C AC");
    EXPECT_EQ(Lead(AVOID), Card("8D"));

    // Its cards all planned: the lowest unplanned side card.
    Deal("5C 6C 7C KD QD 2H 3H 4H", 2, 2, 2, 2);
    AddTrick(1, "AC 2C 3C 4C");
    EXPECT_EQ(Lead(AVOID), Card("5C"));

    // Only spades: the first slot.
    Deal("2S 3S", 1, 3, 3, 3);
    EXPECT_EQ(Lead(AVOID), Card("2S"));
    EXPECT_EQ(spadesAssertsSeen, 0);
}

TEST_F(SpadesPlay, ARefusedChoiceIsReplacedByTheFirstLegalCard)
{
    // Everyone has made; the lowest card with a higher one out is the two of spades, which may
    // not be led yet (the clubs above the jack are gone).
    Deal("JC 2S 8S AS", 4, 0, 1, 1);
    AddTrick(1, "2D 3D 4D AD");  // South's
    AddTrick(0, "QC 2C 3C 4C");  // South's
    AddTrick(0, "KC 5C 6C 7C");  // South's
    AddTrick(0, "5D AC KD 6D");  // North's
    AddTrick(2, "2H AH 3H 4H");  // East's
    AddTrick(3, "5H KH 6H 7H");  // South's
    ASSERT_EQ(R().leader, 0);
    const int before = ai.GetFallbackCount(SPADES_FALLBACK_REFUSED_CARD);
    EXPECT_EQ(ai.ChooseCard(0, 3), Card("JC"));
    EXPECT_EQ(ai.GetFallbackCount(SPADES_FALLBACK_REFUSED_CARD), before + 1);
    EXPECT_EQ(spadesAssertsSeen, 1);
    EXPECT_EQ(ai.GetFallbackAssertions(), 1);
    EXPECT_EQ(spadesLastAssert, "false");
}

// ---------------------------------------------------------------------------------------------
// Following suit

TEST_F(SpadesPlay, FollowSuit)
{
    // Last to play with West's nil winning: the highest heart that leaves West the trick.
    Deal("KH 8H 5H", 3, 0, 3, 3);
    OnTable(1, "9H 2H 3H");
    EXPECT_EQ(Follow(TAKE), Card("8H"));

    // Partner's nil is winning: take it over even when avoiding.
    Deal("AH 3H", 3, 3, 0, 3);
    OnTable(2, "KH 2H");
    EXPECT_EQ(Follow(AVOID), Card("AH"));

    // Taking, nobody to trump: the highest card when it beats the table.
    Deal("KD 4D", 3, 3, 3, 3);
    OnTable(3, "5D");
    EXPECT_EQ(Follow(TAKE), Card("KD"));
    // A spade on the table: the lowest unplanned card of the suit.
    Deal("KD 4D", 1, 3, 3, 3);
    AddTrick(1, "5C 6C 7C AC"); // South has its one trick
    OnTable(1, "5D 2S 3D");
    EXPECT_EQ(Follow(TAKE), Card("4D"));
    // Every card planned: the lowest.
    Deal("KD QD", 2, 3, 3, 3);
    OnTable(1, "5D 2S 3D");
    EXPECT_EQ(Follow(TAKE), Card("QD"));

    // Avoiding: the highest card that stays under the table.
    Deal("KD 8D 5D", 3, 3, 3, 3);
    OnTable(3, "9D");
    EXPECT_EQ(Follow(AVOID), Card("8D"));
    // Every card beats the table: the lowest, last to play or not.
    Deal("9D KD", 3, 3, 3, 3);
    OnTable(1, "2D 3D 4D");
    EXPECT_EQ(Follow(AVOID), Card("9D"));
    Deal("9D KD", 3, 3, 3, 3);
    OnTable(3, "2D");
    EXPECT_EQ(Follow(AVOID), Card("9D"));
    // A spade on the table: rid the highest.
    Deal("KD 5D", 3, 3, 3, 3);
    OnTable(1, "2D 2S 3D");
    EXPECT_EQ(Follow(AVOID), Card("KD"));
    EXPECT_EQ(spadesAssertsSeen, 0);
}

TEST_F(SpadesPlay, YieldingToPartner)
{
    // Partner's ace leads and partner needs tricks: South yields with its lowest diamond.
    Deal("KD 8D 2D", 4, 2, 3, 2);
    OnTable(2, "AD 3D");
    EXPECT_EQ(Decide(), Card("2D"));
    EXPECT_TRUE(ai.GetYieldToPartner());
    // Last to play, every card above partner's winning four: the highest.
    Deal("9D KD", 4, 2, 3, 2);
    OnTable(1, "2D 4D 3D");
    EXPECT_EQ(Decide(), Card("KD"));
    EXPECT_TRUE(ai.GetYieldToPartner());
    // Partner's spade holds the trick: the lowest under it.
    Deal("KD 5D", 4, 2, 3, 2);
    OnTable(1, "2D 2S 3D");
    EXPECT_EQ(Decide(), Card("5D"));
    EXPECT_EQ(spadesAssertsSeen, 0);
}

// ---------------------------------------------------------------------------------------------
// Void in the suit led

TEST_F(SpadesPlay, DiscardOrTrumpToTake)
{
    // Partner's nil is winning: trump it, from the lowest spade that beats the table.
    Deal("5S 9S 3C", 3, 3, 0, 3);
    OnTable(2, "KH 2H");
    EXPECT_EQ(Discard(AVOID), Card("5S"));
    // Partner's nil still to play after South: the lowest spade, or the highest when partner
    // is known void in the suit led.
    Deal("3S 9S 4C", 3, 3, 0, 3);
    OnTable(3, "5H");
    EXPECT_EQ(Discard(TAKE), Card("3S"));
    Deal("3S 9S 4C", 3, 3, 0, 3);
    AddTrick(1, "2H 2D 3H 4H");
    OnTable(3, "5H");
    EXPECT_EQ(Discard(TAKE), Card("9S"));
    // Few spades: the lowest that beats the table; many: the highest.
    Deal("3S 9S 4C", 3, 3, 3, 3);
    OnTable(3, "5H");
    EXPECT_EQ(Discard(TAKE), Card("3S"));
    Deal("3S 4S 5S 6S 7S 8S 9S", 3, 3, 3, 3);
    OnTable(3, "5H");
    EXPECT_EQ(Discard(TAKE), Card("9S"));
    // No spade beats the table and little is needed: an unplanned spade under it.
    Deal("3S 9S 4C 5D", 1, 2, 1, 2);
    AddTrick(1, "2C 6C 7C AC");
    OnTable(1, "5H 2H KS");
    EXPECT_EQ(Discard(TAKE), Card("9S"));
    // No spade at all: the shortest side suit's highest unplanned card.
    Deal("4C 8C 5D", 1, 3, 3, 3);
    AddTrick(1, "2C 6C 7C AC");
    OnTable(3, "5H");
    EXPECT_EQ(Discard(TAKE), Card("5D"));
    // Its only card planned: the lowest unplanned card.
    Deal("KD 4C 8C", 1, 3, 3, 3);
    OnTable(3, "5H");
    EXPECT_EQ(Discard(TAKE), Card("4C"));
    EXPECT_EQ(spadesAssertsSeen, 0);
}

TEST_F(SpadesPlay, DiscardOrTrumpToAvoid)
{
    // A discard that leaves West's nil winning turns a take into an avoid: the highest card
    // under the table.
    Deal("AS 4C", 3, 0, 3, 3);
    OnTable(1, "9H 2H 3H");
    EXPECT_EQ(Discard(TAKE), Card("4C"));
    // A high spade under a higher one.
    Deal("KS 3S 4C", 3, 3, 3, 3);
    OnTable(1, "5H 2H AS");
    EXPECT_EQ(Discard(AVOID), Card("KS"));
    // A planned winner that would not win anyway.
    Deal("KD 4C", 1, 3, 3, 3);
    OnTable(1, "5H 2H 3H");
    EXPECT_EQ(Discard(AVOID), Card("KD"));
    // Any spade under the table.
    Deal("5S 4C 8D", 1, 3, 3, 3);
    AddTrick(1, "2C 6C 7C AC");
    OnTable(1, "5H 2H AS");
    EXPECT_EQ(Discard(AVOID), Card("5S"));
    // Only spades, all above the table: the highest.
    Deal("3S 9S", 3, 3, 3, 3);
    OnTable(3, "5H");
    EXPECT_EQ(Discard(AVOID), Card("9S"));
    // Yielding to partner: the lowest unplanned card under the table.
    Deal("3S 9S 4C 7C", 2, 3, 3, 3);
    OnTable(2, "KH 2H");
    EXPECT_EQ(Decide(), Card("4C"));
    EXPECT_EQ(spadesAssertsSeen, 0);
}
