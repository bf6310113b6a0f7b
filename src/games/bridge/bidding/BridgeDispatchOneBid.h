// Contested auctions after one bid of the own side, with or without a pass before it.
#pragma once
#include "games/bridge/bidding/BridgeDispatch.h"

namespace bridge_routes_one_bid {

// Auctions in which our side has made one bid, from 1C to 3S, and the opponents have called as
// well are routed to the rule that rates them. Each bid has a table keyed by the opponents' calls;
// most routes name a rating rule, and five tables also hold inline rules with two numbers. A key
// of one call is the answer to our bid, while in a longer key the first call came before it. The
// dispatcher after a table ties it to the bid with and without an own pass in front. The tables
// are constants and do not depend on each other.
inline constexpr auto kRoutes1C = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_VS("1C", "1D"), BRIDGE_RULE_VS("1C", "1H"), BRIDGE_RULE_VS("1C", "1S"), BRIDGE_RULE_VS("1C", "1N"),
    BRIDGE_RULE_VS("1C", "2C"), BRIDGE_RULE_VS("1C", "2D"), BRIDGE_RULE_VS("1C", "2H"), BRIDGE_RULE_VS("1C", "2S"),
    BRIDGE_RULE_VS("1C", "2N"), BRIDGE_RULE_VS("1C", "3D"), BRIDGE_RULE_VS("1C", "3H"), BRIDGE_RULE_VS("1C", "3S"),
    BRIDGE_RULE_VS("1C", "Db"),
}));
static_assert(BridgeKeysUnique(kRoutes1C));
static_assert(kRoutes1C.size() == 13);
// The Rule count equals the size, so the table holds no pass or inline route. Changing the kind of
// an entry without adjusting the counts stops the build.
static_assert(BridgeCountRoutes(kRoutes1C, BridgeRouteCategory::Rule) == 13);
// Pointer and size come from the table, so they follow an added route without an edit here. The
// table's static storage is what lets its address be used in a constant; an automatic array inside
// a function could not serve. Both DispatchLine strings, the condition text and the BridgeLine
// values repeat the line name and have to be changed together.
inline constexpr BridgeLineDispatcher kDispatch1C = {
    "DispatchLine_1C", {BridgeLine("1C"), BridgeLine("Pa1C")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1C) || (bsaycpaias.m_uLineCode == LINE_Pa1C)",
    false, {"DispatchLine_1C", kRoutes1C.data(), kRoutes1C.size()}, "one-bid"};

// The first twelve keys are calls over our 1D. The rest start with 1C, the one bid that ranks
// below 1D, and mean that we overcalled: 1C2C reads 1C, our 1D, 2C. 1CPa belongs here because the
// opponents have already bid, so the auction is contested although their last call is a pass.
inline constexpr auto kRoutes1D = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_VS("1D", "1H"), BRIDGE_RULE_VS("1D", "1S"), BRIDGE_RULE_VS("1D", "1N"), BRIDGE_RULE_VS("1D", "2C"),
    BRIDGE_RULE_VS("1D", "2D"), BRIDGE_RULE_VS("1D", "2H"), BRIDGE_RULE_VS("1D", "2S"), BRIDGE_RULE_VS("1D", "2N"),
    BRIDGE_RULE_VS("1D", "3C"), BRIDGE_RULE_VS("1D", "3H"), BRIDGE_RULE_VS("1D", "3S"), BRIDGE_RULE_VS("1D", "Db"),
    BRIDGE_RULE_VS("1D", "1C1H"), BRIDGE_RULE_VS("1D", "1C1S"), BRIDGE_RULE_VS("1D", "1C1N"),
    BRIDGE_RULE_VS("1D", "1C2C"), BRIDGE_RULE_VS("1D", "1C2D"), BRIDGE_RULE_VS("1D", "1C2H"),
    BRIDGE_RULE_VS("1D", "1C2S"), BRIDGE_RULE_VS("1D", "1C2N"), BRIDGE_RULE_VS("1D", "1C3C"),
    BRIDGE_RULE_VS("1D", "1C3N"), BRIDGE_RULE_VS("1D", "1C5C"), BRIDGE_RULE_VS("1D", "1CDb"),
    BRIDGE_RULE_VS("1D", "1CPa"),
}));
static_assert(BridgeKeysUnique(kRoutes1D));
static_assert(kRoutes1D.size() == 25);
static_assert(BridgeCountRoutes(kRoutes1D, BridgeRouteCategory::Rule) == 25);
inline constexpr BridgeLineDispatcher kDispatch1D = {
    "DispatchLine_1D", {BridgeLine("1D"), BridgeLine("Pa1D")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1D) || (bsaycpaias.m_uLineCode == LINE_Pa1D)",
    false, {"DispatchLine_1D", kRoutes1D.data(), kRoutes1D.size()}, "one-bid"};

