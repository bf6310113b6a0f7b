// A replay from the first trick played the way a player plays it: every button and box answered
// by a click, the replayed hand run through the room, the table drawn again where each box was.
#include "HeartsTableSupport.h"

#include "base/MessageTexts.h"

namespace {

class HeartsTableReplay : public HeartsTable {};

TEST_F(HeartsTableReplay, TheQuestionToPassAgainAndTheQuitBoxAnswerClicksAndLeaveTheTableDrawn)
{
    Enter(0);
    ASSERT_TRUE(PlayUntil([] { return StandingsOpen(); }, 20000, false));
    ASSERT_NE(heartsState->GetPassDirection(), HEARTS_PASS_HOLD);
    HeartsStandingsDialog* standings = heartsDisplay->standingsDialog;
    HeartsReviewTricksDialog* review = heartsDisplay->reviewDialog;
    const HeartsStateRecord before = Record();

    for (const bool passAgain : {true, false}) {
        SCOPED_TRACE(passAgain ? "pass again" : "keep the passes");
        Click(standings->GetButton(kStandingsReview));
        ASSERT_TRUE(review->IsOpen());
        ASSERT_EQ(review->GetBrowseTrick(), 1);
        recordedBoxes.clear();
        ClickInNextBox(passAgain ? 0 : 1);
        Click(review->GetButton(kReviewReplay));
        EXPECT_EQ(clickedBoxText, GetText(3100313));
        EXPECT_TRUE(recordedBoxes.empty()) << "the click answered the question";
        ASSERT_TRUE(heartsRoom->IsReplaying());
        Tick();
        EXPECT_TRUE(RepaintCoversTheWindow()) << "the question would stay on the replay's table";
        EXPECT_TRUE(WriteFrame(passAgain ? "hearts-replay-pass-again" : "hearts-replay-keep-passes"));
        if (passAgain) {
            EXPECT_EQ(heartsState->GetNextPasser(), 0);
        } else {
            EXPECT_EQ(heartsState->GetNextPasser(), -1);
            EXPECT_EQ(Record().trickNumber, 1);
        }

        if (passAgain) {
            // South passes again and plays the hand to its end; the replay's standings close it.
            ASSERT_TRUE(PlayUntil([] { return heartsDisplay->replayStandingsDialog->IsOpen(); }, 20000, false));
            Click(heartsDisplay->replayStandingsDialog->GetButton(kStandingsOk));
        } else {
            ASSERT_TRUE(PlayUntil([] { return Record().trickNumber >= 3 && SouthToAct(); }, 20000, false));
            // The Quit box during the replay: No keeps the table, which is drawn again.
            ClickInNextBox(1);
            EXPECT_FALSE(m_shell->Quit(false));
            Tick();
            EXPECT_TRUE(RepaintCoversTheWindow());
            ClickInNextBox(0);
            Click(heartsDisplay->stopReplayButton);
            EXPECT_EQ(clickedBoxText, GetText(3100311));
        }
        EXPECT_FALSE(heartsRoom->IsReplaying());
        EXPECT_EQ(std::memcmp(&before, &Record(), sizeof before), 0);
        ASSERT_TRUE(standings->IsOpen());
        ASSERT_TRUE(review->IsOpen());
        EXPECT_EQ(review->GetBrowseTrick(), 1);
        Click(review->GetButton(kReviewOk));
        EXPECT_FALSE(review->IsOpen());
    }

    // After the replays the Quit box still answers: No stays, Yes leaves.
    ClickInNextBox(1);
    EXPECT_FALSE(m_shell->Quit(false));
    Tick();
    EXPECT_TRUE(RepaintCoversTheWindow());
    EXPECT_TRUE(standings->IsOpen());
    ClickInNextBox(0);
    EXPECT_TRUE(m_shell->Quit(false));
    EXPECT_EQ(clickedBoxText, FormatTableText(m_shell->GetQuitMessage(), {GetText(3100001)}));
}

}  // namespace
