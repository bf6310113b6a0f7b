/*
 * Loads small string files and checks how numbers are looked up, how placeholders are expanded and
 * what happens with malformed, truncated or missing input. The loaded table, the title hooks, the
 * assert observer and the missing-text count are global. The fixture therefore loads edge.txt
 * before a test and clears table, hooks and observer after it, while the MessageTextsFile tests
 * load and free by themselves. GetText hands out pointers into the table or into a few reused
 * buffers, so a test that needs a text beyond a reload or several expansions copies it first.
 */
#include "base/MemoryAllocator.h"
#include "base/MessageTexts.h"
#include "base/Assert.h"

#include "support/MissingTextCheck.h"

#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

std::string DataFolder()
{
    // The variable takes precedence and is used as it stands, without a check that the folder
    // exists.
    if (const char* root = std::getenv("ZELBO_TEST_DATA"))
        return root;
    std::string here = __FILE__;  // tests/shell/ lies next to tests/data/
    return here.substr(0, here.rfind("/shell/")) + "/data";
}

std::string DataPath(const char* name) { return DataFolder() + "/strings/" + name; }

std::string ReadFile(const std::string& path)
{
    // Binary mode keeps the line ends as they are in the file. A file that can't be opened gives
    // an empty string, so a caller that relies on the content has to check for that.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

int assertCount = 0;
const char* lastAssert = "";  // a literal: the observer must not allocate
// Keeps the pointer it is given, not a copy, so lastAssert is valid only as long as the expression
// text itself.
void CountAssert(const char* expression, const char*, int)
{
    ++assertCount;
    lastAssert = expression;
}

class MessageTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Loading comes before the observer is set, so counting starts with the test's own
        // lookups. A failed load ends SetUp and keeps the test body from running, but TearDown
        // still runs.
        ASSERT_TRUE(LoadStringsFromFile(DataPath("edge.txt").c_str()));
        assertCount = 0;
        SetAssertObserver(CountAssert);
    }
    void TearDown() override
    {
        SetAssertObserver(nullptr);
        SetGameTitleHook(nullptr);
        SetProductTitleHook(nullptr);
        FreeStrings();
    }
};

// A temporary folder of its own for files a test writes.
class TempFolder {
public:
    TempFolder()
    {
        // mkdtemp writes the final name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/zelbo-texts-XXXXXX";
        m_path = mkdtemp(pattern);
    }
    ~TempFolder() { std::system(("rm -rf '" + m_path + "'").c_str()); }
    std::string Write(const std::string& name, const std::string& content) const
    {
        std::string path = m_path + "/" + name;
        // The stream is a temporary that is destroyed at the end of this statement, so the content
        // is flushed and closed before the path is returned. Writing the same name again replaces
        // the old content.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

private:
    std::string m_path;
};

}  // namespace

