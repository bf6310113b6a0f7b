// The settings dialog: the page builders' numbering, layout, state and help line, and OK and
// Cancel over a game page of Hearts' options in the middle of a game.
#include "SettingsTestSupport.h"

#include "games/hearts/HeartsSettings.h"
#include "veklib/vekCheckBox.h"
#include "veklib/vekGroupBox.h"
#include "veklib/vekRadioButton.h"
#include "veklib/vekTab.h"
#include "veklib/vekText.h"
#include "base/MessageBox.h"

#include <cstring>

namespace {

using namespace settingstest;

// Pins the numbering that the tests below use for looking up controls. Control n has the id n *
// 100 + 50 and its button i has n * 100 + 52 + i, so button 4 of control 12 is 1256. The id ending
// in 51 between them belongs to a radio group or to the text of a text box.
TEST(SettingsIdArithmetic, ControlNumbersAndButtonsMapBothWays)
{
    struct Case {
        i32 n, button, id;
    };
    // A button of -1 stands for the control itself, which is why such a case is mapped back by its
    // number alone.
    for (const Case& c : {Case{0, -1, 50}, Case{1, -1, 150}, Case{100, -1, 10050}, Case{1, 0, 152}, Case{1, 2, 154},
                          Case{12, 4, 1256}}) {
        EXPECT_EQ(SettingsDialog::GetSettingsControlId(c.n, c.button), c.id);
        if (c.button == -1) {
            EXPECT_EQ(SettingsDialog::GetSettingsNumberOfControlId(c.id), c.n);
        } else {
            EXPECT_EQ(SettingsDialog::GetSettingsNumberOfButtonId(c.id), c.n);
            EXPECT_EQ(SettingsDialog::GetSettingsButtonIndexOfId(c.id), c.button);
        }
    }
    EXPECT_EQ(SettingsDialog::GetSettingsNumberOfControlId(10050), 100);
    EXPECT_EQ(SettingsDialog::GetSettingsNumberOfButtonId(154), 1);
    EXPECT_EQ(SettingsDialog::GetSettingsButtonIndexOfId(154), 2);
}

// Seats four players at a game with Hearts' settings block and leaves the page's content to each
// test, which sets the room's callbacks before it calls Open.
class SettingsPageTest : public SettingsTest {
protected:
    SettingsPageTest()
    {
        // The game must be set up before the player logs in and the room is entered, since both
        // work with its settings.
        UseGame({2, 4, 1, 1, 1, 3}, HEARTS_SETTINGS_SIZE, &InitHeartsSettings);
        LogInWithFile();
        m_room = EnterGame();
        // The seats are emptied first so that the table holds exactly the player at seat 0 and the
        // three characters placed here.
        EmptySeatsFrom(1);
        SeatCharacter(1, 0);
        SeatCharacter(2, 1);
        SeatCharacter(3, 6);
    }

    // Tab 3 asks for the game's options and tab 4 for the players. The result is the global
    // pointer, so it is null if no dialog came up.
    SettingsDialog* Open(i32 tab)
    {
        ShowSettingsDialog(tab);
        return settingsDialog;
    }

