// Contested auctions after two own calls that begin 1C or 1D.
#pragma once
#include "games/bridge/bidding/BridgeDispatch.h"

namespace bridge_routes_minor_pairs {

inline constexpr auto kRoutes1CDb = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_TO("1D1H", "RateLine_1CDb_Vs_1DAny"), BRIDGE_RULE_TO("1D1S", "RateLine_1CDb_Vs_1DAny"),
    BRIDGE_RULE_TO("1D1N", "RateLine_1CDb_Vs_1DAny"), BRIDGE_RULE_TO("1D2C", "RateLine_1CDb_Vs_1DAny"),
    BRIDGE_RULE_TO("1D2D", "RateLine_1CDb_Vs_1DAny"), BRIDGE_RULE_TO("1D2H", "RateLine_1CDb_Vs_1DAny"),
    BRIDGE_RULE_TO("1D2S", "RateLine_1CDb_Vs_1DAny"), BRIDGE_RULE_TO("1D2N", "RateLine_1CDb_Vs_1DAny"),
    BRIDGE_RULE_TO("1D3C", "RateLine_1CDb_Vs_1DAny"), BRIDGE_RULE_TO("1D3D", "RateLine_1CDb_Vs_1DAny"),
    BRIDGE_RULE_TO("1D3H", "RateLine_1CDb_Vs_1DAny"), BRIDGE_RULE_TO("1D3S", "RateLine_1CDb_Vs_1DAny"),
    BRIDGE_RULE_TO("1D3N", "RateLine_1CDb_Vs_1DAny"), BRIDGE_RULE_TO("1DRd", "RateLine_1CDb_Vs_1DAny"),
    BRIDGE_RULE_TO("1DPa", "RateLine_1CDb_Vs_1DAny"), BRIDGE_RULE_TO("1H1S", "RateLine_1CDb_Vs_1HAny"),
    BRIDGE_RULE_TO("1H1N", "RateLine_1CDb_Vs_1HAny"), BRIDGE_RULE_TO("1H2C", "RateLine_1CDb_Vs_1HAny"),
    BRIDGE_RULE_TO("1H2D", "RateLine_1CDb_Vs_1HAny"), BRIDGE_RULE_TO("1H2H", "RateLine_1CDb_Vs_1HAny"),
    BRIDGE_RULE_TO("1H2S", "RateLine_1CDb_Vs_1HAny"), BRIDGE_RULE_TO("1H2N", "RateLine_1CDb_Vs_1HAny"),
    BRIDGE_RULE_TO("1H3C", "RateLine_1CDb_Vs_1HAny"), BRIDGE_RULE_TO("1H3D", "RateLine_1CDb_Vs_1HAny"),
    BRIDGE_RULE_TO("1H3H", "RateLine_1CDb_Vs_1HAny"), BRIDGE_RULE_TO("1H3S", "RateLine_1CDb_Vs_1HAny"),
    BRIDGE_RULE_TO("1H3N", "RateLine_1CDb_Vs_1HAny"), BRIDGE_RULE_TO("1HRd", "RateLine_1CDb_Vs_1HAny"),
    BRIDGE_RULE_TO("1HPa", "RateLine_1CDb_Vs_1HAny"), BRIDGE_RULE_TO("1S1N", "RateLine_1CDb_Vs_1SAny"),
    BRIDGE_RULE_TO("1S2C", "RateLine_1CDb_Vs_1SAny"), BRIDGE_RULE_TO("1S2D", "RateLine_1CDb_Vs_1SAny"),
    BRIDGE_RULE_TO("1S2H", "RateLine_1CDb_Vs_1SAny"), BRIDGE_RULE_TO("1S2S", "RateLine_1CDb_Vs_1SAny"),
    BRIDGE_RULE_TO("1S2N", "RateLine_1CDb_Vs_1SAny"), BRIDGE_RULE_TO("1S3C", "RateLine_1CDb_Vs_1SAny"),
    BRIDGE_RULE_TO("1S3D", "RateLine_1CDb_Vs_1SAny"), BRIDGE_RULE_TO("1S3H", "RateLine_1CDb_Vs_1SAny"),
    BRIDGE_RULE_TO("1S3S", "RateLine_1CDb_Vs_1SAny"), BRIDGE_RULE_TO("1S3N", "RateLine_1CDb_Vs_1SAny"),
    BRIDGE_RULE_TO("1SRd", "RateLine_1CDb_Vs_1SAny"), BRIDGE_RULE_TO("1SPa", "RateLine_1CDb_Vs_1SAny"),
    BRIDGE_RULE_TO("2D2H", "RateLine_1CDb_Vs_2DAny"), BRIDGE_RULE_TO("2D2S", "RateLine_1CDb_Vs_2DAny"),
    BRIDGE_RULE_TO("2D2N", "RateLine_1CDb_Vs_2DAny"), BRIDGE_RULE_TO("2D3C", "RateLine_1CDb_Vs_2DAny"),
    BRIDGE_RULE_TO("2D3D", "RateLine_1CDb_Vs_2DAny"), BRIDGE_RULE_TO("2D3H", "RateLine_1CDb_Vs_2DAny"),
    BRIDGE_RULE_TO("2D3S", "RateLine_1CDb_Vs_2DAny"), BRIDGE_RULE_TO("2D3N", "RateLine_1CDb_Vs_2DAny"),
    BRIDGE_RULE_TO("2DRd", "RateLine_1CDb_Vs_2DAny"), BRIDGE_RULE_TO("2DPa", "RateLine_1CDb_Vs_2DAny"),
    BRIDGE_RULE_TO("2H2S", "RateLine_1CDb_Vs_2HAny"), BRIDGE_RULE_TO("2H2N", "RateLine_1CDb_Vs_2HAny"),
    BRIDGE_RULE_TO("2H3C", "RateLine_1CDb_Vs_2HAny"), BRIDGE_RULE_TO("2H3D", "RateLine_1CDb_Vs_2HAny"),
    BRIDGE_RULE_TO("2H3H", "RateLine_1CDb_Vs_2HAny"), BRIDGE_RULE_TO("2H3S", "RateLine_1CDb_Vs_2HAny"),
    BRIDGE_RULE_TO("2H3N", "RateLine_1CDb_Vs_2HAny"), BRIDGE_RULE_TO("2HRd", "RateLine_1CDb_Vs_2HAny"),
    BRIDGE_RULE_TO("2HPa", "RateLine_1CDb_Vs_2HAny"), BRIDGE_RULE_TO("2S2N", "RateLine_1CDb_Vs_2SAny"),
    BRIDGE_RULE_TO("2S3C", "RateLine_1CDb_Vs_2SAny"), BRIDGE_RULE_TO("2S3D", "RateLine_1CDb_Vs_2SAny"),
    BRIDGE_RULE_TO("2S3H", "RateLine_1CDb_Vs_2SAny"), BRIDGE_RULE_TO("2S3S", "RateLine_1CDb_Vs_2SAny"),
    BRIDGE_RULE_TO("2S3N", "RateLine_1CDb_Vs_2SAny"), BRIDGE_RULE_TO("2SRd", "RateLine_1CDb_Vs_2SAny"),
    BRIDGE_RULE_TO("2SPa", "RateLine_1CDb_Vs_2SAny"),
}));
// Two rows with the same key would leave it open which route applies, so this is checked while
// compiling. The check covers this one array. Key 1D2H also stands in the 1C2D table, and that is
// no clash, because a key has a meaning only together with its line code.
static_assert(BridgeKeysUnique(kRoutes1CDb));
// The groups for first calls 1D, 1H, 1S, 2D, 2H and 2S give 15 + 14 + 13 + 10 + 9 + 8 = 69. A
// group holds the bids above its first call up to 3N, plus Rd and Pa; after 2S, for example, that
// is six bids from 2N to 3N and two more rows, so 8. The array length is deduced from the rows, so
// adding or dropping a row means changing this number too.
static_assert(kRoutes1CDb.size() == 69);
// The Rule count equals the array length, so each row here has to be a Rule. A Mark or Pass row
// added to this table stops the build even after the length above has been corrected.
static_assert(BridgeCountRoutes(kRoutes1CDb, BridgeRouteCategory::Rule) == 69);
// Pa1CDb, the same pair of calls after a leading Pa, shares this table with 1CDb, so the table
// gives both the same route. The 2 is the number of code slots in use. The condition string
// repeats the two comparisons as text, so when a code is added or removed the slots, the count and
// the string have to change together. The name also appears twice, once for the dispatcher and
// once for its table.
inline constexpr BridgeLineDispatcher kDispatch1CDb = {
    "DispatchLine_1CDb", {BridgeLine("1CDb"), BridgeLine("Pa1CDb")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1CDb) || (bsaycpaias.m_uLineCode == LINE_Pa1CDb)",
    true, {"DispatchLine_1CDb", kRoutes1CDb.data(), kRoutes1CDb.size()}, "minor-pairs"};

// A redouble is legal only over a double, so each key begins with Db: Db1H is the auction 1C, Db,
// Rd, 1H. After the redouble the opponents' listed calls are the three suit bids at the one level
// above 1C, and a pass. All four rows name one target, so the second call does not affect the
// choice of rule.
inline constexpr auto kRoutes1CRd = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_TO("Db1D", "RateLine_1CRd_Vs_DbAny"), BRIDGE_RULE_TO("Db1H", "RateLine_1CRd_Vs_DbAny"),
    BRIDGE_RULE_TO("Db1S", "RateLine_1CRd_Vs_DbAny"), BRIDGE_RULE_TO("DbPa", "RateLine_1CRd_Vs_DbAny"),
}));
static_assert(BridgeKeysUnique(kRoutes1CRd));
// Three bids (1D, 1H, 1S) and Pa make 4. There is no row for 1N or for anything at the two level,
// so the table is much narrower than the one for 1CDb, which runs to 3N.
static_assert(kRoutes1CRd.size() == 4);
static_assert(BridgeCountRoutes(kRoutes1CRd, BridgeRouteCategory::Rule) == 4);
// One line code is accepted, so the second slot holds 0 as filler and the count of 1 marks it as
// unused. Accepting a second code takes three edits: replace the 0, raise the count to 2 and add
// the second comparison to the string, as kDispatch1CDb shows.
inline constexpr BridgeLineDispatcher kDispatch1CRd = {
    "DispatchLine_1CRd", {BridgeLine("1CRd"), 0}, 1,
    "bsaycpaias.m_uLineCode == LINE_1CRd",
    true, {"DispatchLine_1CRd", kRoutes1CRd.data(), kRoutes1CRd.size()}, "minor-pairs"};

// With no rows there is nothing from which std::to_array could deduce a length, so the element
// type and the length 0 are written out instead of using auto. The tables that have rows build
// their arrays through BridgeJoinRoutes.
inline constexpr std::array<BridgeRouteEntry, 0> kRoutes1C1D{};
// Pins the table as empty on purpose. Giving the line its first row means switching to the
// std::to_array form, changing this 0, and adding the key and category checks that the filled
// tables carry.
static_assert(kRoutes1C1D.size() == 0);
// The line is still described by a full dispatcher although its table has no rows, so 1C1D stays a
// known line with zero routes. data() on a zero-length std::array returns an unspecified pointer
// that must not be dereferenced; code that walks the table has to go by the size of 0.
inline constexpr BridgeLineDispatcher kDispatch1C1D = {
    "DispatchLine_1C1D", {BridgeLine("1C1D"), 0}, 1,
    "bsaycpaias.m_uLineCode == LINE_1C1D",
    true, {"DispatchLine_1C1D", kRoutes1C1D.data(), kRoutes1C1D.size()}, "minor-pairs"};

// Has no routes, like 1C1D, yet it is a separate array, so rows can be added for 1C1H without
// touching the other one-level lines.
inline constexpr std::array<BridgeRouteEntry, 0> kRoutes1C1H{};
static_assert(kRoutes1C1H.size() == 0);
// The name, the line code, the condition text and the table all carry the same 1C1H. When this
// block is copied for another line, each of these has to be changed, because a leftover code would
// bind the new dispatcher to the old line.
inline constexpr BridgeLineDispatcher kDispatch1C1H = {
    "DispatchLine_1C1H", {BridgeLine("1C1H"), 0}, 1,
    "bsaycpaias.m_uLineCode == LINE_1C1H",
    true, {"DispatchLine_1C1H", kRoutes1C1H.data(), kRoutes1C1H.size()}, "minor-pairs"};

// Completes the one-level suit responses to 1C: 1D, 1H and 1S have no pair routes here. The same
// hearts and spades responses to 1D are empty as well, so the two openings agree on this point.
inline constexpr std::array<BridgeRouteEntry, 0> kRoutes1C1S{};
static_assert(kRoutes1C1S.size() == 0);
// Accepts 1C1S alone, without a leading Pa, whereas the matching dispatcher for 1D1S also lists
// Pa1D1S. That difference holds between the 1C and 1D halves in general, with 1CDb as the
// exception on the 1C side.
inline constexpr BridgeLineDispatcher kDispatch1C1S = {
    "DispatchLine_1C1S", {BridgeLine("1C1S"), 0}, 1,
    "bsaycpaias.m_uLineCode == LINE_1C1S",
    true, {"DispatchLine_1C1S", kRoutes1C1S.data(), kRoutes1C1S.size()}, "minor-pairs"};

// The 1N response has no rows, while the 2N response further down has Mark rows. The two notrump
// lines are therefore handled quite differently and should not be merged on the strength of their
// similar codes.
inline constexpr std::array<BridgeRouteEntry, 0> kRoutes1C1N{};
static_assert(kRoutes1C1N.size() == 0);
// The size is taken from the array and not typed as 0, so this initializer stays correct once rows
// are added. The only number that then needs an edit is the one in the assertion.
inline constexpr BridgeLineDispatcher kDispatch1C1N = {
    "DispatchLine_1C1N", {BridgeLine("1C1N"), 0}, 1,
    "bsaycpaias.m_uLineCode == LINE_1C1N",
    true, {"DispatchLine_1C1N", kRoutes1C1N.data(), kRoutes1C1N.size()}, "minor-pairs"};