TEST_F(MessageTexts, LineFormat)
{
    struct Case {
        i32 number;
        const char* text;
    };
    const Case cases[] = {
        {1, "Text one"},
        {500100, "Hello\nWorld !"},
        {500101, ""},
        {500102, "~x"},
        {500003, "indented line is read"},
        {500004, "tab separated"},
        {500131, "keeps trailing blanks   "},
        {500132, "number read up to the first other character"},
        {-5, "negative number"},
        {500133, "signed number"},
        {500134, "text after many blanks"},
        {500142, ""},
        {500141, "after the malformed lines"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(GetText(c.number), c.text) << c.number;
    // Two of the cases are empty texts. An empty text counts as found: it is answered as it is,
    // with no assert and no fall back to text 1.
    EXPECT_EQ(assertCount, 0);
}

TEST_F(MessageTexts, CommentsAndMalformedLinesAreSkipped)
{
    // Comment lines (lower case, digit, ';', '#'), a name alone, a number without text and a
    // number beyond 32 bits (not even cut to 32 bits) are not read: they answer text 1.
    for (i32 number : {500001, 500002, 500005, 500140, 1215752191}) {
        // Set back for each number, so that every single lookup has to report exactly once.
        assertCount = 0;
        EXPECT_STREQ(GetText(number), "Text one") << number;
        EXPECT_EQ(assertCount, 1) << number;
        EXPECT_STREQ(lastAssert, "iStringIndex != -1");
    }
}

TEST_F(MessageTexts, DuplicateNumberTakesFirstLine)
{
    EXPECT_STREQ(GetText(500130), "first");
}

TEST_F(MessageTexts, MissingNumberAnswersTextOne)
{
    // The count runs on through the whole process, so only the difference to its earlier value
    // means anything.
    const i32 before = CountMissingTexts();
    EXPECT_STREQ(GetText(424242), "Text one");
    EXPECT_EQ(assertCount, 1);
    EXPECT_EQ(CountMissingTexts(), before + 1);
    EXPECT_EQ(LastMissingText(), 424242);
    EXPECT_STREQ(GetText(500130), "first");
    EXPECT_EQ(CountMissingTexts(), before + 1) << "a text the file holds is not counted";
}

// The tests' check fails the test that reached a missing text, once, naming its number.
TEST_F(MessageTexts, TheTestsCheckFailsOnAMissingText)
{
    // Brings the check level with the misses so far, so that its first call has nothing to report.
    // The miss of 424243 then gives one failure, which EXPECT_NONFATAL_FAILURE catches, and the
    // last call must be silent again because that miss has already been reported.
    missing_text_check::counted = CountMissingTexts();
    missing_text_check::Check();
    GetText(424243);
    EXPECT_NONFATAL_FAILURE(missing_text_check::Check(), "strings.txt lacks, the last number 424243");
    missing_text_check::Check();
}

TEST_F(MessageTexts, MissingTextOneAnswersEmpty)
{
    // Loading again replaces the table that SetUp loaded.
    ASSERT_TRUE(LoadStringsFromFile(DataPath("no_text_one.txt").c_str()));
    EXPECT_STREQ(GetText(500300), "only text");
    EXPECT_STREQ(GetText(424242), "");
    // One assert, not two: the lookup that falls back to text 1 and doesn't find that either makes
    // no second report.
    EXPECT_EQ(assertCount, 1);
}

TEST_F(MessageTexts, Expansions)
{
    // A product or title placeholder is replaced, while printf sequences such as %d and %% stay
    // for a later printf. A single % at the very end of a text stays as well.
    EXPECT_STREQ(GetText(500110), "Welcome to Zelbo Test Product, %d players");
    EXPECT_STREQ(GetText(500112), "\xA9 2026 Zelbo\xAE");
    EXPECT_STREQ(GetText(500114), "About Zelbo Test");
    EXPECT_STREQ(GetText(500116), "100%% of Zelbo Test Product");
    EXPECT_STREQ(GetText(500115), "100%");

    // Only printf sequences: the stored text itself, not a copy.
    const char* printfOnly = GetText(500111);
    EXPECT_STREQ(printfOnly, "%d players");
    // EXPECT_EQ on two char pointers compares addresses, not characters. Getting the same address
    // twice shows that no expansion buffer was used, since two expansions in a row land in
    // different ones.
    EXPECT_EQ(GetText(500111), printfOnly);
    EXPECT_EQ(GetText(500115), GetText(500115));
}

TEST_F(MessageTexts, GameAndProductTitleHooks)
{
    // Without a hook, or when the hook answers null, the title is expanded to nothing, which
    // leaves two blanks side by side.
    EXPECT_STREQ(GetText(500113), "Playing  now");
    SetGameTitleHook([]() -> const char* { return "Hearts"; });
    EXPECT_STREQ(GetText(500113), "Playing Hearts now");
    SetGameTitleHook([]() -> const char* { return nullptr; });
    EXPECT_STREQ(GetText(500113), "Playing  now");

    SetProductTitleHook([]() -> const char* { return "Shell Copy"; });
    EXPECT_STREQ(GetText(500114), "About Shell Copy");
}

TEST_F(MessageTexts, FourthExpansionReusesFirstBuffer)
{
    const char* a = GetText(500120);
    const char* b = GetText(500121);
    const char* c = GetText(500122);
    EXPECT_STREQ(a, "A Zelbo Test Product");
    EXPECT_STREQ(b, "B Zelbo Test Product");
    EXPECT_STREQ(c, "C Zelbo Test Product");
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_NE(a, c);
    // The expansions rotate through three buffers, so the fourth one overwrites the text that a
    // points to while b stays intact. A caller can hold no more than three expanded texts at a
    // time and has to copy one that must last longer.
    const char* d = GetText(500123);
    EXPECT_EQ(d, a);
    EXPECT_STREQ(a, "D Zelbo Test Product");
    EXPECT_STREQ(b, "B Zelbo Test Product");
}

TEST_F(MessageTexts, LookupsDoNotAllocate)
{
    // These counters also see the global operator new, so a std::string built during a lookup
    // would show up here. 424242 takes the missing-text path, which includes the assert observer,
    // and that must not allocate either.
    i64 before = allocationCount;
    i64 bytesBefore = bytesInUse;
    size_t total = 0;
    for (int i = 0; i < 100; ++i)
        for (i32 number : {1, 500100, 500110, 500112, 500120, 424242})
            total += std::strlen(GetText(number));
    EXPECT_GT(total, 0u);
    EXPECT_EQ(allocationCount, before);
    EXPECT_EQ(bytesInUse, bytesBefore);
}

TEST_F(MessageTexts, GetTextCopyCutsAndReports)
{
    char buffer[8];
    std::memset(buffer, 'x', sizeof buffer);
    // The limit doesn't include the closing zero: 5 characters and the zero fill buffer[0] to
    // buffer[5], and buffer[6] stays untouched. The return value is the full text, not the cut
    // copy.
    const char* text = GetTextCopy(500100, buffer, 5);
    EXPECT_STREQ(text, "Hello\nWorld !");
    EXPECT_STREQ(buffer, "Hello");
    EXPECT_EQ(buffer[6], 'x');
    EXPECT_EQ(assertCount, 1);
    EXPECT_STREQ(lastAssert, "strlen(buf) <= (unsigned int)maxChars");

    assertCount = 0;
    // "Text one" has 8 characters, so one is cut and reported. With a limit of 7 the closing zero
    // lands in the last byte of the buffer, the largest limit it can take.
    GetTextCopy(1, buffer, 7);
    EXPECT_STREQ(buffer, "Text on");
    EXPECT_EQ(assertCount, 1);
    assertCount = 0;
    GetTextCopy(424242, buffer, 0);  // missing number: text 1, cut to nothing
    EXPECT_STREQ(buffer, "");
    GetTextCopy(500101, buffer, 7);
    EXPECT_STREQ(buffer, "");
}

TEST(MessageTextsFile, LineEndingsReadTheSame)
{
    const std::string lf = ReadFile(DataPath("edge.txt"));
    ASSERT_FALSE(lf.empty());
    std::string cr = lf, crlf;
    for (char& ch : cr)
        if (ch == '\n')
            ch = '\r';
    // Both branches have to be strings of the same type, hence the one-character string.
    for (char ch : lf)
        crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    TempFolder temp;
    const i32 numbers[] = {1, 500003, 500004, 500100, 500101, 500110, 500130, 500131, 500141, 500142, -5};
    // Copies, because each load below replaces the table the pointers lead to, and expanded texts
    // such as 500110 sit in reused buffers.
    std::string expected[std::size(numbers)];
    ASSERT_TRUE(LoadStringsFromFile(DataPath("edge.txt").c_str()));
    for (size_t i = 0; i < std::size(numbers); ++i)
        expected[i] = GetText(numbers[i]);
    for (const std::string& variant : {cr, crlf}) {
        ASSERT_TRUE(LoadStringsFromFile(temp.Write("variant.txt", variant).c_str()));
        for (size_t i = 0; i < std::size(numbers); ++i)
            EXPECT_EQ(GetText(numbers[i]), expected[i]) << numbers[i];
    }
    FreeStrings();
}

// The scans stop at the end of the file: a name, a number or a text that ends the file without
// a line end is read without touching a byte beyond it.
TEST(MessageTextsFile, FileEndingInsideALine)
{
    int asserts = 0;
    static int* counter = &asserts;
    SetAssertObserver([](const char*, const char*, int) { ++*counter; });
    ASSERT_TRUE(LoadStringsFromFile(DataPath("name_at_end.txt").c_str()));
    EXPECT_STREQ(GetText(500200), "last text");
    ASSERT_TRUE(LoadStringsFromFile(DataPath("number_at_end.txt").c_str()));
    // The file ends after the number, so 500201 has no text and the answer is text 1. This is the
    // one assert expected below.
    EXPECT_STREQ(GetText(500201), "one");
    ASSERT_TRUE(LoadStringsFromFile(DataPath("text_at_end.txt").c_str()));
    EXPECT_STREQ(GetText(500202), "unterminated");
    EXPECT_EQ(asserts, 1);

    TempFolder temp;
    // Even an empty file loads successfully, and GetText answers with a string rather than null
    // when there is no text 1 to fall back on.
    for (const char* content : {"", "A", "A ", "A 1", "A 1 ", "A 1 x", "  \r\n\t", "%", "A 1 %"}) {
        ASSERT_TRUE(LoadStringsFromFile(temp.Write("tiny.txt", content).c_str())) << content;
        EXPECT_NE(GetText(1), nullptr);
    }
    SetAssertObserver(nullptr);
    FreeStrings();
}

TEST(MessageTextsFile, LongExpansionIsCutAt2047)
{
    TempFolder temp;
    // The stored text has 2046 characters and fits; only its expansion is too long. 2040
    // characters and the first "Product" make exactly 2047, so nothing of the second and third
    // placeholder gets in.
    std::string text(2040, 'x');
    text += "%p%p%p";
    std::string file = "TEXT_ONE 1 one\nPRODUCT_NAME 3100000 Product\nLONG 7 " + text + "\n";
    ASSERT_TRUE(LoadStringsFromFile(temp.Write("long.txt", file).c_str()));
    const char* expanded = GetText(7);
    ASSERT_EQ(std::strlen(expanded), 2047u);
    EXPECT_EQ(std::string(expanded + 2040), "Product");
    FreeStrings();
}

TEST(MessageTextsFile, FailedLoadKeepsTheTable)
{
    ASSERT_TRUE(LoadStringsFromFile(DataPath("edge.txt").c_str()));
    EXPECT_FALSE(LoadStringsFromFile(DataPath("missing.txt").c_str()));
    // On Linux a folder can be opened for reading and fails only when it is read, so this is
    // another way to fail than a missing name. Neither may touch the table already loaded.
    EXPECT_FALSE(LoadStringsFromFile(DataFolder().c_str()));  // a folder
    EXPECT_STREQ(GetText(500100), "Hello\nWorld !");
    FreeStrings();
}

// The test program lies in tests/ below the program folder: the parent folder's strings.txt.
TEST(MessageTextsFile, LoadStringsFindsTheProgramFolder)
{
    ASSERT_TRUE(LoadStrings());
    EXPECT_STREQ(GetText(3100000), "Zelbo Card Games 5");
    EXPECT_STREQ(GetText(500207), "Out of Memory");
    FreeStrings();
}

TEST(MessageTextsFile, Dialogs)
{
    ASSERT_TRUE(LoadDialogsFromFile(DataPath("dialogs.txt").c_str()));
    // The dialog text is kept byte for byte, with its line ends. After FreeDialogs the answer is
    // an empty string, not null.
    EXPECT_EQ(std::string(GetDialogsText()), ReadFile(DataPath("dialogs.txt")));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadDialogsFromFile(DataPath("missing.txt").c_str()));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Dialog Resource file (dialogs.txt) not found.  Unable to run."), std::string::npos);
    FreeDialogs();
    EXPECT_STREQ(GetDialogsText(), "");
}

// A number written twice in the program's own file hides its second text for good: the first
// line is the one shown, so a later rewording would never reach the screen.
TEST(MessageTextsFile, TheProgramsTextsHoldEachNumberOnce)
{
    const char* source = std::getenv("ZELBO_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    std::ifstream in(std::string(source) + "/assets/strings.txt");
    ASSERT_TRUE(in.good());
    std::map<long, std::string> seen;
    std::vector<std::string> twice;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] < 'A' || line[0] > 'Z')
            continue;
        std::istringstream words(line);
        std::string name;
        long number = -1;
        words >> name >> number;
        // emplace leaves an existing entry alone, so seen still holds the name of the first line,
        // and the message shows both names for the number.
        if (!seen.emplace(number, name).second)
            twice.push_back(std::to_string(number) + " " + seen[number] + " / " + name);
    }
    // The part after << is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(twice.empty()) << twice.front();
}
