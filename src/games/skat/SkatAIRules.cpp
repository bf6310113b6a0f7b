// The computer player's card-choice rules: each names one card of the seat's hand (or none) by a
// fixed test, for the routines to try in order.
#include "games/skat/SkatAIPlay.h"

#include "games/skat/SkatState.h"
#include "base/Assert.h"

namespace {

constexpr const char* kSource = "card\\skatai";
#define AI_ASSERT(cond) VEK_ASSERT(cond, kSource)
constexpr int kSuits[4] = {CLUBS, DIAMONDS, HEARTS, SPADES};
// The searches return their first hit, so the order of these tables decides the result. Jacks rank
// clubs, spades, hearts, diamonds, which is not the order of kSuits.
constexpr int kJacksDown[4] = {CLUBS, SPADES, HEARTS, DIAMONDS};
constexpr int kJacksUp[4] = {DIAMONDS, HEARTS, SPADES, CLUBS};
// The jack is missing because it ranks above the ace as a trump and is walked through kJacksDown.
constexpr int kPlainDown[7] = {ACEHIGH, TEN, KING, QUEEN, NINE, EIGHT, SEVEN};

}  // namespace

// Scans the hand once for the trump to part with, by points and not by strength. Equal points keep
// the earlier slot, so among the 7, 8 and 9 hand order decides. In Ramsch, where only jacks are
// trumps, this is the lowest jack; with no trump it is EMPTY_CARD.
CardCode SkatAIPlay::GetLowestCountingTrump() const
{
    CardCode candidate = EMPTY_CARD;
    for (int i = 0; i < SKAT_HAND_SLOTS; ++i) {
        const CardCode c = m_state.GetHandCard(m_me, i);
        if (!IsTrumpCard(c))
            continue;
        if (candidate == EMPTY_CARD) {
            candidate = c;
        } else if (GetRank(c) == JACK) {
            // A jack does not replace a candidate merely for counting less: a queen (3) already
            // chosen is not exchanged for a jack (2), but a ten, an ace or a higher jack is.
            if (Points(candidate) >= 10 || (GetRank(candidate) == JACK && Strength(candidate) > Strength(c)))
                candidate = c;
        } else if (Points(c) < Points(candidate)) {
            candidate = c;
        }
    }
    return candidate;
}

// Finds the weakest trump that no other player can beat. It goes down from the club jack: a held
// card becomes the answer, a played one is passed over, and the first that is neither ends the
// walk. With the club and spade jacks held, the heart jack played and the diamond jack out, the
// answer is the spade jack.
CardCode SkatAIPlay::GetTheLowestTrumpThatStillWins() const
{
    AI_ASSERT(IHaveHighestCardInThisSuit(m_trump));
    if (!OpponentsMayHaveTrumps())
        return GetLowestCardInThisSuit(m_trump);
    CardCode answer = EMPTY_CARD;
    // Returns true to go on to the next lower trump and false at the first one that may be in
    // another hand.
    const auto walk = [&](int rank, int suit) {
        if (Has(rank, suit)) {
            answer = MakeCard(rank, suit);
            return true;
        }
        return IsPlayed(rank, suit);
    };
    for (int jack : kJacksDown)
        if (!walk(JACK, jack))
            return answer;
    if (IsThisASuitGame())
        for (int rank : kPlainDown)
            if (!walk(rank, m_trump))
                return answer;
    return answer;
}

// Requires a card in the suit: the assertion amounts to Highest not being EMPTY_CARD, so callers
// test for a void first.
CardCode SkatAIPlay::GetMyHighestCardInThisSuit(int suit) const
{
    const CardCode c = Highest(suit);
    const int rank = GetRank(c);
    const auto MyHandHasCard = [&](int r, int) { return c != EMPTY_CARD && GetRank(c) == r; };
    AI_ASSERT(MyHandHasCard(rank, suit));
    return c;
}

CardCode SkatAIPlay::GetLowestCardInThisSuit(int suit) const { return Lowest(suit); }

// Gives the next lower card held, or EMPTY_CARD. The card named by suit and rank is only a mark
// and need not be in the hand. A trump jack cannot be named this way, since its strength depends
// on its suit; GetHighestJackLowerThan serves for that.
CardCode SkatAIPlay::GetCardBelow(int suit, int rank) const
{
    const int trumpSuit = m_trump;
    AI_ASSERT(suit != trumpSuit || rank != JACK);
    const CardCode below = NextBelow(suit, AnyCard(suit, rank));
    if (below == EMPTY_CARD)
        return EMPTY_CARD;
    return below;
}

