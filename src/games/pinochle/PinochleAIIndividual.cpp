// The four-hand individual variant at skill 3: each for himself, the other three read by their
// beliefs of trumps and of the suit.
#include "base/Assert.h"
#include "base/RandomNumbers.h"
#include "games/pinochle/PinochleGame.h"

namespace {

constexpr const char* kSource = "card\\pinochleai";

}  // namespace

// other counts places after me, so from position 3 an offset of 2 wraps round to position 1. A
// player believed out of trumps cannot trump, and one not believed void in the suit is expected to
// follow, so either is enough.
bool PinochleAI::SafeFor(const PinochlePlayer* me, int other, int suit) const
{
    const int seat = m_game.GetPlayerAtPosition((me->position + other) % 4);
    return IsBelievedVoid(seat, me, Trump()) || !IsBelievedVoid(seat, me, suit);
}

PinochleCard* PinochleAI::IndividualLead(PinochlePlayer* player)
{
    constexpr const char* set = "IndividualLead";
    const int t = Trump();
    if (IsTop(High(t), t)) {
        // The top trump is led only while at least one other player may still hold a trump.
        for (int o = 1; o <= 3; ++o)
            if (!IsBelievedVoid(m_game.GetPlayerAtPosition((player->position + o) % 4), player, t))
                return Decided(set, "top trump", High(t));
    }
    // One order is drawn for the whole loop, so each suit is tried once and the choice between
    // several top cards varies.
    const int r = RandomBelow(24);
    for (int j = 1; j <= 4; ++j) {
        const int s = RandomSuitOrder(r, j);
        if (s != t && IsTop(High(s), s) && SafeFor(player, 1, s) && SafeFor(player, 2, s) && SafeFor(player, 3, s))
            return Decided(set, "top card", High(s));
    }
    if (PinochleCard* c = LowestNonTrump())
        return Decided(set, "lowest non-trump", c);
    return Decided(set, "lowest", Low(0));
}

PinochleCard* PinochleAI::IndividualSecond(PinochlePlayer* player)
{
    constexpr const char* set = "IndividualSecond";
    AnalyseTrick(player);
    const int t = Trump();
    if (leadSuitCount > 0) {
        PinochleCard* m = LowestAbove(leadSuit, m_game.HighestInTrick(leadSuit));
        if (m == nullptr)
            return Decided(set, "low in suit", Low(leadSuit));
        PinochleCard* h = High(leadSuit);
        VEK_ASSERT(h, kSource);
        // Two players are still to come. The top card is spent only when neither is expected to
        // trump; otherwise the cheapest card that beats the trick risks less.
        if (SafeFor(player, 1, leadSuit) && SafeFor(player, 2, leadSuit) && IsTop(h, leadSuit))
            return Decided(set, "top card", h);
        return Decided(set, "beat", m);
    }
    if (trumpCount > 0) {
        // If a later player may trump too, only the top trump is worth playing high; failing that,
        // a low one goes.
        if (!SafeFor(player, 1, leadSuit) || !SafeFor(player, 2, leadSuit)) {
            PinochleCard* h = High(t);
            VEK_ASSERT(h, kSource);
            if (IsTop(h, t))
                return Decided(set, "top trump", h);
        }
        return Decided(set, "low trump", Low(t));
    }
    return Decided(set, "lowest", Low(0));
}

PinochleCard* PinochleAI::IndividualThird(PinochlePlayer* player)
{
    constexpr const char* set = "IndividualThird";
    AnalyseTrick(player);
    const int t = Trump();
    const bool trumped = m_game.IsTrickTrumped();
    if (leadSuitCount > 0) {
        // Once the trick is trumped, a card of the led suit cannot win it, so the lowest is given
        // up.
        if (trumped)
            return Decided(set, "trumped low in suit", Low(leadSuit));
        PinochleCard* m = LowestAbove(leadSuit, m_game.HighestInTrick(leadSuit));
        if (m == nullptr)
            return Decided(set, "low in suit", Low(leadSuit));
        PinochleCard* h = High(leadSuit);
        VEK_ASSERT(h, kSource);
        if (SafeFor(player, 1, leadSuit) && IsTop(h, leadSuit))
            return Decided(set, "top card", h);
        return Decided(set, "beat", m);
    }
    if (trumpCount > 0) {
        // Only one player is left to act, so only offset 1 is tested.
        const bool topTrump = !SafeFor(player, 1, leadSuit) && IsTop(High(t), t);
        // m stays null on a trick not yet trumped, where even the lowest trump takes the lead, and
        // also when no held trump beats the one lying there.
        PinochleCard* m = trumped ? LowestAbove(t, m_game.HighestInTrick(t)) : nullptr;
        if (m != nullptr)
            return topTrump ? Decided(set, "top over-trump", High(t)) : Decided(set, "over-trump", m);
        if (topTrump)
            return Decided(set, "top trump", High(t));
        return Decided(set, "low trump", Low(t));
    }
    return Decided(set, "lowest", Low(0));
}
