// The computer player's two cards for the skat: ratings by the contract it intends, the pick by
// rating, the discard tried out through the state, and no jack pushed on in Schieberamsch.
#include "games/skat/SkatAI.h"

#include "games/skat/SkatState.h"
#include "base/Assert.h"

#include <algorithm>

namespace {

constexpr const char* kSource = "card\\skatai";
#define AI_ASSERT(cond) VEK_ASSERT(cond, kSource)
constexpr int kSuits[4] = {CLUBS, DIAMONDS, HEARTS, SPADES};

SkatState& State() { return *skatState; }

// Uses the trump-game order 7 8 9 Q K 10 A, so the queen and king count as below the ten.
bool BelowTen(int rank) { return SkatState::GetRankOrder(rank, false) < SkatState::GetRankOrder(TEN, false); }

// Whether a card of the suit is still out: not played, or lying in the current trick.
bool IsOutstanding(int rank, int suit)
{
    const SkatState& s = State();
    // Nothing here asks who holds the card, so the seat's own unplayed cards count as out too.
    // IsDangerousRamschSuit relies on that.
    if (!s.WasCardPlayed(rank, suit))
        return true;
    // Outside play there is no current trick to look through, so a played card is simply gone.
    if (s.GetGameStage() != SKAT_GS_PLAYING)
        return false;
    const CardCode card = MakeCard(rank, suit);
    for (int p = 0; p < SKAT_NUM_PLAYERS; ++p)
        if (s.GetTrickCard(p, 0) == card)
            return true;
    return false;
}

}  // namespace

int SkatAI::SlotOf(int rank, int suit) const
{
    const CardCode card = MakeCard(rank, suit);
    for (int i = 0; i < SKAT_HAND_SLOTS; ++i)
        if (m_hand[i] == card)
            return i;
    return -1;
}

// Ignores a card that is not in the hand, so the rating rules can name ranks without checking
// first. A second rating for the same card replaces the first.
void SkatAI::Rate(int rank, int suit, i32 rating)
{
    const int slot = SlotOf(rank, suit);
    if (slot >= 0)
        m_discardRating[slot] = rating;
}

// Prepares the hand, lets ChooseDiscards pick two slots and turns them into cards. A slot of -1
// comes out as EMPTY_CARD.
void SkatAI::ChooseSkatCards(int seat, int skill, CardCode* card1, CardCode* card2)
{
    SetPlayer(seat, skill);
    SkatState& s = State();
    const i32 sortContract = s.GetPlayerSortContract(m_me);
    const i32 contract = sortContract;
    if (s.GetRamschStage() == RAMSCH_GS_NONE && sortContract == SKATCT_NONE)
        AI_ASSERT(contract != SKATCT_NONE);
    std::fill(std::begin(m_discardRating), std::end(m_discardRating), 0);
    // Ratings are stored by slot, so the hand has to be sorted before anything is rated; a later
    // sort would leave them pointing at other cards.
    SkatState::SortCards(m_hand, SKAT_HAND_SLOTS, sortContract);
    int slot1 = -1, slot2 = -1;
    ChooseDiscards(&slot1, &slot2);
    *card1 = slot1 >= 0 ? m_hand[slot1] : EMPTY_CARD;
    *card2 = slot2 >= 0 ? m_hand[slot2] : EMPTY_CARD;
    Log("Player %d chooses these cards for skat: %d %d and %d %d\n", m_me, GetRank(*card1), GetSuit(*card1),
        GetRank(*card2), GetSuit(*card2));
}

