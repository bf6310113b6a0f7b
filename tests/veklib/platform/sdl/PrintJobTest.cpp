/*
 * Runs PrintJob through whole documents against replaced printing operations, so that the finished
 * sheets can be checked pixel by pixel. The fixture installs a fake printer lookup and a fake
 * submit, and paints a small window in known colours as the picture to print. A job goes from
 * StartDoc through StartPage, PrintWindowRect and EndPage for each sheet to EndDoc, which hands
 * PNG files to submit; the fake decodes them into a shared record that the tests read afterwards.
 * Other tests cover calls without a document, bad source rectangles, a refused job and a job
 * destroyed halfway.
 */
#include "veklib/platform/FrameBuffer.h"
#include "veklib/platform/null/NullWindow.h"
#include "veklib/platform/sdl/PrintJob.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <png.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// A 2 x 3 inch card with margins of 0.1 inch, except 0.2 inch at the top: at 300 dpi the sheet is
// 600 x 900 pixels and the printable area 540 x 810 from (30, 60).
const PrintDestination kCard{"test-printer", 5080, 7620, 254, 508, 254, 254};

// Holds decoded pixels as well as paths, because EndDoc deletes the files before a test can look
// at them. pages, sizes and files run in parallel, one entry for each sheet.
struct Submitted {
    std::string printer, title;
    i32 orientation = 0;
    std::vector<std::vector<u8>> pages;  // RGB pixels
    std::vector<std::pair<u32, u32>> sizes;
    std::vector<std::string> files;
};
// The replaced operations capture nothing, so they take their answers from these globals and leave
// their record here. The values outlive a test, which is why the constructor sets all three again.
Submitted submitted;
bool hasPrinter = true;
i32 jobId = 17;

bool ReadPng(const std::string& path, std::vector<u8>& rgb, u32& width, u32& height)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return false;
    // PNG_IMAGE_SIZE depends on the format, so the format has to be chosen first; RGB gives width
    // x height x 3 bytes.
    image.format = PNG_FORMAT_RGB;
    rgb.resize(PNG_IMAGE_SIZE(image));
    width = image.width;
    height = image.height;
    return png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) != 0;
}

class PrintJobTest : public ::testing::Test {
protected:
    PrintJobTest()
    {
        printJobOps.findDefaultDestination = [](PrintDestination* d) {
            if (hasPrinter)
                *d = kCard;
            return hasPrinter;
        };
        printJobOps.submit = [](const PrintDestination& d, const std::vector<std::string>& pages, const char* title,
                                i32 orientation) {
            // The braces follow the order of the fields: the two empty lists are filled below and
            // the last entry takes the paths. title becomes a std::string, so it must not be null,
            // even for a document started without one.
            submitted = {d.name, title, orientation, {}, {}, pages};
            for (const std::string& page : pages) {
                std::vector<u8> rgb;
                u32 w = 0, h = 0;
                EXPECT_TRUE(ReadPng(page, rgb, w, h));
                submitted.pages.push_back(rgb);
                submitted.sizes.push_back({w, h});
            }
            return jobId;
        };
        submitted = Submitted();
        hasPrinter = true;
        jobId = 17;
        // 64 x 48: red on the left half, blue on the right, one green pixel at (0, 47).
        window.Create(64, 48);
        FrameBuffer* frame = window.GetFrameBuffer();
        frame->FillRect(0, 0, 31, 47, 0xFF0000FF, kMixBlend);
        frame->FillRect(32, 0, 63, 47, 0xFFFF0000, kMixBlend);
        frame->SetPixel(0, 47, 0xFF00FF00, kMixBlend);
    }
    ~PrintJobTest() override { ResetPrintJobOps(); }

    // Rows follow each other without padding, three bytes a pixel: in a sheet 600 wide, (30, 60)
    // starts at byte (60 * 600 + 30) * 3 = 108090. The caller keeps x and y inside the sheet.
    static const u8* Pixel(const std::vector<u8>& rgb, i32 width, i32 x, i32 y)
    {
        return rgb.data() + (static_cast<size_t>(y) * width + x) * 3;
    }
    // Matches exact values only, so a mix of red and blue at an edge reads as "other" and fails
    // the sample.
    static std::string Colour(const u8* p)
    {
        if (p[0] == 255 && p[1] == 255 && p[2] == 255)
            return "white";
        if (p[0] == 255 && p[1] == 0 && p[2] == 0)
            return "red";
        if (p[0] == 0 && p[1] == 0 && p[2] == 255)
            return "blue";
        if (p[0] == 0 && p[1] == 255 && p[2] == 0)
            return "green";
        return "other";
    }

