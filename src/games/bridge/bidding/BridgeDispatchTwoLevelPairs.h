// Contested auctions after two own calls that begin with a two-level suit bid.
#pragma once
#include "games/bridge/bidding/BridgeDispatch.h"

namespace bridge_routes_two_level_pairs {

// An empty table needs its type and zero length spelled out, because std::to_array cannot deduce a
// length from an empty brace list. To give this line its first route, replace the declaration with
// the BridgeJoinRoutes form used by the filled tables below.
inline constexpr std::array<BridgeRouteEntry, 0> kRoutes2CDb{};
// Pins the line as deliberately routeless, so adding an entry stops the build until this count is
// changed as well.
static_assert(kRoutes2CDb.size() == 0);
// The key list holds the line code plain and with a leading Pa, and the 2 matches those two
// entries. The condition is a string literal, so the compiler does not check it against the
// BridgeLine pair; edit both together. The record in the inner braces points into the array above
// and owns nothing. For a zero-length std::array the value of data() is unspecified, so a reader
// must go by the size of 0 and never dereference the pointer.
inline constexpr BridgeLineDispatcher kDispatch2CDb = {
    "DispatchLine_2CDb", {BridgeLine("2CDb"), BridgeLine("Pa2CDb")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2CDb) || (bsaycpaias.m_uLineCode == LINE_Pa2CDb)",
    true, {"DispatchLine_2CDb", kRoutes2CDb.data(), kRoutes2CDb.size()}, "two-level-pairs"};

// A separate empty array, not an alias of kRoutes2CDb, so routes can be added to 2CRd without
// touching any other line.
inline constexpr std::array<BridgeRouteEntry, 0> kRoutes2CRd{};
static_assert(kRoutes2CRd.size() == 0);
inline constexpr BridgeLineDispatcher kDispatch2CRd = {
    "DispatchLine_2CRd", {BridgeLine("2CRd"), BridgeLine("Pa2CRd")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2CRd) || (bsaycpaias.m_uLineCode == LINE_Pa2CRd)",
    true, {"DispatchLine_2CRd", kRoutes2CRd.data(), kRoutes2CRd.size()}, "two-level-pairs"};

// 2C3D is a pair of bids with no routes, unlike its neighbours 2C3C with 50 and 2C3H with 15. Rows
// copied from either would need their middle bids checked against this pair's range.
inline constexpr std::array<BridgeRouteEntry, 0> kRoutes2C3D{};
static_assert(kRoutes2C3D.size() == 0);
// Although the table is empty, the line still has a full dispatcher with both codes, so it is
// declared here rather than being absent.
inline constexpr BridgeLineDispatcher kDispatch2C3D = {
    "DispatchLine_2C3D", {BridgeLine("2C3D"), BridgeLine("Pa2C3D")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2C3D) || (bsaycpaias.m_uLineCode == LINE_Pa2C3D)",
    true, {"DispatchLine_2C3D", kRoutes2C3D.data(), kRoutes2C3D.size()}, "two-level-pairs"};

inline constexpr std::array<BridgeRouteEntry, 0> kRoutes2DDb{};
static_assert(kRoutes2DDb.size() == 0);
// DispatchLine_2DDb appears twice, once for the dispatcher and once inside the table record.
// Nothing at compile time ties the two strings together, so rename them as a pair.
inline constexpr BridgeLineDispatcher kDispatch2DDb = {
    "DispatchLine_2DDb", {BridgeLine("2DDb"), BridgeLine("Pa2DDb")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2DDb) || (bsaycpaias.m_uLineCode == LINE_Pa2DDb)",
    true, {"DispatchLine_2DDb", kRoutes2DDb.data(), kRoutes2DDb.size()}, "two-level-pairs"};

inline constexpr std::array<BridgeRouteEntry, 0> kRoutes2DRd{};
static_assert(kRoutes2DRd.size() == 0);
// The pointer and the size are taken from the array separately. When copying a block, change both,
// since a pointer from one table with the size of another could read past the end.
inline constexpr BridgeLineDispatcher kDispatch2DRd = {
    "DispatchLine_2DRd", {BridgeLine("2DRd"), BridgeLine("Pa2DRd")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2DRd) || (bsaycpaias.m_uLineCode == LINE_Pa2DRd)",
    true, {"DispatchLine_2DRd", kRoutes2DRd.data(), kRoutes2DRd.size()}, "two-level-pairs"};

// The array has to stay at namespace scope and come before its dispatcher: a constexpr object may
// hold the address only of something with static storage duration, and the name must already be
// declared.
inline constexpr std::array<BridgeRouteEntry, 0> kRoutes2D3D{};
static_assert(kRoutes2D3D.size() == 0);
inline constexpr BridgeLineDispatcher kDispatch2D3D = {
    "DispatchLine_2D3D", {BridgeLine("2D3D"), BridgeLine("Pa2D3D")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2D3D) || (bsaycpaias.m_uLineCode == LINE_Pa2D3D)",
    true, {"DispatchLine_2D3D", kRoutes2D3D.data(), kRoutes2D3D.size()}, "two-level-pairs"};

// This is the last empty pair of two bids; the remaining empty tables are the Db and Rd lines for
// 2H and 2S.
inline constexpr std::array<BridgeRouteEntry, 0> kRoutes2D3S{};
static_assert(kRoutes2D3S.size() == 0);
inline constexpr BridgeLineDispatcher kDispatch2D3S = {
    "DispatchLine_2D3S", {BridgeLine("2D3S"), BridgeLine("Pa2D3S")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2D3S) || (bsaycpaias.m_uLineCode == LINE_Pa2D3S)",
    true, {"DispatchLine_2D3S", kRoutes2D3S.data(), kRoutes2D3S.size()}, "two-level-pairs"};

// Being inline, the table is one object shared by all translation units that include this header,
// so the pointer stored in the dispatcher is the same everywhere.
inline constexpr std::array<BridgeRouteEntry, 0> kRoutes2HDb{};
static_assert(kRoutes2HDb.size() == 0);
inline constexpr BridgeLineDispatcher kDispatch2HDb = {
    "DispatchLine_2HDb", {BridgeLine("2HDb"), BridgeLine("Pa2HDb")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2HDb) || (bsaycpaias.m_uLineCode == LINE_Pa2HDb)",
    true, {"DispatchLine_2HDb", kRoutes2HDb.data(), kRoutes2HDb.size()}, "two-level-pairs"};

inline constexpr std::array<BridgeRouteEntry, 0> kRoutes2HRd{};
static_assert(kRoutes2HRd.size() == 0);
// The leading-Pa form shares this table with the plain form, so a route added for 2HRd also
// applies to Pa2HRd.
inline constexpr BridgeLineDispatcher kDispatch2HRd = {
    "DispatchLine_2HRd", {BridgeLine("2HRd"), BridgeLine("Pa2HRd")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2HRd) || (bsaycpaias.m_uLineCode == LINE_Pa2HRd)",
    true, {"DispatchLine_2HRd", kRoutes2HRd.data(), kRoutes2HRd.size()}, "two-level-pairs"};

inline constexpr std::array<BridgeRouteEntry, 0> kRoutes2SDb{};
static_assert(kRoutes2SDb.size() == 0);
// The final text, two-level-pairs, is the same in all dispatchers of this header, so a copied
// block keeps it unchanged while the five other strings and both array references change.
inline constexpr BridgeLineDispatcher kDispatch2SDb = {
    "DispatchLine_2SDb", {BridgeLine("2SDb"), BridgeLine("Pa2SDb")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2SDb) || (bsaycpaias.m_uLineCode == LINE_Pa2SDb)",
    true, {"DispatchLine_2SDb", kRoutes2SDb.data(), kRoutes2SDb.size()}, "two-level-pairs"};

inline constexpr std::array<BridgeRouteEntry, 0> kRoutes2SRd{};
static_assert(kRoutes2SRd.size() == 0);
inline constexpr BridgeLineDispatcher kDispatch2SRd = {
    "DispatchLine_2SRd", {BridgeLine("2SRd"), BridgeLine("Pa2SRd")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2SRd) || (bsaycpaias.m_uLineCode == LINE_Pa2SRd)",
    true, {"DispatchLine_2SRd", kRoutes2SRd.data(), kRoutes2SRd.size()}, "two-level-pairs"};

// Keys read as the other side's calls, with the own calls slotted between them: 1HPaPa against
// 2C2D gives 1H 2C Pa 2D Pa. The four-call key 1HPaPaPa fits Pa2C2D, giving 1H Pa Pa 2C Pa 2D Pa.
// A key must not be treated as a prefix of a longer one: 1HPaDb goes to a rule, while 1HPaDbDb and
// 1HPaDbPa are Pass routes. There is no default row, so a key that is not listed, such as one
// starting with 1D, has no route here.
inline constexpr auto kRoutes2C2D = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_TO("1HPaDb", "RateLine_2C2D_Vs_1HPaAny"), BRIDGE_RULE_TO("1HPaPa", "RateLine_2C2D_Vs_1HPaAny"),
    BRIDGE_RULE_TO("1HPaPaDb", "RateLine_2C2D_Vs_1HPaAny"), BRIDGE_RULE_TO("1HPaPaPa", "RateLine_2C2D_Vs_1HPaAny"),
    BRIDGE_RULE_TO("1SPaDb", "RateLine_2C2D_Vs_1SPaAny"), BRIDGE_RULE_TO("1SPaPa", "RateLine_2C2D_Vs_1SPaAny"),
    BRIDGE_RULE_TO("1SPaPaDb", "RateLine_2C2D_Vs_1SPaAny"), BRIDGE_RULE_TO("1SPaPaPa", "RateLine_2C2D_Vs_1SPaAny"),
    BRIDGE_PASS("1CDbDb"), BRIDGE_PASS("1CDbPa"), BRIDGE_PASS("1CPaDb"), BRIDGE_PASS("1CPaPa"),
    BRIDGE_PASS("1HDbDb"), BRIDGE_PASS("1HDbPa"), BRIDGE_PASS("1HPaDbDb"), BRIDGE_PASS("1HPaDbPa"),
    BRIDGE_PASS("1SDbDb"), BRIDGE_PASS("1SDbPa"), BRIDGE_PASS("1SPaDbDb"), BRIDGE_PASS("1SPaDbPa"),
    BRIDGE_PASS("1NPaDb"), BRIDGE_PASS("1NPaPa"), BRIDGE_PASS("1NPaPaDb"), BRIDGE_PASS("1NPaPaPa"),
}));
// Guards against two rows with the same key, where the outcome would depend on which row a lookup
// met first.
static_assert(BridgeKeysUnique(kRoutes2C2D));
// std::to_array deduces the length from the rows, so this is the one place where the expected
// number is written down; a row lost or added in editing is caught here.
static_assert(kRoutes2C2D.size() == 24);
// The category counts catch a change that leaves the size alone, such as turning a Pass row into a
// rule. Here 16 Pass and 8 Rule make 24, which leaves no room for an Inline row.
static_assert(BridgeCountRoutes(kRoutes2C2D, BridgeRouteCategory::Pass) == 16);
static_assert(BridgeCountRoutes(kRoutes2C2D, BridgeRouteCategory::Rule) == 8);
// The stored size comes from the array, so adding rows needs no edit here; only the assertions
// above have to follow.
inline constexpr BridgeLineDispatcher kDispatch2C2D = {
    "DispatchLine_2C2D", {BridgeLine("2C2D"), BridgeLine("Pa2C2D")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2C2D) || (bsaycpaias.m_uLineCode == LINE_Pa2C2D)",
    true, {"DispatchLine_2C2D", kRoutes2C2D.data(), kRoutes2C2D.size()}, "two-level-pairs"};

