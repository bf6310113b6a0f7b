#pragma once
#include <string>

// Where the program's files lie. The program folder (the executable's folder) holds what the
// program reads; the user's folder ($XDG_DATA_HOME/zelbocards/, by default
// ~/.local/share/zelbocards/) holds what it writes. Both answers end in '/'.
std::string GetProgramFolder();
// Start-up may fix the program folder (and tests point it at a fixture folder).
void SetProgramFolder(const char* folder);
// Made on demand; the answer is the folder even when it could not be made.
std::string GetUserFolder();

// The system names paths with backslashes; at the OS boundary they become '/'.
std::string NativePath(const char* systemPath);
// A path of the system in native form: an absolute one as it is, a relative one taken against
// the program folder (for reading data) or the user's folder (for files the program writes).
std::string ResolveReadPath(const char* systemPath);
std::string ResolveWritePath(const char* systemPath);
