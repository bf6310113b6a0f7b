// Contested auctions after two own calls that begin 1H or 1S.
#pragma once
#include "games/bridge/bidding/BridgeDispatch.h"

namespace bridge_routes_major_pairs {

inline constexpr auto kRoutes1HDb = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_TO("2C2D", "RateLine_1HDb_Vs_2CAny"), BRIDGE_RULE_TO("2C2H", "RateLine_1HDb_Vs_2CAny"),
    BRIDGE_RULE_TO("2C2S", "RateLine_1HDb_Vs_2CAny"), BRIDGE_RULE_TO("2C2N", "RateLine_1HDb_Vs_2CAny"),
    BRIDGE_RULE_TO("2C3C", "RateLine_1HDb_Vs_2CAny"), BRIDGE_RULE_TO("2C3D", "RateLine_1HDb_Vs_2CAny"),
    BRIDGE_RULE_TO("2C3H", "RateLine_1HDb_Vs_2CAny"), BRIDGE_RULE_TO("2C3S", "RateLine_1HDb_Vs_2CAny"),
    BRIDGE_RULE_TO("2C3N", "RateLine_1HDb_Vs_2CAny"), BRIDGE_RULE_TO("2CRd", "RateLine_1HDb_Vs_2CAny"),
    BRIDGE_RULE_TO("2CPa", "RateLine_1HDb_Vs_2CAny"), BRIDGE_RULE_TO("2D2H", "RateLine_1HDb_Vs_2DAny"),
    BRIDGE_RULE_TO("2D2S", "RateLine_1HDb_Vs_2DAny"), BRIDGE_RULE_TO("2D2N", "RateLine_1HDb_Vs_2DAny"),
    BRIDGE_RULE_TO("2D3C", "RateLine_1HDb_Vs_2DAny"), BRIDGE_RULE_TO("2D3D", "RateLine_1HDb_Vs_2DAny"),
    BRIDGE_RULE_TO("2D3H", "RateLine_1HDb_Vs_2DAny"), BRIDGE_RULE_TO("2D3S", "RateLine_1HDb_Vs_2DAny"),
    BRIDGE_RULE_TO("2D3N", "RateLine_1HDb_Vs_2DAny"), BRIDGE_RULE_TO("2DRd", "RateLine_1HDb_Vs_2DAny"),
    BRIDGE_RULE_TO("2DPa", "RateLine_1HDb_Vs_2DAny"),
}));
// Uniqueness is checked inside one table only. Db2D, for instance, is a key in the tables for
// 1HRd, 1H2C, 1SRd and 1S2C, where the own line tells the auctions apart. Inside one table a
// repeated key would give a single auction two rows, so it stops the build.
static_assert(BridgeKeysUnique(kRoutes1HDb));
// std::to_array takes its length from the braces, so a lost or extra row would go unnoticed
// without this number. Over 2C there are nine bids from 2D to 3N plus redouble and pass, which
// makes 11. Over 2D there are eight bids from 2H plus the same two calls, which makes 10, and 11 +
// 10 = 21.
static_assert(kRoutes1HDb.size() == 21);
// A Rule count equal to the full size proves that no row has another category. Turning one row
// into BRIDGE_PASS would keep the size at 21 but drop this count to 20, so neither check replaces
// the other.
static_assert(BridgeCountRoutes(kRoutes1HDb, BridgeRouteCategory::Rule) == 21);
// The dispatcher points into kRoutes1HDb and holds no copy of the rows. That works in a constant
// because the array has static storage, and inline gives every translation unit the same array.
// The condition is a string literal, so the compiler does not compare it with the two BridgeLine
// values beside it; change the three together.
inline constexpr BridgeLineDispatcher kDispatch1HDb = {
    "DispatchLine_1HDb", {BridgeLine("1HDb"), BridgeLine("Pa1HDb")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1HDb) || (bsaycpaias.m_uLineCode == LINE_Pa1HDb)",
    true, {"DispatchLine_1HDb", kRoutes1HDb.data(), kRoutes1HDb.size()}, "major-pairs"};

// A redouble is legal only after an opposing double, so every key here begins with Db. The bids
// that follow are the cheapest one in each suit other than hearts: 1S, 2C and 2D. Key Db1S is
// therefore the auction 1H, (Db), Rd, (1S).
inline constexpr auto kRoutes1HRd = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_TO("Db1S", "RateLine_1HRd_Vs_DbAny"), BRIDGE_RULE_TO("Db2C", "RateLine_1HRd_Vs_DbAny"),
    BRIDGE_RULE_TO("Db2D", "RateLine_1HRd_Vs_DbAny"), BRIDGE_RULE_TO("DbPa", "RateLine_1HRd_Vs_DbAny"),
}));
static_assert(BridgeKeysUnique(kRoutes1HRd));
// Three bids and a pass. A double cannot appear as the second call, because a bid that has been
// redoubled cannot be doubled again.
static_assert(kRoutes1HRd.size() == 4);
static_assert(BridgeCountRoutes(kRoutes1HRd, BridgeRouteCategory::Rule) == 4);
// The dispatcher name is written twice, once for the dispatcher and once for the row table nested
// in it. A block copied for a new line needs both changed, along with both uses of the array name,
// or it would point at another line's rows.
inline constexpr BridgeLineDispatcher kDispatch1HRd = {
    "DispatchLine_1HRd", {BridgeLine("1HRd"), BridgeLine("Pa1HRd")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1HRd) || (bsaycpaias.m_uLineCode == LINE_Pa1HRd)",
    true, {"DispatchLine_1HRd", kRoutes1HRd.data(), kRoutes1HRd.size()}, "major-pairs"};

// An empty braced list gives std::to_array no length to deduce, so a line with no rows spells out
// a zero-length std::array instead. When the first row is added, the declaration has to change to
// the joined form used by the tables that have rows.
inline constexpr std::array<BridgeRouteEntry, 0> kRoutes1H1S{};
// Zero is asserted on purpose, so adding a row forces an edit here. The uniqueness and category
// checks are left out because an empty table satisfies them trivially; bring them in together with
// the first row.
static_assert(kRoutes1H1S.size() == 0);
// With no rows, size() passes 0 and data() returns a pointer whose value the standard leaves open
// and which must not be dereferenced. Code that walks the rows has to go by the size and not test
// the pointer for null. The dispatcher still names its own line, so 1H1S is a known line with no
// rows, which differs from a line that has no dispatcher.
inline constexpr BridgeLineDispatcher kDispatch1H1S = {
    "DispatchLine_1H1S", {BridgeLine("1H1S"), BridgeLine("Pa1H1S")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1H1S) || (bsaycpaias.m_uLineCode == LINE_Pa1H1S)",
    true, {"DispatchLine_1H1S", kRoutes1H1S.data(), kRoutes1H1S.size()}, "major-pairs"};

// A notrump answer at the one level is also kept without rows. The element type is written out
// because there are no entries from which it could be seen.
inline constexpr std::array<BridgeRouteEntry, 0> kRoutes1H1N{};
static_assert(kRoutes1H1N.size() == 0);
// Both the plain line and the one with an own pass in front lead to the same empty table, so
// neither form of 1H1N finds a row here.
inline constexpr BridgeLineDispatcher kDispatch1H1N = {
    "DispatchLine_1H1N", {BridgeLine("1H1N"), BridgeLine("Pa1H1N")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1H1N) || (bsaycpaias.m_uLineCode == LINE_Pa1H1N)",
    true, {"DispatchLine_1H1N", kRoutes1H1N.data(), kRoutes1H1N.size()}, "major-pairs"};

