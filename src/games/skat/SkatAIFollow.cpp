// The computer player following in suit games and grands: playing second and playing last, as
// declarer or defender.
#include "games/skat/SkatAIPlay.h"

#include "games/skat/SkatState.h"
#include "base/Assert.h"

namespace {

constexpr const char* kSource = "card\\skatai";
#define AI_ASSERT(cond) VEK_ASSERT(cond, kSource)

// Seven, eight and nine count no points in Skat, so giving one away costs nothing in the trick.
bool IsLow(CardCode c) { return GetRank(c) == SEVEN || GetRank(c) == EIGHT || GetRank(c) == NINE; }
// EMPTY_CARD is ruled out before its rank is asked for.
bool IsJack(CardCode c) { return c != EMPTY_CARD && GetRank(c) == JACK; }

const char* const kLowestSingleton = "GetTheLowestSingleton or Lowest Card\n";

}  // namespace

// --- Playing second.

CardCode SkatAIPlay::GetSoloistPlaysMiddleInSuitGame()
{
    // The declarer plays between two opponents, so beating the lead is not enough: the choices
    // below turn on what the last player may still do. The branches take a trump lead, then
    // following suit, then being void.
    const int t = m_trump, ls = GetSuitOfLeadCard(true), lr = GetRankOfLeadCard(), lp = GetPointsOfLeadCard();
    if (ls == t) {
        if (IAmVoid(t))
            return GetTheLowestCard();
        // With no trumps behind, beating the lead wins the trick. A counting card can then be
        // brought home, while a led jack takes the cheapest higher jack.
        if (NextOpponentHasNone(t)) {
            if (lr == JACK)
                return HasJackHigherThan(GetSuit(LeadCard())) ? GetTheLowestJackHigherThanThisSuit(GetSuit(LeadCard()))
                                                              : GetLowestCountingTrump();
            return CanBeat(t, lr) ? GetMyHighestCountingCardInThisSuitHigherThanThisRank(t, lr) : GetLowestCountingTrump();
        }
        // A lead of ten points or more is an ace or ten, worth taking with a trump that cannot be
        // beaten.
        if (lp >= 10 && IHaveHighestCardInThisSuit(t))
            return GetTheLowestTrumpThatStillWins();
        // From a queen (3 points) upwards a jack is spent on the trick, but not the jack of clubs,
        // the top trump.
        const CardCode jack = GetLowestJack();
        if (lp >= 3 && jack != EMPTY_CARD && GetSuit(jack) != CLUBS)
            return Say("GetLowestJack\n", jack);
        return GetLowestCountingTrump();
    }
    if (!IAmVoid(ls)) {
        // Even the highest card of the suit loses to a ruff, so it is held back when the last
        // player is expected to trump.
        if (IHaveHighestCardInThisSuit(ls) && !NextOpponentRuffs(ls))
            return GetMyHighestCardInThisSuit(ls);
        if (m_skill >= 2 && CanBeat(ls, lr))
            return GetCardBetween(ls, lr, 100);
        return GetLowestCardInThisSuit(ls);
    }
    if (IAmVoid(t))
        return GetTheLowestCard();
    // A last player who still has the led suit must follow and cannot overtrump, so a counting
    // trump is brought home here. This is skipped when the top trump is held.
    if (!NextOpponentHasNone(ls) && !IHaveHighestCardInThisSuit(t))
        for (int rank : {ACEHIGH, TEN, KING})
            if (Has(rank, t))
                return Mine(rank, t);
    // A rich trick with a ruff threatened gets the highest trump, to make overtrumping as hard as
    // possible.
    if (lp >= 10 && NextOpponentRuffs(ls))
        return GetMyHighestCardInThisSuit(t);
    const CardCode low = GetTheLowestSingletonOrLowestCard();
    // The trick is let go when neither the lead, the best card still out, nor the discard is an
    // ace or ten.
    if (lp < 10 && Points(HighestOutstandingCard(ls)) < 10 && Points(low) < 10)
        return Say(kLowestSingleton, low);
    return GetLowestCardInThisSuit(t);
}

