// The claim of the remaining tricks, and what the play so far shows of the cards a seat can still
// hold (for the computer player).
#include "games/tarot/TarotState.h"

#include "games/tarot/TarotSettings.h"
#include "base/Assert.h"

#include <cstring>

namespace {

constexpr const char* kSource = "card\\tarotstate";
// The first trick a claim may be made in.
constexpr int kFirstClaimTrick = 6;

bool IsTrump(CardCode card) { return GetSuit(card) == TAROT_TRUMPS; }

} // namespace

// The claimer must be about to lead, with no card of its own on the table. The last trick is
// excluded, as are the tricks before kFirstClaimTrick.
bool TarotState::CanClaimRest(int seat) const
{
    const TarotRecord& r = m_current;
    if (!TarotSettings::GetAllowClaim() || !CheckSeat(seat))
        return false;
    if (seat != r.leader || r.players[seat].cardPlayed != EMPTY_CARD)
        return false;
    if (r.trickNumber < kFirstClaimTrick || r.trickNumber >= TAROT_NUM_TRICKS)
        return false;
    // A winner of -1 means the card has not been won yet. Both the excuse and the petit must be
    // gone from play before a claim.
    if (GetCardWinner(TAROT_EXCUSE_CARD) == -1 || GetCardWinner(TAROT_PETIT) == -1)
        return false;
    return HoldsOnlyWinners(seat);
}

// Treats each card of the seat as if it were led and compares it with every card in the other
// hands; a single higher one ends the test. It reads the real hands, not what the seat could know.
// Hands are filled from the front, so the first EMPTY_CARD ends a hand, and an empty hand passes.
bool TarotState::HoldsOnlyWinners(int seat) const
{
    if (seat < 0 || seat >= TAROT_NUM_PLAYERS || m_current.players[seat].cardPlayed != EMPTY_CARD) {
        Assert("false", kSource, __LINE__);
        return false;
    }
    const u16* hand = m_current.players[seat].hand;
    for (int i = 0; i < TAROT_MAX_HAND && hand[i] != EMPTY_CARD; ++i)
        for (int other = 0; other < TAROT_NUM_PLAYERS; ++other) {
            if (other == seat)
                continue;
            const u16* theirs = m_current.players[other].hand;
            for (int j = 0; j < TAROT_MAX_HAND && theirs[j] != EMPTY_CARD; ++j)
                if (IsHigherCardInTrick(theirs[j], hand[i], GetSuit(hand[i]), TAROT_TRUMPS))
                    return false;
        }
    return true;
}

// Gives the seat every card still held and writes the remaining tricks into the record as if they
// had been played out. The playing out uses copies, so the hands in the record are not changed
// here.
void TarotState::ClaimRest(int seat)
{
    if (!CheckSeat(seat))
        return;
    TarotRecord& r = m_current;
    CardCode copies[TAROT_NUM_PLAYERS][TAROT_MAX_HAND];
    for (int s = 0; s < TAROT_NUM_PLAYERS; ++s) {
        std::memcpy(copies[s], r.players[s].hand, sizeof copies[s]);
        for (int i = 0; i < TAROT_MAX_HAND && copies[s][i] != EMPTY_CARD; ++i)
            AddCardToArray(r.players[seat].won, TAROT_DECK_SIZE, copies[s][i]);
    }
    // Trick numbers start at 1 and the array at 0: a claim in trick 6 fills tricks[5] onwards. The
    // loop advances the record's own counter, which ends at TAROT_NUM_TRICKS + 1.
    for (; r.trickNumber <= TAROT_NUM_TRICKS; ++r.trickNumber) {
        TarotTrickRecord& tr = r.tricks[r.trickNumber - 1];
        tr.leader = seat;
        // Slot 0 is led every time, which relies on the removal below moving the next card to the
        // front.
        const CardCode lead = copies[seat][0];
        tr.cards[seat] = lead;
        RemoveCardFromArray(copies[seat], TAROT_MAX_HAND, lead);
        for (int s = GetNextSeat(seat); s != seat; s = GetNextSeat(s)) {
            // Another seat follows suit when it can and otherwise gives its first remaining card.
            const int i = FindCardIndex(copies[s], TAROT_MAX_HAND, 0, GetSuit(lead));
            const CardCode card = copies[s][i >= 0 ? i : 0];
            tr.cards[s] = card;
            RemoveCardFromArray(copies[s], TAROT_MAX_HAND, card);
        }
    }
}

// Finds the seat whose card set the suit that this seat had to answer. That is the leader, or the
// next seat when the leader played the excuse. The result is -1 when the seat's card tells
// nothing: it led, has not played, played the excuse, or itself set the suit behind a led excuse.
int TarotState::EffectiveLeader(int seat, int leader, const CardCode cards[TAROT_NUM_PLAYERS]) const
{
    if (seat == leader || cards[seat] == EMPTY_CARD || cards[seat] == TAROT_EXCUSE_CARD || leader < 0 ||
        cards[leader] == EMPTY_CARD)
        return -1;
    if (cards[leader] != TAROT_EXCUSE_CARD)
        return leader;
    const int second = GetNextSeat(leader);
    return second == seat || cards[second] == EMPTY_CARD ? -1 : second;
}

