// The rules of a hand up to its first card: the auction, the petit sec, the chien's discard and
// the declarations (poignee, misère).
#include "games/tarot/TarotState.h"

#include "games/tarot/TarotSettings.h"
#include "base/Assert.h"

#include <cstring>

namespace {

constexpr const char* kSource = "card\\tarotstate";

// Counting stops at the first empty slot, so the array must be packed from the front; a card
// behind a gap would be missed.
int CountIn(const CardCode* cards, int n, bool (*test)(CardCode))
{
    int count = 0;
    for (int i = 0; i < n && cards[i] != EMPTY_CARD; ++i)
        count += test(cards[i]);
    return count;
}

bool IsTrump(CardCode card) { return GetSuit(card) == TAROT_TRUMPS; }
bool IsTrumpOrExcuse(CardCode card) { return IsTrump(card) || card == TAROT_EXCUSE_CARD; }
bool IsCourt(CardCode card) { return GetSuit(card) <= SPADES && GetRank(card) >= TAROT_JACK; }
bool IsCard(CardCode card) { return IsValidCard(card); }

} // namespace

// Returns the first seat after the dealer that has not bid, or -1 when the auction is over. A
// garde contre cannot be outbid, so it ends the search before any later seat is reached.
int TarotState::GetNextBidder()
{
    TarotRecord& r = m_current;
    int seat = GetNextSeat(r.dealer);
    for (int i = 0; i < TAROT_NUM_PLAYERS; ++i, seat = GetNextSeat(seat)) {
        const int bid = r.players[seat].bid;
        if (bid == TAROT_GARDE_CONTRE)
            return -1;
        if (bid == TAROT_NO_BID) {
            // While the hand's first bidder is still to speak, the whole record is saved as the
            // start of the hand. Asking for the next bidder therefore changes state, and repeated
            // calls at this point save it again.
            if (r.trickNumber == 1 && seat == GetNextSeat(r.dealer))
                m_handStart = m_current;
            return seat;
        }
    }
    return -1;
}

// Seats are read in bidding order and only a strictly higher bid replaces the best, so the
// earliest holder wins a tie. With no bid above 0 the result is 0 and the seat -1; seatOut may be
// null.
int TarotState::GetHighestBid(int* seatOut) const
{
    int best = 0, bestSeat = -1;
    int seat = GetNextSeat(m_current.dealer);
    for (int i = 0; i < TAROT_NUM_PLAYERS; ++i, seat = GetNextSeat(seat))
        if (m_current.players[seat].bid > best) {
            best = m_current.players[seat].bid;
            bestSeat = seat;
        }
    if (seatOut)
        *seatOut = bestSeat;
    return best;
}

// Looks for a seat whose only trump is the Petit and which lacks the Excuse. The answer holds only
// before the first card and before a poignee is shown, because cards moved to poigneeCards leave
// the hand and would make the trump count too low.
int TarotState::FindPetitSec() const
{
    const TarotRecord& r = m_current;
    if (r.trickNumber != 1 || r.poigneeShownSeat != -1)
        return -1;
    for (const TarotPlayerRecord& p : r.players)
        if (p.cardPlayed != EMPTY_CARD)
            return -1;
    for (int seat = 0; seat < TAROT_NUM_PLAYERS; ++seat) {
        const CardCode* hand = r.players[seat].hand;
        if (ContainsCard(hand, TAROT_MAX_HAND, TAROT_PETIT) && CountIn(hand, TAROT_MAX_HAND, IsTrump) == 1 &&
            !ContainsCard(hand, TAROT_MAX_HAND, TAROT_EXCUSE_CARD))
            return seat;
    }
    return -1;
}

bool TarotState::IsOudler(CardCode card) { return card == TAROT_PETIT || card == TAROT_21 || card == TAROT_EXCUSE_CARD; }

bool TarotState::IsKing(CardCode card) { return GetRank(card) == TAROT_KING && GetSuit(card) != TAROT_TRUMPS; }

bool TarotState::IsSmallCard(CardCode card) { return GetSuit(card) >= CLUBS && GetSuit(card) <= SPADES && !IsKing(card); }