// The declarer plays last here, so the partner's card wins for certain only if it is the highest
// and the declarer has to follow. Points are added in that case; otherwise the trick is taken over
// or a cheap card is given.
CardCode SkatAIPlay::GetDefenderPlaysMiddleAndPartnerLedInSuitGame()
{
    Enter("GetDefenderPlaysMiddleAndPartnerLedInSuitGame\n");
    const int t = m_trump, ls = GetSuitOfLeadCard(true), lp = GetPointsOfLeadCard();
    if (ls == t && !IAmVoid(t)) {
        // The declarer could still beat this lead, so it is overtaken only with the top trump; a
        // lesser one would be wasted.
        if (!IsLeadCardHighest())
            return IHaveHighestCardInThisSuit(t) ? Say("GetTheLowestTrumpThatStillWins\n", GetTheLowestTrumpThatStillWins())
                                                 : Say("GetLowestCountingTrump\n", GetLowestCountingTrump());
        return Say("GetTheHighestCountingCardInThisSuit(trumpSuit)\n", GetTheHighestCountingCardInThisSuit(t));
    }
    if (ls == t)
        return IsLeadCardHighest() && DeclarerFollows(ls) ? Say("GetTheHighestCountingCard\n", GetTheHighestCountingCard())
                                                          : Say("GetTheLowestCard\n", GetTheLowestCard());
    if (!IAmVoid(ls)) {
        if (DeclarerFollows(ls) && (IsLeadCardHighest() || IHaveHighestCardInThisSuit(ls)))
            return Say("GetMyHighestCardInThisSuit(leadSuit)\n", GetMyHighestCardInThisSuit(ls));
        return Say("GetLowestCardInThisSuit(leadSuit)\n", GetLowestCardInThisSuit(ls));
    }
    if (IsLeadCardHighest() && DeclarerFollows(ls))
        return Say("GetTheHighestCountingCard\n", GetTheHighestCountingCard());
    const CardCode low = GetTheLowestSingletonOrLowestCard();
    // A holding of exactly four trumps is kept together while neither the trick nor the discard
    // reaches ten points.
    if (IAmVoid(t) || (CountMyTrumps() == 4 && lp < 10 && Points(low) < 10))
        return Say(kLowestSingleton, low);
    // A lead that cannot be beaten was dealt with above, so the partner's ten may still fall to
    // the ace. Trumping it wins because the declarer must follow; a jack is not spent on it.
    if (DeclarerFollows(ls) && lp == 10 && !DeclarerHasNone(ls)) {
        const CardCode high = GetTheHighestCountingCardInThisSuit(t);
        if (!IsJack(high))
            return Say("GetTheHighestCountingCardInThisSuit(trumpSuit)\n", high);
        const CardCode cheap = GetLowestCountingTrump();
        if (!IsJack(cheap))
            return Say("GetLowestCountingTrump()\n", cheap);
    }
    // The declarer may trump this rich trick, so the highest trump is put in first.
    if (lp > 9 && IHaveHighestCardInThisSuit(t) && !DeclarerFollows(ls))
        return Say("GetMyHighestCardInThisSuit(trumpSuit)\n", GetMyHighestCardInThisSuit(t));
    const CardCode cheap = GetLowestCountingTrump();
    // Throwing an ace or ten costs more than a cheap trump: with only a bare ace to discard, a
    // trump eight is played instead.
    if (Points(low) > 9 && Points(cheap) < 10)
        return cheap;
    return Say(kLowestSingleton, low);
}

