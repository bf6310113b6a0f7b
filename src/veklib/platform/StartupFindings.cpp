/*
 * Holds the start-up findings as globals whose initial values are the ones ResetStartupFindings
 * restores, so a changed default has to be changed in both places.
 */
#include "veklib/platform/StartupFindings.h"

char programPath[kStartupPathSize] = "";
char programFolder[kStartupPathSize] = "";
char helpFilePath[kStartupPathSize] = "";
u8 displayColorBits = 0;
i64 resourceMemoryLimit = 32 * 1024 * 1024;
bool lowMemory = false;
char mediaDriveLetter = 0;
bool dataInProgramFolder = false;
bool applicationInitialized = false;

void ResetStartupFindings()
{
    // Ending each string at its first byte is enough to make it empty.
    programPath[0] = programFolder[0] = helpFilePath[0] = 0;
    soundOutputBits = displayColorBits = 0;
    resourceMemoryLimit = 32 * 1024 * 1024;
    lowMemory = false;
    mediaDriveLetter = 0;
    dataInProgramFolder = false;
    applicationInitialized = false;
}
