// The pile classes of Flower to Pyramid (games 15-26).
#include "base/DebugOutput.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolPileClasses.h"
#include "games/solitaire/core/SolPileRow.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/core/SolTable.h"
#include "veklib/vekView.h"

namespace {

constexpr i32 kFlower = 15;
constexpr i32 kFortress = 16;
constexpr i32 kFreeCell = 17;
constexpr i32 kGaps = 19;
constexpr i32 kGolf = 20;
constexpr i32 kKlondike = 21;
constexpr i32 kLaBelleLucie = 22;
constexpr i32 kNestor = 23;
constexpr i32 kPenguin = 24;
constexpr i32 kPokerSquare = 25;
constexpr i32 kPyramid = 26;

constexpr i32 kFortressRightStep = 12;
constexpr i32 kDownStep = 17;
constexpr i32 kRightStep = 20;
constexpr i32 kGapsStep = 30;
constexpr i32 kLaBelleDownStep = 15;
constexpr i32 kPenguinBasePile = 14;
constexpr i32 kPyramidLayout = 0;
constexpr i32 kPyramidWaste = 8;
constexpr i32 kPyramidDiscard = 9;
constexpr i32 kPyramidRowStep = 60;
constexpr i32 kPyramidDiscardStep = 12;
constexpr i32 kPyramidOtherStep = 15;
constexpr i32 kPyramidKeepsWaste = 3;

// Without a game on the table each option reads as off, so a pile asked then falls back to its
// plain rules.
bool RuleOption(i32 n) { return solGame && solGame->GetRuleOption(n); }

// Drops the selected card and hides its frame; a game that has no frame still loses the selection.
void ClearSelection(Solitaire_Game& game)
{
    game.selectedCard = nullptr;
    if (game.selectionFrame)
        game.selectionFrame->Hide();
}

// Pile 0 lays the pyramid's rows from its count; the other fanned piles step by sign.
void StepPyramidPile(PyramidHand& pile, i32 sign)
{
    // A pile whose flag is off is not fanned, so its next place stays where it is.
    if (!pile.GetFlag())
        return;
    // Sign is not used for pile 0: the place is worked out from Size(), so the card list must be
    // changed before this runs.
    if (pile.GetHandNumber() == kPyramidLayout) {
        pile.PlacePyramidCard();
        return;
    }
    // The discard pile steps 12 down and other piles 15, both with 20 to the right; removing from
    // the discard pile therefore moves the next place by -12 and -20.
    const i32 down = pile.GetLayout() == SOL_PILE_DISCARD ? kPyramidDiscardStep : kPyramidOtherStep;
    pile.StepNextPlace(sign * down, sign * kRightStep);
}

}  // namespace

void FlowerHand::Init(i32 index) { InitSolPile(*this, kFlower, index); }

void FortressHand::Init(i32 index) { InitSolPile(*this, kFortress, index); }

void FortressHand::AddCard(SolCard* card)
{
    // The base rank is asked for while emptyRank is still 0, and never during an undo, so taking a
    // move back cannot choose the rank.
    if (card && solGame && !solGame->undoing && GetLayout() == SOL_PILE_FOUNDATION && emptyRank == 0)
        SetFoundationBaseRank(card);
    SolHand::AddCard(card);
}

void FortressHand::AddCardOffset() { StepNextPlace(kDownStep, kFortressRightStep); }

// Must stay the exact negative of AddCardOffset, or the next place drifts a little with each card
// added and removed.
void FortressHand::RemoveCardOffset() { StepNextPlace(-kDownStep, -kFortressRightStep); }

void FreeCellHand::Init(i32 index) { InitSolPile(*this, kFreeCell, index); }

void GapsHand::Init(i32 index) { InitSolPile(*this, kGaps, index); }

// Removal keeps the plain step back: the rule set places a rebuilt row's cards itself.
void GapsHand::AddCardOffset() { m_nextX += kGapsStep; }

void GolfHand::Init(i32 index) { InitSolPile(*this, kGolf, index); }

bool GolfHand::CanAccept(SolCard* card)
{
    // With rule option 1 on, a foundation topped by a king (rank 13) is closed; every other case
    // goes to the base class rules.
    const SolCard* top = GetTopCard();
    if (GetLayout() == SOL_PILE_FOUNDATION && top && top->GetRank() == 13 && RuleOption(1))
        return false;
    return SolHand::CanAccept(card);
}

void KlonHand::Init(i32 index) { InitSolPile(*this, kKlondike, index); }

