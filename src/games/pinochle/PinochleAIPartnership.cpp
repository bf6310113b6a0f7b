// The skill-3 lead of the partnership variants, rules 0 to 11 tried in order, each announced on
// the debug output before it is tried, and the suit tests the partnership rules lean on.
#include "base/Assert.h"
#include "base/DebugOutput.h"
#include "base/RandomNumbers.h"
#include "games/pinochle/PinochleGame.h"

namespace {

constexpr const char* kSource = "card\\pinochleai";
// Shared by the three lead methods below, so their rules are reported as one set.
constexpr const char* kSet = "PartnershipLead";

}  // namespace

// Either both opponents are believed void, or my cards and the partner's shown ones make up the
// whole suit, such as 3 + 2 of 5 outstanding.
bool PinochleAI::OpponentsOutOfSuit(const PinochlePlayer* me, int suit) const
{
    if (Void(me, me->GetLeftOpponent(), suit) && Void(me, me->GetRightOpponent(), suit))
        return true;
    return Mine(suit) + Shown(me->GetPartner(), suit) == CountSuitOutstanding(suit);
}

// Not the opposite of OpponentsOutOfSuit: one opponent believed void is enough for false here, so
// with only one of them void and cards still unseen both tests are false.
bool PinochleAI::OpponentsHoldSuit(const PinochlePlayer* me, int suit) const
{
    if (Void(me, me->GetLeftOpponent(), suit) || Void(me, me->GetRightOpponent(), suit))
        return false;
    return Mine(suit) + Shown(me->GetPartner(), suit) != CountSuitOutstanding(suit);
}

// Only trumping is judged, not whether he can beat the card. That is why a trump lead is true at
// once: he can play a higher trump, but cannot trump it.
bool PinochleAI::LeftOpponentWontTrump(const PinochlePlayer* me, int suit) const
{
    const int t = Trump();
    const PinochlePlayer* left = me->GetLeftOpponent();
    if (suit == t || Void(me, left, t))
        return true;
    // Every trump still out is in my hand or shown by someone else, so none is left for him.
    if (Mine(t) + Shown(me->GetPartner(), t) + Shown(me->GetRightOpponent(), t) == CountSuitOutstanding(t))
        return true;
    if (Shown(left, suit) > 0)
        return true;
    return !Void(me, left, suit);
}

// True means that no opponent is expected to trump, which includes opponents who lack the suit but
// have no trumps either. The tests run from sure to doubtful, and true is the answer when nothing
// speaks against it.
bool PinochleAI::OpponentsWillFollow(const PinochlePlayer* me, int suit) const
{
    const int t = Trump();
    const PinochlePlayer* left = me->GetLeftOpponent();
    const PinochlePlayer* right = me->GetRightOpponent();
    if (OpponentsOutOfSuit(me, t))
        return true;
    const int leftShown = Shown(left, suit);
    const int rightShown = Shown(right, suit);
    if (leftShown > 0 && rightShown > 0)
        return true;
    if (Void(me, left, t) && rightShown > 0)
        return true;
    if (Void(me, right, t) && leftShown > 0)
        return true;
    // An opponent without the suit who may still have a trump is the danger this method looks for.
    if (Void(me, left, suit) && (Shown(left, t) > 0 || !Void(me, left, t)))
        return false;
    if (Void(me, right, suit) && (Shown(right, t) > 0 || !Void(me, right, t)))
        return false;
    // Just one card of the suit is neither mine nor shown by the partner, for example 3 + 1 of 5,
    // so at most one opponent can follow. The cases below ask whether the other one could trump.
    if (Mine(suit) + Shown(me->GetPartner(), suit) + 1 == CountSuitOutstanding(suit)) {
        if (leftShown == 0 && rightShown == 0 && OpponentsHoldSuit(me, t))
            return false;
        if (leftShown == 0 && rightShown > 0 && Shown(left, t) > 0)
            return false;
        if (leftShown > 0 && Shown(right, t) > 0)
            return false;
    }
    return true;
}

