// The settings dialog's players page: the seat boxes, compacting, the seat menus by the game's
// limits, the two groups of a game for eight, seating characters and humans, the looks, the
// help line and the figures' remarks.
#include "SettingsTestSupport.h"

#include "shell/AIBiographyDialog.h"
#include "shell/Character.h"
#include "shell/HumanSettingsDialog.h"
#include "veklib/vekCheckBox.h"
#include "veklib/vekTab.h"
#include "veklib/vekText.h"

#include <cstring>

namespace {

using namespace settingstest;

// Works the players page of the settings dialog: it seats, removes and browses players, then
// compares the dialog's copies of the seats with the shell's real ones. Enter fills the real seats
// under a game's limits, and Open shows the dialog, which edits its copies until OK carries them
// over. A seat is first selected by a click on its list, and the menu command or user file that
// follows goes to that seat. Real seats must therefore be filled before Open, and a pointer into a
// dialog is good only until that dialog closes.
constexpr i32 kGotClicked = 1049;
constexpr i32 kIntroduceMyself = 1050;

// Seat 0 is the logged-in human in these tests; characters and further humans take the seats from
// 1 up.
class PlayersPageTest : public SettingsTest {
protected:
    // limits: players min, max, humans min, max, computers min, max; then the computer seats.
    SettingsRoom* Enter(std::vector<i32> limits, std::vector<i32> characters)
    {
        // The limits must be in place before the room is entered. Seats from 1 on are then
        // emptied, so that just the human and the characters listed here sit.
        UseGame(std::move(limits));
        LogInWithFile();
        SettingsRoom* game = EnterGame();
        EmptySeatsFrom(1);
        // Entry i goes to seat i + 1: {0, 1, 6} puts character 0 in seat 1, character 1 in seat 2
        // and character 6 in seat 3, four players with the human.
        for (size_t i = 0; i < characters.size(); ++i)
            SeatCharacter(static_cast<i32>(i) + 1, characters[i]);
        return game;
    }
    SettingsDialog* Open()
    {
        ShowSettingsDialog(4);
        return settingsDialog;
    }
    // Returns a string of its own, so a name read before a seat is cleared or moved can still be
    // compared afterwards.
    static std::string SeatName(SettingsDialog* dialog, i32 seat)
    {
        return dialog->GetSeatCopy(seat)->GetGameSettings()->name;
    }
    // Tells whether the button exists, not whether it can be clicked: a greyed button still
    // counts.
    static bool Has(SettingsDialog* dialog, i32 buttonId) { return dialog->GetButton(buttonId) != nullptr; }
};

TEST_F(PlayersPageTest, RemovingSeatOneOfFourMovesTheOthersUp)
{
    SettingsRoom* game = Enter({2, 4, 1, 1, 1, 3}, {0, 1, 6});
    SettingsDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->CountPlayers(), 4);
    // Seat 0 has no remove button; every other seat has one while more than two sit.
    EXPECT_FALSE(Has(dialog, SettingsDialog::kFirstRemoveButton));
    for (i32 seat = 1; seat < 4; ++seat)
        EXPECT_TRUE(Has(dialog, SettingsDialog::kFirstRemoveButton + seat)) << seat;
    EXPECT_TRUE(Has(dialog, SettingsDialog::kFirstLookButton));
    EXPECT_TRUE(Has(dialog, SettingsDialog::kFirstBiographyButton + 1));
    EXPECT_NE(dialog->GetCheckBox(SettingsDialog::kFirstPreferredBox + 1), nullptr);
    // The human's own seat cannot be given to someone else from here, so its list is disabled.
    EXPECT_FALSE(dialog->GetDropListButton(SettingsDialog::kFirstSeatList)->IsEnabled());

