/*
 * Checks how a rank and a suit are packed into one card code, and how codes turn into short texts
 * such as "10D" and back. Text() prints through GetCardText and ParseCard reads one word of a
 * text, so the tests can run one against the other and then pin down the cases where the way back
 * differs. The assert count separates a text that has merely run out of words, which is not
 * reported, from a malformed word, which is.
 */
#include "card/CardCodes.h"
#include "CardTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using CardCodes = AssertCounting;

std::string Text(int rank, int suit, bool tarot)
{
    char buffer[CARD_TEXT_SIZE];
    GetCardText(buffer, rank, suit, tarot);
    // The return type copies the characters into a string before the local buffer goes away.
    return buffer;
}

} // namespace

TEST_F(CardCodes, CodesSplitAndColour)
{
    // The suit is the high byte and the rank the low byte: suit 1 with rank 2 is 0x0102, and suit
    // 4 with rank 14 is 0x040E.
    EXPECT_EQ(MakeCard(2, 1), 0x0102);
    EXPECT_EQ(MakeCard(ACEHIGH, SPADES), 0x040E);
    EXPECT_EQ(GetRank(0x0305), 5);
    EXPECT_EQ(GetSuit(0x0305), 3);
    // Both bytes of the hidden card are 255, so code that splits it must not use the parts as a
    // table index.
    EXPECT_EQ(GetRank(HIDDEN_CARD), 255);
    EXPECT_EQ(GetSuit(HIDDEN_CARD), 255);
    EXPECT_EQ(SetCardRank(MakeCard(5, HEARTS), KING), MakeCard(KING, HEARTS));
    EXPECT_EQ(SetCardSuit(MakeCard(5, HEARTS), CLUBS), MakeCard(5, CLUBS));

    EXPECT_FALSE(IsValidCard(EMPTY_CARD));
    EXPECT_FALSE(IsValidCard(HIDDEN_CARD));
    // A missing suit alone does not make a code invalid; the suitless joker counts as a card.
    EXPECT_TRUE(IsValidCard(MakeCard(JOKER, NOSUIT)));

    // Clubs and spades give 1. Everything else here gives 0 and so counts as red, even the missing
    // suit, the trumps and the Excuse.
    struct { int suit; int color; } colours[] = {
        {NOSUIT, 0}, {CLUBS, 1}, {DIAMONDS, 0}, {HEARTS, 0}, {SPADES, 1}, {TAROT_TRUMPS, 0}, {EXCUSE, 0}};
    for (auto c : colours) {
        CardCode card = MakeCard(7, c.suit);
        EXPECT_EQ(GetCardColor(card), c.color) << c.suit;
        EXPECT_EQ(IsBlackCard(card), c.color == 1) << c.suit;
        EXPECT_EQ(IsRedCard(card), c.color == 0) << c.suit;
    }
}

TEST_F(CardCodes, CardTexts)
{
    // The Tarot flag turns 11 to 14 into V, C, D and R in the four suits, but trumps keep their
    // numbers. An unknown suit such as 9 prints no letter, and 70000 comes out as 4464, which is
    // 70000 - 65536.
    struct { int rank, suit; bool tarot; const char* text; } cases[] = {
        {14, 4, false, "AS"}, {1, 1, false, "AC"}, {10, 2, false, "10D"}, {15, 0, false, "Jo"},
        {15, 1, false, "JoC"}, {11, 3, false, "JH"}, {12, 1, false, "QC"}, {13, 2, false, "KD"},
        {7, 3, false, "7H"}, {12, 3, true, "CH"}, {21, 5, true, "21T"}, {1, 6, true, "1E"},
        {11, 1, true, "VC"}, {13, 4, true, "DS"}, {14, 2, true, "RD"}, {1, 3, true, "1H"},
        {11, 5, true, "11T"}, {14, 5, true, "14T"}, {7, 9, false, "7"}, {-3, 1, false, "-3C"},
        {70000, 0, false, "4464"}};
    for (auto c : cases)
        EXPECT_EQ(Text(c.rank, c.suit, c.tarot), c.text) << c.rank << " " << c.suit << " " << c.tarot;
    EXPECT_EQ(assertsSeen, 0);
}

TEST_F(CardCodes, TextsReadBackToTheSameCode)
{
    std::vector<CardCode> cards;
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        for (int rank = TWO; rank <= ACEHIGH; ++rank)
            cards.push_back(MakeCard(rank, suit));
    cards.push_back(MakeCard(JOKER, CLUBS));
    cards.push_back(MakeCard(JOKER, DIAMONDS));
    for (bool tarot : {false, true}) {
        for (CardCode card : cards) {
            std::string text = Text(GetRank(card), GetSuit(card), tarot);
            int rank = -1, suit = -1;
            if (tarot && GetRank(card) == JOKER)
                continue; // the Tarot naming has no joker
            // ParseCard is not told which naming was used, so it must accept both letter sets:
            // "QC" is the 12 of clubs and "CH" the 12 of hearts.
            EXPECT_TRUE(ParseCard(text.c_str(), 0, &rank, &suit)) << text;
            EXPECT_EQ(MakeCard(rank, suit), card) << text;
        }
    }
    // Tarot suit cards 1..14, the trumps and the Excuse.
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
        // The low ace can be included here because Tarot prints it as the digit 1, which reads
        // back as 1, while 14 has its own letter.
        for (int rank = ACELOW; rank <= ACEHIGH; ++rank) {
            int r = -1, s = -1;
            std::string text = Text(rank, suit, true);
            EXPECT_TRUE(ParseCard(text.c_str(), 0, &r, &s)) << text;
            EXPECT_EQ(MakeCard(r, s), MakeCard(rank, suit)) << text;
        }
    }
    for (int rank = 1; rank <= 21; ++rank) {
        int r = -1, s = -1;
        std::string text = Text(rank, TAROT_TRUMPS, true);
        EXPECT_TRUE(ParseCard(text.c_str(), 0, &r, &s)) << text;
        EXPECT_EQ(MakeCard(r, s), MakeCard(rank, TAROT_TRUMPS)) << text;
    }
    int r = -1, s = -1;
    EXPECT_TRUE(ParseCard(Text(1, EXCUSE, true).c_str(), 0, &r, &s));
    EXPECT_EQ(MakeCard(r, s), MakeCard(1, EXCUSE));
    EXPECT_EQ(assertsSeen, 0);
}

