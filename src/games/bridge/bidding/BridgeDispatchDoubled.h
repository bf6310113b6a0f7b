// Contested auctions after the own side doubled the opening, and partner's answer to it.
#pragma once
#include "games/bridge/bidding/BridgeDispatch.h"

namespace bridge_routes_doubled {

// Each key strings together the other side's calls only, while the table itself stands for the own
// side's calls, so a key means something only together with its line. With line Db, "1C1D" is the
// auction 1C, Db, 1D, and the doubler's partner is next to speak. The same text can mean another
// auction in another table: "1CPaPa" here is 1C, Pa, Pa, Db, Pa, but under Db1D it is 1C, Db, Pa,
// 1D, Pa. Never copy a key between tables without replaying the auction.
inline constexpr auto kRoutesDb = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_VS("Db", "1C1D"), BRIDGE_RULE_VS("Db", "1C1H"), BRIDGE_RULE_VS("Db", "1C1S"),
    BRIDGE_RULE_VS("Db", "1C2D"), BRIDGE_RULE_VS("Db", "1C2H"), BRIDGE_RULE_VS("Db", "1C2S"),
    BRIDGE_RULE_VS("Db", "1C2N"), BRIDGE_RULE_VS("Db", "1C3C"), BRIDGE_RULE_VS("Db", "1CPa"),
    BRIDGE_RULE_VS("Db", "1CRd"), BRIDGE_RULE_VS("Db", "1D1H"), BRIDGE_RULE_VS("Db", "1D1S"),
    BRIDGE_RULE_VS("Db", "1D2C"), BRIDGE_RULE_VS("Db", "1D2H"), BRIDGE_RULE_VS("Db", "1D2S"),
    BRIDGE_RULE_VS("Db", "1D2N"), BRIDGE_RULE_VS("Db", "1D3C"), BRIDGE_RULE_VS("Db", "1D3D"),
    BRIDGE_RULE_VS("Db", "1DPa"), BRIDGE_RULE_VS("Db", "1DRd"), BRIDGE_RULE_VS("Db", "1H1S"),
    BRIDGE_RULE_VS("Db", "1H2C"), BRIDGE_RULE_VS("Db", "1H2D"), BRIDGE_RULE_VS("Db", "1H2S"),
    BRIDGE_RULE_VS("Db", "1H2N"), BRIDGE_RULE_VS("Db", "1H3C"), BRIDGE_RULE_VS("Db", "1H3D"),
    BRIDGE_RULE_VS("Db", "1H3H"), BRIDGE_RULE_VS("Db", "1HPa"), BRIDGE_RULE_VS("Db", "1HRd"),
    BRIDGE_RULE_VS("Db", "1S2C"), BRIDGE_RULE_VS("Db", "1S2D"), BRIDGE_RULE_VS("Db", "1S2H"),
    BRIDGE_RULE_VS("Db", "1S2N"), BRIDGE_RULE_VS("Db", "1S3C"), BRIDGE_RULE_VS("Db", "1S3D"),
    BRIDGE_RULE_VS("Db", "1S3H"), BRIDGE_RULE_VS("Db", "1S3S"), BRIDGE_RULE_VS("Db", "1SPa"),
    BRIDGE_RULE_VS("Db", "1SRd"), BRIDGE_RULE_VS("Db", "1N2C"), BRIDGE_RULE_VS("Db", "1N2D"),
    BRIDGE_RULE_VS("Db", "1N2H"), BRIDGE_RULE_VS("Db", "1N2S"), BRIDGE_RULE_VS("Db", "1N3C"),
    BRIDGE_RULE_VS("Db", "1N3D"), BRIDGE_RULE_VS("Db", "1NPa"), BRIDGE_RULE_VS("Db", "1NRd"),
    BRIDGE_RULE_VS("Db", "2D2H"), BRIDGE_RULE_VS("Db", "2D2S"), BRIDGE_RULE_VS("Db", "2D2N"),
    BRIDGE_RULE_VS("Db", "2D3C"), BRIDGE_RULE_VS("Db", "2D3D"), BRIDGE_RULE_VS("Db", "2D3N"),
    BRIDGE_RULE_VS("Db", "2D5D"), BRIDGE_RULE_VS("Db", "2DPa"), BRIDGE_RULE_VS("Db", "2H2S"),
    BRIDGE_RULE_VS("Db", "2H2N"), BRIDGE_RULE_VS("Db", "2H3C"), BRIDGE_RULE_VS("Db", "2H3D"),
    BRIDGE_RULE_VS("Db", "2H3H"), BRIDGE_RULE_VS("Db", "2H3N"), BRIDGE_RULE_VS("Db", "2H4H"),
    BRIDGE_RULE_VS("Db", "2HPa"), BRIDGE_RULE_VS("Db", "2S2N"), BRIDGE_RULE_VS("Db", "2S3C"),
    BRIDGE_RULE_VS("Db", "2S3D"), BRIDGE_RULE_VS("Db", "2S3H"), BRIDGE_RULE_VS("Db", "2S3S"),
    BRIDGE_RULE_VS("Db", "2S3N"), BRIDGE_RULE_VS("Db", "2S4S"), BRIDGE_RULE_VS("Db", "2SPa"),
    BRIDGE_RULE_VS("Db", "3C3D"), BRIDGE_RULE_VS("Db", "3C3H"), BRIDGE_RULE_VS("Db", "3C3S"),
    BRIDGE_RULE_VS("Db", "3C3N"), BRIDGE_RULE_VS("Db", "3C5C"), BRIDGE_RULE_VS("Db", "3CPa"),
    BRIDGE_RULE_VS("Db", "3D3H"), BRIDGE_RULE_VS("Db", "3D3S"), BRIDGE_RULE_VS("Db", "3D3N"),
    BRIDGE_RULE_VS("Db", "3D5D"), BRIDGE_RULE_VS("Db", "3DPa"), BRIDGE_RULE_VS("Db", "3H3S"),
    BRIDGE_RULE_VS("Db", "3H3N"), BRIDGE_RULE_VS("Db", "3H4H"), BRIDGE_RULE_VS("Db", "3HPa"),
    BRIDGE_RULE_VS("Db", "3S3N"), BRIDGE_RULE_VS("Db", "3S4S"), BRIDGE_RULE_VS("Db", "3SPa"),
    BRIDGE_RULE_TO("1CPaPa", "RateLine_Db_Vs_1CPa"), BRIDGE_RULE_TO("1CPaRd", "RateLine_Db_Vs_1CRd"),
    BRIDGE_RULE_TO("1DPaPa", "RateLine_Db_Vs_1DPa"), BRIDGE_RULE_TO("1DPaRd", "RateLine_Db_Vs_1DRd"),
    BRIDGE_RULE_TO("1HPaPa", "RateLine_Db_Vs_1HPa"), BRIDGE_RULE_TO("1HPaRd", "RateLine_Db_Vs_1HRd"),
    BRIDGE_RULE_TO("1SPaPa", "RateLine_Db_Vs_1SPa"), BRIDGE_RULE_TO("1SPaRd", "RateLine_Db_Vs_1SRd"),
    BRIDGE_RULE_TO("1NPaPa", "RateLine_Db_Vs_1NPa"), BRIDGE_RULE_TO("1NPaRd", "RateLine_Db_Vs_1NRd"),
    BRIDGE_RULE_TO("2DRd", "RateLine_Db_Vs_2DPa"), BRIDGE_RULE_TO("2DPaRd", "RateLine_Db_Vs_2DPa"),
    BRIDGE_RULE_TO("2DPaPa", "RateLine_Db_Vs_2DPa"), BRIDGE_RULE_TO("2HRd", "RateLine_Db_Vs_2HPa"),
    BRIDGE_RULE_TO("2HPaRd", "RateLine_Db_Vs_2HPa"), BRIDGE_RULE_TO("2HPaPa", "RateLine_Db_Vs_2HPa"),
    BRIDGE_RULE_TO("2SRd", "RateLine_Db_Vs_2SPa"), BRIDGE_RULE_TO("2SPaRd", "RateLine_Db_Vs_2SPa"),
    BRIDGE_RULE_TO("2SPaPa", "RateLine_Db_Vs_2SPa"), BRIDGE_RULE_TO("3CRd", "RateLine_Db_Vs_3CPa"),
    BRIDGE_RULE_TO("3CPaRd", "RateLine_Db_Vs_3CPa"), BRIDGE_RULE_TO("3CPaPa", "RateLine_Db_Vs_3CPa"),
    BRIDGE_RULE_TO("3DRd", "RateLine_Db_Vs_3DPa"), BRIDGE_RULE_TO("3DPaRd", "RateLine_Db_Vs_3DPa"),
    BRIDGE_RULE_TO("3DPaPa", "RateLine_Db_Vs_3DPa"), BRIDGE_RULE_TO("3HRd", "RateLine_Db_Vs_3HPa"),
    BRIDGE_RULE_TO("3HPaRd", "RateLine_Db_Vs_3HPa"), BRIDGE_RULE_TO("3HPaPa", "RateLine_Db_Vs_3HPa"),
    BRIDGE_RULE_TO("3SRd", "RateLine_Db_Vs_3SPa"), BRIDGE_RULE_TO("3SPaRd", "RateLine_Db_Vs_3SPa"),
    BRIDGE_RULE_TO("3SPaPa", "RateLine_Db_Vs_3SPa"),
}));
// Two entries with one key would compete for the same auction, so the build stops on a duplicate.
// That is easy to cause here, since the reopening keys such as "1CPaPa" differ from the direct
// ones such as "1CPa" by a single Pa.
static_assert(BridgeKeysUnique(kRoutesDb));
// The size is deduced from the list, so a dropped or added line would otherwise go unnoticed.
// Adding or removing a route means changing this number and the category count in the same edit.
// The 121 here is 90 entries that go by line and key plus 31 that name their handler: two for each
// of the five one-level openings and three for each of the seven higher ones.
static_assert(kRoutesDb.size() == 121);
// Entries made with BRIDGE_RULE_VS and BRIDGE_RULE_TO both count as Rule, so in a table without
// inline entries this count equals the size. Changing an entry to BRIDGE_INLINE keeps the size but
// breaks this line.
static_assert(BridgeCountRoutes(kRoutesDb, BridgeRouteCategory::Rule) == 121);
// The dispatcher holds a pointer and a length into the table rather than the entries themselves.
// That works in a constant expression because the table has static storage, and it is why the
// table must be defined first. The line codes appear twice, as BridgeLine values and inside the
// condition text, and no assertion here compares the two, so change them together. This is the one
// dispatcher in the namespace whose flag is false; the others pass true.
inline constexpr BridgeLineDispatcher kDispatchDb = {
    "DispatchLine_Db", {BridgeLine("Db"), BridgeLine("PaDb")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_Db) || (bsaycpaias.m_uLineCode == LINE_PaDb)",
    false, {"DispatchLine_Db", kRoutesDb.data(), kRoutesDb.size()}, "double"};

