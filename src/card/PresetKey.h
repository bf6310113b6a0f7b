#pragma once
// A debug preset key of the program's settings file, for the rooms whose deals can be preset.
#include <string>

// The key's value, empty when the file has none or there is no program.
std::string ReadPresetKey(const char* key);
