/*
 * Checks what is on disk after AtomicFileWriter's open, write and commit sequence succeeds, fails
 * or is given up, each test in a temporary folder of its own. Failures are simulated by replacing
 * functions in atomicFileOps, a table shared by the whole process, which therefore has to be reset
 * after use. The later tests cover the helpers around the writer: the removal of temporaries left
 * behind and the keeping of damaged copies.
 */
#include "veklib/platform/AtomicFile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <string>

namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    // Also restores the functions when a fatal assertion ends a test early, so that a simulated
    // fault cannot reach the next test.
    void TearDown() override { ResetAtomicFileOps(); }

    // The results of both writes are ignored, so the writer itself must remember a failed one and
    // refuse the commit. "replacement bytes" goes out as 8 and then 9 bytes.
    bool Save(const std::string& bytes)
    {
        AtomicFileWriter writer(folder.File("target.bin"));
        if (!writer.Open())
            return false;
        // Two writes, so that a failure of the second one is seen too.
        size_t half = bytes.size() / 2;
        writer.Write(bytes.data(), half);
        writer.Write(bytes.data() + half, bytes.size() - half);
        return writer.Commit();
    }

    // Nothing but the target is left in the folder.
    void ExpectNoTemporaryFiles() const
    {
        // An empty folder passes as well, so the callers check the target's contents separately.
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            EXPECT_EQ(entry.path().filename(), "target.bin");
    }

    TempFolder folder;
};

TEST_F(AtomicFileTest, CommitReplacesTheOldFile)
{
    folder.Write("target.bin", "old contents");
    ASSERT_TRUE(Save("new"));
    EXPECT_EQ(folder.Read("target.bin"), "new");
    ExpectNoTemporaryFiles();
}

TEST_F(AtomicFileTest, AnyFailedStepKeepsTheOldFile)
{
    struct Fault {
        const char* name;
        void (*install)();
    };
    const Fault faults[] = {
        {"second write short",
         [] {
             atomicFileOps.write = [](const void* data, size_t size, size_t count, std::FILE* file) {
                 // The counter is static because a lambda converted to a plain function pointer
                 // cannot capture anything. It returns to 0 on the failing call, so the next save
                 // starts counting anew.
                 static int calls = 0;
                 if (++calls == 2) {
                     calls = 0;
                     // Reports fewer items than requested and writes nothing, as a full disk
                     // might.
                     return count / 2;
                 }
                 return std::fwrite(data, size, count, file);
             };
         }},
        {"flush", [] { atomicFileOps.flush = [](std::FILE*) { return -1; }; }},
        {"rename", [] { atomicFileOps.rename = [](const char*, const char*) { return -1; }; }},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        folder.Write("target.bin", "precious");
        fault.install();
        EXPECT_FALSE(Save("replacement bytes"));
        // Reset within the loop, or the flush fault would still be active when the rename fault is
        // tried.
        ResetAtomicFileOps();
        EXPECT_EQ(folder.Read("target.bin"), "precious");
        ExpectNoTemporaryFiles();
    }
}

TEST_F(AtomicFileTest, AFolderThatDoesNotExistFailsAtOpen)
{
    AtomicFileWriter writer(folder.File("missing/target.bin"));
    EXPECT_FALSE(writer.Open());
    // After a failed Open the writer must stay usable enough to answer false to both calls.
    EXPECT_FALSE(writer.Write("x", 1));
    EXPECT_FALSE(writer.Commit());
}

TEST_F(AtomicFileTest, AnAbandonedWriterLeavesNoTrace)
{
    folder.Write("target.bin", "kept");
    {
        // The inner block ends without a Commit, so the writer's destructor has to discard the
        // temporary file.
        AtomicFileWriter writer(folder.File("target.bin"));
        ASSERT_TRUE(writer.Open());
        writer.Write("half", 4);
    }
    EXPECT_EQ(folder.Read("target.bin"), "kept");
    ExpectNoTemporaryFiles();
}

