// Klondike's greedy player on hand-laid positions, and its play-outs over seeded decks.
#include "SolverSupport.h"
#include "games/solitaire/solver/KlondikeSearchState.h"
#include "games/solitaire/solver/SolSearchStates.h"

#include <memory>
#include <sstream>

using namespace solver_test;

namespace {

using K = KlondikeSearchState;

// Tests lay a position with Lay, set the coin script and ask for a move. Choose, Lay and Text all
// work on the one state k, so anything laid stays until it is laid over.
class KlondikeSearchTest : public SolverTest {
protected:
    KlondikeSearchTest() : k(std::make_unique<K>())
    {
        k->rules = &rules;
        k->Reset(1, 0);
        // Every pile empty: each fixture lays only what it needs.
        for (i32 id = 1; id <= 13; ++id)
            k->Pile(id)->Clear(k->Pile(id)->type);
    }
    // Cards bottom first; the first `down` of them face down.
    void Lay(i32 id, const std::string& cards, i32 down = 0)
    {
        // The pile is cleared first, keeping its type, because the loop writes only as many cells
        // as there are words: a shorter pile would otherwise keep old cards above the new ones. An
        // empty string therefore just empties the pile.
        SolStack& s = *k->Pile(id);
        s.Clear(s.type);
        std::istringstream in(cards);
        std::string word;
        for (i32 i = 0; in >> word; ++i) {
            s.cards[i] = C(word.c_str());
            s.faceUp[i] = i >= down ? 1 : 0;
        }
    }
    // Bottom card first, as in Lay, with # before a face-down card. A test can thus check the
    // order and the facing in one comparison.
    std::string Text(i32 id)
    {
        std::string out;
        const SolStack& s = *k->Pile(id);
        for (i32 i = 0; i < s.Size(); ++i) {
            out += (out.empty() ? "" : " ") + std::string(s.faceUp[i] ? "" : "#") + Name(s.cards[i]);
        }
        return out;
    }
    SolSearchMove Choose()
    {
        // Starts from a pair that names no pile, so a failed choice does not hand back garbage.
        // EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value.
        SolSearchMove m{-1, -1};
        EXPECT_TRUE(k->ChooseMove(m));
        return m;
    }