// The caller must know that such a singleton exists, as the assertion fails when none is found.
CardCode SkatAIPlay::GetLowestNonTrumpSingletonBelowTen() const
{
    int lowestSuit = 100, lowestRank = 100;
    CardCode best = EMPTY_CARD;
    for (int suit : kSuits) {
        if (suit == m_trump || CountIn(suit) != 1)
            continue;
        const CardCode c = Highest(suit);
        if (Points(c) >= 10 || GetRank(c) == JACK)
            continue;
        if (best == EMPTY_CARD || Strength(c) < Strength(best)) {
            best = c;
            lowestSuit = suit;
            lowestRank = GetRank(c);
        }
    }
    AI_ASSERT(lowestSuit < 100 && lowestRank < 100);
    return best;
}

// Compares the lowest card of each plain suit by strength, with ties going to the earlier suit. A
// trump is given up only when no plain card is left, and the hand must not be empty.
CardCode SkatAIPlay::GetTheLowestCard() const
{
    CardCode best = EMPTY_CARD;
    for (int suit : kSuits) {
        if (suit == m_trump)
            continue;
        const CardCode c = Lowest(suit);
        if (c != EMPTY_CARD && (best == EMPTY_CARD || Strength(c) < Strength(best)))
            best = c;
    }
    if (best != EMPTY_CARD)
        return best;
    const CardCode trump = GetLowestCountingTrump();
    AI_ASSERT(trump != EMPTY_CARD);
    return trump;
}

CardCode SkatAIPlay::GetTheLowestSingletonOrLowestCard() const
{
    CardCode single = EMPTY_CARD;
    for (int suit : kSuits) {
        if (suit == m_trump || CountIn(suit) != 1)
            continue;
        const CardCode c = Highest(suit);
        if (single == EMPTY_CARD || Points(c) < Points(single))
            single = c;
    }
    // Going void pays only with trumps to use afterwards, so three or more are required. As the
    // singleton with the fewest points was kept, a count of 10 or more here rules out the others
    // too.
    if (single != EMPTY_CARD && Points(single) < 10 && CountMyTrumps() > 2)
        return single;
    // The declarer is kept out because GetDefenderLowCard asserts that the seat is a defender.
    if (m_state.GetTrickNumber() >= 6 && m_me != m_declarer) {
        const CardCode low = GetDefenderLowCard();
        if (low != EMPTY_CARD)
            return low;
    }
    return GetTheLowestCard();
}

CardCode SkatAIPlay::GetDefenderLowCard() const
{
    AI_ASSERT(m_me != skatState->GetDeclarer());
    CardCode best = EMPTY_CARD;
    for (int suit : kSuits) {
        if (suit == m_trump)
            continue;
        const CardCode c = Lowest(suit);
        // Passes over a suit whose lowest held card is already the highest one out, since it
        // cannot be beaten in suit, and a suit that the declarer no longer has.
        if (c == EMPTY_CARD || c == HighestOutstandingCard(suit) || DeclarerHasNone(suit))
            continue;
        if (best == EMPTY_CARD || Strength(c) < Strength(best))
            best = c;
    }
    return best;
}

CardCode SkatAIPlay::GetTheHighestCountingCardInThisSuit(int suit) const
{
    // Points do not matter in Null, so there the highest card is taken instead.
    if (m_null)
        return Highest(suit);
    CardCode best = EMPTY_CARD;
    for (CardCode c : MyCards(suit))
        if (best == EMPTY_CARD || Points(c) > Points(best))
            best = c;
    return best;
}

CardCode SkatAIPlay::GetTheHighestCountingCard() const
{
    CardCode best = EMPTY_CARD;
    for (int i = 0; i < SKAT_HAND_SLOTS; ++i) {
        const CardCode c = m_state.GetHandCard(m_me, i);
        if (c == EMPTY_CARD || IsTrumpCard(c))
            continue;
        if (best == EMPTY_CARD || (m_null ? GetRank(c) > GetRank(best) : Points(c) > Points(best)))
            best = c;
    }
    // Getting here without a card means that the hand holds nothing but trumps.
    return best != EMPTY_CARD ? best : GetHighestCountingUnsafeTrump();
}

