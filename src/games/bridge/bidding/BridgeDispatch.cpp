// The driver's entry points: the first call over an opening, the call after partner's pass,
// and the four trees of the other own lines, each a table over one line code; the last tree
// ends in the last-resort answers. The contested tree has a file of its own.
#include "games/bridge/bidding/BridgeDispatch.h"

#include "base/Assert.h"
#include "games/bridge/bidding/BridgeAIRules.h"
#include "games/bridge/bidding/BridgeAISAYC.h"
#include "games/bridge/bidding/BridgeRuleBook.h"

#define BRIDGE_SAA2_ASSERT(cond) VEK_ASSERT(cond, "card\\brdgsaa2")

namespace {

BridgeRouteObserver routeObserver = nullptr;

// Keys are the opponents' lines. The macro also builds the callee's name, here RateLine_OPEN_Vs_1C
// for 1C, and the rule book is asked for the rule by that string, so a rule and its entry must be
// renamed together. The order written here is free, as joining sorts the entries by key.
constexpr auto kRoutesOPEN = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_VS("OPEN", "1C"), BRIDGE_RULE_VS("OPEN", "1D"), BRIDGE_RULE_VS("OPEN", "1H"),
    BRIDGE_RULE_VS("OPEN", "1S"), BRIDGE_RULE_VS("OPEN", "1N"), BRIDGE_RULE_VS("OPEN", "2D"),
    BRIDGE_RULE_VS("OPEN", "2H"), BRIDGE_RULE_VS("OPEN", "2S"), BRIDGE_RULE_VS("OPEN", "3C"),
    BRIDGE_RULE_VS("OPEN", "3D"), BRIDGE_RULE_VS("OPEN", "3H"), BRIDGE_RULE_VS("OPEN", "3S"),
    BRIDGE_PASS("2C"), BRIDGE_PASS("2N"), BRIDGE_PASS("3N"), BRIDGE_PASS("4H"), BRIDGE_PASS("4S"),
    BRIDGE_PASS("5C"), BRIDGE_PASS("5D"),
}));
// The search by halving returns one entry for a key, so a duplicate would leave a rule that is
// never reached; the build stops instead.
static_assert(BridgeKeysUnique(kRoutesOPEN));
// The counts pin the table's make-up: adding or dropping an entry fails the build until the number
// is changed with it.
static_assert(BridgeCountRoutes(kRoutesOPEN, BridgeRouteCategory::Rule) == 12);
static_assert(BridgeCountRoutes(kRoutesOPEN, BridgeRouteCategory::Pass) == 7);

// Here the own line is a single pass and the key holds all the opponents' calls from their opening
// on: 1C2C is an opening raised by its partner, 1CPa one that was passed round.
constexpr auto kRoutesPa = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_VS("Pa", "1C2C"), BRIDGE_RULE_VS("Pa", "1C1D"), BRIDGE_RULE_VS("Pa", "1C1H"),
    BRIDGE_RULE_VS("Pa", "1C1S"), BRIDGE_RULE_VS("Pa", "1C1N"), BRIDGE_RULE_VS("Pa", "1CPa"),
    BRIDGE_RULE_VS("Pa", "1D2D"), BRIDGE_RULE_VS("Pa", "1D1H"), BRIDGE_RULE_VS("Pa", "1D1S"),
    BRIDGE_RULE_VS("Pa", "1D1N"), BRIDGE_RULE_VS("Pa", "1DPa"), BRIDGE_RULE_VS("Pa", "1H2H"),
    BRIDGE_RULE_VS("Pa", "1H1S"), BRIDGE_RULE_VS("Pa", "1H1N"), BRIDGE_RULE_VS("Pa", "1HPa"),
    BRIDGE_RULE_VS("Pa", "1S2S"), BRIDGE_RULE_VS("Pa", "1S1N"), BRIDGE_RULE_VS("Pa", "1SPa"),
    BRIDGE_RULE_VS("Pa", "1NPa"), BRIDGE_RULE_VS("Pa", "2DPa"), BRIDGE_RULE_VS("Pa", "2HPa"),
    BRIDGE_RULE_VS("Pa", "2SPa"), BRIDGE_RULE_VS("Pa", "3CPa"), BRIDGE_RULE_VS("Pa", "3DPa"),
    BRIDGE_RULE_VS("Pa", "3HPa"), BRIDGE_RULE_VS("Pa", "3SPa"),
}));
static_assert(BridgeKeysUnique(kRoutesPa));
static_assert(BridgeCountRoutes(kRoutesPa, BridgeRouteCategory::Rule) == 26);

constexpr BridgeRouteTable kTableOPEN = {"OPEN", kRoutesOPEN.data(), kRoutesOPEN.size()};
constexpr BridgeRouteTable kTablePa = {"Pa", kRoutesPa.data(), kRoutesPa.size()};

