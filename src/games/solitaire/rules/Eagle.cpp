/*
 * Runs a solitaire with a reserve, a waste, columns of up to three cards and foundations that
 * start from a dealt base rank, with a single redeal of the stock. The redealt flag ties the parts
 * together: OnStockReset sets it, Undo takes it back, the save block carries it, and MovesLeft and
 * the reset mark depend on it. After each move AfterMove may offer to play the remaining cards
 * home, once CanAutoFinish finds only the columns left.
 */
#include "games/solitaire/rules/Eagle.h"

#include "base/MessageBox.h"
#include "base/MessageTexts.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/core/SolTable.h"

#include <cstring>

namespace {

constexpr i32 kFinishQuestion = 3101185;
constexpr i32 kFinishCaption = 3101000;
// Positions in kEagleBlock.fields; saving, restoring and checking all go through them, so they
// must follow the order of that table.
constexpr i32 kRedealtField = 0;
constexpr i32 kBaseRankField = 1;

}  // namespace

Solitaire_Game* MakeEagle() { return new Eagle; }

void Eagle::InitGame()
{
    bigReserve = GetOption(0);
    winnableDeals = GetOption(1);
    cardsPerDeal = 1;
    // Together with the reserve count in OnDealDone this makes 43 either way, 26 + 17 or 29 + 14,
    // so the two must change together.
    stockSize = bigReserve ? 26 : 29;
}

void Eagle::CreateHands()
{
    piles.Create(EAGLE_GAME_ID);
    redealt = 0;
    reset.Place(stock);
}

bool Eagle::IsDealFinished(SolHand* hand) { return hand && hand->GetLayout() == SOL_PILE_FOUNDATION; }

void Eagle::OnDealDone()
{
    dealing = true;
    DealSolReserve(*this, *piles[kReserve], bigReserve ? 17 : 14);
    dealing = false;
    // The card dealt to the foundation already counts as one played home.
    score = 1;
    if (stock)
        stock->Redraw();
    // Needs the deal to be finished, since the first foundation's card sets the rank for them all.
    SolHand::SetFoundationBaseRank(piles[kFoundation]->GetTopCard());
    MarkTime(true);
    passes = 0;
}

void Eagle::AfterMove()
{
    Solitaire_Game::AfterMove();
    if (autoFinishOffered || !CanAutoFinish())
        return;
    // Set before the question, so a refusal is remembered and the offer is not repeated after the
    // next move.
    autoFinishOffered = true;
    if (ShowMessageBox(GetText(kFinishQuestion), GetText(kFinishCaption), MB_YESNO) != IDYES)
        return;
    AutoFinish();
    // The base version runs again because the cards played home changed the table after its first
    // look.
    Solitaire_Game::AfterMove();
}

void Eagle::SaveGame(void* block)
{
    WriteSolBlock(kEagleBlock, *this, savedState);
    WriteSolBlockField(kEagleBlock.fields[kRedealtField], savedState, redealt);
    WriteSolBlockField(kEagleBlock.fields[kBaseRankField], savedState, GetSolBaseRank(*this, kFoundation, kPiles));
    std::memcpy(block, savedState, sizeof savedState);
}

void Eagle::RestoreGame(const void* block)
{
    RestoreSolBlock(kEagleBlock, *this, savedState, block);
    redealt = static_cast<u8>(ReadSolBlockField(kEagleBlock.fields[kRedealtField], savedState));
    // The mark depends on both the restored piles and redealt, so it comes after them.
    reset.Show(!redealt && stock && stock->Size() == 0 && piles[kWaste]->Size() > 0);
    SetSolBaseRank(*this, kFoundation, kPiles, ReadSolBlockField(kEagleBlock.fields[kBaseRankField], savedState));
    passes = redealt ? 1 : 0;
}

bool Eagle::IsSoundBlock(const u8* region, size_t size)
{
    // The size and layout have to pass before a field is read out of the region.
    if (!IsSoundSolBlock(kEagleBlock, region, size))
        return false;
    const i32 base = ReadSolBlockField(kEagleBlock.fields[kBaseRankField], region);
    return SolBlockPilesStartAt(kEagleBlock, region, size, kFoundation, kPiles, base);
}

