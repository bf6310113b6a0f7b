#pragma once
#include "base/Types.h"

// What start-up finds out about the machine and the installation. Start-up fills these in; the
// platform layer and everything above it read them.

constexpr i32 kStartupPathSize = 4096;

extern char programPath[kStartupPathSize];
extern char programFolder[kStartupPathSize];  // ends in '/'
extern char helpFilePath[kStartupPathSize];
extern u8 soundOutputBits; // defined with the sound resources
extern u8 displayColorBits;
extern i64 resourceMemoryLimit;  // bytes; 64 bits so that large memories keep their budget
extern bool lowMemory;
// The data "disc": kProgramFolderDrive when the program folder holds the product's data, which
// makes it the full installation; 0 when nothing does.
extern char mediaDriveLetter;
extern bool dataInProgramFolder;
extern bool applicationInitialized;

constexpr char kProgramFolderDrive = 'P';

// Every finding back to its default, before anything is made.
void ResetStartupFindings();