// 1C and 1D both rank below 1H, so two groups of twelve keys follow the eleven single calls: 11 +
// 2 * 12 = 35. Each group has the raises of its own opened suit, 1C3C and 1C5C or 1D3D and 1D5D,
// so one group cannot be made from the other by changing the first call alone.
inline constexpr auto kRoutes1H = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_VS("1H", "1S"), BRIDGE_RULE_VS("1H", "1N"), BRIDGE_RULE_VS("1H", "2C"), BRIDGE_RULE_VS("1H", "2D"),
    BRIDGE_RULE_VS("1H", "2H"), BRIDGE_RULE_VS("1H", "2S"), BRIDGE_RULE_VS("1H", "2N"), BRIDGE_RULE_VS("1H", "3C"),
    BRIDGE_RULE_VS("1H", "3D"), BRIDGE_RULE_VS("1H", "3S"), BRIDGE_RULE_VS("1H", "Db"),
    BRIDGE_RULE_VS("1H", "1C1S"), BRIDGE_RULE_VS("1H", "1C1N"), BRIDGE_RULE_VS("1H", "1C2C"),
    BRIDGE_RULE_VS("1H", "1C2D"), BRIDGE_RULE_VS("1H", "1C2H"), BRIDGE_RULE_VS("1H", "1C2S"),
    BRIDGE_RULE_VS("1H", "1C2N"), BRIDGE_RULE_VS("1H", "1C3C"), BRIDGE_RULE_VS("1H", "1C3N"),
    BRIDGE_RULE_VS("1H", "1C5C"), BRIDGE_RULE_VS("1H", "1CDb"), BRIDGE_RULE_VS("1H", "1CPa"),
    BRIDGE_RULE_VS("1H", "1D1S"), BRIDGE_RULE_VS("1H", "1D1N"), BRIDGE_RULE_VS("1H", "1D2C"),
    BRIDGE_RULE_VS("1H", "1D2D"), BRIDGE_RULE_VS("1H", "1D2H"), BRIDGE_RULE_VS("1H", "1D2S"),
    BRIDGE_RULE_VS("1H", "1D2N"), BRIDGE_RULE_VS("1H", "1D3D"), BRIDGE_RULE_VS("1H", "1D3N"),
    BRIDGE_RULE_VS("1H", "1D5D"), BRIDGE_RULE_VS("1H", "1DDb"), BRIDGE_RULE_VS("1H", "1DPa"),
}));
static_assert(BridgeKeysUnique(kRoutes1H));
static_assert(kRoutes1H.size() == 35);
static_assert(BridgeCountRoutes(kRoutes1H, BridgeRouteCategory::Rule) == 35);
inline constexpr BridgeLineDispatcher kDispatch1H = {
    "DispatchLine_1H", {BridgeLine("1H"), BridgeLine("Pa1H")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1H) || (bsaycpaias.m_uLineCode == LINE_Pa1H)",
    false, {"DispatchLine_1H", kRoutes1H.data(), kRoutes1H.size()}, "one-bid"};

