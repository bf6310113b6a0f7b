// Yukon through its rule object: the deal of the whole deck, the build rule from the option (also
// changed before the first move), any face-up card moved with whatever lies on it, the click that
// takes only an ordered run and never offers the card's own column, the branch-by-branch test of
// whether a move is left, and the saved block written, restored and refused when damaged.
#include "games/solitaire/rules/Yukon.h"
#include "games/solitaire/rules/SolRulesSteps.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

constexpr i32 kSpades = 0, kClubs = 1, kDiamonds = 2, kHearts = 3;
constexpr i32 kAlternate = 0x01;
constexpr i32 kFoundation = Yukon::kFoundation;

class YukonTest : public SolRuleStepsTest {
public:
    Yukon& Y() { return static_cast<Yukon&>(*game); }
    Yukon& Dealt(i32 options, u32 seed = 1)
    {
        Make(YUKON_GAME_ID, options);
        Deal(seed);
        return Y();
    }
    void BareWith(i32 options)
    {
        Make(YUKON_GAME_ID, options);
        Bare();
    }
};

TEST_F(YukonTest, ThreeSeedsInOneRunDealTheWholeDeckFaceDownUnderFiveFaceUp)
{
    for (u32 seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        Dealt(-1, seed);
        const i32 sizes[7] = {1, 6, 7, 8, 9, 10, 11};
        for (i32 t = 0; t < 7; ++t) {
            ASSERT_EQ(P(t).Size(), sizes[t]) << t;
            for (i32 k = 0; k < P(t).Size(); ++k)
                EXPECT_EQ(P(t).At(k)->IsFaceUp(), k >= t) << t << " card " << k;
        }
        for (i32 f = kFoundation; f < Yukon::kPiles; ++f)
            EXPECT_EQ(P(f).Size(), 0);
        EXPECT_EQ(game->stock, nullptr);
        EXPECT_EQ(game->deck->GetTop(), -1);
        EXPECT_EQ(game->score, 0);
    }
}

TEST_F(YukonTest, TheBuildRuleFollowsTheOptionAlsoWhenChangedBeforeTheFirstMove)
{
    const struct {
        i32 options;
        i32 rank, suit;
        bool takes;
    } cases[] = {
        {0, 8, kSpades, true}, {0, 8, kDiamonds, true}, {0, 8, kHearts, false}, {0, 9, kSpades, false},
        {kAlternate, 8, kSpades, true}, {kAlternate, 8, kClubs, true}, {kAlternate, 8, kDiamonds, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.options << " " << c.rank << "/" << c.suit);
        BareWith(c.options);
        Lay(0, c.rank, c.suit);
        SolCard* seven = Lay(1, 7, kHearts);
        EXPECT_EQ(P(0).CanAccept(seven), c.takes);
    }
    Dealt(0);
    for (i32 t = 0; t < 7; ++t)
        EXPECT_EQ(P(t).buildRule, 8);
    SolCard* top = Top(6);
    context->Settings()[SOL_OFFSET_OPTIONS + YUKON_GAME_ID] = kAlternate;
    game->RefreshHands();
    for (i32 t = 0; t < 7; ++t)
        EXPECT_EQ(P(t).buildRule, 7);
    EXPECT_EQ(Top(6), top) << "the same deal";
}

TEST_F(YukonTest, AFaceUpCardMovesWithWhateverLiesOnItUpToTheColumnsCapacity)
{
    BareWith(0);
    Lay(0, 2, kClubs, false);
    SolCard* seven = Lay(0, 7, kHearts);
    Lay(0, 2, kSpades);
    Lay(0, 10, kDiamonds);
    Lay(1, 8, kClubs);
    ASSERT_TRUE(Drag(seven, 1));
    EXPECT_EQ(P(1).Size(), 4);
    EXPECT_EQ(P(1).At(1), seven);
    EXPECT_EQ(P(0).Size(), 1);
    EXPECT_TRUE(P(0).At(0)->IsFaceUp()) << "the card below turns up";
    // Twenty cards and a run of three: past 22, refused; from 19, taken.
    for (const i32 under : {20, 19}) {
        SCOPED_TRACE(under);
        BareWith(0);
        i32 laid = 0;
        for (i32 s : {kSpades, kDiamonds})
            for (i32 r = 1; r <= 13 && laid < under - 1; ++r, ++laid)
                if (r != 7)
                    Lay(2, r, s, false);
                else
                    --laid;
        Lay(2, 8, kClubs);
        ASSERT_EQ(P(2).Size(), under);
        SolCard* run = Lay(3, 7, kHearts);
        Lay(3, 13, kHearts);
        Lay(3, 1, kHearts);
        EXPECT_EQ(Drag(run, 2), under == 19);
    }
}

