// The responder's first call after partner's 1S and both partners' calls after 1S-1N.
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/bidding/BridgeRuleHand.h"

using namespace bridge_calls;

namespace {

// Picks the next call for one partnership in auctions that open 1S, with the part score taken into
// account. Each method serves one exact sequence of the partnership's calls: an assert ties it to
// its line code, a BridgeRuleHand summarises the hand in the situation passed in, and an ordered
// ladder of tests marks the first call that fits. After an odd number of calls the responder
// speaks, after an even number the opener. The methods do not call each other, but a later one
// relies on what the earlier rules made partner's call promise.
BRIDGE_RULE_LINE(1S)
BRIDGE_RULE_LINE(1S1N)
BRIDGE_RULE_LINE(1S1N2C)
BRIDGE_RULE_LINE(1S1N2C2D)
BRIDGE_RULE_LINE(1S1N2C2H)
BRIDGE_RULE_LINE(1S1N2C3C)
BRIDGE_RULE_LINE(1S1N2C3D)
BRIDGE_RULE_LINE(1S1N2C3H)
BRIDGE_RULE_LINE(1S1N2C3S)
BRIDGE_RULE_LINE(1S1N2D)
BRIDGE_RULE_LINE(1S1N2D2H)
BRIDGE_RULE_LINE(1S1N2D3C)
BRIDGE_RULE_LINE(1S1N2D3D)
BRIDGE_RULE_LINE(1S1N2D3H)
BRIDGE_RULE_LINE(1S1N2D3S)
BRIDGE_RULE_LINE(1S1N2H)
BRIDGE_RULE_LINE(1S1N2H3C)
BRIDGE_RULE_LINE(1S1N2H3D)
BRIDGE_RULE_LINE(1S1N2H3H)
BRIDGE_RULE_LINE(1S1N2H3S)
BRIDGE_RULE_LINE(1S1N2S)
BRIDGE_RULE_LINE(1S1N2N)
BRIDGE_RULE_LINE(1S1N3C)
BRIDGE_RULE_LINE(1S1N3C3D)
BRIDGE_RULE_LINE(1S1N3C3H)
BRIDGE_RULE_LINE(1S1N3C4C)
BRIDGE_RULE_LINE(1S1N3D)
BRIDGE_RULE_LINE(1S1N3D3H)
BRIDGE_RULE_LINE(1S1N3D4D)
BRIDGE_RULE_LINE(1S1N3H)
BRIDGE_RULE_LINE(1S1N3S)

}  // namespace

