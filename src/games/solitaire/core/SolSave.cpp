/*
 * Decides whether a saved solitaire block may be restored. The settings record names the game, the
 * game fixes the block's size, and the block is then split into the rule set's region and the
 * common part at its end. The common part is checked here against the game's deck, the region by
 * the rule set's own function. Nothing is written, so a refused block leaves the table as it was.
 */
#include "games/solitaire/core/SolSave.h"

#include "base/LittleEndian.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolRuleSets.h"
#include "games/solitaire/core/SolSettings.h"

#include <algorithm>
#include <array>

namespace {

// Whole-block sizes, the common 1260 bytes included: game 0 has 1420, which leaves 160 for its own
// region.
constexpr i32 kBlockSizes[SOL_NUM_GAMES] = {
    1420, 1592, 1472, 1512, 1452, 1416, 1592, 1484, 1524, 1536, 1428, 1524, 1568, 1836, 1344, 1508, 1560,
    1588, 1584, 1348, 1412, 1584, 1588, 1508, 1596, 1508, 1668, 1472, 1640, 1548, 1632, 1492, 1524, 1520,
    1556, 1620, 1656, 1796, 1800, 1772, 1848, 2404, 1592, 1628, 1772, 1684, 1396, 1384, 1592, 1604,
};

// How many of each packed value (rank | suit << 4) the game's deck holds.
std::array<i32, 256> DeckValues(i32 id)
{
    std::array<i32, 256> count{};
    const i32 packs = id >= 35 && id <= 44 ? 2 : 1;
    for (i32 pack = 0; pack < packs; ++pack) {
        for (i32 suit = 0; suit < 4; ++suit) {
            const auto add = [&](i32 rank) {
                // Game 0 keeps rank 1 as rank 14, so in suit 3 the packed value is 14 | 3 << 4 =
                // 62, not 49.
                if (rank == 1 && id == 0)
                    rank = 14;
                ++count[static_cast<size_t>(rank | suit << 4)];
            };
            if (id == 14) {
                for (i32 rank : {9, 10, 11, 12, 13, 1})
                    add(rank);
            } else if (id == 49) {
                // Ranks 11 to 13 become 1, so a suit holds four cards of rank 1 and one each of 2
                // to 10.
                for (i32 rank = 1; rank <= 13; ++rank)
                    add(rank <= 10 ? rank : 1);
            } else {
                for (i32 rank = 1; rank <= 13; ++rank)
                    add(rank);
            }
        }
    }
    return count;
}

bool IsSoundCommon(i32 id, const u8* common)
{
    const i32 cards = Solitaire_Game::GetNumCards(id);
    std::array<i32, 256> wanted = DeckValues(id);
    i32 notInPlay = 0;
    for (i32 i = 0; i < SOL_MAX_CARDS; ++i) {
        const u8 value = common[SOL_COMMON_VALUES + i];
        const u8 flags[3] = {common[SOL_COMMON_VISIBLE + i], common[SOL_COMMON_FACE_UP + i],
                             common[SOL_COMMON_IN_PLAY + i]};
        if (i >= cards) {
            // Past the deck every place is empty.
            if (value != 0 || flags[0] != 0 || flags[1] != 0 || flags[2] != 0)
                return false;
            for (i32 k = 0; k < 8; ++k)
                if (common[SOL_COMMON_POSITIONS + 8 * i + k] != 0)
                    return false;
            continue;
        }
        // Uses up one copy of the value, so a value the deck lacks, or one copy too many, goes
        // below zero and fails.
        if (--wanted[value] < 0)
            return false;
        for (u8 flag : flags)
            if (!IsRecordFlag(flag))
                return false;
        notInPlay += flags[2] == 0;
    }
    for (u8 flag : {common[SOL_COMMON_NO_MOVES], common[SOL_COMMON_WIN], common[SOL_COMMON_LOSS]})
        if (!IsRecordFlag(flag))
            return false;
    // Signed, so that byte 0xFF reads as -1, one below the first index.
    const i32 top = static_cast<i8>(common[SOL_COMMON_TOP]);
    if (top < -1 || top >= cards)
        return false;
    const i32 stock = static_cast<i8>(common[SOL_COMMON_STOCK]);
    if (!Solitaire_Game::SolGameHasStock(id))
        return stock == 0;
    // The stock may not claim more cards than are marked as not in play.
    return stock >= 0 && stock <= notInPlay;
}

}  // namespace

i32 GetSolSaveGameSize(i32 id) { return id >= 0 && id < SOL_NUM_GAMES ? kBlockSizes[id] : 0; }

i32 GetSolSavedGameId(const u8* settings, size_t settingsSize)
{
    if (!settings || settingsSize < static_cast<size_t>(SOL_SETTINGS_SIZE))
        return -1;
    LittleEndianReader reader(settings + SOL_OFFSET_CURRENT, 4);
    const i32 id = reader.I32();
    return id >= 0 && id < SOL_NUM_GAMES ? id : -1;
}

bool IsSolSavedGameBad(const u8* settings, size_t settingsSize, const u8* state, size_t size)
{
    const i32 id = GetSolSavedGameId(settings, settingsSize);
    if (id < 0 || !state || !HasSolRuleSet(id))
        return true;
    // Must come before the split: the smallest size in the table is 1344, so subtracting the
    // common 1260 below cannot wrap.
    if (size != static_cast<size_t>(kBlockSizes[id]))
        return true;
    const u8* common = state + size - SOL_COMMON_SIZE;
    return !IsSoundCommon(id, common) || !IsSoundSolRuleSetRegion(id, state, size - SOL_COMMON_SIZE);
}
