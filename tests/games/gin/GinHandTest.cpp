/*
 * Checks how a hand is split into melds and deadwood, and how cards are laid off on a knocker's
 * melds. Most of it is a table of hands run through one test; smaller tests cover spare cards, the
 * highest deadwood and the order of the hand. The order of calls matters: a knocker is analysed
 * and its meld lists are built before the other hand is analysed against it, because lay-offs
 * refer to those lists.
 */
#include "GinTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct AnalysisCase {
    const char* what;
    const char* hand;
    const char* knocker;    // "" when nobody knocked
    i32 deadwood;
    // Exceeds deadwood by the value of the cards laid off: 70 - 59 = 11 for the five and six of
    // spades. Without a knocker the two are equal.
    i32 beforeLayOff;
    const char* melds;      // the meld lists as "id: cards | id: cards"
    const char* deadwoodCards;
    const char* layOffs;    // the cards laid off on the knocker's melds
};

// Set ids are 100 + rank. Run ids normally start from the suit, but a renumbered run takes any
// free id, so spades can end up with 2, which elsewhere means clubs. In the tie row, the set of
// sixes and the run 5D 6D 7D both save 18 points, leaving 53 either way. In the last row the eight
// of hearts stays deadwood, because the seven that would link it to the hearts run is held in the
// set.
const AnalysisCase analysisCases[] = {
    {"the fourth seven in hand order joins the hearts run", "5H 6H 7S 7C 7D 7H 2C 9D KS QD", "", 31, 31,
     "107: 7S 7C 7D | 4: 5H 6H 7H", "2C 9D QD KS", ""},
    {"keeping one set whole lets its shared card join the run", "3S 3C 3D 8S 8C 8D 9D 10D 2H 5C", "", 23, 23,
     "103: 3S 3C 3D | 3: 8D 9D 10D", "2H 5C 8S 8C", ""},
    {"a tie goes to the later trial (the set)", "5D 6S 6C 6D 7D 2H 9C JS QH KC", "", 53, 53,
     "106: 6S 6C 6D", "2H 5D 7D 9C JS QH KC", ""},
    {"separate runs of one suit get suit + 1 and suit + 11", "AC 2C 3C 9C 10C JC 4H 6D 8S KD", "", 28, 28,
     "2: AC 2C 3C | 12: 9C 10C JC", "4H 6D 8S KD", ""},
    {"three sets: the better of runs only and sets only", "2S 2C 2D 5S 5C 5D 9S 9C 9D 3S 4S", "", 7, 7,
     "102: 2S 2C 2D | 105: 5S 5C 5D | 109: 9S 9C 9D", "3S 4S", ""},
    {"a run past id 29 takes the lowest free id and is listed", "AS 2S 3S 5S 6S 7S 9S 10S JS 7C 7D", "", 11, 11,
     "107: 7S 7C 7D | 1: AS 2S 3S | 2: 9S 10S JS", "5S 6S", ""},
    {"a spare seven breaks the hearts run on gin", "AS 2S 3S 4S 5S 5H 6H 7S 7C 7D 7H", "", 0, 0,
     "107: 7S 7C 7D | 1: AS 2S 3S 4S 5S | 14: 5H 6H 7H", "", ""},
    {"two cards continue the knocker's run (the one between held as deadwood)",
     "5S 6S 2H 8C 9D QC KH 3D 7H JC", "AS 2S 3S 4S 5C 5D 5H 9H 10H KD", 59, 70, "", "2H 3D 7H 8C 9D JC QC KH",
     "5S 6S"},
    {"against gin every unmelded card counts", "5S 6S 2H 8C 9D QC KH 3D 7H JC", "AS 2S 3S 4S 5C 5D 5H 9H 10H JH",
     70, 70, "", "2H 3D 5S 6S 7H 8C 9D JC QC KH", ""},
    {"a set takes a card of its rank, a run the card below its first", "7S 3H 9S 9D 2C KS QD JH 2D 8H",
     "7C 7D 7H 4H 5H 6H 9C 10C JS QS", 60, 70, "", "2C 2D 8H 9S 9D JH QD KS", "3H 7S"},
};

std::string MeldsText(const GinHand& hand)
{
    std::string text;
    // Stops at the first empty list, so it relies on BuildMeldLists filling the lists from the
    // front without gaps.
    for (i32 m = 0; m < GinHand::MELD_LISTS && !hand.MeldList(m).Empty(); ++m)
        text += (text.empty() ? "" : " | ") + std::to_string(hand.MeldList(m).First()->meldId) + ": " +
                GinListText(hand.MeldList(m));
    return text;
}

std::string CardsWhere(const GinHand& hand, bool (*test)(const GinCard&))
{
    GinCardList cards;
    for (GinCard* card : hand.Cards().Cards())
        if (test(*card))
            cards.Add(card);
    return GinListText(cards);
}

