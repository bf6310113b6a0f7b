#pragma once
// The measures the card-play heuristics weigh a candidate by. Smaller means higher for both a
// card's value (Ace 1 .. Two 13) and its position from the top among the unplayed cards of its
// suit (1 the highest still out); 14 stands for a card that is not there, so it compares lower
// than every card.
#include "games/bridge/BridgeAISituation.h"

inline constexpr int kBridgeNoCard = 14;

// Position from the top, against the ranks of the suit already played.
inline int BridgeTopOf(const BridgePlayerAIPlaySituation& bpaips, const BridgeCard& bc)
{
    return bc.GetRank().GetRankFromTop(bpaips.m_bcbPlayedCards.GetRanksInSuit(bc.GetSuit()));
}

// The k-th highest card (1 the highest) of the set in the suit: its value, or 14.
inline int BridgeValOf(const BridgeCardBunch& bcb, const BridgeCardSuit& bcs, int k)
{
    BridgeRankBunch brb = bcb.GetRanksInSuit(bcs);
    for (int i = 1; i <= k; ++i) {
        if (brb.IsEmpty())
            return kBridgeNoCard;
        const BridgeCardRank& bcr = brb.GetHighestRank();
        if (i == k)
            return bcr.GetValue();
        brb.RemoveRank(bcr);
    }
    return kBridgeNoCard;
}

// The k-th highest card of the set in the suit: its position from the top, or 14.
inline int BridgeTopOfNth(const BridgePlayerAIPlaySituation& bpaips, const BridgeCardBunch& bcb,
                          const BridgeCardSuit& bcs, int k)
{
    BridgeRankBunch brb = bcb.GetRanksInSuit(bcs);
    const BridgeRankBunch brbPlayed = bpaips.m_bcbPlayedCards.GetRanksInSuit(bcs);
    for (int i = 1; i <= k; ++i) {
        if (brb.IsEmpty())
            return kBridgeNoCard;
        const BridgeCardRank& bcr = brb.GetHighestRank();
        if (i == k)
            return bcr.GetRankFromTop(brbPlayed);
        brb.RemoveRank(bcr);
    }
    return kBridgeNoCard;
}

inline int BridgeCountOf(const BridgeCardBunch& bcb, const BridgeCardSuit& bcs) { return bcb.GetRanksInSuit(bcs).GetCount(); }

// The value of the own lowest card of the suit; the candidate is lowest when its value is this.
inline int BridgeValOwnLow(const BridgePlayerAIPlaySituation& bpaips, const BridgeCardSuit& bcs)
{
    return bpaips.m_bcbOwnCards.GetRanksInSuit(bcs).GetLowestRank().GetValue();
}

// The measures of one candidate in its own suit, as most terms read them.
struct BridgeCandidateMeasures {
    BridgeCandidateMeasures(const BridgePlayerAIPlaySituation& bpaips, const BridgeCard& bc)
        : bcsSuit(bc.GetSuit()),
          val(bc.GetRank().GetValue()),
          top(BridgeTopOf(bpaips, bc)),
          nOwn(BridgeCountOf(bpaips.m_bcbOwnCards, bcsSuit)),
          nVis(BridgeCountOf(bpaips.m_bcbDummyOrDeclarerCards, bcsSuit)),
          nMiss(BridgeCountOf(bpaips.m_bcbMissingCards, bcsSuit)),
          bLowest(val == BridgeValOwnLow(bpaips, bcsSuit)),
          bFollows(bpaips.m_nLedSuitCode >= 0 && BridgePlayerAI::GetCodeFromSuit(bcsSuit) == bpaips.m_nLedSuitCode)
    {
    }

    const BridgeCardSuit& bcsSuit;
    int val;
    int top;
    int nOwn;
    int nVis;
    int nMiss;
    bool bLowest;
    bool bFollows;
};

// The side-length terms of the declaring side's lead.
inline void BridgeAddSideLengthTerms(double& dScore, const BridgeCandidateMeasures& m, int topVis1, int topMiss1,
                                     int topMiss2)
{
    if (m.nOwn + m.nVis > m.nMiss)
        dScore += (m.nOwn + m.nVis - m.nMiss) * 0.001;
    if (m.top < topMiss1) {
        if (topMiss1 > 2)
            dScore += 0.05;
        dScore += topMiss1 * 0.01;
        if (m.nOwn < m.nVis)
            dScore += 0.005;
    }
    if (topVis1 < topMiss1) {
        if (topMiss1 > 2)
            dScore += 0.05;
        dScore += topMiss1 * 0.01;
        if (m.nOwn > m.nVis) {
            dScore += 0.005;
            if (m.top > topMiss1)
                dScore += m.top * 0.01;
        }
    }
    if (topVis1 < topMiss2)
        dScore += 0.005;
}
