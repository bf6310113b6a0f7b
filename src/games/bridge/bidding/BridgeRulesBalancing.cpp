// The player's first call after the left-hand opponent opened and partner passed: the
// reopening notrump, the strong and takeout doubles, the overcalls and the jumps, over the
// right-hand opponent's pass or bid.
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/bidding/BridgeRuleHand.h"
#include "games/bridge/bidding/BridgeRulesCompetitive.h"

using namespace bridge_calls;
using namespace bridge_competitive;

namespace {

// The entries match the Vs_ endings of the methods below one for one, and each method asserts the
// LINE_ constant of the same ending. Keep list and methods in step when adding or dropping an
// opposing line.
BRIDGE_RULE_LINE(1CPa)
BRIDGE_RULE_LINE(1C1D)
BRIDGE_RULE_LINE(1C1H)
BRIDGE_RULE_LINE(1C1S)
BRIDGE_RULE_LINE(1C1N)
BRIDGE_RULE_LINE(1C2C)
BRIDGE_RULE_LINE(1DPa)
BRIDGE_RULE_LINE(1D1H)
BRIDGE_RULE_LINE(1D1S)
BRIDGE_RULE_LINE(1D1N)
BRIDGE_RULE_LINE(1D2D)
BRIDGE_RULE_LINE(1HPa)
BRIDGE_RULE_LINE(1H1S)
BRIDGE_RULE_LINE(1H1N)
BRIDGE_RULE_LINE(1H2H)
BRIDGE_RULE_LINE(1SPa)
BRIDGE_RULE_LINE(1S1N)
BRIDGE_RULE_LINE(1S2S)
BRIDGE_RULE_LINE(1NPa)
BRIDGE_RULE_LINE(2DPa)
BRIDGE_RULE_LINE(2HPa)
BRIDGE_RULE_LINE(2SPa)
BRIDGE_RULE_LINE(3CPa)
BRIDGE_RULE_LINE(3DPa)
BRIDGE_RULE_LINE(3HPa)
BRIDGE_RULE_LINE(3SPa)

// The notrump call of a balanced hand in the points' range with something in the opened suit.
bool NotrumpRange(const FirstCallHand& h, i32 nLow, i32 nHigh, int o, int nCall)
{
    // Both ends of the range are included, and the opened suit must supply at least three points,
    // such as a king on the usual 4-3-2-1 count. For 10 to 15, a balanced 12 with a king in the
    // opened suit qualifies; the same hand with only a queen there does not.
    if (!(h.HCP >= nLow && h.HCP <= nHigh && h.balanced && h.Hcp(o) > 2))
        return false;
    // The call is marked only on success and true is returned with it. The callers' || chains
    // depend on that pairing: true ends the chain and skips their closing Pass, and false leaves
    // the hand unmarked for the next rule.
    h.Mark(nCall);
    return true;
}

}  // namespace

