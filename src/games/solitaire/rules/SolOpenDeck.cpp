/*
 * Shared rules and save steps for games that lay out the whole deck. The move test looks only at
 * the top cards of cells, columns and foundations and stops at the first move it finds. Saving
 * builds the block in the caller's image and then copies it out; restoring copies it in first and
 * rebuilds the table from there. The foundation checks read a saved block directly, without a game
 * object.
 */
#include "games/solitaire/rules/SolOpenDeck.h"

#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolHand.h"
#include "games/solitaire/core/SolSave.h"
#include "games/solitaire/core/SolTable.h"

#include <cstring>

namespace {

constexpr u8 kNoCard = 0xFF;

bool OtherColour(const SolCard* a, const SolCard* b) { return a->GetColor() != b->GetColor(); }

bool GoesHome(Solitaire_Game& game, const SolCellGame& s, SolCard* card)
{
    // The foundations start at rank 1 and do not wrap, so an empty one takes only an ace and a
    // king ends the pile.
    for (i32 f = s.firstFoundation; f < s.firstFoundation + 4; ++f)
        if (SolGoesOnFoundation(game.GetHand(f), card, 1, false))
            return true;
    return false;
}

// The card goes onto a column's top card by the game's build rule.
bool FitsColumnTop(const SolCellGame& s, SolCard* top, SolCard* card)
{
    // The card being moved is the lower one: a 6 fits on a 7, never a 7 on a 6, and no king on an
    // ace.
    return SolRankAbove(card->GetRank(), top->GetRank(), false) &&
           (s.sameSuit ? SolHand::IsSameSuit(top, card) : OtherColour(top, card));
}

}  // namespace

bool SolGoesOnFoundation(SolHand* foundation, SolCard* card, i32 startRank, bool wrap)
{
    // startRank matters only while the foundation is empty. After that the top card decides: on a
    // king, wrap lets the ace of the same suit follow; without wrap nothing does.
    SolCard* top = foundation->GetTopCard();
    if (!top)
        return startRank == 0 || card->GetRank() == startRank;
    return SolHand::IsSameSuit(top, card) && SolRankAbove(top->GetRank(), card->GetRank(), wrap);
}

bool SolCellGameMovesLeft(Solitaire_Game& game, const SolCellGame& s)
{
    const i32 endColumn = s.firstColumn + s.columns, endCell = s.firstCell + s.cells;
    for (i32 c = s.firstCell; c < endCell; ++c)
        if (SolCard* card = game.GetHand(c)->GetTopCard(); card && GoesHome(game, s, card))
            return true;
    for (i32 c = s.firstCell; c < endCell; ++c) {
        SolCard* card = game.GetHand(c)->GetTopCard();
        for (i32 t = s.firstColumn; card && t < endColumn; ++t) {
            SolCard* top = game.GetHand(t)->GetTopCard();
            // An empty column takes any card, or only rank 13 when kingsOnly is set.
            if (top ? FitsColumnTop(s, top, card) : !s.kingsOnly || card->GetRank() == 13)
                return true;
        }
    }
    bool columnCard = false, freeCell = false;
    for (i32 t = s.firstColumn; t < endColumn; ++t)
        columnCard = columnCard || game.GetHand(t)->Size() > 0;
    for (i32 c = s.firstCell; c < endCell; ++c)
        freeCell = freeCell || game.GetHand(c)->Size() == 0;
    // Any column's top card can go to a free cell, so one card and one empty cell settle the
    // answer. The tests below are reached only when no cell is empty or no column holds a card.
    if (columnCard && freeCell)
        return true;
    for (i32 t = s.firstColumn; t < endColumn; ++t)
        if (SolCard* card = game.GetHand(t)->GetTopCard(); card && GoesHome(game, s, card))
            return true;
    // Both orders of every pair are asked, so a rank apart either way is a move one way.
    for (i32 i = s.firstColumn; i < endColumn; ++i) {
        SolCard* c = game.GetHand(i)->GetTopCard();
        for (i32 j = s.firstColumn; c && j < endColumn; ++j) {
            SolCard* t = game.GetHand(j)->GetTopCard();
            // Column i holds a card here, so an empty column j is a different one. A king lying
            // alone in its column still counts as a move to it.
            if (!t) {
                if (!s.kingsOnly || c->GetRank() == 13)
                    return true;
                continue;
            }
            const bool apart = SolRankAbove(c->GetRank(), t->GetRank(), false) ||
                               SolRankAbove(t->GetRank(), c->GetRank(), false);
            if (j != i && apart && (s.sameSuit ? SolHand::IsSameSuit(c, t) : OtherColour(c, t)))
                return true;
        }
    }
    return false;
}

