// The tests that decide whether a move may be made, with the refusal code of each "no".
#include "games/canasta/CanastaState.h"

#include "base/Assert.h"
#include "base/LittleEndian.h"
#include "card/TableContext.h"

#include <memory>

namespace {

constexpr const char* kSource = "card\\canastastate";

bool IsRealCard(CardCode card) { return card != EMPTY_CARD && card != HIDDEN_CARD; }

}  // namespace

// A false from here leaves the caller's code at 0, so a refusal with code 0 means a bad call and
// not a broken rule. The seat is checked before Seat(seat) is read.
bool CanastaState::IsCallValid(int seat, CardCode card, bool inHand) const
{
    const bool valid = seat == GetCurrentPlayer() && IsRecordSeat(seat, CANASTA_SEATS) && IsRealCard(card) &&
                       (!inHand || ContainsCard(Seat(seat).hand, CANASTA_CARDS, card));
    if (!valid)
        Assert("false", kSource, __LINE__);
    return valid;
}

bool CanastaState::CanDiscard(int seat, CardCode card, int& code) const
{
    code = 0;
    if (!IsCallValid(seat, card, true))
        return false;
    const CanastaSeatRecord& s = Seat(seat);
    const int p = GetPartnership(seat);
    const int h = CountHand(seat);
    const int blackThrees = CountSlot(p, CANASTA_BLACK_THREE_SLOT);
    // The first test that fails gives the code. After the partner's yes the seat may discard only
    // its last card; after a no that last card must stay. One or two black threes are no complete
    // meld, and three with two cards in hand are refused because the discard would leave one card
    // behind.
    if (s.partnerAnswer == 1 && h >= 2)
        code = 15;
    else if (s.partnerAnswer == 0 && h == 1)
        code = 16;
    else if (!AreMeldsValid(p))
        code = 2;
    else if (m_current.hasInitialMeld[p] == 0 && GetMeldPoints(p) > 0)
        code = 1;
    else if (blackThrees == 1 || blackThrees == 2 || (blackThrees == 3 && h == 2))
        code = 3;
    else if (h == 1 && !HasCanasta(p))
        code = 4;
    // A frozen pile being taken is picked up only after a natural pair of its rank.
    else if (s.takingPile != 0 && IsPileFrozen() && s.pileRankPlayed < 2)
        code = 12;
    return code == 0;
}

bool CanastaState::CanPlayToMeld(int seat, CardCode card, int slot, int& code) const
{
    code = 0;
    if (!IsCallValid(seat, card, true))
        return false;
    const CanastaSeatRecord& s = Seat(seat);
    const int p = GetPartnership(seat);
    const int h = CountHand(seat);
    // After a no, melding one of two cards would leave a last card that CanDiscard refuses with
    // code 16.
    if (s.partnerAnswer == 0 && h == 2)
        code = 17;
    else if (IsWildCard(card) && CountWildCards(Slot(p, slot), CANASTA_SLOT_SIZE) >= 3)
        code = 5;
    if (code != 0 || h > 1)
        return code == 0;

    // The play would empty the hand: try it on a copy of the whole game.
    auto trial = std::make_unique<CanastaState>(*this);
    trial->PlayCardToMeld(seat, card, slot);
    // Emptying the hand needs a canasta, unless the seat is still taking a pile of two or more
    // cards, whose pick-up fills the hand again.
    if (!trial->AreMeldsValid(p))
        code = 7;
    else if (trial->m_current.hasInitialMeld[p] == 0)
        code = 6;
    else if (!((s.takingPile != 0 && GetDiscardCount() >= 2) || trial->HasCanasta(p)))
        code = 8;
    return code == 0;
}

bool CanastaState::CanTakePile(int seat, CardCode topCard, int& code) const
{
    code = 0;
    if (!IsCallValid(seat, topCard, false))
        return false;
    const CardCode* hand = Seat(seat).hand;
    const int p = GetPartnership(seat);
    const int rank = GetRank(topCard);
    if (IsWildCard(topCard)) {
        code = 9;
        return false;
    }
    if (IsBlackThree(topCard)) {
        code = 10;
        return false;
    }
    const int n = CountRank(hand, CANASTA_CARDS, rank);
    const int w = CountWildCards(hand, CANASTA_CARDS);
    const int h = CountHand(seat);
    const int pile = GetDiscardCount();
    const int m = rank < CANASTA_SLOTS ? CountSlot(p, rank) : 0;
    const bool frozen = IsPileFrozen();
    const bool hasCanasta = HasCanasta(p);
    // The top card needs two cards from the hand to start a meld of three: a natural pair, or one
    // natural and one wild card.
    const bool canStart = n >= 2 || (n == 1 && w >= 1);
    // With 3 cards in hand and a pile of 1, a new meld uses three of the four and leaves one,
    // whose discard would need a canasta: code 14, unless seven cards can be reached. When no new
    // meld can start, the top card must join a meld of at least 3. There, with hand 1, pile 1, no
    // canasta and no card of the rank in hand, a meld of 5 is refused (5 + 1 = 6) and one of 6
    // passes (7).
    if (m_current.hasInitialMeld[p] == 0 && n < 2)
        code = 11;
    else if (frozen && n < 2)
        code = 12;
    else if (h + pile <= 4 && h >= 2 && !hasCanasta && (frozen || m == 0) && canStart && n + m + 1 + w < 7)
        code = 14;
    else if (canStart)
        code = 0;
    else if (m < 3)
        code = 13;
    else if (!(h >= 2 || pile >= 2 || hasCanasta || n + m + 1 >= 7))
        code = 14;
    return code == 0;
}

bool CanastaState::CanMeldBlackThrees(int seat) const
{
    const int p = GetPartnership(seat);
    if (CountSlot(p, CANASTA_BLACK_THREE_SLOT) > 0)
        return true;
    const int current = GetCurrentPlayer();
    if (!IsRecordSeat(current, CANASTA_SEATS) || !GetTableContext().IsPlayerHuman(current))
        return false;
    const CardCode* hand = Seat(seat).hand;
    const int threes = CountRank(hand, CANASTA_CARDS, THREE);
    // The threes may leave at most one card, for the discard: a hand of 4 with 3 threes passes,
    // one of 5 does not.
    return Seat(current).hasDrawn != 0 && m_current.hasInitialMeld[p] != 0 && threes >= 3 && HasCanasta(p) &&
           AreMeldsValid(p) && CountHand(seat) - threes <= 1;
}

bool CanastaState::MayPickUpPile(int seat) const
{
    const CanastaSeatRecord& s = Seat(seat);
    const int p = GetPartnership(seat);
    return s.takingPile != 0 && AreMeldsValid(p) && m_current.hasInitialMeld[p] != 0 &&
           (!IsPileFrozen() || s.pileRankPlayed >= 2);
}

// Nothing at stake does not hold a hand open: a computer seat may go out before the human moves.
bool CanastaState::IsHandOver() const
{
    if (m_current.handEndedByStock != 0)
        return true;
    // An empty hand alone does not end the hand: while a pile is being taken, a seat may run out
    // of cards before the pick-up.
    for (int seat = 0; seat < CANASTA_SEATS; ++seat)
        if (CountHand(seat) == 0 && HasCanasta(GetPartnership(seat)))
            return true;
    return false;
}

bool CanastaState::IsNothingAtStake() const
{
    return m_current.score[0] == 0 && m_current.score[1] == 0 && m_current.humanHasMoved == 0;
}
