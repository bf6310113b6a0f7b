#pragma once
// Saved games kept in tests/data/saves/<game>/ with the player file "user0.log" that goes with
// them, written by an earlier build's own save code so that a later build must still restore
// them: putting them into a test's user folder, saving and restoring through the saved-game
// dialog as the File menu does, and the table and player written out as text to compare.
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/SaveRestoreDialog.h"
#include "shell/SavedGame.h"
#include "shell/Shell.h"
#include "support/TempFolder.h"
#include "veklib/vekEditBox.h"
#include "veklib/vekShell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace savedfixture {

inline constexpr const char* kPlayerFile = "user0.log";
inline constexpr i32 kFileMenu = 100001;

inline std::string DataFolder(const std::string& game)
{
    const char* data = std::getenv("ZELBO_TEST_DATA");
    return std::string(data ? data : "tests/data") + "/saves/" + game;
}

inline void CopyOver(const std::string& from, const std::string& to)
{
    std::filesystem::create_directories(std::filesystem::path(to).parent_path());
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

// The player file and the save into the test's user folder, where the program keeps them.
inline void Install(const TempFolder& folder, const std::string& game, const std::string& save)
{
    CopyOver(DataFolder(game) + "/" + kPlayerFile, folder.File("data/zelbocards/") + kPlayerFile);
    CopyOver(DataFolder(game) + "/" + save, folder.File("data/zelbocards/user0/") + save);
}

// The generator's part: the player file and save just written become the game's fixtures.
inline void Keep(const TempFolder& folder, const std::string& game, const std::string& save)
{
    CopyOver(folder.File("data/zelbocards/") + kPlayerFile, DataFolder(game) + "/" + kPlayerFile);
    CopyOver(folder.File("data/zelbocards/user0/") + save, DataFolder(game) + "/" + save);
}

// The File menu's Save with that description, then OK.
inline void SaveThroughDialog(const char* description)
{
    room->DoMenuCommand(kCmdSaveGame, kFileMenu);
    ASSERT_NE(saveRestoreDialog, nullptr);
    ASSERT_TRUE(saveRestoreDialog->IsSaveMode());
    saveRestoreDialog->GetNameBox()->SetText(description);
    saveRestoreDialog->OnButtonClicked(SaveRestoreDialog::kOkButton);
    ASSERT_EQ(saveRestoreDialog, nullptr);
}

// The File menu's Restore with the listed save selected, then OK (the game in progress may go).
inline void RestoreThroughDialog()
{
    room->DoMenuCommand(kCmdRestoreGame, kFileMenu);
    ASSERT_NE(saveRestoreDialog, nullptr);
    ASSERT_FALSE(saveRestoreDialog->IsSaveMode());
    ASSERT_NE(saveRestoreDialog->GetSelectedFile(), nullptr);
    saveRestoreDialog->OnButtonClicked(SaveRestoreDialog::kOkButton);
    ASSERT_EQ(saveRestoreDialog, nullptr);
}

inline std::string Hex(const u8* bytes, i32 size)
{
    std::string out;
    char two[4];
    for (i32 i = 0; i < size; ++i) {
        std::snprintf(two, sizeof two, "%02x", bytes[i]);
        out += two;
    }
    return out;
}

// Card codes in hex, empty slots as 0.
inline std::string Cards(const u16* cards, i32 count)
{
    std::string out;
    char code[8];
    for (i32 i = 0; i < count; ++i) {
        std::snprintf(code, sizeof code, "%s%x", i ? " " : "", cards[i]);
        out += code;
    }
    return out;
}

// The cards an array holds (empty slots left out), in hex.
inline std::string CardList(const u16* cards, i32 capacity)
{
    std::string out;
    char code[8];
    for (i32 i = 0; i < capacity; ++i) {
        if (cards[i] == 0)
            continue;
        std::snprintf(code, sizeof code, "%s%x", out.empty() ? "" : " ", cards[i]);
        out += code;
    }
    return out;
}

// The room's state as the fixture holds it (the save's last part), in hex.
inline std::string FixtureState(const std::string& game, const std::string& save, size_t size)
{
    std::ifstream in(DataFolder(game) + "/" + save, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_GT(bytes.size(), size);
    if (bytes.size() < size)
        return "";
    return Hex(reinterpret_cast<const u8*>(bytes.data()) + bytes.size() - size, static_cast<i32>(size));
}

// The current room holds the fixture's state byte for byte, as its next save writes it.
inline void ExpectRoomHoldsTheFixture(const std::string& game, const std::string& save)
{
    std::vector<u8> block(room->GetSaveGameSize());
    room->SaveGame(block.data());
    EXPECT_EQ(Hex(block.data(), static_cast<i32>(block.size())), FixtureState(game, save, block.size()));
}

// A player's record and its block of the game, as they came from the player file.
inline std::string DescribePlayer(Player& player, i32 game)
{
    const GameSettings& s = *player.GetGameSettings();
    char text[512];
    std::snprintf(text, sizeof text,
                  "%s kind %d picture %d animations %d sound %d speech %d delay %d chattiness %d music %d/%d "
                  "back %d face %d background %d started %d count %d\nblock ",
                  s.name, s.seatKind, s.pictureIndex, s.animationsOn, s.soundOn, s.speechOn, s.playDelay,
                  s.chattiness, s.musicOn, s.music, s.cardBack, s.cardFace, s.background,
                  s.showGettingStarted[game], s.playerCount[game]);
    return text + Hex(player.GetGameBlock(game), player.GetGameBlockSize(game));
}

// The player file read back alone, as the login reads it.
inline std::string DescribePlayerFile(i32 game)
{
    Player player;
    EXPECT_TRUE(player.Load(kPlayerFile));
    return DescribePlayer(player, game);
}

// The seats as the table shows them: kind, character and name.
inline std::string DescribeSeats(i32 seats)
{
    std::string out;
    char text[64];
    for (i32 seat = 0; seat < seats; ++seat) {
        Player* p = shell->GetPlayer(seat);
        std::snprintf(text, sizeof text, "seat %d kind %d character %d %s\n", seat, p->GetGameSettings()->seatKind,
                      p->GetCharacterId(), p->GetGameSettings()->name);
        out += text;
    }
    return out;
}

// What the making of a fixture recorded: the player file, the seats and the table, as text.
struct Recorded {
    const char* player;
    const char* seats;
    const char* table;
};

// The generator's report, to be copied into the test as its Recorded values.
inline void PrintRecorded(i32 game, i32 seats, const std::string& table)
{
    std::printf("player:\n%s\nseats:\n%stable:\n%s", DescribePlayerFile(game).c_str(), DescribeSeats(seats).c_str(),
                table.c_str());
}

// The restored table, its seats and the logged-in player (options from the save, statistics
// from the player file) as recorded.
inline void ExpectRecorded(const Recorded& recorded, i32 game, i32 seats, const std::string& table)
{
    EXPECT_EQ(table, recorded.table);
    EXPECT_EQ(DescribeSeats(seats), recorded.seats);
    EXPECT_EQ(DescribePlayer(*shell->GetLoggedInPlayer(), game), recorded.player);
}


// The saves in the user's folder, by file name.
inline std::vector<std::string> SavesInFolder(const TempFolder& folder)
{
    std::vector<std::string> names;
    const std::filesystem::path user = folder.File("data/zelbocards/user0");
    if (std::filesystem::is_directory(user))
        for (const auto& entry : std::filesystem::directory_iterator(user))
            if (entry.path().extension() == ".sav")
                names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The generator's part for a game position: saves through the File menu and keeps the save and
// the player file as the fixture in tests/data/saves/<game>.
inline void SaveAndKeep(const TempFolder& folder, const std::string& game, const std::string& save,
                        const char* description)
{
    SaveThroughDialog(description);
    ASSERT_EQ(SavesInFolder(folder), std::vector<std::string>{save});
    Keep(folder, game, save);
}

// The restored game saved again through the File menu: its seats, settings and state are the
// fixture's bytes (the header differs only by its description and picture).
inline void ExpectSavedAgainAsTheFixture(const TempFolder& folder, const std::string& game, const std::string& save)
{
    SaveThroughDialog("Saved again");
    std::string again;
    for (const std::string& name : SavesInFolder(folder))
        if (name != save)
            again = name;
    ASSERT_FALSE(again.empty());
    const std::string fixture = ReadBytes(DataFolder(game) + "/" + save);
    const std::string written = ReadBytes(folder.File("data/zelbocards/user0/") + again);
    ASSERT_GT(fixture.size(), SAVED_GAME_HEADER_SIZE);
    ASSERT_EQ(written.size(), fixture.size());
    EXPECT_EQ(written[0], fixture[0]) << "the game";
    EXPECT_EQ(Hex(reinterpret_cast<const u8*>(written.data()) + SAVED_GAME_HEADER_SIZE,
                  static_cast<i32>(written.size() - SAVED_GAME_HEADER_SIZE)),
              Hex(reinterpret_cast<const u8*>(fixture.data()) + SAVED_GAME_HEADER_SIZE,
                  static_cast<i32>(fixture.size() - SAVED_GAME_HEADER_SIZE)));
}

}  // namespace savedfixture
