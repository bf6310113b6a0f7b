#include "PinochleTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct FinderCase {
    const char* what;
    int variant;
    int trump;
    // Cards given before each turn of the finder (two-hand draws between turns).
    std::vector<const char*> hands;
    std::vector<int> points;  // what each call of the finder returns
    const char* list;
};

}  // namespace

// The finder's order of kinds, its repeats and the two-hand rules, one call at a time as the
// computer makes them (every card selected).
TEST(PinochleMeldFinder, KindsInOrder)
{
    const FinderCase cases[] = {
        {"a run, then the royal marriage the second king and queen make", PGT_TEAMAUCTION, HEARTS,
         {"AH 10H KH QH JH KH QH 9C"}, {150, 40, 0}, "run:H:1 royal:H:1"},
        {"the queen of spades in a marriage, queens around and a pinochle", PGT_TEAMAUCTION, HEARTS,
         {"KS QS QD QC QH JD"}, {60, 40, 20, 0}, "queens:-:1 pinochle:-:1 marriage:S:1"},
        {"double aces in double pack: one entry of two", PGT_DOUBLEPACK, CLUBS,
         {"AC AC AD AD AH AH AS AS"}, {1000, 0}, "aces:-:2"},
        {"double pinochle and two dixes", PGT_TEAMAUCTION, SPADES,
         {"QS QS JD JD 9S 9S"}, {300, 20, 0}, "pinochle:-:2 dix:S:2"},
        {"three marriages of one suit in double pack", PGT_DOUBLEPACK, SPADES,
         {"KD KD KD QD QD QD"}, {60, 0}, "marriage:D:3"},
        {"two-hand: a second pinochle onto one on show", PGT_TWOHANDPINOCHLE, HEARTS,
         {"QS JD", "QS JD"}, {40, 260, 0}, "pinochle:-:2"},
        {"two-hand: kings around refused with every king shown", PGT_TWOHANDPINOCHLE, SPADES,
         {"KC QC", "KD QD", "KH QH", "AS 10S KS QS JS"}, {20, 20, 20, 150, 0},
         "marriage:C:1 marriage:D:1 marriage:H:1 run:S:1"},
        {"two-hand: one kind a turn, a run on a shown royal marriage its own entry", PGT_TWOHANDPINOCHLE, DIAMONDS,
         {"KD QD", "AD 10D JD"}, {40, 150, 0}, "royal:D:1 runroyal:D:1"},
    };
    for (const FinderCase& c : cases) {
        SCOPED_TRACE(c.what);
        PinochleTable table(c.variant);
        table.game.trumpSuit = static_cast<i16>(c.trump);
        PinochlePlayer& player = *table.game.Player(0);
        table.game.saveWinner = &player;
        std::vector<int> points;
        for (size_t turn = 0; turn < c.points.size(); ++turn) {
            if (turn < c.hands.size())
                table.Give(0, c.hands[turn]);
            player.SelectAll(true);
            points.push_back(table.game.ai->FindNextMeld(&player));
        }
        EXPECT_EQ(points, c.points);
        EXPECT_EQ(PinMeldListText(player), c.list);
        int sum = 0;
        for (int p : points)
            sum += p;
        EXPECT_EQ(table.game.ScoreMeldListForPlayer(&player), sum);
        EXPECT_TRUE(PinAsserts().empty()) << PinAsserts().front();
    }
}

// The queen of spades serves once in each class; the whole meld of a hand at once.
TEST(PinochleMeldFinder, ComputeMeldUsesACardOnceAClass)
{
    PinochleTable table;
    table.game.trumpSuit = HEARTS;
    PinochlePlayer& player = table.Give(0, "KS QS QD QC QH JD AH");
    EXPECT_EQ(table.game.ai->ComputeMeld(&player), 120);
    EXPECT_EQ(player.meldPoints, 120);
    const PinochleCard* queen = player.hand.FindCard(QUEEN, SPADES);
    EXPECT_TRUE(queen->usedInSequence && queen->usedInAround && queen->usedInSpecial);
    EXPECT_FALSE(queen->selected);
    EXPECT_EQ(player.hand.meldGroupCount, 3);
    EXPECT_EQ(player.hand.FindCard(ACEHIGH, HEARTS)->meldGroup, 0);
}

