// Contested auctions after two own calls that begin 2N or at the three level.
#pragma once
#include "games/bridge/bidding/BridgeDispatch.h"

namespace bridge_routes_higher_pairs {

// Builds constant route tables for own lines that start with 2N or a three-level bid, and wraps
// each in a dispatcher that also covers the same line after one leading pass. A key spells the
// other side's calls while the dispatcher fixes the own calls, so a key has meaning only next to
// its line. The filled tables, for 2N followed by 3C, 3D, 3H or 3S, hold pass routes; the
// remaining tables have no rows. The checks run at compile time, and each table must stand before
// the dispatcher that points into it.
inline constexpr std::array<BridgeRouteEntry, 0> kRoutes2NDb{};
// The length is written twice, in the array type and here, so a first route means changing both.
// std::to_array, which builds the filled tables, cannot take an empty list, while a zero-length
// std::array can stand for one.
static_assert(kRoutes2NDb.size() == 0);
// data() on a zero-length array gives a pointer that must not be read; the size of 0 next to it
// tells a reader of the table to stop before the first row. For the double to be legal, the other
// side must have bid at least 3C over 2N.
inline constexpr BridgeLineDispatcher kDispatch2NDb = {
    "DispatchLine_2NDb", {BridgeLine("2NDb"), BridgeLine("Pa2NDb")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2NDb) || (bsaycpaias.m_uLineCode == LINE_Pa2NDb)",
    true, {"DispatchLine_2NDb", kRoutes2NDb.data(), kRoutes2NDb.size()}, "two-notrump-pairs"};

// Exactly one opposing call falls between two successive own calls, and a redouble needs an
// opposing double to answer. The call between 2N and Rd is therefore always Db.
inline constexpr std::array<BridgeRouteEntry, 0> kRoutes2NRd{};
static_assert(kRoutes2NRd.size() == 0);
// The table pointer refers to an inline constexpr array, which is one object for the whole
// program, so it stays valid for as long as the program runs and is the same in each source file
// that includes this header.
inline constexpr BridgeLineDispatcher kDispatch2NRd = {
    "DispatchLine_2NRd", {BridgeLine("2NRd"), BridgeLine("Pa2NRd")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2NRd) || (bsaycpaias.m_uLineCode == LINE_Pa2NRd)",
    true, {"DispatchLine_2NRd", kRoutes2NRd.data(), kRoutes2NRd.size()}, "two-notrump-pairs"};

// No bid fits between 2N and 3C, so the opposing call there is Db or Pa. The key 1DDb3D stands for
// the auction 1D, 2N, Db, 3C, 3D. A key of four calls needs an own pass in front: 1DPaDb3D is 1D,
// Pa, Pa, 2N, Db, 3C, 3D, which is the line Pa2N3C.
inline constexpr auto kRoutes2N3C = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_PASS("1DDb3D"), BRIDGE_PASS("1DDb3H"), BRIDGE_PASS("1DDbDb"), BRIDGE_PASS("1DDbPa"),
    BRIDGE_PASS("1DPa3D"), BRIDGE_PASS("1DPa3H"), BRIDGE_PASS("1DPaDb"), BRIDGE_PASS("1DPaDb3D"),
    BRIDGE_PASS("1DPaDb3H"), BRIDGE_PASS("1DPaDbDb"), BRIDGE_PASS("1DPaDbPa"), BRIDGE_PASS("1DPaPa"),
    BRIDGE_PASS("1DPaPa3D"), BRIDGE_PASS("1DPaPa3H"), BRIDGE_PASS("1DPaPaDb"), BRIDGE_PASS("1DPaPaPa"),
    BRIDGE_PASS("1HDb3D"), BRIDGE_PASS("1HDb3H"), BRIDGE_PASS("1HDbDb"), BRIDGE_PASS("1HDbPa"),
    BRIDGE_PASS("1HPa3D"), BRIDGE_PASS("1HPa3H"), BRIDGE_PASS("1HPaDb"), BRIDGE_PASS("1HPaDb3D"),
    BRIDGE_PASS("1HPaDb3H"), BRIDGE_PASS("1HPaDbDb"), BRIDGE_PASS("1HPaDbPa"), BRIDGE_PASS("1HPaPa"),
    BRIDGE_PASS("1HPaPa3D"), BRIDGE_PASS("1HPaPa3H"), BRIDGE_PASS("1HPaPaDb"), BRIDGE_PASS("1HPaPaPa"),
    BRIDGE_PASS("1SDb3D"), BRIDGE_PASS("1SDb3H"), BRIDGE_PASS("1SDbDb"), BRIDGE_PASS("1SDbPa"),
    BRIDGE_PASS("1SPa3D"), BRIDGE_PASS("1SPa3H"), BRIDGE_PASS("1SPaDb"), BRIDGE_PASS("1SPaDb3D"),
    BRIDGE_PASS("1SPaDb3H"), BRIDGE_PASS("1SPaDbDb"), BRIDGE_PASS("1SPaDbPa"), BRIDGE_PASS("1SPaPa"),
    BRIDGE_PASS("1SPaPa3D"), BRIDGE_PASS("1SPaPa3H"), BRIDGE_PASS("1SPaPaDb"), BRIDGE_PASS("1SPaPaPa"),
    BRIDGE_PASS("1NPa3D"), BRIDGE_PASS("1NPa3H"), BRIDGE_PASS("1NPaDb"), BRIDGE_PASS("1NPaPa"),
    BRIDGE_PASS("1NPaPa3D"), BRIDGE_PASS("1NPaPa3H"), BRIDGE_PASS("1NPaPaDb"), BRIDGE_PASS("1NPaPaPa"),
    BRIDGE_PASS("2DPa3D"), BRIDGE_PASS("2DPaPa"), BRIDGE_PASS("2DPaPaPa"), BRIDGE_PASS("2HPa3H"),
    BRIDGE_PASS("2HPaPa"), BRIDGE_PASS("2HPaPaPa"), BRIDGE_PASS("2SPa3S"), BRIDGE_PASS("2SPaPa"),
    BRIDGE_PASS("2SPaPaPa"),
}));
// A key entered twice stops the build here, so a lookup never has to choose between two rows for
// one auction.
static_assert(BridgeKeysUnique(kRoutes2N3C));
// The sum is 16 keys after each of 1D, 1H and 1S, which makes 48, then 8 after 1N and 3 after each
// of 2D, 2H and 2S. A lost or added row changes the total and fails the build.
static_assert(kRoutes2N3C.size() == 65);
// The count equals the table size, so each row is of the pass category. Turning one row into
// another kind of route fails here even though the size stays 65.
static_assert(BridgeCountRoutes(kRoutes2N3C, BridgeRouteCategory::Pass) == 65);
// The 2 is the number of entries in the line list before it. The condition is plain text that the
// compiler does not compare with that list, so a change to the lines has to be made in both
// places.
inline constexpr BridgeLineDispatcher kDispatch2N3C = {
    "DispatchLine_2N3C", {BridgeLine("2N3C"), BridgeLine("Pa2N3C")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2N3C) || (bsaycpaias.m_uLineCode == LINE_Pa2N3C)",
    true, {"DispatchLine_2N3C", kRoutes2N3C.data(), kRoutes2N3C.size()}, "two-notrump-pairs"};

