/*
 * Drives a GameSaver with a fake shell, room and dialog but real files in a temporary folder, and
 * checks the bytes of a save, the message boxes and what a restore applies. A helper saves one
 * table and puts up another, so that a restore or its refusal shows in the fakes. Refusals are
 * provoked by patching the saved bytes at fixed offsets: a header of 0x21216 bytes, eight seats of
 * 31 bytes, then the settings and the room's state, each after a 4-byte length. Write faults come
 * from replacing the atomic file operations, which are shared by the whole process.
 */
#include "veklib/platform/AtomicFile.h"
#include "shell/GameSaver.h"
#include "base/LittleEndian.h"

#include "SavedGameFakes.h"
#include "base/MessageBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace savetest;

class GameSaverTest : public SavedGameTestBase {
protected:
    // The replaced file operations would outlast a test that leaves early through a failed ASSERT,
    // and break the saves of the tests after it.
    void TearDown() override { ResetAtomicFileOps(); }

    // Saves under a name, then puts a different table up, so that a restore shows.
    std::string SaveThenChangeTable(const char* description = "Before lunch")
    {
        // An EXPECT, because the ASSERT macros return without a value and cannot be used in a
        // function that returns a string.
        EXPECT_TRUE(SaveAs(description));
        boxes.clear();
        shell.log.clear();
        // Seat 1 changes its character, seat 2 is emptied and seat 5, empty in the save, is taken.
        // A restore therefore has to replace, fill and clear seats.
        shell.SeatComputer(1, 2);
        shell.seats[2] = FakeSeat();
        shell.SeatComputer(5, 8);
        // The length stays 10, as in the save, because a room with a fixed state size refuses any
        // other; only the content differs.
        shell.room.state.assign(10, 0xEE);
        for (u8& b : shell.block)
            b = 0x11;
        return "user3\\heart0.sav";
    }

    // Looks for applied data in two ways: by calls in the logs and by values still as
    // SaveThenChangeTable left them. The state is a parameter because a refusal case may itself
    // have changed it beforehand.
    void ExpectNothingApplied(const std::vector<u8>& state = std::vector<u8>(10, 0xEE))
    {
        // rfind with position 0 answers 0 only if the line begins with that word, so this rejects
        // the calls that change seats, options or the player count and lets other log lines pass.
        for (const std::string& line : shell.log)
            EXPECT_TRUE(line.rfind("Load", 0) != 0 && line.rfind("Reset", 0) != 0 && line.rfind("Computer", 0) != 0 &&
                        line.rfind("Copy", 0) != 0 && line.rfind("PlayerCount", 0) != 0)
                << line;
        EXPECT_TRUE(shell.room.log.empty());
        EXPECT_EQ(shell.room.state, state);
        EXPECT_EQ(shell.seats[1].characterId, 2);
        EXPECT_EQ(shell.seats[5].kind, 1);
        EXPECT_EQ(shell.block, std::vector<u8>(kBlockSize, 0x11));
    }

    void WriteUserFile(const std::string& name, const std::string& bytes)
    {
        // Some tests write here before a save has made the player's folder, and an ofstream does
        // not create folders.
        std::filesystem::create_directories(std::filesystem::path(UserFile(name)).parent_path());
        std::ofstream(UserFile(name), std::ios::binary) << bytes;
    }
};