// Three openings now fit below our bid, with eleven keys each after ten single calls: 10 + 3 * 11
// = 43. The groups differ in their raises, since 1H has 3H and 4H where 1C and 1D go to three and
// five of their suit. A new reply therefore has to be added to each group that needs it.
inline constexpr auto kRoutes1S = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_VS("1S", "1N"), BRIDGE_RULE_VS("1S", "2C"), BRIDGE_RULE_VS("1S", "2D"), BRIDGE_RULE_VS("1S", "2H"),
    BRIDGE_RULE_VS("1S", "2S"), BRIDGE_RULE_VS("1S", "2N"), BRIDGE_RULE_VS("1S", "3C"), BRIDGE_RULE_VS("1S", "3D"),
    BRIDGE_RULE_VS("1S", "3H"), BRIDGE_RULE_VS("1S", "Db"), BRIDGE_RULE_VS("1S", "1C1N"),
    BRIDGE_RULE_VS("1S", "1C2C"), BRIDGE_RULE_VS("1S", "1C2D"), BRIDGE_RULE_VS("1S", "1C2H"),
    BRIDGE_RULE_VS("1S", "1C2S"), BRIDGE_RULE_VS("1S", "1C2N"), BRIDGE_RULE_VS("1S", "1C3C"),
    BRIDGE_RULE_VS("1S", "1C3N"), BRIDGE_RULE_VS("1S", "1C5C"), BRIDGE_RULE_VS("1S", "1CDb"),
    BRIDGE_RULE_VS("1S", "1CPa"), BRIDGE_RULE_VS("1S", "1D1N"), BRIDGE_RULE_VS("1S", "1D2C"),
    BRIDGE_RULE_VS("1S", "1D2D"), BRIDGE_RULE_VS("1S", "1D2H"), BRIDGE_RULE_VS("1S", "1D2S"),
    BRIDGE_RULE_VS("1S", "1D2N"), BRIDGE_RULE_VS("1S", "1D3D"), BRIDGE_RULE_VS("1S", "1D3N"),
    BRIDGE_RULE_VS("1S", "1D5D"), BRIDGE_RULE_VS("1S", "1DDb"), BRIDGE_RULE_VS("1S", "1DPa"),
    BRIDGE_RULE_VS("1S", "1H1N"), BRIDGE_RULE_VS("1S", "1H2C"), BRIDGE_RULE_VS("1S", "1H2D"),
    BRIDGE_RULE_VS("1S", "1H2H"), BRIDGE_RULE_VS("1S", "1H2S"), BRIDGE_RULE_VS("1S", "1H2N"),
    BRIDGE_RULE_VS("1S", "1H3D"), BRIDGE_RULE_VS("1S", "1H3H"), BRIDGE_RULE_VS("1S", "1H3N"),
    BRIDGE_RULE_VS("1S", "1H4H"), BRIDGE_RULE_VS("1S", "1HPa"),
}));
static_assert(BridgeKeysUnique(kRoutes1S));
static_assert(kRoutes1S.size() == 43);
static_assert(BridgeCountRoutes(kRoutes1S, BridgeRouteCategory::Rule) == 43);
// Our own pass is not part of a key, so 1HPa leads to the same route for 1S and Pa1S. If the two
// lines ever need different routes for one key, they can no longer share a table.
inline constexpr BridgeLineDispatcher kDispatch1S = {
    "DispatchLine_1S", {BridgeLine("1S"), BridgeLine("Pa1S")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1S) || (bsaycpaias.m_uLineCode == LINE_Pa1S)",
    false, {"DispatchLine_1S", kRoutes1S.data(), kRoutes1S.size()}, "one-bid"};

// After an opening the second call is a raise of the opened suit or a pass. The last four keys are
// for a 1N bid after two passes: 1CPaPa reads 1C, our pass, pass, our 1N, pass. Their rule names
// start with RateLine_Pa1N, so BRIDGE_RULE_TO gives them in full, where the other entries supply
// just our bid and the key.
inline constexpr auto kRoutes1N = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_VS("1N", "2C"), BRIDGE_RULE_VS("1N", "2D"), BRIDGE_RULE_VS("1N", "2H"), BRIDGE_RULE_VS("1N", "2S"),
    BRIDGE_RULE_VS("1N", "2N"), BRIDGE_RULE_VS("1N", "3C"), BRIDGE_RULE_VS("1N", "3D"), BRIDGE_RULE_VS("1N", "3H"),
    BRIDGE_RULE_VS("1N", "3S"), BRIDGE_RULE_VS("1N", "Db"), BRIDGE_RULE_VS("1N", "1C2C"),
    BRIDGE_RULE_VS("1N", "1C3C"), BRIDGE_RULE_VS("1N", "1CPa"), BRIDGE_RULE_VS("1N", "1D2D"),
    BRIDGE_RULE_VS("1N", "1D3D"), BRIDGE_RULE_VS("1N", "1DPa"), BRIDGE_RULE_VS("1N", "1H2H"),
    BRIDGE_RULE_VS("1N", "1H3H"), BRIDGE_RULE_VS("1N", "1H4H"), BRIDGE_RULE_VS("1N", "1HPa"),
    BRIDGE_RULE_VS("1N", "1S2S"), BRIDGE_RULE_VS("1N", "1S3S"), BRIDGE_RULE_VS("1N", "1S4S"),
    BRIDGE_RULE_VS("1N", "1SPa"), BRIDGE_RULE_TO("1CPaPa", "RateLine_Pa1N_Vs_1CPaPa"),
    BRIDGE_RULE_TO("1DPaPa", "RateLine_Pa1N_Vs_1DPaPa"), BRIDGE_RULE_TO("1HPaPa", "RateLine_Pa1N_Vs_1HPaPa"),
    BRIDGE_RULE_TO("1SPaPa", "RateLine_Pa1N_Vs_1SPaPa"),
}));
static_assert(BridgeKeysUnique(kRoutes1N));
static_assert(kRoutes1N.size() == 28);
static_assert(BridgeCountRoutes(kRoutes1N, BridgeRouteCategory::Rule) == 28);
// Of the two lines, only Pa1N can meet 1CPaPa and the three keys like it, because the first of
// those passes comes after a pass of our own.
inline constexpr BridgeLineDispatcher kDispatch1N = {
    "DispatchLine_1N", {BridgeLine("1N"), BridgeLine("Pa1N")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1N) || (bsaycpaias.m_uLineCode == LINE_Pa1N)",
    false, {"DispatchLine_1N", kRoutes1N.data(), kRoutes1N.size()}, "one-bid"};