// One bid, 3C, now fits between the two own calls, so keys such as 1C3C3H appear beside those with
// Db or Pa. That one reads 1C, 2N, 3C, 3D, 3H.
inline constexpr auto kRoutes2N3D = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_PASS("1C3C3H"), BRIDGE_PASS("1C3CDb"), BRIDGE_PASS("1C3CPa"), BRIDGE_PASS("1CDb3H"),
    BRIDGE_PASS("1CDbDb"), BRIDGE_PASS("1CDbPa"), BRIDGE_PASS("1CPa3H"), BRIDGE_PASS("1CPaDb"),
    BRIDGE_PASS("1CPaDb3H"), BRIDGE_PASS("1CPaDbDb"), BRIDGE_PASS("1CPaDbPa"), BRIDGE_PASS("1CPaPa"),
    BRIDGE_PASS("1CPaPa3H"), BRIDGE_PASS("1CPaPaDb"), BRIDGE_PASS("1CPaPaPa"), BRIDGE_PASS("1D3C3H"),
    BRIDGE_PASS("1D3CDb"), BRIDGE_PASS("1D3CPa"), BRIDGE_PASS("1DDb3H"), BRIDGE_PASS("1DDbDb"),
    BRIDGE_PASS("1DDbPa"), BRIDGE_PASS("1DPa3H"), BRIDGE_PASS("1DPaDb"), BRIDGE_PASS("1DPaDb3H"),
    BRIDGE_PASS("1DPaDbDb"), BRIDGE_PASS("1DPaDbPa"), BRIDGE_PASS("1DPaPa"), BRIDGE_PASS("1DPaPa3H"),
    BRIDGE_PASS("1DPaPaDb"), BRIDGE_PASS("1DPaPaPa"), BRIDGE_PASS("1H3C3H"), BRIDGE_PASS("1H3CDb"),
    BRIDGE_PASS("1H3CPa"), BRIDGE_PASS("1HDb3H"), BRIDGE_PASS("1HDbDb"), BRIDGE_PASS("1HDbPa"),
    BRIDGE_PASS("1HPa3H"), BRIDGE_PASS("1HPaDb"), BRIDGE_PASS("1HPaDb3H"), BRIDGE_PASS("1HPaDbDb"),
    BRIDGE_PASS("1HPaDbPa"), BRIDGE_PASS("1HPaPa"), BRIDGE_PASS("1HPaPa3H"), BRIDGE_PASS("1HPaPaDb"),
    BRIDGE_PASS("1HPaPaPa"), BRIDGE_PASS("1S3C3H"), BRIDGE_PASS("1S3CDb"), BRIDGE_PASS("1S3CPa"),
    BRIDGE_PASS("1SDb3H"), BRIDGE_PASS("1SDbDb"), BRIDGE_PASS("1SDbPa"), BRIDGE_PASS("1SPa3H"),
    BRIDGE_PASS("1SPaDb"), BRIDGE_PASS("1SPaDb3H"), BRIDGE_PASS("1SPaDbDb"), BRIDGE_PASS("1SPaDbPa"),
    BRIDGE_PASS("1SPaPa"), BRIDGE_PASS("1SPaPa3H"), BRIDGE_PASS("1SPaPaDb"), BRIDGE_PASS("1SPaPaPa"),
    BRIDGE_PASS("1N3C4H"), BRIDGE_PASS("1N3CDb"), BRIDGE_PASS("1N3CPa"), BRIDGE_PASS("1NPa3H"),
    BRIDGE_PASS("1NPaDb"), BRIDGE_PASS("1NPaPa"), BRIDGE_PASS("1NPaPa3H"), BRIDGE_PASS("1NPaPaDb"),
    BRIDGE_PASS("1NPaPaPa"), BRIDGE_PASS("2HPa3H"), BRIDGE_PASS("2HPaPa"), BRIDGE_PASS("2HPaPaPa"),
    BRIDGE_PASS("2SPa3S"), BRIDGE_PASS("2SPaPa"), BRIDGE_PASS("2SPaPaPa"),
}));
static_assert(BridgeKeysUnique(kRoutes2N3D));
// Each of the four one-level suit openings has 15 keys, which makes 60; 1N adds 9, and 2H and 2S
// add 3 each, giving 75.
static_assert(kRoutes2N3D.size() == 75);
static_assert(BridgeCountRoutes(kRoutes2N3D, BridgeRouteCategory::Pass) == 75);
// Both lines share one table because the keys leave out own calls. The plain line and its twin
// with a leading pass therefore cannot be given different routes for the same key here.
inline constexpr BridgeLineDispatcher kDispatch2N3D = {
    "DispatchLine_2N3D", {BridgeLine("2N3D"), BridgeLine("Pa2N3D")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2N3D) || (bsaycpaias.m_uLineCode == LINE_Pa2N3D)",
    true, {"DispatchLine_2N3D", kRoutes2N3D.data(), kRoutes2N3D.size()}, "two-notrump-pairs"};