// The doubler speaks again here after partner passed a redouble: "1CRdPa" is 1C, Db, Rd, Pa, Pa,
// with the doubler next. When the double came in the reopening seat, the key has one more Pa in
// front of the redouble, so 1C, Pa, Pa, Db, Rd, Pa, Pa becomes "1CPaRdPa" and goes to the same
// handler as "1CRdPa". Only the four one-level suit openings are routed.
inline constexpr auto kRoutesDbPa = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_VS("DbPa", "1CRdPa"), BRIDGE_RULE_VS("DbPa", "1DRdPa"), BRIDGE_RULE_VS("DbPa", "1HRdPa"),
    BRIDGE_RULE_VS("DbPa", "1SRdPa"), BRIDGE_RULE_TO("1CPaRdPa", "RateLine_DbPa_Vs_1CRdPa"),
    BRIDGE_RULE_TO("1DPaRdPa", "RateLine_DbPa_Vs_1DRdPa"), BRIDGE_RULE_TO("1HPaRdPa", "RateLine_DbPa_Vs_1HRdPa"),
    BRIDGE_RULE_TO("1SPaRdPa", "RateLine_DbPa_Vs_1SRdPa"),
}));
// A direct and a reopening entry share a handler but must still have different keys. Uniqueness
// concerns the key alone, so naming one handler many times is allowed.
static_assert(BridgeKeysUnique(kRoutesDbPa));
// Four openings times two positions of the double give 8.
static_assert(kRoutesDbPa.size() == 8);
static_assert(BridgeCountRoutes(kRoutesDbPa, BridgeRouteCategory::Rule) == 8);
// The second line, PaDbPa, covers a side that passed before doubling. Both lines look into one
// table, so a key added for one of them can be found for the other as well.
inline constexpr BridgeLineDispatcher kDispatchDbPa = {
    "DispatchLine_DbPa", {BridgeLine("DbPa"), BridgeLine("PaDbPa")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_DbPa) || (bsaycpaias.m_uLineCode == LINE_PaDbPa)",
    true, {"DispatchLine_DbPa", kRoutesDbPa.data(), kRoutesDbPa.size()}, "double"};

// Partner's 1D is legal only over a 1C opening, which is why no other opening appears. "1CPaPa" is
// 1C, Db, Pa, 1D, Pa. The four-call key is the reopening form, 1C, Pa, Pa, Db, Pa, 1D, Pa, in
// which the first Pa after 1C is the responder's pass before the double.
inline constexpr auto kRoutesDb1D = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_VS("Db1D", "1CPaPa"), BRIDGE_RULE_TO("1CPaPaPa", "RateLine_Db1D_Vs_1CPaPa"),
}));
static_assert(BridgeKeysUnique(kRoutesDb1D));
// One auction in its direct and its reopening form makes 2. A new opponent action after 1D would
// need an entry of its own here.
static_assert(kRoutesDb1D.size() == 2);
static_assert(BridgeCountRoutes(kRoutesDb1D, BridgeRouteCategory::Rule) == 2);
// The dispatcher name is written twice, once for the dispatcher and once for the route table
// inside it. Keep the two strings the same when copying this block for a new line.
inline constexpr BridgeLineDispatcher kDispatchDb1D = {
    "DispatchLine_Db1D", {BridgeLine("Db1D"), BridgeLine("PaDb1D")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_Db1D) || (bsaycpaias.m_uLineCode == LINE_PaDb1D)",
    true, {"DispatchLine_Db1D", kRoutesDb1D.data(), kRoutesDb1D.size()}, "double"};

// The Any in a handler name is not a wildcard in the key: each third call by the other side is
// listed as its own route to the shared handler. The lowest bid listed is 1S, because opener's
// call must outrank partner's 1H, as in 1C, Db, 1D, 1H, 1S for "1C1D1S". A further third call
// needs a new entry, even though the handler's name seems to cover it already.
inline constexpr auto kRoutesDb1H = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_VS("Db1H", "1CPaPa"), BRIDGE_RULE_VS("Db1H", "1DPaPa"),
    BRIDGE_RULE_TO("1C1D1S", "RateLine_Db1H_Vs_1C1DAny"), BRIDGE_RULE_TO("1C1D1N", "RateLine_Db1H_Vs_1C1DAny"),
    BRIDGE_RULE_TO("1C1D2C", "RateLine_Db1H_Vs_1C1DAny"), BRIDGE_RULE_TO("1C1D2D", "RateLine_Db1H_Vs_1C1DAny"),
    BRIDGE_RULE_TO("1C1D2S", "RateLine_Db1H_Vs_1C1DAny"), BRIDGE_RULE_TO("1C1D2N", "RateLine_Db1H_Vs_1C1DAny"),
    BRIDGE_RULE_TO("1C1D3C", "RateLine_Db1H_Vs_1C1DAny"), BRIDGE_RULE_TO("1C1D3D", "RateLine_Db1H_Vs_1C1DAny"),
    BRIDGE_RULE_TO("1C1DPa", "RateLine_Db1H_Vs_1C1DAny"), BRIDGE_RULE_TO("1CPaPaPa", "RateLine_Db1H_Vs_1CPaPa"),
    BRIDGE_RULE_TO("1DPaPaPa", "RateLine_Db1H_Vs_1DPaPa"),
}));
static_assert(BridgeKeysUnique(kRoutesDb1H));
// Two entries go by their own key, nine third calls share the 1C1DAny handler, and two are
// reopening forms, which makes 13.
static_assert(kRoutesDb1H.size() == 13);
static_assert(BridgeCountRoutes(kRoutesDb1H, BridgeRouteCategory::Rule) == 13);
inline constexpr BridgeLineDispatcher kDispatchDb1H = {
    "DispatchLine_Db1H", {BridgeLine("Db1H"), BridgeLine("PaDb1H")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_Db1H) || (bsaycpaias.m_uLineCode == LINE_PaDb1H)",
    true, {"DispatchLine_Db1H", kRoutesDb1H.data(), kRoutesDb1H.size()}, "double"};

