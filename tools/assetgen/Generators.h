#pragma once
#include "Canvas.h"
#include "Manifest.h"
#include "Style.h"

#include <string>
#include <vector>

// What a generator draws: the cels of one loop, all quantised to one palette.
struct Rendered {
    std::vector<Image> cels;
};

using Generator = bool (*)(const ResourceSpec& spec, const Style& style, Rendered* out, std::string* error);

// The generator of that name, or null.
Generator FindGenerator(const std::string& name);