// The partner plays last here. A trick that this hand cannot win may still be won by the partner,
// and several branches add points on that chance.
CardCode SkatAIPlay::GetDefenderPlaysMiddleHandAndSoloistLedInSuitGame()
{
    Enter("GetDefenderPlaysMiddleHandAndSoloistLedInSuitGame\n");
    const int t = m_trump, ls = GetSuitOfLeadCard(true), lr = GetRankOfLeadCard(), lp = GetPointsOfLeadCard();
    if (ls == t && IAmVoid(t)) {
        const int high = GetHighestOutstandingRank(t);
        // The partner may hold a trump above the lead. The jack is named separately because it
        // beats the other trumps whatever its rank number.
        if (lr != JACK && lp < 10 && !PartnerHasNone(t) && (high == JACK || high > lr))
            return Say("GetTheHighestCountingCard\n", GetTheHighestCountingUnsafeCard());
        return Say("GetTheLowestCard\n", GetTheLowestCard());
    }
    if (ls == t && lr == JACK) {
        const int jackSuit = GetSuit(LeadCard());
        if (!HasJackHigherThan(jackSuit))
            return Say("GetLowestCountingTrump\n", GetLowestCountingTrump());
        const CardCode cheap = GetLowestCountingTrump();
        // A trump without points is given up before a higher jack, which is kept for a later
        // trick.
        if (IsLow(cheap))
            return Say("GetLowestCountingTrump()\n", cheap);
        return Say("GetTheLowestJackHigherThanThisSuit(GetSuitOfLeadCard)\n", GetTheLowestJackHigherThanThisSuit(jackSuit));
    }
    if (ls == t) {
        if (!CanBeat(t, lr))
            return Say("GetLowestCountingTrump\n", GetLowestCountingTrump());
        if (IsLow(LeadCard()))
            return Say("GetHighestCountingUnsafeTrump()\n", GetHighestCountingUnsafeTrump());
        return Say("GetMyHighestCountingCardInThisSuitHigherThanThisRank(leadSuit, leadRank)\n",
                   GetMyHighestCountingCardInThisSuitHigherThanThisRank(t, lr));
    }
    if (IAmVoid(ls)) {
        const int high = GetHighestOutstandingRank(ls);
        // The lead is below ten points, so it is neither ace nor ten, and a ten still out would
        // beat it. That is why the ten is accepted here without comparing rank numbers.
        if (lp < 10 && !PartnerHasNone(ls) && (high == TEN || high > lr))
            return Say("GetTheHighestCountingCard\n", GetTheHighestCountingUnsafeCard());
        if (PartnerCanRuff(ls))
            return Say("GetTheHighestCountingCard\n", GetTheHighestCountingUnsafeCard());
        // By now the partner is not counted on, so a trick with an ace or ten is trumped: with a
        // counting trump if that is not a jack, else with the lowest.
        if (!IAmVoid(t) && lp > 9) {
            const CardCode c = GetTheHighestCountingCardInThisSuit(t);
            if (!IsJack(c))
                return Say("GetTheHighestCountingCardInThisSuit(trumpSuit)\n", c);
            return Say("GetLowestCardInThisSuit(trumpSuit, false)\n", GetLowestCardInThisSuit(t));
        }
        return Say(kLowestSingleton, GetTheLowestSingletonOrLowestCard());
    }
    // Besides the case where the lead cannot be beaten, the hand ducks a low lead when it has
    // exactly three cards of the suit, more than five are left and it has at least four trumps.
    if (!CanBeat(ls, lr) || (CountIn(ls) == 3 && NumLeftInSuit(ls, false) > 5 && CountMyTrumps() > 3 && IsLow(LeadCard())))
        return Say("GetLowestCardInThisSuit(leadSuit)\n", GetLowestCardInThisSuit(ls));
    return Say("GetMyHighestCardInThisSuit(leadSuit)\n", GetMyHighestCardInThisSuit(ls));
}

// In a grand the four jacks are the only trumps and are few, so this routine would rather discard
// than spend one on a trick without an ace or ten.
CardCode SkatAIPlay::GetSoloistPlaysMiddleInGrandGame()
{
    const int ls = GetSuitOfLeadCard(true), lr = GetRankOfLeadCard(), lp = GetPointsOfLeadCard();
    if (ls == TRUMPS) {
        if (IAmVoid(TRUMPS))
            return GetTheLowestCard();
        return IHaveHighestCardInThisSuit(TRUMPS) ? GetTheLowestTrumpThatStillWins() : GetLowestCountingTrump();
    }
    if (!IAmVoid(ls)) {
        // With OpenOrSchwarz the highest card is played even when a ruff is expected.
        if (OpenOrSchwarz() || (IHaveHighestCardInThisSuit(ls) && !NextOpponentRuffs(ls)))
            return GetMyHighestCardInThisSuit(ls);
        if (HasCardBetween(ls, lr, 100))
            return GetCardBetween(ls, lr, 100);
        return GetLowestCardInThisSuit(ls);
    }
    if (IAmVoid(TRUMPS))
        return GetTheLowestCard();
    // Neither the lead nor the best card still out in the suit is an ace or ten, so the trick is
    // not worth a jack.
    if (lp < 10 && Points(HighestOutstandingCard(ls)) < 10)
        return Say(kLowestSingleton, GetTheLowestSingletonOrLowestCard());
    // If the last player is not expected to trump, the lowest jack wins as well as a high one.
    if (!NextOpponentRuffs(ls))
        return GetLowestCardInThisSuit(TRUMPS);
    if (IHaveHighestCardInThisSuit(TRUMPS))
        return GetTheLowestTrumpThatStillWins();
    const CardCode low = GetTheLowestSingletonOrLowestCard();
    // A ruff is threatened and the top jack is missing, so a discard under ten points is preferred
    // to a jack that could be overtaken.
    if (Points(low) < 10)
        return Say(kLowestSingleton, low);
    return GetLowestCardInThisSuit(TRUMPS);
}

