// A whole scene drawn through dirty rectangles equals a full redraw of the same state after every
// tick, and a still scene redraws nothing.
#include "SceneSupport.h"

#include <string>

#include "veklib/vekActor.h"
#include "veklib/vekCycleLooks.h"
#include "veklib/vekCycleLoops.h"
#include "veklib/vekDialogBox.h"
#include "veklib/vekMotion.h"
#include "veklib/vekProp.h"
#include "veklib/vekRect.h"

using namespace scene;

namespace {

constexpr i32 kFelt = 1;
constexpr i32 kDialogArt = 2;   // 300 x 200 with transparent corners, placed at (150, 100)
constexpr i32 kCard = 3;        // 40 x 56
constexpr i32 kGlow = 4;        // 30 x 30, blended edge
constexpr i32 kSpinner = 5;     // four cels of different sizes, offsets set
constexpr i32 kChip = 6;        // 12 x 12, offset (-6, -6)

// How many pixels differ, and the box around them.
std::string Differences(const std::vector<u32>& a, const std::vector<u32>& b, i32 width)
{
    if (a.size() != b.size())
        return "sizes differ";
    // The minima start beyond any pixel and the maxima below, so the first difference sets all
    // four. In a frame 640 wide, index 1290 is x = 10, y = 2.
    i32 n = 0, left = width, top = 1 << 20, right = -1, bottom = -1;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i])
            continue;
        const i32 x = static_cast<i32>(i) % width, y = static_cast<i32>(i) / width;
        ++n;
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    }
    if (n == 0)
        return "none";
    return std::to_string(n) + " in " + std::to_string(left) + "," + std::to_string(top) + " .. " +
           std::to_string(right) + "," + std::to_string(bottom);
}

// Compares two ways of drawing one state. The sprites have patterns, so that a part drawn a pixel
// off or left stale changes some pixel and is not hidden by plain colour.
class SceneRedrawTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        // Tiles of 16 pixels in four shades: x = 0 gives 100 in the top row, x = 16 gives 101, and
        // x = 64 is back at 100.
        bank.Add(kFelt, MakeSprite({{{640, 480, 0, 0, [](i32 x, i32 y) {
                                          return Pixel{static_cast<u8>(100 + ((x / 16) + (y / 16)) % 4), 255};
                                      }}}}));
        bank.Add(kDialogArt, MakeSprite({{{300, 200, 150, 100, Bevelled(300, 200, 10, 20)}}}));
        // A dark border on the left and top and a one-pixel checkerboard elsewhere show a shift in
        // any direction.
        bank.Add(kCard, MakeSprite({{{40, 56, 0, 0, [](i32 x, i32 y) {
                                          return Pixel{static_cast<u8>(x < 2 || y < 2 ? 5 : 60 + (x + y) % 2), 255};
                                      }}}}));
        // Opaque up to distance 8, half-transparent up to 15 and clear beyond. The blended ring
        // would change if it were drawn again without first restoring what lies behind it.
        bank.Add(kGlow, MakeSprite({{{30, 30, 0, 0, [](i32 x, i32 y) {
                                          const i32 d = std::abs(x - 15) + std::abs(y - 15);
                                          return Pixel{180, static_cast<u8>(d > 15 ? 0 : (d > 8 ? 120 : 255))};
                                      }}}}));
        std::vector<CelSpec> spinner;
        // Sizes run 10 by 20, 16 by 17, 22 by 14 and 28 by 11. Each cel is wider but lower than
        // the one before, so neither area contains the other and both old and new must be redrawn.
        for (i16 c = 0; c < 4; ++c)
            spinner.push_back({static_cast<i16>(10 + c * 6), static_cast<i16>(20 - c * 3), static_cast<i16>(-c * 3),
                               static_cast<i16>(c * 2), Solid(static_cast<u8>(140 + c))});
        bank.Add(kSpinner, MakeSprite({spinner}));
        bank.Add(kChip, MakeSprite({{{12, 12, -6, -6, [](i32 x, i32 y) {
                                          return Pixel{230, static_cast<u8>((x - 6) * (x - 6) + (y - 6) * (y - 6) > 30
                                                                                ? 0
                                                                                : 255)};
                                      }}}}));
        room->SetPicture(kFelt);
    }
    void TearDown() override
    {
        // Features go before the dialog that holds some of them, and both go before the base
        // fixture takes the scene down.
        owned.clear();
        dialog.reset();
        SceneTest::TearDown();
    }
    template <class T> T* Add(vekPlane* plane, i32 view, i32 x, i32 y, i32 priority)
    {
        auto* object = new T;
        object->AssignPlane(plane);
        object->InitView(view, x, y, priority, -1);
        object->Show();
        // The fixture owns the object; the returned pointer is for use within the test.
        owned.emplace_back(object);
        return object;
    }
    void ExpectEqualsFullRedraw(i32 tick)
    {
        // Taken first, so that it holds what the dirty rectangles left and nothing the full redraw
        // paints.
        const std::vector<u32> drawn = Snapshot();
        const std::vector<u32> full = FullRedraw();
        ASSERT_EQ(Differences(drawn, full, Frame()->GetWidth()), "none") << "after tick " << tick;
    }

    std::unique_ptr<vekDialogBox> dialog;
    std::vector<std::unique_ptr<vekFeature>> owned;
};