// Both 3C and 3D fit between 2N and 3H. The key 2SPaPa3S shows the balancing case: 2S, Pa, Pa, 2N,
// Pa, 3H, 3S, where the own side passed before it bid 2N.
inline constexpr auto kRoutes2N3H = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_PASS("1C3CDb"), BRIDGE_PASS("1C3CPa"), BRIDGE_PASS("1C3DDb"), BRIDGE_PASS("1C3DPa"),
    BRIDGE_PASS("1CDbDb"), BRIDGE_PASS("1CDbPa"), BRIDGE_PASS("1CPaDb"), BRIDGE_PASS("1CPaDbDb"),
    BRIDGE_PASS("1CPaDbPa"), BRIDGE_PASS("1CPaPa"), BRIDGE_PASS("1CPaPaDb"), BRIDGE_PASS("1CPaPaPa"),
    BRIDGE_PASS("1D3CDb"), BRIDGE_PASS("1D3CPa"), BRIDGE_PASS("1D3DDb"), BRIDGE_PASS("1D3DPa"),
    BRIDGE_PASS("1DDbDb"), BRIDGE_PASS("1DDbPa"), BRIDGE_PASS("1DPaDb"), BRIDGE_PASS("1DPaDbDb"),
    BRIDGE_PASS("1DPaDbPa"), BRIDGE_PASS("1DPaPa"), BRIDGE_PASS("1DPaPaDb"), BRIDGE_PASS("1DPaPaPa"),
    BRIDGE_PASS("1H3CDb"), BRIDGE_PASS("1H3CPa"), BRIDGE_PASS("1H3DDb"), BRIDGE_PASS("1H3DPa"),
    BRIDGE_PASS("1HDbDb"), BRIDGE_PASS("1HDbPa"), BRIDGE_PASS("1HPaDb"), BRIDGE_PASS("1HPaDbDb"),
    BRIDGE_PASS("1HPaDbPa"), BRIDGE_PASS("1HPaPa"), BRIDGE_PASS("1HPaPaDb"), BRIDGE_PASS("1HPaPaPa"),
    BRIDGE_PASS("1S3CDb"), BRIDGE_PASS("1S3CPa"), BRIDGE_PASS("1S3DDb"), BRIDGE_PASS("1S3DPa"),
    BRIDGE_PASS("1SDbDb"), BRIDGE_PASS("1SDbPa"), BRIDGE_PASS("1SPaDb"), BRIDGE_PASS("1SPaDbDb"),
    BRIDGE_PASS("1SPaDbPa"), BRIDGE_PASS("1SPaPa"), BRIDGE_PASS("1SPaPaDb"), BRIDGE_PASS("1SPaPaPa"),
    BRIDGE_PASS("1N3CDb"), BRIDGE_PASS("1N3CPa"), BRIDGE_PASS("1N3DDb"), BRIDGE_PASS("1N3DPa"),
    BRIDGE_PASS("1NPaDb"), BRIDGE_PASS("1NPaPa"), BRIDGE_PASS("1NPaPaDb"), BRIDGE_PASS("1NPaPaPa"),
    BRIDGE_PASS("2D3CPa"), BRIDGE_PASS("2D3DPa"), BRIDGE_PASS("2DPaPa"), BRIDGE_PASS("2DPaPaPa"),
    BRIDGE_PASS("2S3C3S"), BRIDGE_PASS("2S3CPa"), BRIDGE_PASS("2S3DPa"), BRIDGE_PASS("2SPa3S"),
    BRIDGE_PASS("2SPaPa"), BRIDGE_PASS("2SPaPa3S"), BRIDGE_PASS("2SPaPaPa"),
}));
static_assert(BridgeKeysUnique(kRoutes2N3H));
// The four one-level suits give 12 keys each, so 48; 1N gives 8, 2D gives 4 and 2S gives 7, which
// adds up to 67.
static_assert(kRoutes2N3H.size() == 67);
static_assert(BridgeCountRoutes(kRoutes2N3H, BridgeRouteCategory::Pass) == 67);
// The name is given twice, once for the dispatcher and once for its table, and both match the
// member that runs it. Renaming a line means changing the two together.
inline constexpr BridgeLineDispatcher kDispatch2N3H = {
    "DispatchLine_2N3H", {BridgeLine("2N3H"), BridgeLine("Pa2N3H")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2N3H) || (bsaycpaias.m_uLineCode == LINE_Pa2N3H)",
    true, {"DispatchLine_2N3H", kRoutes2N3H.data(), kRoutes2N3H.size()}, "two-notrump-pairs"};