// Decides on a contract from the cards in hand, rates the cards for it, lets PickDiscards choose
// and then checks the choice. Whenever the choice does not hold up outside the Ramsch jack rule,
// the fallback is to lay the skat cards themselves back down.
void SkatAI::ChooseDiscards(int* slot1, int* slot2)
{
    SkatState& s = State();
    const i32 ct = ChooseContractType();
    Log("After looking at skat cards, AI intends to play %s\n", SkatState::GetContractName(ct));
    const bool ramsch = ct == SKATCT_RAMSCH;
    // In Ramsch the skat may have been passed on, so the cards this seat received count and not
    // those first dealt.
    const CardCode* dealtSkat = ramsch ? s.GetReceivedSkat() : s.GetOriginalSkat();
    const auto skatSlots = [&] {
        *slot1 = SlotOf(GetRank(dealtSkat[0]), GetSuit(dealtSkat[0]));
        *slot2 = SlotOf(GetRank(dealtSkat[1]), GetSuit(dealtSkat[1]));
    };
    if (ct == SKATCT_NONE) {
        skatSlots();
        return;
    }
    if (ct == SKATCT_NULL)
        RateForNull();
    else if (ramsch)
        RateForRamsch();
    else
        RateForTrumpGame(ct);
    PickDiscards(ct, slot1, slot2);
    const CardCode* myHand = m_hand;
    const int* cardIndexOne = slot1;
    const int* cardIndexTwo = slot2;
    // The slots are tested before they index the hand, and the assertion's value is used, so a
    // failed pick also takes the fallback.
    if (!VEK_ASSERT(*cardIndexOne >= 0 && *cardIndexTwo >= 0 && GetRank(myHand[*cardIndexOne]) >= TWO &&
                        GetRank(myHand[*cardIndexTwo]) >= TWO,
                    kSource)) {
        skatSlots();
        return;
    }
    if (!ramsch) {
        // Tried out through the state: the ten cards left must still make a contract.
        const CardCode c1 = m_hand[*slot1], c2 = m_hand[*slot2];
        const i32 sortContract = s.GetPlayerSortContract(m_me);
        i32 gameType = SKATCT_NONE;
        // If the state refuses the discard, gameType stays SKATCT_NONE and the skat cards are used
        // below. If it accepts, the cards are picked up again at once, since this is only a trial.
        if (s.Discard(m_me, c1, c2)) {
            gameType = ChooseContractType();
            s.PickUpSkat(m_me);
        }
        // The cards may come back in other slots, so after sorting both slots are looked up again
        // from the saved cards.
        SkatState::SortCards(m_hand, SKAT_HAND_SLOTS, sortContract);
        *slot1 = SlotOf(GetRank(c1), GetSuit(c1));
        *slot2 = SlotOf(GetRank(c2), GetSuit(c2));
        if (gameType == SKATCT_NONE) {
            if (sortContract == SKATCT_NONE)
                AI_ASSERT(gameType != SKATCT_NONE);
            skatSlots();
        }
        return;
    }
    // A jack may not be passed on in Ramsch, yet the last filling step of RateForRamsch can rate
    // one. Each jack picked is replaced by the first card that is not a jack.
    if (!VEK_ASSERT(JACK != GetRank(myHand[*cardIndexOne]) && JACK != GetRank(myHand[*cardIndexTwo]), kSource)) {
        for (int* slot : {slot1, slot2}) {
            if (GetRank(m_hand[*slot]) != JACK)
                continue;
            Log("Jack in skat, replace with another card\n");
            // Read afresh for each of the two, so if both picks were jacks, the second replacement
            // avoids the slot just given to the first.
            const int other = slot == slot1 ? *slot2 : *slot1;
            for (int i = 0; i < SKAT_HAND_SLOTS; ++i) {
                if (m_hand[i] != EMPTY_CARD && GetRank(m_hand[i]) != JACK && i != other) {
                    *slot = i;
                    break;
                }
            }
        }
    }
}

// Takes the two highest ratings, going from 7 down to 1 and, within one rating, from the first
// slot up. A rating of 0 is never picked. A rating of 5 marks two cards of a suit meant to go
// together and is handled apart when one place is already filled.
void SkatAI::PickDiscards(i32 contract, int* slot1, int* slot2)
{
    const bool nullGame = contract == SKATCT_NULL;
    const bool trumpGame = contract >= SKATCT_CLUBS && contract <= SKATCT_GRAND;
    *slot1 = *slot2 = -1;
    int chosen = 0;
    for (i32 rating = 7; rating >= 1 && chosen < 2; --rating) {
        for (int i = 0; i < SKAT_HAND_SLOTS && chosen < 2; ++i) {
            if (m_discardRating[i] != rating || i == *slot1)
                continue;
            if (rating != 5 || chosen == 0) {
                (chosen == 0 ? *slot1 : *slot2) = i;
                ++chosen;
                continue;
            }
            // When the first pick was also a 5, the next 5 simply joins it, which normally
            // completes the pair.
            if (m_discardRating[*slot1] == 5) {
                *slot2 = i;
                ++chosen;
                continue;
            }
            // Beside a card rated higher, the short suit gives its highest card (a low one when
            // that highest card would be a small card in a trump game).
            const int suit = GetSuit(m_hand[i]);
            // Only one place is left, so the pair cannot go as a whole. After a lone ten rated 7,
            // king and 9 rated 5 give the king; in a trump game 9 and 8 give the 8, because the 9
            // is below the queen. In Null or Ramsch the highest card goes in either case.
            int rank = GetHighestRankInSuitInHand(suit, nullGame);
            if (trumpGame && SkatState::GetRankOrder(rank, false) < SkatState::GetRankOrder(QUEEN, false) && rank != TEN)
                rank = GetLowestRankInSuitInHand(suit, nullGame);
            const int cardIndexTwo = SlotOf(rank, suit);
            const int cardIndexOne = *slot1;
            AI_ASSERT(cardIndexTwo != cardIndexOne);
            *slot2 = cardIndexTwo;
            ++chosen;
        }
    }
    if (chosen == 2)
        return;
    const SkatState& s = State();
    // With fewer than two rated cards, the open places are filled from the skat this seat took up.
    const CardCode* received = s.GetRamschStage() != RAMSCH_GS_NONE ? s.GetReceivedSkat() : s.GetOriginalSkat();
    if (chosen == 1) {
        *slot2 = SlotOf(GetRank(received[1]), GetSuit(received[1]));
    } else {
        *slot1 = SlotOf(GetRank(received[0]), GetSuit(received[0]));
        *slot2 = SlotOf(GetRank(received[1]), GetSuit(received[1]));
    }
}

