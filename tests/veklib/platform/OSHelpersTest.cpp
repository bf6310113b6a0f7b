/*
 * Runs the path, file, keyboard, folder, document, assertion and message box helpers against
 * temporary folders and replaced platform hooks. Hooks, program folder and assert observer are
 * shared by the whole process, so the fixture resets them after each test. Recording functions
 * take the place of the desktop opener and the message box and write to namespace variables, which
 * a test clears before it relies on them. Printed output is captured around the call that makes
 * it, so that its text can be checked or kept out of the test run's own output.
 */
#include "veklib/platform/IniFile.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/Paths.h"
#include "veklib/platform/VirtualKeys.h"

#include "support/TempFolder.h"
#include "support/TestApplication.h"
#include "base/Assert.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Every test leaves the hooks as it found them.
class OSHelpersTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        platformHooks = PlatformHooks();
        // Null brings back the default program folder, as UserAndProgramFolders checks.
        SetProgramFolder(nullptr);
        SetAssertObserver(nullptr);
    }
};

std::string Clean(const char* path)
{
    // The helper gets a writable copy, as a string literal must not be changed. The path has to
    // fit in 255 characters plus its null, and the result becomes a std::string before the buffer
    // goes out of scope.
    char buf[256];
    std::strcpy(buf, path);
    return CleanPath(buf);
}

std::string Folder(const char* path)
{
    // MakeFolderPath can return one character more than it was given, the closing backslash, so
    // the buffer needs room beyond the path itself.
    char buf[256];
    std::strcpy(buf, path);
    return MakeFolderPath(buf);
}

TEST_F(OSHelpersTest, CleanPathAndMakeFolderPath)
{
    // Pairs of backslashes shrink to one in a single pass: four become two, and three become two
    // as well, one from the pair and one left over. Trailing blanks go, leading ones stay. A
    // forward slash does not count as a folder's end here, so a backslash is still added. Blanks
    // alone give a lone backslash as folder, while an empty path stays empty.
    const struct {
        const char* path;
        const char* clean;
        const char* folder;
    } cases[] = {
        {"c:\\games\\\\zelbo", "c:\\games\\zelbo", "c:\\games\\zelbo\\"},
        {"c:\\games\\zelbo\\", "c:\\games\\zelbo\\", "c:\\games\\zelbo\\"},
        {"\\\\server\\share", "\\\\server\\share", "\\\\server\\share\\"},  // UNC keeps both
        {"a\\\\\\b", "a\\\\b", "a\\\\b\\"},                                // three become two
        {"a\\\\\\\\b", "a\\\\b", "a\\\\b\\"},
        {"data\\   ", "data\\", "data\\"},
        {"   ", "", "\\"},
        {"", "", ""},
        {" lead", " lead", " lead\\"},
        {"/home/user/data", "/home/user/data", "/home/user/data\\"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Clean(c.path), c.clean) << '"' << c.path << '"';
        EXPECT_EQ(Folder(c.path), c.folder) << '"' << c.path << '"';
    }
}

TEST_F(OSHelpersTest, FileLengthsAndExistence)
{
    TempFolder folder;
    folder.Write("empty.bin", "");
    folder.Write("five.bin", "12345");
    EXPECT_EQ(GetFileLength(folder.File("missing.bin").c_str()), -1);
    EXPECT_EQ(GetFileLength(folder.File("empty.bin").c_str()), 0);
    EXPECT_EQ(GetFileLength(folder.File("five.bin").c_str()), 5);
    EXPECT_EQ(GetFileLength((folder.Path() + "\\five.bin").c_str()), 5);  // system form
    EXPECT_EQ(GetFileLength(folder.Path().c_str()), -1);                   // a folder
    EXPECT_TRUE(FileExists(folder.File("five.bin").c_str()));
    // FileExists accepts a folder although GetFileLength gives -1 for it, so a true result does
    // not promise a file that can be read.
    EXPECT_TRUE(FileExists(folder.Path().c_str()));
    EXPECT_FALSE(FileExists(folder.File("missing.bin").c_str()));

    // Relative paths are read from the program folder.
    SetProgramFolder(folder.Path().c_str());
    EXPECT_EQ(GetFileLength("five.bin"), 5);
    EXPECT_TRUE(FileExists("five.bin"));

    std::FILE* file = std::fopen(folder.File("five.bin").c_str(), "rb");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(GetOpenFileLength(file), 5);
    std::fclose(file);
}

