/*
 * Runs a solitaire in which cards leave a seven-row pyramid by adding up to 13. A deal links each
 * pyramid card above the bottom row to the two cards over it, and those links decide what is free
 * to choose, which faces show and whether a move is left. A released card passes through Choose to
 * LayOff, which cuts links before the cards go to the discard pile. Undo, saving and restoring put
 * the pyramid's list back in order of position, so that list index and place on the table keep
 * agreeing.
 */
#include "games/solitaire/rules/Pyramid.h"

#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolSave.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/core/SolTable.h"
#include "games/solitaire/rules/SolSelection.h"
#include "veklib/vekView.h"

#include <algorithm>
#include <cstring>

namespace {

// Stands for "no card" in the saved bytes; deck indexes run from 0 to 51, so it cannot clash with
// one.
constexpr u8 kNoCard = 0xFF;
constexpr i32 kPyramidCards = 28;
// The six upper rows: 1 + 2 + 3 + 4 + 5 + 6 = 21. The seven cards of the bottom row stay face up.
constexpr i32 kFaceDownCards = 21;
// 52 cards less 28 in the pyramid and 7 in the cells leave 17; without the row of cells 24 stay in
// the stock.
constexpr i32 kStockSize = 17;
constexpr i32 kStockSizeNoReserve = 24;

bool IsKing(const SolCard* card) { return card && card->GetRank() == 13; }
// A king never pairs, since no card has rank 0, and a null card makes no pair.
bool MakeThirteen(const SolCard* a, const SolCard* b) { return a && b && a->GetRank() + b->GetRank() == 13; }

// The place of a pyramid card, row by row from the top, by where it lies.
bool Before(const SolCard* a, const SolCard* b)
{
    return a->GetY() != b->GetY() ? a->GetY() < b->GetY() : a->GetX() < b->GetX();
}

}  // namespace

Solitaire_Game* MakePyramid() { return new Pyramid; }

// Either link alone keeps a card covered; it comes free only when Unlink has cleared both.
bool Pyramid::IsCovered(const SolCard* card) { return card->coveringCard1 || card->coveringCard2; }

Pyramid::~Pyramid() { DeleteSolFrame(selectionFrame); }

void Pyramid::InitGame()
{
    faceDownRows = GetOption(0);
    clearAllCards = GetOption(1);
    noReserveRow = GetOption(2);
    singleWaste = GetOption(3);
    winnableDeals = GetOption(4);
    cardsPerDeal = 1;
    stockSize = noReserveRow ? kStockSizeNoReserve : kStockSize;
}

bool Pyramid::GetRuleOption(i32 n)
{
    // Options 0 to 2 have their own cases and any other number answers for singleWaste;
    // winnableDeals is reported by IsWinnableDealsOn instead.
    switch (n) {
    case 0:
        return faceDownRows;
    case 1:
        return clearAllCards;
    case 2:
        return noReserveRow;
    default:
        return singleWaste;
    }
}

void Pyramid::SetWasteViews()
{
    SolHand* waste = piles[kWaste];
    SolHand* second = piles[kSecondWaste];
    if (!waste || !second)
        return;
    // With two wastes pile 8 has no stack view and pile 9 shows its outline; with one waste it is
    // the other way round. The pointer must be null after the delete, because UndoOnce lays out
    // each pile whose stackView is set.
    if (!singleWaste) {
        if (waste->stackView) {
            waste->stackView->Hide();
            delete waste->stackView;
            waste->stackView = nullptr;
        }
        if (second->outlineView)
            second->outlineView->Show();
    } else {
        if (!waste->stackView)
            waste->stackView = new vekView;
        if (second->outlineView)
            second->outlineView->Hide();
    }
}

void Pyramid::CreateHands()
{
    piles.Create(PYRAMID_GAME_ID);
    SetWasteViews();
}

void Pyramid::CreateExtraViews()
{
    selectedCard = nullptr;
    // The frame is made once and kept for later calls; the destructor deletes it.
    if (!selectionFrame)
        selectionFrame = MakeSolSelectionFrame(SOL_SELECTION_PRIORITY);
    HideSolFrame(selectionFrame);
}