TEST_F(YukonTest, AClickTakesOnlyAnOrderedRunAndNeverToTheCardsOwnColumn)
{
    BareWith(0);
    Lay(0, 9, kSpades, false);
    SolCard* eight = Lay(0, 8, kHearts);
    Lay(0, 9, kClubs);
    // Its own column's top would take it: no other does.
    EXPECT_EQ(game->FindTableauFor(eight), -1);
    Lay(3, 9, kDiamonds, false);
    Lay(3, 9, kHearts);
    EXPECT_EQ(game->FindTableauFor(eight), -1) << "a nine of its own suit";
    Lay(5, 9, kDiamonds);
    EXPECT_EQ(game->FindTableauFor(eight), 5);
    // The nine on it is out of order: a click leaves it, a drag takes it.
    Click(eight);
    EXPECT_EQ(eight->hand, &P(0));
    // An ordered run moves on a click.
    BareWith(0);
    SolCard* seven = Lay(0, 7, kHearts);
    Lay(0, 6, kClubs);
    Lay(1, 8, kSpades);
    Click(seven);
    EXPECT_EQ(seven->hand, &P(1));
    EXPECT_EQ(P(1).Size(), 3);
}

// The fixtures of whether a move is left, each on a bare table.
TEST_F(YukonTest, MovesLeftCountsFaceUpCardsWhereverTheyLie)
{
    const struct {
        const char* name;
        i32 options;
        std::function<void(YukonTest&)> lay;
        bool left;
    } cases[] = {
        {"a buried face-up card counts", 0, [](YukonTest& t) {
             t.Lay(0, 3, kClubs, false);
             t.Lay(0, 7, kHearts);
             t.Lay(0, 2, kSpades);
             t.Lay(1, 8, kClubs);
         }, true},
        {"a buried face-down card does not", 0, [](YukonTest& t) {
             t.Lay(0, 7, kHearts, false);
             t.Lay(0, 2, kSpades);
             t.Lay(1, 8, kClubs);
         }, false},
        {"not onto its own suit", 0, [](YukonTest& t) {
             t.Lay(0, 3, kClubs, false);
             t.Lay(0, 7, kHearts);
             t.Lay(0, 2, kSpades);
             t.Lay(1, 8, kHearts);
         }, false},
        {"onto the other red suit without alternate colours", 0, [](YukonTest& t) {
             t.Lay(0, 3, kClubs, false);
             t.Lay(0, 7, kHearts);
             t.Lay(0, 2, kSpades);
             t.Lay(1, 8, kDiamonds);
         }, true},
        {"not onto red with alternate colours", kAlternate, [](YukonTest& t) {
             t.Lay(0, 3, kClubs, false);
             t.Lay(0, 7, kHearts);
             t.Lay(0, 2, kSpades);
             t.Lay(1, 8, kDiamonds);
         }, false},
        {"a king at a column's bottom counts for an empty column", 0, [](YukonTest& t) {
             t.Lay(0, 13, kSpades);
             t.Lay(0, 3, kHearts);
         }, true},
        {"a face-down king does not", 0, [](YukonTest& t) {
             t.Lay(0, 13, kSpades, false);
             t.Lay(0, 3, kHearts);
         }, false},
        {"an ace goes home", 0, [](YukonTest& t) { t.Lay(4, 1, kDiamonds); }, true},
        {"the next card of a foundation goes home", 0, [](YukonTest& t) {
             t.Lay(kFoundation + 2, 1, kDiamonds);
             t.Lay(4, 2, kDiamonds);
         }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BareWith(c.options);
        c.lay(*this);
        EXPECT_EQ(game->MovesLeft(), c.left);
    }
}

TEST_F(YukonTest, TheMoveThatLeavesNoMoveEndsTheGame)
{
    BareWith(0);
    Lay(0, 7, kHearts, false);
    SolCard* two = Lay(0, 2, kSpades);
    Lay(1, 8, kClubs);
    Lay(1, 3, kHearts);
    ASSERT_TRUE(game->MovesLeft());
    ended = 0;
    ASSERT_TRUE(Drag(two, 1));
    EXPECT_TRUE(Top(0)->IsFaceUp());
    EXPECT_FALSE(game->MovesLeft());
    EXPECT_TRUE(game->gameOver);
    EXPECT_EQ(ended, 1);
}

TEST_F(YukonTest, ASavedGameRestoresOnAFreshObjectAndSavesTheSameBytes)
{
    Dealt(0);
    SameAfterRestore("the opening");
    // A move: some face-up card onto another column, else the game as dealt again.
    bool moved = false;
    for (i32 p = 0; p < 7 && !moved; ++p)
        for (i32 k = 0; k < P(p).Size() && !moved; ++k)
            if (P(p).At(k)->IsFaceUp())
                if (const i32 to = game->FindTableauFor(P(p).At(k)); to >= 0)
                    moved = Drag(P(p).At(k), to);
    EXPECT_TRUE(moved);
    SameAfterRestore("mid-game");
}

TEST_F(YukonTest, ADamagedBlockIsRefusedBeforeAnythingIsRestored)
{
    Dealt(0);
    const std::vector<u8> good = Save();
    const size_t own = YUKON_BLOCK_SIZE - SOL_COMMON_SIZE;
    // The last column's slots and the second column's.
    std::vector<Damage> damages = CommonDamages(own, 184, 74);
    damages.push_back({"a card in no pile", [](std::vector<u8>& b) { b[184 + 10] = 0xFF; }});
    ExpectRefused(good, damages);
}

}  // namespace
