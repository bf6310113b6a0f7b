// A replay from the first trick played the way a player plays it: every button and box answered
// by a click, the replayed hand run through the room, the table drawn again where each box was.
#include "SpadesRoomTestSupport.h"

#include "card/TableText.h"
#include "base/MessageTexts.h"

namespace {

class SpadesRoomReplayTest : public SpadesRoomTest {};

TEST_F(SpadesRoomReplayTest, TheQuestionToBidAgainAndTheQuitBoxAnswerClicksAndLeaveTheTableDrawn)
{
    MakeSpadesShell();
    EnterSpades();
    ASSERT_TRUE(PlayHand());
    const std::vector<u8> real = RecordBytes(R());

    for (const bool rebid : {true, false}) {
        SCOPED_TRACE(rebid ? "bid again" : "keep the bids");
        Click(Standings(1).GetReviewButton());
        ASSERT_TRUE(Review().IsOpen());
        ASSERT_EQ(Review().GetBrowseTrick(), 1);
        recordedBoxes.clear();
        ClickInNextBox(rebid ? 0 : 1);
        Click(Review().GetButton(4));
        EXPECT_EQ(clickedBoxText, GetText(3100312));
        EXPECT_TRUE(recordedBoxes.empty()) << "the click answered the question";
        ASSERT_TRUE(spadesRoom->IsReplaying());
        Tick();
        EXPECT_TRUE(RepaintCoversTheWindow()) << "the question would stay on the replay's table";
        for (i32 seat = 0; seat < SPADES_NUM_PLAYERS; ++seat)
            EXPECT_EQ(R().players[seat].bid == -1, rebid) << seat;

        if (rebid) {
            // South bids again and plays the hand to its end; the replay's standings close it.
            ASSERT_TRUE(PlayHand());
            ASSERT_TRUE(Standings(2).IsOpen());
            EXPECT_TRUE(WriteFrame("spades-replay-standings-clicked"));
            Click(Standings(2).GetOkButton());
        } else {
            ASSERT_EQ(WaitForHuman(), Turn::Play);
            ASSERT_TRUE(PlayFirstLegalCard());
            ASSERT_EQ(WaitForHuman(), Turn::Play);
            // The Quit box during the replay: No keeps the table, which is drawn again.
            ClickInNextBox(1);
            EXPECT_FALSE(m_shell->Quit(false));
            Tick();
            EXPECT_TRUE(RepaintCoversTheWindow());
            ClickInNextBox(0);
            Click(spadesDisplay->GetStopReplayButton());
            EXPECT_EQ(clickedBoxText, GetText(3100311));
        }
        EXPECT_FALSE(spadesRoom->IsReplaying());
        EXPECT_EQ(RecordBytes(R()), real);
        ASSERT_TRUE(Standings(1).IsOpen());
        ASSERT_TRUE(Review().IsOpen());
        EXPECT_EQ(Review().GetBrowseTrick(), 1);
        Click(Review().GetButton(1));
        EXPECT_FALSE(Review().IsOpen());
    }

    // After the replays the Quit box still answers: No stays, Yes leaves.
    ClickInNextBox(1);
    EXPECT_FALSE(m_shell->Quit(false));
    Tick();
    EXPECT_TRUE(RepaintCoversTheWindow());
    EXPECT_TRUE(Standings(1).IsOpen());
    ClickInNextBox(0);
    EXPECT_TRUE(m_shell->Quit(false));
    EXPECT_EQ(clickedBoxText, FormatTableText(m_shell->GetQuitMessage(), {GetText(3100001)}));
}

}  // namespace
