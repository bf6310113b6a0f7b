#include "shell/WholeText.h"

#include "veklib/vekText.h"

void SetTextWhole(vekText* text, const char* string, i32 font, i32 smallerFont)
{
    if (!text)
        return;
    const char* s = string ? string : "";
    if (text->GetFont() != font)
        text->SetFont(font);
    // The shortening below keeps a line narrower than the box; so does this test.
    if (text->GetSingleLineWidth(s) >= text->GetBoxWidth())
        text->SetFont(smallerFont);
    text->SetTextFitted(s);
}