    NullWindow window;
};

TEST_F(PrintJobTest, APageIsComposedWithThePageGeometryAndPrintedAsPng)
{
    PrintJob job;
    ASSERT_TRUE(job.StartDoc("Hearts scores", 1));
    i32 w, h, pw, ph, ox, oy;
    ASSERT_TRUE(job.GetPageMetrics(&w, &h, &pw, &ph, &ox, &oy));
    EXPECT_EQ((std::vector<i32>{w, h, pw, ph, ox, oy}), (std::vector<i32>{540, 810, 600, 900, 30, 60}));
    float sx, sy;
    ASSERT_TRUE(job.GetPrinterScale(&sx, &sy));
    EXPECT_FLOAT_EQ(sx, 3.125f);
    // 172.8 is cut down to a whole number, not rounded up.
    EXPECT_EQ(job.GetPageWidth(), 172);  // 540 / 3.125

    ASSERT_TRUE(job.StartPage());
    // Actual size at the top left: 64 x 48 screen pixels are 200 x 150 printer pixels.
    Rect page{};
    ASSERT_TRUE(job.PrintWindowRect(&window, {0, 0, 64, 48}, &page, 3, 1 | 4));
    // The rectangle comes back in screen pixels, not as the 200 x 150 printer pixels that were
    // drawn.
    EXPECT_EQ((std::vector<i32>{page.left, page.top, page.right, page.bottom}), (std::vector<i32>{0, 0, 64, 48}));
    // This has to stay a reference to the job's own page: the checks after the second print read
    // that print through it.
    const std::vector<u8>& sheet = job.GetPageImage();
    ASSERT_EQ(sheet.size(), 600u * 900u * 3u);
    const struct {
        i32 x, y;
        const char* colour;
    } samples[] = {
        {10, 10, "white"},              // the margin
        {30, 60, "red"},                // the printable area's corner
        {30 + 98, 60 + 10, "red"},      // screen x 31
        {30 + 101, 60 + 10, "blue"},    // screen x 32
        {30 + 199, 60 + 140, "blue"},
        {30 + 200, 60 + 10, "white"},
        {30 + 10, 60 + 150, "white"},
        {30, 60 + 147, "green"},        // the frame buffer's bottom row
    };
    for (const auto& s : samples)
        EXPECT_EQ(Colour(Pixel(sheet, 600, s.x, s.y)), s.colour) << s.x << ", " << s.y;
    // Centred on the sheet, twice the size, on top of the first.
    ASSERT_TRUE(job.PrintWindowRect(&window, {32, 0, 64, 48}, nullptr, 200, 48));
    // 32 screen pixels x 3.125 x 200 percent make 200 printer pixels across, and 48 rows make 300
    // down. The print therefore lies below the samples above and leaves them valid for the
    // submitted page.
    EXPECT_EQ(Colour(Pixel(sheet, 600, 300, 450)), "blue");
    EXPECT_EQ(Colour(Pixel(sheet, 600, 300 - 101, 450)), "white");  // 200 wide around x = 300
    EXPECT_EQ(Colour(Pixel(sheet, 600, 300 - 99, 450)), "blue");
    ASSERT_TRUE(job.EndPage());

    ASSERT_TRUE(job.StartPage());
    ASSERT_TRUE(job.PrintWindowRect(&window, {0, 0, 64, 48}, nullptr, 2, 0));  // fitted to the page
    // 64 x 48 grows by 540 / 64 = 8.4375 until it fills the width, so the last printable column,
    // 539, is blue.
    EXPECT_EQ(Colour(Pixel(job.GetPageImage(), 600, 30 + 539, 60 + 10)), "blue");
    ASSERT_TRUE(job.EndPage());
    ASSERT_TRUE(job.EndDoc());

    EXPECT_EQ(submitted.printer, "test-printer");
    EXPECT_EQ(submitted.title, "Hearts scores");
    EXPECT_EQ(submitted.orientation, 1);
    ASSERT_EQ(submitted.pages.size(), 2u);
    EXPECT_EQ(submitted.sizes[0], (std::pair<u32, u32>{600, 900}));
    for (const auto& s : samples)
        EXPECT_EQ(Colour(Pixel(submitted.pages[0], 600, s.x, s.y)), s.x == 30 + 200 ? "white" : s.colour);
    for (const std::string& file : submitted.files)
        EXPECT_FALSE(std::filesystem::exists(file)) << file;
    EXPECT_FALSE(job.IsDocumentOpen());
}