    SettingsRoom* m_room = nullptr;
};

// Builds groups with and without a second column and compares each box height and button position
// with a table.
TEST_F(SettingsPageTest, RadioGroupsAreLaidOutInOneOrTwoColumns)
{
    static const char* const labels[] = {"a", "b", "c", "d", "e"};
    // The last argument is the x of the second column, and -1 asks for a single column.
    m_room->buildPage = [](SettingsDialog* dialog, vekTab*) {
        dialog->AddSettingsRadioGroup(1, "Five", 12, 78, 200, 5, labels, 136);
        dialog->AddSettingsRadioGroup(2, "Three", 12, 190, 200, 3, labels, -1);
        dialog->AddSettingsRadioGroup(3, "Three in two", 300, 190, 200, 3, labels, 400);
    };
    SettingsDialog* dialog = Open(3);
    ASSERT_NE(dialog, nullptr);

    struct Expected {
        i32 n, boxHeight;
        std::vector<std::pair<i32, i32>> buttons;
    };
    // The first button sits 12 right of and 15 below the box's corner, and rows are 25 apart. The
    // height is 18 plus 25 per row: 93 for three rows, 68 for two. With two columns the first
    // takes the odd button, so five split into three and two, and three into two and one.
    const Expected table[] = {
        {1, 93, {{24, 93}, {24, 118}, {24, 143}, {136, 93}, {136, 118}}},
        {2, 93, {{24, 205}, {24, 230}, {24, 255}}},
        {3, 68, {{312, 205}, {312, 230}, {400, 205}}},
    };
    for (const Expected& e : table) {
        vekGroupBox* box = dialog->GetGroupBox(e.n * 100 + 50);
        ASSERT_NE(box, nullptr) << e.n;
        EXPECT_EQ(box->GetHeight(), e.boxHeight) << e.n;
        vekRadioButtonGroup* group = dialog->GetRadioButtonGroup(e.n * 100 + 51);
        ASSERT_NE(group, nullptr);
        ASSERT_EQ(group->Size(), static_cast<i32>(e.buttons.size()));
        for (size_t i = 0; i < e.buttons.size(); ++i) {
            vekRadioButton* button = dialog->GetRadioButton(e.n * 100 + 52 + static_cast<i32>(i), e.n * 100 + 51);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->GetX(), e.buttons[i].first) << e.n << " " << i;
            EXPECT_EQ(button->GetY(), e.buttons[i].second) << e.n << " " << i;
        }
        // A new group has no button checked, which reads as -1.
        EXPECT_EQ(dialog->GetSettingsRadioSelection(e.n), -1);
    }
    // Only the game's tab shows them.
    EXPECT_TRUE(dialog->GetRadioButton(152, 151)->IsVisible());
    // Switching tabs hides the game page's controls but does not delete them: the lookups below
    // still find them.
    Click(dialog, dialog->GetPageTab(SettingsDialog::kPlayersTab));
    EXPECT_TRUE(dialog->GetPageTab(SettingsDialog::kPlayersTab)->IsChecked());
    EXPECT_FALSE(dialog->GetRadioButton(152, 151)->IsVisible());
    EXPECT_FALSE(dialog->GetGroupBox(150)->IsVisible());
}

// Checks the limits of the state access: an unknown control number raises an assert and gets a
// harmless answer, a group is cut at 255 buttons, and the group operations stop before its end.
TEST_F(SettingsPageTest, StateAccessOfMissingControlsAssertsAndAnswersNothing)
{
    // Static, because the lambda below uses it without a capture. All 300 entries may share one
    // text id, since the labels do not matter here.
    static const std::vector<i32> texts(300, 5);
    m_room->buildPage = [](SettingsDialog* dialog, vekTab*) {
        dialog->AddSettingsCheckBox(10, "Claims", 12, 200);
        dialog->AddSettingsRadioGroupFromTextIds(4, "Many", 300, 78, 100, 300, texts.data(), -1);
    };
    SettingsDialog* dialog = Open(3);
    // The single assert comes from asking for 300 buttons. The group is still built, with the
    // first 255.
    EXPECT_EQ(Asserts("false"), 1);
    EXPECT_EQ(dialog->GetRadioButtonGroup(451)->Size(), 255);

    // Cleared so that the five calls below account for all the asserts counted after them.
    recordedAsserts.clear();
    // A missing group answers 0, which is also the index of a first button, while an existing
    // group without a choice answers -1. A caller cannot tell the first two apart by the value,
    // just by the assert.
    EXPECT_EQ(dialog->GetSettingsRadioSelection(7), 0);
    EXPECT_EQ(dialog->GetSettingsDropListSelection(7), 0);
    EXPECT_FALSE(dialog->IsSettingsCheckBoxChecked(7));
    dialog->CheckSettingsCheckBox(7);
    dialog->SetSettingsRadioSelection(7, 0);
    EXPECT_EQ(Asserts("false"), 5);

    dialog->CheckSettingsCheckBox(10);
    EXPECT_TRUE(dialog->IsSettingsCheckBoxChecked(10));
    // A greyed radio button is not checked; a greyed group stays greyed until enabled.
    dialog->DisableSettingsRadioButton(4, 3);
    // Selecting a greyed button is ignored without changing the group, so the selection stays at
    // -1.
    dialog->SetSettingsRadioSelection(4, 3);
    EXPECT_EQ(dialog->GetSettingsRadioSelection(4), -1);
    // The group operations reach the first 99 buttons.
    dialog->DisableSettingsRadioGroup(4);
    // Index 98 is the 99th button and the last one the group call reaches. Index 99 keeps its
    // state.
    EXPECT_FALSE(dialog->GetRadioButton(452 + 98, 451)->IsEnabled());
    EXPECT_TRUE(dialog->GetRadioButton(452 + 99, 451)->IsEnabled());
    dialog->EnableSettingsRadioGroup(4);
    // Enabling the group also lifted the greying that button 3 had received on its own, so the
    // same selection now succeeds.
    dialog->SetSettingsRadioSelection(4, 3);
    EXPECT_EQ(dialog->GetSettingsRadioSelection(4), 3);
}

