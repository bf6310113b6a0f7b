/*
 * Converts Poker's statistics between a struct and a fixed little-endian block, with the reader
 * and the writer taking the fields in the same order, which must stay matched or saved values
 * change places.
 */
#include "games/poker/table/PokerSettings.h"

#include "base/LittleEndian.h"

static_assert(POKER_SETTINGS_SIZE == 4 * sizeof(i32));

PokerSettings ReadPokerSettings(const u8* block, std::size_t size)
{
    PokerSettings settings;
    if (!block || size < POKER_SETTINGS_SIZE)
        return settings;
    LittleEndianReader in(block, size);
    settings.nGameLength = in.I32();
    settings.nGamesPlayed = in.I32();
    settings.nGamesWon = in.I32();
    settings.lNetWinnings = in.I32();
    return settings;
}

void WritePokerSettings(const PokerSettings& settings, u8* block, std::size_t size)
{
    // A null or short block is left untouched, so a partial record is never written.
    if (!block || size < POKER_SETTINGS_SIZE)
        return;
    LittleEndianWriter out(block, size);
    out.I32(settings.nGameLength);
    out.I32(settings.nGamesPlayed);
    out.I32(settings.nGamesWon);
    out.I32(settings.lNetWinnings);
}