TEST_F(GameSaverTest, FileHoldsHeaderSeatsOptionsAndStateAtTheirOffsets)
{
    ASSERT_TRUE(SaveAs("Before lunch"));
    EXPECT_TRUE(boxes.empty());
    // The first save of the player is number 0 of the game, in a folder made on the way.
    const std::string bytes = ReadUserFile("user3/heart0.sav");
    // One byte for the game and 21 for the description put the picture at 0x16, which leaves
    // 0x21200 bytes for it before the seats.
    const size_t seats = 0x21216;
    // A seat takes 31 bytes: kind, character, 16 for the name and 13 for the player file.
    const size_t settings = seats + 8 * 31;
    ASSERT_EQ(bytes.size(), settings + 4 + kBlockSize + 4 + 10);
    const u8* p = reinterpret_cast<const u8*>(bytes.data());

    EXPECT_EQ(p[0], 7);
    EXPECT_EQ(std::string(bytes.data() + 1), "Before lunch");
    // The whole field is compared, 12 characters and 9 zeros, so leftover memory after the text
    // would be noticed.
    EXPECT_EQ(std::string(bytes.data() + 1, 21), std::string("Before lunch") + std::string(9, '\0'));
    FakeDialog dialog;
    EXPECT_EQ(0, std::memcmp(p + 0x16, dialog.thumbnail.data(), THUMBNAIL_SIZE));

    const struct {
        // A human seat stores 0xFF as its character and names a player file, a computer seat has a
        // character but no file, and an empty seat is zero throughout.
        i32 seat;
        u8 kind, id;
        const char* name;
        const char* file;
    } expected[] = {
        {0, 2, 0xFF, "Alice", "user3.log"}, {1, 1, 4, "Character 4", ""}, {2, 2, 0xFF, "Bob", "user5.log"},
        {3, 1, 7, "Character 7", ""},       {4, 0, 0, "", ""},             {7, 0, 0, "", ""},
    };
    for (const auto& e : expected) {
        const u8* r = p + seats + 31 * e.seat;
        EXPECT_EQ(r[0], e.kind) << e.seat;
        EXPECT_EQ(r[1], e.id) << e.seat;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(r + 2), 16),
                  std::string(e.name) + std::string(16 - std::strlen(e.name), '\0'))
            << e.seat;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(r + 18), 13),
                  std::string(e.file) + std::string(13 - std::strlen(e.file), '\0'))
            << e.seat;
    }
    LittleEndianReader r(p + settings, 4);
    // The length lets a restore compare the stored settings with the present ones before it
    // applies anything.
    EXPECT_EQ(r.U32(), kBlockSize);
    EXPECT_EQ(std::vector<u8>(p + settings + 4, p + settings + 4 + kBlockSize), shell.block);
    LittleEndianReader rs(p + settings + 4 + kBlockSize, 4);
    EXPECT_EQ(rs.U32(), 10u);
    EXPECT_EQ(std::vector<u8>(p + settings + 8 + kBlockSize, p + bytes.size()), shell.room.state);
}