// Lowers the bound by what one trick reveals and never raises it. A player must beat the highest
// trump on the table if able, so a lower trump shows that nothing higher is held. With a bound of
// 21, a 15 on the table and a 9 played, the bound becomes 14; a later 18 changes nothing, as it is
// above the bound already.
int TarotState::LimitHighestTrump(int bound, int seat, int leader, const CardCode cards[TAROT_NUM_PLAYERS]) const
{
    const int first = EffectiveLeader(seat, leader, cards);
    if (first == -1)
        return bound;
    const int led = GetSuit(cards[first]);
    int high = 0;
    // Only cards played before this seat's turn count, since later ones could not have bound it.
    for (int s = leader; s != seat; s = GetNextSeat(s))
        if (IsTrump(cards[s]) && GetRank(cards[s]) > high)
            high = GetRank(cards[s]);
    const CardCode card = cards[seat];
    if (GetSuit(card) == led) {
        if (led == TAROT_TRUMPS && GetRank(card) < high && high <= bound)
            bound = high - 1;
    } else if (IsTrump(card)) {
        if (GetRank(card) < high && high <= bound)
            bound = high - 1;
    } else {
        // Neither following nor trumping means that the seat had no trump left.
        bound = 0;
    }
    return bound;
}

int TarotState::GetHighestTrumpPossible(int seat) const
{
    if (!CheckSeat(seat))
        return 0;
    const TarotRecord& r = m_current;
    int bound = 21;
    const TarotPlayerRecord& p = r.players[seat];
    // The excuse may be shown in a poignee only when no other trump is kept back, so the highest
    // trump shown is the highest the seat held.
    if (p.poigneeLevel > 0 && ContainsCard(p.poigneeCards, TAROT_POIGNEE_CARDS, TAROT_EXCUSE_CARD)) {
        bound = 0;
        for (int i = 0; i < TAROT_POIGNEE_CARDS && p.poigneeCards[i] != EMPTY_CARD; ++i)
            if (IsTrump(p.poigneeCards[i]) && GetRank(p.poigneeCards[i]) > bound)
                bound = GetRank(p.poigneeCards[i]);
    }
    for (int t = 1; t < r.trickNumber && t <= TAROT_NUM_TRICKS; ++t)
        if (r.tricks[t - 1].leader != -1)
            bound = LimitHighestTrump(bound, seat, r.tricks[t - 1].leader, r.tricks[t - 1].cards);
    // The running trick is still in the players' cardPlayed fields, so it is gathered into the
    // same form as a recorded trick.
    CardCode current[TAROT_NUM_PLAYERS];
    for (int s = 0; s < TAROT_NUM_PLAYERS; ++s)
        current[s] = r.players[s].cardPlayed;
    bound = LimitHighestTrump(bound, seat, r.leader, current);
    // Trumps already won cannot be in the hand. With a bound of 14 and both 14 and 13 won, the
    // answer is 12; it reaches 0 when no candidate is left.
    while (bound >= 1 && GetCardWinner(MakeCard(bound, TAROT_TRUMPS)) != -1)
        --bound;
    return bound;
}

bool TarotState::ShowedVoid(int seat, int suit, int leader, const CardCode cards[TAROT_NUM_PLAYERS]) const
{
    const int first = EffectiveLeader(seat, leader, cards);
    if (first == -1)
        return false;
    const int led = GetSuit(cards[first]);
    const int played = GetSuit(cards[seat]);
    if (suit == TAROT_TRUMPS)
        return led != TAROT_TRUMPS && played != led && played != TAROT_TRUMPS;
    return suit == led && played != led;
}

// A true result is proof from the play; false only means that nothing has shown it. One failure to
// follow is enough for a plain suit, because a void stays a void. Trumps go through the bound
// instead, which also takes in the shown poignee and the trumps already won.
bool TarotState::IsKnownVoid(int seat, int suit) const
{
    if (!CheckSeat(seat))
        return false;
    if (suit == TAROT_TRUMPS)
        return GetHighestTrumpPossible(seat) == 0;
    const TarotRecord& r = m_current;
    for (int t = 1; t < r.trickNumber && t <= TAROT_NUM_TRICKS; ++t)
        if (r.tricks[t - 1].leader != -1 && ShowedVoid(seat, suit, r.tricks[t - 1].leader, r.tricks[t - 1].cards))
            return true;
    CardCode current[TAROT_NUM_PLAYERS];
    for (int s = 0; s < TAROT_NUM_PLAYERS; ++s)
        current[s] = r.players[s].cardPlayed;
    return ShowedVoid(seat, suit, r.leader, current);
}