    // Declared before k, which holds a pointer to it, so it is destroyed after k.
    FixedRules rules;
    std::unique_ptr<K> k;
};

TEST_F(KlondikeSearchTest, DrawingThreeWithTwoLeftTurnsBothInOneMove)
{
    k->Reset(3, -1);
    for (i32 id = 2; id <= 13; ++id)
        k->Pile(id)->Clear(k->Pile(id)->type);
    // The 9D is the top of the stock, so it is turned first and lies under the 5C. Two cards moved
    // still make one entry in the history.
    Lay(K::kStock, "5C 9D");
    k->ApplyMove({K::kStock, K::kWaste});
    EXPECT_EQ(Text(K::kWaste), "9D 5C");
    EXPECT_EQ(k->state.stock.Size(), 0);
    EXPECT_EQ(k->state.numMoves, 1);
}

TEST_F(KlondikeSearchTest, HandMovesAreMadeOnlyWhenTheyGainSomething)
{
    struct Case {
        const char* name;
        const char* from;
        i32 down;
        const char* to;
        bool useful;
        const char* moving;
    };
    const Case cases[] = {
        {"a king at the bottom stays", "KH", 0, "", false, "KH"},
        {"a queen at the bottom empties its pile", "QH", 0, "KS", true, "QH"},
        {"uncovering a face-down card", "3C 9H 8S", 1, "TC", true, "9H"},
        {"a run over a face-up card that cannot go home", "4C 9H 8S", 0, "TC", false, "9H"},
        {"a run freeing an ace", "AD 9H 8S", 0, "TC", true, "9H"},
        {"a king's run onto an empty pile uncovering a card", "4C KH QS", 1, "", true, "KH"},
        {"the lowest card fitting the target moves", "2C 9H 8S 7D", 1, "9D", false, "8S"},
    };
    // The foundations are empty, so only an ace can go home: freeing the AD counts, freeing the 4C
    // does not. In the last case the 8S fits the red nine, but lifting it bares the 9H, which is
    // face up already, so nothing is gained.
    for (const Case& c : cases) {
        Lay(K::kFirstHand, c.from, c.down);
        Lay(K::kFirstHand + 1, c.to);
        EXPECT_EQ(k->MovableCard(K::kFirstHand, K::kFirstHand + 1), C(c.moving)) << c.name;
        EXPECT_EQ(k->IsUsefulHandMove(K::kFirstHand, K::kFirstHand + 1), c.useful) << c.name;
    }
    EXPECT_TRUE(asserts.empty());
}

TEST_F(KlondikeSearchTest, TheWasteGoesToAnEmptyPileOnlyWithAKing)
{
    // All seven piles are empty, yet none may take the queen.
    Lay(K::kWaste, "QH");
    Lay(K::kStock, "2C");
    coins = {0, 0};
    SolSearchMove m = Choose();
    // No foundation or pile takes the queen: the stock turns.
    EXPECT_EQ(m.from, K::kStock);
    Lay(K::kWaste, "KH");
    coins = {0, 0};
    // The read position goes back to the start, so the second choice reads its own script.
    coinAt = 0;
    m = Choose();
    EXPECT_EQ(m.from, K::kWaste);
    EXPECT_EQ(m.to, K::kFirstHand);
}

TEST_F(KlondikeSearchTest, ARunMovesOntoThePileItFitsAndTurnsUpWhatItUncovered)
{
    // The 4C lies face down under the run. The 5D on the waste fits neither the 8S nor the TC, so
    // it offers no move that would come before the run.
    Lay(K::kFirstHand + 6, "4C 9H 8S", 1);
    Lay(K::kFirstHand + 2, "TC");
    Lay(K::kStock, "2D");
    Lay(K::kWaste, "5D");
    // Rule 2's coin says no, then rule 4.2's coin for the first pile it reaches.
    coins = {0, 1};
    const SolSearchMove m = Choose();
    EXPECT_EQ(m.from, K::kFirstHand + 6);
    EXPECT_EQ(m.to, K::kFirstHand + 2);
    k->ApplyMove(m);
    EXPECT_EQ(Text(K::kFirstHand + 2), "TC 9H 8S");
    // No # in front: the 4C was turned up as part of the same move.
    EXPECT_EQ(Text(K::kFirstHand + 6), "4C");
}

TEST_F(KlondikeSearchTest, CoinsAreFlippedOnlyWhereTheirRuleIsReached)
{
    // Stock but no waste: rule 1's coin; then rule 2's; then one coin per pile reaching 4.2.
    Lay(K::kStock, "2D 3D");
    coins = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    SolSearchMove m = Choose();
    EXPECT_EQ(m.from, K::kStock);
    // All seven piles draw a coin although every one of them is empty.
    EXPECT_EQ(coinsFlipped, 2 + 7);
    // With a waste, rule 1 flips nothing.
    coinsFlipped = 0;
    coinAt = 0;
    Lay(K::kWaste, "9S");
    m = Choose();
    EXPECT_EQ(coinsFlipped, 1 + 7);
    // Rule 1's coin saying yes turns the stock at once.
    coinsFlipped = 0;
    coinAt = 0;
    // The waste is emptied again because rule 1 draws its coin only without one.
    Lay(K::kWaste, "");
    coins = {1};
    m = Choose();
    EXPECT_EQ(m.from, K::kStock);
    EXPECT_EQ(coinsFlipped, 1);
}

TEST_F(KlondikeSearchTest, RedealsFollowTheVariantAndKeepTheFirstPassOrder)
{
    struct Case {
        i32 draw;
        i32 resets;
        bool stuckAfterOnePass;
        bool stuckAfterTwoPasses;
    };
    // By drawing one, three moves empty the stock; by drawing three, a single move does and the
    // loop stops on the empty stock. The 9S, 8S and 7S fit neither the KD nor an empty pile, so
    // being stuck depends on the redeals left alone, and -1 means no limit.
    for (const Case c : {Case{1, 0, true, true}, Case{1, 1, false, true}, Case{3, -1, false, false}}) {
        k->Reset(c.draw, c.resets);
        for (i32 id = 1; id <= 13; ++id)
            k->Pile(id)->Clear(k->Pile(id)->type);
        Lay(K::kStock, "9S 8S 7S");
        Lay(K::kFirstHand, "KD", 0);
        for (i32 i = 0; i < 3 && k->state.stock.Size() > 0; ++i)
            k->ApplyMove({K::kStock, K::kWaste});
        EXPECT_EQ(k->IsStuck(), c.stuckAfterOnePass) << c.draw << "/" << c.resets;
        // No redeal is left in this variant, so the second pass cannot be played.
        if (c.stuckAfterOnePass)
            continue;
        k->ApplyMove({K::kWaste, K::kStock});
        // Turning reverses the cards and the redeal reverses them back, so every pass shows the
        // same order.
        EXPECT_EQ(Text(K::kStock), "9S 8S 7S");
        EXPECT_EQ(k->state.numResets, 1);
        for (i32 i = 0; i < 3 && k->state.stock.Size() > 0; ++i)
            k->ApplyMove({K::kStock, K::kWaste});
        EXPECT_EQ(k->IsStuck(), c.stuckAfterTwoPasses);
    }
}

TEST_F(KlondikeSearchTest, TheVariantComesFromTheGamesOptions)
{
    struct Case {
        u32 bits;
        i32 draw;
        i32 resets;
    };
    // The bits 0x1 and 0x8 give the same variant, and no bits or an unlisted one such as 0x10
    // falls back to drawing one without a redeal.
    for (const Case c : {Case{0x1, 3, -1}, Case{0x8, 3, -1}, Case{0x2, 1, 0}, Case{0x4, 1, 1}, Case{0x0, 1, 0},
                         Case{0x10, 1, 0}}) {
        rules.bits = c.bits;
        // Played only so that the options are read; whether the deal is won does not matter here.
        k->PlayRandomDeal();
        EXPECT_EQ(k->state.drawCount, c.draw) << c.bits;
        EXPECT_EQ(k->state.maxResets, c.resets) << c.bits;
    }
}

TEST_F(KlondikeSearchTest, TheRecordedDealIsTheTablesRowOrder)
{
    CardCode order[52];
    for (i32 i = 0; i < 52; ++i)
        order[i] = MakeCard(i % 13 + 1, i / 13 + 1);
    rules.bits = 0x1;
    k->PlayDeal(order);
    // Laid pile by pile: pile k holds deck cards k(k+1)/2 .. ; the table deals row by row.
    i32 n = 0;
    // The first row reads order[0], [1], [3], [6], [10], [15] and [21], and the second starts at
    // pile 1 with order[2].
    for (i32 r = 0; r < 7; ++r)
        for (i32 p = r; p < 7; ++p)
            EXPECT_EQ(k->recordedDeal[n++], order[p * (p + 1) / 2 + r]) << r << "," << p;
    // The 28 cards of the table come first, then the 24 of the stock from its top: order[51] down
    // to order[28].
    for (i32 i = 0; i < 24; ++i)
        EXPECT_EQ(k->recordedDeal[28 + i], order[51 - i]);
    EXPECT_EQ(0, std::memcmp(k->lastShuffle, order, sizeof order));
    EXPECT_TRUE(asserts.empty());
}

TEST_F(KlondikeSearchTest, SeededPlayOutsEndByTheRulesAndWinSomeDeals)
{
    // Win shares of the greedy player far from these point at a fault in its rules.
    struct Case {
        u32 bits;
        i32 low;
        i32 high;
    };
    SetSolSearchCoin(nullptr);
    // The bounds are wins in 1000 deals for each variant, wide enough to allow for a different
    // random sequence.
    for (const Case c : {Case{0x1, 40, 280}, Case{0x2, 5, 120}, Case{0x4, 40, 350}}) {
        rules.bits = c.bits;
        // Seeded again for each variant, so the result of one does not depend on how many numbers
        // the one before used.
        Seed(1);
        std::srand(1);
        i32 won = 0;
        for (i32 d = 0; d < 1000; ++d) {
            if (k->PlayRandomDeal()) {
                ++won;
                for (const SolStack& f : k->state.foundations)
                    EXPECT_EQ(f.Size(), 13);
            }
            EXPECT_NE(k->lastEnd, SolPlayOutEnd::NoMove);
            EXPECT_LE(k->lastTurns, SOL_SEARCH_MOVE_LIMIT);
            // Every card once, wherever it lies.
            i32 seen[5][14] = {};
            // Suits run from 1 to 4 and ranks from 1 to 13, so row 0 and column 0 of the table
            // stay unused. A card lost or doubled by a move shows up as a count other than 1.
            for (i32 id = 1; id <= 13; ++id)
                for (i32 i = 0; i < k->Pile(id)->Size(); ++i)
                    ++seen[GetSuit(k->Pile(id)->cards[i])][GetRank(k->Pile(id)->cards[i])];
            for (i32 s = 1; s <= 4; ++s)
                for (i32 r = 1; r <= 13; ++r)
                    ASSERT_EQ(seen[s][r], 1);
        }
        std::printf("klondike options %x: %d of 1000 won\n", c.bits, won);
        EXPECT_GE(won, c.low) << c.bits;
        EXPECT_LE(won, c.high) << c.bits;
    }
    EXPECT_TRUE(asserts.empty());
}

TEST_F(KlondikeSearchTest, TheBuiltInMakerGivesKlondikeItsState)
{
    std::unique_ptr<SolitaireSearchState> made(MakeSolSearchState(21));
    EXPECT_NE(dynamic_cast<K*>(made.get()), nullptr);
    // An id without a search state gives null, so a caller has to check before using the result.
    EXPECT_EQ(MakeSolSearchState(22), nullptr);
}

}  // namespace