// The opposing call between 2N and 3S can be 3C, 3D or 3H as well as Db or Pa. For example, 1D3HDb
// reads 1D, 2N, 3H, 3S, Db.
inline constexpr auto kRoutes2N3S = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_PASS("1C3DDb"), BRIDGE_PASS("1C3DPa"), BRIDGE_PASS("1C3HDb"), BRIDGE_PASS("1C3HPa"),
    BRIDGE_PASS("1CDbDb"), BRIDGE_PASS("1CDbPa"), BRIDGE_PASS("1CPaDb"), BRIDGE_PASS("1CPaDbDb"),
    BRIDGE_PASS("1CPaDbPa"), BRIDGE_PASS("1CPaPa"), BRIDGE_PASS("1CPaPaDb"), BRIDGE_PASS("1CPaPaPa"),
    BRIDGE_PASS("1D3CDb"), BRIDGE_PASS("1D3CPa"), BRIDGE_PASS("1D3DDb"), BRIDGE_PASS("1D3DPa"),
    BRIDGE_PASS("1D3HDb"), BRIDGE_PASS("1D3HPa"), BRIDGE_PASS("1DDbDb"), BRIDGE_PASS("1DDbPa"),
    BRIDGE_PASS("1DPaDb"), BRIDGE_PASS("1DPaDbDb"), BRIDGE_PASS("1DPaDbPa"), BRIDGE_PASS("1DPaPa"),
    BRIDGE_PASS("1DPaPaDb"), BRIDGE_PASS("1DPaPaPa"), BRIDGE_PASS("1H3CDb"), BRIDGE_PASS("1H3CPa"),
    BRIDGE_PASS("1H3DDb"), BRIDGE_PASS("1H3DPa"), BRIDGE_PASS("1H3HDb"), BRIDGE_PASS("1H3HPa"),
    BRIDGE_PASS("1HDbDb"), BRIDGE_PASS("1HDbPa"), BRIDGE_PASS("1HPaDb"), BRIDGE_PASS("1HPaDbDb"),
    BRIDGE_PASS("1HPaDbPa"), BRIDGE_PASS("1HPaPa"), BRIDGE_PASS("1HPaPaDb"), BRIDGE_PASS("1HPaPaPa"),
    BRIDGE_PASS("1S3CDb"), BRIDGE_PASS("1S3CPa"), BRIDGE_PASS("1S3DDb"), BRIDGE_PASS("1S3DPa"),
    BRIDGE_PASS("1S3HDb"), BRIDGE_PASS("1S3HPa"), BRIDGE_PASS("1SDbDb"), BRIDGE_PASS("1SDbPa"),
    BRIDGE_PASS("1SPaDb"), BRIDGE_PASS("1SPaDbDb"), BRIDGE_PASS("1SPaDbPa"), BRIDGE_PASS("1SPaPa"),
    BRIDGE_PASS("1SPaPaDb"), BRIDGE_PASS("1SPaPaPa"), BRIDGE_PASS("1N3CDb"), BRIDGE_PASS("1N3CPa"),
    BRIDGE_PASS("1N3DDb"), BRIDGE_PASS("1N3DPa"), BRIDGE_PASS("1N3HDb"), BRIDGE_PASS("1N3HPa"),
    BRIDGE_PASS("1NPaDb"), BRIDGE_PASS("1NPaPa"), BRIDGE_PASS("1NPaPaDb"), BRIDGE_PASS("1NPaPaPa"),
    BRIDGE_PASS("2D3CPa"), BRIDGE_PASS("2D3DPa"), BRIDGE_PASS("2DPaPa"), BRIDGE_PASS("2H3CPa"),
    BRIDGE_PASS("2H3DPa"), BRIDGE_PASS("2H3HPa"), BRIDGE_PASS("2HPaPa"),
}));
static_assert(BridgeKeysUnique(kRoutes2N3S));
// 1C has 12 keys, as none of them begins 1C3C, while 1D, 1H and 1S have 14 each. That makes 54,
// and 10 after 1N, 3 after 2D and 4 after 2H bring it to 71.
static_assert(kRoutes2N3S.size() == 71);
static_assert(BridgeCountRoutes(kRoutes2N3S, BridgeRouteCategory::Pass) == 71);
inline constexpr BridgeLineDispatcher kDispatch2N3S = {
    "DispatchLine_2N3S", {BridgeLine("2N3S"), BridgeLine("Pa2N3S")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2N3S) || (bsaycpaias.m_uLineCode == LINE_Pa2N3S)",
    true, {"DispatchLine_2N3S", kRoutes2N3S.data(), kRoutes2N3S.size()}, "two-notrump-pairs"};