// Each key starts with an opponents' opening at the one level, so 2C is an overcall throughout,
// and a call over a 2C with which we open matches no entry. The opened suit can be ours too: 1C2D
// reads 1C, our 2C, 2D.
inline constexpr auto kRoutes2C = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_VS("2C", "1C2D"), BRIDGE_RULE_VS("2C", "1C2S"), BRIDGE_RULE_VS("2C", "1C3C"),
    BRIDGE_RULE_VS("2C", "1CDb"), BRIDGE_RULE_VS("2C", "1CPa"), BRIDGE_RULE_VS("2C", "1D2D"),
    BRIDGE_RULE_VS("2C", "1D2H"), BRIDGE_RULE_VS("2C", "1D2S"), BRIDGE_RULE_VS("2C", "1D2N"),
    BRIDGE_RULE_VS("2C", "1D3C"), BRIDGE_RULE_VS("2C", "1D3D"), BRIDGE_RULE_VS("2C", "1DDb"),
    BRIDGE_RULE_VS("2C", "1DPa"), BRIDGE_RULE_VS("2C", "1H2D"), BRIDGE_RULE_VS("2C", "1H2H"),
    BRIDGE_RULE_VS("2C", "1H2S"), BRIDGE_RULE_VS("2C", "1H2N"), BRIDGE_RULE_VS("2C", "1H3C"),
    BRIDGE_RULE_VS("2C", "1HDb"), BRIDGE_RULE_VS("2C", "1HPa"), BRIDGE_RULE_VS("2C", "1S2D"),
    BRIDGE_RULE_VS("2C", "1S2H"), BRIDGE_RULE_VS("2C", "1S2S"), BRIDGE_RULE_VS("2C", "1S2N"),
    BRIDGE_RULE_VS("2C", "1S3C"), BRIDGE_RULE_VS("2C", "1SDb"), BRIDGE_RULE_VS("2C", "1SPa"),
    BRIDGE_RULE_VS("2C", "1N2D"), BRIDGE_RULE_VS("2C", "1N2H"), BRIDGE_RULE_VS("2C", "1N2S"),
    BRIDGE_RULE_VS("2C", "1N2N"), BRIDGE_RULE_VS("2C", "1N3C"), BRIDGE_RULE_VS("2C", "1N3N"),
    BRIDGE_RULE_VS("2C", "1NPa"),
}));
static_assert(BridgeKeysUnique(kRoutes2C));
static_assert(kRoutes2C.size() == 34);
static_assert(BridgeCountRoutes(kRoutes2C, BridgeRouteCategory::Rule) == 34);
inline constexpr BridgeLineDispatcher kDispatch2C = {
    "DispatchLine_2C", {BridgeLine("2C"), BridgeLine("Pa2C")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2C) || (bsaycpaias.m_uLineCode == LINE_Pa2C)",
    false, {"DispatchLine_2C", kRoutes2C.data(), kRoutes2C.size()}, "one-bid"};