// Raising the opened suit to two has no rows, and the same is true of 1D2D. The raises to three
// differ: 1C3C and 1D3D are filled with Pass rows.
inline constexpr std::array<BridgeRouteEntry, 0> kRoutes1C2C{};
static_assert(kRoutes1C2C.size() == 0);
// The last dispatcher with an empty table on the 1C side. From 1C2D on, the 1C lines in this
// header have rows.
inline constexpr BridgeLineDispatcher kDispatch1C2C = {
    "DispatchLine_1C2C", {BridgeLine("1C2C"), 0}, 1,
    "bsaycpaias.m_uLineCode == LINE_1C2C",
    true, {"DispatchLine_1C2C", kRoutes1C2C.data(), kRoutes1C2C.size()}, "minor-pairs"};

// The second own call is now a bid, which changes what may follow: the opponents can double it but
// not redouble, so groups end in Db where the 1CDb table had Rd. The second half of a key must
// also outrank 2D, so 2H is the lowest bid listed. For example, 2C3D is the auction 1C, 2C, 2D, 3D
// and goes to RateLine_1C2D_Vs_2CAny. A key such as 1D2C cannot occur, because 2C is below 2D.
inline constexpr auto kRoutes1C2D = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_TO("1D2H", "RateLine_1C2D_Vs_1DAny"), BRIDGE_RULE_TO("1D2S", "RateLine_1C2D_Vs_1DAny"),
    BRIDGE_RULE_TO("1D2N", "RateLine_1C2D_Vs_1DAny"), BRIDGE_RULE_TO("1D3C", "RateLine_1C2D_Vs_1DAny"),
    BRIDGE_RULE_TO("1D3D", "RateLine_1C2D_Vs_1DAny"), BRIDGE_RULE_TO("1D3H", "RateLine_1C2D_Vs_1DAny"),
    BRIDGE_RULE_TO("1D3S", "RateLine_1C2D_Vs_1DAny"), BRIDGE_RULE_TO("1D3N", "RateLine_1C2D_Vs_1DAny"),
    BRIDGE_RULE_TO("1D4C", "RateLine_1C2D_Vs_1DAny"), BRIDGE_RULE_TO("1D4D", "RateLine_1C2D_Vs_1DAny"),
    BRIDGE_RULE_TO("1D4H", "RateLine_1C2D_Vs_1DAny"), BRIDGE_RULE_TO("1D4S", "RateLine_1C2D_Vs_1DAny"),
    BRIDGE_RULE_TO("1D4N", "RateLine_1C2D_Vs_1DAny"), BRIDGE_RULE_TO("1DDb", "RateLine_1C2D_Vs_1DAny"),
    BRIDGE_RULE_TO("1DPa", "RateLine_1C2D_Vs_1DAny"), BRIDGE_RULE_TO("1H2H", "RateLine_1C2D_Vs_1HAny"),
    BRIDGE_RULE_TO("1H2S", "RateLine_1C2D_Vs_1HAny"), BRIDGE_RULE_TO("1H2N", "RateLine_1C2D_Vs_1HAny"),
    BRIDGE_RULE_TO("1H3C", "RateLine_1C2D_Vs_1HAny"), BRIDGE_RULE_TO("1H3D", "RateLine_1C2D_Vs_1HAny"),
    BRIDGE_RULE_TO("1H3H", "RateLine_1C2D_Vs_1HAny"), BRIDGE_RULE_TO("1H3S", "RateLine_1C2D_Vs_1HAny"),
    BRIDGE_RULE_TO("1H3N", "RateLine_1C2D_Vs_1HAny"), BRIDGE_RULE_TO("1H4C", "RateLine_1C2D_Vs_1HAny"),
    BRIDGE_RULE_TO("1H4D", "RateLine_1C2D_Vs_1HAny"), BRIDGE_RULE_TO("1H4H", "RateLine_1C2D_Vs_1HAny"),
    BRIDGE_RULE_TO("1H4S", "RateLine_1C2D_Vs_1HAny"), BRIDGE_RULE_TO("1H4N", "RateLine_1C2D_Vs_1HAny"),
    BRIDGE_RULE_TO("1HDb", "RateLine_1C2D_Vs_1HAny"), BRIDGE_RULE_TO("1HPa", "RateLine_1C2D_Vs_1HAny"),
    BRIDGE_RULE_TO("1S2H", "RateLine_1C2D_Vs_1SAny"), BRIDGE_RULE_TO("1S2S", "RateLine_1C2D_Vs_1SAny"),
    BRIDGE_RULE_TO("1S2N", "RateLine_1C2D_Vs_1SAny"), BRIDGE_RULE_TO("1S3C", "RateLine_1C2D_Vs_1SAny"),
    BRIDGE_RULE_TO("1S3D", "RateLine_1C2D_Vs_1SAny"), BRIDGE_RULE_TO("1S3H", "RateLine_1C2D_Vs_1SAny"),
    BRIDGE_RULE_TO("1S3S", "RateLine_1C2D_Vs_1SAny"), BRIDGE_RULE_TO("1S3N", "RateLine_1C2D_Vs_1SAny"),
    BRIDGE_RULE_TO("1S4C", "RateLine_1C2D_Vs_1SAny"), BRIDGE_RULE_TO("1S4D", "RateLine_1C2D_Vs_1SAny"),
    BRIDGE_RULE_TO("1S4H", "RateLine_1C2D_Vs_1SAny"), BRIDGE_RULE_TO("1S4S", "RateLine_1C2D_Vs_1SAny"),
    BRIDGE_RULE_TO("1S4N", "RateLine_1C2D_Vs_1SAny"), BRIDGE_RULE_TO("1SDb", "RateLine_1C2D_Vs_1SAny"),
    BRIDGE_RULE_TO("1SPa", "RateLine_1C2D_Vs_1SAny"), BRIDGE_RULE_TO("2C2H", "RateLine_1C2D_Vs_2CAny"),
    BRIDGE_RULE_TO("2C2S", "RateLine_1C2D_Vs_2CAny"), BRIDGE_RULE_TO("2C2N", "RateLine_1C2D_Vs_2CAny"),
    BRIDGE_RULE_TO("2C3C", "RateLine_1C2D_Vs_2CAny"), BRIDGE_RULE_TO("2C3D", "RateLine_1C2D_Vs_2CAny"),
    BRIDGE_RULE_TO("2C3H", "RateLine_1C2D_Vs_2CAny"), BRIDGE_RULE_TO("2C3S", "RateLine_1C2D_Vs_2CAny"),
    BRIDGE_RULE_TO("2C3N", "RateLine_1C2D_Vs_2CAny"), BRIDGE_RULE_TO("2C4C", "RateLine_1C2D_Vs_2CAny"),
    BRIDGE_RULE_TO("2C4D", "RateLine_1C2D_Vs_2CAny"), BRIDGE_RULE_TO("2C4H", "RateLine_1C2D_Vs_2CAny"),
    BRIDGE_RULE_TO("2C4S", "RateLine_1C2D_Vs_2CAny"), BRIDGE_RULE_TO("2C4N", "RateLine_1C2D_Vs_2CAny"),
    BRIDGE_RULE_TO("2CDb", "RateLine_1C2D_Vs_2CAny"), BRIDGE_RULE_TO("2CPa", "RateLine_1C2D_Vs_2CAny"),
    BRIDGE_RULE_TO("Db2H", "RateLine_1C2D_Vs_DbAny"), BRIDGE_RULE_TO("Db2S", "RateLine_1C2D_Vs_DbAny"),
    BRIDGE_RULE_TO("Db2N", "RateLine_1C2D_Vs_DbAny"), BRIDGE_RULE_TO("Db3C", "RateLine_1C2D_Vs_DbAny"),
    BRIDGE_RULE_TO("DbPa", "RateLine_1C2D_Vs_DbAny"),
}));
// The place of Db inside a key matters to its meaning as well as to its uniqueness. In Db3C the
// double comes first and is aimed at 1C; in 1DDb it comes second and is aimed at 2D.
static_assert(BridgeKeysUnique(kRoutes1C2D));
// First calls 1D, 1H, 1S and 2C have 15 rows each: 13 bids from 2H to 4N, then Db and Pa. The
// group that starts with Db is shorter, with 2H, 2S, 2N, 3C and Pa. That gives 4 x 15 + 5 = 65.
static_assert(kRoutes1C2D.size() == 65);
// All 65 rows are Rules, including the five that begin with Db. A double of 1C is treated here as
// one more first call with its own target, RateLine_1C2D_Vs_DbAny.
static_assert(BridgeCountRoutes(kRoutes1C2D, BridgeRouteCategory::Rule) == 65);
// The table member takes the address and length of kRoutes1C2D and does not copy the rows. Both
// objects are inline variables, so the source files that include this header share one array and
// one dispatcher, and the pointer refers to the same rows throughout the program.
inline constexpr BridgeLineDispatcher kDispatch1C2D = {
    "DispatchLine_1C2D", {BridgeLine("1C2D"), 0}, 1,
    "bsaycpaias.m_uLineCode == LINE_1C2D",
    true, {"DispatchLine_1C2D", kRoutes1C2D.data(), kRoutes1C2D.size()}, "minor-pairs"};

// Built like the 1C2D table, but 2H is now the bid to beat, so second calls start at 2S: 1H2S is
// the auction 1C, 1H, 2H, 2S. The first calls covered are 1D, 1H, 1S, 2D and Db. 2D takes the
// place that 2C has in the 1C2D table, so the two lists of first calls are not interchangeable.
inline constexpr auto kRoutes1C2H = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_TO("1D2S", "RateLine_1C2H_Vs_1DAny"), BRIDGE_RULE_TO("1D2N", "RateLine_1C2H_Vs_1DAny"),
    BRIDGE_RULE_TO("1D3C", "RateLine_1C2H_Vs_1DAny"), BRIDGE_RULE_TO("1D3D", "RateLine_1C2H_Vs_1DAny"),
    BRIDGE_RULE_TO("1D3H", "RateLine_1C2H_Vs_1DAny"), BRIDGE_RULE_TO("1D3S", "RateLine_1C2H_Vs_1DAny"),
    BRIDGE_RULE_TO("1D3N", "RateLine_1C2H_Vs_1DAny"), BRIDGE_RULE_TO("1D4C", "RateLine_1C2H_Vs_1DAny"),
    BRIDGE_RULE_TO("1D4D", "RateLine_1C2H_Vs_1DAny"), BRIDGE_RULE_TO("1D4H", "RateLine_1C2H_Vs_1DAny"),
    BRIDGE_RULE_TO("1D4S", "RateLine_1C2H_Vs_1DAny"), BRIDGE_RULE_TO("1D4N", "RateLine_1C2H_Vs_1DAny"),
    BRIDGE_RULE_TO("1DDb", "RateLine_1C2H_Vs_1DAny"), BRIDGE_RULE_TO("1DPa", "RateLine_1C2H_Vs_1DAny"),
    BRIDGE_RULE_TO("1H2S", "RateLine_1C2H_Vs_1HAny"), BRIDGE_RULE_TO("1H2N", "RateLine_1C2H_Vs_1HAny"),
    BRIDGE_RULE_TO("1H3C", "RateLine_1C2H_Vs_1HAny"), BRIDGE_RULE_TO("1H3D", "RateLine_1C2H_Vs_1HAny"),
    BRIDGE_RULE_TO("1H3H", "RateLine_1C2H_Vs_1HAny"), BRIDGE_RULE_TO("1H3S", "RateLine_1C2H_Vs_1HAny"),
    BRIDGE_RULE_TO("1H3N", "RateLine_1C2H_Vs_1HAny"), BRIDGE_RULE_TO("1H4C", "RateLine_1C2H_Vs_1HAny"),
    BRIDGE_RULE_TO("1H4D", "RateLine_1C2H_Vs_1HAny"), BRIDGE_RULE_TO("1H4H", "RateLine_1C2H_Vs_1HAny"),
    BRIDGE_RULE_TO("1H4S", "RateLine_1C2H_Vs_1HAny"), BRIDGE_RULE_TO("1H4N", "RateLine_1C2H_Vs_1HAny"),
    BRIDGE_RULE_TO("1HDb", "RateLine_1C2H_Vs_1HAny"), BRIDGE_RULE_TO("1HPa", "RateLine_1C2H_Vs_1HAny"),
    BRIDGE_RULE_TO("1S2S", "RateLine_1C2H_Vs_1SAny"), BRIDGE_RULE_TO("1S2N", "RateLine_1C2H_Vs_1SAny"),
    BRIDGE_RULE_TO("1S3C", "RateLine_1C2H_Vs_1SAny"), BRIDGE_RULE_TO("1S3D", "RateLine_1C2H_Vs_1SAny"),
    BRIDGE_RULE_TO("1S3H", "RateLine_1C2H_Vs_1SAny"), BRIDGE_RULE_TO("1S3S", "RateLine_1C2H_Vs_1SAny"),
    BRIDGE_RULE_TO("1S3N", "RateLine_1C2H_Vs_1SAny"), BRIDGE_RULE_TO("1S4C", "RateLine_1C2H_Vs_1SAny"),
    BRIDGE_RULE_TO("1S4D", "RateLine_1C2H_Vs_1SAny"), BRIDGE_RULE_TO("1S4H", "RateLine_1C2H_Vs_1SAny"),
    BRIDGE_RULE_TO("1S4S", "RateLine_1C2H_Vs_1SAny"), BRIDGE_RULE_TO("1S4N", "RateLine_1C2H_Vs_1SAny"),
    BRIDGE_RULE_TO("1SDb", "RateLine_1C2H_Vs_1SAny"), BRIDGE_RULE_TO("1SPa", "RateLine_1C2H_Vs_1SAny"),
    BRIDGE_RULE_TO("2D2S", "RateLine_1C2H_Vs_2DAny"), BRIDGE_RULE_TO("2D2N", "RateLine_1C2H_Vs_2DAny"),
    BRIDGE_RULE_TO("2D3C", "RateLine_1C2H_Vs_2DAny"), BRIDGE_RULE_TO("2D3D", "RateLine_1C2H_Vs_2DAny"),
    BRIDGE_RULE_TO("2D3H", "RateLine_1C2H_Vs_2DAny"), BRIDGE_RULE_TO("2D3S", "RateLine_1C2H_Vs_2DAny"),
    BRIDGE_RULE_TO("2D3N", "RateLine_1C2H_Vs_2DAny"), BRIDGE_RULE_TO("2D4C", "RateLine_1C2H_Vs_2DAny"),
    BRIDGE_RULE_TO("2D4D", "RateLine_1C2H_Vs_2DAny"), BRIDGE_RULE_TO("2D4H", "RateLine_1C2H_Vs_2DAny"),
    BRIDGE_RULE_TO("2D4S", "RateLine_1C2H_Vs_2DAny"), BRIDGE_RULE_TO("2D4N", "RateLine_1C2H_Vs_2DAny"),
    BRIDGE_RULE_TO("2DDb", "RateLine_1C2H_Vs_2DAny"), BRIDGE_RULE_TO("2DPa", "RateLine_1C2H_Vs_2DAny"),
    BRIDGE_RULE_TO("Db2S", "RateLine_1C2H_Vs_DbAny"), BRIDGE_RULE_TO("Db2N", "RateLine_1C2H_Vs_DbAny"),
    BRIDGE_RULE_TO("Db3C", "RateLine_1C2H_Vs_DbAny"), BRIDGE_RULE_TO("Db3D", "RateLine_1C2H_Vs_DbAny"),
    BRIDGE_RULE_TO("DbPa", "RateLine_1C2H_Vs_DbAny"),
}));
// When rows are carried over from the 1C2D table, keys ending in 2H have to be dropped, since a
// bid equal to the partnership's own is not legal. The uniqueness check does not catch such a row,
// because its key would still be distinct.
static_assert(BridgeKeysUnique(kRoutes1C2H));
// Each of the four overcall groups has 14 rows, one fewer than in 1C2D because 2H itself is gone:
// 12 bids from 2S to 4N, then Db and Pa. The Db group has 2S, 2N, 3C, 3D and Pa, so the total is 4
// x 14 + 5 = 61.
static_assert(kRoutes1C2H.size() == 61);
static_assert(BridgeCountRoutes(kRoutes1C2H, BridgeRouteCategory::Rule) == 61);
// Lists 1C2H alone. The hearts jump after a 1D opening has its own table with different groups, so
// the two lines cannot share one dispatcher by adding a second code here.
inline constexpr BridgeLineDispatcher kDispatch1C2H = {
    "DispatchLine_1C2H", {BridgeLine("1C2H"), 0}, 1,
    "bsaycpaias.m_uLineCode == LINE_1C2H",
    true, {"DispatchLine_1C2H", kRoutes1C2H.data(), kRoutes1C2H.size()}, "minor-pairs"};

