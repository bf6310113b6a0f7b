// The log-in dialog driven by input events: the first start with no players, listing, choosing
// and logging in, looks, deleting players, and its help pane.
#include "shell/dialogs/ShellDialogTestSupport.h"
#include "shell/NewPlayerDialog.h"
#include "shell/Player.h"
#include "veklib/vekButton.h"
#include "veklib/vekCheckBox.h"
#include "veklib/vekEditBox.h"
#include "veklib/vekRadioButton.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"
#include "base/MessageBox.h"
#include "veklib/InputEvents.h"

#include <filesystem>

namespace {

using namespace dialogtest;

// Drives the log-in dialog with keys, clicks and pointer moves, then checks three places where a
// result can land: the player files, the LastLogin setting and the shell's seats. Player files and
// LastLogin are put in place before the dialog is shown, because its list and first selection are
// built from them on opening. The tests reach the dialog through loginDialog, which is null again
// once it closes, so a control fetched from it is good for one opening only. Message boxes end up
// in recordedBoxes and take their reply from answers, which has to be filled before the click or
// key that raises the question.
class LoginDialogTest : public ShellDialogTest {
protected:
    std::vector<std::string> ListedNames() const
    {
        // Keeps the order of the list and any repeated names, so a comparison with a vector checks
        // sorting and duplicates as well as membership.
        std::vector<std::string> names;
        LoginListBox* list = loginDialog->GetPlayerList();
        for (i32 i = 0; i < list->GetNumItems(); ++i)
            names.push_back(list->GetItem(i)->GetText());
        return names;
    }
    std::string SelectedName() const
    {
        LoginListBoxItem* item = loginDialog->GetSelectedItem();
        // With nothing selected the result is an empty string, so a test can compare names without
        // first checking for null.
        return item ? item->GetText() : "";
    }
};

TEST_F(LoginDialogTest, AFreshUserMakesAPlayerSetsHimUpAndLogsIn)
{
    // The first two arguments are the start-up flag and the log-in flag. Starting up counts as
    // logging in by itself: LogsIn() is true below although the second flag is false.
    room->ShowLoginDialog(true, false, -1, -1, false);
    ASSERT_NE(loginDialog, nullptr);
    EXPECT_TRUE(loginDialog->LogsIn());
    EXPECT_STREQ(loginDialog->GetButton(LoginDialog::kCancelButton)->GetLabelText(), GetText(14));
    EXPECT_STREQ(loginDialog->GetText(LoginDialog::kTitleText)->GetText(), GetText(500116));
    // No player yet: the new-player dialog is over it, and the chooser shows picture 0.
    NewPlayerDialog* newPlayer = loginDialog->GetNewPlayerDialog();
    ASSERT_NE(newPlayer, nullptr);
    EXPECT_EQ(Dialog(), newPlayer);
    EXPECT_STREQ(newPlayer->GetButton(NewPlayerDialog::kCancelButton)->GetLabelText(), GetText(14));
    ASSERT_NE(loginDialog->GetPictureScroll(), nullptr);
    EXPECT_EQ(loginDialog->GetPictureScroll()->GetSelection(), 0);
    vekView* picture = loginDialog->GetView(LoginDialog::kPictureView);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetView(), m_shell->GetPlayerPictureView(0, false));

    // The blanks around the name must be gone from the file, the list and the name text. Enter
    // (13) stands for the OK button of the new-player dialog.
    Type("  Ann  ");
    Key(13);
    EXPECT_TRUE(recordedBoxes.empty());
    // With no player files yet, the new one takes number 0.
    ASSERT_TRUE(UserFileExists("user0.log"));
    EXPECT_STREQ(ReadPlayer("user0.log").name, "Ann");
    EXPECT_EQ(loginDialog->GetNewPlayerDialog(), nullptr);
    EXPECT_EQ(SelectedName(), "Ann");
    EXPECT_STREQ(loginDialog->GetText(LoginDialog::kNameText)->GetText(), "Ann");

    // Made outside a game: the wizard opens for him. Speech off, then Done.
    ASSERT_NE(setupWizardDialog, nullptr);
    EXPECT_EQ(Dialog(), setupWizardDialog);
    // The wizard edits the very Player object the log-in dialog has just made, not a second one
    // loaded from the file.
    EXPECT_EQ(setupWizardDialog->GetPlayer(), loginDialog->GetNewPlayer());
    Click(setupWizardDialog->GetCheckBox(SetupWizardDialog::kFirstPageControl));
    Click(setupWizardDialog->GetButton(SetupWizardDialog::kDoneButton));
    EXPECT_EQ(setupWizardDialog, nullptr);
    // Reading the file again proves that Done saved the choice; the object in memory alone would
    // not show it.
    EXPECT_EQ(ReadPlayer("user0.log").speechOn, 0);
    Tick();