constexpr BridgeRoute kDefaultPass = {BridgeRouteKind::Pass, "Pass", BridgeTrumpRule::None, 0, 0, 0};
constexpr BridgeRoute kDefaultAceAnswer = {BridgeRouteKind::Rule, "AnswerAceAsk", BridgeTrumpRule::None, 0, 0, 0};
constexpr BridgeRoute kDefaultKingAnswer = {BridgeRouteKind::Rule, "AnswerKingAsk", BridgeTrumpRule::None, 0, 0, 0};

// Denominations start at 1 and suit codes at 0, hence the shift. Notrump has no suit code and must
// not be passed in.
i32 SuitCodeLength(const BridgeSAYCPlayerAIAuctionSituation& bsaycpaias, int nDenomination)
{
    return BridgeSuitLength(bsaycpaias, nDenomination - 1);
}

u8 TrumpOf(const BridgeSAYCPlayerAIAuctionSituation& bsaycpaias, const BridgeRoute& br)
{
    switch (br.eTrumpRule) {
    // With hearts as the tested suit and a threshold of 5, five hearts make hearts the trump and
    // four make it notrump.
    case BridgeTrumpRule::SuitLength:
        return SuitCodeLength(bsaycpaias, br.ucTrump) >= br.ucThreshold ? br.ucTrump : u8{BRIDGE_NOTRUMP};
    case BridgeTrumpRule::NotrumpOpening:
        // Going down from spades lets the higher of two qualifying suits win. Both tests must hold
        // in the same suit: six spades with 7 points are passed over, and hearts are tried next.
        for (int nDenomination = BRIDGE_SPADES; nDenomination >= BRIDGE_CLUBS; --nDenomination)
            if (SuitCodeLength(bsaycpaias, nDenomination) >= 6 && BridgeSuitPoints(bsaycpaias, nDenomination - 1) >= 8)
                return static_cast<u8>(nDenomination);
        return BRIDGE_NOTRUMP;
    default:
        return br.ucTrump;
    }
}

// Calls after the line's last bid, counted back from the end: 0 when it ends in a bid.
int CallsAfterLastBid(u32 uLine)
{
    int nCalls = 0;
    // The last call sits in the lowest four bits, so shifting right walks back through the line. A
    // closing bid stops the loop at once with 0, a pass after it gives 1, and a line without a bid
    // counts all its calls.
    for (; uLine != 0; uLine >>= 4) {
        const u32 uDigit = uLine & 0xFu;
        if (uDigit != BridgeLineBuilder::PASS_DIGIT && uDigit != BridgeLineBuilder::DOUBLE_DIGIT &&
            uDigit != BridgeLineBuilder::REDOUBLE_DIGIT)
            return nCalls;
        ++nCalls;
    }
    return nCalls;
}

bool RouteByTable(BridgeSAYCPlayerAI& bsaycpai, BridgeSAYCPlayerAIAuctionSituation& bsaycpaias,
                  const BridgeRouteTable& brt, u32 uKey)
{
    // A miss leaves the situation untouched and reports nothing, so the caller is free to try
    // something else.
    const BridgeRoute* pbr = brt.Find(uKey);
    if (pbr == nullptr)
        return false;
    BridgeRunRoute(bsaycpai, bsaycpaias, *pbr, brt.szName);
    return true;
}

}  // namespace

const BridgeRouteTable& GetBridgeRoutesOPEN() { return kTableOPEN; }
const BridgeRouteTable& GetBridgeRoutesPa() { return kTablePa; }

void SetBridgeRouteObserver(BridgeRouteObserver pfnObserver) { routeObserver = pfnObserver; }

void ReportBridgeRoute(const BridgeRouteEvent& bre)
{
    if (routeObserver != nullptr)
        routeObserver(bre);
}

