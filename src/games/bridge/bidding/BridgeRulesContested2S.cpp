// The player's call after partner's 2S when an opponent doubled or bid: game in spades with a
// strong hand, notrump with the other suits held, a long side suit at three, the competitive raise
// to 3S by the spades' points and the vulnerability, or Pass.
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/bidding/BridgeRuleHand.h"
#include "games/bridge/bidding/BridgeRulesRaiseStep.h"

#include <initializer_list>

using namespace bridge_calls;

namespace {

// Picks the call that answers partner's 2S once the opponents have acted, with one handler for
// each pair of our line and theirs. A handler checks the two line codes, wraps the situation in a
// BridgeRuleHand and hands it to a shared ladder chosen by how 2S arose: an opening, an overcall,
// a bid over their 1S, or a bid over 1N or a two-level opening. A ladder marks a call at the first
// test that fits and returns, so the order of the tests is the priority of the calls. Rows differ
// mainly in which calls still outrank the opponents' last bid.
BRIDGE_RULE_LINE(2S)
BRIDGE_RULE_LINE(Db)
BRIDGE_RULE_LINE(2N)
BRIDGE_RULE_LINE(3C)
BRIDGE_RULE_LINE(3D)
BRIDGE_RULE_LINE(3H)
BRIDGE_RULE_LINE(4H)
BRIDGE_RULE_LINE(1CPa)
BRIDGE_RULE_LINE(1CDb)
BRIDGE_RULE_LINE(1C2N)
BRIDGE_RULE_LINE(1C3C)
BRIDGE_RULE_LINE(1C3H)
BRIDGE_RULE_LINE(1C3S)
BRIDGE_RULE_LINE(1DPa)
BRIDGE_RULE_LINE(1DDb)
BRIDGE_RULE_LINE(1D2N)
BRIDGE_RULE_LINE(1D3D)
BRIDGE_RULE_LINE(1D3H)
BRIDGE_RULE_LINE(1D3S)
BRIDGE_RULE_LINE(1HPa)
BRIDGE_RULE_LINE(1H2N)
BRIDGE_RULE_LINE(1H3H)
BRIDGE_RULE_LINE(1H3S)
BRIDGE_RULE_LINE(1H4H)
BRIDGE_RULE_LINE(1SPa)
BRIDGE_RULE_LINE(1SDb)
BRIDGE_RULE_LINE(1S3H)
BRIDGE_RULE_LINE(1S3S)
BRIDGE_RULE_LINE(1S4S)
BRIDGE_RULE_LINE(1NPa)
BRIDGE_RULE_LINE(1N2N)
BRIDGE_RULE_LINE(1N3C)
BRIDGE_RULE_LINE(1N3D)
BRIDGE_RULE_LINE(2DPa)
BRIDGE_RULE_LINE(2D2N)
BRIDGE_RULE_LINE(2D3C)
BRIDGE_RULE_LINE(2D3D)
BRIDGE_RULE_LINE(2D3H)
BRIDGE_RULE_LINE(2D3N)
BRIDGE_RULE_LINE(2HPa)
BRIDGE_RULE_LINE(2H2N)
BRIDGE_RULE_LINE(2H3C)
BRIDGE_RULE_LINE(2H3D)
BRIDGE_RULE_LINE(2H3H)
BRIDGE_RULE_LINE(2H3N)
BRIDGE_RULE_LINE(2H4H)

int ThreeOf(int nSuitCode) { return BridgeBidCode(3, nSuitCode + 1); }

// Fixes the suit and target call for the shared raise step, so the handlers that have nothing else
// to consider can pass just the hand.
void RaiseStep(const BridgeRuleHand& h) { bridge_raise_step::RateRaiseStep(h, SUITCODE_SPADES, k3S); }

// A side suit bid at three with a 12-count: its length, nine of its points.
struct SideSuit {
    // Compared through Len and Hcp and turned into a call by ThreeOf, so the suit must still be
    // biddable at three in the row that lists it.
    int nSuitCode;
    // A minimum, not an exact length: an entry of 5 also accepts six or seven cards.
    i32 nLength;
};

// Partner opened 2S and the right-hand opponent doubled or bid. After a double, notrump stops at
// 2N with a part score and a strong hand without the stoppers bids 2N too; bTwelveClause false is
// the row with no clause for 12 points, which goes straight to the raise step.
void RateOverOpening(const BridgeRuleHand& h, bool bDoubled, bool bTwelveClause, std::initializer_list<SideSuit> suits)
{
    // Tested before notrump, so an 18-count with three spades and every side suit held plays 4S,
    // not 3N.
    if (h.HCP >= 18 && h.S >= 3)
        return h.Mark(k4S);
    // Spades are left out of the check because partner has shown them. Three points in a suit
    // means an ace, a king or queen-jack on the usual 4-3-2-1 count. In the doubled row a score of
    // 30 is enough to stop at 2N, since 2N is worth 70 and 30 + 70 makes the 100 for game.
    if (h.HCP >= 15 && h.hcpH >= 3 && h.hcpD >= 3 && h.hcpC >= 3)
        return h.Mark(bDoubled && h.score >= 30 ? k2N : k3N);
    // Hands with all three suits held have already returned, so this takes the rest with 15 or
    // more, such as 16 points with a bare jack in clubs. After a double nothing above 14 points
    // gets past here; over a bid such hands go on to the suit tests.
    if (bDoubled && h.HCP >= 15)
        return h.Mark(k2N);
    // Each path inside returns, so a hand with 12 or more never reaches the raise step in a row
    // that has this clause.
    if (bTwelveClause && h.HCP >= 12) {
        // The first suit in the list that qualifies wins, so the caller's order is the preference.
        // Nine points in one suit takes the ace, king and queen together, which makes this a test
        // of a solid suit and not just of length.
        for (const SideSuit& s : suits)
            if (h.Len(s.nSuitCode) >= s.nLength && h.Hcp(s.nSuitCode) >= 9)
                return h.Mark(ThreeOf(s.nSuitCode));
        // With 13 points, three spades and no solid side suit the call is 3S; the same hand with
        // two spades passes.
        return h.Mark(h.S >= 3 ? k3S : kPass);
    }
    // Reached by hands under 12 points, and in the row without the clause also by stronger ones
    // that failed the game and notrump tests.
    RaiseStep(h);
}

// Partner overcalled a one-level opening with 2S and the right-hand opponent passed: the two
// side suits of the row at three, six long with nine points.
void RateOverOvercallPassed(const BridgeRuleHand& h, int nFirst, int nSecond)
{
    // Same threshold and same precedence over notrump as after partner's opening.
    if (h.HCP >= 18 && h.S >= 3)
        return h.Mark(k4S);
    if (h.HCP >= 15 && h.hcpH >= 3 && h.hcpD >= 3 && h.hcpC >= 3)
        return h.Mark(k3N);
    // Weak hands stop here however many spades they hold, because this ladder has no raise to 3S
    // and does not use the raise step.
    if (h.HCP < 12)
        return h.Mark(kPass);
    // nFirst is preferred when both suits qualify, for instance two six-card suits each headed by
    // ace, king and queen.
    for (const int x : {nFirst, nSecond})
        if (h.Len(x) >= 6 && h.Hcp(x) >= 9)
            return h.Mark(ThreeOf(x));
    // A hand of 14 points with four spades and no solid side suit ends here too: short of 18
    // points, spade support alone earns no bid.
    h.Mark(kPass);
}

// Five hearts need no honour, four need at least a queen's worth. With 13 points, Q-x-x-x in
// hearts gives 2 points and qualifies, while J-x-x-x gives 1 and does not.
bool HeartGame(const BridgeRuleHand& h) { return h.HCP >= 13 && (h.H >= 5 || (h.hcpH >= 2 && h.H >= 4)); }

// Partner's 2S over the opponents' 1S asks for the player's best suit.
void RateOverSpadeCue(const BridgeRuleHand& h)
{
    // Comes before the minors, so 13 points with five hearts and six clubs bids 4H; with 12 points
    // the same shape falls to 3C.
    if (HeartGame(h))
        return h.Mark(k4H);
    // A six-card minor outranks a heart suit not worth game, and clubs win when both minors are
    // six long. No points are asked for from here down.
    if (h.C >= 6)
        return h.Mark(k3C);
    if (h.D >= 6)
        return h.Mark(k3D);
    // Three small hearts are enough, so every later test sees at most two hearts.
    if (h.H >= 3)
        return h.Mark(k3H);
    // Must precede the five-card tests: a hand with five clubs and three diamonds bids 2N and
    // names neither minor. The tests below therefore see one minor of at most two cards.
    if (h.D >= 3 && h.C >= 3)
        return h.Mark(k2N);
    if (h.C >= 5)
        return h.Mark(k3C);
    if (h.D >= 5)
        return h.Mark(k3D);
    // What is left has at most two hearts, two cards in one minor and four in the other, so at
    // least five of its thirteen cards are spades.
    h.Mark(k2N);
}

// Over a 1N or two-level opening: game with 13 and three spades, the raise to three with 10
// where the row has it.
void RateOverHigherOpening(const BridgeRuleHand& h, bool bThreeSpades)
{
    // Length in spades is required at any strength: 20 points with two spades pass.
    if (h.HCP >= 13 && h.S >= 3)
        return h.Mark(k4S);
    // In effect 10 to 12 points, since 13 with three spades has returned. bThreeSpades must be
    // false where the opponents' bid already outranks 3S.
    if (bThreeSpades && h.HCP >= 10 && h.S >= 3)
        return h.Mark(k3S);
    h.Mark(kPass);
}

}  // namespace