    EXPECT_EQ(Dialog(), loginDialog);
    Click(loginDialog->GetButton(LoginDialog::kOkButton));
    EXPECT_EQ(loginDialog, nullptr);
    // Making the player only created and listed him. It is OK that puts him in seat 0, ties his
    // file name to the seat and records LastLogin.
    Player* seatZero = m_shell->GetLoggedInPlayer();
    EXPECT_STREQ(seatZero->GetGameSettings()->name, "Ann");
    EXPECT_STREQ(seatZero->GetUserFileName(), "user0.log");
    EXPECT_TRUE(seatZero->IsHuman());
    EXPECT_EQ(Setting("LastLogin"), "Ann");
    Tick();
    EXPECT_EQ(Dialog(), nullptr);
}

// Logging in, at start-up or from the menu, lists every player (a seated one changes seats); a
// seat being filled lists only the humans not seated yet.
TEST_F(LoginDialogTest, LoggingInListsEveryPlayerAndLastLoginPicksTheSelectionAtStartUp)
{
    // The file numbers run against the alphabet (0 is cy, 3 is Ann, 7 is Bob), so the expected
    // Ann, Bob, cy can only come from sorting by name.
    MakePlayerFile(0, "cy");
    MakePlayerFile(3, "Ann");
    MakePlayerFile(7, "Bob");
    // Bob sits at seat 2, not at the logged-in player's seat 0. That makes him the one missing
    // from the unseated list, and opening from the menu does not start on him.
    LogIn("Bob", "user7.log", 2);
    struct Case {
        const char* lastLogin;
        bool atStartUp;
        bool logsIn;
        const char* selected;
        bool everyPlayer;
    };
    // LastLogin counts only at start-up and must match exactly: "Bob" selects Bob, while "Zed" (no
    // such player) and "bob" (other case) fall back to the first name, Ann. In the last two cases
    // LastLogin is still "Bob", yet Ann is selected because the dialog is not opened at start-up.
    for (const Case& c : {Case{"Bob", true, false, "Bob", true}, Case{"Zed", true, false, "Ann", true},
                          Case{"bob", true, false, "Ann", true}, Case{"Bob", false, true, "Ann", true},
                          Case{"Bob", false, false, "Ann", false}}) {
        IniFile(m_folder.File("settings.ini").c_str(), "Settings").WriteString("LastLogin", c.lastLogin);
        room->ShowLoginDialog(c.atStartUp, c.logsIn, -1, -1, false);
        ASSERT_NE(loginDialog, nullptr);
        const std::vector<std::string> all = {"Ann", "Bob", "cy"};
        const std::vector<std::string> unseated = {"Ann", "cy"};
        EXPECT_EQ(ListedNames(), c.everyPlayer ? all : unseated) << c.lastLogin << c.logsIn;
        EXPECT_EQ(SelectedName(), c.selected) << c.lastLogin;
        EXPECT_STREQ(loginDialog->GetText(LoginDialog::kTitleText)->GetText(),
                     GetText(c.atStartUp || !c.logsIn ? 500116 : 500117));
        EXPECT_EQ(loginDialog->GetNewPlayerDialog(), nullptr);
        // Each case needs a dialog opened afresh, since the list and the selection are worked out
        // on opening.
        CloseLoginDialog();
        Tick();
    }
}

// From the menu the one player, already logged in, is listed: no new player is asked for.
TEST_F(LoginDialogTest, FromTheMenuTheLoggedInPlayerIsListed)
{
    MakePlayerFile(0, "Ann");
    LogIn("Ann", "user0.log", 0);
    room->ShowLoginDialog(false, true, -1, -1, false);
    ASSERT_NE(loginDialog, nullptr);
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"Ann"});
    EXPECT_EQ(loginDialog->GetNewPlayerDialog(), nullptr);
    Click(loginDialog->GetButton(LoginDialog::kOkButton));
    EXPECT_EQ(loginDialog, nullptr);
    EXPECT_STREQ(m_shell->GetLoggedInPlayer()->GetGameSettings()->name, "Ann");
    EXPECT_EQ(m_shell->GetLoggedInPlayer()->GetSeat(), 0);
}