CardCode SkatAIPlay::GetDefenderPlaysMiddleAndSoloistLedInGrandGame()
{
    const int ls = GetSuitOfLeadCard(true), lp = GetPointsOfLeadCard();
    if (ls == TRUMPS) {
        const int jackSuit = GetSuit(LeadCard());
        if (HasJackHigherThan(jackSuit))
            return GetTheLowestJackHigherThanThisSuit(jackSuit);
        if (!IAmVoid(TRUMPS))
            return GetLowestCountingTrump();
        // Without a jack, points are added only if the partner may take the trick: a red jack was
        // led and the highest jack still out is black, which beats it.
        const int high = GetSuitOfHighestOutstandingJack();
        if (!PartnerHasNone(TRUMPS) && (jackSuit == DIAMONDS || jackSuit == HEARTS) && (high == CLUBS || high == SPADES) &&
            !OpenOrSchwarz())
            return GetTheHighestCountingUnsafeCard();
        return GetTheLowestCard();
    }
    const int lr = GetRankOfLeadCard();
    if (!IAmVoid(ls))
        return CanBeat(ls, lr) ? GetMyHighestCardInThisSuit(ls) : GetLowestCardInThisSuit(ls);
    // The lead is not the highest card left in the suit, so the partner may be able to beat it.
    if (lp < 10 && !PartnerHasNone(ls) && GetHighestOutstandingRank(ls) != lr && !OpenOrSchwarz())
        return GetTheHighestCountingUnsafeCard();
    if (PartnerCanRuff(ls) && !OpenOrSchwarz())
        return Say("GetTheHighestCountingCard\n", GetTheHighestCountingUnsafeCard());
    if (IAmVoid(TRUMPS))
        return Say(kLowestSingleton, GetTheLowestSingletonOrLowestCard());
    if (lp > 9)
        return GetLowestJack();
    // The trick holds less than ten points, so the jack is saved if a card without points can be
    // thrown. If the cheapest discard would cost points, the jack is played below.
    if (IsLow(GetTheLowestCard()) && !OpenOrSchwarz())
        return Say(kLowestSingleton, GetTheLowestSingletonOrLowestCard());
    return GetLowestJack();
}

// The declarer still has to play. Points go to the partner's lead when it is the highest and the
// declarer must follow; otherwise the hand tries to win the trick itself or gives its lowest card.
CardCode SkatAIPlay::GetDefenderPlaysMiddleAndPartnerLedInGrandGame()
{
    const int ls = GetSuitOfLeadCard(true), lp = GetPointsOfLeadCard();
    if (ls == TRUMPS) {
        if (!IAmVoid(TRUMPS))
            return IHaveHighestCardInThisSuit(TRUMPS) ? GetTheLowestTrumpThatStillWins() : GetLowestJack();
        return IsLeadCardHighest() ? GetTheHighestCountingCard() : GetTheLowestCard();
    }
    if (IAmVoid(ls)) {
        if (IsLeadCardHighest() && DeclarerFollows(ls))
            return GetTheHighestCountingCard();
        // The negated part means that the trick is worth ten or more, or that OpenOrSchwarz holds.
        // The declarer following suit means that the lowest jack cannot be overtaken.
        if (!IAmVoid(TRUMPS) && DeclarerFollows(ls) && !(lp < 10 && !OpenOrSchwarz()))
            return GetLowestJack();
        return Say(kLowestSingleton, GetTheLowestSingletonOrLowestCard());
    }
    if (IsLeadCardHighest() && DeclarerFollows(ls))
        return GetTheHighestCountingCardInThisSuit(ls);
    if (IHaveHighestCardInThisSuit(ls) && DeclarerFollows(ls))
        return GetMyHighestCardInThisSuit(ls);
    return GetLowestCardInThisSuit(ls);
}

// --- Playing last.

bool SkatAIPlay::KeepAce(bool grand, bool partnerLed)
{
    // Tells a defender playing last to hold back the ace and play the other of two cards, hoping
    // to catch the ten later. With ace and king in hand, and a queen and an eight on the table,
    // the trick holds 3 points and the ace can wait.
    const int ls = GetSuitOfLeadCard(true);
    // More than this many cards of the suit must be left, so that the ten has a fair chance to
    // appear in a later round: at least six, or seven when the partner led in a grand.
    const int left = partnerLed && grand ? 6 : 5;
    if (m_skill != 3 || GetRank(Highest(ls)) != ACEHIGH || CountIn(ls) != 2 || Has(TEN, ls) ||
        NumLeftInSuit(ls, true) <= left || !DeclarerFollows(ls) || IsPlayed(TEN, ls) ||
        GetPointsOfMiddleCard() + GetPointsOfLeadCard() >= 10)
        return false;
    // The remaining conditions apply to grands alone.
    if (!grand)
        return true;
    if (OpenOrSchwarz() || (partnerLed && GetRank(MiddleCard()) == TEN))
        return false;
    Log("GetTheSecondHighestCardInThisSuit(leadSuit)\n");
    return true;
}

