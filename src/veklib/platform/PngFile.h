#pragma once
#include "base/Types.h"

#include <string>

// Writes 8-bit RGB (3 channels) or RGBA (4 channels) rows, top row first, as a PNG file; a
// resolution above 0 is recorded in dots per inch. False when the file cannot be written whole.
bool WritePngFile(const std::string& path, const u8* pixels, i32 width, i32 height, i32 channels, i32 dpi = 0);
