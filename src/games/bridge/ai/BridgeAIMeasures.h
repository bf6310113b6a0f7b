#pragma once
// The measures the card-play heuristics weigh a candidate by. Smaller means higher for both a
// card's value (Ace 1 .. Two 13) and its position from the top among the unplayed cards of its
// suit (1 the highest still out); 14 stands for a card that is not there, so it compares lower
// than every card.
#include "games/bridge/bidding/BridgeAIPlayer.h"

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

// The values of the five highest cards of the set in the suit, 14 past the last.
inline void BridgeFiveValsOf(const BridgeCardBunch& bcb, const BridgeCardSuit& bcs, int anVal[5])
{
    BridgeRankBunch brb = bcb.GetRanksInSuit(bcs);
    for (int i = 0; i < 5; ++i) {
        if (brb.IsEmpty()) {
            anVal[i] = kBridgeNoCard;
            continue;
        }
        const BridgeCardRank& bcr = brb.GetHighestRank();
        anVal[i] = bcr.GetValue();
        brb.RemoveRank(bcr);
    }
}

inline const BridgeCard& BridgeWinningCard(const BridgePlayerAIPlaySituation& bpaips)
{
    return bpaips.m_bcTrickCards[bpaips.m_nWinningTrickCard];
}

inline bool BridgeIsTrumpSuit(const BridgePlayerAIPlaySituation& bpaips, const BridgeCardSuit& bcs)
{
    return bpaips.m_nTrumpSuitCode >= 0 && BridgePlayerAI::GetCodeFromSuit(bcs) == bpaips.m_nTrumpSuitCode;
}

// The own holding is a short honour: its top card among the three highest out, and no longer
// than that card's position.
inline bool BridgeIsShortHonour(int topOwn1, int nOwn) { return topOwn1 <= 3 && nOwn <= topOwn1; }

// A defender's lead in a suit it runs or heads, with the step a.
inline void BridgeAddEstablishedSuitTerms(double& dScore, const BridgeCandidateMeasures& m, int nPlayed, int topOwn2,
                                          int topOwn3, double a)
{
    const int nGone = nPlayed + m.nOwn;
    if (nGone == 13)
        dScore += 5.0;
    if (m.top == 1) {
        dScore += a;
        if (topOwn2 == 2) {
            dScore += a;
            if (topOwn3 == 3)
                dScore += a;
            else if (topOwn3 == 4)
                dScore += 0.0125;
        }
    }
    if (m.top == 1 && nGone == 12)
        dScore += 0.2;
    if (m.top == 1 && nGone == 11 && topOwn2 == 2)
        dScore += 0.2;
    if (m.top == 1 && nGone == 10 && topOwn3 == 3)
        dScore += 0.2;
}

// A defender's lead against the dummy's top cards in the suit, with the bonus b; the left-hand
// defender leads through the dummy, the right-hand one up to it.
inline void BridgeAddDummyHonourTerms(double& dScore, const BridgeCandidateMeasures& m, int topVis1, int topVis2,
                                      double b, bool bLeftDefender)
{
    if (!(topVis1 == 1 && topVis2 == 2))
        dScore += b;
    if (bLeftDefender) {
        if (1 < topVis1 && topVis1 < 4)
            dScore += m.top * 0.01;
    } else {
        dScore += topVis1 * 0.015;
    }
    if (m.top == 1) {
        dScore += 0.12;
    } else {
        dScore += m.top * 0.002;
        if (m.nVis == 1 && m.top > topVis1 && !m.bLowest)
            dScore -= 0.075;
    }
}

// Second seat with the dummy to play third: its singleton of the led suit beats the lead.
// Answers whether the terms applied.
inline bool BridgeAddSecondSeatSingletonDummyTerms(double& dScore, const BridgeCandidateMeasures& m, int nVisLed,
                                                   int valVis1, int valWin)
{
    if (nVisLed != 1 || !(valVis1 < valWin))
        return false;
    dScore += m.top / 130.0 + (m.val < valVis1 ? 0.375 : 0.25);
    return true;
}

// Third seat with the dummy to play fourth: it holds one card of the winning card's suit.
// Answers whether the terms applied.
inline bool BridgeAddThirdSeatSingletonDummyTerms(double& dScore, const BridgeCandidateMeasures& m, int valVis1,
                                                  int valVis2)
{
    if (!(valVis1 < kBridgeNoCard && valVis2 == kBridgeNoCard))
        return false;
    dScore += m.top / 39.0 + (m.val < valVis1 ? 0.65 : 0.3);
    return true;
}

