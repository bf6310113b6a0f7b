/*
 * Runs one pile of cards: it judges whether a card may land, takes it in with the cards it
 * carries, gives cards up and draws the squared pile. A forward move asks CanAccept, then calls
 * AddCard on the new pile and RemoveCard on the old one, in that order, so for a moment the card
 * is in both lists. An undo goes through AddCard alone, which empties the old pile itself. The
 * pile being played on is found through the card's hand pointer, and the score and the dealing and
 * undoing states come from the shared solGame.
 */
#include "games/solitaire/core/SolHand.h"

#include "base/Assert.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolTable.h"
#include "veklib/vekList.h"
#include "veklib/vekView.h"

namespace {

constexpr const char* kSource = "card\\solhand";
constexpr i32 kBowling = 5;
constexpr i32 kClock = 9;
constexpr i32 kFlower = 15;
constexpr i32 kFlowerReserve = 6;
constexpr i32 kKlondike = 21;
constexpr i32 kSlide = 30;
constexpr i32 kTakeTwo = 48;
constexpr i32 kElevenUp = 49;
// The games in which a single card taken from inside a tableau pile brings the cards above it.
constexpr i32 kRunGames[] = {1, 8, 11, 15, 21, 24, 27, 29, 31, 34, 37, 40, 42};

i32 GameId() { return Solitaire_Game::GameId(); }

bool IsArcade(i32 id) { return id >= 45 && id <= 49; }

bool TakesRunsFromInside(i32 id)
{
    for (i32 game : kRunGames)
        if (game == id)
            return true;
    return false;
}

}  // namespace

i32 SolPileView(i32 count, i32 faceSet)
{
    const bool large = faceSet == SOL_FACE_SET_LARGE;
    // Up to 5 cards give the thin image, 6 to 10 the middle one and 11 or more the thick one.
    if (count < 6)
        return large ? SOL_VIEW_LARGE_PILE_THIN : SOL_VIEW_PILE_THIN;
    if (count <= 10)
        return large ? SOL_VIEW_LARGE_PILE_MIDDLE : SOL_VIEW_PILE_MIDDLE;
    return large ? SOL_VIEW_LARGE_PILE_THICK : SOL_VIEW_PILE_THICK;
}

// Layout puts the image 7 left of and 4 above the pile's home, so these offsets land the top card
// on home for a thin pile, 2 right and 2 up for a middle one, and 4 right and 4 up for a thick
// one.
SolPoint SolPileTopOffset(i32 view)
{
    switch (view) {
    case SOL_VIEW_PILE_THICK:
    case SOL_VIEW_LARGE_PILE_THICK:
        return {11, 0};
    case SOL_VIEW_PILE_MIDDLE:
    case SOL_VIEW_LARGE_PILE_MIDDLE:
        return {9, 2};
    default:
        return {7, 4};
    }
}

// Enters the pile in the current game's table. Without a game it stays unregistered, and so does a
// pile already in the table or one too many, which is also reported.
SolHand::SolHand()
{
    SetFlag(1);
    Solitaire_Game* game = solGame;
    if (!game)
        return;
    bool present = false;
    for (i32 i = 0; i < game->numHands; ++i)
        present |= game->hands[i] == this;
    if (present || game->numHands >= SOL_MAX_HANDS) {
        VEK_ASSERT(false, kSource);
        return;
    }
    game->hands[game->numHands++] = this;
}

// The pile owns both views and hides each before deleting it.
SolHand::~SolHand()
{
    if (stackView)
        stackView->Hide();
    delete stackView;
    if (outlineView)
        outlineView->Hide();
    delete outlineView;
}

i32 SolHand::OutlineCel() const
{
    switch (GetLayout()) {
    case SOL_PILE_FOUNDATION:
        return GameId() == kBowling ? 1 : 2;
    case SOL_PILE_DISCARD:
        return GameId() == kKlondike ? 4 : 1;
    case SOL_PILE_WASTE:
        return 4;
    case SOL_PILE_RESERVE:
        return 6;
    default:
        return 0;
    }
}

// Takes the pile's present position as its home and as the first card's place, so the position
// must be set beforehand. A pile set up without a stack image is left alone by Layout, and views
// that already exist are not made again.
void SolHand::Setup(bool stackImage, bool outline)
{
    homeX = GetX();
    homeY = GetY();
    SetNextX(homeX);
    SetNextY(homeY);
    if (stackImage && !stackView)
        stackView = new vekView;
    if (outline && !outlineView) {
        outlineView = new vekView;
        outlineView->InitView(SOL_VIEW_OUTLINE, homeX, homeY, IsArcade(GameId()) ? 2 : 1, -1);
        outlineView->SetCel(OutlineCel());
        outlineView->Show();
    }
}