// Nobody plays after the declarer here, so any card that beats the present winner takes the trick.
// The routine can therefore win with its most valuable card that is high enough, instead of its
// strongest.
CardCode SkatAIPlay::GetSoloistPlaysEndInASuitGame()
{
    Enter("GetSoloistPlaysEndInASuitGame\n");
    const int t = m_trump, ls = GetSuitOfLeadCard(true), lp = GetPointsOfLeadCard(), mp = GetPointsOfMiddleCard();
    const CardCode winning = WinningCard();
    const int w = GetRank(winning);
    if (ls == t) {
        if (IAmVoid(t))
            return Say("GetTheLowestCard\n", GetTheLowestCard());
        // Jacks share one rank and are ordered by suit, so they need their own comparison.
        if (w == JACK) {
            if (HasJackHigherThan(GetSuit(winning)))
                return Say("GetTheLowestJackHigherThanThisSuit(winningSuit)\n",
                           GetTheLowestJackHigherThanThisSuit(GetSuit(winning)));
            return Say("GetLowestCountingTrump\n", GetLowestCountingTrump());
        }
        if (CanBeat(t, w))
            return Say("GetMyHighestCountingCardInThisSuitHigherThanThisRank(trumpSuit, GetHighestRankPlayed())\n",
                       GetMyHighestCountingCardInThisSuitHigherThanThisRank(t, w));
        return Say("GetLowestCountingTrump\n", GetLowestCountingTrump());
    }
    if (!IAmVoid(ls)) {
        // The lead has been trumped and this hand must follow suit, so it cannot win and gives its
        // lowest card.
        if (MiddlemanTrumpedLead())
            return GetLowestCardInThisSuit(ls);
        if (CanBeat(ls, w)) {
            // The ten is still out and the trick is under ten points, so the ace waits for a
            // richer one. A trick of king and nine, 4 points, is let go this way.
            if (m_skill == 3 && Has(ACEHIGH, ls) && !Has(TEN, ls) && !IsPlayed(TEN, ls) && mp + lp < 10)
                return Say("Trying to get the Ten with my Ace later, GetLowestCardInThisSuit(leadSuit)\n",
                           GetLowestCardInThisSuit(ls));
            return Say("GetMyHighestCardInThisSuit(leadSuit)\n", GetMyHighestCardInThisSuit(ls));
        }
        return Say("GetLowestCardInThisSuit(leadSuit)\n", GetLowestCardInThisSuit(ls));
    }
    if (IAmVoid(t))
        return Say("GetTheLowestCard\n", GetTheLowestCard());
    const CardCode middle = MiddleCard();
    const bool trumped = IsTrumpCard(middle);
    // A queen and an eight make 3 points, which is not worth a trump if a card without points can
    // be thrown. A king alone reaches 4 and goes on to the trumping rules below.
    if (mp + lp < 4 && !trumped) {
        const CardCode low = GetTheLowestCard();
        if (IsLow(low))
            return Say("GetTheLowestCard\n", low);
        return Say("GetHighestCountingUnsafeTrump\n", GetHighestCountingUnsafeTrump());
    }
    // The middle player has trumped, so a trump is useful only if it goes higher; otherwise the
    // hand discards.
    if (trumped && GetRank(middle) != JACK) {
        if (CanBeat(t, GetRank(middle)))
            return Say("GetMyHighestCountingCardInThisSuitHigherThanThisRank(trumpSuit, GetRankOfMiddleCard())\n",
                       GetMyHighestCountingCardInThisSuitHigherThanThisRank(t, GetRankOfMiddleCard()));
        return Say(kLowestSingleton, GetTheLowestSingletonOrLowestCard());
    }
    if (trumped) {
        if (HasJackHigherThan(GetSuit(middle)))
            return Say("GetTheLowestJackHigherThanThisSuit(GetSuitOfMiddleCard)\n",
                       GetTheLowestJackHigherThanThisSuit(GetSuit(middle)));
        return Say("GetLowestCountingTrump\n", GetLowestCountingTrump());
    }
    // Any trump wins by now. The cheapest is used if there is no trump ace or ten to bring home,
    // or if the top trump and the jack count leave little to fear for them later.
    if ((IHaveHighestCardInThisSuit(t) && MyJacks() + 1 > HowManyJacksLeft()) || (!Has(ACEHIGH, t) && !Has(TEN, t)))
        return Say("GetLowestCountingTrump\n", GetLowestCountingTrump());
    return GetTheHighestCountingCardInThisSuit(t);
}

