/*
 * Breaks a text into lines for its box, measures and aligns them, draws the glyphs and the caret,
 * and turns a point into a caret index. Drawing, measuring and hit-testing share one wrapping
 * routine, so a string breaks at the same places in each while box, margins and font stay the
 * same. No line list is stored; it is worked out again on each call. Drawing also records where
 * the caret landed, even when the caret itself is not painted.
 */
#include <algorithm>
#include <cstring>
#include <vector>

#include "veklib/platform/ClipBlitRects.h"
#include "veklib/platform/TSprite.h"
#include "veklib/platform/VWindow.h"
#include "veklib/vekPlane.h"
#include "veklib/vekShell.h"
#include "veklib/vekText.h"
#include "veklib/vekTextLines.h"
#include "veklib/vekTextReport.h"

namespace {

// The caret: opaque black, one pixel wide.
constexpr u32 kCaretColor = 0xFF000000;

// The result is never null, so callers can pass it straight to strlen.
const char* StringOr(const char* string, const char* own) { return string ? string : (own ? own : ""); }

// Widening through u8 keeps codes from 128 up positive: byte 0xE9 gives 233, not -23. That leaves
// -1 free to mean "no neighbouring character".
i32 CodeAt(const char* s, i32 i) { return static_cast<u8>(s[i]); }

using Line = vekTextLine;

Rect Intersection(const Rect& a, const Rect& b)
{
    Rect r;
    r.left = std::max(a.left, b.left);
    r.top = std::max(a.top, b.top);
    r.right = std::min(a.right, b.right);
    r.bottom = std::min(a.bottom, b.bottom);
    if (IsRectEmpty(r))
        r = {};
    return r;
}

}  // namespace

i32 vekText::Advance(i32 character, i32 next) const
{
    return CharWidth(character, next) - m_oMetrics.widthPad + m_oMetrics.spacing;
}

// Finds one line from start: it adds up advances until a newline, the end of the text or the first
// character that overflows. lineEnd is exclusive. With room for 50 and advances of 10, "hello
// world" gives 0 to 5; the next call starts at 5, skips the blank and gives 6 to 11.
void vekText::GetLineExtent(i32 start, i32* lineStart, i32* lineEnd, i32* lineWidth, const char* string) const
{
    const char* s = StringOr(string, m_pszText);
    const i32 length = static_cast<i32>(std::strlen(s));
    i32 i = std::clamp(start, 0, length);
    // Only the text's first line keeps its leading blanks.
    if (start > 0)
        while (i < length && s[i] == ' ')
            ++i;
    const i32 limit = m_iBoxWidth - m_iLeftMargin - m_iRightMargin;
    // Starting one past the first character makes a line take at least one, even if that one is
    // too wide, so wrapping moves forward. The final min with length covers empty text.
    i32 end = i + 1;
    i32 width = 0;
    bool hasBreak = false;
    i32 breakEnd = 0;
    i32 breakWidth = 0;
    // After a slash: where a path (which has no blanks) may break.
    i32 slashEnd = 0;
    i32 slashWidth = 0;
    for (i32 j = i; j < length; ++j) {
        const i32 c = CodeAt(s, j);
        const i32 newWidth = width + Advance(c, j + 1 < length ? CodeAt(s, j + 1) : -1);
        // Noted before the width test, so a blank that itself overflows can still be the break.
        // The blank stays out of the line and its width.
        if (c == ' ') {
            hasBreak = true;
            breakEnd = end;
            breakWidth = width;
        }
        // The newline belongs to the line it ends but adds no width, and it is tested before the
        // limit so that it cannot cause a wrap.
        if (c == '\n') {
            end = j + 1;
            break;
        }
        if (newWidth > limit) {
            // A word longer than the line breaks after its last slash that fits, else before the
            // character that does not fit; the first character of a line always stays on it.
            if (hasBreak && breakWidth > 0) {
                end = breakEnd;
                width = breakWidth;
            } else if (slashEnd > 0) {
                end = slashEnd;
                width = slashWidth;
            }
            break;
        }
        // With room for 50 and advances of 10, "ab/cdef" overflows at 'e' and breaks after the
        // slash: end 3, width 30.
        if (c == '/' && j + 1 < length && CodeAt(s, j + 1) != ' ') {
            slashEnd = j + 1;
            slashWidth = newWidth;
        }
        end = j + 1;
        width = newWidth;
    }
    *lineStart = i;
    *lineEnd = std::min(end, length);
    *lineWidth = width;
}

