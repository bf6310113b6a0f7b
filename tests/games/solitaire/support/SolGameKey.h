#pragma once
// A solitaire game's name as a word for file names: its letters and digits, lower case.
#include "base/Types.h"
#include "games/solitaire/core/SolGames.h"

#include <cctype>
#include <string>

inline std::string SolGameKey(i32 id)
{
    std::string key;
    for (const char* c = GetSolGameName(id); *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    return key;
}
