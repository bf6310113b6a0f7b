/*
 * Reads and writes the player's solitaire record, a byte block holding the current game id, an
 * option byte and a statistics word per game, and score totals for four games. The functions
 * ending in In work on a block they are given; their namesakes fetch the player's block and pass
 * it on, or fall back when there is none. A statistics word keeps games played in its upper half
 * and, in its lower half, games won or, for a scored game, the average score.
 */
#include "games/solitaire/core/SolSettings.h"

#include "base/Assert.h"
#include "base/LittleEndian.h"
#include "card/TableContext.h"

#include <cstring>

namespace {

constexpr const char* kSource = "card\\solroom";
constexpr i32 kScoredGames[SOL_NUM_SCORED_GAMES] = {5, 10, 25, 30};

u8* PlayerBlock() { return GetTableContext().GetGameSpecificSettings(SOL_GAME_ID); }

bool IsGameId(i32 id) { return id >= 0 && id < SOL_NUM_GAMES; }

bool CheckId(i32 id)
{
    if (IsGameId(id))
        return true;
    VEK_ASSERT(false, kSource);
    return false;
}

u32 ReadU32(const u8* block, i32 offset)
{
    LittleEndianReader in(block + offset, 4);
    return in.U32();
}

void WriteU32(u8* block, i32 offset, u32 value)
{
    LittleEndianWriter out(block + offset, 4);
    out.U32(value);
}

i32 WordOffset(i32 id) { return SOL_OFFSET_STATISTICS + 4 * id; }

// A total's place follows the order of kScoredGames, not the id: game 25 is third, so its total
// lies 8 bytes into the totals. Reordering that list would give saved totals to the wrong games.
// -1 marks an unscored game.
i32 TotalOffset(i32 id)
{
    for (i32 i = 0; i < SOL_NUM_SCORED_GAMES; ++i)
        if (kScoredGames[i] == id)
            return SOL_OFFSET_TOTALS + 4 * i;
    return -1;
}

}  // namespace

bool IsScoredSolGame(i32 id) { return TotalOffset(id) >= 0; }

void InitSolSettings(u8* block)
{
    std::memset(block, 0, SOL_SETTINGS_SIZE);
    block[SOL_OFFSET_OPTIONS + SOL_DEFAULT_GAME] = 1;
    WriteU32(block, SOL_OFFSET_CURRENT, SOL_DEFAULT_GAME);
}

void ResetSolStatistics(u8* block)
{
    std::memset(block + SOL_OFFSET_STATISTICS, 0, 4 * SOL_NUM_GAMES);
    std::memset(block + SOL_OFFSET_TOTALS, 0, 4 * SOL_NUM_SCORED_GAMES);
}

i32 GetSolGameTypeIn(const u8* block)
{
    // A stored value of 2^31 or more turns negative here and fails the range check, so a damaged
    // id gives game 0.
    const i32 id = static_cast<i32>(ReadU32(block, SOL_OFFSET_CURRENT));
    return CheckId(id) ? id : 0;
}

void SetSolGameTypeIn(u8* block, i32 id)
{
    WriteU32(block, SOL_OFFSET_CURRENT, static_cast<u32>(CheckId(id) ? id : 0));
}

bool GetSolOptionIn(const u8* block, i32 id, i32 bit)
{
    if (!CheckId(id) || bit < 0 || bit > 7)
        return false;
    return (block[SOL_OFFSET_OPTIONS + id] >> bit) & 1;
}

void SetSolOptionIn(u8* block, i32 id, i32 bit, bool value)
{
    if (!CheckId(id) || bit < 0 || bit > 7)
        return;
    u8& options = block[SOL_OFFSET_OPTIONS + id];
    // The mask touches a single bit: with options at 5, setting bit 1 gives 7 and clearing bit 0
    // gives 4.
    options = static_cast<u8>(value ? options | (1u << bit) : options & ~(1u << bit));
}

i32 GetSolGamesPlayedIn(const u8* block, i32 id)
{
    if (!CheckId(id))
        return 0;
    // The upper half is read as signed: a stored 0xFFFF gives -1, which RecordSolResultIn takes as
    // no games yet.
    return static_cast<i16>(ReadU32(block, WordOffset(id)) >> 16);
}