// Nothing but 2D can appear as a middle bid, because it must outrank the own 2C and still be below
// the own 2H: 1D2DPa reads 1D 2C 2D 2H Pa. The last call matters too, since 1D2DPa leads to the 1D
// rule but 1D2DDb is a Pass route. Four 1D keys share one rule and four 1S keys share another, so
// changing either rule affects four auctions.
inline constexpr auto kRoutes2C2H = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_TO("1D2DPa", "RateLine_2C2H_Vs_1DAny"), BRIDGE_RULE_TO("1DPa2DPa", "RateLine_2C2H_Vs_1DAny"),
    BRIDGE_RULE_TO("1DPaPa", "RateLine_2C2H_Vs_1DAny"), BRIDGE_RULE_TO("1DPaPaPa", "RateLine_2C2H_Vs_1DAny"),
    BRIDGE_RULE_TO("1S2DPa", "RateLine_2C2H_Vs_1SAny"), BRIDGE_RULE_TO("1SPa2DPa", "RateLine_2C2H_Vs_1SAny"),
    BRIDGE_RULE_TO("1SPaPa", "RateLine_2C2H_Vs_1SAny"), BRIDGE_RULE_TO("1SPaPaPa", "RateLine_2C2H_Vs_1SAny"),
    BRIDGE_PASS("1C2DDb"), BRIDGE_PASS("1C2DPa"), BRIDGE_PASS("1CDbPa"), BRIDGE_PASS("1CPaDb"),
    BRIDGE_PASS("1CPaPa"), BRIDGE_PASS("1D2DDb"), BRIDGE_PASS("1DPaDb"), BRIDGE_PASS("1SDbDb"),
    BRIDGE_PASS("1SDbPa"), BRIDGE_PASS("1SPaDbDb"), BRIDGE_PASS("1SPaDbPa"), BRIDGE_PASS("1N2DDb"),
    BRIDGE_PASS("1N2DPa"), BRIDGE_PASS("1NPa2DDb"), BRIDGE_PASS("1NPa2DPa"), BRIDGE_PASS("1NPaDb"),
    BRIDGE_PASS("1NPaPa"), BRIDGE_PASS("1NPaPaDb"), BRIDGE_PASS("1NPaPaPa"),
}));
static_assert(BridgeKeysUnique(kRoutes2C2H));
static_assert(kRoutes2C2H.size() == 27);
// All 1C and 1N keys are among these 19, along with the 1D and 1S keys that contain Db.
static_assert(BridgeCountRoutes(kRoutes2C2H, BridgeRouteCategory::Pass) == 19);
static_assert(BridgeCountRoutes(kRoutes2C2H, BridgeRouteCategory::Rule) == 8);
inline constexpr BridgeLineDispatcher kDispatch2C2H = {
    "DispatchLine_2C2H", {BridgeLine("2C2H"), BridgeLine("Pa2C2H")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2C2H) || (bsaycpaias.m_uLineCode == LINE_Pa2C2H)",
    true, {"DispatchLine_2C2H", kRoutes2C2H.data(), kRoutes2C2H.size()}, "two-level-pairs"};

