/*
 * Connects rule names, given as text, to the member functions of BridgeSAYCPlayerAI that rate
 * calls. CallRule and CallAnswer look a name up through Resolve, which searches two tables, caches
 * the outcome and gives back the function to run on the caller's player and situation. A name with
 * no function of the wanted kind goes to StandIn, which marks pass, counts the name and reports
 * it. Get hands out the book in use, the default one unless Set has put another in its place. The
 * cache, the counts and the current book are shared by the whole program and take no lock, so
 * calls must not overlap between threads.
 */
#include "games/bridge/BridgeRuleBook.h"

#include "base/DebugOutput.h"
#include "games/bridge/BridgeAIRules.h"
#include "games/bridge/BridgeAISAYC.h"
#include "games/bridge/BridgeDispatch.h"

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace {

// Each rule issue enters its rules here, by the name its tables call.
struct RuleName {
    const char* szName;
    // A pointer to a member function that takes only the situation. It holds no player; CallRule
    // supplies the one it runs on.
    BridgeRuleBook::Rule pfnRule;
};
struct AnswerName {
    const char* szName;
    // These functions take two denominations besides the situation, so their pointer type differs
    // from Rule and the two kinds need separate tables.
    BridgeRuleBook::Answer pfnAnswer;
};
// The text must match the caller's name exactly, letter case included, because Resolve compares
// whole strings. A misspelled entry still compiles, but its callers then end in StandIn. The order
// of the rows does not matter while the names are unique; if a name came twice, the later row
// would win. The last four entries answer an ask but need nothing beyond the situation, so they
// have the Rule signature, belong in this table and are reached through CallRule. The array takes
// its size from its rows, so a new rule needs only a new row.
const RuleName kRules[] = {
    {"RateLine_OPEN", &BridgeSAYCPlayerAI::RateLine_OPEN},
    {"RateLine_1C", &BridgeSAYCPlayerAI::RateLine_1C},
    {"RateLine_1C1D", &BridgeSAYCPlayerAI::RateLine_1C1D},
    {"RateLine_1C1D1H", &BridgeSAYCPlayerAI::RateLine_1C1D1H},
    {"RateLine_1C1D1H1S", &BridgeSAYCPlayerAI::RateLine_1C1D1H1S},
    {"RateLine_1C1D1H2H", &BridgeSAYCPlayerAI::RateLine_1C1D1H2H},
    {"RateLine_1C1D1H2S", &BridgeSAYCPlayerAI::RateLine_1C1D1H2S},
    {"RateLine_1C1D1H2S3S", &BridgeSAYCPlayerAI::RateLine_1C1D1H2S3S},
    {"RateLine_1C1D1H2N", &BridgeSAYCPlayerAI::RateLine_1C1D1H2N},
    {"RateLine_1C1D1S", &BridgeSAYCPlayerAI::RateLine_1C1D1S},
    {"RateLine_1C1D1S2H", &BridgeSAYCPlayerAI::RateLine_1C1D1S2H},
    {"RateLine_1C1D1S2S", &BridgeSAYCPlayerAI::RateLine_1C1D1S2S},
    {"RateLine_1C1D1S2N", &BridgeSAYCPlayerAI::RateLine_1C1D1S2N},
    {"RateLine_1C1D1S3H", &BridgeSAYCPlayerAI::RateLine_1C1D1S3H},
    {"RateLine_1C1D1N", &BridgeSAYCPlayerAI::RateLine_1C1D1N},
    {"RateLine_1C1D1N2H", &BridgeSAYCPlayerAI::RateLine_1C1D1N2H},
    {"RateLine_1C1D1N2S", &BridgeSAYCPlayerAI::RateLine_1C1D1N2S},
    {"RateLine_1C1D1N2N", &BridgeSAYCPlayerAI::RateLine_1C1D1N2N},
    {"RateLine_1C1D1N3H", &BridgeSAYCPlayerAI::RateLine_1C1D1N3H},
    {"RateLine_1C1D1N3S", &BridgeSAYCPlayerAI::RateLine_1C1D1N3S},
    {"RateLine_1C1D2C", &BridgeSAYCPlayerAI::RateLine_1C1D2C},
    {"RateLine_1C1D2C2H", &BridgeSAYCPlayerAI::RateLine_1C1D2C2H},
    {"RateLine_1C1D2C2S", &BridgeSAYCPlayerAI::RateLine_1C1D2C2S},
    {"RateLine_1C1D2D", &BridgeSAYCPlayerAI::RateLine_1C1D2D},
    {"RateLine_1C1D2H", &BridgeSAYCPlayerAI::RateLine_1C1D2H},
    {"RateLine_1C1D2S", &BridgeSAYCPlayerAI::RateLine_1C1D2S},
    {"RateLine_1C1D2N", &BridgeSAYCPlayerAI::RateLine_1C1D2N},
    {"RateLine_1C1D2N3C", &BridgeSAYCPlayerAI::RateLine_1C1D2N3C},
    {"RateLine_1C1D3C", &BridgeSAYCPlayerAI::RateLine_1C1D3C},
    {"RateLine_1C1D3C3H", &BridgeSAYCPlayerAI::RateLine_1C1D3C3H},
    {"RateLine_1C1D3C3S", &BridgeSAYCPlayerAI::RateLine_1C1D3C3S},
    {"RateLine_1C1D3D", &BridgeSAYCPlayerAI::RateLine_1C1D3D},
    {"RateLine_1C1D3H", &BridgeSAYCPlayerAI::RateLine_1C1D3H},
    {"RateLine_1C1D3S", &BridgeSAYCPlayerAI::RateLine_1C1D3S},
    {"RateLine_1C1D4D", &BridgeSAYCPlayerAI::RateLine_1C1D4D},
    {"RateLine_1C1H", &BridgeSAYCPlayerAI::RateLine_1C1H},
    {"RateLine_1C1H1S", &BridgeSAYCPlayerAI::RateLine_1C1H1S},
    {"RateLine_1C1H1S2S", &BridgeSAYCPlayerAI::RateLine_1C1H1S2S},
    {"RateLine_1C1H1S2N", &BridgeSAYCPlayerAI::RateLine_1C1H1S2N},
    {"RateLine_1C1H1N", &BridgeSAYCPlayerAI::RateLine_1C1H1N},
    {"RateLine_1C1H1N2S", &BridgeSAYCPlayerAI::RateLine_1C1H1N2S},
    {"RateLine_1C1H1N2N", &BridgeSAYCPlayerAI::RateLine_1C1H1N2N},
    {"RateLine_1C1H1N3H", &BridgeSAYCPlayerAI::RateLine_1C1H1N3H},
    {"RateLine_1C1H1N3S", &BridgeSAYCPlayerAI::RateLine_1C1H1N3S},
    {"RateLine_1C1H2C", &BridgeSAYCPlayerAI::RateLine_1C1H2C},
    {"RateLine_1C1H2C2S", &BridgeSAYCPlayerAI::RateLine_1C1H2C2S},
    {"RateLine_1C1H2D", &BridgeSAYCPlayerAI::RateLine_1C1H2D},
    {"RateLine_1C1H2H", &BridgeSAYCPlayerAI::RateLine_1C1H2H},
    {"RateLine_1C1H2S", &BridgeSAYCPlayerAI::RateLine_1C1H2S},
    {"RateLine_1C1H2N", &BridgeSAYCPlayerAI::RateLine_1C1H2N},
    {"RateLine_1C1H2N3C", &BridgeSAYCPlayerAI::RateLine_1C1H2N3C},
    {"RateLine_1C1H3C", &BridgeSAYCPlayerAI::RateLine_1C1H3C},
    {"RateLine_1C1H3C3H", &BridgeSAYCPlayerAI::RateLine_1C1H3C3H},
    {"RateLine_1C1H3C3S", &BridgeSAYCPlayerAI::RateLine_1C1H3C3S},
    {"RateLine_1C1H3D", &BridgeSAYCPlayerAI::RateLine_1C1H3D},
    {"RateLine_1C1H3D3H", &BridgeSAYCPlayerAI::RateLine_1C1H3D3H},
    {"RateLine_1C1H3D3S", &BridgeSAYCPlayerAI::RateLine_1C1H3D3S},
    {"RateLine_1C1H3H", &BridgeSAYCPlayerAI::RateLine_1C1H3H},
    {"RateLine_1C1H3S", &BridgeSAYCPlayerAI::RateLine_1C1H3S},
    {"RateLine_1C1H4H", &BridgeSAYCPlayerAI::RateLine_1C1H4H},
    {"RateLine_1C1S", &BridgeSAYCPlayerAI::RateLine_1C1S},
    {"RateLine_1C1S1N", &BridgeSAYCPlayerAI::RateLine_1C1S1N},
    {"RateLine_1C1S1N2N", &BridgeSAYCPlayerAI::RateLine_1C1S1N2N},
    {"RateLine_1C1S1N3S", &BridgeSAYCPlayerAI::RateLine_1C1S1N3S},
    {"RateLine_1C1S2C", &BridgeSAYCPlayerAI::RateLine_1C1S2C},
    {"RateLine_1C1S2D", &BridgeSAYCPlayerAI::RateLine_1C1S2D},
    {"RateLine_1C1S2H", &BridgeSAYCPlayerAI::RateLine_1C1S2H},
    {"RateLine_1C1S2S", &BridgeSAYCPlayerAI::RateLine_1C1S2S},
    {"RateLine_1C1S2N", &BridgeSAYCPlayerAI::RateLine_1C1S2N},
    {"RateLine_1C1S2N3C", &BridgeSAYCPlayerAI::RateLine_1C1S2N3C},
    {"RateLine_1C1S3C", &BridgeSAYCPlayerAI::RateLine_1C1S3C},
    {"RateLine_1C1S3C3S", &BridgeSAYCPlayerAI::RateLine_1C1S3C3S},
    {"RateLine_1C1S3D", &BridgeSAYCPlayerAI::RateLine_1C1S3D},
    {"RateLine_1C1S3D3S", &BridgeSAYCPlayerAI::RateLine_1C1S3D3S},
    {"RateLine_1C1S3H", &BridgeSAYCPlayerAI::RateLine_1C1S3H},
    {"RateLine_1C1S3S", &BridgeSAYCPlayerAI::RateLine_1C1S3S},
    {"RateLine_1C1S4S", &BridgeSAYCPlayerAI::RateLine_1C1S4S},
    {"RateLine_1C1N", &BridgeSAYCPlayerAI::RateLine_1C1N},
    {"RateLine_1C1N2C", &BridgeSAYCPlayerAI::RateLine_1C1N2C},
    {"RateLine_1C1N2D", &BridgeSAYCPlayerAI::RateLine_1C1N2D},
    {"RateLine_1C1N2H", &BridgeSAYCPlayerAI::RateLine_1C1N2H},
    {"RateLine_1C1N2S", &BridgeSAYCPlayerAI::RateLine_1C1N2S},
    {"RateLine_1C1N2N", &BridgeSAYCPlayerAI::RateLine_1C1N2N},
    {"RateLine_1C1N3D", &BridgeSAYCPlayerAI::RateLine_1C1N3D},
    {"RateLine_1C1N3H", &BridgeSAYCPlayerAI::RateLine_1C1N3H},
    {"RateLine_1C1N3S", &BridgeSAYCPlayerAI::RateLine_1C1N3S},
    {"RateLine_1C2C", &BridgeSAYCPlayerAI::RateLine_1C2C},
    {"RateLine_1C2C2N", &BridgeSAYCPlayerAI::RateLine_1C2C2N},
    {"RateLine_1C2C3C", &BridgeSAYCPlayerAI::RateLine_1C2C3C},
    {"RateLine_1C2D", &BridgeSAYCPlayerAI::RateLine_1C2D},
    {"RateLine_1C2D3C", &BridgeSAYCPlayerAI::RateLine_1C2D3C},
    {"RateLine_1C2D3D", &BridgeSAYCPlayerAI::RateLine_1C2D3D},
    {"RateLine_1C2H", &BridgeSAYCPlayerAI::RateLine_1C2H},
    {"RateLine_1C2H2S", &BridgeSAYCPlayerAI::RateLine_1C2H2S},
    {"RateLine_1C2H2N", &BridgeSAYCPlayerAI::RateLine_1C2H2N},
    {"RateLine_1C2H2N3H", &BridgeSAYCPlayerAI::RateLine_1C2H2N3H},
    {"RateLine_1C2H3C", &BridgeSAYCPlayerAI::RateLine_1C2H3C},
    {"RateLine_1C2H3C3H", &BridgeSAYCPlayerAI::RateLine_1C2H3C3H},
    {"RateLine_1C2H3D", &BridgeSAYCPlayerAI::RateLine_1C2H3D},
    {"RateLine_1C2H3D3H", &BridgeSAYCPlayerAI::RateLine_1C2H3D3H},
    {"RateLine_1C2H3H", &BridgeSAYCPlayerAI::RateLine_1C2H3H},
    {"RateLine_1C2S", &BridgeSAYCPlayerAI::RateLine_1C2S},
    {"RateLine_1C2S2N", &BridgeSAYCPlayerAI::RateLine_1C2S2N},
    {"RateLine_1C2S2N3S", &BridgeSAYCPlayerAI::RateLine_1C2S2N3S},
    {"RateLine_1C2S3C", &BridgeSAYCPlayerAI::RateLine_1C2S3C},
    {"RateLine_1C2S3C3S", &BridgeSAYCPlayerAI::RateLine_1C2S3C3S},
    {"RateLine_1C2S3D", &BridgeSAYCPlayerAI::RateLine_1C2S3D},
    {"RateLine_1C2S3D3S", &BridgeSAYCPlayerAI::RateLine_1C2S3D3S},
    {"RateLine_1C2S3S", &BridgeSAYCPlayerAI::RateLine_1C2S3S},
    {"RateLine_1C2N", &BridgeSAYCPlayerAI::RateLine_1C2N},
    {"RateLine_1C3C", &BridgeSAYCPlayerAI::RateLine_1C3C},
    {"RateLine_1C3N", &BridgeSAYCPlayerAI::RateLine_1C3N},
    {"RateLine_1D", &BridgeSAYCPlayerAI::RateLine_1D},
    {"RateLine_1D1H", &BridgeSAYCPlayerAI::RateLine_1D1H},
    {"RateLine_1D1H1S", &BridgeSAYCPlayerAI::RateLine_1D1H1S},
    {"RateLine_1D1H1S2S", &BridgeSAYCPlayerAI::RateLine_1D1H1S2S},
    {"RateLine_1D1H1S2N", &BridgeSAYCPlayerAI::RateLine_1D1H1S2N},
    {"RateLine_1D1H1N", &BridgeSAYCPlayerAI::RateLine_1D1H1N},
    {"RateLine_1D1H1N2S", &BridgeSAYCPlayerAI::RateLine_1D1H1N2S},
    {"RateLine_1D1H1N2N", &BridgeSAYCPlayerAI::RateLine_1D1H1N2N},
    {"RateLine_1D1H1N3H", &BridgeSAYCPlayerAI::RateLine_1D1H1N3H},
    {"RateLine_1D1H1N3S", &BridgeSAYCPlayerAI::RateLine_1D1H1N3S},
    {"RateLine_1D1H2C", &BridgeSAYCPlayerAI::RateLine_1D1H2C},
    {"RateLine_1D1H2C2S", &BridgeSAYCPlayerAI::RateLine_1D1H2C2S},
    {"RateLine_1D1H2C2N", &BridgeSAYCPlayerAI::RateLine_1D1H2C2N},
    {"RateLine_1D1H2C3C", &BridgeSAYCPlayerAI::RateLine_1D1H2C3C},
    {"RateLine_1D1H2C3H", &BridgeSAYCPlayerAI::RateLine_1D1H2C3H},
    {"RateLine_1D1H2C3S", &BridgeSAYCPlayerAI::RateLine_1D1H2C3S},
    {"RateLine_1D1H2D", &BridgeSAYCPlayerAI::RateLine_1D1H2D},
    {"RateLine_1D1H2D2S", &BridgeSAYCPlayerAI::RateLine_1D1H2D2S},
    {"RateLine_1D1H2H", &BridgeSAYCPlayerAI::RateLine_1D1H2H},
    {"RateLine_1D1H2S", &BridgeSAYCPlayerAI::RateLine_1D1H2S},
    {"RateLine_1D1H2N", &BridgeSAYCPlayerAI::RateLine_1D1H2N},
    {"RateLine_1D1H2N3D", &BridgeSAYCPlayerAI::RateLine_1D1H2N3D},
    {"RateLine_1D1H3C", &BridgeSAYCPlayerAI::RateLine_1D1H3C},
    {"RateLine_1D1H3C3H", &BridgeSAYCPlayerAI::RateLine_1D1H3C3H},
    {"RateLine_1D1H3C3S", &BridgeSAYCPlayerAI::RateLine_1D1H3C3S},
    {"RateLine_1D1H3D", &BridgeSAYCPlayerAI::RateLine_1D1H3D},
    {"RateLine_1D1H3D3H", &BridgeSAYCPlayerAI::RateLine_1D1H3D3H},
    {"RateLine_1D1H3D3S", &BridgeSAYCPlayerAI::RateLine_1D1H3D3S},
    {"RateLine_1D1H3H", &BridgeSAYCPlayerAI::RateLine_1D1H3H},
    {"RateLine_1D1H3S", &BridgeSAYCPlayerAI::RateLine_1D1H3S},
    {"RateLine_1D1H4H", &BridgeSAYCPlayerAI::RateLine_1D1H4H},
    {"RateLine_1D1S", &BridgeSAYCPlayerAI::RateLine_1D1S},
    {"RateLine_1D1S1N", &BridgeSAYCPlayerAI::RateLine_1D1S1N},
    {"RateLine_1D1S1N2N", &BridgeSAYCPlayerAI::RateLine_1D1S1N2N},
    {"RateLine_1D1S1N3S", &BridgeSAYCPlayerAI::RateLine_1D1S1N3S},
    {"RateLine_1D1S2C", &BridgeSAYCPlayerAI::RateLine_1D1S2C},
    {"RateLine_1D1S2C2N", &BridgeSAYCPlayerAI::RateLine_1D1S2C2N},
    {"RateLine_1D1S2C3C", &BridgeSAYCPlayerAI::RateLine_1D1S2C3C},
    {"RateLine_1D1S2C3S", &BridgeSAYCPlayerAI::RateLine_1D1S2C3S},
    {"RateLine_1D1S2D", &BridgeSAYCPlayerAI::RateLine_1D1S2D},
    {"RateLine_1D1S2H", &BridgeSAYCPlayerAI::RateLine_1D1S2H},
    {"RateLine_1D1S2S", &BridgeSAYCPlayerAI::RateLine_1D1S2S},
    {"RateLine_1D1S2N", &BridgeSAYCPlayerAI::RateLine_1D1S2N},
    {"RateLine_1D1S2N3D", &BridgeSAYCPlayerAI::RateLine_1D1S2N3D},
    {"RateLine_1D1S3C", &BridgeSAYCPlayerAI::RateLine_1D1S3C},
    {"RateLine_1D1S3C3S", &BridgeSAYCPlayerAI::RateLine_1D1S3C3S},
    {"RateLine_1D1S3D", &BridgeSAYCPlayerAI::RateLine_1D1S3D},
    {"RateLine_1D1S3D3S", &BridgeSAYCPlayerAI::RateLine_1D1S3D3S},
    {"RateLine_1D1S3H", &BridgeSAYCPlayerAI::RateLine_1D1S3H},
    {"RateLine_1D1S3S", &BridgeSAYCPlayerAI::RateLine_1D1S3S},
    {"RateLine_1D1S4S", &BridgeSAYCPlayerAI::RateLine_1D1S4S},
    {"RateLine_1D1N", &BridgeSAYCPlayerAI::RateLine_1D1N},
    {"RateLine_1D1N2C", &BridgeSAYCPlayerAI::RateLine_1D1N2C},
    {"RateLine_1D1N2C3C", &BridgeSAYCPlayerAI::RateLine_1D1N2C3C},
    {"RateLine_1D1N2D", &BridgeSAYCPlayerAI::RateLine_1D1N2D},
    {"RateLine_1D1N2H", &BridgeSAYCPlayerAI::RateLine_1D1N2H},
    {"RateLine_1D1N2S", &BridgeSAYCPlayerAI::RateLine_1D1N2S},
    {"RateLine_1D1N2N", &BridgeSAYCPlayerAI::RateLine_1D1N2N},
    {"RateLine_1D1N3C", &BridgeSAYCPlayerAI::RateLine_1D1N3C},
    {"RateLine_1D1N3H", &BridgeSAYCPlayerAI::RateLine_1D1N3H},
    {"RateLine_1D1N3S", &BridgeSAYCPlayerAI::RateLine_1D1N3S},
    {"RateLine_1D2C", &BridgeSAYCPlayerAI::RateLine_1D2C},
    {"RateLine_1D2C2D", &BridgeSAYCPlayerAI::RateLine_1D2C2D},
    {"RateLine_1D2C2H", &BridgeSAYCPlayerAI::RateLine_1D2C2H},
    {"RateLine_1D2C2H3C", &BridgeSAYCPlayerAI::RateLine_1D2C2H3C},
    {"RateLine_1D2C2S", &BridgeSAYCPlayerAI::RateLine_1D2C2S},
    {"RateLine_1D2C2S3C", &BridgeSAYCPlayerAI::RateLine_1D2C2S3C},
    {"RateLine_1D2C2N", &BridgeSAYCPlayerAI::RateLine_1D2C2N},
    {"RateLine_1D2C3C", &BridgeSAYCPlayerAI::RateLine_1D2C3C},
    {"RateLine_1D2C3D", &BridgeSAYCPlayerAI::RateLine_1D2C3D},
    {"RateLine_1D2C3H", &BridgeSAYCPlayerAI::RateLine_1D2C3H},
    {"RateLine_1D2C3S", &BridgeSAYCPlayerAI::RateLine_1D2C3S},
    {"RateLine_1D2C3N", &BridgeSAYCPlayerAI::RateLine_1D2C3N},
    {"RateLine_1D2C4C", &BridgeSAYCPlayerAI::RateLine_1D2C4C},
    {"RateLine_1D2C4D", &BridgeSAYCPlayerAI::RateLine_1D2C4D},
    {"RateLine_1D2D", &BridgeSAYCPlayerAI::RateLine_1D2D},
    {"RateLine_1D2D2N", &BridgeSAYCPlayerAI::RateLine_1D2D2N},
    {"RateLine_1D2D3D", &BridgeSAYCPlayerAI::RateLine_1D2D3D},
    {"RateLine_1D2H", &BridgeSAYCPlayerAI::RateLine_1D2H},
    {"RateLine_1D2H2S", &BridgeSAYCPlayerAI::RateLine_1D2H2S},
    {"RateLine_1D2H2N", &BridgeSAYCPlayerAI::RateLine_1D2H2N},
    {"RateLine_1D2H2N3H", &BridgeSAYCPlayerAI::RateLine_1D2H2N3H},
    {"RateLine_1D2H3C", &BridgeSAYCPlayerAI::RateLine_1D2H3C},
    {"RateLine_1D2H3C3H", &BridgeSAYCPlayerAI::RateLine_1D2H3C3H},
    {"RateLine_1D2H3D", &BridgeSAYCPlayerAI::RateLine_1D2H3D},
    {"RateLine_1D2H3D3H", &BridgeSAYCPlayerAI::RateLine_1D2H3D3H},
    {"RateLine_1D2H3H", &BridgeSAYCPlayerAI::RateLine_1D2H3H},
    {"RateLine_1D2S", &BridgeSAYCPlayerAI::RateLine_1D2S},
    {"RateLine_1D2S2N", &BridgeSAYCPlayerAI::RateLine_1D2S2N},
    {"RateLine_1D2S2N3S", &BridgeSAYCPlayerAI::RateLine_1D2S2N3S},
    {"RateLine_1D2S3C", &BridgeSAYCPlayerAI::RateLine_1D2S3C},
    {"RateLine_1D2S3C3S", &BridgeSAYCPlayerAI::RateLine_1D2S3C3S},
    {"RateLine_1D2S3D", &BridgeSAYCPlayerAI::RateLine_1D2S3D},
    {"RateLine_1D2S3D3S", &BridgeSAYCPlayerAI::RateLine_1D2S3D3S},
    {"RateLine_1D2S3S", &BridgeSAYCPlayerAI::RateLine_1D2S3S},
    {"RateLine_1D2N", &BridgeSAYCPlayerAI::RateLine_1D2N},
    {"RateLine_1D3C", &BridgeSAYCPlayerAI::RateLine_1D3C},
    {"RateLine_1D3C3D", &BridgeSAYCPlayerAI::RateLine_1D3C3D},
    {"RateLine_1D3C4C", &BridgeSAYCPlayerAI::RateLine_1D3C4C},
    {"RateLine_1D3D", &BridgeSAYCPlayerAI::RateLine_1D3D},
    {"RateLine_1D3N", &BridgeSAYCPlayerAI::RateLine_1D3N},
    {"RateLine_1H", &BridgeSAYCPlayerAI::RateLine_1H},
    {"RateLine_1H1S", &BridgeSAYCPlayerAI::RateLine_1H1S},
    {"RateLine_1H1S1N", &BridgeSAYCPlayerAI::RateLine_1H1S1N},
    {"RateLine_1H1S1N2N", &BridgeSAYCPlayerAI::RateLine_1H1S1N2N},
    {"RateLine_1H1S1N3S", &BridgeSAYCPlayerAI::RateLine_1H1S1N3S},
    {"RateLine_1H1S2C", &BridgeSAYCPlayerAI::RateLine_1H1S2C},
    {"RateLine_1H1S2C2N", &BridgeSAYCPlayerAI::RateLine_1H1S2C2N},
    {"RateLine_1H1S2C3C", &BridgeSAYCPlayerAI::RateLine_1H1S2C3C},
    {"RateLine_1H1S2C3S", &BridgeSAYCPlayerAI::RateLine_1H1S2C3S},
    {"RateLine_1H1S2D", &BridgeSAYCPlayerAI::RateLine_1H1S2D},
    {"RateLine_1H1S2D2N", &BridgeSAYCPlayerAI::RateLine_1H1S2D2N},
    {"RateLine_1H1S2D3D", &BridgeSAYCPlayerAI::RateLine_1H1S2D3D},
    {"RateLine_1H1S2D3S", &BridgeSAYCPlayerAI::RateLine_1H1S2D3S},
    {"RateLine_1H1S2H", &BridgeSAYCPlayerAI::RateLine_1H1S2H},
    {"RateLine_1H1S2S", &BridgeSAYCPlayerAI::RateLine_1H1S2S},
    {"RateLine_1H1S2N", &BridgeSAYCPlayerAI::RateLine_1H1S2N},
    {"RateLine_1H1S3C", &BridgeSAYCPlayerAI::RateLine_1H1S3C},
    {"RateLine_1H1S3C3S", &BridgeSAYCPlayerAI::RateLine_1H1S3C3S},
    {"RateLine_1H1S3C4C", &BridgeSAYCPlayerAI::RateLine_1H1S3C4C},
    {"RateLine_1H1S3D", &BridgeSAYCPlayerAI::RateLine_1H1S3D},
    {"RateLine_1H1S3D3S", &BridgeSAYCPlayerAI::RateLine_1H1S3D3S},
    {"RateLine_1H1S3D4D", &BridgeSAYCPlayerAI::RateLine_1H1S3D4D},
    {"RateLine_1H1S3H", &BridgeSAYCPlayerAI::RateLine_1H1S3H},
    {"RateLine_1H1S3S", &BridgeSAYCPlayerAI::RateLine_1H1S3S},
    {"RateLine_1H1S4H", &BridgeSAYCPlayerAI::RateLine_1H1S4H},
    {"RateLine_1H1S4S", &BridgeSAYCPlayerAI::RateLine_1H1S4S},
    {"RateLine_1S", &BridgeSAYCPlayerAI::RateLine_1S},
    {"RateLine_1S1N", &BridgeSAYCPlayerAI::RateLine_1S1N},
    {"RateLine_1S1N2C", &BridgeSAYCPlayerAI::RateLine_1S1N2C},
    {"RateLine_1S1N2C2D", &BridgeSAYCPlayerAI::RateLine_1S1N2C2D},
    {"RateLine_1S1N2C2H", &BridgeSAYCPlayerAI::RateLine_1S1N2C2H},
    {"RateLine_1S1N2C3C", &BridgeSAYCPlayerAI::RateLine_1S1N2C3C},
    {"RateLine_1S1N2C3D", &BridgeSAYCPlayerAI::RateLine_1S1N2C3D},
    {"RateLine_1S1N2C3H", &BridgeSAYCPlayerAI::RateLine_1S1N2C3H},
    {"RateLine_1S1N2C3S", &BridgeSAYCPlayerAI::RateLine_1S1N2C3S},
    {"RateLine_1S1N2D", &BridgeSAYCPlayerAI::RateLine_1S1N2D},
    {"RateLine_1S1N2D2H", &BridgeSAYCPlayerAI::RateLine_1S1N2D2H},
    {"RateLine_1S1N2D3C", &BridgeSAYCPlayerAI::RateLine_1S1N2D3C},
    {"RateLine_1S1N2D3D", &BridgeSAYCPlayerAI::RateLine_1S1N2D3D},
    {"RateLine_1S1N2D3H", &BridgeSAYCPlayerAI::RateLine_1S1N2D3H},
    {"RateLine_1S1N2D3S", &BridgeSAYCPlayerAI::RateLine_1S1N2D3S},
    {"RateLine_1S1N2H", &BridgeSAYCPlayerAI::RateLine_1S1N2H},
    {"RateLine_1S1N2H3C", &BridgeSAYCPlayerAI::RateLine_1S1N2H3C},
    {"RateLine_1S1N2H3D", &BridgeSAYCPlayerAI::RateLine_1S1N2H3D},
    {"RateLine_1S1N2H3H", &BridgeSAYCPlayerAI::RateLine_1S1N2H3H},
    {"RateLine_1S1N2H3S", &BridgeSAYCPlayerAI::RateLine_1S1N2H3S},
    {"RateLine_1S1N2S", &BridgeSAYCPlayerAI::RateLine_1S1N2S},
    {"RateLine_1S1N2N", &BridgeSAYCPlayerAI::RateLine_1S1N2N},
    {"RateLine_1S1N3C", &BridgeSAYCPlayerAI::RateLine_1S1N3C},
    {"RateLine_1S1N3C3D", &BridgeSAYCPlayerAI::RateLine_1S1N3C3D},
    {"RateLine_1S1N3C3H", &BridgeSAYCPlayerAI::RateLine_1S1N3C3H},
    {"RateLine_1S1N3C4C", &BridgeSAYCPlayerAI::RateLine_1S1N3C4C},
    {"RateLine_1S1N3D", &BridgeSAYCPlayerAI::RateLine_1S1N3D},
    {"RateLine_1S1N3D3H", &BridgeSAYCPlayerAI::RateLine_1S1N3D3H},
    {"RateLine_1S1N3D4D", &BridgeSAYCPlayerAI::RateLine_1S1N3D4D},
    {"RateLine_1S1N3H", &BridgeSAYCPlayerAI::RateLine_1S1N3H},
    {"RateLine_1S1N3S", &BridgeSAYCPlayerAI::RateLine_1S1N3S},
    {"RateLine_1N", &BridgeSAYCPlayerAI::RateLine_1N},
    {"RateLine_1N2C", &BridgeSAYCPlayerAI::RateLine_1N2C},
    {"RateLine_1N2C2D", &BridgeSAYCPlayerAI::RateLine_1N2C2D},
    {"RateLine_1N2C2D2H", &BridgeSAYCPlayerAI::RateLine_1N2C2D2H},
    {"RateLine_1N2C2D2S", &BridgeSAYCPlayerAI::RateLine_1N2C2D2S},
    {"RateLine_1N2C2D2N", &BridgeSAYCPlayerAI::RateLine_1N2C2D2N},
    {"RateLine_1N2C2D3C", &BridgeSAYCPlayerAI::RateLine_1N2C2D3C},
    {"RateLine_1N2C2D3D", &BridgeSAYCPlayerAI::RateLine_1N2C2D3D},
    {"RateLine_1N2C2D3H", &BridgeSAYCPlayerAI::RateLine_1N2C2D3H},
    {"RateLine_1N2C2D3S", &BridgeSAYCPlayerAI::RateLine_1N2C2D3S},
    {"RateLine_1N2C2H", &BridgeSAYCPlayerAI::RateLine_1N2C2H},
    {"RateLine_1N2C2H2N", &BridgeSAYCPlayerAI::RateLine_1N2C2H2N},
    {"RateLine_1N2C2H3C", &BridgeSAYCPlayerAI::RateLine_1N2C2H3C},
    {"RateLine_1N2C2H3D", &BridgeSAYCPlayerAI::RateLine_1N2C2H3D},
    {"RateLine_1N2C2H3H", &BridgeSAYCPlayerAI::RateLine_1N2C2H3H},
    {"RateLine_1N2C2H3N", &BridgeSAYCPlayerAI::RateLine_1N2C2H3N},
    {"RateLine_1N2C2S", &BridgeSAYCPlayerAI::RateLine_1N2C2S},
    {"RateLine_1N2C2S2N", &BridgeSAYCPlayerAI::RateLine_1N2C2S2N},
    {"RateLine_1N2C2S3C", &BridgeSAYCPlayerAI::RateLine_1N2C2S3C},
    {"RateLine_1N2C2S3D", &BridgeSAYCPlayerAI::RateLine_1N2C2S3D},
    {"RateLine_1N2C2S3S", &BridgeSAYCPlayerAI::RateLine_1N2C2S3S},
    {"RateLine_2C", &BridgeSAYCPlayerAI::RateLine_2C},
    {"RateLine_2C2D", &BridgeSAYCPlayerAI::RateLine_2C2D},
    {"RateLine_2C2D2H", &BridgeSAYCPlayerAI::RateLine_2C2D2H},
    {"RateLine_2C2D2H2S", &BridgeSAYCPlayerAI::RateLine_2C2D2H2S},
    {"RateLine_2C2D2H2N", &BridgeSAYCPlayerAI::RateLine_2C2D2H2N},
    {"RateLine_2C2D2H3H", &BridgeSAYCPlayerAI::RateLine_2C2D2H3H},
    {"RateLine_2C2D2H3N", &BridgeSAYCPlayerAI::RateLine_2C2D2H3N},
    {"RateLine_2C2D2H4H", &BridgeSAYCPlayerAI::RateLine_2C2D2H4H},
    {"RateLine_2C2D2S", &BridgeSAYCPlayerAI::RateLine_2C2D2S},
    {"RateLine_2C2D2S2N", &BridgeSAYCPlayerAI::RateLine_2C2D2S2N},
    {"RateLine_2C2D2S3S", &BridgeSAYCPlayerAI::RateLine_2C2D2S3S},
    {"RateLine_2C2D2S3N", &BridgeSAYCPlayerAI::RateLine_2C2D2S3N},
    {"RateLine_2C2D2S4S", &BridgeSAYCPlayerAI::RateLine_2C2D2S4S},
    {"RateLine_2C2D2N", &BridgeSAYCPlayerAI::RateLine_2C2D2N},
    {"RateLine_2C2D2N3C", &BridgeSAYCPlayerAI::RateLine_2C2D2N3C},
    {"RateLine_2C2D2N3C3D", &BridgeSAYCPlayerAI::RateLine_2C2D2N3C3D},
    {"RateLine_2C2D2N3C3D3H", &BridgeSAYCPlayerAI::RateLine_2C2D2N3C3D3H},
    {"RateLine_2C2D2N3C3D3S", &BridgeSAYCPlayerAI::RateLine_2C2D2N3C3D3S},
    {"RateLine_2C2D2N3C3H", &BridgeSAYCPlayerAI::RateLine_2C2D2N3C3H},
    {"RateLine_2C2D2N3C3H3S", &BridgeSAYCPlayerAI::RateLine_2C2D2N3C3H3S},
    {"RateLine_2C2D2N3C3S", &BridgeSAYCPlayerAI::RateLine_2C2D2N3C3S},
    {"RateLine_2C2D2N3D", &BridgeSAYCPlayerAI::RateLine_2C2D2N3D},
    {"RateLine_2C2D2N3D3H", &BridgeSAYCPlayerAI::RateLine_2C2D2N3D3H},
    {"RateLine_2C2D2N3H", &BridgeSAYCPlayerAI::RateLine_2C2D2N3H},
    {"RateLine_2C2D2N3H3S", &BridgeSAYCPlayerAI::RateLine_2C2D2N3H3S},
    {"RateLine_2C2D2N4N", &BridgeSAYCPlayerAI::RateLine_2C2D2N4N},
    {"RateLine_2C2D3C", &BridgeSAYCPlayerAI::RateLine_2C2D3C},
    {"RateLine_2C2D3C3N", &BridgeSAYCPlayerAI::RateLine_2C2D3C3N},
    {"RateLine_2C2D3C3N4C", &BridgeSAYCPlayerAI::RateLine_2C2D3C3N4C},
    {"RateLine_2C2D3C4C", &BridgeSAYCPlayerAI::RateLine_2C2D3C4C},
    {"RateLine_2C2D3D", &BridgeSAYCPlayerAI::RateLine_2C2D3D},
    {"RateLine_2C2D3D3N", &BridgeSAYCPlayerAI::RateLine_2C2D3D3N},
    {"RateLine_2C2D3D3N4D", &BridgeSAYCPlayerAI::RateLine_2C2D3D3N4D},
    {"RateLine_2C2D3D4D", &BridgeSAYCPlayerAI::RateLine_2C2D3D4D},
    {"RateLine_2C2D3N", &BridgeSAYCPlayerAI::RateLine_2C2D3N},
    {"RateLine_2D", &BridgeSAYCPlayerAI::RateLine_2D},
    {"RateLine_2D2H", &BridgeSAYCPlayerAI::RateLine_2D2H},
    {"RateLine_2D2H2N", &BridgeSAYCPlayerAI::RateLine_2D2H2N},
    {"RateLine_2D2H3H", &BridgeSAYCPlayerAI::RateLine_2D2H3H},
    {"RateLine_2D2S", &BridgeSAYCPlayerAI::RateLine_2D2S},
    {"RateLine_2D2S2N", &BridgeSAYCPlayerAI::RateLine_2D2S2N},
    {"RateLine_2D2S3S", &BridgeSAYCPlayerAI::RateLine_2D2S3S},
    {"RateLine_2D2N", &BridgeSAYCPlayerAI::RateLine_2D2N},
    {"RateLine_2D2N3C", &BridgeSAYCPlayerAI::RateLine_2D2N3C},
    {"RateLine_2D2N3H", &BridgeSAYCPlayerAI::RateLine_2D2N3H},
    {"RateLine_2D2N3S", &BridgeSAYCPlayerAI::RateLine_2D2N3S},
    {"RateLine_2D2N3N", &BridgeSAYCPlayerAI::RateLine_2D2N3N},
    {"RateLine_2D3C", &BridgeSAYCPlayerAI::RateLine_2D3C},
    {"RateLine_2D3C3N", &BridgeSAYCPlayerAI::RateLine_2D3C3N},
    {"RateLine_2D3C4C", &BridgeSAYCPlayerAI::RateLine_2D3C4C},
    {"RateLine_2H", &BridgeSAYCPlayerAI::RateLine_2H},
    {"RateLine_2H2S", &BridgeSAYCPlayerAI::RateLine_2H2S},
    {"RateLine_2H2S2N", &BridgeSAYCPlayerAI::RateLine_2H2S2N},
    {"RateLine_2H2S3S", &BridgeSAYCPlayerAI::RateLine_2H2S3S},
    {"RateLine_2H2N", &BridgeSAYCPlayerAI::RateLine_2H2N},
    {"RateLine_2H2N3C", &BridgeSAYCPlayerAI::RateLine_2H2N3C},
    {"RateLine_2H2N3D", &BridgeSAYCPlayerAI::RateLine_2H2N3D},
    {"RateLine_2H2N3H", &BridgeSAYCPlayerAI::RateLine_2H2N3H},
    {"RateLine_2H2N3S", &BridgeSAYCPlayerAI::RateLine_2H2N3S},
    {"RateLine_2H2N3N", &BridgeSAYCPlayerAI::RateLine_2H2N3N},
    {"RateLine_2H3C", &BridgeSAYCPlayerAI::RateLine_2H3C},
    {"RateLine_2H3C3N", &BridgeSAYCPlayerAI::RateLine_2H3C3N},
    {"RateLine_2H3C4C", &BridgeSAYCPlayerAI::RateLine_2H3C4C},
    {"RateLine_2H3D", &BridgeSAYCPlayerAI::RateLine_2H3D},
    {"RateLine_2H3D3N", &BridgeSAYCPlayerAI::RateLine_2H3D3N},
    {"RateLine_2H3D4D", &BridgeSAYCPlayerAI::RateLine_2H3D4D},
    {"RateLine_2S", &BridgeSAYCPlayerAI::RateLine_2S},
    {"RateLine_2S2N", &BridgeSAYCPlayerAI::RateLine_2S2N},
    {"RateLine_2S2N3C", &BridgeSAYCPlayerAI::RateLine_2S2N3C},
    {"RateLine_2S2N3D", &BridgeSAYCPlayerAI::RateLine_2S2N3D},
    {"RateLine_2S2N3H", &BridgeSAYCPlayerAI::RateLine_2S2N3H},
    {"RateLine_2S2N3S", &BridgeSAYCPlayerAI::RateLine_2S2N3S},
    {"RateLine_2S2N3N", &BridgeSAYCPlayerAI::RateLine_2S2N3N},
    {"RateLine_2S3C", &BridgeSAYCPlayerAI::RateLine_2S3C},
    {"RateLine_2S3C3N", &BridgeSAYCPlayerAI::RateLine_2S3C3N},
    {"RateLine_2S3C4C", &BridgeSAYCPlayerAI::RateLine_2S3C4C},
    {"RateLine_2S3D", &BridgeSAYCPlayerAI::RateLine_2S3D},
    {"RateLine_2S3D3N", &BridgeSAYCPlayerAI::RateLine_2S3D3N},
    {"RateLine_2S3D4D", &BridgeSAYCPlayerAI::RateLine_2S3D4D},
    {"RateLine_2S3H", &BridgeSAYCPlayerAI::RateLine_2S3H},
    {"RateLine_2S3H3N", &BridgeSAYCPlayerAI::RateLine_2S3H3N},
    {"RateLine_2N", &BridgeSAYCPlayerAI::RateLine_2N},
    {"RateLine_2N3C", &BridgeSAYCPlayerAI::RateLine_2N3C},
    {"RateLine_2N3C3D", &BridgeSAYCPlayerAI::RateLine_2N3C3D},
    {"RateLine_2N3C3D3H", &BridgeSAYCPlayerAI::RateLine_2N3C3D3H},
    {"RateLine_2N3C3D3S", &BridgeSAYCPlayerAI::RateLine_2N3C3D3S},
    {"RateLine_2N3C3H", &BridgeSAYCPlayerAI::RateLine_2N3C3H},
    {"RateLine_2N3C3H3S", &BridgeSAYCPlayerAI::RateLine_2N3C3H3S},
    {"RateLine_2N3C3S", &BridgeSAYCPlayerAI::RateLine_2N3C3S},
    {"RateLine_2N3D", &BridgeSAYCPlayerAI::RateLine_2N3D},
    {"RateLine_2N3D3H", &BridgeSAYCPlayerAI::RateLine_2N3D3H},
    {"RateLine_2N3H", &BridgeSAYCPlayerAI::RateLine_2N3H},
    {"RateLine_2N3H3S", &BridgeSAYCPlayerAI::RateLine_2N3H3S},
    {"RateLine_2N4N", &BridgeSAYCPlayerAI::RateLine_2N4N},
    {"RateLine_3C", &BridgeSAYCPlayerAI::RateLine_3C},
    {"RateLine_3D", &BridgeSAYCPlayerAI::RateLine_3D},
    {"RateLine_3H", &BridgeSAYCPlayerAI::RateLine_3H},
    {"RateLine_3S", &BridgeSAYCPlayerAI::RateLine_3S},
    {"RateLine_3N", &BridgeSAYCPlayerAI::RateLine_3N},
    {"RateLine_3N4C", &BridgeSAYCPlayerAI::RateLine_3N4C},
    {"RateLine_3N4C4D", &BridgeSAYCPlayerAI::RateLine_3N4C4D},
    {"RateLine_3N4C4D4H", &BridgeSAYCPlayerAI::RateLine_3N4C4D4H},
    {"RateLine_3N4C4D4S", &BridgeSAYCPlayerAI::RateLine_3N4C4D4S},
    {"RateLine_3N4C4H", &BridgeSAYCPlayerAI::RateLine_3N4C4H},
    {"RateLine_3N4C4H4S", &BridgeSAYCPlayerAI::RateLine_3N4C4H4S},
    {"RateLine_3N4C4S", &BridgeSAYCPlayerAI::RateLine_3N4C4S},
    {"RateLine_3N4D", &BridgeSAYCPlayerAI::RateLine_3N4D},
    {"RateLine_3N4H", &BridgeSAYCPlayerAI::RateLine_3N4H},
    {"AnswerAceAsk", &BridgeSAYCPlayerAI::AnswerAceAsk},
    {"AnswerKingAsk", &BridgeSAYCPlayerAI::AnswerKingAsk},
    {"AnswerFourClubAceAsk", &BridgeSAYCPlayerAI::AnswerFourClubAceAsk},
    {"AnswerFiveClubKingAsk", &BridgeSAYCPlayerAI::AnswerFiveClubKingAsk},
};
// These continue after partner's answer and need to be told the trump denomination and the
// denomination of that answer, which CallAnswer passes on. They are found only through CallAnswer:
// giving one of these names to CallRule leads to StandIn, even though IsEntered says true for it.
// The matching rules follow here as for kRules, so a name must be spelled as the caller spells it.
const AnswerName kAnswers[] = {
    {"ContinueAfterAceAnswer", &BridgeSAYCPlayerAI::ContinueAfterAceAnswer},
    {"ContinueAfterKingAnswer", &BridgeSAYCPlayerAI::ContinueAfterKingAnswer},
    {"ContinueAfterFourClubAceAnswer", &BridgeSAYCPlayerAI::ContinueAfterFourClubAceAnswer},
    {"ContinueAfterFiveClubKingAnswer", &BridgeSAYCPlayerAI::ContinueAfterFiveClubKingAnswer},
};

// The outcome of one search, good or bad. Both pointers stay null for a name that neither table
// holds, and that outcome is cached like any other, so an unknown name does not cost a full search
// on each call.
struct Resolved {
    // Null means that CallRule has nothing to run for this name, whatever pfnAnswer holds.
    BridgeRuleBook::Rule pfnRule = nullptr;
    // Null means the same for CallAnswer. Both pointers would be set only for a name entered in
    // both tables, and each caller would then use its own kind.
    BridgeRuleBook::Answer pfnAnswer = nullptr;
    // An owned copy of the text, not a pointer to the caller's characters. A kept pointer would
    // show whatever the caller's buffer holds later, so the comparison on a cache hit would
    // compare the buffer with itself and always agree.
    std::string sName;
};

// Names resolve once: the tables hand the same text each time, so its address keys the cache.
// A caller's own string may later sit at an address a different name used, so a hit still
// compares the text.
const Resolved& Resolve(const char* szName)
{
    // Hashes the pointer, not the characters. The same name at two addresses, for instance from
    // literals in different source files, simply takes two entries with equal contents. Entries
    // are never removed, so the map grows with the number of distinct addresses that are passed
    // in, not with the number of calls.
    static std::unordered_map<const char*, Resolved> cache;
    // The view reads up to the terminating zero, so szName must not be null and must stay readable
    // for the whole call. It copies nothing; the lasting copy is made further down.
    const std::string_view sv(szName);
    const auto it = cache.find(szName);
    // Say a buffer held RateLine_1C when it was first resolved and now holds RateLine_1D. The
    // address is found, but the stored text differs, so the search runs again and the old outcome
    // is replaced. Without the text check the caller would get the function for 1C.
    if (it != cache.end() && it->second.sName == sv)
        return it->second;
    // Built apart from the cache and stored when complete. It starts with both pointers null, so
    // on a replaced entry nothing of the earlier name's outcome can remain.
    Resolved r;
    r.sName = sv;
    // Runs through to the end without stopping at a match. That costs a few hundred comparisons,
    // but only the first time a name is seen at an address.
    for (const RuleName& rn : kRules)
        if (sv == rn.szName)
            r.pfnRule = rn.pfnRule;
    // The second table is searched even when the first had the name, because one outcome serves
    // both CallRule and CallAnswer, and the caller decides which pointer counts.
    for (const AnswerName& an : kAnswers)
        if (sv == an.szName)
            r.pfnAnswer = an.pfnAnswer;
    // Creates the entry for a new address, or returns the outdated one when the address is known
    // but its text has changed. Using insert or emplace here would leave the outdated entry in
    // place.
    Resolved& kept = cache[szName];
    // Moves the finished outcome in, text included; r must not be read after this.
    kept = std::move(r);
    // The reference stays good while other names are added, since an unordered_map does not move
    // its elements when it grows. That matters because a rule may itself call further rules by
    // name. What it refers to can still change if the same address is later resolved with other
    // text, so read the pointers at once and do not keep the reference.
    return kept;
}

// Keyed by the text and not by the address, unlike the cache, so that calls from different places
// with the same name add up to one total. StandIn writes the map and GetStandInCount reads it.
std::map<std::string, int>& StandInCounts()
{
    // Built on first use, so the map is ready even if a name is resolved while other global
    // objects are still being set up. The totals last until the program ends; nothing here sets
    // them back.
    static std::map<std::string, int> counts;
    return counts;
}

// The book in use while no other has been set, so Get has an object to return even when Set was
// never called.
BridgeRuleBook defaultBook;
// Borrowed, not owned: it is never deleted here. Null stands for the default book.
BridgeRuleBook* currentBook = nullptr;

}  // namespace