bool Pyramid::IsDealtFaceUp(SolHand* hand, SolCard* card)
{
    // The + 1 counts the card now being dealt: at size 20 it is the 21st and lies face down, at
    // size 21 it is the 22nd, the first of the bottom row, and the base class decides.
    if (faceDownRows && hand == piles[kPyramid] && hand->Size() + 1 <= kFaceDownCards)
        return false;
    return Solitaire_Game::IsDealtFaceUp(hand, card);
}

i32 Pyramid::GetNextDealHand(i32 i)
{
    if (i == kPyramid)
        return kPyramid;
    // Cells 1 to 7 get one card each, then the deal moves to the pyramid and stays there until
    // IsDealFinished sees 28 cards. With noReserveRow it starts at the pyramid and never reaches
    // the cells.
    return i == 7 ? kPyramid : i + 1;
}

// Card n of row r (rows 1 to 6) is covered by cards n + r and n + r + 1 of the row below.
void Pyramid::OnDealDone()
{
    if (stock)
        stock->Redraw();
    SolHand* pyramid = piles[kPyramid];
    // n runs on through all the rows as the list index. Card 4, the middle of row 3, gets cards 4
    // + 3 = 7 and 8 of row 4; the bottom row keeps null links and so starts uncovered.
    for (i32 r = 1, n = 0; r <= 7; ++r) {
        for (i32 p = 0; p < r; ++p, ++n) {
            SolCard* card = pyramid->At(n);
            if (!card)
                continue;
            card->coveringCard1 = card->coveringCard2 = nullptr;
            if (r < 7) {
                card->coveringCard1 = pyramid->At(n + r);
                card->coveringCard2 = pyramid->At(n + r + 1);
            }
            // The dealt links keep the first layout while play clears the live ones; both pairs
            // are saved, and IsSoundBlock holds one against the other.
            card->dealtCoveringCard1 = card->coveringCard1;
            card->dealtCoveringCard2 = card->coveringCard2;
        }
    }
    UpdateFaces();
}

void Pyramid::StartDrag(SolCard* card, i32, i32)
{
    if (card)
        card->beingDragged = true;
}

void Pyramid::CardClicked(SolCard*, i32, i32) { UpdateHighlights(); }

void Pyramid::DropDragged(SolCard* card)
{
    // Releasing a card is the selection step, whether or not it was moved; Choose does the work.
    Choose(card);
    RefreshSolUndo(*this);
}

void Pyramid::ClearChoice()
{
    selectedCard = nullptr;
    HideSolFrame(selectionFrame);
}

void Pyramid::Unlink(const SolCard* card)
{
    SolHand* pyramid = piles[kPyramid];
    // The whole pyramid is searched because one card can cover two neighbours in the row above, as
    // coveringCard2 of the left one and coveringCard1 of the right one. A null card, such as the
    // missing partner of a king, changes nothing.
    for (i32 i = 0; card && i < pyramid->Size(); ++i) {
        SolCard* c = pyramid->At(i);
        if (c->coveringCard1 == card)
            c->coveringCard1 = nullptr;
        if (c->coveringCard2 == card)
            c->coveringCard2 = nullptr;
    }
}

void Pyramid::LayOff(SolCard* first, SolCard* second)
{
    HideSolFrame(selectionFrame);
    // The links are cut before either card is laid off, so a test for moves that runs as the cards
    // land already sees the cards beneath as free.
    Unlink(first);
    Unlink(second);
    GetSolTable().PlaySound(SOL_SOUND_CARD);
    // Read before the cards move, as is clearedByFirst between the two. If the first card empties
    // the pyramid, the second one's landing sees the win. If the second empties it, or a lone king
    // does, the state is set below.
    const bool stockLeft = stock && stock->Size() > 0;
    LaySolCardOff(*piles[kDiscard], first);
    const bool clearedByFirst = piles[kPyramid]->Size() == 0;
    LaySolCardOff(*piles[kDiscard], second);
    // The discard pile looks for the win as a card lands, while that card still lies in its old
    // pile: the last pyramid card leaving with the stock unturned goes unseen there (with an empty
    // stock the pile asks after every pair anyway).
    if (stockLeft && IsWon() && !(second && clearedByFirst))
        GetSolTable().SetScriptState(SOL_SCRIPT_IDLE, 0);
    UpdateFaces();
    selectedCard = nullptr;
}

