// The Spades room over whole hands: saving in the middle of a hand and restoring it (and a
// damaged block refused), the last-trick review and the browse mode, replays from the review
// and their end, claims, and a whole game to its end.
#include "SpadesRoomTestSupport.h"

#include "games/spades/SpadesRecord.h"
#include "games/spades/SpadesText.h"
#include "shell/GameSaver.h"
#include "shell/SavedGame.h"
#include "support/ExpectTidy.h"
#include "support/TableTextFit.h"
#include "support/TrickReviewCoverage.h"
#include "veklib/vekGroupBox.h"
#include "veklib/vekText.h"
#include "base/MessageBox.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The save and restore dialog as the saver sees it.
class ChosenSave : public SaveRestoreChoice {
public:
    const char* GetDescription() override { return "mid hand"; }
    i32 GetNumSavedGames() override { return 0; }
    const char* FindSavedGame(const char*) override { return nullptr; }
    const u8* GetThumbnail() override { return thumbnail; }
    // An empty file reports no selection, which is how the tests save; before a restore they put
    // in the name taken from ListOwnSaves.
    const char* GetSelectedFile() override { return file.empty() ? nullptr : file.c_str(); }
    void ClosePlane() override {}

    std::string file;
    // GetThumbnail hands out this array itself, so the dialog has to outlive the saver's use of
    // it.
    u8 thumbnail[THUMBNAIL_SIZE] = {};
};

class SpadesRoomFlowTest : public SpadesRoomTest {
protected:
    // South bids and plays until the given trick is on the table with South to play.
    void PlayUntilTrick(i32 trick, i32 bid = 3)
    {
        // One bid and thirteen cards are South's whole share of a hand, so the guard trips only
        // when the flow no longer advances.
        for (i32 guard = 0; guard < 100; ++guard) {
            const Turn turn = WaitForHuman();
            // An ASSERT in a void helper leaves only the helper; the calling test goes on with its
            // next line.
            ASSERT_NE(turn, Turn::Timeout);
            // Standings here mean that the hand ended before the wanted trick came up for South.
            ASSERT_NE(turn, Turn::Standings);
            if (turn == Turn::Bid) {
                BidByButtons(bid);
                continue;
            }
            // Returns before South plays, so the seats that come before South in this trick may
            // already have their cards on the table.
            if (S().GetTrickNumber() >= trick)
                return;
            PlayFirstLegalCard();
        }
        FAIL() << "trick " << trick << " never came";
    }

    // The trick in progress taken back, the seat to lead it holding every top card left: the
    // cards of all hands sorted from the ace of spades down, the seat's share dealt first.
    void ArrangeClaim(i32 claimer)
    {
        // A reference to the live record: everything below changes the hand the room is playing.
        SpadesRecord& r = R();
        std::vector<CardCode> all;
        for (SpadesPlayerRecord& p : r.players) {
            // Cards already on the table go back to their hands first. Otherwise the seats that
            // have played would be a card short and the division into equal shares would not come
            // out.
            if (p.cardPlayed != EMPTY_CARD)
                AddCardToArray(p.hand, SPADES_HAND_SIZE, p.cardPlayed);
            p.cardPlayed = EMPTY_CARD;
            for (u16 c : p.hand)
                if (c != EMPTY_CARD)
                    all.push_back(c);
            // Cleared only after its cards are in the common list, so that the new deal finds the
            // places free.
            std::memset(p.hand, 0, sizeof p.hand);
        }
        std::sort(all.begin(), all.end(), [](CardCode a, CardCode b) {
            return GetSuit(a) != GetSuit(b) ? GetSuit(a) > GetSuit(b) : GetRank(a) > GetRank(b);
        });
        // In trick 6 five tricks are gone, so 32 cards are left and each seat gets 8.
        const size_t each = all.size() / SPADES_NUM_PLAYERS;
        for (size_t i = 0; i < all.size(); ++i) {
            // With 8 cards a seat and claimer 1, cards 0 to 7 give k 0 and go to seat 1, cards 8
            // to 15 go to seat 2, the next to seat 3 and the last to seat 0.
            const i32 k = static_cast<i32>(i / each);
            const i32 seat = k == 0 ? claimer : (claimer + k) % SPADES_NUM_PLAYERS;
            AddCardToArray(r.players[seat].hand, SPADES_HAND_SIZE, all[i]);
        }
        for (SpadesPlayerRecord& p : r.players)
            SortCards(p.hand, SPADES_HAND_SIZE);
        // The trick is empty by now, so it starts afresh with the claimer to lead. The trick
        // number and the finished tricks stay as they were.
        r.leader = static_cast<i8>(claimer);
        r.playPause = 0;
        // The claim tests depend on this option, so it is set here whatever the player's block
        // holds.
        SetSpadesSetting(m_shell->GetGameSpecificSettings(SPADES_GAME_ID), SPADES_CLAIMS_ALLOWED, 1);
        // The record was changed behind the display's back, so the cards have to be drawn anew.
        // The caller then sets the flow going with ContinueAfter.
        spadesDisplay->Refresh();
    }
};

