// The computer player in Null: the declarer stays under every winning card, the defenders try to
// make him win a trick; with an open declarer they read his hand.
#include "games/skat/SkatAIPlay.h"

#include "games/skat/SkatState.h"
#include "base/Assert.h"

namespace {

// Chooses the card to play in Null, with separate methods for leading, playing second and playing
// last, and for declarer and defenders. The following methods test for a void first and pass it to
// NullVoidDiscard; otherwise they go under the card that matters or give up a card of the led
// suit. In open games the rank lists of the three hands are compared by index, which needs them
// sorted lowest first. Each lead method is a list of patterns in order of preference, ending with
// the lowest card.
constexpr const char* kSource = "card\\skatai";
#define AI_ASSERT(cond) VEK_ASSERT(cond, kSource)
constexpr int kSuits[4] = {CLUBS, DIAMONDS, HEARTS, SPADES};

int Nth(const std::vector<int>& ranks, size_t k) { return k < ranks.size() ? ranks[k] : 100; }

}  // namespace

// Follows the run up from the seven, no further than the nine: 7 8 10 gives EIGHT and 7 8 9 10
// gives NINE. A suit without the seven gives 0, which compares below the real ranks.
int SkatAIPlay::LowRunTop(int suit) const
{
    if (!Has(SEVEN, suit))
        return 0;
    if (!Has(EIGHT, suit))
        return SEVEN;
    return Has(NINE, suit) ? NINE : EIGHT;
}

// --- Leading.

CardCode SkatAIPlay::GetSoloistLeadInNullGame()
{
    const bool open = m_state.IsOpenAnnounced();
    for (int suit : kSuits) {
        // A lone low card is worth leading while others may still have the suit and a card above
        // the eight is out.
        if (CountIn(suit) != 1 || NumLeftInSuit(suit, true) <= 1 || GetHighestOutstandingRank(suit) <= EIGHT)
            continue;
        if (Has(EIGHT, suit))
            return Mine(EIGHT, suit);
        if (open && Has(NINE, suit))
            return Mine(NINE, suit);
    }
    // From exactly seven and nine the nine goes first, which keeps the seven to stay under a later
    // round.
    if (open)
        for (int suit : kSuits)
            if (CountIn(suit) == 2 && Has(SEVEN, suit) && Has(NINE, suit) && GetHighestOutstandingRank(suit) > NINE)
                return Mine(NINE, suit);
    int best = 0;
    // The longest reach of the low run wins, the first suit on a tie. With six or more cards here
    // at most two of the suit's eight are elsewhere, so such a suit is passed over.
    for (int suit : kSuits)
        if (CountIn(suit) < 6 && LowRunTop(suit) >= EIGHT && (best == 0 || LowRunTop(suit) > LowRunTop(best)))
            best = suit;
    // The best run alone is tested; if its suit is not live, the search goes on with a lone seven
    // and not with the next best run.
    if (best != 0 && IsSuitStillLive(best, true))
        return Mine(LowRunTop(best), best);
    for (int suit : kSuits)
        if (CountIn(suit) == 1 && Has(SEVEN, suit) && NumLeftInSuit(suit, true) > 1 && GetHighestOutstandingRank(suit) > SEVEN)
            return Mine(SEVEN, suit);
    for (int suit : kSuits)
        if (CountIn(suit) < 4 && Has(SEVEN, suit) && Has(NINE, suit) && GetHighestOutstandingRank(suit) > NINE)
            return Mine(NINE, suit);
    return GetTheLowestCard();
}

CardCode SkatAIPlay::GetDefenderLeadInNullGame()
{
    // Looks for a card before calling accept, so the conditions are asked about suits the seat
    // holds. The lowest rank wins, the earlier suit on a tie.
    const auto lowestOf = [this](auto&& accept) {
        CardCode best = EMPTY_CARD;
        for (int suit : kSuits) {
            const CardCode low = Lowest(suit);
            if (low != EMPTY_CARD && accept(suit) && (best == EMPTY_CARD || GetRank(low) < GetRank(best)))
                best = low;
        }
        return best;
    };
    // The four candidates are worked out before the loop takes the first real card, so their order
    // is the preference: a suit of up to three cards that the declarer may hold, a lone card, a
    // suit of up to two, then any suit he may hold.
    for (CardCode c : {lowestOf([this](int s) { return CountIn(s) < 4 && !DeclarerHasNone(s, true); }),
                       lowestOf([this](int s) { return CountIn(s) == 1; }),
                       lowestOf([this](int s) { return CountIn(s) <= 2; }),
                       lowestOf([this](int s) { return !DeclarerHasNone(s, true); })})
        if (c != EMPTY_CARD)
            return c;
    return GetTheLowestCard();
}