// With partner at 1S the third calls start at 1N, so the lists differ from those for 1H by more
// than the handler name. After 1C1D and 1C1H there are eleven routes each, ten bids from 1N to 3S
// and a pass. After 1D1H only opener's pass is routed: "1D1HPa" is 1D, Db, 1H, 1S, Pa, and it has
// a handler to itself.
inline constexpr auto kRoutesDb1S = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_VS("Db1S", "1CPaPa"), BRIDGE_RULE_VS("Db1S", "1D1HPa"), BRIDGE_RULE_VS("Db1S", "1DPaPa"),
    BRIDGE_RULE_VS("Db1S", "1HPaPa"), BRIDGE_RULE_TO("1C1D1N", "RateLine_Db1S_Vs_1C1DAny"),
    BRIDGE_RULE_TO("1C1D2C", "RateLine_Db1S_Vs_1C1DAny"), BRIDGE_RULE_TO("1C1D2D", "RateLine_Db1S_Vs_1C1DAny"),
    BRIDGE_RULE_TO("1C1D2H", "RateLine_Db1S_Vs_1C1DAny"), BRIDGE_RULE_TO("1C1D2S", "RateLine_Db1S_Vs_1C1DAny"),
    BRIDGE_RULE_TO("1C1D2N", "RateLine_Db1S_Vs_1C1DAny"), BRIDGE_RULE_TO("1C1D3C", "RateLine_Db1S_Vs_1C1DAny"),
    BRIDGE_RULE_TO("1C1D3D", "RateLine_Db1S_Vs_1C1DAny"), BRIDGE_RULE_TO("1C1D3H", "RateLine_Db1S_Vs_1C1DAny"),
    BRIDGE_RULE_TO("1C1D3S", "RateLine_Db1S_Vs_1C1DAny"), BRIDGE_RULE_TO("1C1DPa", "RateLine_Db1S_Vs_1C1DAny"),
    BRIDGE_RULE_TO("1C1H1N", "RateLine_Db1S_Vs_1C1HAny"), BRIDGE_RULE_TO("1C1H2C", "RateLine_Db1S_Vs_1C1HAny"),
    BRIDGE_RULE_TO("1C1H2D", "RateLine_Db1S_Vs_1C1HAny"), BRIDGE_RULE_TO("1C1H2H", "RateLine_Db1S_Vs_1C1HAny"),
    BRIDGE_RULE_TO("1C1H2S", "RateLine_Db1S_Vs_1C1HAny"), BRIDGE_RULE_TO("1C1H2N", "RateLine_Db1S_Vs_1C1HAny"),
    BRIDGE_RULE_TO("1C1H3C", "RateLine_Db1S_Vs_1C1HAny"), BRIDGE_RULE_TO("1C1H3D", "RateLine_Db1S_Vs_1C1HAny"),
    BRIDGE_RULE_TO("1C1H3H", "RateLine_Db1S_Vs_1C1HAny"), BRIDGE_RULE_TO("1C1H3S", "RateLine_Db1S_Vs_1C1HAny"),
    BRIDGE_RULE_TO("1C1HPa", "RateLine_Db1S_Vs_1C1HAny"), BRIDGE_RULE_TO("1CPaPaPa", "RateLine_Db1S_Vs_1CPaPa"),
    BRIDGE_RULE_TO("1DPaPaPa", "RateLine_Db1S_Vs_1DPaPa"), BRIDGE_RULE_TO("1HPaPaPa", "RateLine_Db1S_Vs_1HPaPa"),
}));
static_assert(BridgeKeysUnique(kRoutesDb1S));
// The sum is 4 keyed entries, 11 each for 1C1D and 1C1H, and 3 reopening forms, so 29. Recounting
// by group like this finds a missing third call faster than reading the list.
static_assert(kRoutesDb1S.size() == 29);
static_assert(BridgeCountRoutes(kRoutesDb1S, BridgeRouteCategory::Rule) == 29);
// The table is shared by the direct and the passed-first line, so a handler reached from here can
// be rating either auction. The three-call and four-call keys "1CPaPa" and "1CPaPaPa" both end in
// the handler for 1CPaPa.
inline constexpr BridgeLineDispatcher kDispatchDb1S = {
    "DispatchLine_Db1S", {BridgeLine("Db1S"), BridgeLine("PaDb1S")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_Db1S) || (bsaycpaias.m_uLineCode == LINE_PaDb1S)",
    true, {"DispatchLine_Db1S", kRoutesDb1S.data(), kRoutesDb1S.size()}, "double"};

// Partner's 1N removes 1N from the third calls, so each of the three groups after 1C1D, 1C1H and
// 1C1S has nine bids from 2C to 3S and a pass. "1H1SPaPa" is a different kind of extra pass from
// "1HPaPaPa": it is 1H, Pa, 1S, Db, Pa, 1N, Pa, where the double came after both opponents had
// bid. It shares the handler of "1H1SPa", which is 1H, Db, 1S, 1N, Pa.
inline constexpr auto kRoutesDb1N = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_VS("Db1N", "1CPaPa"), BRIDGE_RULE_VS("Db1N", "1D1HPa"), BRIDGE_RULE_VS("Db1N", "1D1SPa"),
    BRIDGE_RULE_VS("Db1N", "1DPaPa"), BRIDGE_RULE_VS("Db1N", "1H1SPa"), BRIDGE_RULE_VS("Db1N", "1HPaPa"),
    BRIDGE_RULE_VS("Db1N", "1SPaPa"), BRIDGE_RULE_TO("1C1D2C", "RateLine_Db1N_Vs_1C1DAny"),
    BRIDGE_RULE_TO("1C1D2D", "RateLine_Db1N_Vs_1C1DAny"), BRIDGE_RULE_TO("1C1D2H", "RateLine_Db1N_Vs_1C1DAny"),
    BRIDGE_RULE_TO("1C1D2S", "RateLine_Db1N_Vs_1C1DAny"), BRIDGE_RULE_TO("1C1D2N", "RateLine_Db1N_Vs_1C1DAny"),
    BRIDGE_RULE_TO("1C1D3C", "RateLine_Db1N_Vs_1C1DAny"), BRIDGE_RULE_TO("1C1D3D", "RateLine_Db1N_Vs_1C1DAny"),
    BRIDGE_RULE_TO("1C1D3H", "RateLine_Db1N_Vs_1C1DAny"), BRIDGE_RULE_TO("1C1D3S", "RateLine_Db1N_Vs_1C1DAny"),
    BRIDGE_RULE_TO("1C1DPa", "RateLine_Db1N_Vs_1C1DAny"), BRIDGE_RULE_TO("1C1H2C", "RateLine_Db1N_Vs_1C1HAny"),
    BRIDGE_RULE_TO("1C1H2D", "RateLine_Db1N_Vs_1C1HAny"), BRIDGE_RULE_TO("1C1H2H", "RateLine_Db1N_Vs_1C1HAny"),
    BRIDGE_RULE_TO("1C1H2S", "RateLine_Db1N_Vs_1C1HAny"), BRIDGE_RULE_TO("1C1H2N", "RateLine_Db1N_Vs_1C1HAny"),
    BRIDGE_RULE_TO("1C1H3C", "RateLine_Db1N_Vs_1C1HAny"), BRIDGE_RULE_TO("1C1H3D", "RateLine_Db1N_Vs_1C1HAny"),
    BRIDGE_RULE_TO("1C1H3H", "RateLine_Db1N_Vs_1C1HAny"), BRIDGE_RULE_TO("1C1H3S", "RateLine_Db1N_Vs_1C1HAny"),
    BRIDGE_RULE_TO("1C1HPa", "RateLine_Db1N_Vs_1C1HAny"), BRIDGE_RULE_TO("1C1S2C", "RateLine_Db1N_Vs_1C1SAny"),
    BRIDGE_RULE_TO("1C1S2D", "RateLine_Db1N_Vs_1C1SAny"), BRIDGE_RULE_TO("1C1S2H", "RateLine_Db1N_Vs_1C1SAny"),
    BRIDGE_RULE_TO("1C1S2S", "RateLine_Db1N_Vs_1C1SAny"), BRIDGE_RULE_TO("1C1S2N", "RateLine_Db1N_Vs_1C1SAny"),
    BRIDGE_RULE_TO("1C1S3C", "RateLine_Db1N_Vs_1C1SAny"), BRIDGE_RULE_TO("1C1S3D", "RateLine_Db1N_Vs_1C1SAny"),
    BRIDGE_RULE_TO("1C1S3H", "RateLine_Db1N_Vs_1C1SAny"), BRIDGE_RULE_TO("1C1S3S", "RateLine_Db1N_Vs_1C1SAny"),
    BRIDGE_RULE_TO("1C1SPa", "RateLine_Db1N_Vs_1C1SAny"), BRIDGE_RULE_TO("1CPaPaPa", "RateLine_Db1N_Vs_1CPaPa"),
    BRIDGE_RULE_TO("1DPaPaPa", "RateLine_Db1N_Vs_1DPaPa"), BRIDGE_RULE_TO("1HPaPaPa", "RateLine_Db1N_Vs_1HPaPa"),
    BRIDGE_RULE_TO("1SPaPaPa", "RateLine_Db1N_Vs_1SPaPa"), BRIDGE_RULE_TO("1H1SPaPa", "RateLine_Db1N_Vs_1H1SPa"),
}));
static_assert(BridgeKeysUnique(kRoutesDb1N));
// Seven keyed entries, three groups of ten and five four-call forms make 42.
static_assert(kRoutesDb1N.size() == 42);
static_assert(BridgeCountRoutes(kRoutesDb1N, BridgeRouteCategory::Rule) == 42);
// This is the last dispatcher tagged "double"; from Db2C on, the final string is "double-advance".
// A dispatcher added between the two has to pick one of these tags.
inline constexpr BridgeLineDispatcher kDispatchDb1N = {
    "DispatchLine_Db1N", {BridgeLine("Db1N"), BridgeLine("PaDb1N")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_Db1N) || (bsaycpaias.m_uLineCode == LINE_PaDb1N)",
    true, {"DispatchLine_Db1N", kRoutesDb1N.data(), kRoutesDb1N.size()}, "double"};

// Over a 1C opening, 2C bids the suit the other side opened, so a double by the last opponent is
// routed beside the pass: "1CPaDb" is 1C, Db, Pa, 2C, Db. All four forms, direct and reopening,
// ending in Pa or Db, meet in 1CPaAny. The 1DAny handler receives only "1D1HPa" and "1D1SPa"; the
// uncontested "1DPaPa" keeps its own handler and must not be folded into it.
inline constexpr auto kRoutesDb2C = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_VS("Db2C", "1DPaPa"), BRIDGE_RULE_VS("Db2C", "1H1SPa"), BRIDGE_RULE_VS("Db2C", "1HPaPa"),
    BRIDGE_RULE_VS("Db2C", "1SPaPa"), BRIDGE_RULE_TO("1CPaPa", "RateLine_Db2C_Vs_1CPaAny"),
    BRIDGE_RULE_TO("1CPaDb", "RateLine_Db2C_Vs_1CPaAny"), BRIDGE_RULE_TO("1CPaPaPa", "RateLine_Db2C_Vs_1CPaAny"),
    BRIDGE_RULE_TO("1CPaPaDb", "RateLine_Db2C_Vs_1CPaAny"), BRIDGE_RULE_TO("1D1HPa", "RateLine_Db2C_Vs_1DAny"),
    BRIDGE_RULE_TO("1D1SPa", "RateLine_Db2C_Vs_1DAny"), BRIDGE_RULE_TO("1DPaPaPa", "RateLine_Db2C_Vs_1DPaPa"),
    BRIDGE_RULE_TO("1HPaPaPa", "RateLine_Db2C_Vs_1HPaPa"), BRIDGE_RULE_TO("1SPaPaPa", "RateLine_Db2C_Vs_1SPaPa"),
}));
static_assert(BridgeKeysUnique(kRoutesDb2C));
// Four keyed entries, four for 1CPaAny, two for 1DAny and three reopening forms make 13.
static_assert(kRoutesDb2C.size() == 13);
static_assert(BridgeCountRoutes(kRoutesDb2C, BridgeRouteCategory::Rule) == 13);
inline constexpr BridgeLineDispatcher kDispatchDb2C = {
    "DispatchLine_Db2C", {BridgeLine("Db2C"), BridgeLine("PaDb2C")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_Db2C) || (bsaycpaias.m_uLineCode == LINE_PaDb2C)",
    true, {"DispatchLine_Db2C", kRoutesDb2C.data(), kRoutesDb2C.size()}, "double-advance"};

