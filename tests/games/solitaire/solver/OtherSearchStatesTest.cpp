// The Canfield, FreeCell and Golf greedy players on hand-laid positions, and their play-outs over
// seeded decks.
#include "SolverSupport.h"
#include "games/solitaire/solver/BristolSearchState.h"
#include "games/solitaire/solver/CanfieldSearchState.h"
#include "games/solitaire/solver/EagleSearchState.h"
#include "games/solitaire/solver/EightSearchState.h"
#include "games/solitaire/solver/FourFreeSearchState.h"
#include "games/solitaire/solver/GolfSearchState.h"
#include "games/solitaire/solver/PenguinSearchState.h"
#include "games/solitaire/solver/SeahavenSearchState.h"
#include "games/solitaire/solver/SolSearchStates.h"

#include <memory>

using namespace solver_test;

namespace {

using SearchStatesTest = SolverTest;
using CF = CanfieldSearchState;
using FC = FourFreeSearchState;
using G = GolfSearchState;
using SH = SeahavenSearchState;
using E = EightSearchState;
using P = PenguinSearchState;
using EA = EagleSearchState;
using B = BristolSearchState;

// Columns 1 and 3 are the empty ones, and the reserve's 3C must go to the lower of them.
// ChooseMove fills in a move without making it, so the checks that follow still ask about the
// position as laid.
TEST_F(SearchStatesTest, CanfieldRefillsFromTheReserveFirstAndBuildsRoundTheCorner)
{
    auto k = std::make_unique<CF>();
    k->Reset(13, false);
    ClearPiles(*k, 1, 11);
    // The base rank is a field of its own and is set by hand to agree with the foundation laid
    // below, which starts with the 5C.
    k->state.baseRank = 5;
    LayPile(*k, CF::kReserve, "9D 3C");
    LayPile(*k, CF::kFirstHand, "AS");
    LayPile(*k, CF::kFirstHand + 2, "2H");
    // Nine cards, five up to king, make the ace the next card due; ending at the king is what puts
    // the wrap to the test.
    LayPile(*k, CF::kFirstFoundation, "5C 6C 7C 8C 9C TC JC QC KC");
    LayPile(*k, CF::kStock, "4D");
    SolSearchMove m;
    ASSERT_TRUE(k->ChooseMove(m));
    EXPECT_EQ(m.from, CF::kReserve);
    EXPECT_EQ(m.to, CF::kFirstHand + 1) << "the first empty column, before anything else";
    // The foundations wrap from king to ace; empty ones take only the base rank; a king lies
    // on an ace.
    EXPECT_TRUE(k->CanPlayOnFoundation(C("AC"), CF::kFirstFoundation));
    EXPECT_TRUE(k->CanPlayOnFoundation(C("5D"), CF::kFirstFoundation + 1));
    // An ace fits the pile that stands at its king but not an empty pile, which waits for a five.
    EXPECT_FALSE(k->CanPlayOnFoundation(C("AD"), CF::kFirstFoundation + 1));
    // The first argument is the card to move, the second the card it would lie on. KH on AS
    // changes colour and passes; KS on AS goes round the corner just as well but is black on
    // black.
    EXPECT_TRUE(CF::FollowsOnHand(C("KH"), C("AS")));
    EXPECT_FALSE(CF::FollowsOnHand(C("KS"), C("AS")));
    EXPECT_EQ(coinsFlipped, 0);
}

// The column 9H 8S 7D is one run from its bottom card up, beside a 9D that wants a black eight.
// Both passes ask about the same two columns, so a different answer comes from the option alone.
TEST_F(SearchStatesTest, CanfieldWholePilesOnlyNeverMovesAMiddleRun)
{
    auto k = std::make_unique<CF>();
    for (bool whole : {false, true}) {
        k->Reset(10, whole);
        // Each pass deals afresh through Reset, so ids 1 to 11 are emptied again; the option given
        // to Reset has to outlast this.
        ClearPiles(*k, 1, 11);
        k->state.baseRank = 2;
        LayPile(*k, CF::kFirstHand, "9H 8S 7D");
        LayPile(*k, CF::kFirstHand + 1, "9D");
        LayPile(*k, CF::kFirstHand + 2, "3S");
        LayPile(*k, CF::kFirstHand + 3, "JD");
        // MovableCard names the lowest card of the part that would move. If part of a column may
        // go, the 8S leads with the 7D on it and fits the 9D. If only whole columns may go, the 9H
        // would have to lead, and a nine does not fit on a nine.
        EXPECT_EQ(k->MovableCard(CF::kFirstHand, CF::kFirstHand + 1), whole ? EMPTY_CARD : C("8S")) << whole;
    }
}

TEST_F(SearchStatesTest, CanfieldTurnsThreeAndTheCoinDecidesTheTurnBack)
{
    auto k = std::make_unique<CF>();
    k->Reset(10, false);
    ClearPiles(*k, 1, 11);
    k->state.baseRank = 2;
    LayPile(*k, CF::kStock, "4D 5D");
    // The four kings leave no column empty and none of them takes the 4D. With base rank 2 the 4D
    // cannot start a foundation either, so turning the flip back is all that remains.
    LayPile(*k, CF::kFirstHand, "KS");
    LayPile(*k, CF::kFirstHand + 1, "KH");
    LayPile(*k, CF::kFirstHand + 2, "KC");
    LayPile(*k, CF::kFirstHand + 3, "KD");
    // One move turns up to three cards. The stock has two and both go in this single step, the 5D
    // first, which leaves the 4D on top of the flip.
    k->ApplyMove({CF::kStock, CF::kFlip});
    EXPECT_EQ(PileText(*k, CF::kFlip), "5D 4D");
    // The stock empty: a coin saying yes turns the flip back before anything else.
    coins = {1};
    SolSearchMove m;
    ASSERT_TRUE(k->ChooseMove(m));
    EXPECT_EQ(m.from, CF::kFlip);
    EXPECT_EQ(m.to, CF::kStock);
    EXPECT_EQ(coinsFlipped, 1);
    // The chosen move has not been applied, so the two cards are still on the flip when this is
    // asked.
    EXPECT_FALSE(k->IsStuck()) << "the flip can still be turned back";
}

// Column 0 is the one with something to gain, an ace under two cards. The other seven hold one
// card each and serve as targets or as columns that must stay put.
TEST_F(SearchStatesTest, FreeCellTakesTheCheapestUsefulMoveAndLeavesUselessOnes)
{
    auto k = std::make_unique<FC>();
    k->Reset();
    ClearPiles(*k, 1, 16);
    // The ace lies two below the top of column 0: moving the 9 and then the 4 frees it.
    LayPile(*k, FC::kFirstHand, "AH 4C 9S");
    // The TH takes the 9S and the 5H in the next column takes the 4C, so both cards above the ace
    // have somewhere to go.
    LayPile(*k, FC::kFirstHand + 1, "TH");
    LayPile(*k, FC::kFirstHand + 2, "5H");
    LayPile(*k, FC::kFirstHand + 3, "KD");
    LayPile(*k, FC::kFirstHand + 4, "KS");
    LayPile(*k, FC::kFirstHand + 5, "KC");
    LayPile(*k, FC::kFirstHand + 6, "KH");
    LayPile(*k, FC::kFirstHand + 7, "QC");
    i32 cost = 0;
    // The cost comes back through the last argument and counts the cards lying on the ace, 9S and
    // 4C, hence 2. Calls that need just the yes or no pass nullptr.
    EXPECT_TRUE(k->IsUsefulHandMove(FC::kFirstHand, FC::kFirstHand + 1, &cost));
    EXPECT_EQ(cost, 2);
    coins = {0};
    SolSearchMove m;
    ASSERT_TRUE(k->ChooseMove(m));
    EXPECT_EQ(m.from, FC::kFirstHand);
    EXPECT_EQ(m.to, FC::kFirstHand + 1) << "a column move before a cell move of equal cost";
    // The last card of a column is never moved just to empty it.
    EXPECT_FALSE(k->IsUsefulHandMove(FC::kFirstHand + 7, FC::kFirstHand + 3, nullptr));
    // The cells are empty, so there is room for the QC, and a black queen would also have fitted
    // the KD. Both moves are refused because the QC is the one card of its column.
    EXPECT_FALSE(k->IsUsefulCellMove(FC::kFirstHand + 7, FC::kFirstCell, nullptr));
}

// Column 0 is laid as in the test before, but now the cells are full and the 4C has to find a
// column. The same move is asked about twice, with one column changed in between.
TEST_F(SearchStatesTest, FreeCellWithoutAFreeCellNeedsAPlaceForTheFirstCardLaidBare)
{
    auto k = std::make_unique<FC>();
    k->Reset();
    ClearPiles(*k, 1, 16);
    // Four kings occupy the four cells. The KD turns up again in the columns below, because a
    // hand-laid position need not be a full deck.
    for (i32 r = 0; r < 4; ++r)
        LayPile(*k, FC::kFirstCell + r, r == 0 ? "KC" : r == 1 ? "KD" : r == 2 ? "KH" : "KS");
    LayPile(*k, FC::kFirstHand, "AH 4C 9S");
    LayPile(*k, FC::kFirstHand + 1, "TH");
    LayPile(*k, FC::kFirstHand + 2, "QS");
    // A card on each of columns 3 to 7 rules out an empty column, and neither a king nor the QS
    // takes the 4C.
    for (i32 h = 3; h < 8; ++h)
        LayPile(*k, FC::kFirstHand + h, "KD");
    // Nothing takes the 4C once the 9S has gone: not useful.
    EXPECT_FALSE(k->IsUsefulHandMove(FC::kFirstHand, FC::kFirstHand + 1, nullptr));
    // Laying replaces what column 3 held. Its 5D takes the 4C once the 9S has gone to the TH, so
    // the same move becomes useful.
    LayPile(*k, FC::kFirstHand + 3, "5D");
    i32 cost = 0;
    EXPECT_TRUE(k->IsUsefulHandMove(FC::kFirstHand, FC::kFirstHand + 1, &cost));
    EXPECT_EQ(cost, 2);
}

// Foundations that are empty, at KH and at 5H are tried in turn. The second flag of Reset closes a
// king to further cards, so the QS is accepted on the KH before that Reset and refused after it.
TEST_F(SearchStatesTest, GolfFollowsRanksWithoutWrapAndOnlyWinsWithTheStockPlayed)
{
    auto k = std::make_unique<G>();
    k->Reset(false, false);
    ClearPiles(*k, 1, 9);
    EXPECT_TRUE(k->CanPlayOnFoundation(C("7S"))) << "the empty foundation takes any card";
    LayPile(*k, G::kFoundation, "KH");
    EXPECT_TRUE(k->CanPlayOnFoundation(C("QS")));
    // The ace could follow the king only by going round the corner, which these runs do not do.
    EXPECT_FALSE(k->CanPlayOnFoundation(C("AS")));
    k->Reset(false, true);
    ClearPiles(*k, 1, 9);
    LayPile(*k, G::kFoundation, "KH");
    EXPECT_FALSE(k->CanPlayOnFoundation(C("QS"))) << "nothing on a king";
    LayPile(*k, G::kFoundation, "5H");
    // Both column tops fit the 5H, the 4C from below and the 6D from above. After the 4C the 3C
    // under it can follow at once, while after the 6D the 9D cannot; that difference has to settle
    // the choice.
    LayPile(*k, G::kFirstHand, "3C 4C");
    LayPile(*k, G::kFirstHand + 1, "9D 6D");
    LayPile(*k, G::kStock, "2S");
    SolSearchMove m;
    ASSERT_TRUE(k->ChooseMove(m));
    EXPECT_EQ(m.from, G::kFirstHand) << "the four keeps the three to follow";
    EXPECT_EQ(coinsFlipped, 0);
    EXPECT_FALSE(k->IsWon());
}

TEST_F(SearchStatesTest, GolfSixBySixLeavesTheSeventhColumnEmpty)
{
    FixedRules rules;
    rules.bits = 0x1;
    auto k = std::make_unique<G>();
    // The state is given a pointer to the rules, so they must live as long as it plays. Declared
    // first, they are destroyed last.
    k->rules = &rules;
    k->PlayRandomDeal();
    EXPECT_EQ(k->state.sixBySix, 1);
    // Six columns of six use 36 cards. In Golf a column gives cards away and gets none, so an
    // empty seventh column after the play-out was also empty at the deal.
    EXPECT_EQ(k->state.hands[6].Size(), 0);
    EXPECT_LE(k->lastTurns, 52);
}

TEST_F(SearchStatesTest, SeaHavenTakesOnlyKingsIntoEmptyColumnsAndRecordsItsCellsLast)
{
    auto k = std::make_unique<SH>();
    CardCode order[52];
    // Lays out all 52 cards suit by suit: index 0 is rank 1 of suit 1, index 13 rank 1 of suit 2,
    // index 51 rank 13 of suit 4. As no card repeats, a recorded card shows which index it came
    // from.
    for (i32 i = 0; i < 52; ++i)
        order[i] = MakeCard(i % 13 + 1, i / 13 + 1);
    k->PlayDeal(order);
    // Dealt column by column, recorded row by row, the two cell cards last.
    EXPECT_EQ(k->recordedDeal[0], order[0]);
    // With ten columns of five, row r of column c is dealt from order[5c + r] and recorded at 10r
    // + c. Entry 1 is thus the first card of column 1, order[5], and entry 10 the second card of
    // column 0, order[1].
    EXPECT_EQ(k->recordedDeal[1], order[5]);
    EXPECT_EQ(k->recordedDeal[10], order[1]);
    EXPECT_EQ(k->recordedDeal[50], order[50]);
    EXPECT_EQ(k->recordedDeal[51], order[51]);
    // PlayDeal has played the cards out, so the hand-laid part starts from a new Reset.
    k->Reset();
    ClearPiles(*k, 1, 18);
    EXPECT_TRUE(k->CanPlaceOnHand(C("KD"), SH::kFirstHand));
    EXPECT_FALSE(k->CanPlaceOnHand(C("QD"), SH::kFirstHand));
    LayPile(*k, SH::kFirstHand, "9D");
    EXPECT_TRUE(k->CanPlaceOnHand(C("8D"), SH::kFirstHand));
    EXPECT_FALSE(k->CanPlaceOnHand(C("8S"), SH::kFirstHand)) << "in suit, not by colour";
    // Four empty cells and a column whose only ace is its bottom card: a cell move of cost 4.
    LayPile(*k, SH::kFirstHand + 1, "AS 7C 3H JD 5C");
    // Copies of the 2H block the other eight columns. Building is in suit, so a 2H takes no card
    // but the ace of hearts, and nothing lying on the AS can go to a column.
    for (i32 h = 2; h < 10; ++h)
        LayPile(*k, SH::kFirstHand + h, "2H");
    i32 cost = 0;
    // The cards on the ace are 7C, 3H, JD and 5C, exactly as many as there are empty cells.
    EXPECT_TRUE(k->IsUsefulCellMove(SH::kFirstHand + 1, SH::kFirstCell, &cost));
    EXPECT_EQ(cost, 4);
    SolSearchMove m;
    ASSERT_TRUE(k->ChooseMove(m));
    EXPECT_EQ(m.from, SH::kFirstHand + 1);
    EXPECT_EQ(m.to, SH::kFirstCell);
    EXPECT_EQ(coinsFlipped, 0) << "SeaHaven tosses no coin";
}

TEST_F(SearchStatesTest, EightDealsByItsOptionsAndKeepsEmptyColumnsForKingsWhenAsked)
{
    FixedRules rules;
    auto k = std::make_unique<E>();
    k->rules = &rules;
    // Bit 0x2 asks for six cards to a column. Each pass checks that the play-out picked it up,
    // then deals again with Reset to count the piles before a card has moved.
    for (u32 bits : {0x0u, 0x2u}) {
        rules.bits = bits;
        k->PlayRandomDeal();
        EXPECT_EQ(k->state.sixPerHand, (bits & 0x2) ? 1 : 0);
        const bool six = bits & 0x2;
        k->Reset(false, six);
        // Eight columns of six make 48, and the four cards over start in the reserves. Without the
        // option the columns take all 52, four of them seven cards and four of them six.
        i32 held = 0;
        for (const SolStack& r : k->state.reserves)
            held += r.Size();
        EXPECT_EQ(held, six ? 4 : 0) << bits;
        EXPECT_EQ(k->state.hands[0].Size(), six ? 6 : 7);
        EXPECT_EQ(k->state.hands[7].Size(), 6);
    }
    // The first argument keeps empty columns for kings: the QH is refused here and accepted after
    // the Reset with false further down.
    k->Reset(true, false);
    ClearPiles(*k, 1, 20);
    EXPECT_FALSE(k->CanPlaceOnHand(C("QH"), E::kFirstHand));
    EXPECT_TRUE(k->CanPlaceOnHand(C("KH"), E::kFirstHand));
    k->Reset(false, false);
    ClearPiles(*k, 1, 20);
    EXPECT_TRUE(k->CanPlaceOnHand(C("QH"), E::kFirstHand));
    // A cell's card enters the lowest column that takes it when nothing else is found.
    LayPile(*k, E::kFirstCell + 2, "7S");
    // The kings in the other columns take no 7S, so column 3 is the one place for the cell's card.
    for (i32 h = 0; h < 8; ++h)
        LayPile(*k, E::kFirstHand + h, h == 3 ? "" : "KD");
    SolSearchMove m;
    ASSERT_TRUE(k->ChooseMove(m));
    EXPECT_EQ(m.from, E::kFirstCell + 2);
    EXPECT_EQ(m.to, E::kFirstHand + 3);
}

TEST_F(SearchStatesTest, PenguinStartsThreeFoundationsFromTheBaseRankAndMovesRunsInSuit)
{
    auto k = std::make_unique<P>();
    // The first four cards share a rank: three start foundations, the fourth heads column 0.
    CardCode order[52];
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s)
        order[n++] = MakeCard(5, s);
    // The index runs on from 4, and leaving out rank 5 gives 4 + 48 = 52 cards. A five dealt twice
    // would fail the whole-deck check below.
    for (i32 s = 1; s <= 4; ++s)
        for (i32 r = 1; r <= 13; ++r)
            if (r != 5)
                order[n++] = MakeCard(r, s);
    k->Reset(false, true, order);
    EXPECT_EQ(k->state.baseRank, 5);
    // The starters fill foundations 0 to 2 in the order dealt, so foundation 2 shows suit 3. The
    // fourth five is the bottom card of column 0, and its own foundation stays empty until it is
    // freed.
    EXPECT_EQ(k->state.foundations[2].Top(), MakeCard(5, 3));
    EXPECT_EQ(k->state.foundations[3].Size(), 0);
    EXPECT_EQ(k->state.hands[0].cards[0], MakeCard(5, 4));
    k->RecordDeal();
    // The starters are recorded after the 49 column cards, in entries 49 to 51.
    EXPECT_EQ(k->state.dealOrder[49], MakeCard(5, 1));
    EXPECT_TRUE(HoldsEveryCardOnce(*k, 1, 18));
    // Round the corner: 5 .. king, then ace .. 4; a king lies on an ace of its suit.
    ClearPiles(*k, 1, 18);
    LayPile(*k, P::kFirstFoundation, "5H 6H 7H 8H 9H TH JH QH KH");
    EXPECT_TRUE(k->CanPlayOnFoundation(C("AH"), P::kFirstFoundation));
    EXPECT_TRUE(k->CanPlayOnFoundation(C("5S"), P::kFirstFoundation + 1));
    EXPECT_FALSE(k->CanPlayOnFoundation(C("AS"), P::kFirstFoundation + 1));
    // 2S, AS and KS fall in suit round the corner, and the 3D under them is of another suit and
    // ends the run. The 2S is therefore the card that has to fit the 3S.
    LayPile(*k, P::kFirstHand, "3D 2S AS KS");
    LayPile(*k, P::kFirstHand + 1, "3S");
    EXPECT_EQ(k->MovableCard(P::kFirstHand, P::kFirstHand + 1), C("2S")) << "the run 2-A-K moves as one";
    // Without the restriction any card enters an empty column; with it only a four.
    EXPECT_TRUE(k->CanPlaceOnHand(C("9C"), P::kFirstHand + 2));
    // Setting the field turns the rule on without a new deal. The rank let in is the one just
    // under the base rank, here 4 under 5, which is also the last rank a foundation takes.
    k->state.restrictEmpty = 1;
    EXPECT_FALSE(k->CanPlaceOnHand(C("9C"), P::kFirstHand + 2));
    EXPECT_TRUE(k->CanPlaceOnHand(C("4C"), P::kFirstHand + 2));
}

