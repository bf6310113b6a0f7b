#include "shell/WholeText.h"

#include "veklib/vekText.h"

#include <algorithm>
#include <cstring>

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
    const char* s = string ? string : "";
    // Shown so already, and fitting (a plate sets its name again at every blink): no font is
    // loaded again.
    if (std::strcmp(text->GetText(), s) == 0 && std::find(fonts.begin(), fonts.end(), text->GetFont()) != fonts.end() &&
        text->GetSingleLineWidth(s) < text->GetBoxWidth() && DrawsEveryLetter(text, s))
        return;
    // A font that would draw a letter blank is passed over; the smallest that draws them all
    // takes a string too wide for every font.
    i32 drawing = -1;
    for (const i32 font : fonts) {
        if (text->GetFont() != font)
            text->SetFont(font);
        if (!DrawsEveryLetter(text, s))
            continue;
        drawing = font;
        // The shortening keeps a line narrower than the box; so does this test.
        if (text->GetSingleLineWidth(s) < text->GetBoxWidth())
            break;
    }
    if (drawing != -1 && text->GetFont() != drawing)
        text->SetFont(drawing);
    text->SetText(ShortenedToBox(text, s).c_str());
}

std::string ShortenedToBox(const vekText* text, const std::string& string)
{
    // As the shortening of fitted texts, a line keeps narrower than its box.
    const i32 room = text->GetBoxWidth();
    if (text->GetSingleLineWidth(string.c_str()) < room)
        return string;
    for (size_t length = string.size(); length > 0; --length) {
        std::string kept = string.substr(0, length - 1);
        while (!kept.empty() && kept.back() == ' ')
            kept.pop_back();
        const std::string shown = kept + kShortenedMark;
        if (!kept.empty() && text->GetSingleLineWidth(shown.c_str()) < room)
            return shown;
    }
    return kShortenedMark;
}
