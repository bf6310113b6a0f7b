#pragma once
#include "base/Types.h"

// A resource type is four characters in a 32-bit word, the first in the low byte, so that the
// word's bytes in memory spell the type ("TEX " is 0x20584554).

// Packs a type string of at most four characters: upper-cased and padded with blanks. A longer
// string (or null) is refused with false and *type is left alone.
bool PackResourceType(const char* text, u32* type);

// The type's character at index 0..3, lowest byte first (for "%c%c%c%c" messages).
constexpr char ResourceTypeChar(u32 type, int index)
{
    return static_cast<char>((type >> (8 * index)) & 0xFF);
}