// With the highest trump in hand, keeps the trumps that win and looks for a valuable one beneath
// them. Failing that, or without the highest trump, it takes the trump with the most points.
CardCode SkatAIPlay::GetHighestCountingUnsafeTrump() const
{
    if (IHaveHighestCardInThisSuit(m_trump)) {
        CardCode c = EMPTY_CARD;
        if (m_contract == SKATCT_GRAND) {
            c = GetLowestJack();
        } else if (IsThisASuitGame()) {
            const CardCode w = GetTheLowestTrumpThatStillWins();
            // If the weakest winner is a jack, the best plain trump is spent: the ace, or else the
            // next one below it. With the club jack held, the spade jack out and the ten and king
            // of trumps held, the ten is given. If the winner is itself a plain trump, the next
            // one below it goes.
            if (GetRank(w) == JACK)
                c = Has(ACEHIGH, m_trump) ? Mine(ACEHIGH, m_trump) : GetCardBelow(m_trump, ACEHIGH);
            else if (w != EMPTY_CARD)
                c = GetCardBelow(m_trump, GetRank(w));
        }
        if (c != EMPTY_CARD)
            return c;
    }
    return GetTheHighestCountingCardInThisSuit(m_trump);
}

// Tells whether a card risks being lost. A trump is unsafe unless this seat has the highest one
// and, for a ten or ace, no jack is in other hands. A lone ten is unsafe until its ace is played
// and while the declarer does not follow; a plain ace depends on the declarer following alone.
// Other plain cards, and a ten with company, are never unsafe.
bool SkatAIPlay::IsUnsafe(CardCode card) const
{
    const int rank = GetRank(card);
    if (IsTrumpCard(card))
        return !(IHaveHighestCardInThisSuit(m_trump) &&
                 (HowManyJacksLeft() <= MyJacks() || (rank != TEN && rank != ACEHIGH)));
    const int suit = GetSuit(card);
    if (rank == TEN && CountIn(suit) == 1)
        return !IsPlayed(ACEHIGH, suit) || !DeclarerFollows(suit);
    return rank == ACEHIGH && !DeclarerFollows(suit);
}

CardCode SkatAIPlay::GetTheHighestCountingUnsafeCard() const
{
    AI_ASSERT(m_me != skatState->GetDeclarer());
    // Rank is the outer loop, so an unsafe ace in any suit goes before an unsafe ten.
    for (int rank : {ACEHIGH, TEN})
        for (int suit : kSuits) {
            const CardCode c = Mine(rank, suit);
            if (c != EMPTY_CARD && IsUnsafe(c))
                return c;
        }
    return GetTheHighestCountingCard();
}

// Returns the first held card that beats the given one, trying the before ranks, then jacks from
// the lowest up, then the after ranks. The lists set the preference, so the result need not be the
// weakest winner. Jacks are tried only if the suit is trumps and the game is not Null.
CardCode SkatAIPlay::FirstBeating(int suit, int rank, std::initializer_list<int> before,
                                  std::initializer_list<int> after) const
{
    const CardCode target = AnyCard(suit, rank);
    // A suit outside the four plain ones, such as TRUMPS, gives 0, which skips both rank lists and
    // leaves only the jacks. This relies on CLUBS to SPADES being one unbroken range of values.
    const int plain = suit >= CLUBS && suit <= SPADES ? suit : 0;
    const auto beats = [&](CardCode c) { return c != EMPTY_CARD && Strength(c) > Strength(target); };
    for (int r : before)
        if (plain && beats(Mine(r, plain)))
            return Mine(r, plain);
    if (suit == m_trump && !m_null)
        for (int jack : kJacksUp)
            if (beats(Mine(JACK, jack)))
                return Mine(JACK, jack);
    for (int r : after)
        if (plain && beats(Mine(r, plain)))
            return Mine(r, plain);
    return EMPTY_CARD;
}

CardCode SkatAIPlay::GetMyHighestCountingCardInThisSuitHigherThanThisRank(int suit, int rank) const
{
    // In Null the jack is a plain card between the ten and the queen.
    if (m_null)
        return FirstBeating(suit, rank, {ACEHIGH, TEN, KING, QUEEN}, {JACK, NINE, EIGHT, SEVEN});
    // The order follows card points: ace 11, ten 10, king 4 and queen 3, then the jacks at 2, then
    // the cards that count nothing.
    return FirstBeating(suit, rank, {ACEHIGH, TEN, KING, QUEEN}, {NINE, EIGHT, SEVEN});
}

