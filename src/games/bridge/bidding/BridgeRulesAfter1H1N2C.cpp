// Both partners' calls after 1H-1N and 1H-2C, from the opener's rebid on.
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/bidding/BridgeRuleHand.h"
#include "games/bridge/bidding/BridgeRulesLadders.h"

using namespace bridge_calls;
using namespace bridge_rule_ladders;

namespace {

// Chooses the next call in auctions that began 1H-1N or 1H-2C. The situation's line code is
// asserted first, then the hand is tested in a fixed order and the first match marks a call; two
// lines pass without reading the hand at all. Opener's rebids set the ranges on which the later
// methods build, with HCP 17 and 19 as the dividing points. The score is compared with 40 where a
// three-level C or D call is in question and with 10 for a three-level H or S call, since these
// are the scores at which that call completes game.
BRIDGE_RULE_LINE(1H1N)
BRIDGE_RULE_LINE(1H1N2C)
BRIDGE_RULE_LINE(1H1N2C2D)
BRIDGE_RULE_LINE(1H1N2C3C)
BRIDGE_RULE_LINE(1H1N2C3D)
BRIDGE_RULE_LINE(1H1N2C3H)
BRIDGE_RULE_LINE(1H1N2D)
BRIDGE_RULE_LINE(1H1N2D3C)
BRIDGE_RULE_LINE(1H1N2D3D)
BRIDGE_RULE_LINE(1H1N2D3H)
BRIDGE_RULE_LINE(1H1N2H)
BRIDGE_RULE_LINE(1H1N2N)
BRIDGE_RULE_LINE(1H1N3C)
BRIDGE_RULE_LINE(1H1N3C3D)
BRIDGE_RULE_LINE(1H1N3C3S)
BRIDGE_RULE_LINE(1H1N3C4C)
BRIDGE_RULE_LINE(1H1N3D)
BRIDGE_RULE_LINE(1H1N3D3S)
BRIDGE_RULE_LINE(1H1N3D4D)
BRIDGE_RULE_LINE(1H1N3H)
BRIDGE_RULE_LINE(1H1N3S)
BRIDGE_RULE_LINE(1H2C)
BRIDGE_RULE_LINE(1H2C2D)
BRIDGE_RULE_LINE(1H2C2D2H)
BRIDGE_RULE_LINE(1H2C2D2N)
BRIDGE_RULE_LINE(1H2C2D3C)
BRIDGE_RULE_LINE(1H2C2D3D)
BRIDGE_RULE_LINE(1H2C2D3H)
BRIDGE_RULE_LINE(1H2C2H)
BRIDGE_RULE_LINE(1H2C2N)
BRIDGE_RULE_LINE(1H2C3C)
BRIDGE_RULE_LINE(1H2C3D)
BRIDGE_RULE_LINE(1H2C3H)
BRIDGE_RULE_LINE(1H2C3N)
BRIDGE_RULE_LINE(1H2C4C)
BRIDGE_RULE_LINE(1H2C4H)

}  // namespace

// Below HCP 19 the suits C and D come before strength, so 2C or 2D can hold anything up to 18, and
// the rules for partner's next call have to allow for that. 2N and 3H are narrower: HCP 17 or 18
// with C and D both under 4, balanced for 2N and unbalanced for 3H.
void BridgeSAYCPlayerAI::RateLine_1H1N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1N);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP < 19) {
        if (h.C >= 4)
            return h.Mark(k2C);
        if (h.D >= 4)
            return h.Mark(k2D);
        if (h.HCP < 17)
            return h.Mark(h.H >= 6 ? k2H : kPass);
        return h.Mark(h.balanced ? k2N : k3H);
    }
    // From here HCP is at least 19. The same two suits are shown a level higher, and S of 4 now
    // has a call of its own.
    if (h.C >= 4)
        return h.Mark(k3C);
    if (h.D >= 4)
        return h.Mark(k3D);
    if (h.S >= 4)
        return h.Mark(k3S);
    if (h.H >= 6)
        return MarkMajorGameFromTwo(h, k2H);
    h.Mark(k3N);
}

