#pragma once
// Flower: six beds of five (or six) cards built down in any suit, a king also on an ace; the rest
// lie open in a bouquet from which any card plays; four foundations built up in suit from the ace.
#include "base/Types.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 FLOWER_GAME_ID = 15;
constexpr i32 FLOWER_BLOCK_SIZE = 1508;

class Flower : public Solitaire_Game {
public:
    static constexpr i32 kBed = 0;         // piles 0-5
    static constexpr i32 kBouquet = 6;
    static constexpr i32 kFoundation = 7;  // piles 7-10
    static constexpr i32 kPiles = 11;

    void InitGame() override { sixCardBeds = GetOption(0); }
    void CreateHands() override { piles.Create(FLOWER_GAME_ID); }
    bool IsDealFinished(SolHand* hand) override;
    i32 GetNextDealHand(i32 i) override;
    void OnDealDone() override { MarkTime(true); }
    i32 GetSaveGameSize() override { return FLOWER_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool MovesLeft() override;
    void RefreshHands() override;
    bool IsWon() override { return score == 52; }

    i32 BedSize() const { return sixCardBeds ? 6 : 5; }

    static bool IsSoundBlock(const u8* region, size_t size);

    u8 savedState[FLOWER_BLOCK_SIZE] = {};
    SolPiles<FlowerHand, kPiles> piles;
    u8 sixCardBeds = 0;

private:
    bool GoesHome(SolCard* card);
    bool GoesOnBed(SolCard* card, i32 from);
};

Solitaire_Game* MakeFlower();

// Beds, the bouquet and the foundations as card slots and the piles' next places; a restore
// refills the beds, the foundations and then the bouquet.
inline constexpr SolBlockLayout kFlowerBlock = {
    FLOWER_GAME_ID,
    FLOWER_BLOCK_SIZE,
    52,
    Flower::kPiles,
    11,
    {{0, 14, 0}, {14, 14, 1}, {28, 14, 2}, {42, 14, 3}, {56, 14, 4}, {70, 14, 5}, {84, 22, 6}, {106, 13, 7},
     {119, 13, 8}, {132, 13, 9}, {145, 13, 10}},
    {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 6},
    160,
    204,
    0,
    {},
};
static_assert(IsTiledSolBlock(kFlowerBlock));
static_assert(kFlowerBlock.OwnSize() == 248);
