/*
 * Composes each page as a white RGB picture of the whole sheet and hands the finished pages to the
 * printing system as temporary PNG files. StartDoc fixes the sheet's pixel sizes from the default
 * destination's paper, StartPage lays out a blank sheet, PrintWindowRect draws on it, EndPage
 * writes it to a file and EndDoc submits the files together. m_bDocument and m_bPage keep that
 * order: a page or drawing call out of turn returns false. Abort is the cleanup shared by
 * StartDoc, EndDoc and the destructor.
 */
#include "veklib/platform/sdl/PrintJob.h"
#include "veklib/platform/FrameBuffer.h"
#include "veklib/platform/PngFile.h"
#include "veklib/platform/VWindow.h"

#include <cups/cups.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include <unistd.h>

namespace {

// A4 with a sixth of an inch all round, for a printer that tells no paper of its own.
const PrintDestination kFallbackPaper{"", 21000, 29700, 423, 423, 423, 423};
// A sheet larger than this many pixels is not a sheet of paper.
constexpr i64 kMaxSheetPixels = 200'000'000;

bool CupsFindDefaultDestination(PrintDestination* out)
{
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests(&dests);
    cups_dest_t* dest = cupsGetDest(nullptr, nullptr, count, dests);
    if (!dest) {
        cupsFreeDests(count, dests);
        return false;
    }
    *out = kFallbackPaper;
    // dest points into the array from cupsGetDests, so the name has to be copied before
    // cupsFreeDests. The fallback paper stays when CUPS reports no usable default media.
    out->name = dest->name;
    if (cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
        cups_size_t size;
        if (cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest, info, 0, &size) && size.width > 0 && size.length > 0) {
            out->paperWidth = size.width;
            out->paperLength = size.length;
            out->marginLeft = size.left;
            out->marginTop = size.top;
            out->marginRight = size.right;
            out->marginBottom = size.bottom;
        }
        cupsFreeDestInfo(info);
    }
    cupsFreeDests(count, dests);
    return true;
}

i32 CupsSubmit(const PrintDestination& destination, const std::vector<std::string>& pages, const char* title,
               i32 orientation)
{
    // cupsAddOption may move the array and returns its new length, so both options and count are
    // carried from call to call.
    cups_option_t* options = nullptr;
    int count = 0;
    count = cupsAddOption("ppi", std::to_string(PrintJob::kPrinterDpi).c_str(), count, &options);
    if (orientation == 1 || orientation == 2)
        count = cupsAddOption("orientation-requested", orientation == 2 ? "4" : "3", count, &options);
    std::vector<const char*> files;
    for (const std::string& page : pages)
        files.push_back(page.c_str());
    const int job = cupsPrintFiles(destination.name.c_str(), static_cast<int>(files.size()), files.data(), title,
                                   count, options);
    cupsFreeOptions(count, options);
    return job;
}

// An inch has 2540 hundredths of a millimetre, and fractions are cut off: A4's width gives 21000 *
// 300 / 2540 = 2480 pixels. The 64-bit product keeps a large size from overflowing before the
// division.
i32 ToPixels(i32 hundredthsOfMm) { return static_cast<i32>(static_cast<i64>(hundredthsOfMm) * PrintJob::kPrinterDpi / 2540); }

std::string NewPageFile()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zelbo-page-XXXXXX.png").string();
    // mkstemps creates the file and writes its unique name into pattern; 4 is the length of
    // ".png", the suffix it must leave alone.
    const int fd = ::mkstemps(pattern.data(), 4);
    if (fd < 0)
        return std::string();
    ::close(fd);
    return pattern;
}

}  // namespace

PrintJobOps printJobOps = {CupsFindDefaultDestination, CupsSubmit};

void ResetPrintJobOps() { printJobOps = {CupsFindDefaultDestination, CupsSubmit}; }

PrintJob::~PrintJob() { Abort(); }

void PrintJob::Abort()
{
    for (const std::string& file : m_aPageFiles)
        std::remove(file.c_str());
    m_aPageFiles.clear();
    m_aPage.clear();
    m_aPage.shrink_to_fit();
    m_bDocument = m_bPage = false;
}

bool PrintJob::StartDoc(const char* documentName, i32 orientation)
{
    Abort();
    PrintDestination d;
    if (!printJobOps.findDefaultDestination(&d)) {
        ReportPrintError("StartDoc");
        return false;
    }
    // For landscape, A4 becomes 29700 wide and 21000 long. The margins follow the turn in the
    // struct's order left, top, right, bottom, so the picture's left margin is the sheet's bottom
    // one.
    if (orientation == 2) {
        // The picture turns a quarter to the left on the sheet: its top lies along the sheet's
        // left edge, its left along the sheet's bottom.
        d = {d.name, d.paperLength, d.paperWidth, d.marginBottom, d.marginLeft, d.marginTop, d.marginRight};
    }
    m_iPaperWidth = ToPixels(d.paperWidth);
    m_iPaperHeight = ToPixels(d.paperLength);
    m_iOffsetX = ToPixels(d.marginLeft);
    m_iOffsetY = ToPixels(d.marginTop);
    m_iPrintableWidth = m_iPaperWidth - m_iOffsetX - ToPixels(d.marginRight);
    m_iPrintableHeight = m_iPaperHeight - m_iOffsetY - ToPixels(d.marginBottom);
    // A negative offset would let StretchToPrinter write before the start of the sheet, and the
    // pixel limit bounds the buffer StartPage allocates. m_bDocument is still false here, so
    // GetPageMetrics does not give out the rejected sizes.
    if (m_iPrintableWidth <= 0 || m_iPrintableHeight <= 0 || m_iOffsetX < 0 || m_iOffsetY < 0 ||
        static_cast<i64>(m_iPaperWidth) * m_iPaperHeight > kMaxSheetPixels) {
        ReportPrintError("StartDoc");
        return false;
    }
    m_oDestination = d;
    m_iOrientation = orientation;
    m_sTitle = documentName ? documentName : "";
    m_bDocument = true;
    return true;
}

