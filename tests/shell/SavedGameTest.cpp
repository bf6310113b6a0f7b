/*
 * Checks that a saved game survives the round trip to bytes and back, and that damaged bytes are
 * refused. SampleGame fills a SavedGameContents, BuildSavedGame turns it into bytes, and
 * ParseSavedGame reads them against a SavedGameExpectation naming the game, the seats and the
 * block sizes wanted. The bytes run header, seat records, an optional background record, then
 * settings and state, each behind a four-byte size. The tests of damage change a few bytes of one
 * good file, or the expectation, and look at the SavedGameCheck returned. User file names and
 * dates have tests of their own.
 */
#include "shell/SavedGame.h"
#include "base/LittleEndian.h"

#include "SavedGameFakes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

SavedGameContents SampleGame()
{
    SavedGameContents c;
    std::memset(c.header.get(), 0, sizeof *c.header);
    c.header->whichGame = 15;
    // Twenty characters and the closing zero fill the 21-byte field to its end, so a longer text
    // would run past it.
    std::strcpy(c.header->description, "Twenty characters!!!");
    // The low byte of i alone repeats every 256 bytes, so the number of the 512-byte block is
    // mixed in: byte 0 holds 0, byte 512 holds 1. A picture read back from a shifted place then
    // compares unequal.
    for (i32 i = 0; i < THUMBNAIL_SIZE; ++i)
        c.header->thumbnail[i] = static_cast<u8>(i ^ (i >> 9));
    c.seats.resize(8);
    for (size_t i = 0; i < c.seats.size(); ++i) {
        std::memset(&c.seats[i], 0, sizeof c.seats[i]);
        c.seats[i].kind = static_cast<u8>(i % 4);
        c.seats[i].characterId = static_cast<u8>(i);
        std::snprintf(c.seats[i].name, sizeof c.seats[i].name, "Player %d", static_cast<int>(i % 10));
        std::snprintf(c.seats[i].userFile, sizeof c.seats[i].userFile, "user%d.log", static_cast<int>(i % 10));
    }
    c.settings = {9, 8, 7};
    c.state = {1, 2, 3, 4, 5};
    return c;
}

// In order: game number, seat count, settings size, whether the state size is fixed, and that
// size. The values must follow SampleGame.
constexpr SavedGameExpectation kSample{15, 8, 3, true, 5};

TEST(SavedGameTest, BuiltFileParsesBackFieldForField)
{
    const SavedGameContents in = SampleGame();
    const std::vector<u8> bytes = BuildSavedGame(in);
    // A header of 0x21216 bytes, eight seats of 31, a size word with 3 bytes of settings and
    // another with 5 bytes of state make 135966.
    ASSERT_EQ(bytes.size(), 0x21216u + 8 * 31 + 4 + 3 + 4 + 5);
    SavedGameContents out;
    ASSERT_EQ(ParseSavedGame(bytes.data(), bytes.size(), kSample, out), SavedGameCheck::Ok);
    EXPECT_EQ(out.header->whichGame, 15);
    EXPECT_STREQ(out.header->description, "Twenty characters!!!");
    EXPECT_EQ(0, std::memcmp(out.header->thumbnail, in.header->thumbnail, THUMBNAIL_SIZE));
    ASSERT_EQ(out.seats.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(out.seats[i].kind, in.seats[i].kind);
        EXPECT_EQ(out.seats[i].characterId, i);
        EXPECT_STREQ(out.seats[i].name, in.seats[i].name);
        EXPECT_STREQ(out.seats[i].userFile, in.seats[i].userFile);
    }
    EXPECT_EQ(out.settings, in.settings);
    EXPECT_EQ(out.state, in.state);

    // A room without a fixed size takes the state the file declares.
    EXPECT_EQ(ParseSavedGame(bytes.data(), bytes.size(), {15, 8, 3, false, 99}, out), SavedGameCheck::Ok);
    EXPECT_EQ(out.state.size(), 5u);
}