void BridgeSAYCPlayerAI::RateLine_1H1N2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1N2C);
    const BridgeRuleHand h(bsaycpaias);
    // With a score of 40, 3C makes 60 + 40 = 100, so C of 3 is enough at any HCP. Without it the
    // raise takes C 5 and HCP 9.
    if ((h.C >= 3 && h.score >= 40) || (h.C >= 5 && h.HCP >= 9))
        return h.Mark(k3C);
    if (h.H >= 3 && h.HCP >= 10)
        return h.Mark(k3H);
    // Length in D is split by strength: HCP 8 marks 2D, HCP 9 marks 3D. C of 4 blocks only the
    // weaker call, so HCP 8 with D 6, C 4 and H 2 drops through to the pass.
    if (h.H < 3 && h.C < 4 && h.D >= 6 && h.HCP <= 8)
        return h.Mark(k2D);
    if (h.H < 3 && h.D >= 6 && h.HCP >= 9)
        return h.Mark(k3D);
    // 2H is what remains for H of 2 or more with C under 4, including H 3 with HCP 9, which is too
    // weak for 3H above.
    h.Either(h.H < 2 || h.C >= 4, kPass, k2H);
}

void BridgeSAYCPlayerAI::RateLine_1H1N2C2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1N2C2D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.D < 2)
        return h.Mark(k2H);
    // 2D is worth 40 and 3D 60. With a score of 40 or 50, 2D falls short of 100 and 3D reaches it;
    // from 60 on, 2D is already game, hence the upper bound of 50.
    h.Either(h.HCP >= 17 && h.score >= 40 && h.score <= 50 && h.D >= 3, k3D, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H1N2C3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1N2C3C);
    // The call does not depend on the hand, so no BridgeRuleHand is built and the situation is
    // marked directly.
    BridgeMarkCall(bsaycpaias, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H1N2C3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1N2C3D);
    const BridgeRuleHand h(bsaycpaias);
    // Partner's 3D came from D of 6 or more, so D of 2 makes eight and is enough to pass.
    h.Either(h.D < 2, k3H, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H1N2C3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1N2C3H);
    const BridgeRuleHand h(bsaycpaias);
    // Partner's 3H needed HCP 10, so 17 here gives at least 27 together.
    h.Either(h.HCP >= 17, k4H, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H1N2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1N2D);
    const BridgeRuleHand h(bsaycpaias);
    // Tested first because 2D with a score of 40 gives only 80, while 3D gives 100. This holds
    // even for a hand that would otherwise show H.
    if (h.D >= 3 && h.score >= 40)
        return h.Mark(k3D);
    if (h.H >= 3 && h.HCP >= 10)
        return h.Mark(k3H);
    // C of 6 comes before D of 5, and unlike the 3D call below it has no HCP limit.
    if (h.H < 3 && h.C >= 6)
        return h.Mark(k3C);
    if (h.H < 3 && h.D >= 5 && h.HCP >= 8)
        return h.Mark(k3D);
    h.Either(h.H < 2 || h.D >= 4, kPass, k2H);
}

void BridgeSAYCPlayerAI::RateLine_1H1N2D3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1N2D3C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.C >= 4 && h.score >= 40)
        return h.Mark(kPass);
    // Passing needs C of 2; with 0 or 1 opener returns to H.
    h.Either(h.C < 2, k3H, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H1N2D3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1N2D3D);
    BridgeMarkCall(bsaycpaias, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H1N2D3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1N2D3H);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 17, k4H, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H1N2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1N2H);
    const BridgeRuleHand h(bsaycpaias);
    // Opener's 2H already shows H of 6 and HCP under 17, so this raise asks for HCP 10 as well as
    // H 3.
    h.Either(h.HCP >= 10 && h.H >= 3, k4H, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H1N2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1N2N);
    const BridgeRuleHand h(bsaycpaias);
    // H below 3 is settled here at any strength: HCP 8 or more marks 3N, less passes. The helper
    // below gets only hands with HCP 10 and H 3.
    if (h.HCP < 10 || h.H < 3)
        return h.Mark(h.HCP >= 8 && h.H < 3 ? k3N : kPass);
    MarkMajorGameFromThree(h, k3H);
}

void BridgeSAYCPlayerAI::RateLine_1H1N3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1N3C);
    const BridgeRuleHand h(bsaycpaias);
    // H comes first, so the other calls from this method tell opener that H is under 3. C 5 with H
    // 3 goes to the helper, not to 4C.
    if (h.H >= 3)
        return MarkMajorGameFromThree(h, k3H);
    if (h.C >= 5)
        return h.Mark(k4C);
    if (h.C >= 4 && h.score >= 40)
        return h.Mark(kPass);
    if (h.S >= 5)
        return h.Mark(k3S);
    h.Either(h.D >= 5, k3D, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1H1N3C3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1N3C3D);
    const BridgeRuleHand h(bsaycpaias);
    // Partner's 3D needed D of 5, so 4 here makes nine and goes to 5D, while D of exactly 3 stops
    // in 3D if the score is 40.
    if (h.D >= 4)
        return h.Mark(k5D);
    if (h.D >= 3 && h.score >= 40)
        return h.Mark(kPass);
    if (h.S >= 3 && h.balanced)
        return h.Mark(k3N);
    MarkMajorGameFromThree(h, k3H);
}

