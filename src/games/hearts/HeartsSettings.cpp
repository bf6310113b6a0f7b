/*
 * Converts the Hearts options and statistics between a struct and a 32-byte block. Load and Store
 * use the same fixed offsets and must change together. Numbers are built byte by byte, so the
 * block does not depend on the byte order of the machine.
 */
#include "games/hearts/HeartsSettings.h"

namespace {

u32 GetU32(const u8* p)
{
    // Each byte is widened before the shift, so a high top byte cannot overflow a signed int.
    return static_cast<u32>(p[0]) | static_cast<u32>(p[1]) << 8 | static_cast<u32>(p[2]) << 16 |
           static_cast<u32>(p[3]) << 24;
}

void PutU32(u8* p, u32 v)
{
    // Lowest byte first: 300 becomes 44, 1, 0, 0.
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<u8>(v >> (8 * i));
}

} // namespace

HeartsGameSettings HeartsGameSettings::Defaults()
{
    // Clears the statistics too; only bestScore then gets a start value other than 0.
    HeartsGameSettings s{};
    s.queenBreaksHearts = 1;
    s.pointsOnFirstTrick = 0;
    s.twoOfClubsLeads = 1;
    s.passingMode = HEARTS_PASS_ROTATE;
    s.allowClaims = 1;
    s.handOrder = 0;
    s.skillLevel = 2;
    s.bestScore = 100;
    return s;
}

HeartsGameSettings HeartsGameSettings::Load(const u8* b)
{
    HeartsGameSettings s{};
    s.queenBreaksHearts = b[0];
    s.pointsOnFirstTrick = b[1];
    s.twoOfClubsLeads = b[2];
    s.passingMode = GetU32(b + 4);
    s.allowClaims = b[8];
    s.handOrder = b[9];
    s.skillLevel = GetU32(b + 12);
    s.gamesPlayed = static_cast<i32>(GetU32(b + 16));
    s.gamesWon = static_cast<i32>(GetU32(b + 20));
    s.bestScore = static_cast<i32>(GetU32(b + 24));
    s.moonsShot = static_cast<i32>(GetU32(b + 28));
    return s;
}

void HeartsGameSettings::Store(u8* b) const
{
    // Clears the padding at bytes 3, 10 and 11, which no field writes, so equal settings give
    // equal blocks.
    for (std::size_t i = 0; i < HEARTS_SETTINGS_SIZE; ++i)
        b[i] = 0;
    b[0] = queenBreaksHearts;
    b[1] = pointsOnFirstTrick;
    b[2] = twoOfClubsLeads;
    PutU32(b + 4, passingMode);
    b[8] = allowClaims;
    b[9] = handOrder;
    PutU32(b + 12, skillLevel);
    PutU32(b + 16, static_cast<u32>(gamesPlayed));
    PutU32(b + 20, static_cast<u32>(gamesWon));
    PutU32(b + 24, static_cast<u32>(bestScore));
    PutU32(b + 28, static_cast<u32>(moonsShot));
}

void InitHeartsSettings(u8* block) { HeartsGameSettings::Defaults().Store(block); }
