// The setup wizard: paging with the buttons and the arrow keys, Done saving every page's
// values into the player's file, and the menu's wizard for the logged-in player.
#include "shell/dialogs/ShellDialogTestSupport.h"
#include "shell/Player.h"
#include "veklib/platform/VirtualKeys.h"
#include "veklib/platform/null/NullSoundManager.h"
#include "veklib/vekButton.h"
#include "veklib/vekCheckBox.h"
#include "veklib/vekSlider.h"
#include "veklib/vekView.h"

namespace {

using namespace dialogtest;

// Walks the setup wizard's three pages by button and key, and checks what leaving it with Done or
// Enter writes to the player file and to the live settings. The fixture logs Ann in with known
// settings, OpenFromMenu starts the wizard for her, and ShownPage tells which page is visible.
// Controls of hidden pages can still be read, so a test can check their values without paging to
// them. One test adds a sound manager that counts stops, to tell a change for the logged-in player
// from one for a new player.
constexpr i32 kSpeech = SetupWizardDialog::kFirstPageControl;
constexpr i32 kAnimations = SetupWizardDialog::kFirstPageControl + 1;
constexpr i32 kMusic = SetupWizardDialog::kFirstPageControl + 2;

// Counts the stops of the streamed song.
class StopCounter : public NullSoundManager {
public:
    void StopStream() override
    {
        ++stops;
        // Still passes the call on, so counting does not change what a stop does.
        NullSoundManager::StopStream();
    }
    i32 stops = 0;
};

class SetupWizardDialogTest : public ShellDialogTest {
protected:
    SetupWizardDialogTest()
    {
        // The file has to exist before LogIn names it.
        MakePlayerFile(0, "Ann");
        Player& ann = LogIn("Ann", "user0.log", 0);
        // Changed in memory only, after logging in; the wizard must show these values, and Done
        // must carry them into the file.
        ann.GetGameSettings()->animationsOn = 0;
        ann.GetGameSettings()->chattiness = 7;
    }
    SetupWizardDialog* OpenFromMenu()
    {
        room->DoMenuCommand(kCmdSetupWizard, 0);
        return setupWizardDialog;
    }
    // Which page's picture is up.
    i32 ShownPage(SetupWizardDialog* wizard)
    {
        // Stays -1 when no page picture is visible.
        i32 shown = -1;
        for (i32 page = 0; page < 3; ++page) {
            vekView* picture = wizard->GetView(1000 + page);
            if (picture && picture->IsVisible()) {
                // The loop goes on after a hit, so a second visible picture fails the test and
                // does not go unnoticed.
                EXPECT_EQ(shown, -1) << "one page at a time";
                shown = page;
            }
        }
        return shown;
    }
};

TEST_F(SetupWizardDialogTest, BackAndNextWalkThePagesAndGreyAtTheEnds)
{
    SetupWizardDialog* wizard = OpenFromMenu();
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->GetPlayer(), m_shell->GetLoggedInPlayer());
    vekButton* back = wizard->GetButton(SetupWizardDialog::kBackButton);
    vekButton* next = wizard->GetButton(SetupWizardDialog::kNextButton);
    EXPECT_EQ(ShownPage(wizard), 0);
    EXPECT_FALSE(back->IsEnabled());
    EXPECT_TRUE(wizard->GetCheckBox(kSpeech)->IsVisible());
    EXPECT_FALSE(wizard->GetCheckBox(kMusic)->IsVisible());

    Click(next);
    EXPECT_EQ(ShownPage(wizard), 1);
    EXPECT_TRUE(back->IsEnabled());
    EXPECT_TRUE(wizard->GetCheckBox(kMusic)->IsVisible());
    // The ruler belongs to a slider of the first page and has to disappear with it.
    EXPECT_FALSE(wizard->GetSlider(0)->GetRuler()->IsVisible());
    Click(next);
    EXPECT_EQ(wizard->GetPage(), 2);
    EXPECT_EQ(ShownPage(wizard), 2);
    EXPECT_FALSE(next->IsEnabled());
    // A click on the greyed button must not page past the last page, 2.
    Click(next);
    EXPECT_EQ(wizard->GetPage(), 2);

