/*
 * Turns a hand into one number per trump suit and bids when it reaches a threshold set by skill
 * and score. RateTrump packs the trumps into a seven-bit mask and looks it up, RateSideSuits adds
 * the other suits, and in the first round RateUpcard adjusts for whose hand the turned-up card
 * goes to. Load has to run before the rating methods, because they read the hand, seat and game it
 * stores. ChooseDiscard picks the card the dealer puts away, as an index into the hand.
 */
#include "games/euchre/EuchreAI.h"

#include "base/RandomNumbers.h"

// clang-format off
const int EuchreAI::strengthTable[127] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 14, 28, 30, 50,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16, 30, 30, 50,
    0, 22, 22, 46, 24, 46, 46, 50, 27, 46, 46, 50, 46, 50, 50, 50,
    0, 0, 0, 14, 0, 15, 16, 30, 0, 20, 21, 30, 22, 30, 30, 50,
    16, 23, 24, 30, 25, 46, 46, 50, 28, 46, 46, 50, 46, 50, 50, 50,
    20, 38, 38, 46, 38, 46, 46, 50, 38, 46, 46, 50, 46, 50, 50, 50,
    38, 46, 46, 50, 46, 50, 50, 50, 46, 50, 50, 50, 50, 50, 50,
};
// clang-format on

namespace {

int TrumpBit(int rank)
{
    switch (rank) {
    case NINE: return 1;
    case TEN: return 2;
    case JACK: return 64;
    case QUEEN: return 4;
    case KING: return 8;
    case ACEHIGH: return 16;
    default: return 0;
    }
}

}  // namespace

void EuchreAI::Load(EuchreGame& game)
{
    m_game = &game;
    m_self = game.current;
    m_hand = &game.players[m_self].hand;
    m_skill = game.GetSkill(m_self);
}

int EuchreAI::RateTrump(int suit, int upcardRank, bool leftBowerBuried)
{
    // Each trump has its own bit, so the mask names the exact holding: right bower, ace and nine
    // give 64 + 16 + 1 = 81, which the table rates 23.
    int mask = 0;
    for (CardCode card : m_hand->Cards()) {
        if (EuchreSuitOf(card) == suit)
            mask |= TrumpBit(GetRank(card));
        else if (IsEuchreLeftBower(card, suit))
            mask |= 32;
    }
    const bool dealer = m_self == m_game->dealer;
    // The dealer will pick the upcard up, so it counts as held; the second round passes 0 here.
    if (upcardRank != 0 && dealer)
        mask |= TrumpBit(upcardRank);
    // With the left bower turned down, each lower trump moves up one place: 81 becomes 17 * 2 + 64
    // = 98, rated 38 instead of 23.
    if (leftBowerBuried) {
        const bool right = mask >= 64;
        mask = (mask & 31) * 2 + (right ? 64 : 0);
    }
    if (dealer) {
        dealerBonus = 2;
        // 96 or more means the right bower and the next-highest trump together. An ace or two
        // kings outside trump then raise the bonus from 2 to 5.
        if (mask >= 96) {
            int sideScore = 0;
            for (CardCode card : m_hand->Cards())
                if (!IsEuchreTrump(card, suit))
                    sideScore += GetRank(card) == KING ? 1 : GetRank(card) == ACEHIGH ? 2 : 0;
            if (sideScore >= 2)
                dealerBonus = 5;
        }
    }
    return mask < 127 ? strengthTable[mask] : 50;
}