SolCard* SolHand::At(i32 i) const { return static_cast<SolCard*>(vekList::At(i)); }

SolCard* SolHand::GetTopCard() const { return Size() > 0 ? At(Size() - 1) : nullptr; }

bool SolHand::CanStartEmpty(SolCard* card) const
{
    if (Size() > 0 || !card)
        return false;
    switch (emptyRule) {
    case 1:
        return card->GetRank() == 1 || card->GetRank() == 14;
    case 2:
        return card->GetRank() == 13;
    case 3:
        // A rank of 0 lets any card start the pile, until SetFoundationBaseRank fixes the rank for
        // all foundations.
        return emptyRank == 0 || emptyRank == card->GetRank();
    case 4:
        return true;
    default:
        return false;
    }
}

bool SolHand::IsUpByStep(SolCard* a, SolCard* b) const
{
    const i32 diff = b->GetRank() - a->GetRank();
    // With wrap and a step of 1, a 1 on a 13 gives 1 - 13 = -12, which equals rankStep - 13 and
    // counts as up.
    return diff == rankStep || (wrap && diff == rankStep - 13);
}

bool SolHand::IsDownByStep(SolCard* a, SolCard* b) const
{
    const i32 diff = b->GetRank() - a->GetRank();
    // The mirror case: with wrap and a step of 1, a 13 on a 1 gives 12, which equals 13 -
    // rankStep.
    return diff == -rankStep || (wrap && diff == 13 - rankStep);
}

bool SolHand::IsSameSuit(SolCard* a, SolCard* b) { return a->GetSuit() == b->GetSuit(); }

bool SolHand::IsOtherColor(SolCard* a, SolCard* b) { return a->GetColor() != b->GetColor(); }

// An empty pile has no card below and fails here; CanStartEmpty decides for it. The order of the
// arguments matters, since up and down are measured from the card below to the one added.
bool SolHand::FitsBuildRule(SolCard* below, SolCard* added) const
{
    if (!below || !added)
        return false;
    const bool up = IsUpByStep(below, added);
    const bool down = IsDownByStep(below, added);
    switch (buildRule) {
    case 1:
        return up;
    case 2:
        return down;
    case 3:
        return up || down;
    case 4:
        return up && IsSameSuit(below, added);
    case 5:
        return down && IsSameSuit(below, added);
    case 6:
        return up && IsOtherColor(below, added);
    case 7:
        return down && IsOtherColor(below, added);
    case 8:
        return down && !IsSameSuit(below, added);
    case 9:
        return (up || down) && IsOtherColor(below, added);
    case 10:
        return true;
    default:
        return false;
    }
}

// The card and those above it must each fit on the one below by this pile's own build rule; the
// top card alone passes that part at once.
bool SolHand::IsMovableRun(SolCard* card) const
{
    const i32 index = IndexOf(card);
    if (index < 0)
        return false;
    for (i32 j = index + 1; j < Size(); ++j)
        if (!FitsBuildRule(At(j - 1), At(j)))
            return false;
    // Under sequence rule 1 only a whole sequence may go. With face-up 9, 8, 7 built down by one,
    // the 8 is refused because it continues the 9, while the 9 may be taken if it does not itself
    // continue a face-up card.
    if (sequenceRule == 1 && index > 0 && At(index - 1)->IsFaceUp() && FitsBuildRule(At(index - 1), card))
        return false;
    return true;
}

// The rule that counts is that of the pile the card lies on, not of this one: 0 lets it go
// anywhere, 1 only to a foundation, and other values nowhere. A card on no pile is free.
bool SolHand::CanTakeFrom(SolCard* card) const
{
    if (!card->hand || card->hand->moveOutRule == 0)
        return true;
    return card->hand->moveOutRule == 1 && GetLayout() == SOL_PILE_FOUNDATION;
}

