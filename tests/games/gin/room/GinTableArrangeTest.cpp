// Manual arrangement: the moves of a card within the spread hand as a table of drops; the hand
// spread while Shift is held; Shift-clicks on the stock and the buttons do nothing. And the
// up-card variant's status panel.
#include "GinRoomTestSupport.h"

#include "base/MessageTexts.h"
#include "card/TableText.h"
#include "games/gin/GinResources.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/VirtualKeys.h"
#include "veklib/vekText.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

bool shiftDown = false;

class GinArrangeTest : public GinRoomTest {
protected:
    void SetUp() override
    {
        shiftDown = false;
        platformHooks.isKeyDown = [](u32 key) { return key == VK_SHIFT && shiftDown; };
        GinGameSettings options = GinGameSettings::Defaults();
        options.manual = 1;
        MakeShell(options);
        EnterGin();
        ASSERT_TRUE(RunUntil([] { return SouthToMove(); }));
    }
    void TearDown() override
    {
        shiftDown = false;
        platformHooks.isKeyDown = nullptr;
    }
    static i32 Slot(const GinCard* card)
    {
        const std::vector<GinCard*>& order = ginDisplay->SouthOrder();
        return static_cast<i32>(std::find(order.begin(), order.end(), card) - order.begin());
    }
};

}  // namespace

TEST_F(GinArrangeTest, ACardDroppedOverAPlaceOfTheSpreadHandGoesThere)
{
    struct Case {
        i32 from;
        i32 x;   // the pointer at the drop
        i32 to;
    } cases[] = {
        {0, 150, 0},                                          // the first card left of x 160 stays first
        {0, 100, 0},                                          // left of the spread: first
        {2, GinDisplay::SPREAD_X + 5 * 40 + 10, 5},           // a drag right over position 5
        {6, GinDisplay::SPREAD_X + 2 * 40 + 10, 3},           // a drag left over position 2: after it
        {3, GinDisplay::SPREAD_X + 20 * 40, 9},               // past the last: last
    };
    for (const Case& c : cases) {
        GinCard* card = ginDisplay->SouthOrder()[c.from];
        ginDisplay->MoveCardTo(card, c.x);
        EXPECT_EQ(Slot(card), c.to) << "from " << c.from << " at x " << c.x;
        EXPECT_EQ(ginDisplay->SouthOrder().size(), 10u);
    }
}

TEST_F(GinArrangeTest, ShiftSpreadsTheHandAndShiftClicksOnTheStockAndButtonsDoNothing)
{
    shiftDown = true;
    Ticks(2);
    EXPECT_TRUE(ginDisplay->IsSpread());
    EXPECT_TRUE(WriteFrame("gin-spread-hand"));
    const i32 phase = T().Phase();
    const i32 stock = T().StockCount();
    ClickStock();
    Click(ginDisplay->PassButton());
    Ticks(2);
    EXPECT_EQ(T().Phase(), phase);
    EXPECT_EQ(T().StockCount(), stock);
    EXPECT_TRUE(recordedBoxes.empty());
    shiftDown = false;
    Ticks(2);
    EXPECT_FALSE(ginDisplay->IsSpread());
}

namespace {

// The up-card variant dealt, the first-move offer standing.
class GinVariantTest : public GinRoomTest {
protected:
    using GinRoomTest::GinRoomTest;
    void EnterUpCardVariant()
    {
        GinGameSettings options = GinGameSettings::Defaults();
        options.variant = 2;
        MakeShell(options);
        EnterGin();
        ASSERT_TRUE(RunUntil([] { return Idle() && T().Phase() != GIN_PHASE_DEAL; }));
    }
};

class GinVariantTen : public GinVariantTest {
protected:
    GinVariantTen() : GinVariantTest("SkipMovie=1\nGinDrawPile=10D\n") {}
};

class GinVariantAce : public GinVariantTest {
protected:
    GinVariantAce() : GinVariantTest("SkipMovie=1\nGinDrawPile=AS\n") {}
};

}  // namespace

TEST_F(GinVariantTen, ShowsTheTenUpCardAsTenWithItsKnockLimit)
{
    EnterUpCardVariant();
    Tick();
    EXPECT_EQ(T().KnockLimit(), 10);
    EXPECT_EQ(std::string(ginDisplay->UpCardText()->GetText()), FormatTableText(GetText(GIN_TEXT_UP_CARD), {"10"}));
    EXPECT_EQ(std::string(ginDisplay->KnockText()->GetText()), FormatTableText(GetText(GIN_TEXT_KNOCK_LIMIT), {"10"}));
    EXPECT_TRUE(WriteFrame("gin-variant2-status"));
}

TEST_F(GinVariantAce, ShowsGinOnlyForAnAce)
{
    EnterUpCardVariant();
    EXPECT_EQ(T().KnockLimit(), 0);
    EXPECT_EQ(std::string(ginDisplay->KnockText()->GetText()), GetText(GIN_TEXT_GIN_ONLY));
}
