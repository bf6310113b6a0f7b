/*
 * Checks a laid-out text as it is drawn and tells the installed observer what a player would not
 * see whole. ReportLayout announces the text, works out the area in which it can be seen, then
 * wraps the string with WrappedLines and walks the result twice: once for hidden lines and broken
 * words, once glyph by glyph for blank and clipped letters. Each finding starts as a copy of one
 * base record holding the text, box, font and place. The observer is a single pointer shared by
 * the whole program, and DescribeTextFinding turns a finding into one line of text.
 */
#include "veklib/vekTextReport.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <typeinfo>
#include <vector>

#include "veklib/platform/TSprite.h"
#include "veklib/vekPlane.h"
#include "veklib/vekShell.h"
#include "veklib/vekText.h"
#include "veklib/vekTextLines.h"

namespace {

// Not owned: nothing here deletes it, so an observer must be uninstalled with
// SetTextObserver(nullptr) before it is destroyed.
vekTextObserver* observer = nullptr;

// Alpha from which a clipped pixel is a visible part of a letter (antialiased fringes are not).
constexpr i32 kVisibleAlpha = 64;

// The demangled name is allocated with malloc by __cxa_demangle, so it is copied into the string
// and then freed. If demangling fails, the raw type name is used and free receives null, which
// does nothing.
std::string ClassName(const void* object, const std::type_info& type)
{
    if (!object)
        return "none";
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string result = status == 0 && name ? name : type.name();
    std::free(name);
    return result;
}

// Expects the character as an unsigned value: callers cast through u8, because 0xA0 held in a
// signed char would be negative and would not match.
bool Blank(i32 c) { return c == ' ' || c == '\n' || c == '\r' || c == 0xA0; }

// Scans the half-open source rectangle in the sprite's own coordinates and stops at the first hit;
// an empty rectangle has no ink.
bool HasInk(const TSprite* sprite, i32 cel, const Rect& source, i32 threshold)
{
    for (i32 y = source.top; y < source.bottom; ++y)
        for (i32 x = source.left; x < source.right; ++x)
            if (sprite->HitTest(0, cel, x, y, threshold))
                return true;
    return false;
}

// Whether a pixel of the glyph with ink lands outside the allowed rectangle.
bool InkOutside(const TSprite* sprite, i32 cel, const Rect& source, const Rect& dest, const Rect& allowed)
{
    // Most of the work is avoided here: a glyph placed wholly inside the allowed area cannot lose
    // a pixel, so its pixels are not read.
    if (dest.left >= allowed.left && dest.top >= allowed.top && dest.right <= allowed.right &&
        dest.bottom <= allowed.bottom)
        return false;
    for (i32 y = source.top; y < source.bottom; ++y)
        for (i32 x = source.left; x < source.right; ++x) {
            // Maps a sprite pixel to its place on the plane. With source.left 5, dest.left 98 and
            // allowed.right 100, column 7 lands on 100, the first column outside.
            const i32 px = dest.left + x - source.left, py = dest.top + y - source.top;
            const bool inside = px >= allowed.left && px < allowed.right && py >= allowed.top && py < allowed.bottom;
            if (!inside && sprite->HitTest(0, cel, x, y, kVisibleAlpha))
                return true;
        }
    return false;
}

}  // namespace

void SetTextObserver(vekTextObserver* newObserver) { observer = newObserver; }

vekTextObserver* GetTextObserver() { return observer; }

// The switch has no default, so compilers that warn about unhandled enumerators will point here
// when a fault is added. A value outside the enumeration gives "?".
const char* TextFaultName(vekTextFault fault)
{
    switch (fault) {
    case vekTextFault::Cut:
        return "cut at an edge";
    case vekTextFault::LinesBelowBox:
        return "lines below its box";
    case vekTextFault::BrokenWord:
        return "a word broken";
    case vekTextFault::DroppedLetters:
        return "letters dropped";
    case vekTextFault::BlankLetter:
        return "a letter drawn blank";
    }
    return "?";
}

std::string DescribeTextFinding(const vekTextFinding& finding)
{
    // Five 32-bit numbers take at most 11 characters each and the fixed text 20, so 75 characters
    // and the terminator fit.
    char box[96];
    std::snprintf(box, sizeof box, "box (%d, %d)-(%d, %d), font %d", finding.box.left, finding.box.top,
                  finding.box.right, finding.box.bottom, finding.font);
    return std::string(TextFaultName(finding.fault)) + ": \"" + finding.text + "\" (" + finding.detail + "), " + box +
           ", " + finding.place;
}

