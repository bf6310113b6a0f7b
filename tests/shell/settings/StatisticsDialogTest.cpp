// The statistics dialog over two test games with Hearts' statistics: the players of the user's
// folder, the chosen game and player at opening, resets marked and applied on OK to seated and
// unseated players, Cancel, the rows' places and a file that went missing meanwhile.
#include "SettingsTestSupport.h"

#include "games/hearts/HeartsSettings.h"
#include "shell/MenuRecords.h"
#include "shell/StatisticsDialog.h"
#include "veklib/vekDropListButton.h"
#include "veklib/vekText.h"
#include "base/MessageBox.h"

#include <cstring>

namespace {

using namespace settingstest;

// Bridge takes slot 0 and Hearts takes kGame, slot 7. The title numbers serve both as the games'
// menu records and as the item ids that ChooseGame picks from the drop list.
constexpr i32 kBridge = 0;
constexpr i32 kBridgeTitle = 3100001;
constexpr i32 kHeartsTitle = 3103000;

// Loads the whole block, changes four fields and stores it back, so settings such as passingMode
// survive a reset. bestScore goes back to 100, not 0, and the tests compare the file with exactly
// that value.
void ResetHeartsStatistics(u8* block)
{
    HeartsGameSettings s = HeartsGameSettings::Load(block);
    s.gamesPlayed = 0;
    s.gamesWon = 0;
    s.bestScore = 100;
    s.moonsShot = 0;
    s.Store(block);
}

// A game with Hearts' block whose rows are its four statistics.
class StatisticsGame : public SettingsGameInterface {
public:
    // InitHeartsSettings goes to the base class separately, because the base fills blocks through
    // its own init pointer. That is why the fixture can leave the last field of ProvisionalGame
    // null.
    StatisticsGame(const ProvisionalGame& game, i32 gameId, i32 title)
        : SettingsGameInterface(game, &InitHeartsSettings), m_iGame(gameId), m_iTitle(title)
    {
        // The base's ResetStatistics calls this hook only when it is set. Without it a reset would
        // report success and leave the block as it was.
        resetStatistics = &ResetHeartsStatistics;
        m_entry[0] = {title, title, -1, 0};
        m_entry[1] = {-1, 0, -1, 0};
    }
    const char* GetTitle() override { return m_iGame == kBridge ? "Bridge" : "Hearts"; }
    const MenuItemRecord* GetGamesMenuEntry() override { return m_entry; }
    bool FillStatistics(StatisticsDialog* dialog, Player* player) override
    {
        // Counts the requests for rows, so a test can prove that a game was never asked to show
        // anything.
        ++fills;
        // The block is picked by m_iGame, so two instances of this class show different numbers
        // for the same player.
        const HeartsGameSettings s = HeartsGameSettings::Load(player->GetGameBlock(m_iGame));
        dialog->AddStatisticInt(0, "Games played", s.gamesPlayed);
        dialog->AddStatisticInt(1, "Games won", s.gamesWon);
        dialog->AddStatisticInt(2, "Best score", s.bestScore);
        dialog->AddStatisticInt(3, "Moons shot", s.moonsShot);
        return true;
    }
    bool ClearStatistics(StatisticsDialog* dialog) override
    {
        // Row n has its label in text 2n+1 and its value in text 2n+2, so rows 0 to 3 rewrite
        // texts 2, 4, 6 and 8 and leave the labels alone. The rows must already exist.
        for (i32 row = 0; row < 4; ++row)
            dialog->SetTextString(row * 2 + 2, "0");
        return true;
    }
    bool SelectStatistics(i32 textId) override
    {
        // Returning false tells the caller that the title belongs to another game. The null check
        // covers a call made while no statistics dialog is open.
        if (textId != m_iTitle || !statisticsDialog)
            return false;
        statisticsDialog->ShowGameStatistics(m_iGame);
        return true;
    }

    i32 fills = 0;

private:
    i32 m_iGame;
    i32 m_iTitle;
    MenuItemRecord m_entry[2];
};

// Builds on a shell the base fixture has already set up, and puts one StatisticsGame in each of
// two slots. Tests write their player files first, then enter a screen, then open the dialog,
// since the folder and the current room decide what it shows at opening.
class StatisticsDialogTest : public SettingsTest {
protected:
    StatisticsDialogTest()
    {
        ProvisionalGame game{"test", 2, 4, {2, 4, 1, 1, 1, 3}, HEARTS_SETTINGS_SIZE, nullptr};
        m_bridge = std::make_unique<StatisticsGame>(game, kBridge, kBridgeTitle);
        m_hearts = std::make_unique<StatisticsGame>(game, kGame, kHeartsTitle);
        // Only Hearts needs a room, because EnterGame goes to kGame and no test here enters
        // Bridge.
        m_hearts->makeRoom = [] { return new SettingsRoom; };
        m_shell->replaced[kBridge] = m_bridge.get();
        m_shell->replaced[kGame] = m_hearts.get();
    }