CardCode SkatAIPlay::GetDefenderLeadInOpenNullGame()
{
    const bool partnerLast = PartnerPlaysLast(), partnerSecond = PartnerPlaysSecond();
    // The rules form the outer loop, so a suit that passes an earlier rule is led before one that
    // passes a later rule, wherever it stands in kSuits.
    for (int rule = 1; rule <= 4; ++rule) {
        for (int suit : kSuits) {
            const std::vector<int> mine = MyRanks(suit), d = DeclarerRanks(suit), mate = PartnerRanks(suit);
            if (mine.empty() || d.empty())
                continue;
            bool yes = false;
            switch (rule) {
            case 1: yes = mine[0] < d[0] && (mate.empty() || mate[0] < d[0]); break;
            case 2:
                if (mine.size() > 1 && d.size() > 1) {
                    // The partner's card that counts depends on his place, and 100 makes the rule
                    // fail. With 7 and 10 here against 8 and king, and a lone nine at a partner
                    // who plays last, 10 and 9 are both under the king and the suit is led.
                    const int meets = partnerLast && !mate.empty() ? mate[0] : partnerSecond && mate.size() > 1 ? mate[1] : 100;
                    yes = mine[1] < d[1] && meets < d[1];
                }
                break;
            case 3:
                if (mine.size() > 2 && d.size() > 2) {
                    const int meets = partnerLast && mate.size() > 1 ? mate[1] : partnerSecond && mate.size() > 2 ? mate[2] : 100;
                    yes = mine[2] < d[2] && meets < d[2];
                }
                break;
            default: yes = mine.size() > 3 && d.size() > 3 && mine[3] < d[3]; break;
            }
            if (yes)
                return GetLowestCardInThisSuit(suit);
        }
    }
    // The partner lacks this suit and can throw off a card, while the declarer still has to
    // follow.
    for (int suit : kSuits)
        if (!MyRanks(suit).empty() && !DeclarerRanks(suit).empty() && PartnerRanks(suit).empty())
            return GetMyHighestCardInThisSuit(suit);
    for (int suit : kSuits)
        if (CountIn(suit) == 1)
            return Highest(suit);
    return GetTheLowestCard();
}

// --- Following.

CardCode SkatAIPlay::NullVoidDiscard(bool declarer)
{
    // EMPTY_CARD from the role's own search means that no suit stood out, and the highest counting
    // card goes instead.
    const CardCode c = declarer ? GetSoloistNullDiscard() : GetDefenderNullDiscard();
    return c != EMPTY_CARD ? c : GetTheHighestCountingCard();
}

CardCode SkatAIPlay::GetSoloistPlaysMiddleInNullGame()
{
    const int ls = GetSuitOfLeadCard(true), lr = GetRankOfLeadCard();
    if (IAmVoid(ls))
        return NullVoidDiscard(true);
    // If the lead cannot be ducked, the lowest card leaves the last player the most room to go
    // above it.
    return HasCardBelow(ls, lr) ? GetCardBelow(ls, lr) : GetLowestCardInThisSuit(ls);
}

CardCode SkatAIPlay::GetDefenderPlaysMiddleAndPartnerLedInNullGame()
{
    const int ls = GetSuitOfLeadCard(true), lr = GetRankOfLeadCard();
    if (IAmVoid(ls))
        return NullVoidDiscard(false);
    const bool open = m_state.IsOpenAnnounced();
    const std::vector<int> d = DeclarerRanks(ls);
    if (!HasCardBelow(ls, lr) || DeclarerHasNone(ls, true)) {
        if (!open || d.empty())
            return !HasCardBelow(ls, JACK) || lr > TEN ? GetMyHighestCardInThisSuit(ls) : GetLowestCardInThisSuit(ls);
        // With the eight led, nine and king here and the jack as his lowest, the nine stays under
        // the jack and the declarer must win. If his lowest is not above the lead he can duck
        // anyway, so the high card goes.
        return !HasCardBelow(ls, d[0]) || d[0] <= lr ? GetMyHighestCardInThisSuit(ls) : GetLowestCardInThisSuit(ls);
    }
    if (!open)
        return GetCardBelow(ls, lr);
    // His cards all lie above the lead, so he has to take the trick as long as this seat stays
    // below it.
    if (!d.empty() && lr < d[0]) {
        const CardCode below = GetCardBelow(ls, lr);
        if (below != EMPTY_CARD)
            return below;
    }
    return GetMyHighestCardInThisSuit(ls);
}