TEST_F(SceneRedrawTest, DirtyRedrawEqualsFullRedrawEveryTickAndAStillTickRedrawsNothing)
{
    // The table: cards of several priorities, overlapping; a blended glow; a spinner whose cels
    // change size; a translucent rectangle.
    Add<vekProp>(main, kCard, 40, 300, 5);
    // Overlaps the card before it at equal priority, so both ways of drawing must also settle ties
    // alike.
    Add<vekProp>(main, kCard, 60, 310, 5);
    Add<vekProp>(main, kCard, 80, 320, 9);
    vekProp* scaled = Add<vekProp>(main, kCard, 500, 40, 3);
    scaled->SetScale(2);
    Add<vekProp>(main, kGlow, 70, 330, 12);
    vekProp* spinner = Add<vekProp>(main, kSpinner, 560, 400, 7);
    spinner->cycleSpeed = 3;
    spinner->SetCycle(new vekCycleOscillate);
    vekProp* blinker = Add<vekProp>(main, kCard, 300, 380, 6);
    blinker->SetCycle(new vekCycleFlash(4, true, false, 90, nullptr));
    auto* veil = new vekRect;
    veil->Init(120, 40, 20, 20, 4, -1);
    veil->SetFillColor(250, 250, 250);
    veil->SetFrameColor(10, 10, 10);
    veil->SetLevel(100);
    veil->Show();
    // Rectangles are set up with Init rather than InitView, so they cannot go through Add and are
    // handed to owned directly.
    owned.emplace_back(veil);

    // A dialog with transparent corners, its own cast, and an actor of the main plane that
    // slides underneath it while a chip of the dialog slides out past its edge.
    dialog = std::make_unique<vekDialogBox>(false, nullptr);
    dialog->SetBackgroundView(kDialogArt, 0);
    dialog->Open();
    Add<vekProp>(dialog.get(), kCard, 20, 30, 2);
    auto* frame = new vekRect;
    frame->AssignPlane(dialog.get());
    frame->Init(100, 60, 150, 20, 3, -1);
    frame->SetFrameColor(200, 0, 0);
    frame->Show();
    owned.emplace_back(frame);
    vekActor* slider = Add<vekActor>(main, kCard, 100, 120, 8);
    slider->moveSpeed = 1;
    slider->stepSize = 9;
    // The path leads from the left of the dialog to beyond its right side, so the card is covered
    // and uncovered on the way.
    slider->SetMotion(new vekMotionTo(nullptr, 480, 180, false));
    vekActor* chip = Add<vekActor>(dialog.get(), kChip, 30, 100, 4);
    chip->moveSpeed = 2;
    chip->stepSize = 11;
    // The target is in the dialog's coordinates, and (340, 230) lies outside its 300 by 200 art.
    chip->SetMotion(new vekMotionTo(nullptr, 340, 230, false));

    for (i32 tick = 1; tick <= 90; ++tick) {
        // Changes are made before the Tick, so that tick's redraw must already cover both the
        // place left and the place entered.
        if (tick == 30)
            dialog->MoveTo(120, 90);
        // Ticks 55 to 57 are drawn without the dialog, so what was behind it has to come back.
        if (tick == 55)
            dialog->Close();
        if (tick == 58)
            dialog->Open();
        Tick();
        ExpectEqualsFullRedraw(tick);
    }
    // The motions and the flashing must have ended by themselves, or the check for a still scene
    // below would measure a moving one.
    ASSERT_EQ(slider->GetMotion(), nullptr);
    ASSERT_EQ(chip->GetMotion(), nullptr);
    ASSERT_EQ(blinker->GetCycle(), nullptr);

    // Stop the last animation; once its last change is drawn, nothing is redrawn or presented.
    spinner->SetCycle(nullptr);
    Tick();
    // This is a running total, so stillness is shown by its not growing over the next three ticks.
    const i64 redrawn = redrawnArea;
    Window()->ClearPresented();
    Tick(3);
    EXPECT_EQ(redrawnArea, redrawn);
    EXPECT_EQ(Window()->GetPresentedArea(), 0);
    EXPECT_TRUE(Window()->GetPresented().empty());
}

}  // namespace
