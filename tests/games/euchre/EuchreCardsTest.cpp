/*
 * Checks the card rules that euchre play rests on: how a jack's rank and suit change with trump,
 * which cards may follow a lead, how a hand is ordered, and how cards map to numbers. The cases
 * are tables of short card texts, which Card and Cards turn into codes and Text turns back for
 * comparison. Suits run 0 spades, 1 clubs, 2 diamonds, 3 hearts.
 */
#include "EuchreTestSupport.h"

#include <gtest/gtest.h>

// With trump in each suit: the ranks of the four jacks and the suit each counts in.
TEST(EuchreCards, BowersInEachTrumpSuit)
{
    struct Case {
        int trump;
        const char* right;
        const char* left;
        const char* others;
    };
    const Case cases[] = {{0, "JS", "JC", "JD JH"}, {1, "JC", "JS", "JD JH"},
                          {2, "JD", "JH", "JS JC"}, {3, "JH", "JD", "JS JC"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trump);
        EXPECT_EQ(EuchreRank(Card(c.right), c.trump), 16);
        EXPECT_EQ(EuchreRank(Card(c.left), c.trump), 15);
        // With false as the third argument, the left bower keeps a plain jack's rank even though
        // trump is named.
        EXPECT_EQ(EuchreRank(Card(c.left), c.trump, false), JACK);
        EXPECT_EQ(EuchreRank(Card(c.left), EUCHRE_NO_TRUMP), JACK);
        EXPECT_EQ(EuchreEffectiveSuit(Card(c.left), c.trump), c.trump);
        for (CardCode other : Cards(c.others)) {
            EXPECT_EQ(EuchreRank(other, c.trump), JACK);
            EXPECT_FALSE(IsEuchreTrump(other, c.trump));
        }
        // A hand of both black jacks, both red jacks and an ace of each colour.
        EuchreHand hand;
        for (CardCode card : Cards("JS JC JD JH AS AD"))
            hand.AddCard(card, c.trump, true, 0);
        const int leftSuit = EuchreSameColorSuit(c.trump);
        // With spades trump, JS, JC and AS make three; with clubs trump, only JC and JS count, as
        // no club ace is held. The left bower's printed suit loses its jack, so it keeps just its
        // ace, if there is one.
        EXPECT_EQ(hand.CountSuit(c.trump, c.trump), c.trump == 0 || c.trump == 2 ? 3 : 2);
        EXPECT_EQ(hand.CountSuit(leftSuit, c.trump), leftSuit == 0 || leftSuit == 2 ? 1 : 0);
    }
}

TEST(EuchreCards, LeftBowerFollowsTrumpNotItsPrintedSuit)
{
    struct Case {
        const char* led;
        const char* hand;
        const char* card;
        bool legal;
    };
    // Hearts trump: the jack of diamonds is a heart.
    const Case cases[] = {
        {"9H", "JD 9S AC", "JD", true},   // follows a heart lead
        {"9H", "JD 9S AC", "9S", false},  // must play the left bower
        {"9D", "JD KD AC", "JD", false},  // a diamond lead: the king must be played
        {"9D", "JD KD AC", "KD", true},
        {"9D", "JD 9S AC", "AC", true},   // only the left bower of diamonds: anything goes
        {"9D", "JD 9S AC", "JD", true},
        {"AS", "JD 10S", "JD", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.led) + " " + c.card);
        EuchreTrick trick;
        trick.trump = 3;
        EuchrePlayer players[4];
        trick.AddCard(Card(c.led), 1, players, 2);
        EuchreHand hand;
        for (CardCode card : Cards(c.hand))
            hand.AddCard(card, 3, true, 0);
        EXPECT_EQ(trick.IsLegalPlay(Card(c.card), hand), c.legal);
    }
}

TEST(EuchreCards, HandOrderForEachSortOption)
{
    const std::vector<CardCode> dealt = Cards("QH JD 9S AH JH KC 10D");
    struct Case {
        int sort;
        const char* beforeTrump;
        const char* afterResortHearts;
    };
    // Option 0 keeps the dealt order even after the resort. Option 1 sorts each suit upwards and
    // option 2 downwards, both with suits in the order hearts, clubs, diamonds, spades. Naming
    // hearts moves JD in among them, just below JH.
    const Case cases[] = {
        {0, "QH JD 9S AH JH KC 10D", "QH JD 9S AH JH KC 10D"},
        {1, "JH QH AH KC 10D JD 9S", "QH AH JD JH KC 10D 9S"},
        {2, "AH QH JH KC JD 10D 9S", "JH JD AH QH KC 10D 9S"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sort);
        EuchreHand hand;
        for (CardCode card : dealt)
            hand.AddCard(card, EUCHRE_NO_TRUMP, false, c.sort);
        EXPECT_EQ(Text(hand.Cards()), c.beforeTrump);
        hand.Resort(3, c.sort);
        EXPECT_EQ(Text(hand.Cards()), c.afterResortHearts);
        // JD has left the diamonds, leaving 10D; the four hearts are QH, AH, JH and JD.
        EXPECT_EQ(hand.CountSuit(2, 3), 1);
        EXPECT_EQ(hand.CountSuit(3, 3), 4);
    }
}

TEST(EuchreCards, DeckAndMoveCodes)
{
    for (int i = 0; i < EUCHRE_DECK_SIZE; ++i) {
        const CardCode card = EuchreDeckCard(i);
        // Six cards to a suit, nine up to ace: JH is 3 * 6 + 11 - 9 = 20.
        EXPECT_EQ(EuchreSuitOf(card) * 6 + GetRank(card) - 9, i);
        EXPECT_EQ(UnpackEuchreCard(PackEuchreCard(card)), card);
    }
    // Rank in the low four bits, suit above them: 11 + 48 = 59.
    EXPECT_EQ(PackEuchreCard(Card("JH")), 11 | 3 << 4);
}
