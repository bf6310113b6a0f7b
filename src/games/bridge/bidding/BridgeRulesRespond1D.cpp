// The responder's first call after partner's 1D and both partners' calls after 1D-1H.
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/bidding/BridgeRuleHand.h"
#include "games/bridge/bidding/BridgeRulesMinorResponse.h"

using namespace bridge_calls;
using namespace bridge_minor_response;

namespace {

// Picks the next call in auctions that begin 1D, and those that go on 1D-1H, when partner is the
// one bidding. Control is the same throughout: the auction code is asserted, the situation is
// wrapped in a BridgeRuleHand, and the first test that fits marks the call and returns. Reordering
// tests therefore changes which hands reach the later ones. Opener's and responder's methods
// alternate as the auction grows, and the point limits in one are only sensible beside the ranges
// that the method one call earlier has left open.
BRIDGE_RULE_LINE(1D)
BRIDGE_RULE_LINE(1D1H)
BRIDGE_RULE_LINE(1D1H1S)
BRIDGE_RULE_LINE(1D1H1S2S)
BRIDGE_RULE_LINE(1D1H1S2N)
BRIDGE_RULE_LINE(1D1H1N)
BRIDGE_RULE_LINE(1D1H1N2S)
BRIDGE_RULE_LINE(1D1H1N2N)
BRIDGE_RULE_LINE(1D1H1N3H)
BRIDGE_RULE_LINE(1D1H1N3S)
BRIDGE_RULE_LINE(1D1H2C)
BRIDGE_RULE_LINE(1D1H2C2S)
BRIDGE_RULE_LINE(1D1H2C2N)
BRIDGE_RULE_LINE(1D1H2C3C)
BRIDGE_RULE_LINE(1D1H2C3H)
BRIDGE_RULE_LINE(1D1H2C3S)
BRIDGE_RULE_LINE(1D1H2D)
BRIDGE_RULE_LINE(1D1H2D2S)
BRIDGE_RULE_LINE(1D1H2H)
BRIDGE_RULE_LINE(1D1H2S)
BRIDGE_RULE_LINE(1D1H2N)
BRIDGE_RULE_LINE(1D1H2N3D)
BRIDGE_RULE_LINE(1D1H3C)
BRIDGE_RULE_LINE(1D1H3C3H)
BRIDGE_RULE_LINE(1D1H3C3S)
BRIDGE_RULE_LINE(1D1H3D)
BRIDGE_RULE_LINE(1D1H3D3H)
BRIDGE_RULE_LINE(1D1H3D3S)
BRIDGE_RULE_LINE(1D1H3H)
BRIDGE_RULE_LINE(1D1H3S)
BRIDGE_RULE_LINE(1D1H4H)

}  // namespace

void BridgeSAYCPlayerAI::RateLine_1D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D);
    const BridgeRuleHand h(bsaycpaias);
    if (RateFirstMinorResponse(h, SUITCODE_DIAMONDS))
        return;
    // Four diamonds are enough here, where the club version asks for five. With 60 scored, 2D adds
    // the 40 that completes game, so the jump is dropped.
    if (h.D >= 4 && h.HCP >= 11 && h.HCP <= 12)
        return h.MarkNoTrim(h.score >= 60 ? k2D : k3D);
    if (h.HCP >= 6 && h.HCP <= 10) {
        if (h.D >= 4)
            return h.MarkNoTrim(k2D);
        return h.Mark(k1N);
    }
    if (h.C >= 4 && h.HCP >= 11)
        return h.Mark(k2C);
    // Two kinds of hand end here: those under 6 points, and those of 11 or more that fitted none
    // of the tests above.
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D1H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 19) {
        if (h.C >= 4)
            return h.Mark(k3C);
        if (h.S >= 4)
            return h.Mark(k3S);
        if (h.H >= 4)
            return h.Mark(k4H);
        return h.Mark(k2N);
    }
    // Four clubs are tested between the two strong ranges, so 2C is bid on anything up to 18
    // points: a hand with 17 points, four clubs and four hearts bids 2C, not 3H. RateLine_1D1H2C2N
    // and RateLine_1D1H2C3C count on this when they look for 17. Moving the test below the 17-18
    // block would change what 2C means.
    if (h.C >= 4)
        return h.Mark(k2C);
    if (h.HCP >= 17 && h.HCP <= 18) {
        if (h.H >= 4)
            return h.Mark(k3H);
        if (h.S >= 4)
            return h.Mark(k2S);
        // Clubs, hearts and spades are at most three each here, so at least four diamonds are
        // certain.
        return h.Mark(k3D);
    }
    if (h.H >= 4)
        return h.Mark(k2H);
    // Three hearts raise only with five or more points in the suit, such as ace and jack or king
    // and queen; a lone ace counts 4 and fails. A raise to 2H can therefore rest on three cards,
    // which RateLine_1D1H2H allows for.
    if (h.H == 3 && h.hcpH > 4)
        return h.Mark(k2H);
    if (h.S >= 4)
        return h.Mark(k1S);
    if (h.D >= 5)
        return h.Mark(k2D);
    // What remains is exactly three clubs, three hearts, three spades and four diamonds.
    h.Mark(k1N);
}

