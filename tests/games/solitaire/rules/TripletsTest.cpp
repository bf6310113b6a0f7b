// Triplets through its rule object: the fans of the deal, the triplet rule as a table, three
// cards chosen and laid off as one undoable step, and the king's bonus answered, not stored.
#include "games/solitaire/rules/SolRulesHarness.h"
#include "games/solitaire/rules/Triplets.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Plays a card game by clicks: three free cards of consecutive rank are chosen one at a time and
// go to the foundation together. One test checks a seeded deal, while the others clear the table
// with Bare, put down just the cards they need with Lay or take them from the deck with Card, and
// then look at the selection, the piles and the score. Make has to come first in a test, because
// game and the T() cast refer to the rule object it sets up.
constexpr i32 kSpades = 0, kClubs = 1, kDiamonds = 2, kHearts = 3;
constexpr i32 kFoundation = Triplets::kFoundation;

class TripletsTest : public SolRulesTest {
public:
    Triplets& T() { return static_cast<Triplets&>(*game); }
    void Pick(SolCard* card)
    {
        card->Press(card->GetX() + 1, card->GetY() + 1, false);
        card->Release();
        Settle();
    }
};

TEST_F(TripletsTest, TheDealGivesFansElevenAndSeventeenTwoCards)
{
    Make(TRIPLETS_GAME_ID);
    Deal(4);
    // The eighteen fans use up the pack: sixteen of three cards and two of two make 48 + 4 = 52.
    for (i32 p = 0; p < 18; ++p) {
        EXPECT_EQ(P(p).Size(), p == 11 || p == 17 ? 2 : 3) << p;
        for (i32 k = 0; k < P(p).Size(); ++k)
            EXPECT_TRUE(P(p).At(k)->IsFaceUp());
    }
    EXPECT_EQ(P(kFoundation).Size(), 0);
}

TEST_F(TripletsTest, IsTripletAsATable)
{
    struct Case {
        i32 r1, s1, r2, s2, r3, s3;
        bool differentSuits;
        bool triplet;
    };
    // The order of the cards does not matter, and ranks run on from king to ace: 12, 13, 1 and 13,
    // 1, 2 pass, while 11, 12, 1 lacks the king. With differentSuits set, two hearts among 4, 5, 6
    // are enough to spoil the triplet.
    const Case cases[] = {
        {4, kSpades, 5, kClubs, 6, kHearts, false, true},     {6, kSpades, 4, kClubs, 5, kHearts, false, true},
        {5, kSpades, 6, kClubs, 4, kHearts, false, true},     {12, kSpades, 13, kClubs, 1, kHearts, false, true},
        {13, kSpades, 1, kClubs, 2, kHearts, false, true},    {11, kSpades, 12, kClubs, 1, kHearts, false, false},
        {5, kSpades, 5, kClubs, 6, kHearts, false, false},    {7, kSpades, 7, kClubs, 7, kHearts, false, false},
        {4, kHearts, 5, kHearts, 6, kClubs, false, true},     {4, kHearts, 5, kHearts, 6, kClubs, true, false},
        {4, kHearts, 5, kSpades, 6, kClubs, true, true},      {13, kDiamonds, 1, kClubs, 12, kHearts, true, true},
        {2, kSpades, 3, kClubs, 5, kHearts, false, false},    {1, kSpades, 2, kClubs, 3, kHearts, false, true},
    };
    Make(TRIPLETS_GAME_ID);
    Bare();
    for (const Case& c : cases) {
        T().differentSuits = c.differentSuits;
        EXPECT_EQ(T().IsTriplet(Card(c.r1, c.s1), Card(c.r2, c.s2), Card(c.r3, c.s3)), c.triplet)
            << c.r1 << "/" << c.s1 << " " << c.r2 << "/" << c.s2 << " " << c.r3 << "/" << c.s3 << " "
            << c.differentSuits;
    }
}