// Covers more first calls than the two tables before it: 1D, 1H, 1S, 2C, 2D and 2H, then Db. Bids
// start at 2N, the first step above 2S, and go up to 4N. The target follows the first call alone,
// so 2H3C and 2H4S both name RateLine_1C2S_Vs_2HAny.
inline constexpr auto kRoutes1C2S = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_TO("1D2N", "RateLine_1C2S_Vs_1DAny"), BRIDGE_RULE_TO("1D3C", "RateLine_1C2S_Vs_1DAny"),
    BRIDGE_RULE_TO("1D3D", "RateLine_1C2S_Vs_1DAny"), BRIDGE_RULE_TO("1D3H", "RateLine_1C2S_Vs_1DAny"),
    BRIDGE_RULE_TO("1D3S", "RateLine_1C2S_Vs_1DAny"), BRIDGE_RULE_TO("1D3N", "RateLine_1C2S_Vs_1DAny"),
    BRIDGE_RULE_TO("1D4C", "RateLine_1C2S_Vs_1DAny"), BRIDGE_RULE_TO("1D4D", "RateLine_1C2S_Vs_1DAny"),
    BRIDGE_RULE_TO("1D4H", "RateLine_1C2S_Vs_1DAny"), BRIDGE_RULE_TO("1D4S", "RateLine_1C2S_Vs_1DAny"),
    BRIDGE_RULE_TO("1D4N", "RateLine_1C2S_Vs_1DAny"), BRIDGE_RULE_TO("1DDb", "RateLine_1C2S_Vs_1DAny"),
    BRIDGE_RULE_TO("1DPa", "RateLine_1C2S_Vs_1DAny"), BRIDGE_RULE_TO("1H2N", "RateLine_1C2S_Vs_1HAny"),
    BRIDGE_RULE_TO("1H3C", "RateLine_1C2S_Vs_1HAny"), BRIDGE_RULE_TO("1H3D", "RateLine_1C2S_Vs_1HAny"),
    BRIDGE_RULE_TO("1H3H", "RateLine_1C2S_Vs_1HAny"), BRIDGE_RULE_TO("1H3S", "RateLine_1C2S_Vs_1HAny"),
    BRIDGE_RULE_TO("1H3N", "RateLine_1C2S_Vs_1HAny"), BRIDGE_RULE_TO("1H4C", "RateLine_1C2S_Vs_1HAny"),
    BRIDGE_RULE_TO("1H4D", "RateLine_1C2S_Vs_1HAny"), BRIDGE_RULE_TO("1H4H", "RateLine_1C2S_Vs_1HAny"),
    BRIDGE_RULE_TO("1H4S", "RateLine_1C2S_Vs_1HAny"), BRIDGE_RULE_TO("1H4N", "RateLine_1C2S_Vs_1HAny"),
    BRIDGE_RULE_TO("1HDb", "RateLine_1C2S_Vs_1HAny"), BRIDGE_RULE_TO("1HPa", "RateLine_1C2S_Vs_1HAny"),
    BRIDGE_RULE_TO("1S2N", "RateLine_1C2S_Vs_1SAny"), BRIDGE_RULE_TO("1S3C", "RateLine_1C2S_Vs_1SAny"),
    BRIDGE_RULE_TO("1S3D", "RateLine_1C2S_Vs_1SAny"), BRIDGE_RULE_TO("1S3H", "RateLine_1C2S_Vs_1SAny"),
    BRIDGE_RULE_TO("1S3S", "RateLine_1C2S_Vs_1SAny"), BRIDGE_RULE_TO("1S3N", "RateLine_1C2S_Vs_1SAny"),
    BRIDGE_RULE_TO("1S4C", "RateLine_1C2S_Vs_1SAny"), BRIDGE_RULE_TO("1S4D", "RateLine_1C2S_Vs_1SAny"),
    BRIDGE_RULE_TO("1S4H", "RateLine_1C2S_Vs_1SAny"), BRIDGE_RULE_TO("1S4S", "RateLine_1C2S_Vs_1SAny"),
    BRIDGE_RULE_TO("1S4N", "RateLine_1C2S_Vs_1SAny"), BRIDGE_RULE_TO("1SDb", "RateLine_1C2S_Vs_1SAny"),
    BRIDGE_RULE_TO("1SPa", "RateLine_1C2S_Vs_1SAny"), BRIDGE_RULE_TO("2C2N", "RateLine_1C2S_Vs_2CAny"),
    BRIDGE_RULE_TO("2C3C", "RateLine_1C2S_Vs_2CAny"), BRIDGE_RULE_TO("2C3D", "RateLine_1C2S_Vs_2CAny"),
    BRIDGE_RULE_TO("2C3H", "RateLine_1C2S_Vs_2CAny"), BRIDGE_RULE_TO("2C3S", "RateLine_1C2S_Vs_2CAny"),
    BRIDGE_RULE_TO("2C3N", "RateLine_1C2S_Vs_2CAny"), BRIDGE_RULE_TO("2C4C", "RateLine_1C2S_Vs_2CAny"),
    BRIDGE_RULE_TO("2C4D", "RateLine_1C2S_Vs_2CAny"), BRIDGE_RULE_TO("2C4H", "RateLine_1C2S_Vs_2CAny"),
    BRIDGE_RULE_TO("2C4S", "RateLine_1C2S_Vs_2CAny"), BRIDGE_RULE_TO("2C4N", "RateLine_1C2S_Vs_2CAny"),
    BRIDGE_RULE_TO("2CDb", "RateLine_1C2S_Vs_2CAny"), BRIDGE_RULE_TO("2CPa", "RateLine_1C2S_Vs_2CAny"),
    BRIDGE_RULE_TO("2D2N", "RateLine_1C2S_Vs_2DAny"), BRIDGE_RULE_TO("2D3C", "RateLine_1C2S_Vs_2DAny"),
    BRIDGE_RULE_TO("2D3D", "RateLine_1C2S_Vs_2DAny"), BRIDGE_RULE_TO("2D3H", "RateLine_1C2S_Vs_2DAny"),
    BRIDGE_RULE_TO("2D3S", "RateLine_1C2S_Vs_2DAny"), BRIDGE_RULE_TO("2D3N", "RateLine_1C2S_Vs_2DAny"),
    BRIDGE_RULE_TO("2D4C", "RateLine_1C2S_Vs_2DAny"), BRIDGE_RULE_TO("2D4D", "RateLine_1C2S_Vs_2DAny"),
    BRIDGE_RULE_TO("2D4H", "RateLine_1C2S_Vs_2DAny"), BRIDGE_RULE_TO("2D4S", "RateLine_1C2S_Vs_2DAny"),
    BRIDGE_RULE_TO("2D4N", "RateLine_1C2S_Vs_2DAny"), BRIDGE_RULE_TO("2DDb", "RateLine_1C2S_Vs_2DAny"),
    BRIDGE_RULE_TO("2DPa", "RateLine_1C2S_Vs_2DAny"), BRIDGE_RULE_TO("2H2N", "RateLine_1C2S_Vs_2HAny"),
    BRIDGE_RULE_TO("2H3C", "RateLine_1C2S_Vs_2HAny"), BRIDGE_RULE_TO("2H3D", "RateLine_1C2S_Vs_2HAny"),
    BRIDGE_RULE_TO("2H3H", "RateLine_1C2S_Vs_2HAny"), BRIDGE_RULE_TO("2H3S", "RateLine_1C2S_Vs_2HAny"),
    BRIDGE_RULE_TO("2H3N", "RateLine_1C2S_Vs_2HAny"), BRIDGE_RULE_TO("2H4C", "RateLine_1C2S_Vs_2HAny"),
    BRIDGE_RULE_TO("2H4D", "RateLine_1C2S_Vs_2HAny"), BRIDGE_RULE_TO("2H4H", "RateLine_1C2S_Vs_2HAny"),
    BRIDGE_RULE_TO("2H4S", "RateLine_1C2S_Vs_2HAny"), BRIDGE_RULE_TO("2H4N", "RateLine_1C2S_Vs_2HAny"),
    BRIDGE_RULE_TO("2HDb", "RateLine_1C2S_Vs_2HAny"), BRIDGE_RULE_TO("2HPa", "RateLine_1C2S_Vs_2HAny"),
    BRIDGE_RULE_TO("Db2N", "RateLine_1C2S_Vs_DbAny"), BRIDGE_RULE_TO("Db3C", "RateLine_1C2S_Vs_DbAny"),
    BRIDGE_RULE_TO("Db3D", "RateLine_1C2S_Vs_DbAny"), BRIDGE_RULE_TO("Db3H", "RateLine_1C2S_Vs_DbAny"),
    BRIDGE_RULE_TO("DbPa", "RateLine_1C2S_Vs_DbAny"),
}));
static_assert(BridgeKeysUnique(kRoutes1C2S));
// An overcall group has 11 bids from 2N to 4N plus Db and Pa, which is 13, and there are six such
// groups. The Db group again keeps the four lowest bids above the own bid (2N, 3C, 3D, 3H) and Pa.
// So 6 x 13 + 5 = 83.
static_assert(kRoutes1C2S.size() == 83);
// With the length check this holds all 83 rows to the Rule category. If a first call is to be
// answered by a pass instead, this count has to be split by category, as is done for 1D3C.
static_assert(BridgeCountRoutes(kRoutes1C2S, BridgeRouteCategory::Rule) == 83);
// The code here is the whole pair 1C2S, so the dispatcher says nothing about the opponents' calls.
// Those are told apart by the keys in the table: the line selects the dispatcher, and the key
// selects a row within it.
inline constexpr BridgeLineDispatcher kDispatch1C2S = {
    "DispatchLine_1C2S", {BridgeLine("1C2S"), 0}, 1,
    "bsaycpaias.m_uLineCode == LINE_1C2S",
    true, {"DispatchLine_1C2S", kRoutes1C2S.data(), kRoutes1C2S.size()}, "minor-pairs"};

// Covers just the auctions where the opponents double 1C before the 2N response; a 2N response
// over an overcall has no row here. Rows carry a mark in place of a named rule, and the mark is 3C
// in each of them whatever the second call was. The argument is written without quotes: 3C is a
// single preprocessing token, so the macro can take it as it stands.
inline constexpr auto kRoutes1C2N = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_MARK("Db3C", 3C), BRIDGE_MARK("Db3D", 3C), BRIDGE_MARK("Db3H", 3C), BRIDGE_MARK("Db3S", 3C),
    BRIDGE_MARK("Db3N", 3C), BRIDGE_MARK("Db4C", 3C), BRIDGE_MARK("Db4D", 3C), BRIDGE_MARK("Db4H", 3C),
    BRIDGE_MARK("Db4S", 3C), BRIDGE_MARK("Db4N", 3C), BRIDGE_MARK("DbDb", 3C), BRIDGE_MARK("DbPa", 3C),
}));
static_assert(BridgeKeysUnique(kRoutes1C2N));
// Ten bids from 3C to 4N, then Db and Pa, give 12. DbDb is the case where both opponents double,
// first 1C and then 2N.
static_assert(kRoutes1C2N.size() == 12);
// The category is Mark here, not Rule, so a BRIDGE_RULE_TO row cannot slip into this table without
// this line being changed as well.
static_assert(BridgeCountRoutes(kRoutes1C2N, BridgeRouteCategory::Mark) == 12);
// The dispatcher has the same form whether its table holds Rule, Mark or Pass rows. The kind of
// answer is a property of each row, so nothing in this initializer tells that the line is answered
// with marks.
inline constexpr BridgeLineDispatcher kDispatch1C2N = {
    "DispatchLine_1C2N", {BridgeLine("1C2N"), 0}, 1,
    "bsaycpaias.m_uLineCode == LINE_1C2N",
    true, {"DispatchLine_1C2N", kRoutes1C2N.data(), kRoutes1C2N.size()}, "minor-pairs"};

