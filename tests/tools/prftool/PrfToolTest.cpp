// Runs the built prftool as a user would.
#include "support/RunTool.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The quotes keep a path with spaces in it one argument; the text itself must hold no single
// quote.
std::string Quote(const std::string& text) { return "'" + text + "'"; }

ToolRun Prftool(const std::string& arguments) { return RunTool("prftool", arguments); }

// Reads four bytes lowest first, so 18 00 00 00 in hex gives 24. The at() call throws when the
// pack is shorter than expected, which fails the test instead of reading past the end.
std::uint32_t Word(const std::string& bytes, size_t at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + static_cast<size_t>(i)));
    return value;
}

TEST(PrfToolTest, CreateAddListExtractDelete)
{
    TempFolder folder;
    const std::string pack = Quote(folder.File("x.prf"));
    ASSERT_EQ(Prftool("create " + pack).status, 0);
    std::string empty = folder.Read("x.prf");
    ASSERT_EQ(empty.size(), 64u);
    EXPECT_EQ(Word(empty, 20), 24u);

    std::string hundred(100, 0);
    // Values wrap at 256: byte 36 is 252 and byte 37 is 3. The data thus holds a zero, a newline
    // and bytes above 127, which a tool treating it as text would spoil.
    for (size_t i = 0; i < hundred.size(); ++i)
        hundred[i] = static_cast<char>(i * 7);
    folder.Write("data.bin", hundred);
    ASSERT_EQ(Prftool("add " + pack + " " + Quote(folder.File("data.bin")) + " TEX 5 abc").status, 0);
    std::string bytes = folder.Read("x.prf");
    EXPECT_EQ(Word(bytes, 16), 56u);
    // The word was 24 in the empty pack and grows by the 104 bytes listed for this resource below:
    // 24 + 104 = 128.
    EXPECT_EQ(Word(bytes, 20), 128u);

    folder.Write("small.bin", "xyz");
    ASSERT_EQ(Prftool("add " + pack + " " + Quote(folder.File("small.bin")) + " wav 2").status, 0);
    ToolRun list = Prftool("list " + pack);
    ASSERT_EQ(list.status, 0);
    // WAV is listed first though added later, and its 4 bytes push TEX from 24 to 28. The type
    // given as wav comes back in capitals, padded to four characters.
    EXPECT_NE(list.out.find("'WAV '\t2\t24\t4\n'TEX '\t5\t28\t104\n"), std::string::npos) << list.out;

    ASSERT_EQ(Prftool("extract " + pack + " TEX 5 " + Quote(folder.File("out.bin"))).status, 0);
    EXPECT_EQ(folder.Read("out.bin"), hundred);
    EXPECT_EQ(Prftool("extract " + pack + " TEX 6 " + Quote(folder.File("none.bin"))).status, 1);

    ASSERT_EQ(Prftool("delete " + pack + " WAV 2").status, 0);
    EXPECT_EQ(Prftool("delete " + pack + " WAV 2").status, 1);
    list = Prftool("list " + pack);
    // With WAV gone TEX is back at 24, so deleting closes the gap.
    EXPECT_NE(list.out.find("'TEX '\t5\t24\t104\n"), std::string::npos) << list.out;
    EXPECT_EQ(list.out.find("WAV"), std::string::npos) << list.out;
}

TEST(PrfToolTest, RefusesBadArguments)
{
    TempFolder folder;
    const std::string pack = Quote(folder.File("x.prf"));
    ASSERT_EQ(Prftool("create " + pack).status, 0);
    folder.Write("data.bin", "abc");
    const std::string data = Quote(folder.File("data.bin"));
    // PACK and DATA stand for the quoted paths filled in below. The last five each spoil one
    // argument: a type of five letters, then a number that is zero, negative, followed by a letter
    // or too big for 32 bits.
    const char* bad[] = {"", "frobnicate x", "add x.prf", "add PACK DATA TEXTS 1", "add PACK DATA TEX 0",
                         "add PACK DATA TEX -4", "add PACK DATA TEX 12x", "add PACK DATA TEX 99999999999"};
    for (std::string arguments : bad) {
        SCOPED_TRACE(arguments);
        for (auto [from, to] : {std::pair<std::string, std::string>{"PACK", pack}, {"DATA", data}})
            if (size_t at = arguments.find(from); at != std::string::npos)
                arguments.replace(at, from.size(), to);
        EXPECT_EQ(Prftool(arguments).status, 2);
    }
    // A well-formed command that fails on its files exits with 1, apart from the 2 of a refused
    // command line.
    EXPECT_EQ(Prftool("list " + Quote(folder.File("none.prf"))).status, 1);
    EXPECT_EQ(Prftool("add " + pack + " " + Quote(folder.File("none.bin")) + " TEX 1").status, 1);
    // Still the size of an empty pack: no refused or failed add left anything behind.
    EXPECT_EQ(folder.Read("x.prf").size(), 64u);
}

}  // namespace