void BridgeSAYCPlayerAI::RateLine_1H1N3C3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1N3C3S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.S >= 3)
        return h.Mark(k4S);
    // 3S is worth 90, so a score of 10 is enough to complete game. S of 3 has already gone to 4S.
    if (h.S >= 2 && h.score >= 10)
        return h.Mark(kPass);
    h.Either(h.D >= 3 && h.balanced, k3N, k4H);
}

void BridgeSAYCPlayerAI::RateLine_1H1N3C4C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1N3C4C);
    const BridgeRuleHand h(bsaycpaias);
    // 4H is chosen over partner's suit only with H of 7 and no more than C 4; H 7 with C 5 still
    // marks 5C.
    h.Either(h.C <= 4 && h.H >= 7, k4H, k5C);
}

void BridgeSAYCPlayerAI::RateLine_1H1N3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1N3D);
    const BridgeRuleHand h(bsaycpaias);
    // The score test precedes H here, the reverse of RateLine_1H1N3C: D 4 and H 3 with a score of
    // 40 passes, where C 4 and H 3 there goes to the helper.
    if (h.D >= 4 && h.score >= 40)
        return h.Mark(kPass);
    if (h.H >= 3)
        return MarkMajorGameFromThree(h, k3H);
    if (h.S >= 5)
        return h.Mark(k3S);
    h.Either(h.D >= 5, k4D, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1H1N3D3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1N3D3S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.S >= 3)
        return h.Mark(k4S);
    if (h.S >= 2 && h.score >= 10)
        return h.Mark(kPass);
    // C takes the place that D has in RateLine_1H1N3C3S; the rest of the two methods matches.
    h.Either(h.C >= 3 && h.balanced, k3N, k4H);
}

void BridgeSAYCPlayerAI::RateLine_1H1N3D4D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1N3D4D);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.D <= 4 && h.H >= 7, k4H, k5D);
}

void BridgeSAYCPlayerAI::RateLine_1H1N3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1N3H);
    const BridgeRuleHand h(bsaycpaias);
    // Opener's 3H after 1N holds HCP 17 or 18, so 8 here gives at least 25.
    h.Either(h.HCP >= 8 && h.H >= 3, k4H, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H1N3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H1N3S);
    const BridgeRuleHand h(bsaycpaias);
    // The pass needs a score of 10 because 3S counts 90. Without it H 3 is preferred even when S
    // is 4, since H is tested before the raise to 4S.
    if (h.S >= 3 && h.score >= 10)
        return h.Mark(kPass);
    if (h.H >= 3)
        return h.Mark(k4H);
    h.Either(h.S >= 4, k4S, k3N);
}

// D of 4 is shown before strength, so 2D runs up to HCP 18, as HCP 18 with D 4 and C 4 shows.
// Without D, HCP 17 and 18 jump to 4C or 3H, leaving 3C, 2N and 2H to mean less than 17.
void BridgeSAYCPlayerAI::RateLine_1H2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H2C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP < 19) {
        if (h.D >= 4)
            return h.Mark(k2D);
        if (h.HCP >= 17)
            return h.Mark(h.C >= 4 ? k4C : k3H);
        if (h.C >= 4)
            return h.Mark(k3C);
        return h.Mark(h.balanced ? k2N : k2H);
    }
    if (h.D >= 4)
        return h.Mark(k3D);
    if (h.H >= 6)
        return MarkMajorGameFromTwo(h, k2H);
    if (h.C >= 5)
        return h.Mark(k5C);
    MarkNotrumpGame(h);
}

void BridgeSAYCPlayerAI::RateLine_1H2C2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H2C2D);
    const BridgeRuleHand h(bsaycpaias);
    // With a score of 40, 3D completes game, so it is marked ahead of the strength tests.
    if (h.D >= 3 && h.score >= 40)
        return h.Mark(k3D);
    if (h.HCP >= 13) {
        if (h.H >= 3)
            return h.Mark(k3H);
        return MarkNotrumpGame(h);
    }
    // Below HCP 13 from here on. C of 7 wins over D of 4, and RateLine_1H2C2D3C can therefore
    // count on seven.
    if (h.C >= 7)
        return h.Mark(k3C);
    if (h.D >= 4)
        return h.Mark(k3D);
    h.Either(h.H >= 3, k2H, k2N);
}