// After 1C, Db, 3C each listed second call leads to a pass. BRIDGE_PASS takes a key and nothing
// else, because there is no rule to name. Db4H, for example, stands for 1C, Db, 3C, 4H and is
// answered by the Pass route without a RateLine target.
inline constexpr auto kRoutes1C3C = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_PASS("Db3D"), BRIDGE_PASS("Db3H"), BRIDGE_PASS("Db3S"), BRIDGE_PASS("Db3N"), BRIDGE_PASS("Db4C"),
    BRIDGE_PASS("Db4D"), BRIDGE_PASS("Db4H"), BRIDGE_PASS("Db4S"), BRIDGE_PASS("Db4N"), BRIDGE_PASS("DbDb"),
    BRIDGE_PASS("DbPa"),
}));
static_assert(BridgeKeysUnique(kRoutes1C3C));
// One row fewer than the table for 1C2N, since 3C is now the partnership's own bid and can no
// longer be made by the opponents. Nine bids from 3D to 4N, plus Db and Pa, give 11.
static_assert(kRoutes1C3C.size() == 11);
// All rows must be Pass. Answering one of these calls with a rule changes two things at once: this
// count goes down and a Rule count has to be added beside it.
static_assert(BridgeCountRoutes(kRoutes1C3C, BridgeRouteCategory::Pass) == 11);
// Tied to the raise over a double, although the line code does not say so. 1C3C also arises when
// the opponents overcall first, and those auctions have the same line code but keys that are not
// in this table.
inline constexpr BridgeLineDispatcher kDispatch1C3C = {
    "DispatchLine_1C3C", {BridgeLine("1C3C"), 0}, 1,
    "bsaycpaias.m_uLineCode == LINE_1C3C",
    true, {"DispatchLine_1C3C", kRoutes1C3C.data(), kRoutes1C3C.size()}, "minor-pairs"};

// The first calls here are 2D, 2H and 2S, with no group for a double or for an overcall at the one
// level. Second calls begin at 3H, just above 3D. As an example, 2S4H is the auction 1C, 2S, 3D,
// 4H and names RateLine_1C3D_Vs_2SAny.
inline constexpr auto kRoutes1C3D = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_TO("2D3H", "RateLine_1C3D_Vs_2DAny"), BRIDGE_RULE_TO("2D3S", "RateLine_1C3D_Vs_2DAny"),
    BRIDGE_RULE_TO("2D3N", "RateLine_1C3D_Vs_2DAny"), BRIDGE_RULE_TO("2D4C", "RateLine_1C3D_Vs_2DAny"),
    BRIDGE_RULE_TO("2D4D", "RateLine_1C3D_Vs_2DAny"), BRIDGE_RULE_TO("2D4H", "RateLine_1C3D_Vs_2DAny"),
    BRIDGE_RULE_TO("2D4S", "RateLine_1C3D_Vs_2DAny"), BRIDGE_RULE_TO("2D4N", "RateLine_1C3D_Vs_2DAny"),
    BRIDGE_RULE_TO("2DDb", "RateLine_1C3D_Vs_2DAny"), BRIDGE_RULE_TO("2DPa", "RateLine_1C3D_Vs_2DAny"),
    BRIDGE_RULE_TO("2H3H", "RateLine_1C3D_Vs_2HAny"), BRIDGE_RULE_TO("2H3S", "RateLine_1C3D_Vs_2HAny"),
    BRIDGE_RULE_TO("2H3N", "RateLine_1C3D_Vs_2HAny"), BRIDGE_RULE_TO("2H4C", "RateLine_1C3D_Vs_2HAny"),
    BRIDGE_RULE_TO("2H4D", "RateLine_1C3D_Vs_2HAny"), BRIDGE_RULE_TO("2H4H", "RateLine_1C3D_Vs_2HAny"),
    BRIDGE_RULE_TO("2H4S", "RateLine_1C3D_Vs_2HAny"), BRIDGE_RULE_TO("2H4N", "RateLine_1C3D_Vs_2HAny"),
    BRIDGE_RULE_TO("2HDb", "RateLine_1C3D_Vs_2HAny"), BRIDGE_RULE_TO("2HPa", "RateLine_1C3D_Vs_2HAny"),
    BRIDGE_RULE_TO("2S3H", "RateLine_1C3D_Vs_2SAny"), BRIDGE_RULE_TO("2S3S", "RateLine_1C3D_Vs_2SAny"),
    BRIDGE_RULE_TO("2S3N", "RateLine_1C3D_Vs_2SAny"), BRIDGE_RULE_TO("2S4C", "RateLine_1C3D_Vs_2SAny"),
    BRIDGE_RULE_TO("2S4D", "RateLine_1C3D_Vs_2SAny"), BRIDGE_RULE_TO("2S4H", "RateLine_1C3D_Vs_2SAny"),
    BRIDGE_RULE_TO("2S4S", "RateLine_1C3D_Vs_2SAny"), BRIDGE_RULE_TO("2S4N", "RateLine_1C3D_Vs_2SAny"),
    BRIDGE_RULE_TO("2SDb", "RateLine_1C3D_Vs_2SAny"), BRIDGE_RULE_TO("2SPa", "RateLine_1C3D_Vs_2SAny"),
}));
static_assert(BridgeKeysUnique(kRoutes1C3D));
// Three equal groups of 10: eight bids from 3H to 4N, then Db and Pa. Adding another first call
// with the same set of second calls would raise the total by 10, to 40.
static_assert(kRoutes1C3D.size() == 30);
static_assert(BridgeCountRoutes(kRoutes1C3D, BridgeRouteCategory::Rule) == 30);
// The condition text compares with LINE_1C3D while the slot uses BridgeLine with the string 1C3D.
// The two spellings name the same line and have to be kept in step by hand.
inline constexpr BridgeLineDispatcher kDispatch1C3D = {
    "DispatchLine_1C3D", {BridgeLine("1C3D"), 0}, 1,
    "bsaycpaias.m_uLineCode == LINE_1C3D",
    true, {"DispatchLine_1C3D", kRoutes1C3D.data(), kRoutes1C3D.size()}, "minor-pairs"};

// Overcalls from 2D up to 3D appear here, leaving out 3C, and 2N counts as a first call as well.
// Second calls start at 3S, since 3H has to be beaten. Key 2N3S therefore reads 1C, 2N, 3H, 3S.
// The 3D group differs from the others: its bids go from 4D straight to 4S, with no 3D4H row.
inline constexpr auto kRoutes1C3H = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_TO("2D3S", "RateLine_1C3H_Vs_2DAny"), BRIDGE_RULE_TO("2D3N", "RateLine_1C3H_Vs_2DAny"),
    BRIDGE_RULE_TO("2D4C", "RateLine_1C3H_Vs_2DAny"), BRIDGE_RULE_TO("2D4D", "RateLine_1C3H_Vs_2DAny"),
    BRIDGE_RULE_TO("2D4H", "RateLine_1C3H_Vs_2DAny"), BRIDGE_RULE_TO("2D4S", "RateLine_1C3H_Vs_2DAny"),
    BRIDGE_RULE_TO("2D4N", "RateLine_1C3H_Vs_2DAny"), BRIDGE_RULE_TO("2DDb", "RateLine_1C3H_Vs_2DAny"),
    BRIDGE_RULE_TO("2DPa", "RateLine_1C3H_Vs_2DAny"), BRIDGE_RULE_TO("2H3S", "RateLine_1C3H_Vs_2HAny"),
    BRIDGE_RULE_TO("2H3N", "RateLine_1C3H_Vs_2HAny"), BRIDGE_RULE_TO("2H4C", "RateLine_1C3H_Vs_2HAny"),
    BRIDGE_RULE_TO("2H4D", "RateLine_1C3H_Vs_2HAny"), BRIDGE_RULE_TO("2H4H", "RateLine_1C3H_Vs_2HAny"),
    BRIDGE_RULE_TO("2H4S", "RateLine_1C3H_Vs_2HAny"), BRIDGE_RULE_TO("2H4N", "RateLine_1C3H_Vs_2HAny"),
    BRIDGE_RULE_TO("2HDb", "RateLine_1C3H_Vs_2HAny"), BRIDGE_RULE_TO("2HPa", "RateLine_1C3H_Vs_2HAny"),
    BRIDGE_RULE_TO("2S3S", "RateLine_1C3H_Vs_2SAny"), BRIDGE_RULE_TO("2S3N", "RateLine_1C3H_Vs_2SAny"),
    BRIDGE_RULE_TO("2S4C", "RateLine_1C3H_Vs_2SAny"), BRIDGE_RULE_TO("2S4D", "RateLine_1C3H_Vs_2SAny"),
    BRIDGE_RULE_TO("2S4H", "RateLine_1C3H_Vs_2SAny"), BRIDGE_RULE_TO("2S4S", "RateLine_1C3H_Vs_2SAny"),
    BRIDGE_RULE_TO("2S4N", "RateLine_1C3H_Vs_2SAny"), BRIDGE_RULE_TO("2SDb", "RateLine_1C3H_Vs_2SAny"),
    BRIDGE_RULE_TO("2SPa", "RateLine_1C3H_Vs_2SAny"), BRIDGE_RULE_TO("2N3S", "RateLine_1C3H_Vs_2NAny"),
    BRIDGE_RULE_TO("2N3N", "RateLine_1C3H_Vs_2NAny"), BRIDGE_RULE_TO("2N4C", "RateLine_1C3H_Vs_2NAny"),
    BRIDGE_RULE_TO("2N4D", "RateLine_1C3H_Vs_2NAny"), BRIDGE_RULE_TO("2N4H", "RateLine_1C3H_Vs_2NAny"),
    BRIDGE_RULE_TO("2N4S", "RateLine_1C3H_Vs_2NAny"), BRIDGE_RULE_TO("2N4N", "RateLine_1C3H_Vs_2NAny"),
    BRIDGE_RULE_TO("2NDb", "RateLine_1C3H_Vs_2NAny"), BRIDGE_RULE_TO("2NPa", "RateLine_1C3H_Vs_2NAny"),
    BRIDGE_RULE_TO("3D3S", "RateLine_1C3H_Vs_3DAny"), BRIDGE_RULE_TO("3D3N", "RateLine_1C3H_Vs_3DAny"),
    BRIDGE_RULE_TO("3D4C", "RateLine_1C3H_Vs_3DAny"), BRIDGE_RULE_TO("3D4D", "RateLine_1C3H_Vs_3DAny"),
    BRIDGE_RULE_TO("3D4S", "RateLine_1C3H_Vs_3DAny"), BRIDGE_RULE_TO("3D4N", "RateLine_1C3H_Vs_3DAny"),
    BRIDGE_RULE_TO("3DDb", "RateLine_1C3H_Vs_3DAny"), BRIDGE_RULE_TO("3DPa", "RateLine_1C3H_Vs_3DAny"),
}));
static_assert(BridgeKeysUnique(kRoutes1C3H));
// First calls 2D, 2H, 2S and 2N have nine rows each, namely seven bids from 3S to 4N with Db and
// Pa. The 3D group has eight because it has no 4H row. So 4 x 9 + 8 = 44.
static_assert(kRoutes1C3H.size() == 44);
static_assert(BridgeCountRoutes(kRoutes1C3H, BridgeRouteCategory::Rule) == 44);
// Points to the 44 rows above by address and length. Because the length is read from size(), rows
// may be added or reordered without touching this initializer, as long as the line code stays the
// same.
inline constexpr BridgeLineDispatcher kDispatch1C3H = {
    "DispatchLine_1C3H", {BridgeLine("1C3H"), 0}, 1,
    "bsaycpaias.m_uLineCode == LINE_1C3H",
    true, {"DispatchLine_1C3H", kRoutes1C3H.data(), kRoutes1C3H.size()}, "minor-pairs"};

