/*
 * Answers the shell about players, settings and statistics. Each change to a settings block takes
 * the same path: load it into GinGameSettings, alter some fields, store the whole block again.
 * Options and statistics share that block, so each method touches only its own group.
 */
#include "games/gin/GinRoomInterface.h"

#include "base/MessageTexts.h"
#include "games/gin/GinResources.h"
#include "games/gin/GinRoom.h"
#include "shell/StatisticsDialog.h"

#include <cstdio>

GinRoomInterface::GinRoomInterface() : TrickRoomInterface(GIN_TEXT_BASE, GIN_GAME_ID, 4) {}

CardRoom* GinRoomInterface::CreateRoom() { return new GinRoom; }

bool GinRoomInterface::GetPlayerLimits(i32* limits, i32 variant)
{
    (void)variant;
    if (!limits)
        return false;
    // Players 2..2, humans 1..1, computer players 1..1.
    const i32 values[6] = {2, 2, 1, 1, 1, 1};
    // The values go to limits[1] to limits[6] and limits[0] is left alone, so the caller's array
    // needs at least seven entries.
    for (i32 i = 0; i < 6; ++i)
        limits[i + 1] = values[i];
    return true;
}

i32 GinRoomInterface::GetSizeOfSettings() { return GIN_SETTINGS_SIZE; }

void GinRoomInterface::InitOptions(u8* block)
{
    GinGameSettings s = GinGameSettings::Load(block);
    const GinGameSettings defaults = GinGameSettings::Defaults();
    // Only the option fields take their defaults; the loaded statistics are stored back as they
    // were.
    s.skill = defaults.skill;
    s.variant = defaults.variant;
    s.manual = defaults.manual;
    s.matchKind = defaults.matchKind;
    s.games = defaults.games;
    s.target = defaults.target;
    s.Store(block);
}

void GinRoomInterface::CopyOptions(const u8* from, u8* to)
{
    const GinGameSettings saved = GinGameSettings::Load(from);
    // The target is loaded too, so that its own statistics survive the store.
    GinGameSettings own = GinGameSettings::Load(to);
    own.skill = saved.skill;
    own.variant = saved.variant;
    own.manual = saved.manual;
    own.matchKind = saved.matchKind;
    own.games = saved.games;
    own.target = saved.target;
    own.Store(to);
}

void GinRoomInterface::ResetStatisticsIn(u8* block)
{
    GinGameSettings s = GinGameSettings::Load(block);
    s.matchesPlayed = s.matchesWon = s.handsPlayed = s.bestHand = s.averageHand = 0;
    s.Store(block);
}

std::string GinRoomInterface::MatchesWonText(i32 won, i32 played)
{
    char text[64];
    // With no match played the share would divide by zero, so the count stands alone. Otherwise 3
    // won of 8 gives "3 (37.50%)"; the cast keeps the division from being cut to a whole number.
    if (played == 0)
        std::snprintf(text, sizeof text, "%d", won);
    else
        std::snprintf(text, sizeof text, "%d (%.2f%%)", won, static_cast<double>(won) / played * 100.0);
    return text;
}

bool GinRoomInterface::AddStatisticRows(StatisticsDialog* dialog, const u8* block)
{
    // Without a block the rows show the figures of the defaults.
    const GinGameSettings s = block ? GinGameSettings::Load(block) : GinGameSettings::Defaults();
    dialog->AddStatisticInt(0, GetText(GIN_TEXT_STATISTICS), s.matchesPlayed);
    dialog->AddStatistic(1, GetText(GIN_TEXT_STATISTICS + 1), MatchesWonText(s.matchesWon, s.matchesPlayed).c_str());
    dialog->AddStatisticInt(2, GetText(GIN_TEXT_STATISTICS + 2), s.bestHand);
    dialog->AddStatisticInt(3, GetText(GIN_TEXT_STATISTICS + 3), s.averageHand);
    return true;
}