// A card covered by others on a discard pile is refused before the ordinary rules are asked.
bool KlonHand::CanAccept(SolCard* card)
{
    if (LiesUnderTopOf(card, SOL_PILE_DISCARD))
        return false;
    return SolHand::CanAccept(card);
}

void LaBelleHand::Init(i32 index) { InitSolPile(*this, kLaBelleLucie, index); }

void LaBelleHand::AddCardOffset() { StepNextPlace(kLaBelleDownStep, kRightStep); }

void LaBelleHand::RemoveCardOffset() { StepNextPlace(-kLaBelleDownStep, -kRightStep); }

void NestorHand::Init(i32 index) { InitSolPile(*this, kNestor, index); }

// Every pair laid off asks for the after-move step, which ends a won game and a stuck one alike.
void NestorHand::AddCard(SolCard* card)
{
    SolHand::AddCard(card);
    if (GetLayout() == SOL_PILE_FOUNDATION && solGame && !solGame->dealing && !solGame->undoing)
        GetSolTable().SetScriptState(SOL_SCRIPT_IDLE, 0);
}

void PenguinHand::Init(i32 index) { InitSolPile(*this, kPenguin, index); }

bool PenguinHand::CanAccept(SolCard* card)
{
    // With option 0 on, an empty column takes just the rank below that of the base card, the first
    // card of pile 14. A base of 9 admits an 8, and an ace, whether held as 1 or 14, wraps round
    // to a king (13). Cards lying on a foundation are refused. When any condition fails, the base
    // class decides.
    SolHand* basePile = solGame ? solGame->GetHand(kPenguinBasePile) : nullptr;
    const SolCard* base = basePile ? basePile->At(0) : nullptr;
    if (card && base && RuleOption(0) && GetLayout() == SOL_PILE_TABLEAU && Size() == 0) {
        const i32 rank = base->GetRank();
        const i32 below = rank == 1 || rank == 14 ? 13 : rank - 1;
        return !LiesOn(card, SOL_PILE_FOUNDATION) && card->GetRank() == below;
    }
    return SolHand::CanAccept(card);
}

void PokrSquareHand::Init(i32 index) { InitSolPile(*this, kPokerSquare, index); }

void PokrSquareHand::RemoveCard(SolCard* card)
{
    // The card leaves first, so the waste is already without it when the stock deals the next one.
    // An undo deals nothing, and neither does a game with no moves left.
    SolHand::RemoveCard(card);
    Solitaire_Game* game = solGame;
    if (game && !game->undoing && GetLayout() == SOL_PILE_WASTE && game->stock && game->MovesLeft())
        game->stock->DealCards();
}

// Keeps the ranks falling from index 0. A 9 put into 12, 9, 4 goes behind the equal card, giving
// 12, 9, 9, 4, while a 13 goes to the front. Past the front test the first card outranks the new
// one, so the backward search is sure to find a place.
void PokrSquareHand::InsertByRank(SolCard* card)
{
    if (!card)
        return;
    if (Size() == 0) {
        AddToEnd(card);
        return;
    }
    if (At(0)->GetRank() <= card->GetRank()) {
        AddToFront(card);
        return;
    }
    for (i32 i = Size() - 1; i >= 0; --i) {
        if (At(i)->GetRank() >= card->GetRank()) {
            AddAfter(At(i), card);
            return;
        }
    }
}

void PyramidHand::Init(i32 index) { InitSolPile(*this, kPyramid, index); }

void PyramidHand::PlacePyramidCard()
{
    // The first card of each row and its y, by the count that starts the row.
    struct RowStart {
        i32 count;
        i32 x;
        i32 y;
    };
    // Each row begins 30 to the left of and 30 below the one before, and holds one card more,
    // which makes the counts 1, 3, 6, 10, 15 and 21.
    static constexpr RowStart kRows[] = {{1, 221, 61}, {3, 191, 91}, {6, 161, 121}, {10, 131, 151}, {15, 101, 181},
                                         {21, 71, 211}};
    const i32 n = Size();
    if (n == 0) {
        m_nextX = 251;
        m_nextY = 31;
        return;
    }
    i32 y = 61;
    for (const RowStart& row : kRows) {
        if (n == row.count) {
            m_nextX = row.x;
            m_nextY = row.y;
            return;
        }
        if (n > row.count)
            y = row.y;
    }
    // Inside a row, x grows from its previous value, so this relies on being called once per card
    // laid, in order. With 4 cards down, y is 91 from the row that began at 3, and x goes from 191
    // to 251.
    m_nextX += kPyramidRowStep;
    m_nextY = y;
}

