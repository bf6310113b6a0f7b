/*
 * Expands a message format into a caller's buffer. FormatText scans the percent fields itself and
 * lets the kind of the argument, not the letter of the field, decide how it prints. Its output
 * goes through a bounded writer that drops what does not fit and ends the text with a zero.
 * FormatMessage looks the format up by number and hands it on.
 */
#include "games/spades/SpadesText.h"

#include "base/MessageTexts.h"

#include <cstdio>
#include <cstring>

namespace {

class TextOut {
public:
    TextOut(char* out, int size) : m_out(out), m_size(size) {}
    void Put(char c)
    {
        // One byte stays free for the terminator End writes; a size of 0 or less stores nothing.
        if (m_len + 1 < m_size)
            m_out[m_len++] = c;
    }
    void Put(const char* s, int n)
    {
        for (int i = 0; i < n; ++i)
            Put(s[i]);
    }
    void Padded(const char* s, int width, bool left)
    {
        int n = static_cast<int>(std::strlen(s));
        if (!left)
            for (int i = n; i < width; ++i)
                Put(' ');
        Put(s, n);
        if (left)
            for (int i = n; i < width; ++i)
                Put(' ');
    }
    void End()
    {
        if (m_size > 0)
            m_out[m_len] = 0;
    }

private:
    char* m_out;
    int m_size;
    int m_len = 0;
};

} // namespace

void FormatText(char* out, int size, const char* format, std::initializer_list<TextArg> args)
{
    TextOut o(out, size);
    const TextArg* next = args.begin();
    const char* p = format ? format : "";
    while (*p) {
        if (*p != '%') {
            o.Put(*p++);
            continue;
        }
        if (p[1] == '%') {
            o.Put('%');
            p += 2;
            continue;
        }
        const char* q = p + 1;
        bool left = false;
        if (*q == '-') {
            left = true;
            ++q;
        }
        int width = 0;
        // Reads three digits at most: "%1234d" gives width 123, stops at the 4 and is then copied
        // as plain text.
        while (*q >= '0' && *q <= '9' && width < 100)
            width = width * 10 + (*q++ - '0');
        if (*q != 'd' && *q != 'i' && *q != 's') {
            o.Put(*p++);
            continue;
        }
        if (next != args.end()) {
            char number[16];
            const char* s = next->text;
            // Text arguments are never null, so a null text marks a number.
            if (!s) {
                std::snprintf(number, sizeof number, "%d", next->number);
                s = number;
            }
            o.Padded(s, width, left);
            ++next;
        }
        p = q + 1;
    }
    o.End();
}

void FormatMessage(char* out, int size, i32 number, std::initializer_list<TextArg> args)
{
    FormatText(out, size, GetText(number), args);
}
