/*
 * Turns piles into bytes and back by following a layout table instead of code for each game. Cards
 * are stored as deck indexes, in one of two forms: fixed slots for each pile, or a packed list of
 * counts and cards. ReadSolBlockCards decodes both forms for the check and for the restore, so the
 * two read a block alike. A save writes the common part and the piles, with the fields last; a
 * restore needs the common part back before the piles are refilled.
 */
#include "games/solitaire/rules/SolRuleBlocks.h"

#include "base/LittleEndian.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolHand.h"
#include "games/solitaire/core/SolPileRow.h"
#include "games/solitaire/core/SolTable.h"

#include <cstring>
#include <vector>

namespace {

constexpr u8 kNoCard = 0xFF;

i32 PileCapacity(i32 gameId, i32 pile)
{
    const SolPileRow* row = FindSolPileRow(gameId, pile);
    // The capacity grows by the step along a row: with first 3, capacity 10 and step 1, pile 5 may
    // hold 10 + 2 * 1 = 12. A pile without a row gets 0.
    return row ? row->capacity + (pile - row->first) * row->capacityStep : 0;
}

}  // namespace

const SolBlockRun* FindSolBlockRun(const SolBlockLayout& layout, i32 pile)
{
    // Runs may stand in any order in the layout, so a pile number is not an index into runs.
    for (i32 r = 0; r < layout.numRuns; ++r)
        if (layout.runs[r].pile == pile)
            return &layout.runs[r];
    return nullptr;
}

bool HasSolPileOverSlots(const SolBlockLayout& layout, Solitaire_Game& game)
{
    for (i32 r = 0; r < layout.numRuns; ++r) {
        SolHand* pile = game.GetHand(layout.runs[r].pile);
        // A pile that fills its slots exactly still fits: 19 cards in 19 slots are not over, 20
        // are.
        if (pile && pile->Size() > layout.runs[r].slots)
            return true;
    }
    return false;
}

void WriteSolBlockPiles(const SolBlockLayout& layout, Solitaire_Game& game, u8* block, bool alwaysPacked)
{
    // This clears the whole own part, fields included, so fields have to be written after this
    // call or they are lost.
    std::memset(block, 0, static_cast<size_t>(layout.OwnSize()));
    const bool packed = layout.packedFlag >= 0 && (alwaysPacked || HasSolPileOverSlots(layout, game));
    if (packed) {
        // The pile area runs from byte 0 to the flag. Packing ignores the run offsets and fills it
        // from the start, leaving 0xFF in the unused rest.
        std::memset(block, kNoCard, static_cast<size_t>(layout.packedFlag));
        block[layout.packedFlag] = 1;
        i32 at = 0;
        for (i32 r = 0; r < layout.numRuns; ++r) {
            SolHand* pile = game.GetHand(layout.runs[r].pile);
            const i32 n = pile ? pile->Size() : 0;
            // A pile with cards 5 and 9 followed by an empty one is written as 2, 5, 9, 0, and
            // then the end mark. A null pile counts as empty.
            block[at++] = static_cast<u8>(n);
            for (i32 k = 0; k < n; ++k)
                block[at++] = static_cast<u8>(game.deck->IndexOf(pile->At(k)));
        }
        block[at] = kNoCard;
    }
    for (i32 r = 0; r < layout.numRuns && !packed; ++r) {
        const SolBlockRun& run = layout.runs[r];
        SolHand* pile = game.GetHand(run.pile);
        for (i32 k = 0; k < run.slots; ++k) {
            // A null pile or a slot above the pile's top gives -1, which is stored as 0xFF.
            const i32 index = pile && k < pile->Size() ? game.deck->IndexOf(pile->At(k)) : -1;
            block[run.offset + k] = index < 0 ? kNoCard : static_cast<u8>(index);
        }
    }
    // Places are indexed by pile number, not by run: pile 3 has its x at nextX + 12. They are
    // written the same way in both forms.
    for (i32 p = 0; p < layout.numPiles; ++p) {
        SolHand* pile = game.GetHand(p);
        LittleEndianWriter(block + layout.nextX + 4 * p, 4).I32(pile ? pile->GetNextX() : 0);
        LittleEndianWriter(block + layout.nextY + 4 * p, 4).I32(pile ? pile->GetNextY() : 0);
    }
}

namespace {

// The cards of each pile as the block holds them, by pile number, in either form; false when the
// pile area is damaged (a count or a list running past the area, no end mark).
bool ReadSolBlockCards(const SolBlockLayout& layout, const u8* block, std::vector<std::vector<u8>>& cards)
{
    // One list for each pile number, so callers can index by pile even where a pile turns out
    // empty.
    cards.assign(static_cast<size_t>(layout.numPiles), {});
    if (layout.packedFlag >= 0 && block[layout.packedFlag] == 1) {
        const i32 end = layout.packedFlag;
        i32 at = 0;
        for (i32 r = 0; r < layout.numRuns; ++r) {
            if (at >= end)
                return false;
            const i32 n = block[at++];
            // The count is tested before its cards are read. With the flag at byte 20 and the
            // first card at 18, a count of 3 would reach 21 and is refused.
            if (at + n > end)
                return false;
            for (i32 k = 0; k < n; ++k)
                cards[static_cast<size_t>(layout.runs[r].pile)].push_back(block[at++]);
        }
        // The end mark must lie before the flag byte, so a list that fills the area to its last
        // byte is refused.
        return at < end && block[at] == kNoCard;
    }
    // The flag has two valid values, 1 for packed and 0 for slots; any other means damage.
    if (layout.packedFlag >= 0 && block[layout.packedFlag] != 0)
        return false;
    for (i32 r = 0; r < layout.numRuns; ++r) {
        const SolBlockRun& run = layout.runs[r];
        bool ended = false;
        for (i32 k = 0; k < run.slots; ++k) {
            const u8 slot = block[run.offset + k];
            if (slot == kNoCard) {
                // From here on the run may hold only 0xFF: slots 4, 0xFF, 7 fail at the 7.
                ended = true;
                continue;
            }
            // A pile's slots are packed from the first.
            if (ended)
                return false;
            cards[static_cast<size_t>(run.pile)].push_back(slot);
        }
    }
    return true;
}

}  // namespace

