#pragma once
// A table of eight seats, a room with a state of its own and a save dialog, standing in for the
// shell, the room and the dialog around the saver; every change they see is logged.
#include "shell/GameSaver.h"
#include "base/MessageTexts.h"
#include "veklib/ShellLink.h"
#include "veklib/platform/OSHelpers.h"

#include "support/TempFolder.h"
#include "base/Assert.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <strings.h>

namespace savetest {

struct Box {
    std::string text, caption;
    u32 flags;
};
inline std::vector<Box> boxes;
inline int boxAnswer = IDYES;
// A question with the MB_YESNO bit gets boxAnswer, and a plain notice gets IDOK. text and caption
// must not be null, as they go straight into strings.
inline int RecordBox(const char* text, const char* caption, u32 flags)
{
    boxes.push_back({text, caption, flags});
    return flags & MB_YESNO ? boxAnswer : IDOK;
}

inline int assertions = 0;
// Counts and returns, so the code under test carries on after a failed assertion and the test can
// check both.
inline void CountAssert(const char*, const char*, int) { ++assertions; }

class FakeRoom : public SavedGameRoom {
public:
    bool CanDiscardGame() override { return canDiscard; }
    bool HasFixedSaveSize() override { return fixedSize; }
    // Follows the state vector, so a test changes the save size by resizing state. SaveGame then
    // needs a buffer of at least that many bytes.
    u32 GetSaveGameSize() override { return static_cast<u32>(state.size()); }
    void SaveGame(u8* buffer) override { std::memcpy(buffer, state.data(), state.size()); }
    bool IsBadSavedGame(const u8* s, u32 size) override
    {
        // Keeps the bytes offered for checking, so a test can compare them even when the state is
        // refused. The verdict comes from refuseState, not from the bytes.
        checkedState.assign(s, s + size);
        return refuseState;
    }
    void RestoreGame(const u8* s, u32 size) override
    {
        // The restored state may have another length than the present one; size decides.
        state.assign(s, s + size);
        log.push_back("RestoreGame");
    }
    void SetReplaying(bool on) override { log.push_back(on ? "Replaying on" : "Replaying off"); }
    void StopWinAnimation(bool discard) override { log.push_back(discard ? "StopWin discard" : "StopWin keep"); }

