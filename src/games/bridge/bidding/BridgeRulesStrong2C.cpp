// The responder's first call after partner's strong 2C and every call of the auctions 2C-2D.
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/bidding/BridgeRuleHand.h"
#include "games/bridge/bidding/BridgeRulesNotrumpFits.h"

using namespace bridge_calls;
using namespace bridge_notrump_fits;

namespace {

// Rates the calls after a strong 2C opening: the responder's first answer, then each turn of the
// auctions that begin 2C-2D. Every method asserts its line code and marks a call from points, suit
// lengths and the part score. Small helpers hold the rules that the two majors or the two minors
// share, and several follow-ups to 2N go to functions from bridge_notrump_fits. The thresholds
// lean on each other: 2D shows fewer than 8 points, a raise to game shows 8, and opener's slam
// tests count on that, so a changed limit means checking the answers to it.
BRIDGE_RULE_LINE(2C)
BRIDGE_RULE_LINE(2C2D)
BRIDGE_RULE_LINE(2C2D2H)
BRIDGE_RULE_LINE(2C2D2H2S)
BRIDGE_RULE_LINE(2C2D2H2N)
BRIDGE_RULE_LINE(2C2D2H3H)
BRIDGE_RULE_LINE(2C2D2H3N)
BRIDGE_RULE_LINE(2C2D2H4H)
BRIDGE_RULE_LINE(2C2D2S)
BRIDGE_RULE_LINE(2C2D2S2N)
BRIDGE_RULE_LINE(2C2D2S3S)
BRIDGE_RULE_LINE(2C2D2S3N)
BRIDGE_RULE_LINE(2C2D2S4S)
BRIDGE_RULE_LINE(2C2D2N)
BRIDGE_RULE_LINE(2C2D2N3C)
BRIDGE_RULE_LINE(2C2D2N3C3D)
BRIDGE_RULE_LINE(2C2D2N3C3D3H)
BRIDGE_RULE_LINE(2C2D2N3C3D3S)
BRIDGE_RULE_LINE(2C2D2N3C3H)
BRIDGE_RULE_LINE(2C2D2N3C3H3S)
BRIDGE_RULE_LINE(2C2D2N3C3S)
BRIDGE_RULE_LINE(2C2D2N3D)
BRIDGE_RULE_LINE(2C2D2N3D3H)
BRIDGE_RULE_LINE(2C2D2N3H)
BRIDGE_RULE_LINE(2C2D2N3H3S)
BRIDGE_RULE_LINE(2C2D2N4N)
BRIDGE_RULE_LINE(2C2D3C)
BRIDGE_RULE_LINE(2C2D3C3N)
BRIDGE_RULE_LINE(2C2D3C3N4C)
BRIDGE_RULE_LINE(2C2D3C4C)
BRIDGE_RULE_LINE(2C2D3D)
BRIDGE_RULE_LINE(2C2D3D3N)
BRIDGE_RULE_LINE(2C2D3D3N4D)
BRIDGE_RULE_LINE(2C2D3D4D)
BRIDGE_RULE_LINE(2C2D3N)

// Responder's rebid over the opener's major (nLength, nPoints of it): slam try, game, raise.
void RateOverOpenersMajor(const BridgeRuleHand& h, i32 nLength, int nRaise, int nGame)
{
    // Three-card support is raised whatever the strength: 12 points with three cards fail the
    // first two tests and bid nRaise. Below three cards nothing would be marked, so both callers
    // check for three before coming here.
    if (h.HCP >= 12 && nLength >= 4)
        return h.Mark(k4N);
    if (h.HCP >= 8 && nLength >= 4)
        return h.Mark(nGame);
    if (nLength >= 3)
        return h.Mark(nRaise);
}

// The opener's answer once responder raised his major to game: the ace ask with the values.
void RateAfterMajorGame(const BridgeRuleHand& h, i32 nLength)
{
    // The raise to game shows four trumps and at least 8 points, so 25 make 33, the usual count
    // for a small slam. A sixth trump stands in for two of those points.
    if (h.HCP >= 25 || (h.HCP >= 23 && nLength >= 6))
        return h.Mark(k4N);
    h.Mark(kPass);
}

// Responder's rebid over the opener's minor: slam try, raise, or 3N unless the part score says stop.
void RateOverOpenersMinor(const BridgeRuleHand& h, i32 nLength, int nRaise)
{
    // Four-card support with 8 points goes on even when the score would let the minor stand; the
    // stop further down applies to weaker hands or three-card support.
    if (h.HCP >= 12 && nLength >= 4)
        return h.Mark(k4N);
    if (h.HCP >= 8 && nLength >= 4)
        return h.Mark(nRaise);
    // Three of a minor is worth 60, which is game from a score of 40. Otherwise even the weakest
    // hand bids 3N, so the strong opening is not dropped in a part score.
    if (nLength >= 3 && h.score >= 40)
        return h.Mark(kPass);
    h.Mark(k3N);
}


}  // namespace