TEST_F(AtomicFileTest, TheWriterKeepsThePermissionsOfTheFileItReplaces)
{
    folder.Write("target.bin", "old");
    ASSERT_EQ(::chmod(folder.File("target.bin").c_str(), 0640), 0);
    ASSERT_TRUE(Save("new"));
    struct stat info {};
    ASSERT_EQ(::stat(folder.File("target.bin").c_str(), &info), 0);
    // The mask removes the file type bits that st_mode also carries. Here the mode comes from the
    // replaced file; further down, where no file exists yet, it comes from the argument of Open.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    AtomicFileWriter fresh(folder.File("fresh.bin"));
    ASSERT_TRUE(fresh.Open(0644) && fresh.Write("x", 1) && fresh.Commit());
    ASSERT_EQ(::stat(folder.File("fresh.bin").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
}

// What a writer killed halfway leaves is found by its own name pattern, in the folder and the
// folders below it, and nothing else goes: not another file, not a link, not what a link leads to.
TEST_F(AtomicFileTest, StrayTemporariesAreRemovedAndNothingElse)
{
    for (const char* name : {"user0.log.tmp.AbC123", "zelbocards.ini.tmp.000000"})
        folder.Write(name, "half");
    std::filesystem::create_directories(folder.File("user0/deeper"));
    folder.Write("user0/heart0.sav.tmp.x1Y2z3", "half");
    folder.Write("user0/deeper/face.fac.tmp.QQQQQQ", "half");
    // Near misses of the pattern, which is ".tmp." and six letters or digits: one lacks ".tmp.",
    // others have three or seven characters at the end, and "ab-def" has six but with a hyphen.
    const char* kept[] = {"user0.log", "user0.log.AbC123", "notes.tmp.txt", "a.tmp.abc", "b.tmp.abcdefg",
                          "c.tmp.ab-def", "user0.log.damaged", "user0/heart0.sav"};
    for (const char* name : kept)
        folder.Write(name, "keep");
    TempFolder outside;
    outside.Write("far.log.tmp.ZZZZZZ", "not ours to remove");
    std::filesystem::create_directory_symlink(outside.Path(), folder.File("link"));
    // This link's own name fits the pattern, so only its being a link saves it. The directory link
    // above tests that the search does not descend through links.
    std::filesystem::create_symlink(outside.File("far.log.tmp.ZZZZZZ"), folder.File("linked.log.tmp.YYYYYY"));

    // Two from the folder itself, one from user0 and one from user0/deeper.
    EXPECT_EQ(RemoveStrayTemporaries(folder.Path()), 4);
    for (const char* name : {"user0.log.tmp.AbC123", "zelbocards.ini.tmp.000000", "user0/heart0.sav.tmp.x1Y2z3",
                             "user0/deeper/face.fac.tmp.QQQQQQ"})
        EXPECT_FALSE(folder.Exists(name)) << name;
    for (const char* name : kept)
        EXPECT_EQ(folder.Read(name), "keep") << name;
    EXPECT_EQ(outside.Read("far.log.tmp.ZZZZZZ"), "not ours to remove");
    EXPECT_TRUE(std::filesystem::is_symlink(folder.File("linked.log.tmp.YYYYYY")));
    // The writer's own temporaries have the pattern the removal looks for.
    AtomicFileWriter writer(folder.File("target.bin"));
    // Left uncommitted, so that the temporary file still exists while the folder is listed.
    ASSERT_TRUE(writer.Open());
    writer.Write("x", 1);
    bool seen = false;
    // The prefix is needed to single out this writer's file, as the link kept above also has a
    // name of the temporary kind.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        seen |= AtomicFileWriter::IsTemporaryName(entry.path().filename().string()) &&
                entry.path().filename().string().starts_with("target.bin.tmp.");
    EXPECT_TRUE(seen);
}

// An existing copy is never overwritten: the first gets no number, and counting starts at 2 with
// the second.
TEST_F(AtomicFileTest, DamagedCopiesAreKeptUnderNumberedNames)
{
    const std::string path = folder.File("user1.log");
    ASSERT_TRUE(KeepDamagedCopy(path, "first", 5));
    ASSERT_TRUE(KeepDamagedCopy(path, "second", 6));
    ASSERT_TRUE(KeepDamagedCopy(path, "third", 5));
    EXPECT_EQ(folder.Read("user1.log.damaged"), "first");
    EXPECT_EQ(folder.Read("user1.log.damaged2"), "second");
    EXPECT_EQ(folder.Read("user1.log.damaged3"), "third");
}

}  // namespace
