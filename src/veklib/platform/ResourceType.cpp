/*
 * Turns a type string into the word resources are looked up by, so that "wav" and "WAV " give the
 * same type.
 */
#include "veklib/platform/ResourceType.h"

#include <cstring>

bool PackResourceType(const char* text, u32* type)
{
    if (!text || std::strlen(text) > 4)
        return false;
    u32 packed = 0;
    for (int i = 0; i < 4; ++i) {
        // The pointer stops at the zero byte, so the remaining places become blanks.
        unsigned char c = text[0] ? static_cast<unsigned char>(*text++) : ' ';
        if (c >= 'a' && c <= 'z')
            c = static_cast<unsigned char>(c - 'a' + 'A');
        packed |= static_cast<u32>(c) << (8 * i);
    }
    *type = packed;
    return true;
}