// Rates the plain suits for a suit game or Grand; the higher the rating, the sooner a card goes.
// Trumps keep 0, and so do aces. The rules go by suit length: short suits without the ace rate
// highest, since they can be emptied, and long ones only 1 or 2.
void SkatAI::RateForTrumpGame(i32 contract)
{
    const int trump = SkatState::GetTrumpSuit(contract);
    for (int suit : kSuits) {
        if (suit == trump)
            continue;
        const int c = CountMySuit(suit, false);
        if (c == 0)
            continue;
        const bool ace = MyHandHasCard(ACEHIGH, suit), ten = MyHandHasCard(TEN, suit), king = MyHandHasCard(KING, suit),
                   queen = MyHandHasCard(QUEEN, suit);
        const int high = GetHighestRankInSuitInHand(suit, false), low = GetLowestRankInSuitInHand(suit, false);
        if (c == 1) {
            // A lone ten is the most urgent at 7, a lone king or queen gets 6, and a small card 4.
            // A lone ace is kept.
            if (!ace)
                Rate(high, suit, high == TEN ? 7 : high == KING || high == QUEEN ? 6 : 4);
        } else if (c == 2) {
            // Ten and king together protect each other and are given up only late. Any other pair
            // without the ace is rated 5 twice, to go as a whole and empty the suit. Beside an ace
            // only the small card is rated, and ace with ten stays complete.
            if (!ace && ten && king) {
                Rate(TEN, suit, 2);
                Rate(KING, suit, 1);
            } else if (!ace) {
                Rate(high, suit, 5);
                Rate(low, suit, 5);
            } else if (low != TEN) {
                Rate(low, suit, 3);
            }
        } else if (c == 3 && !ace) {
            if (ten && king) {
                Rate(TEN, suit, 2);
                Rate(KING, suit, 1);
            } else if (!ten && !king && !queen) {
                Rate(low, suit, 2);
                Rate(GetNextHigherRankInHand(suit, low, false), suit, 2);
            } else {
                // Both ends go and the middle stays: from king, queen and 8 the king and the 8 are
                // rated 2, because the next lower card, the queen, is below the ten and so low is
                // taken instead.
                Rate(high, suit, 2);
                const int next = GetNextLowerRankInHand(suit, high, false);
                Rate(BelowTen(next) ? low : next, suit, 2);
            }
        } else if (c == 3) {
            const int next = GetNextHigherRankInHand(suit, low, false);
            // The ace stays, and so does a ten beside it. From ace, king and 8, the 8 gets 3 and
            // the king 1, so the small card goes first.
            for (int rank : {low, next}) {
                if (BelowTen(rank))
                    Rate(rank, suit, rank == KING || rank == QUEEN ? 1 : 3);
            }
        } else if (!ace) {
            const int next = GetNextLowerRankInHand(suit, high, false);
            // Without the ace, the two highest cards of a long suit are rated, but less eagerly if
            // a ten or king is among them.
            const i32 rating = !ten && !king ? 2 : 1;
            Rate(high, suit, rating);
            Rate(next, suit, rating);
        } else {
            const int next = GetNextHigherRankInHand(suit, low, false);
            if (BelowTen(low))
                Rate(low, suit, 2);
            else if (low != TEN)
                Rate(low, suit, 1);
            if (BelowTen(next))
                Rate(next, suit, 2);
            else if (next != TEN && next != ACEHIGH)
                Rate(next, suit, 1);
        }
    }
}

