// Every call of the auctions after partner's weak two in diamonds, hearts or spades. The responses
// and rebids share a handful of shapes, one function each with the suits as parameters.
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/model/BridgeCard.h"
#include "games/bridge/model/BridgeHand.h"
#include "games/bridge/bidding/BridgeRuleHand.h"

using namespace bridge_calls;

namespace {

// Rates both partners' calls after a weak two in diamonds, hearts or spades. Most methods assert
// their line code, build a BridgeRuleHand and hand over to a shared rule function, with suit codes
// saying which suit was opened and which was bid over it; a few auctions keep their own tests. The
// first response is driven by a table with one row per opening. Opener's answers divide at 9
// points, and the responder's later limits rest on that. The part score sets the level: 40 makes
// three of a minor a game, 20 four of a minor, and 10 three of a major.
BRIDGE_RULE_LINE(2D)
BRIDGE_RULE_LINE(2D2H)
BRIDGE_RULE_LINE(2D2H2N)
BRIDGE_RULE_LINE(2D2H3H)
BRIDGE_RULE_LINE(2D2S)
BRIDGE_RULE_LINE(2D2S2N)
BRIDGE_RULE_LINE(2D2S3S)
BRIDGE_RULE_LINE(2D2N)
BRIDGE_RULE_LINE(2D2N3C)
BRIDGE_RULE_LINE(2D2N3H)
BRIDGE_RULE_LINE(2D2N3S)
BRIDGE_RULE_LINE(2D2N3N)
BRIDGE_RULE_LINE(2D3C)
BRIDGE_RULE_LINE(2D3C3N)
BRIDGE_RULE_LINE(2D3C4C)
BRIDGE_RULE_LINE(2H)
BRIDGE_RULE_LINE(2H2S)
BRIDGE_RULE_LINE(2H2S2N)
BRIDGE_RULE_LINE(2H2S3S)
BRIDGE_RULE_LINE(2H2N)
BRIDGE_RULE_LINE(2H2N3C)
BRIDGE_RULE_LINE(2H2N3D)
BRIDGE_RULE_LINE(2H2N3H)
BRIDGE_RULE_LINE(2H2N3S)
BRIDGE_RULE_LINE(2H2N3N)
BRIDGE_RULE_LINE(2H3C)
BRIDGE_RULE_LINE(2H3C3N)
BRIDGE_RULE_LINE(2H3C4C)
BRIDGE_RULE_LINE(2H3D)
BRIDGE_RULE_LINE(2H3D3N)
BRIDGE_RULE_LINE(2H3D4D)
BRIDGE_RULE_LINE(2S)
BRIDGE_RULE_LINE(2S2N)
BRIDGE_RULE_LINE(2S2N3C)
BRIDGE_RULE_LINE(2S2N3D)
BRIDGE_RULE_LINE(2S2N3H)
BRIDGE_RULE_LINE(2S2N3S)
BRIDGE_RULE_LINE(2S2N3N)
BRIDGE_RULE_LINE(2S3C)
BRIDGE_RULE_LINE(2S3C3N)
BRIDGE_RULE_LINE(2S3C4C)
BRIDGE_RULE_LINE(2S3D)
BRIDGE_RULE_LINE(2S3D3N)
BRIDGE_RULE_LINE(2S3D4D)
BRIDGE_RULE_LINE(2S3H)
BRIDGE_RULE_LINE(2S3H3N)

int BidOf(int nLevel, int nSuitCode) { return BridgeBidCode(nLevel, nSuitCode + 1); }

// A suit of two or more without 3 points in it leaves notrump open to attack.
bool IsOpen(const BridgeRuleHand& h, int nSuitCode) { return h.Hcp(nSuitCode) < 3 && h.Len(nSuitCode) > 1; }

// A row of the first response: the score that already makes the partial enough, the game raise,
// and the new suits tried in order, each needing 9 points in the suit.
struct WeakTwoRow {
    // The call is stored, not derived from the suit, because its level depends on the opening:
    // hearts are 2H over 2D but 3H over 2S.
    struct NewSuit {
        int nSuitCode;
        i32 nLength;
        int nCall;
    };
    int nSuitCode;
    // The score from which the opening itself is game: 2D is worth 40 and needs 60, 2H and 2S are
    // worth 60 and need 40.
    i32 nScoreLimit;
    // Points and support must both be reached before the game call is made.
    i32 nGameHCP;
    i32 nGameLength;
    int nGameCall;
    // The response loop reads all three entries. A row with fewer would hold zeroes in the rest,
    // and a required length of 0 is met by any hand, so each row has to fill all three.
    NewSuit newSuits[3];
};

// The responder's first call after 2X, with the row's score limit, game clause and new suits.
void RateWeakTwoResponse(const BridgeRuleHand& h, const WeakTwoRow& row)
{
    const int x = row.nSuitCode;
    // Comes ahead of any look at strength: once the opening completes a game, even 20 points pass.
    if (h.score >= row.nScoreLimit)
        return h.Mark(kPass);
    if (h.HCP >= row.nGameHCP && h.Len(x) >= row.nGameLength)
        return h.Mark(row.nGameCall);
    // From 15 points the hand bids notrump. It goes to game itself if the other three suits each
    // hold 3 points, and otherwise uses 2N to ask the opener, which RateWeakTwoFeature answers.
    if (h.HCP >= 15) {
        bool bStopped = true;
        // The opened suit is exempt, since the length there is partner's. Opposite 2H, 3 points in
        // clubs, 4 in diamonds and 8 in spades count as stopped and bid 3N.
        for (int suit = 0; suit < 4; ++suit)
            bStopped = bStopped && (suit == x || h.Hcp(suit) >= 3);
        // 2N is worth 70, so from a score of 30 it is game and stopped hands bid it too.
        if (bStopped)
            return h.Mark(h.score >= 30 ? k2N : k3N);
        return h.Mark(k2N);
    }
    // Covers 12 to 14 points. Two suits cannot both hold 9 points within 14, so the order of the
    // row's new suits does not affect the result.
    if (h.HCP >= 12) {
        for (const WeakTwoRow::NewSuit& ns : row.newSuits)
            if (h.Len(ns.nSuitCode) >= ns.nLength && h.Hcp(ns.nSuitCode) >= 9)
                return h.Mark(ns.nCall);
        return h.Mark(kPass);
    }
    // Only 7 to 11 points with three-card support get past this line; they are the hands
    // considered for a raise to three.
    if (h.Len(x) < 3 || h.HCP < 7)
        return h.Mark(kPass);
    const i32 hcpX = h.Hcp(x);
    const bool vul = h.vul;
    const bool oppVul = h.m_bsaycpaias.m_bOpponentsVulnerable != 0;
    // The raise is judged by the points in the trump suit against the vulnerability. A lone jack
    // there is poor when only this side is vulnerable, thin when both are, and good enough when
    // neither is.
    bool bPoor = false;
    bool bThin = false;
    // There is no branch for opponents who alone are vulnerable: neither flag is set then, and the
    // raise is marked whatever the trump honours.
    if (vul && !oppVul) {
        bPoor = hcpX < 2;
        bThin = hcpX >= 2 && hcpX <= 4;
    } else if (vul && oppVul) {
        bPoor = hcpX < 1;
        bThin = hcpX >= 1 && hcpX <= 4;
    } else if (!vul && !oppVul) {
        bThin = hcpX < 1;
    }
    const int nRaise = BidOf(3, x);
    // Pass is the marked call, but the raise is graded too, 1 for poor trumps and 2 for thin ones.
    if (bPoor || bThin) {
        h.Grade(nRaise, bPoor ? 1 : 2);
        return h.Mark(kPass);
    }
    // The reverse case: the raise is marked and Pass gets the grade of 2.
    h.Grade(kPass, 2);
    h.Mark(nRaise);
}

// The opener's feature after 2X-2N: a minimum repeats the suit, else an ace or king outside.
void RateWeakTwoFeature(const BridgeRuleHand& h, int nSuitCode, const BridgeHand& bhHand)
{
    // Nine points split the weak two range. Everything from 9 up is answered with a feature or 3N,
    // so repeating the suit always shows a minimum.
    if (h.HCP < 9)
        return h.Mark(BidOf(3, nSuitCode));
    // Suits are tried in code order and the first that qualifies is shown, so a second feature
    // stays hidden. Suits shorter than three are skipped, even with an ace in them.
    for (int y = 0; y < 4; ++y) {
        if (y == nSuitCode || h.Len(y) < 3)
            continue;
        const BridgeCardSuit& suit = BridgePlayerAI::GetSuitFromCode(y);
        // The cards themselves are needed here: 3 points in a suit can be a king or queen and
        // jack, and the point count cannot tell them apart. That is why the hand is passed beside
        // the summary.
        if (bhHand.ContainsCard(BridgeCard(BridgeCard::AceRank, suit)) ||
            bhHand.ContainsCard(BridgeCard(BridgeCard::KingRank, suit)))
            return h.Mark(BidOf(3, y));
    }
    // So 3N says 9 or more points and no ace or king in a side suit of three or more cards.
    h.Mark(k3N);
}

// The opener over a two-level new suit Y.
void RateOverTwoLevelSuit(const BridgeRuleHand& h, int x, int y)
{
    // The four answers keep strength and fit apart. A minimum bids 3Y with three-card support and
    // 3X without; 9 or more points bid 4Y with support and 2N without. Over 2D-2H, 8 points and
    // three hearts give 3H, 10 points and two hearts 2N.
    if (h.HCP < 9)
        return h.Mark(h.Len(y) >= 3 ? BidOf(3, y) : BidOf(3, x));
    h.Either(h.Len(y) >= 3, BidOf(4, y), k2N);
}

// The opener over a three-level new suit Y; a part score of t or more lets the suit stand.
void RateOverThreeLevelSuit(const BridgeRuleHand& h, int x, int y, i32 t)
{
    // Two cards are enough to pass when the score makes 3Y a game, and this holds for a maximum as
    // well.
    if (h.Len(y) >= 2 && h.score >= t)
        return h.Mark(kPass);
    // At lower scores support means three cards. A minimum with them passes instead of raising,
    // because 3Y is already at the three level, and without them it returns to its own suit.
    if (h.HCP < 9)
        return h.Mark(h.Len(y) >= 3 ? kPass : BidOf(3, x));
    h.Either(h.Len(y) >= 3, BidOf(4, y), k3N);
}

// Responder after 2X-3Y-3N, X a major: the major game with a fit and values.
void RateAfterNotrumpOverSuit(const BridgeRuleHand& h, int x)
{
    // Two cards are support enough, as a weak two is normally made on a six-card suit.
    h.Either(h.HCP >= 15 && h.Len(x) >= 2, BidOf(4, x), kPass);
}

// Responder after 2X-3Y-4Y: the minor game with the values.
void RateAfterSuitRaised(const BridgeRuleHand& h, int y) { h.Either(h.HCP >= 15, BidOf(5, y), kPass); }

// Responder after 2D's opener rebid notrump or was asked: diamonds to the score's level.
void RateDiamondsByScore(const BridgeRuleHand& h)
{
    // Diamonds score 20 a trick: 3D is worth 60 and needs 40 on the board, 4D is worth 80 and
    // needs 20, and 5D makes its 100 alone. Both callers speak over 2N or 3C, so 3D is still
    // available to them.
    if (h.score >= 40)
        return h.Mark(k3D);
    h.Either(h.score >= 20, k4D, k5D);
}

// Responder after 2D-2N-3N and 2D-3C-3N.
void RateAfterDiamondNotrump(const BridgeRuleHand& h)
{
    // The auction already stands at 3N, so 3D is gone and only the four and five levels are left
    // to choose from.
    if (h.HCP < 17 || h.D < 4)
        return h.Mark(kPass);
    h.Either(h.score >= 20, k4D, k5D);
}

// Responder after 2D's opener showed a major feature Y over 2N.
void RateAfterDiamondFeatureInMajor(const BridgeRuleHand& h, int y)
{
    // Strong diamond support is tested before the major, so 17 points with four diamonds and five
    // cards in Y play in diamonds. Over a major at the three level 3D can no longer be bid.
    if (h.HCP >= 17 && h.D >= 4)
        return h.Mark(h.score >= 20 ? k4D : k5D);
    if (h.Len(y) >= 5)
        return h.Mark(BidOf(4, y));
    // Four cards let 3Y stand only from a score of 10, where its 90 points are game.
    h.Either(h.Len(y) >= 4 && h.score >= 10, kPass, k3N);
}

// Responder after a major weak two's feature in minor Y over 2N; a, b the other two suits.
void RateAfterMajorFeatureInMinor(const BridgeRuleHand& h, int x, int y, int a, int b, bool bScoreStops)
{
    // Six cards go to the minor game at any score, ahead of the part-score stops.
    if (h.Len(y) >= 6)
        return h.Mark(BidOf(5, y));
    // The flag switches both part-score stops in this function. Without it, five cards in Y at a
    // score of 40 are judged by the tests below like any other hand.
    if (bScoreStops && h.Len(y) >= 5 && h.score >= 40)
        return h.Mark(kPass);
    if (h.Len(x) < 2 || IsOpen(h, a) || IsOpen(h, b)) {
        if (bScoreStops && h.Len(y) >= 4 && h.score >= 40)
            return h.Mark(kPass);
        return h.Mark(k3N);
    }
    // 3X is worth 90 in either major, game from a score of 10; from zero it takes the four level.
    h.Either(h.score >= 10, BidOf(3, x), BidOf(4, x));
}

const WeakTwoRow& WeakTwoRowOf(int nSuitCode)
{
    // Rows are found by position, so they must stay in the order diamonds, hearts, spades and
    // match consecutive suit codes. Static storage keeps the returned reference valid after the
    // call.
    static const WeakTwoRow rows[] = {
        {SUITCODE_DIAMONDS, 60, 20, 4, k5D,
         {{SUITCODE_HEARTS, 5, k2H}, {SUITCODE_SPADES, 5, k2S}, {SUITCODE_CLUBS, 6, k3C}}},
        {SUITCODE_HEARTS, 40, 18, 3, k4H,
         {{SUITCODE_SPADES, 5, k2S}, {SUITCODE_CLUBS, 6, k3C}, {SUITCODE_DIAMONDS, 6, k3D}}},
        {SUITCODE_SPADES, 40, 18, 3, k4S,
         {{SUITCODE_HEARTS, 5, k3H}, {SUITCODE_CLUBS, 6, k3C}, {SUITCODE_DIAMONDS, 6, k3D}}},
    };
    // There is no range check and clubs have no row, so callers may pass only the three suits of
    // the table.
    return rows[nSuitCode - SUITCODE_DIAMONDS];
}

// Responder after 2D-2H-2N or 2D-2S-2N.
void RateAfterDiamondRebidNotrump(const BridgeRuleHand& h)
{
    // Game in diamonds needs 17 points and three cards. Below that, 15 points with two diamonds
    // bid 3N, 12 with two pass 2N, and 16 with three go back to 3D. A hand of 17 or more that
    // lacks diamonds also bids 3N.
    if (h.HCP < 17 || h.D < 3) {
        if (h.HCP >= 15 && h.D < 3)
            return h.Mark(k3N);
        return h.Mark(h.D < 3 ? kPass : k3D);
    }
    RateDiamondsByScore(h);
}

}  // namespace

