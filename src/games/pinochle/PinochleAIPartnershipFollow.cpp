// The partnership variants' following hands: second and third at skill 3, third at skill 2 and
// the last hand at skills 2 and 3.
#include "base/Assert.h"
#include "base/DebugOutput.h"
#include "games/pinochle/PinochleGame.h"

namespace {

constexpr const char* kSource = "card\\pinochleai";

// Null counts as no ace, so a picker's result can be passed in directly.
bool IsAce(const PinochleCard* c) { return c != nullptr && c->rank == ACEHIGH; }

// The card winning the trick so far and whether it is the partner's.
struct Winning {
    const PinochleCard* card;
    bool partner;
};

// Callers must test the card for null before reading it. The partner flag is false when no winner
// is known.
Winning ReadWinning(const PinochleGame& game, const PinochlePlayer* player)
{
    const PinochlePlayer* winner = game.TrickWinner();
    if (winner == nullptr)
        return {nullptr, false};
    return {winner->cardPlayed, winner == player->GetPartner()};
}

}  // namespace

// The left opponent and then the partner play after this card. The choice therefore rests on
// whether the left opponent can trump or beat, and whether the partner is likely to collect a
// counter.
PinochleCard* PinochleAI::PartnershipSecond(PinochlePlayer* player)
{
    constexpr const char* set = "PartnershipSecond";
    AnalyseTrick(player);
    const int t = Trump();
    const PinochlePlayer* partner = player->GetPartner();
    const i16 hi = m_game.HighestInTrick(leadSuit);
    const PinochleCard* top = TopOutstanding(leadSuit);
    // The partner shows the best card left in the led suit, it beats the trick so far, and the
    // left opponent can neither trump nor reach it. The null test must come first, since the later
    // terms read top.
    const bool promising = top != nullptr && top->GetStrength() > hi && LeftOpponentWontTrump(player, top->suit) &&
                           partner->hand.IsOnDisplay(top) &&
                           MaxOf(player, player->GetLeftOpponent(), leadSuit) < top->GetStrength();
    const bool partnerTrumps = Void(player, partner, leadSuit) && Shown(partner, t) > 0;
    if (leadSuitCount > 0) {
        // Once some card can beat the trick, every path below plays one that does. They differ
        // only in which: the top card, a counter for a partner who can trump, or the cheapest.
        if (LowestAbove(leadSuit, hi) != nullptr) {
            if (LeftOpponentWontTrump(player, leadSuit)) {
                PinochleCard* h = High(leadSuit);
                VEK_ASSERT(h, kSource);
                if (IsTop(h, leadSuit))
                    return Decided(set, "top card", h);
                if (partnerTrumps)
                    if (PinochleCard* c = LowestCounterAbove(leadSuit, hi))
                        return Decided(set, "counter over", c);
            }
            return Decided(set, "beat", LowestAbove(leadSuit, hi));
        }
        // From here on no card of mine beats the led suit, so the question is only whether a
        // counter will reach the partner.
        if (promising) {
            if (PinochleCard* c = LowestCounterAbove(leadSuit, 3))
                return Decided(set, "counter to partner", c);
            return Decided(set, "low to partner", Low(leadSuit));
        }
        // With trumps led the partner has nothing to trump with, so that case is left out.
        if (partnerTrumps && leadSuit != t && LeftOpponentWontTrump(player, leadSuit))
            if (PinochleCard* c = LowestCounterAbove(leadSuit, 3))
                return Decided(set, "counter for partner's trump", c);
        return Decided(set, "low in suit", Low(leadSuit));
    }
    if (trumpCount > 0) {
        // If the left opponent might trump as well, only the highest trump resists him. Otherwise
        // the lowest one does the job.
        if (!LeftOpponentWontTrump(player, leadSuit)) {
            PinochleCard* h = High(t);
            VEK_ASSERT(h, kSource);
            if (IsTop(h, t))
                return Decided(set, "top trump", h);
        }
        return Decided(set, "low trump", Low(t));
    }
    // The hand has neither the led suit nor trumps, so this card cannot win and may only carry a
    // counter to the partner.
    if (promising || (LeftOpponentWontTrump(player, leadSuit) && partnerTrumps))
        if (PinochleCard* c = LowestCounterAbove(0, 3))
            return Decided(set, "counter", c);
    return Decided(set, "lowest", Low(0));
}

