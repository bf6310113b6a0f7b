// The table of uncontested auctions after a one-club or one-diamond opening.
#include "games/bridge/bidding/BridgeDispatch1C.h"
#include "games/bridge/bidding/BridgeDispatch1D.h"

namespace {

constexpr auto kRoutesMinor = BridgeJoinRoutes(bridge_routes_1C::kRoutes, bridge_routes_1D::kRoutes);
static_assert(BridgeKeysUnique(kRoutesMinor));
static_assert(kRoutesMinor.size() == 1514);
static_assert(BridgeKeysBeginWith(kRoutesMinor, {BridgeLine("1C"), BridgeLine("1D")}));

constexpr BridgeRouteTable kTableMinor = {"minor", kRoutesMinor.data(), kRoutesMinor.size()};

}  // namespace

const BridgeRouteTable& GetBridgeRoutesMinor() { return kTableMinor; }
