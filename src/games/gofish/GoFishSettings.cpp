/*
 * Turns the skill and the two game counters into a 12-byte little-endian block and back; Load and
 * Store must take the fields in the same order, or stored blocks are misread.
 */
#include "games/gofish/GoFishSettings.h"

#include "base/LittleEndian.h"

GoFishGameSettings GoFishGameSettings::Defaults() { return {SKILL_POOR, 0, 0}; }

GoFishGameSettings GoFishGameSettings::Load(const u8* block)
{
    LittleEndianReader r(block, GOFISH_SETTINGS_SIZE);
    GoFishGameSettings s{};
    s.skill = r.I32();
    s.gamesPlayed = r.I32();
    s.gamesWon = r.I32();
    return s;
}

void GoFishGameSettings::Store(u8* block) const
{
    LittleEndianWriter w(block, GOFISH_SETTINGS_SIZE);
    w.I32(skill);
    w.I32(gamesPlayed);
    w.I32(gamesWon);
}

void InitGoFishSettings(u8* block) { GoFishGameSettings::Defaults().Store(block); }