// Must run only while an observer is installed, since the listener is used without a test. The top
// argument is the y of the first line, in the same plane coordinates as the box.
void vekText::ReportLayout(i32 top)
{
    vekTextObserver* listener = GetTextObserver();
    listener->TextDrawn(this);
    // An edit field scrolls its text under the caret: what it hides is typed, not lost.
    if (m_bCaretEnabled || !m_poPlane)
        return;
    const Rect planeRect = {0, 0, m_poPlane->GetWidth(), m_poPlane->GetHeight()};
    const Rect allowed = {std::max(m_rRect.left, planeRect.left), std::max(m_rRect.top, planeRect.top),
                          std::min(m_rRect.right, planeRect.right), std::min(m_rRect.bottom, planeRect.bottom)};
    // A text moved off its plane is not seen at all.
    if (allowed.right <= allowed.left || allowed.bottom <= allowed.top)
        return;
    const char* s = m_pszText;
    const i32 length = static_cast<i32>(std::strlen(s));
    vekTextFinding base;
    base.text = s;
    // The box is kept relative to its plane; adding the plane's position gives the screen box the
    // finding promises.
    base.box = {m_rRect.left + m_poPlane->GetX(), m_rRect.top + m_poPlane->GetY(), m_rRect.right + m_poPlane->GetX(),
                m_rRect.bottom + m_poPlane->GetY()};
    base.font = m_iFont;
    char picture[64];
    std::snprintf(picture, sizeof picture, " (picture %d)", m_poPlane->GetBackgroundViewNumber());
    base.place = "room " + std::to_string(VEKshell ? VEKshell->GetCurrentRoomNum() : -1) + ", " +
                 ClassName(m_poPlane, typeid(*m_poPlane)) + picture + ", " + ClassName(this, typeid(*this));
    const auto report = [&](vekTextFault fault, const std::string& detail) {
        vekTextFinding finding = base;
        finding.fault = fault;
        finding.detail = detail;
        listener->TextFound(finding);
    };

    // A shortened text is fine only when it says so with its "...".
    if (m_pszFittedFrom && !(length > 0 && static_cast<u8>(s[length - 1]) == 0x85) &&
        !(length >= 3 && std::strcmp(s + length - 3, "...") == 0)) {
        // Filled in by hand instead of through report, because the text must be the full string
        // from before shortening, while base holds the shortened one.
        vekTextFinding finding = base;
        finding.fault = vekTextFault::DroppedLetters;
        finding.text = m_pszFittedFrom;
        finding.detail = std::string("shows \"") + s + "\"";
        listener->TextFound(finding);
    }

    const std::vector<vekTextLine> lines = WrappedLines(*this, s);
    const i32 lineHeight = m_oMetrics.lineHeight;
    size_t shown = 0;
    // The first line counts as shown even in a box too low for it. With top 0, line height 20 and
    // box height 50, the lines at 0 and 20 fit, the one at 40 would end at 60, and shown stays 2.
    for (i32 y = top; shown < lines.size(); ++shown, y += lineHeight)
        if (shown > 0 && y + lineHeight > m_iBoxHeight)
            break;
    if (shown < lines.size()) {
        // Takes everything from the first hidden line to the end of the string; if only spaces and
        // newlines are left, nothing is lost and nothing is reported.
        std::string hidden(s + lines[shown].start);
        if (hidden.find_first_not_of(" \n") != std::string::npos)
            report(vekTextFault::LinesBelowBox, "hides \"" + hidden + "\"");
    }
    for (size_t n = 0; n + 1 < lines.size() && n < shown; ++n) {
        const i32 end = lines[n].end;
        // A word is broken when the characters on both sides of the line's end are not blank. A
        // break after a slash is accepted, so "and/" followed by "or" is no fault.
        if (end > lines[n].start && end < length && !Blank(static_cast<u8>(s[end - 1])) && s[end - 1] != '/' &&
            !Blank(static_cast<u8>(s[end])))
            report(vekTextFault::BrokenWord, "breaks after \"" + std::string(s + lines[n].start, s + end) + "\"");
    }

    std::string cut, blanks;
    i32 y = top;
    for (size_t n = 0; n < shown; ++n, y += lineHeight) {
        const vekTextLine& line = lines[n];
        i32 x = HorizontalOffset(line.width) + m_iLeftMargin;
        for (i32 i = line.start; i < line.end; ++i) {
            const i32 c = static_cast<u8>(s[i]);
            Rect source, dest;
            i32 cel = 0;
            bool draws = true;
            // Called before blanks are skipped, so each character of the line goes through it in
            // order, together with the one before it, or -1 at the start of the line.
            PlaceGlyph(c, i > line.start ? static_cast<u8>(s[i - 1]) : -1, x, y, &source, &dest, &cel, &draws);
            if (Blank(c) || !draws)
                continue;
            // Threshold 1 asks for the faintest ink, unlike the clipping test: a thin glyph is not
            // blank, it only has to have something to draw.
            const bool noGlyph = (c >= 128 && MapChar(c) == 0) || !HasInk(m_poGlyphSprite, cel, source, 1);
            if (noGlyph) {
                char code[8];
                std::snprintf(code, sizeof code, "0x%02X", c);
                // Each code is listed once however often it occurs, while the cut string below
                // repeats letters in the order they are clipped.
                if (blanks.find(code) == std::string::npos)
                    blanks += blanks.empty() ? code : std::string(" ") + code;
            } else if (InkOutside(m_poGlyphSprite, cel, source, dest, allowed)) {
                cut += s[i];
            }
        }
    }
    if (!blanks.empty())
        report(vekTextFault::BlankLetter, "draws " + blanks + " blank");
    if (!cut.empty())
        report(vekTextFault::Cut, "clips \"" + cut + "\"");
}