// Calls GetLineExtent from each line's end to the next. There is always at least one line, even
// for empty text, which GetFirstLineWidth relies on. A newline at the very end adds no further
// line; Draw handles the caret there itself.
std::vector<vekTextLine> WrappedLines(const vekText& text, const char* s)
{
    std::vector<Line> lines;
    const i32 length = static_cast<i32>(std::strlen(s));
    i32 start = 0;
    for (;;) {
        Line line{};
        text.GetLineExtent(start, &line.start, &line.end, &line.width, s);
        // Blanks left after the last wrap make no line of their own.
        if (!lines.empty() && line.start >= length)
            break;
        lines.push_back(line);
        // The second test stops the loop if a line makes no progress.
        if (line.end >= length || line.end <= start)
            break;
        start = line.end;
    }
    return lines;
}

// Wraps at the current box width, so the box must be set before measuring. Empty text is still one
// line high.
void vekText::MeasureText(const char* string, i32* width, i32* height) const
{
    const char* s = StringOr(string, m_pszText);
    const std::vector<Line> lines = WrappedLines(*this, s);
    i32 widest = 0;
    for (const Line& line : lines)
        widest = std::max(widest, line.width);
    *width = widest - m_oMetrics.widthPad;
    *height = static_cast<i32>(lines.size()) * m_oMetrics.lineHeight;
}

i32 vekText::GetTextWidth() const
{
    i32 width, height;
    MeasureText(nullptr, &width, &height);
    return width;
}

i32 vekText::GetTextHeight() const
{
    i32 width, height;
    MeasureText(nullptr, &width, &height);
    return height;
}

i32 vekText::CountLines() const { return static_cast<i32>(WrappedLines(*this, StringOr(nullptr, m_pszText)).size()); }

i32 vekText::GetFirstLineWidth() const { return WrappedLines(*this, StringOr(nullptr, m_pszText)).front().width; }

// Unlike MeasureText, this ignores wrapping and counts a final newline as opening another line:
// "a\n" is two lines high here, one there.
i32 vekText::GetHeightByNewlines() const
{
    const char* s = StringOr(nullptr, m_pszText);
    return m_oMetrics.lineHeight * (1 + static_cast<i32>(std::count(s, s + std::strlen(s), '\n')));
}

// The widest stretch between newlines, without wrapping, so the box width plays no part.
i32 vekText::GetWidthByNewlines() const
{
    const char* s = StringOr(nullptr, m_pszText);
    const i32 length = static_cast<i32>(std::strlen(s));
    i32 widest = 0;
    i32 width = 0;
    for (i32 i = 0; i < length; ++i) {
        const i32 c = CodeAt(s, i);
        if (c == '\n') {
            width = 0;
            continue;
        }
        width += Advance(c, i + 1 < length ? CodeAt(s, i + 1) : -1);
        widest = std::max(widest, width);
    }
    return widest;
}

i32 vekText::GetSingleLineWidth() const { return GetSingleLineWidth(m_pszText); }

// Null measures as 0 here; it does not stand for the text's own string.
i32 vekText::GetSingleLineWidth(const char* string) const
{
    const char* s = StringOr(string, nullptr);
    const i32 length = static_cast<i32>(std::strlen(s));
    i32 width = 0;
    for (i32 i = 0; i < length; ++i) {
        const i32 c = s[i] == '\n' ? ' ' : CodeAt(s, i);
        const i32 next = i + 1 < length ? (s[i + 1] == '\n' ? ' ' : CodeAt(s, i + 1)) : -1;
        width += Advance(c, next);
    }
    return width;
}