// Partner opened 2S.

void BridgeSAYCPlayerAI::RateLine_2S_Vs_Db(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    // Both codes are checked so that a handler attached to the wrong row shows up. Each LINE_ name
    // used in these checks has its BRIDGE_RULE_LINE entry at the top, and a new row needs one as
    // well.
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_Db);
    // The order of the suits has no effect in this row: hands that reach the list have 12 to 14
    // points, and two suits of nine would need 18.
    RateOverOpening(BridgeRuleHand(bsaycpaias), true, true,
                    {{SUITCODE_HEARTS, 5}, {SUITCODE_CLUBS, 6}, {SUITCODE_DIAMONDS, 6}});
}

void BridgeSAYCPlayerAI::RateLine_2S_Vs_2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2N);
    // Here the order does count, as strong hands without the stoppers also reach the list. Solid
    // hearts and solid clubs together make 18 points, and hearts are shown.
    RateOverOpening(BridgeRuleHand(bsaycpaias), false, true,
                    {{SUITCODE_HEARTS, 5}, {SUITCODE_CLUBS, 6}, {SUITCODE_DIAMONDS, 6}});
}

void BridgeSAYCPlayerAI::RateLine_2S_Vs_3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3C);
    // Clubs are gone from the list because 3C no longer outranks the opponents' bid.
    RateOverOpening(BridgeRuleHand(bsaycpaias), false, true, {{SUITCODE_HEARTS, 5}, {SUITCODE_DIAMONDS, 6}});
}

