/*
 * Converts the options and statistics between the struct and their stored block. Load and Store
 * must go through the fields in the same order and widths, 4 + 1 + 1 + 2 + 4 * 4 = 24 bytes, or
 * saved blocks would be misread.
 */
#include "games/crazyeights/CrazySettings.h"

#include "base/LittleEndian.h"

CrazyEightsGameSettings CrazyEightsGameSettings::Defaults()
{
    CrazyEightsGameSettings s{};
    // Everything else stays zero: plain rules, one deciding hand, and no automatic drawing or
    // reshuffling.
    s.skill = CRAZY_DEFAULT_SKILL;
    return s;
}

CrazyEightsGameSettings CrazyEightsGameSettings::Load(const u8* block)
{
    LittleEndianReader r(block, CRAZY_SETTINGS_SIZE);
    CrazyEightsGameSettings s{};
    s.rules = r.I32();
    s.autoDraw = r.U8();
    s.reshuffle = r.U8();
    r.Skip(2);
    s.pointsToWin = r.I32();
    s.skill = r.I32();
    s.gamesPlayed = r.I32();
    s.gamesWon = r.I32();
    return s;
}

void CrazyEightsGameSettings::Store(u8* block) const
{
    LittleEndianWriter w(block, CRAZY_SETTINGS_SIZE);
    w.I32(rules);
    w.U8(autoDraw);
    w.U8(reshuffle);
    w.Zeros(2);
    w.I32(pointsToWin);
    w.I32(skill);
    w.I32(gamesPlayed);
    w.I32(gamesWon);
}

void InitCrazySettings(u8* block) { CrazyEightsGameSettings::Defaults().Store(block); }