// Over an own 3C the double can only follow an opposing bid of 3D or higher.
inline constexpr std::array<BridgeRouteEntry, 0> kRoutes3CDb{};
static_assert(kRoutes3CDb.size() == 0);
// The group label changes from here on to the three-level one, although the layout of the entries
// is the same as for 2N.
inline constexpr BridgeLineDispatcher kDispatch3CDb = {
    "DispatchLine_3CDb", {BridgeLine("3CDb"), BridgeLine("Pa3CDb")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_3CDb) || (bsaycpaias.m_uLineCode == LINE_Pa3CDb)",
    true, {"DispatchLine_3CDb", kRoutes3CDb.data(), kRoutes3CDb.size()}, "three-level-pairs"};

inline constexpr std::array<BridgeRouteEntry, 0> kRoutes3CRd{};
static_assert(kRoutes3CRd.size() == 0);
inline constexpr BridgeLineDispatcher kDispatch3CRd = {
    "DispatchLine_3CRd", {BridgeLine("3CRd"), BridgeLine("Pa3CRd")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_3CRd) || (bsaycpaias.m_uLineCode == LINE_Pa3CRd)",
    true, {"DispatchLine_3CRd", kRoutes3CRd.data(), kRoutes3CRd.size()}, "three-level-pairs"};