bool SolHand::CanAccept(SolCard* card)
{
    if (!card)
        return false;
    SolCard* top = GetTopCard();
    SolHand* from = card->hand;
    const bool foundation = GetLayout() == SOL_PILE_FOUNDATION;
    // Foundations take one card at a time, so a card carrying others is refused.
    if (foundation && card->carried)
        return false;
    const bool onTopOfItsPile = !from || from->GetTopCard() == card;
    // A buried card cannot go to a foundation, except from a reserve in game 15. The pointer from
    // is not null here, because a card without a pile counts as being on top.
    if (foundation && !onTopOfItsPile && !(GameId() == kFlower && from->GetLayout() == SOL_PILE_RESERVE))
        return false;
    i32 moving = 1 + (card->carried ? card->carried->Size() : 0);
    // The cards above may not be in the carried list yet, so they are counted from the pile: index
    // 7 in a pile of 10 means 3 cards move. The capacity test below needs this full number.
    if (moving == 1 && from && from->GetLayout() == SOL_PILE_TABLEAU && !onTopOfItsPile && TakesRunsFromInside(GameId()))
        moving = from->Size() - from->IndexOf(card);
    // Needed besides FitsBuildRule, because CanStartEmpty could still let a card onto an empty
    // pile.
    if (buildRule == 0)
        return false;
    if (Size() + moving > capacity)
        return false;
    if (!CanTakeFrom(card))
        return false;
    // At most one of the two can succeed: the first needs an empty pile, the second a top card.
    if (!CanStartEmpty(card) && !FitsBuildRule(top, card))
        return false;
    if (GetLayout() == SOL_PILE_DISCARD && from && from->GetLayout() == SOL_PILE_TABLEAU)
        return false;
    return true;
}

// Takes in a card that follows another. It gets no history record or score of its own, and the
// next place is stepped on after each card so that the following one lands beyond it.
void SolHand::TakeCarried(SolCard* card)
{
    AddToEnd(card);
    card->SetOwner(GetHandNumber());
    card->hand = this;
    card->SetPriority(GetTopPriority());
    card->SetPosition(GetNextX(), GetNextY());
    card->ShowFace();
    AddCardOffset();
}

// Undoing and moving forward take separate paths. The undo also clears the card from the pile it
// leaves; the forward path leaves that to the RemoveCard of the old pile.
void SolHand::AddCard(SolCard* card)
{
    Solitaire_Game* game = solGame;
    if (!card || !game)
        return;
    const i32 id = GameId();
    const bool foundation = GetLayout() == SOL_PILE_FOUNDATION;
    card->inPlay = true;
    if (game->undoing) {
        SolHand* current = card->hand;
        // Takes back the point that the forward path gave for reaching the foundation.
        if (current && current->GetLayout() == SOL_PILE_FOUNDATION)
            --game->score;
        AddToEnd(card);
        const SolMoveRecord record = card->Newest();
        // The card has already been added, so the one it covers is at Size() - 2; it goes back to
        // the face it had before the move.
        if (record.belowWasFaceDown && Size() >= 2)
            At(Size() - 2)->ShowBack();
        card->SetOwner(GetHandNumber());
        // This reserve's cards return to the exact place and priority stored when they were dealt.
        if (id == kFlower && GetHandNumber() == kFlowerReserve) {
            card->SetPriority(card->dealtPriority);
            card->SetPosition(card->dealtX, card->dealtY);
        } else {
            card->SetPriority(GetTopPriority());
            card->SetPosition(GetNextX(), GetNextY());
        }
        card->ShowFace();
        if (GetFlag())
            AddCardOffset();
        // The cards above this one come back with it. With X, card, B, C on the old pile, the
        // first loop adds B and C here and the second removes them there; removing inside the
        // first loop would shift the indices and skip cards.
        if (record.carriedOthers && current) {
            const i32 at = current->IndexOf(card);
            for (i32 i = at + 1; at >= 0 && i < current->Size(); ++i)
                TakeCarried(current->At(i));
            while (at >= 0 && current->Size() > at + 1)
                current->RemoveCard(current->At(at + 1));
        }
        if (current)
            current->RemoveCard(card);
        card->hand = this;
        Layout(-1);
        return;
    }

    if (!game->dealing) {
        // Recorded while the card's hand still names the old pile, so this must stay ahead of the
        // assignments below. A deal leaves no history and no score.
        card->PushHistory();
        if (id == kSlide && foundation)
            card->history[0].chainMark = true;
        if (foundation)
            ++game->score;
    } else if (id == kFlower && GetHandNumber() == kFlowerReserve) {
        card->dealtX = GetNextX();
        card->dealtY = GetNextY();
        card->dealtPriority = GetTopPriority() + 1;
    }
    AddToEnd(card);
    card->SetOwner(GetHandNumber());
    card->hand = this;
    card->SetPriority(GetTopPriority());
    // During a deal this step is skipped, foundations of game 30 excepted, so the next place does
    // not advance here.
    if (!game->dealing || (id == kSlide && foundation)) {
        if ((id == kTakeTwo || id == kElevenUp) && GetHandNumber() == 0 && !game->dealing) {
            const SolPoint p = GetNextCardPos();
            card->SetPosition(p.x, p.y);
            // The position is set before the links are made, and the priority is asked for last,
            // so an override can build each answer on the step before.
            LinkCoveredCards(card);
            card->SetPriority(GetCardPriority(card));
        } else {
            card->SetPosition(GetNextX(), GetNextY());
        }
        card->ShowFace();
        if (GetFlag())
            AddCardOffset();
    }
    // The carried list is only read here; the old pile's RemoveCard needs it to drop the same
    // cards, and then deletes it.
    for (i32 i = 0; card->carried && i < card->carried->Size(); ++i)
        TakeCarried(static_cast<SolCard*>(card->carried->At(i)));
    Layout(-1);
}