// Only asks whether the card may go; nothing is moved. Both arrays must show the current state of
// the discard, since cards already laid in the chien count towards the limit.
bool TarotState::CanDiscardCard(CardCode card, const CardCode* chien, const CardCode* hand, int* reason,
                                bool trumpsRefused) const
{
    *reason = TAROT_REFUSE_NONE;
    if (!IsValidCard(card) || !ContainsCard(hand, TAROT_MAX_HAND, card)) {
        Assert("false", kSource, __LINE__);
        return false;
    }
    int n = 0;
    for (int i = 0; i < TAROT_CHIEN_SIZE; ++i)
        n += chien[i] != EMPTY_CARD;
    if (n >= TAROT_CHIEN_SIZE) {
        *reason = TAROT_REFUSE_CHIEN_FULL;
        return false;
    }
    if (IsOudler(card) || IsKing(card)) {
        *reason = TAROT_REFUSE_OUDLER_OR_KING;
        return false;
    }
    if (!IsTrump(card))
        return true;
    // This refusal leaves the reason at TAROT_REFUSE_NONE, so callers must go by the return value
    // and not by the reason.
    if (trumpsRefused)
        return false;
    // A trump may go only when small cards cannot fill the chien. For a chien of six and five
    // small cards, the first trump passes (5 + 0 < 6); once it is laid, a second is refused (5 + 1
    // = 6).
    if (CountIn(hand, TAROT_MAX_HAND, IsSmallCard) + n < TAROT_CHIEN_SIZE)
        return true;
    *reason = TAROT_REFUSE_TRUMP_DISCARD;
    return false;
}

bool TarotState::IsTrumpInChien() const { return CountIn(m_current.chien, TAROT_CHIEN_SIZE, IsTrump) > 0; }

bool TarotState::IsInOriginalChien(CardCode card) const
{
    return ContainsCard(m_current.originalChien, TAROT_CHIEN_SIZE, card);
}

// A poigneeLevel of -1 marks a seat not yet dealt with. Seats with nothing to declare are set to 0
// on the way, so this query changes the record, and a returned seat comes up again until its level
// is set.
int TarotState::GetNextDeclarer()
{
    TarotRecord& r = m_current;
    if (r.trickNumber >= 2)
        return -1;
    auto canDeclare = [this](int seat) { return CanDeclarePoignee(seat) || CanDeclareMisere(seat); };
    // Without declarations in turn, only the next player to act is considered, just before
    // playing; otherwise all seats are walked from the dealer's left.
    if (!TarotSettings::GetDeclareInTurn()) {
        const int seat = GetNextPlayer();
        if (seat == -1 || r.players[seat].poigneeLevel != -1)
            return -1;
        if (!canDeclare(seat)) {
            r.players[seat].poigneeLevel = 0;
            return -1;
        }
        return seat;
    }
    int seat = GetNextSeat(r.dealer);
    for (int i = 0; i < TAROT_NUM_PLAYERS; ++i, seat = GetNextSeat(seat)) {
        if (r.players[seat].poigneeLevel != -1)
            continue;
        if (canDeclare(seat))
            return seat;
        r.players[seat].poigneeLevel = 0;
    }
    return -1;
}

int TarotState::GetPoigneeSize(int level)
{
    // Level 0, which GetPoigneeLevelHeld returns for no poignee, is not valid here: it asserts and
    // yields 10.
    switch (level) {
    case 1: return 10;
    case 2: return 13;
    case 3: return 15;
    default: Assert("false", kSource, __LINE__); return 10;
    }
}

int TarotState::GetPoigneeLevelHeld(int seat) const
{
    if (!CheckSeat(seat))
        return 0;
    // The Excuse counts like a trump: twelve trumps and the Excuse make 13, which is level 2.
    const int c = CountIn(m_current.players[seat].hand, TAROT_MAX_HAND, IsTrumpOrExcuse);
    return c >= 15 ? 3 : c >= 13 ? 2 : c >= 10 ? 1 : 0;
}

bool TarotState::CanDeclareMisere(int seat) const
{
    if (!TarotSettings::GetAllowMisere() || !CheckSeat(seat))
        return false;
    const CardCode* hand = m_current.players[seat].hand;
    // Either lack is enough: a hand without trumps, or one without a jack, knight, queen or king
    // in the plain suits.
    return CountIn(hand, TAROT_MAX_HAND, IsTrump) == 0 || CountIn(hand, TAROT_MAX_HAND, IsCourt) == 0;
}