// One step more room than 2C2H: both 2D and 2H fit between 2C and 2S. The 1D and 1H groups have
// six rule keys each, made of the middle calls 2D, 2H and Pa in a three-call and a four-call form.
// For example, 1H2HPa and 1HPa2HPa both go to RateLine_2C2S_Vs_1HAny, so that rule cannot assume a
// fixed number of calls before the middle bid.
inline constexpr auto kRoutes2C2S = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_TO("1D2DPa", "RateLine_2C2S_Vs_1DAny"), BRIDGE_RULE_TO("1D2HPa", "RateLine_2C2S_Vs_1DAny"),
    BRIDGE_RULE_TO("1DPa2DPa", "RateLine_2C2S_Vs_1DAny"), BRIDGE_RULE_TO("1DPa2HPa", "RateLine_2C2S_Vs_1DAny"),
    BRIDGE_RULE_TO("1DPaPa", "RateLine_2C2S_Vs_1DAny"), BRIDGE_RULE_TO("1DPaPaPa", "RateLine_2C2S_Vs_1DAny"),
    BRIDGE_RULE_TO("1H2DPa", "RateLine_2C2S_Vs_1HAny"), BRIDGE_RULE_TO("1H2HPa", "RateLine_2C2S_Vs_1HAny"),
    BRIDGE_RULE_TO("1HPa2DPa", "RateLine_2C2S_Vs_1HAny"), BRIDGE_RULE_TO("1HPa2HPa", "RateLine_2C2S_Vs_1HAny"),
    BRIDGE_RULE_TO("1HPaPa", "RateLine_2C2S_Vs_1HAny"), BRIDGE_RULE_TO("1HPaPaPa", "RateLine_2C2S_Vs_1HAny"),
    BRIDGE_PASS("1C2DDb"), BRIDGE_PASS("1C2DPa"), BRIDGE_PASS("1C2HDb"), BRIDGE_PASS("1C2HPa"),
    BRIDGE_PASS("1CDbPa"), BRIDGE_PASS("1CPaDb"), BRIDGE_PASS("1CPaPa"), BRIDGE_PASS("1D2DDb"),
    BRIDGE_PASS("1D2HDb"), BRIDGE_PASS("1DPaDb"), BRIDGE_PASS("1HDbDb"), BRIDGE_PASS("1HDbPa"),
    BRIDGE_PASS("1HPaDbDb"), BRIDGE_PASS("1HPaDbPa"), BRIDGE_PASS("1N2DDb"), BRIDGE_PASS("1N2DPa"),
    BRIDGE_PASS("1N2HDb"), BRIDGE_PASS("1N2HPa"), BRIDGE_PASS("1NPa2DDb"), BRIDGE_PASS("1NPa2DPa"),
    BRIDGE_PASS("1NPa2HDb"), BRIDGE_PASS("1NPa2HPa"), BRIDGE_PASS("1NPaDb"), BRIDGE_PASS("1NPaPa"),
    BRIDGE_PASS("1NPaPaDb"), BRIDGE_PASS("1NPaPaPa"),
}));
static_assert(BridgeKeysUnique(kRoutes2C2S));
static_assert(kRoutes2C2S.size() == 38);
static_assert(BridgeCountRoutes(kRoutes2C2S, BridgeRouteCategory::Pass) == 26);
// Twelve routes but two distinct targets, six keys for each.
static_assert(BridgeCountRoutes(kRoutes2C2S, BridgeRouteCategory::Rule) == 12);
inline constexpr BridgeLineDispatcher kDispatch2C2S = {
    "DispatchLine_2C2S", {BridgeLine("2C2S"), BridgeLine("Pa2C2S")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2C2S) || (bsaycpaias.m_uLineCode == LINE_Pa2C2S)",
    true, {"DispatchLine_2C2S", kRoutes2C2S.data(), kRoutes2C2S.size()}, "two-level-pairs"};

// Unlike the suit lines above, which send a whole opening to one Any rule, this line separates
// rules by the middle call as well. The RULE_VS rows use three-call keys. The RULE_TO rows send a
// four-call key to the target named after the same key with one Pa removed: 1DPaDbPa goes to
// RateLine_2C2N_Vs_1DDbPa, and 1SPa2HPa to RateLine_2C2N_Vs_1S2HPa. Renaming one of those rules
// therefore means updating both kinds of row.
inline constexpr auto kRoutes2C2N = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_VS("2C2N", "1DPaPa"), BRIDGE_RULE_VS("2C2N", "1DDbPa"), BRIDGE_RULE_VS("2C2N", "1D2DPa"),
    BRIDGE_RULE_VS("2C2N", "1D2HPa"), BRIDGE_RULE_VS("2C2N", "1D2SPa"), BRIDGE_RULE_VS("2C2N", "1HPaPa"),
    BRIDGE_RULE_VS("2C2N", "1HDbPa"), BRIDGE_RULE_VS("2C2N", "1H2DPa"), BRIDGE_RULE_VS("2C2N", "1H2HPa"),
    BRIDGE_RULE_VS("2C2N", "1H2SPa"), BRIDGE_RULE_VS("2C2N", "1SPaPa"), BRIDGE_RULE_VS("2C2N", "1SDbPa"),
    BRIDGE_RULE_VS("2C2N", "1S2DPa"), BRIDGE_RULE_VS("2C2N", "1S2HPa"), BRIDGE_RULE_VS("2C2N", "1S2SPa"),
    BRIDGE_RULE_TO("1DPaPaPa", "RateLine_2C2N_Vs_1DPaPa"), BRIDGE_RULE_TO("1DPaDbPa", "RateLine_2C2N_Vs_1DDbPa"),
    BRIDGE_RULE_TO("1HPaPaPa", "RateLine_2C2N_Vs_1HPaPa"), BRIDGE_RULE_TO("1HPaDbPa", "RateLine_2C2N_Vs_1HDbPa"),
    BRIDGE_RULE_TO("1SPaPaPa", "RateLine_2C2N_Vs_1SPaPa"), BRIDGE_RULE_TO("1SPaDbPa", "RateLine_2C2N_Vs_1SDbPa"),
    BRIDGE_RULE_TO("1SPa2DPa", "RateLine_2C2N_Vs_1S2DPa"), BRIDGE_RULE_TO("1SPa2HPa", "RateLine_2C2N_Vs_1S2HPa"),
    BRIDGE_RULE_TO("1SPa2SPa", "RateLine_2C2N_Vs_1S2SPa"), BRIDGE_PASS("1C2DDb"), BRIDGE_PASS("1C2DPa"),
    BRIDGE_PASS("1C2HDb"), BRIDGE_PASS("1C2HPa"), BRIDGE_PASS("1C2SDb"), BRIDGE_PASS("1C2SPa"),
    BRIDGE_PASS("1CDbDb"), BRIDGE_PASS("1CDbPa"), BRIDGE_PASS("1CPaDb"), BRIDGE_PASS("1CPaPa"),
    BRIDGE_PASS("1HDbDb"), BRIDGE_PASS("1HPaDbDb"), BRIDGE_PASS("1SDbDb"), BRIDGE_PASS("1SPaDbDb"),
    BRIDGE_PASS("1N2DDb"), BRIDGE_PASS("1N2DPa"), BRIDGE_PASS("1N2HDb"), BRIDGE_PASS("1N2HPa"),
    BRIDGE_PASS("1N2SDb"), BRIDGE_PASS("1N2SPa"), BRIDGE_PASS("1NPa2DDb"), BRIDGE_PASS("1NPa2DPa"),
    BRIDGE_PASS("1NPa2HDb"), BRIDGE_PASS("1NPa2HPa"), BRIDGE_PASS("1NPa2SDb"), BRIDGE_PASS("1NPa2SPa"),
    BRIDGE_PASS("1NPaDb"), BRIDGE_PASS("1NPaPa"), BRIDGE_PASS("1NPaPaDb"), BRIDGE_PASS("1NPaPaPa"),
}));
static_assert(BridgeKeysUnique(kRoutes2C2N));
static_assert(kRoutes2C2N.size() == 54);
static_assert(BridgeCountRoutes(kRoutes2C2N, BridgeRouteCategory::Pass) == 30);
// Both macros produce the Rule category: 15 RULE_VS rows and 9 RULE_TO rows make 24.
static_assert(BridgeCountRoutes(kRoutes2C2N, BridgeRouteCategory::Rule) == 24);
inline constexpr BridgeLineDispatcher kDispatch2C2N = {
    "DispatchLine_2C2N", {BridgeLine("2C2N"), BridgeLine("Pa2C2N")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2C2N) || (bsaycpaias.m_uLineCode == LINE_Pa2C2N)",
    true, {"DispatchLine_2C2N", kRoutes2C2N.data(), kRoutes2C2N.size()}, "two-level-pairs"};