// The highest own bid on the 1C side, so the opponents' bids are down to the six from 3N to 4N. In
// return there are more first calls, with 3H added to those of the 1C3H table. Again the 3D group
// has no 4H row, while the 3H group does have one.
inline constexpr auto kRoutes1C3S = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_TO("2D3N", "RateLine_1C3S_Vs_2DAny"), BRIDGE_RULE_TO("2D4C", "RateLine_1C3S_Vs_2DAny"),
    BRIDGE_RULE_TO("2D4D", "RateLine_1C3S_Vs_2DAny"), BRIDGE_RULE_TO("2D4H", "RateLine_1C3S_Vs_2DAny"),
    BRIDGE_RULE_TO("2D4S", "RateLine_1C3S_Vs_2DAny"), BRIDGE_RULE_TO("2D4N", "RateLine_1C3S_Vs_2DAny"),
    BRIDGE_RULE_TO("2DDb", "RateLine_1C3S_Vs_2DAny"), BRIDGE_RULE_TO("2DPa", "RateLine_1C3S_Vs_2DAny"),
    BRIDGE_RULE_TO("2H3N", "RateLine_1C3S_Vs_2HAny"), BRIDGE_RULE_TO("2H4C", "RateLine_1C3S_Vs_2HAny"),
    BRIDGE_RULE_TO("2H4D", "RateLine_1C3S_Vs_2HAny"), BRIDGE_RULE_TO("2H4H", "RateLine_1C3S_Vs_2HAny"),
    BRIDGE_RULE_TO("2H4S", "RateLine_1C3S_Vs_2HAny"), BRIDGE_RULE_TO("2H4N", "RateLine_1C3S_Vs_2HAny"),
    BRIDGE_RULE_TO("2HDb", "RateLine_1C3S_Vs_2HAny"), BRIDGE_RULE_TO("2HPa", "RateLine_1C3S_Vs_2HAny"),
    BRIDGE_RULE_TO("2S3N", "RateLine_1C3S_Vs_2SAny"), BRIDGE_RULE_TO("2S4C", "RateLine_1C3S_Vs_2SAny"),
    BRIDGE_RULE_TO("2S4D", "RateLine_1C3S_Vs_2SAny"), BRIDGE_RULE_TO("2S4H", "RateLine_1C3S_Vs_2SAny"),
    BRIDGE_RULE_TO("2S4S", "RateLine_1C3S_Vs_2SAny"), BRIDGE_RULE_TO("2S4N", "RateLine_1C3S_Vs_2SAny"),
    BRIDGE_RULE_TO("2SDb", "RateLine_1C3S_Vs_2SAny"), BRIDGE_RULE_TO("2SPa", "RateLine_1C3S_Vs_2SAny"),
    BRIDGE_RULE_TO("2N3N", "RateLine_1C3S_Vs_2NAny"), BRIDGE_RULE_TO("2N4C", "RateLine_1C3S_Vs_2NAny"),
    BRIDGE_RULE_TO("2N4D", "RateLine_1C3S_Vs_2NAny"), BRIDGE_RULE_TO("2N4H", "RateLine_1C3S_Vs_2NAny"),
    BRIDGE_RULE_TO("2N4S", "RateLine_1C3S_Vs_2NAny"), BRIDGE_RULE_TO("2N4N", "RateLine_1C3S_Vs_2NAny"),
    BRIDGE_RULE_TO("2NDb", "RateLine_1C3S_Vs_2NAny"), BRIDGE_RULE_TO("2NPa", "RateLine_1C3S_Vs_2NAny"),
    BRIDGE_RULE_TO("3D3N", "RateLine_1C3S_Vs_3DAny"), BRIDGE_RULE_TO("3D4C", "RateLine_1C3S_Vs_3DAny"),
    BRIDGE_RULE_TO("3D4D", "RateLine_1C3S_Vs_3DAny"), BRIDGE_RULE_TO("3D4S", "RateLine_1C3S_Vs_3DAny"),
    BRIDGE_RULE_TO("3D4N", "RateLine_1C3S_Vs_3DAny"), BRIDGE_RULE_TO("3DDb", "RateLine_1C3S_Vs_3DAny"),
    BRIDGE_RULE_TO("3DPa", "RateLine_1C3S_Vs_3DAny"), BRIDGE_RULE_TO("3H3N", "RateLine_1C3S_Vs_3HAny"),
    BRIDGE_RULE_TO("3H4C", "RateLine_1C3S_Vs_3HAny"), BRIDGE_RULE_TO("3H4D", "RateLine_1C3S_Vs_3HAny"),
    BRIDGE_RULE_TO("3H4H", "RateLine_1C3S_Vs_3HAny"), BRIDGE_RULE_TO("3H4S", "RateLine_1C3S_Vs_3HAny"),
    BRIDGE_RULE_TO("3H4N", "RateLine_1C3S_Vs_3HAny"), BRIDGE_RULE_TO("3HDb", "RateLine_1C3S_Vs_3HAny"),
    BRIDGE_RULE_TO("3HPa", "RateLine_1C3S_Vs_3HAny"),
}));
static_assert(BridgeKeysUnique(kRoutes1C3S));
// Groups for 2D, 2H, 2S, 2N and 3H hold eight rows: six bids from 3N to 4N, then Db and Pa. The 3D
// group holds seven, without 4H. That makes 5 x 8 + 7 = 47.
static_assert(kRoutes1C3S.size() == 47);
static_assert(BridgeCountRoutes(kRoutes1C3S, BridgeRouteCategory::Rule) == 47);
// Closes the 1C half. The dispatchers after this one belong to the 1D opening, and each of those
// accepts two codes, the plain line and the same line after a leading Pa.
inline constexpr BridgeLineDispatcher kDispatch1C3S = {
    "DispatchLine_1C3S", {BridgeLine("1C3S"), 0}, 1,
    "bsaycpaias.m_uLineCode == LINE_1C3S",
    true, {"DispatchLine_1C3S", kRoutes1C3S.data(), kRoutes1C3S.size()}, "minor-pairs"};

// The double after a 1D opening. Compared with the 1CDb table, the 1D group is gone, because the
// opponents cannot overcall 1D with 1D, and a 2C group takes the place between 1S and 2H. Key 2C2D
// is the auction 1D, 2C, Db, 2D. Rows end in Rd, not in a second Db, since the last call to act on
// is the partnership's own double.
inline constexpr auto kRoutes1DDb = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_TO("1H1S", "RateLine_1DDb_Vs_1HAny"), BRIDGE_RULE_TO("1H1N", "RateLine_1DDb_Vs_1HAny"),
    BRIDGE_RULE_TO("1H2C", "RateLine_1DDb_Vs_1HAny"), BRIDGE_RULE_TO("1H2D", "RateLine_1DDb_Vs_1HAny"),
    BRIDGE_RULE_TO("1H2H", "RateLine_1DDb_Vs_1HAny"), BRIDGE_RULE_TO("1H2S", "RateLine_1DDb_Vs_1HAny"),
    BRIDGE_RULE_TO("1H2N", "RateLine_1DDb_Vs_1HAny"), BRIDGE_RULE_TO("1H3C", "RateLine_1DDb_Vs_1HAny"),
    BRIDGE_RULE_TO("1H3D", "RateLine_1DDb_Vs_1HAny"), BRIDGE_RULE_TO("1H3H", "RateLine_1DDb_Vs_1HAny"),
    BRIDGE_RULE_TO("1H3S", "RateLine_1DDb_Vs_1HAny"), BRIDGE_RULE_TO("1H3N", "RateLine_1DDb_Vs_1HAny"),
    BRIDGE_RULE_TO("1HRd", "RateLine_1DDb_Vs_1HAny"), BRIDGE_RULE_TO("1HPa", "RateLine_1DDb_Vs_1HAny"),
    BRIDGE_RULE_TO("1S1N", "RateLine_1DDb_Vs_1SAny"), BRIDGE_RULE_TO("1S2C", "RateLine_1DDb_Vs_1SAny"),
    BRIDGE_RULE_TO("1S2D", "RateLine_1DDb_Vs_1SAny"), BRIDGE_RULE_TO("1S2H", "RateLine_1DDb_Vs_1SAny"),
    BRIDGE_RULE_TO("1S2S", "RateLine_1DDb_Vs_1SAny"), BRIDGE_RULE_TO("1S2N", "RateLine_1DDb_Vs_1SAny"),
    BRIDGE_RULE_TO("1S3C", "RateLine_1DDb_Vs_1SAny"), BRIDGE_RULE_TO("1S3D", "RateLine_1DDb_Vs_1SAny"),
    BRIDGE_RULE_TO("1S3H", "RateLine_1DDb_Vs_1SAny"), BRIDGE_RULE_TO("1S3S", "RateLine_1DDb_Vs_1SAny"),
    BRIDGE_RULE_TO("1S3N", "RateLine_1DDb_Vs_1SAny"), BRIDGE_RULE_TO("1SRd", "RateLine_1DDb_Vs_1SAny"),
    BRIDGE_RULE_TO("1SPa", "RateLine_1DDb_Vs_1SAny"), BRIDGE_RULE_TO("2C2D", "RateLine_1DDb_Vs_2CAny"),
    BRIDGE_RULE_TO("2C2H", "RateLine_1DDb_Vs_2CAny"), BRIDGE_RULE_TO("2C2S", "RateLine_1DDb_Vs_2CAny"),
    BRIDGE_RULE_TO("2C2N", "RateLine_1DDb_Vs_2CAny"), BRIDGE_RULE_TO("2C3C", "RateLine_1DDb_Vs_2CAny"),
    BRIDGE_RULE_TO("2C3D", "RateLine_1DDb_Vs_2CAny"), BRIDGE_RULE_TO("2C3H", "RateLine_1DDb_Vs_2CAny"),
    BRIDGE_RULE_TO("2C3S", "RateLine_1DDb_Vs_2CAny"), BRIDGE_RULE_TO("2C3N", "RateLine_1DDb_Vs_2CAny"),
    BRIDGE_RULE_TO("2CRd", "RateLine_1DDb_Vs_2CAny"), BRIDGE_RULE_TO("2CPa", "RateLine_1DDb_Vs_2CAny"),
    BRIDGE_RULE_TO("2H2S", "RateLine_1DDb_Vs_2HAny"), BRIDGE_RULE_TO("2H2N", "RateLine_1DDb_Vs_2HAny"),
    BRIDGE_RULE_TO("2H3C", "RateLine_1DDb_Vs_2HAny"), BRIDGE_RULE_TO("2H3D", "RateLine_1DDb_Vs_2HAny"),
    BRIDGE_RULE_TO("2H3H", "RateLine_1DDb_Vs_2HAny"), BRIDGE_RULE_TO("2H3S", "RateLine_1DDb_Vs_2HAny"),
    BRIDGE_RULE_TO("2H3N", "RateLine_1DDb_Vs_2HAny"), BRIDGE_RULE_TO("2HRd", "RateLine_1DDb_Vs_2HAny"),
    BRIDGE_RULE_TO("2HPa", "RateLine_1DDb_Vs_2HAny"), BRIDGE_RULE_TO("2S2N", "RateLine_1DDb_Vs_2SAny"),
    BRIDGE_RULE_TO("2S3C", "RateLine_1DDb_Vs_2SAny"), BRIDGE_RULE_TO("2S3D", "RateLine_1DDb_Vs_2SAny"),
    BRIDGE_RULE_TO("2S3H", "RateLine_1DDb_Vs_2SAny"), BRIDGE_RULE_TO("2S3S", "RateLine_1DDb_Vs_2SAny"),
    BRIDGE_RULE_TO("2S3N", "RateLine_1DDb_Vs_2SAny"), BRIDGE_RULE_TO("2SRd", "RateLine_1DDb_Vs_2SAny"),
    BRIDGE_RULE_TO("2SPa", "RateLine_1DDb_Vs_2SAny"),
}));
static_assert(BridgeKeysUnique(kRoutes1DDb));
// Groups for 1H, 1S, 2C, 2H and 2S have 14 + 13 + 11 + 9 + 8 = 55 rows. The 1H, 1S, 2H and 2S
// groups are as long as their counterparts in 1CDb, because the bids above a given overcall up to
// 3N are the same for both openings.
static_assert(kRoutes1DDb.size() == 55);
static_assert(BridgeCountRoutes(kRoutes1DDb, BridgeRouteCategory::Rule) == 55);
// With a leading Pa the line code becomes Pa1DDb and still reaches the same 55 rows. A difference
// in treatment between the two codes cannot be expressed in this table; it would need separate
// dispatchers with separate arrays.
inline constexpr BridgeLineDispatcher kDispatch1DDb = {
    "DispatchLine_1DDb", {BridgeLine("1DDb"), BridgeLine("Pa1DDb")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1DDb) || (bsaycpaias.m_uLineCode == LINE_Pa1DDb)",
    true, {"DispatchLine_1DDb", kRoutes1DDb.data(), kRoutes1DDb.size()}, "minor-pairs"};

// The counterpart of 1CRd, shifted for the higher opening. 1D is no longer a higher bid, so the
// suit bids listed are 1H, 1S and 2C, with clubs now at the two level. Db2C is the auction 1D, Db,
// Rd, 2C. All four rows go to RateLine_1DRd_Vs_DbAny.
inline constexpr auto kRoutes1DRd = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_TO("Db1H", "RateLine_1DRd_Vs_DbAny"), BRIDGE_RULE_TO("Db1S", "RateLine_1DRd_Vs_DbAny"),
    BRIDGE_RULE_TO("Db2C", "RateLine_1DRd_Vs_DbAny"), BRIDGE_RULE_TO("DbPa", "RateLine_1DRd_Vs_DbAny"),
}));
static_assert(BridgeKeysUnique(kRoutes1DRd));
// Three suit bids and Pa, the same total as for 1CRd although the bids differ. The equal count
// does not mean the tables can be shared: Db2C occurs here and Db1D occurs there.
static_assert(kRoutes1DRd.size() == 4);
static_assert(BridgeCountRoutes(kRoutes1DRd, BridgeRouteCategory::Rule) == 4);
// Two codes are active here, while kDispatch1CRd has one code and a 0 in the second slot. Copying
// one block to the other side therefore means adjusting the count and the condition string as well
// as the calls.
inline constexpr BridgeLineDispatcher kDispatch1DRd = {
    "DispatchLine_1DRd", {BridgeLine("1DRd"), BridgeLine("Pa1DRd")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1DRd) || (bsaycpaias.m_uLineCode == LINE_Pa1DRd)",
    true, {"DispatchLine_1DRd", kRoutes1DRd.data(), kRoutes1DRd.size()}, "minor-pairs"};

// No routes for a 1H response to 1D. Both codes of the dispatcher below, with and without the
// leading Pa, lead to this same empty array.
inline constexpr std::array<BridgeRouteEntry, 0> kRoutes1D1H{};
static_assert(kRoutes1D1H.size() == 0);
// The count of 2 refers to line codes and not to routes. The number of routes is the size in the
// table member, which is 0, so the two numbers must not be confused when reading this initializer.
inline constexpr BridgeLineDispatcher kDispatch1D1H = {
    "DispatchLine_1D1H", {BridgeLine("1D1H"), BridgeLine("Pa1D1H")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1D1H) || (bsaycpaias.m_uLineCode == LINE_Pa1D1H)",
    true, {"DispatchLine_1D1H", kRoutes1D1H.data(), kRoutes1D1H.size()}, "minor-pairs"};