CardCode SkatAIPlay::GetDefenderPlaysMiddleAndSoloistLedInNullGame()
{
    const int ls = GetSuitOfLeadCard(true), lr = GetRankOfLeadCard();
    if (IAmVoid(ls))
        return NullVoidDiscard(false);
    const std::vector<int> mate = PartnerRanks(ls);
    if (!HasCardBelow(ls, lr) || (m_state.IsOpenAnnounced() && !mate.empty() && mate[0] <= lr))
        return GetMyHighestCardInThisSuit(ls);
    return GetCardBelow(ls, lr);
}

CardCode SkatAIPlay::GetSoloistPlaysEndInANullGame()
{
    // The card to stay under is the one winning so far: a king played on a led nine lets the
    // declarer get rid of a queen.
    const int ls = GetSuitOfLeadCard(true), w = GetHighestRankPlayed();
    if (IAmVoid(ls))
        return NullVoidDiscard(true);
    return HasCardBelow(ls, w) ? GetCardBelow(ls, w) : GetLowestCardInThisSuit(ls);
}

CardCode SkatAIPlay::GetDefenderPlaysEndAndPartnerLedInANullGame()
{
    const int ls = GetSuitOfLeadCard(true);
    if (IAmVoid(ls))
        return NullVoidDiscard(false);
    const int mr = GetRankOfMiddleCard();
    // The middle card is the declarer's. If it is winning, a lower card leaves him the trick;
    // otherwise the trick is not his and a high card can be spent.
    if (!LeadCardBeatsMiddle() && HasCardBelow(ls, mr))
        return GetCardBelow(ls, mr);
    return GetMyHighestCardInThisSuit(ls);
}

CardCode SkatAIPlay::GetDefenderPlaysEndAndSoloistLedInANullGame()
{
    const int ls = GetSuitOfLeadCard(true), lr = GetRankOfLeadCard();
    if (IAmVoid(ls))
        return NullVoidDiscard(false);
    // Here the lead is the declarer's, so it is worth staying below just while the partner has not
    // overtaken it.
    if (LeadCardBeatsMiddle() && HasCardBelow(ls, lr))
        return GetCardBelow(ls, lr);
    return GetMyHighestCardInThisSuit(ls);
}

CardCode SkatAIPlay::GetSoloistNullDiscard()
{
    AI_ASSERT(m_me == skatState->GetDeclarer());
    CardCode chosen = EMPTY_CARD;
    for (int suit : kSuits) {
        const int n = CountIn(suit);
        if (n == 0 || !IsSuitStillLive(suit, true))
            continue;
        const CardCode top = Highest(suit);
        // The count includes the seat's own lower cards, so the limits grow with the length: more
        // than 2 for two cards and more than 3 for three both mean at least two lower cards
        // elsewhere.
        const int below = CountOutstandingBelow(suit, GetRank(top));
        // A lone card replaces an earlier choice, so the last one that fits wins; a suit of two or
        // three is taken just while nothing is chosen.
        if (n == 1) {
            if (below > 1 || (below >= 1 && IHaveHighestCardInThisSuit(suit)))
                chosen = top;
        } else if (chosen == EMPTY_CARD && ((n == 2 && below > 2) || (n == 3 && below > 3))) {
            chosen = top;
        }
    }
    return chosen;
}

CardCode SkatAIPlay::GetDefenderNullDiscard()
{
    AI_ASSERT(m_me != skatState->GetDeclarer());
    if (m_state.IsOpenAnnounced()) {
        for (int suit : kSuits) {
            const std::vector<int> d = DeclarerRanks(suit), mate = PartnerRanks(suit);
            if (CountIn(suit) != 1 || d.empty() || CountOutstandingBelow(suit, GetRank(Highest(suit))) < 2)
                continue;
            // The partner must be able to go under the declarer's lowest or second lowest card, as
            // with an eight against his nine. The size tests come before the indexing.
            if ((!mate.empty() && mate[0] < d[0]) || (mate.size() > 1 && d.size() > 1 && mate[1] < d[1]))
                return Highest(suit);
        }
        for (int suit : kSuits) {
            const std::vector<int> d = DeclarerRanks(suit), mate = PartnerRanks(suit);
            if (CountIn(suit) == 2 && mate.size() > 1 && d.size() > 1 && Nth(mate, 1) < Nth(d, 1))
                return GetMyHighestCardInThisSuit(suit);
        }
    }
    // Reached in closed games and when the open hand offers nothing. Both loops ask for at least
    // three lower cards elsewhere: more than 2 under a lone card, more than 3 under the higher of
    // two, where one is the seat's own.
    for (int suit : kSuits)
        if (CountIn(suit) == 1 && CountOutstandingBelow(suit, GetRank(Highest(suit))) > 2)
            return Highest(suit);
    for (int suit : kSuits)
        if (CountIn(suit) == 2 && CountOutstandingBelow(suit, GetRank(Highest(suit))) > 3)
            return Highest(suit);
    return EMPTY_CARD;
}