// Image fonts and faces are sized by newlines alone. A glyph sheet's text is wrapped first, then
// gets a little extra room.
void vekText::SizeToText()
{
    if (!m_pszText || m_eKind == kFontNone)
        return;
    if (m_eKind != kFontGlyphSheet) {
        SetWidth(GetWidthByNewlines());
        SetHeight(GetHeightByNewlines());
        return;
    }
    // Wrapping happens at the main plane's size.
    if (VEKshell && VEKshell->pMainPlane) {
        SetWidth(VEKshell->pMainPlane->GetWidth());
        SetHeight(VEKshell->pMainPlane->GetHeight());
    }
    i32 width, height;
    MeasureText(nullptr, &width, &height);
    i32 bottom = 0;
    i32 top = 0;
    for (const i32 c : {'y', 'Y'}) {
        if (const u16* r = GlyphRect(c)) {
            bottom = std::max<i32>(bottom, r[2]);
            top = std::max<i32>(top, r[0]);
        }
    }
    SetWidth(width + 2);
    // Three tenths of the letter extent, cut to whole pixels: top 10 and bottom 30 add 6.
    SetHeight(height + static_cast<i32>(0.3 * (bottom - top)));
}

// Gives the block height used for vertical alignment, so that overflowing text does not start
// above the box. With a box of 50 and lines of 20, three lines (60) count as 50, while four (80)
// drop to 60 and then 40.
i32 vekText::FittedHeight(const char* s) const
{
    i32 width, height;
    MeasureText(s, &width, &height);
    if (!*s || (height <= m_iBoxHeight && width <= m_iBoxWidth) || height <= m_iBoxHeight)
        return height;
    const i32 lineHeight = m_oMetrics.lineHeight;
    // A line height of 0 must not reach the loop below, which would never end.
    if (lineHeight <= 0 || height - m_iBoxHeight < lineHeight)
        return m_iBoxHeight;
    while (height > m_iBoxHeight)
        height -= lineHeight;
    return height;
}

namespace {

// Where a line or block of that extent starts in the room: at 0, at the end, or centred
// (toward zero); the later flag wins.
i32 AlignedOffset(u32 flags, u32 endFlag, u32 centreFlag, i32 room)
{
    i32 offset = 0;
    if (flags & endFlag)
        offset = room;
    if (flags & centreFlag)
        offset = room / 2;
    return offset;
}

}  // namespace

// The margin is not part of this offset; Draw and SetCaretFromPoint both add it afterwards and
// must keep doing so alike.
i32 vekText::VerticalOffset(i32 measuredHeight) const
{
    return AlignedOffset(m_uAlignment, kAlignBottom, kAlignVCenter, m_iBoxHeight - measuredHeight);
}

i32 vekText::HorizontalOffset(i32 lineWidth) const
{
    return AlignedOffset(m_uAlignment, kAlignRight, kAlignHCenter, m_iBoxWidth - lineWidth);
}

void vekText::PlaceGlyph(i32 character, i32 previous, i32& x, i32 y, Rect* source, Rect* dest, i32* cel, bool* draws)
{
    *source = {};
    *cel = 0;
    *draws = true;
    if (m_eKind == kFontGlyphSheet) {
        if (const u16* r = GlyphRect(character)) {
            // Sheet rectangles include their last column and row, hence the + 1: left 10 and right
            // 17 with no pad are 8 pixels wide.
            source->left = r[1];
            source->top = r[0];
            source->right = r[3] + 1 + m_oMetrics.widthPad;
            source->bottom = r[2] + 1 + m_oMetrics.heightPad;
        }
    } else {
        *cel = CelOf(character);
        source->right = CharWidth(character, -1);
        source->bottom = CharHeight(character);
        // Line ends of a face are not drawn, but x still moves past them.
        if (m_eKind == kFontFace) {
            *draws = character != '\r' && character != '\n';
            // Shifts x before the destination is computed, so this glyph moves along with those
            // after it. The first glyph of a line has no previous one and is not shifted.
            if (m_rFTFontInfo.bKerning && previous >= 0)
                x += m_aLeftBearings[character & 0xFF] + Kerning(previous, character);
        }
    }
    const i32 sourceWidth = RectWidth(*source);
    // A sprite with a single cel has its picture in cel 0, whatever the character.
    if (m_poGlyphSprite->GetNumCels(0) == 1)
        *cel = 0;
    dest->left = m_rRect.left + x;
    dest->top = m_rRect.top + y;
    dest->right = dest->left + sourceWidth;
    dest->bottom = dest->top + RectHeight(*source);
    x += sourceWidth - m_oMetrics.widthPad + m_oMetrics.spacing;
}

