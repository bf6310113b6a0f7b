/*
 * Checks the resource pack reader and writer on packs made by PRF itself and on byte strings laid
 * out by MakePack. A pack is a 24-byte header, the resource data and then a directory, whose first
 * entry is an empty sentinel that counts as an entry. The directory is held sorted by number and
 * then type, and writing relies on the data lying in that same order. Several tests open the file
 * again or look at its raw bytes, so that they judge what reached the disk and not what the
 * writing object remembers.
 */
#include "veklib/platform/PrfFile.h"
#include "veklib/platform/ResourceType.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

u32 Type(const char* text)
{
    u32 type = 0;
    // A failure here is reported but does not stop the test; the caller then goes on with type 0.
    EXPECT_TRUE(PackResourceType(text, &type));
    return type;
}

u32 Word(const std::string& bytes, size_t at)
{
    // Takes the lowest byte first whatever the machine: 50 52 46 00 gives 0x00465250. Reading past
    // the end throws through at().
    u32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<u8>(bytes.at(at + static_cast<size_t>(i)));
    return value;
}

std::string Bytes(size_t count, char first)
{
    std::string bytes(count, 0);
    // The values wrap at the size of a char, so long runs repeat every 256 bytes.
    for (size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<char>(first + i);
    return bytes;
}

std::string Read(PRF& pack, const char* type, u32 number)
{
    u8* data = nullptr;
    u32 size = 0;
    if (!pack.ReadResource(Type(type), number, &data, &size))
        return "<missing>";
    std::string bytes(reinterpret_cast<char*>(data), size);
    // A successful ReadResource hands over an array that the caller must free with delete[].
    delete[] data;
    return bytes;
}

// Writes packs the way other machines and older writers did, so the reader can be shown them.
struct PackSpec {
    struct Item {
        const char* type;
        u32 number;
        std::string data;  // the name, if any, included
    };
    std::vector<Item> items;  // in file order
    int version = 2;
    bool bigEndian = false;
    // With 1, each item's data has to begin with a null-terminated name; with 0 there are no
    // names.
    u32 namesFlag = 0;
};

void Put(std::string& out, u64 value, int width, bool bigEndian)
{
    for (int i = 0; i < width; ++i) {
        // For the value 1 in two bytes, big-endian shifts by 8 and then 0, giving 00 01;
        // little-endian gives 01 00.
        int shift = 8 * (bigEndian ? width - 1 - i : i);
        out += static_cast<char>((value >> shift) & 0xFF);
    }
}

// Lays out a pack by hand, independent of PRF's writer. Data and directory are built first, since
// the header needs the size of both. The magic and the type codes are written as text, the same in
// either byte order.
std::string MakePack(const PackSpec& spec)
{
    const bool be = spec.bigEndian;
    std::string data;
    std::string directory;
    // The sentinel is counted along with the items.
    u32 count = static_cast<u32>(spec.items.size()) + 1;
    if (spec.version == 1) {
        Put(directory, count, 2, be);
        Put(directory, spec.namesFlag, 2, be);
    } else {
        Put(directory, count, 4, be);
        Put(directory, spec.namesFlag, 4, be);
    }
    auto entry = [&](const char* type, u32 number, u32 offset, u32 size) {
        // The type must have at least four characters; a shorter one would shift every field after
        // it.
        directory.append(type ? type : std::string(4, '\0'), 0, 4);
        if (spec.version == 1) {
            Put(directory, number, 2, be);
            directory += "xx";  // not read
        } else {
            Put(directory, number, 4, be);
        }
        Put(directory, offset, 4, be);
        Put(directory, size, 4, be);
    };
    entry(nullptr, 0, 24, 0);
    for (const PackSpec::Item& item : spec.items) {
        // The offset is taken before the item's data is added, so it points at the item's own
        // first byte.
        entry(item.type, item.number, static_cast<u32>(24 + data.size()),
              static_cast<u32>(item.data.size()));
        data += item.data;
    }
    // The spare bytes are included in the directory size, so a reader must accept a directory
    // longer than its entries need.
    directory += std::string(16, '\x5A');
    std::string pack;
    if (spec.version == 1) {
        Put(pack, 1, 2, be);
        pack += "\x77\x77";  // the rest of the old form's first word
    } else {
        Put(pack, 1, 4, be);
    }
    pack += std::string("PRF\0", 4);
    Put(pack, static_cast<u32>(spec.version), 4, be);
    Put(pack, 64, 4, be);
    Put(pack, directory.size(), 4, be);
    Put(pack, 24 + data.size(), 4, be);
    return pack + data + directory;
}

// GoogleTest builds a new fixture for each test, so a test starts with its own folder and without
// a pack in it.
class PrfFileTest : public ::testing::Test {
protected:
    std::string PackPath() const { return m_folder.File("x.prf"); }
    std::string PackBytes() const { return m_folder.Read("x.prf"); }

    TempFolder m_folder;
};

TEST_F(PrfFileTest, NewPackIsTheEmptySixtyFourBytes)
{
    PRF pack;
    ASSERT_TRUE(pack.Create(PackPath().c_str()));
    std::string bytes = PackBytes();
    ASSERT_EQ(bytes.size(), 64u);
    // The directory takes 8 bytes, 16 for each entry and 16 spare, so 40 with the sentinel alone,
    // and 24 + 40 makes the 64 bytes of the file.
    const u32 header[6] = {1, 0x00465250, 2, 64, 40, 24};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Word(bytes, 4 * static_cast<size_t>(i)), header[i]) << "header word " << i;
    EXPECT_EQ(bytes.substr(4, 4), std::string("PRF\0", 4));
    const u32 directory[6] = {1, 1, 0, 0, 24, 0};  // count, names flag, the sentinel
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Word(bytes, 24 + 4 * static_cast<size_t>(i)), directory[i]) << "directory word " << i;
    EXPECT_EQ(pack.GetEntryCount(), 1);
    // FindEntry returns an index in the directory: the sentinel is 0, and -1 means not found.
    EXPECT_EQ(pack.FindEntry(0, 0), 0);
    EXPECT_EQ(pack.FindEntry(Type("TEX"), 1), -1);
}