void BridgeSAYCPlayerAI::RateLine_1S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    // The thresholds below only make sense for this one sequence, so the assert catches a line
    // code paired with the wrong method.
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S);
    const BridgeRuleHand h(bsaycpaias);
    // Jump shifts come first, since such hands would also meet looser rules below. The suits are
    // tried hearts, clubs, diamonds, so five hearts and five clubs give 3H. Without a five-card
    // side suit the strong hand falls through to the later tests.
    if (h.HCP >= 17) {
        if (h.H >= 5)
            return h.Mark(k3H);
        if (h.C >= 5)
            return h.Mark(k3C);
        if (h.D >= 5)
            return h.Mark(k3D);
    }
    // Weak support with shape raises to the level the score needs.
    if (h.HCP <= 10 && h.S >= 5 && h.shortest <= 1) {
        // Vulnerable, the weak jump needs at least 6 points; not vulnerable, anything up to 10
        // will do.
        if (!h.vul || h.HCP >= 6) {
            // Game takes 100 points below the line and spade tricks score 30 each. With 40 already
            // there 2S (60) is enough, with 10 to 30 it takes 3S (90), and from zero 4S (120).
            if (h.score >= 40)
                return h.MarkNoTrim(k2S);
            if (h.score >= 10)
                return h.MarkNoTrim(k3S);
            return h.MarkNoTrim(k4S);
        }
        // Reached only when vulnerable with under 6 points. It rates 4S and does not return; no
        // later test admits fewer than 6 points, so Pass is marked at the end as well.
        h.Grade(k4S, 1);
    }
    // The raise is tested before 1N, so 1N from this method denies three spades. The later
    // preference to 2S on exactly two cards rests on that.
    if (h.HCP >= 6 && h.HCP <= 10) {
        if (h.S >= 3)
            return h.MarkNoTrim(k2S);
        if (h.H < 4)
            return h.Mark(k1N);
    }
    // With 60 on the board the 40 points of 1N complete the game, so the jump to 3N is not needed.
    if (h.balanced && h.S == 2 && h.HCP >= 15 && h.HCP <= 17)
        return h.Mark(h.score >= 60 ? k1N : k3N);
    // Here 2N is a raise: it promises four spades and 13 or more points and says nothing about a
    // balanced shape.
    if (h.HCP >= 13 && h.S >= 4)
        return h.Mark(k2N);
    // Ten-point hands with three spades have already returned 2S, so 11 and 12 points arrive here.
    // From a score of 40 the 60 points of 2S are enough and replace the jump.
    if (h.S >= 3 && h.HCP >= 10 && h.HCP <= 12)
        return h.MarkNoTrim(h.score >= 40 ? k2S : k3S);
    // Four cards are enough and the first match wins: 12 points with two spades, four hearts,
    // three diamonds and four clubs give 2C.
    if (h.C >= 4 && h.HCP >= 11)
        return h.Mark(k2C);
    if (h.D >= 4 && h.HCP >= 11)
        return h.Mark(k2D);
    if (h.H >= 4 && h.HCP >= 11)
        return h.Mark(k2H);
    // No hand of 11 or more points gets this far. With at most three spades, ten or more cards
    // share three suits, so one of them has four; longer spades have matched a raise above.
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S1N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S1N);
    const BridgeRuleHand h(bsaycpaias);
    // Opposite the 6 points that 1N shows, 19 make at least 25, so a four-card side suit is shown
    // with a jump. Once these tests and the six-spade test fail, 3N is left for shapes such as
    // 5-3-3-2.
    if (h.HCP >= 19) {
        if (h.C >= 4)
            return h.Mark(k3C);
        if (h.D >= 4)
            return h.Mark(k3D);
        if (h.H >= 4)
            return h.Mark(k3H);
        if (h.S >= 6)
            return h.Mark(h.score >= 40 ? k2S : h.score >= 10 ? k3S : k4S);
        return h.Mark(k3N);
    }
    // Hearts are tested twice. Five of them outrank a minor, but four come after both minors, so
    // five spades, four hearts and four clubs rebid 2C while five cards in each major rebid 2H.
    if (h.H >= 5)
        return h.Mark(k2H);
    if (h.C >= 4)
        return h.Mark(k2C);
    if (h.D >= 4)
        return h.Mark(k2D);
    if (h.H >= 4)
        return h.Mark(k2H);
    // From here no side suit has four cards. Below 17 points a sixth spade is repeated and five
    // pass 1N; the last line sees only 17 and 18, since 19 returned above.
    if (h.HCP < 17)
        return h.Mark(h.S >= 6 ? k2S : kPass);
    h.Mark(h.balanced ? k2N : k3S);
}

void BridgeSAYCPlayerAI::RateLine_1S1N2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S1N2C);
    const BridgeRuleHand h(bsaycpaias);
    // Clubs score 20 a trick, so 3C is worth 60 and completes a game from 40.
    if (h.C >= 3 && h.score >= 40)
        return h.Mark(k3C);
    if (h.C >= 5 && h.HCP >= 9)
        return h.Mark(k3C);
    if (h.S >= 3 && h.HCP >= 10)
        return h.Mark(k3S);
    // Long red suits split on strength: up to 8 points bid them at the two level, 9 or more jump
    // below. The weak form also needs fewer than four clubs, because with four the hand can pass
    // 2C; the jump has no such condition.
    if (h.S < 3 && h.C < 4 && h.H >= 6 && h.HCP <= 8)
        return h.Mark(k2H);
    if (h.S < 3 && h.C < 4 && h.D >= 6 && h.HCP <= 8)
        return h.Mark(k2D);
    if (h.S < 3 && h.H >= 6 && h.HCP >= 9)
        return h.Mark(k3H);
    if (h.S < 3 && h.D >= 6 && h.HCP >= 9)
        return h.Mark(k3D);
    // Short spades or four clubs leave 2C in. What remains has at least two spades and at most
    // three clubs and goes back to opener's first suit.
    if (h.S < 2 || h.C >= 4)
        return h.Mark(kPass);
    h.Mark(k2S);
}

