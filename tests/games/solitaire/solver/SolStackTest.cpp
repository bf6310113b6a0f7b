// The solver's piles, history and undo store at their edges.
#include "SolverSupport.h"
#include "base/MemoryAllocator.h"
#include "games/solitaire/solver/KlondikeSearchState.h"

#include <memory>

using namespace solver_test;

namespace {

using SolStackTest = SolverTest;

// Drives SolStack and KlondikeSearchState at their limits: empty and full piles, a full move
// history, an undo store run dry and overfilled. Filled writes the arrays directly, so no Push
// runs before the calls under test. The fixture empties the shared asserts and boxes before each
// test and its hooks append to them, so a refused call shows as a recorded "false", and a test
// must clear the list before checking a second phase.
SolStack Filled(i32 n)
{
    SolStack s;
    s.Clear(SOL_STACK_HAND);
    for (i32 i = 0; i < n; ++i) {
        // Entry 13 starts suit 2 at rank 1, and entry 52 repeats entry 0, so 104 entries hold each
        // card twice.
        s.cards[i] = MakeCard(i % 13 + 1, i / 13 % 4 + 1);
        s.faceUp[i] = 1;
    }
    return s;
}

TEST_F(SolStackTest, AnEmptyPileAnswersNothingAndChangesNothing)
{
    SolStack s = Filled(0);
    // Starts at a value other than -1, so the check below proves Top wrote it.
    i32 index = 7;
    EXPECT_EQ(s.Size(), 0);
    EXPECT_EQ(s.Top(&index), EMPTY_CARD);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(s.Pop(), EMPTY_CARD);
    EXPECT_EQ(s.Find(C("AS")), -1);
    EXPECT_EQ(s.Size(), 0);
    EXPECT_TRUE(asserts.empty());
}

TEST_F(SolStackTest, TopAndPopFindTheTopPastEachMark)
{
    // The downward search starts at the first empty of entries 10, 20, 26 and 52.
    for (i32 n : {1, 9, 10, 11, 19, 20, 21, 26, 27, 51, 52, 53, 103, 104}) {
        SolStack s = Filled(n);
        i32 index = -5;
        EXPECT_EQ(s.Top(&index), s.cards[n - 1]) << n;
        EXPECT_EQ(index, n - 1) << n;
        const CardCode top = s.cards[n - 1];
        EXPECT_EQ(s.Pop(), top) << n;
        EXPECT_EQ(s.Size(), n - 1) << n;
        EXPECT_EQ(s.faceUp[n - 1], 0) << n;
    }
}

TEST_F(SolStackTest, AFullPileRefusesPushAndPushCardsStopsAtItsCapacity)
{
    SolStack full = Filled(104);
    const SolStack before = full;
    full.Push(C("AS"));
    EXPECT_EQ(std::vector<std::string>({"false"}), asserts);
    EXPECT_EQ(0, std::memcmp(&full, &before, sizeof full));

    asserts.clear();
    SolStack s = Filled(100);
    const CardCode run[] = {C("2H"), C("3H"), C("4H"), C("5H"), C("6H"), C("7H"), EMPTY_CARD};
    s.PushCards(run);
    // Only four of the six cards fit (100 + 4 = 104), so 5H lands in entry 103. The rest are
    // dropped without an assertion; the next call asserts because it starts on a full pile.
    EXPECT_EQ(s.Size(), 104);
    EXPECT_EQ(s.cards[103], C("5H"));
    EXPECT_TRUE(asserts.empty());
    s.PushCards(run);
    EXPECT_EQ(std::vector<std::string>({"false"}), asserts);
    EXPECT_EQ(s.cards[103], C("5H"));
}

TEST_F(SolStackTest, RemoveFromTakesTheRunOrAssertsForACardNotThere)
{
    SolStack s = Filled(5);
    const SolStack before = s;
    CardCode out[SOL_STACK_CAPACITY];
    // A real card here shows that a failed RemoveFrom still ends its output with EMPTY_CARD.
    out[0] = C("KS");
    s.RemoveFrom(C("QH"), out);
    EXPECT_EQ(std::vector<std::string>({"false"}), asserts);
    EXPECT_EQ(out[0], EMPTY_CARD);
    EXPECT_EQ(0, std::memcmp(&s, &before, sizeof s));

    asserts.clear();
    const CardCode top = s.cards[4];
    s.RemoveFrom(top, out);
    EXPECT_EQ(out[0], top);
    EXPECT_EQ(out[1], EMPTY_CARD);
    EXPECT_EQ(s.Size(), 4);

    // Entries 0 to 3 remain, so taking from entry 1 yields three cards, bottom first, with the end
    // mark in out[3].
    s.RemoveFrom(s.cards[1], out);
    EXPECT_EQ(out[0], before.cards[1]);
    EXPECT_EQ(out[2], before.cards[3]);
    EXPECT_EQ(out[3], EMPTY_CARD);
    EXPECT_EQ(s.Size(), 1);
    EXPECT_EQ(s.faceUp[1], 0);
    EXPECT_TRUE(asserts.empty());
}

TEST_F(SolStackTest, RemoveAtLeavesTheCardsAboveAndAssertsPastTheEnd)
{
    SolStack s = Filled(3);
    EXPECT_EQ(s.RemoveAt(1), Filled(3).cards[1]);
    EXPECT_EQ(s.cards[2], Filled(3).cards[2]);
    // Entry 2 still holds its card, yet the size is 1: the count stops at the gap left in entry 1.
    EXPECT_EQ(s.Size(), 1);
    EXPECT_EQ(s.RemoveAt(104), EMPTY_CARD);
    EXPECT_EQ(std::vector<std::string>({"false"}), asserts);
}

TEST_F(SolStackTest, AFullHistoryTakesNoMoreMoves)
{
    auto k = std::make_unique<KlondikeSearchState>();
    k->Reset(1, 0);
    k->state.numMoves = SOL_SEARCH_HISTORY;
    const auto before = std::make_unique<KlondikePosition>(k->state);
    k->ApplyMove({KlondikeSearchState::kStock, KlondikeSearchState::kWaste});
    EXPECT_EQ(0, std::memcmp(&k->state, before.get(), sizeof k->state));
    EXPECT_TRUE(k->IsStuck());
}

TEST_F(SolStackTest, TheUndoStoreKeepsTwentyAndSaysWhenItIsEmpty)
{
    auto k = std::make_unique<KlondikeSearchState>();
    k->Reset(1, 0);
    EXPECT_FALSE(k->PopUndo());
    EXPECT_EQ(std::vector<std::string>({"No more undos avaialable. / SolSearch"}), boxes);
    // The 21 pushes carry 0 to 20 into 20 places, so 0 falls out and the newest, 20, is what
    // PopUndo brings back over the 99.
    for (i32 i = 0; i < 21; ++i) {
        k->state.numResets = i;
        k->PushUndo();
    }
    EXPECT_EQ(k->undoDepth, 20);
    // The first copy was dropped: the oldest kept is the second.
    EXPECT_EQ(k->undo[0].numResets, 1);
    k->state.numResets = 99;
    EXPECT_TRUE(k->PopUndo());
    EXPECT_EQ(k->state.numResets, 20);
    EXPECT_EQ(k->undoDepth, 19);
}

TEST_F(SolStackTest, AStateStaysWithinItsMemoryAndAnAttemptFreesItsDeck)
{
    auto k = std::make_unique<KlondikeSearchState>();
    EXPECT_LE(sizeof(KlondikeSearchState), 1850000u);
    EXPECT_EQ(k->StateBytes(), sizeof(KlondikeSearchState));
    FixedRules rules;
    rules.bits = 0x2;
    k->rules = &rules;
    // An attempt makes one deck and frees it; nothing else is allocated.
    const i64 bytes = bytesInUse;
    const i64 count = allocationCount;
    for (i32 i = 0; i < 1000; ++i)
        k->PlayRandomDeal();
    // A deck leaked per attempt would leave this count 1000 higher.
    EXPECT_EQ(allocationCount, count);
    EXPECT_EQ(bytesInUse, bytes);
}

}  // namespace
