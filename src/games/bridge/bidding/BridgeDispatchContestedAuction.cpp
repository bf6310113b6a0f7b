// The first of the driver's trees for an own line that is neither the opening nor a pass over
// it: an auction the opponents have not interfered in goes back to the uncontested trees; any
// other is routed by the own line to its line's dispatcher, a rule, a rule chosen by both lines,
// Pass or a test of the hand.
#include "games/bridge/bidding/BridgeAISAYC.h"

#include <cstring>
#include "games/bridge/bidding/BridgeDispatchDoubled.h"
#include "games/bridge/bidding/BridgeDispatchOneBid.h"
#include "games/bridge/bidding/BridgeDispatchMinorPairs.h"
#include "games/bridge/bidding/BridgeDispatchMajorPairs.h"
#include "games/bridge/bidding/BridgeDispatchNotrumpPairs.h"
#include "games/bridge/bidding/BridgeDispatchTwoLevelPairs.h"
#include "games/bridge/bidding/BridgeDispatchHigherPairs.h"

namespace {

// The opposing lines that are no interference: one or two passes, two passes and up to five
// passes or doubles after them, eight passes and an overflowed line.
constexpr std::array<u32, 66> MakeQuietLines()
{
    std::array<u32, 66> a{};
    std::size_t n = 0;
    // A line code holds one call in each hexadecimal digit, with the earliest call in the highest
    // digit used. E stands for a pass, so 0xE is one pass and 0xEE is two.
    a[n++] = 0xEu;
    a[n++] = 0xEEu;
    // Doubles are quiet only behind two leading passes. A line such as PaDb, or any line with a
    // bid in it, is not generated and therefore counts as interference.
    for (int nMore = 1; nMore <= 5; ++nMore)
        for (u32 uBits = 0; uBits < (1u << nMore); ++uBits) {
            // Each combination starts again from the two passes, and every further call shifts
            // them up by one digit.
            u32 uLine = 0xEEu;
            // The bits are read from the highest down so that they appear in the order of the
            // calls. With nMore 3 and uBits 5, binary 101, the two passes are followed by double,
            // pass, double.
            for (int i = nMore - 1; i >= 0; --i)
                uLine = uLine * 16 + ((uBits >> i) & 1u ? BridgeLineBuilder::DOUBLE_DIGIT : BridgeLineBuilder::PASS_DIGIT);
            a[n++] = uLine;
        }
    // Eight digits fill the 32 bits of a line code. At this length only the line of passes is
    // listed, so an eight-call line with a double in it is not quiet.
    a[n++] = 0xEEEEEEEEu;
    // A line marked as overflowed no longer tells its calls apart, so it can't select a contested
    // route and is grouped with the quiet ones.
    a[n++] = LINE_OVERFLOWED;
    // BridgeIsNoInterference searches by halving, which needs ascending order; the loop doesn't
    // produce the codes in that order.
    std::sort(a.begin(), a.end());
    return a;
}
// Being constexpr, the list is built and sorted by the compiler and costs nothing at startup.
constexpr std::array<u32, 66> kQuietLines = MakeQuietLines();
// Equal codes are neighbours once the list is sorted, so comparing neighbours finds any duplicate.
// Two or more unfilled slots would also show up here, as repeated zeros.
static_assert(std::adjacent_find(kQuietLines.begin(), kQuietLines.end()) == kQuietLines.end());

// One row of the first lookup by own line. Several own lines may share a dispatcher, which then
// picks the route by the opposing line.
struct OwnLineDispatcher {
    // The sort key. FindOwnLine reads a member of exactly this name, so both row types that are
    // searched with it must have one.
    u32 uOwnLine;
    // Points at a constant defined in one of the included route headers; the row doesn't own it,
    // and it is dereferenced without a null check.
    const BridgeLineDispatcher* pbld;
};

// The lambda is called on the spot, so the rows can be written grouped by family while the
// finished constant is in key order.
constexpr auto kLineDispatchers = [] {
    // A line and the same line after an initial pass share a dispatcher: 1H and Pa1H both go to
    // kDispatch1H. The dispatcher keeps its own list of served lines and asserts when it is handed
    // another one, so a row added here needs its line in that list too. Give each own line one row
    // only, since the lookup returns a single match.
    auto a = std::to_array<OwnLineDispatcher>({
        {BridgeLine("Db"), &bridge_routes_doubled::kDispatchDb},
        {BridgeLine("PaDb"), &bridge_routes_doubled::kDispatchDb},
        {BridgeLine("DbPa"), &bridge_routes_doubled::kDispatchDbPa},
        {BridgeLine("PaDbPa"), &bridge_routes_doubled::kDispatchDbPa},
        {BridgeLine("Db1D"), &bridge_routes_doubled::kDispatchDb1D},
        {BridgeLine("PaDb1D"), &bridge_routes_doubled::kDispatchDb1D},
        {BridgeLine("Db1H"), &bridge_routes_doubled::kDispatchDb1H},
        {BridgeLine("PaDb1H"), &bridge_routes_doubled::kDispatchDb1H},
        {BridgeLine("Db1S"), &bridge_routes_doubled::kDispatchDb1S},
        {BridgeLine("PaDb1S"), &bridge_routes_doubled::kDispatchDb1S},
        {BridgeLine("Db1N"), &bridge_routes_doubled::kDispatchDb1N},
        {BridgeLine("PaDb1N"), &bridge_routes_doubled::kDispatchDb1N},
        {BridgeLine("Db2C"), &bridge_routes_doubled::kDispatchDb2C},
        {BridgeLine("PaDb2C"), &bridge_routes_doubled::kDispatchDb2C},
        {BridgeLine("Db2D"), &bridge_routes_doubled::kDispatchDb2D},
        {BridgeLine("PaDb2D"), &bridge_routes_doubled::kDispatchDb2D},
        {BridgeLine("Db2H"), &bridge_routes_doubled::kDispatchDb2H},
        {BridgeLine("PaDb2H"), &bridge_routes_doubled::kDispatchDb2H},
        {BridgeLine("Db2S"), &bridge_routes_doubled::kDispatchDb2S},
        {BridgeLine("PaDb2S"), &bridge_routes_doubled::kDispatchDb2S},
        {BridgeLine("Db2N"), &bridge_routes_doubled::kDispatchDb2N},
        {BridgeLine("PaDb2N"), &bridge_routes_doubled::kDispatchDb2N},
        {BridgeLine("Db3C"), &bridge_routes_doubled::kDispatchDb3C},
        {BridgeLine("PaDb3C"), &bridge_routes_doubled::kDispatchDb3C},
        {BridgeLine("Db3D"), &bridge_routes_doubled::kDispatchDb3D},
        {BridgeLine("PaDb3D"), &bridge_routes_doubled::kDispatchDb3D},
        {BridgeLine("Db3H"), &bridge_routes_doubled::kDispatchDb3H},
        {BridgeLine("PaDb3H"), &bridge_routes_doubled::kDispatchDb3H},
        {BridgeLine("Db3S"), &bridge_routes_doubled::kDispatchDb3S},
        {BridgeLine("PaDb3S"), &bridge_routes_doubled::kDispatchDb3S},
        {BridgeLine("1C"), &bridge_routes_one_bid::kDispatch1C},
        {BridgeLine("Pa1C"), &bridge_routes_one_bid::kDispatch1C},
        {BridgeLine("1D"), &bridge_routes_one_bid::kDispatch1D},
        {BridgeLine("Pa1D"), &bridge_routes_one_bid::kDispatch1D},
        {BridgeLine("1H"), &bridge_routes_one_bid::kDispatch1H},
        {BridgeLine("Pa1H"), &bridge_routes_one_bid::kDispatch1H},
        {BridgeLine("1S"), &bridge_routes_one_bid::kDispatch1S},
        {BridgeLine("Pa1S"), &bridge_routes_one_bid::kDispatch1S},
        {BridgeLine("1N"), &bridge_routes_one_bid::kDispatch1N},
        {BridgeLine("Pa1N"), &bridge_routes_one_bid::kDispatch1N},
        {BridgeLine("2C"), &bridge_routes_one_bid::kDispatch2C},
        {BridgeLine("Pa2C"), &bridge_routes_one_bid::kDispatch2C},
        {BridgeLine("2D"), &bridge_routes_one_bid::kDispatch2D},
        {BridgeLine("Pa2D"), &bridge_routes_one_bid::kDispatch2D},
        {BridgeLine("2H"), &bridge_routes_one_bid::kDispatch2H},
        {BridgeLine("Pa2H"), &bridge_routes_one_bid::kDispatch2H},
        {BridgeLine("2S"), &bridge_routes_one_bid::kDispatch2S},
        {BridgeLine("Pa2S"), &bridge_routes_one_bid::kDispatch2S},
        {BridgeLine("2N"), &bridge_routes_one_bid::kDispatch2N},
        {BridgeLine("Pa2N"), &bridge_routes_one_bid::kDispatch2N},
        {BridgeLine("3C"), &bridge_routes_one_bid::kDispatch3C},
        {BridgeLine("Pa3C"), &bridge_routes_one_bid::kDispatch3C},
        {BridgeLine("3D"), &bridge_routes_one_bid::kDispatch3D},
        {BridgeLine("Pa3D"), &bridge_routes_one_bid::kDispatch3D},
        {BridgeLine("3H"), &bridge_routes_one_bid::kDispatch3H},
        {BridgeLine("Pa3H"), &bridge_routes_one_bid::kDispatch3H},
        {BridgeLine("3S"), &bridge_routes_one_bid::kDispatch3S},
        {BridgeLine("Pa3S"), &bridge_routes_one_bid::kDispatch3S},
        {BridgeLine("1CDb"), &bridge_routes_minor_pairs::kDispatch1CDb},
        {BridgeLine("Pa1CDb"), &bridge_routes_minor_pairs::kDispatch1CDb},
        {BridgeLine("1CRd"), &bridge_routes_minor_pairs::kDispatch1CRd},
        {BridgeLine("1C1D"), &bridge_routes_minor_pairs::kDispatch1C1D},
        {BridgeLine("Pa1C1D"), &bridge_routes_minor_pairs::kDispatch1C1D},
        {BridgeLine("1C1H"), &bridge_routes_minor_pairs::kDispatch1C1H},
        {BridgeLine("Pa1C1H"), &bridge_routes_minor_pairs::kDispatch1C1H},
        {BridgeLine("1C1S"), &bridge_routes_minor_pairs::kDispatch1C1S},
        {BridgeLine("Pa1C1S"), &bridge_routes_minor_pairs::kDispatch1C1S},
        {BridgeLine("1C1N"), &bridge_routes_minor_pairs::kDispatch1C1N},
        {BridgeLine("Pa1C1N"), &bridge_routes_minor_pairs::kDispatch1C1N},
        {BridgeLine("1C2C"), &bridge_routes_minor_pairs::kDispatch1C2C},
        {BridgeLine("Pa1C2C"), &bridge_routes_minor_pairs::kDispatch1C2C},
        {BridgeLine("1C2D"), &bridge_routes_minor_pairs::kDispatch1C2D},
        {BridgeLine("Pa1C2D"), &bridge_routes_minor_pairs::kDispatch1C2D},
        {BridgeLine("1C2H"), &bridge_routes_minor_pairs::kDispatch1C2H},
        {BridgeLine("Pa1C2H"), &bridge_routes_minor_pairs::kDispatch1C2H},
        {BridgeLine("1C2S"), &bridge_routes_minor_pairs::kDispatch1C2S},
        {BridgeLine("Pa1C2S"), &bridge_routes_minor_pairs::kDispatch1C2S},
        {BridgeLine("1C2N"), &bridge_routes_minor_pairs::kDispatch1C2N},
        {BridgeLine("Pa1C2N"), &bridge_routes_minor_pairs::kDispatch1C2N},
        {BridgeLine("1C3C"), &bridge_routes_minor_pairs::kDispatch1C3C},
        {BridgeLine("Pa1C3C"), &bridge_routes_minor_pairs::kDispatch1C3C},
        {BridgeLine("1C3D"), &bridge_routes_minor_pairs::kDispatch1C3D},
        {BridgeLine("Pa1C3D"), &bridge_routes_minor_pairs::kDispatch1C3D},
        {BridgeLine("1C3H"), &bridge_routes_minor_pairs::kDispatch1C3H},
        {BridgeLine("Pa1C3H"), &bridge_routes_minor_pairs::kDispatch1C3H},
        {BridgeLine("1C3S"), &bridge_routes_minor_pairs::kDispatch1C3S},
        {BridgeLine("Pa1C3S"), &bridge_routes_minor_pairs::kDispatch1C3S},
        {BridgeLine("1DDb"), &bridge_routes_minor_pairs::kDispatch1DDb},
        {BridgeLine("Pa1DDb"), &bridge_routes_minor_pairs::kDispatch1DDb},
        {BridgeLine("1DRd"), &bridge_routes_minor_pairs::kDispatch1DRd},
        {BridgeLine("Pa1DRd"), &bridge_routes_minor_pairs::kDispatch1DRd},
        {BridgeLine("1D1H"), &bridge_routes_minor_pairs::kDispatch1D1H},
        {BridgeLine("Pa1D1H"), &bridge_routes_minor_pairs::kDispatch1D1H},
        {BridgeLine("1D1S"), &bridge_routes_minor_pairs::kDispatch1D1S},
        {BridgeLine("Pa1D1S"), &bridge_routes_minor_pairs::kDispatch1D1S},
        {BridgeLine("1D1N"), &bridge_routes_minor_pairs::kDispatch1D1N},
        {BridgeLine("Pa1D1N"), &bridge_routes_minor_pairs::kDispatch1D1N},
        {BridgeLine("1D2D"), &bridge_routes_minor_pairs::kDispatch1D2D},
        {BridgeLine("Pa1D2D"), &bridge_routes_minor_pairs::kDispatch1D2D},
        {BridgeLine("1D2C"), &bridge_routes_minor_pairs::kDispatch1D2C},
        {BridgeLine("Pa1D2C"), &bridge_routes_minor_pairs::kDispatch1D2C},
        {BridgeLine("1D2H"), &bridge_routes_minor_pairs::kDispatch1D2H},
        {BridgeLine("Pa1D2H"), &bridge_routes_minor_pairs::kDispatch1D2H},
        {BridgeLine("1D2S"), &bridge_routes_minor_pairs::kDispatch1D2S},
        {BridgeLine("Pa1D2S"), &bridge_routes_minor_pairs::kDispatch1D2S},
        {BridgeLine("1D2N"), &bridge_routes_minor_pairs::kDispatch1D2N},
        {BridgeLine("Pa1D2N"), &bridge_routes_minor_pairs::kDispatch1D2N},
        {BridgeLine("1D3C"), &bridge_routes_minor_pairs::kDispatch1D3C},
        {BridgeLine("Pa1D3C"), &bridge_routes_minor_pairs::kDispatch1D3C},
        {BridgeLine("1D3D"), &bridge_routes_minor_pairs::kDispatch1D3D},
        {BridgeLine("Pa1D3D"), &bridge_routes_minor_pairs::kDispatch1D3D},
        {BridgeLine("1D3H"), &bridge_routes_minor_pairs::kDispatch1D3H},
        {BridgeLine("Pa1D3H"), &bridge_routes_minor_pairs::kDispatch1D3H},
        {BridgeLine("1D3S"), &bridge_routes_minor_pairs::kDispatch1D3S},
        {BridgeLine("Pa1D3S"), &bridge_routes_minor_pairs::kDispatch1D3S},
        {BridgeLine("1HDb"), &bridge_routes_major_pairs::kDispatch1HDb},
        {BridgeLine("Pa1HDb"), &bridge_routes_major_pairs::kDispatch1HDb},
        {BridgeLine("1HRd"), &bridge_routes_major_pairs::kDispatch1HRd},
        {BridgeLine("Pa1HRd"), &bridge_routes_major_pairs::kDispatch1HRd},
        {BridgeLine("1H1S"), &bridge_routes_major_pairs::kDispatch1H1S},
        {BridgeLine("Pa1H1S"), &bridge_routes_major_pairs::kDispatch1H1S},
        {BridgeLine("1H1N"), &bridge_routes_major_pairs::kDispatch1H1N},
        {BridgeLine("Pa1H1N"), &bridge_routes_major_pairs::kDispatch1H1N},
        {BridgeLine("1H2H"), &bridge_routes_major_pairs::kDispatch1H2H},
        {BridgeLine("Pa1H2H"), &bridge_routes_major_pairs::kDispatch1H2H},
        {BridgeLine("1H2C"), &bridge_routes_major_pairs::kDispatch1H2C},
        {BridgeLine("Pa1H2C"), &bridge_routes_major_pairs::kDispatch1H2C},
        {BridgeLine("1H2D"), &bridge_routes_major_pairs::kDispatch1H2D},
        {BridgeLine("Pa1H2D"), &bridge_routes_major_pairs::kDispatch1H2D},
        {BridgeLine("1H2S"), &bridge_routes_major_pairs::kDispatch1H2S},
        {BridgeLine("Pa1H2S"), &bridge_routes_major_pairs::kDispatch1H2S},
        {BridgeLine("1H2N"), &bridge_routes_major_pairs::kDispatch1H2N},
        {BridgeLine("Pa1H2N"), &bridge_routes_major_pairs::kDispatch1H2N},
        {BridgeLine("1H3C"), &bridge_routes_major_pairs::kDispatch1H3C},
        {BridgeLine("Pa1H3C"), &bridge_routes_major_pairs::kDispatch1H3C},
        {BridgeLine("1H3D"), &bridge_routes_major_pairs::kDispatch1H3D},
        {BridgeLine("Pa1H3D"), &bridge_routes_major_pairs::kDispatch1H3D},
        {BridgeLine("1H3H"), &bridge_routes_major_pairs::kDispatch1H3H},
        {BridgeLine("Pa1H3H"), &bridge_routes_major_pairs::kDispatch1H3H},
        {BridgeLine("1H3S"), &bridge_routes_major_pairs::kDispatch1H3S},
        {BridgeLine("Pa1H3S"), &bridge_routes_major_pairs::kDispatch1H3S},
        {BridgeLine("1SDb"), &bridge_routes_major_pairs::kDispatch1SDb},
        {BridgeLine("Pa1SDb"), &bridge_routes_major_pairs::kDispatch1SDb},
        {BridgeLine("1SRd"), &bridge_routes_major_pairs::kDispatch1SRd},
        {BridgeLine("Pa1SRd"), &bridge_routes_major_pairs::kDispatch1SRd},
        {BridgeLine("1S1N"), &bridge_routes_major_pairs::kDispatch1S1N},
        {BridgeLine("Pa1S1N"), &bridge_routes_major_pairs::kDispatch1S1N},
        {BridgeLine("1S2S"), &bridge_routes_major_pairs::kDispatch1S2S},
        {BridgeLine("Pa1S2S"), &bridge_routes_major_pairs::kDispatch1S2S},
        {BridgeLine("1S2C"), &bridge_routes_major_pairs::kDispatch1S2C},
        {BridgeLine("Pa1S2C"), &bridge_routes_major_pairs::kDispatch1S2C},
        {BridgeLine("1S2D"), &bridge_routes_major_pairs::kDispatch1S2D},
        {BridgeLine("Pa1S2D"), &bridge_routes_major_pairs::kDispatch1S2D},
        {BridgeLine("1S2H"), &bridge_routes_major_pairs::kDispatch1S2H},
        {BridgeLine("Pa1S2H"), &bridge_routes_major_pairs::kDispatch1S2H},
        {BridgeLine("1S2N"), &bridge_routes_major_pairs::kDispatch1S2N},
        {BridgeLine("Pa1S2N"), &bridge_routes_major_pairs::kDispatch1S2N},
        {BridgeLine("1S3C"), &bridge_routes_major_pairs::kDispatch1S3C},
        {BridgeLine("Pa1S3C"), &bridge_routes_major_pairs::kDispatch1S3C},
        {BridgeLine("1S3D"), &bridge_routes_major_pairs::kDispatch1S3D},
        {BridgeLine("Pa1S3D"), &bridge_routes_major_pairs::kDispatch1S3D},
        {BridgeLine("1S3H"), &bridge_routes_major_pairs::kDispatch1S3H},
        {BridgeLine("Pa1S3H"), &bridge_routes_major_pairs::kDispatch1S3H},
        {BridgeLine("1S3S"), &bridge_routes_major_pairs::kDispatch1S3S},
        {BridgeLine("Pa1S3S"), &bridge_routes_major_pairs::kDispatch1S3S},
        {BridgeLine("1NDb"), &bridge_routes_notrump_pairs::kDispatch1NDb},
        {BridgeLine("Pa1NDb"), &bridge_routes_notrump_pairs::kDispatch1NDb},
        {BridgeLine("1NRd"), &bridge_routes_notrump_pairs::kDispatch1NRd},
        {BridgeLine("Pa1NRd"), &bridge_routes_notrump_pairs::kDispatch1NRd},
        {BridgeLine("1N2C"), &bridge_routes_notrump_pairs::kDispatch1N2C},
        {BridgeLine("Pa1N2C"), &bridge_routes_notrump_pairs::kDispatch1N2C},
        {BridgeLine("1N2D"), &bridge_routes_notrump_pairs::kDispatch1N2D},
        {BridgeLine("Pa1N2D"), &bridge_routes_notrump_pairs::kDispatch1N2D},
        {BridgeLine("1N2H"), &bridge_routes_notrump_pairs::kDispatch1N2H},
        {BridgeLine("Pa1N2H"), &bridge_routes_notrump_pairs::kDispatch1N2H},
        {BridgeLine("1N2S"), &bridge_routes_notrump_pairs::kDispatch1N2S},
        {BridgeLine("Pa1N2S"), &bridge_routes_notrump_pairs::kDispatch1N2S},
        {BridgeLine("1N2N"), &bridge_routes_notrump_pairs::kDispatch1N2N},
        {BridgeLine("Pa1N2N"), &bridge_routes_notrump_pairs::kDispatch1N2N},
        {BridgeLine("1N3C"), &bridge_routes_notrump_pairs::kDispatch1N3C},
        {BridgeLine("Pa1N3C"), &bridge_routes_notrump_pairs::kDispatch1N3C},
        {BridgeLine("1N3D"), &bridge_routes_notrump_pairs::kDispatch1N3D},
        {BridgeLine("Pa1N3D"), &bridge_routes_notrump_pairs::kDispatch1N3D},
        {BridgeLine("1N3H"), &bridge_routes_notrump_pairs::kDispatch1N3H},
        {BridgeLine("Pa1N3H"), &bridge_routes_notrump_pairs::kDispatch1N3H},
        {BridgeLine("1N3S"), &bridge_routes_notrump_pairs::kDispatch1N3S},
        {BridgeLine("Pa1N3S"), &bridge_routes_notrump_pairs::kDispatch1N3S},
        {BridgeLine("2CDb"), &bridge_routes_two_level_pairs::kDispatch2CDb},
        {BridgeLine("Pa2CDb"), &bridge_routes_two_level_pairs::kDispatch2CDb},
        {BridgeLine("2CRd"), &bridge_routes_two_level_pairs::kDispatch2CRd},
        {BridgeLine("Pa2CRd"), &bridge_routes_two_level_pairs::kDispatch2CRd},
        {BridgeLine("2C3D"), &bridge_routes_two_level_pairs::kDispatch2C3D},
        {BridgeLine("Pa2C3D"), &bridge_routes_two_level_pairs::kDispatch2C3D},
        {BridgeLine("2DDb"), &bridge_routes_two_level_pairs::kDispatch2DDb},
        {BridgeLine("Pa2DDb"), &bridge_routes_two_level_pairs::kDispatch2DDb},
        {BridgeLine("2DRd"), &bridge_routes_two_level_pairs::kDispatch2DRd},
        {BridgeLine("Pa2DRd"), &bridge_routes_two_level_pairs::kDispatch2DRd},
        {BridgeLine("2D3D"), &bridge_routes_two_level_pairs::kDispatch2D3D},
        {BridgeLine("Pa2D3D"), &bridge_routes_two_level_pairs::kDispatch2D3D},
        {BridgeLine("2D3S"), &bridge_routes_two_level_pairs::kDispatch2D3S},
        {BridgeLine("Pa2D3S"), &bridge_routes_two_level_pairs::kDispatch2D3S},
        {BridgeLine("2HDb"), &bridge_routes_two_level_pairs::kDispatch2HDb},
        {BridgeLine("Pa2HDb"), &bridge_routes_two_level_pairs::kDispatch2HDb},
        {BridgeLine("2HRd"), &bridge_routes_two_level_pairs::kDispatch2HRd},
        {BridgeLine("Pa2HRd"), &bridge_routes_two_level_pairs::kDispatch2HRd},
        {BridgeLine("2SDb"), &bridge_routes_two_level_pairs::kDispatch2SDb},
        {BridgeLine("Pa2SDb"), &bridge_routes_two_level_pairs::kDispatch2SDb},
        {BridgeLine("2SRd"), &bridge_routes_two_level_pairs::kDispatch2SRd},
        {BridgeLine("Pa2SRd"), &bridge_routes_two_level_pairs::kDispatch2SRd},
        {BridgeLine("2C2D"), &bridge_routes_two_level_pairs::kDispatch2C2D},
        {BridgeLine("Pa2C2D"), &bridge_routes_two_level_pairs::kDispatch2C2D},
        {BridgeLine("2C2H"), &bridge_routes_two_level_pairs::kDispatch2C2H},
        {BridgeLine("Pa2C2H"), &bridge_routes_two_level_pairs::kDispatch2C2H},
        {BridgeLine("2C2S"), &bridge_routes_two_level_pairs::kDispatch2C2S},
        {BridgeLine("Pa2C2S"), &bridge_routes_two_level_pairs::kDispatch2C2S},
        {BridgeLine("2C2N"), &bridge_routes_two_level_pairs::kDispatch2C2N},
        {BridgeLine("Pa2C2N"), &bridge_routes_two_level_pairs::kDispatch2C2N},
        {BridgeLine("2C3C"), &bridge_routes_two_level_pairs::kDispatch2C3C},
        {BridgeLine("Pa2C3C"), &bridge_routes_two_level_pairs::kDispatch2C3C},
        {BridgeLine("2C3H"), &bridge_routes_two_level_pairs::kDispatch2C3H},
        {BridgeLine("Pa2C3H"), &bridge_routes_two_level_pairs::kDispatch2C3H},
        {BridgeLine("2C3S"), &bridge_routes_two_level_pairs::kDispatch2C3S},
        {BridgeLine("Pa2C3S"), &bridge_routes_two_level_pairs::kDispatch2C3S},
        {BridgeLine("2D2H"), &bridge_routes_two_level_pairs::kDispatch2D2H},
        {BridgeLine("Pa2D2H"), &bridge_routes_two_level_pairs::kDispatch2D2H},
        {BridgeLine("2D2S"), &bridge_routes_two_level_pairs::kDispatch2D2S},
        {BridgeLine("Pa2D2S"), &bridge_routes_two_level_pairs::kDispatch2D2S},
        {BridgeLine("2D2N"), &bridge_routes_two_level_pairs::kDispatch2D2N},
        {BridgeLine("Pa2D2N"), &bridge_routes_two_level_pairs::kDispatch2D2N},
        {BridgeLine("2D3C"), &bridge_routes_two_level_pairs::kDispatch2D3C},
        {BridgeLine("Pa2D3C"), &bridge_routes_two_level_pairs::kDispatch2D3C},
        {BridgeLine("2D3H"), &bridge_routes_two_level_pairs::kDispatch2D3H},
        {BridgeLine("Pa2D3H"), &bridge_routes_two_level_pairs::kDispatch2D3H},
        {BridgeLine("2H2S"), &bridge_routes_two_level_pairs::kDispatch2H2S},
        {BridgeLine("Pa2H2S"), &bridge_routes_two_level_pairs::kDispatch2H2S},
        {BridgeLine("2H2N"), &bridge_routes_two_level_pairs::kDispatch2H2N},
        {BridgeLine("Pa2H2N"), &bridge_routes_two_level_pairs::kDispatch2H2N},
        {BridgeLine("2H3C"), &bridge_routes_two_level_pairs::kDispatch2H3C},
        {BridgeLine("Pa2H3C"), &bridge_routes_two_level_pairs::kDispatch2H3C},
        {BridgeLine("2H3D"), &bridge_routes_two_level_pairs::kDispatch2H3D},
        {BridgeLine("Pa2H3D"), &bridge_routes_two_level_pairs::kDispatch2H3D},
        {BridgeLine("2H3H"), &bridge_routes_two_level_pairs::kDispatch2H3H},
        {BridgeLine("Pa2H3H"), &bridge_routes_two_level_pairs::kDispatch2H3H},
        {BridgeLine("2H3S"), &bridge_routes_two_level_pairs::kDispatch2H3S},
        {BridgeLine("Pa2H3S"), &bridge_routes_two_level_pairs::kDispatch2H3S},
        {BridgeLine("2S2N"), &bridge_routes_two_level_pairs::kDispatch2S2N},
        {BridgeLine("Pa2S2N"), &bridge_routes_two_level_pairs::kDispatch2S2N},
        {BridgeLine("2S3C"), &bridge_routes_two_level_pairs::kDispatch2S3C},
        {BridgeLine("Pa2S3C"), &bridge_routes_two_level_pairs::kDispatch2S3C},
        {BridgeLine("2S3D"), &bridge_routes_two_level_pairs::kDispatch2S3D},
        {BridgeLine("Pa2S3D"), &bridge_routes_two_level_pairs::kDispatch2S3D},
        {BridgeLine("2S3H"), &bridge_routes_two_level_pairs::kDispatch2S3H},
        {BridgeLine("Pa2S3H"), &bridge_routes_two_level_pairs::kDispatch2S3H},
        {BridgeLine("2S3S"), &bridge_routes_two_level_pairs::kDispatch2S3S},
        {BridgeLine("Pa2S3S"), &bridge_routes_two_level_pairs::kDispatch2S3S},
        {BridgeLine("2NDb"), &bridge_routes_higher_pairs::kDispatch2NDb},
        {BridgeLine("Pa2NDb"), &bridge_routes_higher_pairs::kDispatch2NDb},
        {BridgeLine("2NRd"), &bridge_routes_higher_pairs::kDispatch2NRd},
        {BridgeLine("Pa2NRd"), &bridge_routes_higher_pairs::kDispatch2NRd},
        {BridgeLine("2N3C"), &bridge_routes_higher_pairs::kDispatch2N3C},
        {BridgeLine("Pa2N3C"), &bridge_routes_higher_pairs::kDispatch2N3C},
        {BridgeLine("2N3D"), &bridge_routes_higher_pairs::kDispatch2N3D},
        {BridgeLine("Pa2N3D"), &bridge_routes_higher_pairs::kDispatch2N3D},
        {BridgeLine("2N3H"), &bridge_routes_higher_pairs::kDispatch2N3H},
        {BridgeLine("Pa2N3H"), &bridge_routes_higher_pairs::kDispatch2N3H},
        {BridgeLine("2N3S"), &bridge_routes_higher_pairs::kDispatch2N3S},
        {BridgeLine("Pa2N3S"), &bridge_routes_higher_pairs::kDispatch2N3S},
        {BridgeLine("3CDb"), &bridge_routes_higher_pairs::kDispatch3CDb},
        {BridgeLine("Pa3CDb"), &bridge_routes_higher_pairs::kDispatch3CDb},
        {BridgeLine("3CRd"), &bridge_routes_higher_pairs::kDispatch3CRd},
        {BridgeLine("Pa3CRd"), &bridge_routes_higher_pairs::kDispatch3CRd},
        {BridgeLine("3C3D"), &bridge_routes_higher_pairs::kDispatch3C3D},
        {BridgeLine("Pa3C3D"), &bridge_routes_higher_pairs::kDispatch3C3D},
        {BridgeLine("3C3H"), &bridge_routes_higher_pairs::kDispatch3C3H},
        {BridgeLine("Pa3C3H"), &bridge_routes_higher_pairs::kDispatch3C3H},
        {BridgeLine("3C3S"), &bridge_routes_higher_pairs::kDispatch3C3S},
        {BridgeLine("Pa3C3S"), &bridge_routes_higher_pairs::kDispatch3C3S},
        {BridgeLine("3DDb"), &bridge_routes_higher_pairs::kDispatch3DDb},
        {BridgeLine("Pa3DDb"), &bridge_routes_higher_pairs::kDispatch3DDb},
        {BridgeLine("3DRd"), &bridge_routes_higher_pairs::kDispatch3DRd},
        {BridgeLine("Pa3DRd"), &bridge_routes_higher_pairs::kDispatch3DRd},
        {BridgeLine("3D3H"), &bridge_routes_higher_pairs::kDispatch3D3H},
        {BridgeLine("Pa3D3H"), &bridge_routes_higher_pairs::kDispatch3D3H},
        {BridgeLine("3D3S"), &bridge_routes_higher_pairs::kDispatch3D3S},
        {BridgeLine("Pa3D3S"), &bridge_routes_higher_pairs::kDispatch3D3S},
        {BridgeLine("3HDb"), &bridge_routes_higher_pairs::kDispatch3HDb},
        {BridgeLine("Pa3HDb"), &bridge_routes_higher_pairs::kDispatch3HDb},
        {BridgeLine("3HRd"), &bridge_routes_higher_pairs::kDispatch3HRd},
        {BridgeLine("Pa3HRd"), &bridge_routes_higher_pairs::kDispatch3HRd},
        {BridgeLine("3H3S"), &bridge_routes_higher_pairs::kDispatch3H3S},
        {BridgeLine("Pa3H3S"), &bridge_routes_higher_pairs::kDispatch3H3S},
        {BridgeLine("3SDb"), &bridge_routes_higher_pairs::kDispatch3SDb},
        {BridgeLine("Pa3SDb"), &bridge_routes_higher_pairs::kDispatch3SDb},
        {BridgeLine("3SRd"), &bridge_routes_higher_pairs::kDispatch3SRd},
        {BridgeLine("Pa3SRd"), &bridge_routes_higher_pairs::kDispatch3SRd},
    });
    // FindOwnLine halves the table on uOwnLine, so the order here must be the same ascending order
    // by the same key. Without the sort, rows would be missed silently.
    std::sort(a.begin(), a.end(),
              [](const OwnLineDispatcher& x, const OwnLineDispatcher& y) { return x.uOwnLine < y.uOwnLine; });
    return a;
}();
// The odd total comes from 147 lines that appear both with and without a leading pass, plus 1CRd,
// which has one row. An added or dropped row has to be matched here.
static_assert(kLineDispatchers.size() == 295);

// Routes by the own line alone, whatever the opponents did.
constexpr auto kOwnLineRoutes = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_RULE_TO("1CRd2C", "RateLine_1CRd2C_Vs_Any"), BRIDGE_RULE_TO("1DRd2D", "RateLine_1DRd2D_Vs_Any"),
    BRIDGE_RULE_TO("Pa1DRd2D", "RateLine_1DRd2D_Vs_Any"), BRIDGE_RULE_TO("1HRd2H", "RateLine_1HRd2H_Vs_Any"),
    BRIDGE_RULE_TO("Pa1HRd2H", "RateLine_1HRd2H_Vs_Any"), BRIDGE_RULE_TO("1SRd2S", "RateLine_1SRd2S_Vs_Any"),
    BRIDGE_RULE_TO("Pa1SRd2S", "RateLine_1SRd2S_Vs_Any"),
    BRIDGE_PASS("1C2D3C"), BRIDGE_PASS("1C2D3D"), BRIDGE_PASS("1C2D2H"), BRIDGE_PASS("1C2D2S"),
    BRIDGE_PASS("1C2D2N"), BRIDGE_PASS("1C2D3N"), BRIDGE_PASS("1C2H3C"), BRIDGE_PASS("1C2H3D"),
    BRIDGE_PASS("1C2H3H"), BRIDGE_PASS("1C2H2S"), BRIDGE_PASS("1C2H2N"), BRIDGE_PASS("1C2H3N"),
    BRIDGE_PASS("1C2S3C"), BRIDGE_PASS("1C2S3D"), BRIDGE_PASS("1C2S3S"), BRIDGE_PASS("1C2S2N"),
    BRIDGE_PASS("1C2S3N"), BRIDGE_PASS("1D2C3C"), BRIDGE_PASS("1D2H3C"), BRIDGE_PASS("1D2H3D"),
    BRIDGE_PASS("1D2H3H"), BRIDGE_PASS("1D2H2S"), BRIDGE_PASS("1D2H2N"), BRIDGE_PASS("1D2H3N"),
    BRIDGE_PASS("1D2S3C"), BRIDGE_PASS("1D2S3D"), BRIDGE_PASS("1D2S3S"), BRIDGE_PASS("1D2S2N"),
    BRIDGE_PASS("1D2S3N"), BRIDGE_PASS("1H2S3C"), BRIDGE_PASS("1H2S3D"), BRIDGE_PASS("1H2S3S"),
    BRIDGE_PASS("1H2S3N"), BRIDGE_PASS("2H2N3C"), BRIDGE_PASS("2H2N3D"), BRIDGE_PASS("2S2N3C"),
    BRIDGE_PASS("2S2N3D"),
    // Three cards of partner's major raise it to game, whatever the points.
    BRIDGE_INLINE("1C2D3H", GameOnLength, 0, 3), BRIDGE_INLINE("1C2S3H", GameOnLength, 0, 3),
    BRIDGE_INLINE("1D2S3H", GameOnLength, 0, 3), BRIDGE_INLINE("1H2S3H", GameOnLength, 0, 3),
    BRIDGE_INLINE("1C2D3S", GameOnLength, 0, 4), BRIDGE_INLINE("1C2H3S", GameOnLength, 0, 4),
    BRIDGE_INLINE("1D2H3S", GameOnLength, 0, 4),
}));
// The key in this table is the own line, so a line can have just one outcome here. A line whose
// outcome varies with the opponents' calls belongs in the pair tables below.
static_assert(BridgeKeysUnique(kOwnLineRoutes));
// Seven lines but four rules: the 1D, 1H and 1S redouble lines each share a rule with the form
// that begins with a pass.
static_assert(BridgeCountRoutes(kOwnLineRoutes, BridgeRouteCategory::Rule) == 7);
static_assert(BridgeCountRoutes(kOwnLineRoutes, BridgeRouteCategory::Pass) == 37);
// These are rated by BridgeRateInline. The threshold of 0 lets any point count through, so length
// alone decides. After 1C2D3H, three hearts give 4H and two give a pass. The last argument is the
// denomination, 3 for hearts and 4 for spades, and the suit code used for the length is one less.
static_assert(BridgeCountRoutes(kOwnLineRoutes, BridgeRouteCategory::Inline) == 7);
// Views the array above without copying it, which works because the array is a namespace constant
// that lives as long as the program. The name is handed to BridgeRunRoute along with the route.
constexpr BridgeRouteTable kOwnLineTable = {"contested", kOwnLineRoutes.data(), kOwnLineRoutes.size()};