TEST_F(SearchStatesTest, PenguinMovesARunOnlyWholeOrItsTopCardAloneAsTheTableDoes)
{
    auto k = std::make_unique<P>();
    k->Reset(false, false);
    ClearPiles(*k, 1, 18);
    k->state.baseRank = 5;
    const i32 from = P::kFirstHand, empty = P::kFirstHand + 1;
    struct Case {
        bool restrict;
        const char* column;
        const char* moving;
    };
    // In the last case the run is the four diamonds, since the AH under them differs in suit, and
    // so the 8D leads.
    const Case cases[] = {
        {false, "9C 5S 4S 3S", "5S"},   // the whole run, not two cards lifted off it
        {true, "9C 5S 4S 3S", "--"},    // a four may go, but it lies on its five: nothing moves
        {true, "9C 4S 3S", "4S"},       // the run's lowest card is the four: the run goes
        {true, "9C 7D 4S", "4S"},       // a single four
        {false, "8H AH 8D 7D 6D 5D", "8D"},
    };
    // MovableCard answers without moving a card, so the target column stays empty from case to
    // case and the source column is all that is laid again.
    for (const Case& c : cases) {
        k->state.restrictEmpty = c.restrict ? 1 : 0;
        LayPile(*k, from, c.column);
        const CardCode moving = k->MovableCard(from, empty);
        EXPECT_EQ(moving ? Name(moving) : std::string("--"), c.moving) << c.column << " " << c.restrict;
    }
    // Onto a card only the run's lowest card can fit, and a top card alone still goes.
    k->state.restrictEmpty = 0;
    // The 6S fits the 7S and brings 5S and 4S along; the 4S on top could not go there by itself.
    LayPile(*k, from, "9C 6S 5S 4S");
    LayPile(*k, empty, "7S");
    EXPECT_EQ(k->MovableCard(from, empty), C("6S"));
    LayPile(*k, empty, "5H");
    // The 4H does not continue the 6S, so it is a run of one, and the 5H takes it.
    LayPile(*k, from, "9C 6S 4H");
    EXPECT_EQ(k->MovableCard(from, empty), C("4H"));
}

