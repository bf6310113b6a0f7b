// What the computer may know of the other hands: the cards still out (every hand scanned, so the
// count is exactly the cards not yet played), those shown in meld, the suits a player is taken to
// lack and how high he may still hold in a suit.
#include "base/Assert.h"
#include "games/pinochle/PinochleGame.h"

namespace {

constexpr const char* kSource = "card\\pinochleai";

// A positive meldGroup is what makes a card count as seen by the whole table; the rest of the hand
// is treated as hidden.
bool Shows(const PinochleCard* card) { return card->meldGroup > 0; }

// A and B: the first two players other than p met after me around the table.
bool OtherTwo(const PinochleGame& game, int p, const PinochlePlayer* me, int* a, int* b)
{
    int others[2] = {-1, -1};
    int found = 0;
    // With p different from me, the three steps pass p once and leave exactly two others. If p
    // were me, the first two neighbours would be taken.
    for (int step = 1; step <= 3 && found < 2; ++step) {
        const int other = game.GetPlayerAtPosition((me->position + step) % 4);
        if (other != p)
            others[found++] = other;
    }
    *a = others[0];
    *b = others[1];
    if (found < 2)
        Assert("anotherPlayerIndexTwo != -1", kSource, __LINE__);
    return found == 2;
}

}  // namespace

// My own hand is in the sum, so callers subtract their cards and the shown ones: if the difference
// is zero, no card of the suit is hidden from me.
i16 PinochleAI::CountSuitOutstanding(int suit) const
{
    i16 n = 0;
    for (int p = 0; p < m_game.GetNumberOfPlayers(); ++p)
        n = static_cast<i16>(n + m_game.Player(p)->hand.CountSuit(suit));
    return n;
}

i16 PinochleAI::CountOutstanding(int strength, int suit) const
{
    i16 n = 0;
    for (int p = 0; p < m_game.GetNumberOfPlayers(); ++p) {
        const PinochleHand& h = m_game.Player(p)->hand;
        for (i32 i = 0; i < h.Size(); ++i)
            n += h.CardAt(i)->suit == suit && h.CardAt(i)->GetStrength() == strength ? 1 : 0;
    }
    return n;
}

// Gives null once no hand holds the suit, so callers must test it before reading a strength.
PinochleCard* PinochleAI::TopOutstanding(int suit) const
{
    PinochleCard* top = nullptr;
    for (int p = 0; p < m_game.GetNumberOfPlayers(); ++p) {
        PinochleCard* high = m_game.Player(p)->hand.GetHighest(suit);
        if (high != nullptr && (top == nullptr || high->GetStrength() > top->GetStrength()))
            top = high;
    }
    return top;
}

i16 PinochleAI::CountShownInSuit(const PinochlePlayer* player, int suit) const
{
    i16 n = 0;
    for (i32 i = 0; i < player->hand.Size(); ++i)
        n += player->hand.CardAt(i)->suit == suit && Shows(player->hand.CardAt(i)) ? 1 : 0;
    return n;
}

i16 PinochleAI::CountShown(int strength, int suit, int player) const
{
    const PinochleHand& h = m_game.Player(player)->hand;
    i16 n = 0;
    for (i32 i = 0; i < h.Size(); ++i) {
        const PinochleCard* c = h.CardAt(i);
        n += c->suit == suit && c->GetStrength() == strength && Shows(c) ? 1 : 0;
    }
    return n;
}

i16 PinochleAI::CountHeld(int strength, int suit, const PinochlePlayer* player) const
{
    i16 n = 0;
    for (i32 i = 0; i < player->hand.Size(); ++i)
        n += player->hand.CardAt(i)->suit == suit && player->hand.CardAt(i)->GetStrength() == strength ? 1 : 0;
    return n;
}