int EuchreAI::RateSideSuit(int suit, int trump, int turnedDownRank) const
{
    int count = 0;
    int high = 0;
    // The left bower is left out of its printed suit, since RateTrump has counted it as a trump.
    for (CardCode card : m_hand->Cards())
        if (EuchreSuitOf(card) == suit && !IsEuchreLeftBower(card, trump)) {
            ++count;
            high = std::max(high, GetRank(card));
        }
    const bool kingAceOut = turnedDownRank > KING;
    if (count == 1) {
        if (high == ACEHIGH)
            return 7;
        if (high == KING)
            return kingAceOut ? 7 : 5;
        if (high == QUEEN)
            return kingAceOut ? 5 : 2;
        return 0;
    }
    if (count == 2) {
        // Two cards here and three trumps make up the whole five-card hand, so an ace-high pair is
        // then worth 13 instead of 6.
        const int aceHigh = m_hand->CountSuit(trump, trump) == 3 ? 13 : 6;
        if (high == ACEHIGH)
            return aceHigh;
        if (high == KING)
            return kingAceOut ? aceHigh : 4;
    }
    return 0;
}

int EuchreAI::RateSideSuits(int trump, int turnedDownRank) const
{
    int sum = 0;
    for (int suit = 0; suit < 4; ++suit)
        if (suit != trump)
            sum += RateSideSuit(suit, trump, turnedDownRank);
    return sum;
}

int EuchreAI::RateUpcard(CardCode upcard) const
{
    const int dealer = m_game->dealer;
    if (dealer == m_self)
        return 0;
    static const int values[] = {3, 4, 12, 5, 6, 7};  // nine .. ace
    const int rank = GetRank(upcard);
    // A king is worth 6 in the partner's hand and -6 in an opponent's, or -5 when the dealer sits
    // just before this player; a jack keeps its full 12.
    int value = values[rank - NINE];
    if (rank != JACK && dealer == (m_self + 3) % EUCHRE_SEATS)
        --value;
    return dealer == EuchrePartnerSeat(m_self) ? value : -value;
}

int EuchreAI::ChooseBid(EuchreGame& game, bool* alone)
{
    Load(game);
    *alone = false;
    int bidThreshold = 28;
    int aloneThreshold = 60;
    if (m_skill == 2) {
        bidThreshold = 23;
        aloneThreshold = 50;
    } else if (m_skill == 3) {
        bidThreshold = 20;
        aloneThreshold = game.IsHuman(EuchrePartnerSeat(m_self)) ? 41 : 39;
    }
    const int target = game.GetTargetScore();
    const int myScore = game.players[m_self].GetScore(target);
    if (m_skill == 3 && game.players[EuchreNextSeat(m_self)].GetScore(target) >= myScore + 4) {
        bidThreshold = 18;
        aloneThreshold = 38;
    }
    const bool stuck = game.Options().stickTheDealer && game.round == 2 && m_self == game.dealer;
    if (stuck)
        bidThreshold = 1;
    dealerBonus = 0;
    // A lone hand is open while the side still needs more than two points: at 7 of 10, but not at
    // 8.
    const bool mayGoAlone = target - myScore > 2;
    EuchreHand& hand = game.players[m_self].hand;
    const CardCode upcard = game.turnedUp;
    const int upSuit = EuchreSuitOf(upcard);
    const int upRank = GetRank(upcard);
    if (game.round == 1) {
        const int t = RateTrump(upSuit, upRank, false);
        const int s = RateSideSuits(upSuit, 0);
        // A trump rating of zero drops the whole sum, so side aces alone cannot carry a bid.
        int total = t == 0 ? 0 : t + s + RateUpcard(upcard);
        if (t + s >= aloneThreshold)
            *alone = mayGoAlone;
        else
            total += dealerBonus;
        hand.bidStrength = total;
        return total >= bidThreshold ? EUCHRE_ORDER_UP : EUCHRE_PASS;
    }
    const int turnedDownRank = m_skill >= 2 && (upRank == KING || upRank == ACEHIGH) ? upRank : 0;
    int best = -1;
    int bestValue = -1;
    for (int suit = 0; suit < 4; ++suit) {
        if (suit == upSuit)
            continue;
        const bool buried = m_skill >= 2 && upRank == JACK && EuchreSuitColor(upSuit) == EuchreSuitColor(suit);
        const int t = RateTrump(suit, 0, buried);
        const int v = t == 0 ? 0 : t + RateSideSuits(suit, turnedDownRank);
        // Strictly greater, so the first of equally rated suits stays; starting from -1 lets a
        // suit stand even when all rate 0.
        if (v > bestValue) {
            bestValue = v;
            best = suit;
        }
    }
    if (bestValue >= aloneThreshold)
        *alone = mayGoAlone;
    // The maker's play when void in the led suit looks at this figure later.
    hand.bidStrength = bestValue;
    if (bestValue >= bidThreshold)
        return best;
    return stuck ? ChooseForcedTrump(upSuit) : EUCHRE_PASS;
}

