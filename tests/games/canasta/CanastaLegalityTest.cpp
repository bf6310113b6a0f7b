// Every refusal code of the move tests on its own small position, with the allowed neighbour
// one change away; black threes, picking up a frozen pile, and the end of the hand.
#include "CanastaTestSupport.h"

#include <functional>

namespace {

enum class Move { Discard, Meld, Pile };

// One refusal: refused sets up a position on a fresh hand, and allowedBy then changes it just
// enough for the move to pass. The code is the refusal expected in the first position; the second
// expects 0. The slot counts for melds only.
struct LegalCase {
    const char* name;
    Move move;
    const char* card;
    int slot;
    int code;
    std::function<void(CanastaTest&)> refused;
    std::function<void(CanastaTest&)> allowedBy;  // applied after refused
    const char* allowedCard = nullptr;             // the neighbour's card, when it differs
};

// Marks the initial meld as made for seat 0's partnership; otherwise a case with melds down could
// be refused for the minimum, code 1, and not for its own reason.
void Opened(CanastaTest& t) { t.R().hasInitialMeld[0] = 1; }
void Canasta(CanastaTest& t) { t.Meld(0, KING, "KC KC KD KD KH KH KS"); }

bool Ask(CanastaTest& t, const LegalCase& c, const char* cardText, int& code)
{
    CanastaState& s = *t.state;
    const CardCode card = Card(cardText);
    switch (c.move) {
    case Move::Discard: return s.CanDiscard(0, card, code);
    case Move::Meld: return s.CanPlayToMeld(0, card, c.slot, code);
    case Move::Pile: return s.CanTakePile(0, card, code);
    }
    return false;
}

TEST_F(CanastaTest, EachRefusalAnswersItsCodeAndItsNeighbourIsAllowed)
{
    // For the wild cards, KC with 2C and JoC has one natural and is refused, KC KD with the same
    // two passes, and KC KD stops passing when a fourth wild card joins 2C 2D JoC. For going out
    // by meld, the last KS needs the minimum met, valid melds elsewhere and a canasta; without a
    // canasta it still passes while a pile is being taken, as the cards to come fill the hand
    // again.
    const std::vector<LegalCase> cases = {
        {"minimum not met", Move::Discard, "4C", 0, 1,
         [](CanastaTest& t) { t.Meld(0, KING, "KC KD KH"); t.Hand(0, "4C 5C"); },
         [](CanastaTest& t) { Opened(t); }},
        {"a meld not valid", Move::Discard, "4C", 0, 2,
         [](CanastaTest& t) { Opened(t); t.Meld(0, KING, "KC KD"); t.Hand(0, "4C 5C"); },
         [](CanastaTest& t) { t.Meld(0, KING, "KC KD KH"); }},
        // The rule the refusal states: two naturals at least, and as many wild cards as three.
        {"one natural with two wild cards", Move::Discard, "4C", 0, 2,
         [](CanastaTest& t) { Opened(t); t.Meld(0, KING, "KC 2C JoC"); t.Hand(0, "4C 5C"); },
         [](CanastaTest& t) { t.Meld(0, KING, "KC KD 2C JoC"); }},
        {"two naturals with four wild cards", Move::Discard, "4C", 0, 2,
         [](CanastaTest& t) { Opened(t); t.Meld(0, KING, "KC KD 2C 2D 2H JoC"); t.Hand(0, "4C 5C"); },
         [](CanastaTest& t) { t.Meld(0, KING, "KC KD 2C 2D JoC"); }},
        {"two black threes", Move::Discard, "4C", 0, 3,
         [](CanastaTest& t) { Opened(t); t.Meld(0, 2, "3C 3S"); t.Hand(0, "4C 5C"); },
         [](CanastaTest& t) { t.Meld(0, 2, "3C 3S 3C 3S"); }},
        {"three black threes and two cards", Move::Discard, "4C", 0, 3,
         [](CanastaTest& t) { Opened(t); t.Meld(0, 2, "3C 3S 3S"); t.Hand(0, "4C 5C"); },
         [](CanastaTest& t) { t.Hand(0, "4C 5C 6C"); }},
        {"out by discard without a canasta", Move::Discard, "4C", 0, 4,
         [](CanastaTest& t) { Opened(t); t.Meld(0, KING, "KC KD KH"); t.Hand(0, "4C"); },
         [](CanastaTest& t) { Canasta(t); }},
        {"a fourth wild card", Move::Meld, "2S", KING, 5,
         [](CanastaTest& t) { Opened(t); t.Meld(0, KING, "KC KD KH KS 2C 2D JoC"); t.Hand(0, "2S 4C 5C"); },
         [](CanastaTest& t) { t.Meld(0, KING, "KC KD KH KS 2C 2D"); }},
        {"out by meld below the minimum", Move::Meld, "KS", KING, 6,
         [](CanastaTest& t) { t.R().initialMeldMinimum[0] = 120; t.Meld(0, KING, "KC KC KD KD KH KH"); t.Hand(0, "KS"); },
         [](CanastaTest& t) { t.R().initialMeldMinimum[0] = 50; }},
        {"out by meld with a meld not valid", Move::Meld, "KS", KING, 7,
         [](CanastaTest& t) { Opened(t); t.Meld(0, KING, "KC KC KD KD KH KH"); t.Meld(0, QUEEN, "QC QD"); t.Hand(0, "KS"); },
         [](CanastaTest& t) { t.Meld(0, QUEEN, "QC QD QH"); }},
        {"out by meld without a canasta", Move::Meld, "KS", KING, 8,
         [](CanastaTest& t) { Opened(t); t.Meld(0, KING, "KC KD"); t.Hand(0, "KS"); },
         [](CanastaTest& t) { t.R().seats[0].takingPile = 1; t.Pile("4C 5C"); }},
        {"a wild card on the pile", Move::Pile, "2C", 0, 9,
         [](CanastaTest& t) { t.Pile("4C 2C"); t.Hand(0, "2D 2H JoC 5C 6C"); },
         [](CanastaTest& t) { t.Pile("2C 4C"); t.Hand(0, "4D 4H 5C 6C 7C"); }, "4C"},
        {"a black three on the pile", Move::Pile, "3C", 0, 10,
         [](CanastaTest& t) { t.Pile("3C"); t.Hand(0, "3S 3S 5C 6C 7C"); },
         [](CanastaTest& t) { t.Pile("3C 4C"); t.Hand(0, "4D 4H 5C 6C 7C"); }, "4C"},
        {"one natural and a wild card before the initial meld", Move::Pile, "4C", 0, 11,
         [](CanastaTest& t) { t.Pile("4C"); t.Hand(0, "4D 2C 5C 6C"); },
         [](CanastaTest& t) { Opened(t); }},
        {"one natural and a wild card for a frozen pile", Move::Pile, "4C", 0, 12,
         [](CanastaTest& t) { Opened(t); t.Pile("2S 4C"); t.Hand(0, "4D 2C 5C 6C"); },
         [](CanastaTest& t) { t.Pile("5S 4C"); }},
        {"no way to meld the top card", Move::Pile, "4C", 0, 13,
         [](CanastaTest& t) { Opened(t); t.Pile("4C"); t.Hand(0, "5C 6C 7C"); },
         [](CanastaTest& t) { t.Meld(0, FOUR, "4D 4H 4S"); }},
        {"a small new meld would leave too few cards", Move::Pile, "4C", 0, 14,
         [](CanastaTest& t) { Opened(t); t.Pile("4C"); t.Hand(0, "4D 4H"); },
         [](CanastaTest& t) { t.Hand(0, "4D 4H 5C 6C 7C"); }},
        {"the last card on a short meld", Move::Pile, "4C", 0, 14,
         [](CanastaTest& t) { Opened(t); t.Pile("4C"); t.Hand(0, "5C"); t.Meld(0, FOUR, "4D 4H 4S"); },
         [](CanastaTest& t) { t.Meld(0, FOUR, "4D 4H 4S 4D 4H 4S"); }},
        {"the partner said yes", Move::Discard, "4C", 0, 15,
         [](CanastaTest& t) { Opened(t); Canasta(t); t.Hand(0, "4C 5C"); t.R().seats[0].partnerAnswer = 1; },
         [](CanastaTest& t) { t.R().seats[0].partnerAnswer = -1; }},
        {"the partner said no: the last card", Move::Discard, "4C", 0, 16,
         [](CanastaTest& t) { Opened(t); Canasta(t); t.Hand(0, "4C"); t.R().seats[0].partnerAnswer = 0; },
         [](CanastaTest& t) { t.R().seats[0].partnerAnswer = -1; }},
        {"the partner said no: melding down to one card", Move::Meld, "KS", KING, 17,
         [](CanastaTest& t) { Opened(t); t.Meld(0, KING, "KC KD KH"); t.Hand(0, "KS 4C"); t.R().seats[0].partnerAnswer = 0; },
         [](CanastaTest& t) { t.R().seats[0].partnerAnswer = -1; }},
        {"discarding while a frozen pile is half taken", Move::Discard, "4C", 0, 12,
         [](CanastaTest& t) {
             Opened(t);
             t.Meld(0, FIVE, "5H 5S 5S");
             t.Pile("2S 6C");
             t.Hand(0, "4C 7D");
             // The position lies in the middle of a pick-up: 2S keeps the rest of the pile frozen,
             // and one natural five has been played where two are needed. The neighbour differs in
             // that count alone.
             t.R().seats[0].takingPile = 1;
             t.R().pileRank = FIVE;
             t.R().seats[0].pileRankPlayed = 1;
         },
         [](CanastaTest& t) { t.R().seats[0].pileRankPlayed = 2; }},
    };
    for (const LegalCase& c : cases) {
        // The table starts again for each case, since melds, flags and a partner's answer would
        // otherwise carry over into the next one.
        state->StartNewHand();
        Turn(0);
        c.refused(*this);
        // The value -1 is no answer of the move tests, so a call that left code unwritten would be
        // caught.
        int code = -1;
        EXPECT_FALSE(Ask(*this, c, c.card, code)) << c.name;
        EXPECT_EQ(code, c.code) << c.name;
        // Works on the refused position without a new hand. Meld, Hand and Pile replace what lay
        // there, so a neighbour can also take cards away, as when three wild cards on the kings
        // become two.
        c.allowedBy(*this);
        code = -1;
        EXPECT_TRUE(Ask(*this, c, c.allowedCard ? c.allowedCard : c.card, code)) << c.name << " (allowed), refused with " << code;
        EXPECT_EQ(code, 0) << c.name;
    }
    // A refusal is an ordinary answer to a question about a move; asserts are kept for a wrong
    // seat or card, as the next test shows.
    EXPECT_EQ(canastaAssertsSeen, 0);
}

TEST_F(CanastaTest, AWrongSeatOrCardAssertsAndAnswersNoWithoutACode)
{
    state->StartNewHand();
    Turn(0);
    Hand(0, "4C 5C");
    Hand(1, "4D 5D");
    int code = -1;
    EXPECT_FALSE(state->CanDiscard(1, Card("4D"), code));
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(state->CanPlayToMeld(0, Card("6C"), SIX, code));
    EXPECT_FALSE(state->CanTakePile(0, HIDDEN_CARD, code));
    EXPECT_EQ(code, 0);
    // One assert for each of the three calls. Code 0 here means that no reason was given, not that
    // the move is allowed, so a caller has to look at the returned value first.
    EXPECT_EQ(canastaAssertsSeen, 3);
}

TEST_F(CanastaTest, BlackThreesGoDownOnlyWhenGoingOut)
{
    // Starts each position afresh with seat 0 on turn and a canasta down, the state in which going
    // out is possible.
    auto position = [this](const char* hand) {
        state->StartNewHand();
        Turn(0);
        R().hasInitialMeld[0] = 1;
        Canasta(*this);
        Hand(0, hand);
    };
    // Three threes to meld and the 4D left for the discard, so the hand empties.
    position("3C 3S 3C 4D");
    EXPECT_TRUE(state->CanMeldBlackThrees(0));
    position("3C 3S 3C 4D 5D");
    EXPECT_FALSE(state->CanMeldBlackThrees(0)) << "two cards besides the threes";
    position("3C 3S 4D");
    EXPECT_FALSE(state->CanMeldBlackThrees(0)) << "only two threes";
    position("3C 3S 3C 4D");
    R().seats[0].hasDrawn = 0;
    EXPECT_FALSE(state->CanMeldBlackThrees(0)) << "not drawn yet";
    position("3C 3S 3C 4D");
    Meld(0, KING, "KC KD KH");
    EXPECT_FALSE(state->CanMeldBlackThrees(0)) << "no canasta";
    position("3C 3S 3C 4D");
    Turn(1);
    EXPECT_FALSE(state->CanMeldBlackThrees(1)) << "a computer player";
    // With a black three already in slot 2, a computer seat is allowed the meld, although it was
    // refused just before.
    Meld(1, 2, "3C");
    EXPECT_TRUE(state->CanMeldBlackThrees(1)) << "black threes already down";
}

TEST_F(CanastaTest, AFrozenPileIsPickedUpAfterTwoNaturalsOfItsRank)
{
    state->StartNewHand();
    Turn(0);
    R().hasInitialMeld[0] = 1;
    Meld(0, FIVE, "5H 5S 5S");
    Pile("2S 6C");
    R().seats[0].takingPile = 1;
    R().pileRank = FIVE;
    R().seats[0].pileRankPlayed = 1;
    EXPECT_FALSE(state->MayPickUpPile(0));
    R().seats[0].pileRankPlayed = 2;
    EXPECT_TRUE(state->MayPickUpPile(0));
    // Without a wild card in the pile the count no longer matters: the three fives down are enough
    // even at 0.
    R().seats[0].pileRankPlayed = 0;
    Pile("4S 6C");
    EXPECT_TRUE(state->MayPickUpPile(0)) << "a pile that is not frozen";
    // The initial meld is a condition of its own and holds for a pile that is not frozen too.
    R().hasInitialMeld[0] = 0;
    EXPECT_FALSE(state->MayPickUpPile(0));
}

TEST_F(CanastaTest, AComputerGoingOutBeforeTheHumanMovesEndsTheHand)
{
    state->StartNewHand();
    // Three seats hold one card each and seat 1 holds none, which with seven kings down counts as
    // going out.
    Hand(0, "4C");
    Hand(2, "4D");
    Hand(3, "4H");
    Meld(1, KING, "KC KC KD KD KH KH KS");
    EXPECT_TRUE(state->IsNothingAtStake());
    EXPECT_TRUE(state->IsHandOver());
    // Three kings are no canasta, so seat 1's empty hand alone does not end the hand.
    Meld(1, KING, "KC KC KD");
    EXPECT_FALSE(state->IsHandOver()) << "out without a canasta";
    // The stock running out ends the hand by itself, with no canasta needed.
    R().handEndedByStock = 1;
    EXPECT_TRUE(state->IsHandOver());
}

}  // namespace