// The heart raise to two closes the group of heart lines without rows. These stand together before
// the suit answers, so the blocks do not follow bidding order: 2H comes here ahead of 2C. Look a
// line up by its name and not by its place.
inline constexpr std::array<BridgeRouteEntry, 0> kRoutes1H2H{};
static_assert(kRoutes1H2H.size() == 0);
// The size is read from the array and not typed as 0, so rows added to kRoutes1H2H reach this
// dispatcher without an edit to it.
inline constexpr BridgeLineDispatcher kDispatch1H2H = {
    "DispatchLine_1H2H", {BridgeLine("1H2H"), BridgeLine("Pa1H2H")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1H2H) || (bsaycpaias.m_uLineCode == LINE_Pa1H2H)",
    true, {"DispatchLine_1H2H", kRoutes1H2H.data(), kRoutes1H2H.size()}, "major-pairs"};

// Only auctions in which the opening was doubled are listed: key Db2D is 1H, (Db), 2C, (2D). The
// second call starts at 2D because a bid must be higher than the last one, and 2C has just been
// bid. All rows share one rule name, which varies with the first opposing call and not with the
// second.
inline constexpr auto kRoutes1H2C = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_TO("Db2D", "RateLine_1H2C_Vs_DbAny"), BRIDGE_RULE_TO("Db2H", "RateLine_1H2C_Vs_DbAny"),
    BRIDGE_RULE_TO("Db2S", "RateLine_1H2C_Vs_DbAny"), BRIDGE_RULE_TO("Db2N", "RateLine_1H2C_Vs_DbAny"),
    BRIDGE_RULE_TO("Db3C", "RateLine_1H2C_Vs_DbAny"), BRIDGE_RULE_TO("Db3D", "RateLine_1H2C_Vs_DbAny"),
    BRIDGE_RULE_TO("Db3H", "RateLine_1H2C_Vs_DbAny"), BRIDGE_RULE_TO("Db3S", "RateLine_1H2C_Vs_DbAny"),
    BRIDGE_RULE_TO("Db3N", "RateLine_1H2C_Vs_DbAny"), BRIDGE_RULE_TO("Db4C", "RateLine_1H2C_Vs_DbAny"),
    BRIDGE_RULE_TO("Db4D", "RateLine_1H2C_Vs_DbAny"), BRIDGE_RULE_TO("Db4H", "RateLine_1H2C_Vs_DbAny"),
    BRIDGE_RULE_TO("Db4S", "RateLine_1H2C_Vs_DbAny"), BRIDGE_RULE_TO("Db4N", "RateLine_1H2C_Vs_DbAny"),
    BRIDGE_RULE_TO("DbPa", "RateLine_1H2C_Vs_DbAny"),
}));
static_assert(BridgeKeysUnique(kRoutes1H2C));
// Four bids are left on the two level above 2C, then come five on the three level and five on the
// four level, and the pass makes 15. Bids above 4N have no row.
static_assert(kRoutes1H2C.size() == 15);
static_assert(BridgeCountRoutes(kRoutes1H2C, BridgeRouteCategory::Rule) == 15);
inline constexpr BridgeLineDispatcher kDispatch1H2C = {
    "DispatchLine_1H2C", {BridgeLine("1H2C"), BridgeLine("Pa1H2C")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1H2C) || (bsaycpaias.m_uLineCode == LINE_Pa1H2C)",
    true, {"DispatchLine_1H2C", kRoutes1H2C.data(), kRoutes1H2C.size()}, "major-pairs"};

// The own bid is one step higher than in kRoutes1H2C, so Db2D drops out: (2D) over an own 2D would
// not be a legal bid. The remaining keys are the same, but they lead to the rule named for 1H2D.
inline constexpr auto kRoutes1H2D = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_TO("Db2H", "RateLine_1H2D_Vs_DbAny"), BRIDGE_RULE_TO("Db2S", "RateLine_1H2D_Vs_DbAny"),
    BRIDGE_RULE_TO("Db2N", "RateLine_1H2D_Vs_DbAny"), BRIDGE_RULE_TO("Db3C", "RateLine_1H2D_Vs_DbAny"),
    BRIDGE_RULE_TO("Db3D", "RateLine_1H2D_Vs_DbAny"), BRIDGE_RULE_TO("Db3H", "RateLine_1H2D_Vs_DbAny"),
    BRIDGE_RULE_TO("Db3S", "RateLine_1H2D_Vs_DbAny"), BRIDGE_RULE_TO("Db3N", "RateLine_1H2D_Vs_DbAny"),
    BRIDGE_RULE_TO("Db4C", "RateLine_1H2D_Vs_DbAny"), BRIDGE_RULE_TO("Db4D", "RateLine_1H2D_Vs_DbAny"),
    BRIDGE_RULE_TO("Db4H", "RateLine_1H2D_Vs_DbAny"), BRIDGE_RULE_TO("Db4S", "RateLine_1H2D_Vs_DbAny"),
    BRIDGE_RULE_TO("Db4N", "RateLine_1H2D_Vs_DbAny"), BRIDGE_RULE_TO("DbPa", "RateLine_1H2D_Vs_DbAny"),
}));
static_assert(BridgeKeysUnique(kRoutes1H2D));
// Three bids from 2H to 2N, ten from 3C to 4N, and the pass: 3 + 10 + 1 = 14.
static_assert(kRoutes1H2D.size() == 14);
static_assert(BridgeCountRoutes(kRoutes1H2D, BridgeRouteCategory::Rule) == 14);
inline constexpr BridgeLineDispatcher kDispatch1H2D = {
    "DispatchLine_1H2D", {BridgeLine("1H2D"), BridgeLine("Pa1H2D")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1H2D) || (bsaycpaias.m_uLineCode == LINE_Pa1H2D)",
    true, {"DispatchLine_1H2D", kRoutes1H2D.data(), kRoutes1H2D.size()}, "major-pairs"};

