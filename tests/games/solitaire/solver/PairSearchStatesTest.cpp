// The Pyramid, Clock, Nestor and Baroness greedy players on hand-laid positions, and their
// play-outs over seeded decks under every option set.
#include "SolverSupport.h"
#include "games/solitaire/solver/BaronSearchState.h"
#include "games/solitaire/solver/ClockSearchState.h"
#include "games/solitaire/solver/NestorSearchState.h"
#include "games/solitaire/solver/PyramidSearchState.h"
#include "games/solitaire/solver/SolSearchStates.h"

#include <cstring>
#include <memory>
#include <sstream>

using namespace solver_test;

namespace {

using PairStatesTest = SolverTest;
using PY = PyramidSearchState;
using CL = ClockSearchState;
using N = NestorSearchState;
using B = BaronSearchState;

// Lays cards on places of a pile with fixed places ("--" leaves a hole).
void LayPlaces(SolStack& pile, const std::string& cards)
{
    // Clear is given the pile's own type, so a row or a pyramid stays what it was.
    pile.Clear(pile.type);
    std::istringstream words(cards);
    i32 i = 0;
    // The index advances for a hole as well, so a word's position is its place: "-- -- -- 8C" puts
    // the 8C at place 3 and leaves 0 to 2 empty.
    for (std::string word; words >> word; ++i)
        if (word != "--") {
            pile.cards[i] = C(word.c_str());
            pile.faceUp[i] = 1;
        }
}

// Each card once across the given piles, read place by place, plus the cards gone out of play.
bool EveryCardOnce(const std::vector<const SolStack*>& piles, const std::vector<CardCode>& gone = {})
{
    // Suits count from 1 to 4 and ranks from 1 to 13, so row 0 and column 0 stand for no card.
    i32 seen[5][14] = {};
    // The whole capacity is read and not just the first Size() places, because a pile with fixed
    // places can hold cards behind a hole. A card that has left a pile must therefore have been
    // wiped from its slot, or it counts twice.
    for (const SolStack* pile : piles)
        for (i32 i = 0; i < SOL_STACK_CAPACITY; ++i)
            if (const CardCode c = pile->cards[i])
                ++seen[GetSuit(c) & 7][GetRank(c) & 15];
    for (CardCode c : gone)
        ++seen[GetSuit(c) & 7][GetRank(c) & 15];
    // A count of 0 is a lost card and a count of 2 a doubled one; both fail.
    for (i32 suit = 1; suit <= 4; ++suit)
        for (i32 rank = 1; rank <= 13; ++rank)
            if (seen[suit][rank] != 1)
                return false;
    return true;
}

// Reset stores the three options and deals, then the six piles are emptied by id. The caller gets
// a bare table that still plays by the chosen options.
std::unique_ptr<PY> EmptyPyramid(bool clearAll, bool noReserve, bool singleWaste)
{
    auto k = std::make_unique<PY>();
    k->Reset(clearAll, noReserve, singleWaste);
    for (i32 id : {PY::kStock, PY::kPyramid, PY::kFlip, PY::kWaste, PY::kReserve, PY::kFoundation})
        k->Pile(id)->Clear(k->Pile(id)->type);
    return k;
}

TEST_F(PairStatesTest, PyramidDealsTheRowThePyramidAndTheStockAndRecordsThemInThatOrder)
{
    auto k = std::make_unique<PY>();
    struct Case {
        bool noReserve;
        i32 row, stock;
    };
    // The two deals add up to a deck either way: 7 in the row, 28 in the pyramid and 17 in the
    // stock, or no row and 24 in the stock.
    for (const Case c : {Case{false, 7, 17}, Case{true, 0, 24}}) {
        k->Reset(false, c.noReserve, false);
        k->RecordDeal();
        EXPECT_EQ(k->state.stock.Size(), c.stock);
        EXPECT_EQ(k->RowPlaces(), c.row);
        for (i32 p = 0; p < 7; ++p)
            EXPECT_EQ(k->state.reserve.cards[p] != EMPTY_CARD, p < c.row);
        // The row comes first in the record, so the pyramid starts at entry 7, or at entry 0 when
        // there is no row.
        for (i32 p = 0; p < 28; ++p)
            EXPECT_EQ(k->state.dealOrder[c.row + p], k->state.pyramid.cards[p]) << "place " << p;
        // The stock begins right after the pyramid, at entry 35 with the row and at 28 without it.
        EXPECT_EQ(k->state.dealOrder[c.row + 28], k->state.stock.Top()) << "the stock from its top down";
        EXPECT_TRUE(EveryCardOnce({&k->state.stock, &k->state.pyramid, &k->state.reserve}));
        EXPECT_EQ(k->state.reserve.type, SOL_STACK_ROW);
        EXPECT_EQ(k->state.pyramid.type, SOL_STACK_PYRAMID);
    }
    EXPECT_TRUE(asserts.empty());
}

TEST_F(PairStatesTest, PyramidTakesAnExposedKingBeforeAnyPairAndTheLowerPlaceFirst)
{
    auto k = EmptyPyramid(false, false, false);
    // The bottom row only: a pair at 22 and 26, a king at 25, and a waste card that pairs too.
    LayPlaces(k->state.pyramid, "-- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- 3D 6H -- -- KC 7C --");
    // The 7S would pair with the 6H just as the 7C does, which lets the second choice show that a
    // pyramid partner is preferred.
    LayPile(*k, PY::kWaste, "7S");
    PyramidTurn t;
    ASSERT_TRUE(k->ChooseMove(t));
    EXPECT_EQ(t.move1.from, PY::kPyramid);
    EXPECT_EQ(t.move1.index, 25);
    // A king counts 13 by itself, so the turn has no second half, and a from of 0 marks that.
    EXPECT_EQ(t.move2.from, 0) << "a king alone";
    EXPECT_EQ(coinsFlipped, 0) << "the stock is empty and the king comes before the parents' coin";
    k->ApplyMove(t);
    EXPECT_EQ(k->state.numMoves, 1);
    coins = {0};
    ASSERT_TRUE(k->ChooseMove(t));
    EXPECT_EQ(coinsFlipped, 1);
    EXPECT_EQ(t.move1.index, 22) << "the lower place of the pair";
    EXPECT_EQ(t.move2.from, PY::kPyramid) << "a pyramid partner before the waste";
    EXPECT_EQ(t.move2.index, 26);
    k->ApplyMove(t);
    // History entries are counted by card, not by turn: one for the king and two for the pair.
    EXPECT_EQ(k->state.numMoves, 3) << "both halves recorded";
    EXPECT_EQ(PileText(*k, PY::kFoundation), "KC 6H 7C");
    EXPECT_EQ(k->state.pyramid.cards[22], EMPTY_CARD);
    // Taking 6H and 7C leaves holes and shifts nothing, so a place number keeps its meaning
    // through the whole game.
    EXPECT_EQ(k->state.pyramid.cards[21], C("3D")) << "places keep their cards";
    EXPECT_TRUE(asserts.empty());
}

TEST_F(PairStatesTest, PyramidPrefersACardWithTwoParentsOnTheCoin)
{
    auto k = EmptyPyramid(false, true, false);
    // 4C at 21 holds one parent, 9D at 23 two; the two pair with each other.
    LayPlaces(k->state.pyramid, "-- -- -- -- -- -- -- -- -- -- -- -- -- -- -- 2S 5S 8S -- -- -- 4C -- 9D");
    // The bottom row is places 21 to 27 and the row above it 15 to 20. Place 21 lies at the edge
    // under 15 alone, while 23 lies under both 16 and 17.
    EXPECT_EQ(k->NumParents(21), 1);
    EXPECT_EQ(k->NumParents(23), 2);
    EXPECT_FALSE(k->IsExposed(16)) << "one child left covers a card";
    // Place 19 is covered by 25 and 26, and both are empty.
    EXPECT_TRUE(k->IsExposed(19));
    struct Case {
        i32 coin, first;
    };
    // The pair is the same in both cases, 4 + 9 = 13; the toss decides which half is named first.
    // With 1 the card with two parents leads, with 0 the lower place.
    for (const Case c : {Case{1, 23}, Case{0, 21}}) {
        coins = {c.coin};
        // Rewinding the script makes each case start at its own toss.
        coinAt = 0;
        PyramidTurn t;
        ASSERT_TRUE(k->ChooseMove(t));
        EXPECT_EQ(t.move1.index, c.first) << c.coin;
    }
}

TEST_F(PairStatesTest, PyramidTurnsTheStockOntoTheFlipAndTheSingleWasteKeepsEveryCardThere)
{
    for (bool single : {false, true}) {
        auto k = EmptyPyramid(false, true, single);
        // The queen would need an ace, and no two of the cards in play make 13, so each of the
        // three turns has to come from the stock.
        LayPlaces(k->state.pyramid, "QH");
        LayPile(*k, PY::kStock, "2S 3S 4S");
        for (i32 turns = 0; turns < 3; ++turns) {
            PyramidTurn t;
            ASSERT_TRUE(k->ChooseMove(t));
            ASSERT_EQ(t.move1.from, PY::kStock);
            k->ApplyMove(t);
        }
        // The 4S comes up first. Without the single waste each new card pushes the one before it
        // from the flip to the waste, so the flip ends with the 2S and the waste with 4S and 3S;
        // with it all three stay on the flip.
        EXPECT_EQ(PileText(*k, PY::kFlip), single ? "4S 3S 2S" : "2S") << single;
        EXPECT_EQ(PileText(*k, PY::kWaste), single ? "" : "4S 3S") << single;
        // The parents' coin every turn, the stock's own while the waste is empty (two turns).
        EXPECT_EQ(coinsFlipped, single ? 3 : 5) << single;
        // The counter runs on between passes and has to be set back for the second one.
        coinsFlipped = 0;
    }
}

TEST_F(PairStatesTest, PyramidIsWonWhenThePyramidIsClearedUnlessEveryCardMustGo)
{
    for (bool clearAll : {false, true}) {
        auto k = EmptyPyramid(clearAll, false, false);
        // The pyramid is empty and one card is left in the stock, so the answer depends on
        // clearAll alone.
        LayPile(*k, PY::kStock, "5D");
        EXPECT_EQ(k->IsWon(), !clearAll) << "won with the stock left only without clearAll";
        k->state.stock.Clear(SOL_STACK_STOCK);
        // A hole at the row's first place does not make the row empty.
        LayPlaces(k->state.reserve, "-- -- -- 8C");
        EXPECT_EQ(k->IsWon(), !clearAll) << clearAll;
        k->state.reserve.Clear(SOL_STACK_ROW);
        // With the stock, the row and the pyramid all empty, both settings count as won.
        EXPECT_TRUE(k->IsWon());
        LayPlaces(k->state.pyramid, "-- -- -- 8C");
        EXPECT_FALSE(k->IsWon()) << "a pyramid card behind a hole";
    }
}

TEST_F(PairStatesTest, PyramidIsStuckAt400EntriesAndAPairNeedsRoomForBothHalves)
{
    auto k = EmptyPyramid(false, false, false);
    LayPlaces(k->state.pyramid, "-- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- 6H 7C");
    LayPile(*k, PY::kStock, "2S");
    EXPECT_FALSE(k->IsStuck());
    // The stock still has a card to turn and a pair is open, so the number of entries is the one
    // reason left for being stuck.
    k->state.numMoves = PY::kStuckEntries;
    EXPECT_TRUE(k->IsStuck()) << "400 entries end the play-out as lost";
    k->state.stock.Clear(SOL_STACK_STOCK);
    k->state.numMoves = 0;
    EXPECT_FALSE(k->IsStuck()) << "a pair is left";
    // Leaves one free history entry, while a pair needs two.
    k->state.numMoves = SOL_SEARCH_HISTORY - 1;
    const PyramidTurn pair{{PY::kPyramid, PY::kFoundation, 21}, {PY::kPyramid, PY::kFoundation, 22}};
    // The turn is refused as a whole: neither the history nor the cards change, so a pair is not
    // taken apart halfway.
    k->ApplyMove(pair);
    EXPECT_EQ(k->state.numMoves, SOL_SEARCH_HISTORY - 1) << "one free entry takes no pair";
    EXPECT_EQ(k->state.pyramid.cards[21], C("6H"));
    k->state.pyramid.cards[22] = EMPTY_CARD;
    EXPECT_TRUE(k->IsStuck());
    PyramidTurn t;
    // The 6H has lost its partner and the stock is empty, so there is neither a pair to take nor a
    // card to turn.
    EXPECT_FALSE(k->ChooseMove(t));
}

TEST_F(PairStatesTest, PyramidPlaysEveryOptionSetWithoutAViolation)
{
    FixedRules rules;
    auto k = std::make_unique<PY>();
    k->rules = &rules;
    for (u32 set = 0; set < 8; ++set) {
        // The three options sit in bits 1 to 3 of the rules. Set 5, for example, becomes 0xA,
        // which turns on clearAll and singleWaste but not noReserve.
        rules.bits = set << 1;
        i32 won = 0;
        for (i32 deal = 0; deal < 2000; ++deal) {
            won += k->PlayRandomDeal() ? 1 : 0;
            ASSERT_NE(k->lastEnd, SolPlayOutEnd::NoMove);
            ASSERT_NE(k->lastEnd, SolPlayOutEnd::GaveUp) << "only the stuck test ends a Pyramid play-out";
            // These six piles hold the whole deck at the end of each play-out, won or lost, since
            // a removed card goes to the foundation.
            ASSERT_TRUE(EveryCardOnce({&k->state.stock, &k->state.pyramid, &k->state.reserve, &k->state.flip,
                                       &k->state.waste, &k->state.foundation}));
            if (k->state.singleWaste) {
                ASSERT_EQ(k->state.waste.Size(), 0);
            }
            ASSERT_LE(k->state.numMoves, PY::kStuckEntries);
        }
        EXPECT_EQ(k->state.clearAll, (set & 1) ? 1 : 0);
        EXPECT_EQ(k->state.noReserve, (set & 2) ? 1 : 0);
        EXPECT_EQ(k->state.singleWaste, (set & 4) ? 1 : 0);
        EXPECT_TRUE(asserts.empty()) << "options " << set << ": " << (asserts.empty() ? "" : asserts[0]);
        // Wins are demanded with no option set; the other seven sets are checked for their rules
        // alone.
        if (set == 0) {
            EXPECT_GT(won, 0);
        }
    }
}

TEST_F(PairStatesTest, ClockTurnsTheCentreFirstAndDropsACardThatReachesItsOwnHour)
{
    auto k = std::make_unique<CL>();
    k->Reset();
    SolSearchMove m;
    // Straight after the deal no card is in play, so the first move has to turn one up from the
    // centre.
    ASSERT_TRUE(k->ChooseMove(m));
    EXPECT_EQ(m.from, CL::kStock);
    EXPECT_EQ(m.to, CL::kFlip);
    for (i32 id = 1; id <= 15; ++id)
        k->Pile(id)->Clear(k->Pile(id)->type);
    // The fives' hour (id 7) shows its own five.
    LayPile(*k, 7, "3C 9H 5D", 2);
    // The last argument is the number of cards laid face down. With 2 of 2 this pile shows nothing
    // and offers no move.
    LayPile(*k, 5, "4S 6D", 2);
    ASSERT_TRUE(k->ChooseMove(m));
    EXPECT_EQ(m.from, 7);
    EXPECT_EQ(m.to, 7);
    // A move from pile 7 to pile 7 takes the five out of play and does not lay it back. The 9H
    // under it is then turned up.
    k->ApplyMove(m);
    EXPECT_EQ(PileText(*k, 7), "#3C 9H") << "dropped, and the next card of the same pile turned up";
    ASSERT_TRUE(k->ChooseMove(m));
    // A card's pile id is its rank plus 2: the five belongs to 7 and the nine to 11.
    EXPECT_EQ(m.to, 11) << "a nine goes to id 11";
    k->ApplyMove(m);
    // The 9H goes out of play as well and does not stay on its hour. The cards that remain, in
    // piles 7 and 5, are face down, which is why the game is stuck next.
    EXPECT_EQ(PileText(*k, 11), "") << "an empty target turns nothing";
    EXPECT_TRUE(k->IsStuck()) << "no card in play and no centre card";
    EXPECT_FALSE(k->IsWon());
    EXPECT_TRUE(asserts.empty());
    EXPECT_EQ(coinsFlipped, 0);
}

TEST_F(PairStatesTest, ClockIsWonWhenTheFourthKingComesUpLast)
{
    auto k = std::make_unique<CL>();
    k->Reset();
    for (i32 id = 1; id <= 15; ++id)
        k->Pile(id)->Clear(k->Pile(id)->type);
    // Three kings are already put away, so the one on the flip ends the game.
    LayPile(*k, CL::kWaste, "KC KD KH");
    LayPile(*k, CL::kFlip, "KS");
    SolSearchMove m;
    ASSERT_TRUE(k->ChooseMove(m));
    EXPECT_EQ(m.from, CL::kFlip);
    EXPECT_EQ(m.to, CL::kWaste);
    k->ApplyMove(m);
    EXPECT_TRUE(k->IsWon());
    // A won game counts as stuck too, so IsStuck by itself does not mean a loss; IsWon has to be
    // asked as well.
    EXPECT_TRUE(k->IsStuck());
    EXPECT_TRUE(asserts.empty());
}

// The moves are gathered at namespace scope because the watcher below is a lambda without
// captures, which can reach this list but no local one.
std::vector<SolSearchMove> seenMoves;

TEST_F(PairStatesTest, ClockPlaysTheSameDeckTheSameWayAndNeverMoreThan56Moves)
{
    auto k = std::make_unique<CL>();
    k->watcher = [](void*, const SolSearchMove& m) { seenMoves.push_back(m); };
    i32 won = 0;
    for (i32 deal = 0; deal < 2000; ++deal) {
        seenMoves.clear();
        won += k->PlayRandomDeal() ? 1 : 0;
        // Turning up the four centre cards and playing each of the 52 cards once makes 56. A lost
        // game leaves at least one card unplayed and must stay below that.
        ASSERT_LE(k->lastTurns, 56);
        ASSERT_TRUE(k->lastEnd == SolPlayOutEnd::Won || k->lastEnd == SolPlayOutEnd::Lost);
        if (k->lastEnd == SolPlayOutEnd::Lost) {
            ASSERT_LT(k->lastTurns, 56);
        }
        if (deal < 20) {
            // The list is copied first, because the replay clears and refills seenMoves through
            // the same watcher.
            const std::vector<SolSearchMove> first = seenMoves;
            CardCode deck[52];
            // The deck is copied out of the state before PlayDeal starts, so the replay does not
            // read from a field of the object it is changing.
            std::memcpy(deck, k->lastShuffle, sizeof deck);
            seenMoves.clear();
            k->PlayDeal(deck);
            // Equal sizes are required before the moves are compared, which keeps the index within
            // both lists.
            ASSERT_EQ(seenMoves.size(), first.size());
            for (size_t i = 0; i < first.size(); ++i)
                ASSERT_TRUE(seenMoves[i].from == first[i].from && seenMoves[i].to == first[i].to) << i;
        }
    }
    // Clock is won once in 13 deals on average, about 154 of 2000, and the two bounds leave wide
    // room around that.
    EXPECT_GT(won, 60);
    EXPECT_LT(won, 260);
    EXPECT_EQ(coinsFlipped, 0);
    EXPECT_TRUE(asserts.empty());
}

// Ids 1 to 6 are the columns, 7 to 16 the reserves and 17 the foundation. Reset runs first so that
// the reserve option is in place, then all of them are emptied.
std::unique_ptr<N> EmptyNestor(bool small)
{
    auto k = std::make_unique<N>();
    k->Reset(small);
    for (i32 id = 1; id <= 17; ++id)
        k->Pile(id)->Clear(k->Pile(id)->type);
    return k;
}

TEST_F(PairStatesTest, NestorPairsTwoColumnsFirstAndDrawsTheCoinOnlyWithoutThem)
{
    auto k = EmptyNestor(false);
    // Three fives are on top: two on columns 1 and 3, one on reserve 7. The two columns must be
    // chosen although the 5H would pair with either.
    LayPile(*k, 1, "9S 5C");
    LayPile(*k, 3, "5D");
    LayPile(*k, 7, "5H");
    NestorTurn t;
    ASSERT_TRUE(k->ChooseMove(t));
    EXPECT_EQ(t.move1.from, 1);
    EXPECT_EQ(t.move2.from, 3);
    EXPECT_EQ(t.move1.to, N::kFoundation);
    EXPECT_EQ(coinsFlipped, 0) << "two columns pair: no coin";
    k->ApplyMove(t);
    EXPECT_EQ(k->state.numMoves, 2);
    EXPECT_EQ(PileText(*k, N::kFoundation), "5C 5D");
    EXPECT_TRUE(k->IsStuck()) << "a pile never pairs with itself, and 9S finds no partner";
    EXPECT_FALSE(k->ChooseMove(t));
    // The toss is made once no two columns pair, before it is known whether a reserve card fits,
    // so a search that finds nothing has still used one.
    EXPECT_EQ(coinsFlipped, 1);
}

TEST_F(PairStatesTest, NestorOnTheCoinTakesTheColumnThatShowsAnotherPair)
{
    struct Case {
        i32 coin, hand, reserve;
    };
    for (const Case c : {Case{1, 2, 8}, Case{0, 1, 7}}) {
        auto k = EmptyNestor(false);
        // No two column tops pair here. The 7H goes with reserve 7 and the 3D with reserve 8, and
        // lifting the 3D lays bare a KC that pairs with the KD on column 4. A toss of 1 prefers
        // that column, a toss of 0 takes the first pair found.
        LayPile(*k, 1, "2C 7H");
        LayPile(*k, 2, "KC 3D");
        LayPile(*k, 4, "KD");
        LayPile(*k, 7, "7C");
        LayPile(*k, 8, "3S");
        EXPECT_TRUE(k->UncoversPair(2));
        EXPECT_FALSE(k->UncoversPair(1));
        EXPECT_FALSE(k->UncoversPair(4)) << "a lone card uncovers nothing";
        coins = {c.coin};
        NestorTurn t;
        ASSERT_TRUE(k->ChooseMove(t));
        EXPECT_EQ(t.move1.from, c.hand) << c.coin;
        EXPECT_EQ(t.move2.from, c.reserve) << c.coin;
    }
    auto k = EmptyNestor(false);
    LayPile(*k, 9, "4C");
    LayPile(*k, 12, "4H");
    NestorTurn t;
    ASSERT_TRUE(k->ChooseMove(t));
    EXPECT_EQ(t.move1.from, 9) << "two reserve cards last";
    EXPECT_EQ(t.move2.from, 12);
}

TEST_F(PairStatesTest, NestorSmallReserveDealsFourReserveCardsAndEightPerColumn)
{
    auto k = std::make_unique<N>();
    for (bool small : {false, true}) {
        k->Reset(small);
        k->RecordDeal();
        // Six columns take the rest of the deck: 52 - 10 = 42 gives seven each, 52 - 4 = 48 gives
        // eight.
        for (i32 r = 0; r < 10; ++r)
            EXPECT_EQ(k->state.reserves[r].Size(), r < (small ? 4 : 10) ? 1 : 0);
        for (const SolStack& h : k->state.hands)
            EXPECT_EQ(h.Size(), small ? 8 : 7);
        const i32 reserves = small ? 4 : 10;
        // The reserve cards close the record, in entries 42 to 51 for ten of them and 48 to 51 for
        // four.
        for (i32 r = 0; r < reserves; ++r)
            EXPECT_EQ(k->state.dealOrder[52 - reserves + r], k->state.reserves[r].cards[0]);
        EXPECT_EQ(k->state.dealOrder[1], k->state.hands[1].cards[0]) << "depth by depth across the columns";
        EXPECT_EQ(k->state.dealOrder[6], k->state.hands[0].cards[1]);
    }
    EXPECT_TRUE(asserts.empty());
}

TEST_F(PairStatesTest, NestorWinsInTwentySixTurnsUnderEitherReserve)
{
    FixedRules rules;
    auto k = std::make_unique<N>();
    k->rules = &rules;
    for (u32 set = 0; set < 2; ++set) {
        rules.bits = set;
        i32 won = 0;
        for (i32 deal = 0; deal < 2000; ++deal) {
            if (k->PlayRandomDeal()) {
                ++won;
                // Each turn takes two cards, so 26 turns clear all 52, and the history holds an
                // entry for each card.
                ASSERT_EQ(k->lastTurns, 26);
                ASSERT_EQ(k->state.numMoves, 52);
            }
            ASSERT_EQ(k->lastEnd == SolPlayOutEnd::Won || k->lastEnd == SolPlayOutEnd::Lost, true);
            // The columns and reserves are arrays inside the state, so pointers to their piles are
            // gathered for the deck check.
            std::vector<const SolStack*> piles{&k->state.foundation};
            for (const SolStack& p : k->state.hands)
                piles.push_back(&p);
            for (const SolStack& p : k->state.reserves)
                piles.push_back(&p);
            ASSERT_TRUE(EveryCardOnce(piles));
        }
        if (set == 0) {
            EXPECT_GT(won, 10);
        }
        EXPECT_TRUE(asserts.empty()) << set;
    }
}

// The stock and the foundation have ids below 3. The five columns are ids 3 to 7, and the two
// extra piles of the last deal are 8 and 9.
std::unique_ptr<B> EmptyBaroness()
{
    auto k = std::make_unique<B>();
    k->Reset();
    for (i32 id = 1; id <= 9; ++id)
        k->Pile(id)->Clear(k->Pile(id)->type);
    return k;
}

TEST_F(PairStatesTest, BaronessTakesKingsFirstAndTheCoinDecidesWhichEndThePairSearchStarts)
{
    auto k = EmptyBaroness();
    LayPile(*k, 3, "6C");
    LayPile(*k, 4, "7D");
    LayPile(*k, 6, "KS");
    LayPile(*k, 8, "6H");
    LayPile(*k, 9, "7S");
    LayPile(*k, B::kStock, "2D");
    BaronTurn t;
    ASSERT_TRUE(k->ChooseMove(t));
    EXPECT_EQ(t.move1.from, 6);
    EXPECT_EQ(t.move2.from, 0);
    EXPECT_EQ(coinsFlipped, 0) << "no coin while a king is on top";
    k->ApplyMove(t);
    EXPECT_EQ(k->state.numMoves, 1);
    struct Case {
        i32 coin, first, second;
    };
    // There are two sixes and two sevens, so several pairs are open. A toss of 1 searches from the
    // high end and meets 7S on 9 with 6H on 8; a toss of 0 searches from the low end and meets 6C
    // on 3 with 7D on 4.
    for (const Case c : {Case{1, 9, 8}, Case{0, 3, 4}}) {
        coins = {c.coin};
        coinAt = 0;
        ASSERT_TRUE(k->ChooseMove(t));
        EXPECT_EQ(t.move1.from, c.first) << c.coin;
        EXPECT_EQ(t.move2.from, c.second) << c.coin;
    }
    // With both sevens gone two sixes remain, which make 12 and not 13.
    k->Pile(4)->Clear(SOL_STACK_HAND);
    k->Pile(9)->Clear(SOL_STACK_HAND);
    ASSERT_TRUE(k->ChooseMove(t));
    EXPECT_EQ(t.move1.from, B::kStock) << "the stock deals when no king and no pair is left";
    // The move names the first column alone; ApplyMove spreads the cards from there.
    EXPECT_EQ(t.move1.to, 3);
    EXPECT_TRUE(asserts.empty());
}

TEST_F(PairStatesTest, BaronessDealsFiveCardsAndTheNinthDealPutsTheLastTwoOnPilesOfTheirOwn)
{
    auto k = EmptyBaroness();
    // A deck is ten deals of five and two cards over, so the last deal starts with seven in the
    // stock. The 8C on top goes to id 3, the 4C to id 7, and then 3C and 2C to ids 8 and 9.
    LayPile(*k, B::kStock, "2C 3C 4C 5C 6C 7C 8C");
    const BaronTurn deal{{B::kStock, 3}, {}};
    k->ApplyMove(deal);
    EXPECT_EQ(PileText(*k, 3), "8C");
    EXPECT_EQ(PileText(*k, 7), "4C") << "five cards from the top, hand 0 first";
    EXPECT_EQ(PileText(*k, 8), "3C");
    EXPECT_EQ(PileText(*k, 9), "2C");
    EXPECT_EQ(k->state.stock.Size(), 0);
    k = EmptyBaroness();
    // One card more than before: five are dealt, three stay behind, and the extra piles get
    // nothing.
    LayPile(*k, B::kStock, "2C 3C 4C 5C 6C 7C 8C 9C");
    k->ApplyMove(deal);
    EXPECT_EQ(k->state.stock.Size(), 3) << "only a stock of two left goes to the extra piles";
    EXPECT_EQ(k->state.hands[5].Size(), 0);
    EXPECT_TRUE(asserts.empty());
}

TEST_F(PairStatesTest, BaronessPlaysSeededDealsWithoutAViolation)
{
    auto k = std::make_unique<B>();
    i32 won = 0;
    for (i32 deal = 0; deal < 2000; ++deal) {
        won += k->PlayRandomDeal() ? 1 : 0;
        ASSERT_TRUE(k->lastEnd == SolPlayOutEnd::Won || k->lastEnd == SolPlayOutEnd::Lost);
        std::vector<const SolStack*> piles{&k->state.stock, &k->state.foundation};
        for (const SolStack& p : k->state.hands)
            piles.push_back(&p);
        // The deck must be whole after a lost game too, when cards are spread over the stock, the
        // columns and the foundation.
        ASSERT_TRUE(EveryCardOnce(piles));
    }
    EXPECT_GT(won, 0);
    EXPECT_TRUE(asserts.empty());
}

TEST_F(PairStatesTest, TheFourGamesHaveTheirStates)
{
    for (i32 id : {2, 9, 23, 26}) {
        // MakeSolSearchState returns a plain pointer that the caller owns, so it goes straight
        // into a unique_ptr.
        std::unique_ptr<SolitaireSearchState> s(MakeSolSearchState(id));
        EXPECT_NE(s, nullptr) << id;
    }
    // The temporary owner lives to the end of the full expression, so the pointer is still valid
    // while it is cast and compared. A null state would cast to null and fail here as well.
    EXPECT_NE(dynamic_cast<PY*>(std::unique_ptr<SolitaireSearchState>(MakeSolSearchState(26)).get()), nullptr);
}

}  // namespace
