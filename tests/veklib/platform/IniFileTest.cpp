/*
 * Checks reading, rewriting and first-time setup of settings files against real files in a
 * temporary folder. Reads go through typed getters that fall back to the caller's default, and
 * writes are compared with the complete file text, so that a stray change to any other byte shows.
 * Failures are forced by swapping entries of the global atomicFileOps, which must be reset before
 * the following steps can write again. The last test goes one level up, to EnsureSettingsFile,
 * which chooses between the user's file and the program's template.
 */
#include "veklib/platform/IniFile.h"

#include "veklib/platform/AtomicFile.h"
#include "veklib/platform/Paths.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

// The text holds a trap for each lookup rule: Sound occurs twice in one section and again in
// another, and a second section differs from the first only in case. Lines end in CR LF, which
// added lines have to follow.
const char* const kSettings =
    "; Zelbo settings\r\n"
    "[Settings]\r\n"
    "Sound = 1\r\n"
    "; music comes later\r\n"
    "Gamma=1.5\r\n"
    "Flag=yes\r\n"
    "Two=2\r\n"
    "Mixed=12ab\r\n"
    "Quoted=\"a b \"\r\n"
    "Padded =   spaced out   \r\n"
    "Sound=99\r\n"
    "\r\n"
    "[Other]\r\n"
    "Sound=7\r\n"
    "[settings]\r\n"
    "Late=3\r\n";

// GoogleTest builds a new fixture object for each test, so every test starts with an unchanged
// z.ini and may write to it freely.
class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override { folder.Write("z.ini", kSettings); }
    std::string Path() const { return folder.File("z.ini"); }
    TempFolder folder;
};

TEST_F(IniFileTest, ReadsTypedValuesAsThePrivateProfileDoes)
{
    IniFile ini(Path().c_str(), "Settings");
    struct Case {
        const char* key;
        int defaultValue;
        int expected;
    } cases[] = {
        {"Sound", 5, 1},      // the first of two keys of that name wins
        {"SOUND", 5, 1},      // keys match regardless of case
        {"Missing", 5, 5},    // default
        {"Mixed", 5, 5},      // digits and letters are no number: the default
        {"Flag", 9, 9},       // nor is a word
        {"Late", 4, 4},       // only the first section of a name counts
        {"Gamma", 4, 4},      // nor a number with a fraction
    };
    for (const Case& c : cases)
        EXPECT_EQ(ini.GetInt(c.key, c.defaultValue), c.expected) << c.key;

    EXPECT_TRUE(ini.GetBool("Missing", true));
    EXPECT_FALSE(ini.GetBool("Missing", false));
    EXPECT_TRUE(ini.GetBool("Flag", true));  // "yes" is not a number: the default
    // Any number other than 0 counts as true, not just 1.
    EXPECT_TRUE(ini.GetBool("Two", false));
    EXPECT_FLOAT_EQ(ini.GetFloat("gamma", 0.0f), 1.5f);

    char buf[64];
    // The result is the length without the terminating zero. Blanks around the value are dropped,
    // those within it stay.
    EXPECT_EQ(ini.GetString("Padded", "", buf, sizeof buf), 10);
    EXPECT_STREQ(buf, "spaced out");
    // Quotes are removed but protect the blank before the closing one, which would otherwise be
    // trimmed.
    ini.GetString("Quoted", "", buf, sizeof buf);
    EXPECT_STREQ(buf, "a b ");

    IniFile other(Path().c_str(), "OTHER");
    EXPECT_EQ(other.GetInt("sound", 0), 7);
}

