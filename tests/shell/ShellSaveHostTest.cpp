// The saved games see the shell's own seats and players.
#include "shell/SavedGame.h"
#include "support/ShellTestSupport.h"

#include <vector>

namespace {

// Checks what saved games learn about the seats. Seat records are filled from the seated players,
// with a user file for humans and an empty one for computers, while ShellSaveHost matches player
// files to names, loads them into seats and answers for characters and games.
class ShellSaveHostTest : public ShellTest {
protected:
    ShellSaveHostTest() { MakeShell(); }
};

TEST_F(ShellSaveHostTest, SeatRecordsComeFromTheSeatedPlayers)
{
    LogIn("Ann", "user2.log", 0);
    Player* computer = m_shell->GetPlayer(1);
    computer->CreateCharacter(6, nullptr, true);
    std::vector<SavedSeatRecord> records(static_cast<size_t>(m_shell->GetNumSeats()));
    m_shell->GetGameSaver().FillSeatRecords(records.data());
    EXPECT_EQ(records[0].kind, SEAT_KIND_HUMAN_PICTURE);
    EXPECT_STREQ(records[0].name, "Ann");
    EXPECT_STREQ(records[0].userFile, "user2.log");
    EXPECT_EQ(records[1].kind, SEAT_KIND_COMPUTER);
    EXPECT_EQ(records[1].characterId, 6);
    EXPECT_STREQ(records[1].name, m_shell->GetCharacterName(6));
    EXPECT_STREQ(records[1].userFile, "");
    EXPECT_EQ(records[2].kind, SEAT_KIND_EMPTY);
}

TEST_F(ShellSaveHostTest, SeatFilesAreTakenOnlyByTheirProperNames)
{
    // Saved at once, because the checks below look up and load the file by name.
    LogIn("Ann", "user2.log").Save();
    ShellSaveHost host(m_shell.get());
    EXPECT_TRUE(host.IsPlayerFileOf("user2.log", "Ann"));
    EXPECT_FALSE(host.IsPlayerFileOf("user2.log", "Bob"));
    EXPECT_FALSE(host.IsPlayerFileOf("../user2.log", "Ann"));
    // The path would lead back to the same file, but a name with folders in it is refused.
    EXPECT_FALSE(host.LoadSeat(3, "user2.log/../user2.log"));
    EXPECT_TRUE(host.LoadSeat(3, "user2.log"));
    EXPECT_STREQ(m_shell->GetPlayer(3)->GetGameSettings()->name, "Ann");
    EXPECT_TRUE(host.IsComputerCharacter(12));
    EXPECT_FALSE(host.IsComputerCharacter(11));
    EXPECT_STREQ(host.GetGameKeyName(), "");
    // The key name follows the current room, so it was empty before this.
    m_shell->SetCurrentRoomNum(15);
    EXPECT_STREQ(host.GetGameKeyName(), "spade");
    EXPECT_EQ(host.GetGameSettingsSize(15), 44u);
}

}  // namespace