    bool canDiscard = true;
    bool fixedSize = true;
    bool refuseState = false;
    std::vector<u8> state{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::vector<u8> checkedState;
    std::vector<std::string> log;
};

// kind is 0 for an empty seat, 1 for a computer and 2 for a human. figure tells whether the seat
// has its character on the table.
struct FakeSeat {
    i32 kind = 0;
    i32 characterId = -1;
    std::string name;
    std::string userFile;
    bool figure = false;
};

// Options are the block's first half, statistics its second.
constexpr u32 kBlockSize = 12;
constexpr u32 kOptionBytes = 6;

class FakeShell : public SavedGameShell {
public:
    FakeShell() : seats(8), block(kBlockSize)
    {
        // Gives the block twelve different bytes, 0x40 to 0x4B, so a test can tell which half was
        // copied.
        for (u32 i = 0; i < kBlockSize; ++i)
            block[i] = static_cast<u8>(0x40 + i);
    }
    SavedGameRoom* GetSavedGameRoom() override { return hasRoom ? &room : nullptr; }
    i32 GetCurrentRoomNum() override { return roomNum; }
    const char* GetGameKeyName() override { return key.c_str(); }
    i32 GetNumSeats() override { return static_cast<i32>(seats.size()); }
    // Another game's number gets a size of 1 and, below, a null block, so a saver that asks for
    // the wrong game shows up.
    u32 GetGameSettingsSize(i32 game) override { return game == roomNum ? blockSize : 1; }
    // Ids 0 to 12 count as computer characters, except 11, which gives tests an invalid id inside
    // the range.
    bool IsComputerCharacter(i32 id) override { return id >= 0 && id <= 12 && id != 11; }
    // at() throws for a seat outside the table, so a wrong index fails the test instead of reading
    // past the end.
    i32 GetSeatKind(i32 seat) override { return seats.at(seat).kind; }
    i32 GetSeatCharacterId(i32 seat) override { return seats.at(seat).characterId; }
    const char* GetSeatName(i32 seat) override { return seats.at(seat).name.c_str(); }
    const char* GetSeatUserFile(i32 seat) override { return seats.at(seat).userFile.c_str(); }
    u8* GetLoggedInGameBlock(i32 game) override { return game == roomNum ? block.data() : nullptr; }
    void SetLoggedInPlayerCount(i32 game, i32 count) override
    {
        Log("PlayerCount " + std::to_string(game) + " " + std::to_string(count));
        playerCount = count;
    }
    void CopyGameSettings(i32 game, const u8* saved) override
    {
        Log("CopyGameSettings " + std::to_string(game));
        // Copies the first six bytes, the options. Bytes 6 to 11, the statistics, keep their
        // present values.
        std::memcpy(block.data(), saved, kOptionBytes);
    }
    bool IsPlayerFileOf(const char* userFile, const char* name) override
    {
        // Noted apart from log, so checks made before a restore do not disturb the order of
        // changes a test compares.
        fileChecks.push_back(userFile);
        auto it = playerFiles.find(userFile);
        return it != playerFiles.end() && it->second == name;
    }
    void DeleteSeatCharacter(i32 seat) override
    {
        Log("DeleteCharacter " + std::to_string(seat));
        seats.at(seat).figure = false;
    }
    void ResetSeat(i32 seat) override
    {
        Log("Reset " + std::to_string(seat));
        // Back to the defaults: empty, no character, no names and no figure.
        seats.at(seat) = FakeSeat();
    }
    void SetSeatComputer(i32 seat, i32 id) override
    {
        Log("Computer " + std::to_string(seat) + " " + std::to_string(id));
        // The figure is left as it was; CreateSeatCharacter is the call that sets it.
        FakeSeat& s = seats.at(seat);
        s.kind = 1;
        s.characterId = id;
        s.name = "Character " + std::to_string(id);
    }
    bool LoadSeat(i32 seat, const char* userFile) override
    {
        // Logged before the lookup, so a failed load is visible too. An unknown file returns false
        // and leaves the seat as it was.
        Log(std::string("Load ") + std::to_string(seat) + " " + userFile);
        auto it = playerFiles.find(userFile);
        if (it == playerFiles.end())
            return false;
        seats.at(seat) = {2, -1, it->second, userFile, false};
        return true;
    }
    void SetSeatName(i32 seat, const char* name) override { seats.at(seat).name = name; }
    i32 PickComputerCharacter(i32 toFill) override
    {
        Log("Pick " + std::to_string(toFill));
        // The same id each time unless the test changes nextPick; toFill is just logged.
        return nextPick;
    }
    void CreateSeatCharacter(i32 seat) override { seats.at(seat).figure = true; }
    void StopAllSpeech() override { Log("StopAllSpeech"); }
    void StopAllSounds() override { Log("StopAllSounds"); }

    void Log(const std::string& line) { log.push_back(line); }
    // Prepares a seat without logging. It also registers the player file, so IsPlayerFileOf and
    // LoadSeat succeed until a test removes or renames the entry.
    void SeatHuman(i32 seat, const char* name, const char* userFile)
    {
        seats.at(seat) = {2, -1, name, userFile, true};
        playerFiles[userFile] = name;
    }
    void SeatComputer(i32 seat, i32 id) { seats.at(seat) = {1, id, "Character " + std::to_string(id), "", true}; }

    FakeRoom room;
    bool hasRoom = true;
    i32 roomNum = 7;
    std::string key = "heart";
    u32 blockSize = kBlockSize;
    std::vector<FakeSeat> seats;
    std::vector<u8> block;
    std::map<std::string, std::string> playerFiles;  // user file -> the name it holds
    std::vector<std::string> fileChecks;
    std::vector<std::string> log;
    i32 playerCount = -1;
    i32 nextPick = 9;
};

class FakeDialog : public SaveRestoreChoice {
public:
    FakeDialog() : thumbnail(THUMBNAIL_SIZE)
    {
        // A repeatable pattern cut to one byte: position 1 gives 7, and position 848 gives 5936 +
        // 1 = 5937, whose low byte is 49.
        for (size_t i = 0; i < thumbnail.size(); ++i)
            thumbnail[i] = static_cast<u8>(i * 7 + i / 848);
    }
    const char* GetDescription() override { return description.c_str(); }
    i32 GetNumSavedGames() override { return static_cast<i32>(saves.size()); }
    const char* FindSavedGame(const char* text) override
    {
        for (const SavedGameEntry& e : saves)
            if (strcasecmp(e.description.c_str(), text) == 0)
                return e.file.c_str();
        return nullptr;
    }
    const u8* GetThumbnail() override { return thumbnail.data(); }
    // An empty selection is reported as null, meaning that nothing is chosen.
    const char* GetSelectedFile() override { return selected.empty() ? nullptr : selected.c_str(); }
    void ClosePlane() override { ++closed; }