// Kept as a named array even though it is empty, which lets the dispatcher take data() and size()
// in the same way as for a filled table.
inline constexpr std::array<BridgeRouteEntry, 0> kRoutes1D1S{};
static_assert(kRoutes1D1S.size() == 0);
// Either code is enough for a match, as the two comparisons in the text are joined by an or. The
// two codes are distinct values for distinct auctions and do not both have to hold.
inline constexpr BridgeLineDispatcher kDispatch1D1S = {
    "DispatchLine_1D1S", {BridgeLine("1D1S"), BridgeLine("Pa1D1S")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1D1S) || (bsaycpaias.m_uLineCode == LINE_Pa1D1S)",
    true, {"DispatchLine_1D1S", kRoutes1D1S.data(), kRoutes1D1S.size()}, "minor-pairs"};

// Notrump at the one level is empty for both openings. The rows for notrump after 1D belong to
// 1D2N and answer a double.
inline constexpr std::array<BridgeRouteEntry, 0> kRoutes1D1N{};
static_assert(kRoutes1D1N.size() == 0);
inline constexpr BridgeLineDispatcher kDispatch1D1N = {
    "DispatchLine_1D1N", {BridgeLine("1D1N"), BridgeLine("Pa1D1N")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1D1N) || (bsaycpaias.m_uLineCode == LINE_Pa1D1N)",
    true, {"DispatchLine_1D1N", kRoutes1D1N.data(), kRoutes1D1N.size()}, "minor-pairs"};

// The raise to two is placed before the 1D2C block, out of bidding order. That has no effect,
// because each dispatcher refers only to its own array and needs just that array declared before
// it.
inline constexpr std::array<BridgeRouteEntry, 0> kRoutes1D2D{};
static_assert(kRoutes1D2D.size() == 0);
// Refers to an empty table for both codes. The raise to three, kDispatch1D3D, accepts the same
// pair of forms but has nine Pass rows behind it.
inline constexpr BridgeLineDispatcher kDispatch1D2D = {
    "DispatchLine_1D2D", {BridgeLine("1D2D"), BridgeLine("Pa1D2D")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1D2D) || (bsaycpaias.m_uLineCode == LINE_Pa1D2D)",
    true, {"DispatchLine_1D2D", kRoutes1D2D.data(), kRoutes1D2D.size()}, "minor-pairs"};

// All rows start with Db, so this table handles a 2C response after the opponents double 1D and
// has no rows for overcalls. Unlike the short Db groups under 1C2D, 1C2H and 1C2S, the bids here
// run without a gap from 2D to 4N. Db3S is the auction 1D, Db, 2C, 3S.
inline constexpr auto kRoutes1D2C = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_TO("Db2D", "RateLine_1D2C_Vs_DbAny"), BRIDGE_RULE_TO("Db2H", "RateLine_1D2C_Vs_DbAny"),
    BRIDGE_RULE_TO("Db2S", "RateLine_1D2C_Vs_DbAny"), BRIDGE_RULE_TO("Db2N", "RateLine_1D2C_Vs_DbAny"),
    BRIDGE_RULE_TO("Db3C", "RateLine_1D2C_Vs_DbAny"), BRIDGE_RULE_TO("Db3D", "RateLine_1D2C_Vs_DbAny"),
    BRIDGE_RULE_TO("Db3H", "RateLine_1D2C_Vs_DbAny"), BRIDGE_RULE_TO("Db3S", "RateLine_1D2C_Vs_DbAny"),
    BRIDGE_RULE_TO("Db3N", "RateLine_1D2C_Vs_DbAny"), BRIDGE_RULE_TO("Db4C", "RateLine_1D2C_Vs_DbAny"),
    BRIDGE_RULE_TO("Db4D", "RateLine_1D2C_Vs_DbAny"), BRIDGE_RULE_TO("Db4H", "RateLine_1D2C_Vs_DbAny"),
    BRIDGE_RULE_TO("Db4S", "RateLine_1D2C_Vs_DbAny"), BRIDGE_RULE_TO("Db4N", "RateLine_1D2C_Vs_DbAny"),
    BRIDGE_RULE_TO("DbPa", "RateLine_1D2C_Vs_DbAny"),
}));
static_assert(BridgeKeysUnique(kRoutes1D2C));
// Fourteen bids from 2D to 4N, plus Pa, give 15. A second double, DbDb, is not among the rows, so
// the total is one lower than the bids, Db and Pa would give together.
static_assert(kRoutes1D2C.size() == 15);
static_assert(BridgeCountRoutes(kRoutes1D2C, BridgeRouteCategory::Rule) == 15);
// Serves 1D2C and Pa1D2C with one set of rows. The 1D, 2C pair also occurs when the opponents
// overcall first; the line code is then the same, but no key in this table matches.
inline constexpr BridgeLineDispatcher kDispatch1D2C = {
    "DispatchLine_1D2C", {BridgeLine("1D2C"), BridgeLine("Pa1D2C")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1D2C) || (bsaycpaias.m_uLineCode == LINE_Pa1D2C)",
    true, {"DispatchLine_1D2C", kRoutes1D2C.data(), kRoutes1D2C.size()}, "minor-pairs"};

// The first calls are 1H, 1S, 2C and Db. The three overcall groups include a second call of Db,
// but the group starting with Db does not, so 1HDb is present and DbDb is not. The Db group runs
// from 2S up to 4N here, whereas the one for 1C2H stops at 3D.
inline constexpr auto kRoutes1D2H = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_TO("1H2S", "RateLine_1D2H_Vs_1HAny"), BRIDGE_RULE_TO("1H2N", "RateLine_1D2H_Vs_1HAny"),
    BRIDGE_RULE_TO("1H3C", "RateLine_1D2H_Vs_1HAny"), BRIDGE_RULE_TO("1H3D", "RateLine_1D2H_Vs_1HAny"),
    BRIDGE_RULE_TO("1H3H", "RateLine_1D2H_Vs_1HAny"), BRIDGE_RULE_TO("1H3S", "RateLine_1D2H_Vs_1HAny"),
    BRIDGE_RULE_TO("1H3N", "RateLine_1D2H_Vs_1HAny"), BRIDGE_RULE_TO("1H4C", "RateLine_1D2H_Vs_1HAny"),
    BRIDGE_RULE_TO("1H4D", "RateLine_1D2H_Vs_1HAny"), BRIDGE_RULE_TO("1H4H", "RateLine_1D2H_Vs_1HAny"),
    BRIDGE_RULE_TO("1H4S", "RateLine_1D2H_Vs_1HAny"), BRIDGE_RULE_TO("1H4N", "RateLine_1D2H_Vs_1HAny"),
    BRIDGE_RULE_TO("1HDb", "RateLine_1D2H_Vs_1HAny"), BRIDGE_RULE_TO("1HPa", "RateLine_1D2H_Vs_1HAny"),
    BRIDGE_RULE_TO("1S2S", "RateLine_1D2H_Vs_1SAny"), BRIDGE_RULE_TO("1S2N", "RateLine_1D2H_Vs_1SAny"),
    BRIDGE_RULE_TO("1S3C", "RateLine_1D2H_Vs_1SAny"), BRIDGE_RULE_TO("1S3D", "RateLine_1D2H_Vs_1SAny"),
    BRIDGE_RULE_TO("1S3H", "RateLine_1D2H_Vs_1SAny"), BRIDGE_RULE_TO("1S3S", "RateLine_1D2H_Vs_1SAny"),
    BRIDGE_RULE_TO("1S3N", "RateLine_1D2H_Vs_1SAny"), BRIDGE_RULE_TO("1S4C", "RateLine_1D2H_Vs_1SAny"),
    BRIDGE_RULE_TO("1S4D", "RateLine_1D2H_Vs_1SAny"), BRIDGE_RULE_TO("1S4H", "RateLine_1D2H_Vs_1SAny"),
    BRIDGE_RULE_TO("1S4S", "RateLine_1D2H_Vs_1SAny"), BRIDGE_RULE_TO("1S4N", "RateLine_1D2H_Vs_1SAny"),
    BRIDGE_RULE_TO("1SDb", "RateLine_1D2H_Vs_1SAny"), BRIDGE_RULE_TO("1SPa", "RateLine_1D2H_Vs_1SAny"),
    BRIDGE_RULE_TO("2C2S", "RateLine_1D2H_Vs_2CAny"), BRIDGE_RULE_TO("2C2N", "RateLine_1D2H_Vs_2CAny"),
    BRIDGE_RULE_TO("2C3C", "RateLine_1D2H_Vs_2CAny"), BRIDGE_RULE_TO("2C3D", "RateLine_1D2H_Vs_2CAny"),
    BRIDGE_RULE_TO("2C3H", "RateLine_1D2H_Vs_2CAny"), BRIDGE_RULE_TO("2C3S", "RateLine_1D2H_Vs_2CAny"),
    BRIDGE_RULE_TO("2C3N", "RateLine_1D2H_Vs_2CAny"), BRIDGE_RULE_TO("2C4C", "RateLine_1D2H_Vs_2CAny"),
    BRIDGE_RULE_TO("2C4D", "RateLine_1D2H_Vs_2CAny"), BRIDGE_RULE_TO("2C4H", "RateLine_1D2H_Vs_2CAny"),
    BRIDGE_RULE_TO("2C4S", "RateLine_1D2H_Vs_2CAny"), BRIDGE_RULE_TO("2C4N", "RateLine_1D2H_Vs_2CAny"),
    BRIDGE_RULE_TO("2CDb", "RateLine_1D2H_Vs_2CAny"), BRIDGE_RULE_TO("2CPa", "RateLine_1D2H_Vs_2CAny"),
    BRIDGE_RULE_TO("Db2S", "RateLine_1D2H_Vs_DbAny"), BRIDGE_RULE_TO("Db2N", "RateLine_1D2H_Vs_DbAny"),
    BRIDGE_RULE_TO("Db3C", "RateLine_1D2H_Vs_DbAny"), BRIDGE_RULE_TO("Db3D", "RateLine_1D2H_Vs_DbAny"),
    BRIDGE_RULE_TO("Db3H", "RateLine_1D2H_Vs_DbAny"), BRIDGE_RULE_TO("Db3S", "RateLine_1D2H_Vs_DbAny"),
    BRIDGE_RULE_TO("Db3N", "RateLine_1D2H_Vs_DbAny"), BRIDGE_RULE_TO("Db4C", "RateLine_1D2H_Vs_DbAny"),
    BRIDGE_RULE_TO("Db4D", "RateLine_1D2H_Vs_DbAny"), BRIDGE_RULE_TO("Db4H", "RateLine_1D2H_Vs_DbAny"),
    BRIDGE_RULE_TO("Db4S", "RateLine_1D2H_Vs_DbAny"), BRIDGE_RULE_TO("Db4N", "RateLine_1D2H_Vs_DbAny"),
    BRIDGE_RULE_TO("DbPa", "RateLine_1D2H_Vs_DbAny"),
}));
static_assert(BridgeKeysUnique(kRoutes1D2H));
// Three overcall groups of 14 (12 bids from 2S to 4N, Db and Pa) and a Db group of 13 (the same
// bids and Pa) give 3 x 14 + 13 = 55. The total happens to equal that of 1DDb, which is built from
// quite different groups.
static_assert(kRoutes1D2H.size() == 55);
static_assert(BridgeCountRoutes(kRoutes1D2H, BridgeRouteCategory::Rule) == 55);
// The table pointer and the name must belong to the same line. Several tables have equal lengths,
// so a pointer to the wrong array would pass the checks above, which look at the arrays and not at
// the dispatcher.
inline constexpr BridgeLineDispatcher kDispatch1D2H = {
    "DispatchLine_1D2H", {BridgeLine("1D2H"), BridgeLine("Pa1D2H")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1D2H) || (bsaycpaias.m_uLineCode == LINE_Pa1D2H)",
    true, {"DispatchLine_1D2H", kRoutes1D2H.data(), kRoutes1D2H.size()}, "minor-pairs"};