    // A player file with Hearts statistics and a passing option of its own.
    void WriteStatsFile(const char* name, const char* file, i32 played, i32 seat = -1)
    {
        Player scratch;
        // With a seat number the shell's own player is filled in and saved, so the player is both
        // seated and on disk. With the default -1 a local Player is used, and only the file
        // remains afterwards.
        Player& player = seat >= 0 ? *m_shell->GetPlayer(seat) : scratch;
        player.Reset(seat >= 0 ? seat : 1, SEAT_KIND_HUMAN_PICTURE);
        std::snprintf(player.GetGameSettings()->name, PLAYER_NAME_SIZE, "%s", name);
        player.SetUserFileName(file);
        HeartsGameSettings s = HeartsGameSettings::Defaults();
        s.passingMode = HEARTS_PASS_NEVER;
        s.gamesPlayed = played;
        s.gamesWon = 2;
        s.bestScore = 40;
        s.moonsShot = 1;
        s.Store(player.GetGameBlock(kGame));
        // Bridge gets 100 more games than Hearts, so one value tells which game is shown: played =
        // 4 gives "4" for Hearts and "104" for Bridge.
        s.gamesPlayed = played + 100;
        s.Store(player.GetGameBlock(kBridge));
        ASSERT_TRUE(player.Save());
    }
    // Reads through a fresh Player, so the result is what is on disk, whatever the seated players
    // hold. The check is an EXPECT because ASSERT macros can't be used in a function that returns
    // a value.
    static HeartsGameSettings FileStats(const char* file)
    {
        Player player;
        EXPECT_TRUE(player.Load(file));
        return HeartsGameSettings::Load(player.GetGameBlock(kGame));
    }
    StatisticsDialog* Open()
    {
        OpenStatisticsDialog();
        return statisticsDialog;
    }
    static std::string Value(StatisticsDialog* dialog, i32 row)
    {
        // A missing row gives "(none)", which keeps it apart from a row that shows "0".
        vekText* text = dialog->GetText(row * 2 + 2);
        return text ? text->GetText() : "(none)";
    }
    static std::vector<std::string> Names(StatisticsDialog* dialog)
    {
        std::vector<std::string> names;
        for (i32 i = 0; i < dialog->GetPlayersList()->GetNumItems(); ++i)
            names.push_back(dialog->GetPlayersList()->GetItem(i)->GetText());
        return names;
    }
    static void SelectPlayer(StatisticsDialog* dialog, const char* name)
    {
        dialog->GetPlayersList()->SelectItem(dialog->GetPlayersList()->FindItem(name), true);
    }
    static void ChooseGame(StatisticsDialog* dialog, i32 title)
    {
        dialog->GetDropListButton(StatisticsDialog::kGamesList)->ChooseItem(title, true);
    }

