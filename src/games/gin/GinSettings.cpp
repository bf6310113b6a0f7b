/*
 * Moves the options and statistics between the struct and the player's stored block, and works a
 * scored hand into the statistics. Load and Store have to go through the fields in the same order
 * and widths.
 */
#include "games/gin/GinSettings.h"

#include "base/LittleEndian.h"

#include <algorithm>

GinGameSettings GinGameSettings::Defaults()
{
    GinGameSettings s{};
    s.skill = GIN_DEFAULT_SKILL;
    s.variant = 1;
    s.matchKind = GIN_MATCH_POINTS;
    s.games = GIN_DEFAULT_GAMES;
    s.target = GIN_DEFAULT_TARGET;
    return s;
}

GinGameSettings GinGameSettings::Load(const u8* block)
{
    LittleEndianReader r(block, GIN_SETTINGS_SIZE);
    GinGameSettings s{};
    s.skill = r.I32();
    s.variant = r.U8();
    s.manual = r.U8();
    s.matchKind = r.U8();
    s.games = r.U8();
    s.target = r.I32();
    s.matchesPlayed = r.I32();
    s.matchesWon = r.I32();
    s.handsPlayed = r.I32();
    s.bestHand = r.I32();
    s.averageHand = r.I32();
    // Tested as a signed byte, so 128 to 255 count as negative and also give the default.
    if (static_cast<i8>(s.games) <= 0)
        s.games = GIN_DEFAULT_GAMES;
    if (s.target <= 0)
        s.target = GIN_DEFAULT_TARGET;
    return s;
}

void GinGameSettings::Store(u8* block) const
{
    LittleEndianWriter w(block, GIN_SETTINGS_SIZE);
    w.I32(skill);
    w.U8(variant);
    w.U8(manual);
    w.U8(matchKind);
    w.U8(games);
    w.I32(target);
    w.I32(matchesPlayed);
    w.I32(matchesWon);
    w.I32(handsPlayed);
    w.I32(bestHand);
    w.I32(averageHand);
}

void GinGameSettings::RecordHand(i32 handTotal)
{
    ++handsPlayed;
    bestHand = std::max(bestHand, handTotal);
    // The old sum is rebuilt from the average: 30 after two hands, then 45, gives (60 + 45) / 3 =
    // 35. Integer division drops the fraction at every hand.
    averageHand = handsPlayed == 1 ? handTotal : (averageHand * (handsPlayed - 1) + handTotal) / handsPlayed;
}

void InitGinSettings(u8* block) { GinGameSettings::Defaults().Store(block); }