// PlaceGlyph runs first and unconditionally: x must advance even when the glyph is clipped away or
// there is no frame buffer, or the following glyphs and the caret would slip left.
void vekText::DrawGlyph(i32 character, i32 previous, i32& x, i32 y, const Rect& clip)
{
    Rect source, dest;
    i32 cel = 0;
    bool draws = true;
    PlaceGlyph(character, previous, x, y, &source, &dest, &cel, &draws);
    Rect celBounds;
    celBounds.right = m_poGlyphSprite->GetWidth(0, cel);
    celBounds.bottom = m_poGlyphSprite->GetHeight(0, cel);
    VWindow* window = m_poPlane ? m_poPlane->GetWindow() : nullptr;
    if (draws && window && window->GetFrameBuffer() && ClipBlitRects(dest, clip, source, celBounds)) {
        // The clip is in plane coordinates, so the plane's position is added only after clipping.
        const i32 px = m_poPlane->GetX();
        const i32 py = m_poPlane->GetY();
        dest.left += px;
        dest.right += px;
        dest.top += py;
        dest.bottom += py;
        m_poGlyphSprite->Draw(0, cel, window->GetFrameBuffer(), dest, source, m_uDrawLevel, 1, 0);
    }
}

// Draws the lines that fit the box and finds the caret on the way. If the update misses the box,
// it returns early and the caret keeps its earlier position.
void vekText::Draw(const Rect& update)
{
    if (!IsDrawable())
        return;
    vekRect::Draw(update);
    const Rect clip = Intersection(m_rRect, update);
    if (IsRectEmpty(clip))
        return;
    const char* s = m_pszText;
    const i32 length = static_cast<i32>(std::strlen(s));
    const i32 lineHeight = m_oMetrics.lineHeight;
    i32 y = VerticalOffset(FittedHeight(s)) + m_iTopMargin;
    if (GetTextObserver())
        ReportLayout(y);

    const i32 caret = m_iCaretIndex;
    bool caretPlaced = false;
    i32 previousEndX = 0;
    i32 previousY = y;
    i32 drawnEnd = 0;
    const std::vector<Line> lines = WrappedLines(*this, s);
    for (size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        // The first line is drawn even when the box is lower than one line; later ones must fit
        // whole.
        if (n > 0 && y + lineHeight > m_iBoxHeight)
            break;
        i32 x = HorizontalOffset(line.width) + m_iLeftMargin;
        if (!caretPlaced && n > 0 && caret >= drawnEnd && caret < line.start) {
            // The caret on blanks skipped at a wrap stays at the end of the line above.
            m_iCaretX = previousEndX;
            m_iCaretY = previousY;
            caretPlaced = true;
        }
        // In front of the text the caret stands one pixel to the left, clear of the first glyph.
        if (!caretPlaced && caret == 0 && line.start == 0) {
            m_iCaretX = x - 1;
            m_iCaretY = y;
            caretPlaced = true;
        }
        for (i32 i = line.start; i < line.end; ++i) {
            if (!caretPlaced && i == caret) {
                m_iCaretX = x;
                m_iCaretY = y;
                caretPlaced = true;
            }
            DrawGlyph(CodeAt(s, i), i > line.start ? CodeAt(s, i - 1) : -1, x, y, clip);
        }
        previousEndX = x;
        previousY = y;
        drawnEnd = line.end;
        y += lineHeight;
    }
    // Reached when the caret is past the last drawn character. For "ab\n" with the caret at 3 it
    // goes to the start of the following line, which the line list does not contain; otherwise it
    // stays at the end of the last line drawn.
    if (!caretPlaced && length > 0) {
        if (s[length - 1] == '\n' && caret >= length) {
            m_iCaretX = HorizontalOffset(0) + m_iLeftMargin;
            m_iCaretY = previousY + lineHeight;
        } else {
            m_iCaretX = previousEndX;
            m_iCaretY = previousY;
        }
    }
    DrawCaret(m_iCaretX, m_iCaretY, clip);
}