TEST_F(SpadesRoomFlowTest, SavingInTheMiddleOfAHandAndRestoringGivesTheSameHandAndItsReview)
{
    SpadesRoomShell& shell = MakeSpadesShell();
    EnterSpades();
    // While the deal runs, saving is greyed.
    Tick(3);
    ASSERT_TRUE(spadesRoom->IsScriptBusy());
    EXPECT_FALSE(spadesRoom->GetMenuItemEnabled(kCmdSaveGame));
    PlayUntilTrick(5);
    Tick();
    EXPECT_TRUE(spadesRoom->GetMenuItemEnabled(kCmdSaveGame));

    // Scores a freshly dealt game does not have, one of them negative, so that the checks after
    // the restore cannot pass by chance on a new record.
    R().teamScore[0] = 120;
    R().teamScore[1] = -40;
    R().teamBags[1] = 3;
    // Both records are kept as bytes, the current one and the one from the start of the hand,
    // since a restored game has to bring back the two together.
    const std::vector<u8> saved = RecordBytes(S().GetRecord());
    const std::vector<u8> savedStart = RecordBytes(S().GetHandStart());
    ChosenSave dialog;
    ASSERT_TRUE(shell.GetGameSaver().Save(dialog, nullptr));
    // The save was made with no file selected, so the single entry in this list tells the name it
    // was given.
    std::vector<SavedGameEntry> saves = shell.GetGameSaver().ListOwnSaves();
    ASSERT_EQ(saves.size(), 1u);

    // The game goes on, then a new game throws it all away.
    PlayFirstLegalCard();
    Tick(50);
    spadesRoom->NewGame(true);
    // The table must differ from the save at this point, or finding them equal after the restore
    // would prove nothing.
    ASSERT_NE(RecordBytes(S().GetRecord()), saved);

    dialog.file = saves[0].file;
    // Answers are queued before the call, because the box is opened and answered inside Restore.
    tableBoxAnswers.push_back(IDYES);  // the game in progress may go
    ASSERT_TRUE(shell.GetGameSaver().Restore(dialog));
    EXPECT_EQ(RecordBytes(S().GetRecord()), saved);
    EXPECT_EQ(RecordBytes(S().GetHandStart()), savedStart);
    EXPECT_EQ(S().GetTeamScore(0, nullptr), 120);
    int bags = 0;
    EXPECT_EQ(S().GetTeamScore(1, &bags), -40);
    EXPECT_EQ(bags, 3);
    EXPECT_EQ(S().GetTrickNumber(), 5);

    // The flow goes on with South to play, and the review shows trick 4 of the restored hand.
    ASSERT_EQ(WaitForHuman(), Turn::Play);
    // Trick 5 is still in progress, so the last finished trick, the one the review opens on, is 4.
    Click(spadesDisplay->GetReviewButton());
    ASSERT_TRUE(Review().IsOpen());
    EXPECT_EQ(Review().GetShownTrick(), 4);
    // Tricks are numbered from 1 but stored from 0, so shown trick 4 is compared with tricks[3].
    for (i32 seat = 0; seat < SPADES_NUM_PLAYERS; ++seat)
        EXPECT_EQ(Review().GetPlayer(seat)->GetTrickCard()->GetCard(), R().tricks[3].cards[seat]);
    Click(Review().GetButton(1));
    EXPECT_FALSE(Review().IsOpen());
}

