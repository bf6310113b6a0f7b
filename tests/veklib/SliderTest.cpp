// Sliders: the thumb's offset to the value and back, dragging, pressing the ruler, clamping,
// reports to the plane, a range of one value and a travel of no length.
#include "BoxSupport.h"

#include "veklib/vekSlider.h"

namespace {

using namespace boxes;

constexpr i32 kRulerX = 281;
constexpr i32 kRulerY = 44;
constexpr i32 kThumbWidth = 18;

// Offsets are pixels from the start of the thumb's travel, whose two ends both count: 0 to 99 is a
// length of 100. The tests set either the value or the thumb and check the other, and read the
// dialog's log for what was reported.
class SliderTest : public DialogTest {
protected:
    vekSlider* AddHorizontal(i32 minimum, i32 maximum, i32 rangeStart = 0, i32 rangeEnd = 99)
    {
        // The range is given relative to the ruler's corner, and the 20 places the thumb across
        // the travel. The 1 before the minimum makes the slider horizontal; the vertical test
        // passes 0.
        return dialog->AddSlider(nullptr, 9, kRuler, kRulerX, kRulerY, 1, kSliderThumb, 20, rangeStart, rangeEnd, 1,
                                 minimum, maximum);
    }
    i32 Count(const std::string& kind) const
    {
        i32 count = 0;
        for (const std::string& line : dialog->log)
            count += line.rfind(kind + " ", 0) == 0;
        return count;
    }
};

TEST_F(SliderTest, OffsetToValueAndBack)
{
    vekSlider* slider = AddHorizontal(0, 10);
    struct Case {
        i32 offset;
        i32 value;
    };
    // Length 100 over a span of 10: ten pixels a value, read from the pixel after the offset.
    const Case cases[] = {{0, 0}, {8, 0}, {9, 1}, {18, 1}, {19, 2}, {49, 5}, {89, 9}, {98, 9}, {99, 10}};
    // The value is (offset + 1) x 10 / 100, cut to a whole number: 8 gives 0.9 and so 0, 9 gives
    // 1. The added pixel is what lets the last offset, 99, reach 10.
    for (const Case& c : cases) {
        slider->SetThumbOffset(c.offset, true);
        EXPECT_EQ(slider->GetValue(), c.value) << c.offset;
        EXPECT_EQ(slider->GetThumbOffset(), c.offset);
    }
    struct Back {
        i32 value;
        i32 offset;
    };
    const Back backs[] = {{0, 0}, {5, 50}, {9, 90}, {10, 99}, {-4, 0}, {40, 99}};
    // The way back is value x 100 / 10, held to the travel: 10 would give 100 and becomes 99.
    // Reading the thumb again must return the same value, or the value would drift with each round
    // trip.
    for (const Back& b : backs) {
        slider->SetValue(b.value, true);
        EXPECT_EQ(slider->GetThumbOffset(), b.offset) << b.value;
        slider->UpdateValueFromThumb();
        EXPECT_EQ(slider->GetValue(), std::max(0, std::min(10, b.value))) << b.value;
    }
    // Other spans: 0..100 over 201 pixels, and a range below zero.
    vekSlider* wide = AddHorizontal(0, 100, -2, 198);
    // 50 x 201 / 100 = 100.5 is cut to 100, and 101 x 100 / 201 = 50.2 leads back to 50.
    wide->SetValue(50, true);
    EXPECT_EQ(wide->GetThumbOffset(), 100);
    wide->UpdateValueFromThumb();
    EXPECT_EQ(wide->GetValue(), 50);
    vekSlider* negative = AddHorizontal(-10, 10);
    // Half of the span of 20 is 10, and counted from the minimum -10 that is 0.
    negative->SetThumbOffset(49, true);
    EXPECT_EQ(negative->GetValue(), 0);
}

TEST_F(SliderTest, FreshSliderReadsMinusOneWithTheThumbAtTheStart)
{
    vekSlider* slider = AddHorizontal(0, 10, -2, 198);
    // -1 lies outside the range of 0 to 10, so the first SetValue counts as a change and is
    // reported, even for 0.
    EXPECT_EQ(slider->GetValue(), -1);
    EXPECT_EQ(slider->GetThumb()->GetX(), kRulerX - 2);
    EXPECT_EQ(slider->GetThumb()->GetY(), kRulerY + 20);
    EXPECT_EQ(slider->GetRuler()->GetPriority(), 1);
    EXPECT_EQ(slider->GetThumb()->GetPriority(), 2);
    EXPECT_TRUE(Log().empty());
}

TEST_F(SliderTest, DraggingReportsEachStepAndStopsAtTheEnds)
{
    vekSlider* slider = AddHorizontal(0, 10);
    slider->SetValue(0, true);
    // Drops the report of the step from -1 to 0, so that the counts below cover the drag alone.
    Log().clear();
    const i32 y = kRulerY + 30;
    const i32 grab = kRulerX + 4;
    MoveTo(grab, y);
    Press(grab, y);
    // The thumb moves as far as the pointer, 30 pixels, and 31 / 10 is cut to 3.
    MoveTo(grab + 30, y);
    EXPECT_EQ(slider->GetThumbOffset(), 30);
    EXPECT_EQ(slider->GetValue(), 3);
    MoveTo(grab + 500, y);
    EXPECT_EQ(slider->GetThumbOffset(), 99);
    EXPECT_EQ(slider->GetValue(), 10);
    MoveTo(grab - 500, y);
    EXPECT_EQ(slider->GetThumbOffset(), 0);
    EXPECT_EQ(slider->GetValue(), 0);
    Release(grab - 500, y);
    MoveTo(grab + 60, y);
    EXPECT_EQ(slider->GetThumbOffset(), 0);
    // Three moves, to 3, 10 and 0, each changed the value; the move after the release adds neither
    // kind of report.
    EXPECT_EQ(Count("drag"), 3);
    EXPECT_EQ(Count("slider"), 3);
    // The thumb's other coordinate never moves.
    EXPECT_EQ(slider->GetThumb()->GetY(), kRulerY + 20);
}

TEST_F(SliderTest, PressOnTheRulerJumpsTheThumbAndDragsOnWithoutANewPress)
{
    vekSlider* slider = AddHorizontal(0, 10);
    // Value 8 puts the thumb 80 pixels along, well clear of the press at 40, so the press meets
    // the ruler.
    slider->SetValue(8, true);
    Log().clear();
    const i32 y = kRulerY + 10;
    const i32 x = kRulerX + 40;
    MoveTo(x, y);
    Press(x, y);
    // The jump puts the thumb's right edge at the pointer: 40 - 18 = 22, which reads as 23 / 10,
    // cut to 2. The value is reported before the drag.
    EXPECT_EQ(slider->GetThumb()->GetX(), x - kThumbWidth);
    EXPECT_EQ(slider->GetValue(), 2);
    EXPECT_EQ(Log(), (std::vector<std::string>{"slider 9", "drag 9"}));
    EXPECT_TRUE(slider->GetThumb()->IsPressed());
    MoveTo(x + 20, y);
    EXPECT_EQ(slider->GetThumb()->GetX(), x + 20 - kThumbWidth);
    Release(x + 20, y);
    EXPECT_FALSE(slider->GetThumb()->IsPressed());
    // Near the start the jump is clamped to the travel.
    Click(kRulerX + 3, y);
    EXPECT_EQ(slider->GetThumbOffset(), 0);
}

TEST_F(SliderTest, DisabledSliderIgnoresPressesAndDrags)
{
    vekSlider* slider = AddHorizontal(0, 10);
    slider->SetValue(5, true);
    slider->Disable();
    EXPECT_FALSE(slider->IsEnabled());
    const i32 thumbX = slider->GetThumb()->GetX();
    Click(kRulerX + 90, kRulerY + 10);
    MoveTo(thumbX + 2, kRulerY + 30);
    Press(thumbX + 2, kRulerY + 30);
    MoveTo(thumbX + 40, kRulerY + 30);
    Release(thumbX + 40, kRulerY + 30);
    EXPECT_EQ(slider->GetThumb()->GetX(), thumbX);
    EXPECT_EQ(slider->GetValue(), 5);
    slider->Enable();
    // The same click that was ignored now takes effect: 90 - 18 = 72 reads as 7.
    Click(kRulerX + 90, kRulerY + 10);
    EXPECT_NE(slider->GetValue(), 5);
}

TEST_F(SliderTest, SameValueReportsNothingAndAClampedNewOneReportsAgain)
{
    vekSlider* slider = AddHorizontal(0, 10);
    slider->SetValue(10, true);
    EXPECT_EQ(Count("slider"), 1);
    slider->SetValue(10, true);
    EXPECT_EQ(Count("slider"), 1);
    // 25 differs from the stored 10, so it is reported although clamping brings it back to 10.
    slider->SetValue(25, true);
    EXPECT_EQ(slider->GetValue(), 10);
    EXPECT_EQ(Count("slider"), 2);
    slider->SetValue(-8, false);
    EXPECT_EQ(slider->GetValue(), 0);
    // Without the thumb move the thumb stays at the end.
    EXPECT_EQ(slider->GetThumbOffset(), 99);
}

TEST_F(SliderTest, RangeOfOneValueReadsTheMinimumWithTheThumbAtTheEnd)
{
    vekSlider* slider = AddHorizontal(4, 4);
    // With minimum and maximum equal the span is 0 and gives no pixels per value, so the thumb
    // goes to the end. The other way the span adds nothing to the minimum, whatever the offset.
    slider->SetValue(4, true);
    EXPECT_EQ(slider->GetThumbOffset(), 99);
    for (i32 offset : {0, 30, 99}) {
        slider->SetThumbOffset(offset, true);
        EXPECT_EQ(slider->GetValue(), 4);
    }
}

TEST_F(SliderTest, TravelOfNoLengthIsReportedAndKeepsTheValue)
{
    // A range from 50 to 49 has the length 49 - 50 + 1 = 0.
    vekSlider* slider = AddHorizontal(0, 10, 50, 49);
    slider->SetValue(3, false);
    // Made only after the set-up, the recorder counts just the assertion raised by the update,
    // which then returns with the 3 untouched.
    AssertRecorder asserts;
    slider->UpdateValueFromThumb();
    EXPECT_EQ(asserts.count, 1);
    EXPECT_EQ(asserts.last, "false card\\veklib\\vekslider 178");
    EXPECT_EQ(slider->GetValue(), 3);
}

TEST_F(SliderTest, VerticalSliderTravelsAlongY)
{
    vekSlider* slider = dialog->AddSlider(nullptr, 4, kRuler, 100, 100, 1, kSliderThumb, 30, 10, 109, 0, 0, 10);
    EXPECT_FALSE(slider->IsHorizontal());
    EXPECT_EQ(slider->GetThumb()->GetX(), 130);
    EXPECT_EQ(slider->GetThumb()->GetY(), 110);
    slider->SetValue(5, true);
    EXPECT_EQ(slider->GetThumb()->GetY(), 160);
    // Only the direction of travel is held to the range: y stops at 100 + 109 = 209, while x takes
    // the 500 as given.
    slider->GetThumb()->SetPosition(500, 500);
    EXPECT_EQ(slider->GetThumb()->GetX(), 500);
    EXPECT_EQ(slider->GetThumb()->GetY(), 209);
}

TEST_F(SliderTest, MovingTheSliderCarriesTheThumbAndItsTravel)
{
    vekSlider* slider = AddHorizontal(0, 10);
    slider->SetValue(5, true);
    slider->SetPosition(kRulerX - 100, kRulerY + 50);
    EXPECT_EQ(slider->GetRuler()->GetX(), kRulerX - 100);
    // The start of the range is a window coordinate and has to move with the ruler; otherwise the
    // unchanged thumb offset of 50 would no longer stand for 5.
    EXPECT_EQ(slider->GetRangeStart(), kRulerX - 100);
    EXPECT_EQ(slider->GetThumbOffset(), 50);
    EXPECT_EQ(slider->GetThumb()->GetY(), kRulerY + 70);
    EXPECT_TRUE(slider->ContainsPoint(kRulerX - 95, kRulerY + 55));
}

}  // namespace
