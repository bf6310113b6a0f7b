#pragma once
// Colorado: two packs, twenty columns of one card that take any card but give only to the
// foundations, four foundations up from the ace and four down from the king (one of each a suit),
// and a stock that refills an emptied column at once and otherwise turns one card into a slot
// that must be played out before the next.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses2.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 COLORADO_GAME_ID = 38;
constexpr i32 COLORADO_BLOCK_SIZE = 1800;

class Colorado : public Solitaire_Game {
public:
    static constexpr i32 kTableau = 0;  // piles 0-19
    static constexpr i32 kWaste = 20;
    static constexpr i32 kUpFoundation = 21;    // piles 21-24
    static constexpr i32 kDownFoundation = 25;  // piles 25-28
    static constexpr i32 kPiles = 29;

    void InitGame() override;
    void CreateHands() override { piles.Create(COLORADO_GAME_ID); }
    SolHand* GetStockTarget() override;
    bool IsDealFinished(SolHand* hand) override { return hand == piles[kWaste - 1]; }
    void OnDealDone() override;
    i32 GetSaveGameSize() override { return COLORADO_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool MovesLeft() override;
    bool IsWon() override { return score == 104; }
    void OnUndoToStock() override;
    void OnUndoCard(SolCard* card) override;

    static bool IsSoundBlock(const u8* region, size_t size);

    u8 savedState[COLORADO_BLOCK_SIZE] = {};
    SolPiles<ColoradoHand, kPiles> piles;
};

Solitaire_Game* MakeColorado();

// The own part as saved: the columns as one area of card lists each closed by 0xFF (0xFF after
// the last), the slot's card, the foundations as card slots, then the piles' places.
constexpr i32 COLORADO_LISTS = 200;
constexpr i32 COLORADO_WASTE_AT = 200;
constexpr i32 COLORADO_FOUNDATIONS_AT = 201;
constexpr i32 COLORADO_NEXT_X = 308;
constexpr i32 COLORADO_NEXT_Y = 424;

// The same piles with a run of slots for every column, as the block's walker reads them: a saved
// block is turned into this form to be checked and restored, and written from it.
inline constexpr SolBlockLayout kColoradoSlots = {
    COLORADO_GAME_ID,
    2420 + SOL_COMMON_SIZE,
    104,
    Colorado::kPiles,
    29,
    {{0, 104, 0},       {104, 104, 1},     {208, 104, 2},     {312, 104, 3},     {416, 104, 4},
     {520, 104, 5},     {624, 104, 6},     {728, 104, 7},     {832, 104, 8},     {936, 104, 9},
     {1040, 104, 10},   {1144, 104, 11},   {1248, 104, 12},   {1352, 104, 13},   {1456, 104, 14},
     {1560, 104, 15},   {1664, 104, 16},   {1768, 104, 17},   {1872, 104, 18},   {1976, 104, 19},
     {2080, 1, 20},     {2081, 13, 21},    {2094, 13, 22},    {2107, 13, 23},    {2120, 13, 24},
     {2133, 13, 25},    {2146, 13, 26},    {2159, 13, 27},    {2172, 13, 28}},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 28, 20},
    2188,
    2304,
    0,
    {},
};
static_assert(IsTiledSolBlock(kColoradoSlots));
static_assert(COLORADO_BLOCK_SIZE - SOL_COMMON_SIZE == COLORADO_NEXT_Y + 4 * Colorado::kPiles);
