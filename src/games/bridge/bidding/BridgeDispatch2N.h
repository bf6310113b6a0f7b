// Uncontested auctions after a two-notrump opening: its rules and the four-club ace ask.
#pragma once
#include "games/bridge/bidding/BridgeDispatch.h"

namespace bridge_routes_2N {

// Builds at compile time the route table for auctions opened 2N, from a list of lines with a rule,
// a list of lines that end in a pass and one generated family for the four-club ask. Since that
// ask is made with 4C, 2N4N stays free for a rule of its own. The assertions tie the lists to
// their counts.
inline constexpr auto kRules2N = std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE("2N"), BRIDGE_RULE("2N3C"), BRIDGE_RULE("2N3C3D"), BRIDGE_RULE("2N3C3D3H"), BRIDGE_RULE("2N3C3D3S"),
    BRIDGE_RULE("2N3C3H"), BRIDGE_RULE("2N3C3H3S"), BRIDGE_RULE("2N3C3S"), BRIDGE_RULE("2N3D"),
    BRIDGE_RULE("2N3D3H"), BRIDGE_RULE("2N3H"), BRIDGE_RULE("2N3H3S"), BRIDGE_RULE("2N4N"),
});

inline constexpr auto kPasses2N = std::to_array<BridgeRouteEntry>({
    BRIDGE_PASS("2N3C3D3H3N"), BRIDGE_PASS("2N3C3D3H4H"), BRIDGE_PASS("2N3C3D3S3N"), BRIDGE_PASS("2N3C3D3S4S"),
    BRIDGE_PASS("2N3C3D3N"), BRIDGE_PASS("2N3C3H3S3N"), BRIDGE_PASS("2N3C3H3S4S"), BRIDGE_PASS("2N3C3H4H"),
    BRIDGE_PASS("2N3C3S3N"), BRIDGE_PASS("2N3C3S4S"), BRIDGE_PASS("2N3D3H4H"), BRIDGE_PASS("2N3H3S4S"),
    BRIDGE_PASS("2N3N"), BRIDGE_PASS("2N4N6N"), BRIDGE_PASS("2N6N"), BRIDGE_PASS("2N7N"),
});

inline constexpr auto kRoutes =
    BridgeJoinRoutes(kRules2N, kPasses2N, BridgeAskFamily("2N", kBridgeFourClubAsk, BridgeNotrumpOpeningTrump()));
static_assert(BridgeKeysUnique(kRoutes));
static_assert(BridgeCountRoutes(kRoutes, BridgeRouteCategory::Rule) == 13);
// The single family splits into 5 answers and 20 trump tests, because its trump suit is not fixed
// by the line.
static_assert(BridgeCountRoutes(kRoutes, BridgeRouteCategory::Answer) == 5);
static_assert(BridgeCountRoutes(kRoutes, BridgeRouteCategory::TrumpTest) == 20);
static_assert(BridgeCountRoutes(kRoutes, BridgeRouteCategory::Pass) == 16);

}  // namespace bridge_routes_2N