// Turns a denomination number into the shared object that BridgeBid keeps for it, and returns a
// reference to that object, so nothing is created and the caller has nothing to free.
const BridgeBidDenomination& BridgeDenominationOf(int nDenomination)
{
    switch (nDenomination) {
    // Counting starts at 1 here, while an array by suit code such as m_nSuitHighCardPoints starts
    // with clubs at index 0. Hearts is 3 in this switch but index 2 there, so a suit index needs 1
    // added before it is passed in.
    case 1: return BridgeBid::ClubsDenomination;
    case 2: return BridgeBid::DiamondsDenomination;
    case 3: return BridgeBid::HeartsDenomination;
    case 4: return BridgeBid::SpadesDenomination;
    // Everything outside 1 to 4 ends here, so 5 gives notrump, but 0 and negative numbers do too,
    // without any check. A caller for whom such a number would be an error has to test it
    // beforehand.
    default: return BridgeBid::NotrumpDenomination;
    }
}

// Runs the rule entered under szName on the given player, which rates calls by changing the
// situation it is handed. Nothing is returned: the result is whatever the rule, or StandIn in its
// place, leaves in bsaycpaias. For RateLine_1C1D the search ends at that row of kRules, and the
// call becomes bsaycpai.RateLine_1C1D(bsaycpaias).
void BridgeRuleBook::CallRule(const char* szName, BridgeSAYCPlayerAI& bsaycpai,
                              BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    const Resolved& r = Resolve(szName);
    // Only the rule pointer is tested. A name that is entered in kAnswers alone has a null pointer
    // here and takes the other branch, because its function could not be called without the two
    // denominations.
    if (r.pfnRule != nullptr)
        (bsaycpai.*r.pfnRule)(bsaycpaias);
    else
        StandIn(szName, bsaycpaias);
}

