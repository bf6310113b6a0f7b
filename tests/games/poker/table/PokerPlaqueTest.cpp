// What a seat's plaque and hand-name lines say: every action code's two lines and which hand
// names it puts away, the high names of every category, the low names, and which of the names
// put the plaque away.
#include "games/poker/PokerGameSupport.h"
#include "games/poker/table/PokerResources.h"

#include <string>

namespace {
// Checks the texts a seat shows beside its cards: the two plaque lines and the two hand-name
// lines. SetPlaque and the calls that show a hand name compete for the same space, so the tests
// put one up, call the other, and look at what is still shown. The expected texts come partly from
// the message table by number and partly from literals.
struct Lines {
    std::string first, second;
    bool hidesSecondName;
};

// Returns a std::string so that comparing two of these texts goes by their characters.
std::string Text(i32 number) { return GetText(number); }
}  // namespace

// SetPlaque turns a code and an amount into two lines. It puts the first hand name away for every
// code listed here, but the second only for 200, 201 and the variant names 1007 to 1022.
TEST(PokerPlaque, EveryCodeSaysItsLinesAndHidesItsNames)
{
    PokerTable table(2);
    PokerPlayer& player = table.Seat(1);
    // Several codes share one first line and differ only in their number, such as 0, 1, 8 and 11.
    // Where the second line is blank the amount is not displayed, yet the loop below still expects
    // it to be stored: code 3 with 100 shows no "$100" but reports 100.
    const struct {
        int code;
        i32 amount;
        Lines lines;
    } kCodes[] = {
        {2, 1500, {Text(3110056), "$1,500", false}},
        {1, 999, {Text(3110055), "$999", false}},
        {8, 2000000, {Text(3110055), "$2,000,000", false}},
        {0, 5, {Text(3110055), "$5", false}},
        {11, 1000, {Text(3110055), "$1,000", false}},
        {3, 100, {Text(3110016), "", false}},
        {4, 100, {Text(3110019), "", false}},
        {5, 100, {Text(3110015), "", false}},
        {6, 25, {Text(3110057), "$25", false}},
        {7, 50, {Text(3110058), "$50", false}},
        {9, 100, {Text(3110059), "", false}},
        {10, 100, {Text(3110060), "", false}},
        {99, 100, {Text(3110054), "", false}},
        {100, 0, {Text(3110061), "", false}},
        {101, 0, {Text(3110062), "", false}},
        {102, 0, {Text(3110063), "", false}},
        {103, 0, {Text(3110064), "", false}},
        {104, 0, {Text(3110065), "", false}},
        {105, 0, {Text(3110066), "", false}},
        {106, 7, {Text(3110055), "$7", false}},
        {200, 100, {Text(3110067), "", true}},
        {201, 100, {Text(3110012), "", true}},
        {1007, 0, {"Texas", "Hold'em", true}},
        {1008, 0, {"Omaha", "Hold'em", true}},
        {1009, 0, {"Omaha", "Hi-Lo", true}},
        {1010, 0, {"7 Card Stud", "", true}},
        {1011, 0, {"7 Card Stud", "Hi-Lo", true}},
        {1012, 0, {Text(3110023), "", true}},
        {1013, 0, {"5 Card Draw", "Lowball", true}},
        {1014, 0, {"5 Card Draw", "Jacks...", true}},
        {1015, 0, {"5 Card Stud", "", true}},
        {1016, 0, {"Baseball", "", true}},
        {1017, 0, {"High", "Chicago", true}},
        {1018, 0, {"Murder", "", true}},
        {1019, 0, {"The Bitch", "", true}},
        {1020, 0, {"Cincinnati", "", true}},
        {1021, 0, {"Criss Cross", "", true}},
        {1022, 0, {"Pass The", "Trash", true}},
        {1023, 3000, {Text(3110055), "$3,000", false}},
    };
    for (const auto& row : kCodes) {
        // Both names are put up and the plaque is taken down before each row, so no result can be
        // left over from the row before.
        player.SetHandName("Flush", false);
        player.SetHandName("8-6-5-4-3", true);
        player.HidePlaque();
        // Read after HidePlaque, so the check at the end of the loop measures SetPlaque alone: one
        // call adds exactly one.
        const u32 serial = player.GetPlaqueSerial();
        player.SetPlaque(row.code, row.amount);
        // Guards against missing texts, since two empty strings would compare equal on the next
        // line.
        EXPECT_FALSE(row.lines.first.empty()) << row.code;
        EXPECT_EQ(player.GetPlaqueLine(0), row.lines.first) << row.code;
        EXPECT_EQ(player.GetPlaqueLine(1), row.lines.second) << row.code;
        EXPECT_TRUE(player.IsPlaqueTextShown()) << row.code;
        EXPECT_FALSE(player.IsHandNameShown()) << row.code;
        EXPECT_EQ(player.IsSecondHandNameShown(), !row.lines.hidesSecondName) << row.code;
        EXPECT_EQ(player.GetPlaqueCode(), row.code);
        EXPECT_EQ(player.GetPlaqueAmount(), row.amount);
        EXPECT_EQ(player.GetPlaqueSerial(), serial + 1);
    }
}