void BridgeSAYCPlayerAI::RateLine_1H2C2D2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H2C2D2H);
    const BridgeRuleHand h(bsaycpaias);
    // H of 6 lowers the limit by two points: HCP 15 with H 6 marks 4H, HCP 16 with H 5 passes.
    h.Either(h.HCP >= 17 || (h.HCP >= 15 && h.H >= 6), k4H, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H2C2D2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H2C2D2N);
    const BridgeRuleHand h(bsaycpaias);
    // HCP under 17 ends here, and the unbalanced hand escapes to 3H. With 17 or more no branch
    // passes directly.
    if (h.HCP < 17)
        return h.Mark(h.balanced ? kPass : k3H);
    if (h.balanced)
        return h.Mark(k3N);
    MarkMajorGameFromThree(h, k3H);
}

void BridgeSAYCPlayerAI::RateLine_1H2C2D3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H2C2D3C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP < 17) {
        if (h.C >= 3 || (h.C >= 2 && h.score >= 40))
            return h.Mark(kPass);
        return h.Mark(k3H);
    }
    // Here HCP is at least 17, so C 3 opposite partner's seven marks 5C; the same C with HCP 16
    // has passed above.
    if (h.C >= 3)
        return h.Mark(k5C);
    if (h.C >= 2 && h.score >= 40)
        return h.Mark(kPass);
    h.Either(h.balanced, k3N, k3H);
}

void BridgeSAYCPlayerAI::RateLine_1H2C2D3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H2C2D3D);
    const BridgeRuleHand h(bsaycpaias);
    if ((h.D >= 3 && h.score >= 40) || h.HCP < 17)
        return h.Mark(kPass);
    h.Either(h.balanced, k3N, k5D);
}

void BridgeSAYCPlayerAI::RateLine_1H2C2D3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H2C2D3H);
    const BridgeRuleHand h(bsaycpaias);
    // 3H counts 90 and a score of 10 makes it game. Otherwise the pair goes on, as partner's 3H
    // showed HCP 13.
    if (h.score >= 10)
        return h.Mark(kPass);
    h.Either(h.balanced && h.hcpS > 2, k3N, k4H);
}

void BridgeSAYCPlayerAI::RateLine_1H2C2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H2C2H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 13 && h.H >= 3)
        return h.Mark(k4H);
    if (h.HCP < 13 || h.H >= 2)
        return h.Mark(h.H < 2 ? k2N : kPass);
    MarkNotrumpGame(h);
}

void BridgeSAYCPlayerAI::RateLine_1H2C2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H2C2N);
    const BridgeRuleHand h(bsaycpaias);
    // With HCP 13, H of 3 still marks 3N; only H of 4 goes to the helper. HCP under 13 passes
    // whatever H is.
    if (h.HCP < 13 || h.H < 4)
        return h.Mark(h.HCP >= 13 ? k3N : kPass);
    MarkMajorGameFromThree(h, k3H);
}

void BridgeSAYCPlayerAI::RateLine_1H2C3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H2C3C);
    const BridgeRuleHand h(bsaycpaias);
    // An extra card in C stands in for two points: C 5 needs HCP 15, C 6 needs 13.
    h.Either((h.HCP >= 15 && h.C >= 5) || (h.HCP >= 13 && h.C >= 6), k5C, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H2C3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H2C3D);
    const BridgeRuleHand h(bsaycpaias);
    // Opener's 3D is made on HCP 19 or more, so 14 here gives at least 33. HCP 14 with D 4 misses
    // this test and marks 5D.
    if (h.HCP >= 14 && h.D >= 5)
        return h.Mark(k4N);
    if (h.D >= 4)
        return h.Mark(k5D);
    if (h.D >= 3 && h.score >= 40)
        return h.Mark(kPass);
    if (h.H < 3)
        return h.Mark(k3N);
    MarkMajorGameFromThree(h, k3H);
}

void BridgeSAYCPlayerAI::RateLine_1H2C3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H2C3H);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.H >= 2, k4H, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1H2C3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H2C3N);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 14)
        return h.Mark(k4N);
    h.Either(h.H >= 4, k4H, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1H2C4C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H2C4C);
    const BridgeRuleHand h(bsaycpaias);
    // Either H below 4 or C above 4 is enough to choose 5C: H 4 with C 5 does so.
    h.Either(h.C <= 4 && h.H >= 4, k4H, k5C);
}

void BridgeSAYCPlayerAI::RateLine_1H2C4H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1H2C4H);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 14 && h.H >= 3, k4N, kPass);
}
