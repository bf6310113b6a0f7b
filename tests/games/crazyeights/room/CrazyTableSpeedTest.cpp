// The deal at play speeds 0, 4 and 5 (only above 4 do the cards fly, from the dealer's plaque),
// and a draw that empties the stock: the discards are reshuffled, the pile redrawn, the shuffle
// heard.
#include "CrazyRoomTestSupport.h"

#include "card/TableScript.h"
#include "games/crazyeights/CrazyScripts.h"
#include "shell/Character.h"

namespace {

// Runs a whole deal at three speeds, polling the room's script tree at every tick, and then forces
// a reshuffle by cutting the stock down to one card. What the deal did is latched in flags during
// the wait, and the counts and sounds are checked once it has ended. The reshuffle test edits the
// game record directly, so it validates the record and refreshes the display before it clicks the
// stock.
class CrazyTableSpeed : public CrazyRoomTest, public ::testing::WithParamInterface<i32> {};

// The deal runs as a sub-script of the room's script. Null covers no room, no script and a
// sub-script of another kind, so the wait can call this at any tick.
CrazyDealScript* RunningDeal()
{
    vekScript* script = crazyRoom ? crazyRoom->GetScript() : nullptr;
    return script ? dynamic_cast<CrazyDealScript*>(script->GetSubScript()) : nullptr;
}

} // namespace

// 4 is the highest speed without flying cards and 5 the lowest with them, so the pair pins the
// limit.
INSTANTIATE_TEST_SUITE_P(Speeds, CrazyTableSpeed, ::testing::Values(0, 4, 5));

TEST_P(CrazyTableSpeed, CardsFlyFromTheDealersPlaqueOnlyAboveSpeedFour)
{
    const i32 speed = GetParam();
    MakeShell(speed, Options(1, 100));
    bool flew = false, fromPlaque = false;
    EnterCrazy();
    // The flying card is watched at every tick of the deal.
    ASSERT_TRUE(RunUntil(
        [&] {
            // Both flags are latched, since the card is at the plaque only for part of its flight
            // and is hidden once the deal is over.
            if (CrazyDealScript* deal = RunningDeal(); deal && deal->GetDealingCard()->IsVisible()) {
                flew = true;
                if (Character* dealer = shell->GetCharacter(S().GetDealer()))
                    fromPlaque = fromPlaque || (deal->GetDealingCard()->GetX() == dealer->GetPlaqueX() &&
                                                deal->GetDealingCard()->GetY() == dealer->GetPlaqueY());
            }
            return !S().IsDealPending() && !RunningDeal();
        },
        20000));
    EXPECT_EQ(flew, speed > 4);
    if (speed > 4) {
        EXPECT_TRUE(fromPlaque);
    }
    for (int seat = 0; seat < CRAZY_NUM_SEATS; ++seat)
        EXPECT_EQ(S().CountCards(seat), 5);
    // Four hands of five leave 32 cards; the sum holds however many of them were turned up.
    EXPECT_EQ(S().GetStockCount() + S().GetDiscardCount(), 52 - 20);
    EXPECT_GE(CountSounds(TABLE_SOUND_SHUFFLE), 1);
    EXPECT_GE(CountSounds(TABLE_SOUND_DEAL), 5) << "a card dealt to South sounds";
}

class CrazyTableReshuffle : public CrazyRoomTest {};

TEST_F(CrazyTableReshuffle, ADrawThatEmptiesTheStockReshufflesTheDiscardsWithTheirSound)
{
    MakeShell(0, Options(0, 100, true));
    EnterCrazy();
    SouthHoldsOnlyNineOfDiamonds();
    ShrinkStockTo(1);
    CrazyEightsSaveBlock& r = R();
    // Copied before the draw, because the reshuffle rewrites the discards and this card must still
    // be on top afterwards.
    const CardCode upcard = r.discard[r.discardTop];
    ASSERT_EQ(CheckCrazyRecord(r), nullptr);
    const int discards = S().GetDiscardCount();
    // The upcard stays behind, so at least one more discard is needed to make a new stock.
    ASSERT_GE(discards, 2);
    crazyDisplay->Refresh(true);
    // The deal's own shuffle sound would otherwise be counted too.
    tableSounds.clear();
    ClickStock();
    ASSERT_TRUE(RunUntil([] { return !crazyRoom->IsScriptBusy(); }));
    EXPECT_EQ(S().GetDiscardCount(), 1);
    // The last stock card goes to South and all discards but the upcard become the stock: 5
    // discards would give a stock of 4.
    EXPECT_EQ(S().GetStockCount(), discards - 1);
    EXPECT_EQ(CountSounds(TABLE_SOUND_SHUFFLE), 1);
    EXPECT_EQ(crazyDisplay->GetDiscard()->GetTopCard()->GetCard(), upcard);
    EXPECT_TRUE(crazyDisplay->GetStock()->IsVisible());
    EXPECT_TRUE(Screenshot("crazy-after-reshuffle"));
}