// Code 99 is the thinking plaque. HideThinkingPlaque must leave any other one alone, or a seat's
// last action, here code 3, would vanish with it.
TEST(PokerPlaque, OnlyTheThinkingPlaqueHidesAsThinking)
{
    PokerTable table(2);
    PokerPlayer& player = table.Seat(1);
    player.SetPlaque(3, 0);
    player.HideThinkingPlaque();
    EXPECT_TRUE(player.IsPlaqueTextShown());
    player.SetPlaque(99, 0);
    player.HideThinkingPlaque();
    EXPECT_FALSE(player.IsPlaqueTextShown());
}

TEST(PokerPlaque, HighNamesByCategory)
{
    PokerTable table(2);
    PokerPlayer& player = table.Seat(1);
    // The text numbers are not one unbroken run: 3110050 is skipped between the straight flush and
    // the dog flush, so each category is paired with its number by hand.
    const struct {
        PokerHandCategory category;
        i32 text;
    } kNames[] = {
        {NoPair, 3110038},   {OnePair, 3110039},  {FourFlush, 3110040},    {TwoPair, 3110041},
        {ThreeOfAKind, 3110042}, {Straight, 3110043}, {Dog, 3110044},      {Tiger, 3110045},
        {Flush, 3110046},    {FullHouse, 3110047}, {FourOfAKind, 3110048}, {StraightFlush, 3110049},
        {DogFlush, 3110051}, {TigerFlush, 3110052}, {FiveOfAKind, 3110053},
    };
    for (const auto& row : kNames) {
        // A plaque has to be up at the start of each round, otherwise the check that naming the
        // hand puts it away would prove nothing.
        player.SetPlaque(3, 0);
        player.ShowHighHandName(row.category);
        EXPECT_EQ(player.GetHandName(false), Text(row.text)) << int(row.category.ucCategory);
        EXPECT_TRUE(player.IsHandNameShown());
        EXPECT_FALSE(player.IsPlaqueTextShown());
    }
    // Every category's name is its own.
    for (size_t a = 0; a < std::size(kNames); ++a)
        for (size_t b = a + 1; b < std::size(kNames); ++b)
            EXPECT_NE(Text(kNames[a].text), Text(kNames[b].text));

    // A royal flush and a lower straight flush, judged from the cards, read alike.
    for (const char* cards : {"AS KS QS JS TS", "9H 8H 7H 6H 5H"}) {
        // The name is chosen from the category alone, which carries no card ranks, so the ace-high
        // and the nine-high hand get the same text.
        const PokerHandValue value = EvaluateHigh(PokerHandFrom(cards));
        player.ShowHighHandName(value.GetCategory());
        EXPECT_EQ(player.GetHandName(false), Text(3110049)) << cards;
    }
}