// Five opposing first calls are covered here: 1S, 2C, 2D, 2H and Db. Each has its own rule name
// and the same set of second calls, so the table is a full grid. Key 2H3C is the auction 1H, (2H),
// 2S, (3C). A new second call has to be added once for each first call to keep the grid whole.
inline constexpr auto kRoutes1H2S = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_TO("1S2N", "RateLine_1H2S_Vs_1SAny"), BRIDGE_RULE_TO("1S3C", "RateLine_1H2S_Vs_1SAny"),
    BRIDGE_RULE_TO("1S3D", "RateLine_1H2S_Vs_1SAny"), BRIDGE_RULE_TO("1S3H", "RateLine_1H2S_Vs_1SAny"),
    BRIDGE_RULE_TO("1S3S", "RateLine_1H2S_Vs_1SAny"), BRIDGE_RULE_TO("1S3N", "RateLine_1H2S_Vs_1SAny"),
    BRIDGE_RULE_TO("1S4C", "RateLine_1H2S_Vs_1SAny"), BRIDGE_RULE_TO("1S4D", "RateLine_1H2S_Vs_1SAny"),
    BRIDGE_RULE_TO("1S4H", "RateLine_1H2S_Vs_1SAny"), BRIDGE_RULE_TO("1S4S", "RateLine_1H2S_Vs_1SAny"),
    BRIDGE_RULE_TO("1S4N", "RateLine_1H2S_Vs_1SAny"), BRIDGE_RULE_TO("1SPa", "RateLine_1H2S_Vs_1SAny"),
    BRIDGE_RULE_TO("2C2N", "RateLine_1H2S_Vs_2CAny"), BRIDGE_RULE_TO("2C3C", "RateLine_1H2S_Vs_2CAny"),
    BRIDGE_RULE_TO("2C3D", "RateLine_1H2S_Vs_2CAny"), BRIDGE_RULE_TO("2C3H", "RateLine_1H2S_Vs_2CAny"),
    BRIDGE_RULE_TO("2C3S", "RateLine_1H2S_Vs_2CAny"), BRIDGE_RULE_TO("2C3N", "RateLine_1H2S_Vs_2CAny"),
    BRIDGE_RULE_TO("2C4C", "RateLine_1H2S_Vs_2CAny"), BRIDGE_RULE_TO("2C4D", "RateLine_1H2S_Vs_2CAny"),
    BRIDGE_RULE_TO("2C4H", "RateLine_1H2S_Vs_2CAny"), BRIDGE_RULE_TO("2C4S", "RateLine_1H2S_Vs_2CAny"),
    BRIDGE_RULE_TO("2C4N", "RateLine_1H2S_Vs_2CAny"), BRIDGE_RULE_TO("2CPa", "RateLine_1H2S_Vs_2CAny"),
    BRIDGE_RULE_TO("2D2N", "RateLine_1H2S_Vs_2DAny"), BRIDGE_RULE_TO("2D3C", "RateLine_1H2S_Vs_2DAny"),
    BRIDGE_RULE_TO("2D3D", "RateLine_1H2S_Vs_2DAny"), BRIDGE_RULE_TO("2D3H", "RateLine_1H2S_Vs_2DAny"),
    BRIDGE_RULE_TO("2D3S", "RateLine_1H2S_Vs_2DAny"), BRIDGE_RULE_TO("2D3N", "RateLine_1H2S_Vs_2DAny"),
    BRIDGE_RULE_TO("2D4C", "RateLine_1H2S_Vs_2DAny"), BRIDGE_RULE_TO("2D4D", "RateLine_1H2S_Vs_2DAny"),
    BRIDGE_RULE_TO("2D4H", "RateLine_1H2S_Vs_2DAny"), BRIDGE_RULE_TO("2D4S", "RateLine_1H2S_Vs_2DAny"),
    BRIDGE_RULE_TO("2D4N", "RateLine_1H2S_Vs_2DAny"), BRIDGE_RULE_TO("2DPa", "RateLine_1H2S_Vs_2DAny"),
    BRIDGE_RULE_TO("2H2N", "RateLine_1H2S_Vs_2HAny"), BRIDGE_RULE_TO("2H3C", "RateLine_1H2S_Vs_2HAny"),
    BRIDGE_RULE_TO("2H3D", "RateLine_1H2S_Vs_2HAny"), BRIDGE_RULE_TO("2H3H", "RateLine_1H2S_Vs_2HAny"),
    BRIDGE_RULE_TO("2H3S", "RateLine_1H2S_Vs_2HAny"), BRIDGE_RULE_TO("2H3N", "RateLine_1H2S_Vs_2HAny"),
    BRIDGE_RULE_TO("2H4C", "RateLine_1H2S_Vs_2HAny"), BRIDGE_RULE_TO("2H4D", "RateLine_1H2S_Vs_2HAny"),
    BRIDGE_RULE_TO("2H4H", "RateLine_1H2S_Vs_2HAny"), BRIDGE_RULE_TO("2H4S", "RateLine_1H2S_Vs_2HAny"),
    BRIDGE_RULE_TO("2H4N", "RateLine_1H2S_Vs_2HAny"), BRIDGE_RULE_TO("2HPa", "RateLine_1H2S_Vs_2HAny"),
    BRIDGE_RULE_TO("Db2N", "RateLine_1H2S_Vs_DbAny"), BRIDGE_RULE_TO("Db3C", "RateLine_1H2S_Vs_DbAny"),
    BRIDGE_RULE_TO("Db3D", "RateLine_1H2S_Vs_DbAny"), BRIDGE_RULE_TO("Db3H", "RateLine_1H2S_Vs_DbAny"),
    BRIDGE_RULE_TO("Db3S", "RateLine_1H2S_Vs_DbAny"), BRIDGE_RULE_TO("Db3N", "RateLine_1H2S_Vs_DbAny"),
    BRIDGE_RULE_TO("Db4C", "RateLine_1H2S_Vs_DbAny"), BRIDGE_RULE_TO("Db4D", "RateLine_1H2S_Vs_DbAny"),
    BRIDGE_RULE_TO("Db4H", "RateLine_1H2S_Vs_DbAny"), BRIDGE_RULE_TO("Db4S", "RateLine_1H2S_Vs_DbAny"),
    BRIDGE_RULE_TO("Db4N", "RateLine_1H2S_Vs_DbAny"), BRIDGE_RULE_TO("DbPa", "RateLine_1H2S_Vs_DbAny"),
}));
static_assert(BridgeKeysUnique(kRoutes1H2S));
// Over 2S the second call can be 2N, one of the ten bids from 3C to 4N, or a pass, which is 12.
// Five first calls times 12 gives 60. A count that is off by one points to a single lost row, and
// one that is off by 12 to a whole group.
static_assert(kRoutes1H2S.size() == 60);
// The total covers all five rule names together and does not check how the rows are shared among
// them. A row given the name of a neighbouring group would still pass, so compare the first two
// characters of the key with the end of the rule name when editing.
static_assert(BridgeCountRoutes(kRoutes1H2S, BridgeRouteCategory::Rule) == 60);
inline constexpr BridgeLineDispatcher kDispatch1H2S = {
    "DispatchLine_1H2S", {BridgeLine("1H2S"), BridgeLine("Pa1H2S")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1H2S) || (bsaycpaias.m_uLineCode == LINE_Pa1H2S)",
    true, {"DispatchLine_1H2S", kRoutes1H2S.data(), kRoutes1H2S.size()}, "major-pairs"};

// Key DbDb is a row here: 1H, (Db), 2N, (Db). The first double is of the opening and the second is
// of 2N, so the two halves of the key refer to different bids although they read the same.
inline constexpr auto kRoutes1H2N = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_TO("Db3C", "RateLine_1H2N_Vs_DbAny"), BRIDGE_RULE_TO("Db3D", "RateLine_1H2N_Vs_DbAny"),
    BRIDGE_RULE_TO("Db3H", "RateLine_1H2N_Vs_DbAny"), BRIDGE_RULE_TO("Db3S", "RateLine_1H2N_Vs_DbAny"),
    BRIDGE_RULE_TO("Db3N", "RateLine_1H2N_Vs_DbAny"), BRIDGE_RULE_TO("Db4C", "RateLine_1H2N_Vs_DbAny"),
    BRIDGE_RULE_TO("Db4D", "RateLine_1H2N_Vs_DbAny"), BRIDGE_RULE_TO("Db4H", "RateLine_1H2N_Vs_DbAny"),
    BRIDGE_RULE_TO("Db4S", "RateLine_1H2N_Vs_DbAny"), BRIDGE_RULE_TO("Db4N", "RateLine_1H2N_Vs_DbAny"),
    BRIDGE_RULE_TO("DbDb", "RateLine_1H2N_Vs_DbAny"), BRIDGE_RULE_TO("DbPa", "RateLine_1H2N_Vs_DbAny"),
}));
static_assert(BridgeKeysUnique(kRoutes1H2N));
// Ten bids from 3C to 4N, the second double and the pass make 12. The table for 1S2N has no DbDb
// row and so has 11, which means that the two cannot be copied over each other.
static_assert(kRoutes1H2N.size() == 12);
static_assert(BridgeCountRoutes(kRoutes1H2N, BridgeRouteCategory::Rule) == 12);
inline constexpr BridgeLineDispatcher kDispatch1H2N = {
    "DispatchLine_1H2N", {BridgeLine("1H2N"), BridgeLine("Pa1H2N")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1H2N) || (bsaycpaias.m_uLineCode == LINE_Pa1H2N)",
    true, {"DispatchLine_1H2N", kRoutes1H2N.data(), kRoutes1H2N.size()}, "major-pairs"};