void BridgeSAYCPlayerAI::RateLine_1D1H1S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1H1S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 13 && h.S >= 4)
        return h.Mark(k4S);
    // Clubs are the suit neither partner has bid, so they must be held before going to game in
    // notrump. The part score lowers the level: 1N with 60, 2N with 30.
    if (h.HCP >= 13 && h.hcpC > 2)
        return h.Mark(h.score >= 60 ? k1N : h.score >= 30 ? k2N : k3N);
    if (h.HCP >= 11 && h.S < 4)
        return h.Mark(h.score >= 60 ? k1N : k2N);
    if (h.HCP >= 10 && h.S >= 4)
        return h.Mark(k2S);
    if (h.S >= 4)
        return h.Mark(kPass);
    if (h.H >= 6)
        return h.Mark(k2H);
    h.Mark(k1N);
}

void BridgeSAYCPlayerAI::RateLine_1D1H1S2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1H1S2S);
    const BridgeRuleHand h(bsaycpaias);
    // The 1S rebid stops at 16 points and partner's raise shows 10-12, so 15 makes at least 25
    // together.
    h.Either(h.HCP >= 15, k4S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D1H1S2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1H1S2N);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 15, k3N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D1H1N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1H1N);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 13 && h.hcpS > 2 && h.hcpC > 2)
        return h.Mark(k3N);
    // Weak hands name a long suit to play or pass. Spades need five cards and hearts six, because
    // opener's 1N denies four spades and partner has already heard about the hearts.
    if (h.HCP < 11) {
        if (h.S >= 5)
            return h.Mark(k2S);
        if (h.H >= 6)
            return h.Mark(k2H);
        return h.Mark(kPass);
    }
    if (h.S >= 5)
        return h.Mark(k3S);
    if (h.H >= 6)
        return h.Mark(k3H);
    h.Mark(k2N);
}

void BridgeSAYCPlayerAI::RateLine_1D1H1N2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1H1N2S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 2, kPass, k2N);
}

void BridgeSAYCPlayerAI::RateLine_1D1H1N2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1H1N2N);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 15, k3N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D1H1N3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1H1N3H);
    const BridgeRuleHand h(bsaycpaias);
    // Partner's 3H promises six hearts, so two in support already make an eight-card fit.
    h.Either(h.HCP >= 15 && h.H >= 2, k4H, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D1H1N3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1H1N3S);
    const BridgeRuleHand h(bsaycpaias);
    // Three spades are needed here, against two for hearts, because 3S promises only five.
    if (h.HCP >= 15 && h.S >= 3)
        return h.Mark(k4S);
    if (h.S < 2)
        return h.Mark(k3N);
    if (h.S >= 3 && h.score >= 10)
        return h.Mark(kPass);
    if (h.HCP >= 15 && h.S < 3)
        return h.Mark(k3N);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D1H2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1H2C);
    const BridgeRuleHand h(bsaycpaias);
    // Comes first because 3C is worth 60 and completes game with 40 scored; even a 13-point hand
    // then prefers it to notrump.
    if (h.C >= 3 && h.score >= 40)
        return h.Mark(k3C);
    if (h.HCP >= 13 && h.S >= 3)
        return h.Mark(h.score >= 30 ? k2N : k3N);
    if (h.HCP >= 13 && h.hcpS > 2)
        return h.Mark(h.score >= 30 ? k2N : k3N);
    if (h.HCP < 11) {
        if (h.S >= 5)
            return h.Mark(k2S);
        if (h.H >= 6)
            return h.Mark(k2H);
        // With fewer than four clubs and at least three diamonds, a weak hand goes back to
        // opener's first suit instead of leaving 2C in.
        if (h.C < 4 && h.D >= 3)
            return h.Mark(k2D);
        return h.Mark(kPass);
    }
    if (h.C >= 4)
        return h.Mark(k3C);
    if (h.S >= 5)
        return h.Mark(k3S);
    if (h.H >= 6)
        return h.Mark(k3H);
    h.Mark(k2N);
}

