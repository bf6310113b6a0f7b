// Contested auctions after two own calls that begin 1N.
#pragma once
#include "games/bridge/bidding/BridgeDispatch.h"

namespace bridge_routes_notrump_pairs {

// Constant tables sort the opponents' calls into routes for the auctions in which our side has bid
// 1N and then made one more call. A key spells the opponents' calls in the order they were made,
// and the dispatcher below a table ties it to two own lines, with and without an own pass in
// front. A route either passes, names a rating rule or gives an inline rule with two numbers.
// Everything is built at compile time, so there is no state to set up; a table just has to stand
// before the dispatcher that takes its address and size.
inline constexpr std::array<BridgeRouteEntry, 0> kRoutes1NDb{};
// An empty table is written as a std::array of length 0 because std::to_array cannot build one
// from an empty list. Once a route is added, this count has to change with it.
static_assert(kRoutes1NDb.size() == 0);
// Both lines share one table, so a change to a route acts on 1NDb and Pa1NDb alike. With a size of
// 0 the pointer from data() must not be dereferenced, so the size has to be consulted first. The
// condition text repeats the line names as a plain string, and no assert here compares it with the
// BridgeLine values.
inline constexpr BridgeLineDispatcher kDispatch1NDb = {
    "DispatchLine_1NDb", {BridgeLine("1NDb"), BridgeLine("Pa1NDb")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1NDb) || (bsaycpaias.m_uLineCode == LINE_Pa1NDb)",
    true, {"DispatchLine_1NDb", kRoutes1NDb.data(), kRoutes1NDb.size()}, "notrump-pairs"};

inline constexpr std::array<BridgeRouteEntry, 0> kRoutes1NRd{};
static_assert(kRoutes1NRd.size() == 0);
inline constexpr BridgeLineDispatcher kDispatch1NRd = {
    "DispatchLine_1NRd", {BridgeLine("1NRd"), BridgeLine("Pa1NRd")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1NRd) || (bsaycpaias.m_uLineCode == LINE_Pa1NRd)",
    true, {"DispatchLine_1NRd", kRoutes1NRd.data(), kRoutes1NRd.size()}, "notrump-pairs"};

inline constexpr std::array<BridgeRouteEntry, 0> kRoutes1N2C{};
static_assert(kRoutes1N2C.size() == 0);
inline constexpr BridgeLineDispatcher kDispatch1N2C = {
    "DispatchLine_1N2C", {BridgeLine("1N2C"), BridgeLine("Pa1N2C")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1N2C) || (bsaycpaias.m_uLineCode == LINE_Pa1N2C)",
    true, {"DispatchLine_1N2C", kRoutes1N2C.data(), kRoutes1N2C.size()}, "notrump-pairs"};

// Our own calls fall between those in the key. 1C2CPa reads 1C, our 1N, 2C, our 2D, pass. 1CPa2CPa
// has one call more because our side passed first: 1C, our pass, pass, our 1N, 2C, our 2D, pass,
// which is the Pa1N2D line. 2C is the one bid that fits between 1N and 2D, so no other bid stands
// in that place.
inline constexpr auto kRoutes1N2D = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_PASS("1C2CPa"), BRIDGE_PASS("1CPa2CPa"), BRIDGE_PASS("1CPaPa"), BRIDGE_PASS("1CPaPaPa"),
    BRIDGE_PASS("1H2CPa"), BRIDGE_PASS("1HPa2CPa"), BRIDGE_PASS("1HPaPa"), BRIDGE_PASS("1HPaPaPa"),
    BRIDGE_PASS("1S2CPa"), BRIDGE_PASS("1SPa2CPa"), BRIDGE_PASS("1SPaPa"), BRIDGE_PASS("1SPaPaPa"),
    BRIDGE_PASS("2CDb"), BRIDGE_PASS("2CPa"),
}));
// Two routes under one key would leave it unclear which should act, so a repeated key stops the
// build.
static_assert(BridgeKeysUnique(kRoutes1N2D));
// The openings 1C, 1H and 1S have four keys each, and 2CDb and 2CPa add two: 3 * 4 + 2 = 14.
static_assert(kRoutes1N2D.size() == 14);
static_assert(BridgeCountRoutes(kRoutes1N2D, BridgeRouteCategory::Pass) == 14);
inline constexpr BridgeLineDispatcher kDispatch1N2D = {
    "DispatchLine_1N2D", {BridgeLine("1N2D"), BridgeLine("Pa1N2D")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1N2D) || (bsaycpaias.m_uLineCode == LINE_Pa1N2D)",
    true, {"DispatchLine_1N2D", kRoutes1N2D.data(), kRoutes1N2D.size()}, "notrump-pairs"};

