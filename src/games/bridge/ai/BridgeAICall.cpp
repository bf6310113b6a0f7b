/*
 * Wraps the bidding player in free functions that take a hand, an auction, a rubber and a
 * strength. Each function that needs a player builds its own and drops it on return, so no player
 * state passes from one request to the next. Calls can also travel as integer codes, which are
 * turned into calls or short text here.
 */
#include "games/bridge/ai/BridgeAICall.h"

#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/model/BridgeLine.h"

#include <cstdio>

BridgeCall ChooseBridgeAICall(const BridgeHand& bhHand, const BridgeAuction& baAuction, const BridgeRubber& brRubber,
                              i32 nStrength)
{
    // The player reads the other side's calls through itself.
    BridgeSAYCPlayerAI bsaycpai{BridgePlayerAIStrength(nStrength)};
    return bsaycpai.ChooseCall(bhHand, baAuction, brRubber, bsaycpai);
}

i32 RateBridgeAICall(int nCallCode, const BridgeHand& bhHand, const BridgeAuction& baAuction,
                     const BridgeRubber& brRubber, i32 nStrength)
{
    BridgeSAYCPlayerAI bsaycpai{BridgePlayerAIStrength(nStrength)};
    // The same player serves as the model for the other side, as in ChooseBridgeAICall.
    return bsaycpai.IsCallPlausible(BridgePlayerAI::GetCallFromCode(nCallCode), bhHand, baAuction, brRubber, bsaycpai);
}

std::string BridgeAICallCodeText(int nCallCode)
{
    if (nCallCode == CALLCODE_PASS)
        return "P";
    // The special calls are matched by name first, so that the arithmetic below sees only bid
    // codes.
    if (nCallCode == CALLCODE_DOUBLE)
        return "X";
    if (nCallCode == CALLCODE_REDOUBLE)
        return "XX";
    if (nCallCode < 0 || nCallCode >= CALLCODE_COUNT)
        return "?";
    // Bids run five to a level from code 1: code 7 gives 6 / 5 + 1 = 2 and 6 % 5 = 1, hence "2D".
    return std::to_string((nCallCode - 1) / 5 + 1) + "CDHSN"[(nCallCode - 1) % 5];
}

BridgeCall BridgeAICallOfCode(int nCallCode) { return BridgePlayerAI::GetCallFromCode(nCallCode); }

BridgeAIDecision DecideBridgeAICall(const BridgeHand& bhHand, const BridgeAuction& baAuction,
                                    const BridgeRubber& brRubber, i32 nStrength)
{
    BridgeSAYCPlayerAI bsaycpai{BridgePlayerAIStrength(nStrength)};
    // The situation is owned here and must be deleted once its fields are copied.
    BridgeSAYCPlayerAIAuctionSituation* pbsaycpaias = bsaycpai.MakeRatedSituation(bhHand, baAuction, brRubber, bsaycpai);
    const BridgeSAYCPlayerAIAuctionSituation& bsaycpaias = *pbsaycpaias;
    BridgeAIDecision bd{};
    bd.uLineCode = bsaycpaias.m_uLineCode;
    bd.uOpposingLineCode = bsaycpaias.m_uOpposingLineCode;
    bd.shSeatPosition = bsaycpaias.m_shSeatPosition;
    bd.bOwnSideBidLast = bsaycpaias.m_bOwnSideBidLast;
    bd.bDoubled = bsaycpaias.m_bDoubled;
    bd.bRedoubled = bsaycpaias.m_bRedoubled;
    bd.bOwnSideVulnerable = bsaycpaias.m_bOwnSideVulnerable;
    bd.bOpponentsVulnerable = bsaycpaias.m_bOpponentsVulnerable;
    bd.nOwnScoreTowardGame = bsaycpaias.m_nOwnScoreTowardGame;
    for (int nSuitCode = 0; nSuitCode < 4; ++nSuitCode) {
        // The distribution is asked by suit, so the code is converted first; the point arrays are
        // indexed by the code itself.
        bd.nSuitLengths[nSuitCode] = bsaycpaias.m_bhdDistribution.GetSuitSize(BridgePlayerAI::GetSuitFromCode(nSuitCode));
        bd.nSuitHighCardPoints[nSuitCode] = bsaycpaias.m_nSuitHighCardPoints[nSuitCode];
    }
    bd.nHighCardPoints = bsaycpaias.m_nHighCardPoints;
    bd.nDistributionPoints = bsaycpaias.m_nDistributionPoints;
    bd.nQuickTricks = bsaycpaias.m_nQuickTricks;
    for (int nCode = 0; nCode < CALLCODE_COUNT; ++nCode)
        bd.nCallPlausibility[nCode] = bsaycpaias.m_nCallPlausibility[nCode];
    // The reference bsaycpaias dangles from here on, so any further field has to be copied above.
    delete pbsaycpaias;
    // The call comes from a separate ChooseCall on the same player, not from the ratings copied
    // above.
    bd.bcCall = bsaycpai.ChooseCall(bhHand, baAuction, brRubber, bsaycpai);
    return bd;
}

std::string BridgeLineName(u32 uLineCode)
{
    return uLineCode == LINE_OVERFLOWED ? std::string("overflowed") : BridgeLineText(uLineCode);
}
