// The partnership's first call after the right-hand opponent opened: overcalls, jumps,
// preempts, takeout doubles and the notrump overcalls.
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/bidding/BridgeRuleHand.h"
#include "games/bridge/bidding/BridgeRulesCompetitive.h"

using namespace bridge_calls;
using namespace bridge_competitive;

namespace {

// Chooses a call for the player whose right-hand opponent has just bid, with one method per
// opposing bid named in the BRIDGE_RULE_LINE entries. Each method builds a FirstCallHand from the
// auction situation and runs it through shared helpers joined by ||, so the first one to return
// true ends the search. The left-to-right order is therefore the priority between calls, and a
// helper that returns true must have marked its call already, because nothing is marked after it.
// A hand that no helper takes is marked as Pass.
BRIDGE_RULE_LINE(1C)
BRIDGE_RULE_LINE(1D)
BRIDGE_RULE_LINE(1H)
BRIDGE_RULE_LINE(1S)
BRIDGE_RULE_LINE(1N)
BRIDGE_RULE_LINE(2D)
BRIDGE_RULE_LINE(2H)
BRIDGE_RULE_LINE(2S)
BRIDGE_RULE_LINE(3C)
BRIDGE_RULE_LINE(3D)
BRIDGE_RULE_LINE(3H)
BRIDGE_RULE_LINE(3S)

}  // namespace

