// The doubler's call after partner's 2H, 2S, 2N or three-level answer, and the 1C opener's after
// interference and partner's double, redouble or bid: calls on real auctions, the edge of each
// shape, the pairs the routing sends each rule beside the lines it is written for, and every
// routed pair replayed with random hands.
#include "BridgeRuleTestSupport.h"

#include "games/bridge/model/BridgeLine.h"

#include <algorithm>
#include <cstring>
#include <iostream>
#include <map>
#include <optional>
#include <set>

namespace {

using namespace bridge_rule_tests;

// Each rule with the own and opposing lines it is written for, and whether every clause of it
// bids.
struct Written {
    // Name without the RateLine_ prefix. RuleName puts the prefix on, and the tests compare that
    // full form with the callees the routing reports.
    const char* rule;
    // Our side's calls, two characters to a call, with blanks between alternatives: Db2H is a
    // double and partner's 2H, PaDb2H the same after an opening pass. RoutedPairs also takes the
    // own lines it searches from here, so a line left out can hide both-line routes from the
    // tests.
    const char* own;
    // The opponents' calls in the same form. RoutedPairsBesideTheWrittenLines is their one reader;
    // the replays take their auctions from the routed pairs instead.
    const char* opposing;
    // Read by the last loop of ReplayRules, where true means that 10,000 random hands must not
    // bring out a single Pass. False demands nothing there: the rule may pass, but the replay does
    // not insist that it does.
    bool bidsAlways;
};
// The order of the rows matters, because the replay tests cut this table by index at 43 and 71. A
// row added or removed moves those borders and the total of 110, which the last test checks.
const Written kWritten[] = {
    {"Db2H_Vs_1CPaPa", "Db2H PaDb2H", "1CPaPa 1CPaPaPa", false},
    {"Db2H_Vs_1C1DAny", "Db2H PaDb2H", "1C1D3C 1C1D3D 1C1D2S 1C1D2N 1C1DPa 1C1D3H 1C1D3S", false},
    {"Db2H_Vs_1C1HAny", "Db2H PaDb2H", "1C1H3C 1C1H3D 1C1H3H 1C1H2S 1C1H2N 1C1HDb 1C1HPa 1C1H3S", true},
    {"Db2H3S_Vs_1C1HAny", "Db2H3S", "1C1HDbPa 1C1HPaPa", false},
    {"Db2H_Vs_1C1SAny", "Db2H PaDb2H", "1C1S2S 1C1S3C 1C1S3D 1C1S3H 1C1S3S 1C1S2N 1C1SPa", false},
    {"Db2H_Vs_1C2DPa", "Db2H PaDb2H", "1C2DPa", false},
    {"Db2H_Vs_1DPaPa", "Db2H PaDb2H", "1DPaPa 1DPaPaPa", false},
    {"Db2H_Vs_1D1HAny", "Db2H PaDb2H", "1D1H3C 1D1H3D 1D1H3H 1D1H2S 1D1H2N 1D1HDb 1D1HPa 1D1H3S", true},
    {"Db2H3S_Vs_1D1HAny", "Db2H3S", "1D1HDbPa 1D1HPaPa", false},
    {"Db2H_Vs_1D1SAny", "Db2H PaDb2H", "1D1S2S 1D1S3C 1D1S3D 1D1S3H 1D1S3S 1D1S2N 1D1SPa", false},
    {"Db2H_Vs_1D2CAny", "Db2H PaDb2H", "1D2C3C 1D2C2S 1D2C2N 1D2C3D 1D2C3H 1D2C3S 1D2CPa", false},
    {"Db2H_Vs_1HPaAny", "Db2H PaDb2H", "1HPaDb 1HPaPa 1HPaPaDb 1HPaPaPa", true},
    {"Db2H3S_Vs_1HPaAny", "Db2H3S", "1HPaDbPa 1HPaPaPa", false},
    {"Db2H_Vs_1H2CAny", "Db2H PaDb2H", "1H2C3C 1H2C2S 1H2C2N 1H2C3D 1H2C3H 1H2C3S 1H2CDb 1H2CPa", true},
    {"Db2H3S_Vs_1H2CAny", "Db2H3S", "1H2CDbPa 1H2CPaPa", false},
    {"Db2H_Vs_1H2DAny", "Db2H PaDb2H", "1H2D3C 1H2D3D 1H2D2S 1H2D2N 1H2D3H 1H2D3S 1H2DDb 1H2DPa", true},
    {"Db2H3S_Vs_1H2DAny", "Db2H3S", "1H2DDbPa 1H2DPaPa", false},
    {"Db2H_Vs_1SPaPa", "Db2H PaDb2H", "1SPaPa 1SPaPaPa", false},
    {"Db2H_Vs_1S2CAny", "Db2H PaDb2H", "1S2C3C 1S2C2S 1S2C2N 1S2C3D 1S2C3H 1S2C3S 1S2CDb 1S2CPa", false},
    {"Db2H_Vs_1S2DAny", "Db2H PaDb2H", "1S2D3C 1S2D3D 1S2D2S 1S2D2N 1S2D3H 1S2D3S 1S2DDb 1S2DPa", false},
    {"Db2S_Vs_1CPaPa", "Db2S PaDb2S", "1CPaPa 1CPaPaPa", false},
    {"Db2S_Vs_1C1DAny", "Db2S PaDb2S", "1C1D3C 1C1D3D 1C1D2N 1C1DPa 1C1D3H 1C1D3S", false},
    {"Db2S_Vs_1C1HAny", "Db2S PaDb2S", "1C1H3C 1C1H3D 1C1H3H 1C1H2N 1C1HPa 1C1H3S", false},
    {"Db2S_Vs_1C1SAny", "Db2S PaDb2S", "1C1S3C 1C1S3D 1C1S3H 1C1S3S 1C1S2N 1C1SDb 1C1SPa", true},
    {"Db2S3H_Vs_1C1SAny", "Db2S3H", "1C1SDbPa 1C1SPaPa", false},
    {"Db2S_Vs_1C2DPa", "Db2S PaDb2S", "1C2DPa", false},
    {"Db2S_Vs_1C2HPa", "Db2S PaDb2S", "1C2HPa", false},
    {"Db2S_Vs_1DPaPa", "Db2S PaDb2S", "1DPaPa 1DPaPaPa", false},
    {"Db2S_Vs_1D1HAny", "Db2S PaDb2S", "1D1H3C 1D1H3D 1D1H3H 1D1H2N 1D1HPa 1D1H3S", false},
    {"Db2S_Vs_1D1SAny", "Db2S PaDb2S", "1D1S3C 1D1S3D 1D1S3H 1D1S3S 1D1S2N 1D1SDb 1D1SPa", true},
    {"Db2S3H_Vs_1D1SAny", "Db2S3H", "1D1SDbPa 1D1SPaPa", false},
    {"Db2S_Vs_1D2CAny", "Db2S PaDb2S", "1D2C3C 1D2C2N 1D2C3D 1D2C3H 1D2C3S 1D2CPa", false},
    {"Db2S_Vs_1D2HAny", "Db2S PaDb2S", "1D2H3C 1D2H3D 1D2H3H 1D2H2N 1D2H3S 1D2HPa", false},
    {"Db2S_Vs_1HPaPa", "Db2S PaDb2S", "1HPaPa 1HPaPaPa", false},
    {"Db2S_Vs_1H1SAny", "Db2S PaDb2S", "1H1S3C 1H1S3D 1H1S2N 1H1SDb 1H1SPa", true},
    {"Db2S_Vs_1H2CAny", "Db2S PaDb2S", "1H2C3C 1H2C2N 1H2C3D 1H2C3H 1H2C3S 1H2CPa", false},
    {"Db2S_Vs_1H2DAny", "Db2S PaDb2S", "1H2D3C 1H2D3D 1H2D2N 1H2D3H 1H2D3S 1H2DPa", false},
    {"Db2S_Vs_1SPaAny", "Db2S PaDb2S", "1SPaDb 1SPaPa", true},
    {"Db2S3H_Vs_1SPaAny", "Db2S3H", "1SPaDbPa 1SPaPaPa", false},
    {"Db2S_Vs_1S2CAny", "Db2S PaDb2S", "1S2C3C 1S2C3D 1S2C3H 1S2C3S 1S2CDb 1S2CPa", true},
    {"Db2S3H_Vs_1S2CAny", "Db2S3H", "1S2CDbPa 1S2CPaPa", false},
    {"Db2S_Vs_1S2DAny", "Db2S PaDb2S", "1S2D3C 1S2D3D 1S2D3H 1S2D3S 1S2DDb 1S2DPa", true},
    {"Db2S3H_Vs_1S2DAny", "Db2S3H", "1S2DDbPa 1S2DPaPa", false},
    {"Db2N_Vs_1CPaPa", "Db2N PaDb2N", "1CPaPa 1CPaPaPa", false},
    {"Db2N_Vs_1C1DAny", "Db2N PaDb2N", "1C1D3C 1C1D3D 1C1DPa 1C1D3H 1C1D3S", false},
    {"Db2N_Vs_1C1HAny", "Db2N PaDb2N", "1C1H3C 1C1H3D 1C1H3H 1C1HPa 1C1H3S", false},
    {"Db2N_Vs_1C1SAny", "Db2N PaDb2N", "1C1S3C 1C1S3D 1C1S3H 1C1S3S 1C1SPa", false},
    {"Db2N_Vs_1C2DPa", "Db2N PaDb2N", "1C2DPa", false},
    {"Db2N_Vs_1C2HPa", "Db2N PaDb2N", "1C2HPa", false},
    {"Db2N_Vs_1C2SPa", "Db2N PaDb2N", "1C2SPa", false},
    {"Db2N_Vs_1DPaPa", "Db2N PaDb2N", "1DPaPa 1DPaPaPa", false},
    {"Db2N_Vs_1D1HAny", "Db2N PaDb2N", "1D1H3C 1D1H3D 1D1H3H 1D1HPa 1D1H3S", false},
    {"Db2N_Vs_1D1SAny", "Db2N PaDb2N", "1D1S3C 1D1S3D 1D1S3H 1D1S3S 1D1SPa", false},
    {"Db2N_Vs_1D2CPa", "Db2N PaDb2N", "1D2CPa", false},
    {"Db2N_Vs_1D2HPa", "Db2N PaDb2N", "1D2HPa", false},
    {"Db2N_Vs_1D2SPa", "Db2N PaDb2N", "1D2SPa", false},
    {"Db2N_Vs_1HPaPa", "Db2N PaDb2N", "1HPaPa 1HPaPaPa", false},
    {"Db2N_Vs_1H1SAny", "Db2N PaDb2N", "1H1S3C 1H1S3D 1H1S3H 1H1S3S 1H1SPa", false},
    {"Db2N_Vs_1H2CAny", "Db2N PaDb2N", "1H2C3C 1H2C3D 1H2C3H 1H2C3S 1H2CPa", false},
    {"Db2N_Vs_1H2DAny", "Db2N PaDb2N", "1H2D3C 1H2D3D 1H2D3H 1H2D3S 1H2DPa", false},
    {"Db2N_Vs_1H2SAny", "Db2N PaDb2N", "1H2S3C 1H2S3D 1H2S3H 1H2S3S 1H2SPa", false},
    {"Db2N_Vs_1S2CAny", "Db2N PaDb2N", "1S2C3C 1S2C3D 1S2C3H 1S2C3S 1S2CPa", false},
    {"Db2N_Vs_1S2DAny", "Db2N PaDb2N", "1S2D3C 1S2D3D 1S2D3H 1S2D3S 1S2DPa", false},
    {"Db2N_Vs_1S2HAny", "Db2N PaDb2N", "1S2H3C 1S2H3D 1S2H3H 1S2H3S 1S2HPa", false},
    {"Db2N_Vs_1SPaPa", "Db2N PaDb2N", "1SPaPa 1SPaPaPa", false},
    {"Db3C_Vs_1DPaPa", "Db3C PaDb3C", "1DPaPa 1DPaPaPa", false},
    {"Db3C_Vs_1HPaPa", "Db3C PaDb3C", "1HPaPa 1HPaPaPa", false},
    {"Db3C_Vs_1SPaPa", "Db3C PaDb3C", "1SPaPa 1SPaPaPa", false},
    {"Db3D_Vs_1HPaPa", "Db3D PaDb3D", "1HPaPa 1HPaPaPa", false},
    {"Db3D_Vs_1SPaPa", "Db3D PaDb3D", "1SPaPa 1SPaPaPa", false},
    {"Db3H_Vs_1SPaPa", "Db3H PaDb3H", "1SPaPa 1SPaPaPa", false},
    {"1CDb_Vs_1DAny", "1CDb Pa1CDb",
     "1D2C 1D2D 1D1H 1D1S 1D1N 1D3C 1D3D 1D2H "
     "1D2S 1D2N 1DRd 1DPa 1D3H 1D3S 1D3N 1DPaRd 1DPaPa", true},
    {"1CDb_Vs_1HAny", "1CDb Pa1CDb",
     "1H2C 1H2D 1H2H 1H1S 1H1N 1H3C 1H3D 1H3H "
     "1H2S 1H2N 1HRd 1HPa 1H3S 1H3N 1HPaRd 1HPaPa", true},
    {"1CDb_Vs_1SAny", "1CDb Pa1CDb",
     "1S2C 1S2D 1S2H 1S2S 1S1N 1S3C 1S3D "
     "1S3H 1S3S 1S2N 1SRd 1SPa 1S3N 1SPaRd 1SPaPa", true},
    {"1CDb_Vs_2DAny", "1CDb Pa1CDb", "2D3C 2D3D 2D2H 2D2S 2D2N 2D3H 2D3S 2D3N 2DRd 2DPa 2DPaRd 2DPaPa", true},
    {"1CDb_Vs_2HAny", "1CDb Pa1CDb", "2H3C 2H3D 2H3H 2H2S 2H2N 2H3S 2H3N 2HRd 2HPa 2HPaRd 2HPaPa", true},
    {"1CDb_Vs_2SAny", "1CDb Pa1CDb", "2S3C 2S3D 2S3H 2S3S 2S2N 2S3N 2SRd 2SPa 2SPaRd 2SPaPa", true},
    {"1CRd_Vs_DbAny", "1CRd", "Db1D Db1H Db1S DbPa", false},
    {"1CRd2C_Vs_Any", "1CRd2C", "", false},
    {"1C2D_Vs_DbAny", "1C2D Pa1C2D", "Db2D Db2H Db2S Db2N DbPa Db3C", false},
    {"1C2D_Vs_1DAny", "1C2D Pa1C2D", "1D3C 1D3D 1D2H 1D2S 1D2N 1DDb 1DPa 1D4C 1D4D 1D3S 1D3N 1D4H 1D4S 1D4N", true},
    {"1C2D_Vs_1HAny", "1C2D Pa1C2D", "1H2H 1H3C 1H3D 1H3H 1H2S 1H2N 1HDb 1HPa 1H4C 1H4D 1H3S 1H3N 1H4S 1H4N", false},
    {"1C2D_Vs_1SAny", "1C2D Pa1C2D", "1S2H 1S2S 1S3C 1S3D 1S3H 1S3S 1S2N 1SDb 1SPa 1S4C 1S4D 1S4S 1S3N 1S4N", false},
    {"1C2D_Vs_2CAny", "1C2D Pa1C2D",
     "2C3C 2C2H 2C2S 2C2N 2C4C 2C3D 2C3H "
     "2C3S 2C3N 2CDb 2CPa 2C4D 2C4H 2C4S 2C4N", false},
    {"1C2H_Vs_DbAny", "1C2H Pa1C2H", "Db2H Db2S Db2N DbPa Db3C Db3D", false},
    {"1C2H_Vs_1DAny", "1C2H Pa1C2H", "1D3C 1D3D 1D2S 1D2N 1DDb 1DPa 1D4C 1D4D 1D3S 1D3N 1D4H 1D4S 1D4N", false},
    {"1C2H_Vs_1HAny", "1C2H Pa1C2H", "1H3C 1H3D 1H3H 1H2S 1H2N 1HDb 1HPa 1H4C 1H4D 1H3S 1H3N 1H4S 1H4N", true},
    {"1C2H_Vs_1SAny", "1C2H Pa1C2H", "1S2S 1S3C 1S3D 1S3H 1S3S 1S2N 1SDb 1SPa 1S4C 1S4D 1S4S 1S3N 1S4N", false},
    {"1C2H_Vs_2DAny", "1C2H Pa1C2H", "2D3C 2D3D 2D2S 2D2N 2D4C 2D4D 2D3H 2D3S 2D3N 2DDb 2DPa 2D4H 2D4S 2D4N", false},
    {"1C2S_Vs_DbAny", "1C2S Pa1C2S", "Db2H Db2S Db2N DbPa Db3C Db3D Db3H", false},
    {"1C2S_Vs_1DAny", "1C2S Pa1C2S", "1D3C 1D3D 1D2N 1DDb 1DPa 1D4C 1D4D 1D3S 1D3N 1D4H 1D4S 1D4N", false},
    {"1C2S_Vs_1HAny", "1C2S Pa1C2S", "1H3C 1H3D 1H3H 1H2N 1HDb 1HPa 1H4C 1H4D 1H3S 1H3N 1H4S 1H4N", false},
    {"1C2S_Vs_1SAny", "1C2S Pa1C2S", "1S3C 1S3D 1S3H 1S3S 1S2N 1SDb 1SPa 1S4C 1S4D 1S4S 1S3N 1S4N", true},
    {"1C2S_Vs_2CAny", "1C2S Pa1C2S", "2C3C 2C2N 2C4C 2C3D 2C3H 2C3S 2C3N 2CDb 2CPa 2C4D 2C4H 2C4S 2C4N", true},
    {"1C2S_Vs_2DAny", "1C2S Pa1C2S", "2D3C 2D3D 2D2N 2D4C 2D4D 2D3H 2D3S 2D3N 2DDb 2DPa 2D4H 2D4S 2D4N", false},
    {"1C2S_Vs_2HAny", "1C2S Pa1C2S", "2H3C 2H3D 2H3H 2H2N 2H4C 2H4D 2H4H 2H3S 2H3N 2HDb 2HPa 2H4S 2H4N", false},
    {"1C3D_Vs_2DAny", "1C3D Pa1C3D", "2D4C 2D4D 2D3H 2D3S 2D3N 2DDb 2DPa 2D4H 2D4S 2D4N", true},
    {"1C3D_Vs_2HAny", "1C3D Pa1C3D", "2H3H 2H4C 2H4D 2H4H 2H3S 2H3N 2HDb 2HPa 2H4S 2H4N", false},
    {"1C3D_Vs_2SAny", "1C3D Pa1C3D", "2S3H 2S3S 2S4C 2S4D 2S4H 2S4S 2S3N 2SDb 2SPa 2S4N", false},
    {"1C3H_Vs_2DAny", "1C3H Pa1C3H", "2D4C 2D4D 2D3S 2D3N 2DDb 2DPa 2D4H 2D4S 2D4N", false},
    {"1C3H_Vs_2HAny", "1C3H Pa1C3H", "2H4C 2H4D 2H4H 2H3S 2H3N 2HDb 2HPa 2H4S 2H4N", true},
    {"1C3H_Vs_2SAny", "1C3H Pa1C3H", "2S3S 2S4C 2S4D 2S4H 2S4S 2S3N 2SDb 2SPa 2S4N", false},
    {"1C3H_Vs_2NAny", "1C3H Pa1C3H", "2N3S 2N3N 2N4C 2N4D 2N4H 2N4S 2N4N 2NDb 2NPa", false},
    {"1C3H_Vs_3DAny", "1C3H Pa1C3H", "3D4C 3D4D 3D3H 3D3S 3D3N 3D4S 3D4N 3DDb 3DPa", false},
    {"1C3S_Vs_2DAny", "1C3S Pa1C3S", "2D4C 2D4D 2D3N 2DDb 2DPa 2D4H 2D4S 2D4N", false},
    {"1C3S_Vs_2HAny", "1C3S Pa1C3S", "2H4C 2H4D 2H4H 2H3N 2HDb 2HPa 2H4S 2H4N", false},
    {"1C3S_Vs_2SAny", "1C3S Pa1C3S", "2S4C 2S4D 2S4H 2S4S 2S3N 2SDb 2SPa 2S4N", true},
    {"1C3S_Vs_2NAny", "1C3S Pa1C3S", "2N3N 2N4C 2N4D 2N4H 2N4S 2N4N 2NDb 2NPa", false},
    {"1C3S_Vs_3DAny", "1C3S Pa1C3S", "3D4C 3D4D 3D3H 3D3N 3D4S 3D4N 3DDb 3DPa", false},
    {"1C3S_Vs_3HAny", "1C3S Pa1C3S", "3H4C 3H4D 3H4H 3H3N 3H4S 3H4N 3HDb 3HPa", false},
};

// Route tables and watcher events name a rule with this prefix, so a table name has to go through
// here before it is looked up among callees.
std::string RuleName(const Written& w) { return std::string("RateLine_") + w.rule; }

std::vector<std::string> Words(const std::string& text)
{
    // Splitting is on white space alone. That is why the long opposing lines in the table, written
    // as several adjacent literals, end each piece but the last with a blank: without it the last
    // line of one piece and the first of the next would run together.
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

u32 LineNamed(const std::string& text)
{
    // A text that cannot be read is recorded as a failure of the running test, but the caller goes
    // on with whatever value it gets back.
    u32 value = 0;
    EXPECT_TRUE(ReadBridgeLine(text.c_str(), value)) << text;
    return value;
}

std::vector<std::string> CallWords(u32 line)
{
    // Turns a line code back into the words the auction helpers take, two characters at a time. A
    // line written 1CDb2H gives 1C, X, 2H, and a pass or redouble becomes P or XX; bids, notrump
    // included, keep their two characters.
    std::vector<std::string> words;
    const std::string text = BridgeLineText(line);
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const std::string call = text.substr(i, 2);
        words.push_back(call == "Pa" ? "P" : call == "Db" ? "X" : call == "Rd" ? "XX" : call);
    }
    return words;
}

// The auction, dealer North, whose own and opposing lines are the ones given: the side that
// called first holds as many calls as the other, or one more. None when the calls are not a
// legal auction still to be bid or read back as other lines.
std::optional<std::string> AuctionGiving(u32 own, u32 opposing)
{
    // The two lines do not say who called first, so the lengths have to. Our side is the one to
    // call next, which leaves two possibilities: we called first and both sides have made as many
    // calls, or they did and are one call ahead.
    const std::vector<std::string> ownCalls = CallWords(own);
    const std::vector<std::string> oppCalls = CallWords(opposing);
    if (ownCalls.empty() || oppCalls.empty())
        return std::nullopt;
    // Db2H against 1CPaPa is two calls to three, so the opponents began: 1C X P 2H P. PaDb2H
    // against the same line is three to three, so our side began: P 1C X P 2H P. Db2H against
    // 1CPaPaPa is two to four and fits no auction.
    const bool ownFirst = ownCalls.size() == oppCalls.size();
    if (!ownFirst && oppCalls.size() != ownCalls.size() + 1)
        return std::nullopt;
    const std::vector<std::string>& first = ownFirst ? ownCalls : oppCalls;
    const std::vector<std::string>& second = ownFirst ? oppCalls : ownCalls;
    std::string calls;
    BridgeAuction auction;
    auction.Reset(BridgeSeat::North);
    for (std::size_t i = 0; i < first.size(); ++i)
        for (const std::vector<std::string>* side : {&first, &second}) {
            // In the last round the side that began may have one call more, and the other then has
            // nothing to add.
            if (i >= side->size())
                continue;
            const std::string word = (*side)[i];
            // Call wants notrump as 2NT while the lines have 2N. The T goes on for this conversion
            // alone; the text handed back keeps 2N, the form the auctions in the test tables use.
            const BridgeCall call = Call(word.size() == 2 && word[1] == 'N' ? word + "T" : word);
            // Both checks are made before each call, so lines that interleave into an insufficient
            // bid, a misplaced double or a call after the auction has closed are turned down here.
            if (!auction.IsAuctionInProgress() || !auction.IsCallLegal(call))
                return std::nullopt;
            auction.MakeCall(call);
            calls += word + " ";
        }
    // Passes at the end can close the auction on its last call, and then nobody is left to choose
    // one.
    if (!auction.IsAuctionInProgress())
        return std::nullopt;
    // Any thirteen cards will do, since what is compared below is the pair of line codes. A
    // sequence can be legal and still be recorded as other lines than the ones asked for; this
    // reading back catches that.
    const BridgeHand hand = SuitsHand("K432 Q32 J32 432");
    const auto rubber = RubberOf(false, false);
    FilledSituation filled(hand, auction, *rubber);
    if (filled.situation.m_uLineCode != own || filled.situation.m_uOpposingLineCode != opposing)
        return std::nullopt;
    return calls;
}

// A pair the routing sends to one of the rules; an opposing line of 0 stands for any line (the
// rule is chosen by the own line alone) and the auctions are the given ones.
struct Routed {
    // Full callee name, prefix included, so it compares directly with RuleName and with what the
    // watchers report.
    std::string rule;
    u32 own;
    u32 opposing;
};

std::set<std::string> RuleNames()
{
    std::set<std::string> names;
    for (const Written& w : kWritten)
        names.insert(RuleName(w));
    return names;
}

// The rule the contested routing reaches for the two lines, or "".
std::string ContestedRoute(u32 own, u32 opposing)
{
    // Static so that the observer, a lambda without captures, can write to it. It outlives the
    // call, hence the clearing first; the caller gets a copy.
    static std::string callee;
    callee.clear();
    const BridgeHand hand = SuitsHand("K432 Q32 J32 432");
    // The auction serves to fill a situation. Both line codes are then overwritten, so the
    // dispatch can be asked about any pair, even one that no legal auction produces.
    const BridgeAuction auction = AuctionOf('N', "1C");
    const auto rubber = RubberOf(false, false);
    FilledSituation filled(hand, auction, *rubber);
    filled.situation.m_uLineCode = own;
    filled.situation.m_uOpposingLineCode = opposing;
    // The grades left by the filling are levelled, so each dispatch starts from the same state
    // whatever pair is tried.
    for (i32& grade : filled.situation.m_nCallPlausibility)
        grade = INCORRECT;
    // The first Routed event is the one kept; later ones during the same dispatch are ignored.
    SetBridgeRouteObserver([](const BridgeRouteEvent& e) {
        if (e.eKind == BridgeRouteEvent::Routed && callee.empty())
            callee = e.szCallee;
    });
    filled.player.DispatchContestedAuction(filled.situation);
    // No earlier observer is put back, so this has to run outside any other watch on the routing.
    // The tests keep to that by collecting the routed pairs before they create a RuleWatcher.
    SetBridgeRouteObserver(nullptr);
    return callee;
}

// Every pair routed to a rule of the table: the line dispatchers' keys, the own-line routes and
// the both-line routes, these found by trying every own line of the table against opposing
// lines of an opening, a call and two or three passes, doubles or redoubles.
std::vector<Routed> RoutedPairs()
{
    // Gathers from three sources: the key tables of the line dispatchers, the routes keyed by the
    // own line, and the routes that need both lines. The first two can be listed from their
    // tables; the last is found by asking ContestedRoute pair by pair.
    const std::set<std::string> names = RuleNames();
    std::vector<Routed> pairs;
    const BridgeLineDispatchers all = GetBridgeLineDispatchers();
    for (std::size_t i = 0; i < all.nCount; ++i) {
        const BridgeLineDispatcher& d = *all.ppDispatchers[i];
        // A dispatcher's own line is taken from its name: one called DispatchLine_Db2H would give
        // Db2H. Renaming a dispatcher therefore changes what is tested here.
        const std::string plain = std::string(d.szName).substr(std::strlen("DispatchLine_"));
        for (std::size_t k = 0; k < d.brtRoutes.nCount; ++k) {
            const BridgeRouteEntry& e = d.brtRoutes.pEntries[k];
            // Entries that lead on to something other than a rule, and rules outside the table,
            // are of no concern to these tests.
            if (e.brRoute.eKind != BridgeRouteKind::Rule || names.count(e.brRoute.szCallee) == 0)
                continue;
            // The fallback when neither text below fits. Such a pair is still recorded, and the
            // comparison test then fails on it because it gives no auction.
            u32 own = LineNamed(plain);
            // The key holds the opposing line, and its length decides which own line can go with
            // it. Against 1CPaPaPa, Db2H has two calls to four and gives no auction, while PaDb2H
            // has three to four and can. When both texts pass the test, the later one, with the
            // opening pass, is kept.
            for (const std::string& text : {plain, "Pa" + plain}) {
                u32 line = 0;
                // The line must also lead back to this very dispatcher, compared by address;
                // otherwise the pair would credit it with a line that another one handles.
                if (ReadBridgeLine(text.c_str(), line) && FindBridgeLineDispatcher(line) == &d &&
                    AuctionGiving(line, e.uKey))
                    own = line;
            }
            pairs.push_back({e.brRoute.szCallee, own, e.uKey});
        }
    }
    // These routes are keyed by the own line and look at no opposing line, so the pair carries 0
    // in its place and the tests use AnyLineAuctions for it.
    const BridgeRouteTable& ownRoutes = *GetBridgeContestedCensus().pbrtOwnLineRoutes;
    for (std::size_t k = 0; k < ownRoutes.nCount; ++k) {
        const BridgeRouteEntry& e = ownRoutes.pEntries[k];
        if (e.brRoute.eKind == BridgeRouteKind::Rule && names.count(e.brRoute.szCallee) != 0)
            pairs.push_back({e.brRoute.szCallee, e.uKey, 0});
    }
    // Many rows share an own line, Db2H for example; the set makes the costly search below run
    // once for each.
    std::set<u32> owns;
    for (const Written& w : kWritten)
        for (const std::string& own : Words(w.own))
            owns.insert(LineNamed(own));
    const std::vector<std::string> tails = {"Pa", "Db", "Rd"};
    for (const u32 own : owns) {
        // Asks which step of the contested routing settles this own line, with 1C1H as a sample
        // opposing line. Own lines settled by another step are left out of the search.
        if (std::string(BridgeContestedStep(own, LineNamed("1C1H"))) != "pairs")
            continue;
        // Five openings, thirteen calls, nine pairs of tails and three endings make 1,755 texts
        // for each own line. Impossible ones such as 1S1D are tried as well: they cost a lookup,
        // and if a rule did answer one, the comparison test would fail for want of an auction.
        for (const char* opening : {"1C", "1D", "1H", "1S", "1N"})
            for (const char* call : {"Pa", "Db", "1D", "1H", "1S", "1N", "2C", "2D", "2H", "2S", "2N", "3C", "3D"})
                for (const std::string& a : tails)
                    for (const std::string& b : tails)
                        for (const std::string& c : {std::string(), std::string("Pa"), std::string("Db")}) {
                            u32 opposing = 0;
                            const std::string text = std::string(opening) + call + a + b + c;
                            if (!ReadBridgeLine(text.c_str(), opposing) || opposing == LINE_OVERFLOWED)
                                continue;
                            const std::string rule = ContestedRoute(own, opposing);
                            // A pair that reaches no rule, or a rule outside the table, drops out
                            // here.
                            if (names.count(rule) != 0)
                                pairs.push_back({rule, own, opposing});
                        }
    }
    return pairs;
}

const std::vector<Routed>& AllRoutedPairs()
{
    // Collected once, at the first use, and shared by the tests, so each can run alone or in any
    // order. A line that cannot be read during the collection is reported in whichever test came
    // first.
    static const std::vector<Routed> pairs = RoutedPairs();
    return pairs;
}

// The auctions of the rule chosen by the own line 1CRd2C: the double answered by a pass or a
// one-level bid, and after partner's 2C a pass, double or bid by the right-hand opponent.
std::vector<std::string> AnyLineAuctions()
{
    // Four answers by West times six calls by East give 24 auctions, with North dealing, so that
    // South is to call. EachShapeDecidesAtItsEdges uses the first, 1C X XX P 2C P.
    std::vector<std::string> auctions;
    for (const char* west : {"P", "1D", "1H", "1S"})
        for (const char* east : {"P", "X", "2D", "2H", "2S", "3C"})
            auctions.push_back(std::string("1C X XX ") + west + " 2C " + east);
    return auctions;
}

TEST(BridgeRulesDoublerAndOpener, RealAuctionsChooseTheirCalls)
{
    // Comes before everything else so that it covers the whole test; the last line demands that it
    // has collected nothing.
    BridgeAssertLog log;
    struct Case {
        // Chosen so that South is the one to call: after 1C X P 2H P dealt by East, South made the
        // double and North bid 2H.
        char dealer;
        const char* calls;
        const char* hand;  // South's
        const char* rule;
        // What the rule itself marks, before the driver has its say.
        const char* marked;
        // The driver's final choice, followed by the grades in brackets. It can differ from the
        // marked call, as the last case shows.
        const char* expected;
    };
    // The first three hands show the rule's main borders. With 14 high-card points and four hearts
    // South passes 2H; with 13 but five hearts he goes to 4H; with 16 and three hearts he bids 3N.
    const Case cases[] = {
        {'E', "1C X P 2H P", "AK52 KJ52 Q52 J2", "Db2H_Vs_1CPaPa", "P", "P []"},
        {'E', "1C X P 2H P", "AK5 KJ852 Q52 52", "Db2H_Vs_1CPaPa", "4H", "4H []"},
        {'E', "1C X P 2H P", "AK52 KJ5 Q52 K52", "Db2H_Vs_1CPaPa", "3N", "3N []"},
        {'E', "1C X 2D 2N P", "A5 K52 AQ9852 52", "Db2N_Vs_1C2DPa", "P", "P []"},
        {'S', "1C 2D X P", "K52 Q3 5 AKJ8652", "1CDb_Vs_2DAny", "3C", "3C []"},
        {'S', "1C 2D X P", "K52 Q532 5 AKJ52", "1CDb_Vs_2DAny", "2H", "2H []"},
        {'S', "1C 2C 2S P", "K52 Q53 A52 KJ52", "1C2S_Vs_2CAny", "5C", "5C []"},
        {'S', "1C 2C 2S P", "K52 Q532 A52 KJ5", "1C2S_Vs_2CAny", "3N", "3N []"},
        // 3D is the rule's call, not legal over 4C: the driver passes.
        {'S', "1C 1H 2D 4C", "K52 Q5 A52 KJ852", "1C2D_Vs_1HAny", "3D", "P []"},
    };
    BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
    for (const Case& c : cases) {
        const std::string name = std::string(1, c.dealer) + " " + c.calls + " / " + c.hand;
        const BridgeHand hand = SuitsHand(c.hand);
        // Guards against a slip in typing the hand, which would otherwise look like a wrong bid.
        ASSERT_EQ(hand.CountCards(), 13) << name;
        const auto rubber = RubberOf(false, false);
        const BridgeAuction auction = AuctionOf(c.dealer, c.calls);
        {
            // Both watchers end with this block, so the second bidding of the hand, by
            // ChoiceAndGrades, adds nothing to what they recorded.
            RuleWatcher rules;
            MarkWatcher marks;
            player.ChooseCall(hand, auction, *rubber, player);
            ASSERT_FALSE(RuleWatcher::Callees().empty()) << name;
            // The last callee is the one compared, so the routing may take more or fewer steps on
            // its way to the rule.
            EXPECT_EQ(RuleWatcher::Callees().back(), std::string("RateLine_") + c.rule) << name;
            // Exactly one mark is required, which also makes the index in the next check valid.
            ASSERT_EQ(MarkWatcher::Marked().size(), 1u) << name;
            EXPECT_EQ(CallCodeName(MarkWatcher::Marked()[0]), c.marked) << name;
            EXPECT_EQ(MarkWatcher::NoTrim(), 0) << name;
        }
        EXPECT_EQ(ChoiceAndGrades(hand, auction, *rubber), c.expected) << name;
    }
    EXPECT_TRUE(log.Take().empty());
}

// The rule alone on an auction that reaches it, for the edges of its clauses.
TEST(BridgeRulesDoublerAndOpener, EachShapeDecidesAtItsEdges)
{
    BridgeAssertLog log;
    struct Case {
        // One hand may stand under two rules to show that they differ: K52 Q52 A52 KQ52 passes
        // partner's 3H after a 2S overcall but goes to 4H after 2D.
        const char* rule;
        const char* hand;
        // The call the rule marks. Its legality in the auction used is not tested here, since the
        // driver takes no part.
        const char* expected;
    };
    // Many neighbouring rows are a single step apart. Over 2N, AK5 KQ52 Q52 852 has 14 high-card
    // points and passes; with the diamond queen made a king it has 15 and bids 3N. Changing one
    // card of a row can therefore move it across the border it is there to hold.
    const Case cases[] = {
        // Partner's own major: four hearts pass below 15, five go to game at any strength.
        {"Db2H_Vs_1CPaPa", "852 J8532 Q52 52", "4H"},
        {"Db2H_Vs_1CPaPa", "AQJ52 52 K52 Q52", "2S"},
        {"Db2H_Vs_1CPaPa", "AQJ52 852 K52 Q2", "P"},
        {"Db2H_Vs_1CPaPa", "852 52 AKJ852 K2", "3D"},
        {"Db2S_Vs_1CPaPa", "852 AQJ52 K52 Q2", "P"},
        {"Db2S_Vs_1CPaPa", "52 AQJ852 K52 Q2", "3H"},
        {"Db2S_Vs_1DPaPa", "AK5 K52 KJ52 Q52", "3N"},
        {"Db2S_Vs_1DPaPa", "AK5 K52 Q852 Q52", "P"},
        // Partner's cue bid: five diamonds before the four-card suits, the first four-card suit.
        {"Db2H_Vs_1HPaAny", "KJ52 - Q8652 K852", "3D"},
        {"Db2H_Vs_1HPaAny", "KJ52 52 Q52 K852", "3S"},
        {"Db2H_Vs_1HPaAny", "KJ5 K52 Q52 Q852", "3N"},
        {"Db2H_Vs_1HPaAny", "852 852 8652 852", "3D"},
        // Partner's jump in the other major: three hearts raise over 1S-P, four over 1S-2C.
        {"Db2S3H_Vs_1SPaAny", "852 K52 Q852 852", "4H"},
        {"Db2S3H_Vs_1S2CAny", "852 K52 Q852 852", "P"},
        {"Db2S3H_Vs_1S2CAny", "K52 K52 Q852 K52", "3N"},
        {"Db2S3H_Vs_1S2CAny", "852 K852 Q852 52", "4H"},
        {"Db2H_Vs_1SPaPa", "852 52 KQ8652 52", "3D"},
        {"Db2H_Vs_1SPaPa", "52 852 KQ8652 52", "P"},
        // After 2N: a singleton fails the notrump test; equal major points prefer spades.
        {"Db2N_Vs_1CPaPa", "AK5 KQJ852 5 K52", "3H"},
        {"Db2N_Vs_1CPaPa", "AK5 KQ52 Q52 852", "P"},
        {"Db2N_Vs_1CPaPa", "AK5 KQ52 K52 852", "3N"},
        {"Db2N_Vs_1CPaPa", "KQ8652 AJ8652 5 -", "3S"},
        {"Db2N_Vs_1CPaPa", "Q8 AKJ8652 5 652", "3H"},
        {"Db2N_Vs_1C2DPa", "K52 Q5 AQ9852 52", "P"},
        // After 3C or 3D: game with five and 15, notrump with the opening suit held.
        {"Db3C_Vs_1HPaPa", "AK5 52 K52 AQ852", "5C"},
        {"Db3C_Vs_1HPaPa", "AK5 K52 Q52 KJ52", "3N"},
        {"Db3C_Vs_1HPaPa", "AK5 52 KQ52 KJ52", "P"},
        {"Db3C_Vs_1HPaPa", "AK5 52 KQJ852 52", "3D"},
        {"Db3D_Vs_1SPaPa", "AK5 Q52 AJ52 KQ5", "5D"},
        {"Db3H_Vs_1SPaPa", "AK5 Q52 K852 852", "P"},
        {"Db3H_Vs_1SPaPa", "AK5 Q852 K52 852", "4H"},
        {"Db3H_Vs_1SPaPa", "AK5 Q52 KJ52 K52", "4H"},
        // Partner's double of the overcall: the better major, hearts on more points.
        {"1CDb_Vs_1DAny", "K52 K52 852 A852", "1S"},
        {"1CDb_Vs_1DAny", "K52 A52 852 K852", "1H"},
        {"1CDb_Vs_1DAny", "K52 AJ52 852 K52", "2H"},
        {"1CDb_Vs_1HAny", "K52 Q52 852 AJ52", "1N"},
        {"1CDb_Vs_1SAny", "K52 Q52 AJ852 K2", "2D"},
        {"1CDb_Vs_2DAny", "- - AK865432 QJ852", "2S"},
        {"1CDb_Vs_2DAny", "- K AK86543 QJ852", "2H"},
        {"1CDb_Vs_2HAny", "52 KQ852 52 AKJ5", "2S"},
        {"1CDb_Vs_2HAny", "5 KQ8652 52 AKJ5", "3D"},
        {"1CDb_Vs_2SAny", "KQ8652 5 52 AKJ5", "3D"},
        {"1CDb_Vs_2SAny", "KQ852 52 52 AKJ5", "3H"},
        {"1CRd_Vs_DbAny", "K52 Q5 852 AKJ52", "2C"},
        {"1CRd_Vs_DbAny", "K52 Q52 852 AKJ5", "P"},
        {"1CRd2C_Vs_Any", "K52 Q52 8652 AK5", "3C"},
        // Partner's bid: the raise by points, game by points or length, the clubs or notrump.
        {"1C2H_Vs_1DAny", "K52 Q52 A52 KQ52", "3H"},
        {"1C2H_Vs_1DAny", "K52 Q52 A52 AKQ2", "4H"},
        {"1C3H_Vs_2SAny", "K52 Q52 A52 KQ52", "P"},
        {"1C3H_Vs_2DAny", "K52 Q52 A52 KQ52", "4H"},
        {"1C3H_Vs_2SAny", "K5 Q852 A52 KQ52", "4H"},
        {"1C3D_Vs_2DAny", "K52 Q52 A52 KQ52", "5C"},
        {"1C3D_Vs_2DAny", "K52 Q52 A852 KQ5", "3N"},
        {"1C2D_Vs_1DAny", "K852 K852 5 A852", "2S"},
        {"1C2D_Vs_1DAny", "K52 K52 52 AJ852", "2N"},
        {"1C2D_Vs_1DAny", "K52 K52 K52 AJ52", "3N"},
        {"1C2H_Vs_1HAny", "K52 52 AJ52 AJ52", "3D"},
        {"1C2S_Vs_1SAny", "52 K52 AJ52 AJ52", "3D"},
        {"1C2S_Vs_1SAny", "52 KQ852 AJ5 AJ5", "3H"},
    };
    // One auction for each rule, the first of its routed pairs that yields one. A pair without an
    // auction leaves the place open for the next.
    std::map<std::string, std::string> auctionOf;
    for (const Routed& r : AllRoutedPairs()) {
        if (auctionOf.count(r.rule) != 0)
            continue;
        // Both arms have to be of the same optional type, hence the explicit wrapping of the fixed
        // auction.
        const auto calls = r.opposing == 0 ? std::optional<std::string>(AnyLineAuctions()[0])
                                           : AuctionGiving(r.own, r.opposing);
        if (calls)
            auctionOf[r.rule] = *calls;
    }
    const auto rubber = RubberOf(false, false);
    for (const Case& c : cases) {
        const std::string rule = std::string("RateLine_") + c.rule;
        const BridgeHand hand = SuitsHand(c.hand);
        ASSERT_EQ(hand.CountCards(), 13) << rule << " " << c.hand;
        // A rule that got no auction stops the test here, before the subscript below could quietly
        // add an empty one.
        ASSERT_EQ(auctionOf.count(rule), 1u) << rule;
        // Starts at 1 so that the 0 expected further down shows that the run really wrote to it.
        u8 noTrim = 1;
        const int marked = RunRuleAlone(rule, hand, AuctionOf('N', auctionOf[rule]), *rubber, noTrim);
        // A negative result means there is no marked call to name.
        ASSERT_GE(marked, 0) << rule << " " << c.hand;
        EXPECT_EQ(CallCodeName(marked), c.expected) << rule << " " << c.hand;
        EXPECT_EQ(noTrim, 0) << rule;
    }
    EXPECT_TRUE(log.Take().empty());
}

// For each rule the pairs the routing sends it beside the pairs its lines make, printed: a
// written pair the routing leaves out comes from no legal auction, and every routed pair is a
// real auction that reaches the rule through the driver.
TEST(BridgeRulesDoublerAndOpener, RoutedPairsBesideTheWrittenLines)
{
    BridgeAssertLog log;
    std::map<std::string, std::set<std::pair<u32, u32>>> routed;
    for (const Routed& r : AllRoutedPairs())
        routed[r.rule].insert({r.own, r.opposing});
    int writtenOnly = 0;
    int routedOnly = 0;
    for (const Written& w : kWritten) {
        const std::string rule = RuleName(w);
        // The subscript creates an empty set for a rule that nothing routes to, and the next line
        // then reports it.
        const auto& pairs = routed[rule];
        EXPECT_FALSE(pairs.empty()) << rule;
        std::set<std::pair<u32, u32>> written;
        for (const std::string& own : Words(w.own)) {
            // For a rule chosen by the own line alone the opposing lines of the row do not count,
            // and the pair with 0 stands for them all.
            if (pairs.count({LineNamed(own), 0}) != 0) {
                written.insert({LineNamed(own), 0});
                continue;
            }
            // Own and opposing lines are crossed without regard to what fits. Db2H_Vs_1CPaPa makes
            // four pairs this way, among them Db2H with 1CPaPaPa, which no auction can produce.
            for (const std::string& opposing : Words(w.opposing))
                written.insert({LineNamed(own), LineNamed(opposing)});
        }
        std::string text = rule + ":";
        for (const auto& pair : pairs)
            if (written.count(pair) == 0) {
                // A plus is routed but not written. That is no failure, just a line in the report;
                // the loop at the end still checks that the pair reaches its rule.
                text += " +" + BridgeLineText(pair.first) + "/" + BridgeLineText(pair.second);
                ++routedOnly;
            }
        for (const auto& pair : written)
            if (pairs.count(pair) == 0) {
                text += " -" + BridgeLineText(pair.first) + "/" + BridgeLineText(pair.second);
                ++writtenOnly;
                // A minus is written but not routed, and it is accepted only if no legal auction
                // gives the pair. This is what catches a route that has gone missing.
                EXPECT_FALSE(AuctionGiving(pair.first, pair.second))
                    << rule << " leaves out " << BridgeLineText(pair.first) << "/" << BridgeLineText(pair.second);
            }
        std::cout << text << " (" << pairs.size() << " routed)\n";
    }
    std::cout << "written pairs not routed " << writtenOnly << ", routed pairs not written " << routedOnly << "\n";
    const auto rubber = RubberOf(false, false);
    const BridgeHand hand = SuitsHand("K432 Q32 J32 432");
    BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
    for (const Routed& r : AllRoutedPairs()) {
        const std::vector<std::string> auctions =
            r.opposing == 0 ? AnyLineAuctions() : std::vector<std::string>{AuctionGiving(r.own, r.opposing).value_or("")};
        for (const std::string& calls : auctions) {
            // A routed pair without an auction was turned into an empty text above and fails here,
            // with the pair named.
            ASSERT_FALSE(calls.empty()) << r.rule << " " << BridgeLineText(r.own) << "/" << BridgeLineText(r.opposing);
            const BridgeAuction auction = AuctionOf('N', calls);
            FilledSituation filled(hand, auction, *rubber);
            // The opposing line is not compared: AuctionGiving has already done so for the pairs
            // it built, and for a rule chosen by the own line there is no single one to expect.
            EXPECT_EQ(filled.situation.m_uLineCode, r.own) << calls;
            RuleWatcher rules;
            player.ChooseCall(hand, auction, *rubber, player);
            ASSERT_FALSE(RuleWatcher::Callees().empty()) << calls;
            EXPECT_EQ(RuleWatcher::Callees().back(), r.rule) << calls;
        }
    }
    EXPECT_TRUE(log.Take().empty());
}

// Every routed pair of the rules kWritten[first, last) bid with random hands: the rule named
// by the route observer marks one call, the call chosen is legal and nothing asserts; each rule
// marks more than one call, and a rule that bids in every clause never marks Pass.
void ReplayRules(std::size_t first, std::size_t last, u32 seed)
{
    BridgeAssertLog log;
    // Each test hands in its own fixed seed, so the same build meets the same hands on every run
    // and a failure can be repeated.
    std::mt19937 random(seed);
    BridgeSAYCPlayerAI player(BridgePlayerAIStrength(BridgePlayerAIStrength::ADVANCED));
    std::set<std::string> names;
    // The row at last is not included.
    for (std::size_t i = first; i < last; ++i)
        names.insert(RuleName(kWritten[i]));
    std::map<std::string, std::vector<std::string>> auctions;
    for (const Routed& r : AllRoutedPairs()) {
        if (names.count(r.rule) == 0)
            continue;
        if (r.opposing == 0) {
            for (const std::string& calls : AnyLineAuctions())
                auctions[r.rule].push_back(calls);
        } else if (const auto calls = AuctionGiving(r.own, r.opposing)) {
            auctions[r.rule].push_back(*calls);
        }
    }
    // Every rule of the range must have at least one auction. The subscript with front() near the
    // end relies on this.
    ASSERT_EQ(auctions.size(), last - first);
    std::map<std::string, std::set<int>> marked;
    for (const auto& [rule, texts] : auctions) {
        // 2,000 hands a rule spread over its pairs, and at least 20 a pair.
        const std::size_t hands = std::max<std::size_t>(20, 2000 / texts.size() + 1);
        // A rule with three auctions gets 667 hands for each, 2,001 in all. The floor of 20 takes
        // effect from 106 auctions on, where the division would give 19 or fewer.
        for (const std::string& text : texts) {
            const BridgeAuction auction = AuctionOf('N', text);
            for (std::size_t n = 0; n < hands; ++n) {
                // New watchers for each hand, so that the single mark counted below belongs to
                // this call and not to earlier ones.
                RuleWatcher rules;
                MarkWatcher marks;
                const BridgeCall chosen = player.ChooseCall(RandomHand(random), auction, RandomRubber(random), player);
                ASSERT_FALSE(RuleWatcher::Callees().empty()) << text;
                ASSERT_EQ(RuleWatcher::Callees().back(), rule) << text;
                ASSERT_EQ(MarkWatcher::Marked().size(), 1u) << text;
                ASSERT_EQ(MarkWatcher::NoTrim(), 0) << text;
                marked[rule].insert(MarkWatcher::Marked()[0]);
                // It is the chosen call that must be legal, not the marked one: a rule may mark 3D
                // when the opponents are already at 4C, and the driver then passes.
                EXPECT_TRUE(auction.IsCallLegal(chosen)) << text;
            }
        }
    }
    // The checks above would also be met by a rule that marks the same call whatever the hand; two
    // different calls over some 2,000 hands rule that out.
    for (const auto& [rule, calls] : marked)
        EXPECT_GE(calls.size(), 2u) << rule;
    for (std::size_t i = first; i < last; ++i) {
        if (!kWritten[i].bidsAlways)
            continue;
        const std::string rule = RuleName(kWritten[i]);
        // One auction is enough here, because it is the hands that are varied to reach the
        // different clauses.
        const BridgeAuction auction = AuctionOf('N', auctions[rule].front());
        int passes = 0;
        for (int n = 0; n < 10000; ++n) {
            u8 noTrim = 0;
            const int call = RunRuleAlone(rule, RandomHand(random), auction, RandomRubber(random), noTrim);
            ASSERT_GE(call, 0) << rule;
            // Counted rather than stopped at the first, so that a failure shows how many of the
            // 10,000 hands passed.
            passes += call == CALLCODE_PASS ? 1 : 0;
        }
        EXPECT_EQ(passes, 0) << rule;
    }
    EXPECT_TRUE(log.Take().empty());
}

// kWritten holds the 43 rules after a two-level major answer, the 28 after 2N or a three-level
// answer and the 39 of the 1C opener, in that order.
TEST(BridgeRulesDoublerAndOpener, EveryPairAfterAMajorAnswerReplays) { ReplayRules(0, 43, 1121); }
// The three ranges meet without gap or overlap, 0 to 43, 43 to 71 and 71 to 110, so a border moved
// in one test has to move in its neighbour too.
TEST(BridgeRulesDoublerAndOpener, EveryPairAfter2NOrAThreeLevelAnswerReplays) { ReplayRules(43, 71, 1122); }
TEST(BridgeRulesDoublerAndOpener, EveryPairAfterThe1COpeningReplays)
{
    // These checks pin the bare indexes used by all three tests. The size comes first, which makes
    // the two lookups valid; a row inserted before either border changes the name found there and
    // stops the test.
    ASSERT_EQ(std::size(kWritten), 110u);
    ASSERT_EQ(std::string(kWritten[43].rule), "Db2N_Vs_1CPaPa");
    ASSERT_EQ(std::string(kWritten[71].rule), "1CDb_Vs_1DAny");
    ReplayRules(71, 110, 1123);
}

}  // namespace
