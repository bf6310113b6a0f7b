// Spin boxes: stepping between the limits, the arrows' states at and between them, what the
// first value shows, reports to the plane, enabling and the parts' places.
#include "BoxSupport.h"

#include "veklib/vekSpinBox.h"

namespace {

using namespace boxes;

// The box's corner on the plane. The place test measures the background, the arrows and the value
// text as offsets from this point.
constexpr i32 kSpinX = 87;
constexpr i32 kSpinY = 50;

class SpinBoxTest : public DialogTest {
protected:
    vekSpinBox* AddSpin(i32 minimum, i32 maximum, i32 step, const char* text = "start")
    {
        // Font 31 is used while the box is enabled and 66 while it is disabled. The value text is
        // 33 wide and stands 7, 10 from the corner, the down arrow 44, 20 and the up arrow 44, 4.
        // Tests below repeat these numbers, so change both together.
        return dialog->AddSpinBox(nullptr, 1, kSpinBackground, kSpinX, kSpinY, 4, kArrowDown, 44, 20, kArrowUp, 44, 4,
                                  text, 31, 66, 33, 16, 7, 10, minimum, maximum, step, kAlignHCenter | kAlignVCenter);
    }
    // Aims 8 pixels in from the arrow's own corner, so the click follows the arrow wherever the
    // box puts it.
    void ClickArrow(vekButton* arrow) { Click(arrow->GetLeft() + 8, arrow->GetTop() + 8); }
    static const char* Shown(vekSpinBox* box) { return box->GetValueText()->GetText(); }
};

TEST_F(SpinBoxTest, StepsStopShortOfTheLimits)
{
    // Direction 0 raises by one step and 1 lowers by one. The last field tells whether the step
    // left anything in the log.
    struct Case {
        i32 minimum, maximum, step, value, direction;
        i32 after;
        bool reported;
    };
    // Landing exactly on a limit is allowed: 7 + 3 = 10 is taken. Passing it is not: 1 - 3 = -2
    // leaves 1 in place and reports nothing.
    const Case cases[] = {
        {0, 10, 3, 9, 0, 9, false},  // 12 would pass the maximum: nothing, not even the limit
        {0, 10, 3, 9, 1, 6, true},   {0, 10, 3, 1, 1, 1, false},  {0, 10, 3, 7, 0, 10, true},
        {0, 10, 3, 3, 1, 0, true},   {-20, -5, 5, -10, 1, -15, true}, {500, 2000, 10, 1990, 0, 2000, true},
        {5, 5, 1, 5, 0, 5, false},   {5, 5, 1, 5, 1, 5, false},
        // Any direction other than 1 raises.
        {0, 10, 2, 4, 7, 6, true},
    };
    for (const Case& c : cases) {
        vekSpinBox* box = AddSpin(c.minimum, c.maximum, c.step);
        box->SetValue(c.value);
        // SetValue reports too, so its entry has to go before the step or every case would seem
        // reported.
        Log().clear();
        box->Step(c.direction);
        EXPECT_EQ(box->GetValue(), c.after) << c.value << " " << c.direction;
        EXPECT_EQ(!Log().empty(), c.reported) << c.value << " " << c.direction;
        dialog->RemoveSpinBox(box, -1);
    }
}

TEST_F(SpinBoxTest, ArrowIsDisabledExactlyAtItsLimit)
{
    struct Case {
        i32 value;
        bool decrementEnabled;
        bool incrementEnabled;
    };
    // Values outside the limits are shown unchanged with both arrows enabled.
    const Case cases[] = {{0, false, true}, {10, true, false}, {4, true, true}, {-3, true, true}, {12, true, true}};
    vekSpinBox* box = AddSpin(0, 10, 3);
    for (const Case& c : cases) {
        // One box takes all the values in turn, so the cases also check that a greyed arrow comes
        // back: 10 greys the increment arrow and the following 4 enables it again.
        box->SetValue(c.value);
        EXPECT_EQ(box->GetValue(), c.value);
        EXPECT_EQ(Shown(box), std::to_string(c.value));
        EXPECT_EQ(box->GetDecrementArrow()->IsEnabled(), c.decrementEnabled) << c.value;
        EXPECT_EQ(box->GetIncrementArrow()->IsEnabled(), c.incrementEnabled) << c.value;
    }
    // A range of one value disables both.
    vekSpinBox* single = AddSpin(7, 7, 1);
    single->SetValue(7);
    EXPECT_FALSE(single->GetDecrementArrow()->IsEnabled());
    EXPECT_FALSE(single->GetIncrementArrow()->IsEnabled());
}

TEST_F(SpinBoxTest, FirstValueIsTheMinimumButTheInitialTextShows)
{
    vekSpinBox* box = AddSpin(500, 2000, 10, "bid");
    EXPECT_EQ(box->GetValue(), 500);
    EXPECT_STREQ(Shown(box), "bid");
    // The value equals the minimum, yet this arrow is enabled: the limits grey an arrow when a
    // value is set, and none has been set so far.
    EXPECT_TRUE(box->GetDecrementArrow()->IsEnabled());
    EXPECT_TRUE(box->GetIncrementArrow()->IsEnabled());
    EXPECT_TRUE(Log().empty());
    // Setting the same value shows and reports it all the same.
    box->SetValue(500);
    EXPECT_STREQ(Shown(box), "500");
    EXPECT_EQ(Log(), (std::vector<std::string>{"spin 1"}));
}

TEST_F(SpinBoxTest, EachArrowClickThatChangesTheValueReportsOnce)
{
    vekSpinBox* box = AddSpin(0, 10, 3);
    box->SetValue(6);
    Log().clear();
    ClickArrow(box->GetIncrementArrow());
    EXPECT_EQ(box->GetValue(), 9);
    // 9 + 3 = 12 would pass the maximum, so this click changes and logs nothing. That is why three
    // clicks leave two entries.
    ClickArrow(box->GetIncrementArrow());
    EXPECT_EQ(box->GetValue(), 9);
    ClickArrow(box->GetDecrementArrow());
    EXPECT_EQ(box->GetValue(), 6);
    EXPECT_EQ(Log(), (std::vector<std::string>{"spin 1", "spin 1"}));
    // The arrows never tell the plane of their clicks, and they do not repeat while held.
    vekButton* down = box->GetDecrementArrow();
    // The button is held for 90 ticks between press and release, and the value still drops by a
    // single step, from 6 to 3.
    MoveTo(down->GetLeft() + 8, down->GetTop() + 8);
    Press(down->GetLeft() + 8, down->GetTop() + 8);
    Tick(90);
    Release(down->GetLeft() + 8, down->GetTop() + 8);
    EXPECT_EQ(box->GetValue(), 3);
    // A click that reaches the minimum greys the arrow it came from.
    ClickArrow(down);
    EXPECT_EQ(box->GetValue(), 0);
    EXPECT_EQ(down->GetState(), kButtonDisabled);
    ClickArrow(down);
    EXPECT_EQ(box->GetValue(), 0);
}

TEST_F(SpinBoxTest, NewMinimumWaitsForTheNextValue)
{
    vekSpinBox* box = AddSpin(0, 10, 1);
    box->SetValue(3);
    // Raising the minimum to the current value does not look at the arrows again. The step already
    // obeys the new limit, since 3 - 1 = 2 lies below it, but the arrow greys only once SetValue
    // runs, even with an unchanged value.
    box->SetMin(3);
    EXPECT_TRUE(box->GetDecrementArrow()->IsEnabled());
    box->Step(1);
    EXPECT_EQ(box->GetValue(), 3);
    box->SetValue(3);
    EXPECT_FALSE(box->GetDecrementArrow()->IsEnabled());
}

TEST_F(SpinBoxTest, DisablingGreysBothArrowsAndTheValue)
{
    vekSpinBox* box = AddSpin(0, 10, 1);
    // At the maximum the increment arrow is grey before Disable. Enable must therefore bring back
    // only the decrement arrow, not both.
    box->SetValue(10);
    box->Disable();
    EXPECT_FALSE(box->GetDecrementArrow()->IsEnabled());
    EXPECT_FALSE(box->GetIncrementArrow()->IsEnabled());
    EXPECT_EQ(box->GetValueText()->GetFont(), 66);
    box->Enable();
    EXPECT_TRUE(box->GetDecrementArrow()->IsEnabled());
    EXPECT_FALSE(box->GetIncrementArrow()->IsEnabled());
    EXPECT_EQ(box->GetValueText()->GetFont(), 31);
}

TEST_F(SpinBoxTest, PartsStandAtTheirOffsetsAndPriorities)
{
    vekSpinBox* box = AddSpin(0, 10, 1);
    EXPECT_EQ(box->GetBackground()->GetX(), kSpinX);
    EXPECT_EQ(box->GetDecrementArrow()->GetX(), kSpinX + 44);
    EXPECT_EQ(box->GetDecrementArrow()->GetY(), kSpinY + 20);
    EXPECT_EQ(box->GetIncrementArrow()->GetY(), kSpinY + 4);
    EXPECT_EQ(box->GetValueText()->GetLeft(), kSpinX + 7);
    EXPECT_EQ(box->GetValueText()->GetTop(), kSpinY + 10);
    EXPECT_EQ(box->GetValueText()->GetBoxWidth(), 33);
    EXPECT_EQ(box->GetBackground()->GetPriority(), 4);
    EXPECT_EQ(box->GetIncrementArrow()->GetPriority(), 5);
    EXPECT_EQ(box->GetValueText()->GetPriority(), 5);
    // The arrows keep their distance of one above the background when the priority changes, from 4
    // and 5 to 20 and 21.
    box->SetPriority(20);
    EXPECT_EQ(box->GetBackground()->GetPriority(), 20);
    EXPECT_EQ(box->GetDecrementArrow()->GetPriority(), 21);
    // Its extent is the background's.
    EXPECT_TRUE(box->ContainsPoint(kSpinX + 2, kSpinY + 2));
    EXPECT_FALSE(box->ContainsPoint(kSpinX + 70, kSpinY + 2));
    box->Hide();
    EXPECT_TRUE(box->GetBackground()->IsHidden());
    EXPECT_TRUE(box->GetIncrementArrow()->IsHidden());
    EXPECT_TRUE(box->GetValueText()->IsHidden());
    // The same point was inside while the box was shown, so hiding alone takes it out of the hit
    // test.
    EXPECT_FALSE(box->ContainsPoint(kSpinX + 2, kSpinY + 2));
}

}  // namespace
