/*
 * Fills table texts from ready-made strings and writes money amounts with thousands separators.
 * The pattern is scanned by hand, so a wrong conversion in it cannot read a missing argument.
 */
#include "card/TableText.h"

#include "base/MessageTexts.h"

#include <cstdio>
#include <cstring>

std::string FormatTableText(const char* pattern, std::initializer_list<std::string> values)
{
    std::string out;
    auto next = values.begin();
    for (const char* p = pattern ? pattern : ""; *p; ++p) {
        if (p[0] != '%') {
            out += *p;
            continue;
        }
        if (p[1] == '%') {
            out += '%';
            ++p;
            continue;
        }
        const char* q = p + 1;
        // One length letter is skipped, so "%hd" and "%ld" take a value, while "%lld" is copied as
        // it stands.
        if (*q == 'h' || *q == 'l')
            ++q;
        if (*q == 's' || *q == 'd' || *q == 'i' || *q == 'u') {
            // When the values run out, the conversion is dropped and nothing takes its place.
            if (next != values.end())
                out += *next++;
            p = q;
            continue;
        }
        out += *p;
    }
    return out;
}

void FormatTableText(char* out, std::size_t size, const char* pattern, std::initializer_list<std::string> values)
{
    if (!out || size == 0)
        return;
    const std::string text = FormatTableText(pattern, values);
    // One byte is kept for the terminator: "$1,005" in a buffer of 4 becomes "$1,".
    const std::size_t n = text.size() < size - 1 ? text.size() : size - 1;
    std::memcpy(out, text.data(), n);
    out[n] = 0;
}

std::string FormatTableMoney(i32 amount)
{
    char text[32];
    // Lower groups are padded to three digits: 1234567 gives "$1,234,567" and 1005 gives "$1,005".
    if (amount >= 1000000)
        std::snprintf(text, sizeof text, "$%d,%.3d,%.3d", amount / 1000000, (amount % 1000000) / 1000, amount % 1000);
    else if (amount >= 1000)
        std::snprintf(text, sizeof text, "$%d,%.3d", amount / 1000, amount % 1000);
    else
        std::snprintf(text, sizeof text, "$%d", amount);
    return text;
}

std::string GameOverTitle(const std::string& result)
{
    constexpr i32 kGameOver = 18, kGameOverResult = 3100376;
    return FormatTableText(::GetText(kGameOverResult), {::GetText(kGameOver), result});
}
