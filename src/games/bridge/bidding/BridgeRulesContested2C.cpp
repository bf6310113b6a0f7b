// The advancer's call after partner's 2C over the opponents' one-level opening and the next
// opponent's call: over 1C (a cue bid) the major chosen at a level set by the points; over the
// other openings the club raise, notrump with their suits held, a long suit of one's own or Pass.
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/bidding/BridgeRuleHand.h"
#include "games/bridge/bidding/BridgeRulesContestedRows.h"

using namespace bridge_calls;
using namespace bridge_contested_rows;

namespace {

// The asserts below compare against LINE_ names, and each auction they name has its entry here. 2C
// is partner's call. In the others the first two characters are the opponents' opening and the
// rest is the next opponent's call: 1DPa is 1D, partner's 2C, then Pass, while 1D2H has 2H in
// place of that Pass. A handler for one more auction needs its entry here too.
BRIDGE_RULE_LINE(2C)
BRIDGE_RULE_LINE(1CPa)
BRIDGE_RULE_LINE(1CDb)
BRIDGE_RULE_LINE(1C2D)
BRIDGE_RULE_LINE(1C2S)
BRIDGE_RULE_LINE(1C3C)
BRIDGE_RULE_LINE(1DPa)
BRIDGE_RULE_LINE(1DDb)
BRIDGE_RULE_LINE(1D2D)
BRIDGE_RULE_LINE(1D2H)
BRIDGE_RULE_LINE(1D2S)
BRIDGE_RULE_LINE(1D2N)
BRIDGE_RULE_LINE(1D3C)
BRIDGE_RULE_LINE(1D3D)
BRIDGE_RULE_LINE(1HPa)
BRIDGE_RULE_LINE(1HDb)
BRIDGE_RULE_LINE(1H2D)
BRIDGE_RULE_LINE(1H2H)
BRIDGE_RULE_LINE(1H2S)
BRIDGE_RULE_LINE(1H2N)
BRIDGE_RULE_LINE(1H3C)
BRIDGE_RULE_LINE(1SPa)
BRIDGE_RULE_LINE(1SDb)
BRIDGE_RULE_LINE(1S2D)
BRIDGE_RULE_LINE(1S2H)
BRIDGE_RULE_LINE(1S2S)
BRIDGE_RULE_LINE(1S2N)
BRIDGE_RULE_LINE(1S3C)
BRIDGE_RULE_LINE(1NPa)
BRIDGE_RULE_LINE(1N2D)
BRIDGE_RULE_LINE(1N2H)
BRIDGE_RULE_LINE(1N2S)
BRIDGE_RULE_LINE(1N2N)
BRIDGE_RULE_LINE(1N3C)
BRIDGE_RULE_LINE(1N3N)

}  // namespace

// AnswerMajorHigh gets the first chance and reports whether it settled the call; only on false
// does AnswerMajorLow rate the hand. The result of the low answer is not tested, so it has to come
// last.
void BridgeSAYCPlayerAI::RateLine_2C_Vs_1CPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    // These two checks are the only place where the body looks at the auction. The rating after
    // them takes it for granted that partner bid 2C over 1C and the next hand passed, so a
    // situation sent to the wrong handler would be judged by the wrong rule. The other handlers
    // here work the same way.
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1CPa);
    const BridgeRuleHand h(bsaycpaias);
    // Clubs are the opponents' suit, so the low answer is handed diamonds, and 2D is the cheapest
    // bid over 2C.
    if (!AnswerMajorHigh(h))
        AnswerMajorLow(h, D, k2D);
}

// Over the double the answer stays at its cheapest level whatever the points.
void BridgeSAYCPlayerAI::RateLine_2C_Vs_1CDb(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1CDb);
    // A double takes up no bidding room, so the arguments are the same as after a pass.
    AnswerMajorLow(BridgeRuleHand(bsaycpaias), D, k2D);
}