TEST_F(OSHelpersTest, CopyFileDataCopiesFromTheCurrentPosition)
{
    TempFolder folder;
    // The byte pattern repeats after 256 steps, so a copy that starts a few bytes off does not
    // match.
    std::string bytes;
    for (int i = 0; i < 40000; ++i)
        bytes += static_cast<char>(i * 7);
    folder.Write("in.bin", bytes);
    // Position 10 leaves 39990 of the 40000 bytes, so the last count copies exactly up to the end;
    // zero must give an empty file.
    for (long count : {0L, 100L, 16384L, 16385L, 39990L}) {
        std::FILE* in = std::fopen(folder.File("in.bin").c_str(), "rb");
        std::FILE* out = std::fopen(folder.File("out.bin").c_str(), "wb");
        ASSERT_TRUE(in && out);
        std::fseek(in, 10, SEEK_SET);
        CopyFileData(out, in, count);
        std::fclose(in);
        // Closing flushes the stdio buffer; reading the output back before this could miss its
        // last bytes.
        std::fclose(out);
        EXPECT_EQ(folder.Read("out.bin"), bytes.substr(10, static_cast<size_t>(count))) << count;
    }
    // Asking for more than there is copies what there is.
    std::FILE* in = std::fopen(folder.File("in.bin").c_str(), "rb");
    std::FILE* out = std::fopen(folder.File("out.bin").c_str(), "wb");
    // The input was opened anew and stands at position 0, so all 40000 bytes are expected.
    CopyFileData(out, in, 100000);
    std::fclose(in);
    std::fclose(out);
    EXPECT_EQ(folder.Read("out.bin"), bytes);
}

TEST_F(OSHelpersTest, KeyStateComesFromTheWindowLayer)
{
    EXPECT_FALSE(IsShiftKeyDown());
    EXPECT_FALSE(IsControlKeyDown());
    EXPECT_FALSE(IsAltKeyDown());
    // The hook is asked with Windows virtual key codes, in which VK_MENU is the Alt key.
    platformHooks.isKeyDown = [](u32 key) { return key == VK_CONTROL; };
    EXPECT_FALSE(IsShiftKeyDown());
    EXPECT_TRUE(IsControlKeyDown());
    EXPECT_FALSE(IsAltKeyDown());
    platformHooks.isKeyDown = [](u32 key) { return key == VK_MENU || key == VK_SHIFT; };
    EXPECT_TRUE(IsShiftKeyDown());
    EXPECT_TRUE(IsAltKeyDown());
    EXPECT_EQ(GetDoubleClickMs(), 500u);
}

TEST_F(OSHelpersTest, UserAndProgramFolders)
{
    TempFolder folder;
    {
        ScopedEnv data("XDG_DATA_HOME", folder.File("data").c_str());
        std::string user = GetUserFolder();
        EXPECT_EQ(user, folder.File("data/zelbocards/"));
        // Nothing in the test makes this folder, so GetUserFolder has to create it, its parent
        // included.
        EXPECT_TRUE(std::filesystem::is_directory(user));
        // Relative write paths go below the user folder with backslashes turned into slashes; an
        // absolute path comes back unchanged.
        EXPECT_EQ(ResolveWritePath("saves\\game1.sav"), user + "saves/game1.sav");
        EXPECT_EQ(ResolveWritePath("/abs/x"), "/abs/x");
    }
    {
        // Only an absolute XDG_DATA_HOME counts.
        ScopedEnv data("XDG_DATA_HOME", "relative/data");
        ScopedEnv home("HOME", folder.Path().c_str());
        // The relative value is passed over and the folder is built from HOME instead.
        EXPECT_EQ(GetUserFolder(), folder.File(".local/share/zelbocards/"));
    }

    // Kept as a copy, to compare with once the override is taken away again.
    std::string program = GetProgramFolder();
    ASSERT_FALSE(program.empty());
    EXPECT_EQ(program.back(), '/');
    // The default is the folder holding the test binary, so renaming that binary breaks this
    // check.
    EXPECT_TRUE(FileExists((program + "test_veklib_platform").c_str()));
    // The folder pack is not created: the path is only normalised as text and given its closing
    // slash.
    SetProgramFolder((folder.Path() + "\\pack").c_str());
    EXPECT_EQ(GetProgramFolder(), folder.File("pack/"));
    // Reads resolve against the program folder, unlike writes, which go to the user folder.
    EXPECT_EQ(ResolveReadPath("help\\index.html"), folder.File("pack/help/index.html"));
    SetProgramFolder(nullptr);
    EXPECT_EQ(GetProgramFolder(), program);
    EXPECT_EQ(NativePath("a\\b/c\\"), "a/b/c/");
}