// The first opposing call decides the kind of row. After 2C all replies go to a named rule; after
// a double all are BRIDGE_PASS rows, which carry a key and no rule name. Key 2C3D is 1H, (2C), 3C,
// (3D) and is rated by a rule, while Db3D is 1H, (Db), 3C, (3D) and is a pass row.
inline constexpr auto kRoutes1H3C = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_TO("2C3D", "RateLine_1H3C_Vs_2CAny"), BRIDGE_RULE_TO("2C3H", "RateLine_1H3C_Vs_2CAny"),
    BRIDGE_RULE_TO("2C3S", "RateLine_1H3C_Vs_2CAny"), BRIDGE_RULE_TO("2C3N", "RateLine_1H3C_Vs_2CAny"),
    BRIDGE_RULE_TO("2C4C", "RateLine_1H3C_Vs_2CAny"), BRIDGE_RULE_TO("2C4D", "RateLine_1H3C_Vs_2CAny"),
    BRIDGE_RULE_TO("2C4H", "RateLine_1H3C_Vs_2CAny"), BRIDGE_RULE_TO("2C4S", "RateLine_1H3C_Vs_2CAny"),
    BRIDGE_RULE_TO("2C4N", "RateLine_1H3C_Vs_2CAny"), BRIDGE_RULE_TO("2CDb", "RateLine_1H3C_Vs_2CAny"),
    BRIDGE_RULE_TO("2CPa", "RateLine_1H3C_Vs_2CAny"), BRIDGE_PASS("Db3D"), BRIDGE_PASS("Db3H"),
    BRIDGE_PASS("Db3S"), BRIDGE_PASS("Db3N"), BRIDGE_PASS("Db4C"), BRIDGE_PASS("Db4D"), BRIDGE_PASS("Db4H"),
    BRIDGE_PASS("Db4S"), BRIDGE_PASS("Db4N"), BRIDGE_PASS("DbPa"),
}));
static_assert(BridgeKeysUnique(kRoutes1H3C));
// Nine bids run from 3D to 4N. The 2C group adds a double and a pass for 11, and the Db group adds
// only a pass for 10.
static_assert(kRoutes1H3C.size() == 21);
// With two categories in one table each gets its own count. As 10 + 11 equals the size of 21, no
// row of a third kind can slip in, and swapping a row from one kind to the other breaks both
// counts.
static_assert(BridgeCountRoutes(kRoutes1H3C, BridgeRouteCategory::Pass) == 10);
static_assert(BridgeCountRoutes(kRoutes1H3C, BridgeRouteCategory::Rule) == 11);
inline constexpr BridgeLineDispatcher kDispatch1H3C = {
    "DispatchLine_1H3C", {BridgeLine("1H3C"), BridgeLine("Pa1H3C")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1H3C) || (bsaycpaias.m_uLineCode == LINE_Pa1H3C)",
    true, {"DispatchLine_1H3C", kRoutes1H3C.data(), kRoutes1H3C.size()}, "major-pairs"};

// Two first calls, 2D and 2N, lead to separate rules, and the double again leads to pass rows. Key
// 2N3H is 1H, (2N), 3D, (3H). The spade table for the same answer has no 2N group.
inline constexpr auto kRoutes1H3D = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_TO("2D3H", "RateLine_1H3D_Vs_2DAny"), BRIDGE_RULE_TO("2D3S", "RateLine_1H3D_Vs_2DAny"),
    BRIDGE_RULE_TO("2D3N", "RateLine_1H3D_Vs_2DAny"), BRIDGE_RULE_TO("2D4C", "RateLine_1H3D_Vs_2DAny"),
    BRIDGE_RULE_TO("2D4D", "RateLine_1H3D_Vs_2DAny"), BRIDGE_RULE_TO("2D4H", "RateLine_1H3D_Vs_2DAny"),
    BRIDGE_RULE_TO("2D4S", "RateLine_1H3D_Vs_2DAny"), BRIDGE_RULE_TO("2D4N", "RateLine_1H3D_Vs_2DAny"),
    BRIDGE_RULE_TO("2DDb", "RateLine_1H3D_Vs_2DAny"), BRIDGE_RULE_TO("2DPa", "RateLine_1H3D_Vs_2DAny"),
    BRIDGE_RULE_TO("2N3H", "RateLine_1H3D_Vs_2NAny"), BRIDGE_RULE_TO("2N3S", "RateLine_1H3D_Vs_2NAny"),
    BRIDGE_RULE_TO("2N3N", "RateLine_1H3D_Vs_2NAny"), BRIDGE_RULE_TO("2N4C", "RateLine_1H3D_Vs_2NAny"),
    BRIDGE_RULE_TO("2N4D", "RateLine_1H3D_Vs_2NAny"), BRIDGE_RULE_TO("2N4H", "RateLine_1H3D_Vs_2NAny"),
    BRIDGE_RULE_TO("2N4S", "RateLine_1H3D_Vs_2NAny"), BRIDGE_RULE_TO("2N4N", "RateLine_1H3D_Vs_2NAny"),
    BRIDGE_RULE_TO("2NDb", "RateLine_1H3D_Vs_2NAny"), BRIDGE_RULE_TO("2NPa", "RateLine_1H3D_Vs_2NAny"),
    BRIDGE_PASS("Db3H"), BRIDGE_PASS("Db3S"), BRIDGE_PASS("Db3N"), BRIDGE_PASS("Db4C"), BRIDGE_PASS("Db4D"),
    BRIDGE_PASS("Db4H"), BRIDGE_PASS("Db4S"), BRIDGE_PASS("Db4N"), BRIDGE_PASS("DbPa"),
}));
static_assert(BridgeKeysUnique(kRoutes1H3D));
// Eight bids run from 3H to 4N. With double and pass, the 2D and 2N groups have 10 rows each; the
// Db group has the eight bids and a pass, so 10 + 10 + 9 = 29.
static_assert(kRoutes1H3D.size() == 29);
static_assert(BridgeCountRoutes(kRoutes1H3D, BridgeRouteCategory::Pass) == 9);
// The 20 rule rows are the two groups of ten, after 2D and after 2N. Adding another rule group of
// the same shape would raise this count and the size by ten each and leave the Pass count at 9.
static_assert(BridgeCountRoutes(kRoutes1H3D, BridgeRouteCategory::Rule) == 20);
inline constexpr BridgeLineDispatcher kDispatch1H3D = {
    "DispatchLine_1H3D", {BridgeLine("1H3D"), BridgeLine("Pa1H3D")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1H3D) || (bsaycpaias.m_uLineCode == LINE_Pa1H3D)",
    true, {"DispatchLine_1H3D", kRoutes1H3D.data(), kRoutes1H3D.size()}, "major-pairs"};

// There is no rule name in this table: after 1H, (Db), 3H each listed opposing call leads to a
// pass row. To give one of them a real choice, replace its entry with BRIDGE_RULE_TO, then lower
// the Pass count and add a Rule count.
inline constexpr auto kRoutes1H3H = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_PASS("Db3S"), BRIDGE_PASS("Db3N"), BRIDGE_PASS("Db4C"), BRIDGE_PASS("Db4D"), BRIDGE_PASS("Db4H"),
    BRIDGE_PASS("Db4S"), BRIDGE_PASS("Db4N"), BRIDGE_PASS("DbPa"),
}));
static_assert(BridgeKeysUnique(kRoutes1H3H));
// Seven bids from 3S to 4N and the pass. No row has a double as the second call.
static_assert(kRoutes1H3H.size() == 8);
static_assert(BridgeCountRoutes(kRoutes1H3H, BridgeRouteCategory::Pass) == 8);
inline constexpr BridgeLineDispatcher kDispatch1H3H = {
    "DispatchLine_1H3H", {BridgeLine("1H3H"), BridgeLine("Pa1H3H")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1H3H) || (bsaycpaias.m_uLineCode == LINE_Pa1H3H)",
    true, {"DispatchLine_1H3H", kRoutes1H3H.data(), kRoutes1H3H.size()}, "major-pairs"};