void BridgeRunRoute(BridgeSAYCPlayerAI& bsaycpai, BridgeSAYCPlayerAIAuctionSituation& bsaycpaias,
                    const BridgeRoute& br, const char* szTable)
{
    // Each case reports the route before carrying it out, so the observer sees the choice ahead of
    // any event its callee raises. Pass, Mark and Inline settle the call here; Rule and
    // Continuation hand the situation to the rule book.
    switch (br.eKind) {
    case BridgeRouteKind::Pass:
        ReportBridgeRoute({BridgeRouteEvent::Routed, szTable, &br, br.szCallee, 0, 0});
        BridgeMarkCall(bsaycpaias, CALLCODE_PASS);
        break;
    case BridgeRouteKind::Rule:
        ReportBridgeRoute({BridgeRouteEvent::Routed, szTable, &br, br.szCallee, 0, 0});
        BridgeRuleBook::Get().CallRule(br.szCallee, bsaycpai, bsaycpaias);
        break;
    case BridgeRouteKind::Continuation: {
        // The trump depends on the hand, so it is worked out once, and the report and the callee
        // get the same value.
        const u8 ucTrump = TrumpOf(bsaycpaias, br);
        ReportBridgeRoute({BridgeRouteEvent::Routed, szTable, &br, br.szCallee, ucTrump, br.ucAnswer});
        BridgeRuleBook::Get().CallAnswer(br.szCallee, bsaycpai, bsaycpaias, BridgeDenominationOf(ucTrump),
                                         BridgeDenominationOf(br.ucAnswer));
        break;
    }
    case BridgeRouteKind::Mark:
        ReportBridgeRoute({BridgeRouteEvent::Routed, szTable, &br, br.szCallee, 0, 0});
        // For a mark this field holds a call code, not a denomination: 3N is stored as 5 * 2 + 5 =
        // 15.
        BridgeMarkCall(bsaycpaias, br.ucAnswer);
        break;
    case BridgeRouteKind::Inline:
        ReportBridgeRoute({BridgeRouteEvent::Routed, szTable, &br, br.szCallee, 0, 0});
        BridgeMarkCall(bsaycpaias, BridgeRateInline(bsaycpaias, br));
        break;
    }
}

void BridgeSAYCPlayerAI::DispatchLine_OPEN(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAA2_ASSERT(bsaycpaias.m_uLineCode == LINE_OPEN);
    BRIDGE_SAA2_ASSERT(bsaycpaias.m_uOpposingLineCode != LINE_OPEN);
    // An unlisted opening such as 4C is passed, so this dispatcher ends in a route for any key.
    // The default carries the table's own name to the observer.
    if (!RouteByTable(*this, bsaycpaias, kTableOPEN, bsaycpaias.m_uOpposingLineCode))
        BridgeRunRoute(*this, bsaycpaias, kDefaultPass, kTableOPEN.szName);
}

void BridgeSAYCPlayerAI::DispatchLine_Pa(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    BRIDGE_SAA2_ASSERT(bsaycpaias.m_uLineCode == LINE_Pa);
    BRIDGE_SAA2_ASSERT(bsaycpaias.m_uOpposingLineCode != LINE_Pa);
    // Openings without an entry, such as 2CPa, end in the default pass.
    if (!RouteByTable(*this, bsaycpaias, kTablePa, bsaycpaias.m_uOpposingLineCode))
        BridgeRunRoute(*this, bsaycpaias, kDefaultPass, kTablePa.szName);
}

bool BridgeSAYCPlayerAI::DispatchMajorOpeningAuction(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    // Keyed on the player's own partnership's line; the opponents' calls are not looked at. False
    // means that no route was taken and no call marked, and the caller must go on to another
    // answer.
    return RouteByTable(*this, bsaycpaias, GetBridgeRoutesMajor(), bsaycpaias.m_uLineCode);
}

bool BridgeSAYCPlayerAI::DispatchMinorOpeningAuction(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    return RouteByTable(*this, bsaycpaias, GetBridgeRoutesMinor(), bsaycpaias.m_uLineCode);
}

void BridgeSAYCPlayerAI::DispatchNotrumpAndHigherOpeningAuction(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    // The table goes first, so a listed line keeps its own meaning for 4N or 5N and the general
    // answers below serve lines it doesn't know. Own calls alternate between the partners: none
    // after partner's 4N is even and calls for an answer, while one pass after the player's own 4N
    // is odd and leads to Pass.
    const u32 uLine = bsaycpaias.m_uLineCode;
    if (RouteByTable(*this, bsaycpaias, GetBridgeRoutesHigher(), uLine))
        return;

    // The last resort answers partner's ace or king ask, doubled or not; after the player's own
    // ask (an odd number of own calls since the line's last bid) it has nothing to answer.
    if (bsaycpaias.m_bOwnSideBidLast != 0 && CallsAfterLastBid(uLine) % 2 == 0) {
        // The contract gives the level and denomination directly, without unpacking the line. As
        // the own side bid last and the count is even, this bid is partner's.
        const BridgeBid bbBid = bsaycpaias.m_pbaAuction->GetContract().GetBid();
        if (bbBid == BridgeBid(BridgeBid::FourOddTricks, BridgeBid::NotrumpDenomination)) {
            // The ace answer counts up from 5C, so a hand with one ace marks 5D. These routes
            // report the table name "default", which sets them apart from the entries of the table
            // above.
            BridgeRunRoute(*this, bsaycpaias, kDefaultAceAnswer, "default");
            return;
        }
        if (bbBid == BridgeBid(BridgeBid::FiveOddTricks, BridgeBid::NotrumpDenomination)) {
            BridgeRunRoute(*this, bsaycpaias, kDefaultKingAnswer, "default");
            return;
        }
    }
    // Whatever is left is passed, so this tree, unlike the major and minor ones, never declines.
    BridgeRunRoute(*this, bsaycpaias, kDefaultPass, "default");
}