void SolMoveToDeckEnd(Solitaire_Game& game, SolCard* const* cards, i32 count)
{
    // Each card is removed before it is appended, so the deck keeps its size and the cards end up
    // in the order given: A, B, C leave C at the very end.
    for (i32 k = 0; k < count; ++k) {
        game.deck->Remove(cards[k]);
        game.deck->AddToEnd(cards[k]);
    }
}

i32 SolFoundationBaseRank(Solitaire_Game& game, i32 first, i32 count)
{
    // An emptyRank of 0 means that no base rank is set, so the search goes on to the next
    // foundation.
    for (i32 f = first; f < first + count; ++f)
        if (SolHand* pile = game.GetHand(f); pile && pile->emptyRank > 0)
            return pile->emptyRank;
    return 0;
}

void SolSetFoundationBaseRank(Solitaire_Game& game, i32 first, i32 count, i32 rank)
{
    for (i32 f = first; f < first + count; ++f)
        if (SolHand* pile = game.GetHand(f))
            pile->emptyRank = rank;
}

bool SolBlockFoundationsStartAt(const SolBlockLayout& layout, const u8* region, i32 first, i32 count, i32 rank,
                                bool mustHold)
{
    const u8* common = region + layout.OwnSize();
    for (i32 f = first; f < first + count; ++f) {
        const SolBlockRun* run = FindSolBlockRun(layout, f);
        if (!run)
            return false;
        const u8 bottom = region[run->offset];
        // An empty foundation has no base card to compare: it passes, unless mustHold asks for a
        // card in each.
        if (bottom == kNoCard) {
            if (mustHold)
                return false;
            continue;
        }
        // The index is checked against the deck size before it is used to read the value byte. The
        // mask drops the suit: 0x2D gives rank 13.
        if (bottom >= layout.deckSize || (common[SOL_COMMON_VALUES + bottom] & 0x0F) != rank)
            return false;
    }
    return true;
}

bool SolBlockFoundationsEmpty(const SolBlockLayout& layout, const u8* region, i32 first, i32 count)
{
    for (i32 f = first; f < first + count; ++f) {
        const SolBlockRun* run = FindSolBlockRun(layout, f);
        if (!run || region[run->offset] != kNoCard)
            return false;
    }
    return true;
}

void SolSaveOpenGame(Solitaire_Game& game, const SolBlockLayout& layout, u8* image, void* block, const i32* fields)
{
    game.SaveCommon(image + layout.OwnSize());
    WriteSolBlockPiles(layout, game, image);
    // With fields null the field bytes keep the zeros that WriteSolBlockPiles put there. Otherwise
    // the array must hold numFields values in layout order.
    for (i32 f = 0; fields && f < layout.numFields; ++f)
        WriteSolBlockField(layout.fields[f], image, fields[f]);
    std::memcpy(block, image, static_cast<size_t>(layout.size));
}

void SolRestoreOpenGame(Solitaire_Game& game, const SolBlockLayout& layout, u8* image, const void* block)
{
    std::memcpy(image, block, static_cast<size_t>(layout.size));
    game.Solitaire_Game::RestoreGame(block);
    // The common part comes before the piles: refilling reads each card's place, visibility and
    // face from the card itself, and those must be the saved ones by then.
    game.RestoreCommon(image + layout.OwnSize());
    RestoreSolBlockPiles(layout, game, image);
    game.MarkTime(true);
    GetSolTable().SetScriptState(SOL_SCRIPT_IDLE, 0);
}

void SolRedealIfChanged(Solitaire_Game& game, bool changed)
{
    // Once a move has been made the game in progress is kept, and the changed option does not
    // touch its cards.
    if (changed && game.NoMovesMade())
        game.BeginNewGame();
}

void SolApplyShuffledFoundDeal(Solitaire_Game& game, SolitaireSearchState* state)
{
    game.deck->Shuffle();
    // The qualified name calls the base class's own version, so a rule set's override can call
    // this helper without coming back to itself.
    game.Solitaire_Game::ApplyFoundDeal(state);
}