// The total can be checked by opening. For 1D, 1H and 1S there are four middle bids, 2D to 2N,
// each followed by Db or Pa, plus PaDb and PaPa, which is 10 keys an opening. 1N has 20, because
// it also has the forms with an extra Pa after the opening. That gives 3 x 10 + 20 = 50.
inline constexpr auto kRoutes2C3C = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_PASS("1D2DDb"), BRIDGE_PASS("1D2DPa"), BRIDGE_PASS("1D2HDb"), BRIDGE_PASS("1D2HPa"),
    BRIDGE_PASS("1D2SDb"), BRIDGE_PASS("1D2SPa"), BRIDGE_PASS("1D2NDb"), BRIDGE_PASS("1D2NPa"),
    BRIDGE_PASS("1DPaDb"), BRIDGE_PASS("1DPaPa"), BRIDGE_PASS("1H2DDb"), BRIDGE_PASS("1H2DPa"),
    BRIDGE_PASS("1H2HDb"), BRIDGE_PASS("1H2HPa"), BRIDGE_PASS("1H2SDb"), BRIDGE_PASS("1H2SPa"),
    BRIDGE_PASS("1H2NDb"), BRIDGE_PASS("1H2NPa"), BRIDGE_PASS("1HPaDb"), BRIDGE_PASS("1HPaPa"),
    BRIDGE_PASS("1S2DDb"), BRIDGE_PASS("1S2DPa"), BRIDGE_PASS("1S2HDb"), BRIDGE_PASS("1S2HPa"),
    BRIDGE_PASS("1S2SDb"), BRIDGE_PASS("1S2SPa"), BRIDGE_PASS("1S2NDb"), BRIDGE_PASS("1S2NPa"),
    BRIDGE_PASS("1SPaDb"), BRIDGE_PASS("1SPaPa"), BRIDGE_PASS("1N2DDb"), BRIDGE_PASS("1N2DPa"),
    BRIDGE_PASS("1N2HDb"), BRIDGE_PASS("1N2HPa"), BRIDGE_PASS("1N2SDb"), BRIDGE_PASS("1N2SPa"),
    BRIDGE_PASS("1N2NDb"), BRIDGE_PASS("1N2NPa"), BRIDGE_PASS("1NPa2DDb"), BRIDGE_PASS("1NPa2DPa"),
    BRIDGE_PASS("1NPa2HDb"), BRIDGE_PASS("1NPa2HPa"), BRIDGE_PASS("1NPa2SDb"), BRIDGE_PASS("1NPa2SPa"),
    BRIDGE_PASS("1NPa2NDb"), BRIDGE_PASS("1NPa2NPa"), BRIDGE_PASS("1NPaDb"), BRIDGE_PASS("1NPaPa"),
    BRIDGE_PASS("1NPaPaDb"), BRIDGE_PASS("1NPaPaPa"),
}));
static_assert(BridgeKeysUnique(kRoutes2C3C));
static_assert(kRoutes2C3C.size() == 50);
// The Pass count equals the size, so no other category can be present. Putting a rule into this
// table means lowering this number and adding a Rule count beside it.
static_assert(BridgeCountRoutes(kRoutes2C3C, BridgeRouteCategory::Pass) == 50);
inline constexpr BridgeLineDispatcher kDispatch2C3C = {
    "DispatchLine_2C3C", {BridgeLine("2C3C"), BridgeLine("Pa2C3C")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2C3C) || (bsaycpaias.m_uLineCode == LINE_Pa2C3C)",
    true, {"DispatchLine_2C3C", kRoutes2C3C.data(), kRoutes2C3C.size()}, "two-level-pairs"};

// Every key starts with 1C. The jump to 3H leaves six possible middle bids, 2D up to 3D, and each
// is listed with Db and with Pa for 12 keys; 1CDbPa, 1CPaDb and 1CPaPa bring the total to 15.
inline constexpr auto kRoutes2C3H = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_PASS("1C2DDb"), BRIDGE_PASS("1C2DPa"), BRIDGE_PASS("1C2HDb"), BRIDGE_PASS("1C2HPa"),
    BRIDGE_PASS("1C2SDb"), BRIDGE_PASS("1C2SPa"), BRIDGE_PASS("1C2NDb"), BRIDGE_PASS("1C2NPa"),
    BRIDGE_PASS("1C3CDb"), BRIDGE_PASS("1C3CPa"), BRIDGE_PASS("1C3DDb"), BRIDGE_PASS("1C3DPa"),
    BRIDGE_PASS("1CDbPa"), BRIDGE_PASS("1CPaDb"), BRIDGE_PASS("1CPaPa"),
}));
static_assert(BridgeKeysUnique(kRoutes2C3H));
static_assert(kRoutes2C3H.size() == 15);
static_assert(BridgeCountRoutes(kRoutes2C3H, BridgeRouteCategory::Pass) == 15);
inline constexpr BridgeLineDispatcher kDispatch2C3H = {
    "DispatchLine_2C3H", {BridgeLine("2C3H"), BridgeLine("Pa2C3H")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2C3H) || (bsaycpaias.m_uLineCode == LINE_Pa2C3H)",
    true, {"DispatchLine_2C3H", kRoutes2C3H.data(), kRoutes2C3H.size()}, "two-level-pairs"};

