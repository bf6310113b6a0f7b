#pragma once
// The program's texts from the sources' strings.txt, for tests that run without a shell. A
// shell's end frees the texts, so a table test run before in the same process leaves none: they
// are read again whenever the product's own name is not among them.
#include "base/MessageTexts.h"

#include <cstdlib>
#include <string>

inline bool LoadSourceTexts()
{
    constexpr i32 kProductName = 3100000;
    if (HasText(kProductName))
        return true;
    const char* source = std::getenv("ZELBO_SOURCE_DIR");
    return LoadStringsFromFile((std::string(source ? source : ".") + "/assets/strings.txt").c_str());
}