TEST_F(SpadesRoomFlowTest, ADamagedSaveBlockIsRefusedWithAMessageAndTheTableStaysAsItWas)
{
    SpadesRoomShell& shell = MakeSpadesShell();
    EnterSpades();
    PlayUntilTrick(2);
    std::vector<u8> block(SPADES_SAVE_BLOCK_SIZE);
    spadesRoom->SaveGame(block.data());
    EXPECT_FALSE(spadesRoom->IsBadSavedGame(block.data(), SPADES_SAVE_BLOCK_SIZE));
    // The length counts as well as the contents: the block that just passed is refused when it is
    // said to be one byte shorter.
    EXPECT_TRUE(spadesRoom->IsBadSavedGame(block.data(), SPADES_SAVE_BLOCK_SIZE - 1));
    EXPECT_TRUE(spadesRoom->IsBadSavedGame(nullptr, SPADES_SAVE_BLOCK_SIZE));

    ChosenSave dialog;
    ASSERT_TRUE(shell.GetGameSaver().Save(dialog, nullptr));
    dialog.file = shell.GetGameSaver().ListOwnSaves().at(0).file;
    // A trick number no hand has, in the saved file's copy of the current record.
    const std::string path = ResolveWritePath(dialog.file.c_str());
    // The folder object reads by a name relative to itself, so its own path, which File gives for
    // an empty name, is cut off the front.
    std::string bytes = m_folder.Read(path.substr(m_folder.File("").size()));
    ASSERT_GE(bytes.size(), static_cast<size_t>(SPADES_SAVE_BLOCK_SIZE));
    // The room's block is the tail of the file. What is left after taking off its size is the
    // offset at which it starts.
    const size_t room = bytes.size() - SPADES_SAVE_BLOCK_SIZE;
    // The length of the file stays the same, so a refusal has to come from the check of the
    // contents.
    bytes[room + 8] = 40;
    m_folder.Write(path.substr(m_folder.File("").size()), bytes);
    // Makes sure the change hit a value the room checks before the saver is asked to read the
    // file.
    ASSERT_TRUE(spadesRoom->IsBadSavedGame(reinterpret_cast<const u8*>(bytes.data()) + room, SPADES_SAVE_BLOCK_SIZE));

    const std::vector<u8> before = RecordBytes(S().GetRecord());
    // Emptied so that the last box looked at below belongs to this restore. The queued Yes lets
    // the game in progress go, and even so the record must come out unchanged.
    recordedBoxes.clear();
    tableBoxAnswers.push_back(IDYES);
    EXPECT_FALSE(shell.GetGameSaver().Restore(dialog));
    EXPECT_EQ(RecordBytes(S().GetRecord()), before);
    ASSERT_FALSE(recordedBoxes.empty());
    EXPECT_EQ(recordedBoxes.back().text, GetText(500153));
}