void BridgeSAYCPlayerAI::RateLine_2C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C);
    const BridgeRuleHand h(bsaycpaias);
    // The forcing opening: no call of the response may be trimmed back to a part score.
    bsaycpaias.m_bNoTrim = 1;
    // Point limits come before suits: 16 or more give 4N and fewer than 8 give 2D, whatever the
    // shape. Seven points with six hearts still answer 2D, and the calls below show 8 to 15.
    if (h.HCP >= 16)
        return h.Mark(k4N);
    if (h.HCP < 8)
        return h.Mark(k2D);
    // Three points in a suit mean an ace, a king, or queen and jack. Hearts are tried first, so a
    // hand with both majors bids 2H.
    if (h.H >= 5 && h.hcpH >= 3)
        return h.Mark(k2H);
    if (h.S >= 5 && h.hcpS >= 3)
        return h.Mark(k2S);
    if (h.C >= 5 && h.hcpC >= 3)
        return h.Mark(k3C);
    if (h.D >= 5 && h.hcpD >= 3)
        return h.Mark(k3D);
    // Shows 8 to 15 points without a five-card suit of that quality.
    h.Mark(k2N);
}

void BridgeSAYCPlayerAI::RateLine_2C2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2D);
    const BridgeRuleHand h(bsaycpaias);
    // Set before the tests because each branch below returns right after its mark.
    bsaycpaias.m_bNoTrim = 1;
    // First in the ladder, so 34 or more points go to 4N even with a suit worth bidding.
    if (h.HCP >= 34)
        return h.Mark(k4N);
    // Seven points in a major take ace and king, or ace, queen and jack.
    if (h.H >= 5 && h.hcpH >= 7)
        return h.Mark(k2H);
    if (h.S >= 5 && h.hcpS >= 7)
        return h.Mark(k2S);
    // A five-card minor has to be stronger than a major: 9 points cannot be reached without ace,
    // king and queen together.
    if (h.C >= 5 && h.hcpC >= 9)
        return h.Mark(k3C);
    if (h.D >= 5 && h.hcpD >= 9)
        return h.Mark(k3D);
    // A sixth card lowers the demand to 7. Both five-card tests come earlier, so six clubs with 7
    // points beside five diamonds with 9 give 3D.
    if (h.C >= 6 && h.hcpC >= 7)
        return h.Mark(k3C);
    if (h.D >= 6 && h.hcpD >= 7)
        return h.Mark(k3D);
    // 2N is worth 70, so from a score of 30 it is game and serves for 25 or more points as well.
    // At lower scores it shows fewer than 25, and 3N shows 25 to 33.
    if (h.HCP < 25 || h.score >= 30)
        return h.Mark(k2N);
    h.Mark(k3N);
}

void BridgeSAYCPlayerAI::RateLine_2C2D2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2D2H);
    const BridgeRuleHand h(bsaycpaias);
    // With three hearts the helper is certain to mark a call, so returning straight after it is
    // enough.
    if (h.H >= 3)
        return RateOverOpenersMajor(h, h.H, k3H, k4H);
    // Spades are shown only when three hearts are missing, and need just 4 points overall, none of
    // them in the suit.
    if (h.HCP >= 4 && h.S >= 5)
        return h.Mark(k2S);
    if (h.HCP < 8 || h.score >= 30)
        return h.Mark(k2N);
    h.Mark(k3N);
}

void BridgeSAYCPlayerAI::RateLine_2C2D2H2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2D2H2S);
    const BridgeRuleHand h(bsaycpaias);
    // 2S shows five spades, so three make an eight-card fit but must hold 7 points. With four, no
    // honours are needed.
    if ((h.S >= 3 && h.hcpS >= 7) || h.S >= 4)
        return h.Mark(k4S);
    h.Either(h.score >= 30, k2N, k3N);
}

