#pragma once
// Lays out every shown text of a dialog at its own font and reports what a player would see as
// untidy: a text that needs more lines than its box holds (the last ones are clipped), a word cut
// because it is wider than its box, and anything shown (a text's lines, not its invisible box)
// that reaches past the dialog's frame.
#include "shell/DialogFrame.h"
#include "shell/DialogStyle.h"
#include "veklib/vekButton.h"
#include "veklib/vekEvent.h"
#include "veklib/vekFeature.h"
#include "veklib/vekGroupBox.h"
#include "veklib/vekListBox.h"
#include "veklib/vekPlane.h"
#include "veklib/vekRect.h"
#include "veklib/vekText.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace textfit {

inline std::string Describe(vekText* text)
{
    char where[96];
    std::snprintf(where, sizeof where, " (font %d, %dx%d at %d,%d)", text->GetFont(), text->GetBoxWidth(),
                  text->GetBoxHeight(), text->GetLeft(), text->GetTop());
    return std::string("\"") + text->GetText() + "\"" + where;
}

// Where a line or block of that extent starts in its box (the later alignment flag wins).
inline i32 AlignedOffset(u32 flags, u32 endFlag, u32 centreFlag, i32 room)
{
    return flags & centreFlag ? room / 2 : flags & endFlag ? room : 0;
}

// The findings for one text (none when it fits), and the rectangle its lines are drawn in.
inline Rect CheckText(vekText* text, std::vector<std::string>* found)
{
    const char* s = text->GetText();
    const i32 length = static_cast<i32>(std::strlen(s));
    Rect ink = {text->GetLeft(), text->GetTop(), text->GetLeft(), text->GetTop()};
    if (length == 0)
        return ink;
    if (text->GetFontKind() == kFontNone) {
        found->push_back(Describe(text) + " has no font that loads");
        return ink;
    }
    i32 lines = 0, widest = 0;
    bool cut = false;
    for (i32 start = 0;;) {
        i32 lineStart = 0, lineEnd = 0, width = 0;
        text->GetLineExtent(start, &lineStart, &lineEnd, &width);
        if (lines > 0 && lineStart >= length)
            break;
        ++lines;
        widest = std::max(widest, width);
        const bool brokenWord = lineEnd < length && lineEnd > lineStart && s[lineEnd - 1] != ' ' &&
                                s[lineEnd - 1] != '\n' && s[lineEnd] != ' ' && s[lineEnd] != '\n';
        if (brokenWord && !cut) {
            cut = true;
            found->push_back(Describe(text) + " cuts a word at \"" + std::string(s + lineStart, lineEnd - lineStart) +
                             "\"");
        }
        if (lineEnd >= length || lineEnd <= start)
            break;
        start = lineEnd;
    }
    const i32 height = lines * text->GetLineHeight();
    if (height > text->GetBoxHeight())
        found->push_back(Describe(text) + " needs " + std::to_string(lines) + " lines of " +
                         std::to_string(text->GetLineHeight()) + " pixels");
    const u32 align = text->GetAlignment();
    ink.left += std::max(0, AlignedOffset(align, kAlignRight, kAlignHCenter, text->GetBoxWidth() - widest)) +
                text->GetLeftMargin();
    ink.top += std::max(0, AlignedOffset(align, kAlignBottom, kAlignVCenter, text->GetBoxHeight() - height)) +
               text->GetTopMargin();
    ink.right = ink.left + std::min(widest, text->GetBoxWidth());
    ink.bottom = ink.top + std::min(height, text->GetBoxHeight());
    return ink;
}