void BridgeSAYCPlayerAI::RateLine_Pa_Vs_1CPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    // Both asserts state the precondition shared by the methods of this file: the player's own
    // line is a lone Pass, and the opposing line is the one in the method's name.
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Pa);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1CPa);
    const FirstCallHand h(bsaycpaias);
    // The || chain is a priority list, since evaluation stops at the first rule that returns true.
    // A balanced 10 to 15 with clubs covered therefore bids 1N even if a later overcall would also
    // match, and a one-level suit is preferred to the takeout double. Reordering the terms changes
    // the calls.
    if (NotrumpRange(h, 10, 15, C, k1N) || StrongDouble(h) || OneLevelOvercall(h, H) || OneLevelOvercall(h, S) ||
        OneLevelOvercall(h, D) || TakeoutDouble(h, C) || WeakJump(h, H) || WeakJump(h, S) || WeakJump(h, D))
        return;
    // Reached only when no rule matched, so the hand always leaves with a call.
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_Pa_Vs_1C1D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Pa);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C1D);
    const FirstCallHand h(bsaycpaias);
    // Once the right-hand opponent has bid, neither the notrump range nor a double is tried, here
    // or in the other such lines; the choice is a suit or Pass. Clubs, the suit opened, are rated
    // with larger numbers (5 and 8) than the unbid suits get in the lines below.
    if (LongSuitOvercall(h, C, 2, 5, 8, 6) || OneLevelOvercall(h, H) || OneLevelOvercall(h, S) || WeakJump(h, H) ||
        WeakJump(h, S))
        return;
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_Pa_Vs_1C1H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Pa);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C1H);
    const FirstCallHand h(bsaycpaias);
    // Spades are the only suit that can still be named at the one level over 1H, so both minors
    // use the two-level rule. They also come first: a hand that fits a minor rule and the spade
    // overcall bids the minor.
    if (LongSuitOvercall(h, C, 2, 5, 8, 6) || LongSuitOvercall(h, D, 2, 3, 6, 6) || OneLevelOvercall(h, S) ||
        WeakJump(h, S))
        return;
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_Pa_Vs_1C1S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Pa);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C1S);
    const FirstCallHand h(bsaycpaias);
    // No suit outranks spades at the one level, so there is neither a one-level overcall nor a
    // jump rule and all three suits are rated at two.
    if (LongSuitOvercall(h, H, 2, 3, 6, 6) || LongSuitOvercall(h, C, 2, 5, 8, 6) ||
        LongSuitOvercall(h, D, 2, 3, 6, 6))
        return;
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_Pa_Vs_1C1N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Pa);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C1N);
    const FirstCallHand h(bsaycpaias);
    // Clubs, the opened suit, are not tried after 1N. The remaining suits are tested from spades
    // down, so the higher one wins when two qualify.
    if (LongSuitOvercall(h, S, 2, 3, 6, 6) || LongSuitOvercall(h, H, 2, 3, 6, 6) ||
        LongSuitOvercall(h, D, 2, 3, 6, 6))
        return;
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_Pa_Vs_1C2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Pa);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C2C);
    const FirstCallHand h(bsaycpaias);
    // The chain is the same as over 1N, because spades, hearts and diamonds all still outrank 2C
    // at the two level.
    if (LongSuitOvercall(h, S, 2, 3, 6, 6) || LongSuitOvercall(h, H, 2, 3, 6, 6) ||
        LongSuitOvercall(h, D, 2, 3, 6, 6))
        return;
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_Pa_Vs_1DPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Pa);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1DPa);
    const FirstCallHand h(bsaycpaias);
    // Clubs rank below the opened diamonds and cannot be bid at one, so they take the two-level
    // rule while the majors keep the one-level one. That club bid is tested before the takeout
    // double and wins when both fit.
    if (NotrumpRange(h, 10, 15, D, k1N) || StrongDouble(h) || OneLevelOvercall(h, H) || OneLevelOvercall(h, S) ||
        LongSuitOvercall(h, C, 2, 2, 5, 6) || TakeoutDouble(h, D) || WeakJump(h, H) || WeakJump(h, S))
        return;
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_Pa_Vs_1D1H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Pa);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D1H);
    const FirstCallHand h(bsaycpaias);
    // The opened suit is diamonds here, so it is diamonds that carry the larger 5 and 8, while
    // clubs get the numbers of an unbid suit.
    if (LongSuitOvercall(h, C, 2, 3, 6, 6) || LongSuitOvercall(h, D, 2, 5, 8, 6) || OneLevelOvercall(h, S) ||
        WeakJump(h, S))
        return;
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_Pa_Vs_1D1S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Pa);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D1S);
    const FirstCallHand h(bsaycpaias);
    if (LongSuitOvercall(h, H, 2, 3, 6, 6) || LongSuitOvercall(h, C, 2, 3, 6, 6) ||
        LongSuitOvercall(h, D, 2, 5, 8, 6))
        return;
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_Pa_Vs_1D1N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Pa);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D1N);
    const FirstCallHand h(bsaycpaias);
    if (LongSuitOvercall(h, S, 2, 3, 6, 6) || LongSuitOvercall(h, H, 2, 3, 6, 6) ||
        LongSuitOvercall(h, C, 2, 3, 6, 6))
        return;
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_Pa_Vs_1D2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Pa);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D2D);
    const FirstCallHand h(bsaycpaias);
    // Only the majors can be bid over 2D without going to three; clubs would need 3C and are left
    // out.
    if (LongSuitOvercall(h, S, 2, 3, 6, 6) || LongSuitOvercall(h, H, 2, 3, 6, 6))
        return;
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_Pa_Vs_1HPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Pa);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1HPa);
    const FirstCallHand h(bsaycpaias);
    // Spades alone can be overcalled at one over 1H, so both minors go through the two-level rule,
    // clubs first. The takeout double follows all the overcalls, and the weak spade jump is the
    // last resort before Pass.
    if (NotrumpRange(h, 10, 15, H, k1N) || StrongDouble(h) || OneLevelOvercall(h, S) ||
        LongSuitOvercall(h, C, 2, 2, 5, 6) || LongSuitOvercall(h, D, 2, 2, 5, 6) || TakeoutDouble(h, H) ||
        WeakJump(h, S))
        return;
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_Pa_Vs_1H1S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Pa);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1H1S);
    const FirstCallHand h(bsaycpaias);
    // The opened hearts have the strictest row in this file: a last number of 7 where the other
    // long-suit rows have 6.
    if (LongSuitOvercall(h, H, 2, 5, 8, 7) || LongSuitOvercall(h, C, 2, 3, 6, 6) ||
        LongSuitOvercall(h, D, 2, 3, 6, 6))
        return;
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_Pa_Vs_1H1N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Pa);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1H1N);
    const FirstCallHand h(bsaycpaias);
    if (LongSuitOvercall(h, S, 2, 3, 6, 6) || LongSuitOvercall(h, D, 2, 3, 6, 6) ||
        LongSuitOvercall(h, C, 2, 3, 6, 6))
        return;
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_Pa_Vs_1H2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Pa);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1H2H);
    const FirstCallHand h(bsaycpaias);
    // Spades are the one suit that still fits at the two level over 2H.
    if (LongSuitOvercall(h, S, 2, 3, 6, 6))
        return;
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_Pa_Vs_1SPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Pa);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1SPa);
    const FirstCallHand h(bsaycpaias);
    // Every suit needs the two level over 1S, so no one-level or weak jump rule appears. Hearts
    // come before the minors.
    if (NotrumpRange(h, 10, 15, S, k1N) || StrongDouble(h) || LongSuitOvercall(h, H, 2, 2, 5, 6) ||
        LongSuitOvercall(h, C, 2, 2, 5, 6) || LongSuitOvercall(h, D, 2, 2, 5, 6) || TakeoutDouble(h, S))
        return;
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_Pa_Vs_1S1N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Pa);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1S1N);
    const FirstCallHand h(bsaycpaias);
    if (LongSuitOvercall(h, H, 2, 3, 6, 6) || LongSuitOvercall(h, D, 2, 3, 6, 6) ||
        LongSuitOvercall(h, C, 2, 3, 6, 6))
        return;
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_Pa_Vs_1S2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Pa);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1S2S);
    // Nothing about the hand matters here, so no FirstCallHand is built and Pass is marked
    // directly on the situation. Over 2S any suit would have to start at three.
    BridgeMarkCall(bsaycpaias, kPass);
}