    // Read before the click, because removal shifts these players to seats 1 and 2.
    const std::string second = SeatName(dialog, 2), third = SeatName(dialog, 3);
    Click(dialog, dialog->GetButton(SettingsDialog::kFirstRemoveButton + 1));
    // The game is told once, with the number of the seat removed, and not again for the seats that
    // move up.
    EXPECT_EQ(game->clearedSeats, std::vector<i32>{1});
    EXPECT_EQ(dialog->CountPlayers(), 3);
    EXPECT_EQ(SeatName(dialog, 1), second);
    EXPECT_EQ(SeatName(dialog, 2), third);
    EXPECT_TRUE(dialog->GetSeatCopy(3)->IsEmpty());
    // The moved player must also carry its new seat number; moving the name alone would leave it
    // thinking it sits in seat 3.
    EXPECT_EQ(dialog->GetSeatCopy(2)->GetSeat(), 2);
    EXPECT_STREQ(dialog->GetText(3)->GetText(), "");
    // An empty seat and a taken one label their lists with different texts: seat 3 now has the
    // empty one, seat 2 still the taken one.
    EXPECT_STREQ(dialog->GetDropListButton(SettingsDialog::kFirstSeatList + 3)->GetLabelText(), GetText(500176));
    EXPECT_STREQ(dialog->GetDropListButton(SettingsDialog::kFirstSeatList + 2)->GetLabelText(), GetText(500177));
    EXPECT_STREQ(dialog->GetText(2)->GetText(), third.c_str());
    EXPECT_FALSE(Has(dialog, SettingsDialog::kFirstBiographyButton + 3));
    // The view goes with the player: seat 3 loses its figure, while seat 2 has one for the player
    // who moved in.
    EXPECT_EQ(dialog->GetView(3), nullptr);
    EXPECT_NE(dialog->GetView(2), nullptr);
    // The real seats are untouched until OK.
    EXPECT_EQ(shell->GetNumActivePlayers(), 4);

    // Down to the fewest players, no seat may be removed.
    Click(dialog, dialog->GetButton(SettingsDialog::kFirstRemoveButton + 2));
    EXPECT_EQ(dialog->CountPlayers(), 2);
    for (i32 seat = 0; seat < 4; ++seat)
        EXPECT_FALSE(Has(dialog, SettingsDialog::kFirstRemoveButton + seat)) << seat;
}

TEST_F(PlayersPageTest, LockedRoomsGreyTheListsAndRemoveButtons)
{
    SettingsRoom* game = Enter({2, 4, 1, 1, 1, 3}, {0, 1, 6});
    // Set before the dialog opens, so that the page is built with the lock in force.
    game->locksChoice = true;
    SettingsDialog* dialog = Open();
    for (i32 seat = 1; seat < 4; ++seat) {
        EXPECT_FALSE(dialog->GetDropListButton(SettingsDialog::kFirstSeatList + seat)->IsEnabled());
        // A locked room keeps the remove buttons in place and disables them, unlike a table at its
        // fewest players, where they do not exist.
        EXPECT_FALSE(dialog->GetButton(SettingsDialog::kFirstRemoveButton + seat)->IsEnabled());
    }
    EXPECT_GT(game->pagesBuilt, 0);
}

TEST_F(PlayersPageTest, SeatMenusFollowTheLimits)
{
    struct Case {
        std::vector<i32> limits;
        i32 menu;
        i32 occupiedHelp;
    };
    // The maximums decide the menu. No computers allowed leaves logging in, one human allowed
    // leaves the characters, and room for both gives the joint menu.
    const Case cases[] = {
        {{2, 4, 1, 4, 0, 0}, kSeatMenuLogIn, 500183},
        {{2, 4, 1, 1, 1, 3}, kSeatMenuCharacters, 500182},
        {{2, 4, 1, 4, 0, 3}, kSeatMenuLogInCharacters, 500184},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        // Character 0 takes seat 1 in each case, so list 1 belongs to a taken seat and list 2 to
        // an empty one, whose help text is the same whatever the limits.
        Enter(c.limits, {0});
        SettingsDialog* dialog = Open();
        vekDropListButton* list = dialog->GetDropListButton(SettingsDialog::kFirstSeatList + 1);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetMenuNumber(), c.menu);
        EXPECT_EQ(dialog->GetSeatMenu(), c.menu);
        // The help line over an occupied seat's list says what the list offers.
        MoveTo(dialog, list->GetLeft() + 4, list->GetTop() + 4);
        EXPECT_STREQ(dialog->GetHelpText()->GetText(), GetText(c.occupiedHelp));
        MoveTo(dialog, dialog->GetDropListButton(SettingsDialog::kFirstSeatList + 2)->GetLeft() + 4,
               dialog->GetDropListButton(SettingsDialog::kFirstSeatList + 2)->GetTop() + 4);
        EXPECT_STREQ(dialog->GetHelpText()->GetText(), GetText(500181));
        // The next case enters another game with other limits, so this dialog has to be gone and a
        // frame run first.
        CloseSettingsDialog();
        Frame();
    }
}

