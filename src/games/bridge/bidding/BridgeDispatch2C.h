// Uncontested auctions after a strong two-club opening.
#pragma once
#include "games/bridge/bidding/BridgeDispatch.h"

namespace bridge_routes_2C {

// Builds at compile time kRoutes, the table that answers auctions of the pair's own calls
// beginning with 2C. Two hand-written lists give the lines that have a rule and the lines that end
// in a pass. BridgeAskFamily adds the ace asks, each made from the line before the ask, the kind
// of ask and the way trumps are settled, either fixed by the line or left to a test of the hand.
// BridgeJoinRoutes merges all of this into one table. The assertions at the end check that no key
// occurs twice and pin the count of each category, so an edit to a list or a family must change
// its count as well.
inline constexpr auto kRules2C = std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE("2C"), BRIDGE_RULE("2C2D"), BRIDGE_RULE("2C2D2H"), BRIDGE_RULE("2C2D2H2S"),
    BRIDGE_RULE("2C2D2H2N"), BRIDGE_RULE("2C2D2H3H"), BRIDGE_RULE("2C2D2H3N"), BRIDGE_RULE("2C2D2H4H"),
    BRIDGE_RULE("2C2D2S"), BRIDGE_RULE("2C2D2S2N"), BRIDGE_RULE("2C2D2S3S"), BRIDGE_RULE("2C2D2S3N"),
    BRIDGE_RULE("2C2D2S4S"), BRIDGE_RULE("2C2D2N"), BRIDGE_RULE("2C2D2N3C"), BRIDGE_RULE("2C2D2N3C3D"),
    BRIDGE_RULE("2C2D2N3C3D3H"), BRIDGE_RULE("2C2D2N3C3D3S"), BRIDGE_RULE("2C2D2N3C3H"),
    BRIDGE_RULE("2C2D2N3C3H3S"), BRIDGE_RULE("2C2D2N3C3S"), BRIDGE_RULE("2C2D2N3D"),
    BRIDGE_RULE("2C2D2N3D3H"), BRIDGE_RULE("2C2D2N3H"), BRIDGE_RULE("2C2D2N3H3S"), BRIDGE_RULE("2C2D2N4N"),
    BRIDGE_RULE("2C2D3C"), BRIDGE_RULE("2C2D3C3N"), BRIDGE_RULE("2C2D3C3N4C"), BRIDGE_RULE("2C2D3C4C"),
    BRIDGE_RULE("2C2D3D"), BRIDGE_RULE("2C2D3D3N"), BRIDGE_RULE("2C2D3D3N4D"), BRIDGE_RULE("2C2D3D4D"),
    BRIDGE_RULE("2C2D3N"), BRIDGE_RULE("2C2H"), BRIDGE_RULE("2C2H2S"), BRIDGE_RULE("2C2H2S3C"),
    BRIDGE_RULE("2C2H2S3D"), BRIDGE_RULE("2C2H2N"), BRIDGE_RULE("2C2H3C"), BRIDGE_RULE("2C2H3C3D"),
    BRIDGE_RULE("2C2H3D"), BRIDGE_RULE("2C2H3H"), BRIDGE_RULE("2C2S"), BRIDGE_RULE("2C2S2N"),
    BRIDGE_RULE("2C2S3C"), BRIDGE_RULE("2C2S3C3D"), BRIDGE_RULE("2C2S3D"), BRIDGE_RULE("2C2S3S"),
    BRIDGE_RULE("2C2N"), BRIDGE_RULE("2C2N3C"), BRIDGE_RULE("2C2N3D"), BRIDGE_RULE("2C2N3H"),
    BRIDGE_RULE("2C2N3S"), BRIDGE_RULE("2C3C"), BRIDGE_RULE("2C3C3D"), BRIDGE_RULE("2C3C3H"),
    BRIDGE_RULE("2C3C3S"), BRIDGE_RULE("2C3C3N"), BRIDGE_RULE("2C3C4C"), BRIDGE_RULE("2C3D"),
    BRIDGE_RULE("2C3D3H"), BRIDGE_RULE("2C3D3S"), BRIDGE_RULE("2C3D3N"), BRIDGE_RULE("2C3D4D"),
});