// Third calls start at 2H here, since anything lower is no legal bid over 2D. The groups are not a
// full grid: a double as third call is routed after 1C1D and 1S2C but not after 1C1H, 1C1S or
// 1H2C, so check the group itself before assuming a key exists. For 1D, 1H and 1S followed by a
// pass, the PaAny handlers take four keys each: the last call is Pa or Db, with or without the
// extra Pa of a reopening double.
inline constexpr auto kRoutesDb2D = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_VS("Db2D", "1CPaPa"), BRIDGE_RULE_VS("Db2D", "1H1SPa"),
    BRIDGE_RULE_TO("1C1D2H", "RateLine_Db2D_Vs_1C1DAny"), BRIDGE_RULE_TO("1C1D2S", "RateLine_Db2D_Vs_1C1DAny"),
    BRIDGE_RULE_TO("1C1D2N", "RateLine_Db2D_Vs_1C1DAny"), BRIDGE_RULE_TO("1C1D3C", "RateLine_Db2D_Vs_1C1DAny"),
    BRIDGE_RULE_TO("1C1D3D", "RateLine_Db2D_Vs_1C1DAny"), BRIDGE_RULE_TO("1C1D3H", "RateLine_Db2D_Vs_1C1DAny"),
    BRIDGE_RULE_TO("1C1D3S", "RateLine_Db2D_Vs_1C1DAny"), BRIDGE_RULE_TO("1C1DPa", "RateLine_Db2D_Vs_1C1DAny"),
    BRIDGE_RULE_TO("1C1DDb", "RateLine_Db2D_Vs_1C1DAny"), BRIDGE_RULE_TO("1C1H2H", "RateLine_Db2D_Vs_1C1HAny"),
    BRIDGE_RULE_TO("1C1H2S", "RateLine_Db2D_Vs_1C1HAny"), BRIDGE_RULE_TO("1C1H2N", "RateLine_Db2D_Vs_1C1HAny"),
    BRIDGE_RULE_TO("1C1H3C", "RateLine_Db2D_Vs_1C1HAny"), BRIDGE_RULE_TO("1C1H3D", "RateLine_Db2D_Vs_1C1HAny"),
    BRIDGE_RULE_TO("1C1H3H", "RateLine_Db2D_Vs_1C1HAny"), BRIDGE_RULE_TO("1C1H3S", "RateLine_Db2D_Vs_1C1HAny"),
    BRIDGE_RULE_TO("1C1HPa", "RateLine_Db2D_Vs_1C1HAny"), BRIDGE_RULE_TO("1C1S2H", "RateLine_Db2D_Vs_1C1SAny"),
    BRIDGE_RULE_TO("1C1S2S", "RateLine_Db2D_Vs_1C1SAny"), BRIDGE_RULE_TO("1C1S2N", "RateLine_Db2D_Vs_1C1SAny"),
    BRIDGE_RULE_TO("1C1S3C", "RateLine_Db2D_Vs_1C1SAny"), BRIDGE_RULE_TO("1C1S3D", "RateLine_Db2D_Vs_1C1SAny"),
    BRIDGE_RULE_TO("1C1S3H", "RateLine_Db2D_Vs_1C1SAny"), BRIDGE_RULE_TO("1C1S3S", "RateLine_Db2D_Vs_1C1SAny"),
    BRIDGE_RULE_TO("1C1SPa", "RateLine_Db2D_Vs_1C1SAny"), BRIDGE_RULE_TO("1CPaPaPa", "RateLine_Db2D_Vs_1CPaPa"),
    BRIDGE_RULE_TO("1DPaPa", "RateLine_Db2D_Vs_1DPaAny"), BRIDGE_RULE_TO("1DPaDb", "RateLine_Db2D_Vs_1DPaAny"),
    BRIDGE_RULE_TO("1DPaPaPa", "RateLine_Db2D_Vs_1DPaAny"), BRIDGE_RULE_TO("1DPaPaDb", "RateLine_Db2D_Vs_1DPaAny"),
    BRIDGE_RULE_TO("1H2C2H", "RateLine_Db2D_Vs_1H2CAny"), BRIDGE_RULE_TO("1H2C2S", "RateLine_Db2D_Vs_1H2CAny"),
    BRIDGE_RULE_TO("1H2C2N", "RateLine_Db2D_Vs_1H2CAny"), BRIDGE_RULE_TO("1H2C3C", "RateLine_Db2D_Vs_1H2CAny"),
    BRIDGE_RULE_TO("1H2C3D", "RateLine_Db2D_Vs_1H2CAny"), BRIDGE_RULE_TO("1H2C3H", "RateLine_Db2D_Vs_1H2CAny"),
    BRIDGE_RULE_TO("1H2C3S", "RateLine_Db2D_Vs_1H2CAny"), BRIDGE_RULE_TO("1H2CPa", "RateLine_Db2D_Vs_1H2CAny"),
    BRIDGE_RULE_TO("1HPaPa", "RateLine_Db2D_Vs_1HPaAny"), BRIDGE_RULE_TO("1HPaDb", "RateLine_Db2D_Vs_1HPaAny"),
    BRIDGE_RULE_TO("1HPaPaPa", "RateLine_Db2D_Vs_1HPaAny"), BRIDGE_RULE_TO("1HPaPaDb", "RateLine_Db2D_Vs_1HPaAny"),
    BRIDGE_RULE_TO("1S2C2H", "RateLine_Db2D_Vs_1S2CAny"), BRIDGE_RULE_TO("1S2C2S", "RateLine_Db2D_Vs_1S2CAny"),
    BRIDGE_RULE_TO("1S2C2N", "RateLine_Db2D_Vs_1S2CAny"), BRIDGE_RULE_TO("1S2C3C", "RateLine_Db2D_Vs_1S2CAny"),
    BRIDGE_RULE_TO("1S2C3D", "RateLine_Db2D_Vs_1S2CAny"), BRIDGE_RULE_TO("1S2C3H", "RateLine_Db2D_Vs_1S2CAny"),
    BRIDGE_RULE_TO("1S2C3S", "RateLine_Db2D_Vs_1S2CAny"), BRIDGE_RULE_TO("1S2CPa", "RateLine_Db2D_Vs_1S2CAny"),
    BRIDGE_RULE_TO("1S2CDb", "RateLine_Db2D_Vs_1S2CAny"), BRIDGE_RULE_TO("1SPaPa", "RateLine_Db2D_Vs_1SPaAny"),
    BRIDGE_RULE_TO("1SPaDb", "RateLine_Db2D_Vs_1SPaAny"), BRIDGE_RULE_TO("1SPaPaPa", "RateLine_Db2D_Vs_1SPaAny"),
    BRIDGE_RULE_TO("1SPaPaDb", "RateLine_Db2D_Vs_1SPaAny"),
}));
// Long groups copied from one another make duplicates likely, for instance when "1H2C" is left
// unchanged in a block meant for "1S2C". This check catches the repeated key, but it cannot tell
// whether the handler named beside it belongs to that key.
static_assert(BridgeKeysUnique(kRoutesDb2D));
// The groups are 9 for 1C1D, 8 each for 1C1H, 1C1S and 1H2C, 9 for 1S2C, and 4 each for 1DPa, 1HPa
// and 1SPa. Two keyed entries and one reopening form for 1C bring the total to 57.
static_assert(kRoutesDb2D.size() == 57);
static_assert(BridgeCountRoutes(kRoutesDb2D, BridgeRouteCategory::Rule) == 57);
inline constexpr BridgeLineDispatcher kDispatchDb2D = {
    "DispatchLine_Db2D", {BridgeLine("Db2D"), BridgeLine("PaDb2D")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_Db2D) || (bsaycpaias.m_uLineCode == LINE_PaDb2D)",
    true, {"DispatchLine_Db2D", kRoutesDb2D.data(), kRoutesDb2D.size()}, "double-advance"};