TEST(SavedGameTest, EveryCutOfTheFileIsRefused)
{
    const std::vector<u8> bytes = BuildSavedGame(SampleGame());
    SavedGameContents out;
    // A marker that the sample's state does not contain, so a refused parse that still wrote its
    // result would show.
    out.state = {42};
    for (size_t cut = 0; cut < bytes.size(); cut += (cut < 0x21200 ? 0x1000 : 1)) {
        const SavedGameCheck check = ParseSavedGame(bytes.data(), cut, kSample, out);
        EXPECT_EQ(check, SavedGameCheck::Damaged) << cut;
    }
    EXPECT_EQ(out.state, std::vector<u8>{42});  // nothing filled in
}

TEST(SavedGameTest, AFileLongerThanItsBlocksIsRefused)
{
    const std::vector<u8> bytes = BuildSavedGame(SampleGame());
    for (size_t extra : {size_t{1}, size_t{4096}}) {
        SCOPED_TRACE(extra);
        std::vector<u8> longer = bytes;
        longer.resize(bytes.size() + extra, 0);
        SavedGameContents out;
        out.state = {42};
        EXPECT_EQ(ParseSavedGame(longer.data(), longer.size(), kSample, out), SavedGameCheck::Damaged);
        // With no fixed size the 5 declared bytes are still all there, so only the bytes left over
        // behind the state can cause the refusal.
        EXPECT_EQ(ParseSavedGame(longer.data(), longer.size(), {15, 8, 3, false, 5}, out), SavedGameCheck::Damaged);
        EXPECT_EQ(out.state, std::vector<u8>{42});
    }
}

// The table's background is a tagged record after the seats; files without it still read, and
// a record that is cut or names no picture is refused.
TEST(SavedGameTest, TheBackgroundRecordFollowsTheSeatsAndIsChecked)
{
    SavedGameContents in = SampleGame();
    const std::vector<u8> plain = BuildSavedGame(in);
    in.background = 2300004;
    const std::vector<u8> bytes = BuildSavedGame(in);
    // The record is a four-letter tag and a four-byte picture number.
    ASSERT_EQ(bytes.size(), plain.size() + 8);
    constexpr size_t kRecord = 0x21216 + 8 * 31;
    EXPECT_EQ(std::string(bytes.begin() + kRecord, bytes.begin() + kRecord + 4), "BKGD");
    SavedGameContents out;
    ASSERT_EQ(ParseSavedGame(bytes.data(), bytes.size(), kSample, out), SavedGameCheck::Ok);
    EXPECT_EQ(out.background, 2300004);
    EXPECT_EQ(out.settings, in.settings);
    EXPECT_EQ(out.state, in.state);
    // The result still holds 2300004 from the parse before, so the 0 below shows that a file
    // without the record resets the field.
    ASSERT_EQ(ParseSavedGame(plain.data(), plain.size(), kSample, out), SavedGameCheck::Ok);
    EXPECT_EQ(out.background, 0);

    // Zero stands for no background, and 0x80000000 is negative as a signed 32-bit number.
    for (const u32 picture : {0u, 0x80000000u}) {
        std::vector<u8> bad = bytes;
        LittleEndianWriter(bad.data() + kRecord + 4, 4).U32(picture);
        EXPECT_EQ(ParseSavedGame(bad.data(), bad.size(), kSample, out), SavedGameCheck::Damaged) << picture;
    }
    // A mistagged record reads as a settings size that is not the game's.
    std::vector<u8> mistagged = bytes;
    mistagged[kRecord] = 'X';
    EXPECT_NE(ParseSavedGame(mistagged.data(), mistagged.size(), kSample, out), SavedGameCheck::Ok);
    // Twelve cuts: eight inside or before the record, four inside or before the settings size
    // behind it. At kRecord + 8 the record is whole but no size follows.
    for (size_t cut = kRecord; cut < kRecord + 12; ++cut)
        EXPECT_NE(ParseSavedGame(bytes.data(), cut, kSample, out), SavedGameCheck::Ok) << cut;
}

