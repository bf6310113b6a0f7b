// Features on the printed page: DrawTo prints the feature's rectangle of an up-to-date window,
// PrintTo only answers where it would land; a source rectangle overrides field by field.
#include "WidgetSupport.h"

#include "veklib/platform/FrameBuffer.h"
#include "veklib/platform/VPrintJob.h"
#include "veklib/platform/VWindow.h"
#include "veklib/vekRect.h"

namespace {

using namespace widgets;

std::string Str(const Rect& r)
{
    return "{" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + "}";
}

// A printer of 4800 x 6400 device pixels at twice the screen's resolution that records each
// printed rectangle and the window pixel at its corner when it was printed.
class RecordingPrintJob : public VPrintJob {
public:
    bool PrintWindowRect(VWindow* window, const Rect& source, Rect* page, i32 mode, u32 alignment) override
    {
        printedWindow = window;
        printed.push_back(Str(source) + " mode " + std::to_string(mode) + " align " + std::to_string(alignment));
        const u8* p = window->GetFrameBuffer()->GetRow(source.top) + source.left * 4;
        cornerPixel = static_cast<u32>(p[0]) | static_cast<u32>(p[1]) << 8 | static_cast<u32>(p[2]) << 16;
        return MapRectToPage(source, page, mode, alignment);
    }
    bool GetPrinterScale(float* x, float* y) override
    {
        *x = 2.0f;
        *y = 2.0f;
        return true;
    }
    bool GetPageMetrics(i32* w, i32* h, i32* pw, i32* ph, i32* ox, i32* oy) override
    {
        for (auto [out, value] : {std::pair{w, 4800}, {h, 6400}, {pw, 4800}, {ph, 6400}, {ox, 0}, {oy, 0}})
            if (out)
                *out = value;
        return true;
    }
    VWindow* printedWindow = nullptr;
    std::vector<std::string> printed;
    u32 cornerPixel = 0;
};

class FeaturePrintTest : public WidgetTest {
protected:
    vekRect* AddBox()
    {
        auto* box = new vekRect;
        box->Init(100, 50, 40, 30, 10, 5);
        box->SetFillColor(0x20, 0x40, 0x60);
        box->Show();
        owned.reset(box);
        return box;
    }
    void TearDown() override
    {
        owned.reset();  // before the shell's planes go
        WidgetTest::TearDown();
    }
    RecordingPrintJob job;
    std::unique_ptr<vekRect> owned;
};

TEST_F(FeaturePrintTest, DrawToPrintsTheFeaturesRectangleOfAnUpdatedWindow)
{
    AddBox();  // shown but not yet drawn: nothing has flushed the dirty rectangles
    Rect page{0, 0, 0, 0};
    owned->DrawTo(&job, &page, kPrintSizeActual, 0, nullptr);
    EXPECT_EQ(job.printedWindow, main->GetWindow());
    EXPECT_EQ(job.printed, (std::vector<std::string>{"{40, 30, 140, 80} mode 3 align 0"}));
    EXPECT_EQ(job.cornerPixel, 0x204060u);  // the fill, bytes blue, green, red
    EXPECT_EQ(Str(page), "{0, 0, 100, 50}");
}

TEST_F(FeaturePrintTest, SourceFieldsReplaceTheFeaturesWhenNotNegative)
{
    AddBox();
    const struct {
        Rect source;
        const char* printed;
    } cases[] = {
        {{-1, -1, -1, -1}, "{40, 30, 140, 80}"},
        {{0, -1, -1, -1}, "{0, 30, 140, 80}"},
        {{-1, 0, 200, -5}, "{40, 0, 200, 80}"},
        {{10, 20, 30, 40}, "{10, 20, 30, 40}"},
    };
    for (const auto& c : cases) {
        job.printed.clear();
        Rect page{};
        owned->DrawTo(&job, &page, kPrintSizeActual, 0, &c.source);
        ASSERT_EQ(job.printed.size(), 1u);
        EXPECT_EQ(job.printed[0], std::string(c.printed) + " mode 3 align 0") << c.printed;
    }
}

TEST_F(FeaturePrintTest, PrintToOnlyMapsTheRectangleOntoThePage)
{
    AddBox();
    const Rect source{-1, -1, 90, -1};  // 50 x 50 from the feature's corner
    const struct {
        i32 mode;
        u32 alignment;
        Rect page;
        const char* mapped;
    } cases[] = {
        {kPrintSizeActual, 0, {10, 20, 0, 0}, "{10, 20, 60, 70}"},
        {kPrintSizeAsGiven, 0, {0, 0, 300, 200}, "{0, 0, 300, 200}"},
        {kPrintSizeFitPage, 0, {}, "{0, 0, 2400, 2400}"},
        {kPrintSizeActual, kPrintAlignRight | kPrintAlignBottom, {}, "{2350, 3150, 2400, 3200}"},
    };
    for (const auto& c : cases) {
        Rect page = c.page;
        owned->PrintTo(&job, &page, c.mode, c.alignment, &source);
        EXPECT_EQ(Str(page), c.mapped) << c.mode << " " << c.alignment;
    }
    EXPECT_TRUE(job.printed.empty());
}

TEST_F(FeaturePrintTest, AFeatureWithoutAPlanePrintsNothing)
{
    vekRect loose;  // never initialised: no plane yet
    Rect page{};
    loose.DrawTo(&job, &page, kPrintSizeActual, 0, nullptr);
    EXPECT_TRUE(job.printed.empty());
}

}  // namespace