void SetSolGamesPlayedIn(u8* block, i32 id, i32 played)
{
    if (!CheckId(id))
        return;
    const u32 word = ReadU32(block, WordOffset(id));
    WriteU32(block, WordOffset(id), (static_cast<u32>(played) << 16) | (word & 0xFFFFu));
}

i32 GetSolGamesWonIn(const u8* block, i32 id)
{
    if (!CheckId(id))
        return 0;
    return static_cast<i32>(ReadU32(block, WordOffset(id)) & 0xFFFFu);
}

void SetSolGamesWonIn(u8* block, i32 id, i32 won)
{
    if (!CheckId(id))
        return;
    const u32 word = ReadU32(block, WordOffset(id));
    WriteU32(block, WordOffset(id), (word & 0xFFFF0000u) | (static_cast<u32>(won) & 0xFFFFu));
}

u32 GetSolScoreTotalIn(const u8* block, i32 id)
{
    const i32 offset = TotalOffset(id);
    return offset < 0 ? 0 : ReadU32(block, offset);
}

void RecordSolResultIn(u8* block, i32 id, bool won, i32 score)
{
    if (!CheckId(id))
        return;
    const i32 before = GetSolGamesPlayedIn(block, id);
    // A negative count restarts at 1, and counting stops at SOL_MAX_PLAYED. From 0 it becomes 1,
    // so the first average divides by 1.
    const i32 played = before < 0 ? 1 : before < SOL_MAX_PLAYED ? before + 1 : SOL_MAX_PLAYED;
    SetSolGamesPlayedIn(block, id, played);
    const i32 offset = TotalOffset(id);
    if (offset >= 0) {
        // The total, not a running average, so that the average never drifts downward by the
        // truncation of each game's step.
        const u32 total = ReadU32(block, offset) + static_cast<u32>(score > 0 ? score : 0);
        WriteU32(block, offset, total);
        // A total of 120 over 4 games and a new score of 30 give 150 / 5 = 30. The result goes
        // where an unscored game keeps its wins; won plays no part here.
        SetSolGamesWonIn(block, id, static_cast<i32>(total / static_cast<u32>(played)));
    } else if (won) {
        const i32 wins = GetSolGamesWonIn(block, id);
        SetSolGamesWonIn(block, id, wins < SOL_MAX_WON ? wins + 1 : SOL_MAX_WON);
    }
}

i32 GetSolGameType()
{
    const u8* block = PlayerBlock();
    // Without a block the default game is used, whereas a bad id inside a block gives game 0.
    return block == nullptr ? SOL_DEFAULT_GAME : GetSolGameTypeIn(block);
}

void SetSolGameType(i32 id)
{
    if (u8* block = PlayerBlock()) {
        SetSolGameTypeIn(block, id);
        // Saved at once; the option and statistics setters below just change the block.
        GetTableContext().SaveLoggedInPlayer();
    } else {
        // Called for its report alone, so a bad id is noticed even with no player block.
        CheckId(id);
    }
}

bool GetSolOption(i32 id, i32 bit)
{
    const u8* block = PlayerBlock();
    return block != nullptr && GetSolOptionIn(block, id, bit);
}

void SetSolOption(i32 id, i32 bit, bool value)
{
    if (u8* block = PlayerBlock())
        SetSolOptionIn(block, id, bit, value);
}

i32 GetSolGamesPlayed(i32 id)
{
    const u8* block = PlayerBlock();
    return block == nullptr ? 0 : GetSolGamesPlayedIn(block, id);
}

void SetSolGamesPlayed(i32 id, i32 played)
{
    if (u8* block = PlayerBlock())
        SetSolGamesPlayedIn(block, id, played);
}

i32 GetSolGamesWon(i32 id)
{
    const u8* block = PlayerBlock();
    return block == nullptr ? 0 : GetSolGamesWonIn(block, id);
}

// For a scored game this overwrites the average, until the next recorded result works it out again
// from the total.
void SetSolGamesWon(i32 id, i32 won)
{
    if (u8* block = PlayerBlock())
        SetSolGamesWonIn(block, id, won);
}