// Every group here starts its third calls at 2S, the first bid above partner's 2H. Where the other
// side has bid hearts, as in 1C1H, 1D1H, 1H2C and 1H2D, a double of 2H is routed too, and 1S2C and
// 1S2D also list one. "1C1HDb" is therefore 1C, Db, 1H, 2H, Db. The 1HPaAny handler takes both the
// pass and the double, each in its direct and reopening form.
inline constexpr auto kRoutesDb2H = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_VS("Db2H", "1C2DPa"), BRIDGE_RULE_VS("Db2H", "1CPaPa"), BRIDGE_RULE_VS("Db2H", "1DPaPa"),
    BRIDGE_RULE_VS("Db2H", "1SPaPa"), BRIDGE_RULE_TO("1C1D2S", "RateLine_Db2H_Vs_1C1DAny"),
    BRIDGE_RULE_TO("1C1D2N", "RateLine_Db2H_Vs_1C1DAny"), BRIDGE_RULE_TO("1C1D3C", "RateLine_Db2H_Vs_1C1DAny"),
    BRIDGE_RULE_TO("1C1D3D", "RateLine_Db2H_Vs_1C1DAny"), BRIDGE_RULE_TO("1C1D3H", "RateLine_Db2H_Vs_1C1DAny"),
    BRIDGE_RULE_TO("1C1D3S", "RateLine_Db2H_Vs_1C1DAny"), BRIDGE_RULE_TO("1C1DPa", "RateLine_Db2H_Vs_1C1DAny"),
    BRIDGE_RULE_TO("1C1H2S", "RateLine_Db2H_Vs_1C1HAny"), BRIDGE_RULE_TO("1C1H2N", "RateLine_Db2H_Vs_1C1HAny"),
    BRIDGE_RULE_TO("1C1H3C", "RateLine_Db2H_Vs_1C1HAny"), BRIDGE_RULE_TO("1C1H3D", "RateLine_Db2H_Vs_1C1HAny"),
    BRIDGE_RULE_TO("1C1H3H", "RateLine_Db2H_Vs_1C1HAny"), BRIDGE_RULE_TO("1C1H3S", "RateLine_Db2H_Vs_1C1HAny"),
    BRIDGE_RULE_TO("1C1HPa", "RateLine_Db2H_Vs_1C1HAny"), BRIDGE_RULE_TO("1C1HDb", "RateLine_Db2H_Vs_1C1HAny"),
    BRIDGE_RULE_TO("1C1S2S", "RateLine_Db2H_Vs_1C1SAny"), BRIDGE_RULE_TO("1C1S2N", "RateLine_Db2H_Vs_1C1SAny"),
    BRIDGE_RULE_TO("1C1S3C", "RateLine_Db2H_Vs_1C1SAny"), BRIDGE_RULE_TO("1C1S3D", "RateLine_Db2H_Vs_1C1SAny"),
    BRIDGE_RULE_TO("1C1S3H", "RateLine_Db2H_Vs_1C1SAny"), BRIDGE_RULE_TO("1C1S3S", "RateLine_Db2H_Vs_1C1SAny"),
    BRIDGE_RULE_TO("1C1SPa", "RateLine_Db2H_Vs_1C1SAny"), BRIDGE_RULE_TO("1D1H2S", "RateLine_Db2H_Vs_1D1HAny"),
    BRIDGE_RULE_TO("1D1H2N", "RateLine_Db2H_Vs_1D1HAny"), BRIDGE_RULE_TO("1D1H3C", "RateLine_Db2H_Vs_1D1HAny"),
    BRIDGE_RULE_TO("1D1H3D", "RateLine_Db2H_Vs_1D1HAny"), BRIDGE_RULE_TO("1D1H3H", "RateLine_Db2H_Vs_1D1HAny"),
    BRIDGE_RULE_TO("1D1H3S", "RateLine_Db2H_Vs_1D1HAny"), BRIDGE_RULE_TO("1D1HPa", "RateLine_Db2H_Vs_1D1HAny"),
    BRIDGE_RULE_TO("1D1HDb", "RateLine_Db2H_Vs_1D1HAny"), BRIDGE_RULE_TO("1D1S2S", "RateLine_Db2H_Vs_1D1SAny"),
    BRIDGE_RULE_TO("1D1S2N", "RateLine_Db2H_Vs_1D1SAny"), BRIDGE_RULE_TO("1D1S3C", "RateLine_Db2H_Vs_1D1SAny"),
    BRIDGE_RULE_TO("1D1S3D", "RateLine_Db2H_Vs_1D1SAny"), BRIDGE_RULE_TO("1D1S3H", "RateLine_Db2H_Vs_1D1SAny"),
    BRIDGE_RULE_TO("1D1S3S", "RateLine_Db2H_Vs_1D1SAny"), BRIDGE_RULE_TO("1D1SPa", "RateLine_Db2H_Vs_1D1SAny"),
    BRIDGE_RULE_TO("1D2C2S", "RateLine_Db2H_Vs_1D2CAny"), BRIDGE_RULE_TO("1D2C2N", "RateLine_Db2H_Vs_1D2CAny"),
    BRIDGE_RULE_TO("1D2C3C", "RateLine_Db2H_Vs_1D2CAny"), BRIDGE_RULE_TO("1D2C3D", "RateLine_Db2H_Vs_1D2CAny"),
    BRIDGE_RULE_TO("1D2C3H", "RateLine_Db2H_Vs_1D2CAny"), BRIDGE_RULE_TO("1D2C3S", "RateLine_Db2H_Vs_1D2CAny"),
    BRIDGE_RULE_TO("1D2CPa", "RateLine_Db2H_Vs_1D2CAny"), BRIDGE_RULE_TO("1H2C2S", "RateLine_Db2H_Vs_1H2CAny"),
    BRIDGE_RULE_TO("1H2C2N", "RateLine_Db2H_Vs_1H2CAny"), BRIDGE_RULE_TO("1H2C3C", "RateLine_Db2H_Vs_1H2CAny"),
    BRIDGE_RULE_TO("1H2C3D", "RateLine_Db2H_Vs_1H2CAny"), BRIDGE_RULE_TO("1H2C3H", "RateLine_Db2H_Vs_1H2CAny"),
    BRIDGE_RULE_TO("1H2C3S", "RateLine_Db2H_Vs_1H2CAny"), BRIDGE_RULE_TO("1H2CPa", "RateLine_Db2H_Vs_1H2CAny"),
    BRIDGE_RULE_TO("1H2CDb", "RateLine_Db2H_Vs_1H2CAny"), BRIDGE_RULE_TO("1H2D2S", "RateLine_Db2H_Vs_1H2DAny"),
    BRIDGE_RULE_TO("1H2D2N", "RateLine_Db2H_Vs_1H2DAny"), BRIDGE_RULE_TO("1H2D3C", "RateLine_Db2H_Vs_1H2DAny"),
    BRIDGE_RULE_TO("1H2D3D", "RateLine_Db2H_Vs_1H2DAny"), BRIDGE_RULE_TO("1H2D3H", "RateLine_Db2H_Vs_1H2DAny"),
    BRIDGE_RULE_TO("1H2D3S", "RateLine_Db2H_Vs_1H2DAny"), BRIDGE_RULE_TO("1H2DPa", "RateLine_Db2H_Vs_1H2DAny"),
    BRIDGE_RULE_TO("1H2DDb", "RateLine_Db2H_Vs_1H2DAny"), BRIDGE_RULE_TO("1HPaPa", "RateLine_Db2H_Vs_1HPaAny"),
    BRIDGE_RULE_TO("1HPaDb", "RateLine_Db2H_Vs_1HPaAny"), BRIDGE_RULE_TO("1HPaPaPa", "RateLine_Db2H_Vs_1HPaAny"),
    BRIDGE_RULE_TO("1HPaPaDb", "RateLine_Db2H_Vs_1HPaAny"), BRIDGE_RULE_TO("1S2C2S", "RateLine_Db2H_Vs_1S2CAny"),
    BRIDGE_RULE_TO("1S2C2N", "RateLine_Db2H_Vs_1S2CAny"), BRIDGE_RULE_TO("1S2C3C", "RateLine_Db2H_Vs_1S2CAny"),
    BRIDGE_RULE_TO("1S2C3D", "RateLine_Db2H_Vs_1S2CAny"), BRIDGE_RULE_TO("1S2C3H", "RateLine_Db2H_Vs_1S2CAny"),
    BRIDGE_RULE_TO("1S2C3S", "RateLine_Db2H_Vs_1S2CAny"), BRIDGE_RULE_TO("1S2CPa", "RateLine_Db2H_Vs_1S2CAny"),
    BRIDGE_RULE_TO("1S2CDb", "RateLine_Db2H_Vs_1S2CAny"), BRIDGE_RULE_TO("1S2D2S", "RateLine_Db2H_Vs_1S2DAny"),
    BRIDGE_RULE_TO("1S2D2N", "RateLine_Db2H_Vs_1S2DAny"), BRIDGE_RULE_TO("1S2D3C", "RateLine_Db2H_Vs_1S2DAny"),
    BRIDGE_RULE_TO("1S2D3D", "RateLine_Db2H_Vs_1S2DAny"), BRIDGE_RULE_TO("1S2D3H", "RateLine_Db2H_Vs_1S2DAny"),
    BRIDGE_RULE_TO("1S2D3S", "RateLine_Db2H_Vs_1S2DAny"), BRIDGE_RULE_TO("1S2DPa", "RateLine_Db2H_Vs_1S2DAny"),
    BRIDGE_RULE_TO("1S2DDb", "RateLine_Db2H_Vs_1S2DAny"), BRIDGE_RULE_TO("1CPaPaPa", "RateLine_Db2H_Vs_1CPaPa"),
    BRIDGE_RULE_TO("1DPaPaPa", "RateLine_Db2H_Vs_1DPaPa"), BRIDGE_RULE_TO("1SPaPaPa", "RateLine_Db2H_Vs_1SPaPa"),
}));
static_assert(BridgeKeysUnique(kRoutesDb2H));
// Seven is the base size of a group: six bids from 2S to 3S and a pass. The groups for 1C1H, 1D1H,
// 1H2C, 1H2D, 1S2C and 1S2D have eight because of the double. With 4 keyed entries, 4 for 1HPaAny
// and 3 reopening forms, that gives 87.
static_assert(kRoutesDb2H.size() == 87);
static_assert(BridgeCountRoutes(kRoutesDb2H, BridgeRouteCategory::Rule) == 87);
inline constexpr BridgeLineDispatcher kDispatchDb2H = {
    "DispatchLine_Db2H", {BridgeLine("Db2H"), BridgeLine("PaDb2H")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_Db2H) || (bsaycpaias.m_uLineCode == LINE_PaDb2H)",
    true, {"DispatchLine_Db2H", kRoutesDb2H.data(), kRoutesDb2H.size()}, "double-advance"};

