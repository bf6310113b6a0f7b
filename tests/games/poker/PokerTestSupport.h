#pragma once
// Poker hands for the tests from card texts ("AS KH 10D 2C", "BUG", "WILD"), and the
// assertions reported meanwhile.
#include "base/Assert.h"
#include "support/MissingTextCheck.h"
#include "games/poker/model/PokerHand.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

// Every poker test fails on a text its table asks for and strings.txt lacks.
inline const bool kPokerTextsChecked = missing_text_check::Install();

inline std::vector<std::string> pokerAssertions;

inline void RecordPokerAssertion(const char* expression, const char*, int)
{
    pokerAssertions.emplace_back(expression);
}

// Counts the assertions of one test; a test that expects some takes them with Take().
class PokerAssertions {
public:
    PokerAssertions()
    {
        pokerAssertions.clear();
        SetAssertObserver(RecordPokerAssertion);
    }
    ~PokerAssertions() { SetAssertObserver(nullptr); }
    std::vector<std::string> Take()
    {
        std::vector<std::string> taken;
        taken.swap(pokerAssertions);
        return taken;
    }
};

inline PokerCard PokerCardFrom(const std::string& word)
{
    if (word == "BUG")
        return PokerCard(BugRank, BugSuit);
    if (word == "WILD")
        return PokerCard(WildRank, WildSuit);
    const std::string ranks = "23456789TJQKA";
    std::string r = word.substr(0, word.size() - 1);
    if (r == "10")
        r = "T";
    const char s = word.back();
    const u8 suit = s == 'S' ? 0x40 : s == 'H' ? 0x30 : s == 'D' ? 0x20 : 0x10;
    return PokerCard(PokerCardRank{static_cast<u8>(ranks.find(r[0]))}, PokerCardSuit{suit});
}

inline PokerHand PokerHandFrom(const char* text)
{
    PokerHand hand;
    std::istringstream words(text);
    std::string word;
    while (words >> word)
        hand.AddCard(PokerCardFrom(word));
    return hand;
}

inline PokerHandValue EvaluateHigh(const PokerHand& hand)
{
    PokerHandValue value;
    return hand.Evaluate(value, true, true, true, true, false, false, false);
}

inline PokerHandValue EvaluateLowball(const PokerHand& hand)
{
    PokerHandValue value;
    return hand.Evaluate(value, false, false, true, false, false, false, false);
}

// Card 0..51: rank index / 4, suit index % 4.
inline PokerCard PokerCardOfIndex(int index)
{
    return PokerCard(PokerCardRank{static_cast<u8>(index / 4)}, PokerCardSuit{static_cast<u8>(0x10 * (1 + index % 4))});
}

// visit(hand, cards) for every five-card hand of the 52, one hand reused.
template <typename Visit>
void ForEveryFiveCardHand(Visit visit)
{
    PokerHand hand;
    std::vector<int> c(5);
    for (c[0] = 0; c[0] < 52; ++c[0])
        for (c[1] = c[0] + 1; c[1] < 52; ++c[1])
            for (c[2] = c[1] + 1; c[2] < 52; ++c[2])
                for (c[3] = c[2] + 1; c[3] < 52; ++c[3])
                    for (c[4] = c[3] + 1; c[4] < 52; ++c[4]) {
                        hand.Clear();
                        for (int i : c)
                            hand.AddCard(PokerCardOfIndex(i));
                        visit(hand, c);
                    }
}
