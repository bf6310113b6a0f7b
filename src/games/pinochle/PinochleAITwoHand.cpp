// Two-hand card play: while the stock lasts (any card is legal) the cards of melds are kept back,
// every mark cleared before the card goes; after it the opponent's hand is read.
#include "base/Assert.h"
#include "base/RandomNumbers.h"
#include "games/pinochle/PinochleGame.h"

namespace {

constexpr const char* kSource = "card\\pinochleai";
constexpr int kLastStockTrick = 12;

// True for the cards the cheap win must not spend: a trump of any rank, or an ace of any suit.
bool IsTrumpOrAce(const PinochleCard* c, int trump) { return c->suit == trump || c->rank == ACEHIGH; }

}  // namespace

// The opponent is the other of seats 0 and 1. While he holds the suit the two highest cards are
// compared, and equal strength does not count as stronger; with no card of our own in it the
// answer is false. Once he is out of the suit the trumps decide: he is stronger when he has more
// of them than we do.
bool PinochleAI::OpponentStrongerIn(const PinochlePlayer* me, int suit) const
{
    const PinochlePlayer* o = m_game.Player((me->seat + 1) % 2);
    if (HoldsSuit(suit, o->seat)) {
        const PinochleCard* mine = High(suit);
        return mine != nullptr && mine->GetStrength() < o->hand.GetHighest(suit)->GetStrength();
    }
    return Mine(Trump()) < o->hand.CountSuit(Trump());
}

// Looks at the highest card of each suit, not the lowest: a suit whose top card would win is left
// whole, small cards included. Among the others the weakest low card is returned, the earlier suit
// on a tie. Null when no held suit is beaten, so the caller needs a fallback.
PinochleCard* PinochleAI::LowestInBeatenSuit(const PinochlePlayer* me) const
{
    const int o = (me->seat + 1) % 2;
    PinochleCard* kept = nullptr;
    for (int s = CLUBS; s <= SPADES; ++s) {
        const PinochleCard* h = High(s);
        if (h == nullptr || WinsAgainst(h, o))
            continue;
        PinochleCard* l = Low(s);
        if (kept == nullptr || l->GetStrength() < kept->GetStrength())
            kept = l;
    }
    return kept;
}

// The marks last only for the search. When every card is marked the search finds nothing and
// Low(0), which takes no account of marks, gives up a meld card rather than no card.
PinochleCard* PinochleAI::TwoHandStockLeadBasic(PinochlePlayer* player)
{
    MarkCardsToKeep(player);
    PinochleCard* c = LowestUnmarked(0);
    ClearKeepMarks();
    return c != nullptr ? Decided("TwoHandStockLeadBasic", "lowest unmarked", c) : Decided("TwoHandStockLeadBasic", "lowest", Low(0));
}

// AnalyseTrick must run first, as it sets the leadSuit, leadSuitCount and trumpCount tested here.
// Holding the led suit, it looks for the cheapest unmarked card that beats the lead, then for an
// unmarked trump; with neither suit in hand any unmarked card will do. Whatever the branch, a null
// result ends in the lowest card of the hand.
PinochleCard* PinochleAI::TwoHandStockFollowBasic(PinochlePlayer* player)
{
    constexpr const char* set = "TwoHandStockFollowBasic";
    AnalyseTrick(player);
    MarkCardsToKeep(player);
    const char* rule = "lowest unmarked";
    PinochleCard* c = nullptr;
    if (leadSuitCount > 0) {
        c = LowestUnmarkedAbove(leadSuit, Led()->GetStrength());
        rule = "beat";
        if (c == nullptr && trumpCount > 0) {
            c = LowestUnmarked(Trump());
            rule = "trump instead";
        }
    } else if (trumpCount > 0) {
        c = LowestUnmarked(Trump());
        rule = "trump";
    } else {
        c = LowestUnmarked(0);
    }
    ClearKeepMarks();
    return c != nullptr ? Decided(set, rule, c) : Decided(set, "lowest", Low(0));
}

