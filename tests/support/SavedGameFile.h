#pragma once
// The saved-game file a test's save wrote under its data folder, read and written back as bytes,
// so that a test can damage it and ask the saver to restore it.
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

struct SavedGameFile {
    explicit SavedGameFile(const std::string& dataFolder)
        : path(FindSavedGameFile(dataFolder)), m_dataFolder(dataFolder)
    {
    }
    std::vector<u8> Read() const { return ReadFileBytes(path); }
    void Write(const std::vector<u8>& bytes) const { WriteFileBytes(path, bytes); }
    // The name the restore dialog hands the saver: relative to the player's save folder.
    std::string Choice() const
    {
        return std::filesystem::path(path).lexically_relative(m_dataFolder + "/zelbocards").string();
    }

    std::string path;

private:
    std::string m_dataFolder;
};