// The partner has led and only the left opponent is still to play, so leftSafe decides whether
// counters and top cards are risked.
PinochleCard* PinochleAI::PartnershipThird(PinochlePlayer* player)
{
    constexpr const char* set = "PartnershipThird";
    AnalyseTrick(player);
    const int t = Trump();
    const char* name = player->GetName();
    const auto [w, partnerWinning] = ReadWinning(m_game, player);
    if (w == nullptr)
        return Decided(set, "lowest", Low(0));
    const bool leftSafe = LeftOpponentWontTrump(player, leadSuit);
    if (leadSuitCount > 0) {
        DebugPrintf("ai: %s has cards in lead suit\n", name);
        if (partnerWinning) {
            DebugPrintf("ai: %s believes partner is winning\n", name);
            // The partner's card may still be beaten. My top card takes over when no trump
            // threatens, otherwise the cheapest card above his is used, and failing that a low
            // one.
            if (!IsTop(w, leadSuit)) {
                PinochleCard* h = High(leadSuit);
                VEK_ASSERT(h, kSource);
                if (h != nullptr && h->GetStrength() > w->GetStrength() && IsTop(h, leadSuit) && leftSafe)
                    return Decided(set, "take over with the top card", h);
                if (PinochleCard* c = LowestAbove(leadSuit, w->GetStrength()))
                    return Decided(set, "beat partner", c);
                return Decided(set, "low under partner", Low(leadSuit));
            }
            DebugPrintf("ai: %s: trying to throw a point to my partner\n", name);
            PinochleCard* c = LowestCounterAbove(leadSuit, 3);
            if (c != nullptr && leftSafe) {
                // LowestCounterAbove returns an ace only if no lower counter is there. The ace is
                // then given up only outside trumps, with at most 6 cards of its suit outstanding
                // and opponents expected to follow; at 7 it is kept.
                if (c->rank != ACEHIGH)
                    return Decided(set, "throw a counter", c);
                if (c->suit != t && CountSuitOutstanding(c->suit) < 7 && OpponentsWillFollow(player, c->suit))
                    return Decided(set, "throw an ace", c);
            }
            return Decided(set, "low to partner", Low(leadSuit));
        }
        DebugPrintf("ai: %s believes partner is losing\n", name);
        PinochleCard* m = LowestAbove(leadSuit, BestLeadSuitStrength());
        // Once the trick is trumped, even a higher card of the led suit cannot win, so the
        // cheapest is given.
        if (m == nullptr || m_game.IsTrickTrumped())
            return Decided(set, "low losing", Low(leadSuit));
        PinochleCard* h = High(leadSuit);
        VEK_ASSERT(h, kSource);
        if (IsTop(h, leadSuit) && leftSafe)
            return Decided(set, "top card", h);
        return Decided(set, "beat", m);
    }
    // The top trump is worth spending only if the left opponent could trump too. IsTop is false
    // for an empty trump suit, so this may be worked out before trumpCount is tested.
    const bool topTrump = !leftSafe && IsTop(High(t), t);
    if (trumpCount > 0) {
        if (!partnerWinning && w->suit == t) {
            // The card found here proves that a higher trump exists, and so High(t) below also
            // beats the winning one.
            PinochleCard* m = LowestAbove(t, w->GetStrength());
            if (m == nullptr)
                return Decided(set, "low under trump", Low(t));
            if (topTrump)
                return Decided(set, "top over-trump", High(t));
            return Decided(set, "over-trump", m);
        }
        if (topTrump)
            return Decided(set, "top trump", High(t));
        return Decided(set, "low trump", Low(t));
    }
    if (!partnerWinning)
        return Decided(set, "lowest losing", Low(0));
    // A card of the partner that the left opponent may still beat gets no counter. With the
    // partner at 4 and a bound of 5 the lowest card is played; with a bound of 4 the counter is
    // still considered.
    if (!IsTop(w, w->suit) && MaxOf(player, player->GetLeftOpponent(), w->suit) > w->GetStrength())
        return Decided(set, "lowest, partner beaten", Low(0));
    if (PinochleCard* c = LowestCounterAbove(0, 3))
        if (leftSafe)
            return Decided(set, "counter", c);
    return Decided(set, "lowest", Low(0));
}