PinochleCard* PinochleAI::TwoHandStockLead(PinochlePlayer* player)
{
    constexpr const char* set = "TwoHandStockLead";
    const i16 v = MarkCardsToKeep(player);
    const int t = Trump();
    if (m_game.trickNumber == kLastStockTrick) {
        PinochleCard* h = High(t);
        // The keep mark has to be read before ClearKeepMarks wipes it. The top trump goes out only
        // if no meld needs it and v is above 0; otherwise the lowest card is led, marked or not.
        const bool lead = h != nullptr && !h->keepForMeld && IsTop(h, t) && v > 0;
        ClearKeepMarks();
        return lead ? Decided(set, "top trump last stock trick", h) : Decided(set, "lowest last stock trick", Low(0));
    }
    // Up to trick 8 the cards of melds that may still come are held back too; from trick 9 just
    // those MarkCardsToKeep chose.
    if (m_game.trickNumber < 9)
        MarkPossibleMelds(player);
    const char* rule = "longest suit";
    PinochleCard* c = LowestUnmarkedInLongestSuit();
    // A counter is not led from the longest suit, nor is a trump while v is 0. With v at 20, say,
    // a trump that is no counter stays the choice. If no unmarked non-trump exists, c becomes null
    // and the steps below widen the search.
    if (c != nullptr && ((c->suit == t && v == 0) || PinIsCounter(c->rank))) {
        c = LowestUnmarkedNonTrump();
        rule = "non-trump for a counter or trump";
    }
    if (c == nullptr) {
        c = LowestUnmarkedNonTrump();
        rule = "non-trump";
    }
    if (c == nullptr) {
        c = LowestUnmarked(0);
        rule = "lowest unmarked";
    }
    ClearKeepMarks();
    return c != nullptr ? Decided(set, rule, c) : Decided(set, "lowest", Low(0));
}

// Works in stages, each entered only while c is still null: a cheap win or discard when nothing is
// at stake, then beating the lead in its suit, then trumping, then any unmarked card. A stage may
// also set c back to null to hand the choice on.
PinochleCard* PinochleAI::TwoHandStockFollow(PinochlePlayer* player)
{
    constexpr const char* set = "TwoHandStockFollow";
    AnalyseTrick(player);
    const i16 v = MarkCardsToKeep(player);
    if (m_game.trickNumber < 9)
        MarkPossibleMelds(player);
    const int t = Trump();
    const PinochleCard* led = Led();
    const bool last = m_game.trickNumber == kLastStockTrick;
    const char* rule = nullptr;
    PinochleCard* c = nullptr;
    if (v == 0 && !PinIsCounter(led->rank) && !last) {
        c = LowestUnmarkedAbove(leadSuit, led->GetStrength());
        rule = "cheap win";
        if (c == nullptr || IsTrumpOrAce(c, t)) {
            c = LowestUnmarkedNonTrump();
            rule = "spare card";
            // A spare card of strength 3 or more is too good to throw away, so the choice passes
            // to the stages below; one of strength 2 is played.
            if (c != nullptr && c->GetStrength() >= 3)
                c = nullptr;
        }
    }
    if (c == nullptr && leadSuitCount > 0) {
        c = LowestUnmarkedAbove(leadSuit, led->GetStrength());
        rule = "beat in suit";
        if (c == nullptr && trumpCount > 0 && leadSuit != t) {
            c = LowestUnmarked(t);
            rule = "trump";
        }
        // On the last stock trick winning outweighs the melds: LowestAbove, unlike the search
        // before it, also takes marked cards.
        if (c == nullptr && last) {
            c = LowestAbove(leadSuit, led->GetStrength());
            rule = "beat last stock trick";
        }
        // An ace that would win is held back, except on the last stock trick or when v is at least
        // 1 and the ace is not a trump. The replacement may be null, which the fallbacks at the
        // end catch.
        if (c != nullptr && c->rank == ACEHIGH && !last && (v < 1 || c->suit == t)) {
            c = LowestUnmarkedNonTrump();
            rule = "keep the ace";
        }
    } else if (c == nullptr && trumpCount > 0) {
        PinochleCard* low = LowestUnmarked(t);
        c = low;
        rule = "trump";
        // If the lowest unmarked trump is an ace, no smaller unmarked trump is left to spend. It
        // is then kept unless this is the last stock trick and v is above 0.
        if (low != nullptr && low->rank == ACEHIGH && !(last && v > 0)) {
            c = LowestUnmarkedNonTrump();
            rule = "keep the trump ace";
            if (c == nullptr)
                c = LowestUnmarked(0);
        } else if (low != nullptr && (led->GetStrength() < 5 || v == 0)) {
            // A lead weaker than 5, or v at 0, is not worth a trump. With a lead of strength 5 and
            // v at 20 the trump stays chosen.
            c = LowestUnmarkedNonTrump();
            rule = "no trump for it";
        }
        if (c == nullptr) {
            c = LowestUnmarked(0);
            rule = "lowest unmarked";
        }
    } else if (c == nullptr) {
        c = LowestUnmarked(0);
        rule = "lowest unmarked";
    }
    ClearKeepMarks();
    if (c != nullptr)
        return Decided(set, rule, c);
    // The marks are already cleared here, so these searches see the whole hand: first the lowest
    // non-trump, meld card or not, then the lowest card of any suit.
    if (PinochleCard* n = LowestUnmarkedNonTrump())
        return Decided(set, "non-trump", n);
    if (PinochleCard* u = LowestUnmarked(0))
        return Decided(set, "unmarked", u);
    return Decided(set, "lowest", Low(0));
}