void BridgeSAYCPlayerAI::RateLine_2C2D2H2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2D2H2N);
    const BridgeRuleHand h(bsaycpaias);
    // Twenty-five points bid game opposite next to nothing. Below that, a singleton or void takes
    // 2N out to 3H and other shapes pass.
    if (h.HCP >= 25)
        return h.Mark(k3N);
    h.Either(h.shortest < 2, k3H, kPass);
}

void BridgeSAYCPlayerAI::RateLine_2C2D2H3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2D2H3H);
    // Opener goes on to game with any hand: 3H has shown a fit, and its 90 points fall short from
    // a score of zero.
    BridgeMarkCall(bsaycpaias, k4H);
}

void BridgeSAYCPlayerAI::RateLine_2C2D2H3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2D2H3N);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 25, k4N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_2C2D2H4H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2D2H4H);
    const BridgeRuleHand h(bsaycpaias);
    // The opener speaks here, so the length handed over is that of the trump suit itself and not
    // of support for it.
    RateAfterMajorGame(h, h.H);
}

void BridgeSAYCPlayerAI::RateLine_2C2D2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2D2S);
    const BridgeRuleHand h(bsaycpaias);
    // Works like the rebid over 2H but has no step for a second suit, so five hearts with fewer
    // than three spades go into 2N or 3N.
    if (h.S >= 3)
        return RateOverOpenersMajor(h, h.S, k3S, k4S);
    if (h.HCP < 8 || h.score >= 30)
        return h.Mark(k2N);
    h.Mark(k3N);
}

void BridgeSAYCPlayerAI::RateLine_2C2D2S2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2D2S2N);
    const BridgeRuleHand h(bsaycpaias);
    if (h.HCP >= 25)
        return h.Mark(k3N);
    h.Either(h.shortest < 2, k3S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_2C2D2S3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2D2S3S);
    BridgeMarkCall(bsaycpaias, k4S);
}

void BridgeSAYCPlayerAI::RateLine_2C2D2S3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2D2S3N);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 25, k4N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_2C2D2S4S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2D2S4S);
    const BridgeRuleHand h(bsaycpaias);
    RateAfterMajorGame(h, h.S);
}

void BridgeSAYCPlayerAI::RateLine_2C2D2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2D2N);
    const BridgeRuleHand h(bsaycpaias);
    // 4C does not show clubs here: it rests on points alone, as does 4N for 10 to 12. Both come
    // before the transfers, so a long major is not shown with 10 or more points.
    if (h.HCP >= 13)
        return h.Mark(k4C);
    if (h.HCP >= 10)
        return h.Mark(k4N);
    // Transfers over the strong notrump: 3D shows hearts, 3H spades.
    if (h.H >= 5 && h.hcpH >= 7)
        return h.Mark(k3D);
    if (h.S >= 5 && h.hcpS >= 7)
        return h.Mark(k3H);
    // This cannot take a hand from the transfers above, since those hold at least 7 points in the
    // suit.
    if (h.HCP < 4)
        return h.Mark(kPass);
    // 3C asks for a major. Besides four-card majors it takes five-card ones that lack the 7 points
    // for a transfer, such as 6 points with five hearts.
    h.Either(h.S >= 4 || h.H >= 4, k3C, k3N);
}

void BridgeSAYCPlayerAI::RateLine_2C2D2N3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2D2N3C);
    const BridgeRuleHand h(bsaycpaias);
    // Five spades come ahead of four hearts, but with four of each the hearts are shown, so 3H
    // does not deny spades. 3D denies four cards in either major.
    if (h.S >= 5)
        return h.Mark(k3S);
    if (h.H >= 4)
        return h.Mark(k3H);
    h.Either(h.S >= 4, k3S, k3D);
}

void BridgeSAYCPlayerAI::RateLine_2C2D2N3C3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2D2N3C3D);
    // The temporary BridgeRuleHand lives until this call has finished, so the helper can read it
    // but must not keep a reference to it.
    RateAfterMajorDenied(BridgeRuleHand(bsaycpaias));
}

void BridgeSAYCPlayerAI::RateLine_2C2D2N3C3D3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2D2N3C3D3H);
    RateHeartsShownAfterDenial(BridgeRuleHand(bsaycpaias));
}

void BridgeSAYCPlayerAI::RateLine_2C2D2N3C3D3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2D2N3C3D3S);
    RateSpadesShownAfterDenial(BridgeRuleHand(bsaycpaias));
}

void BridgeSAYCPlayerAI::RateLine_2C2D2N3C3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2D2N3C3H);
    RateOverHeartsShown(BridgeRuleHand(bsaycpaias));
}