void BridgeSAYCPlayerAI::RateLine_2S_Vs_3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3D);
    // Over 3D just hearts can still be shown at three, apart from the spade raise.
    RateOverOpening(BridgeRuleHand(bsaycpaias), false, true, {{SUITCODE_HEARTS, 5}});
}

void BridgeSAYCPlayerAI::RateLine_2S_Vs_3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3H);
    // No side suit can be bid at three over 3H, so the list is empty and the twelve-point clause
    // is off. A 13-count with three spades thus goes to the raise step instead of straight to 3S.
    RateOverOpening(BridgeRuleHand(bsaycpaias), false, false, {});
}

void BridgeSAYCPlayerAI::RateLine_2S_Vs_4H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_4H);
    const BridgeRuleHand h(bsaycpaias);
    // Both 3N and 3S are below 4H, which leaves the spade game or Pass.
    h.Either(h.HCP >= 18 && h.S >= 3, k4S, kPass);
}

// The left-hand opponent opened 1C, 1D or 1H and partner bid 2S.

void BridgeSAYCPlayerAI::RateLine_2S_Vs_1CPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1CPa);
    // The opponents' clubs are not offered as a suit, yet 3N still requires three points in them.
    RateOverOvercallPassed(BridgeRuleHand(bsaycpaias), SUITCODE_HEARTS, SUITCODE_DIAMONDS);
}