TEST_F(PlayersPageTest, HelpLineNamesTheControlUnderTheMouse)
{
    Enter({2, 4, 1, 1, 1, 3}, {0, 1});
    SettingsDialog* dialog = Open();
    // Moves the mouse just inside the control's corner and returns a copy of the help line, since
    // the next move replaces the text.
    auto over = [&](vekFeature* feature) {
        MoveTo(dialog, feature->GetLeft() + 3, feature->GetTop() + 3);
        return std::string(dialog->GetHelpText()->GetText());
    };
    EXPECT_EQ(over(dialog->GetButton(SettingsDialog::kOkButton)), GetText(500179));
    EXPECT_EQ(over(dialog->GetButton(SettingsDialog::kCancelButton)), GetText(500180));
    EXPECT_EQ(over(dialog->GetButton(SettingsDialog::kFirstLookButton)), GetText(500185));
    // Three sit and two are enough, so seat 1 has a remove button to point at.
    EXPECT_EQ(over(dialog->GetButton(SettingsDialog::kFirstRemoveButton + 1)), GetText(500186));
    EXPECT_EQ(over(dialog->GetButton(SettingsDialog::kFirstBiographyButton + 2)), GetText(500187));
    EXPECT_EQ(over(dialog->GetCheckBox(SettingsDialog::kFirstPreferredBox + 1)), GetText(500188));
    EXPECT_EQ(over(dialog->GetDropListButton(SettingsDialog::kFirstSeatList)), GetText(500189));
    EXPECT_EQ(dialog->GetHelpText()->GetFont(), 65);
    // A spot with no control under it must clear the line, not leave the last help standing.
    MoveTo(dialog, 250, 30);
    EXPECT_STREQ(dialog->GetHelpText()->GetText(), "");
}

TEST_F(PlayersPageTest, AGameForEightShowsItsSeatsInTwoGroups)
{
    Enter({2, 8, 1, 8, 1, 7}, {0, 1});
    SettingsDialog* dialog = Open();
    vekButton* previous = dialog->GetButton(SettingsDialog::kPreviousGroupButton);
    vekButton* next = dialog->GetButton(SettingsDialog::kNextGroupButton);
    ASSERT_NE(previous, nullptr);
    ASSERT_NE(next, nullptr);
    // Three seated: no groups to switch between.
    EXPECT_FALSE(previous->IsVisible());
    EXPECT_FALSE(next->IsVisible());
    EXPECT_FALSE(dialog->GetDropListButton(SettingsDialog::kFirstSeatList + 4)->IsVisible());
    CloseSettingsDialog();
    Frame();

    // These go to the real seats while no dialog is open; the copies are made when it opens again.
    // Six then sit, in seats 0 to 5, which is more than one group shows.
    SeatCharacter(3, 6);
    SeatCharacter(4, 2);
    SeatCharacter(5, 3);
    dialog = Open();
    // The earlier pointers belonged to the dialog just closed, so both buttons are looked up
    // again.
    previous = dialog->GetButton(SettingsDialog::kPreviousGroupButton);
    next = dialog->GetButton(SettingsDialog::kNextGroupButton);
    EXPECT_TRUE(previous->IsVisible());
    EXPECT_TRUE(next->IsVisible());
    EXPECT_FALSE(previous->IsEnabled());
    EXPECT_TRUE(dialog->GetDropListButton(SettingsDialog::kFirstSeatList + 1)->IsVisible());
    EXPECT_FALSE(dialog->GetDropListButton(SettingsDialog::kFirstSeatList + 5)->IsVisible());
    // Seat 5 is taken, but a figure and its view exist only while the seat's group is shown. Code
    // that reads a seat's character has to expect null here.
    EXPECT_EQ(dialog->GetSeatCopy(5)->GetCharacter(), nullptr);
    EXPECT_EQ(dialog->GetView(5), nullptr);

    Click(dialog, next);
    EXPECT_EQ(dialog->GetPlayersPageGroup(), 1);
    EXPECT_TRUE(previous->IsEnabled());
    EXPECT_FALSE(next->IsEnabled());
    EXPECT_FALSE(dialog->GetDropListButton(SettingsDialog::kFirstSeatList + 1)->IsVisible());
    EXPECT_TRUE(dialog->GetDropListButton(SettingsDialog::kFirstSeatList + 5)->IsVisible());
    EXPECT_NE(dialog->GetSeatCopy(5)->GetCharacter(), nullptr);
    EXPECT_NE(dialog->GetView(5), nullptr);
    // Switching groups also takes down the figures of the group left behind, so seat 1 now has
    // none.
    EXPECT_EQ(dialog->GetSeatCopy(1)->GetCharacter(), nullptr);
    EXPECT_STREQ(dialog->GetText(5)->GetText(), SeatName(dialog, 5).c_str());

    // Leaving the tab and coming back keeps only the group's seats in sight.
    Click(dialog, dialog->GetPageTab(SettingsDialog::kGameTab));
    EXPECT_FALSE(dialog->GetDropListButton(SettingsDialog::kFirstSeatList + 5)->IsVisible());
    Click(dialog, dialog->GetPageTab(SettingsDialog::kPlayersTab));
    EXPECT_TRUE(dialog->GetDropListButton(SettingsDialog::kFirstSeatList + 5)->IsVisible());
    EXPECT_FALSE(dialog->GetDropListButton(SettingsDialog::kFirstSeatList + 1)->IsVisible());

    Click(dialog, previous);
    EXPECT_EQ(dialog->GetPlayersPageGroup(), 0);
    EXPECT_TRUE(dialog->GetDropListButton(SettingsDialog::kFirstSeatList + 1)->IsVisible());
}

