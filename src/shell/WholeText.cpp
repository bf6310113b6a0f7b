#include "shell/WholeText.h"

#include "veklib/vekGroupBox.h"
#include "veklib/vekText.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// The string broken at its blanks onto the fewest lines that each fit the box at the text's
// font, or "" when a word is wider than the box or the lines are more than the box holds.
std::string BrokenOntoLines(const vekText* text, const std::string& s)
{
    const i32 lineHeight = text->GetLineHeight();
    const i32 most = lineHeight > 0 ? text->GetBoxHeight() / lineHeight : 0;
    if (most < 2)
        return "";
    std::string broken, line;
    i32 lines = 1;
    size_t from = 0;
    while (from < s.size()) {
        const size_t blank = std::min(s.find(' ', from), s.size());
        const std::string word = s.substr(from, blank - from);
        from = blank + 1;
        if (word.empty())
            continue;
        if (!FitsOneLine(text, word))
            return "";
        if (line.empty()) {
            line = word;
        } else if (FitsOneLine(text, line + " " + word)) {
            line += " " + word;
        } else {
            broken += line + "\n";
            line = word;
            if (++lines > most)
                return "";
        }
    }
    return broken + line;
}

// The longest start of the string that fits one line with the mark after it, and the mark.
std::string Shortened(const vekText* text, const std::string& s)
{
    for (size_t length = s.size(); length > 0; --length) {
        std::string start = s.substr(0, length);
        while (!start.empty() && start.back() == ' ')
            start.pop_back();
        if (!start.empty() && FitsOneLine(text, start + kShortenedMark))
            return start + kShortenedMark;
    }
    return FitsOneLine(text, kShortenedMark) ? kShortenedMark : "";
}

}  // namespace

bool FitsOneLine(const vekText* text, const std::string& line)
{
    return text->GetSingleLineWidth(line.c_str()) < text->GetBoxWidth();
}

bool DrawsEveryLetter(const vekText* text, const char* string)
{
    if (!text || !string)
        return true;
    for (const char* c = string; *c; ++c)
        if (*c != '\n' && text->MapChar(static_cast<u8>(*c)) == 0)
            return false;
    return true;
}

void SetTextWhole(vekText* text, const char* string, std::initializer_list<i32> fonts)
{
    if (!text || fonts.size() == 0)
        return;
    const std::string s = string ? string : "";
    // Shown so already, and fitting (a plate sets its name again at every blink): no font is
    // loaded again.
    if (s == text->GetText() && std::find(fonts.begin(), fonts.end(), text->GetFont()) != fonts.end() &&
        FitsOneLine(text, s) && DrawsEveryLetter(text, s.c_str()))
        return;
    // A font that would draw a letter blank is passed over; the smallest that draws them all
    // takes a string too long for every font.
    i32 drawing = -1;
    for (const i32 font : fonts) {
        if (text->GetFont() != font)
            text->SetFont(font);
        if (!DrawsEveryLetter(text, s.c_str()))
            continue;
        drawing = font;
        if (FitsOneLine(text, s)) {
            text->SetText(s.c_str());
            return;
        }
        const std::string lines = BrokenOntoLines(text, s);
        if (!lines.empty()) {
            text->SetText(lines.c_str());
            return;
        }
    }
    if (drawing != -1 && text->GetFont() != drawing)
        text->SetFont(drawing);
    // Too long for every font: shortened, and marked so.
    text->SetText(ShortenedToBox(text, s).c_str());
}

std::string ShortenedToBox(const vekText* text, const std::string& string)
{
    return FitsOneLine(text, string) ? string : Shortened(text, string);
}

void SetGroupTitleWhole(vekGroupBox* box, const char* title, std::initializer_list<i32> fonts)
{
    SetGroupTitlesWhole({{box, title}}, fonts);
}

void SetGroupTitlesWhole(std::initializer_list<std::pair<vekGroupBox*, const char*>> titles,
                         std::initializer_list<i32> fonts)
{
    for (const i32 font : fonts) {
        bool all = true;
        for (const auto& [box, title] : titles) {
            if (!box)
                continue;
            box->SetTitleFont(font);
            box->SetTitle(title);
            const vekText* text = box->GetTitleText();
            all = all && (!text || (FitsOneLine(text, title) && DrawsEveryLetter(text, title)));
        }
        if (all)
            return;
    }
}