// Single calls are back, so our 2D may open the auction as well as overcall. In a two-call key
// that ends in a bid, the first call must rank below 2D and the second above it. 1D2S fits, while
// 1D2C would be a key that can never occur. Check this by hand, since the asserts cover uniqueness
// and counts but not the order of bids.
inline constexpr auto kRoutes2D = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_VS("2D", "2H"), BRIDGE_RULE_VS("2D", "2S"), BRIDGE_RULE_VS("2D", "2N"), BRIDGE_RULE_VS("2D", "3C"),
    BRIDGE_RULE_VS("2D", "4H"), BRIDGE_RULE_VS("2D", "4S"), BRIDGE_RULE_VS("2D", "Db"),
    BRIDGE_RULE_VS("2D", "1C2H"), BRIDGE_RULE_VS("2D", "1C2S"), BRIDGE_RULE_VS("2D", "1C2N"),
    BRIDGE_RULE_VS("2D", "1C3C"), BRIDGE_RULE_VS("2D", "1CDb"), BRIDGE_RULE_VS("2D", "1CPa"),
    BRIDGE_RULE_VS("2D", "1D2S"), BRIDGE_RULE_VS("2D", "1D3C"), BRIDGE_RULE_VS("2D", "1D3D"),
    BRIDGE_RULE_VS("2D", "1DDb"), BRIDGE_RULE_VS("2D", "1DPa"), BRIDGE_RULE_VS("2D", "1H2H"),
    BRIDGE_RULE_VS("2D", "1H2S"), BRIDGE_RULE_VS("2D", "1H2N"), BRIDGE_RULE_VS("2D", "1HDb"),
    BRIDGE_RULE_VS("2D", "1HPa"), BRIDGE_RULE_VS("2D", "1S2H"), BRIDGE_RULE_VS("2D", "1S2S"),
    BRIDGE_RULE_VS("2D", "1S2N"), BRIDGE_RULE_VS("2D", "1SDb"), BRIDGE_RULE_VS("2D", "1SPa"),
    BRIDGE_RULE_VS("2D", "1N2H"), BRIDGE_RULE_VS("2D", "1N2S"), BRIDGE_RULE_VS("2D", "1N2N"),
    BRIDGE_RULE_VS("2D", "1N3C"), BRIDGE_RULE_VS("2D", "1NPa"),
}));
static_assert(BridgeKeysUnique(kRoutes2D));
static_assert(kRoutes2D.size() == 33);
static_assert(BridgeCountRoutes(kRoutes2D, BridgeRouteCategory::Rule) == 33);
inline constexpr BridgeLineDispatcher kDispatch2D = {
    "DispatchLine_2D", {BridgeLine("2D"), BridgeLine("Pa2D")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2D) || (bsaycpaias.m_uLineCode == LINE_Pa2D)",
    false, {"DispatchLine_2D", kRoutes2D.data(), kRoutes2D.size()}, "one-bid"};

// The last entry is an inline route and the only key here with three calls. 2DPaPa reads 2D, our
// pass, pass, our 2H, pass, so it arises with Pa2H. 2DPa is a separate auction, in which 2H came
// directly over 2D, and it keeps a rule of its own.
inline constexpr auto kRoutes2H = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_VS("2H", "2S"), BRIDGE_RULE_VS("2H", "2N"), BRIDGE_RULE_VS("2H", "3C"), BRIDGE_RULE_VS("2H", "3D"),
    BRIDGE_RULE_VS("2H", "4S"), BRIDGE_RULE_VS("2H", "Db"), BRIDGE_RULE_VS("2H", "1C2S"),
    BRIDGE_RULE_VS("2H", "1C2N"), BRIDGE_RULE_VS("2H", "1C3C"), BRIDGE_RULE_VS("2H", "1CDb"),
    BRIDGE_RULE_VS("2H", "1CPa"), BRIDGE_RULE_VS("2H", "1D2S"), BRIDGE_RULE_VS("2H", "1D2N"),
    BRIDGE_RULE_VS("2H", "1D3D"), BRIDGE_RULE_VS("2H", "1DDb"), BRIDGE_RULE_VS("2H", "1DPa"),
    BRIDGE_RULE_VS("2H", "1H2S"), BRIDGE_RULE_VS("2H", "1H3H"), BRIDGE_RULE_VS("2H", "1H4H"),
    BRIDGE_RULE_VS("2H", "1HDb"), BRIDGE_RULE_VS("2H", "1HPa"), BRIDGE_RULE_VS("2H", "1S2S"),
    BRIDGE_RULE_VS("2H", "1S2N"), BRIDGE_RULE_VS("2H", "1S3S"), BRIDGE_RULE_VS("2H", "1SPa"),
    BRIDGE_RULE_VS("2H", "1N2S"), BRIDGE_RULE_VS("2H", "1N2N"), BRIDGE_RULE_VS("2H", "1N3C"),
    BRIDGE_RULE_VS("2H", "1N3D"), BRIDGE_RULE_VS("2H", "1NPa"), BRIDGE_RULE_VS("2H", "2D2S"),
    BRIDGE_RULE_VS("2H", "2D2N"), BRIDGE_RULE_VS("2H", "2D3C"), BRIDGE_RULE_VS("2H", "2D3D"),
    BRIDGE_RULE_VS("2H", "2DPa"), BRIDGE_INLINE("2DPaPa", GameOnLength, 11, 3),
}));
static_assert(BridgeKeysUnique(kRoutes2H));
static_assert(kRoutes2H.size() == 36);
static_assert(BridgeCountRoutes(kRoutes2H, BridgeRouteCategory::Inline) == 1);
// One inline route and 35 rules make up the full size of 36, which leaves no room for a pass
// route.
static_assert(BridgeCountRoutes(kRoutes2H, BridgeRouteCategory::Rule) == 35);
inline constexpr BridgeLineDispatcher kDispatch2H = {
    "DispatchLine_2H", {BridgeLine("2H"), BridgeLine("Pa2H")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2H) || (bsaycpaias.m_uLineCode == LINE_Pa2H)",
    false, {"DispatchLine_2H", kRoutes2H.data(), kRoutes2H.size()}, "one-bid"};

