/*
 * Checks how VPrintJob sizes and places a picture on a page, with a made-up printer in place of a
 * real one. SizeRectForPage turns a page rectangle in screen units into printer units according to
 * the mode, PositionRectOnPage moves it according to the alignment bits, and MapRectToPage does
 * both and answers in screen units again. FixedPrintJob supplies the scale and the metrics these
 * steps need.
 */
#include "base/Assert.h"
#include "veklib/platform/VPrintJob.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// A printer of fixed metrics: 4800 x 6400 printable on 5100 x 6600 paper, the printable area
// 100 from the paper's left and 50 from its top (so not centred on the paper).
class FixedPrintJob : public VPrintJob {
public:
    // Ignores the window and only maps the rectangle, so the placing can be tested through the
    // public call too.
    bool PrintWindowRect(VWindow*, const Rect& source, Rect* page, i32 mode, u32 alignment) override
    {
        return MapRectToPage(source, page, mode, alignment);
    }
    bool GetPrinterScale(float* x, float* y) override
    {
        *x = sx;
        *y = sy;
        return true;
    }
    bool GetPageMetrics(i32* w, i32* h, i32* pw, i32* ph, i32* ox, i32* oy) override
    {
        if (!hasPrinter)
            return false;
        // Any of the six pointers may be null. Only the first entry names std::pair; the list
        // takes its element type from that one.
        for (auto [out, value] : {std::pair{w, 4800}, {h, 6400}, {pw, 5100}, {ph, 6600}, {ox, 100}, {oy, 50}})
            if (out)
                *out = value;
        return true;
    }
    float sx = 6.25f;  // 600 dpi over 96
    float sy = 6.25f;
    bool hasPrinter = true;
};

// Outside the tests because the observer lambda captures nothing and so can't count in a local
// variable.
int assertions = 0;

std::string Str(const Rect& r)
{
    return "{" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + "}";
}

TEST(VPrintJobTest, SizeModes)
{
    // Mode 2 fits the picture to the printable area with the smaller factor: 640 * 7.5 = 4800 and
    // 480 * 7.5 = 3600. Mode 4 takes the width from the page rectangle and mode 5 the height; the
    // other side follows from the proportions, as in 320 * 6.25 = 2000 and 2000 * 480 / 640 =
    // 1500.
    const Rect screen{0, 0, 640, 480};
    // Mode 1 scales all four edges and rounds: 10 * 6.25 = 62.5 becomes 63. Mode 3 keeps the
    // picture's own size at the scaled corner: 16 * 6.25 = 100 and 100 + 640 * 6.25 = 4100. The
    // modes from 10 up here are percentages of that size, so 50 gives 2000 x 1500.
    const struct {
        float sx, sy;
        i32 mode;
        Rect page;  // in screen units
        Rect sized; // in printer units
    } cases[] = {
        {6.25f, 6.25f, 1, {10, 20, 110, 70}, {63, 125, 688, 438}},
        {3.125f, 6.25f, 1, {10, 20, 110, 70}, {31, 125, 344, 438}},
        {6.25f, 6.25f, 2, {}, {0, 0, 4800, 3600}},          // f = min(7.5, 13.33)
        {6.25f, 6.25f, 2, {5, 7, 0, 0}, {5, 7, 4805, 3607}}, // the corner is kept unscaled
        {6.25f, 6.25f, 3, {16, 32, 0, 0}, {100, 200, 4100, 3200}},
        {3.125f, 6.25f, 3, {16, 32, 0, 0}, {50, 200, 2050, 3200}},
        {6.25f, 6.25f, 4, {0, 0, 320, 0}, {0, 0, 2000, 1500}},
        {6.25f, 6.25f, 5, {0, 0, 0, 240}, {0, 0, 2000, 1500}},
        {6.25f, 6.25f, 100, {}, {0, 0, 4000, 3000}},
        {6.25f, 6.25f, 50, {8, 8, 0, 0}, {50, 50, 2050, 1550}},
        {3.125f, 6.25f, 10, {}, {0, 0, 200, 300}},
    };
    for (const auto& c : cases) {
        FixedPrintJob job;
        job.sx = c.sx;
        job.sy = c.sy;
        Rect page = c.page;
        EXPECT_TRUE(job.SizeRectForPage(screen, page, c.mode)) << c.mode;
        EXPECT_EQ(Str(page), Str(c.sized)) << "mode " << c.mode << " scale " << c.sx << " x " << c.sy;
    }
}