void BridgeSAYCPlayerAI::RateLine_1S1N2C2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S1N2C2D);
    const BridgeRuleHand h(bsaycpaias);
    // From a score of 40 the 40 points of 2D reach only 80, while 3D (60) reaches 100, so
    // three-card support is raised.
    if (h.D >= 3 && h.score >= 40)
        return h.Mark(k3D);
    if (h.D < 2)
        return h.Mark(k2S);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S1N2C2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S1N2C2H);
    const BridgeRuleHand h(bsaycpaias);
    // 2H shows six hearts and at most 8 points, so two cards already make an eight-card fit and
    // only a singleton or void runs to 2S.
    if (h.H < 2)
        return h.Mark(k2S);
    // The raise is limited to scores where it gains something. 3H is worth 90, game from 10; from
    // 40 the 60 points of 2H are game already, and from zero 3H falls short.
    if (h.HCP >= 17 && h.score >= 10 && h.score <= 30 && h.H >= 3)
        return h.Mark(k3H);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S1N2C3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S1N2C3C);
    // Nothing in the opener's hand changes the answer, so no BridgeRuleHand is built.
    BridgeMarkCall(bsaycpaias, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S1N2C3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S1N2C3D);
    const BridgeRuleHand h(bsaycpaias);
    // The jump shows six diamonds, so two cards make a fit and strength is not looked at.
    h.Either(h.D < 2, k3S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S1N2C3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S1N2C3H);
    const BridgeRuleHand h(bsaycpaias);
    // Two hearts are the middle case: enough to stay opposite six, too few to raise. With three,
    // 17 points and the 9 that 3H shows make 26, enough for game.
    if (h.H < 2)
        return h.Mark(k3S);
    if (h.HCP >= 17 && h.H >= 3)
        return h.Mark(k4H);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S1N2C3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S1N2C3S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 17, k4S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S1N2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S1N2D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.D >= 3 && h.score >= 40)
        return h.Mark(k3D);
    if (h.S >= 3 && h.HCP >= 10)
        return h.Mark(k3S);
    if (h.S < 3 && h.D < 4 && h.H >= 6 && h.HCP <= 8)
        return h.Mark(k2H);
    // Six clubs go to 3C at any strength and ahead of the strong heart jump, so 9 points with six
    // clubs and six hearts bid 3C.
    if (h.S < 3 && h.C >= 6)
        return h.Mark(k3C);
    if (h.S < 3 && h.H >= 6 && h.HCP >= 9)
        return h.Mark(k3H);
    if (h.S < 3 && h.D >= 5 && h.HCP >= 8)
        return h.Mark(k3D);
    if (h.S < 2 || h.D >= 4)
        return h.Mark(kPass);
    h.Mark(k2S);
}

void BridgeSAYCPlayerAI::RateLine_1S1N2D2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S1N2D2H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.H < 2)
        return h.Mark(k2S);
    if (h.HCP >= 17 && h.score >= 10 && h.score <= 30 && h.H >= 3)
        return h.Mark(k3H);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S1N2D3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S1N2D3C);
    const BridgeRuleHand h(bsaycpaias);
    // 3C promises six clubs but no minimum strength, so opener decides on club length alone.
    h.Either(h.C < 2, k3S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S1N2D3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S1N2D3D);
    BridgeMarkCall(bsaycpaias, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S1N2D3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S1N2D3H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 17 && h.H >= 3)
        return h.Mark(k4H);
    if (h.H < 2)
        return h.Mark(k3S);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S1N2D3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S1N2D3S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 17, k4S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S1N2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S1N2H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.S < 3 && h.C >= 6)
        return h.Mark(k3C);
    if (h.S < 3 && h.D >= 6)
        return h.Mark(k3D);
    // The 4H test has to precede the 3H one, because a hand with 10 points and five hearts also
    // meets the looser demand of 9 and four.
    if (h.HCP >= 10 && h.S < 3 && h.H >= 5)
        return h.Mark(k4H);
    if (h.HCP >= 9 && h.S < 3 && h.H >= 4)
        return h.Mark(k3H);
    if (h.HCP >= 10 && h.S >= 3)
        return h.Mark(k3S);
    if (h.S < 2 || h.H >= 4)
        return h.Mark(kPass);
    h.Mark(k2S);
}

