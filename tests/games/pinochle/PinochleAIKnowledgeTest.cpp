/*
 * Puts single questions to the pinochle AI about constructed hands: who is believed void, how high
 * a player may hold, which cards to keep for melds, which card wins. Each table takes its hands in
 * seat order South, West, North, East, then any shown cards or limits the question depends on.
 * Several tests point ai->hand at South's hand before asking. The marking methods leave their
 * result in each card's keepForMeld, which the tests read back in hand order.
 */
#include "PinochleAITestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

// Whether North is believed void in spades, asked by South; West and East are the other two.
TEST(PinochleAIKnowledge, BelievedVoid)
{
    struct Case {
        const char* what;
        std::vector<std::string> hands;
        bool northShowsSpade;
        bool expected;
    };
    // r is the other two players' share of all unseen cards. With one spade unseen, 9 of 17 (0.53)
    // gives void and 9 of 18 (0.5) does not. With two, North holds 3 cards: 9 of 12 is 0.75,
    // squared 0.56, and 7 of 10 is 0.7, squared 0.49. The pairs of cases thus sit on either side
    // of an even chance that North has none of the spades.
    const Case cases[] = {
        {"one unseen spade, the others 9 unseen and North 8: void",
         {"AS", "KS 9C 9C 10C 10C", "JC JC QC QC KC KC AC AC", "9D 9D 10D 10D"}, false, true},
        {"one unseen spade, North 9 unseen: not void",
         {"AS", "KS 9C 9C 10C 10C", "JC JC QC QC KC KC AC AC JD", "9D 9D 10D 10D"}, false, false},
        {"two unseen, r 0.75: void", {"AS", "KS QS 9C 10C 10C", "JC JC QC", "9D 9D 10D 10D"}, false, true},
        {"two unseen, r 0.7: not void", {"AS", "KS QS 9C 10C", "JC JC QC", "9D 9D 10D"}, false, false},
        {"a spade shown in meld: not void", {"AS", "KS 9C 9C 10C 10C", "QS JC JC QC QC KC KC AC", "9D 9D 10D 10D"}, true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PinAITable table({PGT_TEAMAUCTION, 3, HEARTS, 5, c.hands});
        if (c.northShowsSpade)
            table.Show(2, "QS");
        table.game.ai->hand = &table.game.Player(0)->hand;
        EXPECT_EQ(table.game.ai->IsBelievedVoid(2, table.game.Player(0), SPADES), c.expected);
    }
}

// Both aces of spades shown by West, a ten out unshown: North may hold up to the ten, unless his
// play has shown less.
TEST(PinochleAIKnowledge, HighestPossible)
{
    // The limit 6 leaves the ten, strength 5, as the answer; the limit 4 lowers it to 4. North's
    // only real spade is a nine and the ten is East's, so the answer must come from what South can
    // know, not from North's hand.
    for (int max : {6, 4}) {
        PinAITable table({PGT_TEAMAUCTION, 3, HEARTS, 5,
                          {"9C 9D", "AS AS 9H", "9S JC JC QC QC KC KC AC AC JD JD", "10S 10D 10D"}});
        // Pinochle has two of each card, so each copy needs its own call; with one ace still
        // unshown North might hold it.
        table.Show(1, "AS");
        table.Show(1, "AS");
        table.game.Player(2)->maxStrength[SPADES] = static_cast<i16>(max);
        table.game.ai->hand = &table.game.Player(0)->hand;
        EXPECT_EQ(table.game.ai->HighestPossible(2, table.game.Player(0), SPADES), std::min(5, max));
    }
}

// The two-hand meld keeping: the first kind found gives the value.
TEST(PinochleAIAids, MarkCardsToKeep)
{
    struct Case {
        const char* what;
        std::string hand;
        int value;
        std::string kept;
    };
    // In the first case the aces are marked too, though the value stays at the marriage's 40. The
    // kept names follow the hand's own sorted order, not the order typed here.
    const Case cases[] = {
        {"a royal marriage and aces around: 40, six cards", "KH QH AC AD AH AS 9C", 40, "AD AC QH KH AH AS"},
        {"both nines of trump unshown: 10, both kept", "9H 9H 10C JC", 10, "9H 9H"},
        {"nothing to meld", "9C 10D JS QH", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PinAITable table({PGT_TWOHANDPINOCHLE, 3, HEARTS, 3, {c.hand, "9S 10S"}});
        PinochlePlayer& me = *table.game.Player(0);
        EXPECT_EQ(table.game.ai->MarkCardsToKeep(&me), c.value);
        std::string kept;
        for (i32 i = 0; i < me.hand.Size(); ++i)
            if (me.hand.CardAt(i)->keepForMeld)
                kept += (kept.empty() ? "" : " ") + PinCardName(me.hand.CardAt(i));
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(me.CountSelected(), 0);
    }
}

// Melds still possible are kept only while the hand has a spare nine, ten or jack.
TEST(PinochleAIAids, MarkPossibleMelds)
{
    struct Case {
        std::string hand;
        std::string kept;
    };
    // The hands differ only by the 9C. It is the spare card that lets QC, AC and KS be kept, and
    // it stays unmarked itself; the two trump nines are already kept, so they do not count as
    // spare.
    const Case cases[] = {
        {"9H 9H KS QC AC", "9H 9H"},
        {"9H 9H 9C KS QC AC", "QC AC 9H 9H KS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        PinAITable table({PGT_TWOHANDPINOCHLE, 3, HEARTS, 3, {c.hand, "9S 10S"}});
        PinochlePlayer& me = *table.game.Player(0);
        table.game.ai->MarkCardsToKeep(&me);
        table.game.ai->MarkPossibleMelds(&me);
        std::string kept;
        for (i32 i = 0; i < me.hand.Size(); ++i)
            if (me.hand.CardAt(i)->keepForMeld)
                kept += (kept.empty() ? "" : " ") + PinCardName(me.hand.CardAt(i));
        EXPECT_EQ(kept, c.kept);
    }
}

// A card against the opponent's real hand, and the last two tricks.
TEST(PinochleAIAids, WinsAgainstAndTwoCardLead)
{
    {
        PinAITable table({PGT_TWOHANDPINOCHLE, 3, HEARTS, 20, {"QC", "9H 9S"}});
        EXPECT_FALSE(table.game.ai->WinsAgainst(table.game.Player(0)->hand.CardAt(0), 1)) << "void, holding a trump";
    }
    {
        PinAITable table({PGT_TWOHANDPINOCHLE, 3, HEARTS, 20, {"QC", "9D 9S"}});
        EXPECT_TRUE(table.game.ai->WinsAgainst(table.game.Player(0)->hand.CardAt(0), 1)) << "neither suit nor trump";
    }
    {
        // The AC beats the 9C and the AH is trump, so either order takes both tricks and there is
        // nothing to choose.
        PinAITable table({PGT_TWOHANDPINOCHLE, 3, HEARTS, 23, {"AC AH", "9C 9S"}});
        table.game.ai->hand = &table.game.Player(0)->hand;
        EXPECT_EQ(table.game.ai->ChooseTwoCardLead(table.game.Player(0)), nullptr) << "both cards win";
    }
}

TEST(PinochleAIAids, SuitOrdersArePermutations)
{
    std::set<std::vector<int>> orders;
    // Four suits have 24 orders. Each r must give a permutation, and 24 different results in the
    // set mean that no order is missing or repeated.
    for (int r = 0; r < 24; ++r) {
        std::vector<int> order;
        for (int j = 1; j <= 4; ++j)
            order.push_back(PinochleAI::RandomSuitOrder(r, j));
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4})) << r;
        orders.insert(order);
    }
    EXPECT_EQ(orders.size(), 24u);
    EXPECT_EQ(PinochleAI::RandomSuitOrder(0, 1), 4);
    EXPECT_EQ(PinochleAI::RandomSuitOrder(23, 4), 1);
}
