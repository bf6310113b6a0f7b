/*
 * Converts the settings between their struct and the stored byte block, and checks a stored
 * block's values. Load and Store must use the same offsets, since each field is placed by hand;
 * integers are built from single bytes, so the machine's byte order does not matter.
 */
#include "games/pitch/PitchSettings.h"

namespace {

i32 GetI32(const u8* p)
{
    // The lowest byte comes first: 44, 1, 0, 0 reads as 44 + 1 * 256 = 300. Widening to u32 keeps
    // the top byte's shift out of a signed int.
    return static_cast<i32>(static_cast<u32>(p[0]) | (static_cast<u32>(p[1]) << 8) | (static_cast<u32>(p[2]) << 16)
                            | (static_cast<u32>(p[3]) << 24));
}

void PutI32(u8* p, i32 v)
{
    u32 u = static_cast<u32>(v);
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<u8>((u >> (8 * i)) & 0xFF);
}

} // namespace

PitchGameSettings PitchGameSettings::Defaults()
{
    // The empty braces zero every field, so both dealer switches and all counters start at 0.
    PitchGameSettings s{};
    s.handOrder = 0;
    s.targetScore = PITCH_DEFAULT_TARGET;
    s.skillLevel = PITCH_DEFAULT_SKILL;
    return s;
}

PitchGameSettings PitchGameSettings::Load(const u8* block)
{
    PitchGameSettings s{};
    s.handOrder = block[0];
    // Read as signed: a stored 255 becomes -1, which the block check then refuses.
    s.targetScore = static_cast<i8>(block[1]);
    s.skillLevel = GetI32(block + 4);
    s.dealerMustBid = block[8];
    s.dealerCanMatch = block[9];
    s.gamesPlayed = GetI32(block + 12);
    s.gamesWon = GetI32(block + 16);
    s.moonBids = GetI32(block + 20);
    s.moonsMade = GetI32(block + 24);
    return s;
}

void PitchGameSettings::Store(u8* block) const
{
    block[0] = handOrder;
    block[1] = static_cast<u8>(targetScore);
    // Padding is written as zeros, so equal settings always produce equal blocks.
    block[2] = block[3] = 0;
    PutI32(block + 4, skillLevel);
    block[8] = dealerMustBid;
    block[9] = dealerCanMatch;
    block[10] = block[11] = 0;
    PutI32(block + 12, gamesPlayed);
    PutI32(block + 16, gamesWon);
    PutI32(block + 20, moonBids);
    PutI32(block + 24, moonsMade);
}

void InitPitchSettings(u8* block) { PitchGameSettings::Defaults().Store(block); }

bool IsPitchSettingsBlockSound(const u8* block)
{
    if (block == nullptr)
        return false;
    // Load reads through byte 27, so the caller must supply a full block; only null is caught
    // here.
    PitchGameSettings s = PitchGameSettings::Load(block);
    if (s.handOrder > 1 || s.dealerMustBid > 1 || s.dealerCanMatch > 1)
        return false;
    if (s.targetScore != 7 && s.targetScore != 11 && s.targetScore != 21)
        return false;
    if (s.skillLevel < 1 || s.skillLevel > 3)
        return false;
    return s.gamesPlayed >= 0 && s.gamesWon >= 0 && s.moonBids >= 0 && s.moonsMade >= 0;
}