// Own lines whose rule depends on the opponents' line as well; an opposing line not listed
// under the own line is declined.
#define BRIDGE_ANY(line, family) BRIDGE_RULE_TO(line, "RateLine_" family "Any")
// The keys in this and the following tables are the opponents' lines, not the own line. BRIDGE_ANY
// glues the name together, so Db2C3D_Vs_1CPa becomes RateLine_Db2C3D_Vs_1CPaAny, and all four rows
// reach that one rule. The five-call rows occur when the double comes after two passes: 1C, pass,
// pass, double, pass, 2C, double, 3D, pass gives the opponents 1CPaPaDbPa and the own side
// PaDb2C3D.
constexpr auto kAfterClubAdvance3D = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_ANY("1CPaDbPa", "Db2C3D_Vs_1CPa"), BRIDGE_ANY("1CPaPaPa", "Db2C3D_Vs_1CPa"),
    BRIDGE_ANY("1CPaPaDbPa", "Db2C3D_Vs_1CPa"), BRIDGE_ANY("1CPaPaPaPa", "Db2C3D_Vs_1CPa"),
}));
// The opponents' lines are the same four as for 3D, but the doubler's last bid is 3H, which leads
// to a different rule.
constexpr auto kAfterClubAdvance3H = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_ANY("1CPaDbPa", "Db2C3H_Vs_1CPa"), BRIDGE_ANY("1CPaPaPa", "Db2C3H_Vs_1CPa"),
    BRIDGE_ANY("1CPaPaDbPa", "Db2C3H_Vs_1CPa"), BRIDGE_ANY("1CPaPaPaPa", "Db2C3H_Vs_1CPa"),
}));
// Again the same four opposing lines, now for a last bid of 3S.
constexpr auto kAfterClubAdvance3S = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_ANY("1CPaDbPa", "Db2C3S_Vs_1CPa"), BRIDGE_ANY("1CPaPaPa", "Db2C3S_Vs_1CPa"),
    BRIDGE_ANY("1CPaPaDbPa", "Db2C3S_Vs_1CPa"), BRIDGE_ANY("1CPaPaPaPa", "Db2C3S_Vs_1CPa"),
}));
// Only auctions where 1D was the opening and the next opponent passed are listed. Against 1C1DPaPa
// the own line Db2D3C finds nothing and is declined, unlike Db2D3H and Db2D3S.
constexpr auto kAfterDiamondAdvance3C = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_ANY("1DPaDbPa", "Db2D3C_Vs_1DPa"), BRIDGE_ANY("1DPaPaPa", "Db2D3C_Vs_1DPa"),
    BRIDGE_ANY("1DPaPaDbPa", "Db2D3C_Vs_1DPa"), BRIDGE_ANY("1DPaPaPaPa", "Db2D3C_Vs_1DPa"),
}));
// Two rules share this table, chosen by how diamonds came to be bid: as a response to 1C, or as
// the opening followed by a pass. The five-call rows exist only for the second case.
constexpr auto kAfterDiamondAdvance3H = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_ANY("1C1DDbPa", "Db2D3H_Vs_1C1D"), BRIDGE_ANY("1C1DPaPa", "Db2D3H_Vs_1C1D"),
    BRIDGE_ANY("1DPaDbPa", "Db2D3H_Vs_1DPa"), BRIDGE_ANY("1DPaPaPa", "Db2D3H_Vs_1DPa"),
    BRIDGE_ANY("1DPaPaDbPa", "Db2D3H_Vs_1DPa"), BRIDGE_ANY("1DPaPaPaPa", "Db2D3H_Vs_1DPa"),
}));
// Laid out like the table for 3H, with the rules for a last bid of 3S.
constexpr auto kAfterDiamondAdvance3S = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_ANY("1C1DDbPa", "Db2D3S_Vs_1C1D"), BRIDGE_ANY("1C1DPaPa", "Db2D3S_Vs_1C1D"),
    BRIDGE_ANY("1DPaDbPa", "Db2D3S_Vs_1DPa"), BRIDGE_ANY("1DPaPaPa", "Db2D3S_Vs_1DPa"),
    BRIDGE_ANY("1DPaPaDbPa", "Db2D3S_Vs_1DPa"), BRIDGE_ANY("1DPaPaPaPa", "Db2D3S_Vs_1DPa"),
}));
// Five beginnings, each with its own rule and each in two forms, because the opponents' third call
// may be a double or a pass. Either way the same rule is used: 1H2CDbPa and 1H2CPaPa both reach
// RateLine_Db2H3S_Vs_1H2CAny. Five-call lines are not listed, in keeping with kOwnLinePairs, which
// has no PaDb2H3S.
constexpr auto kAfterHeartAdvance3S = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_ANY("1C1HDbPa", "Db2H3S_Vs_1C1H"), BRIDGE_ANY("1C1HPaPa", "Db2H3S_Vs_1C1H"),
    BRIDGE_ANY("1D1HDbPa", "Db2H3S_Vs_1D1H"), BRIDGE_ANY("1D1HPaPa", "Db2H3S_Vs_1D1H"),
    BRIDGE_ANY("1HPaDbPa", "Db2H3S_Vs_1HPa"), BRIDGE_ANY("1HPaPaPa", "Db2H3S_Vs_1HPa"),
    BRIDGE_ANY("1H2CDbPa", "Db2H3S_Vs_1H2C"), BRIDGE_ANY("1H2CPaPa", "Db2H3S_Vs_1H2C"),
    BRIDGE_ANY("1H2DDbPa", "Db2H3S_Vs_1H2D"), BRIDGE_ANY("1H2DPaPa", "Db2H3S_Vs_1H2D"),
}));
// The counterpart of the table above with the majors exchanged. The opponents have bid spades in
// every row, either as the opening or as a response to one of a minor.
constexpr auto kAfterSpadeAdvance3H = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_ANY("1C1SDbPa", "Db2S3H_Vs_1C1S"), BRIDGE_ANY("1C1SPaPa", "Db2S3H_Vs_1C1S"),
    BRIDGE_ANY("1D1SDbPa", "Db2S3H_Vs_1D1S"), BRIDGE_ANY("1D1SPaPa", "Db2S3H_Vs_1D1S"),
    BRIDGE_ANY("1SPaDbPa", "Db2S3H_Vs_1SPa"), BRIDGE_ANY("1SPaPaPa", "Db2S3H_Vs_1SPa"),
    BRIDGE_ANY("1S2CDbPa", "Db2S3H_Vs_1S2C"), BRIDGE_ANY("1S2CPaPa", "Db2S3H_Vs_1S2C"),
    BRIDGE_ANY("1S2DDbPa", "Db2S3H_Vs_1S2D"), BRIDGE_ANY("1S2DPaPa", "Db2S3H_Vs_1S2D"),
}));
// Here the own side's middle call is 3D because the opponents have already reached 2D, by a
// response to 1C or by a raise of 1D.
constexpr auto kAfterDiamondJump3H = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_ANY("1C2DDbPa", "Db3D3H_Vs_1C2D"), BRIDGE_ANY("1C2DPaPa", "Db3D3H_Vs_1C2D"),
    BRIDGE_ANY("1D2DDbPa", "Db3D3H_Vs_1D2D"), BRIDGE_ANY("1D2DPaPa", "Db3D3H_Vs_1D2D"),
}));
// The same four opposing lines as for 3H, with the rules for a last bid of 3S.
constexpr auto kAfterDiamondJump3S = BridgeJoinRoutes(std::to_array<BridgeRouteEntry>({
    BRIDGE_ANY("1C2DDbPa", "Db3D3S_Vs_1C2D"), BRIDGE_ANY("1C2DPaPa", "Db3D3S_Vs_1C2D"),
    BRIDGE_ANY("1D2DDbPa", "Db3D3S_Vs_1D2D"), BRIDGE_ANY("1D2DPaPa", "Db3D3S_Vs_1D2D"),
}));
#undef BRIDGE_ANY
// Adds up the rows of the ten tables: four tables of 4, two of 6, two of 10 and two of 4 make 56.
// Each table is counted once, even if two own lines use it.
static_assert(kAfterClubAdvance3D.size() + kAfterClubAdvance3H.size() + kAfterClubAdvance3S.size() +
                  kAfterDiamondAdvance3C.size() + kAfterDiamondAdvance3H.size() + kAfterDiamondAdvance3S.size() +
                  kAfterHeartAdvance3S.size() + kAfterSpadeAdvance3H.size() + kAfterDiamondJump3H.size() +
                  kAfterDiamondJump3S.size() ==
              56);

