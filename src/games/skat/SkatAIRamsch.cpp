// The computer player in Ramsch: everybody plays alone, the jacks are the only trumps, and the
// aim is to take as few points as possible (or every trick).
#include "games/skat/SkatAIPlay.h"

#include "games/skat/SkatAI.h"
#include "games/skat/SkatState.h"
#include "base/Assert.h"

namespace {

constexpr const char* kSource = "card\\skatai";
#define AI_ASSERT(cond) VEK_ASSERT(cond, kSource)
constexpr int kSuits[4] = {CLUBS, DIAMONDS, HEARTS, SPADES};

bool TenOrAce(CardCode c) { return c != EMPTY_CARD && (GetRank(c) == TEN || GetRank(c) == ACEHIGH); }

}  // namespace

// True when one seat has won each finished trick and at least four are finished. At trick 5 the
// winners of tricks 2, 3 and 4 are compared with the winner of trick 1; the trick in progress is
// left out. The winner may be this very seat, so callers still have to tell whose run it is.
bool SkatAIPlay::DurchmarschThreat() const
{
    const int trick = m_state.GetTrickNumber();
    if (!m_state.GetOption(SKAT_RAMSCH_DURCHMARSCH) || trick < 5)
        return false;
    const int first = m_state.GetTrickWinner(1);
    for (int t = 2; t < trick; ++t)
        if (m_state.GetTrickWinner(t) != first)
            return false;
    return true;
}

// Tells whether the lowest card held in the suit is a fair lead for losing the trick. Holding the
// lowest card of a live suit is enough; otherwise at most one smaller card may be out and
// IsSafeToLead must agree. With the queen lowest, the 7 out and the 8 and 9 played, below is 1 and
// the count passes; with the 7 and 8 both out it fails.
bool SkatAIPlay::CanExitInSuit(int suit) const
{
    if (IHaveLowestCardInThisSuit(suit) && IsSuitStillLive(suit, false))
        return true;
    const CardCode low = Lowest(suit);
    int below = 0;
    for (int rank : {SEVEN, EIGHT, NINE, QUEEN, KING})
        if (Strength(MakeCard(rank, suit)) < Strength(low) && IsOutstanding(rank, suit) && !Has(rank, suit))
            ++below;
    return below < 2 && IsSafeToLead(suit);
}