// Each line of the text, as it is laid out, that holds a lone word of a longer paragraph (the text
// between two line breaks of its own): a sentence broken so reads as if its end fell off.
inline std::vector<std::string> FindLoneWords(vekText* text, const std::string& name)
{
    std::vector<std::string> found;
    const std::string s = text->GetText();
    const i32 length = static_cast<i32>(s.size());
    for (i32 start = 0; start < length;) {
        i32 from = 0, to = 0, width = 0;
        text->GetLineExtent(start, &from, &to, &width);
        if (to <= start)
            break;
        const auto trimmed = [&](size_t a, size_t b) {
            std::string part = s.substr(a, b - a);
            while (!part.empty() && (part.back() == '\n' || part.back() == ' '))
                part.pop_back();
            return part.substr(std::min(part.size(), part.find_first_not_of(' ')));
        };
        const std::string line = trimmed(static_cast<size_t>(from), static_cast<size_t>(to));
        const size_t before = s.rfind('\n', static_cast<size_t>(std::max(0, from - 1)));
        const size_t paragraphStart = from == 0 || before == std::string::npos ? 0 : before + 1;
        const size_t paragraphEnd = std::min(s.find('\n', static_cast<size_t>(from)), s.size());
        if (!line.empty() && line.find(' ') == std::string::npos &&
            trimmed(paragraphStart, paragraphEnd).find(' ') != std::string::npos)
            found.push_back(name + ": " + Describe(text) + " leaves \"" + line + "\" alone on a line");
        start = to;
    }
    return found;
}

inline std::string Where(const Rect& r)
{
    char where[64];
    std::snprintf(where, sizeof where, "%d,%d to %d,%d", r.left, r.top, r.right, r.bottom);
    return where;
}

// Whether two rectangles share more than `slack` pixels each way (a line's box holds a pixel or
// two of leading above and below its letters).
inline bool Overlap(const Rect& a, const Rect& b, i32 slack = 0)
{
    return std::min(a.right, b.right) - std::max(a.left, b.left) > slack &&
           std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > slack;
}
constexpr i32 kLeading = 2;

// Every finding of the plane's shown features, each starting with the dialog's name; frame is how
// far in from each edge the picture's own frame and rule reach. Lines one pixel thin are the
// dialog's dividers: nothing else shown may cross one. A text's lines may not lie over another
// text's lines nor over a button other than its own. Every item of a list must fit its row.
inline std::vector<std::string> FindOverflows(vekPlane* plane, const std::string& name, i32 frame = kDialogInset)
{
    struct Shown {
        std::string what;
        Rect rect;
        vekText* text;
    };
    std::vector<std::string> found;
    std::vector<Shown> shapes, dividers, inks;
    std::vector<std::pair<vekButton*, Rect>> buttons;
    const vekList& cast = plane->GetCast();
    for (i32 i = 0; i < cast.Size(); ++i) {
        auto* feature = static_cast<vekFeature*>(cast.At(i));
        if (!feature->IsVisible())
            continue;
        // A text shows only its lines; its box is not drawn.
        auto* text = dynamic_cast<vekText*>(feature);
        const Rect r = text ? CheckText(text, &found) : feature->GetRect();
        if (r.right <= r.left || r.bottom <= r.top)
            continue;
        const Shown shown{text ? Describe(text) : std::string("a shape"), r, text};
        if (r.left < frame || r.top < frame || r.right > plane->GetWidth() - frame ||
            r.bottom > plane->GetHeight() - frame)
            found.push_back(shown.what + " at " + Where(r) + " reaches past the frame");
        // A text that paints its own box is a tip lying over the dialog: it covers what it crosses.
        u32 fill = 0;
        if (text && text->GetFillColor(&fill))
            continue;
        const bool thin = !text && dynamic_cast<vekRect*>(feature) && (r.right - r.left == 1 || r.bottom - r.top == 1);
        (thin ? dividers : shapes).push_back(shown);
        if (text)
            inks.push_back(shown);
        else if (auto* button = dynamic_cast<vekButton*>(feature))
            buttons.emplace_back(button, r);
    }
    // Every item of a list, also those scrolled out of sight, must fit one row.
    vekList& lists = plane->GetWidgets(kWidgetListBoxes);
    for (i32 i = 0; i < lists.Size(); ++i) {
        auto* list = static_cast<vekListBox*>(lists.At(i));
        vekListBoxText* row = list->IsVisible() && list->GetNumVisibleItems() > 0 ? list->GetRow(0) : nullptr;
        for (i32 item = 0; row && item < list->GetNumItems(); ++item) {
            const char* itemText = list->GetItemText(item);
            i32 start = 0, end = 0, width = 0;
            row->GetLineExtent(0, &start, &end, &width, itemText);
            if (end < static_cast<i32>(std::strlen(itemText)))
                found.push_back("list item \"" + std::string(itemText) + "\" is wider than its row of " +
                                std::to_string(row->GetBoxWidth()) + " pixels in font " +
                                std::to_string(row->GetFont()));
        }
    }
    for (const Shown& shape : shapes)
        for (const Shown& divider : dividers) {
            if (Overlap(shape.rect, divider.rect))
                found.push_back(shape.what + " at " + Where(shape.rect) + " crosses the dividing line at " +
                                Where(divider.rect));
        }
    for (size_t i = 0; i < inks.size(); ++i)
        for (size_t j = i + 1; j < inks.size(); ++j)
            if (Overlap(inks[i].rect, inks[j].rect, kLeading))
                found.push_back(inks[i].what + " at " + Where(inks[i].rect) + " is drawn over " + inks[j].what +
                                " at " + Where(inks[j].rect));
    for (const Shown& ink : inks)
        for (const auto& [button, rect] : buttons)
            if (Overlap(ink.rect, rect, kLeading) && button->GetLabel() != ink.text)
                found.push_back(ink.what + " at " + Where(ink.rect) + " is drawn over the button at " + Where(rect));
    // Nor may a text other than a list's own rows lie over a list.
    for (i32 i = 0; i < lists.Size(); ++i) {
        auto* list = static_cast<vekListBox*>(lists.At(i));
        if (!list->IsVisible())
            continue;
        for (const Shown& ink : inks)
            if (!dynamic_cast<vekListBoxText*>(ink.text) && Overlap(ink.rect, list->GetRect(), kLeading))
                found.push_back(ink.what + " at " + Where(ink.rect) + " is drawn over the list at " +
                                Where(list->GetRect()));
    }
    for (std::string& line : found)
        line = name + ": " + line;
    return found;
}