TEST_F(PrintJobTest, LandscapeTurnsTheSheet)
{
    PrintJob job;
    ASSERT_TRUE(job.StartDoc(nullptr, 2));
    i32 w, h, pw, ph, ox, oy;
    ASSERT_TRUE(job.GetPageMetrics(&w, &h, &pw, &ph, &ox, &oy));
    // The wide top margin ends up at the right: 900 - 30 - 60 = 810 across and 600 - 30 - 30 = 540
    // down.
    EXPECT_EQ((std::vector<i32>{w, h, pw, ph, ox, oy}), (std::vector<i32>{810, 540, 900, 600, 30, 30}));
    ASSERT_TRUE(job.StartPage());
    ASSERT_TRUE(job.EndPage());
    ASSERT_TRUE(job.EndDoc());
    EXPECT_EQ(submitted.orientation, 2);
    EXPECT_EQ(submitted.title, "");
    EXPECT_EQ(submitted.sizes.at(0), (std::pair<u32, u32>{900, 600}));
}

TEST_F(PrintJobTest, FailuresAreReportedAndPrintNothing)
{
    // No printer: the document never starts.
    hasPrinter = false;
    PrintJob job;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(job.StartDoc("x", 1));
    EXPECT_FALSE(job.StartPage());
    EXPECT_FALSE(job.PrintWindowRect(&window, {0, 0, 64, 48}, nullptr, 3, 0));
    EXPECT_FALSE(job.EndPage());
    EXPECT_FALSE(job.EndDoc());
    // StartPage and PrintWindowRect fail without a message; the other three each write their own
    // name.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "StartDoc\nEndPage\nEndDoc\n");
    EXPECT_EQ(job.GetPageWidth(), 0);

    // Sources the window does not hold.
    hasPrinter = true;
    ASSERT_TRUE(job.StartDoc("x", 1));
    ASSERT_TRUE(job.StartPage());
    // Right and bottom are exclusive and nothing is clipped: one column too many, a negative left
    // edge, a partial overlap and an empty width each refuse the whole print.
    for (Rect source : {Rect{0, 0, 65, 48}, Rect{-1, 0, 10, 10}, Rect{60, 40, 70, 48}, Rect{5, 5, 5, 10}})
        EXPECT_FALSE(job.PrintWindowRect(&window, source, nullptr, 3, 0));
    EXPECT_FALSE(job.PrintWindowRect(nullptr, {0, 0, 10, 10}, nullptr, 3, 0));
    ASSERT_TRUE(job.EndPage());

    // The printing system refuses the document: the pages are still cleaned up.
    jobId = 0;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(job.EndDoc());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "EndDoc\n");
    // The fake notes the paths before it returns 0, so the deletion can be checked on the failure
    // path too.
    ASSERT_EQ(submitted.files.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(submitted.files[0]));
}

TEST_F(PrintJobTest, ADroppedDocumentPrintsNothing)
{
    TempFolder temp;
    ScopedEnv tmpdir("TMPDIR", temp.Path().c_str());
    {
        PrintJob job;
        ASSERT_TRUE(job.StartDoc("x", 1));
        ASSERT_TRUE(job.StartPage());
        ASSERT_TRUE(job.EndPage());
        EXPECT_FALSE(std::filesystem::is_empty(temp.Path()));  // the finished page waits there
        // A second page is left open, so the destructor meets both a finished page and an
        // unfinished one.
        ASSERT_TRUE(job.StartPage());
    }
    EXPECT_TRUE(submitted.files.empty());
    EXPECT_TRUE(std::filesystem::is_empty(temp.Path()));
}

TEST_F(PrintJobTest, WithoutAPrintingSystemThereIsNoPrinter)
{
    // The constructor has put the fakes in, so the real operations must come back before StartDoc.
    ResetPrintJobOps();
    TempFolder home;
    ScopedEnv server("CUPS_SERVER", home.File("no-cups.sock").c_str());
    ScopedEnv user("HOME", home.Path().c_str());
    PrintJob job;
    const auto start = std::chrono::steady_clock::now();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(job.StartDoc("x", 1));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "StartDoc\n");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

}  // namespace
