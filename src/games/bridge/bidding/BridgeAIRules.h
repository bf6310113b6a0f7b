#pragma once
// What the bidding rules read and write of an auction situation, in the words the rules are
// stated in: call codes by name, suit lengths and suit points, grading and marking a call.
#include "games/bridge/bidding/BridgeAIPlayer.h"

// A bid's call code: denominations 1 clubs .. 5 notrump.
constexpr int BridgeBidCode(int nLevel, int nDenomination) { return 5 * (nLevel - 1) + nDenomination; }

inline constexpr int BRIDGE_CLUBS = 1;
inline constexpr int BRIDGE_DIAMONDS = 2;
inline constexpr int BRIDGE_HEARTS = 3;
inline constexpr int BRIDGE_SPADES = 4;
inline constexpr int BRIDGE_NOTRUMP = 5;

// Suit codes index the situation's per-suit arrays.
inline constexpr int SUITCODE_CLUBS = 0;
inline constexpr int SUITCODE_DIAMONDS = 1;
inline constexpr int SUITCODE_HEARTS = 2;
inline constexpr int SUITCODE_SPADES = 3;

inline i32 BridgeSuitLength(const BridgeSAYCPlayerAIAuctionSituation& bsaycpaias, int nSuitCode)
{
    return bsaycpaias.m_bhdDistribution.GetSuitSize(BridgePlayerAI::GetSuitFromCode(nSuitCode));
}

inline i32 BridgeSuitPoints(const BridgeSAYCPlayerAIAuctionSituation& bsaycpaias, int nSuitCode)
{
    return bsaycpaias.m_nSuitHighCardPoints[nSuitCode];
}

inline void BridgeMarkCall(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias, int nCallCode)
{
    bsaycpaias.m_nCallPlausibility[nCallCode] = CORRECT;
}

inline void BridgeGradeCall(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias, int nCallCode, i32 nGrade)
{
    bsaycpaias.m_nCallPlausibility[nCallCode] = nGrade;
}