// Third calls begin at 2N, except after 1S2C and 1S2D, whose lists begin at 3C. In this table a
// double as third call is routed only where the other side has bid spades, as in "1C1SDb" or
// "1SPaDb", because partner's 2S is then in their suit. The last entry names no RateLine handler:
// 2D, Db, 2H, 2S, Pa is served by the inline rule SpadesByPoints, with its two numbers stored in
// the table.
inline constexpr auto kRoutesDb2S = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_VS("Db2S", "1C2DPa"), BRIDGE_RULE_VS("Db2S", "1C2HPa"), BRIDGE_RULE_VS("Db2S", "1CPaPa"),
    BRIDGE_RULE_VS("Db2S", "1DPaPa"), BRIDGE_RULE_VS("Db2S", "1HPaPa"),
    BRIDGE_RULE_TO("1C1D2N", "RateLine_Db2S_Vs_1C1DAny"), BRIDGE_RULE_TO("1C1D3C", "RateLine_Db2S_Vs_1C1DAny"),
    BRIDGE_RULE_TO("1C1D3D", "RateLine_Db2S_Vs_1C1DAny"), BRIDGE_RULE_TO("1C1D3H", "RateLine_Db2S_Vs_1C1DAny"),
    BRIDGE_RULE_TO("1C1D3S", "RateLine_Db2S_Vs_1C1DAny"), BRIDGE_RULE_TO("1C1DPa", "RateLine_Db2S_Vs_1C1DAny"),
    BRIDGE_RULE_TO("1C1H2N", "RateLine_Db2S_Vs_1C1HAny"), BRIDGE_RULE_TO("1C1H3C", "RateLine_Db2S_Vs_1C1HAny"),
    BRIDGE_RULE_TO("1C1H3D", "RateLine_Db2S_Vs_1C1HAny"), BRIDGE_RULE_TO("1C1H3H", "RateLine_Db2S_Vs_1C1HAny"),
    BRIDGE_RULE_TO("1C1H3S", "RateLine_Db2S_Vs_1C1HAny"), BRIDGE_RULE_TO("1C1HPa", "RateLine_Db2S_Vs_1C1HAny"),
    BRIDGE_RULE_TO("1C1S2N", "RateLine_Db2S_Vs_1C1SAny"), BRIDGE_RULE_TO("1C1S3C", "RateLine_Db2S_Vs_1C1SAny"),
    BRIDGE_RULE_TO("1C1S3D", "RateLine_Db2S_Vs_1C1SAny"), BRIDGE_RULE_TO("1C1S3H", "RateLine_Db2S_Vs_1C1SAny"),
    BRIDGE_RULE_TO("1C1S3S", "RateLine_Db2S_Vs_1C1SAny"), BRIDGE_RULE_TO("1C1SPa", "RateLine_Db2S_Vs_1C1SAny"),
    BRIDGE_RULE_TO("1C1SDb", "RateLine_Db2S_Vs_1C1SAny"), BRIDGE_RULE_TO("1D1H2N", "RateLine_Db2S_Vs_1D1HAny"),
    BRIDGE_RULE_TO("1D1H3C", "RateLine_Db2S_Vs_1D1HAny"), BRIDGE_RULE_TO("1D1H3D", "RateLine_Db2S_Vs_1D1HAny"),
    BRIDGE_RULE_TO("1D1H3H", "RateLine_Db2S_Vs_1D1HAny"), BRIDGE_RULE_TO("1D1H3S", "RateLine_Db2S_Vs_1D1HAny"),
    BRIDGE_RULE_TO("1D1HPa", "RateLine_Db2S_Vs_1D1HAny"), BRIDGE_RULE_TO("1D1S2N", "RateLine_Db2S_Vs_1D1SAny"),
    BRIDGE_RULE_TO("1D1S3C", "RateLine_Db2S_Vs_1D1SAny"), BRIDGE_RULE_TO("1D1S3D", "RateLine_Db2S_Vs_1D1SAny"),
    BRIDGE_RULE_TO("1D1S3H", "RateLine_Db2S_Vs_1D1SAny"), BRIDGE_RULE_TO("1D1S3S", "RateLine_Db2S_Vs_1D1SAny"),
    BRIDGE_RULE_TO("1D1SPa", "RateLine_Db2S_Vs_1D1SAny"), BRIDGE_RULE_TO("1D1SDb", "RateLine_Db2S_Vs_1D1SAny"),
    BRIDGE_RULE_TO("1D2C2N", "RateLine_Db2S_Vs_1D2CAny"), BRIDGE_RULE_TO("1D2C3C", "RateLine_Db2S_Vs_1D2CAny"),
    BRIDGE_RULE_TO("1D2C3D", "RateLine_Db2S_Vs_1D2CAny"), BRIDGE_RULE_TO("1D2C3H", "RateLine_Db2S_Vs_1D2CAny"),
    BRIDGE_RULE_TO("1D2C3S", "RateLine_Db2S_Vs_1D2CAny"), BRIDGE_RULE_TO("1D2CPa", "RateLine_Db2S_Vs_1D2CAny"),
    BRIDGE_RULE_TO("1D2H2N", "RateLine_Db2S_Vs_1D2HAny"), BRIDGE_RULE_TO("1D2H3C", "RateLine_Db2S_Vs_1D2HAny"),
    BRIDGE_RULE_TO("1D2H3D", "RateLine_Db2S_Vs_1D2HAny"), BRIDGE_RULE_TO("1D2H3H", "RateLine_Db2S_Vs_1D2HAny"),
    BRIDGE_RULE_TO("1D2H3S", "RateLine_Db2S_Vs_1D2HAny"), BRIDGE_RULE_TO("1D2HPa", "RateLine_Db2S_Vs_1D2HAny"),
    BRIDGE_RULE_TO("1H1S2N", "RateLine_Db2S_Vs_1H1SAny"), BRIDGE_RULE_TO("1H1S3C", "RateLine_Db2S_Vs_1H1SAny"),
    BRIDGE_RULE_TO("1H1S3D", "RateLine_Db2S_Vs_1H1SAny"), BRIDGE_RULE_TO("1H1S3H", "RateLine_Db2S_Vs_1H1SAny"),
    BRIDGE_RULE_TO("1H1S3S", "RateLine_Db2S_Vs_1H1SAny"), BRIDGE_RULE_TO("1H1SPa", "RateLine_Db2S_Vs_1H1SAny"),
    BRIDGE_RULE_TO("1H1SDb", "RateLine_Db2S_Vs_1H1SAny"), BRIDGE_RULE_TO("1H2C2N", "RateLine_Db2S_Vs_1H2CAny"),
    BRIDGE_RULE_TO("1H2C3C", "RateLine_Db2S_Vs_1H2CAny"), BRIDGE_RULE_TO("1H2C3D", "RateLine_Db2S_Vs_1H2CAny"),
    BRIDGE_RULE_TO("1H2C3H", "RateLine_Db2S_Vs_1H2CAny"), BRIDGE_RULE_TO("1H2C3S", "RateLine_Db2S_Vs_1H2CAny"),
    BRIDGE_RULE_TO("1H2CPa", "RateLine_Db2S_Vs_1H2CAny"), BRIDGE_RULE_TO("1H2D2N", "RateLine_Db2S_Vs_1H2DAny"),
    BRIDGE_RULE_TO("1H2D3C", "RateLine_Db2S_Vs_1H2DAny"), BRIDGE_RULE_TO("1H2D3D", "RateLine_Db2S_Vs_1H2DAny"),
    BRIDGE_RULE_TO("1H2D3H", "RateLine_Db2S_Vs_1H2DAny"), BRIDGE_RULE_TO("1H2D3S", "RateLine_Db2S_Vs_1H2DAny"),
    BRIDGE_RULE_TO("1H2DPa", "RateLine_Db2S_Vs_1H2DAny"), BRIDGE_RULE_TO("1S2C3C", "RateLine_Db2S_Vs_1S2CAny"),
    BRIDGE_RULE_TO("1S2C3D", "RateLine_Db2S_Vs_1S2CAny"), BRIDGE_RULE_TO("1S2C3H", "RateLine_Db2S_Vs_1S2CAny"),
    BRIDGE_RULE_TO("1S2C3S", "RateLine_Db2S_Vs_1S2CAny"), BRIDGE_RULE_TO("1S2CPa", "RateLine_Db2S_Vs_1S2CAny"),
    BRIDGE_RULE_TO("1S2CDb", "RateLine_Db2S_Vs_1S2CAny"), BRIDGE_RULE_TO("1S2D3C", "RateLine_Db2S_Vs_1S2DAny"),
    BRIDGE_RULE_TO("1S2D3D", "RateLine_Db2S_Vs_1S2DAny"), BRIDGE_RULE_TO("1S2D3H", "RateLine_Db2S_Vs_1S2DAny"),
    BRIDGE_RULE_TO("1S2D3S", "RateLine_Db2S_Vs_1S2DAny"), BRIDGE_RULE_TO("1S2DPa", "RateLine_Db2S_Vs_1S2DAny"),
    BRIDGE_RULE_TO("1S2DDb", "RateLine_Db2S_Vs_1S2DAny"), BRIDGE_RULE_TO("1SPaPa", "RateLine_Db2S_Vs_1SPaAny"),
    BRIDGE_RULE_TO("1SPaDb", "RateLine_Db2S_Vs_1SPaAny"), BRIDGE_RULE_TO("1CPaPaPa", "RateLine_Db2S_Vs_1CPaPa"),
    BRIDGE_RULE_TO("1DPaPaPa", "RateLine_Db2S_Vs_1DPaPa"), BRIDGE_RULE_TO("1HPaPaPa", "RateLine_Db2S_Vs_1HPaPa"),
    BRIDGE_INLINE("2D2HPa", SpadesByPoints, 15, 4),
}));
static_assert(BridgeKeysUnique(kRoutesDb2S));
static_assert(kRoutesDb2S.size() == 86);
// Inline entries are counted apart from handler entries, and the two counts must add up to the
// size: 1 and 85 make 86. Turning an inline route into a handler of its own moves one from this
// count to the other while the size stays.
static_assert(BridgeCountRoutes(kRoutesDb2S, BridgeRouteCategory::Inline) == 1);
static_assert(BridgeCountRoutes(kRoutesDb2S, BridgeRouteCategory::Rule) == 85);
// Rule and inline entries lie side by side in the one table handed over here, so whatever reads
// the routes has to tell the categories apart entry by entry and cannot assume a handler name for
// each.
inline constexpr BridgeLineDispatcher kDispatchDb2S = {
    "DispatchLine_Db2S", {BridgeLine("Db2S"), BridgeLine("PaDb2S")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_Db2S) || (bsaycpaias.m_uLineCode == LINE_PaDb2S)",
    true, {"DispatchLine_Db2S", kRoutesDb2S.data(), kRoutesDb2S.size()}, "double-advance"};