// After a 2D opening.

void BridgeSAYCPlayerAI::RateLine_2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D);
    RateWeakTwoResponse(BridgeRuleHand(bsaycpaias), WeakTwoRowOf(SUITCODE_DIAMONDS));
}

void BridgeSAYCPlayerAI::RateLine_2D2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D2H);
    // The opened suit goes first and the responder's second. Both are plain ints, so swapped
    // arguments would still compile and would treat hearts as the opener's own suit.
    RateOverTwoLevelSuit(BridgeRuleHand(bsaycpaias), SUITCODE_DIAMONDS, SUITCODE_HEARTS);
}

void BridgeSAYCPlayerAI::RateLine_2D2H2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D2H2N);
    RateAfterDiamondRebidNotrump(BridgeRuleHand(bsaycpaias));
}

void BridgeSAYCPlayerAI::RateLine_2D2H3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D2H3H);
    const BridgeRuleHand h(bsaycpaias);
    // 3H shows support but fewer than 9 points, since opener goes to 4H with more. Responder
    // therefore needs 16 for game.
    h.Either(h.HCP >= 16, k4H, kPass);
}

void BridgeSAYCPlayerAI::RateLine_2D2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D2S);
    RateOverTwoLevelSuit(BridgeRuleHand(bsaycpaias), SUITCODE_DIAMONDS, SUITCODE_SPADES);
}