    std::unique_ptr<StatisticsGame> m_bridge;
    std::unique_ptr<StatisticsGame> m_hearts;
};

// The files are written in neither name nor number order, and "bob" is in lower case: a plain byte
// comparison would put it after "Carl". The expected list therefore shows sorting that ignores
// case, and the damaged user9.log must not appear in it.
TEST_F(StatisticsDialogTest, FromTheMainScreenTheFirstGameAndTheLoggedInPlayerAreShown)
{
    WriteStatsFile("bob", "user1.log", 3);
    WriteStatsFile("Carl", "user2.log", 4, 0);
    WriteStatsFile("Ann", "user7.log", 5);
    WriteUserFile("user9.log", "damaged");
    EnterMainScreen();
    StatisticsDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(shell->GetDialog(), dialog);
    EXPECT_EQ(Names(dialog), (std::vector<std::string>{"Ann", "bob", "Carl"}));
    EXPECT_EQ(dialog->GetSelectedGame(), kBridge);
    ASSERT_NE(dialog->GetSelectedItem(), nullptr);
    EXPECT_STREQ(dialog->GetSelectedItem()->GetText(), "Carl");
    EXPECT_STREQ(dialog->GetSelectedItem()->GetUserFile(), "user2.log");
    // Carl's 4 games plus the 100 added for Bridge.
    EXPECT_EQ(Value(dialog, 0), "104");
    EXPECT_EQ(m_hearts->fills, 0);

    ChooseGame(dialog, kHeartsTitle);
    EXPECT_EQ(dialog->GetSelectedGame(), kGame);
    EXPECT_EQ(Value(dialog, 0), "4");
    SelectPlayer(dialog, "bob");
    EXPECT_EQ(Value(dialog, 0), "3");
    EXPECT_EQ(Value(dialog, 2), "40");
}

TEST_F(StatisticsDialogTest, FromAGameRoomThatGameIsShown)
{
    WriteStatsFile("Ann", "user0.log", 6, 0);
    EnterGame();
    StatisticsDialog* dialog = Open();
    EXPECT_EQ(dialog->GetSelectedGame(), kGame);
    EXPECT_EQ(Value(dialog, 0), "6");
    EXPECT_EQ(m_bridge->fills, 0);
}

// Ann has a file but no seat, so nobody is logged in and no player is selected. Choosing a game
// must then not ask it for rows.
TEST_F(StatisticsDialogTest, NoPlayerChosenShowsNoRows)
{
    WriteStatsFile("Ann", "user0.log", 6);
    EnterMainScreen();
    StatisticsDialog* dialog = Open();
    EXPECT_EQ(dialog->GetSelectedItem(), nullptr);
    EXPECT_TRUE(dialog->GetScratchPlayer().IsEmpty());
    ChooseGame(dialog, kHeartsTitle);
    EXPECT_EQ(m_hearts->fills, 0);
    EXPECT_EQ(Value(dialog, 0), "(none)");
}

TEST_F(StatisticsDialogTest, ResetsReachSeatedAndUnseatedPlayersOnOk)
{
    WriteStatsFile("Ann", "user0.log", 6, 0);
    WriteStatsFile("Bob", "user1.log", 3);
    EnterGame();
    StatisticsDialog* dialog = Open();
    EXPECT_EQ(Value(dialog, 0), "6");

    // Refusing the question must leave the row at 6. Both clicks still ask, so two boxes are
    // recorded, and the texts are checked on the second.
    answer = IDNO;
    Click(dialog, dialog->GetButton(StatisticsDialog::kResetButton));
    EXPECT_EQ(Value(dialog, 0), "6");
    answer = IDYES;
    Click(dialog, dialog->GetButton(StatisticsDialog::kResetButton));
    ASSERT_EQ(recordedBoxes.size(), 2u);
    EXPECT_EQ(recordedBoxes[1].text, GetText(500050));
    EXPECT_EQ(recordedBoxes[1].caption, GetText(500051));
    EXPECT_EQ(Value(dialog, 0), "0");

    SelectPlayer(dialog, "Bob");
    EXPECT_EQ(Value(dialog, 0), "3");
    Click(dialog, dialog->GetButton(StatisticsDialog::kResetButton));
    EXPECT_EQ(Value(dialog, 0), "0");
    // Marked values show as zeros again after another game was shown.
    ChooseGame(dialog, kBridgeTitle);
    // Bridge still shows Bob's 3 + 100, so the mark belongs to one player and one game together.
    EXPECT_EQ(Value(dialog, 0), "103");
    ChooseGame(dialog, kHeartsTitle);
    EXPECT_EQ(Value(dialog, 0), "0");
    // Nothing is written before OK.
    EXPECT_EQ(FileStats("user1.log").gamesPlayed, 3);

    Click(dialog, dialog->GetButton(StatisticsDialog::kOkButton));
    EXPECT_EQ(statisticsDialog, nullptr);
    for (const char* file : {"user0.log", "user1.log"}) {
        SCOPED_TRACE(file);
        const HeartsGameSettings s = FileStats(file);
        EXPECT_EQ(s.gamesPlayed, 0);
        EXPECT_EQ(s.gamesWon, 0);
        EXPECT_EQ(s.bestScore, 100);
        EXPECT_EQ(s.moonsShot, 0);
        // The passing option written by WriteStatsFile must outlive the reset, which a wipe of the
        // whole block would not allow.
        EXPECT_EQ(s.passingMode, HEARTS_PASS_NEVER);
    }
    // The seated player's own record, which the running game uses, is reset too.
    EXPECT_EQ(HeartsGameSettings::Load(shell->GetGameSpecificSettings(kGame)).gamesPlayed, 0);
    // Another game's statistics stay.
    Player bob;
    ASSERT_TRUE(bob.Load("user1.log"));
    EXPECT_EQ(HeartsGameSettings::Load(bob.GetGameBlock(kBridge)).gamesPlayed, 103);
}

TEST_F(StatisticsDialogTest, CancelChangesNoFile)
{
    WriteStatsFile("Ann", "user0.log", 6, 0);
    WriteStatsFile("Bob", "user1.log", 3);
    // Whole files are compared byte by byte, so a change outside the statistics would be caught
    // too.
    const std::string ann = UserFileBytes("user0.log"), bob = UserFileBytes("user1.log");
    EnterGame();
    StatisticsDialog* dialog = Open();
    Click(dialog, dialog->GetButton(StatisticsDialog::kResetButton));
    SelectPlayer(dialog, "Bob");
    Click(dialog, dialog->GetButton(StatisticsDialog::kResetButton));
    Click(dialog, dialog->GetButton(StatisticsDialog::kCancelButton));
    EXPECT_EQ(statisticsDialog, nullptr);
    EXPECT_EQ(UserFileBytes("user0.log"), ann);
    EXPECT_EQ(UserFileBytes("user1.log"), bob);
    // The seated player's block in memory must keep its 6 games as well, not only the file.
    EXPECT_EQ(HeartsGameSettings::Load(shell->GetGameSpecificSettings(kGame)).gamesPlayed, 6);
}

TEST_F(StatisticsDialogTest, AFileGoneBeforeOkIsReportedAndNothingIsWrittenInItsPlace)
{
    WriteStatsFile("Ann", "user0.log", 6, 0);
    WriteStatsFile("Bob", "user1.log", 3);
    WriteStatsFile("Cy", "user2.log", 8);
    EnterGame();
    StatisticsDialog* dialog = Open();
    SelectPlayer(dialog, "Bob");
    Click(dialog, dialog->GetButton(StatisticsDialog::kResetButton));
    // Cy is loaded last, so the scratch player holds Cy when Bob's file is missed.
    SelectPlayer(dialog, "Cy");
    // The file goes after the reset was marked and before OK, so the failure comes only when the
    // marks are applied.
    std::filesystem::remove(m_folder.File("data/zelbocards/user1.log"));
    const std::string cy = UserFileBytes("user2.log");
    // Confirming the reset recorded a box of its own. Clearing the list leaves just the report
    // about the missing file to be counted.
    recordedBoxes.clear();
    Click(dialog, dialog->GetButton(StatisticsDialog::kOkButton));
    ASSERT_EQ(recordedBoxes.size(), 1u);
    EXPECT_NE(recordedBoxes[0].text.find("user1.log"), std::string::npos);
    EXPECT_FALSE(UserFileExists("user1.log"));
    EXPECT_EQ(UserFileBytes("user2.log"), cy);
}

TEST_F(StatisticsDialogTest, RowsStandWhereTheHelpersPutThem)
{
    WriteStatsFile("Ann", "user0.log", 6, 0);
    EnterGame();
    StatisticsDialog* dialog = Open();
    // Texts 7 and 8 are the label and value of row 3, the last one Hearts fills. The label ends
    // where the value begins: 275 + 145 = 420.
    vekText* label = dialog->GetText(7);
    vekText* value = dialog->GetText(8);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetTop(), 160);
    EXPECT_EQ(label->GetLeft(), 275);
    EXPECT_EQ(label->GetWidth(), 145);
    EXPECT_EQ(value->GetTop(), 160);
    EXPECT_EQ(value->GetLeft(), 420);
    EXPECT_EQ(value->GetWidth(), 120);

