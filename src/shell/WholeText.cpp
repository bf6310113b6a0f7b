#include "shell/WholeText.h"

#include "veklib/vekText.h"

void SetTextWhole(vekText* text, const char* string, std::initializer_list<i32> fonts)
{
    if (!text || fonts.size() == 0)
        return;
    const char* s = string ? string : "";
    for (const i32 font : fonts) {
        if (text->GetFont() != font)
            text->SetFont(font);
        // The shortening keeps a line narrower than the box; so does this test.
        if (text->GetSingleLineWidth(s) < text->GetBoxWidth())
            break;
    }
    text->SetTextFitted(s);
}