// One row of the last lookup: an own line together with the table of opposing lines that decides
// its rule. Finding the own line isn't enough to take a route.
struct OwnLinePairs {
    u32 uOwnLine;
    // A view of one of the arrays above. Two rows may view the same array.
    BridgeRouteTable brtOpposing;
};
// Wraps arrays of different lengths in one type so that they fit in the same row structure. The
// result keeps a pointer into the argument, so the argument must be a constant with static storage
// and never a temporary.
template <std::size_t N>
constexpr BridgeRouteTable PairTable(const std::array<BridgeRouteEntry, N>& a)
{
    return {"contested-pairs", a.data(), a.size()};
}
// Built and sorted in the same way as kLineDispatchers, for the same lookup.
constexpr auto kOwnLinePairs = [] {
    // Sixteen own lines. The first six tables serve a line both with and without a leading pass,
    // while the last four serve only the form that starts with the double. PaDb2H3S, for example,
    // has no row and is declined.
    auto a = std::to_array<OwnLinePairs>({
        {BridgeLine("Db2C3D"), PairTable(kAfterClubAdvance3D)}, {BridgeLine("PaDb2C3D"), PairTable(kAfterClubAdvance3D)},
        {BridgeLine("Db2C3H"), PairTable(kAfterClubAdvance3H)}, {BridgeLine("PaDb2C3H"), PairTable(kAfterClubAdvance3H)},
        {BridgeLine("Db2C3S"), PairTable(kAfterClubAdvance3S)}, {BridgeLine("PaDb2C3S"), PairTable(kAfterClubAdvance3S)},
        {BridgeLine("Db2D3C"), PairTable(kAfterDiamondAdvance3C)},
        {BridgeLine("PaDb2D3C"), PairTable(kAfterDiamondAdvance3C)},
        {BridgeLine("Db2D3H"), PairTable(kAfterDiamondAdvance3H)},
        {BridgeLine("PaDb2D3H"), PairTable(kAfterDiamondAdvance3H)},
        {BridgeLine("Db2D3S"), PairTable(kAfterDiamondAdvance3S)},
        {BridgeLine("PaDb2D3S"), PairTable(kAfterDiamondAdvance3S)},
        {BridgeLine("Db2H3S"), PairTable(kAfterHeartAdvance3S)}, {BridgeLine("Db2S3H"), PairTable(kAfterSpadeAdvance3H)},
        {BridgeLine("Db3D3H"), PairTable(kAfterDiamondJump3H)}, {BridgeLine("Db3D3S"), PairTable(kAfterDiamondJump3S)},
    });
    // Keeps the ascending order by own line that FindOwnLine relies on.
    std::sort(a.begin(), a.end(), [](const OwnLinePairs& x, const OwnLinePairs& y) { return x.uOwnLine < y.uOwnLine; });
    return a;
}();