// Tries rules in a fixed order and returns at the first that gives a card. Skill 1, and any skill
// from trick 5 on, asks GetRamschExitCard first; in tricks 1 to 4 the opening rules by suit length
// follow, then the exit card, then four looser fallbacks. Inside an opening rule the first fitting
// suit in kSuits order wins.
CardCode SkatAIPlay::GetPlayerLeadInRamschGame()
{
    Enter("GetPlayerLeadInRamschGame()\n");
    const int trick = m_state.GetTrickNumber();
    // The suit another player led to the last trick, or 0 if this seat led it or no trick came
    // before. The opening rules do not lead that suit straight back.
    int previous = 0;
    if (trick > 1) {
        const int leader = m_state.GetLeader(trick - 1);
        if (leader != m_me && leader >= 0) {
            const CardCode led = m_state.GetTrickCard(leader, trick - 1);
            previous = led == EMPTY_CARD ? 0 : SuitOf(led);
        }
    }
    // A trick's winner leads to the next one, so a seat on lead cannot face another player who has
    // won them all; getting here means the trick records disagree.
    if (DurchmarschThreat() && m_state.GetTrickWinner(1) != m_me)
        AI_ASSERT(false);
    if (m_skill == 1 || trick >= 5) {
        const CardCode exit = GetRamschExitCard();
        if (exit != EMPTY_CARD)
            return exit;
    }
    if (trick <= 4) {
        const auto candidate = [&](int suit) { return suit != previous && CountIn(suit) > 0 && IsSafeToLead(suit); };
        for (int suit : kSuits) {
            const CardCode c = Highest(suit);
            if (candidate(suit) && CountIn(suit) == 1 &&
                (GetRank(c) == NINE || GetRank(c) == QUEEN || GetRank(c) == KING))
                return Say("GetLowestCardInThisSuit(Play a single Nine, Queen or King)\n", c);
        }
        // The next card above the lowest is the middle of three: from 8, queen and ace the queen
        // is led and the 8 stays as a low card for later.
        for (int suit : kSuits)
            if (candidate(suit) && CountIn(suit) == 3)
                return Say("GetMiddleOfASuitWithThreeCards\n", NextAbove(suit, Lowest(suit)));
        // A pair headed by a ten or ace is passed over, because such a lead could win this seat
        // its own ten or eleven points.
        for (int suit : kSuits)
            if (candidate(suit) && CountIn(suit) == 2 && !TenOrAce(Highest(suit)))
                return Say("GetHigherOfASuitWithTwoCards\n", Highest(suit));
        for (int suit : kSuits)
            if (candidate(suit) && CountIn(suit) == 4)
                return Say("GetSecondLowestOfASuitWithFourCards\n", NextAbove(suit, Lowest(suit)));
        // The jacks are the only trumps and this seat holds just one, so GetLowestCountingTrump
        // can only return the club jack here.
        if (previous != TRUMPS && MyJacks() == 1 && Has(JACK, CLUBS) && HowManyJacksLeft() > 2 && IsSafeToLead(TRUMPS))
            return Say("GetLowestCountingTrump(open with a single club jack)\n", GetLowestCountingTrump());
        for (int suit : kSuits)
            if (candidate(suit) && LowRunTop(suit) > SEVEN && IsSuitStillLive(suit, false))
                return Say("GetLowestCardInThisSuit(hold all the low cards in sequence)\n", Lowest(suit));
        for (int suit : kSuits) {
            if (!candidate(suit) || CountIn(suit) <= 1)
                continue;
            // The second-lowest card is refused if it is a ten or ace, or if it is the highest
            // card still out and so could not be beaten in its suit.
            const CardCode second = NextAbove(suit, Lowest(suit));
            if (!TenOrAce(second) && second != HighestOutstandingCard(suit))
                return Say("Play a card next highest to the lowest card of a suit\n", second);
        }
    }
    const CardCode exit = GetRamschExitCard();
    if (exit != EMPTY_CARD)
        return exit;
    // Each kind is tried over all four suits before the next, looser one begins, so a weaker
    // reason in one suit never beats a stronger reason in another.
    for (int kind = 0; kind < 4; ++kind) {
        int best = 0;
        CardCode card = EMPTY_CARD;
        for (int suit : kSuits) {
            if (CountIn(suit) == 0)
                continue;
            const bool live = IsSuitStillLive(suit, false);
            CardCode c = EMPTY_CARD;
            switch (kind) {
            case 0: c = live ? GetHighestCardLowerThanAllOpponents(suit) : EMPTY_CARD; break;
            // This can still find a card after kind 0 found none:
            // GetHighestCardLowerThanAllOpponents looks no higher than the king, so a lowest card
            // that is a ten or ace turns up only here.
            case 1: c = live && IHaveLowestCardInThisSuit(suit) ? Lowest(suit) : EMPTY_CARD; break;
            case 2: c = CanExitInSuit(suit) ? Lowest(suit) : EMPTY_CARD; break;
            default: c = live && HighestOutstandingCard(suit) != Highest(suit) ? Lowest(suit) : EMPTY_CARD; break;
            }
            // The suit with the most cards left wins, and the strict comparison keeps the earlier
            // suit on a tie. A best of 0 means nothing chosen yet, which relies on no suit having
            // the value 0.
            if (c != EMPTY_CARD && (best == 0 || NumLeftInSuit(suit, false) > NumLeftInSuit(best, false))) {
                best = suit;
                card = c;
            }
        }
        static const char* const kLines[4] = {"GetHighestCardLowerThanAllOpponents(bestSuit) One\n",
                                              "GetLowestCardInThisSuit(suit, false) Two\n",
                                              "GetLowestCardInThisSuit(suit, false) Three\n",
                                              "GetLowestCardInThisSuit(suit, false) Four\n"};
        if (card != EMPTY_CARD)
            return Say(kLines[kind], card);
    }
    return Say("GetTheLowestCard The End\n", GetTheLowestCard());
}

