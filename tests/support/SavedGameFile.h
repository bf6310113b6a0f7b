#pragma once
// The one saved-game file a test's save wrote under its data folder, read and written back as
// bytes, so that a test can damage it and ask the saver to restore it.
#include "base/Types.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

struct SavedGameFile {
    // The last .sav file under the data folder; empty when there is none.
    explicit SavedGameFile(const std::string& dataFolder) : m_dataFolder(dataFolder)
    {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder))
            if (entry.path().extension() == ".sav")
                path = entry.path().string();
    }
    std::vector<u8> Read() const
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void Write(const std::vector<u8>& bytes) const
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // The name the restore dialog hands the saver: relative to the player's save folder.
    std::string Choice() const
    {
        return std::filesystem::path(path).lexically_relative(m_dataFolder + "/zelbocards").string();
    }

    std::string path;

private:
    std::string m_dataFolder;
};
