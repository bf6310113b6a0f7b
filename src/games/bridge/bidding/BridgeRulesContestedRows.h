#pragma once
// The shapes the rules after partner's contested two-level bid share: the major chosen over the
// opponents' minor that partner bid, the notrump-with-stoppers rows after partner's natural
// overcall, and the answers to partner's weak two or two-level jump when an opponent competes.
#include "games/bridge/bidding/BridgeRuleHand.h"
#include "games/bridge/bidding/BridgeRulesLadders.h"
#include "games/bridge/bidding/BridgeRulesRaiseStep.h"

#include <initializer_list>

namespace bridge_contested_rows {

using namespace bridge_calls;

enum Suit { C = SUITCODE_CLUBS, D = SUITCODE_DIAMONDS, H = SUITCODE_HEARTS, S = SUITCODE_SPADES };

inline int Bid(int nLevel, int x) { return BridgeBidCode(nLevel, x + 1); }

inline int SuitOfLetter(char c) { return c == 'C' ? C : c == 'D' ? D : c == 'H' ? H : S; }

// Game or three in a major with the points for it; false when the hand has neither.
inline bool AnswerMajorHigh(const BridgeRuleHand& h)
{
    if (h.HCP >= 13 && h.H >= 5)
        return h.Mark(k4H), true;
    if (h.HCP >= 13 && h.S >= 5)
        return h.Mark(k4S), true;
    if (h.HCP >= 13 && h.hcpH >= 2 && h.H >= 4)
        return h.Mark(k4H), true;
    if (h.HCP >= 13 && h.hcpS >= 2 && h.S >= 4)
        return h.Mark(k4S), true;
    if (h.HCP >= 8 && h.H >= 5)
        return h.Mark(k3H), true;
    if (h.HCP >= 8 && h.S >= 5)
        return h.Mark(k3S), true;
    if (h.HCP >= 8 && h.HeartsFirst() && h.H >= 4)
        return h.Mark(k3H), true;
    if (h.HCP >= 8 && h.S >= 4)
        return h.Mark(k3S), true;
    return false;
}

// The cheapest major, else five of the other minor (nMinor, bid with nMinorCall), else 2N.
inline void AnswerMajorLow(const BridgeRuleHand& h, int nMinor, int nMinorCall)
{
    if (h.H >= 5)
        return h.Mark(k2H);
    if (h.S >= 5)
        return h.Mark(k2S);
    if (h.H >= 4 && h.HeartsFirst())
        return h.Mark(k2H);
    if (h.S >= 4)
        return h.Mark(k2S);
    if (h.H >= 3 && h.HeartsFirst())
        return h.Mark(k2H);
    if (h.S >= 3)
        return h.Mark(k2S);
    if (h.Len(nMinor) >= 5)
        return h.Mark(nMinorCall);
    h.Mark(k2N);
}

// A row after partner's natural overcall in suit x: the opponents' suits that notrump needs held
// (letters, "" for none) and the long suits of the player's own to try at two, in order.
struct StopperRow {
    const char* szStoppers;
    const char* szTwoLevel;
    // The raise to three; some rows after partner's 2H go without it.
    bool bRaise = true;
};

inline bool HoldsStoppers(const BridgeRuleHand& h, const char* szStoppers)
{
    for (const char* p = szStoppers; *p; ++p)
        if (h.Hcp(SuitOfLetter(*p)) <= 2)
            return false;
    return true;
}

// bGame: the jump to game with three-card support comes first (partner's major).
inline void RateStopperRow(const BridgeRuleHand& h, int x, const StopperRow& row, bool bGame = false)
{
    const bool bNotrump = *row.szStoppers != '\0' && h.balanced && HoldsStoppers(h, row.szStoppers);
    if (bGame && h.HCP >= 13 && h.Len(x) >= 3)
        return h.Mark(Bid(4, x));
    if (bNotrump && h.HCP >= 15)
        return h.Mark(k3N);
    if (row.bRaise && h.HCP >= 10 && h.Len(x) >= 3)
        return h.Mark(Bid(3, x));
    for (const char* p = row.szTwoLevel; *p; ++p) {
        const int s = SuitOfLetter(*p);
        // A diamond suit needs more than a major to be shown over the opponents' bidding.
        const i32 nPoints = s == D ? 7 : 5;
        if (h.HCP >= 11 && h.Len(s) >= 6 && h.Hcp(s) > nPoints)
            return h.Mark(Bid(2, s));
    }
    if (bNotrump && h.HCP >= 11)
        return h.Mark(k2N);
    h.Mark(kPass);
}

// Partner's weak two or two-level jump: the suit, the game bid in it with the points and support
// it needs, and the competitive raise.
struct PartnersSuit {
    int x;
    i32 nGameHcp;
    i32 nGameLength;
    int nGame;
    int nRaise;
};

inline constexpr PartnersSuit kPartnersDiamonds = {D, 20, 4, k5D, k3D};
inline constexpr PartnersSuit kPartnersHearts = {H, 18, 3, k4H, k3H};

// A strong suit of the player's own: nLength cards and 9 points, bid with nCall.
struct SideSuit {
    int x;
    i32 nLength;
    int nCall;
};

enum class NotrumpGame {
    // 3N with the other three suits held.
    Direct,
    // The same by the score ladder, and 2N with any 15 points: the level of 2N is still free.
    ByScore,
};

enum class Raise {
    // The opponents compete after partner's bid: a good hand raises, a lesser one makes the
    // raise step.
    WithStep,
    // After their pass a hand without a strong suit passes.
    None,
};

inline void RateOverPartnersTwo(const BridgeRuleHand& h, const PartnersSuit& p, NotrumpGame eNotrump,
                                std::initializer_list<SideSuit> sides, Raise eRaise)
{
    const bool bRaise = eRaise == Raise::WithStep;
    if (h.HCP >= p.nGameHcp && h.Len(p.x) >= p.nGameLength)
        return h.Mark(p.nGame);
    bool bHeld = true;
    for (int s = 0; s < 4; ++s)
        bHeld = bHeld && (s == p.x || h.Hcp(s) >= 3);
    if (h.HCP >= 15 && bHeld)
        return eNotrump == NotrumpGame::ByScore ? bridge_rule_ladders::MarkNotrumpGame(h) : h.Mark(k3N);
    if (h.HCP >= 15 && eNotrump == NotrumpGame::ByScore)
        return h.Mark(k2N);
    if (h.HCP >= 12) {
        for (const SideSuit& side : sides)
            if (h.Len(side.x) >= side.nLength && h.Hcp(side.x) >= 9)
                return h.Mark(side.nCall);
        if (bRaise && h.Len(p.x) >= 3)
            return h.Mark(p.nRaise);
        return h.Mark(kPass);
    }
    if (bRaise)
        return bridge_raise_step::RateRaiseStep(h, p.x, p.nRaise);
    h.Mark(kPass);
}

}  // namespace bridge_contested_rows
