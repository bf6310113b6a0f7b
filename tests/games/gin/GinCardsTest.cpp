/*
 * Checks single cards, the deck and the settings block without a game being played. The deck tests
 * rest on one fixed layout, index = suit * 13 + rank - 1, dealt from the highest index down. The
 * settings tests send values through a byte block and compare raw bytes as well as fields, so the
 * place of a value in the block counts too.
 */
#include "GinTestSupport.h"
#include "games/gin/GinDeck.h"
#include "games/gin/GinSettings.h"

#include "base/Assert.h"
#include "card/HeadlessTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

std::vector<std::string> assertions;

// Keeps a copy of the expression text, so the test can go on after a failed assertion and count
// the failures at the end.
void Record(const char* expression, const char*, int) { assertions.push_back(expression); }

TEST(GinCardsTest, FreshDeckDealsTheKingOfHeartsFirstAndFindsPackedValues)
{
    GinDeck deck;
    EXPECT_EQ(deck.GetTopCard(), 51);
    // Suit 1 and rank 10 give 13 + 9 = 22. The packed byte 0x1A below leads to the same index,
    // with the suit in the high four bits and the rank in the low four.
    EXPECT_EQ(GinCardText(*deck.At(13 * 1 + 10 - 1)), "10C");
    GinCard* first = deck.DealCard();
    EXPECT_EQ(GinCardText(*first), "KH");
    EXPECT_EQ(first->GetPackedValue(), 0x3D);
    EXPECT_EQ(deck.GetTopCard(), 50);
    EXPECT_EQ(deck.FindByPackedValue(0x1A), deck.At(22));
    // Ranks 14 and 0 exist in no suit, so the lookup must give null and not a card from a
    // neighbouring suit.
    EXPECT_EQ(deck.FindByPackedValue(0x0E), nullptr);
    EXPECT_EQ(deck.FindByPackedValue(0x00), nullptr);
    EXPECT_EQ(deck.At(52), nullptr);
}

TEST(GinCardsTest, ShuffleKeepsFiftyTwoDifferentCards)
{
    HeadlessTableContext context(GIN_GAME_ID, GIN_SETTINGS_SIZE, 7);
    GinDeck deck;
    deck.Shuffle();
    std::set<u8> packed;
    for (i32 i = 0; i < GinDeck::SIZE; ++i)
        packed.insert(deck.At(i)->GetPackedValue());
    EXPECT_EQ(packed.size(), 52u);
    // The set alone would also accept a deck left in its fresh order, where indices 51 and 50 hold
    // the king and queen of hearts.
    EXPECT_NE(GinCardText(*deck.At(51)) + GinCardText(*deck.At(50)), "KHQH");
}

TEST(GinCardsTest, LogLinesAndTheirAssertions)
{
    GinCard ten = GinCardFromText("10C");
    EXPECT_EQ(ten.LogLine(1), "   Picked up the 10 of Cl.\n");
    EXPECT_EQ(ten.LogLine(2), "   Discarded the 10 of Cl.\n");
    GinCard queen = GinCardFromText("QH");
    queen.deadwoodFlag = 1;
    queen.setId = 112;
    queen.runId = 4;
    queen.spareCard = 1;
    EXPECT_EQ(queen.LogLine(3), "    Qu He     1     000       000       112    004       1\n");

    assertions.clear();
    // Both bad calls below must report and then carry on, which makes two records in all. The
    // observer is taken off again before the count.
    SetAssertObserver(Record);
    EXPECT_EQ(ten.LogLine(4), "");
    GinDeck deck;
    deck.SetTop(52);
    EXPECT_EQ(deck.GetTopCard(), 52);  // stored all the same
    SetAssertObserver(nullptr);
    EXPECT_EQ(assertions.size(), 2u);
}

TEST(GinSettingsTest, NewBlockAndItsBytes)
{
    u8 block[GIN_SETTINGS_SIZE];
    // The filler makes any byte that InitGinSettings leaves unwritten show up in the comparison.
    std::fill(std::begin(block), std::end(block), 0xAA);
    InitGinSettings(block);
    // The target is stored low byte first: 0xF4 + 0x01 * 256 = 500. Elements not listed here are
    // zero, so the rest of the block must be zero too.
    const u8 expected[GIN_SETTINGS_SIZE] = {2, 0, 0, 0, 1, 0, 2, 5, 0xF4, 0x01, 0, 0};
    EXPECT_TRUE(std::equal(std::begin(block), std::end(block), std::begin(expected)));

    GinGameSettings s = GinGameSettings::Load(block);
    EXPECT_EQ(s.skill, 2);
    EXPECT_EQ(s.variant, 1);
    EXPECT_EQ(s.manual, 0);
    EXPECT_EQ(s.matchKind, GIN_MATCH_POINTS);
    EXPECT_EQ(s.games, 5);
    EXPECT_EQ(s.target, 500);
    EXPECT_EQ(s.handsPlayed, 0);
}

TEST(GinSettingsTest, FieldsRoundTripAndEmptyLimitsReadAsDefaults)
{
    GinGameSettings s = GinGameSettings::Defaults();
    s.skill = 3;
    s.variant = 2;
    s.manual = 1;
    s.matchKind = GIN_MATCH_GAMES;
    s.games = 7;
    s.target = 1000;
    s.matchesPlayed = 4;
    s.matchesWon = 3;
    s.handsPlayed = -2;  // sign-extended on the way back
    s.bestHand = 90;
    s.averageHand = 31;
    u8 block[GIN_SETTINGS_SIZE];
    s.Store(block);
    EXPECT_EQ(block[7], 7);
    EXPECT_EQ(block[20], 0xFE);
    GinGameSettings back = GinGameSettings::Load(block);
    EXPECT_EQ(std::memcmp(&back, &s, sizeof s), 0);

    // A limit of zero or less could not end a match sensibly, so after the round trip both limits
    // read as the defaults.
    for (i32 target : {0, -300}) {
        s.games = 0;
        s.target = target;
        s.Store(block);
        back = GinGameSettings::Load(block);
        EXPECT_EQ(back.games, GIN_DEFAULT_GAMES);
        EXPECT_EQ(back.target, GIN_DEFAULT_TARGET);
    }
}

TEST(GinSettingsTest, HandStatistics)
{
    GinGameSettings s = GinGameSettings::Defaults();
    s.RecordHand(20);
    s.RecordHand(40);
    EXPECT_EQ(s.handsPlayed, 2);
    EXPECT_EQ(s.averageHand, 30);
    EXPECT_EQ(s.bestHand, 40);
    // A hand worth nothing still counts in the average, (20 + 40 + 0) / 3 = 20, and leaves the
    // best hand alone.
    s.RecordHand(0);
    EXPECT_EQ(s.averageHand, 20);
    EXPECT_EQ(s.bestHand, 40);
}

}  // namespace