TEST_F(GameSaverTest, RestoreGivesBackSeatsOptionsAndStateButNotStatistics)
{
    const std::vector<u8> savedBlock = shell.block;
    const std::string file = SaveThenChangeTable();
    ASSERT_TRUE(RestoreFile(file));
    EXPECT_TRUE(boxes.empty());

    EXPECT_EQ(shell.seats[0].name, "Alice");
    EXPECT_EQ(shell.seats[0].userFile, "user3.log");
    EXPECT_EQ(shell.seats[1].kind, 1);
    EXPECT_EQ(shell.seats[1].characterId, 4);
    EXPECT_EQ(shell.seats[2].name, "Bob");
    EXPECT_EQ(shell.seats[2].kind, 2);
    EXPECT_EQ(shell.seats[3].characterId, 7);
    // Seat 5 held a computer player before the restore, so an empty seat in the save has to clear
    // the seat at the table too.
    EXPECT_EQ(shell.seats[5].kind, 0);
    for (i32 seat = 0; seat < 8; ++seat)
        EXPECT_EQ(shell.seats[seat].figure, seat < 4) << seat;
    EXPECT_EQ(saver.GetNumRestoredPlayers(), 4);
    EXPECT_EQ(shell.playerCount, 4);

    // The options come back through the game; the statistics stay as they are now.
    for (u32 i = 0; i < kBlockSize; ++i)
        EXPECT_EQ(shell.block[i], i < kOptionBytes ? savedBlock[i] : 0x11) << i;
    EXPECT_EQ(shell.room.state, (std::vector<u8>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // The room was shown the state for checking as well as for restoring, and it was the same
    // state both times.
    EXPECT_EQ(shell.room.checkedState, shell.room.state);
    // The order matters here: the win display is stopped before the state goes in, and replaying
    // is switched off last.
    EXPECT_EQ(shell.room.log, (std::vector<std::string>{"StopWin keep", "RestoreGame", "Replaying off"}));

    SavedGameHeader header{};
    ASSERT_TRUE(saver.ReadHeader(file.c_str(), header));
    FakeDialog dialog;
    EXPECT_EQ(0, std::memcmp(header.thumbnail, dialog.thumbnail.data(), THUMBNAIL_SIZE));
    EXPECT_STREQ(header.description, "Before lunch");
}

TEST_F(GameSaverTest, OnlyTheLoggedInPlayersSavesAreListed)
{
    ASSERT_TRUE(SaveAs("Mine"));
    // A save made by another player on a shared seat lies in this folder and takes a number.
    shell.SeatHuman(0, "Carol", "user3.log");
    ASSERT_TRUE(SaveAs("Carol's"));
    shell.SeatHuman(0, "Alice", "user3.log");
    ASSERT_TRUE(SaveAs("Mine too"));
    // A save whose seat 0 is a computer player.
    std::string bytes = ReadUserFile("user3/heart0.sav");
    // Only the kind of seat 0 is changed, from 2 to 1. The name still matches the player, so the
    // kind alone has to keep this save out of the list.
    bytes[0x21216] = 1;
    WriteUserFile("user3/heart5.sav", bytes);

    const std::vector<SavedGameEntry> saves = saver.ListOwnSaves();
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[0].description, "Mine");
    EXPECT_EQ(saves[0].file, "user3\\heart0.sav");
    EXPECT_EQ(saves[1].description, "Mine too");
    // The other player's save took number 1 in the shared folder, so the second own save became
    // number 2 although it is listed second.
    EXPECT_EQ(saves[1].file, "user3\\heart2.sav");

    // Another player's folder is another list.
    shell.SeatHuman(0, "Alice", "user4.log");
    EXPECT_TRUE(saver.ListOwnSaves().empty());
    // Names are exact: case counts.
    shell.SeatHuman(0, "alice", "user3.log");
    EXPECT_TRUE(saver.ListOwnSaves().empty());
}

TEST_F(GameSaverTest, SaveChecksTheDescriptionFirst)
{
    ASSERT_TRUE(SaveAs("Evening"));
    const std::string before = ReadUserFile("user3/heart0.sav");
    // With another state in the room, a save that went ahead despite a refusal would change the
    // file's bytes.
    shell.room.state.assign(10, 0x77);

    struct Case {
        const char* description;
        int answer;
        bool saved;
        i32 text, caption;
        const char* changedFile;  // null: no file changed
    };
    // An empty description is refused whatever the answer to a box would be. The others match
    // Evening without regard to case, so the question about overwriting comes up, and only a yes
    // writes the file.
    const Case cases[] = {
        {"", IDYES, false, 500150, 500149, nullptr},
        {"EVENING", IDNO, false, 500146, 500147, nullptr},
        {"eVeNiNg", IDYES, true, 500146, 500147, "user3/heart0.sav"},  // overwrites that save
    };
    for (const Case& c : cases) {
        boxes.clear();
        boxAnswer = c.answer;
        FakeDialog dialog;
        dialog.description = c.description;
        dialog.saves = saver.ListOwnSaves();
        EXPECT_EQ(saver.SaveChosen(dialog), c.saved) << c.description;
        // The dialog stays open after a refusal, so that the player can type another description.
        EXPECT_EQ(dialog.closed, c.saved ? 1 : 0) << c.description;
        ExpectBox(c.text, c.caption);
        if (!c.changedFile) {
            EXPECT_EQ(ReadUserFile("user3/heart0.sav"), before) << c.description;
        }
    }
    EXPECT_NE(ReadUserFile("user3/heart0.sav"), before);
    // Overwriting reuses the number of the matching save instead of taking the next free one.
    EXPECT_FALSE(std::filesystem::exists(UserFile("user3/heart1.sav")));
    // The overwritten save keeps its own description's case from the name box.
    EXPECT_EQ(saver.ListOwnSaves().at(0).description, "eVeNiNg");
}

TEST_F(GameSaverTest, AFullListRefusesANewSaveButStillOverwrites)
{
    FakeDialog dialog;
    // The limit is checked against the dialog's list, so a hundred entries suffice and no files
    // are needed for the refusal.
    for (i32 n = 0; n < MAX_SAVED_GAMES; ++n)
        dialog.saves.push_back({"Save " + std::to_string(n), "user3\\heart" + std::to_string(n) + ".sav"});
    dialog.description = "One more";
    EXPECT_FALSE(saver.SaveChosen(dialog));
    ExpectBox(500148, 500149);
    EXPECT_EQ(dialog.closed, 0);

    boxes.clear();
    // Only this file has to exist: save 42 matches the entry Save 42 without regard to case, and
    // the entry's file name decides what is overwritten.
    WriteUserFile("user3/heart42.sav", "old save 42");
    dialog.description = "save 42";
    EXPECT_TRUE(saver.SaveChosen(dialog));
    ExpectBox(500146, 500147);
    EXPECT_NE(ReadUserFile("user3/heart42.sav"), "old save 42");
}

TEST_F(GameSaverTest, AllHundredNumbersTakenRefusesTheSave)
{
    // Other players' saves hold the numbers; the list of this player's own is short.
    for (i32 n = 0; n < MAX_SAVED_GAMES; ++n)
        WriteUserFile("user3/heart" + std::to_string(n) + ".sav", "someone else's " + std::to_string(n));
    // Here the list is short, so the refusal has to come from the search for a free number, which
    // looks at the files themselves.
    EXPECT_FALSE(SaveAs("New"));
    ExpectBox(500148, 500149);
    EXPECT_EQ(ReadUserFile("user3/heart99.sav"), "someone else's 99");
    std::string free;
    EXPECT_FALSE(saver.FindFreeSaveName(free));

    // One number freed is the one used.
    std::filesystem::remove(UserFile("user3/heart37.sav"));
    boxes.clear();
    EXPECT_TRUE(SaveAs("New"));
    EXPECT_TRUE(boxes.empty());
    // The lowest gap is filled even though higher numbers are taken, so numbers do not tell the
    // order in which saves were made.
    EXPECT_EQ(saver.ListOwnSaves().at(0).file, "user3\\heart37.sav");
}

TEST_F(GameSaverTest, AFailedWriteShowsAMessageAndKeepsTheOldSave)
{
    ASSERT_TRUE(SaveAs("Keep me"));
    const std::string before = ReadUserFile("user3/heart0.sav");
    // The new state differs from the saved one, so bytes equal to before prove that the old file
    // was not replaced.
    shell.room.state.assign(10, 0x55);

    const struct {
        // The three faults hit successive stages: the data is not fully written, it cannot be
        // flushed, or the finished file cannot be moved into place. The lambdas capture nothing,
        // as a plain function pointer requires.
        const char* name;
        void (*install)();
    } faults[] = {
        {"short write",
         [] { atomicFileOps.write = [](const void*, size_t, size_t count, std::FILE*) { return count - 1; }; }},
        {"flush", [] { atomicFileOps.flush = [](std::FILE*) { return -1; }; }},
        {"rename", [] { atomicFileOps.rename = [](const char*, const char*) { return -1; }; }},
    };
    for (const auto& fault : faults) {
        fault.install();
        boxes.clear();
        FakeDialog dialog;
        // The description matches Keep me apart from case, so the fault strikes while an existing
        // save is being overwritten.
        dialog.description = "keep me";
        dialog.saves = saver.ListOwnSaves();
        EXPECT_FALSE(saver.SaveChosen(dialog)) << fault.name;
        EXPECT_EQ(dialog.closed, 1) << fault.name;  // closed, not disposed: the next Save reopens it
        ASSERT_EQ(boxes.size(), 2u);                // the overwrite question, then the failure
        EXPECT_EQ(boxes[1].text, GetText(500190));
        EXPECT_EQ(boxes[1].caption, GetText(500149));
        EXPECT_EQ(ReadUserFile("user3/heart0.sav"), before) << fault.name;
        // The operations are put back before the next round, so that each round meets its own
        // fault only.
        ResetAtomicFileOps();
    }
    // No temporary file is left behind.
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(UserFile("user3"))) {
        (void)entry;
        ++files;
    }
    // The one file is heart0.sav; a temporary file left by one of the three failed rounds would
    // raise the count.
    EXPECT_EQ(files, 1u);
}

