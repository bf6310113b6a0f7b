// One golden position for each branch of the nil engine, at skill 3. South has bid nil, has
// taken no trick and does not hold the ace of spades, so every card comes from the nil engine.
#include "SpadesTestSupport.h"

namespace {

class SpadesNilPlay : public SpadesTable {
public:
    // Trick 1; East dealt, so South leads unless cards are on the table.
    void Deal(const char* hand)
    {
        StartHand(3);
        SetBids(0, 3, 4, 3);
        SetHand(0, hand);
    }
    CardCode Choose()
    {
        ai.AnalyzeHand(0, 3);
        EXPECT_EQ(ai.ChoosePlayMode(ai.PlanTricks()), 2);
        return ai.DecideCard();
    }
};

} // namespace

TEST_F(SpadesNilPlay, Leads)
{
    struct Case {
        const char* rule;
        const char* hand;
        const char* lead;
    };
    const Case cases[] = {
        // A singleton six of clubs, nothing else shorter than three: the first-lead score.
        {"first lead of a low singleton", "6C 2D 3D 4D 5D 2H 3H 4H 5H 2S 3S 4S 5S", "6C"},
        // Only the clubs can stay under: the top of the run that holds the lowest club.
        {"safe lead", "2C 3C 4C AD KD AH KH QH 2S 3S 4S 5S 6S", "4C"},
        // Nothing stays under; nine clubs: the long suit, from the bottom.
        {"long suit", "AC 2C 3C 4C 5C 6C 7C 8C 9C AD AH 2S 3S", "2C"},
        // The least exposed suit without a danger row: the four clubs.
        {"exposure", "AC 2C 3C 4C AD AH 2S 3S 4S 5S 6S 7S 8S", "2C"},
        // Every suit has a danger row: the least dangerous, the clubs below their ace.
        {"danger", "AC 2C 3C AD 2D AH 2H 2S 3S 4S 5S 6S 7S", "2C"},
    };
    for (const Case& c : cases) {
        Deal(c.hand);
        R().leader = 0;
        EXPECT_EQ(Choose(), Card(c.lead)) << c.rule;
    }
    EXPECT_EQ(spadesAssertsSeen, 0);
}

TEST_F(SpadesNilPlay, NoLeadFallsBackToTheFirstLegalCard)
{
    // South leads in trick 2 holding only spades (the ace is gone): no side suit to rate.
    Deal("2S 3S 4S");
    AddTrick(1, "2C AS 3C 4C");
    R().leader = 0;
    EXPECT_EQ(ai.ChooseCard(0, 3), Card("2S"));
    EXPECT_EQ(ai.GetFallbackCount(SPADES_FALLBACK_NIL_LEAD_NONE), 1);
    EXPECT_EQ(ai.GetFallbackCount(SPADES_FALLBACK_REFUSED_CARD), 1);
    // The nil engine's report, the empty card it answered, the refused card.
    EXPECT_EQ(spadesAssertsSeen, 3);
    EXPECT_EQ(ai.GetFallbackAssertions(), 3);
}

TEST_F(SpadesNilPlay, FollowingSuit)
{
    // The highest card that can go under while the rest still can.
    Deal("2D 9D 2S 3S");
    OnTable(3, "10D");
    EXPECT_EQ(Choose(), Card("9D"));
    // No safe duck: the highest card that does not win.
    Deal("3D 9D 2S 3S");
    OnTable(3, "5D");
    EXPECT_EQ(Choose(), Card("3D"));
    // Last to play and every card wins anyway: the highest.
    Deal("9D KD 2S 3S");
    OnTable(1, "2D 3D 4D");
    EXPECT_EQ(Choose(), Card("KD"));
    EXPECT_EQ(spadesAssertsSeen, 0);
}

TEST_F(SpadesNilPlay, VoidWithOnlySpades)
{
    // The highest spade that does not win, else the lowest.
    Deal("QS 3S");
    OnTable(1, "9H KS 2H");
    EXPECT_EQ(Choose(), Card("QS"));
    Deal("QS 3S");
    OnTable(1, "9H 5S 2H");
    EXPECT_EQ(Choose(), Card("3S"));
    Deal("QS 3S");
    OnTable(1, "9H 2H 3H");
    EXPECT_EQ(Choose(), Card("3S"));
}

TEST_F(SpadesNilPlay, Discards)
{
    struct Case {
        const char* rule;
        const char* hand;
        const char* discard;
    };
    const Case cases[] = {
        // The ace of clubs is the most dangerous card and nothing makes it safe.
        {"danger", "AC 2D 3D 4D 5D 2S 3S", "AC"},
        // No danger row; the clubs are the most exposed suit.
        {"exposure", "AC 2C 3C 4C 2D 3D 4D 5D 2S 3S", "AC"},
        // Only a long suit that cannot stay under.
        {"long suit", "AC 2C 3C 4C 5C 6C 7C 8C 9C 2S 3S 4S 5S", "AC"},
        // Everything stays under: the duck of the least safe suit.
        {"safe suits", "2C 3C 2D 3D 4D 2S 3S 4S 5S 6S 7S 8S 9S", "2C"},
    };
    for (const Case& c : cases) {
        Deal(c.hand);
        OnTable(3, "9H"); // East led; South follows second
        EXPECT_EQ(Choose(), Card(c.discard)) << c.rule;
    }
    EXPECT_EQ(spadesAssertsSeen, 0);
}
