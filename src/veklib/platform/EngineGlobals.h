#pragma once
#include "veklib/platform/Types.h"

// What the start-up checks find, over the defaults InitEngineGlobals sets.

// The drive letter the product's data was found on; 0 when none. Our data lies in the program
// folder, so a path built from this letter uses the program folder.
extern char mediaDriveLetter;
// Set when the product's data was found in the program folder rather than on a data drive.
extern bool dataInProgramFolder;
extern bool lowMemory;
extern i32 displayColorBits;
// The bytes a purge with the limit -1 keeps in use.
extern i64 resourceMemoryLimit;
constexpr i64 kDefaultResourceMemoryLimit = 0x2000000;

// Resets the platform's globals and switches to their defaults; called once at start-up before
// the application exists. The allocator's counters are left alone: memory is already in use by
// then, and the counts must match what is freed later.
void InitEngineGlobals();
