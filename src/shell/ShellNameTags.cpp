// Name plates: a seat's name with the marker (the first character of text 91) beside it, and a
// second line under it. A name too long for the marker beside it puts the marker in front of the
// second line; a line still too wide for its box takes the small print, and only then ends in the
// shortened mark, never cut silently.
#include "base/MessageTexts.h"
#include "shell/Shell.h"
#include "shell/WholeText.h"
#include "veklib/vekText.h"

#include <string>

namespace {

constexpr i32 kMarkerText = 91;

std::string Marker() { return std::string(1, GetText(kMarkerText)[0]); }

}  // namespace

void Shell::SetNameTagText(const char* name, const char* text, vekText* nameText, vekText* secondText)
{
    if (!nameText || !secondText)
        return;
    const std::string own = name ? name : "", second = text ? text : "";
    const std::string beside = own + " " + Marker();
    // A line too wide for the tag's font takes the small print before it is shortened: the
    // partner's name after the marker is as much the player's to read as his own.
    const i32 font = nameText->GetFont();
    if (FitsOneLine(nameText, beside)) {
        nameText->SetText(beside.c_str());
        SetTextWhole(secondText, second.c_str(), {font, kSmallPrintFont, kSmallestPrintFont});
        return;
    }
    SetTextWhole(nameText, own.c_str(), {font, kSmallPrintFont, kSmallestPrintFont});
    SetTextWhole(secondText, (Marker() + " " + second).c_str(), {font, kSmallPrintFont, kSmallestPrintFont});
}

void Shell::SetTwoLineNameTagText(const char* name, const char* secondLine, vekText* text)
{
    if (!text)
        return;
    const std::string own = name ? name : "", second = secondLine ? secondLine : "";
    // Each line is set apart: the text's wrapping would break a long name inside a word and push
    // the partner's line out of the box.
    const std::string beside = own + " " + Marker();
    std::string tag;
    if (FitsOneLine(text, beside))
        tag = beside + "\n" + ShortenedToBox(text, second);
    else
        tag = ShortenedToBox(text, own) + "\n" + ShortenedToBox(text, Marker() + " " + second);
    text->SetText(tag.c_str());
}

void Shell::SetTwoLineNameTagWhole(const char* name, const char* secondLine, vekText* text,
                                   std::initializer_list<i32> fonts)
{
    if (!text || fonts.size() == 0)
        return;
    const std::string own = name ? name : "", second = secondLine ? secondLine : "";
    i32 drawing = *fonts.begin();
    for (const i32 font : fonts) {
        if (text->GetFont() != font)
            text->SetFont(font);
        SetTwoLineNameTagText(name, secondLine, text);
        if (!DrawsEveryLetter(text, text->GetText()))
            continue;
        drawing = font;
        const std::string tag = text->GetText();
        if (tag.find(own) != std::string::npos && tag.find(second) != std::string::npos)
            return;
    }
    if (text->GetFont() != drawing) {
        text->SetFont(drawing);
        SetTwoLineNameTagText(name, secondLine, text);
    }
}