// The partner has already played, so it is known who holds the trick. If it is the partner, points
// are added; if it is the declarer, the hand tries to beat the lead.
CardCode SkatAIPlay::GetDefenderPlaysEndAndSoloistLedInASuitGame()
{
    Enter("GetDefenderPlaysEndAndSoloistLedInASuitGame\n");
    const int t = m_trump, ls = GetSuitOfLeadCard(true), lr = GetRankOfLeadCard(), lp = GetPointsOfLeadCard(),
              mp = GetPointsOfMiddleCard();
    const bool partnerWinning = !LeadCardBeatsMiddle();
    const int w = GetHighestRankPlayed();
    if (ls == t && !IAmVoid(t)) {
        if (partnerWinning)
            return Say("GetHighestCountingUnsafeTrump\n", GetHighestCountingUnsafeTrump());
        // The partner is not winning, so the jack to beat must be the declarer's lead, even if the
        // partner played a jack too.
        if (w == JACK) {
            const int jackSuit = GetSuit(LeadCard());
            if (HasJackHigherThan(jackSuit))
                return Say("GetTheLowestJackHigherThanThisSuit(GetSuitOfLeadCard(false))\n",
                           GetTheLowestJackHigherThanThisSuit(jackSuit));
            return Say("GetLowestCountingTrump\n", GetLowestCountingTrump());
        }
        if (CanBeat(t, w))
            return Say("GetMyHighestCountingCardInThisSuitHigherThanThisRank(trumpSuit, GetHighestRankPlayed())\n",
                       GetMyHighestCountingCardInThisSuitHigherThanThisRank(t, w));
        return Say("GetLowestCountingTrump\n", GetLowestCountingTrump());
    }
    if (ls == t)
        return partnerWinning ? Say("GetTheHighestCountingUnsafeCard\n", GetTheHighestCountingUnsafeCard())
                              : Say("GetTheLowestCard\n", GetTheLowestCard());
    if (!IAmVoid(ls)) {
        if (partnerWinning)
            return Say("GetTheHighestCountingCardInThisSuit(leadSuit)\n", GetTheHighestCountingCardInThisSuit(ls));
        if (!CanBeat(ls, lr))
            return Say("GetLowestCardInThisSuit(leadSuit)\n", GetLowestCardInThisSuit(ls));
        // Beating the lead is possible, but KeepAce may prefer to save the ace for the ten.
        if (KeepAce(false, false))
            return GetLowestCardInThisSuit(ls);
        return Say("GetTheHighestCountingCardInThisSuit(leadSuit)\n", GetTheHighestCountingCardInThisSuit(ls));
    }
    if (partnerWinning)
        return Say("GetTheHighestCountingUnsafeCard\n", GetTheHighestCountingUnsafeCard());
    // Up to 4 points, such as a king and a nine, are left to the declarer when a card without
    // points can be thrown. From 5 points on the trick is trumped.
    if (IAmVoid(t) || (lp + mp < 5 && IsLow(GetTheLowestCard())))
        return Say(kLowestSingleton, GetTheLowestSingletonOrLowestCard());
    return Say("GetHighestCountingUnsafeTrump\n", GetHighestCountingUnsafeTrump());
}