// Same pattern as 2C3H with 3H added as a seventh middle bid, since it still ranks below 3S: 7 x 2
// + 3 = 17. A change to the shared 1C keys has to be made in both tables if the two lines are to
// stay alike.
inline constexpr auto kRoutes2C3S = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_PASS("1C2DDb"), BRIDGE_PASS("1C2DPa"), BRIDGE_PASS("1C2HDb"), BRIDGE_PASS("1C2HPa"),
    BRIDGE_PASS("1C2SDb"), BRIDGE_PASS("1C2SPa"), BRIDGE_PASS("1C2NDb"), BRIDGE_PASS("1C2NPa"),
    BRIDGE_PASS("1C3CDb"), BRIDGE_PASS("1C3CPa"), BRIDGE_PASS("1C3DDb"), BRIDGE_PASS("1C3DPa"),
    BRIDGE_PASS("1C3HDb"), BRIDGE_PASS("1C3HPa"), BRIDGE_PASS("1CDbPa"), BRIDGE_PASS("1CPaDb"),
    BRIDGE_PASS("1CPaPa"),
}));
static_assert(BridgeKeysUnique(kRoutes2C3S));
static_assert(kRoutes2C3S.size() == 17);
static_assert(BridgeCountRoutes(kRoutes2C3S, BridgeRouteCategory::Pass) == 17);
inline constexpr BridgeLineDispatcher kDispatch2C3S = {
    "DispatchLine_2C3S", {BridgeLine("2C3S"), BridgeLine("Pa2C3S")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2C3S) || (bsaycpaias.m_uLineCode == LINE_Pa2C3S)",
    true, {"DispatchLine_2C3S", kRoutes2C3S.data(), kRoutes2C3S.size()}, "two-level-pairs"};

// 2D and 2H are adjacent, so no bid fits between them and the middle call is Pa or Db throughout.
// The two 1S keys reach the same rule, 1SPaPa through RULE_VS and 1SPaPaPa by naming the target in
// full.
inline constexpr auto kRoutes2D2H = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_VS("2D2H", "1SPaPa"), BRIDGE_RULE_TO("1SPaPaPa", "RateLine_2D2H_Vs_1SPaPa"), BRIDGE_PASS("1DDbPa"),
    BRIDGE_PASS("1DPaDb"), BRIDGE_PASS("1DPaPa"), BRIDGE_PASS("1NPaDb"), BRIDGE_PASS("1NPaPa"),
    BRIDGE_PASS("1NPaPaDb"), BRIDGE_PASS("1NPaPaPa"),
}));
static_assert(BridgeKeysUnique(kRoutes2D2H));
static_assert(kRoutes2D2H.size() == 9);
static_assert(BridgeCountRoutes(kRoutes2D2H, BridgeRouteCategory::Pass) == 7);
static_assert(BridgeCountRoutes(kRoutes2D2H, BridgeRouteCategory::Rule) == 2);
inline constexpr BridgeLineDispatcher kDispatch2D2H = {
    "DispatchLine_2D2H", {BridgeLine("2D2H"), BridgeLine("Pa2D2H")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2D2H) || (bsaycpaias.m_uLineCode == LINE_Pa2D2H)",
    true, {"DispatchLine_2D2H", kRoutes2D2H.data(), kRoutes2D2H.size()}, "two-level-pairs"};

// 2H is the one bid that fits between 2D and 2S. All four rule keys start with 1H and end in Pa,
// and share one target: 1H2HPa reads 1H 2D 2H 2S Pa, and 1HPa2HPa is the form with an extra Pa
// after the opening.
inline constexpr auto kRoutes2D2S = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_TO("1H2HPa", "RateLine_2D2S_Vs_1HAny"), BRIDGE_RULE_TO("1HPa2HPa", "RateLine_2D2S_Vs_1HAny"),
    BRIDGE_RULE_TO("1HPaPa", "RateLine_2D2S_Vs_1HAny"), BRIDGE_RULE_TO("1HPaPaPa", "RateLine_2D2S_Vs_1HAny"),
    BRIDGE_PASS("1D2HDb"), BRIDGE_PASS("1D2HPa"), BRIDGE_PASS("1DDbPa"), BRIDGE_PASS("1DPaDb"),
    BRIDGE_PASS("1DPaPa"), BRIDGE_PASS("1N2HPa"), BRIDGE_PASS("1NPa2HPa"), BRIDGE_PASS("1NPaPa"),
    BRIDGE_PASS("1NPaPaPa"),
}));
static_assert(BridgeKeysUnique(kRoutes2D2S));
static_assert(kRoutes2D2S.size() == 13);
static_assert(BridgeCountRoutes(kRoutes2D2S, BridgeRouteCategory::Pass) == 9);
static_assert(BridgeCountRoutes(kRoutes2D2S, BridgeRouteCategory::Rule) == 4);
inline constexpr BridgeLineDispatcher kDispatch2D2S = {
    "DispatchLine_2D2S", {BridgeLine("2D2S"), BridgeLine("Pa2D2S")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2D2S) || (bsaycpaias.m_uLineCode == LINE_Pa2D2S)",
    true, {"DispatchLine_2D2S", kRoutes2D2S.data(), kRoutes2D2S.size()}, "two-level-pairs"};

// Works like the 2C2N table, with rules chosen by opening and middle call. The four RULE_TO rows
// cover the four-call keys whose middle call is Pa or Db: 1HPaDbPa shares the rule of 1HDbPa. The
// middle bids 2H and 2S have rules for three-call keys, such as 1S2HPa.
inline constexpr auto kRoutes2D2N = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_VS("2D2N", "1HPaPa"), BRIDGE_RULE_VS("2D2N", "1HDbPa"), BRIDGE_RULE_VS("2D2N", "1H2HPa"),
    BRIDGE_RULE_VS("2D2N", "1H2SPa"), BRIDGE_RULE_VS("2D2N", "1SPaPa"), BRIDGE_RULE_VS("2D2N", "1SDbPa"),
    BRIDGE_RULE_VS("2D2N", "1S2HPa"), BRIDGE_RULE_VS("2D2N", "1S2SPa"),
    BRIDGE_RULE_TO("1HPaPaPa", "RateLine_2D2N_Vs_1HPaPa"), BRIDGE_RULE_TO("1HPaDbPa", "RateLine_2D2N_Vs_1HDbPa"),
    BRIDGE_RULE_TO("1SPaPaPa", "RateLine_2D2N_Vs_1SPaPa"), BRIDGE_RULE_TO("1SPaDbPa", "RateLine_2D2N_Vs_1SDbPa"),
    BRIDGE_PASS("1D2HDb"), BRIDGE_PASS("1D2HPa"), BRIDGE_PASS("1D2SDb"), BRIDGE_PASS("1D2SPa"),
    BRIDGE_PASS("1DDbPa"), BRIDGE_PASS("1DPaDb"), BRIDGE_PASS("1DPaPa"),
}));
static_assert(BridgeKeysUnique(kRoutes2D2N));
static_assert(kRoutes2D2N.size() == 19);
static_assert(BridgeCountRoutes(kRoutes2D2N, BridgeRouteCategory::Pass) == 7);
// Eight RULE_VS rows, four for 1H and four for 1S, plus four RULE_TO rows.
static_assert(BridgeCountRoutes(kRoutes2D2N, BridgeRouteCategory::Rule) == 12);
inline constexpr BridgeLineDispatcher kDispatch2D2N = {
    "DispatchLine_2D2N", {BridgeLine("2D2N"), BridgeLine("Pa2D2N")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2D2N) || (bsaycpaias.m_uLineCode == LINE_Pa2D2N)",
    true, {"DispatchLine_2D2N", kRoutes2D2N.data(), kRoutes2D2N.size()}, "two-level-pairs"};