TEST_F(SpadesRoomFlowTest, TheLastTrickReviewShowsTheTrickBeforeAndBrowsingStopsAtTheEnds)
{
    MakeSpadesShell();
    EnterSpades();
    PlayUntilTrick(2);
    spadesDisplay->OnButtonClicked(SPADES_BUTTON_REVIEW);
    EXPECT_TRUE(Review().IsLastTrickMode());
    // South has yet to play to trick 2, which leaves trick 1 as the last finished one.
    EXPECT_EQ(Review().GetShownTrick(), 1);
    // Button 4 starts a replay, which is offered only when browsing a finished hand.
    EXPECT_FALSE(Review().GetButton(4)->IsVisible());
    EXPECT_TRUE(Screenshot("spades-review-last-trick"));
    ExpectReviewReadable(Review(), "the last trick");
    Review().OnButtonClicked(1);

    // Through the hand to its standings, then the browse mode from the standings' button.
    ASSERT_TRUE(PlayHand());
    ASSERT_TRUE(Standings(1).IsOpen());
    Click(Standings(1).GetReviewButton());
    ASSERT_TRUE(Review().IsOpen());
    EXPECT_FALSE(Review().IsLastTrickMode());
    EXPECT_EQ(Review().GetBrowseTrick(), 1);
    // Buttons 2 and 3 step back and forward. Browsing opens at trick 1, so there is nothing to go
    // back to.
    EXPECT_FALSE(Review().GetButton(2)->IsEnabled());
    EXPECT_TRUE(Review().GetButton(3)->IsEnabled());
    // This goes past the disabled button straight to the handler, which has to hold trick 1 by
    // itself.
    Review().OnButtonClicked(2);
    EXPECT_EQ(Review().GetBrowseTrick(), 1);
    // Over the replay button a tip says from where the hand is played again.
    i32 x, y;
    WindowPoint(Review().GetButton(4), -1, -1, &x, &y);
    MouseMove(x, y);
    char tip[256];
    FormatMessage(tip, sizeof tip, 3100307, {GetText(3100309)});
    EXPECT_TRUE(Review().GetTooltip()->IsVisible());
    EXPECT_STREQ(Review().GetTooltip()->GetText(), tip);
    const vekButton* replay = Review().GetButton(4);
    // The tip hangs under the button, with the right edges in line and its top on the button's
    // bottom edge.
    EXPECT_EQ(Review().GetTooltip()->GetRect().right, replay->GetRect().right);
    EXPECT_EQ(Review().GetTooltip()->GetRect().top, replay->GetRect().bottom);
    MouseMove(x, y - 100);
    EXPECT_FALSE(Review().GetTooltip()->IsVisible());
    // Thirteen steps from trick 1 would lead to 14. The last one must have no effect, so the
    // review stays at 13.
    for (i32 t = 2; t <= 14; ++t)
        Review().OnButtonClicked(3);
    EXPECT_EQ(Review().GetBrowseTrick(), 13);
    EXPECT_FALSE(Review().GetButton(3)->IsEnabled());
    EXPECT_TRUE(Review().GetButton(2)->IsEnabled());

    // Each seat's thirteen cards, with the played mark on those of the tricks before.
    TrickReviewPlayer* west = Review().GetPlayer(1);
    // Trick 13 is on show, so the cards of the twelve tricks before it carry the mark and the card
    // of trick 13 does not. IsVisible adds 1 or 0.
    i32 marks = 0;
    for (i32 i = 0; i < SPADES_HAND_SIZE; ++i) {
        EXPECT_TRUE(west->GetHandCard(i)->IsVisible());
        marks += west->GetPlayedMarker(i)->IsVisible();
    }
    EXPECT_EQ(marks, 12);

    // A click on a hand card shows the trick it went to.
    CardDisplay* card = west->GetHandCard(4);
    // Which trick the fifth card went to depends on how the hand was played, so it is looked up in
    // the record instead of being fixed.
    const i32 trick = S().GetTrickOfCard(card->GetCard(), true);
    Click(card, 5, 5);
    EXPECT_EQ(Review().GetBrowseTrick(), trick);
    char title[64];
    FormatMessage(title, sizeof title, 3100358, {trick});
    EXPECT_STREQ(Review().GetTrickTitle()->GetText(), title);
    char sentence[SPADES_SCORE_LINE_SIZE];
    // One call gives both expected values: the seat that won is returned and the sentence is
    // written to the buffer.
    const i32 winner = S().GetTrickWinner(trick, sentence);
    EXPECT_STREQ(Review().GetWinnerText()->GetText(), sentence);
    const CardDisplay* winCard = Review().GetPlayer(winner)->GetTrickCard();
    // The win marker stands beside the winner's card.
    const Rect marker = Review().GetWinMarker()->GetRect(), won = winCard->GetRect();
    EXPECT_FALSE(Overlap(Review().GetWinMarker(), winCard));
    // Either side of the card will do, with a gap of two pixels: the marker ends 2 before the
    // card's left edge or starts 2 after its right edge.
    EXPECT_TRUE(marker.right + 2 == won.left || marker.left == won.right + 2) << Describe(Review().GetWinMarker());
    EXPECT_TRUE(Screenshot("spades-review-browse"));
    ExpectTidy(&Review(), "spades-review-browse", kReviewFrame);
    ExpectReviewReadable(Review(), "browsing trick " + std::to_string(trick));
}