TEST_F(SearchStatesTest, EagleWingsHoldThreeAndTheStockComesRoundOnce)
{
    auto k = std::make_unique<EA>();
    k->Reset(true);
    // The reserve's 17, the stock's 26, one card on each of the eight wings and the foundation's
    // first card make 52.
    EXPECT_EQ(k->state.reserve.Size(), 17);
    EXPECT_EQ(k->state.stock.Size(), 26);
    k->RecordDeal();
    // The record holds the wings in entries 0 to 7, the foundation's first card in 8, the reserve
    // from its bottom in 9 to 25, and the stock from its top down from 26 on.
    EXPECT_EQ(k->state.dealOrder[8], k->state.foundations[0].cards[0]);
    EXPECT_EQ(k->state.dealOrder[9], k->state.reserve.cards[0]);
    EXPECT_EQ(k->state.dealOrder[26], k->state.stock.Top());
    ClearPiles(*k, 1, 15);
    k->state.baseRank = 9;
    LayPile(*k, EA::kFirstFoundation, "9S TS JS QS KS");
    EXPECT_TRUE(k->CanPlayOnFoundation(C("AS"), EA::kFirstFoundation));
    // The 6H fits the 7H on wing 1 and on wing 2 alike, so room decides: two cards joined to one
    // make three, joined to two they would make four.
    LayPile(*k, EA::kFirstHand, "6H 5H");
    LayPile(*k, EA::kFirstHand + 1, "7H");
    LayPile(*k, EA::kFirstHand + 2, "8C 7H");
    LayPile(*k, EA::kFirstHand + 3, "2D AD KD");
    EXPECT_EQ(k->MovableCard(EA::kFirstHand, EA::kFirstHand + 1), C("6H")) << "two onto a wing of one";
    EXPECT_EQ(k->MovableCard(EA::kFirstHand, EA::kFirstHand + 2), EMPTY_CARD) << "no room for two on two";
    EXPECT_EQ(k->MovableCard(EA::kFirstHand + 1, EA::kFirstHand + 3), EMPTY_CARD) << "a wing of three takes none";
    EXPECT_TRUE(EA::FollowsOnHand(C("KD"), C("AD")));
    // A whole wing onto an empty one is never useful; onto a card always.
    EXPECT_FALSE(k->IsUsefulHandMove(EA::kFirstHand + 1, EA::kFirstHand + 4));
    EXPECT_TRUE(k->IsUsefulHandMove(EA::kFirstHand, EA::kFirstHand + 1));
    // The reserve refills an empty wing before anything else.
    LayPile(*k, EA::kReserve, "9H");
    SolSearchMove m;
    // The first four wings hold cards, which makes wing 4 the empty one. The 9H has the base rank
    // and could start a foundation, yet the refill comes first.
    ASSERT_TRUE(k->ChooseMove(m));
    EXPECT_EQ(m.from, EA::kReserve);
    EXPECT_EQ(m.to, EA::kFirstHand + 4);
    EXPECT_EQ(coinsFlipped, 0);
    // The redeal brings the flip's cards up again in the order first turned.
    ClearPiles(*k, 1, 15);
    LayPile(*k, EA::kStock, "4C 3C 2C");
    // Three single turns put 2C, 3C and 4C on the flip in that order. The redeal then takes the
    // whole flip in one move and reverses it, so the 2C is back on top of the stock.
    for (i32 i = 0; i < 3; ++i)
        k->ApplyMove({EA::kStock, EA::kFlip});
    k->ApplyMove({EA::kFlip, EA::kStock});
    EXPECT_EQ(PileText(*k, EA::kStock), "4C 3C 2C");
    EXPECT_EQ(k->state.numResets, 1);
    EXPECT_TRUE(asserts.empty());
}

