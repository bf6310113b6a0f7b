#include "shell/WholeText.h"

#include "veklib/vekGroupBox.h"
#include "veklib/vekText.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Three full stops: every font of ours draws them, not all an ellipsis sign.
constexpr const char* kMissingMark = "...";

}  // namespace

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
    if (text->GetSingleLineWidth(s) < text->GetBoxWidth()) {
        text->SetText(s);
        return;
    }
    // Too wide for every font: the letters that fit, and a mark that some are missing.
    std::string shown = s;
    while (!shown.empty() && text->GetSingleLineWidth((shown + kMissingMark).c_str()) >= text->GetBoxWidth())
        shown.pop_back();
    while (!shown.empty() && shown.back() == ' ')
        shown.pop_back();
    text->SetText((shown + kMissingMark).c_str());
}

void SetGroupTitleWhole(vekGroupBox* box, const char* title, std::initializer_list<i32> fonts)
{
    if (!box)
        return;
    for (const i32 font : fonts) {
        box->SetTitleFont(font);
        box->SetTitle(title);
        vekText* text = box->GetTitleText();
        if (!text || (text->GetSingleLineWidth() < text->GetBoxWidth() && DrawsEveryLetter(text, title)))
            return;
    }
}
