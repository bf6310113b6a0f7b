#pragma once
// The saver's questions, answered by a test: the description of a new save, or the file to
// restore (relative to the player's save folder).
#include "shell/GameSaver.h"

#include <filesystem>
#include <string>
#include <vector>

class TestSaveChoice : public SaveRestoreChoice {
public:
    explicit TestSaveChoice(std::string description) : m_description(std::move(description)) {}
    const char* GetDescription() override { return m_description.c_str(); }
    i32 GetNumSavedGames() override { return 0; }
    const char* FindSavedGame(const char*) override { return nullptr; }
    const u8* GetThumbnail() override { return thumbnail.data(); }
    const char* GetSelectedFile() override { return selected.c_str(); }
    void ClosePlane() override {}

    std::string selected;
    std::vector<u8> thumbnail = std::vector<u8>(THUMBNAIL_SIZE);

private:
    std::string m_description;
};

// The first saved game found below the folder, empty when there is none.
inline std::string FindSavedGameFile(const std::string& folder)
{
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".sav")
            return entry.path().string();
    return "";
}
