#pragma once
#include "Canvas.h"
#include "Manifest.h"
#include "Style.h"

#include <string>
#include <vector>

// What a generator draws: the cels of one loop, all quantised to one palette.
struct Rendered {
    std::vector<Image> cels;
    // Cels whose transparent margins place them: trimmed, with the margins as their offsets.
    bool placedByMargins = false;
    // A resource that is no picture (a "FONT" record): its bytes as they stand.
    std::vector<u8> bytes;
};

using Generator = bool (*)(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);

// The generator of that name, or null.
Generator FindGenerator(const std::string& name);