// Finds the row of an own line in either sorted table, or returns null if there is none. The
// pointer leads into the table itself, so it stays valid for as long as the table does; both
// tables used here are constants that live throughout the program.
template <class T, std::size_t N>
const T* FindOwnLine(const std::array<T, N>& a, u32 uOwnLine)
{
    // Stops at the first row whose key is not below the wanted one. That row may belong to a
    // higher line, or be past the end if the wanted line is above every key.
    const auto it = std::lower_bound(a.begin(), a.end(), uOwnLine, [](const T& t, u32 u) { return t.uOwnLine < u; });
    // The end is tested before the key is read, since the end position must not be dereferenced.
    return it != a.end() && it->uOwnLine == uOwnLine ? &*it : nullptr;
}

}  // namespace

// Tells whether the opposing line is one of the listed quiet ones, by exact match of the whole
// code. A code of 0 is not in the list and so counts as interference. DispatchContestedAuction and
// BridgeContestedStep both ask this before anything else.
bool BridgeIsNoInterference(u32 uOpposingLine)
{
    return std::binary_search(kQuietLines.begin(), kQuietLines.end(), uOpposingLine);
}

// Sums up the tables for a caller that wants to check their coverage; it takes no part in choosing
// a call.
BridgeContestedCensus GetBridgeContestedCensus()
{
    BridgeContestedCensus bcc;
    // Counts own lines, not distinct dispatchers: 1H and Pa1H add two although they share one.
    // Together the two counters therefore grow by 295. The split follows bReturnsBool, which
    // decides whether an opposing line without a route is declined or passed.
    for (const OwnLineDispatcher& old : kLineDispatchers)
        ++(old.pbld->bReturnsBool ? bcc.nToDecliningDispatchers : bcc.nToPassingDispatchers);
    // Hands out the address of the static table, so the caller may keep it but doesn't own it.
    bcc.pbrtOwnLineRoutes = &kOwnLineTable;
    bcc.nPairOwnLines = kOwnLinePairs.size();
    // A table used by two own lines is added twice here. The six shared tables contribute 56 and
    // the other four 28, so the sum is 84 and not the 56 checked above.
    for (const OwnLinePairs& olp : kOwnLinePairs)
        bcc.nPairOpposingLines += olp.brtOpposing.nCount;
    return bcc;
}