void BridgeSAYCPlayerAI::RateLine_2D2S2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D2S2N);
    RateAfterDiamondRebidNotrump(BridgeRuleHand(bsaycpaias));
}

void BridgeSAYCPlayerAI::RateLine_2D2S3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D2S3S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 16, k4S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_2D2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D2N);
    // The pointer is dereferenced here, so the situation must carry a hand before this line is
    // rated. The feature search needs the cards, not just the summary.
    RateWeakTwoFeature(BridgeRuleHand(bsaycpaias), SUITCODE_DIAMONDS, *bsaycpaias.m_pbhHand);
}

void BridgeSAYCPlayerAI::RateLine_2D2N3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D2N3C);
    const BridgeRuleHand h(bsaycpaias);
    // Going on in diamonds takes both 17 points and four cards. Otherwise clubs are judged, where
    // opener has at least three with an ace or king: six bid 5C, four pass 3C from a score of 40,
    // and the rest bid 3N.
    if (h.HCP < 17 || h.D < 4) {
        if (h.C >= 6)
            return h.Mark(k5C);
        return h.Mark(h.C >= 4 && h.score >= 40 ? kPass : k3N);
    }
    RateDiamondsByScore(h);
}

void BridgeSAYCPlayerAI::RateLine_2D2N3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D2N3H);
    RateAfterDiamondFeatureInMajor(BridgeRuleHand(bsaycpaias), SUITCODE_HEARTS);
}

