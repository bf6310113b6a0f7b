// The advancer's call after partner's 2D when an opponent has doubled or bid: over the weak two
// the diamond game, notrump, a strong suit or the competitive raise step; over 1C strength or the
// score-limited raise step; over 1D (a cue bid) a major; over 1H, 1S or 1N the diamond raise,
// notrump with the opponents' suits held or a major of one's own.
#include "games/bridge/bidding/BridgeAIAssert.h"
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/bidding/BridgeRuleHand.h"
#include "games/bridge/bidding/BridgeRulesContestedRows.h"
#include "games/bridge/bidding/BridgeRulesRaiseStep.h"

using namespace bridge_calls;
using namespace bridge_contested_rows;
using namespace bridge_raise_step;

namespace {

// Entries of one call, from Db to 4S, belong to auctions that partner opened with 2D. The longer
// ones put the opponents' opening first and the next opponent's call after it, so 1C2H is 1C,
// partner's 2D, then 2H. Partner's own line is 2D in both groups, so only the opposing code tells
// a weak two from an overcall.
BRIDGE_RULE_LINE(2D)
BRIDGE_RULE_LINE(Db)
BRIDGE_RULE_LINE(2H)
BRIDGE_RULE_LINE(2S)
BRIDGE_RULE_LINE(2N)
BRIDGE_RULE_LINE(3C)
BRIDGE_RULE_LINE(4H)
BRIDGE_RULE_LINE(4S)
BRIDGE_RULE_LINE(1CPa)
BRIDGE_RULE_LINE(1CDb)
BRIDGE_RULE_LINE(1C2H)
BRIDGE_RULE_LINE(1C2S)
BRIDGE_RULE_LINE(1C2N)
BRIDGE_RULE_LINE(1C3C)
BRIDGE_RULE_LINE(1DPa)
BRIDGE_RULE_LINE(1DDb)
BRIDGE_RULE_LINE(1D2S)
BRIDGE_RULE_LINE(1D3C)
BRIDGE_RULE_LINE(1D3D)
BRIDGE_RULE_LINE(1HPa)
BRIDGE_RULE_LINE(1HDb)
BRIDGE_RULE_LINE(1H2H)
BRIDGE_RULE_LINE(1H2S)
BRIDGE_RULE_LINE(1H2N)
BRIDGE_RULE_LINE(1SPa)
BRIDGE_RULE_LINE(1SDb)
BRIDGE_RULE_LINE(1S2H)
BRIDGE_RULE_LINE(1S2S)
BRIDGE_RULE_LINE(1S2N)
BRIDGE_RULE_LINE(1NPa)
BRIDGE_RULE_LINE(1N2H)
BRIDGE_RULE_LINE(1N2S)
BRIDGE_RULE_LINE(1N2N)
BRIDGE_RULE_LINE(1N3C)

}  // namespace

// Partner's weak 2D and the right-hand opponent's double or bid: game in diamonds with a strong
// hand and support, notrump with the other suits held, a strong suit, the raise, or the raise step.
void BridgeSAYCPlayerAI::RateLine_2D_Vs_Db(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_Db);
    // Each entry in braces ties a suit to the call that shows it. The middle number is 5 where
    // that call is at two and 6 where it is at three, here and in the rules that follow, so a suit
    // whose call moves up a level must change both values together.
    RateOverPartnersTwo(BridgeRuleHand(bsaycpaias), kPartnersDiamonds, NotrumpGame::ByScore,
                        {{H, 5, k2H}, {S, 5, k2S}, {C, 6, k3C}}, Raise::WithStep);
}

// Hearts leave the list as the opponents' suit, while spades keep their two-level call because 2S
// outranks 2H.
void BridgeSAYCPlayerAI::RateLine_2D_Vs_2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2H);
    RateOverPartnersTwo(BridgeRuleHand(bsaycpaias), kPartnersDiamonds, NotrumpGame::ByScore,
                        {{S, 5, k2S}, {C, 6, k3C}}, Raise::WithStep);
}

// 2H is no longer legal over 2S, so hearts move up to 3H and their number from 5 to 6. Spades are
// dropped as the opponents' suit.
void BridgeSAYCPlayerAI::RateLine_2D_Vs_2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2S);
    RateOverPartnersTwo(BridgeRuleHand(bsaycpaias), kPartnersDiamonds, NotrumpGame::ByScore,
                        {{H, 6, k3H}, {C, 6, k3C}}, Raise::WithStep);
}

// Every suit now has to be shown at three. The notrump form changes to Direct as well: 2N is
// already taken, so 3N is the lowest notrump bid left.
void BridgeSAYCPlayerAI::RateLine_2D_Vs_2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_2N);
    RateOverPartnersTwo(BridgeRuleHand(bsaycpaias), kPartnersDiamonds, NotrumpGame::Direct,
                        {{H, 6, k3H}, {S, 6, k3S}, {C, 6, k3C}}, Raise::WithStep);
}