void BridgeSAYCPlayerAI::RateLine_1S1N2H3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S1N2H3C);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.C < 2, k3S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S1N2H3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S1N2H3D);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.D < 2, k3S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S1N2H3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S1N2H3H);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 17, k4H, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S1N2H3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S1N2H3S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 17, k4S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S1N2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S1N2S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 10 && h.S >= 3, k4S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1S1N2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S1N2N);
    const BridgeRuleHand h(bsaycpaias);
    // 2N shows 17 or 18 points, so 8 here make 25 and bid 3N without three spades. With three
    // spades and 10 points the hand plays in spades, at the three level if its 90 points complete
    // the game.
    if (h.HCP < 10 || h.S < 3)
        return h.Mark(h.HCP >= 8 && h.S < 3 ? k3N : kPass);
    h.Mark(h.score >= 10 ? k3S : k4S);
}

void BridgeSAYCPlayerAI::RateLine_1S1N3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S1N3C);
    const BridgeRuleHand h(bsaycpaias);
    // From 40 the 60 points of 3C are game, so four clubs pass. No other branch passes, which
    // keeps opener's jump forcing.
    if (h.C >= 4 && h.score >= 40)
        return h.Mark(kPass);
    if (h.S >= 3)
        return h.Mark(h.score >= 10 ? k3S : k4S);
    if (h.C >= 5)
        return h.Mark(k4C);
    if (h.H >= 5)
        return h.Mark(k3H);
    if (h.D >= 5)
        return h.Mark(k3D);
    h.Mark(k3N);
}

void BridgeSAYCPlayerAI::RateLine_1S1N3C3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S1N3C3D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.D >= 4)
        return h.Mark(k5D);
    // Four diamonds have gone to 5D above, so this is exactly three, opposite the five that 3D
    // shows.
    if (h.D >= 3 && h.score >= 40)
        return h.Mark(kPass);
    // Hearts are the one suit the partnership has not bid, so three cards there are required
    // before 3N.
    if (h.H >= 3 && h.balanced)
        return h.Mark(k3N);
    h.Mark(h.score >= 10 ? k3S : k4S);
}

void BridgeSAYCPlayerAI::RateLine_1S1N3C3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S1N3C3H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.H >= 3)
        return h.Mark(k4H);
    // Exactly two hearts opposite five: 3H is left in when its 90 points complete the game.
    if (h.H >= 2 && h.score >= 10)
        return h.Mark(kPass);
    if (h.D >= 3 && h.balanced)
        return h.Mark(k3N);
    h.Mark(h.score >= 10 ? k3S : k4S);
}

void BridgeSAYCPlayerAI::RateLine_1S1N3C4C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S1N3C4C);
    const BridgeRuleHand h(bsaycpaias);
    // 5C is the default; six spades with five clubs still bid it, and only shorter clubs go back
    // to 4S.
    h.Either(h.C <= 4 && h.S >= 6, k4S, k5C);
}

void BridgeSAYCPlayerAI::RateLine_1S1N3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S1N3D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.D >= 4 && h.score >= 40)
        return h.Mark(kPass);
    if (h.S >= 3)
        return h.Mark(h.score >= 10 ? k3S : k4S);
    // Unlike the 3C auction, the new suit comes before the raise, so five hearts and five diamonds
    // bid 3H. Five clubs have no bid of their own.
    if (h.H >= 5)
        return h.Mark(k3H);
    if (h.D >= 5)
        return h.Mark(k4D);
    h.Mark(k3N);
}

void BridgeSAYCPlayerAI::RateLine_1S1N3D3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S1N3D3H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.H >= 3)
        return h.Mark(k4H);
    if (h.H >= 2 && h.score >= 10)
        return h.Mark(kPass);
    if (h.C >= 3 && h.balanced)
        return h.Mark(k3N);
    h.Mark(h.score >= 10 ? k3S : k4S);
}

void BridgeSAYCPlayerAI::RateLine_1S1N3D4D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S1N3D4D);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.D <= 4 && h.S >= 6, k4S, k5D);
}

void BridgeSAYCPlayerAI::RateLine_1S1N3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S1N3H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.H >= 3 && h.score >= 10)
        return h.Mark(kPass);
    // With three cards in both majors the score decides: from 10 the hand has already passed 3H,
    // from zero it goes on to 4S.
    if (h.S < 3)
        return h.Mark(h.H >= 4 ? k4H : k3N);
    h.Mark(h.score >= 10 ? k3S : k4S);
}

void BridgeSAYCPlayerAI::RateLine_1S1N3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1S1N3S);
    const BridgeRuleHand h(bsaycpaias);
    // Opener's 3S shows at least 17 points, so 8 here bring the total to 25.
    h.Either(h.HCP >= 8 && h.S >= 3, k4S, kPass);
}