void BridgeSAYCPlayerAI::RateLine_2D2N3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D2N3S);
    RateAfterDiamondFeatureInMajor(BridgeRuleHand(bsaycpaias), SUITCODE_SPADES);
}

void BridgeSAYCPlayerAI::RateLine_2D2N3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D2N3N);
    RateAfterDiamondNotrump(BridgeRuleHand(bsaycpaias));
}

void BridgeSAYCPlayerAI::RateLine_2D3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D3C);
    // The limit of 40 is the score from which 3C, worth 60, completes the game.
    RateOverThreeLevelSuit(BridgeRuleHand(bsaycpaias), SUITCODE_DIAMONDS, SUITCODE_CLUBS, 40);
}

void BridgeSAYCPlayerAI::RateLine_2D3C3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D3C3N);
    // The rule after the 2N enquiry serves here too; the clubs bid on the way play no part in it.
    RateAfterDiamondNotrump(BridgeRuleHand(bsaycpaias));
}

void BridgeSAYCPlayerAI::RateLine_2D3C4C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D3C4C);
    // 4C shows three clubs and at least 9 points, so the 15 tested for make 24 or more together.
    RateAfterSuitRaised(BridgeRuleHand(bsaycpaias), SUITCODE_CLUBS);
}

// After a 2H opening.