// Nothing fits between 3C and 3D, so the other side passed or doubled in between.
inline constexpr std::array<BridgeRouteEntry, 0> kRoutes3C3D{};
static_assert(kRoutes3C3D.size() == 0);
inline constexpr BridgeLineDispatcher kDispatch3C3D = {
    "DispatchLine_3C3D", {BridgeLine("3C3D"), BridgeLine("Pa3C3D")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_3C3D) || (bsaycpaias.m_uLineCode == LINE_Pa3C3D)",
    true, {"DispatchLine_3C3D", kRoutes3C3D.data(), kRoutes3C3D.size()}, "three-level-pairs"};

inline constexpr std::array<BridgeRouteEntry, 0> kRoutes3C3H{};
static_assert(kRoutes3C3H.size() == 0);
inline constexpr BridgeLineDispatcher kDispatch3C3H = {
    "DispatchLine_3C3H", {BridgeLine("3C3H"), BridgeLine("Pa3C3H")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_3C3H) || (bsaycpaias.m_uLineCode == LINE_Pa3C3H)",
    true, {"DispatchLine_3C3H", kRoutes3C3H.data(), kRoutes3C3H.size()}, "three-level-pairs"};

// A three-level own bid can be followed only by a higher one, so the bids that can come next
// shrink from three after 3C to two after 3D and one after 3H.
inline constexpr std::array<BridgeRouteEntry, 0> kRoutes3C3S{};
static_assert(kRoutes3C3S.size() == 0);
inline constexpr BridgeLineDispatcher kDispatch3C3S = {
    "DispatchLine_3C3S", {BridgeLine("3C3S"), BridgeLine("Pa3C3S")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_3C3S) || (bsaycpaias.m_uLineCode == LINE_Pa3C3S)",
    true, {"DispatchLine_3C3S", kRoutes3C3S.data(), kRoutes3C3S.size()}, "three-level-pairs"};

inline constexpr std::array<BridgeRouteEntry, 0> kRoutes3DDb{};
static_assert(kRoutes3DDb.size() == 0);
inline constexpr BridgeLineDispatcher kDispatch3DDb = {
    "DispatchLine_3DDb", {BridgeLine("3DDb"), BridgeLine("Pa3DDb")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_3DDb) || (bsaycpaias.m_uLineCode == LINE_Pa3DDb)",
    true, {"DispatchLine_3DDb", kRoutes3DDb.data(), kRoutes3DDb.size()}, "three-level-pairs"};

// The redouble answers a double made directly over 3D; an opposing bid there would leave nothing
// to redouble.
inline constexpr std::array<BridgeRouteEntry, 0> kRoutes3DRd{};
static_assert(kRoutes3DRd.size() == 0);
inline constexpr BridgeLineDispatcher kDispatch3DRd = {
    "DispatchLine_3DRd", {BridgeLine("3DRd"), BridgeLine("Pa3DRd")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_3DRd) || (bsaycpaias.m_uLineCode == LINE_Pa3DRd)",
    true, {"DispatchLine_3DRd", kRoutes3DRd.data(), kRoutes3DRd.size()}, "three-level-pairs"};