// Rows are grouped by the first opposing call: 2C, 2D, 2S, 3C and 3D, each with its own rule name.
// Key 2SDb is 1H, (2S), 3S, (Db), where the double is of the own 3S. No key begins with Db, so the
// doubled opening is not covered by this line, unlike 1H3C, 1H3D and 1H3H.
inline constexpr auto kRoutes1H3S = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_TO("2C3N", "RateLine_1H3S_Vs_2CAny"), BRIDGE_RULE_TO("2C4C", "RateLine_1H3S_Vs_2CAny"),
    BRIDGE_RULE_TO("2C4D", "RateLine_1H3S_Vs_2CAny"), BRIDGE_RULE_TO("2C4H", "RateLine_1H3S_Vs_2CAny"),
    BRIDGE_RULE_TO("2C4S", "RateLine_1H3S_Vs_2CAny"), BRIDGE_RULE_TO("2C4N", "RateLine_1H3S_Vs_2CAny"),
    BRIDGE_RULE_TO("2CDb", "RateLine_1H3S_Vs_2CAny"), BRIDGE_RULE_TO("2CPa", "RateLine_1H3S_Vs_2CAny"),
    BRIDGE_RULE_TO("2D3N", "RateLine_1H3S_Vs_2DAny"), BRIDGE_RULE_TO("2D4C", "RateLine_1H3S_Vs_2DAny"),
    BRIDGE_RULE_TO("2D4D", "RateLine_1H3S_Vs_2DAny"), BRIDGE_RULE_TO("2D4H", "RateLine_1H3S_Vs_2DAny"),
    BRIDGE_RULE_TO("2D4S", "RateLine_1H3S_Vs_2DAny"), BRIDGE_RULE_TO("2D4N", "RateLine_1H3S_Vs_2DAny"),
    BRIDGE_RULE_TO("2DDb", "RateLine_1H3S_Vs_2DAny"), BRIDGE_RULE_TO("2DPa", "RateLine_1H3S_Vs_2DAny"),
    BRIDGE_RULE_TO("2S3N", "RateLine_1H3S_Vs_2SAny"), BRIDGE_RULE_TO("2S4C", "RateLine_1H3S_Vs_2SAny"),
    BRIDGE_RULE_TO("2S4D", "RateLine_1H3S_Vs_2SAny"), BRIDGE_RULE_TO("2S4H", "RateLine_1H3S_Vs_2SAny"),
    BRIDGE_RULE_TO("2S4S", "RateLine_1H3S_Vs_2SAny"), BRIDGE_RULE_TO("2S4N", "RateLine_1H3S_Vs_2SAny"),
    BRIDGE_RULE_TO("2SDb", "RateLine_1H3S_Vs_2SAny"), BRIDGE_RULE_TO("2SPa", "RateLine_1H3S_Vs_2SAny"),
    BRIDGE_RULE_TO("3C3N", "RateLine_1H3S_Vs_3CAny"), BRIDGE_RULE_TO("3C4C", "RateLine_1H3S_Vs_3CAny"),
    BRIDGE_RULE_TO("3C4D", "RateLine_1H3S_Vs_3CAny"), BRIDGE_RULE_TO("3C4H", "RateLine_1H3S_Vs_3CAny"),
    BRIDGE_RULE_TO("3C4S", "RateLine_1H3S_Vs_3CAny"), BRIDGE_RULE_TO("3C4N", "RateLine_1H3S_Vs_3CAny"),
    BRIDGE_RULE_TO("3CDb", "RateLine_1H3S_Vs_3CAny"), BRIDGE_RULE_TO("3CPa", "RateLine_1H3S_Vs_3CAny"),
    BRIDGE_RULE_TO("3D3N", "RateLine_1H3S_Vs_3DAny"), BRIDGE_RULE_TO("3D4C", "RateLine_1H3S_Vs_3DAny"),
    BRIDGE_RULE_TO("3D4D", "RateLine_1H3S_Vs_3DAny"), BRIDGE_RULE_TO("3D4S", "RateLine_1H3S_Vs_3DAny"),
    BRIDGE_RULE_TO("3D4N", "RateLine_1H3S_Vs_3DAny"), BRIDGE_RULE_TO("3DDb", "RateLine_1H3S_Vs_3DAny"),
    BRIDGE_RULE_TO("3DPa", "RateLine_1H3S_Vs_3DAny"),
}));
static_assert(BridgeKeysUnique(kRoutes1H3S));
// A full group has six bids from 3N to 4N plus double and pass, which is 8. The groups after 2C,
// 2D, 2S and 3C are full and give 32. The group after 3D has no 4H key and gives 7, so the total
// is 39 and not 40.
static_assert(kRoutes1H3S.size() == 39);
static_assert(BridgeCountRoutes(kRoutes1H3S, BridgeRouteCategory::Rule) == 39);
inline constexpr BridgeLineDispatcher kDispatch1H3S = {
    "DispatchLine_1H3S", {BridgeLine("1H3S"), BridgeLine("Pa1H3S")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1H3S) || (bsaycpaias.m_uLineCode == LINE_Pa1H3S)",
    true, {"DispatchLine_1H3S", kRoutes1H3S.data(), kRoutes1H3S.size()}, "major-pairs"};

// The spade lines start here and repeat the shapes of the heart lines where the auction allows it.
// The keys are the same as in kRoutes1HDb, since neither set depends on which major was opened,
// but the rule names differ. Key 2CRd is 1S, (2C), Db, (Rd), a redouble of the own double.
inline constexpr auto kRoutes1SDb = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_TO("2C2D", "RateLine_1SDb_Vs_2CAny"), BRIDGE_RULE_TO("2C2H", "RateLine_1SDb_Vs_2CAny"),
    BRIDGE_RULE_TO("2C2S", "RateLine_1SDb_Vs_2CAny"), BRIDGE_RULE_TO("2C2N", "RateLine_1SDb_Vs_2CAny"),
    BRIDGE_RULE_TO("2C3C", "RateLine_1SDb_Vs_2CAny"), BRIDGE_RULE_TO("2C3D", "RateLine_1SDb_Vs_2CAny"),
    BRIDGE_RULE_TO("2C3H", "RateLine_1SDb_Vs_2CAny"), BRIDGE_RULE_TO("2C3S", "RateLine_1SDb_Vs_2CAny"),
    BRIDGE_RULE_TO("2C3N", "RateLine_1SDb_Vs_2CAny"), BRIDGE_RULE_TO("2CRd", "RateLine_1SDb_Vs_2CAny"),
    BRIDGE_RULE_TO("2CPa", "RateLine_1SDb_Vs_2CAny"), BRIDGE_RULE_TO("2D2H", "RateLine_1SDb_Vs_2DAny"),
    BRIDGE_RULE_TO("2D2S", "RateLine_1SDb_Vs_2DAny"), BRIDGE_RULE_TO("2D2N", "RateLine_1SDb_Vs_2DAny"),
    BRIDGE_RULE_TO("2D3C", "RateLine_1SDb_Vs_2DAny"), BRIDGE_RULE_TO("2D3D", "RateLine_1SDb_Vs_2DAny"),
    BRIDGE_RULE_TO("2D3H", "RateLine_1SDb_Vs_2DAny"), BRIDGE_RULE_TO("2D3S", "RateLine_1SDb_Vs_2DAny"),
    BRIDGE_RULE_TO("2D3N", "RateLine_1SDb_Vs_2DAny"), BRIDGE_RULE_TO("2DRd", "RateLine_1SDb_Vs_2DAny"),
    BRIDGE_RULE_TO("2DPa", "RateLine_1SDb_Vs_2DAny"),
}));
static_assert(BridgeKeysUnique(kRoutes1SDb));
// As for 1HDb, 11 rows follow 2C and 10 follow 2D. The second group is one shorter because 2D can
// no longer be bid over itself.
static_assert(kRoutes1SDb.size() == 21);
static_assert(BridgeCountRoutes(kRoutes1SDb, BridgeRouteCategory::Rule) == 21);
inline constexpr BridgeLineDispatcher kDispatch1SDb = {
    "DispatchLine_1SDb", {BridgeLine("1SDb"), BridgeLine("Pa1SDb")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1SDb) || (bsaycpaias.m_uLineCode == LINE_Pa1SDb)",
    true, {"DispatchLine_1SDb", kRoutes1SDb.data(), kRoutes1SDb.size()}, "major-pairs"};