TEST_F(TripletsTest, OneUndoReturnsATripletWholeAndTwoTripletsNeedTwo)
{
    Make(TRIPLETS_GAME_ID);
    Bare();
    SolCard* four = Lay(0, 4, kSpades);
    SolCard* five = Lay(1, 5, kSpades);
    SolCard* six = Lay(2, 6, kSpades);
    SolCard* seven = Lay(3, 7, kClubs);
    SolCard* eight = Lay(4, 8, kClubs);
    SolCard* nine = Lay(5, 9, kClubs);
    Lay(6, 10, kClubs);
    Lay(7, 11, kHearts);
    // Clicked out of rank order: the first click fills selectedCard and the second selectedCard2,
    // whatever their ranks.
    Pick(six);
    Pick(four);
    EXPECT_EQ(T().selectedCard, six);
    EXPECT_EQ(T().selectedCard2, four);
    Pick(five);
    EXPECT_EQ(P(kFoundation).Size(), 3);
    EXPECT_EQ(game->GetScore(), 3);
    EXPECT_TRUE(table->undoEnabled);
    Pick(seven);
    Pick(eight);
    Pick(nine);
    EXPECT_EQ(game->GetScore(), 6);
    Undo();
    EXPECT_EQ(game->GetScore(), 3);
    for (SolCard* c : {seven, eight, nine})
        EXPECT_NE(c->hand, &P(kFoundation));
    // With undoAgain false the second triplet is fully taken back, so the next Undo begins on the
    // first one.
    EXPECT_FALSE(game->undoAgain);
    Undo();
    EXPECT_EQ(game->GetScore(), 0);
    EXPECT_EQ(four->hand, &P(0));
    EXPECT_EQ(five->hand, &P(1));
    EXPECT_EQ(six->hand, &P(2));
}

TEST_F(TripletsTest, AThirdCardThatMakesNoTripletStartsTheChoiceAgain)
{
    Make(TRIPLETS_GAME_ID);
    Bare();
    SolCard* four = Lay(0, 4, kSpades);
    SolCard* five = Lay(1, 5, kSpades);
    SolCard* jack = Lay(2, 11, kSpades);
    // The nine laid next on the same fan covers this two.
    SolCard* under = Lay(3, 2, kHearts);
    Lay(3, 9, kHearts);
    Pick(four);
    Pick(five);
    Pick(jack);
    // 4, 5 and 11 make no triplet, so the two older choices are dropped and the jack stays as the
    // first card of a new choice.
    EXPECT_EQ(T().selectedCard, jack);
    EXPECT_EQ(T().selectedCard2, nullptr);
    Pick(under);
    EXPECT_EQ(T().selectedCard2, nullptr) << "a card under another cannot be chosen";
    // A second click on the chosen card gives it up.
    Pick(jack);
    EXPECT_EQ(T().selectedCard, nullptr);
}

TEST_F(TripletsTest, AKingLeftScores156WithoutStoringItAndUndoAfterTheWinGives48)
{
    Make(TRIPLETS_GAME_ID);
    Bare();
    std::vector<SolCard*> kept = {Card(10, kSpades), Card(11, kSpades), Card(12, kSpades), Card(13, kSpades)};
    // Everything but the ten to king of spades goes to the foundation, which makes 48 cards; the
    // score is then set by hand to match them.
    for (i32 i = 0; i < game->deck->Size(); ++i) {
        SolCard* card = game->deck->At(i);
        if (std::find(kept.begin(), kept.end(), card) == kept.end())
            Lay(kFoundation, card->GetRank(), card->GetSuit());
    }
    for (i32 k = 0; k < 4; ++k)
        Lay(k, kept[static_cast<size_t>(k)]->GetRank(), kSpades);
    game->score = 48;
    auto win = [&] {
        for (i32 k = 0; k < 3; ++k)
            Pick(kept[static_cast<size_t>(k)]);
    };
    win();
    EXPECT_TRUE(game->IsWon());
    // The stored score is 48 + 3 = 51, but with the king as the one card left GetScore answers the
    // bonus in its place.
    EXPECT_EQ(game->GetScore(), TRIPLETS_KING_BONUS);
    EXPECT_EQ(game->score, 51) << "the bonus is not stored";
    EXPECT_EQ(ended, 1);
    // Undo takes off the three points of the triplet, 51 - 3 = 48, which works because the bonus
    // never went into score.
    Undo();
    EXPECT_EQ(game->GetScore(), 48);
    win();
    EXPECT_EQ(game->GetScore(), TRIPLETS_KING_BONUS);
    const std::vector<u8> block = Save();
    EXPECT_FALSE(Bad(block));
    Restore(block);
    EXPECT_EQ(game->GetScore(), TRIPLETS_KING_BONUS) << "after save and restore";
}

}  // namespace