inline constexpr std::array<BridgeRouteEntry, 0> kRoutes3D3H{};
static_assert(kRoutes3D3H.size() == 0);
inline constexpr BridgeLineDispatcher kDispatch3D3H = {
    "DispatchLine_3D3H", {BridgeLine("3D3H"), BridgeLine("Pa3D3H")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_3D3H) || (bsaycpaias.m_uLineCode == LINE_Pa3D3H)",
    true, {"DispatchLine_3D3H", kRoutes3D3H.data(), kRoutes3D3H.size()}, "three-level-pairs"};

// An opposing 3H may lie between these two calls, which the own line does not record.
inline constexpr std::array<BridgeRouteEntry, 0> kRoutes3D3S{};
static_assert(kRoutes3D3S.size() == 0);
inline constexpr BridgeLineDispatcher kDispatch3D3S = {
    "DispatchLine_3D3S", {BridgeLine("3D3S"), BridgeLine("Pa3D3S")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_3D3S) || (bsaycpaias.m_uLineCode == LINE_Pa3D3S)",
    true, {"DispatchLine_3D3S", kRoutes3D3S.data(), kRoutes3D3S.size()}, "three-level-pairs"};

inline constexpr std::array<BridgeRouteEntry, 0> kRoutes3HDb{};
static_assert(kRoutes3HDb.size() == 0);
inline constexpr BridgeLineDispatcher kDispatch3HDb = {
    "DispatchLine_3HDb", {BridgeLine("3HDb"), BridgeLine("Pa3HDb")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_3HDb) || (bsaycpaias.m_uLineCode == LINE_Pa3HDb)",
    true, {"DispatchLine_3HDb", kRoutes3HDb.data(), kRoutes3HDb.size()}, "three-level-pairs"};

inline constexpr std::array<BridgeRouteEntry, 0> kRoutes3HRd{};
static_assert(kRoutes3HRd.size() == 0);
inline constexpr BridgeLineDispatcher kDispatch3HRd = {
    "DispatchLine_3HRd", {BridgeLine("3HRd"), BridgeLine("Pa3HRd")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_3HRd) || (bsaycpaias.m_uLineCode == LINE_Pa3HRd)",
    true, {"DispatchLine_3HRd", kRoutes3HRd.data(), kRoutes3HRd.size()}, "three-level-pairs"};

// This is the last pair of two suit bids, as after 3S no suit is left at the three level.
inline constexpr std::array<BridgeRouteEntry, 0> kRoutes3H3S{};
static_assert(kRoutes3H3S.size() == 0);
inline constexpr BridgeLineDispatcher kDispatch3H3S = {
    "DispatchLine_3H3S", {BridgeLine("3H3S"), BridgeLine("Pa3H3S")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_3H3S) || (bsaycpaias.m_uLineCode == LINE_Pa3H3S)",
    true, {"DispatchLine_3H3S", kRoutes3H3S.data(), kRoutes3H3S.size()}, "three-level-pairs"};

// The cheapest opposing bid that this double can follow is 3N.
inline constexpr std::array<BridgeRouteEntry, 0> kRoutes3SDb{};
static_assert(kRoutes3SDb.size() == 0);
inline constexpr BridgeLineDispatcher kDispatch3SDb = {
    "DispatchLine_3SDb", {BridgeLine("3SDb"), BridgeLine("Pa3SDb")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_3SDb) || (bsaycpaias.m_uLineCode == LINE_Pa3SDb)",
    true, {"DispatchLine_3SDb", kRoutes3SDb.data(), kRoutes3SDb.size()}, "three-level-pairs"};

// The size of 0 must be changed along with the array type once a route is added, as in the other
// tables without rows.
inline constexpr std::array<BridgeRouteEntry, 0> kRoutes3SRd{};
static_assert(kRoutes3SRd.size() == 0);
inline constexpr BridgeLineDispatcher kDispatch3SRd = {
    "DispatchLine_3SRd", {BridgeLine("3SRd"), BridgeLine("Pa3SRd")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_3SRd) || (bsaycpaias.m_uLineCode == LINE_Pa3SRd)",
    true, {"DispatchLine_3SRd", kRoutes3SRd.data(), kRoutes3SRd.size()}, "three-level-pairs"};

}  // namespace bridge_routes_higher_pairs