// Damage is tried at two moments: before the list is built, when the file must stay out of it, and
// after, when the list still offers a player whose file can no longer be read.
TEST_F(LoginDialogTest, ADamagedPlayerFileIsRefusedWithAMessageAndNeverWrittenOver)
{
    MakePlayerFile(0, "Ann");
    // The length is given because the text holds zero bytes: 4 bytes and the 7 letters make 11.
    // Without it the string would end at the first zero and the file would be one byte long.
    WriteUserFile("user1.log", std::string("\x10\x00\x00\x00garbage", 11));
    room->ShowLoginDialog(true, false, -1, -1, false);
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"Ann"});
    EXPECT_TRUE(BoxShown(TEXT_PLAYER_FILE_DAMAGED) || !recordedBoxes.empty());

    // Ann's file is damaged after she was listed: logging her in writes nothing under its name.
    const std::string damaged(40, '\x7f');
    WriteUserFile("user0.log", damaged);
    // Listing the players has already recorded a box for user1.log. Unless it is cleared here, the
    // check after the click would pass without a new message.
    recordedBoxes.clear();
    Click(loginDialog->GetButton(LoginDialog::kOkButton));
    EXPECT_FALSE(recordedBoxes.empty());
    // The file must be the same byte for byte, and the refused log-in must leave neither a human
    // in the seat nor a LastLogin entry.
    EXPECT_EQ(ReadUserFile("user0.log"), damaged);
    EXPECT_FALSE(m_shell->GetLoggedInPlayer()->IsHuman());
    EXPECT_EQ(Setting("LastLogin"), "");
}

TEST_F(LoginDialogTest, TheLookChosenWithTheArrowsIsWrittenOnlyByOk)
{
    MakePlayerFile(0, "Ann", 4);
    // Cancel goes first on purpose. It must leave picture 4 in the file, so the second round
    // starts from 4 again and two clicks give 6; with OK first, the second round would start from
    // 6.
    for (const bool ok : {false, true}) {
        room->ShowLoginDialog(false, true, -1, -1, false);
        LoginPictureScroll* chooser = loginDialog->GetPictureScroll();
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser->GetSelection(), 4);
        Click(chooser->GetForwardArrow());
        Click(chooser->GetForwardArrow());
        EXPECT_EQ(chooser->GetSelection(), 6);
        // Until OK, the choice lives in the list item alone: the item and the view already show 6
        // while the file still says 4.
        EXPECT_EQ(loginDialog->GetSelectedItem()->picture, 6);
        EXPECT_EQ(loginDialog->GetView(LoginDialog::kPictureView)->GetView(), m_shell->GetPlayerPictureView(6, false));
        EXPECT_EQ(ReadPlayer("user0.log").pictureIndex, 4);
        Click(loginDialog->GetButton(ok ? LoginDialog::kOkButton : LoginDialog::kCancelButton));
        EXPECT_EQ(loginDialog, nullptr);
        EXPECT_EQ(ReadPlayer("user0.log").pictureIndex, ok ? 6 : 4);
        Tick();
    }
    EXPECT_EQ(m_shell->GetLoggedInPlayer()->GetGameSettings()->pictureIndex, 6);
}

TEST_F(LoginDialogTest, APlayerWithAnExtraPictureOffersTheExtraPicturesFromThenOn)
{
    MakePlayerFile(0, "Ann", 2);
    room->ShowLoginDialog(false, true, -1, -1, false);
    EXPECT_EQ(loginDialog->GetPictureScroll()->GetNumItems(), 53);
    CloseLoginDialog();
    Tick();
    // Picture 60 lies beyond the 53 offered so far (0 to 52) but within the 90 offered next.
    // Listing Bob is enough to bring in the extra pictures; he need not be selected.
    MakePlayerFile(1, "Bob", 60);
    room->ShowLoginDialog(false, true, -1, -1, false);
    EXPECT_TRUE(AreExtraPicturesOffered());
    EXPECT_EQ(loginDialog->GetPictureScroll()->GetNumItems(), 90);
    // Row 1 is Bob, after Ann. Selecting him moves the chooser to his own picture.
    loginDialog->GetPlayerList()->SelectItem(1, true);
    EXPECT_EQ(loginDialog->GetPictureScroll()->GetSelection(), 60);
}

