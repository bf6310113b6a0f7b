// Name plates: a seat's name with the marker (the first character of text 91) beside it, and a
// second line under it. A name too long for the marker beside it puts the marker in front of the
// second line; a line still too wide for its box ends in the shortened mark, never cut silently.
#include "base/MessageTexts.h"
#include "shell/Shell.h"
#include "shell/WholeText.h"
#include "veklib/vekText.h"

#include <string>

namespace {

constexpr i32 kMarkerText = 91;

std::string Marker() { return std::string(1, GetText(kMarkerText)[0]); }

bool FitsOneLine(const vekText* text, const std::string& line)
{
    return text->GetSingleLineWidth(line.c_str()) < text->GetBoxWidth();
}

}  // namespace

void Shell::SetNameTagText(const char* name, const char* text, vekText* nameText, vekText* secondText)
{
    if (!nameText || !secondText)
        return;
    const std::string own = name ? name : "", second = text ? text : "";
    const std::string beside = own + " " + Marker();
    if (FitsOneLine(nameText, beside)) {
        nameText->SetText(beside.c_str());
        secondText->SetText(second.c_str());
        return;
    }
    nameText->SetText(ShortenedToBox(nameText, own).c_str());
    secondText->SetText(ShortenedToBox(secondText, Marker() + " " + second).c_str());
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