// The opponents' 2D has taken the bid that the low answer is given after a pass, so this rule runs
// its own ladder and ends in Pass. All four bids need 8 points: with 7, even a six-card major
// passes. Five-card majors are tried before four-card ones, and hearts before spades at each
// length.
void BridgeSAYCPlayerAI::RateLine_2C_Vs_1C2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C2D);
    const BridgeRuleHand h(bsaycpaias);
    // Length is enough here: 8 points and five small hearts still give 2H. With five cards in both
    // majors this test wins and spades are not mentioned.
    if (h.HCP >= 8 && h.H >= 5)
        return h.Mark(k2H);
    // This has to stay ahead of the four-card tests. With 9 points, five spades and four hearts to
    // the king, the hand bids 2S here; with the next test first it would bid 2H.
    if (h.HCP >= 8 && h.S >= 5)
        return h.Mark(k2S);
    // A hand with 8 points that gets this far holds at most four hearts, so the suit must bring
    // two points of its own. With 4-4 and enough in both majors, hearts win.
    if (h.HCP >= 8 && h.hcpH >= 2 && h.H >= 4)
        return h.Mark(k2H);
    // With 8 points, four hearts to the jack and four spades to the queen, hcpH is 1 and fails
    // above, hcpS is 2 and the call is 2S.
    if (h.HCP >= 8 && h.hcpS >= 2 && h.S >= 4)
        return h.Mark(k2S);
    h.Mark(kPass);
}

// There is no low answer to fall back on, because 2D would not be a legal bid over 2S. A hand that
// AnswerMajorHigh turns down therefore passes.
void BridgeSAYCPlayerAI::RateLine_2C_Vs_1C2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C2S);
    const BridgeRuleHand h(bsaycpaias);
    if (!AnswerMajorHigh(h))
        h.Mark(kPass);
}

// As over 2S, the cheap 2D is gone, so the choice is the high answer or Pass.
void BridgeSAYCPlayerAI::RateLine_2C_Vs_1C3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C3C);
    const BridgeRuleHand h(bsaycpaias);
    if (!AnswerMajorHigh(h))
        h.Mark(kPass);
}

// Partner's natural 2C: each rule a row of the opponents' suits that notrump needs held and the
// player's own suits to show at two; over a jump to three or 3N nothing is left to say.

void BridgeSAYCPlayerAI::RateLine_2C_Vs_1DPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1DPa);
    // Both majors rank above clubs, so either can still be shown at two. The hand is a temporary
    // that ends with this statement, so the row must be fully rated within the call.
    RateStopperRow(BridgeRuleHand(bsaycpaias), C, {"D", "HS"});
}

// The double counts as showing both majors: hearts and spades join diamonds among the suits
// notrump needs held.
void BridgeSAYCPlayerAI::RateLine_2C_Vs_1DDb(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1DDb);
    RateStopperRow(BridgeRuleHand(bsaycpaias), C, {"DHS", ""});
}

// The raise brings in no new suit, and 2H and 2S are still legal over 2D, so the row is the one
// used after a pass.
void BridgeSAYCPlayerAI::RateLine_2C_Vs_1D2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D2D);
    RateStopperRow(BridgeRuleHand(bsaycpaias), C, {"D", "HS"});
}

// Hearts move from the player's suits to the opponents'. Spades stay, since 2S outranks 2H.
void BridgeSAYCPlayerAI::RateLine_2C_Vs_1D2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D2H);
    RateStopperRow(BridgeRuleHand(bsaycpaias), C, {"DH", "S"});
}

// Spades join diamonds as a suit to be held; 2H would now be too low to bid.
void BridgeSAYCPlayerAI::RateLine_2C_Vs_1D2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D2S);
    RateStopperRow(BridgeRuleHand(bsaycpaias), C, {"DS", ""});
}

// No suit can be bid at two over 2N, yet the hand is still rated through the row and not passed
// outright as over 3C.
void BridgeSAYCPlayerAI::RateLine_2C_Vs_1D2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D2N);
    RateStopperRow(BridgeRuleHand(bsaycpaias), C, {"", ""});
}

// With 3C taken by the opponents, clubs can no longer be raised to three; the hand is not looked
// at.
void BridgeSAYCPlayerAI::RateLine_2C_Vs_1D3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D3C);
    BridgeRuleHand(bsaycpaias).Mark(kPass);
}

void BridgeSAYCPlayerAI::RateLine_2C_Vs_1D3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D3D);
    BridgeRuleHand(bsaycpaias).Mark(kPass);
}

// Diamonds can be shown here, which the 1D rules leave out because there they are the opponents'
// suit.
void BridgeSAYCPlayerAI::RateLine_2C_Vs_1HPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1HPa);
    RateStopperRow(BridgeRuleHand(bsaycpaias), C, {"H", "SD"});
}

// The double moves spades to the opponents' side; diamonds remain the player's to show.
void BridgeSAYCPlayerAI::RateLine_2C_Vs_1HDb(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1HDb);
    RateStopperRow(BridgeRuleHand(bsaycpaias), C, {"HS", "D"});
}