// Sets a drop list once from code and once as the user would, and compares what reaches the room.
TEST_F(SettingsPageTest, DropListsShowTheirChoiceAndReportOnlyWhatTheUserChose)
{
    m_room->buildPage = [](SettingsDialog* dialog, vekTab*) {
        dialog->AddSettingsDropList(12, kSeatMenuRemoveCharacters, 300, 300);
    };
    SettingsDialog* dialog = Open(3);
    vekDropListButton* list = dialog->GetDropListButton(1250);
    ASSERT_NE(list, nullptr);
    // Before any choice the selection is -1 and the label is blank.
    EXPECT_EQ(dialog->GetSettingsDropListSelection(12), -1);
    EXPECT_STREQ(list->GetLabelText(), "");
    const i32 rosa = shell->GetCharacterMenuCommand(0);
    dialog->SetSettingsDropListSelection(12, rosa);
    EXPECT_EQ(dialog->GetSettingsDropListSelection(12), rosa);
    // Setting the selection from code must not reach the room, or filling in a page would act like
    // a user's choice.
    EXPECT_TRUE(m_room->choices.empty());
    // A choice other than a character or the log-in entry goes to the room.
    list->ChooseItem(kCmdRemovePlayer, true);
    // The room receives the command together with the id of the list it came from: 12 * 100 + 50
    // is 1250.
    EXPECT_EQ(m_room->choices, (std::vector<std::pair<i32, i32>>{{kCmdRemovePlayer, 1250}}));
    EXPECT_STREQ(list->GetLabelText(), GetText(500178));
    EXPECT_EQ(dialog->GetSettingsDropListSelection(12), kCmdRemovePlayer);
}

