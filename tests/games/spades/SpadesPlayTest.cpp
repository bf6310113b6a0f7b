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

    // A position: South's hand, the bids (South, West, North, East), the completed tricks
    // ("leader:cards|leader:cards", cards in play order) and the trick on the table.
    struct Position {
        const char* rule;
        const char* hand;
        int bids[4];
        const char* tricks;   // or null
        int tableLeader;      // -1: South leads
        const char* table;    // cards from the leader
        const char* card;     // the card expected
    };
    void SetUpPosition(const Position& p)
    {
        Deal(p.hand, p.bids[0], p.bids[1], p.bids[2], p.bids[3]);
        for (const char* t = p.tricks; t && *t;) {
            const char* end = std::strchr(t, '|');
            std::string trick(t, end ? end : t + std::strlen(t));
            AddTrick(trick[0] - '0', trick.c_str() + 2);
            t = end ? end + 1 : t + trick.size();
        }
        if (p.tableLeader >= 0)
            OnTable(p.tableLeader, p.table);
        else
            R().leader = 0;
    }
    template <typename Choose>
    void Check(const std::vector<Position>& positions, Choose choose)
    {
        for (const Position& p : positions) {
            SetUpPosition(p);
            EXPECT_EQ(choose(), Card(p.card)) << p.rule;
        }
        EXPECT_EQ(spadesAssertsSeen, 0);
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
    Check(
        {
            {"nil at trick 1: the lowest rank", "2H 7H 9H 5C 6C 3S", {0, 3, 3, 3}, nullptr, -1, nullptr, "2H"},
            {"nil at trick 1: the shorter suit among equal ranks", "2C 5C 7C 2H 9H 3S", {0, 3, 3, 3}, nullptr, -1,
             nullptr, "2H"},
            {"partner needs tricks and is known void in hearts: give the ruff", "5H 9H 3C 4C 5D 6D 2S", {3, 3, 3, 3},
             "1:2H 2C 3H 4H", -1, nullptr, "9H"},
            {"everyone else has made: the lowest card something still beats", "AC 3D 8D 4H", {4, 1, 1, 1},
             "1:KC 2C 3C 4C|1:5H AH 6H 7H|2:2D KD 5D 6D", -1, nullptr, "3D"},
            {"the shortest side suit's lowest unplanned card", "5C 6C 7C 9D 8D 2H 3H 4H", {1, 2, 2, 2},
             "1:2C 3C 4C AC", -1, nullptr, "8D"},
            {"its cards all planned: the lowest unplanned side card", "5C 6C 7C KD QD 2H 3H 4H", {2, 2, 2, 2},
             "1:AC 2C 3C 4C", -1, nullptr, "5C"},
            {"only spades: the first slot", "2S 3S", {1, 3, 3, 3}, nullptr, -1, nullptr, "2S"},
        },
        [&] { return Lead(AVOID); });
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

TEST_F(SpadesPlay, FollowSuitToTake)
{
    Check(
        {
            {"West's nil is winning: the highest heart that leaves it the trick", "KH 8H 5H", {3, 0, 3, 3},
             nullptr, 1, "9H 2H 3H", "8H"},
            {"nobody to trump: the highest card when it beats the table", "KD 4D", {3, 3, 3, 3}, nullptr, 3, "5D",
             "KD"},
            {"a spade on the table: the lowest unplanned card of the suit", "KD 4D", {1, 3, 3, 3},
             "1:5C 6C 7C AC", 1, "5D 2S 3D", "4D"},
            {"every card planned: the lowest", "KD QD", {2, 3, 3, 3}, nullptr, 1, "5D 2S 3D", "QD"},
        },
        [&] { return Follow(TAKE); });
}

TEST_F(SpadesPlay, FollowSuitToAvoid)
{
    Check(
        {
            {"partner's nil is winning: take it over", "AH 3H", {3, 3, 0, 3}, nullptr, 2, "KH 2H", "AH"},
            {"the highest card that stays under the table", "KD 8D 5D", {3, 3, 3, 3}, nullptr, 3, "9D", "8D"},
            {"every card beats the table, last to play: the lowest", "9D KD", {3, 3, 3, 3}, nullptr, 1,
             "2D 3D 4D", "9D"},
            {"every card beats the table, not last: the lowest", "9D KD", {3, 3, 3, 3}, nullptr, 3, "2D", "9D"},
            {"a spade on the table: rid the highest", "KD 5D", {3, 3, 3, 3}, nullptr, 1, "2D 2S 3D", "KD"},
        },
        [&] { return Follow(AVOID); });
}

TEST_F(SpadesPlay, YieldingToPartner)
{
    // Partner leads or wins and still needs tricks: South's own plan gives way.
    Check(
        {
            {"under partner's ace: the lowest diamond", "KD 8D 2D", {4, 2, 3, 2}, nullptr, 2, "AD 3D", "2D"},
            {"last, every card above partner's four: the highest", "9D KD", {4, 2, 3, 2}, nullptr, 1, "2D 4D 3D",
             "KD"},
            {"partner's spade holds the trick: the lowest under it", "KD 5D", {4, 2, 3, 2}, nullptr, 1,
             "2D 2S 3D", "5D"},
            {"void: the lowest unplanned card under the table", "3S 9S 4C 7C", {2, 3, 3, 3}, nullptr, 2, "KH 2H",
             "4C"},
        },
        [&] {
            CardCode card = Decide();
            EXPECT_TRUE(ai.GetYieldToPartner());
            return card;
        });
}

// ---------------------------------------------------------------------------------------------
// Void in the suit led

TEST_F(SpadesPlay, DiscardOrTrumpToTake)
{
    Check(
        {
            {"partner's nil still to play after South: the lowest spade", "3S 9S 4C", {3, 3, 0, 3}, nullptr, 3,
             "5H", "3S"},
            {"the same with partner known void in the suit led: the highest", "3S 9S 4C", {3, 3, 0, 3},
             "1:2H 2D 3H 4H", 3, "5H", "9S"},
            {"few spades: the lowest that beats the table", "3S 9S 4C", {3, 3, 3, 3}, nullptr, 3, "5H", "3S"},
            {"many spades: the highest", "3S 4S 5S 6S 7S 8S 9S", {3, 3, 3, 3}, nullptr, 3, "5H", "9S"},
            {"no spade beats the table, little needed: an unplanned spade under it", "3S 9S 4C 5D", {1, 2, 1, 2},
             "1:2C 6C 7C AC", 1, "5H 2H KS", "9S"},
            {"no spade: the shortest side suit's highest unplanned card", "4C 8C 5D", {1, 3, 3, 3},
             "1:2C 6C 7C AC", 3, "5H", "5D"},
            {"its only card planned: the lowest unplanned card", "KD 4C 8C", {1, 3, 3, 3}, nullptr, 3, "5H", "4C"},
        },
        [&] { return Discard(TAKE); });
}

TEST_F(SpadesPlay, DiscardOrTrumpToAvoid)
{
    Check(
        {
            {"partner's nil is winning: trump it after all", "5S 9S 3C", {3, 3, 0, 3}, nullptr, 2, "KH 2H", "5S"},
            {"a high spade under a higher one", "KS 3S 4C", {3, 3, 3, 3}, nullptr, 1, "5H 2H AS", "KS"},
            {"a planned winner that would not win anyway", "KD 4C", {1, 3, 3, 3}, nullptr, 1, "5H 2H 3H", "KD"},
            {"any spade under the table", "5S 4C 8D", {1, 3, 3, 3}, "1:2C 6C 7C AC", 1, "5H 2H AS", "5S"},
            {"only spades, all above the table: the highest", "3S 9S", {3, 3, 3, 3}, nullptr, 3, "5H", "9S"},
        },
        [&] { return Discard(AVOID); });
    // A discard that leaves West's nil winning turns a take into an avoid: the highest card under
    // the table.
    Check({{"setting West's nil", "AS 4C", {3, 0, 3, 3}, nullptr, 1, "9H 2H 3H", "4C"}},
          [&] { return Discard(TAKE); });
}