inline constexpr auto kRoutes1N2H = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_PASS("1C2CPa"), BRIDGE_PASS("1C2DPa"), BRIDGE_PASS("1CPa2CPa"), BRIDGE_PASS("1CPa2DPa"),
    BRIDGE_PASS("1CPaPa"), BRIDGE_PASS("1CPaPaPa"), BRIDGE_PASS("1D2CPa"), BRIDGE_PASS("1D2DPa"),
    BRIDGE_PASS("1DPa2CPa"), BRIDGE_PASS("1DPa2DPa"), BRIDGE_PASS("1DPaPa"), BRIDGE_PASS("1DPaPaPa"),
    BRIDGE_PASS("2CDb"), BRIDGE_PASS("2CPa"), BRIDGE_PASS("2DDb"), BRIDGE_PASS("2DPa"),
}));
static_assert(BridgeKeysUnique(kRoutes1N2H));
static_assert(kRoutes1N2H.size() == 16);
static_assert(BridgeCountRoutes(kRoutes1N2H, BridgeRouteCategory::Pass) == 16);
inline constexpr BridgeLineDispatcher kDispatch1N2H = {
    "DispatchLine_1N2H", {BridgeLine("1N2H"), BridgeLine("Pa1N2H")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1N2H) || (bsaycpaias.m_uLineCode == LINE_Pa1N2H)",
    true, {"DispatchLine_1N2H", kRoutes1N2H.data(), kRoutes1N2H.size()}, "notrump-pairs"};

// All four suit openings have keys, 1S among them although our second bid is also in spades. With
// 2C, 2D and 2H possible over 1N, each opening has three keys for a direct 1N, three for a 1N
// after our own pass, then PaPa and PaPaPa: 4 * 8 + 6 = 38.
inline constexpr auto kRoutes1N2S = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_PASS("1C2CPa"), BRIDGE_PASS("1C2DPa"), BRIDGE_PASS("1C2HPa"), BRIDGE_PASS("1CPa2CPa"),
    BRIDGE_PASS("1CPa2DPa"), BRIDGE_PASS("1CPa2HPa"), BRIDGE_PASS("1CPaPa"), BRIDGE_PASS("1CPaPaPa"),
    BRIDGE_PASS("1D2CPa"), BRIDGE_PASS("1D2DPa"), BRIDGE_PASS("1D2HPa"), BRIDGE_PASS("1DPa2CPa"),
    BRIDGE_PASS("1DPa2DPa"), BRIDGE_PASS("1DPa2HPa"), BRIDGE_PASS("1DPaPa"), BRIDGE_PASS("1DPaPaPa"),
    BRIDGE_PASS("1H2CPa"), BRIDGE_PASS("1H2DPa"), BRIDGE_PASS("1H2HPa"), BRIDGE_PASS("1HPa2CPa"),
    BRIDGE_PASS("1HPa2DPa"), BRIDGE_PASS("1HPa2HPa"), BRIDGE_PASS("1HPaPa"), BRIDGE_PASS("1HPaPaPa"),
    BRIDGE_PASS("1S2CPa"), BRIDGE_PASS("1S2DPa"), BRIDGE_PASS("1S2HPa"), BRIDGE_PASS("1SPa2CPa"),
    BRIDGE_PASS("1SPa2DPa"), BRIDGE_PASS("1SPa2HPa"), BRIDGE_PASS("1SPaPa"), BRIDGE_PASS("1SPaPaPa"),
    BRIDGE_PASS("2CDb"), BRIDGE_PASS("2CPa"), BRIDGE_PASS("2DDb"), BRIDGE_PASS("2DPa"), BRIDGE_PASS("2HDb"),
    BRIDGE_PASS("2HPa"),
}));
static_assert(BridgeKeysUnique(kRoutes1N2S));
static_assert(kRoutes1N2S.size() == 38);
static_assert(BridgeCountRoutes(kRoutes1N2S, BridgeRouteCategory::Pass) == 38);
inline constexpr BridgeLineDispatcher kDispatch1N2S = {
    "DispatchLine_1N2S", {BridgeLine("1N2S"), BridgeLine("Pa1N2S")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1N2S) || (bsaycpaias.m_uLineCode == LINE_Pa1N2S)",
    true, {"DispatchLine_1N2S", kRoutes1N2S.data(), kRoutes1N2S.size()}, "notrump-pairs"};

