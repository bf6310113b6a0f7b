// The poker room's getting-started page and the ante behind it, and the Poker page of the
// settings dialog: the game length's buttons, their help with the new-game notice once a hand
// counts, and when a change asks first or restarts at once.
#include "PokerRoomTestSupport.h"

#include "shell/GettingStartedDialog.h"
#include "shell/Room.h"
#include "shell/SettingsDialog.h"
#include "shell/ShellDialogs.h"
#include "veklib/vekRadioButton.h"
#include "veklib/vekText.h"

#include <cstring>
#include <memory>

namespace {

// The tests look at the room from two sides: what the player sees, by ticking and hovering over
// the open dialogs, and what the room decides, by handing it settings pages that are never shown.
// What the room answers depends on how far the game has come. Before the first ante is answered it
// can be thrown away freely, after that it counts, and once the human is out of chips it is over
// and no longer needs a question. The tests therefore move through these stages in order, since a
// counted game does not become uncounted without a restart.
class PokerRoomSettingsTest : public PokerRoomTest {};

TEST_F(PokerRoomSettingsTest, TheAnteWaitsBehindTheGettingStartedDialog)
{
    Enter(8, 0, 0, true);
    EXPECT_TRUE(IsGettingStartedOpen());
    Ticks(3);
    // Pending and shown are separate states: the game already waits for the ante while its box is
    // held back. AnteWaiting() needs both, so it would be false here.
    EXPECT_TRUE(bAntePending);
    EXPECT_FALSE(pokerRoom->IsAnteShown()) << "the ante waits behind the dialog";
    EXPECT_TRUE(pokerRoom->GetMenuItemEnabled(kCmdSaveGame));
    EXPECT_TRUE(pokerRoom->CanDiscardGame());
    ASSERT_TRUE(WriteFrame("poker-room-getting-started"));
    pokerRoom->CloseGettingStarted();
    Tick();
    EXPECT_TRUE(pokerRoom->IsAnteShown()) << "on the first frame after it closed";
    EXPECT_TRUE(pokerRoom->GetMenuItemEnabled(kCmdSaveGame));
    pokerRoom->AnswerAnte(true);
    EXPECT_FALSE(pokerRoom->CanDiscardGame()) << "after the first ante";
    ASSERT_TRUE(PlayToAnte());
    EXPECT_FALSE(pokerRoom->CanDiscardGame());

    // A dialog of the test's own, filled without being opened, so the bullets are read apart from
    // the one closed above.
    GettingStartedDialog intro(true);
    pokerRoom->FillGettingStarted(&intro);
    for (i32 bullet = 0; bullet < 4; ++bullet) {
        ASSERT_NE(intro.GetText(bullet), nullptr);
        EXPECT_STREQ(intro.GetText(bullet)->GetText(), GetText(3110076 + bullet));
    }
}

TEST_F(PokerRoomSettingsTest, HoveringALengthShowsItsHelpWithTheNoticeOnceAHandCounts)
{
    Enter(8);
    ASSERT_TRUE(RunUntil([] { return AnteWaiting(); }, 100));
    // The uncounted round has to come first, because the second plays a hand at the same table and
    // that cannot be undone.
    for (bool counted : {false, true}) {
        if (counted) {
            pokerRoom->AnswerAnte(true);
            ASSERT_TRUE(PlayToAnte());
        }
        ShowSettingsDialog(3);
        ASSERT_NE(settingsDialog, nullptr);
        Ticks(2);
        vekText* help = settingsDialog->GetText(100 * 100 + 51);
        ASSERT_NE(help, nullptr);
        vekRadioButtonGroup* lengths = settingsDialog->GetRadioButtonGroup(151);
        ASSERT_NE(lengths, nullptr);
        EXPECT_EQ(settingsDialog->GetSettingsRadioSelection(1), 0);
        for (i32 button = 0; button < 3; ++button) {
            ASSERT_NE(lengths->GetButton(button), nullptr);
            i32 x, y;
            WindowPoint(lengths->GetButton(button), 4, 4, &x, &y);
            MouseMove(x, y);
            Tick();
            // The notice is joined directly to the help: for button 2 in the second round the text
            // is number 3110075 followed by number 83.
            const std::string expected = std::string(GetText(3110073 + button)) + (counted ? GetText(83) : "");
            EXPECT_EQ(std::string(help->GetText()), expected) << button << " " << counted;
            EXPECT_EQ(help->GetFont(), counted ? 65 : 35) << button;
        }
        ASSERT_TRUE(WriteFrame(counted ? "poker-room-settings-notice" : "poker-room-settings"));
        // Cancel leaves the length as it was, so the next round finds selection 0 again.
        Click(settingsDialog->GetButton(SettingsDialog::kCancelButton));
        Ticks(2);
    }
}

TEST_F(PokerRoomSettingsTest, ALengthChangeAsksFirstOnlyWhileACountedGameGoesOn)
{
    Enter(8);
    ASSERT_TRUE(RunUntil([] { return AnteWaiting(); }, 100));
    // Builds a page as the dialog would hold it, then puts the wanted length on it. Each call
    // gives a new page that lives until the end of the statement using it, so the pointer from
    // get() must not be kept.
    auto page = [](int selection) {
        auto dialog = std::make_unique<SettingsDialog>();
        pokerRoom->BuildSettingsPage(nullptr, nullptr, dialog.get(), 50);
        dialog->SetSettingsRadioSelection(1, selection);
        return dialog;
    };
    // Before the first ante: no question, and the change restarts the game.
    EXPECT_FALSE(pokerRoom->SettingsRequireNewGame(page(2).get(), 50));
    pokerRoom->ApplySettingsPage(page(2).get(), 50);
    EXPECT_EQ(GetPokerGameLength(), 2);
    Tick();
    EXPECT_TRUE(AnteWaiting());
    EXPECT_EQ(G().HandsLineText(), "Hand 1 of 50");

    pokerRoom->AnswerAnte(true);
    ASSERT_TRUE(PlayToAnte());
    // The page carries the length already in force, so even a counted game gives no reason to ask.
    // The next line differs only in the length, 1 instead of 2, and does.
    EXPECT_FALSE(pokerRoom->SettingsRequireNewGame(page(2).get(), 50)) << "no change";
    EXPECT_TRUE(pokerRoom->SettingsRequireNewGame(page(1).get(), 50));
    pokerRoom->ApplySettingsPage(page(1).get(), 50);
    EXPECT_EQ(GetPokerGameLength(), 1);
    Tick();
    EXPECT_EQ(G().GetHandsPlayed(), 0) << "a new game";
    EXPECT_TRUE(pokerRoom->CanDiscardGame());

    // A game that is over applies at once as well.
    pokerRoom->AnswerAnte(true);
    ASSERT_TRUE(PlayToAnte());
    // A hand has been played, so the game counts; taking the human's chips is what ends it and
    // makes the question unnecessary.
    G().GetPlayer(0)->SetChips(0);
    EXPECT_FALSE(pokerRoom->SettingsRequireNewGame(page(0).get(), 50));
    pokerRoom->ApplySettingsPage(page(0).get(), 50);
    EXPECT_EQ(GetPokerGameLength(), 0);
    // The count was set to 0 just above, so 5000 can only come from a restart.
    EXPECT_EQ(G().GetPlayer(0)->GetChips(), 5000);
    EXPECT_EQ(recordedAsserts, std::vector<std::string>{});
}

} // namespace
