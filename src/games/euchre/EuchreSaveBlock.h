#pragma once
// A Euchre game saved while a human is to play: 132 bytes, every card as its index in the
// shuffled deck (-1 none), single bytes signed. Restoring checks the whole block before anything
// is applied; a block that no save could have written is refused.
#include "base/Types.h"

class EuchreGame;

constexpr u32 EUCHRE_SAVE_BLOCK_SIZE = 132;

// The offsets of the block.
namespace EuchreSaveOffset {
constexpr u32 kDeck = 0;
constexpr u32 kMarked = 24;
constexpr u32 kHands = 25;
constexpr u32 kTricks = 45;
constexpr u32 kLastPoints = 49;
constexpr u32 kScores = 53;
constexpr u32 kVoids = 57;
constexpr u32 kPlayed = 73;
constexpr u32 kTrick = 94;
constexpr u32 kFlags = 97;  // fresh game, human may act, deal done, alone, new game pending, game over
constexpr u32 kRound = 103;
constexpr u32 kBid = 104;
constexpr u32 kTrickRecord = 105;
constexpr u32 kDiscardSuit = 115;
constexpr u32 kCurrent = 116;
constexpr u32 kMaker = 117;
constexpr u32 kDealer = 118;
constexpr u32 kRightBower = 119;
constexpr u32 kLeftBower = 120;
constexpr u32 kUpcard = 121;
constexpr u32 kDiscarded = 122;
constexpr u32 kUnused = 123;
constexpr u32 kSkill = 124;
constexpr u32 kTarget = 128;
constexpr u32 kSort = 129;
constexpr u32 kStick = 130;
constexpr u32 kLoneLead = 131;
}  // namespace EuchreSaveOffset
static_assert(EuchreSaveOffset::kLoneLead + 1 == EUCHRE_SAVE_BLOCK_SIZE);
static_assert(EuchreSaveOffset::kPlayed + 21 == EuchreSaveOffset::kTrick);
static_assert(EuchreSaveOffset::kVoids + 16 == EuchreSaveOffset::kPlayed);

// The room keeps the image of the last block saved or restored.
struct EuchreSaveImage {
    u8 bytes[EUCHRE_SAVE_BLOCK_SIZE] = {};
};
extern EuchreSaveImage* euchreSaveImage;

void PackEuchreSaveBlock(const EuchreGame& game, u8* out);
// False, with the reason, for a block no save could have written.
bool CheckEuchreSaveBlock(const u8* block, const char** error);
// The block must have passed the check. The options go into the player's settings; play goes on
// with the saved human's card.
void RestoreEuchreSaveBlock(EuchreGame& game, const u8* block);