TEST(SavedGameTest, ChecksOfTheDeclaredSizes)
{
    const std::vector<u8> bytes = BuildSavedGame(SampleGame());
    // Every row reads the same good bytes. An expected state size of 6 passes once the size is not
    // fixed, and a ninth seat needs 31 bytes where 4 + 3 + 4 + 5 = 16 remain.
    const struct {
        SavedGameExpectation expected;
        SavedGameCheck check;
    } cases[] = {
        {{14, 8, 3, true, 5}, SavedGameCheck::OtherGame},
        {{15, 8, 4, true, 5}, SavedGameCheck::SettingsSizeMismatch},
        {{15, 8, 3, true, 6}, SavedGameCheck::StateSizeMismatch},
        {{15, 8, 3, false, 6}, SavedGameCheck::Ok},
        {{15, 9, 3, true, 5}, SavedGameCheck::Damaged},  // a ninth seat record runs past the end
    };
    for (const auto& c : cases) {
        SavedGameContents out;
        EXPECT_EQ(ParseSavedGame(bytes.data(), bytes.size(), c.expected, out), c.check);
    }
    // A declared state far beyond the file in a room that takes any size.
    std::vector<u8> huge = bytes;
    // Stepping back over the 5 state bytes and one more reaches the last byte of the little-endian
    // size word, turning 5 into 0x7F000005.
    huge[huge.size() - 5 - 1] = 0x7F;  // the size word's top byte
    SavedGameContents out;
    EXPECT_EQ(ParseSavedGame(huge.data(), huge.size(), {15, 8, 3, false, 5}, out), SavedGameCheck::Damaged);
}

TEST(SavedGameTest, StringsReadBackAreTerminatedAndKindsChecked)
{
    SavedGameContents in = SampleGame();
    std::vector<u8> bytes = BuildSavedGame(in);
    // Byte 0 is the game number and the next 21 are the description, whose last byte must give way
    // to a zero: 20 letters stay.
    std::memset(bytes.data() + 1, 'D', 21);                    // description without its zero
    // A seat is kind, character id, 16 bytes of name and 13 of file name, so 15 and 12 letters
    // stay.
    std::memset(bytes.data() + 0x21216 + 2, 'N', 16 + 13);      // seat 0's names without theirs
    SavedGameContents out;
    ASSERT_EQ(ParseSavedGame(bytes.data(), bytes.size(), kSample, out), SavedGameCheck::Ok);
    EXPECT_EQ(std::string(out.header->description), std::string(20, 'D'));
    EXPECT_EQ(std::string(out.seats[0].name), std::string(15, 'N'));
    EXPECT_EQ(std::string(out.seats[0].userFile), std::string(12, 'N'));

    // The kind is a seat's first byte. The sample uses 0 to 3, so seat 3 now holds the first value
    // beyond them.
    bytes[0x21216 + 31 * 3] = 4;
    EXPECT_EQ(ParseSavedGame(bytes.data(), bytes.size(), kSample, out), SavedGameCheck::Damaged);
}

TEST(SavedGameTest, OnlyPlayerFileNamesAreUserFiles)
{
    // The accepted names are user, a number from 0 to 99 without leading zero, and .log, all in
    // lower case. user100.log would fit a seat's 13-byte field, so its length is not what rules it
    // out.
    const struct {
        const char* name;
        bool valid;
    } cases[] = {
        {"user0.log", true},    {"user9.log", true},      {"user10.log", true},     {"user99.log", true},
        {"user100.log", false}, {"user05.log", false},    {"user-1.log", false},    {"user.log", false},
        {"../x", false},        {"user1.log/", false},    {"user1/..log", false},   {"user1.logx", false},
        {"User1.log", false},   {"user1.LOG", false},     {"user 1.log", false},    {"", false},
        {"\\user1.log", false}, {"user1\\..\\x", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidUserFileName(c.name), c.valid) << c.name;
    EXPECT_FALSE(IsValidUserFileName(nullptr));
}

TEST(SavedGameTest, TheDateReadsAsTheSystemWritesItInTheCLocale)
{
    // Morning and afternoon, one- and two-digit days and hours, a leap day.
    for (long when : {0L, 951782400L, 1709150400L, 1709240820L, 1735689599L, 1700000000L}) {
        const std::string expected = savetest::SystemDate(when);
        EXPECT_EQ(FormatSavedGameTime(static_cast<std::time_t>(when)), expected) << when;
        // Two empty strings would compare equal above, so the reference date itself must hold
        // something.
        EXPECT_FALSE(expected.empty());
    }
}

}  // namespace