// An opponent's card wins: beating it, and the visible cards still to come.
inline void BridgeAddBeatDummyLadder(double& dScore, const BridgeCandidateMeasures& m, int valWin, const int anX[5])
{
    const int val = m.val, top = m.top;
    if (val > valWin) {
        dScore += top / 260.0 + 0.15;
        if (m.bLowest)
            dScore += 0.1;
    } else if (val < anX[0]) {
        dScore += top / 130.0 + 0.6;
    } else if (val < anX[1]) {
        dScore += top / 260.0 + 0.55;
    } else if (val < anX[2]) {
        dScore += top / 260.0 + 0.5;
    } else if (val < anX[3]) {
        dScore += top / 260.0 + 0.45;
    } else if (val < anX[4]) {
        dScore += top / 260.0 + 0.4;
    } else {
        dScore += top / 130.0 + 0.3;
    }
}

// Partner's card wins: covering it only where the cards still to come would beat it.
inline void BridgeAddCoverLadder(double& dScore, const BridgeCandidateMeasures& m, int valWin, const int anX[5],
                                 double dFirstDivisor)
{
    const int val = m.val, top = m.top;
    if (val < anX[0])
        dScore += top / dFirstDivisor + 0.5;
    else if (valWin < anX[1])
        dScore += top / 130.0 + 0.4;
    else if (val < anX[1])
        dScore += top / 260.0 + 0.45;
    else if (valWin < anX[2])
        dScore += top / 130.0 + 0.35;
    else if (val < anX[2])
        dScore += top / 260.0 + 0.4;
    else if (valWin < anX[3])
        dScore += top / 130.0 + 0.3;
    else if (val < anX[3])
        dScore += top / 260.0 + 0.35;
    else if (valWin < anX[4])
        dScore += top / 130.0 + 0.25;
    else if (val < anX[4])
        dScore += top / 260.0 + 0.3;
    else
        dScore += top / 130.0 + 0.2;
}

// The fourth seat in a suit contract, with the ruff divisor r and the heuristic's own discards.
template <typename DiscardTerms>
void BridgeAddSuitFourthSeatTerms(const BridgePlayerAIPlaySituation& bpaips, double& dScore,
                                  const BridgeCandidateMeasures& m, double r, DiscardTerms addDiscardTerms)
{
    const BridgeCard& bcWin = BridgeWinningCard(bpaips);
    const int valWin = bcWin.GetRank().GetValue();
    const bool bPartnerWins = bpaips.m_nWinningTrickCard == 1;
    const bool bWinTrump = BridgeIsTrumpSuit(bpaips, bcWin.GetSuit());
    const int top = m.top;
    if (!m.bFollows) {
        if (BridgeIsTrumpSuit(bpaips, m.bcsSuit)) {
            if (bPartnerWins)
                dScore += top / 100.0 + 0.15;
            else if (bWinTrump)
                dScore += top / 100.0 + (m.val < valWin ? 0.75 : 0.2);
            else
                dScore += top / 100.0 + 0.75;
        } else {
            addDiscardTerms();
        }
        return;
    }
    if (bPartnerWins) {
        dScore += top / 100.0 + 0.8;
    } else if (bpaips.m_nLedSuitCode == bpaips.m_nTrumpSuitCode) {
        if (m.val < valWin) {
            dScore += top / 100.0 + 0.75;
        } else {
            dScore += top / 100.0 + 0.55;
            if (m.bLowest)
                dScore += 0.05;
        }
    } else if (bWinTrump) {
        dScore += top / r + 0.2;
    } else if (m.val > valWin) {
        dScore += top / 130.0 + 0.2;
        if (m.bLowest)
            dScore += 0.1;
    } else {
        dScore += top / 100.0 + 0.45;
    }
}

// The declaring side's third seat under its partner's lead that beats every hidden card: the
// shorter hand unblocks (a higher card scoring more) when the visible hand is the longer one.
inline void BridgeAddUnblockTerms(double& dScore, const BridgeCandidateMeasures& m, int topMiss1)
{
    if (m.nVis > m.nOwn && topMiss1 > m.nVis)
        dScore += (13 - m.top) / 65.0 + 0.75;
    else
        dScore += m.top / 65.0 + 0.75;
}

// The declaring side's third seat with the hidden hands' top card below the second from the
// top: the lowest card that beats the winner and the hidden cards is preferred.
inline void BridgeAddOverHiddenTerms(double& dScore, const BridgeCandidateMeasures& m, int valWin, int valMiss1,
                                     int valMiss2, double dUnderDivisor, double dOverDivisor)
{
    const int val = m.val, top = m.top;
    if (val > valWin) {
        dScore += top / dUnderDivisor + 0.1;
        if (m.bLowest)
            dScore += 0.1;
    } else if (val < valMiss1) {
        dScore += (13 - top) / dOverDivisor + 0.5;
    } else if (val < valMiss2) {
        dScore += (13 - top) / 130.0 + 0.4;
    } else {
        dScore += top / 130.0 + 0.25;
    }
}
