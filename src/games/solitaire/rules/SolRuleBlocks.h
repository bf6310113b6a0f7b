#pragma once
// A rule set's own part of the saved block as data: the runs of card slots that hold each pile
// (deck indexes from the bottom card up, 0xFF after the last), the order piles are refilled in on
// a restore, where the piles' next-card places lie, and the rule set's own numbers. One walker
// writes, restores and checks every block, so a layout that is wrong fails to compile rather
// than corrupting saves.
#include "base/Types.h"
#include "games/solitaire/core/SolSave.h"

#include <cstddef>

class Solitaire_Game;

struct SolBlockRun {
    i16 offset;
    i16 slots;
    i16 pile;
};

// A number of the rule set's own: its width in bytes (1, 2 or 4), signed or not, and the range a
// sound block holds.
struct SolBlockField {
    i16 offset;
    i16 width;
    bool isSigned;
    i32 low;
    i32 high;
};

constexpr i32 SOL_BLOCK_MAX_RUNS = 32;
constexpr i32 SOL_BLOCK_MAX_FIELDS = 8;
constexpr i32 SOL_BLOCK_PLACE_LOW = -1000;
constexpr i32 SOL_BLOCK_PLACE_HIGH = 2000;

struct SolBlockLayout {
    i32 gameId;
    i32 size;  // the whole block, common part included
    i32 deckSize;
    i32 numPiles;
    i32 numRuns;
    SolBlockRun runs[SOL_BLOCK_MAX_RUNS];
    // Piles in the order a restore refills them.
    i16 restoreOrder[SOL_BLOCK_MAX_RUNS];
    // The piles' nextX and nextY, four bytes a pile in pile order.
    i16 nextX;
    i16 nextY;
    i32 numFields;
    SolBlockField fields[SOL_BLOCK_MAX_FIELDS];
    // Where piles may grow past their slots: the byte after the pile area, 1 when the area
    // holds the piles packed (per pile in run order a count, then its cards bottom first; 0xFF
    // after the last), 0 when it holds them slot by slot. -1: the slots always hold every pile.
    i16 packedFlag = -1;

    constexpr i32 OwnSize() const { return size - SOL_COMMON_SIZE; }
};

// Whether every run and field lies inside the own part without overlap and the last ends, up to
// its padding to four bytes, where the common part begins; every pile has one run and is
// refilled once.
constexpr bool IsTiledSolBlock(const SolBlockLayout& b)
{
    constexpr i32 kMaxOwn = 4096;
    const i32 own = b.OwnSize();
    if (own <= 0 || own > kMaxOwn || b.numRuns != b.numPiles || b.numRuns > SOL_BLOCK_MAX_RUNS)
        return false;
    bool used[kMaxOwn] = {};
    i32 end = 0;
    auto take = [&](i32 offset, i32 n) {
        if (offset < 0 || n <= 0 || offset + n > own)
            return false;
        for (i32 i = offset; i < offset + n; ++i) {
            if (used[i])
                return false;
            used[i] = true;
        }
        end = end > offset + n ? end : offset + n;
        return true;
    };
    bool pileRun[SOL_BLOCK_MAX_RUNS] = {};
    bool refilled[SOL_BLOCK_MAX_RUNS] = {};
    for (i32 r = 0; r < b.numRuns; ++r) {
        const i32 pile = b.runs[r].pile, order = b.restoreOrder[r];
        if (pile < 0 || pile >= b.numPiles || pileRun[pile] || order < 0 || order >= b.numPiles || refilled[order])
            return false;
        pileRun[pile] = refilled[order] = true;
        if (!take(b.runs[r].offset, b.runs[r].slots))
            return false;
        if (b.packedFlag >= 0 && b.runs[r].offset + b.runs[r].slots > b.packedFlag)
            return false;
    }
    if (b.packedFlag >= 0 && !take(b.packedFlag, 1))
        return false;
    if (!take(b.nextX, 4 * b.numPiles) || !take(b.nextY, 4 * b.numPiles))
        return false;
    for (i32 f = 0; f < b.numFields; ++f) {
        const SolBlockField& field = b.fields[f];
        if ((field.width != 1 && field.width != 2 && field.width != 4) || !take(field.offset, field.width))
            return false;
    }
    return (end + 3) / 4 * 4 == own;
}

// The run of a pile; null when the layout has none.
const SolBlockRun* FindSolBlockRun(const SolBlockLayout& layout, i32 pile);

// Writes the piles and their places into the own part of block (padding zeroed); the rule set
// then writes its fields. The common part is not touched. A layout with a packed flag packs its
// piles when one holds more cards than its slots, or always with alwaysPacked.
void WriteSolBlockPiles(const SolBlockLayout& layout, Solitaire_Game& game, u8* block, bool alwaysPacked = false);
// Whether some pile holds more cards than its run has slots.
bool HasSolPileOverSlots(const SolBlockLayout& layout, Solitaire_Game& game);
// Refills the piles from the block in the restore order (nothing is recorded: the game is
// dealing) and puts their next-card places back. The common part must already be restored.
void RestoreSolBlockPiles(const SolBlockLayout& layout, Solitaire_Game& game, const u8* block);
// A rule set's save: the common part at the end of image, then its piles and places before it;
// the rule set writes its own numbers into image after.
void WriteSolBlock(const SolBlockLayout& layout, Solitaire_Game& game, u8* image);
// A rule set's restore on its fresh object: the block copied into image, the table made anew, the
// common part and the piles read back, the clock started and the room script sent to its
// after-move step (which runs once the rule set has read its own numbers from image).
void RestoreSolBlock(const SolBlockLayout& layout, Solitaire_Game& game, u8* image, const void* block);
i32 ReadSolBlockField(const SolBlockField& field, const u8* block);
void WriteSolBlockField(const SolBlockField& field, u8* block, i32 value);

// The own part's check, asked before anything is restored. region is the block's start and the
// common part follows it, already found sound: the size is the own part's; every slot is 0xFF or
// a deck index, a pile's slots packed; no index twice; no pile holding more than its capacity
// (overCapacity more where the rule set's stock deals past it); every card in a pile in play and
// every card in no pile hidden; as many cards in no pile and out of play as the stock holds
// (outOfPiles more in play where the rule set takes cards off the table); the places and the
// fields in their ranges.
bool IsSoundSolBlock(const SolBlockLayout& layout, const u8* region, size_t size, i32 overCapacity = 0,
                     i32 outOfPiles = 0);
// Whether every pile of first to last - 1 that holds a card in the block has a card of rank at its
// bottom (its value read from the common part after region). Asked after IsSoundSolBlock.
bool SolBlockPilesStartAt(const SolBlockLayout& layout, const u8* region, size_t size, i32 first, i32 last, i32 rank);