bool Pyramid::Choose(SolCard* card)
{
    if (!card || !card->hand || card->hand == piles[kDiscard])
        return false;
    if (card->hand == piles[kPyramid] && IsCovered(card))
        return false;
    if (card->hand == piles[kSecondWaste] && !IsSolTopCard(card))
        return false;
    // A first card is framed, a partner making 13 leaves with it, the same card again drops the
    // choice, and any other card takes the choice over. A card never pairs with itself, since
    // twice a rank is even.
    if (!selectedCard) {
        selectedCard = card;
        FrameSolCard(selectionFrame, card);
    } else if (MakeThirteen(selectedCard, card)) {
        LayOff(selectedCard, card);
    } else if (card == selectedCard) {
        ClearChoice();
    } else {
        selectedCard = card;
        FrameSolCard(selectionFrame, card);
    }
    // A king leaves as soon as it is chosen, even when it replaced another choice. After a pair
    // LayOff has set selectedCard to null, so this test fails and nothing is laid off twice.
    if (IsKing(selectedCard))
        LayOff(selectedCard, nullptr);
    UpdateHighlights();
    return true;
}

void Pyramid::UpdateFaces()
{
    if (!faceDownRows)
        return;
    SolHand* pyramid = piles[kPyramid];
    for (i32 i = 0; i < pyramid->Size(); ++i) {
        SolCard* card = pyramid->At(i);
        // Works both ways: a card freed by a move turns up, and one covered again by undo turns
        // back down.
        if (IsCovered(card)) {
            if (card->IsFaceUp())
                card->ShowBack();
        } else if (!card->IsFaceUp()) {
            card->ShowFace();
        }
    }
}

// The clock starts with the first move; the won test comes first, since the last pair may leave
// nothing to pair.
void Pyramid::AfterMove()
{
    SolTable& table = GetSolTable();
    table.EnableCommand(SOL_COMMAND_SAVE, true);
    if (startTime == 0 && !NoMovesMade())
        MarkTime(true);
    if (IsWon()) {
        MarkTime(false);
        gameOver = true;
        table.SetScriptState(SOL_SCRIPT_CELEBRATE, 0);
    } else if (!MovesLeft()) {
        MarkTime(false);
        gameOver = true;
        EndGame(false, false);
    }
    UpdateHighlights();
}

std::vector<SolCard*> Pyramid::Candidates()
{
    std::vector<SolCard*> out;
    SolHand* pyramid = piles[kPyramid];
    for (i32 i = pyramid->Size() - 1; i >= 0; --i)
        if (!IsCovered(pyramid->At(i)))
            out.push_back(pyramid->At(i));
    // Piles 1 to 9 are the cells and both wastes; only their top cards count, and empty piles add
    // nothing.
    for (i32 p = kCells; p < kDiscard; ++p)
        if (SolCard* top = piles[p]->GetTopCard())
            out.push_back(top);
    return out;
}

bool Pyramid::MovesLeft()
{
    // Cards in the stock can still be turned, so they count as a move whatever lies on the table.
    if (stock && stock->Size() > 0)
        return true;
    const std::vector<SolCard*> free = Candidates();
    for (size_t i = 0; i < free.size(); ++i) {
        if (IsKing(free[i]))
            return true;
        // Each pair is tried once. Free cards 4, 8 and 10 add up to 12, 14 and 18, so no move is
        // left; a 9 beside them would pair with the 4.
        for (size_t j = i + 1; j < free.size(); ++j)
            if (MakeThirteen(free[i], free[j]))
                return true;
    }
    return false;
}