// The bids are the cheapest in each suit other than spades. Over 1S these all lie on the two
// level, so 2H takes the place that 1S has in kRoutes1HRd, and the other keys are shared with that
// table.
inline constexpr auto kRoutes1SRd = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_TO("Db2C", "RateLine_1SRd_Vs_DbAny"), BRIDGE_RULE_TO("Db2D", "RateLine_1SRd_Vs_DbAny"),
    BRIDGE_RULE_TO("Db2H", "RateLine_1SRd_Vs_DbAny"), BRIDGE_RULE_TO("DbPa", "RateLine_1SRd_Vs_DbAny"),
}));
static_assert(BridgeKeysUnique(kRoutes1SRd));
static_assert(kRoutes1SRd.size() == 4);
static_assert(BridgeCountRoutes(kRoutes1SRd, BridgeRouteCategory::Rule) == 4);
inline constexpr BridgeLineDispatcher kDispatch1SRd = {
    "DispatchLine_1SRd", {BridgeLine("1SRd"), BridgeLine("Pa1SRd")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1SRd) || (bsaycpaias.m_uLineCode == LINE_Pa1SRd)",
    true, {"DispatchLine_1SRd", kRoutes1SRd.data(), kRoutes1SRd.size()}, "major-pairs"};

inline constexpr std::array<BridgeRouteEntry, 0> kRoutes1S1N{};
static_assert(kRoutes1S1N.size() == 0);
inline constexpr BridgeLineDispatcher kDispatch1S1N = {
    "DispatchLine_1S1N", {BridgeLine("1S1N"), BridgeLine("Pa1S1N")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1S1N) || (bsaycpaias.m_uLineCode == LINE_Pa1S1N)",
    true, {"DispatchLine_1S1N", kRoutes1S1N.data(), kRoutes1S1N.size()}, "major-pairs"};

// The single raise of spades has no rows, like the single raise of hearts in kRoutes1H2H. The
// empty spade lines also stand ahead of the suit answers, so 2S comes before 2C here.
inline constexpr std::array<BridgeRouteEntry, 0> kRoutes1S2S{};
static_assert(kRoutes1S2S.size() == 0);
inline constexpr BridgeLineDispatcher kDispatch1S2S = {
    "DispatchLine_1S2S", {BridgeLine("1S2S"), BridgeLine("Pa1S2S")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1S2S) || (bsaycpaias.m_uLineCode == LINE_Pa1S2S)",
    true, {"DispatchLine_1S2S", kRoutes1S2S.data(), kRoutes1S2S.size()}, "major-pairs"};

// The key set equals that of kRoutes1H2C, because the legal bids above 2C do not depend on the
// opening. Only the rule name and the dispatcher differ, so a change to the covered calls in one
// table probably has to be weighed for the other as well.
inline constexpr auto kRoutes1S2C = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_TO("Db2D", "RateLine_1S2C_Vs_DbAny"), BRIDGE_RULE_TO("Db2H", "RateLine_1S2C_Vs_DbAny"),
    BRIDGE_RULE_TO("Db2S", "RateLine_1S2C_Vs_DbAny"), BRIDGE_RULE_TO("Db2N", "RateLine_1S2C_Vs_DbAny"),
    BRIDGE_RULE_TO("Db3C", "RateLine_1S2C_Vs_DbAny"), BRIDGE_RULE_TO("Db3D", "RateLine_1S2C_Vs_DbAny"),
    BRIDGE_RULE_TO("Db3H", "RateLine_1S2C_Vs_DbAny"), BRIDGE_RULE_TO("Db3S", "RateLine_1S2C_Vs_DbAny"),
    BRIDGE_RULE_TO("Db3N", "RateLine_1S2C_Vs_DbAny"), BRIDGE_RULE_TO("Db4C", "RateLine_1S2C_Vs_DbAny"),
    BRIDGE_RULE_TO("Db4D", "RateLine_1S2C_Vs_DbAny"), BRIDGE_RULE_TO("Db4H", "RateLine_1S2C_Vs_DbAny"),
    BRIDGE_RULE_TO("Db4S", "RateLine_1S2C_Vs_DbAny"), BRIDGE_RULE_TO("Db4N", "RateLine_1S2C_Vs_DbAny"),
    BRIDGE_RULE_TO("DbPa", "RateLine_1S2C_Vs_DbAny"),
}));
static_assert(BridgeKeysUnique(kRoutes1S2C));
// 4 bids on the two level, 5 on the three level, 5 on the four level and the pass make 15.
static_assert(kRoutes1S2C.size() == 15);
static_assert(BridgeCountRoutes(kRoutes1S2C, BridgeRouteCategory::Rule) == 15);
inline constexpr BridgeLineDispatcher kDispatch1S2C = {
    "DispatchLine_1S2C", {BridgeLine("1S2C"), BridgeLine("Pa1S2C")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1S2C) || (bsaycpaias.m_uLineCode == LINE_Pa1S2C)",
    true, {"DispatchLine_1S2C", kRoutes1S2C.data(), kRoutes1S2C.size()}, "major-pairs"};

// Key Db2H is 1S, (Db), 2D, (2H), the lowest bid possible over 2D. From there the rows go up in
// bidding order to 4N and end with the pass.
inline constexpr auto kRoutes1S2D = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_TO("Db2H", "RateLine_1S2D_Vs_DbAny"), BRIDGE_RULE_TO("Db2S", "RateLine_1S2D_Vs_DbAny"),
    BRIDGE_RULE_TO("Db2N", "RateLine_1S2D_Vs_DbAny"), BRIDGE_RULE_TO("Db3C", "RateLine_1S2D_Vs_DbAny"),
    BRIDGE_RULE_TO("Db3D", "RateLine_1S2D_Vs_DbAny"), BRIDGE_RULE_TO("Db3H", "RateLine_1S2D_Vs_DbAny"),
    BRIDGE_RULE_TO("Db3S", "RateLine_1S2D_Vs_DbAny"), BRIDGE_RULE_TO("Db3N", "RateLine_1S2D_Vs_DbAny"),
    BRIDGE_RULE_TO("Db4C", "RateLine_1S2D_Vs_DbAny"), BRIDGE_RULE_TO("Db4D", "RateLine_1S2D_Vs_DbAny"),
    BRIDGE_RULE_TO("Db4H", "RateLine_1S2D_Vs_DbAny"), BRIDGE_RULE_TO("Db4S", "RateLine_1S2D_Vs_DbAny"),
    BRIDGE_RULE_TO("Db4N", "RateLine_1S2D_Vs_DbAny"), BRIDGE_RULE_TO("DbPa", "RateLine_1S2D_Vs_DbAny"),
}));
static_assert(BridgeKeysUnique(kRoutes1S2D));
static_assert(kRoutes1S2D.size() == 14);
static_assert(BridgeCountRoutes(kRoutes1S2D, BridgeRouteCategory::Rule) == 14);
inline constexpr BridgeLineDispatcher kDispatch1S2D = {
    "DispatchLine_1S2D", {BridgeLine("1S2D"), BridgeLine("Pa1S2D")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1S2D) || (bsaycpaias.m_uLineCode == LINE_Pa1S2D)",
    true, {"DispatchLine_1S2D", kRoutes1S2D.data(), kRoutes1S2D.size()}, "major-pairs"};

