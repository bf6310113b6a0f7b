#include "shell/WholeText.h"

#include "veklib/vekText.h"

#include <algorithm>
#include <cstring>

void SetTextWhole(vekText* text, const char* string, std::initializer_list<i32> fonts)
{
    if (!text || fonts.size() == 0)
        return;
    const char* s = string ? string : "";
    // Shown so already, and fitting (a plate sets its name again at every blink): no font is
    // loaded again.
    if (std::strcmp(text->GetText(), s) == 0 && std::find(fonts.begin(), fonts.end(), text->GetFont()) != fonts.end() &&
        text->GetSingleLineWidth(s) < text->GetBoxWidth())
        return;
    for (const i32 font : fonts) {
        if (text->GetFont() != font)
            text->SetFont(font);
        // The shortening keeps a line narrower than the box; so does this test.
        if (text->GetSingleLineWidth(s) < text->GetBoxWidth())
            break;
    }
    text->SetTextFitted(s);
}