// Sends mouse events straight to UpdateSettingsHelp and checks both its result, the index of the
// matching table entry or -1, and the line it leaves in the text.
TEST_F(SettingsPageTest, HelpLineFollowsTheControlUnderTheMouse)
{
    static const char* const labels[] = {"one", "two"};
    // An entry names a control number, a button index, the control's kind ('R' for a radio button,
    // 'C' for a check box) and the text to show.
    static const SettingsHelpEntry help[] = {
        {1, 5, 'R', 500181},  // beyond the group: matches nothing
        {1, 1, 'R', 500182},
        {10, 0, 'C', 500183},
    };
    vekText* helpText = nullptr;
    // helpText is captured by reference because the text exists only once the builder runs inside
    // Open. It must be declared before Open and outlive that call.
    m_room->buildPage = [&helpText](SettingsDialog* dialog, vekTab*) {
        dialog->AddSettingsRadioGroup(1, "Group", 12, 78, 200, 2, labels, -1);
        dialog->AddSettingsCheckBox(10, "Claims", 12, 200);
        dialog->AddSettingsTextBox(100, 260, 78, 240, 4, nullptr);
        helpText = dialog->GetText(100 * 100 + 51);
    };
    SettingsDialog* dialog = Open(3);
    ASSERT_NE(helpText, nullptr);
    // The box is as high as its four lines of 16 plus 24 for the border: 88.
    EXPECT_EQ(dialog->GetGroupBox(10050)->GetHeight(), 4 * 16 + 24);

    vekRadioButton* second = dialog->GetRadioButton(153, 151);
    vekEvent move;
    move.type = kEventMouseMove;
    move.x = second->GetLeft() + 4;
    move.y = second->GetTop() + 4;
    // The second button of group 1 matches entry 1. Entry 0 has the same control number but button
    // index 5, so the button index has to be compared too.
    EXPECT_EQ(dialog->UpdateSettingsHelp(helpText, &move, nullptr, 3, help), 1);
    EXPECT_STREQ(helpText->GetText(), GetText(500182));

    vekCheckBox* box = dialog->GetCheckBox(1050);
    move.x = box->GetLeft() + 4;
    move.y = box->GetTop() + 4;
    EXPECT_EQ(dialog->UpdateSettingsHelp(helpText, &move, nullptr, 3, help), 2);
    EXPECT_STREQ(helpText->GetText(), GetText(500183));

    // A click over empty page space leaves the line, a move there clears it.
    vekEvent click = move;
    click.type = kEventButtonDown;
    click.x = 480;
    click.y = 300;
    EXPECT_EQ(dialog->UpdateSettingsHelp(helpText, &click, nullptr, 3, help), -1);
    EXPECT_STREQ(helpText->GetText(), GetText(500183));
    move.x = 480;
    move.y = 300;
    EXPECT_EQ(dialog->UpdateSettingsHelp(helpText, &move, nullptr, 3, help), -1);
    EXPECT_STREQ(helpText->GetText(), "");

    // The table of strings is used when no numbered table is given.
    static const SettingsHelpStringEntry strings[] = {{10, 0, 'C', "tick it"}};
    move.x = box->GetLeft() + 4;
    move.y = box->GetTop() + 4;
    // The count belongs to whichever table is passed, here 1 for the strings, and the result is an
    // index into that table.
    EXPECT_EQ(dialog->UpdateSettingsHelp(helpText, &move, strings, 1, nullptr), 0);
    EXPECT_STREQ(helpText->GetText(), "tick it");

    // Hidden controls of the other tab hold no point.
    Click(dialog, dialog->GetPageTab(SettingsDialog::kPlayersTab));
    // The event still points at the check box's place, but the players' tab now hides it, so a
    // match there would show help for something unseen.
    EXPECT_EQ(dialog->UpdateSettingsHelp(helpText, &move, nullptr, 3, help), -1);
}

// Hearts' options: passing mode and skill as radio groups, claims and hand order as check boxes.
class HeartsOptionsTest : public SettingsPageTest {
protected:
    // Connects the page to Hearts' stored options through three callbacks: buildPage fills the
    // controls from the block, requireNewGame compares them with it, and applyPage writes them
    // back.
    HeartsOptionsTest()
    {
        static const char* const passing[] = {"Left, right, across", "Left, right, across, keep", "Never"};
        static const char* const skill[] = {"Beginner", "Player", "Expert"};
        m_room->buildPage = [](SettingsDialog* dialog, vekTab*) {
            dialog->AddSettingsRadioGroup(1, "Passing", 12, 78, 230, 3, passing, -1);
            dialog->AddSettingsRadioGroup(2, "Skill", 260, 78, 230, 3, skill, -1);
            dialog->AddSettingsCheckBox(10, "Allow claims", 12, 200);
            dialog->AddSettingsCheckBox(11, "Sort low to high", 12, 225);
            const HeartsGameSettings s = Stored();
            dialog->SetSettingsRadioSelection(1, static_cast<i32>(s.passingMode));
            // Skill is stored from 1 and the buttons count from 0. A stored 3 selects button 2,
            // and applyPage adds the 1 again.
            dialog->SetSettingsRadioSelection(2, static_cast<i32>(s.skillLevel) - 1);
            if (s.allowClaims)
                dialog->CheckSettingsCheckBox(10);
            if (s.handOrder)
                dialog->CheckSettingsCheckBox(11);
        };
        m_room->requireNewGame = [](SettingsDialog* dialog) {
            // Only the passing mode calls for a new game. The comparison is with the stored value,
            // so it has to be made before applyPage overwrites that value.
            return dialog->GetSettingsRadioSelection(1) != static_cast<i32>(Stored().passingMode);
        };
        m_room->applyPage = [](SettingsDialog* dialog) {
            // Starting from the stored settings keeps the fields that the page does not show, such
            // as the statistics.
            HeartsGameSettings s = Stored();
            s.passingMode = static_cast<u32>(dialog->GetSettingsRadioSelection(1));
            s.skillLevel = static_cast<u32>(dialog->GetSettingsRadioSelection(2) + 1);
            s.allowClaims = dialog->IsSettingsCheckBoxChecked(10);
            s.handOrder = dialog->IsSettingsCheckBoxChecked(11);
            s.Store(shell->GetGameSpecificSettings(HEARTS_GAME_ID));
        };
    }
    static HeartsGameSettings Stored() { return HeartsGameSettings::Load(shell->GetGameSpecificSettings(HEARTS_GAME_ID)); }
    static std::string Block()
    {
        // The whole block is compared as raw bytes. The explicit length keeps zero bytes from
        // ending the string early.
        const u8* block = shell->GetGameSpecificSettings(HEARTS_GAME_ID);
        return std::string(reinterpret_cast<const char*>(block), HEARTS_SETTINGS_SIZE);
    }
    void ClickRadio(SettingsDialog* dialog, i32 n, i32 i) { Click(dialog, dialog->GetRadioButton(n * 100 + 52 + i, n * 100 + 51)); }
};