TEST_F(GameSaverTest, AFolderThatCannotBeWrittenShowsAMessage)
{
    // The player's folder name is taken by a file.
    WriteUserFile("user3", "not a folder");
    // The folder cannot be made because a file has its name; the save must fail with the usual
    // message and leave that file alone.
    EXPECT_FALSE(SaveAs("Nowhere"));
    ExpectBox(500190, 500149);
    EXPECT_EQ(ReadUserFile("user3"), "not a folder");

    // A read-only folder (which the superuser can write anyway).
    std::filesystem::remove(UserFile("user3"));
    ASSERT_TRUE(SaveAs("Old"));
    const std::string before = ReadUserFile("user3/heart0.sav");
    ::chmod(UserFile("user3").c_str(), 0500);
    // Mode 0500 still allows the folder to be read and entered, so the old save can be listed and
    // compared, but no file can be created in it.
    if (::geteuid() != 0) {
        boxes.clear();
        FakeDialog dialog;
        dialog.description = "old";
        dialog.saves = saver.ListOwnSaves();
        EXPECT_FALSE(saver.SaveChosen(dialog));
        ASSERT_EQ(boxes.size(), 2u);  // the overwrite question, then the failure
        EXPECT_EQ(boxes[1].text, GetText(500190));
        EXPECT_EQ(ReadUserFile("user3/heart0.sav"), before);
    }
    ::chmod(UserFile("user3").c_str(), 0700);

    // A player without a proper player file has nowhere to save.
    boxes.clear();
    // Taken literally, this name would lead out of the user's folder. The last check looks for a
    // save folder in the place it points to.
    shell.seats[0].userFile = "../user3.log";
    EXPECT_FALSE(SaveAs("Escape"));
    ExpectBox(500190, 500149);
    EXPECT_FALSE(std::filesystem::exists(folder.File("user3")));
}