// Collects the rule names used by the pair tables, each one once, in the order in which the sorted
// own lines first reach them. The 84 rows visited come down to 22 names.
std::vector<const char*> BridgeContestedPairRules()
{
    std::vector<const char*> names;
    for (const OwnLinePairs& olp : kOwnLinePairs)
        for (std::size_t i = 0; i < olp.brtOpposing.nCount; ++i) {
            // Only the pointer is copied. The name belongs to the constant table, so the caller
            // must not free it.
            const char* szName = olp.brtOpposing.pEntries[i].brRoute.szCallee;
            // Compares the text, because equal string literals at different addresses are allowed
            // and comparing pointers could list a name twice.
            const auto same = [szName](const char* sz) { return std::strcmp(sz, szName) == 0; };
            // A plain search through the names found so far keeps their order, and the list is
            // short enough for that.
            if (std::find_if(names.begin(), names.end(), same) == names.end())
                names.push_back(szName);
        }
    return names;
}

// Names the step at which DispatchContestedAuction would handle a pair of lines, without rating a
// hand. It repeats that method's tests in the same order, so a change to one must be made in the
// other. The result names the step reached and doesn't promise that a route is taken there.
const char* BridgeContestedStep(u32 uOwnLine, u32 uOpposingLine)
{
    if (BridgeIsNoInterference(uOpposingLine))
        return "ni";
    // The dispatcher's name is returned even if its table lacks the opposing line, in which case
    // it may still decline.
    if (const OwnLineDispatcher* p = FindOwnLine(kLineDispatchers, uOwnLine))
        return p->pbld->szName;
    if (kOwnLineTable.Find(uOwnLine) != nullptr)
        return "own";
    // Only the own line is looked up. A known own line with an unlisted opposing line gives
    // "pairs" here, although DispatchContestedAuction returns false for it.
    if (FindOwnLine(kOwnLinePairs, uOwnLine) != nullptr)
        return "pairs";
    return "none";
}

