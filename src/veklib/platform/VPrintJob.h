#pragma once
#include "veklib/platform/Object.h"
#include "base/Rect.h"
#include "base/Types.h"

class VWindow;

// Size modes: how a picture of the screen is sized on the page.
enum : i32 {
    kPrintSizeAsGiven = 1,     // the page rectangle as given
    kPrintSizeFitPage = 2,     // the printable area, keeping the picture's proportions
    kPrintSizeActual = 3,      // actual size at the given corner
    kPrintSizeGivenWidth = 4,  // the given width, the height from the proportions
    kPrintSizeGivenHeight = 5, // the given height, the width from the proportions
    kPrintSizePercent = 10,    // 10 and above: that percentage of the actual size
};

// Alignment bits, applied in this order.
enum : u32 {
    kPrintAlignTop = 1,
    kPrintAlignBottom = 2,
    kPrintAlignLeft = 4,
    kPrintAlignRight = 8,
    kPrintCenterVertically = 16,    // on the paper, not on the printable area
    kPrintCenterHorizontally = 32,
};

// A print job that puts rectangles of a window's frame buffer on pages. The base holds the page
// geometry, computed from the printer's metrics: screen units are screen pixels, printer units
// the printer's device pixels, and the printer scale is printer over screen resolution.
class VPrintJob : public Object {
public:
    ~VPrintJob() override = default;

    // Orientation 1 portrait, 2 landscape, anything else the printer's own.
    virtual bool StartDoc(const char* documentName, i32 orientation);
    virtual bool StartPage();
    virtual bool EndPage();
    virtual bool EndDoc();
    // Source in screen units; page (null: a zero rectangle) in screen units, given back as the
    // place on the page in screen units.
    virtual bool PrintWindowRect(VWindow* window, const Rect& source, Rect* page, i32 sizeMode, u32 alignment) = 0;
    // The printable size in screen units; 0 without a printer.
    virtual i32 GetPageWidth();
    virtual i32 GetPageHeight();
    // Page in screen units on input, in printer units on output.
    virtual bool SizeRectForPage(const Rect& source, Rect& page, i32 sizeMode);
    // In printer units; each bit keeps the rectangle's size.
    virtual bool PositionRectOnPage(Rect& page, u32 alignment);
    virtual bool GetPrinterScale(float* scaleX, float* scaleY) = 0;
    // Printable width and height, paper width and height, and the printable area's offset on the
    // paper, in printer units; each output may be null.
    virtual bool GetPageMetrics(i32* printableWidth, i32* printableHeight, i32* paperWidth, i32* paperHeight,
                                i32* offsetX, i32* offsetY) = 0;

    // Sizes and places the source, then answers the place in screen units.
    bool MapRectToPage(const Rect& source, Rect* page, i32 sizeMode, u32 alignment);

protected:
    // A page rectangle in printer units back in screen units.
    void PageToScreen(Rect& page);
};

// Print failures go to the debug output; the user sees nothing else.
void ReportPrintError(const char* text);