std::vector<std::string> opened;
bool RecordOpener(const char* argument)
{
    // Stored as a string, so the record does not depend on how long the caller's pointer stays
    // valid.
    opened.push_back(argument);
    return true;
}
int leftFullScreen = 0;

TEST_F(OSHelpersTest, OpenDocumentOpensOnlyWebAddressesAndProgramFiles)
{
    TempFolder folder;
    folder.Write("program/help/index.html", "<html></html>");
    folder.Write("outside.txt", "secret");
    // The link's name lies inside the program folder but its target does not, so a check of the
    // name alone would let it through.
    std::filesystem::create_symlink(folder.File("outside.txt"), folder.File("program/link.txt"));
    SetProgramFolder(folder.File("program").c_str());
    platformHooks.startOpener = RecordOpener;
    platformHooks.leaveFullScreen = [] { ++leftFullScreen; };
    opened.clear();
    leftFullScreen = 0;

    const std::string help = folder.File("program/help/index.html");
    // Relative targets resolve against the program folder and may contain dot-dot as long as they
    // end up inside it: help/../help/index.html opens, ../outside.txt does not. The web scheme
    // matches in either case and the address is passed on as written.
    const struct {
        const char* target;
        std::string argument;  // empty: refused
    } cases[] = {
        {"https://www.example.com/cards?x=1&y=2", "https://www.example.com/cards?x=1&y=2"},
        {"HTTP://example.com", "HTTP://example.com"},
        {"help\\index.html", help},
        {"help/../help/index.html", help},
        {help.c_str(), help},
        {"ftp://example.com/file", ""},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"/etc/passwd", ""},
        {"../outside.txt", ""},
        {"link.txt", ""},  // inside by name, outside in fact
        {"help", ""},      // a folder
        {"help/missing.html", ""},
        {"--help", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        opened.clear();
        testing::internal::CaptureStderr();
        bool started = OpenDocument(c.target);
        std::string log = testing::internal::GetCapturedStderr();
        // An accepted target returns true and reaches the opener once; a refused one returns
        // false, leaves the opener alone and writes a line to stderr.
        EXPECT_EQ(started, !c.argument.empty()) << c.target;
        if (c.argument.empty()) {
            EXPECT_TRUE(opened.empty()) << c.target;
            EXPECT_NE(log.find("OpenDocument refused"), std::string::npos) << c.target;
        } else {
            ASSERT_EQ(opened.size(), 1u) << c.target;
            EXPECT_EQ(opened[0], c.argument);
        }
    }
    // The five are two web addresses and three spellings of the help page.
    EXPECT_EQ(leftFullScreen, 5);  // once per document opened, never for a refused one
    EXPECT_FALSE(OpenDocument(nullptr));
}

// Holds copies of the texts, so a record outlives whatever buffer the assertion built its message
// in.
struct Box {
    std::string text, caption;
    u32 flags;
};
std::vector<Box> boxes;
int RecordBox(const char* text, const char* caption, u32 flags)
{
    boxes.push_back({text, caption, flags});
    return IDOK;
}
int assertions = 0;