// This answer has a table on the spade side only in this form: over 1H the call 2H is a raise and
// has no rows, while over 1S it names a new suit and every row goes to a rule.
inline constexpr auto kRoutes1S2H = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_TO("Db2S", "RateLine_1S2H_Vs_DbAny"), BRIDGE_RULE_TO("Db2N", "RateLine_1S2H_Vs_DbAny"),
    BRIDGE_RULE_TO("Db3C", "RateLine_1S2H_Vs_DbAny"), BRIDGE_RULE_TO("Db3D", "RateLine_1S2H_Vs_DbAny"),
    BRIDGE_RULE_TO("Db3H", "RateLine_1S2H_Vs_DbAny"), BRIDGE_RULE_TO("Db3S", "RateLine_1S2H_Vs_DbAny"),
    BRIDGE_RULE_TO("Db3N", "RateLine_1S2H_Vs_DbAny"), BRIDGE_RULE_TO("Db4C", "RateLine_1S2H_Vs_DbAny"),
    BRIDGE_RULE_TO("Db4D", "RateLine_1S2H_Vs_DbAny"), BRIDGE_RULE_TO("Db4H", "RateLine_1S2H_Vs_DbAny"),
    BRIDGE_RULE_TO("Db4S", "RateLine_1S2H_Vs_DbAny"), BRIDGE_RULE_TO("Db4N", "RateLine_1S2H_Vs_DbAny"),
    BRIDGE_RULE_TO("DbPa", "RateLine_1S2H_Vs_DbAny"),
}));
static_assert(BridgeKeysUnique(kRoutes1S2H));
// Each step up in the own bid removes one opposing bid. 2C leaves 15 rows, 2D leaves 14, and 2H
// leaves 13: the bids 2S and 2N, ten from 3C to 4N, and the pass.
static_assert(kRoutes1S2H.size() == 13);
static_assert(BridgeCountRoutes(kRoutes1S2H, BridgeRouteCategory::Rule) == 13);
inline constexpr BridgeLineDispatcher kDispatch1S2H = {
    "DispatchLine_1S2H", {BridgeLine("1S2H"), BridgeLine("Pa1S2H")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1S2H) || (bsaycpaias.m_uLineCode == LINE_Pa1S2H)",
    true, {"DispatchLine_1S2H", kRoutes1S2H.data(), kRoutes1S2H.size()}, "major-pairs"};

// The own 2N uses up the two level, so the second opposing call starts at 3C. Key Db3C is 1S,
// (Db), 2N, (3C).
inline constexpr auto kRoutes1S2N = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_TO("Db3C", "RateLine_1S2N_Vs_DbAny"), BRIDGE_RULE_TO("Db3D", "RateLine_1S2N_Vs_DbAny"),
    BRIDGE_RULE_TO("Db3H", "RateLine_1S2N_Vs_DbAny"), BRIDGE_RULE_TO("Db3S", "RateLine_1S2N_Vs_DbAny"),
    BRIDGE_RULE_TO("Db3N", "RateLine_1S2N_Vs_DbAny"), BRIDGE_RULE_TO("Db4C", "RateLine_1S2N_Vs_DbAny"),
    BRIDGE_RULE_TO("Db4D", "RateLine_1S2N_Vs_DbAny"), BRIDGE_RULE_TO("Db4H", "RateLine_1S2N_Vs_DbAny"),
    BRIDGE_RULE_TO("Db4S", "RateLine_1S2N_Vs_DbAny"), BRIDGE_RULE_TO("Db4N", "RateLine_1S2N_Vs_DbAny"),
    BRIDGE_RULE_TO("DbPa", "RateLine_1S2N_Vs_DbAny"),
}));
static_assert(BridgeKeysUnique(kRoutes1S2N));
// Ten bids on the three and four levels plus the pass. There is no row for a double of 2N, which
// is why this is one less than the 12 of kRoutes1H2N.
static_assert(kRoutes1S2N.size() == 11);
static_assert(BridgeCountRoutes(kRoutes1S2N, BridgeRouteCategory::Rule) == 11);
inline constexpr BridgeLineDispatcher kDispatch1S2N = {
    "DispatchLine_1S2N", {BridgeLine("1S2N"), BridgeLine("Pa1S2N")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1S2N) || (bsaycpaias.m_uLineCode == LINE_Pa1S2N)",
    true, {"DispatchLine_1S2N", kRoutes1S2N.data(), kRoutes1S2N.size()}, "major-pairs"};

// As in kRoutes1H3C, a first call of 2C leads to a rule and a double leads to pass rows. A double
// as the second call is listed only in the 2C group: 2CDb is 1S, (2C), 3C, (Db).
inline constexpr auto kRoutes1S3C = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_TO("2C3D", "RateLine_1S3C_Vs_2CAny"), BRIDGE_RULE_TO("2C3H", "RateLine_1S3C_Vs_2CAny"),
    BRIDGE_RULE_TO("2C3S", "RateLine_1S3C_Vs_2CAny"), BRIDGE_RULE_TO("2C3N", "RateLine_1S3C_Vs_2CAny"),
    BRIDGE_RULE_TO("2C4C", "RateLine_1S3C_Vs_2CAny"), BRIDGE_RULE_TO("2C4D", "RateLine_1S3C_Vs_2CAny"),
    BRIDGE_RULE_TO("2C4H", "RateLine_1S3C_Vs_2CAny"), BRIDGE_RULE_TO("2C4S", "RateLine_1S3C_Vs_2CAny"),
    BRIDGE_RULE_TO("2C4N", "RateLine_1S3C_Vs_2CAny"), BRIDGE_RULE_TO("2CDb", "RateLine_1S3C_Vs_2CAny"),
    BRIDGE_RULE_TO("2CPa", "RateLine_1S3C_Vs_2CAny"), BRIDGE_PASS("Db3D"), BRIDGE_PASS("Db3H"),
    BRIDGE_PASS("Db3S"), BRIDGE_PASS("Db3N"), BRIDGE_PASS("Db4C"), BRIDGE_PASS("Db4D"), BRIDGE_PASS("Db4H"),
    BRIDGE_PASS("Db4S"), BRIDGE_PASS("Db4N"), BRIDGE_PASS("DbPa"),
}));
static_assert(BridgeKeysUnique(kRoutes1S3C));
static_assert(kRoutes1S3C.size() == 21);
// The ten pass rows are the nine bids from 3D to 4N and the pass, all after a first double.
static_assert(BridgeCountRoutes(kRoutes1S3C, BridgeRouteCategory::Pass) == 10);
static_assert(BridgeCountRoutes(kRoutes1S3C, BridgeRouteCategory::Rule) == 11);
inline constexpr BridgeLineDispatcher kDispatch1S3C = {
    "DispatchLine_1S3C", {BridgeLine("1S3C"), BridgeLine("Pa1S3C")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1S3C) || (bsaycpaias.m_uLineCode == LINE_Pa1S3C)",
    true, {"DispatchLine_1S3C", kRoutes1S3C.data(), kRoutes1S3C.size()}, "major-pairs"};

// The only rule group follows 2D. Key 2D3H is 1S, (2D), 3D, (3H), while Db3H is 1S, (Db), 3D, (3H)
// and is a pass row.
inline constexpr auto kRoutes1S3D = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_TO("2D3H", "RateLine_1S3D_Vs_2DAny"), BRIDGE_RULE_TO("2D3S", "RateLine_1S3D_Vs_2DAny"),
    BRIDGE_RULE_TO("2D3N", "RateLine_1S3D_Vs_2DAny"), BRIDGE_RULE_TO("2D4C", "RateLine_1S3D_Vs_2DAny"),
    BRIDGE_RULE_TO("2D4D", "RateLine_1S3D_Vs_2DAny"), BRIDGE_RULE_TO("2D4H", "RateLine_1S3D_Vs_2DAny"),
    BRIDGE_RULE_TO("2D4S", "RateLine_1S3D_Vs_2DAny"), BRIDGE_RULE_TO("2D4N", "RateLine_1S3D_Vs_2DAny"),
    BRIDGE_RULE_TO("2DDb", "RateLine_1S3D_Vs_2DAny"), BRIDGE_RULE_TO("2DPa", "RateLine_1S3D_Vs_2DAny"),
    BRIDGE_PASS("Db3H"), BRIDGE_PASS("Db3S"), BRIDGE_PASS("Db3N"), BRIDGE_PASS("Db4C"), BRIDGE_PASS("Db4D"),
    BRIDGE_PASS("Db4H"), BRIDGE_PASS("Db4S"), BRIDGE_PASS("Db4N"), BRIDGE_PASS("DbPa"),
}));
static_assert(BridgeKeysUnique(kRoutes1S3D));
// Eight bids from 3H to 4N with double and pass make 10 rows after 2D, and the same bids with only
// a pass make 9 after the double. That is ten fewer than the 29 of kRoutes1H3D, which also has a
// 2N group.
static_assert(kRoutes1S3D.size() == 19);
static_assert(BridgeCountRoutes(kRoutes1S3D, BridgeRouteCategory::Pass) == 9);
static_assert(BridgeCountRoutes(kRoutes1S3D, BridgeRouteCategory::Rule) == 10);
inline constexpr BridgeLineDispatcher kDispatch1S3D = {
    "DispatchLine_1S3D", {BridgeLine("1S3D"), BridgeLine("Pa1S3D")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1S3D) || (bsaycpaias.m_uLineCode == LINE_Pa1S3D)",
    true, {"DispatchLine_1S3D", kRoutes1S3D.data(), kRoutes1S3D.size()}, "major-pairs"};

