// The card pickers every rule set is built from, over the hand being decided for, and the reading
// of the trick they start with.
#include "base/Assert.h"
#include "base/DebugOutput.h"
#include "base/RandomNumbers.h"
#include "games/pinochle/PinochleGame.h"

namespace {

constexpr const char* kSource = "card\\pinochleai";

// The weakest (or strongest) card the test admits; of equal cards the first in hand order.
template <class Test> PinochleCard* Extreme(const PinochleHand* hand, bool strongest, Test test)
{
    PinochleCard* best = nullptr;
    for (i32 i = 0; i < hand->Size(); ++i) {
        PinochleCard* c = hand->CardAt(i);
        if (!test(c))
            continue;
        if (best == nullptr || (strongest ? c->GetStrength() > best->GetStrength() : c->GetStrength() < best->GetStrength()))
            best = c;
    }
    return best;
}

// Suit 0 stands for the whole hand, which is why the rule sets pass 0 when any suit will do.
bool InSuit(const PinochleCard* c, int suit) { return suit == 0 || c->suit == suit; }

}  // namespace

// Following rule sets must call this first, since they branch on the counts it stores. It needs
// the leader's card on the table, so it is not for choosing a lead.
void PinochleAI::AnalyseTrick(PinochlePlayer* player)
{
    for (int s = CLUBS; s <= SPADES; ++s)
        suitCount[s] = player->hand.CountSuit(s);
    const PinochlePlayer* lead = m_game.Player(m_game.leader);
    if (!VEK_ASSERT(lead != nullptr && lead->cardPlayed != nullptr, kSource)) {
        // Without a led card the count of 0 sends the rule sets past their led-suit branch to
        // trumps or the lowest card.
        leadSuit = 0;
        leadSuitCount = 0;
    } else {
        leadSuit = lead->cardPlayed->suit;
        leadSuitCount = suitCount[leadSuit];
    }
    // The range check guards the index: a trump suit outside clubs to spades gives no trumps.
    trumpCount = m_game.trumpSuit >= CLUBS && m_game.trumpSuit <= SPADES ? suitCount[m_game.trumpSuit] : 0;
}

// The count doubles as the place in the trick: 0 means leading, 3 means last of four.
i16 PinochleAI::CountCardsInTrick() const
{
    i16 n = 0;
    for (int p = 0; p < m_game.GetNumberOfPlayers(); ++p)
        n += m_game.Player(p)->cardPlayed != nullptr ? 1 : 0;
    return n;
}

PinochleCard* PinochleAI::PickHighOrLow(int suit, int mode) const
{
    if (mode == PICK_HIGHEST) {
        DebugPrintf("ai: trying to play the highest card in suit\n");
        return hand->GetHighest(suit);
    }
    if (mode == PICK_LOWEST) {
        DebugPrintf("ai: trying to play the lowest card in suit\n");
        return hand->GetLowest(suit);
    }
    return nullptr;
}

// Only a strictly lower card replaces the best one, so between equally low cards the suit that
// comes first in the random order wins. Null means the hand holds nothing but trumps.
PinochleCard* PinochleAI::LowestNonTrump() const
{
    const int r = RandomBelow(24);
    PinochleCard* best = nullptr;
    for (int j = 1; j <= 4; ++j) {
        const int s = RandomSuitOrder(r, j);
        if (s == m_game.trumpSuit)
            continue;
        PinochleCard* c = Extreme(hand, false, [s](const PinochleCard* x) { return x->suit == s; });
        if (c != nullptr && (best == nullptr || c->GetStrength() < best->GetStrength()))
            best = c;
    }
    DebugPrintf("ai: trying to play the lowest card in non-trump suit\n");
    return best;
}

// The bound itself is excluded: above 3, a hand with 3, 4 and 5 gives the 4. Null tells the caller
// that the trick cannot be beaten in this suit.
PinochleCard* PinochleAI::LowestAbove(int suit, int strength) const
{
    PinochleCard* c = Extreme(hand, false, [&](const PinochleCard* x) { return InSuit(x, suit) && x->GetStrength() > strength; });
    if (c != nullptr)
        DebugPrintf("ai: trying to play the minimal card in suit %d above rank: %d\n", suit, strength);
    else
        DebugPrintf("ai: Couldn't find a minimal card in suit %d above rank: %d\n", suit, strength);
    return c;
}

PinochleCard* PinochleAI::LowestCounterAbove(int suit, int strength) const
{
    return Extreme(hand, false, [&](const PinochleCard* x) {
        // Two floors apply. A bound of 1 still starts at 4, while a bound of 4 starts at 5, so
        // passing 3 simply asks for the lowest counter.
        return InSuit(x, suit) && x->GetStrength() > strength && x->GetStrength() > 3;
    });
}

// The reverse side of the counters: strengths up to 3, the strongest first.
PinochleCard* PinochleAI::HighestNonCounter(int suit) const
{
    return Extreme(hand, true, [&](const PinochleCard* x) { return InSuit(x, suit) && x->GetStrength() < 4; });
}

// Cards flagged keepForMeld are passed over, so null can also mean that the suit has marked cards
// only.
PinochleCard* PinochleAI::LowestUnmarked(int suit) const
{
    return Extreme(hand, false, [&](const PinochleCard* x) { return InSuit(x, suit) && !x->keepForMeld; });
}

PinochleCard* PinochleAI::LowestUnmarkedNonTrump() const
{
    return Extreme(hand, false, [&](const PinochleCard* x) { return x->suit != m_game.trumpSuit && !x->keepForMeld; });
}

PinochleCard* PinochleAI::LowestUnmarkedAbove(int suit, int strength) const
{
    return Extreme(hand, false, [&](const PinochleCard* x) {
        return InSuit(x, suit) && x->GetStrength() > strength && !x->keepForMeld;
    });
}

// Length includes marked cards, so the longest suit may yield null if all of it is marked. Of
// equally long suits the first from clubs upward is kept, as a later one must be strictly longer.
PinochleCard* PinochleAI::LowestUnmarkedInLongestSuit() const
{
    int longest = -1;
    int most = 0;
    for (int s = CLUBS; s <= SPADES; ++s)
        if (hand->CountSuit(s) > most) {
            most = hand->CountSuit(s);
            longest = s;
        }
    // Only a hand with no card in the four suits leaves this at -1.
    if (longest == -1) {
        Assert("maxSuit != -1", kSource, __LINE__);
        return nullptr;
    }
    return LowestUnmarked(longest);
}