TEST_F(SpadesRoomFlowTest, TheStandingsMarkTheWinnersAndATieMarksNone)
{
    MakeSpadesShell();
    EnterSpades();
    ASSERT_TRUE(PlayHand());
    Standings(1).Close();
    struct Case {
        i32 score0, score1;
        // Text id expected in the title: 3104013 for a tie and 3104015 for a game still running.
        // With 3104014 the title is built from the winners' names instead.
        i32 status;
        i32 markedTeam;  // -1: no marker
    } cases[] = {
        {520, 380, 3104014, 0},
        {300, 510, 3104014, 1},   // West and East win
        {-310, 200, 3104014, 1},  // South and North fall to lose-at
        {510, 510, 3104013, -1},
        {120, 80, 3104015, -1},   // not over
    };
    // Seats 0 and 2 form team 0 and seats 1 and 3 team 1, so a winner's partner is the seat two
    // further on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score0);
        R().teamScore[0] = c.score0;
        R().teamScore[1] = c.score1;
        // Index 5 is the total shown in the standings. It is set along with the team score so that
        // the figure on show agrees with the result that is judged.
        R().scoreValues[0][5] = c.score0;
        R().scoreValues[1][5] = c.score1;
        // Show works from the record as it is now, so a case needs new scores but no new hand.
        Standings(1).Show();
        // A won game's title names the winners.
        if (c.status == 3104014)
            EXPECT_EQ(std::string(Standings(1).GetTitleLine()->GetText()),
                      std::string("Won by ") + shell->GetPlayerName(c.markedTeam) + " and " +
                          shell->GetPlayerName(c.markedTeam + 2));
        else
            EXPECT_STREQ(Standings(1).GetTitleLine()->GetText(), GetText(c.status));
        EXPECT_EQ(Standings(1).GetWinnerMarker()->IsVisible(), c.markedTeam >= 0);
        if (c.markedTeam >= 0) {
            vekText* total = Standings(1).GetValue(c.markedTeam, 5);
            // The marker is placed relative to the winners' total, 8 to the left and 9 above, so
            // it moves with the team.
            EXPECT_EQ(Standings(1).GetWinnerMarker()->GetX(), total->GetLeft() - 8);
            EXPECT_EQ(Standings(1).GetWinnerMarker()->GetY(), total->GetTop() - 9);
        }
        EXPECT_TRUE(Standings(1).GetReviewButton()->IsVisible());
        EXPECT_STREQ(Standings(1).GetOkButton()->GetLabelText(), GetText(5));
        Standings(1).Close();
    }
    // The winners' names whole in the title band, the widest the table seats among them.
    R().teamScore[0] = R().scoreValues[0][5] = 520;
    // 520 to 380 is a win for seats 0 and 2, which brings the name typed for seat 0 into the
    // title.
    R().teamScore[1] = R().scoreValues[1][5] = 380;
    for (const std::string& name : kTypedHumanNames) {
        SCOPED_TRACE(name);
        // Written straight into the player's own settings, cut to PLAYER_NAME_SIZE with its
        // terminator. The dialog picks it up at the next Show.
        std::snprintf(shell->GetPlayer(0)->GetGameSettings()->name, PLAYER_NAME_SIZE, "%s", name.c_str());
        Standings(1).Show();
        const std::string whole = "Won by " + name + " and " + shell->GetPlayerName(2);
        const Rect band = {kDialogInset, kDialogInset, Standings(1).GetWidth() - kDialogInset, kDialogTitleBandEnd};
        // Findings are added as failures that do not stop the test, so one run reports on all the
        // names.
        for (const std::string& finding : NamedTextOverflow(Standings(1).GetTitleLine(), whole, band, "the title"))
            ADD_FAILURE() << finding;
        // The partnership's own box names it whole on its frame (the title stands across the top edge).
        vekGroupBox* group = Standings(1).GetGroup(0);
        const Rect& box = group->GetRect();
        const Rect frame = {box.left, box.top - 10, box.right, box.bottom};
        for (const std::string& finding : NamedTextOverflow(group->GetTitleText(), name + " and " + shell->GetPlayerName(2),
                                                            frame, "the partnership's box"))
            ADD_FAILURE() << finding;
        // The other partnership's title in the same type, so the two read alike.
        EXPECT_EQ(Standings(1).GetGroup(1)->GetTitleText()->GetFont(), group->GetTitleText()->GetFont());
        // One picture is enough, that of the widest name. The plane is redrawn first so that the
        // frame shows this dialog.
        if (name == kWidestHumanName) {
            shell->pMainPlane->InvalidateAll();
            Tick();
            EXPECT_TRUE(WriteFrame("spades-game-over-widest-name", 2));
        }
        Standings(1).Close();
    }
}

