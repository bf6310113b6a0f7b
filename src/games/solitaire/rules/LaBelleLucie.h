#pragma once
// La Belle Lucie: the aces start four foundations built up in suit; the other cards lie in
// sixteen fans of three built down in suit, one card at a time, seven at most; an emptied fan
// stays empty; three re-deals (two with the option) gather, shuffle and fan the cards again.
#include "base/Types.h"
#include "games/solitaire/core/SolButtons.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses.h"
#include "games/solitaire/rules/SolRuleBlocks.h"
#include "games/solitaire/rules/SolRuleFrame.h"

#include <cstddef>

constexpr i32 LABELLELUCIE_GAME_ID = 22;
constexpr i32 LABELLELUCIE_BLOCK_SIZE = 1588;

class LaBelleLucie : public Solitaire_Game {
public:
    static constexpr i32 kFan = 0;          // piles 0-15
    static constexpr i32 kFoundation = 16;  // piles 16-19
    static constexpr i32 kPiles = 20;

    LaBelleLucie() = default;
    ~LaBelleLucie() override;
    LaBelleLucie(const LaBelleLucie&) = delete;
    LaBelleLucie& operator=(const LaBelleLucie&) = delete;

    void InitGame() override { twoReDeals = GetOption(0); }
    void CreateHands() override;
    void PrepareDeal() override;
    bool IsDealFinished(SolHand*) override { return piles[kFoundation - 1]->Size() == 3; }
    i32 GetFirstDealHand() override { return kFoundation; }
    i32 GetNextDealHand(i32 i) override { return i == kFoundation - 1 || i == kPiles - 1 ? 0 : i + 1; }
    void OnDealDone() override { MarkTime(true); }
    i32 GetSaveGameSize() override { return LABELLELUCIE_BLOCK_SIZE; }
    void SaveGame(void* block) override;
    void RestoreGame(const void* block) override;
    bool NoMovesMade() override { return Solitaire_Game::NoMovesMade() && passes == 0; }
    SolHand* GetHand(i32 i) override { return i >= 0 && i < kPiles ? piles[i] : nullptr; }
    bool MovesLeft() override;
    bool IsWon() override { return score == 52; }
    void ReDeal() override;
    bool IsReDealAvailable() override;

    i32 ReDealsAllowed() const { return twoReDeals ? 2 : 3; }

    static bool IsSoundBlock(const u8* region, size_t size);

    u8 savedState[LABELLELUCIE_BLOCK_SIZE] = {};
    SolPiles<LaBelleHand, kPiles> piles;
    ReDealButton* reDealButton = nullptr;
    u8 twoReDeals = 0;

private:
    void ShowReDealButton(bool shown);
};

Solitaire_Game* MakeLaBelleLucie();

// Foundations and fans as card slots, the piles' next places and the re-deals made.
inline constexpr SolBlockLayout kLaBelleLucieBlock = {
    LABELLELUCIE_GAME_ID,
    LABELLELUCIE_BLOCK_SIZE,
    52,
    LaBelleLucie::kPiles,
    20,
    {{0, 13, 16}, {13, 13, 17}, {26, 13, 18}, {39, 13, 19}, {52, 7, 0}, {59, 7, 1}, {66, 7, 2}, {73, 7, 3},
     {80, 7, 4}, {87, 7, 5}, {94, 7, 6}, {101, 7, 7}, {108, 7, 8}, {115, 7, 9}, {122, 7, 10}, {129, 7, 11},
     {136, 7, 12}, {143, 7, 13}, {150, 7, 14}, {157, 7, 15}},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
    164,
    244,
    1,
    {{324, 1, true, 0, 3}},
};
static_assert(IsTiledSolBlock(kLaBelleLucieBlock));
static_assert(kLaBelleLucieBlock.OwnSize() == 328);