TEST(PokerPlaque, LowNames)
{
    // Builds card values that have no named constant; the table uses 15 to reach the "?" shown for
    // a value without a letter or digit.
    const auto v = [](int n) { return PokerCardValue{static_cast<u8>(n)}; };
    // Only a hand without a pair is spelled out card by card, in the order its values are given.
    // Ten is written T, an empty place x, and both the high and the low ace A. From a pair upwards
    // the category name is the whole text, so the nine in those rows does not appear.
    const struct {
        PokerHandValue value;
        const char* name;
    } kLows[] = {
        {PokerHandValue(NoPair, SevenValue, FiveValue, FourValue, ThreeValue, TwoValue), "7-5-4-3-2"},
        {PokerHandValue(NoPair, KingValue, QueenValue, JackValue, TenValue, EmptyValue), "K-Q-J-T-x"},
        {PokerHandValue(NoPair, AceHighValue, NineValue, EightValue, SixValue, AceLowValue), "A-9-8-6-A"},
        {PokerHandValue(NoPair, v(15), FiveValue, FourValue, ThreeValue, TwoValue), "?-5-4-3-2"},
        {PokerHandValue(OnePair, NineValue), "Pair"},
        {PokerHandValue(FourFlush, NineValue), "Four Flush"},
        {PokerHandValue(TwoPair, NineValue), "Two Pair"},
        {PokerHandValue(ThreeOfAKind, NineValue), "3 Of A Kind"},
        {PokerHandValue(Straight, NineValue), "Straight"},
        {PokerHandValue(Dog, NineValue), "Dog"},
        {PokerHandValue(Tiger, NineValue), "Tiger"},
        {PokerHandValue(Flush, NineValue), "Flush"},
        {PokerHandValue(FullHouse, NineValue), "Full House"},
        {PokerHandValue(FourOfAKind, NineValue), "4 Of A Kind"},
        {PokerHandValue(StraightFlush, AceHighValue), "Straight Flush"},
        {PokerHandValue(DogFlush, NineValue), "Dog Flush"},
        {PokerHandValue(TigerFlush, NineValue), "Tiger Flush"},
        {PokerHandValue(FiveOfAKind, NineValue), "5 Of A Kind"},
    };
    for (const auto& row : kLows)
        EXPECT_EQ(PokerPlayer::LowHandName(row.value), row.name);

    PokerTable table(2);
    PokerPlayer& player = table.Seat(1);
    const PokerHandValue seven = kLows[0].value;
    // The second name leaves the plaque shown; the first puts it away.
    player.SetPlaque(2, 300);
    // The second name has to be tried first: ShowLowHandName takes the plaque down, and after that
    // nothing would show that the second name leaves it up.
    player.ShowSecondLowHandName(seven);
    EXPECT_TRUE(player.IsPlaqueTextShown());
    EXPECT_TRUE(player.IsSecondHandNameShown());
    EXPECT_EQ(player.GetHandName(true), "7-5-4-3-2");
    player.ShowLowHandName(seven);
    EXPECT_FALSE(player.IsPlaqueTextShown());
    EXPECT_TRUE(player.IsHandNameShown());
    EXPECT_EQ(player.GetHandName(false), "7-5-4-3-2");
}

// The flag picks the reading of the same five cards: true names them as a low hand, false as a
// high one. Mixed suits and the gap between 7 and 5 rule out a flush and a straight, so the high
// reading is the plain no-pair text.
TEST(PokerPlaque, ShowHandValueJudgesTheSeatsOwnCards)
{
    PokerTable table(2);
    PokerPlayer& player = table.Seat(1);
    PokerHand cards = PokerHandFrom("7S 5H 4D 3C 2S");
    for (int i = 0; i < cards.GetSize(); ++i)
        player.DealCard(&cards.ppcCardsInHand[i], true, false);
    player.ShowHandValue(true);
    EXPECT_EQ(player.GetHandName(false), "7-5-4-3-2");
    player.ShowHandValue(false);
    EXPECT_EQ(player.GetHandName(false), Text(3110038));
    // The local hand is declared after the table and is therefore destroyed before it; the seat
    // gives up its cards while that hand still exists.
    player.ClearCards();
}
