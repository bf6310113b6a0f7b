#pragma once
#include <cstdio>

#include "base/Types.h"

// Pixel values are frame-buffer pixels: blue in the low byte, then green, then red. Palette
// triples and the builder's images are red, green, blue.

inline u32 SwapRedBlue(u32 colour)
{
    return (colour & 0xFF00FF00u) | ((colour & 0xFFu) << 16) | ((colour >> 16) & 0xFFu);
}
inline u32 MakeColor(u8 red, u8 green, u8 blue)
{
    return static_cast<u32>(blue) | static_cast<u32>(green) << 8 | static_cast<u32>(red) << 16;
}
inline u32 TripleToColor(const u8* rgb) { return MakeColor(rgb[0], rgb[1], rgb[2]); }
inline void ColorToRGBTriple(u32 colour, u8* rgb)
{
    rgb[0] = static_cast<u8>(colour >> 16);
    rgb[1] = static_cast<u8>(colour >> 8);
    rgb[2] = static_cast<u8>(colour);
}
inline void ColorToRGBA(u32 colour, u8* rgba)
{
    ColorToRGBTriple(colour, rgba);
    rgba[3] = 255;
}

// The builder's pixel tests: with an alpha byte it decides; without, a palette index of 0 (mode
// 128: three colour bytes of 0) is transparent.
constexpr i32 kDirectColorMode = 128;
bool IsTransparentPixel(const u8* pixel, const u8* alpha, i32 mode);
bool IsOpaquePixel(const u8* pixel, const u8* alpha, i32 mode);
bool IsTranslucentPixel(const u8* pixel, const u8* alpha);

// Nearest of 256 palette triples within 100 on every channel by the sum of squared differences;
// 0 when none is that close.
u8 FindNearestPaletteColor(const u8* palette, u8 red, u8 green, u8 blue);
// A 32 x 32 x 32 table of FindNearestPaletteColor for the colours (8i, 8j, 8k).
void BuildInverseColorTable(const u8* palette);
u8 LookupInverseColor(u8 red, u8 green, u8 blue);

// Windows-bitmap RLE8 into a top-down buffer of height rows of rowWidth bytes. Forward writes from
// the first row down, otherwise from the last row up. Answers false, leaving the rest untouched,
// at the first step that would leave the buffer or read past the source.
bool DecodeRle8(i32 rowWidth, i32 height, u8* dest, const u8* source, size_t sourceSize, bool forward);
bool DecodeRle8RowsForward(i32 rowWidth, i32 height, u8* dest, const u8* source, size_t sourceSize);

void CopyBytes(u8* dest, const u8* source, i32 width, i32 height);

// The C library's fread and fwrite of count elements of 1, 2 or 4 bytes.
inline size_t ReadBytes(void* buffer, size_t count, FILE* file) { return std::fread(buffer, 1, count, file); }
inline size_t ReadWords(void* buffer, size_t count, FILE* file) { return std::fread(buffer, 2, count, file); }
inline size_t ReadDwords(void* buffer, size_t count, FILE* file) { return std::fread(buffer, 4, count, file); }
inline size_t WriteBytes(const void* buffer, size_t count, FILE* file) { return std::fwrite(buffer, 1, count, file); }
inline size_t WriteWords(const void* buffer, size_t count, FILE* file) { return std::fwrite(buffer, 2, count, file); }
inline size_t WriteDwords(const void* buffer, size_t count, FILE* file) { return std::fwrite(buffer, 4, count, file); }