TEST_F(GameSaverTest, RestoreRefusals)
{
    const std::string file = SaveThenChangeTable();
    const std::string good = ReadUserFile("user3/heart0.sav");

    // prepare receives the shell and a fresh copy of the good file, so a case can disturb either
    // the table or the bytes.
    struct Case {
        const char* name;
        void (*prepare)(FakeShell& shell, std::string& bytes);
        i32 text, caption;
        bool deleted;
    };
    // The cuts fall inside each part of the file in turn and inside the length fields. For
    // example, taking 12 bytes off the end removes the 10 bytes of state and half of its 4-byte
    // length.
    const Case cases[] = {
        {"settings size", [](FakeShell& s, std::string&) { s.blockSize = kBlockSize + 4; }, 500153, 15, false},
        {"fixed state size", [](FakeShell& s, std::string&) { s.room.state.assign(12, 0xEE); }, 500153, 15, false},
        {"stale seat, state refused",
         [](FakeShell& s, std::string&) {
             // This is the one case that deletes the save: a human seat has lost its player file
             // and the room also refuses the state. With the seat still good, the same refusal
             // keeps the file and shows the general message.
             s.playerFiles.erase("user5.log");
             s.room.refuseState = true;
         },
         500154, 500155, true},
        {"state refused, no stale seat", [](FakeShell& s, std::string&) { s.room.refuseState = true; }, 500153, 15,
         false},
        {"cut in the header", [](FakeShell&, std::string& b) { b.resize(0x21000); }, 500153, 15, false},
        {"cut in the seats", [](FakeShell&, std::string& b) { b.resize(0x21216 + 100); }, 500153, 15, false},
        {"cut before the settings size", [](FakeShell&, std::string& b) { b.resize(0x21216 + 8 * 31 + 2); }, 500153,
         15, false},
        {"cut in the settings", [](FakeShell&, std::string& b) { b.resize(0x21216 + 8 * 31 + 4 + 5); }, 500153, 15,
         false},
        {"cut before the state size", [](FakeShell&, std::string& b) { b.resize(b.size() - 12); }, 500153, 15, false},
        {"cut in the state", [](FakeShell&, std::string& b) { b.pop_back(); }, 500153, 15, false},
        {"empty file", [](FakeShell&, std::string& b) { b.clear(); }, 500153, 15, false},
        {"4 KB of trailing bytes", [](FakeShell&, std::string& b) { b.append(4096, '\x5A'); }, 500153, 15, false},
        {"trailing bytes in a room without a fixed size",
         [](FakeShell& s, std::string& b) {
             // Without a fixed size the room cannot object to the length, so the one extra byte
             // has to be found by comparing the stored length with the end of the file.
             s.room.fixedSize = false;
             b.push_back('\0');
         },
         500153, 15, false},
        {"garbage", [](FakeShell&, std::string& b) { b.assign(b.size(), '\xA5'); }, 500153, 15, false},
        {"seat kind out of range", [](FakeShell&, std::string& b) { b[0x21216 + 31 * 4] = 9; }, 500153, 15, false},
        {"unknown computer character", [](FakeShell&, std::string& b) { b[0x21216 + 31 * 1 + 1] = 11; }, 500153, 15,
         false},
        {"state size in a room without a fixed size beyond the file",
         [](FakeShell& s, std::string& b) {
             s.room.fixedSize = false;
             // The last 14 bytes are the 4-byte length and 10 bytes of state, so this is the
             // length's lowest byte: it now claims 127 bytes where 10 follow.
             b[b.size() - 14] = '\x7F';
         },
         500153, 15, false},
    };
    for (const Case& c : cases) {
        std::string bytes = good;
        c.prepare(shell, bytes);
        // Taken after prepare, because one case replaces the state with 12 bytes; the refusal has
        // to leave that state as it is.
        const std::vector<u8> stateBefore = shell.room.state;
        WriteUserFile("user3/heart0.sav", bytes);
        boxes.clear();
        shell.log.clear();
        shell.room.log.clear();
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(RestoreFile(file));
        ExpectBox(c.text, c.caption);
        ExpectNothingApplied(stateBefore);
        EXPECT_EQ(std::filesystem::exists(UserFile(file)), !c.deleted);
        // Undo what the case changed in the table.
        shell.blockSize = kBlockSize;
        // The cases share one shell, so a setting left over from one would make the next fail for
        // the wrong reason.
        shell.room.state.assign(10, 0xEE);
        shell.room.refuseState = false;
        shell.room.fixedSize = true;
        shell.playerFiles["user5.log"] = "Bob";
    }
}