TEST_F(CardCodes, ParseCardExceptions)
{
    int rank = -1, suit = -1;
    // An ace written with an "A" always reads back high.
    EXPECT_TRUE(ParseCard(Text(ACELOW, HEARTS, false).c_str(), 0, &rank, &suit));
    EXPECT_EQ(rank, ACEHIGH);
    EXPECT_EQ(suit, HEARTS);
    // The suitless joker prints without a letter, so it cannot be read back as a card.
    EXPECT_EQ(Text(JOKER, NOSUIT, false), "Jo");
    // Set to -1 so that the checks can tell a value that was written from one left alone: the rank
    // is delivered, the suit is not touched.
    rank = suit = -1;
    EXPECT_FALSE(ParseCard("Jo", 0, &rank, &suit));
    EXPECT_EQ(rank, JOKER);
    EXPECT_EQ(suit, -1);
    EXPECT_EQ(assertsSeen, 1);
}

TEST_F(CardCodes, ParseCardWords)
{
    // A word index past the end, like an empty text, gives false with both values 0 and no report.
    // A caller can therefore count the index up until ParseCard returns false.
    struct { const char* text; int word; int rank, suit; bool ok; } cases[] = {
        {"AS KH 10D", 0, 14, 4, true},
        {"AS KH 10D", 1, 13, 3, true},
        {"AS KH 10D", 2, 10, 2, true},
        {"AS KH 10D", 3, 0, 0, false},
        {"AS KH 10D", 9, 0, 0, false},
        {"JoS", 0, 15, 4, true},
        {"JS", 0, 11, 4, true},
        {"VH RD DC CS", 0, 11, 3, true},
        {"VH RD DC CS", 1, 14, 2, true},
        {"VH RD DC CS", 2, 13, 1, true},
        {"VH RD DC CS", 3, 12, 4, true},
        {"21T 1E", 0, 21, 5, true},
        {"21T 1E", 1, 1, 6, true},
        {"2C  3D", 2, 3, 2, true}, // two blanks count as two separators
        {"", 0, 0, 0, false},
    };
    for (auto c : cases) {
        int rank = -1, suit = -1;
        EXPECT_EQ(ParseCard(c.text, c.word, &rank, &suit), c.ok) << c.text << " " << c.word;
        EXPECT_EQ(rank, c.rank) << c.text << " " << c.word;
        EXPECT_EQ(suit, c.suit) << c.text << " " << c.word;
    }
    EXPECT_EQ(assertsSeen, 0);
}

TEST_F(CardCodes, ParseCardRefusesWhatIsNoCard)
{
    // Words from a hand-edited settings file: each is reported and refused, nothing is read past
    // the text's end.
    struct { const char* text; int word; int rank, suit; } cases[] = {
        {"XS", 0, -1, 4},     // no rank
        {"5X", 0, 5, -1},     // no suit
        {"10", 0, 10, -1},    // the text ends after the rank
        {"K", 0, 13, -1},
        {"J", 0, 11, -1},
        {"0H", 0, -1, 3},
        {"2C  3D", 1, -1, -1}, // the empty word between two blanks
        {"x", 0, -1, -1},
        {"kh", 0, -1, -1},
    };
    for (auto c : cases) {
        int rank = -1, suit = -1;
        // Restarted for each row, so that an earlier word's report cannot stand in for a missing
        // one.
        assertsSeen = 0;
        EXPECT_FALSE(ParseCard(c.text, c.word, &rank, &suit)) << c.text;
        // The part that could be read is still delivered: "XS" sets suit 4 and leaves the rank at
        // -1, "10" sets the rank and leaves the suit. Lower case letters are not accepted, so "kh"
        // sets neither.
        EXPECT_EQ(rank, c.rank) << c.text;
        EXPECT_EQ(suit, c.suit) << c.text;
        EXPECT_GE(assertsSeen, 1) << c.text;
        EXPECT_EQ(lastAssertExpression, "FALSE") << c.text;
    }
    int rank = -1, suit = -1;
    // A null text is answered like a missing word, with false and zeros.
    EXPECT_FALSE(ParseCard(nullptr, 0, &rank, &suit));
    EXPECT_EQ(rank, 0);
    EXPECT_EQ(suit, 0);
}
