// The computer player's edge cases, each on a small position: the pile's top card, a frozen
// pile, the empty-stock comparison, asking and answering, going out, the partner's no, a large
// hand, the plans that keep two cards, the ratings of a lone card by the size of the pile and the
// threat level.
#include "CanastaTestSupport.h"
#include "games/canasta/CanastaAI.h"

#include <functional>

namespace {

class CanastaAITest : public CanastaQuietTest {
public:
    void SetUp() override
    {
        CanastaQuietTest::SetUp();
        context.forcedComputerSeat = 1;
    }
    // Seat 1 (partnership 1, beside computer seat 3) to play.
    void Opened(int partnership = 1) { R().hasInitialMeld[partnership] = 1; }
    void TensCanasta(int partnership = 1) { Meld(partnership, TEN, "10C 10C 10D 10D 10H 10H 10S"); }
    CanastaMeldPlan Loaded(int seat, int skill)
    {
        CanastaMeldPlan plan;
        ai.LoadSeat(seat, &plan, skill);
        return plan;
    }
    int InHand(const CanastaMeldPlan& plan) { return CountCards(plan.hand, CANASTA_CARDS); }

    CanastaAI ai{*state};
};

// The hand sizes of seats 0, 2 and 3, in filler cards that meld nothing.
void Sizes(CanastaTest& t, int s0, int s2, int s3)
{
    const std::vector<CardCode> fill = Cards("4C 5D 6H 7S 8C 9D JH QS KC AD 4H 5S");
    for (const auto& [seat, n] : {std::pair{0, s0}, std::pair{2, s2}, std::pair{3, s3}}) {
        CardCode* hand = t.R().seats[seat].hand;
        for (int i = 0; i < CANASTA_CARDS; ++i)
            hand[i] = i < n ? fill[static_cast<size_t>(i)] : EMPTY_CARD;
    }
}

TEST_F(CanastaAITest, TheTopCardOfRankTwoThreeOrJokerIsNeverTaken)
{
    Opened();
    Meld(1, KING, "KC KD KH");
    Hand(1, "JoC JoD 2C 2D 2H 3C 3S KS");
    for (const char* top : {"2S", "3C", "JoC"})
        for (int skill = 1; skill <= 3; ++skill) {
            Pile((std::string("5C 6D ") + top).c_str());
            CanastaMeldPlan plan{};
            EXPECT_FALSE(ai.WantsDiscardPile(1, &plan, skill)) << top << " skill " << skill;
            EXPECT_FALSE(ai.WantsDiscardPileAtEmptyStock(1, &plan, skill)) << top << " skill " << skill;
        }
}

TEST_F(CanastaAITest, AFrozenPileIsTakenWithExactlyTwoNaturalsOfItsRank)
{
    Opened();
    Meld(1, TEN, "10C 10D 10H");
    Pile("4C 2C 7D KH");
    Hand(1, "KC KD KS 5C 6D 8H 9S JC");
    CanastaMeldPlan plan{};
    ASSERT_TRUE(ai.WantsDiscardPile(1, &plan, 2));
    EXPECT_EQ(plan.slots[KING].total, 3);
    EXPECT_EQ(CanastaAI::GetPlanNaturals(plan, KING), 3);
    EXPECT_EQ(CountRank(plan.hand, CANASTA_CARDS, KING), 1);
    // One natural of the rank is not enough for a frozen pile.
    Hand(1, "KC 2D 5C 6D 8H 9S JC QD");
    EXPECT_FALSE(ai.WantsDiscardPile(1, &plan, 2));
}

TEST_F(CanastaAITest, BeforeTheInitialMeldThePileNeedsAPairAndTheMinimum)
{
    Pile("4C 9D AH");
    struct Row {
        const char* hand;
        bool takes;
    };
    const Row rows[] = {
        {"AC AD 5C 6D 8H 9S JC", true},   // 3 aces: 60 points
        {"AC 2D 5C 6D 8H 9S JC", false},  // one natural and a wild card
        {"KC KD 5C 6D 8H 9S JC", false},  // no ace but the top card
    };
    for (const Row& row : rows) {
        Hand(1, row.hand);
        CanastaMeldPlan plan{};
        EXPECT_EQ(ai.WantsDiscardPile(1, &plan, 2), row.takes) << row.hand;
    }
    // At 1,500 the aces alone (60) fall short of 90; with the kings they reach it.
    R().score[1] = 1500;
    Hand(1, "AC AD 5C 6D 8H 9S JC");
    CanastaMeldPlan plan{};
    EXPECT_FALSE(ai.WantsDiscardPile(1, &plan, 2));
    Hand(1, "AC AD KC KD KS 6D 8H 9S JC");
    ASSERT_TRUE(ai.WantsDiscardPile(1, &plan, 2));
    EXPECT_EQ(plan.slots[ACEHIGH].total, 3);
    EXPECT_EQ(plan.slots[KING].total, 3);
}

TEST_F(CanastaAITest, AtTheEmptyStockTheCardCountsRefuseAtEquality)
{
    Opened();
    Meld(1, TEN, "10C 10D 10H");
    Pile("5C 8D");
    Hand(1, "8C 8H 4C 5D 6S 7H");
    struct Row {
        int opponents0, opponents2, skill;
        bool takes;
    };
    // Own side 6 + 6 = 12 cards: 120 against 12 x the opponents' cards.
    const Row rows[] = {
        {5, 5, 2, false},  // 120 <= 120
        {5, 5, 3, false},
        {5, 4, 2, true},   // 120 > 108
        {5, 5, 1, true},   // skill 1 does not compare
        {6, 5, 2, false},
    };
    for (const Row& row : rows) {
        Sizes(*this, row.opponents0, row.opponents2, 6);
        CanastaMeldPlan plan{};
        EXPECT_EQ(ai.WantsDiscardPileAtEmptyStock(1, &plan, row.skill), row.takes)
            << row.opponents0 << "+" << row.opponents2 << " skill " << row.skill;
        if (row.takes) {
            EXPECT_EQ(plan.slots[EIGHT].total, 3);
        }
    }
}

TEST_F(CanastaAITest, SmallPileRulesApplyFromSkillTwo)
{
    Opened();
    Meld(1, TEN, "10C 10D 10H");
    Pile("8D");
    Hand(1, "8C 8H 4C 5D 6S 7H QC");
    CanastaMeldPlan plan{};
    EXPECT_FALSE(ai.WantsDiscardPile(1, &plan, 2));  // one card, M + N = 2
    EXPECT_FALSE(ai.WantsDiscardPile(1, &plan, 3));
    EXPECT_TRUE(ai.WantsDiscardPile(1, &plan, 1));
}

TEST_F(CanastaAITest, AskingAndAnswering)
{
    Opened();
    TensCanasta();
    Sizes(*this, 8, 8, 8);
    // One card left never asks, even at skill 1; two that go out do.
    Hand(1, "9D");
    EXPECT_FALSE(ai.WantsToAskPartner(1, 1));
    Hand(1, "10S 9D");
    EXPECT_TRUE(ai.WantsToAskPartner(1, 1));
    // A partner with two wild cards says no; with one and nothing near a canasta, yes.
    Hand(1, "10S 9D");
    Hand(3, "2C JoD 5H 6H");
    EXPECT_FALSE(ai.AnswerPartner(3, 2));
    Hand(3, "2C 5H 6H");
    EXPECT_TRUE(ai.AnswerPartner(3, 2));
    // Six jacks between the table and the partner's hand while the asker holds four cards: no.
    Meld(1, JACK, "JC JD JH");
    Hand(1, "10S 9D 4C 5C");
    Hand(3, "JC JS JS 5H");
    EXPECT_FALSE(ai.AnswerPartner(3, 2));
}

TEST_F(CanastaAITest, GoingOutWithNoneOrOneCardAndBlackThrees)
{
    Opened();
    TensCanasta();
    struct Row {
        const char* hand;
        const char* discard;  // "" none
        int blackThrees;
    };
    const Row rows[] = {
        {"JC JD JH", "", 0},
        {"JC JD JH 5S", "5S", 0},
        {"3C 3S 3C 9H", "9H", 3},
        {"3C 3S 3C 3S", "", 4},
    };
    for (const Row& row : rows) {
        Hand(1, row.hand);
        R().currentSeat = 1;
        CanastaMeldPlan plan{};
        const CardCode discard = ai.ChooseMeldsAndDiscard(1, &plan, 2);
        EXPECT_EQ(discard, *row.discard ? Card(row.discard) : EMPTY_CARD) << row.hand;
        EXPECT_EQ(plan.slots[CANASTA_BLACK_THREE_SLOT].total, row.blackThrees) << row.hand;
        EXPECT_LE(InHand(plan), 1) << row.hand;
    }
    // Without a canasta the threes stay in hand.
    Meld(1, TEN, "10C 10D 10H");
    Hand(1, "3C 3S 3C 9H");
    CanastaMeldPlan plan = Loaded(1, 2);
    ai.SetBestScore(0);
    EXPECT_FALSE(ai.SearchGoingOut(plan, ACEHIGH));
}

TEST_F(CanastaAITest, ThePartnersNoKeepsTheSeatIn)
{
    Opened();
    TensCanasta();
    Hand(1, "JC JD JH 5S");
    R().currentSeat = 1;
    for (int answer : {-1, 1, 0}) {
        R().seats[1].partnerAnswer = answer;
        CanastaMeldPlan plan{};
        const CardCode discard = ai.ChooseMeldsAndDiscard(1, &plan, 3);
        ASSERT_NE(discard, EMPTY_CARD);
        if (answer == 0)
            EXPECT_GE(InHand(plan), 2) << "a card stays after the discard";
        else
            EXPECT_EQ(InHand(plan), 1) << "answer " << answer;
    }
}

TEST_F(CanastaAITest, BelowTheMinimumNothingIsMelded)
{
    Hand(1, "4C 4D 4H 9S KD");
    R().currentSeat = 1;
    CanastaMeldPlan plan{};
    const CardCode discard = ai.ChooseMeldsAndDiscard(1, &plan, 2);
    EXPECT_EQ(InHand(plan), 5);
    EXPECT_EQ(plan.slots[FOUR].total, 0);
    EXPECT_TRUE(ContainsCard(plan.hand, CANASTA_CARDS, discard));
}

TEST_F(CanastaAITest, AThirtyCardHandMeldsFourOfItsSixFirst)
{
    Opened();
    Hand(1, "9C 9C 9D 9D 9H 9H 4C 4D 4H 5C 5D 5H 6C 6D 6H 7C 7D 7H 8C 8D 8H 10C 10D 10H JC JD JH QC QD QH");
    CanastaMeldPlan plan = Loaded(1, 2);
    ASSERT_EQ(InHand(plan), 30);
    ai.ReduceLargeHand(plan);
    EXPECT_EQ(plan.slots[NINE].total, 4);
    // Still 26: three queens, the highest rank of three the opponents have not melded.
    EXPECT_EQ(plan.slots[QUEEN].total, 3);
    EXPECT_EQ(InHand(plan), 23);
    // A hand of 25 is left alone.
    Hand(1, "9C 9C 9D 9D 9H 9H 4C 4D 4H 5C 5D 5H 6C 6D 6H 7C 7D 7H 8C 8D 8H 10C 10D 10H JC");
    plan = Loaded(1, 2);
    ai.ReduceLargeHand(plan);
    EXPECT_EQ(plan.slots[NINE].total, 0);
}

TEST_F(CanastaAITest, EvaluateMeldsKeepsTwoCardsInHand)
{
    Opened();
    Meld(1, TEN, "10C 10D 10H");
    for (const auto& [hand, kept] : {std::pair{"5S", false}, std::pair{"5S 6D", true}}) {
        Hand(1, hand);
        const CanastaMeldPlan plan = Loaded(1, 2);
        ai.SetBestScore(-1000000);
        ai.EvaluateMelds(plan);
        EXPECT_EQ(ai.GetBestScore() != -1000000, kept) << hand;
    }
}

TEST_F(CanastaAITest, ALoneCardRatesBySizeOfThePile)
{
    Opened();
    Hand(1, "KH 5C 9S");
    struct Row {
        const char* pile;
        int rating;
    };
    const Row rows[] = {
        {"4C 5D 6H 7S 8C 9D 10H JS QC", -7},
        {"4C 5D 6H 7S 8C 9D 10H JS QC 4D 5H 6S 7C 8D", -8},
        {"4C 5D 6H 7S 8C 9D 10H", -5},
        {"4C 5D 6H 7S", -1},
    };
    for (const Row& row : rows) {
        Pile(row.pile);
        const CanastaMeldPlan plan = Loaded(1, 2);
        EXPECT_EQ(ai.RateDiscard(Card("KH"), plan), row.rating) << row.pile;
        EXPECT_EQ(ai.RateDiscardExpert(Card("KH"), plan), row.rating) << row.pile;
    }
    // What the left-hand opponent is known to want changes it.
    Pile("4C 5D 6H 7S 8C 9D 10H JS QC");
    SetList(R().seats[2].takenFromPile, CANASTA_CARDS, "KD");
    EXPECT_EQ(ai.RateDiscard(Card("KH"), Loaded(1, 2)), -4);
    SetList(R().seats[2].takenFromPile, CANASTA_CARDS, "");
    SetList(R().seats[2].discardedHistory, CANASTA_CARDS, "KC KS");
    EXPECT_EQ(ai.RateDiscard(Card("KH"), Loaded(1, 2)), 2);
}

TEST_F(CanastaAITest, TheThreatLevelByTheOpponentsMeldsAndTheDraws)
{
    struct Row {
        const char* name;
        bool opened;
        int draws;
        const char* largest;  // the opponents' largest meld (of nines)
        int leftCards;
        int threat;
    };
    const Row rows[] = {
        {"not opened, early", false, 35, "", 8, -1},
        {"not opened, late", false, 36, "", 8, 0},
        {"six cards", true, 0, "9C 9C 9D 9D 9H 9H", 8, 1},
        {"four cards, early", true, 30, "9C 9C 9D 9D", 8, -1},
        {"four cards, late", true, 31, "9C 9C 9D 9D", 8, 0},
        {"five cards, a short hand", true, 0, "9C 9C 9D 9D 9H", 5, 1},
        {"five cards, late", true, 31, "9C 9C 9D 9D 9H", 8, 1},
        {"five cards, early", true, 30, "9C 9C 9D 9D 9H", 8, 0},
    };
    for (const Row& row : rows) {
        R().hasInitialMeld[0] = row.opened ? 1 : 0;
        R().drawCount = row.draws;
        Meld(0, NINE, row.largest);
        Sizes(*this, 8, row.leftCards, 8);
        ai.LoadSeat(1, nullptr, 3);
        EXPECT_EQ(ai.GetThreatLevel(), row.threat) << row.name;
    }
}

}  // namespace
