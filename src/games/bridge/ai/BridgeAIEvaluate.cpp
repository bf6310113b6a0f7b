/*
 * Measures a hand for the bidding code: honour counts, high card points overall and by suit, quick
 * tricks and distribution points. EvaluateHand stores them all in the auction situation it is
 * given and takes the per-suit figures from two file-local helpers that test for single cards. The
 * distribution has to be stored before the shape points are worked out, because they are read back
 * from it.
 */
#include "games/bridge/bidding/BridgeAISAYC.h"

namespace {

i32 SuitHighCardPoints(const BridgeHand& bh, const BridgeCardSuit& bcs)
{
    i32 nPoints = 0;
    if (bh.ContainsCard(BridgeCard(BridgeCard::AceRank, bcs)))
        nPoints += 4;
    if (bh.ContainsCard(BridgeCard(BridgeCard::KingRank, bcs)))
        nPoints += 3;
    if (bh.ContainsCard(BridgeCard(BridgeCard::QueenRank, bcs)))
        nPoints += 2;
    if (bh.ContainsCard(BridgeCard(BridgeCard::JackRank, bcs)))
        nPoints += 1;
    return nPoints;
}

// Counts in half tricks: ace-king is 4, an ace alone 2. The tests run from the strongest holding
// down and the first match returns, so ace-king-queen gives 4 and is not summed from its pairs.
i32 SuitQuickTricks(const BridgeHand& bh, const BridgeCardSuit& bcs)
{
    const bool bAce = bh.ContainsCard(BridgeCard(BridgeCard::AceRank, bcs));
    const bool bKing = bh.ContainsCard(BridgeCard(BridgeCard::KingRank, bcs));
    const bool bQueen = bh.ContainsCard(BridgeCard(BridgeCard::QueenRank, bcs));
    if (bAce && bKing)
        return 4;
    if (bAce && bQueen)
        return 3;
    if (bKing && bQueen)
        return 2;
    if (bAce)
        return 2;
    // A king needs a guard still in the hand; during the auction nothing is played.
    if (bKing && bh.CountUnplayedCardsInSuit(bcs) > 1)
        return 1;
    return 0;
}

}  // namespace

i32 BridgeSAYCPlayerAI::CountQuickTricks(const BridgeHand& bhHand)
{
    i32 nQuickTricks = 0;
    for (int nSuitCode = 0; nSuitCode < 4; ++nSuitCode)
        nQuickTricks += SuitQuickTricks(bhHand, GetSuitFromCode(nSuitCode));
    return nQuickTricks;
}

void BridgeSAYCPlayerAI::EvaluateHand(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    FillAuctionSituation(bsaycpaias);
    const BridgeHand& bh = *bsaycpaias.m_pbhHand;
    bsaycpaias.m_bhdDistribution = bh.GetDistribution();
    bsaycpaias.m_nAces = bh.CountRank(BridgeCard::AceRank);
    bsaycpaias.m_nKings = bh.CountRank(BridgeCard::KingRank);
    bsaycpaias.m_nQueens = bh.CountRank(BridgeCard::QueenRank);
    bsaycpaias.m_nJacks = bh.CountRank(BridgeCard::JackRank);
    bsaycpaias.m_nTens = bh.CountRank(BridgeCard::TenRank);
    bsaycpaias.m_nNines = bh.CountRank(BridgeCard::NineRank);
    bsaycpaias.m_nHighCardPoints =
        4 * bsaycpaias.m_nAces + 3 * bsaycpaias.m_nKings + 2 * bsaycpaias.m_nQueens + bsaycpaias.m_nJacks;
    for (int nSuitCode = 0; nSuitCode < 4; ++nSuitCode)
        bsaycpaias.m_nSuitHighCardPoints[nSuitCode] = SuitHighCardPoints(bh, GetSuitFromCode(nSuitCode));
    bsaycpaias.m_nQuickTricks = CountQuickTricks(bh);

    const BridgeHandDistribution& bhd = bsaycpaias.m_bhdDistribution;
    const i32 nLongest = bhd.GetLongestSize();
    const i32 nSecond = bhd.GetSecondLongestSize();
    const i32 nThird = bhd.GetThirdLongestSize();
    const i32 nShortest = bhd.GetFourthLongestSize();
    i32 nPoints = 0;
    // Length counts from the fifth card, in two suits at most since 13 cards hold no third suit of
    // five. Shortness adds 1 for a doubleton, 2 for a singleton, 3 for a void. A 5-4-3-1 hand gets
    // 1 + 2 = 3.
    if (nLongest > 4)
        nPoints += nLongest - 4;
    if (nSecond > 4)
        nPoints += nSecond - 4;
    if (nShortest < 3)
        nPoints += 3 - nShortest;
    if (nThird < 3)
        nPoints += 3 - nThird;
    // The second suit is this short only beside a suit of seven or more: 7-2-2-2 gets 3 + 1 + 1 +
    // 1 = 6.
    if (nSecond < 3)
        nPoints += 3 - nSecond;
    bsaycpaias.m_nDistributionPoints = nPoints;
}