// A human declares with the meld box: each press finds one kind among the selected cards. A
// royal marriage and then a run onto it leave one run entry where the royal marriage was.
TEST(PinochleMeldFinder, HumanRoyalMarriageThenRun)
{
    PinochleTable table;
    table.context.seats[0] = HeadlessSeat::Human;
    table.game.trumpSuit = SPADES;
    PinochlePlayer& player = table.Give(0, "AS 10S KS QS JS 9D");
    const auto select = [&](const char* cards) {
        player.UnselectAll();
        for (const char* card : {"AS", "10S", "KS", "QS", "JS", "9D"}) {
            if (std::string(cards).find(card) == std::string::npos)
                continue;
            int rank = 0;
            int suit = 0;
            ParsePinCard(card, &rank, &suit);
            player.hand.FindCard(rank, suit)->ToggleMark();
        }
    };
    select("9D");
    EXPECT_EQ(table.game.ai->FindNextMeld(&player), 0);
    EXPECT_EQ(PinMeldListText(player), "");
    select("KS QS");
    EXPECT_EQ(table.game.ai->FindNextMeld(&player), 40);
    select("AS 10S KS QS JS");
    EXPECT_EQ(table.game.ai->FindNextMeld(&player), 110);
    EXPECT_EQ(PinMeldListText(player), "run:S:1");
    EXPECT_EQ(table.game.ScoreMeldListForPlayer(&player), 150);
    EXPECT_TRUE(PinAsserts().empty());
}

// The list's own rules: a run added to two royal marriages keeps one of them; a kind that would
// need a thirteenth entry is not made.
TEST(PinochleMeldList, RunOnRoyalMarriageAndAFullList)
{
    PinochleTable table;
    table.game.trumpSuit = HEARTS;
    PinochlePlayer& player = *table.game.Player(1);
    player.AddMeld(mtRoyalMarriage, HEARTS, true);
    player.AddMeld(mtRoyalMarriage, HEARTS, true);
    player.AddMeld(mtRun, HEARTS, true);
    player.AddRunOnRoyalMarriage(HEARTS);
    EXPECT_EQ(PinMeldListText(player), "royal:H:1 run:H:2");
    EXPECT_TRUE(PinAsserts().empty());
    // Outside two-hand that kind never stands in a list.
    EXPECT_EQ(player.GetMeldValue(mtRunOnRoyalMarriage, 1), 150);
    EXPECT_EQ(PinAsserts().size(), 1u);
    player.ClearMeldList();
    for (int i = 0; i < MELD_TILES; ++i)
        player.AddMeld(mtMarriage, CLUBS, false);
    EXPECT_FALSE(player.HasRoomFor(mtDix, HEARTS, true));
    EXPECT_TRUE(player.HasRoomFor(mtMarriage, CLUBS, true));
    EXPECT_EQ(player.GetMeldPicture(0), 0);
}

// A kind that would need a thirteenth entry is not made: the finder finds nothing, nothing asserts.
TEST(PinochleMeldFinder, FullListMakesNoNewEntry)
{
    PinochleTable table;
    table.game.trumpSuit = HEARTS;
    PinochlePlayer& player = table.Give(0, "9H QS JD");
    for (int i = 0; i < MELD_TILES; ++i)
        player.AddMeld(mtMarriage, CLUBS, false);
    player.SelectAll(true);
    EXPECT_EQ(table.game.ai->FindNextMeld(&player), 0);
    EXPECT_EQ(player.iMeldsInList, MELD_TILES);
    EXPECT_EQ(player.hand.FindCard(NINE, HEARTS)->meldGroup, 0);
    EXPECT_TRUE(PinAsserts().empty()) << PinAsserts().front();
}