// Rates for Null, where the aim is to take no trick, by suit length and by the losers that
// GetNullLosersInSuit counts. A suit has one length and so matches at most one pass; no rating is
// overwritten. Suits without losers stay at 0.
void SkatAI::RateForNull()
{
    for (int pass = 0; pass < 4; ++pass) {
        for (int suit : kSuits) {
            const int c = CountMySuit(suit, true);
            const int losers = GetNullLosersInSuit(suit);
            const int high = GetHighestRankInSuitInHand(suit, true);
            const int next = GetNextLowerRankInHand(suit, high, true);
            // A lone 7 or 8 is never rated, even if it is counted as a loser.
            if (pass == 0 && c == 1 && losers == 1 && high > EIGHT) {
                Rate(high, suit, 7);
            } else if (pass == 1 && c == 2) {
                if (losers == 2) {
                    // Two losers need both places, hence the 5 twice; a single loser is cured by
                    // one discard and rates 7, so it goes sooner.
                    Rate(high, suit, 5);
                    Rate(next, suit, 5);
                } else if (losers == 1) {
                    Rate(high, suit, 7);
                }
            } else if (pass == 2 && c == 3) {
                if (losers > 1) {
                    Rate(high, suit, 5);
                    Rate(next, suit, 5);
                } else if (losers == 1) {
                    Rate(high, suit, 6);
                }
            } else if (pass == 3 && c >= 4) {
                if (losers > 1) {
                    Rate(high, suit, 5);
                    Rate(next, suit, 5);
                } else if (losers == 1) {
                    // One loser in a suit of four or more cards is the least urgent case and comes
                    // after all the shorter suits.
                    Rate(high, suit, 3);
                }
            }
        }
    }
}

// Rates in passes for Ramsch, from single cards to longer suits, then fills up until two cards are
// rated. Early passes may set a rating, while the later ones check rated first so as not to lower
// one already given.
void SkatAI::RateForRamsch()
{
    const auto rated = [this](int rank, int suit) {
        const int slot = SlotOf(rank, suit);
        return slot >= 0 && m_discardRating[slot] != 0;
    };
    const auto tenOrAce = [](int rank) { return rank == TEN || rank == ACEHIGH; };
    for (int suit : kSuits) {
        if (PlainCount(suit) != 1)
            continue;
        const int rank = GetHighestRankInSuitInHand(suit, false);
        // A lone ten or ace goes first, then a queen or king, then a 9. A lone 7 or 8 is left out,
        // as it is useful for ducking.
        if (SkatState::GetCardPoints(rank) >= 10)
            Rate(rank, suit, 7);
        else if (rank == QUEEN || rank == KING)
            Rate(rank, suit, 6);
        else if (rank == NINE)
            Rate(rank, suit, 2);
    }
    for (int suit : kSuits) {
        if (PlainCount(suit) != 2)
            continue;
        const int high = GetHighestRankInSuitInHand(suit, false), low = GetLowestRankInSuitInHand(suit, false);
        // A small card in a dangerous pair is kept as a way to duck, and only the high one is
        // rated. With 7 and ace and the ranks between them out, the ace gets 3 and the 7 nothing.
        if (BelowTen(low) && low <= NINE && IsDangerousRamschSuit(suit)) {
            Rate(high, suit, tenOrAce(high) ? 3 : 2);
        } else if (high == ACEHIGH && low == TEN) {
            // Neither card can duck, so both go, ahead of the other pairs at 5.
            Rate(high, suit, 7);
            Rate(low, suit, 7);
        } else {
            Rate(high, suit, 5);
            Rate(low, suit, 5);
        }
    }
    for (int suit : kSuits) {
        if (PlainCount(suit) <= 2 || !IsDangerousRamschSuit(suit))
            continue;
        // The 7 gives a sure way to lose one trick in the suit, so its highest card is less urgent
        // here than in a suit without the 7, where an ace or ten gets 6.
        if (MyHandHasCard(SEVEN, suit)) {
            const int high = GetHighestRankInSuitInHand(suit, false);
            Rate(high, suit, tenOrAce(high) ? 3 : 2);
        }
    }
    for (int suit : kSuits) {
        if (PlainCount(suit) <= 2 || MyHandHasCard(SEVEN, suit) || !IsDangerousRamschSuit(suit))
            continue;
        const bool ace = MyHandHasCard(ACEHIGH, suit);
        if (ace)
            Rate(ACEHIGH, suit, 6);
        // With the ace already at 6 the ten drops to 3, so one discard is left for another suit.
        if (MyHandHasCard(TEN, suit))
            Rate(TEN, suit, ace ? 3 : 6);
    }
    for (int suit : kSuits) {
        const int high = GetHighestRankInSuitInHand(suit, false);
        // A highest rank of 0 means that the suit is not held.
        if (high != 0 && IsDangerousRamschSuit(suit) && !rated(high, suit))
            Rate(high, suit, 3);
    }
    for (int suit : kSuits) {
        const int high = GetHighestRankInSuitInHand(suit, false);
        if (tenOrAce(high) && !rated(high, suit))
            Rate(high, suit, 1);
    }
    const auto count = [this] {
        return static_cast<int>(std::count_if(std::begin(m_discardRating), std::end(m_discardRating), [](i32 r) { return r != 0; }));
    };
    if (count() >= 2)
        return;
    int best = -1;
    for (int i = 0; i < SKAT_HAND_SLOTS; ++i) {
        const CardCode c = m_hand[i];
        if (c != EMPTY_CARD && GetRank(c) != JACK &&
            (best < 0 || SkatState::GetCardPoints(GetRank(c)) > SkatState::GetCardPoints(GetRank(m_hand[best]))))
            best = i;
    }
    // Too few ratings: the card with the most points that is not a jack is added, at the lowest
    // rating so that it cannot displace a real choice.
    if (best >= 0 && m_discardRating[best] == 0)
        m_discardRating[best] = 1;
    // As a last resort cards are taken in slot order, jacks included. This fails to reach two only
    // if the hand has fewer than two cards.
    for (int i = 0; i < SKAT_HAND_SLOTS && count() < 2; ++i)
        if (m_hand[i] != EMPTY_CARD && m_discardRating[i] == 0)
            m_discardRating[i] = 1;
    if (count() < 2)
        AI_ASSERT(false);
}