// The counterpart of CallRule for functions that continue after an answer. Both denominations go
// on unchanged and in this order, trump first. They have the same type, so the compiler will not
// notice if a caller swaps them.
void BridgeRuleBook::CallAnswer(const char* szName, BridgeSAYCPlayerAI& bsaycpai,
                                BridgeSAYCPlayerAIAuctionSituation& bsaycpaias, const BridgeBidDenomination& bbdTrump,
                                const BridgeBidDenomination& bbdAnswer)
{
    // Uses the same cache as CallRule, so a name that was already looked up there at the same
    // address is not searched for again.
    const Resolved& r = Resolve(szName);
    // On the other branch the two denominations are dropped: StandIn receives only the name and
    // the situation, and its report does not show which trump or answer was involved.
    if (r.pfnAnswer != nullptr)
        (bsaycpai.*r.pfnAnswer)(bsaycpaias, bbdTrump, bbdAnswer);
    else
        StandIn(szName, bsaycpaias);
}

// Tells whether either table holds the name, without running a function, touching a situation or
// adding to the counts. It lets a caller check the names in its own tables before any of them is
// called.
bool BridgeRuleBook::IsEntered(const char* szName)
{
    // Goes through the cache like a real call, so a check made in advance also spares the first
    // call from that address the search.
    const Resolved& r = Resolve(szName);
    // True does not say which of the two calls fits. AnswerAceAsk is entered as a rule and
    // ContinueAfterAceAnswer as an answer; both give true, but each runs only through its own
    // call.
    return r.pfnRule != nullptr || r.pfnAnswer != nullptr;
}

