/*
 * Picks the card that a computer seat leads to a trick in Pitch, with one path for the bid winner
 * and one for the other seats. The bid winner's path can set m_trump and then enters a decision
 * tree that weighs trump length, side cards, trumps already taken and seats void in trump. Both
 * paths share the trump chain and the jack test, while ChooseHighLead and ChooseLowLead deal with
 * side suits only. Low skills draw random cards, and a coin can settle ties, so the same hand may
 * lead differently.
 */
#include "games/pitch/PitchAI.h"

#include "base/RandomNumbers.h"
#include "games/pitch/PitchState.h"

namespace {

int Rank(CardCode card) { return GetRank(card); }

bool CoinFlip()
{
    int coin = RandomBelow(2);
    return coin == 0;
}

} // namespace

// Steps 1 to 4 of the trump chain; `decided` tells whether a card came out of them. A hand with
// the queen, king or ace of trump leads its highest trump instead.
CardCode PitchAI::TrumpStrengthChain(bool* decided)
{
    const int T = m_trump;
    const CardCode high = GetHighestCard(m_seat, T);
    const CardCode lo = GetLowestCard(m_seat, T);
    const CardCode lo2 = GetSecondLowestCard(m_seat, T);
    *decided = true;
    if (Holds(QUEEN, T) || Holds(KING, T) || Holds(ACEHIGH, T))
        return high;
    if (Rank(high) < TEN)
        return high;
    // Past the two tests above, the highest trump is the ten or the jack. From J, 5, 3 the 5 goes
    // and the 3 is kept back.
    if (Rank(lo2) < TEN)
        return lo2;
    if (IsLowerCardOut(lo))
        return lo;
    if (Rank(lo) >= 6)
        return lo;
    CardCode high2 = GetSecondHighestCard(m_seat, T);
    // J, 10, 3 with nothing below the 3 still out gives up the ten. J, 3 or 10, 3 stays undecided,
    // and the caller settles it.
    if (Rank(high2) == TEN && Rank(high) == JACK)
        return high2;
    *decided = false;
    return EMPTY_CARD;
}

// Holding the jack of trump while two of the queen, king and ace are gone, or one of them after
// two trump leads.
bool PitchAI::IsJackWorthLeading() const
{
    if (!Holds(JACK, m_trump))
        return false;
    int q = CountTakenOfTrump({QUEEN, KING, ACEHIGH});
    return q >= 2 || (q >= 1 && pitchState->GetTricksLedInSuit(m_trump) >= 2);
}

// At skill 1 one time in skill1Odds, at skill 2 one time in skill2Odds.
bool PitchAI::DrawsRandomCard(int skill1Odds, int skill2Odds)
{
    if (IsSkill1()) {
        int chance = RandomBelow(skill1Odds);
        return chance == 0;
    }
    if (IsSkill2()) {
        int chance = RandomBelow(skill2Odds);
        return chance == 0;
    }
    // Other skills use up no random number here.
    return false;
}

CardCode PitchAI::LeadAsBidder()
{
    const int n = HandCount();
    // A full hand means this seat has not played yet, so its preferred suit becomes trump before
    // anything below reads m_trump.
    if (n == PITCH_HAND_SIZE)
        m_trump = m_preferredSuit[m_seat];
    const int T = m_trump;
    const int t = CountInSuit(T);
    const CardCode high = GetHighestCard(m_seat, T);

    if (pitchState->GetBid(m_seat) == PITCH_SMUDGE)
        return t == 0 ? ChooseHighLead() : high;

    // From J, 10, 6 the 6 goes, from J, 10, 3 the 10, from J, 7 the 7 and from K, 7 the king. J, 3
    // matches no case and goes on to LeadWithTrumps.
    if (n == PITCH_HAND_SIZE && t > 0) {
        int r1 = Rank(high);
        int r2 = Rank(GetSecondHighestCard(m_seat, T));
        int r3 = Rank(GetThirdHighestCard(m_seat, T));
        if (r1 != JACK && r1 != TEN)
            return high;
        if ((r1 == JACK || r1 == TEN) && r2 >= 4 && r2 <= 9)
            return GetSecondHighestCard(m_seat, T);
        if (r1 == JACK && r2 == TEN && r3 >= 4)
            return GetThirdHighestCard(m_seat, T);
        if (r1 == JACK && r2 == TEN)
            return GetSecondHighestCard(m_seat, T);
    }

    if (t == 0)
        return DrawsRandomCard(2, 5) ? ChooseRandomLegalCard() : ChooseHighLead();
    // At least one trump is held here, which LeadWithTrumps relies on in its single-trump branch.
    return DrawsRandomCard(3, 10) ? ChooseRandomLegalCard() : LeadWithTrumps();
}