// The declarer sits in the middle, so the cards to beat are the declarer's, not the lead. The same
// split applies throughout: add points when the partner's lead still wins, otherwise overtake
// cheaply or give little.
CardCode SkatAIPlay::GetDefenderPlaysEndAndPartnerLedInASuitGame()
{
    Enter("GetDefenderPlaysEndAndPartnerLedInASuitGame\n");
    const int t = m_trump, ls = GetSuitOfLeadCard(true), lp = GetPointsOfLeadCard(), mp = GetPointsOfMiddleCard();
    const bool declarerWinning = !LeadCardBeatsMiddle();
    const CardCode middle = MiddleCard();
    const int w = GetHighestRankPlayed(), mr = GetRank(middle);
    if (ls == t && !IAmVoid(t)) {
        if (declarerWinning) {
            if (mr == JACK) {
                if (HasJackHigherThan(GetSuit(middle)))
                    return Say("GetTheLowestJackHigherThanThisSuit(GetSuitOfMiddleCard\n",
                               GetTheLowestJackHigherThanThisSuit(GetSuit(middle)));
                return Say("GetLowestCountingTrump\n", GetLowestCountingTrump());
            }
            if (CanBeat(t, w))
                return Say("GetMyHighestCountingCardInThisSuitHigherThanThisRank(trumpSuit, GetHighestRankPlayed())\n",
                           GetMyHighestCountingCardInThisSuitHigherThanThisRank(t, w));
            return Say("GetLowestCountingTrump\n", GetLowestCountingTrump());
        }
        // A trump worth less than 3 points is a jack or a blank card. Since the partner wins
        // anyway, the lowest trump is given instead of a jack.
        if (Points(GetHighestCountingUnsafeTrump()) < 3)
            return Say("GetLowestCardInThisSuit(leadSuit, false)\n", GetLowestCardInThisSuit(t));
        return Say("GetHighestCountingUnsafeTrump\n", GetHighestCountingUnsafeTrump());
    }
    if (ls == t)
        return declarerWinning ? Say("GetTheLowestCard\n", GetTheLowestCard())
                               : Say("GetTheHighestCountingUnsafeCard\n", GetTheHighestCountingUnsafeCard());
    const bool trumped = IsTrumpCard(middle);
    if (!IAmVoid(ls)) {
        if (!declarerWinning)
            return Say("GetTheHighestCountingCardInThisSuit(leadSuit)\n", GetTheHighestCountingCardInThisSuit(ls));
        // A declarer who trumped cannot be beaten by following suit.
        if (trumped || !CanBeat(ls, mr))
            return Say("GetLowestCardInThisSuit(leadSuit)\n", GetLowestCardInThisSuit(ls));
        if (KeepAce(false, true))
            return GetLowestCardInThisSuit(ls);
        return Say("GetTheHighestCountingCardInThisSuit(leadSuit)\n", GetTheHighestCountingCardInThisSuit(ls));
    }
    if (!declarerWinning)
        return Say("GetTheHighestCountingUnsafeCard\n", GetTheHighestCountingUnsafeCard());
    if (IAmVoid(t))
        return Say(kLowestSingleton, GetTheLowestSingletonOrLowestCard());
    // The declarer's trump has to be beaten by jack suit or by rank. If that fails, a trump would
    // be lost with the trick, so the hand discards.
    if (trumped) {
        if (mr == JACK && HasJackHigherThan(GetSuit(middle)))
            return Say("GetTheLowestJackHigherThanThisSuit(GetSuitOfMiddleCard)\n",
                       GetTheLowestJackHigherThanThisSuit(GetSuit(middle)));
        if (mr != JACK && CanBeat(t, mr))
            return Say("GetMyHighestCountingCardInThisSuitHigherThanThisRank(trumpSuit, GetRankOfMiddleCard())\n",
                       GetMyHighestCountingCardInThisSuitHigherThanThisRank(t, GetRankOfMiddleCard()));
        return Say(kLowestSingleton, GetTheLowestSingletonOrLowestCard());
    }
    const CardCode unsafe = GetHighestCountingUnsafeTrump();
    // The lead is not trumped, so playing last this trump wins, and it brings its own 3 or more
    // points with it.
    if (Points(unsafe) >= 3)
        return Say("GetHighestCountingUnsafeTrump\n", unsafe);
    // Without such a trump the lowest one is spent only if the trick holds at least 3 points.
    if (mp + lp > 2)
        return Say("GetLowestCardInThisSuit(trumpSuit, false)\n", GetLowestCardInThisSuit(t));
    return Say(kLowestSingleton, GetTheLowestSingletonOrLowestCard());
}

CardCode SkatAIPlay::GetSoloistPlaysEndInAGrandGame()
{
    const int trumpSuit = m_trump;
    // The rules below name TRUMPS directly, so they hold only while the jacks are the trump suit.
    AI_ASSERT(trumpSuit == TRUMPS);
    const int ls = GetSuitOfLeadCard(true), lp = GetPointsOfLeadCard(), mp = GetPointsOfMiddleCard();
    const CardCode winning = WinningCard(), middle = MiddleCard();
    if (ls == TRUMPS) {
        if (IAmVoid(TRUMPS))
            return GetTheLowestCard();
        return HasJackHigherThan(GetSuit(winning)) ? GetTheLowestJackHigherThanThisSuit(GetSuit(winning))
                                                   : GetLowestCountingTrump();
    }
    if (!IAmVoid(ls)) {
        // A jack in the middle has trumped the lead, and a card of the led suit cannot win against
        // it.
        if (IsJack(middle) || !CanBeat(ls, GetRank(winning)))
            return GetLowestCardInThisSuit(ls);
        if (m_skill == 3 && IsPlayed(ACEHIGH, ls) && !Has(TEN, ls) && !IsPlayed(TEN, ls) && mp + lp < 10 && !OpenOrSchwarz())
            return GetLowestCardInThisSuit(ls);
        return GetMyHighestCardInThisSuit(ls);
    }
    if (IAmVoid(TRUMPS))
        return GetTheLowestCard();
    // Four points or fewer are not worth a jack, unless OpenOrSchwarz holds.
    if (mp + lp < 5 && !OpenOrSchwarz())
        return Say(kLowestSingleton, GetTheLowestSingletonOrLowestCard());
    // No jack has been played, so the lowest one wins from last seat.
    if (!IsJack(middle))
        return GetLowestCountingTrump();
    if (HasJackHigherThan(GetSuit(middle)))
        return Say("GetHighestCountingUnsafeTrump\n", GetTheLowestJackHigherThanThisSuit(GetSuit(middle)));
    return Say(kLowestSingleton, GetTheLowestSingletonOrLowestCard());
}