TEST_F(PrfFileTest, AddedNamedResourceGetsItsEntryAndReadsBack)
{
    const std::string hundred = Bytes(100, 'A');
    {
        PRF pack;
        ASSERT_TRUE(pack.Create(PackPath().c_str()));
        ASSERT_TRUE(pack.AddData(hundred.data(), 100, Type("TEX "), 5, "abc"));
    }
    std::string bytes = PackBytes();
    EXPECT_EQ(Word(bytes, 16), 56u);   // directory size
    // Two entries make 8 + 2 * 16 + 16 = 56. The name "abc" with its null adds 4 to the 100 data
    // bytes, so 104 are stored and the directory starts at 24 + 104 = 128.
    EXPECT_EQ(Word(bytes, 20), 128u);  // directory offset
    EXPECT_EQ(bytes.substr(24, 4), std::string("abc\0", 4));
    EXPECT_EQ(Word(bytes, 128), 2u);
    // The new entry follows the 8 bytes of count and names flag and the 16 of the sentinel.
    EXPECT_EQ(bytes.substr(128 + 24, 4), "TEX ");
    EXPECT_EQ(Word(bytes, 128 + 28), 5u);
    EXPECT_EQ(Word(bytes, 128 + 32), 24u);
    EXPECT_EQ(Word(bytes, 128 + 36), 104u);

    PRF pack;
    ASSERT_TRUE(pack.Open(PackPath().c_str(), "rb"));
    u32 offset = 0, size = 0;
    EXPECT_NE(pack.OpenResource(Type("TEX "), 5, &offset, &size), nullptr);
    // The entry covers name and data, whereas OpenResource skips the name: 24 + 4 = 28, with 100
    // bytes left.
    EXPECT_EQ(offset, 28u);
    EXPECT_EQ(size, 100u);
    EXPECT_EQ(Read(pack, "TEX ", 5), hundred);
    EXPECT_EQ(Read(pack, "WAV ", 5), "<missing>");
}