// Serves columns and foundations alike, with the arguments swapped: a foundation's top is the low
// card, a column's top the high one.
bool Eagle::Builds(const SolCard* low, const SolCard* high)
{
    return low->GetSuit() == high->GetSuit() && IsOneRankAboveWrapping(low, high);
}

// Branch by branch rather than a search of every legal move: a column holds three cards at most,
// so only the columns of one or two cards take anything, and a run moves only whole.
bool Eagle::MovesLeft()
{
    if (stock && stock->Size() > 0)
        return true;
    // An unused redeal counts as a move, so the piles are searched only when the stock is finished
    // for good.
    if (!redealt)
        return true;
    for (i32 t = kTableau; t < kWaste; ++t) {
        SolCard* c = piles[t]->GetTopCard();
        if (c && GoesHome(c))
            return true;
    }
    for (i32 p = kTableau; p < kWaste; ++p) {
        SolHand* onto = piles[p];
        if (onto->Size() < 1 || onto->Size() > 2)
            continue;
        SolCard* c = onto->GetTopCard();
        for (i32 q = kTableau; q < kWaste; ++q) {
            SolHand* from = piles[q];
            if (from->Size() == 0)
                return true;
            if (q == p)
                continue;
            if (Builds(from->GetTopCard(), c))
                return true;
            // Two cards fit only onto a column of one, since 1 + 2 reaches the limit of three.
            if (from->Size() > 1 && onto->Size() == 1) {
                SolCard* d = from->At(from->Size() - 2);
                if (Builds(d, c) && from->IsMovableRun(d))
                    return true;
            }
        }
    }
    SolCard* r = piles[kReserve]->GetTopCard();
    if (r && GoesHome(r))
        return true;
    SolCard* w = piles[kWaste]->GetTopCard();
    if (w && GoesHome(w))
        return true;
    // A waste card may open an empty column or build on one that holds one or two cards.
    for (i32 t = kTableau; t < kWaste && w; ++t) {
        SolHand* pile = piles[t];
        if (pile->Size() == 0 || (pile->Size() <= 2 && Builds(w, pile->GetTopCard())))
            return true;
    }
    return false;
}

void Eagle::Undo()
{
    // The redeal is the one move that leaves the stock empty again once undone.
    const bool afterRedeal = redealt && stock && stock->Size() > 0;
    Solitaire_Game::Undo();
    // Cards before the undo and none after it mean the redeal itself was taken back. The flag must
    // be cleared first, because OnStockEmpty shows the mark only while redealt is 0.
    if (afterRedeal && stock->Size() == 0) {
        redealt = 0;
        OnStockEmpty();
    }
}

void Eagle::RefreshHands()
{
    // The options are noted before the base call so that a change can be seen after it; a new deal
    // follows only if no move would be lost.
    const u8 wasBig = bigReserve, wasWinnable = winnableDeals;
    Solitaire_Game::RefreshHands();
    if (NoMovesMade() && (bigReserve != wasBig || winnableDeals != wasWinnable))
        BeginNewGame();
}

void Eagle::OnUndoCard(SolCard* card) { undoAgain = IsSolRefillUndo(card); }

bool Eagle::CanAutoFinish()
{
    for (i32 t = kTableau; t < kWaste; ++t)
        if (piles[t]->Size() > 0 && !piles[t]->At(0)->IsFaceUp())
            return false;
    return (!stock || stock->Size() == 0) && piles[kWaste]->Size() == 0 && piles[kReserve]->Size() == 0;
}

void Eagle::AutoFinish()
{
    PlaySolTopsHome(*this, kTableau, kWaste, kFoundation, kPiles, [](SolHand& foundation, SolCard* c) {
        SolCard* top = foundation.GetTopCard();
        // An empty foundation takes only the base rank, not necessarily an ace.
        return top ? Builds(top, c) : c->GetRank() == foundation.emptyRank;
    });
}

void Eagle::OnStockEmpty()
{
    if (!redealt)
        reset.Show(true);
}

void Eagle::OnStockReset()
{
    // During an undo the redeal is not counted as used; the mark is hidden in either case.
    if (!undoing) {
        redealt = 1;
        passes = 1;
    }
    reset.Show(false);
}
