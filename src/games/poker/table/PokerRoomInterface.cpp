/*
 * Presents poker to the card shell: it creates the room, states the player limits, and looks after
 * the player's settings block. Each method that changes the block reads it into a PokerSettings,
 * alters its own fields and writes the whole back, so the other fields survive. The statistics
 * rows are formatted from the same structure.
 */
#include "games/poker/table/PokerRoomInterface.h"

#include "games/poker/table/PokerRoom.h"
#include "games/poker/table/PokerSettings.h"
#include "base/MessageTexts.h"
#include "shell/StatisticsDialog.h"

#include <cstdio>

namespace {

constexpr i32 kTextGamesPlayed = 95;
constexpr i32 kTextGamesWon = 96;
constexpr i32 kTextNetWinnings = 3110072;

} // namespace

PokerRoomInterface::PokerRoomInterface() : TrickRoomInterface(POKER_TEXT_BASE, POKER_GAME_ID, POKER_STATISTIC_ROWS) {}

CardRoom* PokerRoomInterface::CreateRoom() { return new PokerRoom; }

bool PokerRoomInterface::GetPlayerLimits(i32* limits, i32 variant)
{
    (void)variant;
    if (!limits)
        return false;
    // Three pairs of least and most, written to limits[1] through limits[6]; limits[0] is left
    // alone, so the caller's array needs at least seven entries.
    const i32 values[6] = {2, 8, 1, 1, 1, 7};
    for (i32 i = 0; i < 6; ++i)
        limits[i + 1] = values[i];
    return true;
}

i32 PokerRoomInterface::GetSizeOfSettings() { return static_cast<i32>(POKER_SETTINGS_SIZE); }

// The sign is taken off first and put back before the dollar sign, and lower groups are padded to
// three digits: -1005 gives m = 1005, then "$1,005", then "-$1,005".
std::string PokerRoomInterface::FormatNetWinnings(i32 winnings)
{
    // In 64 bits, so that the smallest 32-bit loss has a magnitude too.
    const long long m = winnings < 0 ? -static_cast<long long>(winnings) : winnings;
    char amount[48];
    if (m > 999999)
        std::snprintf(amount, sizeof amount, "$%lld,%.3lld,%.3lld", m / 1000000, (m % 1000000) / 1000, m % 1000);
    else if (m > 999)
        std::snprintf(amount, sizeof amount, "$%lld,%.3lld", m / 1000, m % 1000);
    else
        std::snprintf(amount, sizeof amount, "$%lld", m);
    char text[64];
    std::snprintf(text, sizeof text, "%s%s", winnings < 0 ? "-" : "", amount);
    return text;
}

void PokerRoomInterface::InitOptions(u8* block)
{
    PokerSettings settings = ReadPokerSettings(block, POKER_SETTINGS_SIZE);
    settings.nGameLength = 0;
    WritePokerSettings(settings, block, POKER_SETTINGS_SIZE);
}

void PokerRoomInterface::CopyOptions(const u8* from, u8* to)
{
    // The target's own block is read first, so its statistics are written back unchanged beside
    // the copied game length.
    PokerSettings own = ReadPokerSettings(to, POKER_SETTINGS_SIZE);
    own.nGameLength = ReadPokerSettings(from, POKER_SETTINGS_SIZE).nGameLength;
    WritePokerSettings(own, to, POKER_SETTINGS_SIZE);
}

void PokerRoomInterface::ResetStatisticsIn(u8* block)
{
    PokerSettings settings = ReadPokerSettings(block, POKER_SETTINGS_SIZE);
    settings.nGamesPlayed = 0;
    settings.nGamesWon = 0;
    settings.lNetWinnings = 0;
    WritePokerSettings(settings, block, POKER_SETTINGS_SIZE);
}

bool PokerRoomInterface::AddStatisticRows(StatisticsDialog* dialog, const u8* block)
{
    // A player without a block shows the rows of a fresh one.
    const PokerSettings s = ReadPokerSettings(block, block ? POKER_SETTINGS_SIZE : 0);
    dialog->AddStatisticInt(0, GetText(kTextGamesPlayed), s.nGamesPlayed);
    char won[64];
    // The percentage is left out when no games were played, which avoids dividing by zero; 3 wins
    // in 8 games show as "3 (37.50%)".
    if (s.nGamesPlayed != 0)
        std::snprintf(won, sizeof won, "%d (%.2f%%)", s.nGamesWon,
                      static_cast<double>(s.nGamesWon) / static_cast<double>(s.nGamesPlayed) * 100.0);
    else
        std::snprintf(won, sizeof won, "%d", s.nGamesWon);
    dialog->AddStatistic(1, GetText(kTextGamesWon), won);
    dialog->AddStatistic(2, GetText(kTextNetWinnings), FormatNetWinnings(s.lNetWinnings).c_str());
    return true;
}