void BridgeSAYCPlayerAI::RateLine_2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H);
    RateWeakTwoResponse(BridgeRuleHand(bsaycpaias), WeakTwoRowOf(SUITCODE_HEARTS));
}

void BridgeSAYCPlayerAI::RateLine_2H2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H2S);
    RateOverTwoLevelSuit(BridgeRuleHand(bsaycpaias), SUITCODE_HEARTS, SUITCODE_SPADES);
}

void BridgeSAYCPlayerAI::RateLine_2H2S2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H2S2N);
    const BridgeRuleHand h(bsaycpaias);
    // 3H can arise in two ways: from 15 or more points when a score of 10 makes it game, or below
    // 15 as a way out of 2N with two hearts.
    if (h.HCP >= 15 && h.H >= 2)
        return h.Mark(h.score >= 10 ? k3H : k4H);
    if (h.HCP >= 15)
        return h.Mark(k3N);
    h.Either(h.H < 2, kPass, k3H);
}

void BridgeSAYCPlayerAI::RateLine_2H2S3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H2S3S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 16, k4S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_2H2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H2N);
    RateWeakTwoFeature(BridgeRuleHand(bsaycpaias), SUITCODE_HEARTS, *bsaycpaias.m_pbhHand);
}

void BridgeSAYCPlayerAI::RateLine_2H2N3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H2N3C);
    RateAfterMajorFeatureInMinor(BridgeRuleHand(bsaycpaias), SUITCODE_HEARTS, SUITCODE_CLUBS, SUITCODE_DIAMONDS,
                                 SUITCODE_SPADES, true);
}