// Four first calls, 2H, 2S, 3C and 3D, lead to rules of their own, and the first double leads to
// pass rows. This mixes the shape of kRoutes1H3S, with many rule groups, and that of kRoutes1H3H,
// with pass rows after Db. Key 3C3S is 1S, (3C), 3H, (3S).
inline constexpr auto kRoutes1S3H = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_TO("2H3S", "RateLine_1S3H_Vs_2HAny"), BRIDGE_RULE_TO("2H3N", "RateLine_1S3H_Vs_2HAny"),
    BRIDGE_RULE_TO("2H4C", "RateLine_1S3H_Vs_2HAny"), BRIDGE_RULE_TO("2H4D", "RateLine_1S3H_Vs_2HAny"),
    BRIDGE_RULE_TO("2H4H", "RateLine_1S3H_Vs_2HAny"), BRIDGE_RULE_TO("2H4S", "RateLine_1S3H_Vs_2HAny"),
    BRIDGE_RULE_TO("2H4N", "RateLine_1S3H_Vs_2HAny"), BRIDGE_RULE_TO("2HDb", "RateLine_1S3H_Vs_2HAny"),
    BRIDGE_RULE_TO("2HPa", "RateLine_1S3H_Vs_2HAny"), BRIDGE_RULE_TO("2S3S", "RateLine_1S3H_Vs_2SAny"),
    BRIDGE_RULE_TO("2S3N", "RateLine_1S3H_Vs_2SAny"), BRIDGE_RULE_TO("2S4C", "RateLine_1S3H_Vs_2SAny"),
    BRIDGE_RULE_TO("2S4D", "RateLine_1S3H_Vs_2SAny"), BRIDGE_RULE_TO("2S4H", "RateLine_1S3H_Vs_2SAny"),
    BRIDGE_RULE_TO("2S4S", "RateLine_1S3H_Vs_2SAny"), BRIDGE_RULE_TO("2S4N", "RateLine_1S3H_Vs_2SAny"),
    BRIDGE_RULE_TO("2SDb", "RateLine_1S3H_Vs_2SAny"), BRIDGE_RULE_TO("2SPa", "RateLine_1S3H_Vs_2SAny"),
    BRIDGE_RULE_TO("3C3S", "RateLine_1S3H_Vs_3CAny"), BRIDGE_RULE_TO("3C3N", "RateLine_1S3H_Vs_3CAny"),
    BRIDGE_RULE_TO("3C4C", "RateLine_1S3H_Vs_3CAny"), BRIDGE_RULE_TO("3C4D", "RateLine_1S3H_Vs_3CAny"),
    BRIDGE_RULE_TO("3C4H", "RateLine_1S3H_Vs_3CAny"), BRIDGE_RULE_TO("3C4S", "RateLine_1S3H_Vs_3CAny"),
    BRIDGE_RULE_TO("3C4N", "RateLine_1S3H_Vs_3CAny"), BRIDGE_RULE_TO("3CDb", "RateLine_1S3H_Vs_3CAny"),
    BRIDGE_RULE_TO("3CPa", "RateLine_1S3H_Vs_3CAny"), BRIDGE_RULE_TO("3D3S", "RateLine_1S3H_Vs_3DAny"),
    BRIDGE_RULE_TO("3D3N", "RateLine_1S3H_Vs_3DAny"), BRIDGE_RULE_TO("3D4C", "RateLine_1S3H_Vs_3DAny"),
    BRIDGE_RULE_TO("3D4D", "RateLine_1S3H_Vs_3DAny"), BRIDGE_RULE_TO("3D4S", "RateLine_1S3H_Vs_3DAny"),
    BRIDGE_RULE_TO("3D4N", "RateLine_1S3H_Vs_3DAny"), BRIDGE_RULE_TO("3DDb", "RateLine_1S3H_Vs_3DAny"),
    BRIDGE_RULE_TO("3DPa", "RateLine_1S3H_Vs_3DAny"), BRIDGE_PASS("Db3S"), BRIDGE_PASS("Db3N"),
    BRIDGE_PASS("Db4C"), BRIDGE_PASS("Db4D"), BRIDGE_PASS("Db4H"), BRIDGE_PASS("Db4S"), BRIDGE_PASS("Db4N"),
    BRIDGE_PASS("DbPa"),
}));
static_assert(BridgeKeysUnique(kRoutes1S3H));
// A full rule group has seven bids from 3S to 4N plus double and pass, which is 9. The groups
// after 2H, 2S and 3C are full and give 27; the one after 3D has no 4H key and gives 8. With the 8
// pass rows the total is 43.
static_assert(kRoutes1S3H.size() == 43);
static_assert(BridgeCountRoutes(kRoutes1S3H, BridgeRouteCategory::Pass) == 8);
// 27 + 8 = 35 rule rows. The 3D group and the Db group both have 8 rows but for different reasons:
// the first has a double and no 4H, the second has 4H and no double.
static_assert(BridgeCountRoutes(kRoutes1S3H, BridgeRouteCategory::Rule) == 35);
inline constexpr BridgeLineDispatcher kDispatch1S3H = {
    "DispatchLine_1S3H", {BridgeLine("1S3H"), BridgeLine("Pa1S3H")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1S3H) || (bsaycpaias.m_uLineCode == LINE_Pa1S3H)",
    true, {"DispatchLine_1S3H", kRoutes1S3H.data(), kRoutes1S3H.size()}, "major-pairs"};

// After a double of 1S and a raise to 3S, all listed calls lead to pass rows, as in kRoutes1H3H.
// The list starts at 3N, the lowest bid over 3S.
inline constexpr auto kRoutes1S3S = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_PASS("Db3N"), BRIDGE_PASS("Db4C"), BRIDGE_PASS("Db4D"), BRIDGE_PASS("Db4H"), BRIDGE_PASS("Db4S"),
    BRIDGE_PASS("Db4N"), BRIDGE_PASS("DbPa"),
}));
static_assert(BridgeKeysUnique(kRoutes1S3S));
// Six bids from 3N to 4N and the pass, one fewer than for 1H3H because 3S is now the own bid and
// cannot be repeated by the opponents.
static_assert(kRoutes1S3S.size() == 7);
static_assert(BridgeCountRoutes(kRoutes1S3S, BridgeRouteCategory::Pass) == 7);
inline constexpr BridgeLineDispatcher kDispatch1S3S = {
    "DispatchLine_1S3S", {BridgeLine("1S3S"), BridgeLine("Pa1S3S")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1S3S) || (bsaycpaias.m_uLineCode == LINE_Pa1S3S)",
    true, {"DispatchLine_1S3S", kRoutes1S3S.data(), kRoutes1S3S.size()}, "major-pairs"};

}  // namespace bridge_routes_major_pairs
