/*
 * Puts the computer player in seat 1 with stacked hands and checks its decisions: whether to take
 * the up card, what to discard and when to knock. The later tests go below the decision and call
 * the scoring steps directly, since a discard is chosen by the keep and threat values that those
 * steps leave on the candidate cards. Scores and tie-breaks depend on the skill in the table's
 * settings.
 */
#include "GinTableSupport.h"
#include "games/gin/GinComputer.h"

#include <gtest/gtest.h>

namespace {

class GinComputerTest : public GinTableTest {
protected:
    // Builds a new player object at each call, so whatever must last from one decision to the next
    // has to live in the table or the hand, as refusedUpCard does.
    GinComputer Computer() { return GinComputer(table, table.Player(1).hand); }

    // Loads the whole settings, changes one field and stores them back, so the other settings keep
    // their values.
    void SetSkill(i32 skill)
    {
        GinGameSettings s = table.Settings();
        s.skill = skill;
        table.StoreSettings(s);
    }
};

TEST_F(GinComputerTest, ARefusedUpCardIsNotRetakenThenForgotten)
{
    DealGinHands(table, 0, "AS 2S 3S 4C 5C 6C 8S 9S 10S AH", "5S 5H AD 2D 3D 9H QH 8D 9D 10D", "5D");
    ASSERT_EQ(table.CurrentSeat(), 1);
    table.Pass();
    EXPECT_EQ(table.Player(1).hand.refusedUpCard, table.UpCard());
    table.Pass();
    ASSERT_EQ(table.Phase(), GIN_PHASE_DRAW);
    ASSERT_EQ(table.CurrentSeat(), 1);
    // The first question is answered by the remembered refusal and also clears it. The second,
    // about the same card, is then judged on the hand alone.
    EXPECT_FALSE(Computer().WantsUpCard(table.KnockLimit()));
    EXPECT_EQ(table.Player(1).hand.refusedUpCard, nullptr);
    EXPECT_TRUE(Computer().WantsUpCard(table.KnockLimit()));  // two fives held loose
}

TEST_F(GinComputerTest, OnTheFirstTurnALoneAceIsTakenTwoTimesInThreeAndAThreeNever)
{
    i32 aces = 0, threes = 0;
    constexpr i32 trials = 3000;
    // Dealing again for each question keeps every trial on the first turn, where this rule
    // applies.
    for (i32 i = 0; i < trials; ++i) {
        DealGinHands(table, 0, "AD 2D 3D 4D 5D 6D 7D 8D 9D 10D", "3S 5C 7S 9H JS KC 4H 6S 8C 10C", "AH");
        aces += Computer().WantsUpCard(table.KnockLimit());
        // The three of spades and the four of hearts are swapped out of this hand, because either
        // would give the three of hearts a partner and it would no longer be a lone card.
        DealGinHands(table, 0, "AD 2D 3D 4D 5D 6D 7D 8D 9D 10D", "AS 5C 7S 9H JS KC 8H 6S 8C 10C", "3H");
        threes += Computer().WantsUpCard(table.KnockLimit());
    }
    // Two in three of 3,000: a mean of 2,000 and a deviation near 26; five deviations either way.
    EXPECT_GE(aces, 1871);
    EXPECT_LE(aces, 2129);
    EXPECT_EQ(threes, 0);
}

TEST_F(GinComputerTest, ItKnocksAsSoonAsItMay)
{
    DealGinHands(table, 0, "AS 2S 3S 4C 5C 6C 8S 9S 10S AH", "AD 2D 3D 4H 5H 6H 8D 9D 10D 2C", "KS");
    table.Draw(0);
    // Without the king, three runs and the two of clubs remain: two points of deadwood, low enough
    // to knock but not gin.
    const GinDiscardChoice choice = Computer().PickDiscard();
    EXPECT_TRUE(choice.knock);
    EXPECT_FALSE(choice.gin);
    EXPECT_EQ(GinCardText(*choice.card), "KS");
}

TEST_F(GinComputerTest, ItsGinKeepsEveryMeld)
{
    DealGinHands(table, 0, "AD 2D 3D 4D 5D 6D 8C 9C 10C JC", "AS 2S 3S 4S 5S 5H 6H 7S 7C 7D", "7H");
    table.Draw(0);
    GinHand& hand = table.Player(1).hand;
    // All eleven cards are melded here: ace to five of spades, five to seven of hearts, and the
    // other three sevens. Throwing the seven of hearts would strand the five and six for 11
    // points, so the choice has to move to a card whose loss keeps zero, such as an end of the
    // spade run.
    const GinDiscardChoice choice = Computer().PickDiscard();
    ASSERT_TRUE(choice.gin);
    EXPECT_TRUE(choice.spareMended);
    EXPECT_NE(GinCardText(*choice.card), "7H");
    hand.RemoveCard(choice.card);
    EXPECT_EQ(hand.Analyze(), 0);
}

TEST_F(GinComputerTest, TiesBreakBySkill)
{
    GinCardPool pool;
    GinHand cards;
    pool.Deal(cards, "5S 9C 7H");
    // The hand sorts by rank, so the seven sits at index 1 although it was dealt last.
    GinCard* five = cards.At(0);
    GinCard* seven = cards.At(1);
    GinCard* nine = cards.At(2);
    five->keepValue = nine->keepValue = seven->keepValue = 1;
    five->threatValue = nine->threatValue = 3;
    seven->threatValue = 2;
    GinCardList all, even;
    // The order in this list matters, as skill 1 takes the first of the cards with equal keep
    // values. Skill 2 looks at the lower threat first and takes the list's first card only if that
    // ties as well. Skill 3 settles the same tie on the nine, which is both the later card and the
    // one with more deadwood.
    for (GinCard* c : {five, nine, seven})
        all.Add(c);
    even.Add(five);
    even.Add(nine);
    const struct {
        i32 skill;
        const char* fromAll;
        const char* fromEven;
    } rows[] = {{1, "5S", "5S"}, {2, "7H", "5S"}, {3, "7H", "9C"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.skill);
        SetSkill(row.skill);
        table.NewHand();
        EXPECT_EQ(GinCardText(*Computer().ChooseDiscard(all)), row.fromAll);
        EXPECT_EQ(GinCardText(*Computer().ChooseDiscard(even)), row.fromEven);
    }
}

TEST_F(GinComputerTest, TwoKnownCardsOfARankMakeAThreatOfSixteen)
{
    DealGinHands(table, 0, "AS 2S 3S 4C 5C 6C 8S 9S 10S AH", "AD 2D 3D 4H 5H 6H 8D 9D 10D 2C", "KS");
    GinCardPool pool;
    GinHand known;
    // These are separate card objects from another pool, so they can match the table's cards only
    // by rank and suit. With the twos of spades and hearts known, the loose two of clubs is the
    // card to be judged.
    pool.Deal(known, "2S 2H");
    for (GinCard* card : known.Cards().Cards())
        table.KnownCards().Add(card);
    GinHand& hand = table.Player(1).hand;
    hand.Analyze();
    GinCardList candidates;
    candidates.Add(hand.At(hand.IndexOf(2, 1)));
    Computer().ScoreThreat(candidates);
    EXPECT_EQ(candidates.First()->threatValue, 16);
    EXPECT_EQ(candidates.First()->keepValue, 3);
}

TEST_F(GinComputerTest, AtSkillOneOnlyTheFirstCandidateGetsTheNeighbourScores)
{
    DealGinHands(table, 0, "AS 2S 3S 4C 5C 6C 8S 9S 10S AH", "AD 2D 3D 4H 5H 6H 7C 9C JH QH", "KS");
    GinHand& hand = table.Player(1).hand;
    hand.Analyze();
    GinCardList candidates;
    // Candidates follow hand order, which puts the seven of clubs first. That matters at skill 1,
    // where the jack gets nothing even though the queen of hearts lies beside it.
    for (GinCard* card : hand.Cards().Cards())
        if (card->meldId == 0)
            candidates.Add(card);
    ASSERT_EQ(GinListText(candidates), "7C 9C JH QH");
    SetSkill(1);
    Computer().ScoreKeep(candidates);
    EXPECT_EQ(candidates.At(0)->keepValue, 0);  // 8C is not held: no neighbour
    SetSkill(2);
    Computer().ScoreKeep(candidates);
    EXPECT_EQ(candidates.At(0)->keepValue, 1);  // the nine two above, the eight not in the pile
    EXPECT_EQ(candidates.At(2)->keepValue, 2);  // the queen beside it, the king not in the pile
    // Going back to skill 1 also shows that old scores are cleared: the jack drops from 2 to 0.
    SetSkill(1);
    Computer().ScoreKeep(candidates);
    EXPECT_EQ(candidates.At(2)->keepValue, 0);
}

}  // namespace