void RestoreSolBlockPiles(const SolBlockLayout& layout, Solitaire_Game& game, const u8* block)
{
    std::vector<std::vector<u8>> cards;
    ReadSolBlockCards(layout, block, cards);
    game.dealing = true;
    for (i32 r = 0; r < layout.numRuns; ++r) {
        // restoreOrder holds pile numbers, while r merely counts the steps.
        const i32 p = layout.restoreOrder[r];
        SolHand* pile = game.GetHand(p);
        for (size_t k = 0; pile && k < cards[static_cast<size_t>(p)].size(); ++k) {
            const u8 index = cards[static_cast<size_t>(p)][k];
            // An index outside the deck ends the refill of this pile; the cards already added
            // stay.
            if (index >= game.deck->Size())
                break;
            // The card lies where it was saved, shown or hidden and face up or down as it was
            // (a squared pile turns up a card that lies alone in it for the moment).
            SolCard* card = game.deck->At(index);
            // These are read before AddCard, which may move or turn the card, and are put back
            // after it.
            const i32 x = card->GetX(), y = card->GetY();
            const bool shown = card->IsVisible(), up = card->IsFaceUp();
            pile->AddCard(card);
            card->SetPosition(x, y);
            if (!up)
                card->ShowBack();
            if (!shown)
                card->Hide();
        }
    }
    game.dealing = false;
    // The places are set once the refill is done, so the saved values replace whatever adding the
    // cards left in the piles. Layout comes after them.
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
    // The piles read the cards' restored state, so this must follow RestoreCommon.
    RestoreSolBlockPiles(layout, game, image);
    game.MarkTime(true);
    GetSolTable().SetScriptState(SOL_SCRIPT_IDLE, 0);
}

i32 ReadSolBlockField(const SolBlockField& field, const u8* block)
{
    LittleEndianReader in(block + field.offset, static_cast<size_t>(field.width));
    // The sign flag decides how the same bits read: a byte of 0xFF is -1 when signed and 255 when
    // not.
    if (field.width == 1)
        return field.isSigned ? in.I8() : in.U8();
    if (field.width == 2)
        return field.isSigned ? in.I16() : in.U16();
    return field.isSigned ? in.I32() : static_cast<i32>(in.U32());
}

void WriteSolBlockField(const SolBlockField& field, u8* block, i32 value)
{
    LittleEndianWriter out(block + field.offset, static_cast<size_t>(field.width));
    // Signedness does not matter for writing, as the low bits are the same either way. A value too
    // wide for the field is cut: 300 in one byte is stored as 44. Widths other than 1 and 2 are
    // written as four bytes.
    if (field.width == 1)
        out.U8(static_cast<u8>(value));
    else if (field.width == 2)
        out.I16(static_cast<i16>(value));
    else
        out.I32(value);
}

bool IsSoundSolBlock(const SolBlockLayout& layout, const u8* region, size_t size, i32 overCapacity, i32 outOfPiles)
{
    if (!region || size != static_cast<size_t>(layout.OwnSize()))
        return false;
    const u8* common = region + size;
    std::vector<std::vector<u8>> cards;
    if (!ReadSolBlockCards(layout, region, cards))
        return false;
    bool inPile[SOL_MAX_CARDS] = {};
    for (i32 p = 0; p < layout.numPiles; ++p) {
        for (const u8 slot : cards[static_cast<size_t>(p)]) {
            // The range test comes first because the slot then indexes both arrays. A repeated
            // index fails on inPile, whether in the same pile or in another.
            if (slot >= layout.deckSize || inPile[slot] || !common[SOL_COMMON_IN_PLAY + slot])
                return false;
            inPile[slot] = true;
        }
        if (static_cast<i32>(cards[static_cast<size_t>(p)].size()) > PileCapacity(layout.gameId, p) + overCapacity)
            return false;
    }
    // The cards in no pile are split by their in-play byte. With 52 cards and 28 in piles, 24
    // hidden cards out of play need a stock byte of 24; if one of them is in play, the byte must
    // be 23 and outOfPiles at least 1.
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
            // Both limits are allowed values: -1000 and 2000 pass, -1001 and 2001 do not.
            const i32 v = LittleEndianReader(region + at, 4).I32();
            if (v < SOL_BLOCK_PLACE_LOW || v > SOL_BLOCK_PLACE_HIGH)
                return false;
        }
    }
    for (i32 f = 0; f < layout.numFields; ++f) {
        // Fields are checked after decoding by width and sign, so low and high are compared with
        // the number the rule set will read.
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
        // An empty pile passes. For a held card the deck size is tested before the value byte is
        // read, and only the rank bits are compared, so any suit will do.
        if (bottom != kNoCard && (bottom >= layout.deckSize || (common[SOL_COMMON_VALUES + bottom] & 0x0F) != rank))
            return false;
    }
    return true;
}
