#pragma once
// A search state that wins its first try with a deck of the test's choosing: the cards named by
// their places in dealing order, the other places filled with the cards left, in suit and rank
// order.
#include "card/CardCodes.h"
#include "games/solitaire/core/SolSearch.h"
#include "games/solitaire/solver/SolSearchStates.h"

#include <map>
#include <vector>

inline std::vector<CardCode>& SolFoundDealCodes()
{
    static std::vector<CardCode> codes;
    return codes;
}

// rank and suit (1 clubs to 4 spades) at each place named.
inline std::vector<CardCode> SolDealOrder(const std::map<int, std::pair<int, int>>& fixed)
{
    std::vector<CardCode> codes(52, 0);
    std::vector<bool> used(53, false);
    for (const auto& [at, card] : fixed) {
        codes[static_cast<size_t>(at)] = MakeCard(card.first, card.second);
        used[static_cast<size_t>((card.second - 1) * 13 + card.first - 1)] = true;
    }
    size_t next = 0;
    for (CardCode& code : codes) {
        if (code)
            continue;
        while (used[next])
            ++next;
        used[next] = true;
        code = MakeCard(static_cast<int>(next % 13 + 1), static_cast<int>(next / 13 + 1));
    }
    return codes;
}

class SolFoundDealState : public SolitaireSearchState {
public:
    SolFoundDealState()
    {
        for (size_t i = 0; i < 52 && i < SolFoundDealCodes().size(); ++i)
            recordedDeal[i] = SolFoundDealCodes()[i];
    }
    bool PlayRandomDeal() override { return true; }
};

inline SolitaireSearchState* MakeSolFoundDealState(i32) { return new SolFoundDealState; }

// The found-deal maker in place while it lives.
class SolFoundDealScope {
public:
    explicit SolFoundDealScope(const std::vector<CardCode>& codes) : m_before(SetSolSearchStateMaker(&MakeSolFoundDealState))
    {
        SolFoundDealCodes() = codes;
    }
    ~SolFoundDealScope() { SetSolSearchStateMaker(m_before); }
    SolFoundDealScope(const SolFoundDealScope&) = delete;
    SolFoundDealScope& operator=(const SolFoundDealScope&) = delete;

private:
    SolSearchStateMaker m_before;
};