// Tells how many times StandIn has run for this name since the program started, over all players,
// decisions and books that use it.
int BridgeRuleBook::GetStandInCount(const std::string& sName)
{
    // Uses find because the index operator would add an entry with 0 for each name merely asked
    // about.
    const auto it = StandInCounts().find(sName);
    // A name that StandIn never saw gives 0, the same as a name that is not entered anywhere but
    // was never called, so 0 alone does not prove that a rule exists. IsEntered answers that.
    return it == StandInCounts().end() ? 0 : it->second;
}

// Looks at the current pointer on each call, so a change made by Set takes effect with the next
// Get. A reference obtained earlier still leads to the earlier book.
BridgeRuleBook& BridgeRuleBook::Get() { return currentBook != nullptr ? *currentBook : defaultBook; }

// Puts another book in place of the one in use, or goes back to the default when given null. Only
// the pointer is stored, so the caller keeps ownership and must set another book or null before
// destroying this one; otherwise Get would return a reference to a dead object. The previous book
// is not returned, so a caller that wants to restore it has to remember it.
void BridgeRuleBook::Set(BridgeRuleBook* pbrb) { currentBook = pbrb; }

// Takes the place of a rule or answer function that could not be found for the wanted kind of
// call. It changes the situation first and then leaves three traces: a count for later queries, a
// route event and a line of debug output.
void BridgeRuleBook::StandIn(const char* szName, BridgeSAYCPlayerAIAuctionSituation& bsaycpaias)
{
    // Pass is marked through the situation, the same way a rule passes on its result, so the code
    // that called CallRule or CallAnswer goes on without having to know that no function ran.
    BridgeMarkCall(bsaycpaias, CALLCODE_PASS);
    // The first time a name comes up, the map creates its entry with 0 and this raises it to 1.
    // The key is a copy of the text, so the count outlives the caller's string.
    ++StandInCounts()[szName];
    // Sent for every occurrence and not just the first, so whoever follows the route sees each
    // decision in which this happened, in order with the other events.
    ReportBridgeRoute({BridgeRouteEvent::StandIn, "", nullptr, szName, 0, 0});
    // Prints both line codes as text, the own side's and the opponents', which together show the
    // auction that asked for the name. Keep the conversions inside this one statement: a string
    // returned by value lasts only until the statement ends, and a pointer saved from it
    // beforehand would no longer be valid when printed.
    DebugPrintf("Bridge stand-in: %s own %s opposing %s\n", szName, BridgeLineText(bsaycpaias.m_uLineCode).c_str(),
                BridgeLineText(bsaycpaias.m_uOpposingLineCode).c_str());
}