TEST_F(OSHelpersTest, AssertionsPrintAndShowABoxWhenAsked)
{
    TempFolder folder;
    platformHooks.messageBox = RecordBox;
    // The observer counts each assertion, whether or not a box is shown for it.
    SetAssertObserver([](const char*, const char*, int) { ++assertions; });
    boxes.clear();
    assertions = 0;

    testing::internal::CaptureStderr();
    EXPECT_TRUE(Assert("limit", "card\\veklib\\platform\\random", 12));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Assert: limit\tcard\\veklib\\platform\\random\t12\n");
    EXPECT_TRUE(boxes.empty());  // no application yet

    folder.Write("z.ini", "[Settings]\nSound=1\n");
    TestApplication app(new IniFile(folder.File("z.ini").c_str(), "Settings"));
    testing::internal::CaptureStderr();
    Assert("x", "card\\shell\\util", 3);
    // Each capture has to be ended before the next begins, as GoogleTest allows one stderr capture
    // at a time; the text itself is not needed here.
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(boxes.empty());  // "ShowAsserts" absent

    // A box needs both an application and a nonzero ShowAsserts in its settings.
    app.GetIniFile()->WriteInt("ShowAsserts", 1);
    testing::internal::CaptureStderr();
    Assert("m_poResource", "card\\veklib\\platform\\resourceinifile", 77);
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "m_poResource\ncard\\veklib\\platform\\resourceinifile\nLine: 77");
    EXPECT_EQ(boxes[0].caption, "Assert");
    EXPECT_EQ(boxes[0].flags, MB_OK);

    app.GetIniFile()->WriteInt("ShowAsserts", 0);  // takes effect at once
    testing::internal::CaptureStderr();
    Assert("y", "card\\shell\\util", 4);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(boxes.size(), 1u);
    // Four assertions so far, of which one showed a box.
    EXPECT_EQ(assertions, 4);

    // A long text is cut to the box's buffer rather than overrun it.
    app.GetIniFile()->WriteInt("ShowAsserts", 1);
    std::string longText(1000, 'e');
    testing::internal::CaptureStderr();
    Assert(longText.c_str(), "card\\shell\\util", 5);
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(boxes.size(), 2u);
    // 519 characters and the closing null take 520 bytes. The text alone is longer than that, so
    // file and line are cut off entirely.
    EXPECT_EQ(boxes[1].text, longText.substr(0, 519));
}

TEST_F(OSHelpersTest, HeadlessMessageBoxesAnswerFromTheEnvironment)
{
    // The answer is a Windows button number, 7 for No and 2 for Cancel. Unset, empty or not wholly
    // a number, it falls back to Yes for a yes/no box and OK for the others; "6x" is not read as
    // 6.
    const struct {
        const char* answer;  // null: unset
        u32 flags;
        int expected;
    } cases[] = {
        {nullptr, MB_OK, IDOK},      {nullptr, MB_YESNO, IDYES}, {nullptr, MB_OKCANCEL, IDOK},
        {"7", MB_YESNO, IDNO},       {"2", MB_OKCANCEL, IDCANCEL}, {"abc", MB_YESNO, IDYES},
        {"", MB_YESNO, IDYES},       {"6x", MB_OK, IDOK},
    };
    for (const auto& c : cases) {
        ScopedEnv env("ZELBO_MESSAGEBOX_ANSWER", c.answer);
        testing::internal::CaptureStderr();
        int answer = SystemMessageBox("Play again?", "Hearts", c.flags);
        std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_EQ(answer, c.expected) << (c.answer ? c.answer : "(unset)");
        EXPECT_NE(printed.find("Play again?"), std::string::npos);
        EXPECT_NE(printed.find("Hearts"), std::string::npos);
    }
    platformHooks.messageBox = [](const char*, const char*, u32) { return IDNO; };
    // With a hook set its answer is the result: No, where the fallback for this box would be Yes.
    EXPECT_EQ(SystemMessageBox("t", "c", MB_YESNO), IDNO);
}

TEST_F(OSHelpersTest, SleepMsBlocks)
{
    auto start = std::chrono::steady_clock::now();
    SleepMs(20);
    // Only the lower bound is checked, since a sleep may overrun on a busy machine. The steady
    // clock is unaffected by changes to the system time.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
}

}  // namespace