// The order of tests is to follow suit, then help a winning partner, and only then consider a
// jack. The jack is the scarce card, so it goes last.
CardCode SkatAIPlay::GetDefenderPlaysEndAndSoloistLedInAGrandGame()
{
    const int ls = GetSuitOfLeadCard(true), lr = GetRankOfLeadCard(), lp = GetPointsOfLeadCard(),
              mp = GetPointsOfMiddleCard();
    const bool partnerWinning = !LeadCardBeatsMiddle();
    if (ls == TRUMPS) {
        if (!IAmVoid(TRUMPS)) {
            const int jackSuit = GetSuit(LeadCard());
            // If the partner already wins, or the led jack cannot be beaten, a higher jack would
            // be wasted.
            if (partnerWinning || !HasJackHigherThan(jackSuit))
                return GetLowestCountingTrump();
            return GetTheLowestJackHigherThanThisSuit(jackSuit);
        }
        return partnerWinning ? GetTheHighestCountingUnsafeCard() : Say(kLowestSingleton, GetTheLowestSingletonOrLowestCard());
    }
    if (!IAmVoid(ls)) {
        if (partnerWinning)
            return GetTheHighestCountingCardInThisSuit(ls);
        if (!CanBeat(ls, lr) || KeepAce(true, false))
            return GetLowestCardInThisSuit(ls);
        return GetTheHighestCountingCardInThisSuit(ls);
    }
    if (partnerWinning)
        return GetTheHighestCountingUnsafeCard();
    const CardCode low = GetTheLowestSingletonOrLowestCard();
    // The jack is saved when the trick is under 5 points and the discard is neither ace nor ten.
    // If only an ace or ten could be thrown, the jack is played even on an empty trick.
    if (IAmVoid(TRUMPS) || (lp + mp < 5 && Points(low) < 10))
        return Say(kLowestSingleton, low);
    return GetLowestCountingTrump();
}

// The declarer's card is in the middle, so it is the one compared throughout, by suit when it is a
// jack and by rank otherwise.
CardCode SkatAIPlay::GetDefenderPlaysEndAndPartnerLedInAGrandGame()
{
    const int ls = GetSuitOfLeadCard(true), lp = GetPointsOfLeadCard(), mp = GetPointsOfMiddleCard();
    const bool declarerWinning = !LeadCardBeatsMiddle();
    const CardCode middle = MiddleCard();
    if (ls == TRUMPS) {
        if (!IAmVoid(TRUMPS)) {
            if (declarerWinning && HasJackHigherThan(GetSuit(middle)))
                return GetTheLowestJackHigherThanThisSuit(GetSuit(middle));
            return GetLowestCountingTrump();
        }
        return declarerWinning ? GetTheLowestCard() : GetTheHighestCountingUnsafeCard();
    }
    if (!IAmVoid(ls)) {
        if (!declarerWinning)
            return GetTheHighestCountingCardInThisSuit(ls);
        // The lowest card is given in three cases: the declarer trumped, the declarer's card is
        // too high, or the ace is better kept back.
        if (IsJack(middle) || !CanBeat(ls, GetRank(middle)) || KeepAce(true, true))
            return GetLowestCardInThisSuit(ls);
        return GetTheHighestCountingCardInThisSuit(ls);
    }
    if (!declarerWinning)
        return GetTheHighestCountingUnsafeCard();
    if (IAmVoid(TRUMPS))
        return Say(kLowestSingleton, GetTheLowestSingletonOrLowestCard());
    if (IsJack(middle)) {
        // Only a higher jack can take a trick already trumped by a jack; a lower one would be
        // thrown away.
        if (HasJackHigherThan(GetSuit(middle)))
            return GetTheLowestJackHigherThanThisSuit(GetSuit(middle));
        return Say(kLowestSingleton, GetTheLowestSingletonOrLowestCard());
    }
    const CardCode low = GetTheLowestSingletonOrLowestCard();
    if (lp + mp < 5 && Points(low) < 10)
        return Say(kLowestSingleton, low);
    // The middle card is not a jack here, so the lowest jack is enough to win.
    return GetLowestJack();
}