// Lines where the partner of the last bidder has nothing left to decide. They end in a game (3N,
// 4H, 4S, 5C or 5D) with three exceptions: 2C2D2H2N3H and 2C2D2S2N3S stop at three of the major,
// and 2C2D2N4N6N stops in slam. A line moved from here to kRules2C must be deleted here, or its
// key occurs twice.
inline constexpr auto kPasses2C = std::to_array<BridgeRouteEntry>({
    BRIDGE_PASS("2C2D2H2S3N"), BRIDGE_PASS("2C2D2H2S4S"), BRIDGE_PASS("2C2D2H2N3H"),
    BRIDGE_PASS("2C2D2H2N3N"), BRIDGE_PASS("2C2D2H3H4H"), BRIDGE_PASS("2C2D2S2N3S"),
    BRIDGE_PASS("2C2D2S2N3N"), BRIDGE_PASS("2C2D2S3S4S"), BRIDGE_PASS("2C2D2N3C3D3H3N"),
    BRIDGE_PASS("2C2D2N3C3D3H4H"), BRIDGE_PASS("2C2D2N3C3D3S3N"), BRIDGE_PASS("2C2D2N3C3D3S4S"),
    BRIDGE_PASS("2C2D2N3C3D3N"), BRIDGE_PASS("2C2D2N3C3H3S3N"), BRIDGE_PASS("2C2D2N3C3H3S4S"),
    BRIDGE_PASS("2C2D2N3C3H4H"), BRIDGE_PASS("2C2D2N3C3S3N"), BRIDGE_PASS("2C2D2N3C3S4S"),
    BRIDGE_PASS("2C2D2N3D3H4H"), BRIDGE_PASS("2C2D2N3D3N"), BRIDGE_PASS("2C2D2N3H3S4S"),
    BRIDGE_PASS("2C2D2N3H3N"), BRIDGE_PASS("2C2D2N3N"), BRIDGE_PASS("2C2D2N4N6N"),
    BRIDGE_PASS("2C2D3C3N4C5C"), BRIDGE_PASS("2C2D3C4C5C"), BRIDGE_PASS("2C2D3D3N4D5D"),
    BRIDGE_PASS("2C2D3D4D5D"), BRIDGE_PASS("2C2D3N4H"), BRIDGE_PASS("2C2D3N4S"), BRIDGE_PASS("2C2H2S3C3N"),
    BRIDGE_PASS("2C2H2S3C5C"), BRIDGE_PASS("2C2H2S3D3N"), BRIDGE_PASS("2C2H2S3D5D"), BRIDGE_PASS("2C2H2S3N"),
    BRIDGE_PASS("2C2H2S4S"), BRIDGE_PASS("2C2H2N3N"), BRIDGE_PASS("2C2H2N4H"), BRIDGE_PASS("2C2H3C3D3N"),
    BRIDGE_PASS("2C2H3C3D5D"), BRIDGE_PASS("2C2H3C3N"), BRIDGE_PASS("2C2H3C5C"), BRIDGE_PASS("2C2H3D3N"),
    BRIDGE_PASS("2C2H3D5D"), BRIDGE_PASS("2C2H3H4H"), BRIDGE_PASS("2C2S2N3N"), BRIDGE_PASS("2C2S2N4S"),
    BRIDGE_PASS("2C2S3C3D3N"), BRIDGE_PASS("2C2S3C3D5D"), BRIDGE_PASS("2C2S3C3N"), BRIDGE_PASS("2C2S3C5C"),
    BRIDGE_PASS("2C2S3D3N"), BRIDGE_PASS("2C2S3D5D"), BRIDGE_PASS("2C2S3S4S"), BRIDGE_PASS("2C2N3C3N"),
    BRIDGE_PASS("2C2N3C5C"), BRIDGE_PASS("2C2N3D3N"), BRIDGE_PASS("2C2N3D5D"), BRIDGE_PASS("2C2N3H3N"),
    BRIDGE_PASS("2C2N3H4H"), BRIDGE_PASS("2C2N3S3N"), BRIDGE_PASS("2C2N3S4S"), BRIDGE_PASS("2C2N3N"),
    BRIDGE_PASS("2C3C3D3N"), BRIDGE_PASS("2C3C3D5D"), BRIDGE_PASS("2C3C3H3N"), BRIDGE_PASS("2C3C3H4H"),
    BRIDGE_PASS("2C3C3S3N"), BRIDGE_PASS("2C3C3S4S"), BRIDGE_PASS("2C3C3N5C"), BRIDGE_PASS("2C3C4C5C"),
    BRIDGE_PASS("2C3D3H3N"), BRIDGE_PASS("2C3D3H4H"), BRIDGE_PASS("2C3D3S3N"), BRIDGE_PASS("2C3D3S4S"),
    BRIDGE_PASS("2C3D3N5D"), BRIDGE_PASS("2C3D4D5D"),
});

// Trump choices for a suit that has been bid but not raised. Each pairs a suit with a length of
// four, so the ask families that use them get trump-test routes where a fixed suit gives plain
// answers.
inline constexpr BridgeTrump kClubsTest = BridgeLengthTrump('C', 4);
inline constexpr BridgeTrump kDiamondsTest = BridgeLengthTrump('D', 4);
inline constexpr BridgeTrump kHeartsTest = BridgeLengthTrump('H', 4);
inline constexpr BridgeTrump kSpadesTest = BridgeLengthTrump('S', 4);