// The openings now reach up to 2H. The inline entry matches the one in the 2H table except that
// its second number is 4 instead of 3, in step with our suit. When an entry is copied between the
// two tables, that number has to be changed as well as the bid.
inline constexpr auto kRoutes2S = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_VS("2S", "2N"), BRIDGE_RULE_VS("2S", "3C"), BRIDGE_RULE_VS("2S", "3D"), BRIDGE_RULE_VS("2S", "3H"),
    BRIDGE_RULE_VS("2S", "4H"), BRIDGE_RULE_VS("2S", "Db"), BRIDGE_RULE_VS("2S", "1C2N"),
    BRIDGE_RULE_VS("2S", "1C3C"), BRIDGE_RULE_VS("2S", "1C3H"), BRIDGE_RULE_VS("2S", "1C3S"),
    BRIDGE_RULE_VS("2S", "1CDb"), BRIDGE_RULE_VS("2S", "1CPa"), BRIDGE_RULE_VS("2S", "1D2N"),
    BRIDGE_RULE_VS("2S", "1D3D"), BRIDGE_RULE_VS("2S", "1D3H"), BRIDGE_RULE_VS("2S", "1D3S"),
    BRIDGE_RULE_VS("2S", "1DDb"), BRIDGE_RULE_VS("2S", "1DPa"), BRIDGE_RULE_VS("2S", "1H2N"),
    BRIDGE_RULE_VS("2S", "1H3H"), BRIDGE_RULE_VS("2S", "1H3S"), BRIDGE_RULE_VS("2S", "1H4H"),
    BRIDGE_RULE_VS("2S", "1HPa"), BRIDGE_RULE_VS("2S", "1S3H"), BRIDGE_RULE_VS("2S", "1S3S"),
    BRIDGE_RULE_VS("2S", "1S4S"), BRIDGE_RULE_VS("2S", "1SDb"), BRIDGE_RULE_VS("2S", "1SPa"),
    BRIDGE_RULE_VS("2S", "1N2N"), BRIDGE_RULE_VS("2S", "1N3C"), BRIDGE_RULE_VS("2S", "1N3D"),
    BRIDGE_RULE_VS("2S", "1NPa"), BRIDGE_RULE_VS("2S", "2D2N"), BRIDGE_RULE_VS("2S", "2D3C"),
    BRIDGE_RULE_VS("2S", "2D3D"), BRIDGE_RULE_VS("2S", "2D3H"), BRIDGE_RULE_VS("2S", "2D3N"),
    BRIDGE_RULE_VS("2S", "2DPa"), BRIDGE_RULE_VS("2S", "2H2N"), BRIDGE_RULE_VS("2S", "2H3C"),
    BRIDGE_RULE_VS("2S", "2H3D"), BRIDGE_RULE_VS("2S", "2H3H"), BRIDGE_RULE_VS("2S", "2H3N"),
    BRIDGE_RULE_VS("2S", "2H4H"), BRIDGE_RULE_VS("2S", "2HPa"), BRIDGE_INLINE("2DPaPa", GameOnLength, 11, 4),
}));
static_assert(BridgeKeysUnique(kRoutes2S));
static_assert(kRoutes2S.size() == 46);
static_assert(BridgeCountRoutes(kRoutes2S, BridgeRouteCategory::Inline) == 1);
static_assert(BridgeCountRoutes(kRoutes2S, BridgeRouteCategory::Rule) == 45);
inline constexpr BridgeLineDispatcher kDispatch2S = {
    "DispatchLine_2S", {BridgeLine("2S"), BridgeLine("Pa2S")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2S) || (bsaycpaias.m_uLineCode == LINE_Pa2S)",
    false, {"DispatchLine_2S", kRoutes2S.data(), kRoutes2S.size()}, "one-bid"};