// Returns true once a route has been run, and false to leave the auction to the caller's other
// trees. The lookups go from the dispatchers to the routes by own line alone and then to the
// pairs. No own line is in more than one of these tables, so the first match is also the only one.
bool BridgeSAYCPlayerAI::DispatchContestedAuction(BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    // This has to come first. An own line such as 1H2H is in the dispatcher table too, and against
    // passes alone it would otherwise be treated as contested.
    if (BridgeIsNoInterference(bsaycpaias.m_uOpposingLineCode))
        return false;
    const u32 uOwn = bsaycpaias.m_uLineCode;
    // The dispatcher's result is passed on unchanged. If it has no route for the opposing line, it
    // returns false when bReturnsBool is set and otherwise passes and returns true. A false ends
    // the search here, and the tables below are not tried.
    if (const OwnLineDispatcher* p = FindOwnLine(kLineDispatchers, uOwn))
        return BridgeRunLineDispatcher(*this, bsaycpaias, *p->pbld);
    // A match is final whatever the opponents have bid, so this branch never declines.
    if (const BridgeRoute* pbr = kOwnLineTable.Find(uOwn)) {
        BridgeRunRoute(*this, bsaycpaias, *pbr, kOwnLineTable.szName);
        return true;
    }
    // The own line selects the table and the opposing line then selects the rule. Own Db2S3H
    // against 1S2CPaPa runs RateLine_Db2S3H_Vs_1S2CAny.
    if (const OwnLinePairs* p = FindOwnLine(kOwnLinePairs, uOwn)) {
        const BridgeRoute* pbr = p->brtOpposing.Find(bsaycpaias.m_uOpposingLineCode);
        // Declines without making a call, so the auction is still open for the caller. Own Db2S3H
        // against 1H1SPaPa ends here, as that line is not in kAfterSpadeAdvance3H.
        if (pbr == nullptr)
            return false;
        BridgeRunRoute(*this, bsaycpaias, *pbr, p->brtOpposing.szName);
        return true;
    }
    // The own line is in none of the three tables. Nothing has been run, so the caller can go on
    // to another tree.
    return false;
}