int EuchreAI::ChooseForcedTrump(int turnedDownSuit) const
{
    static const int values[] = {1, 2, 6, 3, 4, 5};  // nine .. ace
    int best = -1;
    int bestScore = 0;
    for (int suit = 0; suit < 4; ++suit) {
        if (suit == turnedDownSuit)
            continue;
        int score = 0;
        for (CardCode card : m_hand->Cards()) {
            const bool ofSuit = EuchreSuitOf(card) == suit;
            if (!ofSuit && !IsEuchreLeftBower(card, suit))
                continue;
            // Doubling twice per card makes length outweigh rank: a single ace gives 205, while a
            // nine followed by a king goes through 201 and 502 to 1008.
            score = 2 * score + 100;
            score = 2 * score + (ofSuit ? values[GetRank(card) - NINE] : 6);
        }
        if (score > bestScore) {
            bestScore = score;
            best = suit;
        }
    }
    // No card of any other suit: the first suit that may be named.
    return best >= 0 ? best : (turnedDownSuit + 1) % 4;
}

// Gives an index into the hand, or -1 when no card qualifies. Each later card of equal rank
// replaces the chosen one on a coin toss.
int EuchreAI::LowestOf(int trump, bool singletonsOnly) const
{
    int chosen = -1;
    for (int i = 0; i < m_hand->Size(); ++i) {
        const CardCode card = m_hand->GetCard(i);
        if (IsEuchreTrump(card, trump))
            continue;
        if (singletonsOnly && m_hand->CountSuit(EuchreSuitOf(card), trump) != 1)
            continue;
        if (chosen < 0 || GetRank(card) < GetRank(m_hand->GetCard(chosen)))
            chosen = i;
        else if (GetRank(card) == GetRank(m_hand->GetCard(chosen)) && RandomBelow(2) == 1)
            chosen = i;
    }
    return chosen;
}

int EuchreAI::LowestSideCard(int trump) const
{
    return LowestOf(trump, false);
}

int EuchreAI::LowestSingleton(int trump) const
{
    return LowestOf(trump, true);
}

int EuchreAI::ChooseDiscard(EuchreGame& game)
{
    Load(game);
    const int trump = game.trump;
    const int trumps = m_hand->CountSuit(trump, trump);
    // Six trumps fill the hand after the pick-up, so a trump has to go; with fewer, LowestSideCard
    // has a card to find.
    if (trumps == 6) {
        int lowest = 0;
        for (int i = 1; i < m_hand->Size(); ++i)
            if (EuchreRank(m_hand->GetCard(i), trump) < EuchreRank(m_hand->GetCard(lowest), trump))
                lowest = i;
        return lowest;
    }
    const int lowestSide = LowestSideCard(trump);
    if (trumps >= 4 || m_skill <= 1)
        return lowestSide;
    const int singleton = LowestSingleton(trump);
    // Throwing a lone card empties its suit, so that suit can be trumped later. A lone king
    // qualifies just at skill 3 with a single trump, and a lone ace not at all.
    if (singleton >= 0 && GetRank(m_hand->GetCard(singleton)) < KING)
        return singleton;
    if (trumps == 1 && m_skill == 3 && singleton >= 0 && GetRank(m_hand->GetCard(singleton)) < ACEHIGH)
        return singleton;
    return lowestSide;
}