// Over 2N only 3C to 3S and the pass are listed as third calls, five per group for twelve pairs of
// opponent bids, and no double is routed. After 1C and a two-level response, or 1D and one, only
// opener's pass has a route, under its own key. Weak-level openings from 2D to 2S go to the inline
// rule NotrumpOnStoppers. Its first number is 15 in all nine entries; the second depends on the
// suits the other side has bid, for example 13 after 2D alone, 9 after 2D2H and 5 after 2D2S.
inline constexpr auto kRoutesDb2N = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_VS("Db2N", "1C2DPa"), BRIDGE_RULE_VS("Db2N", "1C2HPa"), BRIDGE_RULE_VS("Db2N", "1C2SPa"),
    BRIDGE_RULE_VS("Db2N", "1CPaPa"), BRIDGE_RULE_VS("Db2N", "1D2CPa"), BRIDGE_RULE_VS("Db2N", "1D2HPa"),
    BRIDGE_RULE_VS("Db2N", "1D2SPa"), BRIDGE_RULE_VS("Db2N", "1DPaPa"), BRIDGE_RULE_VS("Db2N", "1HPaPa"),
    BRIDGE_RULE_VS("Db2N", "1SPaPa"), BRIDGE_RULE_TO("1C1D3C", "RateLine_Db2N_Vs_1C1DAny"),
    BRIDGE_RULE_TO("1C1D3D", "RateLine_Db2N_Vs_1C1DAny"), BRIDGE_RULE_TO("1C1D3H", "RateLine_Db2N_Vs_1C1DAny"),
    BRIDGE_RULE_TO("1C1D3S", "RateLine_Db2N_Vs_1C1DAny"), BRIDGE_RULE_TO("1C1DPa", "RateLine_Db2N_Vs_1C1DAny"),
    BRIDGE_RULE_TO("1C1H3C", "RateLine_Db2N_Vs_1C1HAny"), BRIDGE_RULE_TO("1C1H3D", "RateLine_Db2N_Vs_1C1HAny"),
    BRIDGE_RULE_TO("1C1H3H", "RateLine_Db2N_Vs_1C1HAny"), BRIDGE_RULE_TO("1C1H3S", "RateLine_Db2N_Vs_1C1HAny"),
    BRIDGE_RULE_TO("1C1HPa", "RateLine_Db2N_Vs_1C1HAny"), BRIDGE_RULE_TO("1C1S3C", "RateLine_Db2N_Vs_1C1SAny"),
    BRIDGE_RULE_TO("1C1S3D", "RateLine_Db2N_Vs_1C1SAny"), BRIDGE_RULE_TO("1C1S3H", "RateLine_Db2N_Vs_1C1SAny"),
    BRIDGE_RULE_TO("1C1S3S", "RateLine_Db2N_Vs_1C1SAny"), BRIDGE_RULE_TO("1C1SPa", "RateLine_Db2N_Vs_1C1SAny"),
    BRIDGE_RULE_TO("1D1H3C", "RateLine_Db2N_Vs_1D1HAny"), BRIDGE_RULE_TO("1D1H3D", "RateLine_Db2N_Vs_1D1HAny"),
    BRIDGE_RULE_TO("1D1H3H", "RateLine_Db2N_Vs_1D1HAny"), BRIDGE_RULE_TO("1D1H3S", "RateLine_Db2N_Vs_1D1HAny"),
    BRIDGE_RULE_TO("1D1HPa", "RateLine_Db2N_Vs_1D1HAny"), BRIDGE_RULE_TO("1D1S3C", "RateLine_Db2N_Vs_1D1SAny"),
    BRIDGE_RULE_TO("1D1S3D", "RateLine_Db2N_Vs_1D1SAny"), BRIDGE_RULE_TO("1D1S3H", "RateLine_Db2N_Vs_1D1SAny"),
    BRIDGE_RULE_TO("1D1S3S", "RateLine_Db2N_Vs_1D1SAny"), BRIDGE_RULE_TO("1D1SPa", "RateLine_Db2N_Vs_1D1SAny"),
    BRIDGE_RULE_TO("1H1S3C", "RateLine_Db2N_Vs_1H1SAny"), BRIDGE_RULE_TO("1H1S3D", "RateLine_Db2N_Vs_1H1SAny"),
    BRIDGE_RULE_TO("1H1S3H", "RateLine_Db2N_Vs_1H1SAny"), BRIDGE_RULE_TO("1H1S3S", "RateLine_Db2N_Vs_1H1SAny"),
    BRIDGE_RULE_TO("1H1SPa", "RateLine_Db2N_Vs_1H1SAny"), BRIDGE_RULE_TO("1H2C3C", "RateLine_Db2N_Vs_1H2CAny"),
    BRIDGE_RULE_TO("1H2C3D", "RateLine_Db2N_Vs_1H2CAny"), BRIDGE_RULE_TO("1H2C3H", "RateLine_Db2N_Vs_1H2CAny"),
    BRIDGE_RULE_TO("1H2C3S", "RateLine_Db2N_Vs_1H2CAny"), BRIDGE_RULE_TO("1H2CPa", "RateLine_Db2N_Vs_1H2CAny"),
    BRIDGE_RULE_TO("1H2D3C", "RateLine_Db2N_Vs_1H2DAny"), BRIDGE_RULE_TO("1H2D3D", "RateLine_Db2N_Vs_1H2DAny"),
    BRIDGE_RULE_TO("1H2D3H", "RateLine_Db2N_Vs_1H2DAny"), BRIDGE_RULE_TO("1H2D3S", "RateLine_Db2N_Vs_1H2DAny"),
    BRIDGE_RULE_TO("1H2DPa", "RateLine_Db2N_Vs_1H2DAny"), BRIDGE_RULE_TO("1H2S3C", "RateLine_Db2N_Vs_1H2SAny"),
    BRIDGE_RULE_TO("1H2S3D", "RateLine_Db2N_Vs_1H2SAny"), BRIDGE_RULE_TO("1H2S3H", "RateLine_Db2N_Vs_1H2SAny"),
    BRIDGE_RULE_TO("1H2S3S", "RateLine_Db2N_Vs_1H2SAny"), BRIDGE_RULE_TO("1H2SPa", "RateLine_Db2N_Vs_1H2SAny"),
    BRIDGE_RULE_TO("1S2C3C", "RateLine_Db2N_Vs_1S2CAny"), BRIDGE_RULE_TO("1S2C3D", "RateLine_Db2N_Vs_1S2CAny"),
    BRIDGE_RULE_TO("1S2C3H", "RateLine_Db2N_Vs_1S2CAny"), BRIDGE_RULE_TO("1S2C3S", "RateLine_Db2N_Vs_1S2CAny"),
    BRIDGE_RULE_TO("1S2CPa", "RateLine_Db2N_Vs_1S2CAny"), BRIDGE_RULE_TO("1S2D3C", "RateLine_Db2N_Vs_1S2DAny"),
    BRIDGE_RULE_TO("1S2D3D", "RateLine_Db2N_Vs_1S2DAny"), BRIDGE_RULE_TO("1S2D3H", "RateLine_Db2N_Vs_1S2DAny"),
    BRIDGE_RULE_TO("1S2D3S", "RateLine_Db2N_Vs_1S2DAny"), BRIDGE_RULE_TO("1S2DPa", "RateLine_Db2N_Vs_1S2DAny"),
    BRIDGE_RULE_TO("1S2H3C", "RateLine_Db2N_Vs_1S2HAny"), BRIDGE_RULE_TO("1S2H3D", "RateLine_Db2N_Vs_1S2HAny"),
    BRIDGE_RULE_TO("1S2H3H", "RateLine_Db2N_Vs_1S2HAny"), BRIDGE_RULE_TO("1S2H3S", "RateLine_Db2N_Vs_1S2HAny"),
    BRIDGE_RULE_TO("1S2HPa", "RateLine_Db2N_Vs_1S2HAny"), BRIDGE_RULE_TO("1CPaPaPa", "RateLine_Db2N_Vs_1CPaPa"),
    BRIDGE_RULE_TO("1DPaPaPa", "RateLine_Db2N_Vs_1DPaPa"), BRIDGE_RULE_TO("1HPaPaPa", "RateLine_Db2N_Vs_1HPaPa"),
    BRIDGE_RULE_TO("1SPaPaPa", "RateLine_Db2N_Vs_1SPaPa"), BRIDGE_INLINE("2DPaPa", NotrumpOnStoppers, 15, 13),
    BRIDGE_INLINE("2DPaPaPa", NotrumpOnStoppers, 15, 13), BRIDGE_INLINE("2D2HPa", NotrumpOnStoppers, 15, 9),
    BRIDGE_INLINE("2D2SPa", NotrumpOnStoppers, 15, 5), BRIDGE_INLINE("2HPaPa", NotrumpOnStoppers, 15, 11),
    BRIDGE_INLINE("2HPaPaPa", NotrumpOnStoppers, 15, 11), BRIDGE_INLINE("2H2SPa", NotrumpOnStoppers, 15, 3),
    BRIDGE_INLINE("2SPaPa", NotrumpOnStoppers, 15, 7), BRIDGE_INLINE("2SPaPaPa", NotrumpOnStoppers, 15, 7),
}));
static_assert(BridgeKeysUnique(kRoutesDb2N));
static_assert(kRoutesDb2N.size() == 83);
// The nine are the direct and reopening forms for 2D, 2H and 2S, plus "2D2HPa", "2D2SPa" and
// "2H2SPa". Both forms of one opening carry the same numbers, as "2HPaPa" and "2HPaPaPa" do with
// 15 and 11, so a change to one belongs in the other too.
static_assert(BridgeCountRoutes(kRoutesDb2N, BridgeRouteCategory::Inline) == 9);
// Ten keyed entries, twelve groups of five and four reopening forms make 74, and the nine inline
// ones bring the table to 83.
static_assert(BridgeCountRoutes(kRoutesDb2N, BridgeRouteCategory::Rule) == 74);
inline constexpr BridgeLineDispatcher kDispatchDb2N = {
    "DispatchLine_Db2N", {BridgeLine("Db2N"), BridgeLine("PaDb2N")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_Db2N) || (bsaycpaias.m_uLineCode == LINE_PaDb2N)",
    true, {"DispatchLine_Db2N", kRoutesDb2N.data(), kRoutesDb2N.size()}, "double-advance"};