bool Pyramid::IsPlayable(SolCard* card)
{
    if (!card || !card->hand || card->hand == piles[kDiscard])
        return false;
    if (card->hand == piles[kPyramid] && IsCovered(card))
        return false;
    if ((card->hand == piles[kWaste] || card->hand == piles[kSecondWaste]) && !IsSolTopCard(card))
        return false;
    if (IsKing(card))
        return true;
    for (const SolCard* other : Candidates())
        if (other != card && MakeThirteen(card, other))
            return true;
    return false;
}

void Pyramid::UndoOnce()
{
    undoing = true;
    if (deck->moveCounter > 0) {
        ClearChoice();
        // The last move carries the number moveCounter - 1; the cards whose newest record has that
        // number go back.
        const i32 number = deck->moveCounter - 1;
        for (i32 i = deck->Size() - 1; i >= 0; --i)
            if (deck->At(i)->Newest().moveNumber == number)
                deck->At(i)->UndoMove();
        // A card back in the pyramid goes back to its place in the list too.
        SolHand* pyramid = piles[kPyramid];
        std::vector<SolCard*> placed;
        for (i32 k = 0; k < pyramid->Size(); ++k)
            placed.push_back(pyramid->At(k));
        // Sorting by position recovers the dealt order, since a returned card's list index no
        // longer tells its place.
        std::stable_sort(placed.begin(), placed.end(), Before);
        for (size_t k = 0; k < placed.size(); ++k)
            pyramid->SetAt(static_cast<i32>(k), placed[k]);
    }
    // The counter drops even when nothing was undone, so it is held at 0, where undo is also
    // switched off.
    if (--deck->moveCounter < 1) {
        deck->moveCounter = 0;
        ShowUndo(false);
    }
    for (i32 p = 0; p < kPiles; ++p)
        if (piles[p]->stackView)
            piles[p]->Layout(-1);
    // OnUndoCard and OnUndoToStock set this flag when one step of the player's undo takes back
    // more than one move.
    if (undoAgain)
        UndoOnce();
    UpdateFaces();
    UpdateHighlights();
    HideScoreDisplay();
    undoing = false;
}

void Pyramid::Undo() { UndoOnce(); }

// A card that leaves the discard pile by undo brings its partner back, a king alone.
void Pyramid::OnUndoCard(SolCard* card)
{
    const bool discarded = card && card->hand == piles[kDiscard];
    // Undoing a 9 and 4 pair, the first card back sets the flag and the second finds it set and
    // clears it, so the chain stops after two.
    undoAgain = discarded && !IsKing(card) && !undoAgain;
}

// A stock card that pushed the waste's card on to pile 9 brings that card back too; only that
// card: a pair's second card that came from pile 8 two moves back lies on the discard pile.
void Pyramid::OnUndoToStock()
{
    if (deck->moveCounter < 2 || undoAgain) {
        undoAgain = false;
        return;
    }
    // The move being undone is still counted here, so with moveCounter 10 it is move 9, and the
    // one looked for is move 8.
    const i32 number = deck->moveCounter - 2;
    for (i32 i = 0; i < deck->Size(); ++i) {
        const SolCard* card = deck->At(i);
        if (card->Newest().moveNumber == number && card->Newest().fromHand == kWaste &&
            card->hand == piles[kSecondWaste]) {
            undoAgain = true;
            return;
        }
    }
}

void Pyramid::RefreshHands()
{
    // Copied before the base call so that changed options show up after it. Options that alter the
    // deal start a new game, while singleWaste only swaps the waste views; neither happens once a
    // move has been made.
    const u8 down = faceDownRows, reserve = noReserveRow, single = singleWaste, winnable = winnableDeals;
    Solitaire_Game::RefreshHands();
    if (!NoMovesMade())
        return;
    if (down != faceDownRows || reserve != noReserveRow || winnable != winnableDeals)
        BeginNewGame();
    else if (single != singleWaste && piles[kWaste])
        SetWasteViews();
}

bool Pyramid::IsWon() { return piles[kDiscard]->Size() == 52 || (!clearAllCards && piles[kPyramid]->Size() == 0); }

