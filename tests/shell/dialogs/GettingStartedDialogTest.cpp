// The getting-started dialog in a game room: when it shows, its buttons, the switch kept per
// game in the player's file, the bullets' layout and the help topic.
#include "shell/dialogs/ShellDialogTestSupport.h"
#include "shell/DialogFrame.h"
#include "shell/HelpTopic.h"
#include "shell/Player.h"
#include "veklib/vekButton.h"
#include "veklib/vekCheckBox.h"
#include "veklib/vekText.h"

#include <string>

namespace {

using namespace dialogtest;

// At namespace scope because the opener lambda captures nothing and can only write to a variable
// like this one. The fixture clears it before each test, so a path left by an earlier test cannot
// satisfy a later check.
std::string openedDocument;

// Puts Ann, logged in from user0.log, into the room of kGame and replaces the platform's document
// opener with one that only records its argument. Tests open the dialog through Show, then compare
// three places: the live dialog, the logged-in player's settings in memory and the file as
// ReadPlayer loads it again.
class GettingStartedDialogTest : public ShellDialogTest {
protected:
    GettingStartedDialogTest()
    {
        MakePlayerFile(0, "Ann");
        LogIn("Ann", "user0.log", 0);
        Enter(kGame);
        openedDocument.clear();
        // Returning true reports a successful start to the caller. A null argument is stored as an
        // empty string, since a std::string must not be assigned from a null pointer.
        platformHooks.startOpener = [](const char* argument) {
            openedDocument = argument ? argument : "";
            return true;
        };
    }
    // The hook outlives the fixture, so it is put back to null; otherwise later tests would still
    // go through the recording opener.
    ~GettingStartedDialogTest() override { platformHooks.startOpener = nullptr; }

    // Takes either the menu command or the room's own call, which obeys the player's switch. The
    // result is the global pointer, so it is null when the room declined to show the dialog.
    GettingStartedDialog* Show(bool fromMenu)
    {
        if (fromMenu)
            room->DoMenuCommand(kCmdGettingStarted, 0);
        else
            room->ShowGettingStarted(false, true);
        return gettingStartedDialog;
    }
};

TEST_F(GettingStartedDialogTest, OpenedByTheRoomItHasTwoButtonsAndTellsTheRoomWhenClosed)
{
    GettingStartedDialog* dialog = Show(false);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Dialog(), dialog);
    EXPECT_EQ(dialog->GetButton(GettingStartedDialog::kOkButton)->GetX(), 134);
    ASSERT_NE(dialog->GetButton(GettingStartedDialog::kLeaveButton), nullptr);
    EXPECT_EQ(dialog->GetButton(GettingStartedDialog::kLeaveButton)->GetX(), 224);
    EXPECT_TRUE(dialog->GetCheckBox(GettingStartedDialog::kShowCheckBox)->IsChecked());
    EXPECT_TRUE(dialog->GetButton(GettingStartedDialog::kOptionsButton)->IsEnabled());
    // 13 is the Enter key. The box is still ticked at this point, so the file must hold 1
    // afterwards.
    Key(13);
    EXPECT_EQ(gettingStartedDialog, nullptr);
    EXPECT_EQ(GameRoom::closedNotices, 1);
    EXPECT_EQ(ReadPlayer("user0.log").showGettingStarted[kGame], 1);
}

TEST_F(GettingStartedDialogTest, FromTheMenuItHasOneButtonAndShowsEvenWhenSwitchedOff)
{
    // Changes only the settings in memory, which is enough for the room's own call to refuse. The
    // menu command ignores the switch, but the check box still shows it as off.
    m_shell->GetLoggedInPlayer()->GetGameSettings()->showGettingStarted[kGame] = 0;
    EXPECT_FALSE(room->ShowGettingStarted(false, true));
    EXPECT_EQ(gettingStartedDialog, nullptr);
    GettingStartedDialog* dialog = Show(true);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetButton(GettingStartedDialog::kOkButton)->GetX(), 176);
    EXPECT_EQ(dialog->GetButton(GettingStartedDialog::kLeaveButton), nullptr);
    EXPECT_FALSE(dialog->GetCheckBox(GettingStartedDialog::kShowCheckBox)->IsChecked());
    Click(dialog->GetButton(GettingStartedDialog::kOkButton));
    EXPECT_EQ(gettingStartedDialog, nullptr);
    EXPECT_EQ(GameRoom::closedNotices, 0);
}

TEST_F(GettingStartedDialogTest, UntickingStoresZeroForThisGameOnly)
{
    // The leave button has to come last: it takes the player to the main screen, and the first
    // pass still needs the game room.
    for (const i32 button : {GettingStartedDialog::kOkButton, GettingStartedDialog::kLeaveButton}) {
        // The previous pass stored 0, and with that value Show(false) would return null.
        m_shell->GetLoggedInPlayer()->GetGameSettings()->showGettingStarted[kGame] = 1;
        GettingStartedDialog* dialog = Show(false);
        ASSERT_NE(dialog, nullptr);
        Click(dialog->GetCheckBox(GettingStartedDialog::kShowCheckBox));
        Click(dialog->GetButton(button));
        const GameSettings saved = ReadPlayer("user0.log");
        EXPECT_EQ(saved.showGettingStarted[kGame], 0) << button;
        // The other games' entries must still be 1, which shows that the save changed a single
        // slot and not the whole array.
        for (i32 game = 0; game < 18; ++game) {
            if (game != kGame) {
                EXPECT_EQ(saved.showGettingStarted[game], 1) << game;
            }
        }
        EXPECT_FALSE(room->ShowGettingStarted(false, true));
        Tick();
    }
    // The second way out goes to the main screen.
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), m_shell->GetMainScreenRoomNum());
}

