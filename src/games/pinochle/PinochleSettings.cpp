/*
 * Reads and writes the fields of a player's settings block by offset and width, and gives the
 * rules checked values. The option readers go through ReadOr, which supplies a default when there
 * is no block, and then replace values out of range.
 */
#include "games/pinochle/PinochleSettings.h"

#include "base/LittleEndian.h"
#include "card/TableContext.h"

#include <cstring>

namespace {

const u8* Block() { return GetTableContext().GetGameSpecificSettings(PINOCHLE_GAME_ID); }

i32 ReadOr(PinochleSettingsField field, i32 fallback)
{
    const u8* block = Block();
    return block == nullptr ? fallback : GetPinochleSetting(block, field);
}

}  // namespace

i32 GetPinochleSetting(const u8* block, PinochleSettingsField field)
{
    LittleEndianReader in(block + field.offset, static_cast<size_t>(field.width));
    // One- and two-byte fields are read unsigned, so the hands finished can reach 65535.
    return field.width == 1 ? in.U8() : field.width == 2 ? in.U16() : in.I32();
}

void SetPinochleSetting(u8* block, PinochleSettingsField field, i32 value)
{
    LittleEndianWriter out(block + field.offset, static_cast<size_t>(field.width));
    if (field.width == 1)
        out.U8(static_cast<u8>(value));
    else if (field.width == 2)
        out.U16(static_cast<u16>(value < 0 ? 0 : value > 0xFFFF ? 0xFFFF : value));
    else
        out.I32(value);
}

void InitPinochleSettings(u8* block)
{
    // Fields not set below, the hand order and the statistics, start at 0.
    std::memset(block, 0, PINOCHLE_SETTINGS_SIZE);
    SetPinochleSetting(block, PIN_ALLOW_CLAIM, 1);
    SetPinochleSetting(block, PIN_GAME_TYPE, PGT_TEAMAUCTION);
    SetPinochleSetting(block, PIN_SKILL_LEVEL, 2);
}

int PinochleGameTypeSetting()
{
    const i32 type = ReadOr(PIN_GAME_TYPE, PGT_TEAMAUCTION);
    return type >= PGT_TEAMAUCTION && type <= PGT_TWOHANDPINOCHLE ? type : PGT_TEAMAUCTION;
}

int PinochleHandOrderSetting() { return ReadOr(PIN_HAND_ORDER, 0) == 1 ? 1 : 0; }

int PinochleSkillSetting()
{
    const i32 skill = ReadOr(PIN_SKILL_LEVEL, 2);
    return skill >= 1 && skill <= 3 ? skill : 2;
}

bool PinochleClaimsAllowed() { return ReadOr(PIN_ALLOW_CLAIM, 1) != 0; }