// Jacks come before the ten and ace, so 2 points are risked sooner than 10 or 11. With hearts as
// trumps, a queen to beat, and the diamond jack and heart ace held, the jack is returned although
// it is the stronger card.
CardCode SkatAIPlay::GetLowestCardThatWins(int suit, int rank) const
{
    return FirstBeating(suit, rank, {SEVEN, EIGHT, NINE, QUEEN, KING}, {TEN, ACEHIGH});
}

CardCode SkatAIPlay::GetTheLowestJackHigherThanThisSuit(int suit) const
{
    const CardCode target = MakeCard(JACK, suit);
    for (int jack : kJacksUp) {
        const CardCode c = Mine(JACK, jack);
        if (c != EMPTY_CARD && Strength(c) > Strength(target))
            return c;
    }
    return EMPTY_CARD;
}

CardCode SkatAIPlay::GetLowestJack() const
{
    for (int jack : kJacksUp)
        if (Has(JACK, jack))
            return MakeCard(JACK, jack);
    return EMPTY_CARD;
}

CardCode SkatAIPlay::GetHighestJack() const
{
    for (int jack : kJacksDown)
        if (Has(JACK, jack))
            return MakeCard(JACK, jack);
    return EMPTY_CARD;
}

// Going down from the club jack, the first one weaker than the target is the highest that still
// loses to it. Against the heart jack, a hand with clubs and diamonds gives the diamond.
CardCode SkatAIPlay::GetHighestJackLowerThan(int suit) const
{
    const CardCode target = MakeCard(JACK, suit);
    for (int jack : kJacksDown) {
        const CardCode c = Mine(JACK, jack);
        if (c != EMPTY_CARD && Strength(c) < Strength(target))
            return c;
    }
    return EMPTY_CARD;
}

bool SkatAIPlay::CanBeat(int suit, int rank) const
{
    AI_ASSERT(rank != JACK);
    // Any jack beats any plain trump, and the assertion has ruled out a jack as the card to beat,
    // so holding one is enough.
    if (suit == m_trump && !m_null && MyJacks() > 0)
        return true;
    return NextAbove(suit, AnyCard(suit, rank)) != EMPTY_CARD;
}

bool SkatAIPlay::HasCardBelow(int suit, int rank) const { return NextBelow(suit, AnyCard(suit, rank)) != EMPTY_CARD; }

// Only the nearest higher card needs testing: if it is not under the limit, no stronger one is.
// The limit itself is excluded, and 100 means no limit. Over a 9 and under a ten, the queen fits
// but an ace alone does not.
bool SkatAIPlay::HasCardBetween(int suit, int rank, int limitRank) const
{
    const CardCode above = NextAbove(suit, AnyCard(suit, rank));
    return above != EMPTY_CARD && (limitRank == 100 || Strength(above) < Strength(AnyCard(suit, limitRank)));
}

CardCode SkatAIPlay::GetCardBetween(int suit, int rank, int limitRank) const
{
    if (!HasCardBetween(suit, rank, limitRank)) {
        AI_ASSERT(false);
        return EMPTY_CARD;
    }
    return NextAbove(suit, AnyCard(suit, rank));
}

// Gives the highest card that still loses to each card of the suit in other hands. It walks up
// from the lowest card held: own cards raise the answer, played ones are passed over, and an
// outstanding one ends it. With 7, 8 and queen held and the 9 played, the queen is the answer;
// with the 9 out, the 8 is. A ten or ace is never returned.
CardCode SkatAIPlay::GetHighestCardLowerThanAllOpponents(int suit) const
{
    if (!IHaveLowestCardInThisSuit(suit))
        return EMPTY_CARD;
    CardCode answer = EMPTY_CARD;
    const CardCode low = Lowest(suit);
    for (int rank : {SEVEN, EIGHT, NINE, QUEEN, KING}) {
        if (Strength(MakeCard(rank, suit)) < Strength(low))
            continue;
        if (Has(rank, suit))
            answer = MakeCard(rank, suit);
        else if (IsOutstanding(rank, suit))
            break;
    }
    return answer;
}
