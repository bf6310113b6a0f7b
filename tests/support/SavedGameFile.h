#pragma once
// The file a test's save wrote, found in the player's data folder, read whole and written back
// (a test damages a saved game this way).
#include "base/Types.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The last ".sav" file below the folder; empty when there is none.
inline std::string FindSavedGameFile(const std::string& dataFolder)
{
    std::string file;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder))
        if (entry.path().extension() == ".sav")
            file = entry.path().string();
    return file;
}

inline std::vector<u8> ReadFileBytes(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteFileBytes(const std::string& file, const std::vector<u8>& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
