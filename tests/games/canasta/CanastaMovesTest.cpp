// The moves' side effects at their edges: the up card, replacement draws, pick-ups, discards,
// full histories, take-backs, sorting, meld validity and the play sequence of a plan.
#include "CanastaTestSupport.h"

namespace {

// Copies the used part of a fixed-size list, so a comparison names only the cards and not the
// empty entries behind them.
std::vector<CardCode> List(const CardCode* list, int n) { return std::vector<CardCode>(list, list + CountCards(list, n)); }

TEST_F(CanastaTest, TheUpCardRepeatsUntilANaturalOtherThanARedThreeLies)
{
    // Wild cards and red threes leave the up card unsettled, yet each stays in the pile, in the
    // order turned.
    for (const char* card : {"2C", "3H", "JoD", "3D"}) {
        state->TurnUpCard(Card(card));
        EXPECT_EQ(R().upCardSettled, 0) << card;
    }
    state->TurnUpCard(Card("3S"));
    EXPECT_EQ(R().upCardSettled, 1);
    EXPECT_EQ(List(R().discardPile, CANASTA_CARDS), Cards("2C 3H JoD 3D 3S"));
}

TEST_F(CanastaTest, AReplacementDrawIsNoDrawAndPassesNoCard)
{
    R().currentSeat = 0;
    R().hasInitialMeld[0] = 1;
    Pile("9C");
    Hand(0, "KC 4D");
    R().seats[0].mustReplaceRedThree = 1;
    // With mustReplaceRedThree set, the draw only fills the place of the laid three: the flag is
    // cleared, the seat still has its real draw to make, and the 9C does not count as passed by.
    state->DrawFromStock(0, Card("5H"));
    EXPECT_EQ(R().seats[0].hasDrawn, 0);
    EXPECT_EQ(R().humanHasMoved, 0);
    EXPECT_EQ(R().seats[0].mustReplaceRedThree, 0);
    EXPECT_EQ(R().seats[0].passedCards[0], EMPTY_CARD);
    EXPECT_EQ(List(R().seats[0].hand, CANASTA_CARDS), Cards("4D 5H KC"));
    // The second call is the turn's draw. Seat 0 has now left the 9C on the pile, so it goes into
    // passedCards, and the turn snapshot already holds the joker.
    state->DrawFromStock(0, Card("JoC"));
    EXPECT_EQ(R().seats[0].hasDrawn, 1);
    EXPECT_EQ(R().humanHasMoved, 1);
    EXPECT_EQ(List(R().seats[0].passedCards, CANASTA_CARDS), Cards("9C"));
    EXPECT_EQ(List(R().seats[0].hand, CANASTA_CARDS), Cards("JoC 4D 5H KC"));
    EXPECT_EQ(R().drawCount, 2);
    EXPECT_EQ(state->TurnSnapshot().seats[0].hand[0], Card("JoC"));
}

TEST_F(CanastaTest, APickUpClearsEveryCardOfEachRankTakenFromTheSeatsLists)
{
    Turn(0);
    Hand(0, "KC");
    Pile("7S 8H 4C");
    // The pile brings in a seven, an eight and a four. The sevens and eights leave both lists,
    // whatever their suit and however often they occur, so just 9S and 5S remain.
    SetList(R().seats[0].discardedHistory, CANASTA_CARDS, "7C 8D 7H 9S 7C");
    SetList(R().seats[0].passedCards, CANASTA_CARDS, "7D 8C 5S 8C");
    R().seats[0].takingPile = 1;
    R().pileRank = SEVEN;
    R().seats[0].pileRankPlayed = 2;
    state->PickUpPile(0);
    EXPECT_EQ(List(R().seats[0].hand, CANASTA_CARDS), Cards("4C 7S 8H KC"));
    // The pile is recorded from the top down, the reverse of its order on the table.
    EXPECT_EQ(List(R().seats[0].takenFromPile, CANASTA_CARDS), Cards("4C 8H 7S"));
    EXPECT_EQ(List(R().seats[0].discardedHistory, CANASTA_CARDS), Cards("9S"));
    EXPECT_EQ(List(R().seats[0].passedCards, CANASTA_CARDS), Cards("5S"));
    EXPECT_EQ(R().discardPile[0], EMPTY_CARD);
    EXPECT_EQ(R().seats[0].takingPile, 0);
    EXPECT_EQ(R().seats[0].pileRankPlayed, 0);
    EXPECT_EQ(R().pileRank, -1);
    EXPECT_EQ(R().talkEvent, 3);
    EXPECT_EQ(R().talkSeat, 0);
}

TEST_F(CanastaTest, ADiscardPassesTheTurnAndClearsTheNextSeatsQuestion)
{
    Turn(0);
    Hand(0, "4C 9D");
    SetList(R().seats[0].meldedHistory, CANASTA_CARDS, "3D");
    SetList(R().seats[0].takenFromPile, CANASTA_CARDS, "9D");
    // Stands for a question from an earlier turn of seat 1; the discard that gives it the turn
    // must clear both fields, or the old yes would bind it again.
    R().seats[1].partnerAnswer = 1;
    R().seats[1].askedPartner = 1;
    R().humanMeldedThisTurn = 1;
    state->Discard(0, Card("9D"));
    EXPECT_EQ(R().currentSeat, 1);
    EXPECT_EQ(R().seats[1].partnerAnswer, -1);
    EXPECT_EQ(R().seats[1].askedPartner, 0);
    EXPECT_EQ(R().seats[0].hasDrawn, 0);
    EXPECT_EQ(R().seats[0].hasMeldedEarlier, 1) << "a red three laid down is a melded card";
    EXPECT_EQ(R().humanMeldedThisTurn, 0);
    EXPECT_EQ(state->GetDiscardTop(), Card("9D"));
    EXPECT_EQ(R().seats[0].takenFromPile[0], EMPTY_CARD);
    EXPECT_EQ(List(R().seats[0].discardedHistory, CANASTA_CARDS), Cards("9D"));
}

TEST_F(CanastaTest, AFullHistoryDropsItsOldestCard)
{
    CardCode list[CANASTA_CARDS];
    // Neighbouring entries differ in rank and suit, so the shift by one shows at the front, and no
    // joker is among them.
    for (int i = 0; i < CANASTA_CARDS; ++i)
        list[i] = MakeCard(FOUR + i % 10, CLUBS + i % 4);
    const CardCode second = list[1];
    PushHistory(list, CANASTA_CARDS, Card("JoC"));
    EXPECT_EQ(list[0], second);
    EXPECT_EQ(list[CANASTA_CARDS - 1], Card("JoC"));
}

TEST_F(CanastaTest, ATakeBackAfterMeldingThePileTopRestoresThePile)
{
    R().currentSeat = 0;
    Pile("5C 9D");
    Hand(0, "9H 9C 4S");
    // The top is taken off first and then melded, in two calls. The snapshot restored below has
    // the pile from before both, with the 9D on top.
    state->RemoveDiscardTop();
    state->PlayPileTopToMeld(0, Card("9D"), NINE);
    EXPECT_EQ(List(R().discardPile, CANASTA_CARDS), Cards("5C"));
    EXPECT_EQ(R().seats[0].takingPile, 1);
    EXPECT_EQ(R().seats[0].hasDrawn, 1);
    EXPECT_EQ(R().humanMeldedThisTurn, 1);
    state->PlayCardToMeld(0, Card("9H"), NINE);
    state->RestoreTurnSnapshot();
    EXPECT_EQ(List(R().discardPile, CANASTA_CARDS), Cards("5C 9D"));
    EXPECT_EQ(R().melds[0][NINE][0], EMPTY_CARD);
    EXPECT_EQ(List(R().seats[0].hand, CANASTA_CARDS), Cards("4S 9C 9H"));
    EXPECT_EQ(R().seats[0].takingPile, 0);
    EXPECT_EQ(canastaAssertsSeen, 0);
}

TEST_F(CanastaTest, SortingAndMeldValidity)
{
    // The empty entry in the middle has to end up last, behind jokers, twos and then the other
    // ranks rising to the ace.
    CardCode hand[7] = {Card("5C"), EMPTY_CARD, Card("JoD"), Card("2S"), Card("AH"), Card("2C"), Card("JoC")};
    SortHand(hand, 7);
    EXPECT_EQ(std::vector<CardCode>(hand, hand + 7),
              (std::vector<CardCode>{Card("JoC"), Card("JoD"), Card("2C"), Card("2S"), Card("5C"), Card("AH"), 0}));

    Meld(0, SIX, "6C 2C 2D JoC");
    EXPECT_FALSE(state->AreMeldsValid(0));
    Meld(0, SIX, "6C 6D 2C 2D JoC");
    EXPECT_TRUE(state->AreMeldsValid(0));
    Meld(0, SIX, "6C 6D 2C 2D JoC JoD");
    EXPECT_FALSE(state->AreMeldsValid(0)) << "four wild cards";
}

TEST_F(CanastaTest, ThePlaySequenceFollowsThePlanAndSkipsWhatIsMissing)
{
    Hand(1, "JoC 2S 4C KD KH");
    Meld(1, KING, "KC");
    CanastaMeldPlan plan{};
    plan.slots[KING] = {5, 1, 1};
    // Seat 1 holds no queen, so this part of the plan adds nothing to the sequence and is passed
    // over.
    plan.slots[QUEEN] = {3, 0, 0};
    CardCode cards[CANASTA_CARDS];
    int slots[CANASTA_CARDS];
    state->BuildPlaySequence(1, plan, cards, slots);
    // The naturals come first, then the two, then the joker; the 4C is in no planned slot and
    // stays in the hand.
    EXPECT_EQ(List(cards, CANASTA_CARDS), Cards("KD KH 2S JoC"));
    EXPECT_EQ(slots[0], KING);
    EXPECT_EQ(slots[3], KING);
    EXPECT_EQ(slots[4], 0);
    EXPECT_EQ(state->GetPlaySequenceMisses(), 3);
    EXPECT_EQ(canastaAssertsSeen, 3);
}

}  // namespace