void BridgeSAYCPlayerAI::RateLine_2S_Vs_1CDb(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1CDb);
    // Once the right-hand opponent acts over the overcall, the strong-hand ladder is skipped and
    // the raise step alone decides.
    RaiseStep(BridgeRuleHand(bsaycpaias));
}

void BridgeSAYCPlayerAI::RateLine_2S_Vs_1C2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C2N);
    RaiseStep(BridgeRuleHand(bsaycpaias));
}

void BridgeSAYCPlayerAI::RateLine_2S_Vs_1C3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C3C);
    RaiseStep(BridgeRuleHand(bsaycpaias));
}

void BridgeSAYCPlayerAI::RateLine_2S_Vs_1C3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C3H);
    RaiseStep(BridgeRuleHand(bsaycpaias));
}

void BridgeSAYCPlayerAI::RateLine_2S_Vs_1C3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C3S);
    // The opponents hold 3S themselves, so the raise is unavailable and the hand is not examined.
    BridgeMarkCall(bsaycpaias, kPass);
}

void BridgeSAYCPlayerAI::RateLine_2S_Vs_1DPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1DPa);
    RateOverOvercallPassed(BridgeRuleHand(bsaycpaias), SUITCODE_HEARTS, SUITCODE_CLUBS);
}

void BridgeSAYCPlayerAI::RateLine_2S_Vs_1DDb(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1DDb);
    RaiseStep(BridgeRuleHand(bsaycpaias));
}

void BridgeSAYCPlayerAI::RateLine_2S_Vs_1D2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D2N);
    RaiseStep(BridgeRuleHand(bsaycpaias));
}

void BridgeSAYCPlayerAI::RateLine_2S_Vs_1D3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D3D);
    RaiseStep(BridgeRuleHand(bsaycpaias));
}

void BridgeSAYCPlayerAI::RateLine_2S_Vs_1D3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D3H);
    RaiseStep(BridgeRuleHand(bsaycpaias));
}

void BridgeSAYCPlayerAI::RateLine_2S_Vs_1D3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D3S);
    BridgeMarkCall(bsaycpaias, kPass);
}

void BridgeSAYCPlayerAI::RateLine_2S_Vs_1HPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1HPa);
    // Hearts are the opponents' suit here, so both candidates are minors, diamonds first.
    RateOverOvercallPassed(BridgeRuleHand(bsaycpaias), SUITCODE_DIAMONDS, SUITCODE_CLUBS);
}

void BridgeSAYCPlayerAI::RateLine_2S_Vs_1H2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1H2N);
    RaiseStep(BridgeRuleHand(bsaycpaias));
}

void BridgeSAYCPlayerAI::RateLine_2S_Vs_1H3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1H3H);
    RaiseStep(BridgeRuleHand(bsaycpaias));
}

void BridgeSAYCPlayerAI::RateLine_2S_Vs_1H3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1H3S);
    BridgeMarkCall(bsaycpaias, kPass);
}

void BridgeSAYCPlayerAI::RateLine_2S_Vs_1H4H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1H4H);
    const BridgeRuleHand h(bsaycpaias);
    // Same test as after partner's opening and a 4H bid, so a change to one threshold probably
    // belongs in both.
    h.Either(h.HCP >= 18 && h.S >= 3, k4S, kPass);
}

// The left-hand opponent opened 1S and partner bid 2S.

void BridgeSAYCPlayerAI::RateLine_2S_Vs_1SPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1SPa);
    RateOverSpadeCue(BridgeRuleHand(bsaycpaias));
}

void BridgeSAYCPlayerAI::RateLine_2S_Vs_1SDb(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1SDb);
    // A double uses up no bidding room, so each call of the ladder stays available, 2N included.
    RateOverSpadeCue(BridgeRuleHand(bsaycpaias));
}