void BridgeSAYCPlayerAI::RateLine_2H2N3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H2N3D);
    // Unlike its club and spade neighbours, this answer has no part-score stop in diamonds.
    RateAfterMajorFeatureInMinor(BridgeRuleHand(bsaycpaias), SUITCODE_HEARTS, SUITCODE_DIAMONDS, SUITCODE_CLUBS,
                                 SUITCODE_SPADES, false);
}

void BridgeSAYCPlayerAI::RateLine_2H2N3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H2N3H);
    const BridgeRuleHand h(bsaycpaias);
    // Length alone decides, because the 2N enquiry already showed 15 or more points.
    h.Either(h.H >= 3, k4H, kPass);
}

void BridgeSAYCPlayerAI::RateLine_2H2N3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H2N3S);
    const BridgeRuleHand h(bsaycpaias);
    // Spades are settled first: five go to game at any score, and four pass 3S from a score of 10,
    // where its 90 points are enough.
    if (h.S >= 5)
        return h.Mark(k4S);
    if (h.S >= 4 && h.score >= 10)
        return h.Mark(kPass);
    // A minor passes this test with 3 points in it, or with at most one card whatever its points.
    if (h.H >= 2 && (h.hcpC >= 3 || h.C <= 1) && (h.hcpD >= 3 || h.D <= 1))
        return h.Mark(k4H);
    // At a score of 10 or more, four spades have already returned, so this is exactly three. They
    // leave 3S in only after 4H has been ruled out.
    h.Either(h.S >= 3 && h.score >= 10, kPass, k3N);
}

void BridgeSAYCPlayerAI::RateLine_2H2N3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H2N3N);
    const BridgeRuleHand h(bsaycpaias);
    // Two hearts are enough here, one fewer than over the 3H rebid, because 3N shows 9 or more
    // points.
    h.Either(h.H >= 2, k4H, kPass);
}

void BridgeSAYCPlayerAI::RateLine_2H3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H3C);
    RateOverThreeLevelSuit(BridgeRuleHand(bsaycpaias), SUITCODE_HEARTS, SUITCODE_CLUBS, 40);
}

void BridgeSAYCPlayerAI::RateLine_2H3C3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H3C3N);
    // Responder's clubs no longer count: the choice is between 4H with two hearts and 15 points,
    // and passing 3N.
    RateAfterNotrumpOverSuit(BridgeRuleHand(bsaycpaias), SUITCODE_HEARTS);
}

void BridgeSAYCPlayerAI::RateLine_2H3C4C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H3C4C);
    RateAfterSuitRaised(BridgeRuleHand(bsaycpaias), SUITCODE_CLUBS);
}

void BridgeSAYCPlayerAI::RateLine_2H3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H3D);
    RateOverThreeLevelSuit(BridgeRuleHand(bsaycpaias), SUITCODE_HEARTS, SUITCODE_DIAMONDS, 40);
}

void BridgeSAYCPlayerAI::RateLine_2H3D3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H3D3N);
    RateAfterNotrumpOverSuit(BridgeRuleHand(bsaycpaias), SUITCODE_HEARTS);
}

void BridgeSAYCPlayerAI::RateLine_2H3D4D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2H3D4D);
    RateAfterSuitRaised(BridgeRuleHand(bsaycpaias), SUITCODE_DIAMONDS);
}

// After a 2S opening.

void BridgeSAYCPlayerAI::RateLine_2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    RateWeakTwoResponse(BridgeRuleHand(bsaycpaias), WeakTwoRowOf(SUITCODE_SPADES));
}