TEST_F(GameSaverTest, AHeaderOfAnotherGameIsReportedAndRefused)
{
    const std::string file = SaveThenChangeTable();
    shell.roomNum = 15;
    // The key stays heart so that the same file is found although the room number is now another;
    // only the game number in the header is left to tell them apart.
    shell.key = "heart";  // the same file, read from the Spades room
    EXPECT_FALSE(RestoreFile(file));
    EXPECT_EQ(assertions, 1);
    ExpectBox(500153, 15);
    ExpectNothingApplied();

    SavedGameHeader header{};
    header.whichGame = 99;
    EXPECT_FALSE(saver.ReadHeader(file.c_str(), header));
    EXPECT_EQ(assertions, 2);
    EXPECT_EQ(header.whichGame, 99);  // left untouched
    EXPECT_FALSE(saver.ReadHeader("user3\\missing.sav", header));
    // A missing file is an ordinary failure and adds no assertion, unlike a header that names
    // another game.
    EXPECT_EQ(assertions, 2);
}

TEST_F(GameSaverTest, AStaleSeatTakesAComputerPlayer)
{
    const std::string file = SaveThenChangeTable();
    struct Case {
        const char* name;
        void (*prepare)(FakeShell& shell);
    };
    const Case cases[] = {
        {"file deleted since", [](FakeShell& s) { s.playerFiles.erase("user5.log"); }},
        {"file now holds another name", [](FakeShell& s) { s.playerFiles["user5.log"] = "Dave"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before may have removed or renamed this entry, so it is put right first.
        shell.playerFiles["user5.log"] = "Bob";
        c.prepare(shell);
        boxes.clear();
        shell.log.clear();
        ASSERT_TRUE(RestoreFile(file));
        ExpectBox(500156, 500155);
        EXPECT_EQ(shell.seats[2].kind, 1);
        // The substitute is the character the shell picks, and the seat then has no player file.
        EXPECT_EQ(shell.seats[2].characterId, shell.nextPick);
        EXPECT_TRUE(shell.seats[2].userFile.empty());
        EXPECT_TRUE(shell.seats[2].figure);
        EXPECT_EQ(shell.seats[0].name, "Alice");
        EXPECT_EQ(shell.playerCount, 4);
        EXPECT_TRUE(std::filesystem::exists(UserFile(file)));
        // Picked once, after the computer seats of the save are seated.
        const auto pick = std::find(shell.log.begin(), shell.log.end(), "Pick 1");
        ASSERT_NE(pick, shell.log.end());
        EXPECT_EQ(std::count(shell.log.begin(), shell.log.end(), "Pick 1"), 1);
        // Seat 3 comes after the stale seat 2, yet it is seated before the pick. Picking at once
        // would let the shell choose a character that a later seat of the save needs.
        EXPECT_LT(std::find(shell.log.begin(), shell.log.end(), "Computer 3 7"), pick);
        // Another player's file is never loaded into the seat.
        EXPECT_EQ(std::find(shell.log.begin(), shell.log.end(), "Load 2 user5.log"), shell.log.end());
    }
}

TEST_F(GameSaverTest, AUserFileThatIsNotAPlayerFileIsAStaleSeat)
{
    const std::string file = SaveThenChangeTable();
    std::string bytes = ReadUserFile("user3/heart0.sav");
    // The file name of seat 2: two records of 31 bytes on, then past the kind, the character and
    // the 16 bytes of the name.
    const size_t bobFile = 0x21216 + 31 * 2 + 18;
    // Besides paths and an empty name, near misses are refused too: a three-digit number, a
    // leading zero and a shortened extension.
    for (const char* name : {"../x", "user5.log/..", "user100.log", "user05.log", "/etc/passwd", "user5.lo", ""}) {
        SCOPED_TRACE(name);
        std::string changed = bytes;
        // The field is cleared first, or the rest of user5.log would follow a shorter name: ../x
        // would become ../x5.log.
        std::memset(changed.data() + bobFile, 0, 13);
        std::memcpy(changed.data() + bobFile, name, std::strlen(name));
        WriteUserFile("user3/heart0.sav", changed);
        shell.playerFiles[name] = "Bob";  // even a file of that name holding the name does not count
        shell.fileChecks.clear();
        shell.log.clear();
        boxes.clear();
        ASSERT_TRUE(RestoreFile(file));
        ExpectBox(500156, 500155);
        EXPECT_EQ(shell.seats[2].kind, 1);
        // The shell is not even asked about such a name, so its form alone decides before any file
        // is looked up.
        EXPECT_EQ(std::count(shell.fileChecks.begin(), shell.fileChecks.end(), std::string(name)), 0);
        for (const std::string& line : shell.log)
            EXPECT_NE(line, std::string("Load 2 ") + name);
        shell.playerFiles.erase(name);
    }
}

TEST_F(GameSaverTest, RestoringOverAGameInProgressAsksFirst)
{
    const std::string file = SaveThenChangeTable();
    shell.room.canDiscard = false;
    boxAnswer = IDNO;
    EXPECT_FALSE(RestoreFile(file));
    ExpectBox(500151, 500152);
    // Answering no leaves the table of the game in progress exactly as it was.
    ExpectNothingApplied();

    boxes.clear();
    boxAnswer = IDYES;
    EXPECT_TRUE(RestoreFile(file));
    ExpectBox(500151, 500152);
    EXPECT_EQ(shell.seats[1].characterId, 4);

    // Nothing selected, nothing asked.
    boxes.clear();
    FakeDialog none;
    // The room still does not allow its game to be dropped, so an empty selection has to be
    // recognised before the question is asked.
    EXPECT_FALSE(saver.RestoreChosen(none));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(GameSaverTest, DeletingRemovesTheChosenFile)
{
    ASSERT_TRUE(SaveAs("One"));
    ASSERT_TRUE(SaveAs("Two"));
    FakeDialog dialog;
    dialog.selected = "user3\\heart0.sav";
    EXPECT_TRUE(saver.DeleteChosen(dialog));
    const std::vector<SavedGameEntry> saves = saver.ListOwnSaves();
    ASSERT_EQ(saves.size(), 1u);
    // The save that is left keeps its own file; deleting does not renumber the others.
    EXPECT_EQ(saves[0].description, "Two");
}

TEST_F(GameSaverTest, DescriptionsAndNamesAreCutToTheirFields)
{
    shell.SeatHuman(2, "Bartholomew-Longname", "user5.log");
    ASSERT_TRUE(SaveAs("A description far longer than twenty"));
    const std::vector<SavedGameEntry> saves = saver.ListOwnSaves();
    ASSERT_EQ(saves.size(), 1u);
    // The field has 21 bytes with the closing zero, so 20 characters of the text remain.
    EXPECT_EQ(saves[0].description, "A description far lo");
    const std::string bytes = ReadUserFile("user3/heart0.sav");
    // The string is read up to the first zero. The field has 16 bytes, so 15 characters fit;
    // without a closing zero the player file's name would be read on after them.
    EXPECT_EQ(std::string(bytes.data() + 0x21216 + 31 * 2 + 2), "Bartholomew-Lon");
}

}  // namespace