bool PrintJob::StartPage()
{
    if (!m_bDocument)
        return false;
    m_aPage.assign(static_cast<size_t>(m_iPaperWidth) * m_iPaperHeight * 3, 0xFF);
    m_bPage = true;
    return true;
}

bool PrintJob::EndPage()
{
    // Without an open page the name stays empty and takes the failure path. After a failed write
    // m_bPage remains set, so the sheet is kept and EndPage can be tried again.
    std::string file = m_bPage ? NewPageFile() : std::string();
    if (file.empty() || !WritePngFile(file, m_aPage.data(), m_iPaperWidth, m_iPaperHeight, 3, kPrinterDpi)) {
        if (!file.empty())
            std::remove(file.c_str());
        ReportPrintError("EndPage");
        return false;
    }
    m_aPageFiles.push_back(file);
    m_bPage = false;
    return true;
}

bool PrintJob::EndDoc()
{
    // Read before Abort clears the flag. A document without finished pages succeeds with nothing
    // submitted, and a page still open is dropped.
    bool ok = m_bDocument;
    if (ok && !m_aPageFiles.empty())
        ok = printJobOps.submit(m_oDestination, m_aPageFiles, m_sTitle.c_str(), m_iOrientation) > 0;
    // Has to follow submit, which needs the files that Abort deletes.
    Abort();
    if (!ok)
        ReportPrintError("EndDoc");
    return ok;
}

bool PrintJob::PrintWindowRect(VWindow* window, const Rect& source, Rect* page, i32 sizeMode, u32 alignment)
{
    if (!m_bPage)
        return false;
    // Works on a copy, so the caller's rectangle changes only once the drawing has succeeded.
    Rect place = page ? *page : Rect{};
    if (!SizeRectForPage(source, place, sizeMode) || !PositionRectOnPage(place, alignment))
        return false;
    if (!StretchToPrinter(window, source, place))
        return false;
    PageToScreen(place);
    if (page)
        *page = place;
    return true;
}

bool PrintJob::GetPrinterScale(float* scaleX, float* scaleY)
{
    // 300 / 96 = 3.125 printer pixels to a screen pixel; without a document the outputs are set to
    // 0.
    const float scale = m_bDocument ? static_cast<float>(kPrinterDpi) / kScreenDpi : 0.0f;
    if (scaleX)
        *scaleX = scale;
    if (scaleY)
        *scaleY = scale;
    return m_bDocument;
}

bool PrintJob::GetPageMetrics(i32* printableWidth, i32* printableHeight, i32* paperWidth, i32* paperHeight,
                              i32* offsetX, i32* offsetY)
{
    if (!m_bDocument)
        return false;
    for (auto [out, value] : {std::pair{printableWidth, m_iPrintableWidth}, {printableHeight, m_iPrintableHeight},
                              {paperWidth, m_iPaperWidth}, {paperHeight, m_iPaperHeight}, {offsetX, m_iOffsetX},
                              {offsetY, m_iOffsetY}})
        if (out)
            *out = value;
    return true;
}

bool PrintJob::StretchToPrinter(VWindow* window, const Rect& source, const Rect& page)
{
    FrameBuffer* frame = window ? window->GetFrameBuffer() : nullptr;
    if (!frame || !m_bPage || frame->GetBytesPerPixel() != 4)
        return false;
    const i32 sourceWidth = source.right - source.left;
    const i32 sourceHeight = source.bottom - source.top;
    const i32 pageWidth = page.right - page.left;
    const i32 pageHeight = page.bottom - page.top;
    if (sourceWidth > window->GetClientWidth() || sourceHeight > window->GetClientHeight())
        return false;
    if (sourceWidth <= 0 || sourceHeight <= 0 || pageWidth <= 0 || pageHeight <= 0 || source.left < 0 ||
        source.top < 0 || source.right > frame->GetWidth() || source.bottom > frame->GetHeight())
        return false;
    // Only the printable area is drawn on.
    const i32 left = std::max(page.left, 0);
    const i32 top = std::max(page.top, 0);
    const i32 right = std::min(page.right, m_iPrintableWidth);
    const i32 bottom = std::min(page.bottom, m_iPrintableHeight);
    for (i32 y = top; y < bottom; ++y) {
        // Scales by the unclipped rectangle, so clipping cuts the picture without shifting it.
        // With 100 source rows on 300 page rows, offset 299 gives 299 * 100 / 300 = 99, still
        // inside the source.
        const i32 sy = source.top + static_cast<i32>(static_cast<i64>(y - page.top) * sourceHeight / pageHeight);
        const u8* row = frame->GetRow(sy);
        // Page coordinates start at the printable area, so the margins are added here: with
        // offsets of 49 on a sheet 2480 wide, its first pixel is at byte (49 * 2480 + 49) * 3 =
        // 364707.
        u8* out = m_aPage.data() + (static_cast<size_t>(y + m_iOffsetY) * m_iPaperWidth + m_iOffsetX + left) * 3;
        for (i32 x = left; x < right; ++x, out += 3) {
            const i32 sx = source.left + static_cast<i32>(static_cast<i64>(x - page.left) * sourceWidth / pageWidth);
            const u8* pixel = row + sx * 4;  // blue, green, red
            out[0] = pixel[2];
            out[1] = pixel[1];
            out[2] = pixel[0];
        }
    }
    return true;
}