TEST_F(PlayersPageTest, ChoosingACharacterSeatsItOnlyWhenItIsNew)
{
    SettingsRoom* game = Enter({2, 4, 1, 1, 1, 3}, {0});
    SettingsDialog* dialog = Open();
    Click(dialog, dialog->GetDropListButton(SettingsDialog::kFirstSeatList + 2));
    EXPECT_EQ(dialog->GetSelectedSeat(), 2);
    // The second argument names the list of seat 0, yet the character goes to seat 2: the seat
    // comes from the earlier click, not from the list's number.
    dialog->OnDropListChosen(shell->GetCharacterMenuCommand(7), SettingsDialog::kFirstSeatList);
    EXPECT_TRUE(dialog->GetSeatCopy(2)->IsComputer());
    EXPECT_EQ(dialog->GetSeatCopy(2)->GetCharacterId(), 7);
    EXPECT_EQ(SeatName(dialog, 2), shell->GetCharacterName(7));
    EXPECT_NE(dialog->GetSeatCopy(2)->GetCharacter(), nullptr);
    Character* figure = dialog->GetSeatCopy(2)->GetCharacter();
    // The figure has to stand at the place the dialog gives for its seat.
    EXPECT_EQ(figure->GetX(), dialog->GetSeatPosition(2).x);
    EXPECT_EQ(figure->GetY(), dialog->GetSeatPosition(2).y);

    // The same character again changes nothing: the figure stays the one made.
    const i32 built = game->pagesBuilt;
    dialog->OnDropListChosen(shell->GetCharacterMenuCommand(7), SettingsDialog::kFirstSeatList);
    EXPECT_EQ(game->pagesBuilt, built);
    EXPECT_EQ(dialog->GetSeatCopy(2)->GetCharacter(), figure);

    // The preferred box changes the logged-in copy only.
    vekCheckBox* box = dialog->GetCheckBox(SettingsDialog::kFirstPreferredBox + 2);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->IsChecked());
    Click(dialog, box);
    // The preference belongs to the human in seat 0 and is stored by character number, so it
    // concerns character 7 and not seat 2.
    EXPECT_TRUE(dialog->GetSeatCopy(0)->IsCharacterPreferred(7));
    EXPECT_FALSE(shell->GetLoggedInPlayer()->IsCharacterPreferred(7));
    Click(dialog, dialog->GetButton(SettingsDialog::kOkButton));
    EXPECT_TRUE(shell->GetLoggedInPlayer()->IsCharacterPreferred(7));
    EXPECT_EQ(shell->GetPlayer(2)->GetCharacterId(), 7);
    // A fresh Player read from the file proves that OK wrote the preference to disk as well as to
    // the player in memory.
    Player reread;
    ASSERT_TRUE(reread.Load("user0.log"));
    EXPECT_TRUE(reread.IsCharacterPreferred(7));
}