void BridgeSAYCPlayerAI::RateLine_2S_Vs_1S3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1S3H);
    const BridgeRuleHand h(bsaycpaias);
    // Over 3H the ladder's three-level calls and 2N are too low, leaving its first step, 4H, or
    // Pass.
    h.Either(HeartGame(h), k4H, kPass);
}

void BridgeSAYCPlayerAI::RateLine_2S_Vs_1S3S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1S3S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(HeartGame(h), k4H, kPass);
}

void BridgeSAYCPlayerAI::RateLine_2S_Vs_1S4S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1S4S);
    // Even 4H is below 4S, so the heart game is not tested.
    BridgeMarkCall(bsaycpaias, kPass);
}

// The left-hand opponent opened 1N, 2D or 2H and partner bid 2S.

void BridgeSAYCPlayerAI::RateLine_2S_Vs_1NPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1NPa);
    RateOverHigherOpening(BridgeRuleHand(bsaycpaias), true);
}

void BridgeSAYCPlayerAI::RateLine_2S_Vs_1N2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1N2N);
    RateOverHigherOpening(BridgeRuleHand(bsaycpaias), true);
}

void BridgeSAYCPlayerAI::RateLine_2S_Vs_1N3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1N3C);
    RateOverHigherOpening(BridgeRuleHand(bsaycpaias), true);
}

void BridgeSAYCPlayerAI::RateLine_2S_Vs_1N3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1N3D);
    RateOverHigherOpening(BridgeRuleHand(bsaycpaias), true);
}

void BridgeSAYCPlayerAI::RateLine_2S_Vs_2DPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2DPa);
    RateOverHigherOpening(BridgeRuleHand(bsaycpaias), true);
}

void BridgeSAYCPlayerAI::RateLine_2S_Vs_2D2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2D2N);
    RateOverHigherOpening(BridgeRuleHand(bsaycpaias), true);
}

void BridgeSAYCPlayerAI::RateLine_2S_Vs_2D3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2D3C);
    RateOverHigherOpening(BridgeRuleHand(bsaycpaias), true);
}

void BridgeSAYCPlayerAI::RateLine_2S_Vs_2D3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2D3D);
    RateOverHigherOpening(BridgeRuleHand(bsaycpaias), true);
}

void BridgeSAYCPlayerAI::RateLine_2S_Vs_2D3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2D3H);
    // 3H is the highest suit bid that 3S still beats, so the raise with 10 points stays in.
    RateOverHigherOpening(BridgeRuleHand(bsaycpaias), true);
}

void BridgeSAYCPlayerAI::RateLine_2S_Vs_2D3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2D3N);
    // 3S ranks below 3N, so the raise is switched off: 11 points with four spades pass, 13 still
    // bid 4S.
    RateOverHigherOpening(BridgeRuleHand(bsaycpaias), false);
}

void BridgeSAYCPlayerAI::RateLine_2S_Vs_2HPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2HPa);
    RateOverHigherOpening(BridgeRuleHand(bsaycpaias), true);
}

void BridgeSAYCPlayerAI::RateLine_2S_Vs_2H2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2H2N);
    RateOverHigherOpening(BridgeRuleHand(bsaycpaias), true);
}

void BridgeSAYCPlayerAI::RateLine_2S_Vs_2H3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2H3C);
    RateOverHigherOpening(BridgeRuleHand(bsaycpaias), true);
}

void BridgeSAYCPlayerAI::RateLine_2S_Vs_2H3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2H3D);
    RateOverHigherOpening(BridgeRuleHand(bsaycpaias), true);
}

void BridgeSAYCPlayerAI::RateLine_2S_Vs_2H3H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2H3H);
    RateOverHigherOpening(BridgeRuleHand(bsaycpaias), true);
}

void BridgeSAYCPlayerAI::RateLine_2S_Vs_2H3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2H3N);
    RateOverHigherOpening(BridgeRuleHand(bsaycpaias), false);
}

void BridgeSAYCPlayerAI::RateLine_2S_Vs_2H4H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2S);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2H4H);
    // Game needs 13 points here, against 18 in the other rows that face 4H, because this row keeps
    // the ladder for a bid over a two-level opening.
    RateOverHigherOpening(BridgeRuleHand(bsaycpaias), false);
}