// 1D is the sole opening covered. Three middle bids, 2H, 2S and 2N, with two endings give six
// keys, and 1DDbPa, 1DPaDb and 1DPaPa make nine.
inline constexpr auto kRoutes2D3C = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_PASS("1D2HDb"), BRIDGE_PASS("1D2HPa"), BRIDGE_PASS("1D2SDb"), BRIDGE_PASS("1D2SPa"),
    BRIDGE_PASS("1D2NDb"), BRIDGE_PASS("1D2NPa"), BRIDGE_PASS("1DDbPa"), BRIDGE_PASS("1DPaDb"),
    BRIDGE_PASS("1DPaPa"),
}));
static_assert(BridgeKeysUnique(kRoutes2D3C));
static_assert(kRoutes2D3C.size() == 9);
static_assert(BridgeCountRoutes(kRoutes2D3C, BridgeRouteCategory::Pass) == 9);
inline constexpr BridgeLineDispatcher kDispatch2D3C = {
    "DispatchLine_2D3C", {BridgeLine("2D3C"), BridgeLine("Pa2D3C")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2D3C) || (bsaycpaias.m_uLineCode == LINE_Pa2D3C)",
    true, {"DispatchLine_2D3C", kRoutes2D3C.data(), kRoutes2D3C.size()}, "two-level-pairs"};

// Contains all nine keys of 2D3C, plus 3C and 3D as middle bids with two endings each, because the
// higher 3H leaves room for them: 9 + 4 = 13.
inline constexpr auto kRoutes2D3H = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_PASS("1D2HDb"), BRIDGE_PASS("1D2HPa"), BRIDGE_PASS("1D2SDb"), BRIDGE_PASS("1D2SPa"),
    BRIDGE_PASS("1D2NDb"), BRIDGE_PASS("1D2NPa"), BRIDGE_PASS("1D3CDb"), BRIDGE_PASS("1D3CPa"),
    BRIDGE_PASS("1D3DDb"), BRIDGE_PASS("1D3DPa"), BRIDGE_PASS("1DDbPa"), BRIDGE_PASS("1DPaDb"),
    BRIDGE_PASS("1DPaPa"),
}));
static_assert(BridgeKeysUnique(kRoutes2D3H));
static_assert(kRoutes2D3H.size() == 13);
static_assert(BridgeCountRoutes(kRoutes2D3H, BridgeRouteCategory::Pass) == 13);
inline constexpr BridgeLineDispatcher kDispatch2D3H = {
    "DispatchLine_2D3H", {BridgeLine("2D3H"), BridgeLine("Pa2D3H")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2D3H) || (bsaycpaias.m_uLineCode == LINE_Pa2D3H)",
    true, {"DispatchLine_2D3H", kRoutes2D3H.data(), kRoutes2D3H.size()}, "two-level-pairs"};

// The 1H and 1N groups are full sets of eight: an optional extra Pa after the opening, then Db or
// Pa, then Db or Pa, so 2 x 2 x 2. The two 2D rows carry a handler and its two arguments in the
// route itself instead of a rule name. Both must keep the same 15 and 3 if the three-call and
// four-call forms are to be rated alike.
inline constexpr auto kRoutes2H2S = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_PASS("1HDbDb"), BRIDGE_PASS("1HDbPa"), BRIDGE_PASS("1HPaDb"), BRIDGE_PASS("1HPaDbDb"),
    BRIDGE_PASS("1HPaDbPa"), BRIDGE_PASS("1HPaPa"), BRIDGE_PASS("1HPaPaDb"), BRIDGE_PASS("1HPaPaPa"),
    BRIDGE_PASS("1NDbDb"), BRIDGE_PASS("1NDbPa"), BRIDGE_PASS("1NPaDb"), BRIDGE_PASS("1NPaDbDb"),
    BRIDGE_PASS("1NPaDbPa"), BRIDGE_PASS("1NPaPa"), BRIDGE_PASS("1NPaPaDb"), BRIDGE_PASS("1NPaPaPa"),
    BRIDGE_INLINE("2DPaPa", SpadesByPoints, 15, 3), BRIDGE_INLINE("2DPaPaPa", SpadesByPoints, 15, 3),
}));
static_assert(BridgeKeysUnique(kRoutes2H2S));
static_assert(kRoutes2H2S.size() == 18);
// The two 2D rows are counted separately, so replacing one with a Pass route fails here even
// though the size stays 18.
static_assert(BridgeCountRoutes(kRoutes2H2S, BridgeRouteCategory::Inline) == 2);
static_assert(BridgeCountRoutes(kRoutes2H2S, BridgeRouteCategory::Pass) == 16);
inline constexpr BridgeLineDispatcher kDispatch2H2S = {
    "DispatchLine_2H2S", {BridgeLine("2H2S"), BridgeLine("Pa2H2S")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2H2S) || (bsaycpaias.m_uLineCode == LINE_Pa2H2S)",
    true, {"DispatchLine_2H2S", kRoutes2H2S.data(), kRoutes2H2S.size()}, "two-level-pairs"};