void vekText::DrawCaret(i32 caretX, i32 caretY, const Rect& clip)
{
    // HasFocus also guarantees a plane, which the drawing below uses unchecked.
    if (!m_bCaretEnabled || !m_bCaretShown || !HasFocus())
        return;
    // The same as CharHeight for every kind: a sheet glyph's rectangle and the height pad.
    const i32 height = CharHeight('|');
    const i32 x = m_rRect.left + caretX;
    const i32 top = std::max(m_rRect.top + caretY, clip.top);
    const i32 bottom = std::min(m_rRect.top + caretY + height, clip.bottom);
    if (x < clip.left || x >= clip.right || top >= bottom)
        return;
    // bottom is exclusive, so the last row is bottom - 1: a caret from 10 with height 12 covers
    // rows 10 to 21.
    m_poPlane->DrawVLine(x, top, bottom - 1, kCaretColor, kMixBlend);
}

// A modal outermost plane must hold the text directly. Otherwise the text's plane must have a
// parent and be the last plane in the shell's list that shares the outermost one's window.
bool vekText::HasFocus()
{
    if (IsHidden() || !m_poPlane || !m_poPlane->IsOpen())
        return false;
    vekPlane* outermost = m_poPlane;
    while (outermost->GetParent())
        outermost = outermost->GetParent();
    if (outermost->IsModal()) {
        if (outermost != m_poPlane)
            return false;
    } else {
        if (outermost == m_poPlane || !VEKshell)
            return false;
        for (i32 i = VEKshell->GetPlaneCount() - 1; i >= 0; --i) {
            vekPlane* plane = VEKshell->GetPlane(i);
            if (plane->GetWindow() != outermost->GetWindow())
                continue;
            if (plane != m_poPlane)
                return false;
            break;
        }
    }
    return m_poPlane->GetFocusText() == this;
}

// Repeats Draw's offsets to find the line, then walks its characters. Empty text leaves the caret
// index alone.
void vekText::SetCaretFromPoint(i32 x, i32 y)
{
    const char* s = m_pszText;
    if (!s || !*s)
        return;
    const i32 length = static_cast<i32>(std::strlen(s));
    const i32 lineHeight = m_oMetrics.lineHeight;
    i32 lineTop = VerticalOffset(FittedHeight(s)) + m_iTopMargin;
    const std::vector<Line> lines = WrappedLines(*this, s);
    size_t n = 0;
    // A point above the first line falls through to the last.
    while (n + 1 < lines.size() && !(y >= lineTop && y <= lineTop + lineHeight - 1)) {
        lineTop += lineHeight;
        ++n;
    }
    const Line& line = lines[n];
    i32 left = HorizontalOffset(line.width) + m_iLeftMargin;
    for (i32 i = line.start; i < line.end; ++i) {
        const i32 width = CharWidth(CodeAt(s, i), i + 1 < length ? CodeAt(s, i + 1) : -1);
        const i32 right = left + width;
        if (x <= right) {
            // The nearer side of the glyph wins: for one from 20 to 30, x 24 puts the caret before
            // it and x 25 after it.
            m_iCaretIndex = x >= (left + right) / 2 ? i + 1 : i;
            return;
        }
        if (i == length - 1) {
            m_iCaretIndex = i + 1;
            return;
        }
        left += width + m_oMetrics.spacing;
    }
}

// With the caret disabled, ShowCaret does nothing, so a blink script still running cannot bring it
// back until EnableCaret is called.
void vekText::ResetCaret()
{
    m_bCaretEnabled = 0;
    m_bCaretShown = 0;
}

void vekText::ShowCaret(bool on)
{
    if (!m_bCaretEnabled)
        return;
    m_bCaretShown = on ? 1 : 0;
    // Without focus the caret is not painted, so the flag is kept but no redraw is requested.
    if (HasFocus())
        Invalidate();
}
