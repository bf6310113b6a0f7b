/*
 * Writes the wins with their percentage, 3 of 8 giving "3 (37.50%)"; none played skips the
 * division.
 */
#include "card/GamesWonText.h"

#include <cstdio>

std::string FormatGamesWon(i32 won, i32 played)
{
    char text[64];
    if (played == 0)
        std::snprintf(text, sizeof text, "%d", won);
    else
        std::snprintf(text, sizeof text, "%d (%.2f%%)", won, 100.0 * won / played);
    return text;
}