TEST_F(SearchStatesTest, BristolPlaysTheLongestRunHomeAndDealsOneCardToEachReserve)
{
    auto k = std::make_unique<B>();
    k->Reset(false, false);
    ClearPiles(*k, 1, 16);
    LayPile(*k, B::kFirstFoundation, "AS");
    LayPile(*k, B::kFirstFoundation + 1, "AH");
    // Both tops go home; column 2's run of three beats column 7's single card.
    LayPile(*k, B::kFirstHand + 2, "4C 3D 2S");
    LayPile(*k, B::kFirstHand + 7, "9C 2H");
    // The run is counted from the top down while the ranks rise by one: 2, 3, 4 gives 3. Under the
    // 2H comes a 9C, so that run ends at 1.
    EXPECT_EQ(k->RunLength(B::kFirstHand + 2), 3);
    EXPECT_EQ(k->RunLength(B::kFirstHand + 7), 1);
    coins = {1};
    SolSearchMove m;
    ASSERT_TRUE(k->ChooseMove(m));
    EXPECT_EQ(m.from, B::kFirstHand + 2);
    EXPECT_EQ(coinsFlipped, 1) << "one coin at every choice";
    // A column's last card never moves to another column; without kings to empty, an empty
    // column takes nothing.
    LayPile(*k, B::kFirstHand, "5D");
    // The 5D would fit the 6S by rank, so the refusal below comes from its being the last card of
    // its column.
    LayPile(*k, B::kFirstHand + 1, "6S");
    EXPECT_FALSE(k->IsUsefulHandMove(B::kFirstHand, B::kFirstHand + 1));
    EXPECT_FALSE(k->CanPlaceOnHand(C("KD"), B::kFirstHand + 3));
    k->state.kingsToEmpty = 1;
    EXPECT_TRUE(k->CanPlaceOnHand(C("KD"), B::kFirstHand + 3));
    EXPECT_FALSE(k->CanPlaceOnHand(C("KD"), B::kFirstHand + 1));
    // A deal from a stock of two fills the reserves from the first.
    LayPile(*k, B::kStock, "7H 8H");
    // The move names the first reserve, but the deal carries on to the next ones while the stock
    // lasts: 8H from the top, then 7H, and nothing for the third.
    k->ApplyMove({B::kStock, B::kFirstFlip});
    EXPECT_EQ(PileText(*k, B::kFirstFlip), "8H");
    EXPECT_EQ(PileText(*k, B::kFirstFlip + 1), "7H");
    EXPECT_EQ(k->state.flips[2].Size(), 0);
    EXPECT_TRUE(asserts.empty());
}