void BridgeSAYCPlayerAI::RateLine_2C2D2N3C3H3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2D2N3C3H3S);
    // Here the opener judges the responder's spades. The line where opener shows spades over 3C
    // uses the same helper with the roles reversed.
    RateOverSpadesShown(BridgeRuleHand(bsaycpaias));
}

void BridgeSAYCPlayerAI::RateLine_2C2D2N3C3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2D2N3C3S);
    RateOverSpadesShown(BridgeRuleHand(bsaycpaias));
}

void BridgeSAYCPlayerAI::RateLine_2C2D2N3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2D2N3D);
    const BridgeRuleHand h(bsaycpaias);
    // Two hearts accept the transfer; a singleton or void declines it with 3N.
    h.Either(h.H >= 2, k3H, k3N);
}

void BridgeSAYCPlayerAI::RateLine_2C2D2N3D3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2D2N3D3H);
    // The game call tells the shared helper which major was transferred to; the spade line passes
    // 4S.
    RateAfterTransferAccepted(BridgeRuleHand(bsaycpaias), k4H);
}

void BridgeSAYCPlayerAI::RateLine_2C2D2N3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2D2N3H);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 2, k3S, k3N);
}

void BridgeSAYCPlayerAI::RateLine_2C2D2N3H3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2D2N3H3S);
    RateAfterTransferAccepted(BridgeRuleHand(bsaycpaias), k4S);
}

void BridgeSAYCPlayerAI::RateLine_2C2D2N4N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2D2N4N);
    const BridgeRuleHand h(bsaycpaias);
    // 4N over 2N shows 10 to 12 points, so 23 here give at least 33 together.
    h.Either(h.HCP >= 23, k6N, kPass);
}

void BridgeSAYCPlayerAI::RateLine_2C2D3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2D3C);
    const BridgeRuleHand h(bsaycpaias);
    RateOverOpenersMinor(h, h.C, k4C);
}

void BridgeSAYCPlayerAI::RateLine_2C2D3C3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2D3C3N);
    const BridgeRuleHand h(bsaycpaias);
    // A length below 1 means a void. A singleton still passes 3N, whereas after a major rebid it
    // is enough to take out 2N.
    h.Either(h.shortest < 1, k4C, kPass);
}

void BridgeSAYCPlayerAI::RateLine_2C2D3C3N4C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2D3C3N4C);
    const BridgeRuleHand h(bsaycpaias);
    // Opener has now bid clubs twice, so two cards are support enough for game.
    h.Either(h.C >= 2, k5C, kPass);
}

void BridgeSAYCPlayerAI::RateLine_2C2D3C4C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2D3C4C);
    const BridgeRuleHand h(bsaycpaias);
    // The strength test matches the one after a major game, but the fallback is 5C and not Pass,
    // because 4C is worth 80 and falls short from a score of zero.
    h.Either(h.HCP >= 25 || (h.HCP >= 23 && h.C >= 6), k4N, k5C);
}

void BridgeSAYCPlayerAI::RateLine_2C2D3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2D3D);
    const BridgeRuleHand h(bsaycpaias);
    RateOverOpenersMinor(h, h.D, k4D);
}

void BridgeSAYCPlayerAI::RateLine_2C2D3D3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2D3D3N);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.shortest < 1, k4D, kPass);
}

// These two follow the club pair: 2C-2D-3D-3N-4D is the responder's call (2D promised fewer than
// 8 points), so it goes to five with support; 2C-2D-3D-4D is the opener's, who asks with the values.
void BridgeSAYCPlayerAI::RateLine_2C2D3D3N4D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2D3D3N4D);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.D >= 2, k5D, kPass);
}

void BridgeSAYCPlayerAI::RateLine_2C2D3D4D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2D3D4D);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 25 || (h.HCP >= 23 && h.D >= 6), k4N, k5D);
}

void BridgeSAYCPlayerAI::RateLine_2C2D3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C2D3N);
    const BridgeRuleHand h(bsaycpaias);
    // At a score below 30 opener's 3N shows at least 25 points, so 8 here bring the total to 33
    // and carry the auction past game.
    if (h.HCP >= 8)
        return h.Mark(k4N);
    // Weaker hands leave 3N only for a five-card major with 3 points in it, hearts before spades.
    if (h.H >= 5 && h.hcpH >= 3)
        return h.Mark(k4H);
    h.Either(h.S >= 5 && h.hcpS >= 3, k4S, kPass);
}