void Pyramid::SaveGame(void* block)
{
    SaveCommon(savedState + kPyramidBlock.OwnSize());
    WriteSolBlockPiles(kPyramidBlock, *this, savedState);
    auto index = [this](const SolCard* card) {
        const i32 i = card ? deck->IndexOf(const_cast<SolCard*>(card)) : -1;
        return i < 0 ? kNoCard : static_cast<u8>(i);
    };
    // Four runs of 52 bytes, at 0, 52, 104 and 156, hold the two live links and then the two dealt
    // ones, each as a deck index.
    for (i32 i = 0; i < 52 && i < deck->Size(); ++i) {
        const SolCard* card = deck->At(i);
        savedState[kLinkBytes + i] = index(card->coveringCard1);
        savedState[kLinkBytes + 52 + i] = index(card->coveringCard2);
        savedState[kLinkBytes + 104 + i] = index(card->dealtCoveringCard1);
        savedState[kLinkBytes + 156 + i] = index(card->dealtCoveringCard2);
    }
    // The pyramid's cards by their places, whatever order undo put them back in.
    SolHand* pyramid = piles[kPyramid];
    std::vector<SolCard*> placed;
    for (i32 i = 0; i < pyramid->Size(); ++i)
        placed.push_back(pyramid->At(i));
    std::stable_sort(placed.begin(), placed.end(), Before);
    // Overwrites the pyramid slots just written by WriteSolBlockPiles, which followed the list
    // order.
    for (size_t k = 0; k < placed.size(); ++k)
        savedState[kPyramidBlock.runs[0].offset + k] = index(placed[k]);
    // One waste that stacks keeps its cards past the first in the second waste's slots, which
    // it leaves empty.
    SolHand* waste = piles[kWaste];
    const bool spill = waste->Size() > 1;
    // Written in both cases, since savedState lasts between saves and could still hold a 1.
    WriteSolBlockField(kPyramidBlock.fields[0], savedState, spill ? 1 : 0);
    if (spill) {
        const SolBlockRun* run = FindSolBlockRun(kPyramidBlock, kSecondWaste);
        // Pile 8 has one slot and pile 9 has 23, together the 24 cards of the largest stock. With
        // three waste cards the first stays in pile 8's slot, two go here and the other 21 slots
        // become kNoCard, which ends the list on restoring.
        for (i32 k = 0; k < run->slots; ++k)
            savedState[run->offset + k] = k + 1 < waste->Size() ? index(waste->At(k + 1)) : kNoCard;
    }
    std::memcpy(block, savedState, sizeof savedState);
}