TEST(GinHandTest, AnalysisFindsMeldsDeadwoodAndLayOffs)
{
    for (const AnalysisCase& c : analysisCases) {
        SCOPED_TRACE(c.what);
        GinCardPool pool;
        GinHand knocker(1), hand(0);
        pool.Deal(hand, c.hand);
        // An empty knocker text selects a plain analysis, with a null knocker.
        const bool knocked = *c.knocker != '\0';
        if (knocked) {
            pool.Deal(knocker, c.knocker);
            // Both steps must come before the other hand's analysis, which looks for places to lay
            // off in the lists built here.
            knocker.Analyze();
            knocker.BuildMeldLists();
        }
        EXPECT_EQ(hand.Analyze(knocked ? &knocker : nullptr), c.deadwood);
        EXPECT_EQ(hand.GetDeadwood(), c.deadwood);
        EXPECT_EQ(hand.GetDeadwoodBeforeLayOff(), c.beforeLayOff);
        hand.BuildMeldLists();
        // Rows with a knocker leave the melds column empty, so it is compared only when nobody
        // knocked.
        if (!knocked) {
            EXPECT_EQ(MeldsText(hand), c.melds);
        }
        // A laid-off card takes the id of the meld it joins, so an id of zero picks out just the
        // cards that still count.
        EXPECT_EQ(CardsWhere(hand, [](const GinCard& card) { return card.meldId == 0; }), c.deadwoodCards);
        EXPECT_EQ(CardsWhere(hand, [](const GinCard& card) { return card.layOffMeld != nullptr; }), c.layOffs);
    }
}

TEST(GinHandTest, LayOffsGoOnTheLastMeldThatTakesThem)
{
    // The five of spades fits the set of fives and the spade run; the run is tried later.
    GinCardPool pool;
    GinHand knocker(1), hand(0);
    pool.Deal(knocker, "AS 2S 3S 4S 5C 5D 5H 9H 10H KD");
    pool.Deal(hand, "5S 2H 8C 9D QC KH 3D 7H JC 6C");
    knocker.Analyze();
    knocker.BuildMeldLists();
    // Sets are listed before runs. The five of spades is therefore offered to the fives first and
    // to the spade run after them.
    ASSERT_EQ(GinListText(knocker.MeldList(0)), "5C 5D 5H");
    ASSERT_EQ(GinListText(knocker.MeldList(1)), "AS 2S 3S 4S");
    hand.Analyze(&knocker);
    const GinCard* five = hand.At(hand.IndexOf(5, 0));
    // Compares addresses: the card points at the knocker's own list, not at a copy, so the
    // knocker's lists must stay in place while the lay-off is in use.
    EXPECT_EQ(five->layOffMeld, &knocker.MeldList(1));
    EXPECT_EQ(five->meldId, 1);
}

TEST(GinHandTest, HighestDeadwoodIsTheFirstInHandOrder)
{
    GinCardPool pool;
    GinHand hand(0);
    pool.Deal(hand, "AS 2S 3S 10C JD KH 4C 4D 4H 5C");
    hand.Analyze();
    // The ten, jack and king all count 10, and the ten comes first because the hand is sorted by
    // rank. With no deadwood at all, the value is 0 and the card is null, as the gin hand below
    // shows.
    EXPECT_EQ(hand.GetHighestDeadwood(), 10);
    EXPECT_EQ(GinCardText(*hand.GetHighestDeadwoodCard()), "10C");

    GinHand gin(0);
    pool.Deal(gin, "AS 2S 3S 4C 4D 4H 7C 8C 9C 10C");
    EXPECT_EQ(gin.Analyze(), 0);
    EXPECT_EQ(gin.GetHighestDeadwood(), 0);
    EXPECT_EQ(gin.GetHighestDeadwoodCard(), nullptr);
}

TEST(GinHandTest, SpareCardsAndTheSpareThatBreaksARun)
{
    GinCardPool pool;
    GinHand hand(0);
    pool.Deal(hand, "AS 2S 3S 4S 5S 5H 6H 7S 7C 7D 7H");
    ASSERT_EQ(hand.Analyze(), 0);
    std::string spares = CardsWhere(hand, [](const GinCard& card) { return card.spareCard != 0; });
    EXPECT_EQ(spares, "4S 5S 7H");
    GinCard* spare = hand.GetSpareCard();
    // GetSpareCard does not check what the removal does to the other melds. The seven is spare to
    // the sevens but is also the end of the hearts run.
    EXPECT_EQ(GinCardText(*spare), "7H");
    hand.RemoveCard(spare);
    EXPECT_EQ(hand.Analyze(), 11);  // the hearts five and six are left without their run

    GinHand none(0);
    pool.Deal(none, "AS 3C 5D 7H 9S JC KD 2H 4S 6C");
    none.Analyze();
    // With no meld there is no spare card, yet the result is the first card and not null, so
    // callers cannot use null to detect this case.
    EXPECT_EQ(none.GetSpareCard(), none.At(0));
}

TEST(GinHandTest, HandKeepsRankOrderAndFindsCards)
{
    GinCardPool pool;
    GinHand hand(0);
    pool.Deal(hand, "KH 2C AS 2S 10D");
    // Equal ranks are ordered by suit, spades (0) before clubs (1), which is why the two of clubs
    // is at index 2.
    EXPECT_EQ(GinListText(hand.Cards()), "AS 2S 2C 10D KH");
    EXPECT_EQ(hand.IndexOf(2, 1), 2);
    EXPECT_EQ(hand.IndexOf(14, 1), -1);
    EXPECT_EQ(hand.IndexOf(3, 1), -1);
    EXPECT_EQ(hand.CountRank(2), 2);
    EXPECT_EQ(hand.DeadwoodValueAt(4), 10);
    EXPECT_EQ(GinListText(hand.SuitList(0)), "AS 2S");
    EXPECT_EQ(hand.At(0)->owner, 0);
    GinCard* king = hand.At(4);
    hand.RemoveCard(king);
    // Adding a card stamps it with the hand's seat, and removing it resets the owner to -1.
    EXPECT_EQ(king->owner, -1);
    EXPECT_EQ(hand.Size(), 4);
}

}  // namespace
