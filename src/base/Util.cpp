/*
 * Stateless helpers for texts, money, letters, rectangles and polygons. Functions that fill or
 * change a text work in the caller's buffer and return it; making it large enough is the caller's
 * duty.
 */
#include "base/Util.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

char* GetSeatName(char* buffer, i32 seat)
{
    static const char* const names[4] = {"SOUTH", "WEST", "NORTH", "EAST"};
    // The buffer needs 6 bytes, enough for "SOUTH" or "Error" with the zero.
    std::strcpy(buffer, seat >= 0 && seat < 4 ? names[seat] : "Error");
    return buffer;
}

char* StringEnd(char* text) { return text + std::strlen(text); }

const char* StringEnd(const char* text) { return text + std::strlen(text); }

char* CopyText(char* destination, const char* source, i32 n)
{
    if (n < 0)
        n = 0;
    std::strncpy(destination, source, static_cast<size_t>(n));
    // strncpy leaves out the zero when source has n characters or more.
    destination[n] = 0;
    return destination;
}

i32 RectIntersectionArea(const Rect& a, const Rect& b)
{
    // The 64-bit step keeps the difference of far-apart edges from overflowing. Spans 0 to 10 and
    // 6 to 20 overlap by 4; spans that only touch give 0.
    i64 width = static_cast<i64>(std::min(a.right, b.right)) - std::max(a.left, b.left);
    i64 height = static_cast<i64>(std::min(a.bottom, b.bottom)) - std::max(a.top, b.top);
    if (width <= 0 || height <= 0)
        return 0;
    return static_cast<i32>(width * height);
}

bool RectsIntersect(const Rect& a, const Rect& b) { return RectIntersectionArea(a, b) > 0; }

char* TrimBlanks(char* text)
{
    size_t lead = 0;
    while (text[lead] == ' ')
        ++lead;
    size_t length = std::strlen(text + lead);
    // The ranges overlap, hence memmove; length + 1 takes the zero along.
    std::memmove(text, text + lead, length + 1);
    while (length > 0 && text[length - 1] == ' ')
        text[--length] = 0;
    return text;
}

// Groups after the first are padded to three digits, so 1005 gives "$1,005". The largest i32 takes
// 15 bytes with its zero.
char* FormatMoney(i32 amount, char* buffer)
{
    // Negative amounts land here too and get no commas: -5000 gives "$-5000".
    if (amount < 1000)
        std::sprintf(buffer, "$%d", amount);
    else if (amount < 1000000)
        std::sprintf(buffer, "$%d,%.3d", amount / 1000, amount % 1000);
    else if (amount < 1000000000)
        std::sprintf(buffer, "$%d,%.3d,%.3d", amount / 1000000, amount / 1000 % 1000,
                     amount % 1000);
    else
        std::sprintf(buffer, "$%d,%.3d,%.3d,%.3d", amount / 1000000000, amount / 1000000 % 1000,
                     amount / 1000 % 1000, amount % 1000);
    return buffer;
}

char FoldAccent(char character)
{
    // char may be signed; the ranges from 0x80 up need the unsigned value.
    u8 c = static_cast<u8>(character);
    auto in = [c](u8 low, u8 high) { return c >= low && c <= high; };
    if (in(0xC0, 0xC5)) return 'A';
    if (in(0xE0, 0xE5)) return 'a';
    if (in(0xC8, 0xCB)) return 'E';
    if (in(0xE8, 0xEB)) return 'e';
    if (in(0xCC, 0xCF)) return 'I';
    if (in(0xEC, 0xEF)) return 'i';
    if (in(0xD2, 0xD6)) return 'O';
    if (in(0xF2, 0xF6)) return 'o';
    if (in(0xD9, 0xDC)) return 'U';
    if (in(0xF9, 0xFC)) return 'u';
    switch (c) {
    case 0xC7: return 'C';
    case 0xE7: return 'c';
    case 0xD1: return 'N';
    case 0xF1: return 'n';
    case 0xDD: case 0x9F: return 'Y';
    case 0xFD: case 0xFF: return 'y';
    case 0x8A: return 'S';
    case 0x9A: return 's';
    case 0x8E: return 'Z';
    case 0x9E: return 'z';
    default: return character;
    }
}

bool IsLetter(char character)
{
    const u8 c = static_cast<u8>(character);
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
        return true;
    // The rest of the set: the letters among 0x80 to 0xBF, then all from 0xC0 but the two signs.
    switch (c) {
    case 0x83: case 0x8A: case 0x8C: case 0x8E: case 0x9A: case 0x9C: case 0x9E: case 0x9F:
    case 0xAA: case 0xB5: case 0xBA:
        return true;
    default:
        return c >= 0xC0 && c != 0xD7 && c != 0xF7;
    }
}

bool IsPointInPolygon(i32 x, i32 y, const i32* vertices, i32 count)
{
    if (!vertices || count <= 0)
        return false;
    bool inside = false;
    const i64 px = x, py = y;
    // j trails i and starts at the last vertex, so the closing edge is covered too.
    for (i32 i = 0, j = count - 1; i < count; j = i++) {
        const i64 ax = vertices[2 * j], ay = vertices[2 * j + 1];
        const i64 bx = vertices[2 * i], by = vertices[2 * i + 1];
        // A point on the outline counts as inside: it lies in the edge's bounding box and the
        // cross product is zero.
        if (px >= std::min(ax, bx) && px <= std::max(ax, bx) && py >= std::min(ay, by) &&
            py <= std::max(ay, by) && (bx - ax) * (py - ay) == (by - ay) * (px - ax))
            return true;
        // Half-open in y: a ray through a vertex counts once where the outline crosses it and
        // not at all where it only touches.
        if ((ay > py) != (by > py)) {
            // Asks whether the edge passes to the right of the point at its height, multiplied out
            // to avoid a division; the comparison turns round when by - ay is negative. Edge
            // (10,0) to (10,10) with point (4,5) gives -60 < 0, so inside flips.
            i64 lhs = (px - ax) * (by - ay);
            i64 rhs = (py - ay) * (bx - ax);
            if (by > ay ? lhs < rhs : lhs > rhs)
                inside = !inside;
        }
    }
    return inside;
}