void Pyramid::RestoreGame(const void* block)
{
    std::memcpy(savedState, block, sizeof savedState);
    Solitaire_Game::RestoreGame(block);
    RestoreCommon(savedState + kPyramidBlock.OwnSize());
    ClearChoice();
    auto card = [this](u8 slot) { return slot == kNoCard ? nullptr : deck->At(slot); };
    for (i32 i = 0; i < 52 && i < deck->Size(); ++i) {
        SolCard* c = deck->At(i);
        c->coveringCard1 = card(savedState[kLinkBytes + i]);
        c->coveringCard2 = card(savedState[kLinkBytes + 52 + i]);
        c->dealtCoveringCard1 = card(savedState[kLinkBytes + 104 + i]);
        c->dealtCoveringCard2 = card(savedState[kLinkBytes + 156 + i]);
    }
    const bool spill = ReadSolBlockField(kPyramidBlock.fields[0], savedState) == 1;
    const SolBlockRun* run = FindSolBlockRun(kPyramidBlock, kSecondWaste);
    u8 piles9[64] = {};
    std::memcpy(piles9, savedState + run->offset, static_cast<size_t>(run->slots));
    // The spilled cards are set aside and their slots blanked, so that the pile restore does not
    // lay them on the second waste; afterwards the bytes go back, and savedState matches the block
    // again.
    if (spill)
        std::memset(savedState + run->offset, kNoCard, static_cast<size_t>(run->slots));
    RestoreSolBlockPiles(kPyramidBlock, *this, savedState);
    if (spill) {
        std::memcpy(savedState + run->offset, piles9, static_cast<size_t>(run->slots));
        SolHand* waste = piles[kWaste];
        // The pile's next place and each card's position and visibility are read before AddCard
        // and put back after it, so adding the cards leaves the saved values as they were.
        const i32 x = waste->GetNextX(), y = waste->GetNextY();
        dealing = true;
        for (i32 k = 0; k < run->slots && piles9[k] != kNoCard; ++k) {
            SolCard* c = deck->At(piles9[k]);
            const i32 cx = c->GetX(), cy = c->GetY();
            const bool shown = c->IsVisible();
            waste->AddCard(c);
            c->SetPosition(cx, cy);
            if (!shown)
                c->Hide();
        }
        dealing = false;
        waste->SetNextX(x);
        waste->SetNextY(y);
        waste->Layout(-1);
        // The first card was laid out alone, and shown; it lies as it was saved.
        const u8* visible = savedState + kPyramidBlock.OwnSize() + SOL_COMMON_VISIBLE;
        // The visibility bytes are indexed by deck position, not by place in the pile.
        for (i32 k = 0; k < waste->Size(); ++k) {
            SolCard* c = waste->At(k);
            if (visible[deck->IndexOf(c)])
                c->Show();
            else
                c->Hide();
        }
    }
    // The pyramid's cards by their places, as a save writes them: a block that lists them in
    // another order restores to the table it saves again.
    SolHand* pyramid = piles[kPyramid];
    std::vector<SolCard*> placed;
    for (i32 i = 0; i < pyramid->Size(); ++i)
        placed.push_back(pyramid->At(i));
    std::stable_sort(placed.begin(), placed.end(), Before);
    // Moving every card to the end in sorted order leaves the list sorted: C A B becomes C B A,
    // then C A B, then A B C. The loop runs over a copy, so removing cards does not disturb it.
    for (SolCard* c : placed) {
        pyramid->Remove(c);
        pyramid->AddToEnd(c);
    }
    UpdateFaces();
    MarkTime(true);
    GetSolTable().SetScriptState(SOL_SCRIPT_IDLE, 0);
}

// Links name a deck card or none, and a link still live is the one dealt.
bool Pyramid::IsSoundBlock(const u8* region, size_t size)
{
    if (!IsSoundSolBlock(kPyramidBlock, region, size))
        return false;
    for (i32 i = 0; i < 52; ++i) {
        for (i32 side = 0; side < 2; ++side) {
            // Side 0 compares bytes i and 104 + i, side 1 bytes 52 + i and 156 + i. Values 52 to
            // 254 are refused, because RestoreGame uses each link other than kNoCard as a deck
            // index.
            const u8 live = region[kLinkBytes + 52 * side + i], dealt = region[kLinkBytes + 104 + 52 * side + i];
            if ((live != kNoCard && live >= 52) || (dealt != kNoCard && dealt >= 52))
                return false;
            // A live link may be gone while the dealt one remains, as after a card has left, but
            // it may not name a different card.
            if (live != kNoCard && live != dealt)
                return false;
        }
    }
    const bool spill = region[kWasteSpillByte] == 1;
    const SolBlockRun* waste = FindSolBlockRun(kPyramidBlock, kWaste);
    // A spilled waste must have its first card in pile 8's own slot, since the others are added on
    // top of it.
    if (spill && region[waste->offset] == kNoCard)
        return false;
    return true;
}

void Pyramid::ApplyFoundDeal(SolitaireSearchState* state)
{
    deck->Shuffle();
    Solitaire_Game::ApplyFoundDeal(state);
}

i32 Pyramid::GetSearchVariant()
{
    if (clearAllCards && singleWaste)
        return 4;
    // clearAllCards with singleWaste has already returned 4. noReserveRow with singleWaste gives
    // 3, noReserveRow alone falls through to 2, and faceDownRows plays no part.
    if ((clearAllCards && !singleWaste) || (noReserveRow && singleWaste && !clearAllCards))
        return 3;
    return 2;
}