// Changes the passing mode and presses OK twice, with the answer No and then Yes, to show that
// nothing is stored until the question is accepted.
TEST_F(HeartsOptionsTest, PassingChangeAsksNoKeepsTheDialogYesStartsANewGame)
{
    SettingsDialog* dialog = Open(3);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(shell->GetDialog(), dialog);
    EXPECT_TRUE(dialog->GetPageTab(SettingsDialog::kGameTab)->IsChecked());
    EXPECT_EQ(dialog->GetSettingsRadioSelection(1), static_cast<i32>(HEARTS_PASS_ROTATE));
    const std::string before = Block();

    ClickRadio(dialog, 1, HEARTS_PASS_NEVER);
    EXPECT_EQ(dialog->GetSettingsRadioSelection(1), static_cast<i32>(HEARTS_PASS_NEVER));
    // The answer must be set before the click, because the message box is answered while OK is
    // being handled.
    answer = IDNO;
    Click(dialog, dialog->GetButton(SettingsDialog::kOkButton));
    ASSERT_EQ(recordedBoxes.size(), 1u);
    EXPECT_EQ(recordedBoxes[0].text, GetText(500172));
    EXPECT_EQ(recordedBoxes[0].caption, GetText(500173));
    // After No the same dialog stays open with the new choice still selected, while the block is
    // untouched and no new game has begun.
    EXPECT_EQ(settingsDialog, dialog);
    EXPECT_EQ(dialog->GetSettingsRadioSelection(1), static_cast<i32>(HEARTS_PASS_NEVER));
    EXPECT_EQ(Block(), before);
    EXPECT_TRUE(m_room->newGames.empty());

    answer = IDYES;
    Click(dialog, dialog->GetButton(SettingsDialog::kOkButton));
    EXPECT_EQ(recordedBoxes.size(), 2u);
    EXPECT_EQ(settingsDialog, nullptr);
    // The list holds one entry, so the refused attempt started nothing and the accepted one
    // started a single game.
    EXPECT_EQ(m_room->newGames, std::vector<bool>{true});
    EXPECT_EQ(Stored().passingMode, HEARTS_PASS_NEVER);
    // Written through the player's file as well.
    Player reread;
    // Reading the file into a fresh player shows that OK saved the change and did not just alter
    // the settings in memory.
    ASSERT_TRUE(reread.Load("user0.log"));
    EXPECT_EQ(HeartsGameSettings::Load(reread.GetGameBlock(HEARTS_GAME_ID)).passingMode, HEARTS_PASS_NEVER);
}

