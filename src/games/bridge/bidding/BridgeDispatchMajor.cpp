// The table of uncontested auctions after a one-heart or one-spade opening.
#include "games/bridge/bidding/BridgeDispatch1H.h"
#include "games/bridge/bidding/BridgeDispatch1S.h"

namespace {

constexpr auto kRoutesMajor = BridgeJoinRoutes(bridge_routes_1H::kRoutes, bridge_routes_1S::kRoutes);
static_assert(BridgeKeysUnique(kRoutesMajor));
static_assert(kRoutesMajor.size() == 1903);
static_assert(BridgeKeysBeginWith(kRoutesMajor, {BridgeLine("1H"), BridgeLine("1S")}));

constexpr BridgeRouteTable kTableMajor = {"major", kRoutesMajor.data(), kRoutesMajor.size()};

}  // namespace

const BridgeRouteTable& GetBridgeRoutesMajor() { return kTableMajor; }
