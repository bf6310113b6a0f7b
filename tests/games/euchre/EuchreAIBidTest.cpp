#include "games/euchre/EuchreAI.h"

#include "EuchreTestSupport.h"

#include <gtest/gtest.h>

#include <bit>

TEST(EuchreAIBid, StrengthTable)
{
    const int* table = EuchreAI::strengthTable;
    EXPECT_EQ(table[28], 14);  // ace, king, queen
    EXPECT_EQ(table[81], 23);  // right bower, ace, nine
    EXPECT_EQ(table[96], 20);  // both bowers alone
    EXPECT_EQ(table[15], 0);
    EXPECT_EQ(table[60], 46);
    EXPECT_EQ(table[92], 46);
    EXPECT_EQ(table[48], 0);
    EXPECT_EQ(table[112], 38);
    EXPECT_EQ(table[126], 50);
    int sum = 0;
    for (int mask = 0; mask < 127; ++mask) {
        sum += table[mask];
        if (std::popcount(static_cast<unsigned>(mask)) >= 5) {
            EXPECT_EQ(table[mask], 50) << mask;  // five trumps are always worth making
        }
        if (mask < 12) {
            EXPECT_EQ(table[mask], 0) << mask;
        }
    }
    EXPECT_EQ(sum, 3193);
}

// Every entry as the table of holdings gives it, row by row of sixteen masks.
TEST(EuchreAIBid, StrengthTableEntryByEntry)
{
    static constexpr int kExpected[127] = {
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 14, 28, 30, 50,
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16, 30, 30, 50,
        0, 22, 22, 46, 24, 46, 46, 50, 27, 46, 46, 50, 46, 50, 50, 50,
        0, 0, 0, 14, 0, 15, 16, 30, 0, 20, 21, 30, 22, 30, 30, 50,
        16, 23, 24, 30, 25, 46, 46, 50, 28, 46, 46, 50, 46, 50, 50, 50,
        20, 38, 38, 46, 38, 46, 46, 50, 38, 46, 46, 50, 46, 50, 50, 50,
        38, 46, 46, 50, 46, 50, 50, 50, 46, 50, 50, 50, 50, 50, 50,
    };
    for (int mask = 0; mask < 127; ++mask)
        EXPECT_EQ(EuchreAI::strengthTable[mask], kExpected[mask]) << "mask " << mask;
}

namespace {

// West bids with the hand given (South deals), in the round given.
struct BidCase {
    int bidder;
    const char* hand;
    const char* up;
    int round;
    int skill;
    int bid;
    int strength;
};

int Bid(const BidCase& c, bool* alone, int score = 0, bool stick = false)
{
    EuchreTable table;
    SetEuchreSetting(table.context.Settings(), EUCHRE_SKILL, c.skill);
    SetEuchreSetting(table.context.Settings(), EUCHRE_STICK_DEALER, stick ? 1 : 0);
    std::vector<std::string> hands(4, "");
    hands[static_cast<size_t>(c.bidder)] = c.hand;
    table.Deal(0, hands, c.up);
    table.game.players[c.bidder].score = score;
    table.game.current = c.bidder;
    table.game.round = c.round;
    EuchreAI ai;
    const int bid = ai.ChooseBid(table.game, alone);
    EXPECT_EQ(table.game.players[c.bidder].hand.bidStrength, c.strength);
    return bid;
}

}  // namespace

TEST(EuchreAIBid, Bids)
{
    const BidCase cases[] = {
        // Four low trumps rate nothing, whatever the side suits.
        {1, "KH QH 10H 9H AS", "AH", 1, 2, EUCHRE_PASS, 0},
        // A turned-down jack of the colour promotes ace-king-queen-ten from 30 to 46.
        {1, "AH KH QH 10H 9S", "JD", 2, 2, 3, 46},
        {1, "AH KH QH 10H 9S", "JD", 2, 1, 3, 30},
        // The dealer counts the turned jack as its right bower, plus the dealer bonus.
        {0, "AH KH QH 9S 9C", "JH", 1, 2, EUCHRE_ORDER_UP, 48},
        // The others rate the jack 12 for the dealer's side and against it.
        {1, "AH KH QH 9S 9C", "JH", 1, 2, EUCHRE_PASS, 2},
        {2, "AH KH QH 9S 9C", "JH", 1, 2, EUCHRE_ORDER_UP, 26},
        {3, "AH KH QH 9S 9C", "JH", 1, 2, EUCHRE_PASS, 2},
    };
    for (const BidCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bidder << " " << c.hand << " up " << c.up << " skill " << c.skill);
        bool alone = true;
        EXPECT_EQ(Bid(c, &alone), c.bid);
        EXPECT_FALSE(alone);
    }
}

TEST(EuchreAIBid, StuckDealerNamesTheLongestSuit)
{
    const BidCase c{0, "9S QC 10C 9C KD", "AH", 2, 2, 1, 0};
    bool alone = true;
    EXPECT_EQ(Bid(c, &alone, 0, true), 1);
    EXPECT_FALSE(alone);
    EXPECT_EQ(Bid(c, &alone, 0, false), EUCHRE_PASS);
}

TEST(EuchreAIBid, TwoPointsShortNeverAlone)
{
    // The nine against, one less with the dealer on the right.
    const BidCase c{1, "JH JD AH KH QH", "9H", 1, 2, EUCHRE_ORDER_UP, 50 - 2};
    for (int score : {0, 2, 3, 4}) {
        SCOPED_TRACE(score);
        bool alone = false;
        EXPECT_EQ(Bid(c, &alone, score), EUCHRE_ORDER_UP);
        EXPECT_EQ(alone, 5 - score > 2);
    }
}

TEST(EuchreAIBid, Discards)
{
    struct Case {
        const char* hand;  // the dealer's six cards, hearts trump
        int skill;
        const char* discard;
    };
    const Case cases[] = {
        {"JH AH 9H QS KC AC", 2, "QS"},   // three trumps and a singleton queen
        {"JH AH 9H QS KC AC", 3, "QS"},
        {"JH AH 9H QS KC AC", 1, "QS"},   // the lowest side card as well
        {"JH AH 9H KS 10C AC", 2, "10C"}, // a singleton king stays
        {"JH JD AH KH QH 9S", 2, "9S"},   // five trumps: the side card
        {"JH JD AH KH QH 9H", 2, "9H"},   // six trumps: the lowest
        {"AH 9S 10S KC AC QD", 3, "QD"},  // one trump: a singleton below the ace
        {"AH 10S 9S AC 9C AD", 3, "9S"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hand << " skill " << c.skill);
        EuchreTable table;
        SetEuchreSetting(table.context.Settings(), EUCHRE_SKILL, c.skill);
        table.Deal(0, {c.hand, "", "", ""}, "9D");
        table.game.trump = 3;
        table.game.current = 0;
        EuchreAI ai;
        const int index = ai.ChooseDiscard(table.game);
        EXPECT_EQ(Text({table.game.players[0].hand.GetCard(index)}), c.discard);
    }
}