CardCode PitchAI::LeadWithTrumps()
{
    const int T = m_trump;
    const int n = HandCount();
    const int t = CountInSuit(T);
    const int side = n - t;
    const int ledT = pitchState->GetTricksLedInSuit(T);
    const CardCode high = GetHighestCard(m_seat, T);
    const CardCode lo = GetLowestCard(m_seat, T);
    const CardCode jack = MakeCard(JACK, T);
    const CardCode ten = MakeCard(TEN, T);
    int voids = 0;
    // A count of 3 covers the whole table except this seat.
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; ++seat)
        if (seat != m_seat && IsVoidInTrump(seat))
            ++voids;
    bool decided = false;

    if (side == 0) {
        CardCode card = TrumpStrengthChain(&decided);
        if (decided)
            return card;
        // An undecided chain leaves one trump below 6 beside the ten or the jack: 10, 3 leads the
        // ten, and J, 3 leads the 3 unless the jack test passes.
        if (IsJackWorthLeading())
            return jack;
        return Holds(TEN, T) ? ten : lo;
    }

    // With trump gone elsewhere or led three times, side cards go first. A side ace in any suit
    // comes before a king.
    if (side >= 2 && (voids == 3 || ledT >= 3)) {
        for (int rank : {ACEHIGH, KING})
            for (int s = CLUBS; s <= SPADES; ++s)
                if (s != T && Rank(GetHighestCard(m_seat, s)) == rank)
                    return MakeCard(rank, s);
        return ChooseLowLead();
    }

    if (side >= 2 && t >= 2) {
        CardCode card = TrumpStrengthChain(&decided);
        if (decided)
            return card;
        if (Holds(JACK, T)) {
            int k = 0;
            for (int s = CLUBS; s <= SPADES; ++s)
                if (s != T)
                    k += CountInRange(s, QUEEN, ACEHIGH);
            int q = CountTakenOfTrump({QUEEN, KING, ACEHIGH});
            if (q >= 2)
                return jack;
            // At most one of the three is gone here. With one gone, two trump leads or two side
            // cards of queen or higher are enough to risk the jack.
            if ((q >= 1 && ledT >= 2) || (q >= 1 && k >= 2) || (q >= 1 && n <= 3 && k >= 1))
                return jack;
        }
        if (Holds(TEN, T) && CountTakenOfTrump({JACK, QUEEN, KING, ACEHIGH}) >= 2)
            return ten;
        return ChooseLowLead();
    }

    if (side >= 2) {
        // A single trump.
        int a = 0;
        for (int s = CLUBS; s <= SPADES; ++s)
            if (s != T)
                a += CountInRange(s, KING, ACEHIGH);
        // One side ace or king is enough only when the hand is down to three cards: four cards
        // with one king take the low lead. With two such cards the hand size does not matter.
        if (a < 2 && (n > 3 || a == 0))
            return ChooseLowLead();
        if (Rank(high) >= QUEEN)
            return high;
        if (Holds(JACK, T) && CountTakenOfTrump({QUEEN, KING, ACEHIGH}) >= 1)
            return jack;
        if (Holds(TEN, T) && CountTakenOfTrump({JACK, QUEEN, KING, ACEHIGH}) >= 2)
            return ten;
        bool lowerOut = IsLowerCardOut(high);
        // The single trump stays in hand only if it is a 2 to 5 with no lower trump out; then a
        // side king or ace goes instead.
        if (lowerOut || Rank(high) >= 6)
            return high;
        CardCode card = ChooseHighLead();
        if (Rank(card) == KING || Rank(card) == ACEHIGH)
            return card;
        return ChooseLowLead();
    }

    // Exactly one side card.
    CardCode sideCard = EMPTY_CARD;
    // The hand is packed from the front, so EMPTY_CARD marks its end.
    for (int i = 0; i < PITCH_HAND_SIZE && Hand()[i] != EMPTY_CARD; ++i)
        if (GetSuit(Hand()[i]) != T)
            sideCard = Hand()[i];
    if (Rank(sideCard) <= NINE)
        return sideCard;
    if (t >= 2) {
        CardCode card = TrumpStrengthChain(&decided);
        if (decided)
            return card;
        if (IsJackWorthLeading())
            return jack;
        if (Holds(TEN, T) && CountTakenOfTrump({JACK, QUEEN, KING, ACEHIGH}) >= 2)
            return ten;
        return high;
    }
    if (ledT >= 3 || voids == 3)
        return high;
    // Two cards are left. One higher trump gone is now enough for the jack or the ten, where the
    // longer hands above ask for more.
    if (Holds(JACK, T) && CountTakenOfTrump({QUEEN, KING, ACEHIGH}) >= 1)
        return jack;
    if (Holds(TEN, T) && CountTakenOfTrump({JACK, QUEEN, KING, ACEHIGH}) >= 1)
        return ten;
    bool lowerOut = IsLowerCardOut(high);
    // A lone 2, 3 or 4 that may be the lowest trump in play is kept, and the side card goes.
    if (!lowerOut && Rank(high) < 5)
        return sideCard;
    return high;
}

