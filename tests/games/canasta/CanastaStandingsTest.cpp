// The score box and the standings: the first meld's progress, the nine rows of a scored hand and
// the title at the end of a hand and of the game.
#include "CanastaTestSupport.h"
#include "base/MessageTexts.h"
#include "games/canasta/CanastaStandings.h"

#include <cstdlib>
#include <string>

namespace {

// Checks what the players read about the score: the text of the score box, the nine standings rows
// and the title above them. The box test loads its wording from the strings file first. The rows
// test scores a real hand and then requires the rows to add up to the record's new totals.
TEST_F(CanastaTest, TheScoreBoxShowsTheFirstMeldsProgressOverItsMinimum)
{
    const char* source = std::getenv("ZELBO_SOURCE_DIR");
    // Without the source directory the strings cannot be loaded, so the test stops here.
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(LoadStringsFromFile((std::string(source) + "/assets/strings.txt").c_str()));
    R().score[0] = 1200;
    R().initialMeldMinimum[0] = 50;
    Meld(0, KING, "KC KD KH");
    EXPECT_EQ(FormatCanastaScoreBox(*state, 0), "Score 1200\nMeld 30/50");
    R().hasInitialMeld[0] = 1;
    // The melds are now worth 90, yet the box stays at 50/50 once the initial meld is made.
    Meld(0, ACEHIGH, "AC AD AH");
    EXPECT_EQ(FormatCanastaScoreBox(*state, 0), "Score 1200\nMeld 50/50");
    R().score[1] = -40;
    R().initialMeldMinimum[1] = 15;
    EXPECT_EQ(FormatCanastaScoreBox(*state, 1), "Score -40\nMeld 0/15");
}

TEST_F(CanastaTest, TheStandingsRowsOfAScoredHandAddUpToTheNewScore)
{
    state->StartNewHand();
    R().score[0] = 2000;
    R().score[1] = 700;
    R().hasInitialMeld[0] = 1;
    Meld(0, KING, "KC KC KD KD KH KH KS");
    Meld(0, 3, "3D 3H");
    Meld(1, 3, "3D 3H 3H");
    // This meld gives 5 + 5 + 20 = 30, while 6C, JoC and 6D cost 60.
    Meld(1, SEVEN, "7C 7D 2S");
    Hand(0, "");
    Hand(2, "5D");
    Hand(1, "6C JoC");
    Hand(3, "6D");
    const int before[2] = {2000, 700};
    state->ScoreHand();
    // Read after ScoreHand, yet row 7 must still show the total from before the hand.
    const std::array<int, 9> us = GetCanastaStandingsRows(*state, 0);
    const std::array<int, 9> them = GetCanastaStandingsRows(*state, 1);
    EXPECT_EQ(us, (std::array<int, 9>{70, -5, 0, 500, 200, 200, 965, 2000, 2965}));
    EXPECT_EQ(them, (std::array<int, 9>{30, -60, 0, 0, -300, 0, -330, 700, 370}));
    for (int p = 0; p < 2; ++p) {
        const auto& rows = p == 0 ? us : them;
        EXPECT_EQ(rows[0] + rows[1] + rows[2] + rows[3] + rows[4] + rows[5], rows[6]);
        EXPECT_EQ(rows[7], before[p]);
        EXPECT_EQ(rows[8], R().score[p]);
    }
}

TEST_F(CanastaTest, TheStandingsTitleNamesTheHandTheTieOrTheWinningSide)
{
    const struct {
        int us, them;
        i32 title;
    } cases[] = {{4990, 3000, CANASTA_TEXT_STANDINGS},
                 {5010, 5010, CANASTA_TEXT_GAME_TIED},
                 {5200, 4100, CANASTA_TEXT_WE_WON},
                 {5200, 5300, CANASTA_TEXT_THEY_WON}};
    // When both sides are past the end, the higher score decides, as 5200 against 5300 shows.
    for (const auto& c : cases) {
        R().score[0] = c.us;
        R().score[1] = c.them;
        EXPECT_EQ(GetCanastaStandingsTitle(*state), c.title) << c.us << " " << c.them;
    }
}

}  // namespace