// The trump argument follows the last bid of the line. Notrump is used after a notrump bid, and
// also after 2C and 2C2D, where no real suit has been shown. A suit is fixed when opener names it
// over 2D (2C2D2H) or when it has been raised (2C2H3H). A suit bid once after any other response,
// such as 2C2H or 2C2N3S, takes the matching test. 2C2D2N alone has the four-club ask, which
// leaves 2C2D2N4N to its own rule in kRules2C.
inline constexpr auto kRoutes = BridgeJoinRoutes(
    kRules2C, kPasses2C, BridgeAskFamily("2C2D2N", kBridgeFourClubAsk, kBridgeNotrump),
    BridgeAskFamily("2C", kBridgeAceAsk, kBridgeNotrump), BridgeAskFamily("2C2D", kBridgeAceAsk, kBridgeNotrump),
    BridgeAskFamily("2C2D2H3N", kBridgeAceAsk, kBridgeNotrump),
    BridgeAskFamily("2C2D2S3N", kBridgeAceAsk, kBridgeNotrump),
    BridgeAskFamily("2C2D3N", kBridgeAceAsk, kBridgeNotrump), BridgeAskFamily("2C2H2N", kBridgeAceAsk, kBridgeNotrump),
    BridgeAskFamily("2C2S2N", kBridgeAceAsk, kBridgeNotrump), BridgeAskFamily("2C2N", kBridgeAceAsk, kBridgeNotrump),
    BridgeAskFamily("2C3C3N", kBridgeAceAsk, kBridgeNotrump), BridgeAskFamily("2C3D3N", kBridgeAceAsk, kBridgeNotrump),
    BridgeAskFamily("2C2D3C", kBridgeAceAsk, kBridgeClubs), BridgeAskFamily("2C2D3C4C", kBridgeAceAsk, kBridgeClubs),
    BridgeAskFamily("2C3C4C", kBridgeAceAsk, kBridgeClubs),
    BridgeAskFamily("2C2D3D", kBridgeAceAsk, kBridgeDiamonds),
    BridgeAskFamily("2C2D3D4D", kBridgeAceAsk, kBridgeDiamonds),
    BridgeAskFamily("2C3D4D", kBridgeAceAsk, kBridgeDiamonds),
    BridgeAskFamily("2C2D2H", kBridgeAceAsk, kBridgeHearts), BridgeAskFamily("2C2D2H4H", kBridgeAceAsk, kBridgeHearts),
    BridgeAskFamily("2C2H3H", kBridgeAceAsk, kBridgeHearts),
    BridgeAskFamily("2C2D2S", kBridgeAceAsk, kBridgeSpades), BridgeAskFamily("2C2D2S4S", kBridgeAceAsk, kBridgeSpades),
    BridgeAskFamily("2C2S3S", kBridgeAceAsk, kBridgeSpades),
    BridgeAskFamily("2C2H3C", kBridgeAceAsk, kClubsTest), BridgeAskFamily("2C2S3C", kBridgeAceAsk, kClubsTest),
    BridgeAskFamily("2C2N3C", kBridgeAceAsk, kClubsTest), BridgeAskFamily("2C3C", kBridgeAceAsk, kClubsTest),
    BridgeAskFamily("2C2H3D", kBridgeAceAsk, kDiamondsTest), BridgeAskFamily("2C2S3D", kBridgeAceAsk, kDiamondsTest),
    BridgeAskFamily("2C2N3D", kBridgeAceAsk, kDiamondsTest), BridgeAskFamily("2C3C3D", kBridgeAceAsk, kDiamondsTest),
    BridgeAskFamily("2C3D", kBridgeAceAsk, kDiamondsTest),
    BridgeAskFamily("2C2H", kBridgeAceAsk, kHeartsTest), BridgeAskFamily("2C2N3H", kBridgeAceAsk, kHeartsTest),
    BridgeAskFamily("2C3C3H", kBridgeAceAsk, kHeartsTest), BridgeAskFamily("2C3D3H", kBridgeAceAsk, kHeartsTest),
    BridgeAskFamily("2C2H2S", kBridgeAceAsk, kSpadesTest), BridgeAskFamily("2C2S", kBridgeAceAsk, kSpadesTest),
    BridgeAskFamily("2C2N3S", kBridgeAceAsk, kSpadesTest), BridgeAskFamily("2C3C3S", kBridgeAceAsk, kSpadesTest),
    BridgeAskFamily("2C3D3S", kBridgeAceAsk, kSpadesTest));
// A line listed as both a rule and a pass, or a family added twice, stops the build here.
static_assert(BridgeKeysUnique(kRoutes));
// All 66 come from kRules2C; the ask families add no routes of this category.
static_assert(BridgeCountRoutes(kRoutes, BridgeRouteCategory::Rule) == 66);
// The total fits 25 routes a family: 23 families with fixed trumps give 23 * 25 = 575 answers, and
// the 18 with a test give 5 each, 90 more.
static_assert(BridgeCountRoutes(kRoutes, BridgeRouteCategory::Answer) == 665);
// The same 18 families with a test supply these, 20 each.
static_assert(BridgeCountRoutes(kRoutes, BridgeRouteCategory::TrumpTest) == 360);
static_assert(BridgeCountRoutes(kRoutes, BridgeRouteCategory::Pass) == 77);

}  // namespace bridge_routes_2C
