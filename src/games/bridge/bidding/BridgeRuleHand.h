#pragma once
// The facts of a hand and its situation that the uncontested rules test, read once per rule,
// and the three things a rule does: mark a call, mark it without the trim to game, grade one.
#include "games/bridge/bidding/BridgeAIRules.h"
#include "games/bridge/model/BridgeLine.h"

// Call codes by the name a rule writes them with.
namespace bridge_calls {
inline constexpr int kPass = CALLCODE_PASS;
#define BRIDGE_CALL_LEVEL(n)                                                                                          \
    inline constexpr int k##n##C = BridgeBidCode(n, BRIDGE_CLUBS);                                                     \
    inline constexpr int k##n##D = BridgeBidCode(n, BRIDGE_DIAMONDS);                                                  \
    inline constexpr int k##n##H = BridgeBidCode(n, BRIDGE_HEARTS);                                                    \
    inline constexpr int k##n##S = BridgeBidCode(n, BRIDGE_SPADES);                                                    \
    inline constexpr int k##n##N = BridgeBidCode(n, BRIDGE_NOTRUMP);
BRIDGE_CALL_LEVEL(1)
BRIDGE_CALL_LEVEL(2)
BRIDGE_CALL_LEVEL(3)
BRIDGE_CALL_LEVEL(4)
BRIDGE_CALL_LEVEL(5)
BRIDGE_CALL_LEVEL(6)
BRIDGE_CALL_LEVEL(7)
#undef BRIDGE_CALL_LEVEL
}  // namespace bridge_calls

// A line's name as the rules' checks spell it: BRIDGE_RULE_LINE(1C1D) gives LINE_1C1D.
#define BRIDGE_RULE_LINE(name) constexpr u32 LINE_##name = BridgeLine(#name);

struct BridgeRuleHand {
    explicit BridgeRuleHand(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
        : m_bsaycpaias(bsaycpaias),
          HCP(bsaycpaias.m_nHighCardPoints),
          C(BridgeSuitLength(bsaycpaias, SUITCODE_CLUBS)),
          D(BridgeSuitLength(bsaycpaias, SUITCODE_DIAMONDS)),
          H(BridgeSuitLength(bsaycpaias, SUITCODE_HEARTS)),
          S(BridgeSuitLength(bsaycpaias, SUITCODE_SPADES)),
          hcpC(BridgeSuitPoints(bsaycpaias, SUITCODE_CLUBS)),
          hcpD(BridgeSuitPoints(bsaycpaias, SUITCODE_DIAMONDS)),
          hcpH(BridgeSuitPoints(bsaycpaias, SUITCODE_HEARTS)),
          hcpS(BridgeSuitPoints(bsaycpaias, SUITCODE_SPADES)),
          shortest(bsaycpaias.m_bhdDistribution.GetFourthLongestSize()),
          balanced(bsaycpaias.m_bhdDistribution.IsBalanced()),
          vul(bsaycpaias.m_bOwnSideVulnerable != 0),
          score(bsaycpaias.m_nOwnScoreTowardGame)
    {
    }

    void Mark(int nCallCode) const { BridgeMarkCall(m_bsaycpaias, nCallCode); }
    void MarkNoTrim(int nCallCode) const
    {
        m_bsaycpaias.m_bNoTrim = 1;
        BridgeMarkCall(m_bsaycpaias, nCallCode);
    }
    void Grade(int nCallCode, i32 nGrade) const { BridgeGradeCall(m_bsaycpaias, nCallCode, nGrade); }
    // The rules that make one test: one call when it holds, the other when it fails.
    void Either(bool bTest, int nThen, int nElse) const { Mark(bTest ? nThen : nElse); }
    // A suit's length and points by suit code, for the rules that take the suit as a parameter.
    i32 Len(int nSuitCode) const
    {
        const i32 lengths[4] = {C, D, H, S};
        return lengths[nSuitCode];
    }
    i32 Hcp(int nSuitCode) const
    {
        const i32 points[4] = {hcpC, hcpD, hcpH, hcpS};
        return points[nSuitCode];
    }
    // Hearts before spades only when longer or stronger.
    bool HeartsFirst() const { return H > S || hcpH > hcpS; }

    BridgeSAYCPlayerAIAuctionSituation& m_bsaycpaias;
    // Named as the rules are written: points, suit lengths and points in each suit.
    const i32 HCP;
    const i32 C, D, H, S;
    const i32 hcpC, hcpD, hcpH, hcpS;
    const i32 shortest;
    const bool balanced;
    const bool vul;
    const i32 score;
};