void BridgeSAYCPlayerAI::RateLine_OPEN_Vs_1C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C);
    const FirstCallHand h(bsaycpaias);
    // The list {S, H, D} leaves out the opened clubs. The cue bid 2C is tied to spades and hearts,
    // while 2N is tied to diamonds and hearts, the two lowest suits still unbid. Weak jumps stand
    // last, so a hand that also fits a simple overcall or a takeout double never reaches them.
    if (Preempt(h, {S, H, D}) || NotrumpOvercall(h, C, k1N) || StrongDouble(h) ||
        TwoSuiter(h, 8, true, 11, S, H, 1, k2C) || TwoSuiter(h, 8, false, 0, D, H, 1, k2N) ||
        OneLevelOvercall(h, H) || OneLevelOvercall(h, S) || OneLevelOvercall(h, D) || TakeoutDouble(h, C) ||
        WeakJump(h, H) || WeakJump(h, S) || WeakJump(h, D))
        return;
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_OPEN_Vs_1D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D);
    const FirstCallHand h(bsaycpaias);
    // Clubs rank below diamonds, so the club overcall has to go to the two level, while both
    // majors still fit at the one level. In this chain only the majors have a weak jump.
    if (Preempt(h, {S, H, C}) || NotrumpOvercall(h, D, k1N) || StrongDouble(h) ||
        TwoSuiter(h, 8, true, 11, S, H, 1, k2D) || TwoSuiter(h, 8, false, 0, C, H, 1, k2N) ||
        OneLevelOvercall(h, H) || OneLevelOvercall(h, S) || TwoLevelOvercall(h, C) || TakeoutDouble(h, D) ||
        WeakJump(h, H) || WeakJump(h, S))
        return;
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_OPEN_Vs_1H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1H);
    const FirstCallHand h(bsaycpaias);
    // The cue bid 2H goes with spades and one minor, so it takes two tries, spades with diamonds
    // first and spades with clubs second; 2N takes both minors.
    if (Preempt(h, {S, D, C}) || NotrumpOvercall(h, H, k1N) || StrongDouble(h) ||
        TwoSuiter(h, 10, true, 13, S, D, 1, k2H) || TwoSuiter(h, 10, true, 13, S, C, 1, k2H) ||
        TwoSuiter(h, 8, false, 0, C, D, 1, k2N) || OneLevelOvercall(h, S) || TwoLevelOvercall(h, C) ||
        TwoLevelOvercall(h, D) || TakeoutDouble(h, H) || WeakJump(h, S))
        return;
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_OPEN_Vs_1S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1S);
    const FirstCallHand h(bsaycpaias);
    if (Preempt(h, {H, D, C}) || NotrumpOvercall(h, S, k1N) || StrongDouble(h) ||
        TwoSuiter(h, 10, true, 13, H, D, 1, k2S) || TwoSuiter(h, 10, true, 13, H, C, 1, k2S) ||
        TwoSuiter(h, 8, false, 0, C, D, 1, k2N) || TwoLevelOvercall(h, H) || TwoLevelOvercall(h, C) ||
        TwoLevelOvercall(h, D) || TakeoutDouble(h, S))
        return;
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_OPEN_Vs_1N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1N);
    const FirstCallHand h(bsaycpaias);
    // Over notrump there is no opened suit to leave out, so the overcalls cover all four suits,
    // the majors tried before the minors.
    if (LongSuitOverNotrump(h) || StrongDouble(h) || TwoSuiter(h, 10, false, 0, C, D, 3, k2N) ||
        TwoLevelOvercall(h, H) || TwoLevelOvercall(h, S) || TwoLevelOvercall(h, C) || TwoLevelOvercall(h, D))
        return;
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_OPEN_Vs_2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2D);
    const FirstCallHand h(bsaycpaias);
    // GameJump stands before the two-level overcalls of the same majors; the other way round, a
    // hand that fits both would stop at two. Clubs rank below 2D and need the three level.
    if (NotrumpOvercall(h, D, k2N) || StrongDouble(h) || GameJump(h, H, 12, 7) || GameJump(h, S, 12, 7) ||
        TwoLevelOvercall(h, H) || TwoLevelOvercall(h, S) || ThreeLevelOvercall(h, C) || TakeoutDouble(h, D))
        return;
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_OPEN_Vs_2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2H);
    const FirstCallHand h(bsaycpaias);
    if (NotrumpOvercall(h, H, k2N) || StrongDouble(h) || GameJump(h, S, 12, 7) || TwoLevelOvercall(h, S) ||
        ThreeLevelOvercall(h, D) || ThreeLevelOvercall(h, C) || TakeoutDouble(h, H))
        return;
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_OPEN_Vs_2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2S);
    const FirstCallHand h(bsaycpaias);
    if (NotrumpOvercall(h, S, k2N) || StrongDouble(h) || GameJump(h, H, 14, 7) || ThreeLevelOvercall(h, H) ||
        ThreeLevelOvercall(h, D) || ThreeLevelOvercall(h, C) || TakeoutDouble(h, S))
        return;
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_OPEN_Vs_3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3C);
    const FirstCallHand h(bsaycpaias);
    // Over a three-level bid the game jumps come even before the strong double, and the takeout
    // double is the HighTakeoutDouble variant. No notrump overcall is tried.
    if (GameJump(h, H, 16, 6) || GameJump(h, S, 16, 6) || StrongDouble(h) || ThreeLevelOvercall(h, H) ||
        ThreeLevelOvercall(h, S) || HighTakeoutDouble(h, C))
        return;
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_OPEN_Vs_3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3D);
    const FirstCallHand h(bsaycpaias);
    if (GameJump(h, H, 16, 6) || GameJump(h, S, 16, 6) || StrongDouble(h) || ThreeLevelOvercall(h, H) ||
        ThreeLevelOvercall(h, S) || HighTakeoutDouble(h, D))
        return;
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_OPEN_Vs_3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3H);
    const FirstCallHand h(bsaycpaias);
    if (GameJump(h, S, 16, 6) || StrongDouble(h) || ThreeLevelOvercall(h, S) || HighTakeoutDouble(h, H))
        return;
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_OPEN_Vs_3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3S);
    const FirstCallHand h(bsaycpaias);
    // No suit ranks above spades, so nothing is bid at the three level: the hand doubles or
    // passes.
    if (StrongDouble(h) || HighTakeoutDouble(h, S))
        return;
    h.Mark(kPass);
}
