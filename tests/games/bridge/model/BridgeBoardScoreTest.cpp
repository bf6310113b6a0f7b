// Board scoring: duplicate scores, the match point scale at the edges of its bands, and the
// sixteen-board cycle of dealers and vulnerability.
#include "games/bridge/BridgeTestSupport.h"

#include "BridgeRubberTestSupport.h"
#include "games/bridge/model/BridgeRubberVariants.h"

namespace {

// Each row is scored on its own, with tricks counted out of all thirteen, not from the seventh up.
// 2S doubled making 8 nonvulnerable gives 470: 120 for the doubled tricks, 300 for the game they
// now make and 50 for the doubled contract. 7N redoubled with no trick is thirteen down, 7600 when
// vulnerable.
TEST(BridgeBoardScore, ContractsScoreAsOnTheTravellers)
{
    struct Case {
        const char* contract;
        i16 tricks;
        bool vulnerable;
        i32 score;
    } cases[] = {
        {"1N", 7, false, 90},     {"2S", 8, false, 110},    {"2C", 8, false, 90},     {"3N", 9, false, 400},
        {"3N", 9, true, 600},     {"4H", 10, false, 420},   {"4H", 10, true, 620},    {"4H", 11, false, 450},
        {"5C", 11, false, 400},   {"6S", 12, false, 980},   {"6S", 12, true, 1430},   {"6N", 12, false, 990},
        {"6N", 12, true, 1440},   {"7N", 13, false, 1520},  {"7N", 13, true, 2220},   {"7S", 13, true, 2210},
        {"2SX", 8, false, 470},   {"2SX", 8, true, 670},    {"1NX", 7, false, 180},   {"1NX", 8, true, 380},
        {"1CXX", 7, false, 230},  {"1CXX", 8, true, 630},   {"7NXX", 13, true, 2980}, {"4SX", 7, false, -500},
        {"4SX", 7, true, -800},   {"3N", 8, true, -100},    {"7NXX", 0, true, -7600},
    };
    // Collects the texts of failed assertions; Take returns them and empties the log, so each
    // check sees only what came after the last one.
    BridgeAssertLog log;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.contract) + " tricks " + std::to_string(c.tricks) + (c.vulnerable ? " vul" : ""));
        EXPECT_EQ(GetBoardScore(C(c.contract), c.tricks, c.vulnerable), c.score);
    }
    EXPECT_TRUE(log.Take().empty());
}

TEST(BridgeBoardScore, ImpsAtBothEdgesOfEveryBand)
{
    const i32 lowest[25] = {0,   20,  50,  90,   130,  170,  220,  270,  320,  370,  430,  500, 600,
                            750, 900, 1100, 1300, 1500, 1750, 2000, 2250, 2500, 3000, 3500, 4000};
    BridgeAssertLog log;
    for (i32 imps = 0; imps <= 24; ++imps) {
        // Scores move in tens, so a band ends 10 below the next one's start: 1 IMP covers 20 to
        // 40. The last band has no successor and is tried up to 7600.
        const i32 highest = imps < 24 ? lowest[imps + 1] - 10 : 7600;
        for (i32 difference : {lowest[imps], highest}) {
            SCOPED_TRACE(difference);
            // Only the difference may count, so both calls shift it by a base score; the second
            // turns it round and must give the negative.
            EXPECT_EQ(GetIMPs(difference + 110, 110), imps);
            EXPECT_EQ(GetIMPs(-300, -300 + difference), -imps);
        }
    }
    EXPECT_EQ(GetIMPs(420, 0), 9);
    EXPECT_EQ(GetIMPs(0, 430), -10);
    EXPECT_TRUE(log.Take().empty());
    // 45 is no multiple of ten. Only the report is checked, not the result.
    GetIMPs(45, 0);
    EXPECT_EQ(log.Take(), std::vector<std::string>{"(nScoreCheck % 10) == 0"});
}

TEST(BridgeBoardScore, BoardsCycleEverySixteen)
{
    // Dealer and vulnerability of boards 1 .. 16: "-" none, "N" North-South, "E" East-West, "B" both.
    const BridgeSeat* dealers[4] = {&BridgeSeat::North, &BridgeSeat::East, &BridgeSeat::South, &BridgeSeat::West};
    const char* vulnerable = "-NEBNEB-EB-NB-NE";
    BridgeAssertLog log;
    // Two full cycles, so the wrap is covered: board 17 gives index 0 again, North dealing and
    // nobody vulnerable.
    for (i16 board = 1; board <= 32; ++board) {
        SCOPED_TRACE(board);
        EXPECT_EQ(GetBoardDealer(board), *dealers[(board - 1) % 4]);
        const char v = vulnerable[(board - 1) % 16];
        EXPECT_EQ(IsBoardVulnerable(board, NS), v == 'N' || v == 'B');
        EXPECT_EQ(IsBoardVulnerable(board, EW), v == 'E' || v == 'B');
    }
    EXPECT_EQ(GetBoardDealer(5), BridgeSeat::North);
    EXPECT_TRUE(log.Take().empty());
    // Numbers start at 1. Board 0 is reported and still answered, as not vulnerable.
    EXPECT_FALSE(IsBoardVulnerable(0, NS));
    EXPECT_EQ(log.Take(), std::vector<std::string>{"shBoardNumber >= 1"});
}

}  // namespace