CardCode PitchAI::LeadAsDefender()
{
    const int T = m_trump;
    const int n = HandCount();
    const int ledT = pitchState->GetTricksLedInSuit(T);
    const bool allTrump = IsAllTrump();

    if (IsSkill1()) {
        // Trumps are left out unless there is nothing else, so a hand with cards gives RandomBelow
        // a count of at least 1.
        CardCode cards[PITCH_HAND_SIZE] = {};
        int count = 0;
        for (int i = 0; i < PITCH_HAND_SIZE && Hand()[i] != EMPTY_CARD; ++i)
            if (allTrump || GetSuit(Hand()[i]) != T)
                cards[count++] = Hand()[i];
        return cards[RandomBelow(count)];
    }

    if (allTrump) {
        bool decided = false;
        CardCode card = TrumpStrengthChain(&decided);
        if (decided)
            return card;
        if (IsJackWorthLeading())
            return MakeCard(JACK, T);
        int q10 = CountTakenOfTrump({JACK, QUEEN, KING, ACEHIGH});
        // Once trump has been led three times, one higher trump gone is enough for the ten; before
        // that it takes two.
        if (Holds(TEN, T) && (q10 >= 2 || (q10 >= 1 && ledT >= 3)))
            return MakeCard(TEN, T);
        return GetLowestCard(m_seat, T);
    }

    // The hand is not all trump, so it holds one trump at most, and the highest trump is that
    // queen, king or ace.
    if (n == 2) {
        if (Holds(QUEEN, T) || Holds(KING, T) || Holds(ACEHIGH, T))
            return GetHighestCard(m_seat, T);
        return ChooseHighLead();
    }

    int bidder = pitchState->GetBidWinner();
    // At skill 3 side tens stay out of the draw, except when trump has been led three times and
    // the winning bid was below 4.
    bool keepTens = ledT >= 3 && bidder != -1 && pitchState->GetBid(bidder) < 4;
    CardCode copy[PITCH_HAND_SIZE];
    for (int i = 0; i < PITCH_HAND_SIZE; ++i)
        copy[i] = Hand()[i];
    // Cards are struck from a copy, so the real hand stays as it is. The draw indexes 0 to left -
    // 1 and needs the remaining cards packed at the front.
    for (int i = PITCH_HAND_SIZE - 1; i >= 0; --i) {
        CardCode c = copy[i];
        if (c == EMPTY_CARD)
            continue;
        if (GetSuit(c) == T || (IsSkill3() && !keepTens && Rank(c) == TEN))
            RemoveCardFromArray(copy, PITCH_HAND_SIZE, c);
    }
    int left = CountCardsInSuit(copy, PITCH_HAND_SIZE, NOSUIT);
    if (left == 0)
        return EMPTY_CARD;
    return copy[RandomBelow(left)];
}