TEST_F(SpadesRoomFlowTest, AReplayFromTheReviewEndsWithTheStandingsAndRestoresTheRealHand)
{
    MakeSpadesShell();
    EnterSpades();
    ASSERT_TRUE(PlayHand());
    const std::vector<u8> real = RecordBytes(S().GetRecord());
    Click(Standings(1).GetReviewButton());
    // Two steps forward from trick 1, because the replay starts at the trick on show and 3 can be
    // told from the default.
    Review().OnButtonClicked(3);
    Review().OnButtonClicked(3);
    ASSERT_EQ(Review().GetBrowseTrick(), 3);
    Review().OnButtonClicked(4);
    EXPECT_TRUE(spadesRoom->IsReplaying());
    EXPECT_FALSE(Standings(1).IsOpen());
    Tick();
    EXPECT_FALSE(spadesRoom->GetMenuItemEnabled(kCmdSaveGame));
    EXPECT_TRUE(spadesDisplay->GetStopReplayButton()->IsVisible());
    EXPECT_EQ(S().GetTrickNumber(), 3);

    // The replayed hand runs to its end and shows the replay standings.
    ASSERT_TRUE(PlayHand());
    // Standings(1) belongs to the real hand and Standings(2) to a replay. They are separate
    // dialogs with their own title and button text.
    ASSERT_TRUE(Standings(2).IsOpen());
    EXPECT_STREQ(Standings(2).GetOkButton()->GetLabelText(), GetText(3100305));
    EXPECT_STREQ(Standings(2).GetTitleLine()->GetText(), GetText(3100306));
    EXPECT_TRUE(Standings(2).GetReplayNotice()->IsVisible());
    EXPECT_FALSE(Standings(2).GetReviewButton()->IsVisible());
    EXPECT_TRUE(Screenshot("spades-replay-standings"));
    ExpectTidy(&Standings(2), "spades-replay-standings");

    // OK ends the replay: the real record comes back byte for byte, and the review opens again at
    // trick 3, where the replay was started.
    Click(Standings(2).GetOkButton());
    EXPECT_FALSE(spadesRoom->IsReplaying());
    EXPECT_EQ(RecordBytes(S().GetRecord()), real);
    EXPECT_TRUE(Standings(1).IsOpen());
    EXPECT_TRUE(Review().IsOpen());
    EXPECT_EQ(Review().GetBrowseTrick(), 3);
}

TEST_F(SpadesRoomFlowTest, AReplayFromTrickOneAsksAboutRebidding)
{
    MakeSpadesShell();
    EnterSpades();
    ASSERT_TRUE(PlayHand(4));
    // A copy, not a reference, because the replay works in the live record and would change the
    // values to compare with.
    const SpadesRecord real = S().GetRecord();
    // Both answers run on the same hand, so the first round has to leave the record and the open
    // standings just as the second needs them.
    for (int answer : {IDNO, IDYES}) {
        Click(Standings(1).GetReviewButton());
        recordedBoxes.clear();
        tableBoxAnswers.push_back(answer);
        Review().OnButtonClicked(4);
        ASSERT_EQ(recordedBoxes.size(), 1u);
        EXPECT_EQ(recordedBoxes[0].text, GetText(3100312));
        EXPECT_EQ(recordedBoxes[0].caption, GetText(3100302));
        // Yes clears the four bids to -1 for a new bidding; No keeps those of the real hand,
        // South's 4 among them.
        for (i32 seat = 0; seat < SPADES_NUM_PLAYERS; ++seat)
            EXPECT_EQ(R().players[seat].bid, answer == IDYES ? -1 : real.players[seat].bid) << seat;
        // Stop the replay from the table: asked first, then the real hand is back.
        recordedBoxes.clear();
        // Cancel is tried through the menu command and must let the replay run on. OK is then
        // given through the button on the table.
        tableBoxAnswers.push_back(IDCANCEL);
        spadesRoom->DoMenuCommand(kCmdStopReplay, 0);
        EXPECT_TRUE(spadesRoom->IsReplaying());
        tableBoxAnswers.push_back(IDOK);
        Click(spadesDisplay->GetStopReplayButton());
        // The cancelled question counts too, so the box that ended the replay is the second.
        ASSERT_EQ(recordedBoxes.size(), 2u);
        EXPECT_EQ(recordedBoxes[1].text, GetText(3100311));
        EXPECT_EQ(recordedBoxes[1].caption, GetText(3100302));
        EXPECT_FALSE(spadesRoom->IsReplaying());
        EXPECT_EQ(RecordBytes(S().GetRecord()), RecordBytes(real));
        EXPECT_TRUE(Standings(1).IsOpen());
        // Closes the review, so that the next round can open it from the standings again.
        Review().OnButtonClicked(1);
    }
}