TEST_F(PrfFileTest, OtherByteOrderAndOlderFormRead)
{
    struct Case {
        int version;
        bool bigEndian;
        u32 namesFlag;
    };
    const Case cases[] = {{2, false, 0}, {2, true, 0}, {2, true, 1}, {1, false, 0}, {1, true, 0}, {1, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.version) + (c.bigEndian ? " big-endian" : "") +
                     (c.namesFlag ? " named" : ""));
        PackSpec spec;
        spec.version = c.version;
        spec.bigEndian = c.bigEndian;
        spec.namesFlag = c.namesFlag;
        // The length is given because a plain literal would end at its null and lose the name's
        // terminator.
        std::string name = c.namesFlag ? std::string("n\0", 2) : std::string();
        // Written out of order: the reader sorts by number, then type.
        spec.items = {{"WAV ", 300, name + "three hundred"},
                      {"TEX ", 7, name + "seven"},
                      {"PAL ", 7, name + "palette seven"},
                      {"TEX ", 65535, name + "last"}};
        m_folder.Write("x.prf", MakePack(spec));
        PRF pack;
        ASSERT_TRUE(pack.Open(PackPath().c_str(), "rb"));
        EXPECT_EQ(pack.GetHeader().version, static_cast<u32>(c.version));
        EXPECT_EQ(pack.GetEntryCount(), 5);
        EXPECT_EQ(Read(pack, "TEX ", 7), "seven");
        EXPECT_EQ(Read(pack, "PAL ", 7), "palette seven");
        EXPECT_EQ(Read(pack, "WAV ", 300), "three hundred");
        EXPECT_EQ(Read(pack, "TEX ", 65535), "last");
        // Number 300 exists with another type; a resource is found by both together.
        EXPECT_EQ(Read(pack, "TEX ", 300), "<missing>");
        for (i32 i = 1; i < pack.GetEntryCount(); ++i) {
            const PrfEntry* a = pack.GetEntry(i - 1);
            const PrfEntry* b = pack.GetEntry(i);
            // Types compare as packed numbers, in which the last character weighs most: "PAL " is
            // 0x204C4150 and comes before "TEX ", 0x20584554.
            EXPECT_TRUE(a->number < b->number || (a->number == b->number && a->type < b->type));
        }
    }
}

TEST_F(PrfFileTest, DamagedPacksAreRefusedWithALine)
{
    PackSpec spec;
    spec.items = {{"TEX ", 1, "0123456789"}};
    const std::string good = MakePack(spec);  // data at 24..34, directory at 34, 56 bytes
    // Overwrites one little-endian word of the good pack, so that each case differs from it in a
    // single field.
    auto patched = [&](size_t at, u32 value) {
        std::string bytes = good;
        for (int i = 0; i < 4; ++i)
            bytes[at + static_cast<size_t>(i)] = static_cast<char>(value >> (8 * i));
        return bytes;
    };
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Several values sit right at a limit. Four entries need 8 + 4 * 16 = 72 bytes, more than the
    // directory's 56. The count 0x10000000 times 16 wraps to 0 in 32 bits, so the check must not
    // multiply in that width. An entry at 24 with size 67 ends at 91, one byte past the 90 of the
    // file, and a directory size of 57 is one too many as well.
    const Case cases[] = {
        {"empty file", ""},
        {"cut header", good.substr(0, 20)},
        {"directory offset past the end", patched(20, 4000)},
        {"directory offset inside the header", patched(20, 8)},
        {"directory size past the end", patched(16, 57)},
        {"directory cut short", good.substr(0, good.size() - 30)},
        {"count that does not fit", patched(34, 4)},
        {"huge count", patched(34, 0x10000000)},
        {"count of nothing", patched(34, 0)},
        {"entry running past the end", patched(34 + 8 + 16 + 12, 67)},
        {"entry offset past the end", patched(34 + 8 + 16 + 8, 0xFFFFFFF0)},
        {"entry offset in the header", patched(34 + 8 + 16 + 8, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_folder.Write("x.prf", c.bytes);
        PRF pack;
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(pack.Open(PackPath().c_str(), "rb"));
        std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("Resource pack " + PackPath() + " is damaged"), std::string::npos) << log;
        // A refused pack is left closed, and lookups on it answer as for a missing resource.
        EXPECT_FALSE(pack.IsOpen());
        EXPECT_FALSE(pack.HasResource(Type("TEX "), 1));
        EXPECT_EQ(Read(pack, "TEX ", 1), "<missing>");
    }
    // The unpatched pack opens, which shows that the refusals above come from the patches.
    m_folder.Write("x.prf", good);
    PRF pack;
    EXPECT_TRUE(pack.Open(PackPath().c_str(), "rb"));
    EXPECT_EQ(Read(pack, "TEX ", 1), "0123456789");
}

TEST_F(PrfFileTest, NameWithoutItsEndIsAMissingResource)
{
    PackSpec spec;
    spec.namesFlag = 1;
    // The first item has no null in its own 8 bytes, and the next item follows at once. A search
    // for the name's end that ran past the entry would find the null after "ok".
    spec.items = {{"TEX ", 1, "nameless"}, {"TEX ", 2, std::string("ok\0data", 7)}};
    m_folder.Write("x.prf", MakePack(spec));
    PRF pack;
    // The missing terminator does not stop the pack from opening; it shows when that one resource
    // is read.
    ASSERT_TRUE(pack.Open(PackPath().c_str(), "rb"));
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Read(pack, "TEX ", 1), "<missing>");
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("has no end to its name"), std::string::npos);
    EXPECT_EQ(Read(pack, "TEX ", 2), "data");
}

