// The computer player's card knowledge and card play on constructed positions: live cards and
// voids by level, the lowest equivalent, picking, the Excuse at trick 17, the lead after an
// Excuse, the petit's ruff, the correction of a refused trump, and one position of each rule set.
#include "TarotAITestSupport.h"

#include <cmath>

namespace {

// Positions are written by seat number, while play runs down the numbers: with leader 3 the order
// is 3, 2, 1, 0. A "-" therefore marks a seat still to play, and the seat under test must be the
// next one in that order.
class TarotAIPlay : public TarotAITable {
public:
    // The current trick: its leader and the cards played so far ("-" for none), by seat.
    void Current(int lead, const char* s0, const char* s1, const char* s2, const char* s3)
    {
        R().leader = lead;
        SetTable(s0, s1, s2, s3);
    }
};

TEST_F(TarotAIPlay, TheLowestEquivalentSkipsCardsWonAndHeld)
{
    StartPlay(1, 2, TAROT_GARDE, 2);
    SetHand(0, "21T 20T 19T 17T 2C 3C");
    // With the 18 gone, no card outside this hand lies between 21 and 17, so the four held trumps
    // are worth the same and the search steps down from 21 to 17.
    SetWon(1, "18T");
    ai.Analyse(0, 3);
    EXPECT_EQ(ai.LowestEquivalent(TarotCard("21T")), TarotCard("17T"));
    EXPECT_EQ(ai.LowestEquivalent(TarotCard("3C")), TarotCard("2C"));
    // Live trumps are counted from the top and include the player's own: 21, 20, 19, then 17,
    // since the won 18 is skipped.
    EXPECT_EQ(ai.NthLiveCard(4, TAROT_TRUMPS), TarotCard("17T"));
    EXPECT_EQ(tarotAssertsSeen, 0);
}

TEST_F(TarotAIPlay, DiscardsAreKnownOnlyAsTheRulesShowThem)
{
    // Seat 0 is the taker. After a prise or garde it knows its own discards, while a defender
    // knows only a discarded trump, so 4T is dead for seat 1 but 5C stays live. After a garde sans
    // or garde contre nobody has seen the chien, and both cards count as live.
    struct Case {
        int bid, seat;
        const char* card;
        bool live;
    } cases[] = {
        {TAROT_PRISE, 0, "5C", false}, {TAROT_PRISE, 0, "4T", false},     {TAROT_GARDE, 0, "5C", false},
        {TAROT_PRISE, 1, "5C", true},  {TAROT_PRISE, 1, "4T", false},     {TAROT_GARDE_SANS, 0, "5C", true},
        {TAROT_GARDE_CONTRE, 0, "4T", true}, {TAROT_GARDE_SANS, 1, "4T", true},
    };
    for (const Case& c : cases) {
        StartPlay(1, 0, c.bid, 1);
        // Neither hand holds 5C or 4T, so the answer can come only from what the seat knows of the
        // chien.
        SetHand(0, "2C 3C 9T");
        SetHand(1, "6C 8T");
        SetChien("5C 4T 6D 7D 8D 9D");
        ai.Analyse(c.seat, 3);
        EXPECT_EQ(ai.IsLiveCard(TarotCard(c.card)), c.live) << "bid " << c.bid << " seat " << c.seat << " " << c.card;
    }
}

TEST_F(TarotAIPlay, VoidEstimatesByLevel)
{
    StartPlay(1, 0, TAROT_GARDE, 2);
    // Seat 1 leads 2C and seat 2 answers with 5D, which proves it has no club; seat 3 follows with
    // 4C and proves nothing.
    SetTrick(1, 1, "3C", "2C", "5D", "4C");
    // Holding all fourteen spades lets seat 0 infer the void without any trick having shown it.
    SetHand(0, "RS DS CS VS 10S 9S 8S 7S 6S 5S 4S 3S 2S 1S 6C 7C 8C");
    Current(1, "-", "-", "-", "-");
    ai.Analyse(0, 3);
    EXPECT_TRUE(ai.IsVoidEstimate(2, CLUBS)) << "shown in trick 1";
    EXPECT_FALSE(ai.IsVoidEstimate(3, CLUBS));
    EXPECT_TRUE(ai.IsVoidEstimate(3, SPADES)) << "no spade outside this hand";
    for (int trick : {2, 1}) {
        R().trickNumber = trick;
        ai.Analyse(0, 1);
        // The draw is made at each call and not once in Analyse, otherwise the 4000 answers would
        // all be equal.
        EXPECT_BINOMIAL(Count(4000, 1, [&] { return ai.IsVoidEstimate(2, CLUBS) ? 1 : 0; }), 4000, 0.5);
    }
}

TEST_F(TarotAIPlay, TheLowestWinnerNeverTakesThePetit)
{
    struct Case {
        const char* led;
        const char* hand;
        const char* card;
    } cases[] = {
        {"3T", "1T 5T 2C", "5T"},
        {"10T", "1T 5T 2C", "5T"},
        {"10T", "1T 12T", "12T"},
        {"3C", "2C 7C VC", "7C"},
    };
    // When no trump can win, as with 1T and 5T under the 10, the 5 is given up and the petit stays
    // in hand.
    for (const Case& c : cases) {
        StartPlay(1, 3, TAROT_GARDE, 1);
        SetHand(0, c.hand);
        Current(1, "-", c.led, "-", "-");
        ai.Analyse(0, 3);
        EXPECT_EQ(ai.PickCard(11, 0, GetSuit(TarotCard(c.led))), TarotCard(c.card)) << c.led << " on " << c.hand;
    }
}

TEST_F(TarotAIPlay, GoldenPositions)
{
    // Cards are indexed by seat, not by order of play: {1, {"9T", "2C", "3C", "4C"}} is a club
    // lead by seat 1 that seat 0 ruffs with the 9.
    struct Trick {
        int leader;
        const char* cards[4];
    };
    // The petit cases differ only in what the earlier tricks reveal. A partner who ruffed a club
    // with 9T can overtrump, but one who threw 5D on it has neither clubs nor trumps. A taker who
    // put 4T under a led 16T holds no trump above 16.
    struct Case {
        const char* name;
        int taker, seat, leader;
        const char* table[4];
        const char* hand;
        std::vector<Trick> earlier;
        const char* card;
    } cases[] = {
        {"a single legal card", 3, 2, 3, {"-", "-", "-", "4C"}, "2C 5D 1T", {}, "2C"},
        {"a defender leads its lowest trump from two", 3, 2, 2, {"-", "-", "-", "-"}, "4T 9T 2C 3C 5D 6D 7H", {}, "4T"},
        {"with only trumps and the Excuse the taker's void gives no lead", 3, 2, 2, {"-", "-", "-", "-"}, "5T 9T 1E",
         {{1, {"5C", "2C", "3C", "4D"}}}, "5T"},
        {"the taker last wins with the knight under its king", 0, 0, 3, {"-", "4H", "3H", "2H"}, "RH CH 5H 2C 3C 10T", {},
         "CH"},
        {"the taker last ruffs with the petit even when it loses", 0, 0, 3, {"-", "3C", "18T", "2C"}, "1T 5T 2D 3D", {},
         "1T"},
        {"a defender last before the taker plays its master", 0, 1, 2, {"-", "-", "5C", "-"}, "RC 3C 2D 3D", {}, "RC"},
        {"unless a partner already outranks the next live card", 0, 1, 2, {"-", "-", "DC", "-"}, "RC 3C 2D 3D", {}, "3C"},
        {"a defender gives the Excuse to a trick it cannot help", 3, 2, 3, {"-", "-", "-", "RC"}, "1E 2D 3D RH", {}, "1E"},
        {"the petit ruffs when a partner may overtrump the taker", 2, 1, 3, {"-", "-", "8T", "5C"}, "1T 5T 2D 3D",
         {{1, {"9T", "2C", "3C", "4C"}}}, "1T"},
        {"but not when the partner is void in trumps", 2, 1, 3, {"-", "-", "8T", "5C"}, "1T 5T 2D 3D",
         {{1, {"5D", "2C", "3C", "4C"}}}, "5T"},
        {"the petit ruffs second under a taker held below its protectors", 1, 2, 3, {"-", "-", "-", "5C"},
         "1T 5T 2D 3D", {{3, {"15T", "4C", "3C", "2C"}}, {0, {"16T", "4T", "6T", "2T"}}}, "1T"},
        {"but not without a partner to overtrump", 1, 2, 3, {"-", "-", "-", "5C"}, "1T 5T 2D 3D",
         {{3, {"6C", "4C", "3C", "2C"}}, {0, {"16T", "4T", "6T", "2T"}}}, "5T"},
        {"a refused lowest trump becomes the next higher one", 3, 2, 3, {"-", "-", "-", "10T"}, "3T 12T 15T 2C 3C", {},
         "12T"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The current trick number must follow the earlier tricks, which are filled in from 1.
        StartPlay(1, c.taker, TAROT_GARDE, static_cast<int>(c.earlier.size()) + 1);
        for (size_t t = 0; t < c.earlier.size(); ++t) {
            const Trick& e = c.earlier[t];
            SetTrick(static_cast<int>(t) + 1, e.leader, e.cards[0], e.cards[1], e.cards[2], e.cards[3]);
        }
        SetHand(c.seat, c.hand);
        Current(c.leader, c.table[0], c.table[1], c.table[2], c.table[3]);
        EXPECT_EQ(ai.ChooseCard(c.seat, 3), TarotCard(c.card));
    }
    // The count belongs to the last case: 3T may not be played under the 10T while 12T can beat
    // it.
    EXPECT_EQ(ai.corrections.overtrump, 1);
    EXPECT_EQ(ai.corrections.other, 0);
    EXPECT_EQ(tarotAssertsSeen, 0);
}

TEST_F(TarotAIPlay, TheTakerAfterALedExcuseLeads)
{
    StartPlay(1, 0, TAROT_GARDE, 2);
    // All 21 trumps are out of play, so nothing can ruff the king of clubs.
    SetWon(1, "1T 2T 3T 4T 5T 6T 7T 8T 9T 10T 11T 12T 13T 14T 15T 16T 17T 18T 19T 20T 21T");
    SetHand(0, "RC 2C 3D 4D");
    Current(1, "-", "1E", "-", "-");
    EXPECT_EQ(ai.ChooseCard(0, 3), TarotCard("RC")) << "no trump out: the master";
    EXPECT_EQ(ai.corrections.other, 0);
}

TEST_F(TarotAIPlay, AtTrick17TheExcuseWaitsForTheSlamUnderAMaster)
{
    for (const auto& c : {std::pair{"1E RC", "RC"}, std::pair{"1E 2C", "1E"}}) {
        StartPlay(1, 0, TAROT_GARDE, TAROT_NUM_TRICKS - 1);
        // Seat 0 leads trumps 5 to 20 against diamonds and so wins all sixteen earlier tricks,
        // which keeps the slam possible.
        for (int t = 1; t <= TAROT_NUM_TRICKS - 2; ++t)
            SetTrick(t, 0, GetTarotCardText(MakeCard(t + 4, TAROT_TRUMPS)).c_str(), "2D", "3D", "4D");
        SetHand(0, c.first);
        Current(0, "-", "-", "-", "-");
        EXPECT_EQ(ai.ChooseCard(0, 3), TarotCard(c.second)) << c.first;
    }
    // Without every trick so far the Excuse goes now.
    SetTrick(3, 1, "2C", "5T", "3C", "4C");
    // The taker and trick number remain from the loop; only trick 3 has changed, now won by seat 1
    // with its 5T. The same hand that led the king above now gives up the Excuse.
    SetHand(0, "1E RC");
    EXPECT_EQ(ai.ChooseCard(0, 3), TarotCard("1E"));
}

} // namespace
