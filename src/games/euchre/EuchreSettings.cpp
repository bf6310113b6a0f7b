/*
 * Reads and writes single fields of a raw settings block in little-endian order, and turns the
 * block into options the game can use. Range checks happen only when the options are read, since
 * the setter stores whatever value it is given.
 */
#include "games/euchre/EuchreSettings.h"

#include "base/Assert.h"
#include "base/LittleEndian.h"

#include <cstring>

i32 GetEuchreSetting(const u8* block, EuchreSettingsField field)
{
    LittleEndianReader in(block + field.offset, static_cast<size_t>(field.width));
    return field.width == 1 ? in.U8() : in.I32();
}

void SetEuchreSetting(u8* block, EuchreSettingsField field, i32 value)
{
    LittleEndianWriter out(block + field.offset, static_cast<size_t>(field.width));
    if (field.width == 1)
        out.U8(static_cast<u8>(value));
    else
        out.I32(value);
}

void InitEuchreSettings(u8* block)
{
    // Zeroing already selects target choice 0 (5 points), both rules off and no games counted, so
    // only skill and sort need a value.
    std::memset(block, 0, EUCHRE_SETTINGS_SIZE);
    SetEuchreSetting(block, EUCHRE_SKILL, 2);
    SetEuchreSetting(block, EUCHRE_SORT, 1);
}

EuchreOptions ReadEuchreOptions(const u8* block)
{
    EuchreOptions options;
    if (block == nullptr)
        return options;
    const i32 skill = GetEuchreSetting(block, EUCHRE_SKILL);
    if (skill >= 0 && skill <= 3)
        options.skill = skill;
    static const int targets[3] = {5, 7, 10};
    // A one-byte field comes back as 0 to 255, so an upper bound is enough here and for the sort.
    const i32 target = GetEuchreSetting(block, EUCHRE_TARGET);
    VEK_ASSERT(target <= 2, "EuchreSettings");
    if (target <= 2)
        options.target = targets[target];
    const i32 sort = GetEuchreSetting(block, EUCHRE_SORT);
    if (sort <= 2)
        options.sortOrder = sort;
    options.stickTheDealer = GetEuchreSetting(block, EUCHRE_STICK_DEALER) == 1;
    options.loneLeadFromDealerLeft = GetEuchreSetting(block, EUCHRE_LONE_LEAD) == 1;
    return options;
}