// Says whether the suit is likely to force tricks on this seat: its lowest card is too high to
// duck, or a wide gap lies between two held cards. Both the skat choice and the play rules use it,
// so a change here affects discards, follow-ups and exits alike.
bool SkatAI::IsDangerousRamschSuit(int suit) const
{
    const int n = PlainCount(suit);
    if (n == 0)
        return false;
    // The lowest outstanding card of the suit, in the order 7 8 9 Q K 10 A.
    static const int kOrder[7] = {SEVEN, EIGHT, NINE, QUEEN, KING, TEN, ACEHIGH};
    // Own unplayed cards count as out, so a lowest held card equal to lowestOut means that no
    // other player has a lower one and it can still duck. That spares it in the next two tests.
    int lowestOut = 0;
    for (int rank : kOrder)
        if (IsOutstanding(rank, suit)) {
            lowestOut = rank;
            break;
        }
    const int low = GetLowestRankInSuitInHand(suit, false);
    const auto order = [](int rank) { return SkatState::GetRankOrder(rank, false); };
    // A lone card is dangerous from the queen up. In a longer suit the limit is stricter, and a
    // lowest card of 9 already counts.
    if (n == 1 && order(low) > order(NINE) && low != lowestOut)
        return true;
    if (n >= 2 && order(low) > order(EIGHT) && low != lowestOut)
        return true;
    // Two neighbouring held cards with two or more outstanding cards between them.
    int held[7], h = 0;
    for (int rank : kOrder)
        if (MyHandHasCard(rank, suit))
            held[h++] = rank;
    // Stopping at the fourth gap loses nothing: the fifth held card is at least the king, so only
    // the ten can lie between it and the next.
    for (int i = 0; i + 1 < h && i < 4; ++i) {
        int between = 0;
        // The rank order is used as an index into kOrder, so both must number the ranks from 0 in
        // the same way. With 8 and king held and nothing played, the 9 and queen make 2 and the
        // suit is dangerous; with 7, 9 and king each gap has one card and it is not.
        for (int k = order(held[i]) + 1; k < order(held[i + 1]); ++k)
            between += IsOutstanding(kOrder[k], suit);
        if (between >= 2)
            return true;
    }
    return false;
}