// Takes the highest side card first and falls back on suits already led when that card is a ten or
// below 8. Gives EMPTY_CARD when the hand has no side card.
CardCode PitchAI::ChooseHighLead()
{
    const int T = m_trump;
    CardCode choice = EMPTY_CARD;
    for (int s = CLUBS; s <= SPADES; ++s) {
        if (s == T || CountInSuit(s) == 0)
            continue;
        CardCode cand = GetHighestCard(m_seat, s);
        if (choice == EMPTY_CARD || Rank(cand) > Rank(choice))
            choice = cand;
        else if (Rank(cand) == Rank(choice) && (pitchState->GetTricksLedInSuit(s) >= 1 || CoinFlip()))
            choice = cand;
    }
    // With a club 7 and a heart 5 as the best cards and only hearts led so far, the 7 is rejected
    // here and the search below returns the 5.
    if (choice != EMPTY_CARD && Rank(choice) != TEN && Rank(choice) >= 8)
        return choice;

    CardCode led = EMPTY_CARD;
    for (int s = CLUBS; s <= SPADES; ++s) {
        if (s == T || CountInSuit(s) == 0 || pitchState->GetTricksLedInSuit(s) < 1)
            continue;
        CardCode cand = GetHighestCard(m_seat, s);
        if (led == EMPTY_CARD || Rank(cand) > Rank(led)) {
            led = cand;
        } else if (Rank(cand) == Rank(led)) {
            // Equal ranks go to the suit led more often, and to a coin only when both counts
            // match.
            int now = pitchState->GetTricksLedInSuit(s);
            int before = pitchState->GetTricksLedInSuit(GetSuit(led));
            if (now > before || (now == before && CoinFlip()))
                led = cand;
        }
    }
    // If none of the held side suits has been led, the first choice stands, even a ten.
    return led != EMPTY_CARD ? led : choice;
}

// Takes the lowest side card, but trades a ten for another side card where there is one.
CardCode PitchAI::ChooseLowLead()
{
    const int T = m_trump;
    auto tenGone = [](int suit) { return pitchState->GetCardTaker(MakeCard(TEN, suit)) != -1; };
    // Equal ranks: the suit that has lost its ten, when only one has; else a coin flip.
    auto replacesOnTie = [&](CardCode cand, CardCode current) {
        bool candGone = tenGone(GetSuit(cand));
        bool currentGone = tenGone(GetSuit(current));
        if (candGone != currentGone)
            return candGone;
        return CoinFlip();
    };

    CardCode choice = EMPTY_CARD;
    for (int s = CLUBS; s <= SPADES; ++s) {
        if (s == T || CountInSuit(s) == 0)
            continue;
        CardCode cand = GetLowestCard(m_seat, s);
        if (choice == EMPTY_CARD || Rank(cand) < Rank(choice))
            choice = cand;
        else if (Rank(cand) == Rank(choice) && replacesOnTie(cand, choice))
            choice = cand;
    }
    // A ten as the lowest choice means that no side suit holds anything lower.
    if (Rank(choice) != TEN)
        return choice;

    CardCode other = EMPTY_CARD;
    for (int s = CLUBS; s <= SPADES; ++s) {
        if (s == T || CountInSuit(s) == 0)
            continue;
        CardCode cand = GetLowestCard(m_seat, s);
        // Each suit offers its lowest card other than the ten, and the highest offer wins: from
        // clubs 10, Q and hearts K the king goes. A lone ten offers nothing; if no suit has an
        // offer, the ten is led after all.
        if (Rank(cand) == TEN)
            cand = GetSecondLowestCard(m_seat, s);
        if (cand == EMPTY_CARD)
            continue;
        if (other == EMPTY_CARD || Rank(cand) > Rank(other))
            other = cand;
        else if (Rank(cand) == Rank(other) && replacesOnTie(cand, other))
            other = cand;
    }
    return other != EMPTY_CARD ? other : choice;
}