// Tries its leads from surest to weakest: the two-card choice, a winning trump while the opponent
// still has trumps, a winning card of another suit, a low card in a suit he lacks, and last the
// lowest card. A null from ChooseTwoCardLead just means the general rules go on.
PinochleCard* PinochleAI::TwoHandLateLead(PinochlePlayer* player)
{
    constexpr const char* set = "TwoHandLateLead";
    const int t = Trump();
    const int o = (player->seat + 1) % 2;
    if (hand->Size() == 2)
        if (PinochleCard* c = ChooseTwoCardLead(player))
            return Decided(set, "two-card lead", c);
    PinochleCard* h = High(t);
    if (HoldsSuit(t, o) && h != nullptr && WinsAgainst(h, o))
        return Decided(set, "winning trump", h);
    // One draw serves the whole loop: r stays fixed while j runs from 1 to 4, and 24 matches the 4
    // x 3 x 2 x 1 orders of four suits. Trump is passed over by leaving h null.
    int r = RandomBelow(24);
    for (int j = 1; j <= 4; ++j) {
        const int s = RandomSuitOrder(r, j);
        h = s != t ? High(s) : nullptr;
        if (h != nullptr && WinsAgainst(h, o))
            return Decided(set, "winning card", h);
    }
    r = RandomBelow(24);
    PinochleCard* best = nullptr;
    for (int j = 1; j <= 4; ++j) {
        const int s = RandomSuitOrder(r, j);
        if (HoldsSuit(s, o))
            continue;
        PinochleCard* l = Low(s);
        // Without the suit and without trumps the opponent cannot take the trick, so the lowest
        // card of the first such suit goes at once. If he still has trumps, the weakest card below
        // strength 6 over all these suits is remembered, so that little is lost to his trump.
        if (!HoldsSuit(t, o)) {
            if (s != t && l != nullptr)
                return Decided(set, "suit the opponent lacks", l);
        } else if (l != nullptr && l->GetStrength() < 6 && (best == nullptr || l->GetStrength() < best->GetStrength())) {
            best = l;
        }
    }
    if (best != nullptr)
        return Decided(set, "low in a suit the opponent must trump", best);
    if (PinochleCard* c = LowestNonTrump())
        return Decided(set, "lowest non-trump", c);
    PinochleCard* c = Low(0);
    VEK_ASSERT(c, kSource);
    return Decided(set, "lowest", c);
}

// With the led suit in hand it beats the lead if it can and otherwise gives its lowest. When the
// opponent is still stronger in the suit the highest card is spent while it can win; if not, the
// cheapest winner is enough. Trumping follows the same test, and without trumps a suit already
// beaten gives the discard.
PinochleCard* PinochleAI::TwoHandLateFollow(PinochlePlayer* player)
{
    constexpr const char* set = "TwoHandLateFollow";
    AnalyseTrick(player);
    const int t = Trump();
    if (leadSuitCount > 0) {
        PinochleCard* m = LowestAbove(leadSuit, Led()->GetStrength());
        if (m == nullptr)
            return Decided(set, "low in suit", Low(leadSuit));
        if (OpponentStrongerIn(player, leadSuit))
            return Decided(set, "high in suit", High(leadSuit));
        return Decided(set, "beat", m);
    }
    if (trumpCount == 0) {
        if (PinochleCard* c = LowestInBeatenSuit(player))
            return Decided(set, "low in a beaten suit", c);
        return Decided(set, "lowest", Low(0));
    }
    if (OpponentStrongerIn(player, t))
        return Decided(set, "high trump", High(t));
    return Decided(set, "low trump", Low(t));
}