// Each group box of the plane whose frame is not in the dialogs' etched colours.
inline std::vector<std::string> FindOffStyleFrames(vekPlane* plane, const std::string& name)
{
    const auto rgb = [](const u8 (&c)[3]) { return PackRGB(c[0], c[1], c[2]); };
    std::vector<std::string> found;
    const vekList& cast = plane->GetCast();
    for (i32 i = 0; i < cast.Size(); ++i) {
        auto* box = dynamic_cast<vekGroupBox*>(static_cast<vekFeature*>(cast.At(i)));
        if (!box || !box->IsVisible() || !box->GetDarkOutline() || !box->GetLightOutline())
            continue;
        u32 dark = 0, light = 0;
        box->GetDarkOutline()->GetFrameColor(&dark);
        box->GetLightOutline()->GetFrameColor(&light);
        const u32 shadow = rgb(kDialogEtchShadow), highlight = rgb(kDialogEtchHighlight);
        if (!((dark == shadow && light == highlight) || (dark == highlight && light == shadow))) {
            char colours[64];
            std::snprintf(colours, sizeof colours, " is framed in %06x and %06x", dark, light);
            found.push_back(name + ": the group box \"" + (box->GetTitle() ? box->GetTitle() : "") + "\" at " +
                            Where(box->GetRect()) + colours);
        }
    }
    return found;
}

// The same with the pointer moved over the middle of every shown feature in turn, so that each
// help text the dialog shows for a control is laid out too; the pointer goes back at the end.
inline std::vector<std::string> FindOverflowsWhileHovering(vekPlane* plane, const std::string& name,
                                                           i32 frame = kDialogInset)
{
    std::vector<std::pair<i32, i32>> points;
    const vekList& cast = plane->GetCast();
    for (i32 i = 0; i < cast.Size(); ++i) {
        auto* feature = static_cast<vekFeature*>(cast.At(i));
        const Rect& r = feature->GetRect();
        if (feature->IsVisible() && r.right > r.left && r.bottom > r.top)
            points.emplace_back((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    points.emplace_back(plane->GetMouseX(), plane->GetMouseY());
    std::vector<std::string> found = FindOverflows(plane, name, frame);
    for (const auto& [x, y] : points) {
        vekEvent move;
        move.type = kEventMouseMove;
        move.x = x;
        move.y = y;
        plane->HandleEvent(&move);
        for (std::string& finding : FindOverflows(plane, name, frame))
            if (std::find(found.begin(), found.end(), finding) == found.end())
                found.push_back(std::move(finding));
    }
    return found;
}

}  // namespace textfit