// Looks for a card with which to give the lead away and returns EMPTY_CARD if there is none. The
// end seat also calls it just to learn whether an exit exists before it takes a trick on purpose.
CardCode SkatAIPlay::GetRamschExitCard()
{
    const i32 contract = m_contract;
    AI_ASSERT(skatState->GetContract() == SKATCT_RAMSCH);
    (void)contract;
    const bool lowJack = Has(JACK, DIAMONDS) || Has(JACK, HEARTS);
    // A red jack goes first of all, but only while someone else may hold a higher one. With the
    // highest jack in hand the question is put off to the end, where particular jacks are checked.
    if (lowJack && !IHaveHighestCardInThisSuit(TRUMPS))
        return Say("GetLowestCountingTrumpAsExitCard\n", GetLowestCountingTrump());
    // Calls pick for each suit, held or not, so pick must return EMPTY_CARD for a suit it cannot
    // use. Among the cards offered, the one from the suit with the most cards left is kept.
    const auto mostLeft = [this](auto&& pick) {
        int best = 0;
        CardCode card = EMPTY_CARD;
        for (int suit : kSuits) {
            const CardCode c = pick(suit);
            if (c != EMPTY_CARD && (best == 0 || NumLeftInSuit(suit, false) > NumLeftInSuit(best, false))) {
                best = suit;
                card = c;
            }
        }
        return card;
    };
    const auto lowestLive = [this](int suit) { return IHaveLowestCardInThisSuit(suit) && IsSuitStillLive(suit, false); };
    CardCode c = mostLeft([&](int suit) { return CountIn(suit) == 1 && lowestLive(suit) ? Lowest(suit) : EMPTY_CARD; });
    if (c != EMPTY_CARD)
        return c;
    c = mostLeft([&](int suit) {
        if (!lowestLive(suit) || m_ai.IsDangerousRamschSuit(suit))
            return EMPTY_CARD;
        // The highest card that still ducks is led, not the lowest: from 7, 8 and ten with the 9
        // out this gives the 8 and keeps the 7 for another exit.
        const CardCode under = GetHighestCardLowerThanAllOpponents(suit);
        return GetRank(under) == ACEHIGH ? EMPTY_CARD : under;
    });
    if (c != EMPTY_CARD)
        return c;
    c = mostLeft([&](int suit) {
        const CardCode low = Lowest(suit);
        const bool small = Has(SEVEN, suit) || Has(EIGHT, suit) || Has(NINE, suit);
        const CardCode high = HighestOutstandingCard(suit);
        return small && IsSafeToLead(suit) && high != EMPTY_CARD && Strength(high) > Strength(low) ? low : EMPTY_CARD;
    });
    if (c != EMPTY_CARD)
        return Say("GetLowestCardInThisSuitAsExitCard\n", c);
    const auto outOther = [this](int jack) { return !IsPlayed(JACK, jack) && !Has(JACK, jack); };
    // A red jack gets here only together with the highest jack, so a definite higher jack must
    // still be out to take the trick. With the club and heart jacks held and the spade jack out,
    // the heart jack is led.
    if ((lowJack && outOther(SPADES)) || (Has(JACK, DIAMONDS) && outOther(HEARTS)))
        return Say("GetLowestCountingTrumpAsExitCard\n", GetLowestCountingTrump());
    return EMPTY_CARD;
}

// Throws a card when this seat cannot follow. Tens and aces from dangerous suits go first, then
// other cards from dangerous suits, and only then the highest count from any suit. With a
// dangerous lone king and an ace in a suit that is not dangerous, s1 and s2 are the king and s3
// the ace, so the king goes and the ace stays.
CardCode SkatAIPlay::GetRamschDiscard()
{
    CardCode s1 = EMPTY_CARD, s2 = EMPTY_CARD, s3 = EMPTY_CARD;
    for (int suit : kSuits) {
        if (CountIn(suit) == 0)
            continue;
        const CardCode high = Highest(suit);
        const bool dangerous = m_ai.IsDangerousRamschSuit(suit);
        if (dangerous && CountIn(suit) == 1 && NumLeftInSuit(suit, false) > 1 && (s1 == EMPTY_CARD || Points(high) > Points(s1)))
            s1 = high;
        if (dangerous && (s2 == EMPTY_CARD || Points(high) > Points(s2)))
            s2 = high;
        if (s3 == EMPTY_CARD || Points(high) > Points(s3))
            s3 = high;
    }
    for (CardCode c : {TenOrAce(s1) ? s1 : EMPTY_CARD, TenOrAce(s2) ? s2 : EMPTY_CARD, s1, s2, s3})
        if (c != EMPTY_CARD)
            return c;
    // Reached when no suit gave a card, that is when only jacks are left.
    return GetTheHighestCountingCard();
}

// Tries to take the trick from the seat that has won them all. beatRank is the rank to beat in the
// led suit, and middle tells whether another seat still plays afterwards. EMPTY_CARD comes back
// only when a jack was led and this seat's jacks are all lower; the caller then goes on with its
// normal rules.
CardCode SkatAIPlay::StopDurchmarsch(int beatRank, bool middle)
{
    const int winningPlayer = m_state.GetTrickWinner(1);
    AI_ASSERT(winningPlayer == skatState->GetLeader(0));
    const int ls = GetSuitOfLeadCard(true);
    if (ls != TRUMPS) {
        if (IAmVoid(ls))
            return middle && MyJacks() > 0 ? GetHighestJack() : GetTheLowestCard();
        if (!middle)
            AI_ASSERT(!MiddlemanTrumpedLead());
        // The led suit is not trumps here, so CanBeat comes down to holding a higher card of the
        // suit, which is just what GetCardBetween asserts. The limit of 100 means no upper limit.
        return CanBeat(ls, beatRank) ? GetCardBetween(ls, beatRank, 100) : GetLowestCardInThisSuit(ls);
    }
    // For a jack the suit printed on the card decides its strength, so GetSuit is used and not
    // GetSuitOfLeadCard, which gives TRUMPS.
    const int jackSuit = GetSuit(LeadCard());
    if (HasJackHigherThan(jackSuit))
        return GetTheLowestJackHigherThanThisSuit(jackSuit);
    return MyJacks() == 0 ? GetTheLowestCard() : EMPTY_CARD;
}