TEST_F(LoginDialogTest, LoggingInAsAPlayerAtAnotherSeatSwapsTheTwoSeats)
{
    MakePlayerFile(0, "Ann");
    MakePlayerFile(1, "Bob");
    LogIn("Ann", "user0.log", 0);
    LogIn("Bob", "user1.log", 2);
    room->ShowLoginDialog(true, false, -1, -1, false);
    // Bob is looked up by name, so the test does not depend on his row.
    loginDialog->GetPlayerList()->SelectItem(loginDialog->GetPlayerList()->FindItem("Bob"), true);
    // Name, user file and seat number have to move together. If the file name stayed behind, a
    // later save from seat 0 would put Bob's settings into Ann's file.
    Click(loginDialog->GetButton(LoginDialog::kOkButton));
    EXPECT_STREQ(m_shell->GetPlayer(0)->GetGameSettings()->name, "Bob");
    EXPECT_STREQ(m_shell->GetPlayer(0)->GetUserFileName(), "user1.log");
    EXPECT_EQ(m_shell->GetPlayer(0)->GetSeat(), 0);
    EXPECT_STREQ(m_shell->GetPlayer(2)->GetGameSettings()->name, "Ann");
    EXPECT_STREQ(m_shell->GetPlayer(2)->GetUserFileName(), "user0.log");
    EXPECT_EQ(m_shell->GetPlayer(2)->GetSeat(), 2);
    EXPECT_EQ(Setting("LastLogin"), "Bob");
}

TEST_F(LoginDialogTest, AGameThatNeedsAnotherHumanSeatsHimInTheFirstFreeSeatAndStarts)
{
    // The players' files are made by the program that holds the pair game.
    TestRoomInterface pair(ProvisionalGame{"pair", 2, 4, {2, 4, 2, 2, 0, 2}, 0, nullptr});
    // Gives the shell a plain GameRoom when it enters the pair game, in place of a real game's
    // room.
    pair.makeRoom = [] { return new GameRoom; };
    constexpr i32 kPairGame = 11;
    m_shell->replaced[kPairGame] = &pair;
    MakePlayerFile(0, "Ann");
    MakePlayerFile(1, "Bob");
    LogIn("Ann", "user0.log", 0);
    // Seat 1 must not hold a human, so that it is the first one free for Bob beside Ann at seat 0.
    m_shell->GetPlayer(1)->Reset(1, SEAT_KIND_COMPUTER);
    answers = {IDYES};  // leaving the shell room's "game"
    m_shell->StartGame(kPairGame, -1);
    EXPECT_TRUE(BoxShown(93));
    ASSERT_NE(loginDialog, nullptr);
    // Ann is already seated, so Bob alone is offered and Enter accepts him without any choosing.
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"Bob"});
    Key(13);
    EXPECT_EQ(loginDialog, nullptr);
    EXPECT_STREQ(m_shell->GetPlayer(1)->GetGameSettings()->name, "Bob");
    EXPECT_TRUE(m_shell->GetPlayer(1)->IsHuman());
    EXPECT_STREQ(m_shell->GetPlayer(0)->GetGameSettings()->name, "Ann");
    // The room changes on the tick after the dialog closes, not within the key press.
    Tick();
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), kPairGame);
    // The shell holds a bare pointer to pair, a local of this test. The pair room is left first
    // and the pointer cleared after that, before pair is destroyed at the end of the scope.
    Enter(m_shell->GetMainScreenRoomNum());
    m_shell->replaced[kPairGame] = nullptr;
}