PinochleCard* PinochleAI::PartnershipLead(PinochlePlayer* player)
{
    const int t = Trump();
    const PinochlePlayer* partner = player->GetPartner();
    DebugPrintf("ai: 0) If you have a high trump and majority of trumps, play it\n");
    // More than half is required: 4 of 7 passes, 4 of 8 does not. There must also be opponents'
    // trumps to draw.
    if (2 * Mine(t) > CountSuitOutstanding(t) && IsTop(High(t), t) && !OpponentsOutOfSuit(player, t))
        return Decided(kSet, "0", High(t));
    DebugPrintf("ai: 1) If you have a lone high trump, play it\n");
    PinochleCard* h = High(t);
    // IsTop is false for null, so it has to come before h is read. The last test wants an equal
    // trump that is neither mine nor shown by the partner: 2 copies out against 0 + 1 passes, but
    // 2 against 1 + 1 does not.
    if (IsTop(h, t) && Mine(t) == 1 &&
        CountOutstanding(h->GetStrength(), t) > CountShown(h->GetStrength(), t, partner->seat) + CountHeld(h->GetStrength(), t, player))
        return Decided(kSet, "1", h);
    DebugPrintf("ai: 2) Win with a lone non-trump ACEHIGH\n");
    // One draw serves the whole loop, so that j steps through a single suit order; a new draw for
    // each step could repeat or skip suits.
    int r = RandomBelow(24);
    for (int j = 1; j <= 4; ++j) {
        const int s = RandomSuitOrder(r, j);
        if (j > 1 && s == RandomSuitOrder(r, j - 1))
            Assert("i != RandomSuitOrder(r, j)", kSource, __LINE__);
        if (s == t)
            continue;
        h = High(s);
        if (h != nullptr && h->rank == ACEHIGH && Mine(s) == 1 && OpponentsWillFollow(player, s))
            return Decided(kSet, "2", h);
    }
    DebugPrintf("ai: 2b) Win with a high non-trump\n");
    r = RandomBelow(24);
    for (int j = 1; j <= 4; ++j) {
        const int s = RandomSuitOrder(r, j);
        if (s != t && IsTop(High(s), s) && OpponentsWillFollow(player, s))
            return Decided(kSet, "2b", High(s));
    }
    DebugPrintf("ai: 3) Try to pass lead to partner\n");
    DebugPrintf("ai: ..play a non-trump suit that opponents don't have and can't trump\n");
    for (int s = CLUBS; s <= SPADES; ++s)
        if (Low(s) != nullptr && s != t && OpponentsOutOfSuit(player, s) && OpponentsWillFollow(player, s))
            return Decided(kSet, "3", High(s));
    return PartnershipLeadCounters(player);
}

// The unnumbered rules that hand the partner counters, and rule 4.
PinochleCard* PinochleAI::PartnershipLeadCounters(PinochlePlayer* player)
{
    const int t = Trump();
    const PinochlePlayer* partner = player->GetPartner();
    const PinochlePlayer* left = player->GetLeftOpponent();
    DebugPrintf("ai: Play a suit that partner should win\n");
    for (int s = CLUBS; s <= SPADES; ++s) {
        const PinochleCard* top = TopOutstanding(s);
        if (top == nullptr || Mine(s) == 0 || s == t || !partner->hand.IsOnDisplay(top) || High(s)->rank == top->rank ||
            MaxOf(player, left, s) >= top->GetStrength() || !OpponentsWillFollow(player, s))
            continue;
        if (PinochleCard* c = LowestCounterAbove(s, 3))
            return Decided(kSet, "partner wins", c);
    }
    DebugPrintf("ai: Play a card/suit that your partner is void in so that he can trump\n");
    for (int s = CLUBS; s <= SPADES; ++s) {
        // The partner must lack this suit and still be thought to have trumps, otherwise he could
        // not take the trick.
        if (s == t || !OpponentsWillFollow(player, s) || Void(player, partner, t) || !Void(player, partner, s))
            continue;
        // A king is the preferred gift. If the lowest counter is something else, a queen goes
        // first and that counter is given only when there is no queen.
        PinochleCard* c = LowestCounterAbove(s, 3);
        if (c != nullptr && c->rank == KING)
            return Decided(kSet, "partner void king", c);
        PinochleCard* q = HighestNonCounter(s);
        if (q != nullptr && q->rank == QUEEN)
            return Decided(kSet, "partner void queen", q);
        if (c != nullptr)
            return Decided(kSet, "partner void counter", c);
    }
    DebugPrintf("ai: Play a trump suit that opponent should win, but avoid 2 for 1\n");
    const PinochleCard* top = TopOutstanding(t);
    if (top != nullptr && Mine(t) >= 1 && partner->hand.IsOnDisplay(top) && High(t)->rank != top->rank &&
        MaxOf(player, left, t) < top->GetStrength() && OpponentsHoldSuit(player, t)) {
        // Here the queen is tried before any counter, so a point card is risked only without one.
        PinochleCard* q = HighestNonCounter(t);
        if (q != nullptr && q->rank == QUEEN)
            return Decided(kSet, "trump queen", q);
        if (PinochleCard* c = LowestCounterAbove(t, 3))
            return Decided(kSet, "trump counter", c);
    }
    DebugPrintf("ai: 4) Play the highest non-counter trump to force out opponents trumps\n");
    const bool partnerOut = !OpponentsOutOfSuit(player, t) && Void(player, partner, t);
    // Exactly half the trumps is enough here, unlike rule 0: 4 of 8 passes, 4 of 9 does not. With
    // no non-counter trump the search goes on to the late rules.
    if ((partnerOut || OpponentsHoldSuit(player, t)) && CountSuitOutstanding(t) <= 2 * Mine(t))
        if (PinochleCard* c = HighestNonCounter(t))
            return Decided(kSet, "4", c);
    return PartnershipLeadLate(player);
}

