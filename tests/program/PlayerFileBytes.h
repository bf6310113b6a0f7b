#pragma once
// A player file as the program writes it, made in-process with the program's own games, for the
// whole-program tests to start from, damage and read back.
#include "base/Types.h"

#include <string>
#include <vector>

class Player;

// adjust, when given, changes the player's settings before the file is written.
std::string NewPlayerFileBytes(const char* name, void (*adjust)(Player&) = nullptr);
// The settings block of a game in a player file's bytes, as the program reads it; empty when the
// file is refused or holds no block for the game.
std::vector<u8> GameBlockOf(const std::string& fileBytes, i32 game);
// Writes a file of the user's folder of a run ("zelbocards/<name>" under its data folder).
void WriteUserFile(const std::string& dataFolder, const std::string& name, const std::string& bytes);