    // The arrow keys page back, and forth again.
    NavigationKey(VK_LEFT);
    EXPECT_EQ(wizard->GetPage(), 1);
    EXPECT_TRUE(next->IsEnabled());
    NavigationKey(VK_LEFT);
    EXPECT_EQ(ShownPage(wizard), 0);
    EXPECT_FALSE(back->IsEnabled());
    NavigationKey(VK_RIGHT);
    EXPECT_EQ(wizard->GetPage(), 1);
    // Enter finishes the wizard from the middle page too.
    Key(13);
    EXPECT_EQ(setupWizardDialog, nullptr);
}

TEST_F(SetupWizardDialogTest, DoneOnTheFirstPageSavesTheValuesOfEveryPage)
{
    SetupWizardDialog* wizard = OpenFromMenu();
    ASSERT_NE(wizard, nullptr);
    EXPECT_TRUE(wizard->GetCheckBox(kSpeech)->IsChecked());
    EXPECT_FALSE(wizard->GetCheckBox(kAnimations)->IsChecked());
    EXPECT_TRUE(wizard->GetCheckBox(kMusic)->IsChecked());
    EXPECT_EQ(wizard->GetSlider(0)->GetValue(), 7);
    Click(wizard->GetCheckBox(kSpeech));
    wizard->GetSlider(0)->SetValue(2, true);
    // The later pages were never shown, yet their values must be saved as well: music stays 1.
    Click(wizard->GetButton(SetupWizardDialog::kDoneButton));
    EXPECT_EQ(setupWizardDialog, nullptr);
    const GameSettings saved = ReadPlayer("user0.log");
    EXPECT_EQ(saved.speechOn, 0);
    EXPECT_EQ(saved.chattiness, 2);
    // This 0 was set in memory by the fixture and not touched here.
    EXPECT_EQ(saved.animationsOn, 0);
    EXPECT_EQ(saved.musicOn, 1);
    // The running game has to see the change too, not just the file.
    EXPECT_EQ(m_shell->GetLoggedInPlayer()->GetGameSettings()->speechOn, 0);
}

TEST_F(SetupWizardDialogTest, MusicSwitchedOffFromTheMenuStopsTheSongButANewPlayersDoesNot)
{
    auto* sound = new StopCounter;
    m_app->SetSoundManager(sound);
    SetupWizardDialog* wizard = OpenFromMenu();
    ASSERT_NE(wizard, nullptr);
    // The music box is on the second page, so it can be clicked only after paging there.
    Click(wizard->GetButton(SetupWizardDialog::kNextButton));
    Click(wizard->GetCheckBox(kMusic));
    Key(13);
    EXPECT_EQ(ReadPlayer("user0.log").musicOn, 0);
    EXPECT_FALSE(m_shell->IsMusicOn());
    EXPECT_EQ(sound->stops, 1);

    // A new player's wizard over the log-in dialog leaves the music of the one logged in.
    m_shell->GetLoggedInPlayer()->GetGameSettings()->musicOn = 1;
    room->ShowLoginDialog(false, true, -1, -1, false);
    Click(loginDialog->GetButton(LoginDialog::kNewPlayerButton));
    Type("Bob");
    Key(13);
    ASSERT_NE(setupWizardDialog, nullptr);
    Click(setupWizardDialog->GetButton(SetupWizardDialog::kNextButton));
    Click(setupWizardDialog->GetCheckBox(kMusic));
    Key(13);
    EXPECT_EQ(ReadPlayer("user1.log").musicOn, 0);
    // Still the one stop from Ann's own wizard.
    EXPECT_EQ(sound->stops, 1);
    EXPECT_TRUE(m_shell->IsMusicOn());
}

TEST_F(SetupWizardDialogTest, ASeatWithoutAPlayerFileGetsNoWizard)
{
    // Empties the seat of the logged-in player, so the menu command has nobody whose file it could
    // set up.
    m_shell->GetPlayer(0)->Reset(0, SEAT_KIND_EMPTY);
    EXPECT_EQ(OpenFromMenu(), nullptr);
    EXPECT_EQ(Dialog(), nullptr);
}

}  // namespace