TEST(VPrintJobTest, ModesWithoutAMeaningAssertAndFail)
{
    SetAssertObserver([](const char*, const char*, int) { ++assertions; });
    FixedPrintJob job;
    for (i32 mode : {7, 6, 9, 0, -1}) {
        assertions = 0;
        Rect page{1, 2, 3, 4};
        testing::internal::CaptureStderr();
        EXPECT_FALSE(job.SizeRectForPage({0, 0, 640, 480}, page, mode)) << mode;
        EXPECT_FALSE(job.PrintWindowRect(nullptr, {0, 0, 640, 480}, &page, mode, 0)) << mode;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("VPrintJob"), std::string::npos);
        // One from each of the two calls, since PrintWindowRect gets to the same check through
        // MapRectToPage.
        EXPECT_EQ(assertions, 2) << mode;
        // A refused mode leaves the page rectangle as it was.
        EXPECT_EQ(Str(page), Str((Rect{1, 2, 3, 4})));
    }
    // The observer is shared by the whole process and has to go before other tests run.
    SetAssertObserver(nullptr);
    // An empty picture has no proportions to keep.
    for (i32 mode : {2, 4, 5}) {
        Rect page{0, 0, 100, 100};
        EXPECT_FALSE(job.SizeRectForPage({0, 0, 0, 480}, page, mode)) << mode;
    }
}

TEST(VPrintJobTest, Alignments)
{
    // A 4000 x 3000 picture at the corner; the printable area is 4800 x 6400.
    const struct {
        // Bits that can be combined: 2 moves to the bottom, 6400 - 3000 = 3400, and 8 to the
        // right, 4800 - 4000 = 800. 1 and 4 leave a picture that is already in the corner where it
        // is.
        u32 alignment;
        Rect placed;
    } cases[] = {
        {0, {0, 0, 4000, 3000}},
        {1, {0, 0, 4000, 3000}},
        {2, {0, 3400, 4000, 6400}},
        {4, {0, 0, 4000, 3000}},
        {8, {800, 0, 4800, 3000}},
        {2 | 8, {800, 3400, 4800, 6400}},
        // Centred on the paper: (6600 - 3000) / 2 - 50 and (5100 - 4000) / 2 - 100, not the
        // printable area's 1700 and 400.
        {16, {0, 1750, 4000, 4750}},
        {32, {450, 0, 4450, 3000}},
        {48, {450, 1750, 4450, 4750}},
        {1 | 16, {0, 1750, 4000, 4750}},  // applied in order: the centring wins
        {8 | 32, {450, 0, 4450, 3000}},
    };
    for (const auto& c : cases) {
        FixedPrintJob job;
        Rect page{0, 0, 4000, 3000};
        EXPECT_TRUE(job.PositionRectOnPage(page, c.alignment));
        EXPECT_EQ(Str(page), Str(c.placed)) << "alignment " << c.alignment;
    }
}

TEST(VPrintJobTest, PlaceOnThePageInScreenUnits)
{
    FixedPrintJob job;
    Rect page;
    EXPECT_TRUE(job.MapRectToPage({0, 0, 640, 480}, &page, 100, 48));
    EXPECT_EQ(Str(page), Str((Rect{72, 280, 712, 760})));  // {450, 1750, 4450, 4750} over 6.25
    // The page rectangle is optional.
    EXPECT_TRUE(job.MapRectToPage({0, 0, 640, 480}, nullptr, 2, 0));

    // The printable area in screen units: 4800 / 6.25 = 768 and 6400 / 6.25 = 1024. Half the
    // horizontal scale doubles the width.
    EXPECT_EQ(job.GetPageWidth(), 768);
    EXPECT_EQ(job.GetPageHeight(), 1024);
    job.sx = 3.125f;
    EXPECT_EQ(job.GetPageWidth(), 1536);
    job.hasPrinter = false;
    EXPECT_EQ(job.GetPageWidth(), 0);
    EXPECT_EQ(job.GetPageHeight(), 0);
}

TEST(VPrintJobTest, TheBaseHasNoPrinter)
{
    FixedPrintJob job;
    // FixedPrintJob doesn't override these four, so the answers are the base class's own.
    EXPECT_FALSE(job.StartDoc("x", 1));
    EXPECT_FALSE(job.StartPage());
    EXPECT_FALSE(job.EndPage());
    EXPECT_FALSE(job.EndDoc());
}

}  // namespace