void BridgeSAYCPlayerAI::RateLine_1D1H2C2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1H2C2S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 2, kPass, k2N);
}

void BridgeSAYCPlayerAI::RateLine_1D1H2C2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1H2C2N);
    const BridgeRuleHand h(bsaycpaias);
    // The limit is 17 because opener's 2C has no 17-18 jump to separate the stronger hands;
    // partner's 2N starts at 11, giving 28.
    h.Either(h.HCP >= 17, k3N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D1H2C3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1H2C3C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP < 17)
        return h.Mark(kPass);
    if (h.C >= 5)
        return h.Mark(k5C);
    // Reached with 17 or more points and fewer than five clubs: the pass is right only when 40
    // scored turns 3C into game, otherwise 3N is bid.
    if (h.C >= 4 && h.score >= 40)
        return h.Mark(kPass);
    h.Mark(k3N);
}

void BridgeSAYCPlayerAI::RateLine_1D1H2C3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1H2C3H);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP < 15)
        return h.Mark(kPass);
    if (h.H >= 2)
        return h.Mark(k4H);
    h.Mark(k3N);
}

void BridgeSAYCPlayerAI::RateLine_1D1H2C3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1H2C3S);
    const BridgeRuleHand h(bsaycpaias);
    // Stands before the point tests, so with 10 scored even an 18-point hand stops in 3S, whose 90
    // already completes game.
    if (h.S >= 2 && h.score >= 10)
        return h.Mark(kPass);
    if (h.S < 2)
        return h.Mark(k3N);
    if (h.HCP < 15)
        return h.Mark(kPass);
    if (h.S >= 3)
        return h.Mark(k4S);
    // Exactly two spades and at least 15 points are left.
    h.Mark(k3N);
}

void BridgeSAYCPlayerAI::RateLine_1D1H2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1H2D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 13 && h.hcpS > 2 && h.hcpC > 2)
        return h.Mark(h.score >= 30 ? k2N : k3N);
    if (h.D >= 3 && h.score >= 40)
        return h.Mark(k3D);
    if (h.HCP >= 11 && h.S >= 5)
        return h.Mark(k2S);
    if (h.H >= 6)
        return h.Mark(k2H);
    // Opener's 2D promises five diamonds, so two cards opposite are enough to pass.
    if (h.D < 2)
        return h.Mark(k2N);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D1H2D2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1H2D2S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 14 && h.S >= 3)
        return h.Mark(k4S);
    if (h.S < 2)
        return h.Mark(k2N);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D1H2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1H2H);
    const BridgeRuleHand h(bsaycpaias);
    // Thirteen points go to game whatever the heart length. With 11-12 a fifth heart is required,
    // since opener may have raised on three: 5 + 3 keeps an eight-card fit.
    if (h.HCP >= 13)
        return h.Mark(k4H);
    if (h.HCP >= 11 && h.H >= 5)
        return h.Mark(k4H);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D1H2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1H2S);
    const BridgeRuleHand h(bsaycpaias);
    // Opener's jump to 2S shows 17-18, so 11 points make at least 28 and notrump game is bid
    // without four spades. The part score of 30 lets 2N do the same work.
    if (h.HCP >= 11 && h.S < 4)
        return h.Mark(h.score >= 30 ? k2N : k3N);
    if (h.HCP >= 9 && h.S >= 4)
        return h.Mark(k4S);
    if (h.S >= 3)
        return h.Mark(kPass);
    h.Mark(k2N);
}

