// A replay from the review of tricks on the real room: from the fifth trick at once, from the
// first after the question (bidding again), the save command greyed all through it, nothing of it
// counted, and its own score sheet whose OK brings back the real hand byte for byte, the real
// sheet and the review at the trick it replayed from.
#include "SkatRoomSupport.h"

#include "games/skat/SkatReviewResources.h"
#include "games/skat/SkatReviewTricksDialog.h"
#include "games/skat/SkatScoreDialog.h"
#include "shell/Room.h"
#include "support/ExpectTidy.h"
#include "veklib/vekButton.h"
#include "veklib/vekView.h"

#include <cstring>
#include <vector>

namespace {

SkatReviewTricksDialog& Review() { return *skatDisplay->reviewDialog; }

// Reads the room's live state through the global skatState, so blocks taken before and after a
// replay can be compared whole.
std::vector<u8> SavedBlock()
{
    std::vector<u8> block(SKAT_SAVE_BLOCK_SIZE);
    skatState->WriteSaveBlock(block.data());
    return block;
}

// Returns a copy of the statistics part of the settings, from SKAT_STATISTICS_OFFSET to the end. A
// pointer into the live settings would compare equal to itself whatever the replay changed.
std::vector<u8> Statistics()
{
    const u8* settings = shell->GetGameSpecificSettings(SKAT_GAME_ID);
    return {settings + SKAT_STATISTICS_OFFSET, settings + SKAT_SETTINGS_SIZE};
}

// The pointer is tested first because this is polled from the start of a replay, when there may be
// no replay sheet yet.
bool ReplaySheetOpen() { return skatDialogs->replayScore && skatDialogs->replayScore->IsOpen(); }

class SkatReplayTest : public SkatRoomTable {
protected:
    // Replays from the review's trick (the question answered when asked) and plays the replayed
    // hand to its sheet, the save command watched at every step.
    void ReplayToItsSheet(i32 trick, bool bidAgain)
    {
        // The review must already be open on a finished hand. A failed ASSERT leaves only this
        // helper, and the calling test goes on.
        Review().JumpToTrick(trick);
        ASSERT_EQ(Review().GetShownTrick(), trick);
        // Emptied so that the check after the click sees only boxes raised by that click.
        recordedBoxes.clear();
        // The answer is set up before the click that raises the question. Answer 0 bids again and
        // 1 replays the play alone.
        if (trick == 1)
            ClickInNextBox(bidAgain ? 0 : 1);
        Click(Review().replayButton);
        if (trick == 1)
            EXPECT_EQ(clickedBoxText, GetText(SKAT_TEXT_REPLAY_BID_AGAIN)) << "asked from the first trick";
        else
            EXPECT_TRUE(recordedBoxes.empty() && clickedBoxText.empty()) << "asked nothing from a later trick";
        ASSERT_TRUE(skatRoom->IsReplaying());
        EXPECT_FALSE(Review().IsOpen());
        EXPECT_FALSE(ScoreSheetOpen()) << "the real sheet closes";
        // Trick 1 can go either way. With bidding again the stage lies before play, without it
        // play begins at once, and both stand at trick 1.
        if (bidAgain) {
            EXPECT_LT(skatState->GetGameStage(), SKAT_GS_PLAYING) << "from the deal, bidding again";
            EXPECT_EQ(skatState->GetTrickNumber(), 1);
        } else {
            EXPECT_EQ(skatState->GetGameStage(), SKAT_GS_PLAYING);
            EXPECT_EQ(skatState->GetTrickNumber(), trick);
        }
        ForgetStage();
        // Stays true once set, so a save command enabled for just one step in the middle of the
        // replay still fails the test.
        bool saveOffered = false;
        ASSERT_TRUE(PlayUntil(
            [&saveOffered] {
                // The condition doubles as a probe: it notes the menu state each time PlayUntil
                // asks whether the sheet is open.
                saveOffered = saveOffered || skatRoom->GetMenuItemEnabled(kCmdSaveGame);
                return ReplaySheetOpen();
            },
            200000, 3))
            << "the replayed hand reaches its own sheet";
        EXPECT_FALSE(saveOffered) << "no save during the replay";
        EXPECT_FALSE(skatDialogs->score->IsOpen());
    }
};

TEST_F(SkatReplayTest, AReplayEndsOnItsOwnSheetWhoseOkBringsBackTheRealHandAndTheReview)
{
    Enter();
    // Waits for a hand nobody conceded, so all ten tricks exist and the replay can start from the
    // fifth.
    ASSERT_TRUE(PlayUntil([] { return ScoreSheetOpen() && skatState->GetConcededPlayer() == -1; }, 400000, 3));
    // Taken before the review opens, as the reference for the hand that each OK must bring back.
    const std::vector<u8> real = SavedBlock();
    const std::vector<u8> statistics = Statistics();
    const bool saveBefore = skatRoom->GetMenuItemEnabled(kCmdSaveGame);

    Click(skatDialogs->score->GetReviewButton());
    ASSERT_TRUE(Review().IsOpen()) << "the sheet's review button";
    EXPECT_TRUE(Review().IsAfterHand());
    EXPECT_EQ(Review().GetShownTrick(), 1);

    struct Case {
        i32 trick;
        bool bidAgain;
    };
    // The three cases run on one hand. Each must end with the review open again, because the next
    // one starts from there without opening it.
    for (const Case c : {Case{5, false}, Case{1, true}, Case{1, false}}) {
        SCOPED_TRACE("from trick " + std::to_string(c.trick) + (c.bidAgain ? ", bidding again" : ""));
        ReplayToItsSheet(c.trick, c.bidAgain);
        SkatScoreDialog& sheet = *skatDialogs->replayScore;
        EXPECT_EQ(shell->GetDialog(), &sheet);
        EXPECT_FALSE(sheet.GetReviewButton()->IsVisible());
        EXPECT_STREQ(sheet.GetOkButton()->GetLabel()->GetText(), GetText(3100305));
        EXPECT_STREQ(sheet.GetTitleLine()->GetText(), GetText(3100306));
        ASSERT_TRUE(sheet.GetReplayNotice()->IsVisible());
        EXPECT_EQ(sheet.GetReplayNotice()->GetX(), 84);
        EXPECT_EQ(sheet.GetReplayNotice()->GetY(), 84);
        EXPECT_FALSE(skatRoom->GetMenuItemEnabled(kCmdSaveGame));
        // One picture is enough, so the flag is on only for this case and is put back at once.
        if (c.trick == 5) {
            pictures = true;
            Picture("skat-replay-score-sheet", true);
            ExpectTidy(&sheet, "skat-replay-score-sheet");
            pictures = false;
        }
        // Checked while the replay's sheet is still open, so a count added at the end of the
        // replay and taken back by OK would show.
        EXPECT_EQ(Statistics(), statistics) << "a replay counts nothing";

        Click(sheet.GetOkButton());
        EXPECT_FALSE(skatRoom->IsReplaying());
        EXPECT_FALSE(sheet.IsOpen());
        // Compared with == inside EXPECT_TRUE, so a failure prints the message and not thousands
        // of bytes.
        EXPECT_TRUE(SavedBlock() == real) << "the real hand back byte for byte";
        EXPECT_TRUE(ScoreSheetOpen()) << "the real sheet again";
        ASSERT_TRUE(Review().IsOpen());
        EXPECT_EQ(shell->GetDialog(), &Review());
        EXPECT_TRUE(Review().IsAfterHand());
        EXPECT_EQ(Review().GetShownTrick(), c.trick) << "the review at the trick replayed from";
        ForgetStage();
    }
    Click(Review().doneButton);
    Tick();
    // Compared with the value noted at the start, not with a fixed one: what counts is that the
    // replays left the command as it was.
    EXPECT_EQ(skatRoom->GetMenuItemEnabled(kCmdSaveGame), saveBefore) << "saving as before the replays";
}

// The table's stop button in the middle of a replay: asked, then the same way back.
TEST_F(SkatReplayTest, TheStopButtonEndsAReplayMidwayBackAtTheRealSheetAndTheReview)
{
    Enter();
    ASSERT_TRUE(PlayUntil([] { return ScoreSheetOpen() && skatState->GetConcededPlayer() == -1; }, 400000, 3));
    // The reference block is taken on the real score sheet, before the replay changes the live
    // state.
    const std::vector<u8> real = SavedBlock();
    Click(skatDialogs->score->GetReviewButton());
    Review().JumpToTrick(4);
    Click(Review().replayButton);
    ASSERT_TRUE(skatRoom->IsReplaying());
    ForgetStage();
    // Replayed from trick 4 and stopped at trick 6 or later, so at least two replayed tricks have
    // to be undone.
    ASSERT_TRUE(PlayUntil([] { return SouthToAct() && skatState->GetTrickNumber() >= 6; }, 200000, 3))
        << "the replay goes on to South's move in the sixth trick";
    ASSERT_TRUE(skatDisplay->stopReplayButton->IsVisible());

    // Answer 1 is Cancel. The replay must still be running afterwards, or the second press below
    // would prove nothing.
    ClickInNextBox(1);
    Click(skatDisplay->stopReplayButton);
    EXPECT_EQ(clickedBoxText, GetText(3100311));
    EXPECT_TRUE(skatRoom->IsReplaying()) << "Cancel goes on with the replay";

    // Answer 0 confirms, and the way back runs within the click, without the replay's own sheet
    // ever opening.
    ClickInNextBox(0);
    Click(skatDisplay->stopReplayButton);
    EXPECT_FALSE(skatRoom->IsReplaying());
    EXPECT_TRUE(SavedBlock() == real) << "the real hand back byte for byte";
    EXPECT_TRUE(ScoreSheetOpen());
    EXPECT_FALSE(ReplaySheetOpen());
    ASSERT_TRUE(Review().IsOpen());
    EXPECT_EQ(shell->GetDialog(), &Review());
    EXPECT_EQ(Review().GetShownTrick(), 4);
    // The button's visibility is looked at only after the room has had a tick to bring the table
    // up to date.
    Tick();
    EXPECT_FALSE(skatDisplay->stopReplayButton->IsVisible());
    EXPECT_FALSE(skatRoom->IsFlowPending()) << "the flow waits on the real sheet";
}

}  // namespace
