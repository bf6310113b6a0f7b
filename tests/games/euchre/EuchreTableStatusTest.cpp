// The score board's status line: who made trump while the hand is played, and at its end
// whether the makers made it, marched or were euchred, by partnership and for a lone hand.
#include "EuchreTableSupport.h"

#include "games/euchre/EuchreBoards.h"
#include "veklib/vekText.h"

namespace {

class EuchreTableStatus : public EuchreRoomTable {};

TEST_F(EuchreTableStatus, TheBoardSaysWhoMadeTrumpThenHowTheHandEnded)
{
    Enter(0);
    struct Case {
        int maker;
        bool alone;
        int played, makers;
        const char* status;
    };
    const Case cases[] = {
        {0, false, 0, 0, "South-North made trump"},
        {3, false, 4, 3, "West-East made trump"},
        {3, true, 2, 2, "East goes alone"},
        {2, false, 5, 2, "South-North were euchred"},
        {1, false, 5, 0, "West-East were euchred"},
        {0, false, 5, 3, "South-North made it"},
        {2, false, 5, 4, "South-North made it"},
        {1, false, 5, 5, "West-East marched"},
        {1, true, 5, 5, "West marched alone"},
        {2, true, 5, 2, "North was euchred alone"},
        {0, true, 5, 3, "South made it alone"},
        {3, true, 5, 4, "East made it alone"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EuchreMakerStatus(c.maker, c.alone, c.played, c.makers), c.status)
            << "maker " << c.maker << (c.alone ? " alone" : "") << ", " << c.makers << " of " << c.played;
}

// At the table: whenever the board shows after the fifth trick, it tells the hand's real end.
TEST_F(EuchreTableStatus, AtTheEndOfEachHandTheBoardTellsItsOutcome)
{
    Enter(0);
    int ends = 0;
    bool counted = false, pictured = false;
    auto done = [&] {
        const EuchreGame& game = *euchreGame;
        const EuchreScoreBoard& board = euchreDisplay->scoreBoard;
        if (game.trick.tricksPlayed < 5)
            counted = false;
        if (!counted && game.trick.tricksPlayed == 5 && game.maker >= 0 && board.maker && board.maker->IsVisible() &&
            Idle()) {
            counted = true;
            ++ends;
            const int makers = game.TeamTricks(game.maker);
            const std::string shown = board.maker->GetText();
            const char* word = makers == 5 ? "marched" : makers >= 3 ? "made it" : "euchred";
            EXPECT_NE(shown.find(word), std::string::npos) << shown << " with " << makers << " tricks";
            if (!pictured && makers < 3) {
                pictured = true;
                EXPECT_TRUE(WriteFrame("euchre_makers_euchred"));
            }
        }
        return ends >= 3 && pictured;
    };
    EXPECT_TRUE(PlayUntil(done, 150000)) << ends << " hands ended, a euchre pictured: " << pictured;
}

}  // namespace