void BridgeSAYCPlayerAI::RateLine_1D1H2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1H2N);
    const BridgeRuleHand h(bsaycpaias);
    // Opener has at least 19 points: 15 more make 34 and go past game with 4N. Three diamonds are
    // offered through 3D, which opener decides in RateLine_1D1H2N3D.
    if (h.HCP >= 15)
        return h.Mark(k4N);
    if (h.D >= 3)
        return h.Mark(k3D);
    h.Mark(k3N);
}

void BridgeSAYCPlayerAI::RateLine_1D1H2N3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1H2N3D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.D >= 5)
        return h.Mark(k5D);
    if (h.D >= 4 && h.score >= 40)
        return h.Mark(kPass);
    h.Mark(k3N);
}

void BridgeSAYCPlayerAI::RateLine_1D1H3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1H3C);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 14 && h.C >= 4)
        return h.Mark(k4N);
    if (h.C >= 5)
        return h.Mark(k5C);
    if (h.C >= 4 && h.score >= 40)
        return h.Mark(kPass);
    // Three clubs settle for 3N before the majors are looked at, so a five-card major is shown
    // only by a hand with at most two clubs.
    if (h.C >= 3)
        return h.Mark(k3N);
    if (h.S >= 5)
        return h.Mark(k3S);
    if (h.H >= 5)
        return h.Mark(k3H);
    h.Mark(k3N);
}

void BridgeSAYCPlayerAI::RateLine_1D1H3C3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1H3C3H);
    const BridgeRuleHand h(bsaycpaias);
    // No points are tested, since opener's 3C already showed 19 or more; only the heart length and
    // the part score decide.
    if (h.H >= 3)
        return h.Mark(k4H);
    if (h.H >= 2 && h.score >= 10)
        return h.Mark(kPass);
    h.Mark(k3N);
}

void BridgeSAYCPlayerAI::RateLine_1D1H3C3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1H3C3S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.S >= 3)
        return h.Mark(k4S);
    if (h.S >= 2 && h.score >= 10)
        return h.Mark(kPass);
    h.Mark(k3N);
}

void BridgeSAYCPlayerAI::RateLine_1D1H3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1H3D);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 11 && h.D >= 4)
        return h.Mark(k5D);
    // With 40 scored, 3D brings the 60 that completes game. Standing above the 3N test, it also
    // stops hands of 11 or more that hold just three diamonds.
    if (h.D >= 3 && h.score >= 40)
        return h.Mark(kPass);
    if (h.HCP >= 11)
        return h.Mark(k3N);
    if (h.S >= 5)
        return h.Mark(k3S);
    if (h.H >= 5)
        return h.Mark(k3H);
    if (h.D < 2)
        return h.Mark(k3N);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D1H3D3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1H3D3H);
    const BridgeRuleHand h(bsaycpaias);
    // Partner bid 3H with fewer than 11 points and five hearts, so two hearts are enough to stop
    // below game.
    h.Either(h.H >= 2, kPass, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1D1H3D3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1H3D3S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 2, kPass, k3N);
}

void BridgeSAYCPlayerAI::RateLine_1D1H3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1H3H);
    const BridgeRuleHand h(bsaycpaias);
    // Opener's 3H shows 17-18 points and four hearts, so eight points bring the total to at least
    // 25.
    h.Either(h.HCP >= 8, k4H, kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D1H3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1H3S);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 14 && h.S >= 5)
        return h.Mark(k4N);
    if (h.HCP >= 8 && h.S >= 4)
        return h.Mark(k4S);
    // Three spades pass here only because 10 scored makes 3S game. Without that, eight points go
    // on to 3N and weaker hands pass.
    if (h.S >= 3 && h.score >= 10)
        return h.Mark(kPass);
    if (h.HCP >= 8)
        return h.Mark(k3N);
    h.Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_1D1H4H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_1D1H4H);
    const BridgeRuleHand h(bsaycpaias);
    // 4H is worth 120 and is game already, so passing is the normal end. Going on takes 14 points
    // opposite opener's 19, at least 33 together, and a fifth heart.
    h.Either(h.HCP >= 14 && h.H >= 5, k4N, kPass);
}
