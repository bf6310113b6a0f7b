#pragma once
// Seeded deals for the variant measures and the plain oracles they are checked against: every
// set of cards enumerated by index, each hand valued by the full routine.
#include "games/poker/PokerTestSupport.h"

#include <algorithm>
#include <functional>
#include <random>

// Distinct card indices 0..51 in random order, the first ones dealt.
inline std::vector<int> SeededDeck(unsigned seed)
{
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i)
        deck[i] = i;
    std::mt19937 random(seed);
    std::shuffle(deck.begin(), deck.end(), random);
    return deck;
}

inline PokerHand HandOfIndices(const std::vector<int>& deck, size_t from, size_t count)
{
    PokerHand hand;
    for (size_t i = from; i < from + count; ++i)
        hand.AddCard(PokerCardOfIndex(deck[i]));
    return hand;
}

inline PokerHandValue StepsHigh(const PokerHand& hand)
{
    PokerHandValue value;
    return hand.EvaluateBySteps(value, true, true, true, true, false, false, false);
}

// The card indices not in any of the hands.
inline std::vector<int> IndicesLeft(std::initializer_list<const PokerHand*> known)
{
    std::vector<int> left;
    for (int i = 0; i < 52; ++i) {
        bool seen = false;
        for (const PokerHand* hand : known)
            seen = seen || hand->ContainsCard(PokerCardOfIndex(i));
        if (!seen)
            left.push_back(i);
    }
    return left;
}

// visit(cards) for every set of k of the indices, by plain nested choice.
inline void ForEverySet(const std::vector<int>& indices, int k, const std::function<void(const PokerHand&)>& visit)
{
    std::vector<int> pick(k);
    std::function<void(int, size_t)> choose = [&](int depth, size_t start) {
        if (depth == k) {
            PokerHand set;
            for (int i : pick)
                set.AddCard(PokerCardOfIndex(i));
            visit(set);
            return;
        }
        for (size_t i = start; i < indices.size(); ++i) {
            pick[depth] = indices[i];
            choose(depth + 1, i + 1);
        }
    };
    choose(0, 0);
}

inline SuitBag BagWithout(std::initializer_list<const PokerHand*> known)
{
    SuitBag bag;
    bag.Fill();
    for (const PokerHand* hand : known)
        bag.RemoveHand(*hand);
    return bag;
}

inline long ChooseCount(long n, long k)
{
    long result = 1;
    for (long i = 0; i < k; ++i)
        result = result * (n - i) / (i + 1);
    return result;
}