// Changes every option except the passing mode, which must neither bring up a question nor start a
// new game.
TEST_F(HeartsOptionsTest, SkillClaimsAndHandOrderApplyWithoutAQuestion)
{
    SettingsDialog* dialog = Open(3);
    ClickRadio(dialog, 2, 2);
    // Each click toggles its box. Claims start out allowed and the hand order off, so the first
    // click clears and the second one ticks.
    Click(dialog, dialog->GetCheckBox(1050));
    Click(dialog, dialog->GetCheckBox(1150));
    EXPECT_FALSE(dialog->IsSettingsCheckBoxChecked(10));
    EXPECT_TRUE(dialog->IsSettingsCheckBoxChecked(11));
    Click(dialog, dialog->GetButton(SettingsDialog::kOkButton));
    EXPECT_TRUE(recordedBoxes.empty());
    EXPECT_EQ(settingsDialog, nullptr);
    EXPECT_TRUE(m_room->newGames.empty());
    const HeartsGameSettings s = Stored();
    // Button 2 is stored as skill 3, one more than its index.
    EXPECT_EQ(s.skillLevel, 3u);
    EXPECT_EQ(s.allowClaims, 0);
    EXPECT_EQ(s.handOrder, 1);
    EXPECT_EQ(s.passingMode, HEARTS_PASS_ROTATE);
    // Every seat copy went back to the room.
    EXPECT_EQ(m_room->released.size(), static_cast<size_t>(shell->GetNumSeats()));
}

// Makes changes on both tabs and cancels. The block and the file are compared byte for byte with
// copies taken before the dialog opened.
TEST_F(HeartsOptionsTest, CancelChangesNeitherTheBlockNorTheFileNorTheSeats)
{
    const std::string file = UserFileBytes("user0.log");
    const std::string block = Block();
    SettingsDialog* dialog = Open(3);
    ClickRadio(dialog, 1, HEARTS_PASS_NEVER);
    ClickRadio(dialog, 2, 0);
    Click(dialog, dialog->GetCheckBox(1050));
    Click(dialog, dialog->GetPageTab(SettingsDialog::kPlayersTab));
    Click(dialog, dialog->GetButton(SettingsDialog::kFirstRemoveButton + 1));
    // The removal counts at once on the page, which works on copies of the seats. The shell still
    // has its four players after Cancel, as checked below.
    EXPECT_EQ(dialog->CountPlayers(), 3);
    Click(dialog, dialog->GetButton(SettingsDialog::kCancelButton));
    EXPECT_TRUE(recordedBoxes.empty());
    EXPECT_EQ(settingsDialog, nullptr);
    EXPECT_EQ(Block(), block);
    EXPECT_EQ(UserFileBytes("user0.log"), file);
    EXPECT_EQ(shell->GetNumActivePlayers(), 4);
    EXPECT_STREQ(shell->GetPlayerName(1), shell->GetCharacterName(0));
    EXPECT_TRUE(m_room->newGames.empty());
}

// Removes a player twice, once where the game can be discarded and once where it cannot. Both
// start a new game, but only the second asks first.
TEST_F(SettingsPageTest, RemovingAPlayerRestartsAskingOnlyWhenTheGameWouldBeLost)
{
    for (bool canDiscard : {true, false}) {
        SCOPED_TRACE(canDiscard);
        // The first pass leaves three players, so the table is filled again before the second. The
        // room's record and the message boxes are cleared as well, so each pass counts its own.
        EmptySeatsFrom(1);
        SeatCharacter(1, 0);
        SeatCharacter(2, 1);
        SeatCharacter(3, 6);
        m_room->canDiscard = canDiscard;
        m_room->newGames.clear();
        recordedBoxes.clear();
        SettingsDialog* dialog = Open(4);
        ASSERT_TRUE(dialog->GetPageTab(SettingsDialog::kPlayersTab)->IsChecked());
        Click(dialog, dialog->GetButton(SettingsDialog::kFirstRemoveButton + 2));
        EXPECT_EQ(dialog->CountPlayers(), 3);
        Click(dialog, dialog->GetButton(SettingsDialog::kOkButton));
        // No answer is set here, so the test relies on the fixture's initial answer letting the
        // new game go ahead.
        EXPECT_EQ(recordedBoxes.size(), canDiscard ? 0u : 1u);
        EXPECT_EQ(m_room->newGames, std::vector<bool>{true});
        EXPECT_EQ(shell->GetNumActivePlayers(), 3);
        // Box 2 was removed, yet seat 3 is the empty one: the last player moved up to close the
        // gap.
        EXPECT_TRUE(shell->IsPlayerEmpty(3));
        EXPECT_EQ(shell->GetLoggedInPlayer()->GetGameSettings()->playerCount[kGame], 3);
        // Runs a frame before the next pass opens another dialog.
        Frame();
    }
}

