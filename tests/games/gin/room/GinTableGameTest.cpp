// A match from the games menu, South's part played through the table: every hand ends with the
// score sheet, the status panel shows the match, the player file counts the hands.
#include "GinRoomTestSupport.h"

#include "base/MessageTexts.h"
#include "games/gin/GinResources.h"
#include "support/OwnHandCoverage.h"
#include "veklib/vekText.h"

#include <set>

namespace {

// Every index of South's hand shows, whatever the table shows over it.
void ExpectSouthsHandShown(const std::string& when)
{
    std::vector<vekFeature*> hand;
    for (const GinCard* card : ginDisplay->SouthOrder())
        hand.push_back(ginDisplay->View(card));
    ExpectOwnHandShown(when, hand);
}

}  // namespace

TEST_F(GinRoomTest, AMatchPlaysFromTheGamesMenuWithTheScoreSheetAfterEveryHand)
{
    GinGameSettings options = GinGameSettings::Defaults();
    options.matchKind = GIN_MATCH_GAMES;
    options.games = 3;
    MakeShell(options);
    EnterGin();
    ASSERT_TRUE(RunUntil([] { return SouthToMove() || (Idle() && T().CurrentSeat() == 1); }));
    EXPECT_TRUE(WriteFrame("gin-deal"));
    Moves moves;
    std::set<int> phasesLookedAt;
    int sheets = 0, offers = 0;
    for (int step = 0; step < 200000 && sheets < 6; ++step) {
        if (SheetOpen()) {
            ++sheets;
            EXPECT_EQ(StoredOptions().handsPlayed, sheets - 1) << "the statistics count each hand after its sheet";
            if (sheets == 1) {
                EXPECT_TRUE(WriteFrame("gin-score-sheet"));
            }
            Click(ginDisplay->ScoreSheet()->GetOkButton());
            Tick();
            continue;
        }
        if (SouthToMove()) {
            if (phasesLookedAt.insert(T().Phase()).second)
                ExpectSouthsHandShown("South to move in phase " + std::to_string(T().Phase()));
            if (T().Phase() == GIN_PHASE_FIRST_MOVE && offers++ == 0) {
                EXPECT_TRUE(WriteFrame("gin-first-move-offer"));
            }
            const int knocks = moves.knocks;
            SouthMoves(moves);
            if (moves.knocks > knocks) {
                EXPECT_TRUE(WriteFrame("gin-knock"));
            }
        }
        Tick();
    }
    EXPECT_EQ(sheets, 6);
    EXPECT_GE(phasesLookedAt.size(), 2u) << "the first move's offer and a draw";
    EXPECT_GT(moves.stockClicks, 0);
    EXPECT_GT(moves.drops, 0);
    EXPECT_GT(moves.rightClicks, 0);
    EXPECT_GE(StoredOptions().handsPlayed, 5);
    EXPECT_TRUE(ginDisplay->ScoreSheet() != nullptr);
}