// There are no single-call keys, so our 2N comes after an opponents' bid throughout. Five doubles
// use the rule named for the pass: 1CDb goes to RateLine_2N_Vs_1CPa, so an edit to that rule also
// changes the doubled case. The keys with two passes take a different inline kind from the hearts
// and spades tables, with 11 and 0.
inline constexpr auto kRoutes2N = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_VS("2N", "1C3C"), BRIDGE_RULE_VS("2N", "1CPa"), BRIDGE_RULE_VS("2N", "1D3D"),
    BRIDGE_RULE_VS("2N", "1DPa"), BRIDGE_RULE_VS("2N", "1HPa"), BRIDGE_RULE_VS("2N", "1SPa"),
    BRIDGE_RULE_VS("2N", "1NPa"), BRIDGE_RULE_VS("2N", "2D3C"), BRIDGE_RULE_VS("2N", "2D3D"),
    BRIDGE_RULE_VS("2N", "2D3H"), BRIDGE_RULE_VS("2N", "2DPa"), BRIDGE_RULE_VS("2N", "2H3C"),
    BRIDGE_RULE_VS("2N", "2H3D"), BRIDGE_RULE_VS("2N", "2H3H"), BRIDGE_RULE_VS("2N", "2HPa"),
    BRIDGE_RULE_VS("2N", "2S3C"), BRIDGE_RULE_VS("2N", "2S3D"), BRIDGE_RULE_VS("2N", "2SPa"),
    BRIDGE_RULE_TO("1CDb", "RateLine_2N_Vs_1CPa"), BRIDGE_RULE_TO("1DDb", "RateLine_2N_Vs_1DPa"),
    BRIDGE_RULE_TO("1HDb", "RateLine_2N_Vs_1HPa"), BRIDGE_RULE_TO("1SDb", "RateLine_2N_Vs_1SPa"),
    BRIDGE_RULE_TO("1NDb", "RateLine_2N_Vs_1NPa"), BRIDGE_INLINE("2DPaPa", NotrumpOnPoints, 11, 0),
    BRIDGE_INLINE("2HPaPa", NotrumpOnPoints, 11, 0), BRIDGE_INLINE("2SPaPa", NotrumpOnPoints, 11, 0),
}));
static_assert(BridgeKeysUnique(kRoutes2N));
static_assert(kRoutes2N.size() == 26);
static_assert(BridgeCountRoutes(kRoutes2N, BridgeRouteCategory::Inline) == 3);
// Both rule macros count as Rule: 18 entries from BRIDGE_RULE_VS and 5 from BRIDGE_RULE_TO make
// 23.
static_assert(BridgeCountRoutes(kRoutes2N, BridgeRouteCategory::Rule) == 23);
inline constexpr BridgeLineDispatcher kDispatch2N = {
    "DispatchLine_2N", {BridgeLine("2N"), BridgeLine("Pa2N")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2N) || (bsaycpaias.m_uLineCode == LINE_Pa2N)",
    false, {"DispatchLine_2N", kRoutes2N.data(), kRoutes2N.size()}, "one-bid"};

// An opening at the two level has two keys, a raise to three of its suit or a pass: 2H3H reads 2H,
// our 3C, 3H. With 2D, 2H and 2S as openings that is six keys, next to six calls straight over our
// 3C.
inline constexpr auto kRoutes3C = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_VS("3C", "3D"), BRIDGE_RULE_VS("3C", "3H"), BRIDGE_RULE_VS("3C", "3S"), BRIDGE_RULE_VS("3C", "4H"),
    BRIDGE_RULE_VS("3C", "4S"), BRIDGE_RULE_VS("3C", "Db"), BRIDGE_RULE_VS("3C", "2D3D"),
    BRIDGE_RULE_VS("3C", "2DPa"), BRIDGE_RULE_VS("3C", "2H3H"), BRIDGE_RULE_VS("3C", "2HPa"),
    BRIDGE_RULE_VS("3C", "2S3S"), BRIDGE_RULE_VS("3C", "2SPa"),
}));
static_assert(BridgeKeysUnique(kRoutes3C));
static_assert(kRoutes3C.size() == 12);
static_assert(BridgeCountRoutes(kRoutes3C, BridgeRouteCategory::Rule) == 12);
inline constexpr BridgeLineDispatcher kDispatch3C = {
    "DispatchLine_3C", {BridgeLine("3C"), BridgeLine("Pa3C")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_3C) || (bsaycpaias.m_uLineCode == LINE_Pa3C)",
    false, {"DispatchLine_3C", kRoutes3C.data(), kRoutes3C.size()}, "one-bid"};