// Rules 5 to 11.
PinochleCard* PinochleAI::PartnershipLeadLate(PinochlePlayer* player)
{
    const int t = Trump();
    const PinochlePlayer* partner = player->GetPartner();
    DebugPrintf("ai: 5) play the highest non-counter non-trump\n");
    int r = RandomBelow(24);
    for (int j = 1; j <= 4; ++j) {
        const int s = RandomSuitOrder(r, j);
        if (s == t)
            continue;
        PinochleCard* q = HighestNonCounter(s);
        // The partner must be able to reach at least as high as the right opponent: 4 against 5
        // fails. A partner believed void has -1, so he passes only if the right opponent is at -1
        // too.
        if (q != nullptr && q->rank == QUEEN && MaxOf(player, player->GetRightOpponent(), s) <= MaxOf(player, partner, s) &&
            OpponentsWillFollow(player, s))
            return Decided(kSet, "5", q);
    }
    DebugPrintf("ai: 6) Try to become void in a suit\n");
    r = RandomBelow(24);
    for (int j = 1; j <= 4; ++j) {
        const int s = RandomSuitOrder(r, j);
        if (s == t)
            continue;
        PinochleCard* q = HighestNonCounter(s);
        // Being void helps only with trumps to use. Two trumps allow up to 7 outstanding, as 7 <
        // 8, and with none the test can never hold.
        if (q != nullptr && Mine(s) == 1 && CountSuitOutstanding(t) < 4 * Mine(t))
            return Decided(kSet, "6", q);
    }
    DebugPrintf("ai: 7) Play the highest non-counter trump to force out opponents trumps\n");
    // Rules 7 and 8 share this. It matches the test of rule 4 without the demand for half the
    // trumps.
    const bool forceTrumps = (!OpponentsOutOfSuit(player, t) && Void(player, partner, t)) || OpponentsHoldSuit(player, t);
    if (forceTrumps)
        if (PinochleCard* c = HighestNonCounter(t))
            return Decided(kSet, "7", c);
    DebugPrintf("ai: 8) Play a winning trump, but only if opponents have trumps (avoid 2 for 1)\n");
    // Reached with forceTrumps only if the hand has no non-counter trump, so a counter is spent
    // here as the second choice.
    if (IsTop(High(t), t) && forceTrumps)
        return Decided(kSet, "8", High(t));
    DebugPrintf("ai: 9) play a low non-trump to force trumps out of opponents\n");
    r = RandomBelow(24);
    for (int j = 1; j <= 4; ++j) {
        const int s = RandomSuitOrder(r, j);
        PinochleCard* l = Low(s);
        // Unlike the earlier rules this one wants the opponents to trump, so the card must be
        // below 4 and carry no counter to them.
        if (l != nullptr && l->suit != t && !OpponentsWillFollow(player, s) && l->GetStrength() < 4)
            return Decided(kSet, "9", l);
    }
    DebugPrintf("ai: 10) Instead play the lowest non-trump suit\n");
    // Null when the hand is all trumps, which leaves rule 11 to pick from the whole hand.
    if (PinochleCard* c = LowestNonTrump())
        return Decided(kSet, "10", c);
    DebugPrintf("ai: 11) else play the lowest card\n");
    return Decided(kSet, "11", Low(0));
}
