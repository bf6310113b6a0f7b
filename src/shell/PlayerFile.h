#pragma once
// A player file as this program writes it: a size word and the record, a size word and the
// product block, then for each game a size word and that game's block, and nothing after. A
// file is taken only when every part has the size this program gives it; the record's fields
// are then brought into the ranges the program gives them, so none reaches an index unchecked.
#include "shell/GameSettings.h"
#include "base/Types.h"

#include <string>
#include <vector>

// Where each part of a checked file lies.
struct PlayerFileParts {
    size_t settingsAt = 0;
    size_t productAt = 0;
    std::vector<size_t> blocksAt;
    // A game whose block an older version of the program wrote empty (before it held that game):
    // it takes the game's defaults, and the file is written again with the game's block.
    std::vector<bool> newGames;
};

// The whole file at a native path; false when it cannot be read or is too large to be one.
bool ReadPlayerFileBytes(const std::string& path, std::vector<u8>& bytes);
// Checks the sizes (against the current shell's games) and the record's two names.
bool FindPlayerFileParts(const std::vector<u8>& bytes, PlayerFileParts& parts);
// Whether the file at that native path would load: a missing file is not a damaged one.
bool IsDamagedPlayerFile(const std::string& path);
// Each field out of its range takes its default; see the definition for the ranges.
void BringIntoRange(GameSettings& settings);