TEST_F(PlayersPageTest, SeatingAHumanSavesTheFileAtOnceAndUpdatesNamesakes)
{
    Enter({2, 4, 1, 4, 0, 3}, {0});
    WritePlayerFile("Bob", "user3.log");
    SettingsDialog* dialog = Open();
    Click(dialog, dialog->GetDropListButton(SettingsDialog::kFirstSeatList + 2));
    dialog->OnDropListChosen(100045, SettingsDialog::kFirstSeatList + 2);
    // The call names no seat: Bob goes to the selected seat 2, and the selection then returns to
    // -1. Seating someone else needs a new click on a list.
    SeatUserInSettingsDialog("user3.log", SEAT_KIND_HUMAN_PICTURE, 7, "");
    EXPECT_EQ(dialog->GetSelectedSeat(), -1);
    Player* bob = dialog->GetSeatCopy(2);
    EXPECT_EQ(SeatName(dialog, 2), "Bob");
    EXPECT_EQ(bob->GetGameSettings()->pictureIndex, 7);
    EXPECT_TRUE(Has(dialog, SettingsDialog::kFirstLookButton + 2));
    EXPECT_FALSE(Has(dialog, SettingsDialog::kFirstBiographyButton + 2));
    Player reread;
    ASSERT_TRUE(reread.Load("user3.log"));
    // Picture 7 is in the file although OK has not been pressed. Unlike the seats themselves, the
    // look of a human seated here is not held back until then.
    EXPECT_EQ(reread.GetGameSettings()->pictureIndex, 7);
    EXPECT_TRUE(dialog->IsSeatedHumanName("Bob"));
    // Bob sits in the dialog's copies but at no real seat. IsNameInUse takes the open dialog into
    // account, while IsHumanNameSeated answers for the real seats.
    EXPECT_TRUE(shell->IsNameInUse(&reread));
    EXPECT_FALSE(shell->IsHumanNameSeated("Bob"));

    // Seating Bob again elsewhere with another picture changes his other seat too.
    Click(dialog, dialog->GetDropListButton(SettingsDialog::kFirstSeatList + 3));
    SeatUserInSettingsDialog("user3.log", SEAT_KIND_HUMAN_PICTURE, 9, "");
    // Both seats hold the same person from the same file, so the later picture, 9, replaces the 7
    // in seat 2 too.
    EXPECT_EQ(dialog->GetSeatCopy(2)->GetGameSettings()->pictureIndex, 9);
    EXPECT_EQ(dialog->GetSeatCopy(3)->GetGameSettings()->pictureIndex, 9);
}

TEST_F(PlayersPageTest, AFileThatCannotBeReadIsNotWrittenOver)
{
    Enter({2, 4, 1, 4, 0, 3}, {0, 1});
    SettingsDialog* dialog = Open();
    Click(dialog, dialog->GetDropListButton(SettingsDialog::kFirstSeatList + 2));
    // No such file exists. The look given with it must not be saved, as that would create a file
    // for a player who was never read.
    SeatUserInSettingsDialog("user5.log", SEAT_KIND_HUMAN_PICTURE, 3, "");
    EXPECT_FALSE(UserFileExists("user5.log"));
    ASSERT_EQ(recordedBoxes.size(), 1u);
    std::string expected = GetText(500322);
    // Puts the file name where the text has its two characters %s, giving the message as the user
    // sees it.
    expected.replace(expected.find("%s"), 2, "user5.log");
    EXPECT_EQ(recordedBoxes[0].text, expected);
    // Character 1 sat in seat 2 when the dialog opened; after the failed read the seat is empty
    // and the character does not come back.
    EXPECT_TRUE(dialog->GetSeatCopy(2)->IsEmpty());

    // A damaged file is reported as it is read, and left as it was.
    WriteUserFile("user6.log", "not a player file");
    // Emptied so that the count of one below means a single message for the damaged file.
    recordedBoxes.clear();
    Click(dialog, dialog->GetDropListButton(SettingsDialog::kFirstSeatList + 2));
    SeatUserInSettingsDialog("user6.log", SEAT_KIND_HUMAN_PICTURE, 3, "");
    EXPECT_EQ(ReadUserFile("user6.log"), "not a player file");
    ASSERT_EQ(recordedBoxes.size(), 1u);
    EXPECT_NE(recordedBoxes[0].text.find("user6.log"), std::string::npos);
}

TEST_F(PlayersPageTest, ClickingAComputerFigureMakesItSpeak)
{
    Enter({2, 4, 1, 1, 1, 3}, {0});
    SettingsDialog* dialog = Open();
    // The human has a figure as well, so the silence checked below comes from who was clicked and
    // not from a missing figure.
    Character* human = dialog->GetSeatCopy(0)->GetCharacter();
    Character* rosa = dialog->GetSeatCopy(1)->GetCharacter();
    ASSERT_NE(rosa, nullptr);
    ASSERT_NE(human, nullptr);
    host.asked.clear();
    ClickAt(dialog, human->GetX() + 50, human->GetY() + 40);
    EXPECT_TRUE(host.asked.empty());
    for (int i = 0; i < 6; ++i) {
        host.asked.clear();
        ClickAt(dialog, rosa->GetX() + 50, rosa->GetY() + 40);
        ASSERT_FALSE(host.asked.empty());
        // The pair's first number is the character, not the seat: character 0 sits in seat 1.
        EXPECT_EQ(host.asked.front().first, 0);
        // Either remark will do, since which of the two comes is not fixed for a single click.
        EXPECT_TRUE(host.asked.front().second == kGotClicked || host.asked.front().second == kIntroduceMyself);
    }
}