i16 PinochleAI::CountUnknownCards(const PinochlePlayer* player) const
{
    i16 n = static_cast<i16>(player->hand.Size());
    for (i32 i = 0; i < player->hand.Size(); ++i)
        n -= Shows(player->hand.CardAt(i)) ? 1 : 0;
    return n;
}

// Certain evidence is weighed before odds: a recorded void, then a shown card that disproves one,
// then cards fully accounted for, and last the likelihood that the hidden cards lie elsewhere.
bool PinochleAI::IsBelievedVoid(int player, const PinochlePlayer* me, int suit) const
{
    int indexA = -1;
    int indexB = -1;
    if (!OtherTwo(m_game, player, me, &indexA, &indexB))
        return false;
    const PinochlePlayer* p = m_game.Player(player);
    const PinochlePlayer* a = m_game.Player(indexA);
    const PinochlePlayer* b = m_game.Player(indexB);
    if (p->voidIn[suit])
        return true;
    if (CountShownInSuit(p, suit) > 0)
        return false;
    // This counts the member hand and not me->hand, so hand must already point at the cards of me;
    // ChooseCard sets it.
    const int mine = hand->CountSuit(suit);
    const int out = CountSuitOutstanding(suit);
    if (mine < out && a->voidIn[suit] && b->voidIn[suit])
        return false;
    const int shownA = CountShownInSuit(a, suit);
    const int shownB = CountShownInSuit(b, suit);
    const int uA = CountUnknownCards(a);
    const int uB = CountUnknownCards(b);
    const int uP = CountUnknownCards(p);
    if (mine + shownA + shownB == out)
        return true;
    // One card is unseen. It is placed with whichever side has more hidden cards, so p is taken as
    // void if the other two together hide more than he does.
    if (mine + shownA + shownB + 1 == out && uA + uB > uP)
        return true;
    // A ratio of 0/0 counts as below one half.
    const auto ratio = [](int part, int rest) { return part + rest == 0 ? 0.0f : static_cast<float>(part) / static_cast<float>(part + rest); };
    float r = ratio(uA + uB, uP);
    // A player known to be void cannot hide a card of this suit, so his unknown cards leave the
    // ratio.
    if (a->voidIn[suit])
        r = ratio(uB, uP);
    else if (b->voidIn[suit])
        r = ratio(uA, uP);
    const int n = out - mine - shownA - shownB;
    // r is the chance that one hidden card is not with p, and its nth power the chance for all n.
    // With 16 hidden cards against 4, r is 0.8: two cards give 0.64 and three 0.512, both void,
    // but four give 0.41. Five or more never count as void.
    return (n == 2 && r * r >= 0.5f) || (n == 3 && r * r * r >= 0.5f) || (n == 4 && r * r * r * r >= 0.5f);
}

// An upper bound, not proof of a holding. The -1 for a believed void lies below the bounds found
// by the loop, so comparisons by callers need no special case.
i16 PinochleAI::HighestPossible(int player, const PinochlePlayer* me, int suit) const
{
    if (IsBelievedVoid(player, me, suit))
        return -1;
    int others[2] = {-1, -1};
    if (!OtherTwo(m_game, player, me, &others[0], &others[1]))
        return -1;
    const PinochlePlayer* p = m_game.Player(player);
    const PinochleCard* top = TopOutstanding(suit);
    i16 k = top != nullptr ? top->GetStrength() : 6;
    // A strength is ruled out when all its copies are in sight outside p's hand, or none is left.
    // With two copies out, one mine and one shown by another player, 2 == 1 + 0 + 1 and k drops by
    // one. Cards p shows himself are not subtracted, so they stop the loop.
    while (k != 0 && CountOutstanding(k, suit) == CountShown(k, suit, others[0]) + CountShown(k, suit, others[1]) +
                                                       CountHeld(k, suit, me))
        --k;
    // The ceiling recorded for this player can be tighter than what the card count proves.
    if (p->maxStrength[suit] < k)
        k = p->maxStrength[suit];
    return k;
}
