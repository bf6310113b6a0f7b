/*
 * Computes where a picture of the screen lands on a printed page. MapRectToPage drives the work:
 * the rectangle is sized from screen into printer units, aligned in printer units, then converted
 * back to screen units for the caller. The printer's scale and page metrics come from the derived
 * class, which also does the printing itself.
 */
#include "veklib/platform/VPrintJob.h"
#include "base/DebugOutput.h"
#include "base/Assert.h"

#include <algorithm>

namespace {

// Rounds values from zero up to the nearest whole number, halves upwards: 2.5 gives 3.
i32 Round(float v) { return static_cast<i32>(v + 0.5f); }

}  // namespace

// The base refuses each step of a document, so a job that can print has to override these four.
bool VPrintJob::StartDoc(const char*, i32) { return false; }

bool VPrintJob::StartPage() { return false; }

bool VPrintJob::EndPage() { return false; }

bool VPrintJob::EndDoc() { return false; }

i32 VPrintJob::GetPageWidth()
{
    float sx = 0, sy = 0;
    i32 width = 0;
    if (!GetPageMetrics(&width, nullptr, nullptr, nullptr, nullptr, nullptr) || !GetPrinterScale(&sx, &sy) ||
        sx <= 0)
        return 0;
    // Cut rather than rounded, so that the answer never exceeds the printable width: 4800 printer
    // pixels at a scale of 6.25 give 768.
    return static_cast<i32>(width / sx);
}

i32 VPrintJob::GetPageHeight()
{
    float sx = 0, sy = 0;
    i32 height = 0;
    if (!GetPageMetrics(nullptr, &height, nullptr, nullptr, nullptr, nullptr) || !GetPrinterScale(&sx, &sy) ||
        sy <= 0)
        return 0;
    return static_cast<i32>(height / sy);
}

bool VPrintJob::SizeRectForPage(const Rect& source, Rect& page, i32 mode)
{
    float sx = 0, sy = 0;
    GetPrinterScale(&sx, &sy);
    const i32 width = source.right - source.left;
    const i32 height = source.bottom - source.top;
    // The proportional modes divide by the picture's size.
    const bool proportional = mode == kPrintSizeFitPage || mode == kPrintSizeGivenWidth || mode == kPrintSizeGivenHeight;
    if (proportional && (width <= 0 || height <= 0))
        return false;
    auto scaleAll = [&] {
        page = {Round(page.left * sx), Round(page.top * sy), Round(page.right * sx), Round(page.bottom * sy)};
    };
    if (mode == kPrintSizeAsGiven) {
        scaleAll();
    } else if (mode == kPrintSizeFitPage) {
        i32 printableWidth = 0, printableHeight = 0;
        GetPageMetrics(&printableWidth, &printableHeight, nullptr, nullptr, nullptr, nullptr);
        // The smaller factor makes both sides fit. An 800 by 600 picture on a 4800 by 6400 area
        // has factors 6 and 10.67, so it becomes 4800 by 3600.
        const float f = std::min(static_cast<float>(printableWidth) / width, static_cast<float>(printableHeight) / height);
        page.right = page.left + Round(width * f);
        page.bottom = page.top + Round(height * f);
    } else if (mode == kPrintSizeActual) {
        page.left = Round(page.left * sx);
        page.top = Round(page.top * sy);
        // Size and corner are rounded separately, so the printed size does not change with the
        // position.
        page.right = page.left + Round(width * sx);
        page.bottom = page.top + Round(height * sy);
    } else if (mode == kPrintSizeGivenWidth) {
        // Worked out in screen units, so it must come before the scaling: a given width of 400 for
        // an 800 by 600 picture makes the height 300.
        page.bottom = page.top + static_cast<i32>(height * (static_cast<float>(page.right - page.left) / width));
        scaleAll();
    } else if (mode == kPrintSizeGivenHeight) {
        page.right = page.left + static_cast<i32>(width * (static_cast<float>(page.bottom - page.top) / height));
        scaleAll();
    } else if (mode >= kPrintSizePercent) {
        page.left = Round(page.left * sx);
        page.top = Round(page.top * sy);
        // The mode is itself the percentage: at mode 50 and a scale of 6.25, a width of 100 gives
        // 312.5, rounded to 313.
        page.right = page.left + Round(width * sx * mode / 100);
        page.bottom = page.top + Round(height * sy * mode / 100);
    } else {
        // Reached by modes below 1 and by 6 to 9, which have no meaning.
        Assert("false", "card\\veklib\\platform\\VPrintJob", __LINE__);
        return false;
    }
    return true;
}

// Positions count from the corner of the printable area. The bits are tested in turn and a later
// one overrides an earlier one on the same axis; without a bit for an axis, the rectangle stays
// where it is on it.
bool VPrintJob::PositionRectOnPage(Rect& page, u32 alignment)
{
    i32 w = 0, h = 0, pw = 0, ph = 0, ox = 0, oy = 0;
    GetPageMetrics(&w, &h, &pw, &ph, &ox, &oy);
    const i32 width = page.right - page.left;
    const i32 height = page.bottom - page.top;
    auto placeY = [&](i32 top) {
        page.top = top;
        page.bottom = top + height;
    };
    auto placeX = [&](i32 left) {
        page.left = left;
        page.right = left + width;
    };
    if (alignment & kPrintAlignTop)
        placeY(0);
    if (alignment & kPrintAlignBottom)
        placeY(h - height);
    if (alignment & kPrintAlignLeft)
        placeX(0);
    if (alignment & kPrintAlignRight)
        placeX(w - width);
    // Centres on the printable area, then shifts to the paper's centre. With printable height
    // 6400, paper height 6600, offset 150 and a rectangle of 3600, the top is 1400 + 100 - 150 =
    // 1350, which is 1500 from the paper's edge.
    if (alignment & kPrintCenterVertically)
        placeY(Round(h / 2.0f - height / 2.0f) + Round((ph - h) / 2.0f) - oy);
    if (alignment & kPrintCenterHorizontally)
        placeX(Round(w / 2.0f - width / 2.0f) + Round((pw - w) / 2.0f) - ox);
    return true;
}

bool VPrintJob::MapRectToPage(const Rect& source, Rect* page, i32 mode, u32 alignment)
{
    // Worked on as a copy, so that the caller's rectangle is unchanged when sizing or placing
    // fails.
    Rect place;
    if (page)
        place = *page;
    if (!SizeRectForPage(source, place, mode) || !PositionRectOnPage(place, alignment))
        return false;
    PageToScreen(place);
    if (page)
        *page = place;
    return true;
}

void VPrintJob::PageToScreen(Rect& page)
{
    float sx = 0, sy = 0;
    // Without a usable scale the rectangle stays in printer units, which avoids dividing by zero.
    if (!GetPrinterScale(&sx, &sy) || sx <= 0 || sy <= 0)
        return;
    page = {Round(page.left / sx), Round(page.top / sy), Round(page.right / sx), Round(page.bottom / sy)};
}

// The text is passed as an argument, not as the format, so percent signs in it print as they
// stand.
void ReportPrintError(const char* text) { DebugPrintf("%s\n", text ? text : ""); }