inline constexpr std::array<BridgeRouteEntry, 0> kRoutes1N2N{};
static_assert(kRoutes1N2N.size() == 0);
inline constexpr BridgeLineDispatcher kDispatch1N2N = {
    "DispatchLine_1N2N", {BridgeLine("1N2N"), BridgeLine("Pa1N2N")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1N2N) || (bsaycpaias.m_uLineCode == LINE_Pa1N2N)",
    true, {"DispatchLine_1N2N", kRoutes1N2N.data(), kRoutes1N2N.size()}, "notrump-pairs"};

// The first two entries are the auctions in which the opponents bid 2C over our 1N and we then bid
// 3C, the same suit. Both go to one rule, so a change to it affects the doubled and the passed
// case together. If 2C follows an opening bid, as in 1D2CPa, the route is still a pass.
inline constexpr auto kRoutes1N3C = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_TO("2CDb", "RateLine_1N3C_Vs_Any"), BRIDGE_RULE_TO("2CPa", "RateLine_1N3C_Vs_Any"),
    BRIDGE_PASS("1D2CPa"), BRIDGE_PASS("1D2DPa"), BRIDGE_PASS("1D2HPa"), BRIDGE_PASS("1D2SPa"),
    BRIDGE_PASS("1D2NPa"), BRIDGE_PASS("1DPa2CPa"), BRIDGE_PASS("1DPa2DPa"), BRIDGE_PASS("1DPa2HPa"),
    BRIDGE_PASS("1DPa2SPa"), BRIDGE_PASS("1DPa2NPa"), BRIDGE_PASS("1DPaPa"), BRIDGE_PASS("1DPaPaPa"),
    BRIDGE_PASS("1H2CPa"), BRIDGE_PASS("1H2DPa"), BRIDGE_PASS("1H2HPa"), BRIDGE_PASS("1H2SPa"),
    BRIDGE_PASS("1H2NPa"), BRIDGE_PASS("1HPa2CPa"), BRIDGE_PASS("1HPa2DPa"), BRIDGE_PASS("1HPa2HPa"),
    BRIDGE_PASS("1HPa2SPa"), BRIDGE_PASS("1HPa2NPa"), BRIDGE_PASS("1HPaPa"), BRIDGE_PASS("1HPaPaPa"),
    BRIDGE_PASS("1S2CPa"), BRIDGE_PASS("1S2DPa"), BRIDGE_PASS("1S2HPa"), BRIDGE_PASS("1S2SPa"),
    BRIDGE_PASS("1S2NPa"), BRIDGE_PASS("1SPa2CPa"), BRIDGE_PASS("1SPa2DPa"), BRIDGE_PASS("1SPa2HPa"),
    BRIDGE_PASS("1SPa2SPa"), BRIDGE_PASS("1SPa2NPa"), BRIDGE_PASS("1SPaPa"), BRIDGE_PASS("1SPaPaPa"),
    BRIDGE_PASS("2DDb"), BRIDGE_PASS("2DPa"), BRIDGE_PASS("2HDb"), BRIDGE_PASS("2HPa"), BRIDGE_PASS("2SDb"),
    BRIDGE_PASS("2SPa"), BRIDGE_PASS("2NDb"), BRIDGE_PASS("2NPa"),
}));
static_assert(BridgeKeysUnique(kRoutes1N3C));
static_assert(kRoutes1N3C.size() == 46);
static_assert(BridgeCountRoutes(kRoutes1N3C, BridgeRouteCategory::Pass) == 44);
// 44 passes and 2 rules add up to the size of 46, so no third kind of route can be present.
// Turning a pass into a rule means changing both counts.
static_assert(BridgeCountRoutes(kRoutes1N3C, BridgeRouteCategory::Rule) == 2);
inline constexpr BridgeLineDispatcher kDispatch1N3C = {
    "DispatchLine_1N3C", {BridgeLine("1N3C"), BridgeLine("Pa1N3C")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1N3C) || (bsaycpaias.m_uLineCode == LINE_Pa1N3C)",
    true, {"DispatchLine_1N3C", kRoutes1N3C.data(), kRoutes1N3C.size()}, "notrump-pairs"};

