#pragma once
// What the variant measures share: the card numbers they read, the one high evaluation they all
// make, the lows they build from counts, and the walk over every set of unseen cards of a bag.
#include "games/poker/model/PokerHand.h"

#include "base/Assert.h"

// Two to king 2..13, the ace 14; 0 for a joker, which has no number of its own.
inline int PokerCardNumber(const PokerCard& card)
{
    const u8 rank = card.ucSuitAndRank & 0x0Fu;
    return rank <= AceRank.ucRank ? rank + 2 : 0;
}

// The ace and the bug 1, two to king 2..13, a wild card 13.
inline int PokerLowNumber(const PokerCard& card)
{
    return PokerCardRank{static_cast<u8>(card.ucSuitAndRank & 0x0Fu)}.GetLowValue().ucValue;
}

// Spades 0, hearts 1, diamonds 2, clubs 3; -1 for a joker.
inline int PokerSuitIndex(const PokerCard& card)
{
    const u8 suit = card.ucSuitAndRank & 0xF0u;
    return (suit >= ClubsSuit.ucSuit && suit <= SpadesSuit.ucSuit) ? 4 - (suit >> 4) : -1;
}

inline bool PokerIsJoker(const PokerCard& card) { return card.IsBug() || card.IsWild(); }

// Reports a bug and a wild card in a hand that must hold natural cards only.
inline void PokerReportJokers(const PokerHand& hand, const char* bugText, const char* wildText, const char* source,
                              int line)
{
    if (hand.ContainsCard(PokerCard(BugRank, BugSuit)))
        Assert(bugText, source, line);
    if (hand.ContainsCard(PokerCard(WildRank, WildSuit)))
        Assert(wildText, source, line);
}

// High hands with straights, flushes and both aces, and nothing else.
inline PokerHandValue PokerStandardHigh(const PokerHand& hand)
{
    PokerHandValue value;
    return hand.Evaluate(value, true, true, true, true, false, false, false);
}

// The low evaluation of lowball: the ace low only, nothing else.
inline PokerHandValue PokerPlainLow(const PokerHand& hand)
{
    PokerHandValue value;
    return hand.Evaluate(value, false, false, true, false, false, false, false);
}

// A no-pair value of five values given highest first.
inline PokerHandValue PokerFiveLow(const int values[5])
{
    return PokerHandValue(NoPair, PokerCardValue{static_cast<u8>(values[0])}, PokerCardValue{static_cast<u8>(values[1])},
                          PokerCardValue{static_cast<u8>(values[2])}, PokerCardValue{static_cast<u8>(values[3])},
                          PokerCardValue{static_cast<u8>(values[4])});
}

// One showdown into its counter: the opponent better, tied or worse.
inline void PokerTally(bool better, bool tie, long* plBetter, long* plTies, long* plWorse)
{
    ++*(better ? plBetter : tie ? plTies : plWorse);
}

// The worst of the second measures (a high spade, a queen of spades, a suit's best card).
inline const PokerHandValue kPokerNoSecondValue{FiveOfAKind, AceHighValue};
// No eight-or-better low: worse than every qualifying one.
inline const PokerHandValue kPokerNoQualifyingLow{NoPair, NineValue};

// Calls visit(hand) once for every set of `cards` distinct cards of the bag, each added to the
// hand for the call and taken out after it: a first card is drawn, and the rest of the set comes
// from a copy of the bag as it then stands.
template <typename Visit>
void PokerWalkCompletions(SuitBag bag, int cards, PokerHand& hand, Visit& visit)
{
    if (cards <= 0) {
        visit(hand);
        return;
    }
    PokerCard card;
    while (bag.DrawLowestCard(card)) {
        hand.AddCard(card);
        PokerWalkCompletions(bag, cards - 1, hand, visit);
        hand.RemoveCard(card);
    }
}