// Works without estimates of other hands: no void or highest-card test is made, and the partner is
// taken to hold the trick only if his winning card is an ace.
PinochleCard* PinochleAI::PartnershipThirdBasic(PinochlePlayer* player)
{
    constexpr const char* set = "PartnershipThirdBasic";
    AnalyseTrick(player);
    const int t = Trump();
    const auto [w, partnerWinning] = ReadWinning(m_game, player);
    if (w == nullptr)
        return Decided(set, "lowest", Low(0));
    if (leadSuitCount > 0) {
        if (partnerWinning && IsAce(w)) {
            PinochleCard* c = LowestCounterAbove(leadSuit, 3);
            // An ace here means that no lower counter was found, and it is not wasted under the
            // partner's ace.
            if (c != nullptr && !IsAce(c))
                return Decided(set, "counter to partner's ace", c);
            return Decided(set, "low under partner's ace", Low(leadSuit));
        }
        if (partnerWinning) {
            PinochleCard* h = High(leadSuit);
            if (IsAce(h))
                return Decided(set, "ace", h);
            if (PinochleCard* c = LowestAbove(leadSuit, w->GetStrength()))
                return Decided(set, "beat partner", c);
            return Decided(set, "low under partner", Low(leadSuit));
        }
        PinochleCard* m = LowestAbove(leadSuit, BestLeadSuitStrength());
        if (m != nullptr && !m_game.IsTrickTrumped())
            return Decided(set, "beat", m);
        return Decided(set, "low in suit", Low(leadSuit));
    }
    if (trumpCount > 0) {
        // If the partner is winning, or no trump is on the winning card, a higher trump would gain
        // nothing over the lowest.
        if (partnerWinning || w->suit != t)
            return Decided(set, "low trump", Low(t));
        // Both the winning trump and the led card must be below the counters: 3 and 3 gives a low
        // trump, while 3 over a led 4 makes over-trumping worthwhile.
        if (w->GetStrength() <= 3 && Led()->GetStrength() <= 3)
            return Decided(set, "low trump, little at stake", Low(t));
        if (PinochleCard* c = LowestAbove(t, w->GetStrength()))
            return Decided(set, "over-trump", c);
        return Decided(set, "low under trump", Low(t));
    }
    if (partnerWinning && IsAce(w)) {
        PinochleCard* c = LowestCounterAbove(0, 3);
        if (c != nullptr && !IsAce(c))
            return Decided(set, "counter", c);
    }
    return Decided(set, "lowest", Low(0));
}

// Nobody plays after this card, so the winner is settled by it and no test of the left opponent is
// needed. Points can go to the partner without the risk of a later card.
PinochleCard* PinochleAI::PartnershipLast(PinochlePlayer* player)
{
    constexpr const char* set = "PartnershipLast";
    AnalyseTrick(player);
    const int t = Trump();
    const auto [w, partnerWinning] = ReadWinning(m_game, player);
    if (w == nullptr)
        return Decided(set, "lowest", Low(0));
    // An ace goes to the partner only while it could not win its suit later.
    const auto throwable = [&](const PinochleCard* c) {
        // The ace is held back only if opponents are expected to follow and 7 or more cards of the
        // suit are out. At 6 it goes. Null would pass as no ace, so callers test for it first.
        return !IsAce(c) || !OpponentsWillFollow(player, c->suit) || CountSuitOutstanding(c->suit) < 7;
    };
    if (leadSuitCount > 0) {
        if (partnerWinning) {
            // Passing the partner's card keeps the trick on our side, and a counter is preferred
            // for it. If he has trumped another suit, neither branch applies, since the led suit
            // cannot go over a trump.
            if (w->suit != t) {
                if (PinochleCard* c = LowestCounterAbove(leadSuit, w->GetStrength()))
                    return Decided(set, "counter over partner", c);
                if (PinochleCard* c = LowestAbove(leadSuit, w->GetStrength()))
                    return Decided(set, "over partner", c);
            } else if (leadSuit == t) {
                const i16 b = BestLeadSuitStrength();
                if (PinochleCard* c = LowestCounterAbove(leadSuit, b))
                    return Decided(set, "trump counter over partner", c);
                if (PinochleCard* c = LowestAbove(leadSuit, b))
                    return Decided(set, "trump over partner", c);
            }
            PinochleCard* c = LowestCounterAbove(leadSuit, 3);
            // The ace of trumps is not thrown on the partner's winning trump; a low card goes
            // instead.
            if (c == nullptr || (IsAce(c) && c->suit == t && w->suit == t))
                return Decided(set, "throw low", Low(leadSuit));
            if (throwable(c))
                return Decided(set, "throw a counter", c);
            return Decided(set, "keep the ace", Low(leadSuit));
        }
        if (leadSuit == t || w->suit == t) {
            PinochleCard* m = LowestAbove(leadSuit, BestLeadSuitStrength());
            if (m != nullptr && !m_game.IsTrickTrumped())
                return Decided(set, "beat", m);
            return Decided(set, "low in suit", Low(leadSuit));
        }
        // An opponent is winning with a plain card of the led suit, so a counter that beats him
        // brings in its own points too. A card without points is second choice.
        if (PinochleCard* c = LowestCounterAbove(leadSuit, w->GetStrength()))
            return Decided(set, "win with a counter", c);
        if (PinochleCard* c = LowestAbove(leadSuit, w->GetStrength()))
            return Decided(set, "win", c);
        return Decided(set, "low losing", Low(leadSuit));
    }
    if (trumpCount > 0) {
        // Applies whoever played the winning trump. On a trick not yet trumped the lowest trump
        // already wins.
        if (w->suit == t)
            if (PinochleCard* c = LowestAbove(t, w->GetStrength()))
                return Decided(set, "over-trump", c);
        return Decided(set, "low trump", Low(t));
    }
    if (!partnerWinning)
        return Decided(set, "lowest losing", Low(0));
    PinochleCard* c = LowestCounterAbove(0, 3);
    if (c != nullptr && throwable(c))
        return Decided(set, "counter", c);
    return Decided(set, "lowest", Low(0));
}
