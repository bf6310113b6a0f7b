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

#include <filesystem>

namespace {

using namespace dialogtest;

class LoginDialogTest : public ShellDialogTest {
protected:
    std::vector<std::string> ListedNames() const
    {
        std::vector<std::string> names;
        LoginListBox* list = loginDialog->GetPlayerList();
        for (i32 i = 0; i < list->GetNumItems(); ++i)
            names.push_back(list->GetItem(i)->GetText());
        return names;
    }
    std::string SelectedName() const
    {
        LoginListBoxItem* item = loginDialog->GetSelectedItem();
        return item ? item->GetText() : "";
    }
};

TEST_F(LoginDialogTest, AFreshUserMakesAPlayerSetsHimUpAndLogsIn)
{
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

    Type("  Ann  ");
    Key(13);
    EXPECT_TRUE(recordedBoxes.empty());
    ASSERT_TRUE(UserFileExists("user0.log"));
    EXPECT_STREQ(ReadPlayer("user0.log").name, "Ann");
    EXPECT_EQ(loginDialog->GetNewPlayerDialog(), nullptr);
    EXPECT_EQ(SelectedName(), "Ann");
    EXPECT_STREQ(loginDialog->GetText(LoginDialog::kNameText)->GetText(), "Ann");

    // Made outside a game: the wizard opens for him. Speech off, then Done.
    ASSERT_NE(setupWizardDialog, nullptr);
    EXPECT_EQ(Dialog(), setupWizardDialog);
    EXPECT_EQ(setupWizardDialog->GetPlayer(), loginDialog->GetNewPlayer());
    Click(setupWizardDialog->GetCheckBox(SetupWizardDialog::kFirstPageControl));
    Click(setupWizardDialog->GetButton(SetupWizardDialog::kDoneButton));
    EXPECT_EQ(setupWizardDialog, nullptr);
    EXPECT_EQ(ReadPlayer("user0.log").speechOn, 0);
    Tick();

    EXPECT_EQ(Dialog(), loginDialog);
    Click(loginDialog->GetButton(LoginDialog::kOkButton));
    EXPECT_EQ(loginDialog, nullptr);
    Player* seatZero = m_shell->GetLoggedInPlayer();
    EXPECT_STREQ(seatZero->GetGameSettings()->name, "Ann");
    EXPECT_STREQ(seatZero->GetUserFileName(), "user0.log");
    EXPECT_TRUE(seatZero->IsHuman());
    EXPECT_EQ(Setting("LastLogin"), "Ann");
    Tick();
    EXPECT_EQ(Dialog(), nullptr);
}

}  // namespace
