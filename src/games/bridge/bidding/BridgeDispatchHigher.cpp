// The table of uncontested auctions after a one-notrump opening, a two-club opening and every
// higher one.
#include "games/bridge/bidding/BridgeDispatch1N.h"
#include "games/bridge/bidding/BridgeDispatch2C.h"
#include "games/bridge/bidding/BridgeDispatch2N.h"
#include "games/bridge/bidding/BridgeDispatchOther.h"

namespace {

constexpr auto kRoutesHigher = BridgeJoinRoutes(bridge_routes_1N::kRoutes, bridge_routes_2C::kRoutes,
                                                bridge_routes_2N::kRoutes, bridge_routes_Other::kRoutes);
static_assert(BridgeKeysUnique(kRoutesHigher));
static_assert(kRoutesHigher.size() == 1594);
// 1N, the two-level bids 2C .. 2N, and a jump digit before every opening above them.
static_assert(BridgeKeysBeginWith(kRoutesHigher, {0x5u, 0x6u, 0x7u, 0x8u, 0x9u, 0xAu, BridgeLineBuilder::JUMP_DIGIT}));

constexpr BridgeRouteTable kTableHigher = {"higher", kRoutesHigher.data(), kRoutesHigher.size()};

}  // namespace

const BridgeRouteTable& GetBridgeRoutesHigher() { return kTableHigher; }