TEST_F(PrfFileTest, DeleteClosesTheGap)
{
    PRF pack;
    ASSERT_TRUE(pack.Create(PackPath().c_str()));
    ASSERT_TRUE(pack.AddData("one", 3, Type("TEX "), 1, nullptr));
    ASSERT_TRUE(pack.AddData("two!", 4, Type("TEX "), 2, "second"));
    ASSERT_TRUE(pack.AddData("three", 5, Type("WAV "), 3, nullptr));

    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(pack.DeleteResource(Type("TEX "), 2));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Deleteing resource 2 type 'TEX '.\n");
    EXPECT_FALSE(pack.DeleteResource(Type("TEX "), 2));
    EXPECT_FALSE(pack.DeleteResource(0, 0));  // the sentinel stays
    // A null name is stored as an empty one, a single null byte, so "one" takes 4 bytes and
    // "three" takes 6. The 11 bytes of "second" and its data are gone.
    EXPECT_EQ(pack.GetHeader().directoryOffset, 24u + 4 + 6);

    PRF reread;
    // The first object still has the pack open, so its changes must already be in the file.
    ASSERT_TRUE(reread.Open(PackPath().c_str(), "rb+"));
    EXPECT_EQ(reread.GetEntryCount(), 3);
    EXPECT_EQ(Read(reread, "TEX ", 1), "one");
    EXPECT_EQ(Read(reread, "TEX ", 2), "<missing>");
    EXPECT_EQ(Read(reread, "WAV ", 3), "three");

    // Emptied again, the directory sits right after the header.
    EXPECT_TRUE(reread.DeleteResource(Type("TEX "), 1));
    EXPECT_TRUE(reread.DeleteResource(Type("WAV "), 3));
    EXPECT_EQ(reread.GetEntryCount(), 1);
    EXPECT_EQ(reread.GetHeader().directoryOffset, 24u);
    std::string bytes = PackBytes();
    EXPECT_EQ(Word(bytes, 20), 24u);
    EXPECT_EQ(Word(bytes, 24), 1u);
}

TEST_F(PrfFileTest, AddsOutOfOrderAndReplacementsKeepTheFileSorted)
{
    PRF pack;
    ASSERT_TRUE(pack.Create(PackPath().c_str()));
    ASSERT_TRUE(pack.AddData("30", 2, Type("TEX "), 30, nullptr));
    ASSERT_TRUE(pack.AddData("10", 2, Type("TEX "), 10, nullptr));
    ASSERT_TRUE(pack.AddData("20", 2, Type("TEX "), 20, nullptr));
    // The type and number are already there, so this replaces the old data with a longer text and
    // moves what follows.
    ASSERT_TRUE(pack.AddData("twenty again", 12, Type("TEX "), 20, "n"));
    // Number 5 sorts before the others, so they all have to move up by 40001 bytes, the empty name
    // included.
    ASSERT_TRUE(pack.AddData(Bytes(40000, 0).data(), 40000, Type("TEX "), 5, nullptr));

    PRF reread;
    ASSERT_TRUE(reread.Open(PackPath().c_str(), "rb+"));
    EXPECT_EQ(Read(reread, "TEX ", 5), Bytes(40000, 0));
    EXPECT_EQ(Read(reread, "TEX ", 10), "10");
    EXPECT_EQ(Read(reread, "TEX ", 20), "twenty again");
    EXPECT_EQ(Read(reread, "TEX ", 30), "30");
    u32 expected = 24;
    for (i32 i = 0; i < reread.GetEntryCount(); ++i) {
        // Offsets must follow on without gaps: the sentinel and number 5 at 24, then 40025, 40028
        // and 40042, with the directory at 40045.
        EXPECT_EQ(reread.GetEntry(i)->offset, expected) << "entry " << i;
        expected += reread.GetEntry(i)->size;
    }
    EXPECT_EQ(reread.GetHeader().directoryOffset, expected);
    // Still writable: the data lies in directory order.
    EXPECT_TRUE(reread.DeleteResource(Type("TEX "), 5));
    EXPECT_EQ(Read(reread, "TEX ", 30), "30");
}