// The same-suit pair moves with our bid: here it is 2D followed by our 3D that goes to a rule. 3C
// now also ranks below our bid, which brings in 1H3CPa, 1HPa3CPa, 3CDb and 3CPa.
inline constexpr auto kRoutes1N3D = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_TO("2DDb", "RateLine_1N3D_Vs_Any"), BRIDGE_RULE_TO("2DPa", "RateLine_1N3D_Vs_Any"),
    BRIDGE_PASS("1H2CPa"), BRIDGE_PASS("1H2DPa"), BRIDGE_PASS("1H2HPa"), BRIDGE_PASS("1H2SPa"),
    BRIDGE_PASS("1H2NPa"), BRIDGE_PASS("1H3CPa"), BRIDGE_PASS("1HPa2CPa"), BRIDGE_PASS("1HPa2DPa"),
    BRIDGE_PASS("1HPa2HPa"), BRIDGE_PASS("1HPa2SPa"), BRIDGE_PASS("1HPa2NPa"), BRIDGE_PASS("1HPa3CPa"),
    BRIDGE_PASS("1HPaPa"), BRIDGE_PASS("1HPaPaPa"), BRIDGE_PASS("2HDb"), BRIDGE_PASS("2HPa"), BRIDGE_PASS("2SDb"),
    BRIDGE_PASS("2SPa"), BRIDGE_PASS("2NDb"), BRIDGE_PASS("2NPa"), BRIDGE_PASS("3CDb"), BRIDGE_PASS("3CPa"),
}));
static_assert(BridgeKeysUnique(kRoutes1N3D));
static_assert(kRoutes1N3D.size() == 24);
static_assert(BridgeCountRoutes(kRoutes1N3D, BridgeRouteCategory::Pass) == 22);
static_assert(BridgeCountRoutes(kRoutes1N3D, BridgeRouteCategory::Rule) == 2);
inline constexpr BridgeLineDispatcher kDispatch1N3D = {
    "DispatchLine_1N3D", {BridgeLine("1N3D"), BridgeLine("Pa1N3D")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1N3D) || (bsaycpaias.m_uLineCode == LINE_Pa1N3D)",
    true, {"DispatchLine_1N3D", kRoutes1N3D.data(), kRoutes1N3D.size()}, "notrump-pairs"};

// These routes are rated inline instead of being passed. They all carry 0 and 3, and the spade
// table below has 4 in place of 3, so the second number goes with the suit we bid last. Each key
// ends in Pa, so a double of 3H matches no entry. An opening has eight keys, one for each bid from
// 2C to 3D and one with two passes: 3 * 8 + 4 = 28.
inline constexpr auto kRoutes1N3H = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_INLINE("1C2CPa", GameOnLength, 0, 3), BRIDGE_INLINE("1C2DPa", GameOnLength, 0, 3),
    BRIDGE_INLINE("1C2HPa", GameOnLength, 0, 3), BRIDGE_INLINE("1C2SPa", GameOnLength, 0, 3),
    BRIDGE_INLINE("1C2NPa", GameOnLength, 0, 3), BRIDGE_INLINE("1C3CPa", GameOnLength, 0, 3),
    BRIDGE_INLINE("1C3DPa", GameOnLength, 0, 3), BRIDGE_INLINE("1CPaPa", GameOnLength, 0, 3),
    BRIDGE_INLINE("1D2CPa", GameOnLength, 0, 3), BRIDGE_INLINE("1D2DPa", GameOnLength, 0, 3),
    BRIDGE_INLINE("1D2HPa", GameOnLength, 0, 3), BRIDGE_INLINE("1D2SPa", GameOnLength, 0, 3),
    BRIDGE_INLINE("1D2NPa", GameOnLength, 0, 3), BRIDGE_INLINE("1D3CPa", GameOnLength, 0, 3),
    BRIDGE_INLINE("1D3DPa", GameOnLength, 0, 3), BRIDGE_INLINE("1DPaPa", GameOnLength, 0, 3),
    BRIDGE_INLINE("1S2CPa", GameOnLength, 0, 3), BRIDGE_INLINE("1S2DPa", GameOnLength, 0, 3),
    BRIDGE_INLINE("1S2HPa", GameOnLength, 0, 3), BRIDGE_INLINE("1S2SPa", GameOnLength, 0, 3),
    BRIDGE_INLINE("1S2NPa", GameOnLength, 0, 3), BRIDGE_INLINE("1S3CPa", GameOnLength, 0, 3),
    BRIDGE_INLINE("1S3DPa", GameOnLength, 0, 3), BRIDGE_INLINE("1SPaPa", GameOnLength, 0, 3),
    BRIDGE_INLINE("2SPa", GameOnLength, 0, 3), BRIDGE_INLINE("2NPa", GameOnLength, 0, 3),
    BRIDGE_INLINE("3CPa", GameOnLength, 0, 3), BRIDGE_INLINE("3DPa", GameOnLength, 0, 3),
}));
static_assert(BridgeKeysUnique(kRoutes1N3H));
static_assert(kRoutes1N3H.size() == 28);
static_assert(BridgeCountRoutes(kRoutes1N3H, BridgeRouteCategory::Inline) == 28);
inline constexpr BridgeLineDispatcher kDispatch1N3H = {
    "DispatchLine_1N3H", {BridgeLine("1N3H"), BridgeLine("Pa1N3H")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1N3H) || (bsaycpaias.m_uLineCode == LINE_Pa1N3H)",
    true, {"DispatchLine_1N3H", kRoutes1N3H.data(), kRoutes1N3H.size()}, "notrump-pairs"};