// The 1H rows are the same eight-key set as in 2H2S, but here they all run MinorOnClubLength, so
// how the other side called makes no difference within the group. The 1S keys use named rules
// instead, with 1SPaPaPa reusing the target of 1SPaPa. 2S can stand as a middle bid because it
// lies between 2H and 2N.
inline constexpr auto kRoutes2H2N = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_VS("2H2N", "1SPaPa"), BRIDGE_RULE_VS("2H2N", "1S2SPa"),
    BRIDGE_RULE_TO("1SPaPaPa", "RateLine_2H2N_Vs_1SPaPa"), BRIDGE_INLINE("1HDbDb", MinorOnClubLength, 0, 0),
    BRIDGE_INLINE("1HDbPa", MinorOnClubLength, 0, 0), BRIDGE_INLINE("1HPaDb", MinorOnClubLength, 0, 0),
    BRIDGE_INLINE("1HPaDbDb", MinorOnClubLength, 0, 0), BRIDGE_INLINE("1HPaDbPa", MinorOnClubLength, 0, 0),
    BRIDGE_INLINE("1HPaPa", MinorOnClubLength, 0, 0), BRIDGE_INLINE("1HPaPaDb", MinorOnClubLength, 0, 0),
    BRIDGE_INLINE("1HPaPaPa", MinorOnClubLength, 0, 0),
}));
static_assert(BridgeKeysUnique(kRoutes2H2N));
static_assert(kRoutes2H2N.size() == 11);
static_assert(BridgeCountRoutes(kRoutes2H2N, BridgeRouteCategory::Inline) == 8);
static_assert(BridgeCountRoutes(kRoutes2H2N, BridgeRouteCategory::Rule) == 3);
inline constexpr BridgeLineDispatcher kDispatch2H2N = {
    "DispatchLine_2H2N", {BridgeLine("2H2N"), BridgeLine("Pa2H2N")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2H2N) || (bsaycpaias.m_uLineCode == LINE_Pa2H2N)",
    true, {"DispatchLine_2H2N", kRoutes2H2N.data(), kRoutes2H2N.size()}, "two-level-pairs"};

// The same eight 1H keys that 2H2N hands to a handler are Pass routes here. The result depends on
// the own line as much as on the key, so rows cannot be moved between tables by key alone.
inline constexpr auto kRoutes2H3C = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_PASS("1HDbDb"), BRIDGE_PASS("1HDbPa"), BRIDGE_PASS("1HPaDb"), BRIDGE_PASS("1HPaDbDb"),
    BRIDGE_PASS("1HPaDbPa"), BRIDGE_PASS("1HPaPa"), BRIDGE_PASS("1HPaPaDb"), BRIDGE_PASS("1HPaPaPa"),
}));
static_assert(BridgeKeysUnique(kRoutes2H3C));
static_assert(kRoutes2H3C.size() == 8);
static_assert(BridgeCountRoutes(kRoutes2H3C, BridgeRouteCategory::Pass) == 8);
inline constexpr BridgeLineDispatcher kDispatch2H3C = {
    "DispatchLine_2H3C", {BridgeLine("2H3C"), BridgeLine("Pa2H3C")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2H3C) || (bsaycpaias.m_uLineCode == LINE_Pa2H3C)",
    true, {"DispatchLine_2H3C", kRoutes2H3C.data(), kRoutes2H3C.size()}, "two-level-pairs"};

// Equal to kRoutes2H3C row for row, yet a separate array, so a change to one does not carry over
// to the other.
inline constexpr auto kRoutes2H3D = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_PASS("1HDbDb"), BRIDGE_PASS("1HDbPa"), BRIDGE_PASS("1HPaDb"), BRIDGE_PASS("1HPaDbDb"),
    BRIDGE_PASS("1HPaDbPa"), BRIDGE_PASS("1HPaPa"), BRIDGE_PASS("1HPaPaDb"), BRIDGE_PASS("1HPaPaPa"),
}));
static_assert(BridgeKeysUnique(kRoutes2H3D));
static_assert(kRoutes2H3D.size() == 8);
static_assert(BridgeCountRoutes(kRoutes2H3D, BridgeRouteCategory::Pass) == 8);
inline constexpr BridgeLineDispatcher kDispatch2H3D = {
    "DispatchLine_2H3D", {BridgeLine("2H3D"), BridgeLine("Pa2H3D")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2H3D) || (bsaycpaias.m_uLineCode == LINE_Pa2H3D)",
    true, {"DispatchLine_2H3D", kRoutes2H3D.data(), kRoutes2H3D.size()}, "two-level-pairs"};

// The two openings have the same shape, with middle calls 2S, 2N, 3C, 3D or Pa and a final Pa, but
// different handling. The 1S keys share one named rule, while the 2D keys run GameOnLength with 15
// and 3. For example, 2D3CPa reads 2D 2H 3C 3H Pa. All ten keys have three calls and none ends in
// Db.
inline constexpr auto kRoutes2H3H = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_TO("1S2SPa", "RateLine_2H3H_Vs_1SAny"), BRIDGE_RULE_TO("1S2NPa", "RateLine_2H3H_Vs_1SAny"),
    BRIDGE_RULE_TO("1S3CPa", "RateLine_2H3H_Vs_1SAny"), BRIDGE_RULE_TO("1S3DPa", "RateLine_2H3H_Vs_1SAny"),
    BRIDGE_RULE_TO("1SPaPa", "RateLine_2H3H_Vs_1SAny"), BRIDGE_INLINE("2D2SPa", GameOnLength, 15, 3),
    BRIDGE_INLINE("2D2NPa", GameOnLength, 15, 3), BRIDGE_INLINE("2D3CPa", GameOnLength, 15, 3),
    BRIDGE_INLINE("2D3DPa", GameOnLength, 15, 3), BRIDGE_INLINE("2DPaPa", GameOnLength, 15, 3),
}));
static_assert(BridgeKeysUnique(kRoutes2H3H));
static_assert(kRoutes2H3H.size() == 10);
static_assert(BridgeCountRoutes(kRoutes2H3H, BridgeRouteCategory::Inline) == 5);
// Five and five make up the ten, so there is no Pass route in this table.
static_assert(BridgeCountRoutes(kRoutes2H3H, BridgeRouteCategory::Rule) == 5);
inline constexpr BridgeLineDispatcher kDispatch2H3H = {
    "DispatchLine_2H3H", {BridgeLine("2H3H"), BridgeLine("Pa2H3H")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2H3H) || (bsaycpaias.m_uLineCode == LINE_Pa2H3H)",
    true, {"DispatchLine_2H3H", kRoutes2H3H.data(), kRoutes2H3H.size()}, "two-level-pairs"};

// Has eight rows like 2H3C and 2H3D, but not the same keys: the Db middle calls are replaced by
// the bids 2S and 3H. The size and category assertions would still hold if the wrong block were
// pasted in, so compare the keys themselves.
inline constexpr auto kRoutes2H3S = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_PASS("1H2SDb"), BRIDGE_PASS("1H2SPa"), BRIDGE_PASS("1H3HDb"), BRIDGE_PASS("1H3HPa"),
    BRIDGE_PASS("1HPaDb"), BRIDGE_PASS("1HPaPa"), BRIDGE_PASS("1HPaPaDb"), BRIDGE_PASS("1HPaPaPa"),
}));
static_assert(BridgeKeysUnique(kRoutes2H3S));
static_assert(kRoutes2H3S.size() == 8);
static_assert(BridgeCountRoutes(kRoutes2H3S, BridgeRouteCategory::Pass) == 8);
inline constexpr BridgeLineDispatcher kDispatch2H3S = {
    "DispatchLine_2H3S", {BridgeLine("2H3S"), BridgeLine("Pa2H3S")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2H3S) || (bsaycpaias.m_uLineCode == LINE_Pa2H3S)",
    true, {"DispatchLine_2H3S", kRoutes2H3S.data(), kRoutes2H3S.size()}, "two-level-pairs"};