// No row in this table ends in Db, so an opponents' double of 2S has no entry, whatever the first
// call was. This differs from 1C2S, where the overcall groups do list it. The first calls are 1H,
// 1S, 2C, 2D, 2H and Db, and each group has the same second calls: the bids from 2N to 4N, then
// Pa.
inline constexpr auto kRoutes1D2S = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_TO("1H2N", "RateLine_1D2S_Vs_1HAny"), BRIDGE_RULE_TO("1H3C", "RateLine_1D2S_Vs_1HAny"),
    BRIDGE_RULE_TO("1H3D", "RateLine_1D2S_Vs_1HAny"), BRIDGE_RULE_TO("1H3H", "RateLine_1D2S_Vs_1HAny"),
    BRIDGE_RULE_TO("1H3S", "RateLine_1D2S_Vs_1HAny"), BRIDGE_RULE_TO("1H3N", "RateLine_1D2S_Vs_1HAny"),
    BRIDGE_RULE_TO("1H4C", "RateLine_1D2S_Vs_1HAny"), BRIDGE_RULE_TO("1H4D", "RateLine_1D2S_Vs_1HAny"),
    BRIDGE_RULE_TO("1H4H", "RateLine_1D2S_Vs_1HAny"), BRIDGE_RULE_TO("1H4S", "RateLine_1D2S_Vs_1HAny"),
    BRIDGE_RULE_TO("1H4N", "RateLine_1D2S_Vs_1HAny"), BRIDGE_RULE_TO("1HPa", "RateLine_1D2S_Vs_1HAny"),
    BRIDGE_RULE_TO("1S2N", "RateLine_1D2S_Vs_1SAny"), BRIDGE_RULE_TO("1S3C", "RateLine_1D2S_Vs_1SAny"),
    BRIDGE_RULE_TO("1S3D", "RateLine_1D2S_Vs_1SAny"), BRIDGE_RULE_TO("1S3H", "RateLine_1D2S_Vs_1SAny"),
    BRIDGE_RULE_TO("1S3S", "RateLine_1D2S_Vs_1SAny"), BRIDGE_RULE_TO("1S3N", "RateLine_1D2S_Vs_1SAny"),
    BRIDGE_RULE_TO("1S4C", "RateLine_1D2S_Vs_1SAny"), BRIDGE_RULE_TO("1S4D", "RateLine_1D2S_Vs_1SAny"),
    BRIDGE_RULE_TO("1S4H", "RateLine_1D2S_Vs_1SAny"), BRIDGE_RULE_TO("1S4S", "RateLine_1D2S_Vs_1SAny"),
    BRIDGE_RULE_TO("1S4N", "RateLine_1D2S_Vs_1SAny"), BRIDGE_RULE_TO("1SPa", "RateLine_1D2S_Vs_1SAny"),
    BRIDGE_RULE_TO("2C2N", "RateLine_1D2S_Vs_2CAny"), BRIDGE_RULE_TO("2C3C", "RateLine_1D2S_Vs_2CAny"),
    BRIDGE_RULE_TO("2C3D", "RateLine_1D2S_Vs_2CAny"), BRIDGE_RULE_TO("2C3H", "RateLine_1D2S_Vs_2CAny"),
    BRIDGE_RULE_TO("2C3S", "RateLine_1D2S_Vs_2CAny"), BRIDGE_RULE_TO("2C3N", "RateLine_1D2S_Vs_2CAny"),
    BRIDGE_RULE_TO("2C4C", "RateLine_1D2S_Vs_2CAny"), BRIDGE_RULE_TO("2C4D", "RateLine_1D2S_Vs_2CAny"),
    BRIDGE_RULE_TO("2C4H", "RateLine_1D2S_Vs_2CAny"), BRIDGE_RULE_TO("2C4S", "RateLine_1D2S_Vs_2CAny"),
    BRIDGE_RULE_TO("2C4N", "RateLine_1D2S_Vs_2CAny"), BRIDGE_RULE_TO("2CPa", "RateLine_1D2S_Vs_2CAny"),
    BRIDGE_RULE_TO("2D2N", "RateLine_1D2S_Vs_2DAny"), BRIDGE_RULE_TO("2D3C", "RateLine_1D2S_Vs_2DAny"),
    BRIDGE_RULE_TO("2D3D", "RateLine_1D2S_Vs_2DAny"), BRIDGE_RULE_TO("2D3H", "RateLine_1D2S_Vs_2DAny"),
    BRIDGE_RULE_TO("2D3S", "RateLine_1D2S_Vs_2DAny"), BRIDGE_RULE_TO("2D3N", "RateLine_1D2S_Vs_2DAny"),
    BRIDGE_RULE_TO("2D4C", "RateLine_1D2S_Vs_2DAny"), BRIDGE_RULE_TO("2D4D", "RateLine_1D2S_Vs_2DAny"),
    BRIDGE_RULE_TO("2D4H", "RateLine_1D2S_Vs_2DAny"), BRIDGE_RULE_TO("2D4S", "RateLine_1D2S_Vs_2DAny"),
    BRIDGE_RULE_TO("2D4N", "RateLine_1D2S_Vs_2DAny"), BRIDGE_RULE_TO("2DPa", "RateLine_1D2S_Vs_2DAny"),
    BRIDGE_RULE_TO("2H2N", "RateLine_1D2S_Vs_2HAny"), BRIDGE_RULE_TO("2H3C", "RateLine_1D2S_Vs_2HAny"),
    BRIDGE_RULE_TO("2H3D", "RateLine_1D2S_Vs_2HAny"), BRIDGE_RULE_TO("2H3H", "RateLine_1D2S_Vs_2HAny"),
    BRIDGE_RULE_TO("2H3S", "RateLine_1D2S_Vs_2HAny"), BRIDGE_RULE_TO("2H3N", "RateLine_1D2S_Vs_2HAny"),
    BRIDGE_RULE_TO("2H4C", "RateLine_1D2S_Vs_2HAny"), BRIDGE_RULE_TO("2H4D", "RateLine_1D2S_Vs_2HAny"),
    BRIDGE_RULE_TO("2H4H", "RateLine_1D2S_Vs_2HAny"), BRIDGE_RULE_TO("2H4S", "RateLine_1D2S_Vs_2HAny"),
    BRIDGE_RULE_TO("2H4N", "RateLine_1D2S_Vs_2HAny"), BRIDGE_RULE_TO("2HPa", "RateLine_1D2S_Vs_2HAny"),
    BRIDGE_RULE_TO("Db2N", "RateLine_1D2S_Vs_DbAny"), BRIDGE_RULE_TO("Db3C", "RateLine_1D2S_Vs_DbAny"),
    BRIDGE_RULE_TO("Db3D", "RateLine_1D2S_Vs_DbAny"), BRIDGE_RULE_TO("Db3H", "RateLine_1D2S_Vs_DbAny"),
    BRIDGE_RULE_TO("Db3S", "RateLine_1D2S_Vs_DbAny"), BRIDGE_RULE_TO("Db3N", "RateLine_1D2S_Vs_DbAny"),
    BRIDGE_RULE_TO("Db4C", "RateLine_1D2S_Vs_DbAny"), BRIDGE_RULE_TO("Db4D", "RateLine_1D2S_Vs_DbAny"),
    BRIDGE_RULE_TO("Db4H", "RateLine_1D2S_Vs_DbAny"), BRIDGE_RULE_TO("Db4S", "RateLine_1D2S_Vs_DbAny"),
    BRIDGE_RULE_TO("Db4N", "RateLine_1D2S_Vs_DbAny"), BRIDGE_RULE_TO("DbPa", "RateLine_1D2S_Vs_DbAny"),
}));
static_assert(BridgeKeysUnique(kRoutes1D2S));
// Six groups of 12 make 72: 11 bids from 2N to 4N, plus Pa. Since the groups are all alike, a new
// second call added to each of them raises the total by 6, for example to 78.
static_assert(kRoutes1D2S.size() == 72);
// The Db group is included in the 72 Rules. Contrast the Db rows of 1D3C and 1D3D below, which are
// passes and are counted under another category.
static_assert(BridgeCountRoutes(kRoutes1D2S, BridgeRouteCategory::Rule) == 72);
// The largest table on the 1D side, reached from both 1D2S and Pa1D2S. Sharing it spares a second
// copy of the 72 rows that would have to be kept equal by hand.
inline constexpr BridgeLineDispatcher kDispatch1D2S = {
    "DispatchLine_1D2S", {BridgeLine("1D2S"), BridgeLine("Pa1D2S")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1D2S) || (bsaycpaias.m_uLineCode == LINE_Pa1D2S)",
    true, {"DispatchLine_1D2S", kRoutes1D2S.data(), kRoutes1D2S.size()}, "minor-pairs"};

// The 1D form of the 1C2N table, with the same twelve keys but 3D as the mark. In both tables the
// mark is the opened suit at the three level. Copying rows between the two therefore means
// changing the second argument, and no assertion here would notice if it stayed at 3C.
inline constexpr auto kRoutes1D2N = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_MARK("Db3C", 3D), BRIDGE_MARK("Db3D", 3D), BRIDGE_MARK("Db3H", 3D), BRIDGE_MARK("Db3S", 3D),
    BRIDGE_MARK("Db3N", 3D), BRIDGE_MARK("Db4C", 3D), BRIDGE_MARK("Db4D", 3D), BRIDGE_MARK("Db4H", 3D),
    BRIDGE_MARK("Db4S", 3D), BRIDGE_MARK("Db4N", 3D), BRIDGE_MARK("DbDb", 3D), BRIDGE_MARK("DbPa", 3D),
}));
static_assert(BridgeKeysUnique(kRoutes1D2N));
// Ten bids from 3C to 4N with Db and Pa. The keys match those of 1C2N exactly, because the own bid
// that has to be beaten is 2N in both lines.
static_assert(kRoutes1D2N.size() == 12);
// Checks the category of the rows but not the value of their mark, so it still holds if one row is
// given a different mark.
static_assert(BridgeCountRoutes(kRoutes1D2N, BridgeRouteCategory::Mark) == 12);
inline constexpr BridgeLineDispatcher kDispatch1D2N = {
    "DispatchLine_1D2N", {BridgeLine("1D2N"), BridgeLine("Pa1D2N")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1D2N) || (bsaycpaias.m_uLineCode == LINE_Pa1D2N)",
    true, {"DispatchLine_1D2N", kRoutes1D2N.data(), kRoutes1D2N.size()}, "minor-pairs"};

// Here the kind of answer depends on the opponents' first call. After an overcall of 2C, 2D, 2H or
// 2S a Rule is named, as with 2H3S, which goes to RateLine_1D3C_Vs_2HAny. After a double the row
// is a Pass, as with Db3S. A second call of Db is listed in the 2C group alone; the other three
// overcall groups and the Db group go from 4N to Pa.
inline constexpr auto kRoutes1D3C = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_TO("2C3D", "RateLine_1D3C_Vs_2CAny"), BRIDGE_RULE_TO("2C3H", "RateLine_1D3C_Vs_2CAny"),
    BRIDGE_RULE_TO("2C3S", "RateLine_1D3C_Vs_2CAny"), BRIDGE_RULE_TO("2C3N", "RateLine_1D3C_Vs_2CAny"),
    BRIDGE_RULE_TO("2C4C", "RateLine_1D3C_Vs_2CAny"), BRIDGE_RULE_TO("2C4D", "RateLine_1D3C_Vs_2CAny"),
    BRIDGE_RULE_TO("2C4H", "RateLine_1D3C_Vs_2CAny"), BRIDGE_RULE_TO("2C4S", "RateLine_1D3C_Vs_2CAny"),
    BRIDGE_RULE_TO("2C4N", "RateLine_1D3C_Vs_2CAny"), BRIDGE_RULE_TO("2CDb", "RateLine_1D3C_Vs_2CAny"),
    BRIDGE_RULE_TO("2CPa", "RateLine_1D3C_Vs_2CAny"), BRIDGE_RULE_TO("2D3D", "RateLine_1D3C_Vs_2DAny"),
    BRIDGE_RULE_TO("2D3H", "RateLine_1D3C_Vs_2DAny"), BRIDGE_RULE_TO("2D3S", "RateLine_1D3C_Vs_2DAny"),
    BRIDGE_RULE_TO("2D3N", "RateLine_1D3C_Vs_2DAny"), BRIDGE_RULE_TO("2D4C", "RateLine_1D3C_Vs_2DAny"),
    BRIDGE_RULE_TO("2D4D", "RateLine_1D3C_Vs_2DAny"), BRIDGE_RULE_TO("2D4H", "RateLine_1D3C_Vs_2DAny"),
    BRIDGE_RULE_TO("2D4S", "RateLine_1D3C_Vs_2DAny"), BRIDGE_RULE_TO("2D4N", "RateLine_1D3C_Vs_2DAny"),
    BRIDGE_RULE_TO("2DPa", "RateLine_1D3C_Vs_2DAny"), BRIDGE_RULE_TO("2H3D", "RateLine_1D3C_Vs_2HAny"),
    BRIDGE_RULE_TO("2H3H", "RateLine_1D3C_Vs_2HAny"), BRIDGE_RULE_TO("2H3S", "RateLine_1D3C_Vs_2HAny"),
    BRIDGE_RULE_TO("2H3N", "RateLine_1D3C_Vs_2HAny"), BRIDGE_RULE_TO("2H4C", "RateLine_1D3C_Vs_2HAny"),
    BRIDGE_RULE_TO("2H4D", "RateLine_1D3C_Vs_2HAny"), BRIDGE_RULE_TO("2H4H", "RateLine_1D3C_Vs_2HAny"),
    BRIDGE_RULE_TO("2H4S", "RateLine_1D3C_Vs_2HAny"), BRIDGE_RULE_TO("2H4N", "RateLine_1D3C_Vs_2HAny"),
    BRIDGE_RULE_TO("2HPa", "RateLine_1D3C_Vs_2HAny"), BRIDGE_RULE_TO("2S3D", "RateLine_1D3C_Vs_2SAny"),
    BRIDGE_RULE_TO("2S3H", "RateLine_1D3C_Vs_2SAny"), BRIDGE_RULE_TO("2S3S", "RateLine_1D3C_Vs_2SAny"),
    BRIDGE_RULE_TO("2S3N", "RateLine_1D3C_Vs_2SAny"), BRIDGE_RULE_TO("2S4C", "RateLine_1D3C_Vs_2SAny"),
    BRIDGE_RULE_TO("2S4D", "RateLine_1D3C_Vs_2SAny"), BRIDGE_RULE_TO("2S4H", "RateLine_1D3C_Vs_2SAny"),
    BRIDGE_RULE_TO("2S4S", "RateLine_1D3C_Vs_2SAny"), BRIDGE_RULE_TO("2S4N", "RateLine_1D3C_Vs_2SAny"),
    BRIDGE_RULE_TO("2SPa", "RateLine_1D3C_Vs_2SAny"), BRIDGE_PASS("Db3D"), BRIDGE_PASS("Db3H"),
    BRIDGE_PASS("Db3S"), BRIDGE_PASS("Db3N"), BRIDGE_PASS("Db4C"), BRIDGE_PASS("Db4D"), BRIDGE_PASS("Db4H"),
    BRIDGE_PASS("Db4S"), BRIDGE_PASS("Db4N"), BRIDGE_PASS("DbPa"),
}));
static_assert(BridgeKeysUnique(kRoutes1D3C));
// The 2C group has 11 rows: nine bids from 3D to 4N, Db and Pa. The 2D, 2H, 2S and Db groups have
// the nine bids and Pa, so 10 each. Together 11 + 4 x 10 = 51.
static_assert(kRoutes1D3C.size() == 51);
// The ten Pass rows are exactly the group that starts with Db. Changing one of them to a rule
// moves one from this count to the next, and the length stays 51.
static_assert(BridgeCountRoutes(kRoutes1D3C, BridgeRouteCategory::Pass) == 10);
// 41 Rules and 10 Passes add up to the length of 51, so the two checks together leave no room for
// a row of any other category. Either check alone would allow it.
static_assert(BridgeCountRoutes(kRoutes1D3C, BridgeRouteCategory::Rule) == 41);
// Nothing here shows that the table is mixed. Code that uses it has to look at the category of the
// row it finds and cannot infer it from the line.
inline constexpr BridgeLineDispatcher kDispatch1D3C = {
    "DispatchLine_1D3C", {BridgeLine("1D3C"), BridgeLine("Pa1D3C")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1D3C) || (bsaycpaias.m_uLineCode == LINE_Pa1D3C)",
    true, {"DispatchLine_1D3C", kRoutes1D3C.data(), kRoutes1D3C.size()}, "minor-pairs"};