    // Row 10 uses texts 21 and 22. With a label width of 150 the label runs from 260 to 410 and
    // the value starts at 435, which leaves a gap of 25.
    dialog->AddStatisticIntAt(10, "Wide", 7, 150);
    EXPECT_EQ(dialog->GetText(21)->GetLeft(), 260);
    EXPECT_EQ(dialog->GetText(21)->GetWidth(), 150);
    EXPECT_EQ(dialog->GetText(22)->GetLeft(), 435);
    EXPECT_EQ(dialog->GetText(22)->GetWidth(), 100);
    EXPECT_STREQ(dialog->GetText(22)->GetText(), "7");
    dialog->AddStatisticDoubleAt(11, "Average", 2.5, 150);
    EXPECT_STREQ(dialog->GetText(24)->GetText(), "2.50");

    recordedAsserts.clear();
    dialog->AddStatistic(12, nullptr, "1");
    dialog->AddStatisticInt(13, nullptr, 1);
    dialog->ShowGameStatistics(-1);
    // One assert for each of the three calls above: two with a null label and one with game -1.
    // Row 12's label would be text 25, and it must not have been made.
    EXPECT_EQ(Asserts("false"), 3);
    EXPECT_EQ(dialog->GetText(25), nullptr);
    // Showing a game again takes every row text away first.
    dialog->ShowGameStatistics(kGame);
    EXPECT_EQ(dialog->GetText(21), nullptr);
    EXPECT_NE(dialog->GetText(8), nullptr);
}

}  // namespace