// The spade counterpart of the 1H group in 2H2N, with the same handler and the same zero
// arguments. If that handler changes, both tables are affected: eight routes here and eight there.
inline constexpr auto kRoutes2S2N = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_INLINE("1SDbDb", MinorOnClubLength, 0, 0), BRIDGE_INLINE("1SDbPa", MinorOnClubLength, 0, 0),
    BRIDGE_INLINE("1SPaDb", MinorOnClubLength, 0, 0), BRIDGE_INLINE("1SPaDbDb", MinorOnClubLength, 0, 0),
    BRIDGE_INLINE("1SPaDbPa", MinorOnClubLength, 0, 0), BRIDGE_INLINE("1SPaPa", MinorOnClubLength, 0, 0),
    BRIDGE_INLINE("1SPaPaDb", MinorOnClubLength, 0, 0), BRIDGE_INLINE("1SPaPaPa", MinorOnClubLength, 0, 0),
}));
static_assert(BridgeKeysUnique(kRoutes2S2N));
static_assert(kRoutes2S2N.size() == 8);
static_assert(BridgeCountRoutes(kRoutes2S2N, BridgeRouteCategory::Inline) == 8);
inline constexpr BridgeLineDispatcher kDispatch2S2N = {
    "DispatchLine_2S2N", {BridgeLine("2S2N"), BridgeLine("Pa2S2N")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2S2N) || (bsaycpaias.m_uLineCode == LINE_Pa2S2N)",
    true, {"DispatchLine_2S2N", kRoutes2S2N.data(), kRoutes2S2N.size()}, "two-level-pairs"};

// 2S3C, 2S3D and 2S3H hold identical keys and routes: the eight combinations after 1S without a
// middle bid.
inline constexpr auto kRoutes2S3C = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_PASS("1SDbDb"), BRIDGE_PASS("1SDbPa"), BRIDGE_PASS("1SPaDb"), BRIDGE_PASS("1SPaDbDb"),
    BRIDGE_PASS("1SPaDbPa"), BRIDGE_PASS("1SPaPa"), BRIDGE_PASS("1SPaPaDb"), BRIDGE_PASS("1SPaPaPa"),
}));
static_assert(BridgeKeysUnique(kRoutes2S3C));
static_assert(kRoutes2S3C.size() == 8);
static_assert(BridgeCountRoutes(kRoutes2S3C, BridgeRouteCategory::Pass) == 8);
inline constexpr BridgeLineDispatcher kDispatch2S3C = {
    "DispatchLine_2S3C", {BridgeLine("2S3C"), BridgeLine("Pa2S3C")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2S3C) || (bsaycpaias.m_uLineCode == LINE_Pa2S3C)",
    true, {"DispatchLine_2S3C", kRoutes2S3C.data(), kRoutes2S3C.size()}, "two-level-pairs"};

// Kept as its own array so that 2S3D can gain a rule without changing 2S3C or 2S3H.
inline constexpr auto kRoutes2S3D = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_PASS("1SDbDb"), BRIDGE_PASS("1SDbPa"), BRIDGE_PASS("1SPaDb"), BRIDGE_PASS("1SPaDbDb"),
    BRIDGE_PASS("1SPaDbPa"), BRIDGE_PASS("1SPaPa"), BRIDGE_PASS("1SPaPaDb"), BRIDGE_PASS("1SPaPaPa"),
}));
static_assert(BridgeKeysUnique(kRoutes2S3D));
static_assert(kRoutes2S3D.size() == 8);
static_assert(BridgeCountRoutes(kRoutes2S3D, BridgeRouteCategory::Pass) == 8);
inline constexpr BridgeLineDispatcher kDispatch2S3D = {
    "DispatchLine_2S3D", {BridgeLine("2S3D"), BridgeLine("Pa2S3D")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2S3D) || (bsaycpaias.m_uLineCode == LINE_Pa2S3D)",
    true, {"DispatchLine_2S3D", kRoutes2S3D.data(), kRoutes2S3D.size()}, "two-level-pairs"};

// Third copy of the eight Pass keys. Bids such as 2N or 3C would also rank between 2S and 3H, but
// no key with a middle bid is listed, so such an auction has no route in this table.
inline constexpr auto kRoutes2S3H = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_PASS("1SDbDb"), BRIDGE_PASS("1SDbPa"), BRIDGE_PASS("1SPaDb"), BRIDGE_PASS("1SPaDbDb"),
    BRIDGE_PASS("1SPaDbPa"), BRIDGE_PASS("1SPaPa"), BRIDGE_PASS("1SPaPaDb"), BRIDGE_PASS("1SPaPaPa"),
}));
static_assert(BridgeKeysUnique(kRoutes2S3H));
static_assert(kRoutes2S3H.size() == 8);
static_assert(BridgeCountRoutes(kRoutes2S3H, BridgeRouteCategory::Pass) == 8);
inline constexpr BridgeLineDispatcher kDispatch2S3H = {
    "DispatchLine_2S3H", {BridgeLine("2S3H"), BridgeLine("Pa2S3H")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2S3H) || (bsaycpaias.m_uLineCode == LINE_Pa2S3H)",
    true, {"DispatchLine_2S3H", kRoutes2S3H.data(), kRoutes2S3H.size()}, "two-level-pairs"};

// Two openings, 2D and 2H, times five middle calls, 2N, 3C, 3D, 3H and Pa, give the ten rows:
// 2H3CPa reads 2H 2S 3C 3S Pa. The handler is the one used in 2H3H, but the last argument is 4
// here and 3 there, so the rows cannot be copied across unchanged.
inline constexpr auto kRoutes2S3S = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_INLINE("2D2NPa", GameOnLength, 15, 4), BRIDGE_INLINE("2D3CPa", GameOnLength, 15, 4),
    BRIDGE_INLINE("2D3DPa", GameOnLength, 15, 4), BRIDGE_INLINE("2D3HPa", GameOnLength, 15, 4),
    BRIDGE_INLINE("2DPaPa", GameOnLength, 15, 4), BRIDGE_INLINE("2H2NPa", GameOnLength, 15, 4),
    BRIDGE_INLINE("2H3CPa", GameOnLength, 15, 4), BRIDGE_INLINE("2H3DPa", GameOnLength, 15, 4),
    BRIDGE_INLINE("2H3HPa", GameOnLength, 15, 4), BRIDGE_INLINE("2HPaPa", GameOnLength, 15, 4),
}));
static_assert(BridgeKeysUnique(kRoutes2S3S));
static_assert(kRoutes2S3S.size() == 10);
// With the Inline count equal to the size, this line names no rule function at all; its ratings
// come from GameOnLength and the arguments in the rows.
static_assert(BridgeCountRoutes(kRoutes2S3S, BridgeRouteCategory::Inline) == 10);
inline constexpr BridgeLineDispatcher kDispatch2S3S = {
    "DispatchLine_2S3S", {BridgeLine("2S3S"), BridgeLine("Pa2S3S")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_2S3S) || (bsaycpaias.m_uLineCode == LINE_Pa2S3S)",
    true, {"DispatchLine_2S3S", kRoutes2S3S.data(), kRoutes2S3S.size()}, "two-level-pairs"};

}  // namespace bridge_routes_two_level_pairs