// 3H joins the bids that fit below ours, so an opening has nine keys: 3 * 9 + 5 = 32. Keep the 4
// in each entry, because a 3 copied from the hearts table would still compile: the asserts look at
// keys, size and category, not at the numbers.
inline constexpr auto kRoutes1N3S = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_INLINE("1C2CPa", GameOnLength, 0, 4), BRIDGE_INLINE("1C2DPa", GameOnLength, 0, 4),
    BRIDGE_INLINE("1C2HPa", GameOnLength, 0, 4), BRIDGE_INLINE("1C2SPa", GameOnLength, 0, 4),
    BRIDGE_INLINE("1C2NPa", GameOnLength, 0, 4), BRIDGE_INLINE("1C3CPa", GameOnLength, 0, 4),
    BRIDGE_INLINE("1C3DPa", GameOnLength, 0, 4), BRIDGE_INLINE("1C3HPa", GameOnLength, 0, 4),
    BRIDGE_INLINE("1CPaPa", GameOnLength, 0, 4), BRIDGE_INLINE("1D2CPa", GameOnLength, 0, 4),
    BRIDGE_INLINE("1D2DPa", GameOnLength, 0, 4), BRIDGE_INLINE("1D2HPa", GameOnLength, 0, 4),
    BRIDGE_INLINE("1D2SPa", GameOnLength, 0, 4), BRIDGE_INLINE("1D2NPa", GameOnLength, 0, 4),
    BRIDGE_INLINE("1D3CPa", GameOnLength, 0, 4), BRIDGE_INLINE("1D3DPa", GameOnLength, 0, 4),
    BRIDGE_INLINE("1D3HPa", GameOnLength, 0, 4), BRIDGE_INLINE("1DPaPa", GameOnLength, 0, 4),
    BRIDGE_INLINE("1H2CPa", GameOnLength, 0, 4), BRIDGE_INLINE("1H2DPa", GameOnLength, 0, 4),
    BRIDGE_INLINE("1H2HPa", GameOnLength, 0, 4), BRIDGE_INLINE("1H2SPa", GameOnLength, 0, 4),
    BRIDGE_INLINE("1H2NPa", GameOnLength, 0, 4), BRIDGE_INLINE("1H3CPa", GameOnLength, 0, 4),
    BRIDGE_INLINE("1H3DPa", GameOnLength, 0, 4), BRIDGE_INLINE("1H3HPa", GameOnLength, 0, 4),
    BRIDGE_INLINE("1HPaPa", GameOnLength, 0, 4), BRIDGE_INLINE("2HPa", GameOnLength, 0, 4),
    BRIDGE_INLINE("2NPa", GameOnLength, 0, 4), BRIDGE_INLINE("3CPa", GameOnLength, 0, 4),
    BRIDGE_INLINE("3DPa", GameOnLength, 0, 4), BRIDGE_INLINE("3HPa", GameOnLength, 0, 4),
}));
static_assert(BridgeKeysUnique(kRoutes1N3S));
static_assert(kRoutes1N3S.size() == 32);
static_assert(BridgeCountRoutes(kRoutes1N3S, BridgeRouteCategory::Inline) == 32);
// The bool is true in each dispatcher of this namespace, whereas those for a single own bid use
// false, so check it when a block is copied from one group to the other.
inline constexpr BridgeLineDispatcher kDispatch1N3S = {
    "DispatchLine_1N3S", {BridgeLine("1N3S"), BridgeLine("Pa1N3S")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1N3S) || (bsaycpaias.m_uLineCode == LINE_Pa1N3S)",
    true, {"DispatchLine_1N3S", kRoutes1N3S.data(), kRoutes1N3S.size()}, "notrump-pairs"};

}  // namespace bridge_routes_notrump_pairs
