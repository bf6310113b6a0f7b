/*
 * Shows a message box through the installed hook, or on stderr when there is none, and hands back
 * the answer as a button number.
 */
#include "base/MessageBox.h"

#include <cstdio>
#include <cstdlib>

namespace {

MessageBoxHook g_box = nullptr;

int FirstButton(u32 flags)
{
    if (flags & MB_YESNO)
        return IDYES;
    return IDOK;
}

}  // namespace

void SetMessageBoxHook(MessageBoxHook box) { g_box = box; }

int ShowMessageBox(const char* text, const char* caption, u32 flags)
{
    return g_box ? g_box(nullptr, text, caption, flags) : HeadlessMessageBox(text, caption, flags);
}

bool IsMessageBoxAnswerGiven() { return std::getenv("ZELBO_MESSAGEBOX_ANSWER") != nullptr; }

int HeadlessMessageBox(const char* text, const char* caption, u32 flags)
{
    if (!text)
        text = "";
    if (!caption)
        caption = "";
    std::fprintf(stderr, "[%s] %s\n", caption, text);
    const char* answer = std::getenv("ZELBO_MESSAGEBOX_ANSWER");
    if (answer && *answer) {
        char* end;
        long value = std::strtol(answer, &end, 10);
        // The whole value must be a number from 1 to 99: "7" answers IDNO, while "7x", "0" or an
        // empty value falls back to the first button.
        if (*end == 0 && value > 0 && value < 100)
            return static_cast<int>(value);
    }
    return FirstButton(flags);
}
