#pragma once
// war-sim's command line: war-sim --games N --seed S [--wars-to-win 0|3|6|9] [--transcript FILE]
#include "base/Types.h"

struct WarSimOptions {
    int games = 0;
    i32 seed = 0;
    bool seedGiven = false;
    int warsToWin = 6;
    const char* transcriptPath = nullptr;
};

// False, with the usage line on stderr, when an option is unknown, lacks its value or has one
// out of range, or when --games or --seed is missing.
bool ParseWarSimCommandLine(int argc, char** argv, WarSimOptions* options);
