// Name plates: a seat's name with the marker (the first character of text 91) beside it, and a
// second line under it, shortened to fit their text objects.
#include "base/MessageTexts.h"
#include "shell/Shell.h"
#include "veklib/vekText.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr i32 kMarkerText = 91;
constexpr size_t kProbeSize = 28;       // 27 characters
constexpr size_t kTwoLineSize = 256;    // 255 characters

char Marker() { return GetText(kMarkerText)[0]; }

// Sets "name marker" fitted into the text object; true when it was not shortened.
bool FitsWithMarker(const char* name, char marker, vekText* text)
{
    char probe[kProbeSize];
    std::snprintf(probe, sizeof probe, "%s %c", name ? name : "", marker);
    text->SetTextFitted(probe);
    return std::strcmp(text->GetText(), probe) == 0;
}

}  // namespace

void Shell::SetNameTagText(const char* name, const char* text, vekText* nameText, vekText* secondText)
{
    if (!nameText || !secondText)
        return;
    char marker = Marker();
    if (FitsWithMarker(name, marker, nameText)) {
        secondText->SetText(text ? text : "");
        return;
    }
    char line[kProbeSize];
    std::snprintf(line, sizeof line, "%c %s", marker, text ? text : "");
    secondText->SetTextFitted(line);
}

void Shell::SetTwoLineNameTagText(const char* name, const char* secondLine, vekText* text)
{
    if (!text)
        return;
    char marker = Marker();
    char final[kTwoLineSize];
    if (FitsWithMarker(name, marker, text))
        std::snprintf(final, sizeof final, "%s %c\n%s", name ? name : "", marker, secondLine ? secondLine : "");
    else
        std::snprintf(final, sizeof final, "%s\n%c %s", name ? name : "", marker, secondLine ? secondLine : "");
    text->SetText(final);
}