TEST_F(SettingsPageTest, NoChangeAppliesWithoutAQuestionAndEmptiesSeatsBeyondTheGame)
{
    // The game seats at most four, so seat 5 lies beyond it. OK must empty that seat even though
    // nothing was changed on the page.
    SeatCharacter(5, 7);
    SettingsDialog* dialog = Open(4);
    // The seat beyond the game's four has no box on the page.
    EXPECT_EQ(dialog->GetDropListButton(SettingsDialog::kFirstSeatList + 5), nullptr);
    Click(dialog, dialog->GetButton(SettingsDialog::kOkButton));
    EXPECT_TRUE(recordedBoxes.empty());
    // Clearing a seat the game does not use is no change to its players, so it starts no new game.
    EXPECT_TRUE(m_room->newGames.empty());
    EXPECT_TRUE(shell->IsPlayerEmpty(5));
    EXPECT_EQ(shell->GetNumActivePlayers(), 4);
    EXPECT_EQ(shell->GetLoggedInPlayer()->GetGameSettings()->playerCount[kGame], 4);
}

// Opens the dialog with one tab disabled at a time. The two cases differ: a disabled players' tab
// falls back to the game's tab, while a disabled game tab leaves neither page showing.
TEST_F(SettingsPageTest, GreyedTabsAreNotShown)
{
    m_room->disablesPlayersPage = true;
    SettingsDialog* dialog = Open(4);
    EXPECT_TRUE(dialog->GetPageTab(SettingsDialog::kGameTab)->IsChecked());
    EXPECT_FALSE(dialog->GetPageTab(SettingsDialog::kPlayersTab)->IsEnabled());
    // The dialog has to be closed before the flags change, since opening it while it is up would
    // bring back the same dialog.
    CloseSettingsDialog();
    Frame();

    m_room->disablesPlayersPage = false;
    m_room->disablesGamePage = true;
    dialog = Open(3);
    EXPECT_FALSE(dialog->GetPageTab(SettingsDialog::kGameTab)->IsChecked());
    EXPECT_FALSE(dialog->GetPageTab(SettingsDialog::kPlayersTab)->IsChecked());
    // With no tab chosen, the players' controls exist but stay hidden until the user clicks their
    // tab.
    EXPECT_FALSE(dialog->GetDropListButton(SettingsDialog::kFirstSeatList + 1)->IsVisible());
    Click(dialog, dialog->GetPageTab(SettingsDialog::kPlayersTab));
    EXPECT_TRUE(dialog->GetDropListButton(SettingsDialog::kFirstSeatList + 1)->IsVisible());
}

// Follows the shell's answer through opening, opening again and cancelling, and checks the title
// on the way.
TEST_F(SettingsPageTest, TheShellAnswersWhetherTheDialogIsOpen)
{
    EXPECT_FALSE(shell->IsSettingsDialogOpen());
    SettingsDialog* dialog = Open(3);
    EXPECT_TRUE(shell->IsSettingsDialogOpen());
    // A second opening only brings it up again.
    ShowSettingsDialog(4);
    // The pointer is unchanged, so no second dialog was made, but the newly requested tab is now
    // the one showing.
    EXPECT_EQ(settingsDialog, dialog);
    EXPECT_TRUE(dialog->GetPageTab(SettingsDialog::kPlayersTab)->IsChecked());
    char title[64];
    shell->CopyGameTitle(kGame, title, sizeof title);
    std::string expected = GetText(500171);
    // The text must contain "%s". Without it find returns npos and replace throws
    // std::out_of_range.
    expected.replace(expected.find("%s"), 2, title);
    EXPECT_EQ(dialog->GetText(SettingsDialog::kTitleText)->GetText(), expected);
    Click(dialog, dialog->GetButton(SettingsDialog::kCancelButton));
    EXPECT_FALSE(shell->IsSettingsDialogOpen());
}

}  // namespace