TEST_F(SearchStatesTest, SeededPlayOutsKeepEveryCardAndWinSomeDeals)
{
    // The play-outs run without a scripted coin function, as a fixed list of tosses would not suit
    // thousands of deals.
    SetSolSearchCoin(nullptr);
    struct Case {
        i32 id;
        u32 bits;
        i32 last;  // the highest pile id
        i32 low;
        i32 high;
    };
    // Each case gives game id, option bits, highest pile id and the range of wins allowed in 1000
    // deals, both ends included. Case{8, 0x3, 11, 0, 400} plays game 8 with two option bits set,
    // checks ids 1 to 11 and accepts 0 to 400 wins. The cases with 0x3 demand no win.
    for (const Case c : {Case{8, 0x0, 11, 1, 400}, Case{8, 0x3, 11, 0, 400}, Case{17, 0x0, 16, 1, 100},
                         Case{20, 0x0, 9, 1, 300}, Case{20, 0x3, 9, 0, 300}, Case{28, 0x0, 18, 1, 600},
                         Case{12, 0x0, 20, 1, 900}, Case{12, 0x3, 20, 0, 900}, Case{24, 0x0, 18, 1, 900},
                         Case{24, 0x3, 18, 0, 900}, Case{11, 0x0, 15, 1, 900}, Case{11, 0x1, 15, 1, 900},
                         Case{6, 0x0, 16, 1, 900}, Case{6, 0x3, 16, 0, 900}}) {
        FixedRules rules;
        rules.bits = c.bits;
        std::unique_ptr<SolitaireSearchState> made(MakeSolSearchState(c.id));
        ASSERT_NE(made, nullptr);
        made->rules = &rules;
        // Both generators are seeded anew for each case, so a case's win count does not depend on
        // the cases before it.
        Seed(1);
        std::srand(1);
        i32 won = 0;
        // One state object plays all the deals in a row, so anything left over from one deal would
        // show up in the next.
        for (i32 d = 0; d < 1000; ++d) {
            won += made->PlayRandomDeal() ? 1 : 0;
            ASSERT_NE(made->lastEnd, SolPlayOutEnd::NoMove) << c.id;
            bool whole = false;
            // The deck check is called with the concrete state type, which this chain finds from
            // the base pointer. If no type matches, whole stays false and the assertion below
            // stops the test.
            if (auto* s = dynamic_cast<CF*>(made.get()))
                whole = HoldsEveryCardOnce(*s, 1, c.last);
            else if (auto* f = dynamic_cast<FC*>(made.get()))
                whole = HoldsEveryCardOnce(*f, 1, c.last);
            else if (auto* g = dynamic_cast<G*>(made.get()))
                whole = HoldsEveryCardOnce(*g, 1, c.last);
            else if (auto* sh = dynamic_cast<SH*>(made.get()))
                whole = HoldsEveryCardOnce(*sh, 1, c.last);
            else if (auto* e = dynamic_cast<E*>(made.get()))
                whole = HoldsEveryCardOnce(*e, 1, c.last);
            else if (auto* p = dynamic_cast<P*>(made.get()))
                whole = HoldsEveryCardOnce(*p, 1, c.last);
            else if (auto* ea = dynamic_cast<EA*>(made.get()))
                whole = HoldsEveryCardOnce(*ea, 1, c.last);
            else if (auto* b = dynamic_cast<B*>(made.get()))
                whole = HoldsEveryCardOnce(*b, 1, c.last);
            ASSERT_TRUE(whole) << c.id;
            if (c.id == 17 || c.id == 28 || c.id == 12 || c.id == 24) {
                EXPECT_NE(made->lastEnd, SolPlayOutEnd::GaveUp) << "the cell games count 200 moves as stuck";
            }
            if (c.id == 20) {
                EXPECT_LE(made->lastTurns, 52);
            }
        }
        // The count is printed even when the case passes, which shows how near it lies to the ends
        // of its range.
        std::printf("game %d options %x: %d of 1000 won\n", c.id, c.bits, won);
        EXPECT_GE(won, c.low) << c.id;
        EXPECT_LE(won, c.high) << c.id;
    }
    EXPECT_TRUE(asserts.empty());
}

}  // namespace