TEST_F(PlayersPageTest, TheLookDialogChangesTheSeatOnlyOnOk)
{
    Enter({2, 4, 1, 1, 1, 3}, {0});
    // Set and saved before Open, because the dialog shows its own copy of the seat and would not
    // follow a later change.
    shell->GetLoggedInPlayer()->GetGameSettings()->pictureIndex = 7;
    shell->GetLoggedInPlayer()->Save();
    SettingsDialog* dialog = Open();
    Click(dialog, dialog->GetButton(SettingsDialog::kFirstLookButton));
    ASSERT_NE(humanSettingsDialog, nullptr);
    EXPECT_TRUE(IsHumanSettingsDialogOpen());
    HumanSettingsDialog* look = humanSettingsDialog;
    EXPECT_EQ(shell->GetDialog(), look);
    EXPECT_TRUE(look->IsPictureMode());
    EXPECT_EQ(look->GetScroll()->GetSelection(), 7);
    EXPECT_EQ(look->GetRadioButtonGroup(HumanSettingsDialog::kRadioGroup)->GetCheckedID(),
              HumanSettingsDialog::kPictureRadio);
    EXPECT_STREQ(look->GetText(HumanSettingsDialog::kNameText)->GetText(), "Ann");

    // Browsing, then Cancel: the seat keeps its picture.
    Click(look, look->GetScroll()->GetForwardArrow());
    // The arrow moves the look dialog's own choice from 7 to 8; the seat does not see it until OK.
    EXPECT_EQ(look->GetPicture(), 8);
    Click(look, look->GetButton(HumanSettingsDialog::kCancelButton));
    EXPECT_EQ(humanSettingsDialog, nullptr);
    EXPECT_EQ(dialog->GetSeatCopy(0)->GetGameSettings()->pictureIndex, 7);
    Frame();

    // OK takes the browsed picture.
    Click(dialog, dialog->GetButton(SettingsDialog::kFirstLookButton));
    // Cancel ended the earlier dialog, so the pointer is taken anew from the global one.
    look = humanSettingsDialog;
    ASSERT_NE(look, nullptr);
    Click(look, look->GetScroll()->GetForwardArrow());
    Click(look, look->GetScroll()->GetForwardArrow());
    Click(look, look->GetButton(HumanSettingsDialog::kOkButton));
    EXPECT_EQ(humanSettingsDialog, nullptr);
    // Two steps on from 7 give 9. Had the cancelled step been kept, browsing would have started at
    // 8 and ended at 10.
    EXPECT_EQ(dialog->GetSeatCopy(0)->GetGameSettings()->pictureIndex, 9);
    EXPECT_EQ(dialog->GetSelectedSeat(), -1);
    // OK in the look dialog reaches the settings dialog's copy and no further: the real player
    // keeps picture 7 while the settings dialog is open.
    EXPECT_EQ(shell->GetLoggedInPlayer()->GetGameSettings()->pictureIndex, 7);
}

TEST_F(PlayersPageTest, TheBiographyButtonOpensTheCharactersBiography)
{
    // Character 6 sits in seat 1, so the two numbers differ and a biography opened by seat number
    // would be noticed.
    Enter({2, 4, 1, 1, 1, 3}, {6});
    SettingsDialog* dialog = Open();
    Click(dialog, dialog->GetButton(SettingsDialog::kFirstBiographyButton + 1));
    AIBiographyDialog* biography = dialog->GetBiography();
    ASSERT_NE(biography, nullptr);
    EXPECT_EQ(biography->GetCharacterId(), 6);
    EXPECT_EQ(shell->GetDialog(), biography);
    Click(biography, biography->GetButton(AIBiographyDialog::kOkButton));
    // The settings dialog lets go of the biography at once on OK; a frame is run before the test
    // expects the shell to name the settings dialog as the current one again.
    EXPECT_EQ(dialog->GetBiography(), nullptr);
    Frame();
    EXPECT_EQ(shell->GetDialog(), dialog);
}

}  // namespace