    std::string description;
    std::vector<SavedGameEntry> saves;
    std::vector<u8> thumbnail;
    std::string selected;
    int closed = 0;
};

// A user folder of its own, the message texts, the boxes and assertions recorded, and a table
// of two humans and two computer players around the saver.
class SavedGameWorld {
public:
    SavedGameWorld() : userHome("XDG_DATA_HOME", folder.Path().c_str())
    {
        const char* source = std::getenv("ZELBO_SOURCE_DIR");
        // Without the environment variable, the root is the part of this file's path before the
        // last "/tests/".
        std::string root = source ? source : std::string(__FILE__).substr(0, std::string(__FILE__).rfind("/tests/"));
        LoadStringsFromFile((root + "/assets/strings.txt").c_str());
        platformHooks.messageBox = RecordBox;
        SetMessageBoxHook(DoMessageBox);  // as start-up installs it
        SetAssertObserver(CountAssert);
        boxes.clear();
        boxAnswer = IDYES;
        assertions = 0;
        saver.SetHost(&shell);
        shell.SeatHuman(0, "Alice", "user3.log");
        shell.SeatComputer(1, 4);
        shell.SeatHuman(2, "Bob", "user5.log");
        shell.SeatComputer(3, 7);
    }
    ~SavedGameWorld()
    {
        // The hooks and observers are global, so they go back to their defaults before the next
        // test.
        platformHooks = PlatformHooks();
        SetMessageBoxHook(nullptr);
        SetAssertObserver(nullptr);
        FreeStrings();
    }

    // The user's folder's file (a save path such as "user3\heart0.sav" works too).
    std::string UserFile(std::string name) const
    {
        // Turns "user3\heart0.sav" into "user3/heart0.sav", so a path taken from a save entry
        // names a real file under the folder.
        for (char& c : name)
            if (c == '\\')
                c = '/';
        return folder.File("zelbocards/" + name);
    }
    std::string ReadUserFile(const std::string& name) const { return folder.Read("zelbocards/" + name); }

    bool SaveAs(const char* description)
    {
        FakeDialog dialog;
        dialog.description = description;
        // Asks the saver for the list on each call, so a second save with the same description
        // finds the first.
        dialog.saves = saver.ListOwnSaves();
        return saver.SaveChosen(dialog);
    }
    bool RestoreFile(const std::string& file)
    {
        FakeDialog dialog;
        // saves stays empty here: the file is named directly, and an empty name acts as no
        // selection.
        dialog.selected = file;
        return saver.RestoreChosen(dialog);
    }
    void ExpectBox(i32 text, i32 caption) const
    {
        // Stops here unless there is exactly one box, which keeps the index below valid.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, GetText(text));
        EXPECT_EQ(boxes[0].caption, GetText(caption));
        // If the texts had not been loaded, two empty strings could compare equal; this check
        // rules that out.
        EXPECT_FALSE(boxes[0].text.empty());
    }

    // The order of these members counts: userHome needs the folder's path, and the shell outlives
    // the saver that uses it.
    TempFolder folder;
    ScopedEnv userHome;
    FakeShell shell;
    GameSaver saver;
};

class SavedGameTestBase : public ::testing::Test, public SavedGameWorld {};

// The date as the system's date command writes it in the C locale.
inline std::string SystemDate(long when)
{
    // Uses GNU date's @seconds form and the local time zone. In UTC, 0 gives "Thu Jan 01, 1970,
    // 12:00AM".
    std::string command = "LC_ALL=C date -d @" + std::to_string(when) + " '+%a %b %d, %Y, %I:%M%p'";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return "(no date)";
    char line[256] = {};
    // If the command prints nothing, the result is an empty string; "(no date)" means that the
    // pipe could not be opened.
    if (!std::fgets(line, sizeof line, pipe))
        line[0] = 0;
    ::pclose(pipe);
    std::string text = line;
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

}  // namespace savetest
