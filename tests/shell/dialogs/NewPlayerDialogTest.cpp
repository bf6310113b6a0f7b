// The new-player dialog over the log-in dialog: the name's checks, the first free player file,
// the setup wizard only outside a game, Cancel with no player, and the hidden gesture.
#include "shell/dialogs/ShellDialogTestSupport.h"
#include "shell/NewPlayerDialog.h"
#include "shell/Player.h"
#include "veklib/vekButton.h"
#include "veklib/vekEditBox.h"
#include "base/MessageBox.h"

namespace {

using namespace dialogtest;

// Drives the new-player dialog with simulated clicks and keys, then judges the outcome by the
// player files written, the message boxes recorded and which dialogs are still up. OpenNewPlayer
// brings up the log-in dialog and gets the new-player dialog from it; TypeName fills in the name
// and presses Enter. The log-in dialog owns the way in, so tests reach the new-player dialog
// through loginDialog and must not use it once that is gone. Tests that open it again first close
// the wizard if there may be one, then the log-in dialog, and let a frame pass with Tick.
class NewPlayerDialogTest : public ShellDialogTest {
protected:
    // logsIn false: opened to fill a seat, so the seated humans are not listed.
    NewPlayerDialog* OpenNewPlayer(bool atStartUp = false, i32 gameToStart = -1, bool logsIn = true)
    {
        // At start-up the second argument is false whatever logsIn says.
        room->ShowLoginDialog(atStartUp, logsIn && !atStartUp, gameToStart, -1, false);
        if (!loginDialog)
            return nullptr;
        // With no player to list, the new-player dialog can already be up, as in the start-up test
        // below; the button is clicked only when it is not.
        if (!loginDialog->GetNewPlayerDialog())
            Click(loginDialog->GetButton(LoginDialog::kNewPlayerButton));
        return loginDialog->GetNewPlayerDialog();
    }
    void TypeName(const char* name)
    {
        Type(name);
        // 13 is the Enter key, which stands for OK here.
        Key(13);
    }
};

TEST_F(NewPlayerDialogTest, TheFirstFreeFileNumberIsUsed)
{
    // Files 0 and 2 leave a gap at 1, so the new player must land in user1.log and not after the
    // last file as user3.log.
    MakePlayerFile(0, "Ann");
    MakePlayerFile(2, "Cy");
    ASSERT_NE(OpenNewPlayer(), nullptr);
    TypeName("Bob");
    // Stops the test here if there is no file, since the next line reads it.
    ASSERT_TRUE(UserFileExists("user1.log"));
    const GameSettings bob = ReadPlayer("user1.log");
    EXPECT_STREQ(bob.name, "Bob");
    EXPECT_EQ(bob.seatKind, SEAT_KIND_HUMAN_PICTURE);
    EXPECT_EQ(bob.pictureIndex, 0);
    EXPECT_EQ(bob.showGettingStarted[kGame], 1);
    EXPECT_EQ(loginDialog->GetNewPlayerDialog(), nullptr);
    EXPECT_STREQ(loginDialog->GetSelectedItem()->userFile, "user1.log");
    EXPECT_STREQ(loginDialog->GetSelectedItem()->GetText(), "Bob");
}

TEST_F(NewPlayerDialogTest, NamesAreTrimmedAndCheckedBeforeAnyFileIsWritten)
{
    MakePlayerFile(0, "ann");
    struct Case {
        const char* typed;
        i32 message;  // 0: accepted
        const char* stored;
    };
    // "ANN" clashes with "ann" whatever the case, blanks alone trim to nothing, and twelve letters
    // with two blanks keep the twelve letters. The accepted name must stay last: it creates
    // user1.log, which the refused ones require to be absent.
    for (const Case& c : {Case{"ANN", 500123, ""}, Case{"   ", 500125, ""}, Case{"", 500125, ""},
                          Case{"Abcdefghijkl  ", 0, "Abcdefghijkl"}}) {
        NewPlayerDialog* dialog = OpenNewPlayer();
        ASSERT_NE(dialog, nullptr);
        // Cleared after opening, so that the count of one covers only what the typed name brings
        // up.
        recordedBoxes.clear();
        TypeName(c.typed);
        if (c.message) {
            ASSERT_EQ(recordedBoxes.size(), 1u) << c.typed;
            EXPECT_EQ(recordedBoxes[0].text, GetText(c.message));
            // The caption's id follows the text's: 500123 goes with 500124, 500125 with 500126.
            EXPECT_EQ(recordedBoxes[0].caption, GetText(c.message + 1));
            EXPECT_EQ(loginDialog->GetNewPlayerDialog(), dialog) << "stays open";
            // Trimming must not touch the box itself: three typed blanks are still there after the
            // refusal.
            EXPECT_STREQ(dialog->GetEditBoxString(NewPlayerDialog::kNameBox), c.typed);
            EXPECT_FALSE(UserFileExists("user1.log"));
        } else {
            EXPECT_TRUE(recordedBoxes.empty());
            EXPECT_STREQ(ReadPlayer("user1.log").name, c.stored);
        }
        // The wizard lies over the log-in dialog after an accepted name, so it is closed first;
        // after a refused name this call finds none from this round.
        CloseSetupWizard();
        CloseLoginDialog();
        Tick();
    }
}

TEST_F(NewPlayerDialogTest, ANameThatDiffersInCaseIsAcceptedWhenItsOwnerSitsAtTheTable)
{
    MakePlayerFile(0, "ann");
    // With ann seated and logsIn false below, her file is not listed, so "Ann" has no listed name
    // to clash with.
    LogIn("ann", "user0.log", 0);
    ASSERT_NE(OpenNewPlayer(false, -1, false), nullptr);
    TypeName("Ann");
    EXPECT_TRUE(recordedBoxes.empty());
    EXPECT_STREQ(ReadPlayer("user1.log").name, "Ann");
    CloseSetupWizard();
    CloseLoginDialog();
    Tick();
    // The exact name of a seated human is refused.
    ASSERT_NE(OpenNewPlayer(false, -1, false), nullptr);
    TypeName("ann");
    EXPECT_TRUE(BoxShown(500123));
    // Files 0 and 1 are taken by now, so 2 is where a wrongly accepted name would go.
    EXPECT_FALSE(UserFileExists("user2.log"));
}

TEST_F(NewPlayerDialogTest, WithAllHundredFilesInUseNoDialogOpens)
{
    // One byte is no player record, but the file still takes up its number.
    for (i32 n = 0; n < MAX_USER_FILES; ++n)
        WriteUserFile("user" + std::to_string(n) + ".log", "x");
    room->ShowLoginDialog(false, true, -1, -1, false);
    ASSERT_NE(loginDialog, nullptr);
    // Drops whatever opening the log-in dialog brought up, so the box checked below comes from the
    // direct call.
    recordedBoxes.clear();
    loginDialog->OpenNewPlayerDialog();
    EXPECT_TRUE(BoxShown(500119));
    EXPECT_EQ(loginDialog->GetNewPlayerDialog(), nullptr);
}

TEST_F(NewPlayerDialogTest, OnlyAPlayerMadeOutsideAGameGetsTheSetupWizard)
{
    // From the main screen.
    ASSERT_NE(OpenNewPlayer(), nullptr);
    // The three rounds share the user files: Ann gets file 0, Bob file 1 and Cy file 2, so their
    // order fixes the names checked.
    TypeName("Ann");
    ASSERT_NE(setupWizardDialog, nullptr);
    EXPECT_NE(loginDialog->GetNewPlayer(), nullptr);
    CloseSetupWizard();
    CloseLoginDialog();
    Tick();

    // For a game to start.
    ASSERT_NE(OpenNewPlayer(false, kGame), nullptr);
    TypeName("Bob");
    EXPECT_TRUE(UserFileExists("user1.log"));
    EXPECT_EQ(setupWizardDialog, nullptr);
    EXPECT_EQ(loginDialog->GetNewPlayer(), nullptr);
    CloseLoginDialog();
    Tick();

    // Inside a game room.
    LogIn("Ann", "user0.log", 0);
    // No game to start is passed this time; being in the game room alone must keep the wizard
    // away.
    Enter(kGame);
    ASSERT_NE(OpenNewPlayer(), nullptr);
    TypeName("Cy");
    EXPECT_TRUE(UserFileExists("user2.log"));
    EXPECT_EQ(setupWizardDialog, nullptr);
}

TEST_F(NewPlayerDialogTest, CancelAtStartUpWithNoPlayerAsksTheQuitQuestion)
{
    // No player file exists, so the new-player dialog comes up without a click.
    room->ShowLoginDialog(true, false, -1, -1, false);
    NewPlayerDialog* dialog = loginDialog->GetNewPlayerDialog();
    ASSERT_NE(dialog, nullptr);
    // The answer has to be in place before the key, because the question is asked while the key is
    // handled. 27 is Escape.
    answers = {IDNO};
    Key(27);
    ASSERT_EQ(recordedBoxes.size(), 1u);
    EXPECT_EQ(recordedBoxes[0].caption, GetText(500033));
    ASSERT_NE(loginDialog, nullptr);
    EXPECT_EQ(loginDialog->GetNewPlayerDialog(), dialog);
    EXPECT_EQ(Dialog(), dialog);

    // Yes leaves for the exit screen and takes both dialogs away.
    answers = {IDYES};
    Key(27);
    EXPECT_TRUE(m_shell->IsLeaving());
    EXPECT_EQ(loginDialog, nullptr);
    // The frame has to end before the shell's current dialog is checked.
    Tick();
    EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(NewPlayerDialogTest, CancelOverAListOnlyClosesTheNewPlayerDialog)
{
    MakePlayerFile(0, "Ann");
    NewPlayerDialog* dialog = OpenNewPlayer();
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->GetButton(NewPlayerDialog::kCancelButton)->GetLabelText(), GetText(6));
    Key(27);
    EXPECT_TRUE(recordedBoxes.empty());
    ASSERT_NE(loginDialog, nullptr);
    EXPECT_EQ(loginDialog->GetNewPlayerDialog(), nullptr);
    Tick();
    EXPECT_EQ(Dialog(), loginDialog);
}

TEST_F(NewPlayerDialogTest, ControlAltShiftOnOkOffersTheExtraPicturesAndPressesOk)
{
    MakePlayerFile(0, "Ann");
    NewPlayerDialog* dialog = OpenNewPlayer();
    ASSERT_NE(dialog, nullptr);
    vekButton* ok = dialog->GetButton(NewPlayerDialog::kOkButton);
    i32 x, y;
    Middle(ok, &x, &y);
    // The gesture needs all three keys. Shift and Control go first, while the extra pictures are
    // still off, and must leave them off; adding Alt then turns them on.
    for (const i32 modifiers : {kModShift | kModControl, kModShift | kModControl | kModAlt}) {
        vekEvent press;
        press.type = kEventButtonDown;
        press.modifiers = kModLeftButton | modifiers;
        // The button is handed the event directly, so the point is made relative to the dialog.
        press.x = x - dialog->GetX();
        press.y = y - dialog->GetY();
        ok->HandleEvent(&press);
        // The release copies the point and the modifiers, so the keys are still held when the
        // button comes up.
        vekEvent release = press;
        release.type = kEventButtonUp;
        ok->HandleEvent(&release);
        EXPECT_EQ(AreExtraPicturesOffered(), modifiers == (kModShift | kModControl | kModAlt));
    }
    EXPECT_EQ(loginDialog->GetPictureScroll()->GetNumItems(), 90);
    EXPECT_TRUE(BoxShown(500125)) << "OK was pressed with no name";
}

}  // namespace
