// The settings dialog at the real tables, opened from the Options menu and answered with the
// mouse: OK keeps every player at his seat (also at a table that leaves a seat empty between its
// players), and the program may end while a biography is open over the settings.
#include "support/TableHarness.h"

#include "card/GameTable.h"
#include "games/GameList.h"
#include "games/euchre/EuchreSettings.h"
#include "games/skat/SkatSettings.h"
#include "shell/AIBiographyDialog.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"

#include <string>
#include <vector>

namespace {

constexpr i32 kOptionsMenu = 100017;
constexpr i32 kPlayersCommand = 100019;
// The Solitaire lobby seats no players.
constexpr i32 kSolitaire = 14;

struct Seat {
    i32 kind;
    i32 character;
    std::string name;
    bool operator==(const Seat& other) const
    {
        return kind == other.kind && character == other.character && name == other.name;
    }
};

class SettingsAtTheTable : public TableHarness {
protected:
    // The logged-in player with his file written: the dialog's copy of him is read from it.
    void LogInWithFile()
    {
        StartShell();
        Player* player = m_shell->GetLoggedInPlayer();
        for (i32 game = 0; game < m_shell->GetNumGameRooms(); ++game)
            player->SetDefaultGameSettings(game);
        ASSERT_TRUE(player->Save());
    }
    void Enter(i32 game)
    {
        m_shell->GetLoggedInPlayer()->GetGameSettings()->showGettingStarted[game] = 0;
        EnterRoom(game);
        Ticks(30);
    }
    SettingsDialog* OpenPlayersPage()
    {
        ChooseFromMenu(kOptionsMenu, kPlayersCommand);
        Ticks(2);
        return settingsDialog;
    }
    static std::vector<Seat> Seats()
    {
        std::vector<Seat> seats;
        for (i32 seat = 0; seat < shell->GetNumSeats(); ++seat) {
            Player* player = shell->GetPlayer(seat);
            seats.push_back({player->GetGameSettings()->seatKind, player->IsComputer() ? player->GetCharacterId() : -1,
                             player->IsEmpty() ? "" : player->GetGameSettings()->name});
        }
        return seats;
    }
    static i32 SavedCount(i32 game) { return shell->GetLoggedInPlayer()->GetGameSettings()->playerCount[game]; }
};

TEST_F(SettingsAtTheTable, OkKeepsEveryPlayerAtHisSeatAtEachTable)
{
    LogInWithFile();
    bool sawSkat = false;
    for (const GameListEntry& entry : gameList) {
        const i32 game = entry.gameId;
        if (!entry.hasRoom || !gameTable[game].roomInterface || game == kSolitaire)
            continue;
        SCOPED_TRACE(gameTable[game].roomInterface->GetKeyName());
        sawSkat |= game == SKAT_GAME_ID;
        Enter(game);
        const std::vector<Seat> before = Seats();
        const i32 count = shell->GetNumActivePlayers();
        recordedAsserts.clear();

        SettingsDialog* dialog = OpenPlayersPage();
        ASSERT_NE(dialog, nullptr);
        // The page shows every player in its first boxes.
        EXPECT_EQ(dialog->CountPlayers(), count);
        for (i32 box = 0; box < count; ++box)
            EXPECT_FALSE(dialog->GetSeatCopy(box)->IsEmpty()) << "box " << box;
        Click(dialog->GetButton(SettingsDialog::kOkButton));
        Ticks(2);
        EXPECT_EQ(settingsDialog, nullptr);
        EXPECT_TRUE(Seats() == before);
        EXPECT_EQ(shell->GetNumActivePlayers(), count);
        EXPECT_EQ(SavedCount(game), count);

        // Opened again, the page finds the count it saved and the players where they were.
        dialog = OpenPlayersPage();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->CountPlayers(), count);
        Click(dialog->GetButton(SettingsDialog::kCancelButton));
        Ticks(30);
        EXPECT_EQ(settingsDialog, nullptr);
        EXPECT_TRUE(recordedAsserts.empty()) << recordedAsserts.front();
    }
    EXPECT_TRUE(sawSkat);
}

TEST_F(SettingsAtTheTable, TheProgramEndsWithABiographyOpenOverTheSettings)
{
    LogInWithFile();
    Enter(EUCHRE_GAME_ID);
    SettingsDialog* dialog = OpenPlayersPage();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->GetSeatCopy(1)->IsComputer());
    Click(dialog->GetButton(SettingsDialog::kFirstBiographyButton + 1));
    Ticks(2);
    ASSERT_NE(dialog->GetBiography(), nullptr);
    EXPECT_EQ(shell->GetDialog(), dialog->GetBiography());
    recordedAsserts.clear();
    // The program's end deletes the room's planes, the biography first.
    DeleteShell();
    EXPECT_EQ(settingsDialog, nullptr);
    EXPECT_TRUE(recordedAsserts.empty()) << recordedAsserts.front();
}

}  // namespace