// In a forward move this must come after the new pile's AddCard: the carried list is deleted here,
// and without it AddCard would not bring the carried cards along.
void SolHand::RemoveCard(SolCard* card)
{
    if (!card)
        return;
    Remove(card);
    if (vekList* carried = card->carried) {
        for (i32 i = 0; i < carried->Size(); ++i) {
            Remove(carried->At(i));
            RemoveCardOffset();
        }
        carried->Release();
        delete carried;
        card->carried = nullptr;
    }
    if (GetFlag())
        RemoveCardOffset();
    // The card uncovered by the removal is turned face up.
    if (SolCard* top = GetTopCard())
        top->ShowFace();
    Layout(-1);
}

// A count other than -1 draws the pile as if it held only that many cards: with 5 cards and a
// count of 4, the card at index 3 is treated as the top.
void SolHand::Layout(i32 count)
{
    if (!stackView)
        return;
    const i32 id = GameId();
    const i32 n = count == -1 ? Size() : count;
    if (n >= 2) {
        SolCard* top = At(n - 1);
        if (count != -1 && top) {
            // A reserve's hidden card stays face down under the one lifted (here and below): it
            // turns up when it becomes the top, which an undo can take back.
            if (id == kClock)
                top->ShowBack();
            else if (top->IsFaceUp() || GetLayout() != SOL_PILE_RESERVE)
                top->ShowFace();
        }
        // Hides the third card from the top, index 2 of 5, leaving the two above it alone.
        if (n >= 3 && At(n - 3))
            At(n - 3)->Hide();
        const i32 view = SolPileView(n, GetSolTable().GetCardFaceSet());
        stackView->SetView(view);
        stackView->InitView(view, homeX - 7, homeY - 4, IsArcade(id) ? 3 : 2, -1);
        const SolPoint offset = SolPileTopOffset(view);
        if (top)
            top->SetPosition(stackView->GetX() + offset.x, stackView->GetY() + offset.y);
        stackView->Show();
    } else if (n == 1) {
        SolCard* single = At(0);
        if (single) {
            if (outlineView)
                single->SetPriority(outlineView->GetPriority() + 2);
            single->SetPosition(homeX, homeY);
            if (id != kClock && (count == -1 || single->IsFaceUp() || GetLayout() != SOL_PILE_RESERVE))
                single->ShowFace();
            else if (GetLayout() != SOL_PILE_WASTE && solGame && solGame->moveInProgress && !single->beingDragged)
                single->ShowBack();
        }
        stackView->Hide();
    } else {
        stackView->Hide();
    }
}

void SolHand::SetFoundationBaseRank(SolCard* card)
{
    Solitaire_Game* game = solGame;
    if (!game || !card)
        return;
    // All foundations get the same rank, though it only matters to those with empty rule 3.
    for (i32 i = 0; i < Solitaire_Game::GetNumHands(); ++i)
        if (SolHand* pile = game->GetHand(i); pile && pile->GetLayout() == SOL_PILE_FOUNDATION)
            pile->emptyRank = card->GetRank();
}

bool SolHand::LiesOn(const SolCard* card, i32 kind) { return card && card->hand && card->hand->GetLayout() == kind; }

bool SolHand::LiesUnderTopOf(const SolCard* card, i32 kind)
{
    return LiesOn(card, kind) && card->hand->GetTopCard() != card;
}

// AddCard comes first because, outside a deal or an undo, it pushes the record read next. The
// card's hand already names this pile by then, so the old one must be looked up from the record.
// If both are the same pile, nothing is removed.
void SolHand::TakeCard(SolCard* card)
{
    if (!card || !solGame)
        return;
    AddCard(card);
    if (SolHand* from = solGame->GetHand(card->Newest().fromHand); from && from != this)
        from->RemoveCard(card);
}

void SolHand::StepNextPlace(i32 down, i32 right)
{
    if (GetDirection() == 0)
        m_nextY += down;
    else if (GetDirection() == 1)
        m_nextX += right;
}