// Diamonds change sides while 2S stays available above 2D.
void BridgeSAYCPlayerAI::RateLine_2C_Vs_1H2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1H2D);
    RateStopperRow(BridgeRuleHand(bsaycpaias), C, {"HD", "S"});
}

// Hearts are still the one suit to hold, but diamonds drop out of the player's suits, since 2D
// ranks below 2H.
void BridgeSAYCPlayerAI::RateLine_2C_Vs_1H2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1H2H);
    RateStopperRow(BridgeRuleHand(bsaycpaias), C, {"H", "S"});
}

void BridgeSAYCPlayerAI::RateLine_2C_Vs_1H2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1H2S);
    RateStopperRow(BridgeRuleHand(bsaycpaias), C, {"HS", ""});
}

void BridgeSAYCPlayerAI::RateLine_2C_Vs_1H2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1H2N);
    RateStopperRow(BridgeRuleHand(bsaycpaias), C, {"", ""});
}

void BridgeSAYCPlayerAI::RateLine_2C_Vs_1H3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1H3C);
    BridgeRuleHand(bsaycpaias).Mark(kPass);
}

// The mirror of the 1H row, with the two majors changing places.
void BridgeSAYCPlayerAI::RateLine_2C_Vs_1SPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1SPa);
    RateStopperRow(BridgeRuleHand(bsaycpaias), C, {"S", "HD"});
}

// Here the double is read as hearts, so notrump needs both majors held and diamonds can still be
// shown.
void BridgeSAYCPlayerAI::RateLine_2C_Vs_1SDb(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1SDb);
    RateStopperRow(BridgeRuleHand(bsaycpaias), C, {"SH", "D"});
}

void BridgeSAYCPlayerAI::RateLine_2C_Vs_1S2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1S2D);
    RateStopperRow(BridgeRuleHand(bsaycpaias), C, {"SD", "H"});
}

// The same two suits must be held as after the double, but 2D is now too low to bid.
void BridgeSAYCPlayerAI::RateLine_2C_Vs_1S2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1S2H);
    RateStopperRow(BridgeRuleHand(bsaycpaias), C, {"SH", ""});
}

void BridgeSAYCPlayerAI::RateLine_2C_Vs_1S2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1S2S);
    RateStopperRow(BridgeRuleHand(bsaycpaias), C, {"S", ""});
}

void BridgeSAYCPlayerAI::RateLine_2C_Vs_1S2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1S2N);
    RateStopperRow(BridgeRuleHand(bsaycpaias), C, {"", ""});
}

// Passes whatever the strength, as in the other rules where an opponent bids 3C over this natural
// 2C.
void BridgeSAYCPlayerAI::RateLine_2C_Vs_1S3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1S3C);
    BridgeRuleHand(bsaycpaias).Mark(kPass);
}

// A 1N opening names no suit, so all three suits above clubs are the player's to show.
void BridgeSAYCPlayerAI::RateLine_2C_Vs_1NPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1NPa);
    RateStopperRow(BridgeRuleHand(bsaycpaias), C, {"", "SHD"});
}

// Diamonds leave the list because the opponents have bid them; both majors still fit above 2D.
void BridgeSAYCPlayerAI::RateLine_2C_Vs_1N2D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1N2D);
    RateStopperRow(BridgeRuleHand(bsaycpaias), C, {"", "SH"});
}

// Only spades rank above hearts, so they are the one suit left to show at two.
void BridgeSAYCPlayerAI::RateLine_2C_Vs_1N2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1N2H);
    RateStopperRow(BridgeRuleHand(bsaycpaias), C, {"", "S"});
}

void BridgeSAYCPlayerAI::RateLine_2C_Vs_1N2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1N2S);
    RateStopperRow(BridgeRuleHand(bsaycpaias), C, {"", ""});
}

void BridgeSAYCPlayerAI::RateLine_2C_Vs_1N2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1N2N);
    RateStopperRow(BridgeRuleHand(bsaycpaias), C, {"", ""});
}

void BridgeSAYCPlayerAI::RateLine_2C_Vs_1N3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1N3C);
    BridgeRuleHand(bsaycpaias).Mark(kPass);
}

// 3N is above every three-level bid, so neither a club raise to three nor a new suit at that level
// is legal.
void BridgeSAYCPlayerAI::RateLine_2C_Vs_1N3N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2C);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1N3N);
    BridgeRuleHand(bsaycpaias).Mark(kPass);
}