void BridgeSAYCPlayerAI::RateLine_2S2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S2N);
    RateWeakTwoFeature(BridgeRuleHand(bsaycpaias), SUITCODE_SPADES, *bsaycpaias.m_pbhHand);
}

void BridgeSAYCPlayerAI::RateLine_2S2N3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S2N3C);
    RateAfterMajorFeatureInMinor(BridgeRuleHand(bsaycpaias), SUITCODE_SPADES, SUITCODE_CLUBS, SUITCODE_DIAMONDS,
                                 SUITCODE_HEARTS, true);
}

void BridgeSAYCPlayerAI::RateLine_2S2N3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S2N3D);
    // The flag is true here, so from a score of 40 five diamonds pass 3D. Four do so as well when
    // spades are short or a side suit is open.
    RateAfterMajorFeatureInMinor(BridgeRuleHand(bsaycpaias), SUITCODE_SPADES, SUITCODE_DIAMONDS, SUITCODE_CLUBS,
                                 SUITCODE_HEARTS, true);
}

void BridgeSAYCPlayerAI::RateLine_2S2N3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S2N3H);
    const BridgeRuleHand h(bsaycpaias);
    // Hearts are considered before spades: five bid the game, and four pass 3H once the score
    // makes it one.
    if (h.H >= 5)
        return h.Mark(k4H);
    if (h.H >= 4 && h.score >= 10)
        return h.Mark(kPass);
    // A minor of one card or none does not count as open, whatever its points.
    if (h.S < 2 || IsOpen(h, SUITCODE_CLUBS) || IsOpen(h, SUITCODE_DIAMONDS))
        return h.Mark(k3N);
    h.Either(h.score >= 10, k3S, k4S);
}

void BridgeSAYCPlayerAI::RateLine_2S2N3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S2N3S);
    const BridgeRuleHand h(bsaycpaias);
    // 3S is a minimum, so the raise to game asks for three cards; over 3N two are enough.
    h.Either(h.S >= 3, k4S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_2S2N3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S2N3N);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.S >= 2, k4S, kPass);
}

void BridgeSAYCPlayerAI::RateLine_2S3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S3C);
    RateOverThreeLevelSuit(BridgeRuleHand(bsaycpaias), SUITCODE_SPADES, SUITCODE_CLUBS, 40);
}

void BridgeSAYCPlayerAI::RateLine_2S3C3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S3C3N);
    RateAfterNotrumpOverSuit(BridgeRuleHand(bsaycpaias), SUITCODE_SPADES);
}

void BridgeSAYCPlayerAI::RateLine_2S3C4C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S3C4C);
    RateAfterSuitRaised(BridgeRuleHand(bsaycpaias), SUITCODE_CLUBS);
}

void BridgeSAYCPlayerAI::RateLine_2S3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S3D);
    RateOverThreeLevelSuit(BridgeRuleHand(bsaycpaias), SUITCODE_SPADES, SUITCODE_DIAMONDS, 40);
}

void BridgeSAYCPlayerAI::RateLine_2S3D3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S3D3N);
    RateAfterNotrumpOverSuit(BridgeRuleHand(bsaycpaias), SUITCODE_SPADES);
}

void BridgeSAYCPlayerAI::RateLine_2S3D4D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S3D4D);
    // 5D is worth exactly 100 and needs no part score, so the score is not consulted; hands under
    // 15 points pass 4D.
    RateAfterSuitRaised(BridgeRuleHand(bsaycpaias), SUITCODE_DIAMONDS);
}

void BridgeSAYCPlayerAI::RateLine_2S3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S3H);
    // Three hearts already scores game from 10 up, so the limit is lower than over a minor.
    RateOverThreeLevelSuit(BridgeRuleHand(bsaycpaias), SUITCODE_SPADES, SUITCODE_HEARTS, 10);
}

void BridgeSAYCPlayerAI::RateLine_2S3H3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S3H3N);
    // Opener's 3N has denied three hearts, so that suit is dropped and only 4S or Pass is
    // considered.
    RateAfterNotrumpOverSuit(BridgeRuleHand(bsaycpaias), SUITCODE_SPADES);
}
