/*
 * Feeds ini text held in memory to the reader and checks what comes back for sections, keys,
 * values and defaults. Many tests go through Read, which selects a section and then asks for one
 * key, so they cover both searches together. The others call GetString directly to see the
 * returned length and whether the buffer was touched.
 */
#include "veklib/platform/ResourceIniFile.h"
#include "base/Assert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

int assertions = 0;
void CountAssertion(const char*, const char*, int) { ++assertions; }

// The text is held without a terminating zero, so a read past its end shows under ASan.
std::vector<char> Bytes(const std::string& text)
{
    return std::vector<char>(text.begin(), text.end());
}

// The marker "<default>" tells a missing key from an empty value. The buffer starts zeroed, so the
// result is a proper string even if GetString writes nothing.
std::string Read(ResourceIniFile& ini, const char* section, const char* key, int size = 64)
{
    ini.SetSection(section);
    std::vector<char> buf(static_cast<size_t>(size));
    ini.GetString(key, "<default>", buf.data(), size);
    return buf.data();
}

TEST(ResourceIniFile, FindsSectionsAndKeysWithoutRegardToCase)
{
    ResourceIniFile ini(Bytes("[HEAD]\r\n"
                              "; a comment = not a key\r\n"
                              "  Shape = round  \r\n"
                              "Colour=red\r\n"
                              "[Body]\n"
                              "Size=3\n"
                              "Colour=blue"));
    ASSERT_TRUE(ini.IsLoaded());
    EXPECT_EQ(Read(ini, "Head", "shape"), "round  ");  // trailing blanks kept
    EXPECT_EQ(Read(ini, "head", "COLOUR"), "red");
    EXPECT_EQ(Read(ini, "head", "Shape"), "round  ");  // again from the section's first line
    EXPECT_EQ(Read(ini, "head", "Size"), "<default>");  // the next section ends the search
    EXPECT_EQ(Read(ini, "head", "a comment"), "<default>");
    EXPECT_EQ(Read(ini, "body", "colour"), "blue");  // the last line, read up to the data end
    // A key must match in full; the beginning of "Colour" is not enough.
    EXPECT_EQ(Read(ini, "body", "Colou"), "<default>");
    EXPECT_EQ(Read(ini, "Legs", "Size"), "<default>");
}

TEST(ResourceIniFile, ABlankLineEndsTheSearch)
{
    ResourceIniFile ini(Bytes("[A]\nx=1\n   \ny=2\n[B]\nz=3\n"));
    EXPECT_EQ(Read(ini, "A", "x"), "1");
    EXPECT_EQ(Read(ini, "A", "y"), "<default>");
    // The search for a section stops at the blank line too, so [B] is not reached.
    EXPECT_EQ(Read(ini, "B", "z"), "<default>");
    // Consecutive line breaks are one break, not a blank line.
    ResourceIniFile breaks(Bytes("[A]\r\n\r\nx=1\n\n[B]\nz=3"));
    EXPECT_EQ(Read(breaks, "A", "x"), "1");
    EXPECT_EQ(Read(breaks, "B", "z"), "3");
}

TEST(ResourceIniFile, AValueEndsAtAZeroByte)
{
    // The length of 14 keeps the zero byte inside the string; without it the text would end after
    // "An", at 11 characters.
    ResourceIniFile ini(Bytes(std::string("[A]\nName=An\0n\n", 14)));
    ini.SetSection("A");
    char buf[8];
    EXPECT_EQ(ini.GetString("Name", "", buf, sizeof buf), 2);
    EXPECT_STREQ(buf, "An");
}

TEST(ResourceIniFile, CutsLongValuesAndCopiesDefaults)
{
    ResourceIniFile ini(Bytes("[A]\nname=abcdefgh\n"));
    // A size of 4 leaves room for three characters and the ending zero. The default below is cut
    // the same way, and the returned length is that of the cut text.
    EXPECT_EQ(Read(ini, "A", "name", 4), "abc");
    char buf[4];
    EXPECT_EQ(ini.GetString("missing", "longer", buf, sizeof buf), 3);
    EXPECT_STREQ(buf, "lon");
    EXPECT_EQ(ini.GetString("missing", "", buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "");
    // A word is no number: the default.
    EXPECT_EQ(ini.GetInt("name", 9), 9);
    EXPECT_EQ(ini.GetInt("other", 9), 9);
}

TEST(ResourceIniFile, DoesNothingWithoutSectionKeyOrBuffer)
{
    ResourceIniFile ini(Bytes("[A]\nk=v\n"));
    char buf[8] = "keep";
    // A refused call returns 0 and writes neither the default nor a terminator, so "keep" survives
    // them all.
    EXPECT_EQ(ini.GetString("k", "d", buf, sizeof buf), 0);  // no section yet
    EXPECT_STREQ(buf, "keep");
    ini.SetSection("A");
    EXPECT_EQ(ini.GetString(nullptr, "d", buf, sizeof buf), 0);
    EXPECT_EQ(ini.GetString("k", "d", buf, 0), 0);
    EXPECT_EQ(ini.GetString("k", "d", nullptr, 8), 0);
    EXPECT_STREQ(buf, "keep");
}

TEST(ResourceIniFile, EmptyTextAnswersDefaults)
{
    ResourceIniFile none(nullptr, 0);
    EXPECT_FALSE(none.IsLoaded());
    EXPECT_EQ(Read(none, "A", "k"), "<default>");
    const char text[] = "[A]\nk=v\n";
    ResourceIniFile borrowed(text, sizeof text - 1);
    EXPECT_TRUE(borrowed.IsLoaded());
    EXPECT_EQ(Read(borrowed, "A", "k"), "v");
}

TEST(ResourceIniFile, ChangingTheSectionForgetsTheRememberedOne)
{
    // The same key has a different value in each section, so a position remembered from [A] would
    // show up as a 1 for [B].
    ResourceIniFile ini(Bytes("[A]\nk=1\n[B]\nk=2\n"));
    EXPECT_EQ(Read(ini, "A", "k"), "1");
    EXPECT_EQ(Read(ini, "B", "k"), "2");
    VIniFile& base = ini;
    base.SetSection("A");
    char buf[8];
    base.GetString("k", "", buf, sizeof buf);
    EXPECT_STREQ(buf, "1");
    // Open loads nothing here: the text stays as it is and "b" becomes the section, so k now gives
    // 2.
    base.Open("ignored", "b");
    base.GetString("k", "", buf, sizeof buf);
    EXPECT_STREQ(buf, "2");
}

TEST(ResourceIniFile, CannotBeWritten)
{
    ResourceIniFile ini(Bytes("[A]\nk=1\n"));
    ini.SetSection("A");
    assertions = 0;
    SetAssertObserver(CountAssertion);
    EXPECT_FALSE(ini.WriteString("k", "2"));
    SetAssertObserver(nullptr);
    EXPECT_EQ(assertions, 1);
    // The default of 0 differs from the stored 1, so the answer must come from the unchanged text.
    EXPECT_EQ(ini.GetInt("k", 0), 1);
}

}  // namespace
