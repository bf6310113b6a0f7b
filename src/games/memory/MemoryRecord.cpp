/*
 * Turns a saved game into a fixed run of little-endian bytes and back, and judges whether a block
 * describes a game that can be played on. Reading checks the length, then the fields one by one,
 * then the deck as a whole, and stops at the first fault with a short text. The writer and the
 * reader must keep the same field order, since the bytes carry no names.
 */
#include "games/memory/MemoryRecord.h"

#include "base/LittleEndian.h"
#include "games/memory/MemoryRules.h"

#include <algorithm>

bool WriteMemorySaveBlock(const MemorySaveBlock& b, u8* out, std::size_t size)
{
    if (size < MEMORY_SAVE_SIZE)
        return false;
    LittleEndianWriter w(out, MEMORY_SAVE_SIZE);
    for (i32 rank : b.ranks)
        w.I32(rank);
    for (i32 removed : b.removed)
        w.I32(removed);
    w.I32(b.misses);
    w.I32(b.matches[0]);
    w.I32(b.matches[1]);
    w.I32(b.wildChosen);
    w.I32(b.wildPicture);
    w.I32(b.notStarted);
    w.I32(b.timerTicks);
    w.I32(b.streak);
    w.I32(b.bonus);
    w.I32(b.players);
    w.I32(b.gridNumber);
    w.I32(b.currentPlayer);
    w.I32(b.grid);
    w.U8(b.peek);
    w.U8(b.target);
    // Two single bytes and two of padding make four, so the fields after them keep to four-byte
    // steps. The reader skips the same two.
    w.Zeros(2);
    w.I32(b.pictures);
    return w.Ok();
}

bool ReadMemorySaveBlock(const u8* in, std::size_t size, MemorySaveBlock* block, const char** error)
{
    // The caller may pass no error pointer; the refusal is then told by the return value alone.
    auto refuse = [error](const char* fault) {
        if (error)
            *error = fault;
        return false;
    };
    if (size < MEMORY_SAVE_SIZE)
        return refuse("the block is too short");
    LittleEndianReader r(in, MEMORY_SAVE_SIZE);
    // Read into a local block and copied out only after the check, so a refused read leaves the
    // caller's block as it was.
    MemorySaveBlock b{};
    for (i32& rank : b.ranks)
        rank = r.I32();
    for (i32& removed : b.removed)
        removed = r.I32();
    b.misses = r.I32();
    b.matches[0] = r.I32();
    b.matches[1] = r.I32();
    b.wildChosen = r.I32();
    b.wildPicture = r.I32();
    b.notStarted = r.I32();
    b.timerTicks = r.I32();
    b.streak = r.I32();
    b.bonus = r.I32();
    b.players = r.I32();
    b.gridNumber = r.I32();
    b.currentPlayer = r.I32();
    b.grid = r.I32();
    b.peek = r.U8();
    b.target = r.U8();
    r.Skip(2);
    b.pictures = r.I32();
    if (!r.Ok())
        return refuse("the block is too short");
    if (const char* fault = CheckMemorySaveBlock(b))
        return refuse(fault);
    *block = b;
    return true;
}

namespace {

const char* CheckDeck(const MemorySaveBlock& b, int n)
{
    for (int k = n; k < MEMORY_LARGEST_GRID; ++k)
        if (b.ranks[k] != -1 || b.removed[k] != -1)
            return "a card past the grid";
    int count[MEMORY_LARGEST_GRID + 2] = {};
    for (int k = 0; k < n; ++k) {
        // Must come before the count below, which uses the rank as an index.
        if (b.ranks[k] < MEMORY_WILD_RANK || b.ranks[k] > MEMORY_LARGEST_GRID / 2 + 1)
            return "a card of no rank";
        if (b.removed[k] != 0 && b.removed[k] != 1)
            return "a removed flag out of range";
        ++count[b.ranks[k]];
    }
    // Judged by the cards and not by wildChosen, which after a second grid speaks of the grid to
    // come.
    const bool wild = count[MEMORY_WILD_RANK] != 0;
    if (wild && count[MEMORY_WILD_RANK] != 2)
        return "not two wild cards";
    // With n = 20 and wild cards there are 9 pictures, 18 cards and the 2 wild ones. As these fill
    // the grid, finding each of them twice also rules out a stray higher rank.
    const int pictures = (wild ? n - 2 : n) / 2;
    for (int rank = MEMORY_FIRST_PICTURE; rank < MEMORY_FIRST_PICTURE + pictures; ++rank)
        if (count[rank] != 2)
            return "a picture not twice in the deck";
    if (wild && b.wildPicture != MEMORY_WILD_PICTURES[0] && b.wildPicture != MEMORY_WILD_PICTURES[1])
        return "wild cards without a wild picture";
    int onTable = 0;
    for (int k = 0; k < n; ++k) {
        onTable += b.removed[k] == 0;
        // Wild cards may leave one at a time, each with a pair of pictures, so the rule that
        // partners leave together does not bind them.
        if (b.ranks[k] == MEMORY_WILD_RANK)
            continue;
        for (int j = k + 1; j < n; ++j)
            if (b.ranks[j] == b.ranks[k] && b.removed[j] != b.removed[k])
                return "a picture taken without its partner";
    }
    // With no card left there would be nothing to turn, and the game could not go on.
    if (onTable == 0)
        return "no card on the table";
    return nullptr;
}

}  // namespace

const char* CheckMemorySaveBlock(const MemorySaveBlock& b)
{
    // Comes first because the grid and target are used below to look up the card count and the
    // matches needed. Peek and target are stored as single unsigned bytes, so only their upper
    // ends are tested.
    if (b.grid < 0 || b.grid >= MEMORY_NUM_GRID_SIZES || b.pictures < 0 || b.pictures > 3 || b.target > 2 ||
        b.peek > 1)
        return "an option out of range";
    if (b.wildChosen < 0 || b.wildChosen > 1 || b.notStarted < 0 || b.notStarted > 1)
        return "a flag out of range";
    // Zero is allowed: the core keeps it until a grid with wild cards is first built.
    if (b.wildPicture != 0 && b.wildPicture != MEMORY_WILD_PICTURES[0] && b.wildPicture != MEMORY_WILD_PICTURES[1])
        return "a wild picture out of range";
    if (b.players < 1 || b.players > 2 || b.currentPlayer < 0 || b.currentPlayer >= b.players)
        return "a player out of range";
    if (b.misses < 0 || b.matches[0] < 0 || b.matches[1] < 0 || b.timerTicks < 0 || b.bonus < 0 ||
        b.gridNumber < 1)
        return "a count below zero";
    // TurnUp sets the streak back to 0 on the third match, so 2 is the highest that can be saved.
    if (b.streak < 0 || b.streak > 2)
        return "a streak out of range";
    const i32 target = MemoryTargetMatches(b.target);
    if (std::max(b.matches[0], b.matches[1]) >= target || (b.players == 1 && b.matches[1] != 0))
        return "matches past the target";
    if (const char* fault = CheckDeck(b, memoryGrids[b.grid].cards))
        return fault;
    if (b.notStarted) {
        // Compared with 1 and not with 0, because entries past the grid hold -1.
        for (int k = 0; k < MEMORY_LARGEST_GRID; ++k)
            if (b.removed[k] == 1)
                return "a card taken in a game not started";
        if (b.misses != 0 || b.matches[0] != 0 || b.matches[1] != 0)
            return "counts in a game not started";
    }
    return nullptr;
}
