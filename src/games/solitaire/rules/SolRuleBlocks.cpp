#include "games/solitaire/rules/SolRuleBlocks.h"

#include "base/LittleEndian.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolHand.h"
#include "games/solitaire/core/SolPileRow.h"
#include "games/solitaire/core/SolTable.h"

#include <cstring>

namespace {

constexpr u8 kNoCard = 0xFF;

i32 PileCapacity(i32 gameId, i32 pile)
{
    const SolPileRow* row = FindSolPileRow(gameId, pile);
    return row ? row->capacity + (pile - row->first) * row->capacityStep : 0;
}

}  // namespace

const SolBlockRun* FindSolBlockRun(const SolBlockLayout& layout, i32 pile)
{
    for (i32 r = 0; r < layout.numRuns; ++r)
        if (layout.runs[r].pile == pile)
            return &layout.runs[r];
    return nullptr;
}

void WriteSolBlockPiles(const SolBlockLayout& layout, Solitaire_Game& game, u8* block)
{
    std::memset(block, 0, static_cast<size_t>(layout.OwnSize()));
    for (i32 r = 0; r < layout.numRuns; ++r) {
        const SolBlockRun& run = layout.runs[r];
        SolHand* pile = game.GetHand(run.pile);
        for (i32 k = 0; k < run.slots; ++k) {
            const i32 index = pile && k < pile->Size() ? game.deck->IndexOf(pile->At(k)) : -1;
            block[run.offset + k] = index < 0 ? kNoCard : static_cast<u8>(index);
        }
    }
    for (i32 p = 0; p < layout.numPiles; ++p) {
        SolHand* pile = game.GetHand(p);
        LittleEndianWriter(block + layout.nextX + 4 * p, 4).I32(pile ? pile->GetNextX() : 0);
        LittleEndianWriter(block + layout.nextY + 4 * p, 4).I32(pile ? pile->GetNextY() : 0);
    }
}

void RestoreSolBlockPiles(const SolBlockLayout& layout, Solitaire_Game& game, const u8* block)
{
    game.dealing = true;
    for (i32 r = 0; r < layout.numRuns; ++r) {
        const i32 p = layout.restoreOrder[r];
        const SolBlockRun* run = FindSolBlockRun(layout, p);
        SolHand* pile = game.GetHand(p);
        for (i32 k = 0; run && pile && k < run->slots && block[run->offset + k] != kNoCard; ++k) {
            // The card lies where it was saved, shown or hidden as it was.
            SolCard* card = game.deck->At(block[run->offset + k]);
            const i32 x = card->GetX(), y = card->GetY();
            const bool shown = card->IsVisible();
            pile->AddCard(card);
            card->SetPosition(x, y);
            if (!shown)
                card->Hide();
        }
    }
    game.dealing = false;
    for (i32 p = 0; p < layout.numPiles; ++p) {
        if (SolHand* pile = game.GetHand(p)) {
            LittleEndianReader x(block + layout.nextX + 4 * p, 4), y(block + layout.nextY + 4 * p, 4);
            pile->SetNextX(x.I32());
            pile->SetNextY(y.I32());
            pile->Layout(-1);
        }
    }
}

void WriteSolBlock(const SolBlockLayout& layout, Solitaire_Game& game, u8* image)
{
    game.SaveCommon(image + layout.OwnSize());
    WriteSolBlockPiles(layout, game, image);
}

void RestoreSolBlock(const SolBlockLayout& layout, Solitaire_Game& game, u8* image, const void* block)
{
    std::memcpy(image, block, static_cast<size_t>(layout.size));
    game.Solitaire_Game::RestoreGame(block);
    game.RestoreCommon(image + layout.OwnSize());
    RestoreSolBlockPiles(layout, game, image);
    game.MarkTime(true);
    GetSolTable().SetScriptState(SOL_SCRIPT_IDLE, 0);
}

i32 ReadSolBlockField(const SolBlockField& field, const u8* block)
{
    LittleEndianReader in(block + field.offset, static_cast<size_t>(field.width));
    if (field.width == 1)
        return field.isSigned ? in.I8() : in.U8();
    return field.isSigned ? in.I32() : static_cast<i32>(in.U32());
}

void WriteSolBlockField(const SolBlockField& field, u8* block, i32 value)
{
    LittleEndianWriter out(block + field.offset, static_cast<size_t>(field.width));
    if (field.width == 1)
        out.U8(static_cast<u8>(value));
    else
        out.I32(value);
}

bool IsSoundSolBlock(const SolBlockLayout& layout, const u8* region, size_t size, i32 overCapacity, i32 outOfPiles)
{
    if (!region || size != static_cast<size_t>(layout.OwnSize()))
        return false;
    const u8* common = region + size;
    bool inPile[SOL_MAX_CARDS] = {};
    for (i32 r = 0; r < layout.numRuns; ++r) {
        const SolBlockRun& run = layout.runs[r];
        i32 count = 0;
        bool ended = false;
        for (i32 k = 0; k < run.slots; ++k) {
            const u8 slot = region[run.offset + k];
            if (slot == kNoCard) {
                ended = true;
                continue;
            }
            if (ended || slot >= layout.deckSize || inPile[slot])
                return false;
            inPile[slot] = true;
            ++count;
            if (!common[SOL_COMMON_IN_PLAY + slot])
                return false;
        }
        if (count > PileCapacity(layout.gameId, run.pile) + overCapacity)
            return false;
    }
    i32 stockCards = 0, takenOff = 0;
    for (i32 i = 0; i < layout.deckSize; ++i) {
        if (inPile[i])
            continue;
        if (common[SOL_COMMON_VISIBLE + i])
            return false;
        if (common[SOL_COMMON_IN_PLAY + i])
            ++takenOff;
        else
            ++stockCards;
    }
    if (stockCards != common[SOL_COMMON_STOCK] || takenOff > outOfPiles)
        return false;
    for (i32 p = 0; p < layout.numPiles; ++p) {
        for (i32 at : {layout.nextX + 4 * p, layout.nextY + 4 * p}) {
            const i32 v = LittleEndianReader(region + at, 4).I32();
            if (v < SOL_BLOCK_PLACE_LOW || v > SOL_BLOCK_PLACE_HIGH)
                return false;
        }
    }
    for (i32 f = 0; f < layout.numFields; ++f) {
        const i32 v = ReadSolBlockField(layout.fields[f], region);
        if (v < layout.fields[f].low || v > layout.fields[f].high)
            return false;
    }
    return true;
}

bool SolBlockPilesStartAt(const SolBlockLayout& layout, const u8* region, size_t size, i32 first, i32 last, i32 rank)
{
    const u8* common = region + size;
    for (i32 p = first; p < last; ++p) {
        const SolBlockRun* run = FindSolBlockRun(layout, p);
        if (!run)
            return false;
        const u8 bottom = region[run->offset];
        if (bottom != kNoCard && (bottom >= layout.deckSize || (common[SOL_COMMON_VALUES + bottom] & 0x0F) != rank))
            return false;
    }
    return true;
}
