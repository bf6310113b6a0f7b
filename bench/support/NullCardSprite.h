#pragma once
// For the benchmarks of a table display on the null back end: every picture is one plain
// card-sized sprite, and the program folder is the one the benchmark was built into.
#include "card/HeadlessEngine.h"

#include <unistd.h>

#include <filesystem>
#include <string>

using NullCardSprite = HeadlessBlankPictures;

// The build folder above bench/, where strings.txt lies.
inline std::string BenchProgramFolder()
{
    char path[4096];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return ".";
    path[n] = 0;
    return std::filesystem::path(path).parent_path().parent_path().string();
}