TEST_F(GettingStartedDialogTest, ThePlayersAndOptionsButtonsOnlyHideItAndStoreNothing)
{
    for (const i32 button : {GettingStartedDialog::kPlayersButton, GettingStartedDialog::kOptionsButton}) {
        GettingStartedDialog* dialog = Show(false);
        ASSERT_NE(dialog, nullptr);
        // This untick must stay in the dialog alone: the file and the settings in memory are both
        // still expected to be 1 below.
        Click(dialog->GetCheckBox(GettingStartedDialog::kShowCheckBox));
        Click(dialog->GetButton(button));
        EXPECT_EQ(gettingStartedDialog, dialog) << "kept for when the settings dialog closes";
        // Hidden behind the settings dialog; shown again at once when no settings dialog opened.
        EXPECT_NE(dialog->IsOpen(), IsSettingsDialogOpen());
        CloseSettingsDialog();
        EXPECT_TRUE(dialog->IsOpen());
        EXPECT_EQ(ReadPlayer("user0.log").showGettingStarted[kGame], 1);
        EXPECT_EQ(m_shell->GetLoggedInPlayer()->GetGameSettings()->showGettingStarted[kGame], 1);
        // Shown again, it is the same dialog as it was.
        EXPECT_EQ(Show(false), dialog);
        EXPECT_TRUE(dialog->IsOpen());
        EXPECT_FALSE(dialog->GetCheckBox(GettingStartedDialog::kShowCheckBox)->IsChecked());
        // Ends this dialog so that the next pass builds a new one from the stored 1. Otherwise
        // Show would return the same dialog with its box already unticked, and the next click
        // would tick it.
        CloseGettingStartedDialog();
        Tick();
    }
}

TEST_F(GettingStartedDialogTest, TheOptionsButtonIsGreyedWhenTheRoomHasNoOptionsPage)
{
    // Set before Show, so that the flag is already in place when the dialog is made.
    GameRoom::disablesOptions = true;
    GettingStartedDialog* dialog = Show(false);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->GetButton(GettingStartedDialog::kOptionsButton)->IsEnabled());
}

TEST_F(GettingStartedDialogTest, TheTitleNamesTheGameAndTheBulletsStackByTheirHeights)
{
    GettingStartedDialog* dialog = Show(false);
    ASSERT_NE(dialog, nullptr);
    char title[64] = "";
    m_shell->CopyGameTitle(kGame, title, sizeof title);
    bool titleFound = false;
    // The title may be in any of the text widgets, so the result is gathered over all of them. The
    // widget must also lie wholly inside the title band, from top edge to bottom edge.
    for (i32 i = 0; i < dialog->GetWidgets(kWidgetTexts).Size(); ++i) {
        auto* text = static_cast<vekText*>(dialog->GetWidgets(kWidgetTexts).At(i));
        // In the title band.
        titleFound |= std::string(text->GetText()).find(title) != std::string::npos &&
                      text->GetTop() >= kDialogInset && text->GetTop() + text->GetHeight() <= kDialogTitleBandEnd;
    }
    EXPECT_TRUE(titleFound);
    // The room's first bullet is measured, the second is two lines.
    vekText* first = dialog->GetText(0);
    vekText* second = dialog->GetText(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GetTop(), 63);
    // A first bullet of one line would not show that wrapped text is measured, so the test stops
    // here in that case.
    ASSERT_GT(first->CountLines(), 1);
    EXPECT_EQ(first->GetHeight(), 16 * first->CountLines());
    // Each line is 16 high but moves the next bullet down by only 15. With two lines the height is
    // 32, and the next top is 63 + 32 - 2 = 93.
    EXPECT_EQ(second->GetTop(), 63 + first->GetHeight() - first->GetHeight() / 16);
    EXPECT_EQ(second->GetHeight(), 32);

    // Three lines: 48 high, the next starts at its top + 45.
    const char* threeLines = "One two three four five six seven eight nine ten eleven twelve thirteen fourteen.";
    dialog->AddBullet(threeLines, 2, 0);
    vekText* third = dialog->GetText(2);
    ASSERT_NE(third, nullptr);
    // The numbers inside hold only for a text of three lines: 48 - 48 / 16 = 45. If the sample
    // wraps differently, the test fails with the real line count instead of a puzzling position.
    if (third->CountLines() == 3) {
        EXPECT_EQ(third->GetHeight(), 48);
        dialog->AddBullet("Four.", 3, 1);
        EXPECT_EQ(dialog->GetText(3)->GetTop(), third->GetTop() + 45);
    } else {
        ADD_FAILURE() << "the sample wraps into " << third->CountLines() << " lines";
    }
}

TEST_F(GettingStartedDialogTest, HelpOpensTheGamesTopicAndKeepsTheDialog)
{
    GettingStartedDialog* dialog = Show(false);
    ASSERT_NE(dialog, nullptr);
    Click(dialog->GetButton(GettingStartedDialog::kHelpButton));
    char expected[4096];
    // The expected path comes from the same helper, fed with this game's text base, so the check
    // is about which topic is opened and not how a path is spelled.
    GetHelpTopicPath(m_shell->GetGameTextBase(kGame), expected, sizeof expected);
    EXPECT_EQ(openedDocument, expected);
    EXPECT_EQ(gettingStartedDialog, dialog);
    EXPECT_TRUE(dialog->IsOpen());
}

}  // namespace