// Every number the program reads is taken only whole, finite and within the setting's range.
TEST_F(IniFileTest, NumbersAreReadStrictlyElseTheDefault)
{
    // The same text is read both ways, since each reader has its own syntax and range. "  -3  " is
    // a whole number within -1000 to 1000, but as a real it is below 0.1 and gives 1.5. "1e1" is
    // no whole number, yet as a real it is exactly 10, which shows that the upper limit itself is
    // allowed. The defaults 77 and 1.5 equal no number in the table, so a fallback cannot be
    // mistaken for a value read.
    struct Case {
        const char* text;
        i32 whole;       // GetInt (default 77) within [-1000, 1000]
        double real;     // GetDouble (default 1.5) within [0.1, 10]
    };
    const Case cases[] = {
        {"7", 7, 7.0},
        {"  -3  ", -3, 1.5},
        {"+12", 12, 1.5},
        {"2.25", 77, 2.25},
        {"1e1", 77, 10.0},
        {"", 77, 1.5},
        {"12ab", 77, 1.5},
        {"yes", 77, 1.5},
        {"1,5", 77, 1.5},
        {"0x10", 77, 1.5},
        {"1001", 77, 1.5},
        {"99999999999999999999", 77, 1.5},
        {"nan", 77, 1.5},
        {"-inf", 77, 1.5},
        {"1e999", 77, 1.5},
        {"0", 0, 1.5},
        {"0.05", 77, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        folder.Write("n.ini", std::string("[S]\nValue=") + c.text + "\n");
        IniFile ini(folder.File("n.ini").c_str(), "S");
        EXPECT_EQ(ini.GetInt("Value", 77, -1000, 1000), c.whole);
        EXPECT_DOUBLE_EQ(ini.GetDouble("Value", 1.5, 0.1, 10.0), c.real);
    }
    // Each typed reader keeps to its own type's range.
    folder.Write("t.ini", "[S]\nShort=70000\nChar=300\nLong=2147483648\nBool=maybe\nFloat=1e40\n");
    // Each value is a well-formed number just too large for its reader, except the word for Bool:
    // 2147483648 is one more than a 32-bit signed integer holds, and 1e40 is finite as a double
    // but beyond a float. The default comes back rather than a wrapped or clamped value.
    IniFile typed(folder.File("t.ini").c_str(), "S");
    EXPECT_EQ(typed.GetShort("Short", 5), 5);
    EXPECT_EQ(typed.GetChar("Char", 6), 6);
    EXPECT_EQ(typed.GetLong("Long", 7), 7);
    EXPECT_TRUE(typed.GetBool("Bool", true));
    EXPECT_FLOAT_EQ(typed.GetFloat("Float", 0.5f), 0.5f);
}

TEST_F(IniFileTest, ValueAndDefaultAreCutToTheBuffer)
{
    IniFile ini(Path().c_str(), "Settings");
    // Filled with letters so that a missing terminating zero would show. Four bytes leave room for
    // three characters, which is also the count returned.
    char buf[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(ini.GetString("Padded", "", buf, sizeof buf), 3);
    EXPECT_STREQ(buf, "spa");
    EXPECT_EQ(ini.GetString("Missing", "default", buf, sizeof buf), 3);
    EXPECT_STREQ(buf, "def");
    // A null default reads as an empty one.
    EXPECT_EQ(ini.GetString("Missing", nullptr, buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "");
}

// Found by the fuzz target: the count answered was the bytes copied, past the text's end.
TEST_F(IniFileTest, AValueEndsAtAZeroByte)
{
    // The length is given because the text holds a zero byte, at which a plain literal would be
    // cut off. The 21 bytes run up to and including the last line break.
    folder.Write("zero.ini", std::string("[Settings]\nName=An\0n\n", 21));
    IniFile ini(folder.File("zero.ini").c_str(), "Settings");
    char buf[8];
    EXPECT_EQ(ini.GetString("Name", "", buf, sizeof buf), 2);
    EXPECT_STREQ(buf, "An");
}

TEST_F(IniFileTest, MissingFileGivesDefaults)
{
    // Opening a file that does not exist is no error; each read simply yields its default.
    IniFile ini(folder.File("none.ini").c_str(), "Settings");
    EXPECT_EQ(ini.GetInt("Sound", 42), 42);
    EXPECT_TRUE(ini.GetBool("Sound", true));
}

TEST_F(IniFileTest, WriteReplacesTheValueInPlaceAndKeepsEveryOtherByte)
{
    IniFile ini(Path().c_str(), "settings");
    ASSERT_TRUE(ini.WriteString("SOUND", "0"));
    // Only the digit changes. The key is found as SOUND in section settings, but the file keeps
    // its own spelling and the blanks around the equals sign; the later Sound=99 and the other
    // sections stay as they are.
    std::string expected = kSettings;
    expected.replace(expected.find("Sound = 1"), 9, "Sound = 0");
    EXPECT_EQ(folder.Read("z.ini"), expected);
    EXPECT_EQ(ini.GetInt("Sound", 5), 0);
    // Nothing is left behind by the temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(IniFileTest, WriteAddsAMissingKeyAtTheEndOfItsSection)
{
    IniFile ini(Path().c_str(), "Other");
    ASSERT_TRUE(ini.WriteString("Music", "1"));
    std::string expected = kSettings;
    // The 9 characters skipped are "Sound=7" with its CR LF. The new key therefore stands ahead of
    // the next section header, and its line ends as the others in the file do.
    expected.insert(expected.find("Sound=7\r\n") + 9, "Music=1\r\n");
    EXPECT_EQ(folder.Read("z.ini"), expected);
}

TEST_F(IniFileTest, WriteCreatesFileAndSection)
{
    IniFile ini(folder.File("new.ini").c_str(), "Settings");
    ini.WriteInt("Sound", 1);
    ini.WriteBool("FullScreen", false);
    EXPECT_EQ(folder.Read("new.ini"), "[Settings]\nSound=1\nFullScreen=0\n");

    // A missing section is appended after a blank line. From here on keys are looked up in Second
    // alone, so Sound yields its default although the first section has it.
    ini.SetSection("Second");
    ini.WriteString("Key", "value");
    EXPECT_EQ(folder.Read("new.ini"), "[Settings]\nSound=1\nFullScreen=0\n\n[Second]\nKey=value\n");
    EXPECT_EQ(ini.GetInt("Sound", 7), 7);
    ini.SetSection("settings");
    EXPECT_EQ(ini.GetInt("Sound", 7), 1);
}

TEST_F(IniFileTest, WriteIntoAFileWithoutFinalLineBreak)
{
    // The unfinished last line must be closed first, or the new text would run on into the value
    // of x.
    folder.Write("short.ini", "[A]\nx=1");
    IniFile ini(folder.File("short.ini").c_str(), "A");
    ini.WriteString("y", "2");
    EXPECT_EQ(folder.Read("short.ini"), "[A]\nx=1\ny=2\n");
    ini.SetSection("B");
    ini.WriteString("z", "3");
    EXPECT_EQ(folder.Read("short.ini"), "[A]\nx=1\ny=2\n\n[B]\nz=3\n");
}

// Found by the fuzz target: a last line ending in a lone carriage return took the new key into
// its own value.
TEST_F(IniFileTest, WriteAfterALastLineEndingInACarriageReturn)
{
    // Section A exists and gets the key at its end, while B has to be created. Both append behind
    // the lone carriage return, so both ways are tried.
    for (const char* section : {"A", "B"}) {
        SCOPED_TRACE(section);
        folder.Write("cr.ini", "[A]\r\nx=1\r");
        IniFile ini(folder.File("cr.ini").c_str(), section);
        ASSERT_TRUE(ini.WriteString("y", "2"));
        char value[8];
        ini.GetString("y", "", value, sizeof value);
        EXPECT_STREQ(value, "2");
        // The old last line must still read as 1, with neither the carriage return nor the new key
        // in its value.
        ini.SetSection("A");
        ini.GetString("x", "", value, sizeof value);
        EXPECT_STREQ(value, "1");
    }
}

TEST_F(IniFileTest, AValueCannotAddLines)
{
    IniFile ini(Path().c_str(), "Other");
    // The value carries a section header and a key behind its first line break. Afterwards Other
    // answers 8, the part before the break, and Settings still answers its own 1.
    ini.WriteString("Sound", "8\r\n[Settings]\r\nSound=3");
    EXPECT_EQ(ini.GetInt("Sound", 0), 8);
    ini.SetSection("Settings");
    EXPECT_EQ(ini.GetInt("Sound", 0), 1);
}

TEST_F(IniFileTest, SystemPathsAndRefusedWrites)
{
    std::filesystem::create_directory(folder.File("sub"));
    // Backslashes in a path act as folder separators, so this names the same file as sub/b.ini.
    std::string systemPath = folder.Path() + "\\sub\\b.ini";
    IniFile ini(systemPath.c_str(), "S");
    ASSERT_TRUE(ini.WriteString("k", "4"));
    EXPECT_EQ(folder.Read("sub/b.ini"), "[S]\nk=4\n");

    // A write creates a missing file but not the folders leading to it.
    IniFile nowhere(folder.File("missing/folder/c.ini").c_str(), "S");
    EXPECT_FALSE(nowhere.WriteString("k", "4"));
    EXPECT_FALSE(folder.Exists("missing"));

    // Without a file name, writes are refused, while reads still hand out the default, here one
    // character long.
    IniFile unnamed;
    EXPECT_FALSE(unnamed.WriteString("k", "4"));
    char buf[8];
    EXPECT_EQ(unnamed.GetString("k", "d", buf, sizeof buf), 1);

    // A name of exactly kFileNameSize characters leaves no room for a terminating zero. It is
    // refused whole rather than cut, since a shortened name could mean another file.
    std::string tooLong(VIniFile::kFileNameSize, 'a');
    IniFile refused;
    EXPECT_FALSE(refused.Open(tooLong.c_str(), "S"));
    EXPECT_STREQ(refused.GetFileName(), "");
}

TEST_F(IniFileTest, TypedWritersRoundTrip)
{
    IniFile ini(folder.File("typed.ini").c_str(), "T");
    // A short is written as its unsigned value, so -1 becomes 65535 in the file and has to be
    // turned back on reading. A char keeps its sign in the text.
    ini.WriteShort("short", -1);
    ini.WriteChar("char", -2);
    // The lowest 32-bit value is spelled as a subtraction because 2147483648 by itself does not
    // fit an int.
    ini.WriteLong("long", -2147483647 - 1);
    ini.WriteFloat("float", 0.25f);
    EXPECT_EQ(folder.Read("typed.ini"),
              "[T]\nshort=65535\nchar=-2\nlong=-2147483648\nfloat=0.250000\n");
    EXPECT_EQ(ini.GetShort("short", 0), -1);
    EXPECT_EQ(ini.GetChar("char", 0), -2);
    EXPECT_EQ(ini.GetLong("long", 0), -2147483647 - 1);
    EXPECT_FLOAT_EQ(ini.GetFloat("float", 0.0f), 0.25f);
    // Defaults travel as text the same way.
    EXPECT_EQ(ini.GetShort("none", -3), -3);
    EXPECT_EQ(ini.GetChar("none", -1), -1);
    EXPECT_EQ(ini.GetLong("none", 123456789), 123456789);
}

TEST_F(IniFileTest, KeepsTheModeOfTheFileItReplaces)
{
    // The write puts a new file in place of the old one, so the permissions survive only if they
    // are carried over. Group read without any right for others is a mode to recognise afterwards.
    std::filesystem::permissions(Path(), std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_write |
                                             std::filesystem::perms::group_read);
    IniFile ini(Path().c_str(), "Settings");
    ASSERT_TRUE(ini.WriteString("Sound", "0"));
    EXPECT_EQ(std::filesystem::status(Path()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
}

TEST_F(IniFileTest, AFailedWriteIsAnsweredLoggedOnceAndToldOnce)
{
    IniFile ini(Path().c_str(), "Settings");
    EXPECT_TRUE(ini.WriteInt("Sound", 3));
    EXPECT_FALSE(ini.TakeWriteFailureToReport());
    // From here on every write stores nothing and so fails. The checks up to the reset are
    // EXPECTs, which do not leave the test, so the reset is reached even if one of them fails.
    atomicFileOps.write = [](const void*, size_t, size_t, std::FILE*) -> size_t { return 0; };
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ini.WriteInt("Sound", 4));
    EXPECT_FALSE(ini.WriteBool("Flag", true));
    EXPECT_FALSE(ini.WriteString("Other", "x"));
    const std::string log = testing::internal::GetCapturedStderr();
    ResetAtomicFileOps();
    EXPECT_EQ(ini.GetInt("Sound", 0), 3);
    const std::string line = "The settings file " + Path() + " could not be written";
    EXPECT_NE(log.find(line), std::string::npos) << log;
    // Finding the same place from both ends means that three failed writes logged the line once.
    EXPECT_EQ(log.find(line), log.rfind(line)) << log;
    // Asking also clears the report, so the second call answers false.
    EXPECT_TRUE(ini.TakeWriteFailureToReport());
    EXPECT_FALSE(ini.TakeWriteFailureToReport());
}

// The user's settings come from the program folder's template when there are none, or none
// that can be read as settings; a damaged copy is kept, a sound one never touched.
TEST_F(IniFileTest, TheTemplateReplacesAMissingEmptyOrDamagedSettingsFile)
{
    TempFolder program, user;
    // Points the user's data folder at a temporary one, so that the test leaves the real settings
    // alone.
    ScopedEnv data("XDG_DATA_HOME", user.Path().c_str());
    SetProgramFolder(program.Path().c_str());
    const std::string kTemplate = "[Settings]\nSound=On\n";
    program.Write("zelbocards.ini", kTemplate);
    const std::string target = "zelbocards/zelbocards.ini";
    using namespace std::string_literals;
    // The old file is set aside only if it had content: an empty one is replaced without a
    // .damaged copy. The contents are std::string literals, since the binary case holds a zero
    // byte that a plain C string would end at.
    const struct {
        const char* name;
        std::optional<std::string> before;  // none: no file
        bool replaced;
        bool kept;  // the old one as .damaged
    } cases[] = {
        {"none", std::nullopt, true, false},
        {"empty", ""s, true, false},
        {"no section", "Sound=Off\n"s, true, true},
        {"binary", "[Settings]\nSound=\0\x01\n"s, true, true},
        {"another section only", "[Other]\nx=1\n"s, true, true},
        {"sound", "[settings]\nSound=Off\n"s, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A .damaged copy left by one case would otherwise be taken for the next one's.
        std::filesystem::remove_all(user.File("zelbocards"));
        std::filesystem::create_directories(user.File("zelbocards"));
        if (c.before)
            user.Write(target, *c.before);
        // True means that a usable file is in place, whether it was copied just now or was sound
        // already.
        EXPECT_TRUE(EnsureSettingsFile("zelbocards.ini", "Settings"));
        EXPECT_EQ(user.Read(target), c.replaced ? kTemplate : c.before.value_or(""));
        EXPECT_EQ(user.Exists(target + ".damaged"), c.kept);
        if (c.kept) {
            EXPECT_EQ(user.Read(target + ".damaged"), *c.before);
        }
    }
    // A copy that cannot be written is logged; the empty file stays and is tried again next time.
    user.Write(target, "");
    // Failing only the rename lets the copy be written in full but never take the target's place,
    // so the user's file has to remain as it was.
    atomicFileOps.rename = [](const char*, const char*) { return -1; };
    testing::internal::CaptureStderr();
    EXPECT_FALSE(EnsureSettingsFile("zelbocards.ini", "Settings"));
    const std::string log = testing::internal::GetCapturedStderr();
    ResetAtomicFileOps();
    EXPECT_NE(log.find("The settings template could not be copied"), std::string::npos) << log;
    EXPECT_EQ(user.Read(target), "");
    EXPECT_TRUE(EnsureSettingsFile("zelbocards.ini", "Settings"));
    EXPECT_EQ(user.Read(target), kTemplate);
    SetProgramFolder(nullptr);
}

}  // namespace