// Partner's 3C is routed over 1D, 1H and 1S when both opponents pass around it, as in 1D, Db, Pa,
// 3C, Pa for "1DPaPa". A 1C opening is absent, since 3C would then be in the opened suit.
inline constexpr auto kRoutesDb3C = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_VS("Db3C", "1DPaPa"), BRIDGE_RULE_VS("Db3C", "1HPaPa"), BRIDGE_RULE_VS("Db3C", "1SPaPa"),
    BRIDGE_RULE_TO("1DPaPaPa", "RateLine_Db3C_Vs_1DPaPa"), BRIDGE_RULE_TO("1HPaPaPa", "RateLine_Db3C_Vs_1HPaPa"),
    BRIDGE_RULE_TO("1SPaPaPa", "RateLine_Db3C_Vs_1SPaPa"),
}));
static_assert(BridgeKeysUnique(kRoutesDb3C));
// Three openings in direct and reopening form make 6. No third call other than a pass is in the
// table, so these counts change by two whenever an opening is added in both forms.
static_assert(kRoutesDb3C.size() == 6);
static_assert(BridgeCountRoutes(kRoutesDb3C, BridgeRouteCategory::Rule) == 6);
inline constexpr BridgeLineDispatcher kDispatchDb3C = {
    "DispatchLine_Db3C", {BridgeLine("Db3C"), BridgeLine("PaDb3C")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_Db3C) || (bsaycpaias.m_uLineCode == LINE_PaDb3C)",
    true, {"DispatchLine_Db3C", kRoutesDb3C.data(), kRoutesDb3C.size()}, "double-advance"};

// Two kinds of auction meet here. Over 1H and 1S, 3D is a new suit and only the passes are routed.
// After 1C2D, 1D2D or a 2D opening, 3D is in a suit the other side has bid, so a double by the
// last opponent is routed as well. The eight inline keys are every mix of three choices: direct or
// reopening double, Pa or Rd over it, and Pa or Db over 3D. "2DPaRdDb" is thus 2D, Pa, Pa, Db, Rd,
// 3D, Db.
inline constexpr auto kRoutesDb3D = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_VS("Db3D", "1HPaPa"), BRIDGE_RULE_VS("Db3D", "1SPaPa"),
    BRIDGE_RULE_TO("1C2DPa", "RateLine_Db3D_Vs_1C2DAny"), BRIDGE_RULE_TO("1C2DDb", "RateLine_Db3D_Vs_1C2DAny"),
    BRIDGE_RULE_TO("1D2DPa", "RateLine_Db3D_Vs_1D2DAny"), BRIDGE_RULE_TO("1D2DDb", "RateLine_Db3D_Vs_1D2DAny"),
    BRIDGE_RULE_TO("1HPaPaPa", "RateLine_Db3D_Vs_1HPaPa"), BRIDGE_RULE_TO("1SPaPaPa", "RateLine_Db3D_Vs_1SPaPa"),
    BRIDGE_INLINE("2DPaPa", MajorOverDiamonds, 0, 0), BRIDGE_INLINE("2DPaDb", MajorOverDiamonds, 0, 0),
    BRIDGE_INLINE("2DRdPa", MajorOverDiamonds, 0, 0), BRIDGE_INLINE("2DRdDb", MajorOverDiamonds, 0, 0),
    BRIDGE_INLINE("2DPaPaPa", MajorOverDiamonds, 0, 0), BRIDGE_INLINE("2DPaPaDb", MajorOverDiamonds, 0, 0),
    BRIDGE_INLINE("2DPaRdPa", MajorOverDiamonds, 0, 0), BRIDGE_INLINE("2DPaRdDb", MajorOverDiamonds, 0, 0),
}));
static_assert(BridgeKeysUnique(kRoutesDb3D));
static_assert(kRoutesDb3D.size() == 16);
// Two times two times two gives these 8. All of them use MajorOverDiamonds with 0 and 0, so they
// differ only in the key; if the rule changes for one, decide for the other seven as well.
static_assert(BridgeCountRoutes(kRoutesDb3D, BridgeRouteCategory::Inline) == 8);
static_assert(BridgeCountRoutes(kRoutesDb3D, BridgeRouteCategory::Rule) == 8);
// The table serves both the direct and the passed-first line, so the inline keys with the extra Pa
// need no dispatcher of their own.
inline constexpr BridgeLineDispatcher kDispatchDb3D = {
    "DispatchLine_Db3D", {BridgeLine("Db3D"), BridgeLine("PaDb3D")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_Db3D) || (bsaycpaias.m_uLineCode == LINE_PaDb3D)",
    true, {"DispatchLine_Db3D", kRoutesDb3D.data(), kRoutesDb3D.size()}, "double-advance"};

// Only a 1S opening is routed for partner's 3H: 1S, Db, Pa, 3H, Pa directly, or 1S, Pa, Pa, Db,
// Pa, 3H, Pa in the reopening seat. Both reach one handler, so a change there affects both
// positions.
inline constexpr auto kRoutesDb3H = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_VS("Db3H", "1SPaPa"), BRIDGE_RULE_TO("1SPaPaPa", "RateLine_Db3H_Vs_1SPaPa"),
}));
static_assert(BridgeKeysUnique(kRoutesDb3H));
static_assert(kRoutesDb3H.size() == 2);
static_assert(BridgeCountRoutes(kRoutesDb3H, BridgeRouteCategory::Rule) == 2);
inline constexpr BridgeLineDispatcher kDispatchDb3H = {
    "DispatchLine_Db3H", {BridgeLine("Db3H"), BridgeLine("PaDb3H")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_Db3H) || (bsaycpaias.m_uLineCode == LINE_PaDb3H)",
    true, {"DispatchLine_Db3H", kRoutesDb3H.data(), kRoutesDb3H.size()}, "double-advance"};

// This line has no routes. The type and the zero are spelled out because std::to_array cannot
// deduce an element type or a length from an empty brace list. When the first route is added,
// switch to the form of the other tables and add the uniqueness and category checks with it.
inline constexpr std::array<BridgeRouteEntry, 0> kRoutesDb3S{};
// Stating the zero makes the empty table deliberate: the first route added here breaks the build
// until the number is changed.
static_assert(kRoutesDb3S.size() == 0);
// The dispatcher still lists both line codes, so the lines Db3S and PaDb3S have an entry even
// though no key can match. For an array of length zero, data() gives a pointer that must not be
// dereferenced, so a reader has to go by the size, which is 0, and never look at a first element.
inline constexpr BridgeLineDispatcher kDispatchDb3S = {
    "DispatchLine_Db3S", {BridgeLine("Db3S"), BridgeLine("PaDb3S")}, 2,
    "(bsaycpaias.m_uLineCode == LINE_Db3S) || (bsaycpaias.m_uLineCode == LINE_PaDb3S)",
    true, {"DispatchLine_Db3S", kRoutesDb3S.data(), kRoutesDb3S.size()}, "double-advance"};

}  // namespace bridge_routes_doubled
