#pragma once
// The clause shapes the competitive rules share: overcalls, jumps, preempts, takeout doubles and
// the notrump overcalls, each one function with the suit as its parameter.
#include "games/bridge/bidding/BridgeRuleHand.h"

#include <initializer_list>

namespace bridge_competitive {

using namespace bridge_calls;

enum Suit { C = SUITCODE_CLUBS, D = SUITCODE_DIAMONDS, H = SUITCODE_HEARTS, S = SUITCODE_SPADES };

// The facts of the first-call clauses: the rule hand and what it lacks.
struct FirstCallHand : BridgeRuleHand {
    explicit FirstCallHand(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
        : BridgeRuleHand(bsaycpaias),
          longest(bsaycpaias.m_bhdDistribution.GetLongestSize()),
          oppVul(bsaycpaias.m_bOpponentsVulnerable != 0)
    {
    }
    const i32 longest;
    const bool oppVul;
};

inline int Bid(int nLevel, int x) { return BridgeBidCode(nLevel, x + 1); }

// A preempt of three in the seven-card suit when it is one of the rule's suits and holds the
// points the vulnerability asks for; false when the rule goes on.
inline bool Preempt(const FirstCallHand& h, std::initializer_list<int> suits)
{
    if (h.longest < 7 || h.HCP < 5 || h.HCP > 9)
        return false;
    for (const int x : suits) {
        if (h.Len(x) < 7)
            continue;
        i32 threshold = 3;
        if (h.vul && !h.oppVul)
            threshold = 7;
        else if (h.vul && h.oppVul)
            threshold = 6;
        else if (!h.vul && h.oppVul)
            threshold = 1;
        if (h.Hcp(x) < threshold)
            return false;
        h.Mark(Bid(3, x));
        return true;
    }
    return false;
}

inline bool IsSoundOvercall(const FirstCallHand& h, int x)
{
    return h.HCP >= 8 && (!h.vul || h.oppVul || h.HCP >= 11) && h.Len(x) >= 5 && h.Hcp(x) > 4;
}

inline bool IsStrongOvercall(const FirstCallHand& h, int x) { return h.HCP >= 13 && h.Hcp(x) > 1 && h.Len(x) >= 5; }

// Sound or strong: the one-level overcall.
inline bool OneLevelOvercall(const FirstCallHand& h, int x)
{
    if (!IsSoundOvercall(h, x) && !IsStrongOvercall(h, x))
        return false;
    h.Mark(Bid(1, x));
    return true;
}

// A long-suit overcall at nLevel with 13 points: more than nPoints in the suit, more than
// nVulPoints when vulnerable, and nLength cards.
inline bool LongSuitOvercall(const FirstCallHand& h, int x, int nLevel, i32 nPoints, i32 nVulPoints, i32 nLength)
{
    if (!(h.HCP >= 13 && h.Hcp(x) > nPoints && (h.Hcp(x) > nVulPoints || !h.vul) && h.Len(x) >= nLength))
        return false;
    h.Mark(Bid(nLevel, x));
    return true;
}

inline bool TwoLevelOvercall(const FirstCallHand& h, int x) { return LongSuitOvercall(h, x, 2, 2, 5, 6); }

inline bool ThreeLevelOvercall(const FirstCallHand& h, int x) { return LongSuitOvercall(h, x, 3, 4, 6, 6); }

inline bool WeakJump(const FirstCallHand& h, int x)
{
    if (!(h.HCP >= 5 && h.HCP <= 11 && h.Len(x) >= 6 && h.Hcp(x) > 4 && (h.Hcp(x) > 6 || !h.vul)))
        return false;
    h.Mark(Bid(2, x));
    return true;
}

// The jump to game in a major over a preempt; a part score stops at three.
inline bool GameJump(const FirstCallHand& h, int x, i32 nHcp, i32 nLength)
{
    if (!(h.HCP >= nHcp && h.Hcp(x) > 6 && (h.Hcp(x) > 8 || !h.vul) && h.Len(x) >= nLength))
        return false;
    h.Mark(Bid(h.score > 0 ? 3 : 4, x));
    return true;
}

inline bool TakeoutDouble(const FirstCallHand& h, int o)
{
    bool bShape = h.HCP >= 13 && h.Len(o) <= 3;
    for (int x = 0; x < 4; ++x)
        bShape = bShape && (x == o || h.Len(x) >= 3);
    if (!bShape)
        return false;
    h.Mark(CALLCODE_DOUBLE);
    return true;
}

inline bool HighTakeoutDouble(const FirstCallHand& h, int o)
{
    bool bShape = h.HCP >= 14;
    for (int x = 0; x < 4; ++x)
        bShape = bShape && (x == o || h.Len(x) >= 4);
    if (!bShape)
        return false;
    h.Mark(CALLCODE_DOUBLE);
    return true;
}

// The strong notrump overcall (level 1 over a one-bid, 2 over a weak two).
inline bool NotrumpOvercall(const FirstCallHand& h, int o, int nCall)
{
    if (!(h.HCP >= 15 && h.HCP <= 18 && h.balanced && h.Hcp(o) > 2))
        return false;
    h.Mark(nCall);
    return true;
}

inline bool StrongDouble(const FirstCallHand& h)
{
    if (h.HCP < 17)
        return false;
    h.Mark(CALLCODE_DOUBLE);
    return true;
}

// A two-suited cue or notrump jump: both suits five long with a little in each.
inline bool TwoSuiter(const FirstCallHand& h, i32 nHcp, bool bVulAllowed, i32 nVulHcp, int x, int y, i32 nSuitHcp, int nCall)
{
    if (!(h.HCP >= nHcp && (!h.vul || (bVulAllowed && h.HCP >= nVulHcp)) && h.Hcp(x) > nSuitHcp &&
          h.Hcp(y) > nSuitHcp && h.Len(x) >= 5 && h.Len(y) >= 5))
        return false;
    h.Mark(nCall);
    return true;
}

// Over 1N: the long suit at three, hearts, diamonds, clubs then spades, by vulnerability.
inline bool LongSuitOverNotrump(const FirstCallHand& h)
{
    if (h.longest < 7 || h.HCP < 8 || h.HCP > 14)
        return false;
    int x = S;
    if (h.H >= 7)
        x = H;
    else if (h.D >= 7)
        x = D;
    else if (h.C >= 7)
        x = C;
    bool bAccepted = false;
    if (h.vul && h.oppVul)
        bAccepted = h.Hcp(x) >= 10;
    else if (!h.vul && h.oppVul)
        bAccepted = h.Hcp(x) >= 5;
    else if (!h.vul && !h.oppVul)
        bAccepted = h.Hcp(x) >= 7;
    if (!bAccepted)
        return false;
    h.Mark(Bid(3, x));
    return true;
}

}  // namespace bridge_competitive