void PyramidHand::AddCardOffset() { StepPyramidPile(*this, 1); }

void PyramidHand::RemoveCardOffset() { StepPyramidPile(*this, -1); }

// True once the stock is empty and the foundation's cards other than kings (rank 13) make an even
// number: five cards with one king leave four. An empty foundation counts as even, and a missing
// stock as an empty one.
bool PyramidHand::IsPairCountEven() const
{
    if (GetLayout() != SOL_PILE_FOUNDATION || !solGame || (solGame->stock && solGame->stock->Size() != 0))
        return false;
    i32 others = 0;
    for (i32 i = 0; i < Size(); ++i)
        others += At(i)->GetRank() != 13 ? 1 : 0;
    return others % 2 == 0;
}

// Replaces the base class removal rather than extending it. The card is taken out before the
// offset step because that step reads Size() for pile 0. The card's hand and the score are left to
// the caller.
void PyramidHand::RemoveCard(SolCard* card)
{
    if (!card)
        return;
    Remove(card);
    RemoveCardOffset();
    if (SolCard* top = GetTopCard())
        top->ShowFace();
    Layout(-1);
}

// Has two separate paths. An undo also takes the card out of the pile it is in, while an ordinary
// move leaves that removal to the caller.
void PyramidHand::AddCard(SolCard* card)
{
    Solitaire_Game* game = solGame;
    if (!card || !game)
        return;
    const bool foundation = GetLayout() == SOL_PILE_FOUNDATION;
    if (game->undoing) {
        card->inPlay = true;
        // Read before card->hand is overwritten below, since the old pile is needed both for the
        // score and for the removal.
        SolHand* current = card->hand;
        if (current && current->GetLayout() == SOL_PILE_FOUNDATION)
            --game->score;
        AddToEnd(card);
        card->SetOwner(GetHandNumber());
        if (GetHandNumber() == kPyramidLayout) {
            // A pyramid card goes back to its saved place and priority; the other piles put it at
            // their next place, which is read before AddCardOffset moves it on.
            card->SetPriority(card->GetSavedPriority());
            card->SetPosition(card->GetSavedX(), card->GetSavedY());
        } else {
            card->SetPriority(Hand::GetTopPriority());
            card->SetPosition(GetNextX(), GetNextY());
        }
        card->ShowFace();
        AddCardOffset();
        if (current)
            current->RemoveCard(card);
        DebugPrintf("Undoing into hand number %d.\n", static_cast<int>(GetHandNumber()));
        card->hand = this;
        Layout(-1);
        return;
    }

    // Without option 3 the waste holds one card: the old one goes to the discard pile before the
    // new one is added. With the option the cards stay, and a selected top card about to be
    // covered loses its selection.
    if (GetHandNumber() == kPyramidWaste && Size() > 0) {
        if (!RuleOption(kPyramidKeepsWaste)) {
            SolCard* bottom = At(0);
            if (SolHand* discard = game->GetHand(kPyramidDiscard)) {
                discard->AddCard(bottom);
                RemoveCard(bottom);
            }
        } else if (GetTopCard() == game->selectedCard) {
            ClearSelection(*game);
        }
    }
    if (GetHandNumber() == kPyramidDiscard) {
        SolHand* waste = game->GetHand(kPyramidWaste);
        if ((waste && waste->At(0) && waste->At(0) == game->selectedCard) ||
            (GetTopCard() && GetTopCard() == game->selectedCard))
            ClearSelection(*game);
    }
    card->inPlay = true;
    // History is pushed before the card's owner, hand and position change.
    if (!game->dealing)
        card->PushHistory();
    AddToEnd(card);
    // Cards laid back by a restore are counted in the saved score already.
    if (foundation && !game->dealing)
        ++game->score;
    card->SetOwner(GetHandNumber());
    card->hand = this;
    // The old priority and position are saved before being replaced, because the undo path above
    // reads them back.
    card->SavePriority();
    card->SetPriority(Hand::GetTopPriority());
    // During a deal, position, offset and face are not touched here.
    if (!game->dealing) {
        card->SavePosition();
        card->SetPosition(GetNextX(), GetNextY());
        AddCardOffset();
        card->ShowFace();
    }
    // Either a won game or an even pair count with the stock played out sends the room script to
    // its idle state.
    if ((foundation && game->IsWon()) || IsPairCountEven())
        GetSolTable().SetScriptState(SOL_SCRIPT_IDLE, 0);
    Layout(-1);
}