void BridgeSAYCPlayerAI::RateLine_Pa_Vs_1NPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Pa);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1NPa);
    const FirstCallHand h(bsaycpaias);
    // A notrump opening names no suit, so the rules that take the opened suit, NotrumpRange and
    // TakeoutDouble, have nothing to work on. The strong double stays, followed by the majors and
    // then the minors.
    if (StrongDouble(h) || LongSuitOvercall(h, H, 2, 2, 5, 6) || LongSuitOvercall(h, S, 2, 2, 5, 6) ||
        LongSuitOvercall(h, C, 2, 2, 5, 6) || LongSuitOvercall(h, D, 2, 2, 5, 6))
        return;
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_Pa_Vs_2DPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Pa);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2DPa);
    const FirstCallHand h(bsaycpaias);
    // Over a two-level opening the notrump call becomes 2N and its range rises to 15 to 18, so a
    // balanced 14 falls through to the later rules. The game jumps must precede the long-suit
    // overcalls; otherwise a hand that fits both would stop in 2H or 2S.
    if (NotrumpRange(h, 15, 18, D, k2N) || StrongDouble(h) || GameJump(h, H, 12, 7) || GameJump(h, S, 12, 7) ||
        LongSuitOvercall(h, H, 2, 2, 5, 6) || LongSuitOvercall(h, S, 2, 2, 5, 6) ||
        LongSuitOvercall(h, C, 3, 4, 6, 6) || TakeoutDouble(h, D))
        return;
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_Pa_Vs_2HPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Pa);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2HPa);
    const FirstCallHand h(bsaycpaias);
    // The level passed for each suit follows its rank against the opening: spades can be bid at
    // two over 2H, while diamonds and clubs need three and carry the larger 4 and 6.
    if (NotrumpRange(h, 15, 18, H, k2N) || StrongDouble(h) || GameJump(h, S, 12, 7) ||
        LongSuitOvercall(h, S, 2, 2, 5, 6) || LongSuitOvercall(h, D, 3, 4, 6, 6) ||
        LongSuitOvercall(h, C, 3, 4, 6, 6) || TakeoutDouble(h, H))
        return;
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_Pa_Vs_2SPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Pa);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2SPa);
    const FirstCallHand h(bsaycpaias);
    // Hearts rank below spades, so their overcall moves up to the three level, and the game jump
    // in hearts asks for 14 where the lines over 2D and 2H ask for 12.
    if (NotrumpRange(h, 15, 18, S, k2N) || StrongDouble(h) || GameJump(h, H, 14, 7) ||
        LongSuitOvercall(h, H, 3, 4, 6, 6) || LongSuitOvercall(h, D, 3, 4, 6, 6) ||
        LongSuitOvercall(h, C, 3, 4, 6, 6) || TakeoutDouble(h, S))
        return;
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_Pa_Vs_3CPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Pa);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3CPa);
    const FirstCallHand h(bsaycpaias);
    // Three clubs is the opponents' own bid: the driver's sweep makes it Pass.
    if (GameJump(h, H, 16, 6) || GameJump(h, S, 16, 6) || StrongDouble(h) || LongSuitOvercall(h, H, 3, 4, 6, 6) ||
        LongSuitOvercall(h, S, 3, 4, 6, 6) || LongSuitOvercall(h, C, 3, 4, 6, 6) || HighTakeoutDouble(h, C))
        return;
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_Pa_Vs_3DPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Pa);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3DPa);
    const FirstCallHand h(bsaycpaias);
    // Against three-level openings the game jumps come before the strong double, the reverse of
    // the two-level lines, so a hand fitting both bids its major. No notrump call is tried, and
    // clubs are absent because they would need the four level.
    if (GameJump(h, H, 16, 6) || GameJump(h, S, 16, 6) || StrongDouble(h) || LongSuitOvercall(h, H, 3, 4, 6, 6) ||
        LongSuitOvercall(h, S, 3, 4, 6, 6) || HighTakeoutDouble(h, D))
        return;
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_Pa_Vs_3HPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Pa);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3HPa);
    const FirstCallHand h(bsaycpaias);
    // Spades are the only suit left at three over 3H, so they alone have a jump and an overcall;
    // HighTakeoutDouble takes the place of the double used at lower levels.
    if (GameJump(h, S, 16, 6) || StrongDouble(h) || LongSuitOvercall(h, S, 3, 4, 6, 6) || HighTakeoutDouble(h, H))
        return;
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_Pa_Vs_3SPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_Pa);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3SPa);
    const FirstCallHand h(bsaycpaias);
    // No suit can be bid at three over 3S, which leaves a double or Pass. The strong double is
    // tested first.
    if (StrongDouble(h) || HighTakeoutDouble(h, S))
        return;
    h.Mark(kPass);
}