// A raise to three over a double is answered by a pass, as for 1C3C. Bids start at 3H because 3D
// is the partnership's own. The key DbDb, present for 1C3C, is not in this table, so the two
// raises are not exact mirrors.
inline constexpr auto kRoutes1D3D = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_PASS("Db3H"), BRIDGE_PASS("Db3S"), BRIDGE_PASS("Db3N"), BRIDGE_PASS("Db4C"), BRIDGE_PASS("Db4D"),
    BRIDGE_PASS("Db4H"), BRIDGE_PASS("Db4S"), BRIDGE_PASS("Db4N"), BRIDGE_PASS("DbPa"),
}));
static_assert(BridgeKeysUnique(kRoutes1D3D));
// Eight bids from 3H to 4N and Pa give 9. That is two fewer than for 1C3C: one bid is lost because
// the raise is a step higher, and the DbDb row is not there.
static_assert(kRoutes1D3D.size() == 9);
static_assert(BridgeCountRoutes(kRoutes1D3D, BridgeRouteCategory::Pass) == 9);
// Both the plain and the leading-Pa form of the raise use these nine rows. As the keys all begin
// with Db, an overcall before the raise finds no row here.
inline constexpr BridgeLineDispatcher kDispatch1D3D = {
    "DispatchLine_1D3D", {BridgeLine("1D3D"), BridgeLine("Pa1D3D")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1D3D) || (bsaycpaias.m_uLineCode == LINE_Pa1D3D)",
    true, {"DispatchLine_1D3D", kRoutes1D3D.data(), kRoutes1D3D.size()}, "minor-pairs"};

// The first calls are 2C, 2H, 2S, 2N and 3C, with no group for 2D or for a double. Second calls
// start at 3S, the first bid above 3H. So 3C4D is the auction 1D, 3C, 3H, 4D and names
// RateLine_1D3H_Vs_3CAny. Each group has the same nine second calls, without the gap seen in the
// 3D group of 1C3H.
inline constexpr auto kRoutes1D3H = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_TO("2C3S", "RateLine_1D3H_Vs_2CAny"), BRIDGE_RULE_TO("2C3N", "RateLine_1D3H_Vs_2CAny"),
    BRIDGE_RULE_TO("2C4C", "RateLine_1D3H_Vs_2CAny"), BRIDGE_RULE_TO("2C4D", "RateLine_1D3H_Vs_2CAny"),
    BRIDGE_RULE_TO("2C4H", "RateLine_1D3H_Vs_2CAny"), BRIDGE_RULE_TO("2C4S", "RateLine_1D3H_Vs_2CAny"),
    BRIDGE_RULE_TO("2C4N", "RateLine_1D3H_Vs_2CAny"), BRIDGE_RULE_TO("2CDb", "RateLine_1D3H_Vs_2CAny"),
    BRIDGE_RULE_TO("2CPa", "RateLine_1D3H_Vs_2CAny"), BRIDGE_RULE_TO("2H3S", "RateLine_1D3H_Vs_2HAny"),
    BRIDGE_RULE_TO("2H3N", "RateLine_1D3H_Vs_2HAny"), BRIDGE_RULE_TO("2H4C", "RateLine_1D3H_Vs_2HAny"),
    BRIDGE_RULE_TO("2H4D", "RateLine_1D3H_Vs_2HAny"), BRIDGE_RULE_TO("2H4H", "RateLine_1D3H_Vs_2HAny"),
    BRIDGE_RULE_TO("2H4S", "RateLine_1D3H_Vs_2HAny"), BRIDGE_RULE_TO("2H4N", "RateLine_1D3H_Vs_2HAny"),
    BRIDGE_RULE_TO("2HDb", "RateLine_1D3H_Vs_2HAny"), BRIDGE_RULE_TO("2HPa", "RateLine_1D3H_Vs_2HAny"),
    BRIDGE_RULE_TO("2S3S", "RateLine_1D3H_Vs_2SAny"), BRIDGE_RULE_TO("2S3N", "RateLine_1D3H_Vs_2SAny"),
    BRIDGE_RULE_TO("2S4C", "RateLine_1D3H_Vs_2SAny"), BRIDGE_RULE_TO("2S4D", "RateLine_1D3H_Vs_2SAny"),
    BRIDGE_RULE_TO("2S4H", "RateLine_1D3H_Vs_2SAny"), BRIDGE_RULE_TO("2S4S", "RateLine_1D3H_Vs_2SAny"),
    BRIDGE_RULE_TO("2S4N", "RateLine_1D3H_Vs_2SAny"), BRIDGE_RULE_TO("2SDb", "RateLine_1D3H_Vs_2SAny"),
    BRIDGE_RULE_TO("2SPa", "RateLine_1D3H_Vs_2SAny"), BRIDGE_RULE_TO("2N3S", "RateLine_1D3H_Vs_2NAny"),
    BRIDGE_RULE_TO("2N3N", "RateLine_1D3H_Vs_2NAny"), BRIDGE_RULE_TO("2N4C", "RateLine_1D3H_Vs_2NAny"),
    BRIDGE_RULE_TO("2N4D", "RateLine_1D3H_Vs_2NAny"), BRIDGE_RULE_TO("2N4H", "RateLine_1D3H_Vs_2NAny"),
    BRIDGE_RULE_TO("2N4S", "RateLine_1D3H_Vs_2NAny"), BRIDGE_RULE_TO("2N4N", "RateLine_1D3H_Vs_2NAny"),
    BRIDGE_RULE_TO("2NDb", "RateLine_1D3H_Vs_2NAny"), BRIDGE_RULE_TO("2NPa", "RateLine_1D3H_Vs_2NAny"),
    BRIDGE_RULE_TO("3C3S", "RateLine_1D3H_Vs_3CAny"), BRIDGE_RULE_TO("3C3N", "RateLine_1D3H_Vs_3CAny"),
    BRIDGE_RULE_TO("3C4C", "RateLine_1D3H_Vs_3CAny"), BRIDGE_RULE_TO("3C4D", "RateLine_1D3H_Vs_3CAny"),
    BRIDGE_RULE_TO("3C4H", "RateLine_1D3H_Vs_3CAny"), BRIDGE_RULE_TO("3C4S", "RateLine_1D3H_Vs_3CAny"),
    BRIDGE_RULE_TO("3C4N", "RateLine_1D3H_Vs_3CAny"), BRIDGE_RULE_TO("3CDb", "RateLine_1D3H_Vs_3CAny"),
    BRIDGE_RULE_TO("3CPa", "RateLine_1D3H_Vs_3CAny"),
}));
static_assert(BridgeKeysUnique(kRoutes1D3H));
// Five groups of nine make 45, with seven bids from 3S to 4N, then Db and Pa in each. A total that
// is not a multiple of nine would mean that the groups no longer match one another.
static_assert(kRoutes1D3H.size() == 45);
static_assert(BridgeCountRoutes(kRoutes1D3H, BridgeRouteCategory::Rule) == 45);
// The hearts jump after 1D, for both code forms. Its array differs from kRoutes1C3H in its first
// calls, 3C here against 3D there, so the rows follow the opening and not just the response.
inline constexpr BridgeLineDispatcher kDispatch1D3H = {
    "DispatchLine_1D3H", {BridgeLine("1D3H"), BridgeLine("Pa1D3H")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1D3H) || (bsaycpaias.m_uLineCode == LINE_Pa1D3H)",
    true, {"DispatchLine_1D3H", kRoutes1D3H.data(), kRoutes1D3H.size()}, "minor-pairs"};

// The same first calls as for 1D3H with 3H added, which is possible now that the own bid is 3S.
// The bids left to the opponents run from 3N to 4N. Example: 3H4S is the auction 1D, 3H, 3S, 4S
// and goes to RateLine_1D3S_Vs_3HAny.
inline constexpr auto kRoutes1D3S = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_TO("2C3N", "RateLine_1D3S_Vs_2CAny"), BRIDGE_RULE_TO("2C4C", "RateLine_1D3S_Vs_2CAny"),
    BRIDGE_RULE_TO("2C4D", "RateLine_1D3S_Vs_2CAny"), BRIDGE_RULE_TO("2C4H", "RateLine_1D3S_Vs_2CAny"),
    BRIDGE_RULE_TO("2C4S", "RateLine_1D3S_Vs_2CAny"), BRIDGE_RULE_TO("2C4N", "RateLine_1D3S_Vs_2CAny"),
    BRIDGE_RULE_TO("2CDb", "RateLine_1D3S_Vs_2CAny"), BRIDGE_RULE_TO("2CPa", "RateLine_1D3S_Vs_2CAny"),
    BRIDGE_RULE_TO("2H3N", "RateLine_1D3S_Vs_2HAny"), BRIDGE_RULE_TO("2H4C", "RateLine_1D3S_Vs_2HAny"),
    BRIDGE_RULE_TO("2H4D", "RateLine_1D3S_Vs_2HAny"), BRIDGE_RULE_TO("2H4H", "RateLine_1D3S_Vs_2HAny"),
    BRIDGE_RULE_TO("2H4S", "RateLine_1D3S_Vs_2HAny"), BRIDGE_RULE_TO("2H4N", "RateLine_1D3S_Vs_2HAny"),
    BRIDGE_RULE_TO("2HDb", "RateLine_1D3S_Vs_2HAny"), BRIDGE_RULE_TO("2HPa", "RateLine_1D3S_Vs_2HAny"),
    BRIDGE_RULE_TO("2S3N", "RateLine_1D3S_Vs_2SAny"), BRIDGE_RULE_TO("2S4C", "RateLine_1D3S_Vs_2SAny"),
    BRIDGE_RULE_TO("2S4D", "RateLine_1D3S_Vs_2SAny"), BRIDGE_RULE_TO("2S4H", "RateLine_1D3S_Vs_2SAny"),
    BRIDGE_RULE_TO("2S4S", "RateLine_1D3S_Vs_2SAny"), BRIDGE_RULE_TO("2S4N", "RateLine_1D3S_Vs_2SAny"),
    BRIDGE_RULE_TO("2SDb", "RateLine_1D3S_Vs_2SAny"), BRIDGE_RULE_TO("2SPa", "RateLine_1D3S_Vs_2SAny"),
    BRIDGE_RULE_TO("2N3N", "RateLine_1D3S_Vs_2NAny"), BRIDGE_RULE_TO("2N4C", "RateLine_1D3S_Vs_2NAny"),
    BRIDGE_RULE_TO("2N4D", "RateLine_1D3S_Vs_2NAny"), BRIDGE_RULE_TO("2N4H", "RateLine_1D3S_Vs_2NAny"),
    BRIDGE_RULE_TO("2N4S", "RateLine_1D3S_Vs_2NAny"), BRIDGE_RULE_TO("2N4N", "RateLine_1D3S_Vs_2NAny"),
    BRIDGE_RULE_TO("2NDb", "RateLine_1D3S_Vs_2NAny"), BRIDGE_RULE_TO("2NPa", "RateLine_1D3S_Vs_2NAny"),
    BRIDGE_RULE_TO("3C3N", "RateLine_1D3S_Vs_3CAny"), BRIDGE_RULE_TO("3C4C", "RateLine_1D3S_Vs_3CAny"),
    BRIDGE_RULE_TO("3C4D", "RateLine_1D3S_Vs_3CAny"), BRIDGE_RULE_TO("3C4H", "RateLine_1D3S_Vs_3CAny"),
    BRIDGE_RULE_TO("3C4S", "RateLine_1D3S_Vs_3CAny"), BRIDGE_RULE_TO("3C4N", "RateLine_1D3S_Vs_3CAny"),
    BRIDGE_RULE_TO("3CDb", "RateLine_1D3S_Vs_3CAny"), BRIDGE_RULE_TO("3CPa", "RateLine_1D3S_Vs_3CAny"),
    BRIDGE_RULE_TO("3H3N", "RateLine_1D3S_Vs_3HAny"), BRIDGE_RULE_TO("3H4C", "RateLine_1D3S_Vs_3HAny"),
    BRIDGE_RULE_TO("3H4D", "RateLine_1D3S_Vs_3HAny"), BRIDGE_RULE_TO("3H4H", "RateLine_1D3S_Vs_3HAny"),
    BRIDGE_RULE_TO("3H4S", "RateLine_1D3S_Vs_3HAny"), BRIDGE_RULE_TO("3H4N", "RateLine_1D3S_Vs_3HAny"),
    BRIDGE_RULE_TO("3HDb", "RateLine_1D3S_Vs_3HAny"), BRIDGE_RULE_TO("3HPa", "RateLine_1D3S_Vs_3HAny"),
}));
static_assert(BridgeKeysUnique(kRoutes1D3S));
// Six groups of eight give 48: six bids from 3N to 4N, Db and Pa. Each group is one shorter than
// in 1D3H because 3S has dropped out, but the extra 3H group makes the total larger than 45.
static_assert(kRoutes1D3S.size() == 48);
// All 48 rows are Rules, and no first call in this table is a double. A Db group of passes like
// the one in 1D3C would need its own Pass count next to this one.
static_assert(BridgeCountRoutes(kRoutes1D3S, BridgeRouteCategory::Rule) == 48);
// Like the other dispatchers here it carries the tag minor-pairs as its last field. A new line
// added after this one needs that tag too, along with its own array, checks, codes and condition
// text.
inline constexpr BridgeLineDispatcher kDispatch1D3S = {
    "DispatchLine_1D3S", {BridgeLine("1D3S"), BridgeLine("Pa1D3S")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_1D3S) || (bsaycpaias.m_uLineCode == LINE_Pa1D3S)",
    true, {"DispatchLine_1D3S", kRoutes1D3S.data(), kRoutes1D3S.size()}, "minor-pairs"};

}  // namespace bridge_routes_minor_pairs
