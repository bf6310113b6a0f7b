// The score board's status line: who made trump while the hand is played, and at its end
// whether the makers made it, marched or were euchred, by partnership and for a lone hand.
#include "EuchreTableSupport.h"

#include "games/euchre/EuchreBoards.h"
#include "support/TableTextFit.h"
#include "support/TextFit.h"
#include "veklib/vekText.h"

#include <algorithm>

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
        {2, false, 5, 2, "Euchred: South-North"},
        {1, false, 5, 0, "Euchred: West-East"},
        {0, false, 5, 3, "South-North made it"},
        {2, false, 5, 4, "South-North made it"},
        {1, false, 5, 5, "West-East marched"},
        {1, true, 5, 5, "West marched alone"},
        {2, true, 5, 2, "Euchred: North alone"},
        {0, true, 5, 3, "South made it alone"},
        {3, true, 5, 4, "East made it alone"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EuchreMakerStatus(c.maker, c.alone, c.played, c.makers), c.status)
            << "maker " << c.maker << (c.alone ? " alone" : "") << ", " << c.makers << " of " << c.played;
    // Each status, the longest of every seat and partnership, fits the board's line inside its rule.
    EuchreScoreBoard& board = euchreDisplay->scoreBoard;
    ASSERT_TRUE(PlayUntil([&] { return board.board->IsVisible() && Idle(); }, 20000));
    const Rect frame = board.board->GetRect();
    const Rect inside{frame.left + 8, frame.top + 8, frame.right - 8, frame.bottom - 8};
    std::vector<std::string> failures;
    for (int maker = 0; maker < 4; ++maker)
        for (bool alone : {false, true})
            for (int played : {0, 5})
                for (int makers : {0, 3, 5}) {
                    const std::string status = EuchreMakerStatus(maker, alone, played, makers);
                    const std::vector<std::string> more = TextOverflow(board.maker, status, inside, "status");
                    failures.insert(failures.end(), more.begin(), more.end());
                }
    EXPECT_EQ(failures, std::vector<std::string>{});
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
            const char* word = makers == 5 ? "marched" : makers >= 3 ? "made it" : "Euchred";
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

// While the standings (or at the game's end the win dialog) wait for their OK, the board's
// status line, how the hand ended, is not under them: the player reads it whole.
TEST_F(EuchreTableStatus, WhileTheStandingsShowTheStatusLineReadsWhole)
{
    Enter(0);
    int hands = 0;
    bool waiting = false;
    auto done = [&] {
        vekDialogBox* const open[2] = {StandingsOpen() ? euchreDisplay->standings : nullptr,
                                       WinOpen() ? euchreDisplay->winDialog : nullptr};
        if (!open[0] && !open[1]) {
            waiting = false;
            return false;
        }
        if (waiting)
            return false;
        waiting = true;
        ++hands;
        vekText* status = euchreDisplay->scoreBoard.maker;
        EXPECT_TRUE(status->IsVisible()) << "hand " << hands;
        std::vector<std::string> found;
        Rect ink = textfit::CheckText(status, &found);
        EXPECT_EQ(found, std::vector<std::string>{}) << "hand " << hands;
        ink = OffsetRect(ink, status->GetPlane()->GetX(), status->GetPlane()->GetY());
        for (vekDialogBox* dialog : open)
            if (dialog) {
                const Rect box{dialog->GetX(), dialog->GetY(), dialog->GetX() + dialog->GetWidth(),
                               dialog->GetY() + dialog->GetHeight()};
                EXPECT_FALSE(textfit::Overlap(ink, box)) << "\"" << status->GetText() << "\" at " << RectText(ink)
                                                         << " under the dialog at " << RectText(box);
            }
        if (hands == 1) {
            Tick();
            EXPECT_TRUE(WriteFrame("euchre_standings_status", 2));
        }
        return hands >= 3;
    };
    EXPECT_TRUE(PlayUntil(done, 150000)) << hands << " hands ended";
}

// The partnerships' score box at the top left: every two names and a two-digit score inside its
// gold rule with a margin; a picture with the longest names.
TEST_F(EuchreTableStatus, TheScoreBoxKeepsItsNamesAndScoresInsideItsRule)
{
    Enter(0);
    ASSERT_TRUE(RunUntil([] { return euchreDisplay->scoreDisplay.GetPanel()->IsVisible() && Idle(); }, 3000));
    const EuchreScoreDisplay& box = euchreDisplay->scoreDisplay;
    vekText* const names[2] = {box.GetNames(0), box.GetNames(1)};
    vekText* const scores[2] = {box.GetScore(0), box.GetScore(1)};
    EXPECT_EQ(TeamScoreBoxOverflow(names, scores, {"10", "-4"}), std::vector<std::string>{});
    const std::vector<std::string> all = PlayerNames();
    const std::string longest = *std::max_element(
        all.begin(), all.end(), [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
    shell->SetTwoLineNameTagText(longest.c_str(), longest.c_str(), names[1]);
    scores[1]->SetText("10");
    Window()->UpdateAll();
    EXPECT_TRUE(WriteFrame("euchre_score_box_longest"));
}

}  // namespace