TEST_F(LoginDialogTest, DeletingAPlayerAsksThenRemovesHisFileSavesAndFolder)
{
    MakePlayerFile(0, "Ann");
    MakePlayerFile(5, "Eve");
    WriteUserFile("user5/heart0.sav", "save");
    WriteUserFile("user5/hand3.sav", "hand");
    // Makes Eve the selected player at start-up, so Delete acts on her without a click in the
    // list.
    IniFile(m_folder.File("settings.ini").c_str(), "Settings").WriteString("LastLogin", "Eve");
    room->ShowLoginDialog(true, false, -1, -1, false);
    ASSERT_EQ(SelectedName(), "Eve");

    // No must leave everything in place, including her file and her row.
    answers = {IDNO};
    Click(loginDialog->GetButton(LoginDialog::kDeleteButton));
    ASSERT_EQ(recordedBoxes.size(), 1u);
    EXPECT_EQ(recordedBoxes[0].text, GetText(500127));
    EXPECT_EQ(recordedBoxes[0].caption, GetText(9));
    EXPECT_TRUE(UserFileExists("user5.log"));
    EXPECT_EQ(ListedNames().size(), 2u);

    answers = {IDYES};
    Click(loginDialog->GetButton(LoginDialog::kDeleteButton));
    EXPECT_FALSE(UserFileExists("user5.log"));
    // The folder goes too, since it held nothing but the two saved games. The next test covers a
    // folder with another file in it.
    EXPECT_FALSE(std::filesystem::exists(UserPath("user5")));
    EXPECT_TRUE(UserFileExists("user0.log"));
    // The entry named the deleted player, so it is emptied, and the selection passes to the player
    // who is left.
    EXPECT_EQ(Setting("LastLogin"), "");
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"Ann"});
    EXPECT_EQ(SelectedName(), "Ann");

    // The last one: the new-player dialog comes up.
    answers = {IDYES};
    Click(loginDialog->GetButton(LoginDialog::kDeleteButton));
    EXPECT_FALSE(UserFileExists("user0.log"));
    EXPECT_TRUE(ListedNames().empty());
    ASSERT_NE(loginDialog->GetNewPlayerDialog(), nullptr);
    EXPECT_EQ(Dialog(), loginDialog->GetNewPlayerDialog());
}

TEST_F(LoginDialogTest, DeletingRemovesTheChosenPlayersOwnFileAndKeepsOtherFilesOfHisFolder)
{
    MakePlayerFile(0, "Ann");
    // Two players share one name, so only the file name can tell them apart. Deleting by name
    // could remove the wrong Ann.
    MakePlayerFile(3, "Ann");
    WriteUserFile("user3/heart0.sav", "save");
    WriteUserFile("user3/notes.txt", "mine");
    // LastLogin names neither Ann, so the delete must leave it alone, unlike in the test above
    // where it named Eve.
    IniFile(m_folder.File("settings.ini").c_str(), "Settings").WriteString("LastLogin", "Bob");
    room->ShowLoginDialog(false, true, -1, -1, false);
    ASSERT_EQ(ListedNames(), (std::vector<std::string>{"Ann", "Ann"}));
    loginDialog->GetPlayerList()->SelectItem(1, true);
    // Guards the rest of the test: row 1 has to be the Ann of user3.log, or the checks on the
    // files below would mean nothing.
    ASSERT_STREQ(loginDialog->GetSelectedItem()->userFile, "user3.log");
    answers = {IDYES};
    Click(loginDialog->GetButton(LoginDialog::kDeleteButton));
    EXPECT_FALSE(UserFileExists("user3.log"));
    EXPECT_TRUE(UserFileExists("user0.log"));
    EXPECT_FALSE(UserFileExists("user3/heart0.sav"));
    // Only the saved game is removed from the folder. A file of the user's own stays, and so the
    // folder does too.
    EXPECT_TRUE(UserFileExists("user3/notes.txt"));
    EXPECT_EQ(Setting("LastLogin"), "Bob");
}

TEST_F(LoginDialogTest, CancelAtStartUpAsksTheQuitQuestionAndNoKeepsTheDialog)
{
    MakePlayerFile(0, "Ann");
    room->ShowLoginDialog(true, false, -1, -1, false);
    answers = {IDNO};
    // Escape (27) acts as the Cancel button. At start-up it leads to the question whether to quit,
    // and the answer decides between keeping the dialog and leaving the program.
    Key(27);
    ASSERT_EQ(recordedBoxes.size(), 1u);
    EXPECT_EQ(recordedBoxes[0].caption, GetText(500033));
    EXPECT_NE(loginDialog, nullptr);
    EXPECT_FALSE(m_shell->IsLeaving());
    answers = {IDYES};
    Key(27);
    EXPECT_EQ(loginDialog, nullptr);
    EXPECT_TRUE(m_shell->IsLeaving());
}

TEST_F(LoginDialogTest, CancelFromTheMenuClosesWithoutAQuestion)
{
    MakePlayerFile(0, "Ann");
    // Goes through the menu command rather than ShowLoginDialog, so the flags are those the room
    // itself passes. The Cancel button then reads text 6, where at start-up it reads text 14.
    room->DoMenuCommand(kCmdLogIn, 0);
    ASSERT_NE(loginDialog, nullptr);
    EXPECT_STREQ(loginDialog->GetButton(LoginDialog::kCancelButton)->GetLabelText(), GetText(6));
    Click(loginDialog->GetButton(LoginDialog::kCancelButton));
    EXPECT_TRUE(recordedBoxes.empty());
    EXPECT_EQ(loginDialog, nullptr);
    EXPECT_FALSE(m_shell->GetLoggedInPlayer()->IsHuman());
}

