#pragma once
#include "veklib/platform/VPrintJob.h"

#include <string>
#include <vector>

// The printer a document goes to. Paper sizes and margins are in hundredths of a millimetre, as
// printers describe their media, for the portrait page.
struct PrintDestination {
    std::string name;      // the printer, "name/instance" for an instance
    i32 paperWidth = 0;
    i32 paperLength = 0;
    i32 marginLeft = 0;
    i32 marginTop = 0;
    i32 marginRight = 0;
    i32 marginBottom = 0;
};

// How a job reaches the printing system; tests put a printer of their own in place.
struct PrintJobOps {
    // The user's default printer and its default paper; false when there is none.
    bool (*findDefaultDestination)(PrintDestination* destination);
    // Sends the pages (PNG files, in order) as one document; the job id, 0 on failure.
    i32 (*submit)(const PrintDestination& destination, const std::vector<std::string>& pages, const char* title,
                  i32 orientation);
};
extern PrintJobOps printJobOps;
void ResetPrintJobOps();

// A print job on CUPS. The user's default printer stands in for the print dialog's choice. Each
// page is composed as a picture of the whole sheet at the printer resolution below, the frame
// buffer's rectangles stretched into it, and the finished pages go to the printer as PNG files.
class PrintJob : public VPrintJob {
public:
    static constexpr i32 kPrinterDpi = 300;
    static constexpr i32 kScreenDpi = 96;

    PrintJob() = default;
    // An open document is dropped; nothing is printed.
    ~PrintJob() override;
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    bool StartDoc(const char* documentName, i32 orientation) override;
    bool StartPage() override;
    bool EndPage() override;
    bool EndDoc() override;
    bool PrintWindowRect(VWindow* window, const Rect& source, Rect* page, i32 sizeMode, u32 alignment) override;
    bool GetPrinterScale(float* scaleX, float* scaleY) override;
    bool GetPageMetrics(i32* printableWidth, i32* printableHeight, i32* paperWidth, i32* paperHeight, i32* offsetX,
                        i32* offsetY) override;

    // Stretches a rectangle of the window's frame buffer onto the page rectangle (printer units,
    // nearest pixel); false when the source does not lie inside the window's frame buffer or
    // either rectangle is empty.
    bool StretchToPrinter(VWindow* window, const Rect& source, const Rect& page);

    bool IsDocumentOpen() const { return m_bDocument; }
    // The sheet being composed: paper width x height pixels, red, green, blue.
    const std::vector<u8>& GetPageImage() const { return m_aPage; }

private:
    void Abort();

    bool m_bDocument = false;
    bool m_bPage = false;
    PrintDestination m_oDestination;
    i32 m_iOrientation = 0;
    std::string m_sTitle;
    // In printer pixels.
    i32 m_iPaperWidth = 0;
    i32 m_iPaperHeight = 0;
    i32 m_iPrintableWidth = 0;
    i32 m_iPrintableHeight = 0;
    i32 m_iOffsetX = 0;
    i32 m_iOffsetY = 0;
    std::vector<u8> m_aPage;
    std::vector<std::string> m_aPageFiles;  // temporary PNG files of the finished pages
};