// 3C now ranks below our bid, so 3CPa joins the keys after 2H and 2S. The suit we bid is not among
// the openings, so no key starts with 2D.
inline constexpr auto kRoutes3D = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_VS("3D", "3H"), BRIDGE_RULE_VS("3D", "3S"), BRIDGE_RULE_VS("3D", "4H"), BRIDGE_RULE_VS("3D", "4S"),
    BRIDGE_RULE_VS("3D", "Db"), BRIDGE_RULE_VS("3D", "2H3H"), BRIDGE_RULE_VS("3D", "2HPa"),
    BRIDGE_RULE_VS("3D", "2S3S"), BRIDGE_RULE_VS("3D", "2SPa"), BRIDGE_RULE_VS("3D", "3CPa"),
}));
static_assert(BridgeKeysUnique(kRoutes3D));
static_assert(kRoutes3D.size() == 10);
static_assert(BridgeCountRoutes(kRoutes3D, BridgeRouteCategory::Rule) == 10);
inline constexpr BridgeLineDispatcher kDispatch3D = {
    "DispatchLine_3D", {BridgeLine("3D"), BridgeLine("Pa3D")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_3D) || (bsaycpaias.m_uLineCode == LINE_Pa3D)",
    false, {"DispatchLine_3D", kRoutes3D.data(), kRoutes3D.size()}, "one-bid"};

// Calls straight over our 3H go to rules, and once the opponents have bid first the rating is
// inline. The first number depends on the key: 10 where it has two calls and 11 where it ends in
// two passes. So 2SPa, with 3H directly over 2S, takes 10, and 2SPaPa, which reads 2S, our pass,
// pass, our 3H, pass, takes 11. The second number stays 3, as in the 2H table.
inline constexpr auto kRoutes3H = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_VS("3H", "3S"), BRIDGE_RULE_VS("3H", "4S"), BRIDGE_RULE_VS("3H", "Db"),
    BRIDGE_INLINE("2S3S", GameOnLength, 10, 3), BRIDGE_INLINE("2S3N", GameOnLength, 10, 3),
    BRIDGE_INLINE("2SPa", GameOnLength, 10, 3), BRIDGE_INLINE("3C3S", GameOnLength, 10, 3),
    BRIDGE_INLINE("3C3N", GameOnLength, 10, 3), BRIDGE_INLINE("3CPa", GameOnLength, 10, 3),
    BRIDGE_INLINE("3D3S", GameOnLength, 10, 3), BRIDGE_INLINE("3D3N", GameOnLength, 10, 3),
    BRIDGE_INLINE("3DPa", GameOnLength, 10, 3), BRIDGE_INLINE("2SPaPa", GameOnLength, 11, 3),
    BRIDGE_INLINE("3CPaPa", GameOnLength, 11, 3), BRIDGE_INLINE("3DPaPa", GameOnLength, 11, 3),
}));
static_assert(BridgeKeysUnique(kRoutes3H));
static_assert(kRoutes3H.size() == 15);
// Nine routes with 10 and three with 11 make the 12. The split itself is not checked, so a new key
// needs its first number chosen with care.
static_assert(BridgeCountRoutes(kRoutes3H, BridgeRouteCategory::Inline) == 12);
static_assert(BridgeCountRoutes(kRoutes3H, BridgeRouteCategory::Rule) == 3);
inline constexpr BridgeLineDispatcher kDispatch3H = {
    "DispatchLine_3H", {BridgeLine("3H"), BridgeLine("Pa3H")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_3H) || (bsaycpaias.m_uLineCode == LINE_Pa3H)",
    false, {"DispatchLine_3H", kRoutes3H.data(), kRoutes3H.size()}, "one-bid"};

// A double is the one call straight over our 3S that has a key. The use of 10 and 11 carries over
// from the hearts table, with 4 as the second number. 3C and 3H occur only with two passes, so
// 3HPaPa has a route while 3HPa matches no entry.
inline constexpr auto kRoutes3S = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_VS("3S", "Db"), BRIDGE_INLINE("3D3N", GameOnLength, 10, 4),
    BRIDGE_INLINE("3DPa", GameOnLength, 10, 4), BRIDGE_INLINE("3CPaPa", GameOnLength, 11, 4),
    BRIDGE_INLINE("3DPaPa", GameOnLength, 11, 4), BRIDGE_INLINE("3HPaPa", GameOnLength, 11, 4),
}));
static_assert(BridgeKeysUnique(kRoutes3S));
static_assert(kRoutes3S.size() == 6);
static_assert(BridgeCountRoutes(kRoutes3S, BridgeRouteCategory::Inline) == 5);
static_assert(BridgeCountRoutes(kRoutes3S, BridgeRouteCategory::Rule) == 1);
// As in the other dispatchers here, the bool is false and the last string is one-bid. A block
// copied from the 1N pairs needs both changed along with its names and its table.
inline constexpr BridgeLineDispatcher kDispatch3S = {
    "DispatchLine_3S", {BridgeLine("3S"), BridgeLine("Pa3S")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_3S) || (bsaycpaias.m_uLineCode == LINE_Pa3S)",
    false, {"DispatchLine_3S", kRoutes3S.data(), kRoutes3S.size()}, "one-bid"};

}  // namespace bridge_routes_one_bid