// Clubs go to the opponents and leave the list, and both majors keep the entries they have over
// 2N. Diamonds can still be raised, since 3D outranks 3C.
void BridgeSAYCPlayerAI::RateLine_2D_Vs_3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_3C);
    RateOverPartnersTwo(BridgeRuleHand(bsaycpaias), kPartnersDiamonds, NotrumpGame::Direct,
                        {{H, 6, k3H}, {S, 6, k3S}}, Raise::WithStep);
}

// So high up only one question is asked, whether to bid the diamond game; no notrump, major or
// double is considered.
void BridgeSAYCPlayerAI::RateLine_2D_Vs_4H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_4H);
    const BridgeRuleHand h(bsaycpaias);
    // Both conditions must hold: 20 points with four diamonds bid 5D, while 19 points with six
    // diamonds pass. 5D is also the cheapest diamond bid over 4H.
    h.Either(h.HCP >= 20 && h.D >= 4, k5D, kPass);
}

// The test is the same as over 4H, because 5D is still the lowest legal diamond bid over 4S.
void BridgeSAYCPlayerAI::RateLine_2D_Vs_4S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_4S);
    const BridgeRuleHand h(bsaycpaias);
    h.Either(h.HCP >= 20 && h.D >= 4, k5D, kPass);
}

// Partner's 2D over 1C.
void BridgeSAYCPlayerAI::RateLine_2D_Vs_1CPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1CPa);
    // Clubs are not offered, being the opponents' suit, and Raise::None leaves out the raise step
    // that the weak-two rules ask for. Notrump uses Direct here although 2N would still be legal,
    // so that choice does not depend on bidding room alone.
    RateOverPartnersTwo(BridgeRuleHand(bsaycpaias), kPartnersDiamonds, NotrumpGame::Direct,
                        {{H, 5, k2H}, {S, 5, k2S}}, Raise::None);
}

// Once the right-hand opponent competes the raise step is all; with 60 scored it passes.
void BridgeSAYCPlayerAI::RateLine_2D_Vs_1CDb(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1CDb);
    // The call handed over is 3D, the next diamond bid above partner's. It stays legal over the
    // double and over 2H, 2S, 2N and 3C, which is why those five rules can share the same
    // arguments.
    RateRaiseStep(BridgeRuleHand(bsaycpaias), D, k3D, RaiseStepForm::ScoreLimited);
}

// The opponents' hearts play no part in the arguments; the raise is judged as after the double.
void BridgeSAYCPlayerAI::RateLine_2D_Vs_1C2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C2H);
    RateRaiseStep(BridgeRuleHand(bsaycpaias), D, k3D, RaiseStepForm::ScoreLimited);
}

void BridgeSAYCPlayerAI::RateLine_2D_Vs_1C2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C2S);
    RateRaiseStep(BridgeRuleHand(bsaycpaias), D, k3D, RaiseStepForm::ScoreLimited);
}

void BridgeSAYCPlayerAI::RateLine_2D_Vs_1C2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C2N);
    RateRaiseStep(BridgeRuleHand(bsaycpaias), D, k3D, RaiseStepForm::ScoreLimited);
}

// 3C is the highest call that still leaves room for 3D, so the shared arguments reach their limit
// here.
void BridgeSAYCPlayerAI::RateLine_2D_Vs_1C3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1C3C);
    RateRaiseStep(BridgeRuleHand(bsaycpaias), D, k3D, RaiseStepForm::ScoreLimited);
}

// Partner's 2D over 1D asks for a major.
void BridgeSAYCPlayerAI::RateLine_2D_Vs_1DPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1DPa);
    const BridgeRuleHand h(bsaycpaias);
    // The high answer goes first and the low one rates only what it turns down. Diamonds are the
    // opponents' suit, so the low answer is handed clubs, and these need 3C because 2C ranks below
    // partner's 2D.
    if (!AnswerMajorHigh(h))
        AnswerMajorLow(h, C, k3C);
}

// The high answer is left out, so even a strong hand gets the low one, just as when 1C and
// partner's 2C are doubled.
void BridgeSAYCPlayerAI::RateLine_2D_Vs_1DDb(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1DDb);
    AnswerMajorLow(BridgeRuleHand(bsaycpaias), C, k3C);
}

// The low answer is not tried after the 2S bid, so a hand without a high answer passes.
void BridgeSAYCPlayerAI::RateLine_2D_Vs_1D2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D2S);
    const BridgeRuleHand h(bsaycpaias);
    if (!AnswerMajorHigh(h))
        h.Mark(kPass);
}