CardCode SkatAIPlay::GetPlayerPlaysMiddleInRamschGame()
{
    const int trumpSuit = m_trump;
    AI_ASSERT(trumpSuit == TRUMPS);
    const int ls = GetSuitOfLeadCard(true), lr = GetRankOfLeadCard();
    const int jackSuit = GetSuit(LeadCard());
    // With the highest jack in hand this seat can break the run whenever that jack is played, so
    // it keeps to the normal rules.
    if (DurchmarschThreat() && !IHaveHighestCardInThisSuit(TRUMPS)) {
        const CardCode stop = StopDurchmarsch(lr, true);
        if (stop != EMPTY_CARD)
            return stop;
    }
    if (ls == TRUMPS) {
        // Ducks with the highest jack that still loses, else risks the lowest, as the last seat
        // may yet beat it. On a heart jack, diamonds and clubs play the diamond; spades and clubs
        // play the spade.
        if (MyJacks() > 0)
            return HasJackLowerThan(jackSuit) ? GetHighestJackLowerThan(jackSuit) : GetLowestJack();
        return GetRamschDiscard();
    }
    if (IAmVoid(ls))
        return GetRamschDiscard();
    const int last = (m_leader + 2) % SKAT_NUM_PLAYERS;
    // Early on, a low lead in a dangerous suit is a chance to win cheaply and get rid of an
    // awkward card, provided that the last seat is not known to be void and the suit has enough
    // cards left.
    if (m_ai.IsDangerousRamschSuit(ls) && lr < TEN && !m_state.IsVoid(last, ls) && m_state.GetTrickNumber() < 6 &&
        NumLeftInSuit(ls, false) > CountIn(ls) + 1) {
        const CardCode c = GetLowestCardThatWins(ls, lr);
        if (c != EMPTY_CARD && !TenOrAce(c))
            return c;
    }
    // Since the suit is held, having no card below the lead means that each card held beats it, so
    // the second call finds one. On a 9, holding 7, 8 and king plays the 8; holding queen and ace
    // plays the queen.
    return HasCardBelow(ls, lr) ? GetCardBelow(ls, lr) : GetLowestCardThatWins(ls, lr);
}

CardCode SkatAIPlay::GetPlayerPlaysEndInRamschGame()
{
    const int ls = GetSuitOfLeadCard(true), lp = GetPointsOfLeadCard(), mp = GetPointsOfMiddleCard();
    const CardCode winning = WinningCard(), middle = MiddleCard();
    const int w = GetRank(winning);
    // If the middle seat has already beaten the leader, the run is broken and nothing needs to be
    // stopped.
    if (DurchmarschThreat() && !IHaveHighestCardInThisSuit(TRUMPS) && LeadCardBeatsMiddle()) {
        const CardCode stop = StopDurchmarsch(w, false);
        if (stop != EMPTY_CARD)
            return stop;
    }
    if (ls == TRUMPS) {
        // Unlike the middle seat, this one plays last: if it must win the trick, the highest jack
        // wins no more than the lowest and is gone afterwards.
        if (MyJacks() > 0)
            return HasJackLowerThan(GetSuit(winning)) ? GetHighestJackLowerThan(GetSuit(winning)) : GetHighestJack();
        return GetRamschDiscard();
    }
    const bool middleJack = GetRank(middle) == JACK;
    if (!IAmVoid(ls)) {
        // A jack has trumped the suit, so no card that follows can win and the highest one is shed
        // at no risk.
        if (middleJack)
            return GetMyHighestCardInThisSuit(ls);
        if (m_ai.IsDangerousRamschSuit(ls) && mp + lp < 5 && m_state.GetTrickNumber() < 6) {
            const CardCode c = GetLowestCardThatWins(ls, w);
            if (c != EMPTY_CARD && !TenOrAce(c))
                return c;
        }
        return HasCardBelow(ls, w) ? GetCardBelow(ls, w) : GetLowestCardInThisSuit(ls);
    }
    if (middleJack && HasJackLowerThan(GetSuit(middle)))
        return GetHighestJackLowerThan(GetSuit(middle));
    const CardCode c = GetRamschDiscard();
    // Taking the trick means leading to the next one, so it is done only when the trick is cheap,
    // no ten or ace could be thrown and an exit card exists. King and 9 make 4 points and pass;
    // king and queen make 7 and do not. Either half of the jack test means a jack is held.
    if (!TenOrAce(c) && mp + lp < 6 && GetRamschExitCard() != EMPTY_CARD &&
        (IHaveHighestCardInThisSuit(TRUMPS) || MyJacks() > 1))
        return GetHighestJack();
    return c;
}