TEST_F(PrfFileTest, OldOrForeignPacksAreWrittenBackInTheCurrentForm)
{
    PackSpec spec;
    spec.version = 1;
    spec.bigEndian = true;
    spec.items = {{"TEX ", 3, "three"}};
    m_folder.Write("x.prf", MakePack(spec));
    {
        PRF pack;
        ASSERT_TRUE(pack.Open(PackPath().c_str(), "rb+"));
        // A single add to a pack opened for update is enough to have the whole file rewritten.
        ASSERT_TRUE(pack.AddData("four", 4, Type("TEX "), 4, nullptr));
    }
    std::string bytes = PackBytes();
    // Word reads little-endian, so a plain 1 and 2 here prove both the new byte order and version
    // 2, with the filler of the old first word gone.
    EXPECT_EQ(Word(bytes, 0), 1u);
    EXPECT_EQ(Word(bytes, 8), 2u);
    PRF pack;
    ASSERT_TRUE(pack.Open(PackPath().c_str(), "rb"));
    EXPECT_EQ(Read(pack, "TEX ", 3), "three");
    EXPECT_EQ(Read(pack, "TEX ", 4), "four");
}

TEST_F(PrfFileTest, WriterRefusesDataOutOfDirectoryOrder)
{
    PackSpec spec;
    spec.items = {{"TEX ", 9, "nine"}, {"TEX ", 8, "eight"}};  // file order is not sorted order
    m_folder.Write("x.prf", MakePack(spec));
    const std::string before = PackBytes();
    PRF pack;
    ASSERT_TRUE(pack.Open(PackPath().c_str(), "rb+"));
    // Reading goes by each entry's offset and works in any data order; the refusal concerns
    // changes.
    EXPECT_EQ(Read(pack, "TEX ", 8), "eight");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(pack.AddData("x", 1, Type("TEX "), 10, nullptr));
    EXPECT_FALSE(pack.DeleteResource(Type("TEX "), 9));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("directory order"), std::string::npos);
    // A refused change must leave the file the same to the byte.
    EXPECT_EQ(PackBytes(), before);
}

TEST_F(PrfFileTest, AddFileCopiesTheFileAndReportsAMissingOne)
{
    m_folder.Write("source.bin", Bytes(20000, 3));
    PRF pack;
    ASSERT_TRUE(pack.Create(PackPath().c_str()));
    EXPECT_TRUE(pack.AddFile(m_folder.File("source.bin").c_str(), Type("WAV "), 12, nullptr));
    EXPECT_EQ(Read(pack, "WAV ", 12), Bytes(20000, 3));
    std::string missing = m_folder.File("none.bin");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(pack.AddFile(missing.c_str(), Type("WAV "), 13, nullptr));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Error opening file: " + missing + ".\n");
    // The sentinel and number 12: the failed add has left no entry behind.
    EXPECT_EQ(pack.GetEntryCount(), 2);
}

TEST_F(PrfFileTest, ExtractAllWritesKnownTypes)
{
    PRF pack;
    ASSERT_TRUE(pack.Create(PackPath().c_str()));
    ASSERT_TRUE(pack.AddData("tex", 3, Type("TEX "), 4, nullptr));
    ASSERT_TRUE(pack.AddData("abcd", 4, Type("SYNC"), 5, nullptr));
    ASSERT_TRUE(pack.AddData("ini", 3, Type("INI "), 6, nullptr));
    ::testing::internal::CaptureStderr();
    // The result counts the files written; the INI resource is passed over and not counted.
    EXPECT_EQ(pack.ExtractAll(m_folder.Path().c_str()), 2);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "4.TEX\n5.RLS\n");
    EXPECT_EQ(m_folder.Read("4.TEX"), "tex");
    EXPECT_EQ(m_folder.Read("5.RLS"), "badc");  // 16-bit units swapped
    EXPECT_FALSE(m_folder.Exists("6.INI"));
}

TEST(ResourceTypeTest, PacksUpperCasedAndPadded)
{
    u32 type = 0;
    EXPECT_TRUE(PackResourceType("TEX ", &type));
    // The first character is the lowest byte: T 54, E 45, X 58 and the blank 20.
    EXPECT_EQ(type, 0x20584554u);
    EXPECT_TRUE(PackResourceType("wav", &type));
    EXPECT_EQ(type, Type("WAV "));
    EXPECT_TRUE(PackResourceType("Song", &type));
    EXPECT_EQ(type, Type("SONG"));
    type = 77;
    EXPECT_FALSE(PackResourceType("WAVES", &type));
    EXPECT_FALSE(PackResourceType(nullptr, &type));
    // Text longer than four characters and null are both refused with the output left as it was.
    EXPECT_EQ(type, 77u);
}

}  // namespace