// Unlike the rules for 2S and 3D, this one does not try the high answer: the hand passes whatever
// it holds.
void BridgeSAYCPlayerAI::RateLine_2D_Vs_1D3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D3C);
    BridgeRuleHand(bsaycpaias).Mark(kPass);
}

// The raise to 3D still leaves three-level majors legal, and the high answer is tried before Pass.
void BridgeSAYCPlayerAI::RateLine_2D_Vs_1D3D(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1D3D);
    const BridgeRuleHand h(bsaycpaias);
    if (!AnswerMajorHigh(h))
        h.Mark(kPass);
}

// Partner's natural 2D over 1H, 1S or 1N: each rule a row of the opponents' suits that notrump
// needs held and the player's own majors to show at two.
void BridgeSAYCPlayerAI::RateLine_2D_Vs_1HPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1HPa);
    // Partner's suit is now diamonds, and spades are the only unbid suit that can be shown at two:
    // 2C would rank below 2D.
    RateStopperRow(BridgeRuleHand(bsaycpaias), D, {"H", "S"});
}

// The double puts spades among the suits notrump needs held, where after a pass they were the
// player's to show.
void BridgeSAYCPlayerAI::RateLine_2D_Vs_1HDb(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1HDb);
    RateStopperRow(BridgeRuleHand(bsaycpaias), D, {"HS", ""});
}

// The raise adds no suit and leaves 2S legal, so the row matches the one after a pass.
void BridgeSAYCPlayerAI::RateLine_2D_Vs_1H2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1H2H);
    RateStopperRow(BridgeRuleHand(bsaycpaias), D, {"H", "S"});
}

// Bidding spades has the same effect on the row as doubling: both majors must be held.
void BridgeSAYCPlayerAI::RateLine_2D_Vs_1H2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1H2S);
    RateStopperRow(BridgeRuleHand(bsaycpaias), D, {"HS", ""});
}

void BridgeSAYCPlayerAI::RateLine_2D_Vs_1H2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1H2N);
    RateStopperRow(BridgeRuleHand(bsaycpaias), D, {"", ""});
}

// With spades opened, hearts take over as the suit to show; 2H is legal over partner's 2D.
void BridgeSAYCPlayerAI::RateLine_2D_Vs_1SPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1SPa);
    RateStopperRow(BridgeRuleHand(bsaycpaias), D, {"S", "H"});
}

// Hearts change sides on the double, as spades do when 1H is opened.
void BridgeSAYCPlayerAI::RateLine_2D_Vs_1SDb(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1SDb);
    RateStopperRow(BridgeRuleHand(bsaycpaias), D, {"SH", ""});
}

// The suits to hold are those of the double, since hearts are now bid outright.
void BridgeSAYCPlayerAI::RateLine_2D_Vs_1S2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1S2H);
    RateStopperRow(BridgeRuleHand(bsaycpaias), D, {"SH", ""});
}

// Only spades need to be held, but hearts can no longer be shown, since 2H ranks below 2S.
void BridgeSAYCPlayerAI::RateLine_2D_Vs_1S2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1S2S);
    RateStopperRow(BridgeRuleHand(bsaycpaias), D, {"S", ""});
}

void BridgeSAYCPlayerAI::RateLine_2D_Vs_1S2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1S2N);
    RateStopperRow(BridgeRuleHand(bsaycpaias), D, {"", ""});
}

// No suit has been named by the opponents, so both majors are open to the player. Clubs are absent
// because they would need the three level.
void BridgeSAYCPlayerAI::RateLine_2D_Vs_1NPa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1NPa);
    RateStopperRow(BridgeRuleHand(bsaycpaias), D, {"", "SH"});
}

// The opponents have taken hearts, and 2S is the one suit bid at two that still outranks their
// call.
void BridgeSAYCPlayerAI::RateLine_2D_Vs_1N2H(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1N2H);
    RateStopperRow(BridgeRuleHand(bsaycpaias), D, {"", "S"});
}

// 2S is the highest suit bid at two, so no suit of the player's own can be shown at that level.
void BridgeSAYCPlayerAI::RateLine_2D_Vs_1N2S(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1N2S);
    RateStopperRow(BridgeRuleHand(bsaycpaias), D, {"", ""});
}

void BridgeSAYCPlayerAI::RateLine_2D_Vs_1N2N(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1N2N);
    RateStopperRow(BridgeRuleHand(bsaycpaias), D, {"", ""});
}

// This goes through the row, while the matching rule for partner's 2C passes at once. The
// difference is room: 3D is still legal over 3C, but a raise of clubs to three is not.
void BridgeSAYCPlayerAI::RateLine_2D_Vs_1N3C(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uLineCode == LINE_2D);
    BRIDGE_SAAI_ASSERT(bsaycpaias.m_uOpposingLineCode == LINE_1N3C);
    RateStopperRow(BridgeRuleHand(bsaycpaias), D, {"", ""});
}