bool TarotState::CanShowPoigneeCard(int seat, int level, CardCode card, int* reason) const
{
    *reason = TAROT_REFUSE_NONE;
    const TarotRecord& r = m_current;
    if (seat == -1 || seat != r.poigneeShownSeat || !IsValidCard(card) ||
        !ContainsCard(r.players[seat].hand, TAROT_MAX_HAND, card)) {
        Assert("false", kSource, __LINE__);
        return false;
    }
    const TarotPlayerRecord& p = r.players[seat];
    const int need = GetPoigneeSize(level);
    if (CountIn(p.poigneeCards, TAROT_POIGNEE_CARDS, IsCard) >= need) {
        *reason = TAROT_REFUSE_POIGNEE_FULL;
        return false;
    }
    if (!IsTrumpOrExcuse(card)) {
        *reason = TAROT_REFUSE_POIGNEE_TRUMPS_ONLY;
        return false;
    }
    // The Excuse may stand in only for a missing trump. Shown cards have left the hand, so both
    // places are counted: at level 1, six trumps in hand and four shown make 10 and refuse it,
    // while nine in total allow it.
    if (card == TAROT_EXCUSE_CARD &&
        CountIn(p.hand, TAROT_MAX_HAND, IsTrump) + CountIn(p.poigneeCards, TAROT_POIGNEE_CARDS, IsTrump) >= need) {
        *reason = TAROT_REFUSE_POIGNEE_EXCUSE;
        return false;
    }
    return true;
}

// Moves the cards out of the hand into poigneeCards; ReturnPoigneeCards puts them back.
void TarotState::ChoosePoigneeCards(int seat, int level)
{
    if (!CheckSeat(seat))
        return;
    TarotPlayerRecord& p = m_current.players[seat];
    std::memset(p.poigneeCards, 0, sizeof p.poigneeCards);
    const int need = GetPoigneeSize(level);
    // The loop walks a sorted copy because take removes cards from the real hand as it goes.
    CardCode copy[TAROT_MAX_HAND];
    std::memcpy(copy, p.hand, sizeof copy);
    SortCardsBySuitOrder(copy, TAROT_MAX_HAND, TAROT_SUIT_ORDER);
    int have = 0;
    auto take = [&](CardCode card) {
        RemoveCardFromArray(p.hand, TAROT_MAX_HAND, card);
        AddCardToArray(p.poigneeCards, TAROT_POIGNEE_CARDS, card);
        ++have;
    };
    // The Petit and then the Excuse are used only as a last resort. With nine other trumps, the
    // Petit and the Excuse at level 1, the nine go first, the Petit makes ten and the Excuse stays
    // in hand.
    for (int i = 0; i < TAROT_MAX_HAND && copy[i] != EMPTY_CARD && have < need; ++i)
        if (IsTrump(copy[i]) && copy[i] != TAROT_PETIT)
            take(copy[i]);
    if (have < need && ContainsCard(p.hand, TAROT_MAX_HAND, TAROT_PETIT))
        take(TAROT_PETIT);
    if (have < need && ContainsCard(p.hand, TAROT_MAX_HAND, TAROT_EXCUSE_CARD))
        take(TAROT_EXCUSE_CARD);
    SortCardsBySuitOrder(p.poigneeCards, TAROT_POIGNEE_CARDS, TAROT_SUIT_ORDER);
    if (have < need)
        Assert("false", kSource, __LINE__);
}

// With keepList the cards return to the hand but stay listed as well, so what was shown remains on
// record; ChoosePoigneeCards clears such a list before filling it anew.
void TarotState::ReturnPoigneeCards(int seat, bool keepList)
{
    if (!CheckSeat(seat))
        return;
    TarotPlayerRecord& p = m_current.players[seat];
    for (int i = 0; i < TAROT_POIGNEE_CARDS && p.poigneeCards[i] != EMPTY_CARD; ++i)
        AddCardToArray(p.hand, TAROT_MAX_HAND, p.poigneeCards[i]);
    SortHand(seat);
    if (!keepList)
        std::memset(p.poigneeCards, 0, sizeof p.poigneeCards);
}
