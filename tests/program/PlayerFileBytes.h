#pragma once
// A player file as the program writes it, made in-process with the program's own games, for the
// whole-program tests to damage.
#include <string>

std::string NewPlayerFileBytes(const char* name);
// Writes a file of the user's folder of a run ("zelbocards/<name>" under its data folder).
void WriteUserFile(const std::string& dataFolder, const std::string& name, const std::string& bytes);
