/*
 * Runs AtomicFileWriter against real files in a temporary folder and checks that target.bin holds
 * either its old bytes or the complete new ones, with no other file left beside it. Save drives
 * the normal order of Open, two Writes and Commit. The failure test replaces functions in
 * atomicFileOps, which outlives a single test, so both its loop and TearDown restore them with
 * ResetAtomicFileOps.
 */
#include "shell/AtomicFile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    void TearDown() override { ResetAtomicFileOps(); }

    bool Save(const std::string& bytes)
    {
        AtomicFileWriter writer(folder.File("target.bin"));
        if (!writer.Open())
            return false;
        // Two writes, so that a failure of the second one is seen too.
        size_t half = bytes.size() / 2;
        // The results of both writes are dropped on purpose: Commit has to remember an earlier
        // failure and report it, and that is what Save returns.
        writer.Write(bytes.data(), half);
        writer.Write(bytes.data() + half, bytes.size() - half);
        return writer.Commit();
    }

    // Nothing but the target is left in the folder.
    void ExpectNoTemporaryFiles() const
    {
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
             // A plain function pointer cannot carry captures, so the count lives in a static. It
             // returns to 0 on the second call, ready for another Save; count / 2 is less than
             // count, so that write reports itself as short.
             atomicFileOps.write = [](const void* data, size_t size, size_t count, std::FILE* file) {
                 static int calls = 0;
                 if (++calls == 2) {
                     calls = 0;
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
        ResetAtomicFileOps();
        EXPECT_EQ(folder.Read("target.bin"), "precious");
        ExpectNoTemporaryFiles();
    }
}

TEST_F(AtomicFileTest, AFolderThatDoesNotExistFailsAtOpen)
{
    AtomicFileWriter writer(folder.File("missing/target.bin"));
    EXPECT_FALSE(writer.Open());
    EXPECT_FALSE(writer.Write("x", 1));
    EXPECT_FALSE(writer.Commit());
}

TEST_F(AtomicFileTest, AnAbandonedWriterLeavesNoTrace)
{
    folder.Write("target.bin", "kept");
    {
        // The inner block destroys the writer without a Commit before the folder is checked.
        AtomicFileWriter writer(folder.File("target.bin"));
        ASSERT_TRUE(writer.Open());
        writer.Write("half", 4);
    }
    EXPECT_EQ(folder.Read("target.bin"), "kept");
    ExpectNoTemporaryFiles();
}

}  // namespace
