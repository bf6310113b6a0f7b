#pragma once
// What the solver tests share: recorded assertions and boxes, a seeded shuffle, a scripted coin
// and fixed rule flags.
#include "base/Assert.h"
#include "base/MessageBox.h"
#include "base/RandomNumbers.h"
#include "card/CardCodes.h"
#include "games/solitaire/solver/SolSearchState.h"
#include "veklib/platform/Random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace solver_test {

inline std::vector<std::string> asserts;
inline std::vector<std::string> boxes;
inline std::vector<i32> coins;
inline size_t coinAt = 0;
inline i32 coinsFlipped = 0;
inline Random* generator = nullptr;

// Cards by text, ace low: "KS" the king of spades, "TD" the ten of diamonds.
inline CardCode C(const char* text)
{
    const std::string ranks = "A23456789TJQK";
    const std::string suits = "CDHS";
    const size_t rank = ranks.find(text[0]);
    const size_t suit = suits.find(text[1]);
    EXPECT_TRUE(rank != std::string::npos && suit != std::string::npos) << text;
    return MakeCard(static_cast<int>(rank) + 1, static_cast<int>(suit) + 1);
}

// The card as C reads it.
inline std::string Name(CardCode card)
{
    const std::string ranks = "?A23456789TJQK";
    const std::string suits = "?CDHS";
    const int rank = GetRank(card);
    const int suit = GetSuit(card);
    return std::string(1, rank >= 1 && rank <= 13 ? ranks[rank] : '?') + (suit >= 1 && suit <= 4 ? suits[suit] : '?');
}

struct FixedRules : SolSearchRules {
    u32 bits = 0;
    bool GetSearchFlag(i32 n) override { return (bits >> n) & 1u; }
};

class SolverTest : public ::testing::Test {
protected:
    SolverTest() : m_random(4711)
    {
        asserts.clear();
        boxes.clear();
        coins.clear();
        coinAt = 0;
        coinsFlipped = 0;
        generator = &m_random;
        SetAssertObserver([](const char* expression, const char*, int) { asserts.push_back(expression); });
        SetMessageBoxHook([](void*, const char* text, const char* caption, u32) {
            boxes.push_back(std::string(text) + " / " + caption);
            return IDOK;
        });
        SetRandomGeneratorHook([]() -> RandomGenerator* { return generator; });
        m_coin = SetSolSearchCoin([]() -> i32 {
            ++coinsFlipped;
            // Past the script the coin keeps answering 0.
            return coinAt < coins.size() ? coins[coinAt++] : 0;
        });
    }
    ~SolverTest() override
    {
        SetSolSearchCoin(m_coin);
        SetRandomGeneratorHook(nullptr);
        SetMessageBoxHook(nullptr);
        SetAssertObserver(nullptr);
        generator = nullptr;
    }
    void Seed(i32 seed) { m_random.Seed(seed); }

private:
    Random m_random;
    SolSearchCoin m_coin = nullptr;
};

}  // namespace solver_test

namespace solver_test {

// Lays cards bottom first on a state's pile, the first `down` of them face down.
template <class State>
void LayPile(State& s, i32 id, const std::string& cards, i32 down = 0)
{
    SolStack& pile = *s.Pile(id);
    pile.Clear(pile.type);
    size_t at = 0;
    for (i32 i = 0; at < cards.size(); ++i) {
        while (at < cards.size() && cards[at] == ' ')
            ++at;
        if (at >= cards.size())
            break;
        pile.cards[i] = C(cards.substr(at, 2).c_str());
        pile.faceUp[i] = i >= down ? 1 : 0;
        at += 2;
    }
}

template <class State>
std::string PileText(State& s, i32 id)
{
    std::string out;
    const SolStack& pile = *s.Pile(id);
    for (i32 i = 0; i < pile.Size(); ++i)
        out += (out.empty() ? "" : " ") + std::string(pile.faceUp[i] ? "" : "#") + Name(pile.cards[i]);
    return out;
}

// Every pile of ids first..last emptied.
template <class State>
void ClearPiles(State& s, i32 first, i32 last)
{
    for (i32 id = first; id <= last; ++id)
        s.Pile(id)->Clear(s.Pile(id)->type);
}

// Every card once across the piles.
template <class State>
bool HoldsEveryCardOnce(State& s, i32 first, i32 last)
{
    i32 seen[5][14] = {};
    for (i32 id = first; id <= last; ++id)
        for (i32 i = 0; i < s.Pile(id)->Size(); ++i)
            ++seen[GetSuit(s.Pile(id)->cards[i])][GetRank(s.Pile(id)->cards[i])];
    for (i32 suit = 1; suit <= 4; ++suit)
        for (i32 rank = 1; rank <= 13; ++rank)
            if (seen[suit][rank] != 1)
                return false;
    return true;
}

}  // namespace solver_test