TEST_F(SpadesRoomFlowTest, ADeclinedClaimIsNotOfferedAgainThatHand)
{
    MakeSpadesShell();
    EnterSpades();
    PlayUntilTrick(6);
    ArrangeClaim(0);
    recordedBoxes.clear();
    tableBoxAnswers.push_back(IDNO);
    // Sets the flow going on the rearranged hand. The answer is already waiting, since the
    // question comes up while the flow runs.
    spadesRoom->ContinueAfter(0);
    // South is asked at its turn; No lets it play on.
    ASSERT_EQ(WaitForHuman(), Turn::Play);
    ASSERT_EQ(recordedBoxes.size(), 1u);
    EXPECT_EQ(recordedBoxes[0].text, GetText(112));
    EXPECT_EQ(recordedBoxes[0].caption, GetText(3104000));
    EXPECT_TRUE(R().claimOffered);
    // South holds the highest cards left, so it wins tricks 6, 7 and 8 and keeps the lead. A
    // second offer would show as another recorded box.
    for (i32 trick = 6; trick < 9; ++trick) {
        PlayFirstLegalCard();
        ASSERT_EQ(WaitForHuman(), Turn::Play);
        EXPECT_EQ(S().GetLeader(), 0);
    }
    EXPECT_EQ(recordedBoxes.size(), 1u);
    EXPECT_EQ(S().GetTrickNumber(), 9);
}

TEST_F(SpadesRoomFlowTest, AClaimTakenByTheHumanEndsTheHandAfterThePause)
{
    MakeSpadesShell();
    EnterSpades();
    PlayUntilTrick(7);
    ArrangeClaim(0);
    tableBoxAnswers.push_back(IDYES);
    spadesRoom->ContinueAfter(0);
    ASSERT_TRUE(RunUntil([&] { return R().trickNumber == SPADES_HAND_OVER; }, 100));
    // The hand is over but not yet scored, because the pause comes in between. The 400 ticks
    // allowed below cover it.
    EXPECT_FALSE(R().scoringStep);
    ASSERT_TRUE(RunUntil([&] { return Standings(1).IsOpen(); }, 400));
    // The claim covers tricks 7 to 13, seven in all. Tricks won earlier by South or North come on
    // top, hence at least 7.
    EXPECT_EQ(S().GetTricksWon(0) + S().GetTricksWon(2) >= 7, true);
}

TEST_F(SpadesRoomFlowTest, AComputerClaimIsAnnouncedPlayedOutAndTheHandsTurnFaceUp)
{
    MakeSpadesShell();
    EnterSpades();
    PlayUntilTrick(6);
    ArrangeClaim(1);
    SpadesRecord& r = R();
    recordedBoxes.clear();
    spadesRoom->ContinueAfter(0);
    // The claimed tricks are still played out card by card, which needs far more ticks than a
    // claim that ends the hand at once.
    ASSERT_TRUE(RunUntil([&] { return r.trickNumber == SPADES_HAND_OVER; }, 2000));
    ASSERT_EQ(recordedBoxes.size(), 1u);
    char text[256];
    // The human is not asked here: the single box names the player who claims.
    FormatMessage(text, sizeof text, 3100301, {m_shell->GetPlayerName(1)});
    EXPECT_EQ(recordedBoxes[0].text, text);
    EXPECT_EQ(recordedBoxes[0].caption, GetText(3104000));
    // Face up while the table waits 300 ticks before the scoring.
    Tick();
    for (i32 seat = 1; seat < SPADES_NUM_PLAYERS; ++seat)
        EXPECT_NE(spadesDisplay->GetPlayer(seat)->GetHandCard(0)->GetCard(), HIDDEN_CARD) << seat;
    EXPECT_TRUE(Screenshot("spades-computer-claim"));
    // With the tick above this makes 291, just short of the 300, so the scoring must not have
    // begun.
    Tick(290);
    EXPECT_FALSE(r.scoringStep);
    ASSERT_TRUE(RunUntil([&] { return Standings(1).IsOpen(); }, 400));
    EXPECT_TRUE(r.scoringStep);
    // Tricks 6 to 13 are eight, all of them West's after the claim.
    EXPECT_GE(S().GetTricksWon(1), 8);
}

} // namespace