TEST_F(LoginDialogTest, TheHelpPaneFollowsThePointer)
{
    MakePlayerFile(0, "Ann");
    room->ShowLoginDialog(true, false, -1, -1, false);
    vekText* help = loginDialog->GetHelpBox()->GetHelpText();
    // The pane starts empty and is filled by the first move over a control.
    EXPECT_STREQ(help->GetText(), "");
    struct Case {
        vekFeature* control;
        i32 text;
    };
    LoginDialog* d = loginDialog;
    for (const Case& c : {Case{d->GetButton(LoginDialog::kOkButton), 500129},
                          Case{d->GetButton(LoginDialog::kCancelButton), 500130},
                          Case{d->GetButton(LoginDialog::kDeleteButton), 500133},
                          Case{d->GetView(LoginDialog::kPictureView), 500137},
                          Case{d->GetRadioButton(LoginDialog::kFacesRadio, LoginDialog::kLookGroup), 500139},
                          Case{d->GetPlayerList()->GetBackground(), 500140}}) {
        i32 x, y;
        Middle(c.control, &x, &y);
        MoveTo(x, y);
        EXPECT_STREQ(help->GetText(), GetText(c.text)) << c.text;
    }
    // Empty space: a move clears the text, a click leaves it.
    const i32 emptyX = d->GetX() + 480, emptyY = d->GetY() + 300;
    i32 x, y;
    // The pointer goes back to OK first so that the pane holds text 500129. Otherwise it would
    // still show the list's text from the last case.
    Middle(d->GetButton(LoginDialog::kOkButton), &x, &y);
    MoveTo(x, y);
    // The click lands on the empty spot without a move before it, which separates the two events:
    // the click keeps the text, and the move to the same spot then clears it.
    SendMouseButtonEvent(Window(), emptyX, emptyY, false, true);
    EXPECT_STREQ(help->GetText(), GetText(500129));
    MoveTo(emptyX, emptyY);
    EXPECT_STREQ(help->GetText(), "");
}

TEST_F(LoginDialogTest, FromASeatsPopUpMenuThePlayerTakesThatSeat)
{
    MakePlayerFile(0, "Ann");
    MakePlayerFile(1, "Bob", 2);
    LogIn("Ann", "user0.log", 0);
    Enter(kGame);
    Player* seat = m_shell->GetPlayer(2);
    // The seat must exist with a computer player in it, because the pop-up menu is opened for a
    // Player and the log-in then replaces that player.
    seat->Reset(2, SEAT_KIND_COMPUTER);
    room->OpenSeatMenu(300, 100, seat);
    ASSERT_EQ(room->GetSeatMenuPlayer(), seat);
    room->DoMenuCommand(kCmdSeatLogIn, 0);
    ASSERT_NE(loginDialog, nullptr);
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"Bob"});
    // One step forward takes Bob's picture from 2 to 3. Enter must carry it both into the seat and
    // into user1.log.
    Click(loginDialog->GetPictureScroll()->GetForwardArrow());
    Key(13);
    EXPECT_EQ(loginDialog, nullptr);
    // The menu's player is forgotten once the seat is filled, so a later command cannot act on
    // this seat by mistake.
    EXPECT_EQ(room->GetSeatMenuPlayer(), nullptr);
    Player* bob = m_shell->GetPlayer(2);
    EXPECT_TRUE(bob->IsHuman());
    EXPECT_STREQ(bob->GetGameSettings()->name, "Bob");
    EXPECT_EQ(bob->GetGameSettings()->pictureIndex, 3);
    EXPECT_EQ(bob->GetSeat(), 2);
    EXPECT_EQ(ReadPlayer("user1.log").pictureIndex, 3);
    EXPECT_STREQ(m_shell->GetPlayer(0)->GetGameSettings()->name, "Ann");
    // Filling another seat is not logging in: Ann stays at seat 0 and the setting read at the next
    // start is not touched.
    EXPECT_EQ(Setting("LastLogin"), "") << "nobody logged in";
}

}  // namespace
