/*
 * Drives the block allocator through its calls and process-wide counters, and reads block headers
 * directly to see where a request was placed. A typical test takes a Counters snapshot, allocates,
 * checks headers, pool table and statistics, frees, and expects the snapshot back. Pool blocks,
 * statistics and allocation numbers carry over from test to test, so checks compare with earlier
 * values rather than fixed ones. The global operator new feeds the same counters, so a std::string
 * that outlives a comparison can disturb it. Cases that latch or use up global state run in a
 * child process through EXPECT_EXIT.
 */
#include "base/MemoryAllocator.h"
#include "base/MessageTexts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include <unistd.h>

// Huge requests must come back as null from the heap (as they do without the sanitizer) so the
// out-of-memory path can be driven. Weak, so another test file may bring its own options.
#if defined(__SANITIZE_ADDRESS__)
extern "C" __attribute__((weak)) const char* __asan_default_options() { return "allocator_may_return_null=1"; }
#endif

namespace {

// 2^50 bytes is more than a 64-bit process can usually map, yet adding a header to it does not
// overflow, so the refusal comes from the heap and not from the size arithmetic.
constexpr size_t kImpossible = size_t{1} << 50;

// Through an integer: the compiler must not take the header for a read before the object.
BlockHeader* HeaderOf(void* p)
{
    return reinterpret_cast<BlockHeader*>(reinterpret_cast<uintptr_t>(p) - sizeof(BlockHeader));
}

// The slot size of the pool block holding a slot, 0 when no recorded block holds it.
i32 SlotSizeOf(const void* base)
{
    auto at = reinterpret_cast<uintptr_t>(base);
    for (i32 i = 0; i < blockTableCount; ++i) {
        auto start = reinterpret_cast<uintptr_t>(blockTable[i].block);
        // The end is exclusive, so an address just past a block is not taken for its own. Inside a
        // block the offset must be a multiple of the slot size, otherwise the answer is -1: offset
        // 96 in a block of 64-byte slots leaves 32.
        if (at >= start && at < start + kPoolBlockBytes)
            return (at - start) % static_cast<uintptr_t>(blockTable[i].slotSize) == 0 ? blockTable[i].slotSize : -1;
    }
    return 0;
}

// The member initializers read the globals when the object is created, so declaring a Counters is
// the snapshot. Where the declaration stands among the allocations therefore matters.
struct Counters {
    i64 bytes = bytesInUse;
    i64 count = allocationCount;
    i64 liveSmall = memoryStatistics.liveSmall;
};

// Compares only values that fall again on a free. Request counts and peaks are left out because
// they do not go back.
void ExpectCountersBack(const Counters& start)
{
    EXPECT_EQ(bytesInUse, start.bytes);
    EXPECT_EQ(allocationCount, start.count);
    EXPECT_EQ(memoryStatistics.liveSmall, start.liveSmall);
}

// Builds the line expected for a block from its header, so it must be called while the block is
// still allocated. The allocation number is part of the line, which keeps a later user of the same
// slot from matching it.
std::string LineFor(const char* label, void* pointer)
{
    const BlockHeader* h = HeaderOf(pointer);
    char line[256];
    std::snprintf(line, sizeof line, "%s:\tAllocNumber %5i\tSize %5i\tPtr 0x%lx\tBase 0x%lx\r\n", label,
                  static_cast<int>(h->allocNumber), static_cast<int>(h->size),
                  static_cast<unsigned long>(reinterpret_cast<uintptr_t>(pointer)),
                  static_cast<unsigned long>(reinterpret_cast<uintptr_t>(h->base)));
    return line;
}

size_t Occurrences(const std::string& haystack, const std::string& needle)
{
    size_t n = 0;
    // The search resumes one character after the last hit, so overlapping matches count too: "aa"
    // occurs twice in "aaa".
    for (size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1))
        ++n;
    return n;
}

// Storing a pointer here makes it observable. Without that the compiler may drop a matching new
// and delete altogether, and the counters would not move.
void* volatile sink;

}  // namespace

TEST(MemoryAllocator, SizeClassesAlignmentAndCounters)
{
    struct Case {
        size_t size;
        i32 slotSize;  // 0: the heap
    };
    // A request needs 32 bytes on top of its size, so the pairs sit on both sides of each limit:
    // 32 + 32 fills a 64-byte slot, 33 + 32 = 65 needs 128, 224 + 32 fills 256, and 225 goes to
    // the heap. Size 0 still gets a slot of its own.
    const Case cases[] = {{0, 64}, {1, 64}, {32, 64}, {33, 128}, {96, 128}, {97, 256}, {224, 256}, {225, 0}, {5000, 0}};
    void* pointers[std::size(cases)];
    Counters start;
    i64 expectedBytes = bytesInUse;
    for (size_t i = 0; i < std::size(cases); ++i) {
        void* p = BlockAlloc(cases[i].size);
        pointers[i] = p;
        ASSERT_NE(p, nullptr);
        // The counter takes the size asked for, not the slot size: a request of 33 adds 33,
        // although it occupies 128 bytes.
        expectedBytes += static_cast<i64>(cases[i].size);
        EXPECT_EQ(bytesInUse, expectedBytes);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 16, 0u) << cases[i].size;
        const BlockHeader* h = HeaderOf(p);
        EXPECT_EQ(h->guard, kBlockGuard);
        EXPECT_EQ(h->size, cases[i].size);
        EXPECT_EQ(*static_cast<u32*>(h->base), kBlockGuard);
        if (cases[i].slotSize) {
            EXPECT_EQ(h->kind, kPoolSlot) << cases[i].size;
            EXPECT_EQ(h->base, h) << cases[i].size;
            EXPECT_EQ(SlotSizeOf(h->base), cases[i].slotSize) << cases[i].size;
        } else {
            EXPECT_EQ(h->kind, kHeapBlock) << cases[i].size;
            EXPECT_EQ(SlotSizeOf(h->base), 0) << cases[i].size;
        }
    }
    EXPECT_EQ(allocationCount, start.count + static_cast<i64>(std::size(cases)));
    // Seven of the nine cases fit a pool slot; 225 and 5000 come from the heap and are not counted
    // as small.
    EXPECT_EQ(memoryStatistics.liveSmall, start.liveSmall + 7);
    EXPECT_GE(peakBytesInUse, bytesInUse);
    for (void* p : pointers)
        BlockFree(p);
    ExpectCountersBack(start);
    BlockFree(nullptr);
    ExpectCountersBack(start);
}

TEST(MemoryAllocator, FreedSlotIsReusedNewestFirst)
{
    void* a = BlockAlloc(40);
    void* b = BlockAlloc(40);
    u16 numberOfB = HeaderOf(b)->allocNumber;
    BlockFree(a);
    BlockFree(b);
    // A freed slot carries two marks in its first two words, the first of them where the guard
    // stood while it was in use. The header's base field must survive the free for these reads to
    // work.
    EXPECT_EQ(*static_cast<u32*>(HeaderOf(b)->base), kFreeSlotMark);
    EXPECT_EQ(static_cast<u32*>(HeaderOf(b)->base)[1], kFreeSlotLink);
    // 33, 40 and 96 bytes all need a 128-byte slot, so these requests draw on the list that a and
    // b went back to. The last one freed comes out first, under a new allocation number.
    void* c = BlockAlloc(33);
    void* d = BlockAlloc(96);
    EXPECT_EQ(c, b);
    EXPECT_EQ(d, a);
    EXPECT_NE(HeaderOf(c)->allocNumber, numberOfB);
    BlockFree(c);
    BlockFree(d);
}

TEST(MemoryAllocator, BucketsCountEveryRequest)
{
    i64 r33 = memoryStatistics.requests[33];
    i64 r299 = memoryStatistics.requests[299];
    i64 r4 = memoryStatistics.requests[4];
    i64 peak4 = memoryStatistics.peakInBucket[4];
    i64 live4 = memoryStatistics.liveInBucket[4];
    void* large = BlockAlloc(300);   // (300 + 32) / 10
    void* huge = BlockAlloc(5000);   // beyond the last bucket
    // 10 + 32 = 42 and 15 + 32 = 47 both divide down to bucket 4, hence three more requests there.
    void* small[3] = {BlockAlloc(10), BlockAlloc(10), BlockAlloc(15)};
    EXPECT_EQ(memoryStatistics.requests[33], r33 + 1);
    EXPECT_EQ(memoryStatistics.requests[299], r299 + 1);
    EXPECT_EQ(memoryStatistics.requests[4], r4 + 3);
    EXPECT_EQ(memoryStatistics.liveInBucket[4], live4 + 3);
    // Only a lower bound: the peak may come from earlier tests, but it can't be below the three
    // blocks that are live now.
    EXPECT_GE(memoryStatistics.peakInBucket[4], std::max(peak4, live4 + 3));
    for (void* p : small)
        BlockFree(p);
    BlockFree(large);
    BlockFree(huge);
    EXPECT_EQ(memoryStatistics.liveInBucket[4], live4);
}

TEST(MemoryAllocator, NewPoolBlockIsAnnounced)
{
    struct Case {
        size_t size;
        int slots;
        const char* line;
    };
    // 65536 bytes hold 1024, 512 or 256 slots. The expected text stops before the total, which
    // depends on the blocks made by earlier tests.
    const Case cases[] = {
        {16, 1024, "Allocating new Block of 1024 Objects of size 64 (65536). Total Objects = "},
        {80, 512, "Allocating new Block of 512 Objects of size 128 (65536). Total Objects = "},
        {200, 256, "Allocating new Block of 256 Objects of size 256 (65536). Total Objects = "},
    };
    static void* held[1025];
    for (const Case& c : cases) {
        i32 blocksBefore = blockTableCount;
        testing::internal::CaptureStderr();
        // One more than a block holds: at least one new block is made whatever is free already.
        for (int i = 0; i <= c.slots; ++i)
            held[i] = BlockAlloc(c.size);
        std::string err = testing::internal::GetCapturedStderr();
        for (int i = 0; i <= c.slots; ++i)
            BlockFree(held[i]);
        EXPECT_NE(err.find(c.line), std::string::npos) << err;
        // Checked after all slots were freed: an emptied block stays in the table. New blocks are
        // appended, so the last entry shows the slot size of this case.
        EXPECT_GT(blockTableCount, blocksBefore);
        EXPECT_EQ(blockTable[blockTableCount - 1].slotSize, static_cast<i32>(c.size + 32 <= 64 ? 64 : c.size + 32 <= 128 ? 128 : 256));
    }
}

TEST(MemoryAllocator, OperatorNewIsCountedAndAligned)
{
    Counters start;
    char* bytes = new char[77];
    sink = bytes;
    EXPECT_EQ(bytesInUse, start.bytes + 77);
    EXPECT_EQ(allocationCount, start.count + 1);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(bytes) % 16, 0u);
    EXPECT_EQ(HeaderOf(bytes)->size, 77u);
    delete[] bytes;
    ExpectCountersBack(start);

    struct alignas(64) Wide {
        char c[10];
    };
    Wide* wide = new Wide;
    sink = wide;
    EXPECT_EQ(reinterpret_cast<uintptr_t>(wide) % 64, 0u);
    // sizeof(Wide) is 64, not 10, because the size is rounded up to the alignment.
    EXPECT_EQ(bytesInUse, start.bytes + static_cast<i64>(sizeof(Wide)));
    // 64 + 32 bytes would fit a 128-byte slot, but this over-aligned request is served from the
    // heap all the same.
    EXPECT_EQ(HeaderOf(wide)->kind, kHeapBlock);
    delete wide;
    Wide* wides = new (std::nothrow) Wide[3];
    sink = wides;
    EXPECT_EQ(reinterpret_cast<uintptr_t>(wides) % 64, 0u);
    delete[] wides;
    ExpectCountersBack(start);
}

TEST(MemoryAllocator, RefusedRequestPurgesOnceThenShowsTheBox)
{
    ASSERT_TRUE(LoadStrings());
    static int purges = 0;
    // A static keeps its value when the test is repeated in one process, so it is set back here.
    // It is static so that the lambda needs no capture and converts to a plain function pointer.
    purges = 0;
    testing::internal::CaptureStderr();
    // Taken after the texts are loaded and the capture has begun, and compared before either is
    // released, so that their own allocations stay out of the difference.
    Counters start;
    EXPECT_EQ(SystemAlloc(kImpossible), nullptr);
    SetResourcePurgeHook([] { ++purges; });
    EXPECT_EQ(SystemAlloc(kImpossible), nullptr);
    EXPECT_EQ(purges, 1);
    EXPECT_EQ(BlockAlloc(kImpossible), nullptr);
    // Adding 32 to SIZE_MAX - 8 wraps round to 23. The request has to be refused before the heap
    // is asked, or a tiny block would be handed out for it; no purge and no box follow.
    EXPECT_EQ(BlockAlloc(SIZE_MAX - 8), nullptr);
    EXPECT_EQ(::operator new(kImpossible, std::nothrow), nullptr);
    EXPECT_THROW(sink = ::operator new(kImpossible), std::bad_alloc);
    SetResourcePurgeHook(nullptr);
    // Four refusals reached the heap with the hook set: SystemAlloc, BlockAlloc and both forms of
    // operator new. The very first SystemAlloc ran without a hook, so it adds a box but no purge.
    EXPECT_EQ(purges, 4);
    ExpectCountersBack(start);
    std::string err = testing::internal::GetCapturedStderr();
    // Every refusal but the overflowing one reaches the heap and shows the box.
    EXPECT_EQ(Occurrences(err, GetText(500206)), 5u) << err;
    EXPECT_NE(err.find(GetText(500207)), std::string::npos);
    FreeStrings();
}

TEST(MemoryAllocator, ReportListsEachLeakOnce)
{
    void* leaked = BlockAlloc(40);
    void* freed = BlockAlloc(40);
    void* large = BlockAlloc(300);
    // Built before the free, while the header still describes this allocation.
    std::string freedLine = LineFor("Memory Leak", freed);
    BlockFree(freed);
    testing::internal::CaptureStderr();
    ReportMemoryStatistics();
    std::string report = testing::internal::GetCapturedStderr();

    EXPECT_EQ(report.rfind("Maximum Objects Allocated from Blocks  -- ", 0), 0u);
    EXPECT_NE(report.find("\n  7\t--\tRequests "), std::string::npos);
    // Bucket 25 still has a MaxObjs column, whereas the line of bucket 33 must end right after its
    // request count. The leaked 40 bytes fall into bucket 7, since 72 / 10 = 7.
    EXPECT_NE(report.find("\n 25\t--\tRequests "), std::string::npos);
    size_t bucket25 = report.find("\n 25\t--\tRequests ");
    EXPECT_NE(report.find("\tMaxObjs ", bucket25), std::string::npos);
    char bucket33[64];
    std::snprintf(bucket33, sizeof bucket33, "\n 33\t--\tRequests %5i\r\n", static_cast<int>(memoryStatistics.requests[33]));
    EXPECT_NE(report.find(bucket33), std::string::npos);
    EXPECT_NE(report.find("\n299\t--\tRequests "), std::string::npos);
    size_t leaks = report.find("***MEMORY LEAKS***\r\n");
    ASSERT_NE(leaks, std::string::npos);

    const std::string leakedLine = LineFor("Memory Leak", leaked);
    EXPECT_EQ(Occurrences(report, leakedLine), 1u) << report.substr(leaks);
    EXPECT_GT(report.find(leakedLine), leaks);
    EXPECT_EQ(Occurrences(report, freedLine), 0u);
    // Large blocks are not listed.
    char largePtr[64];
    // The closing tab keeps the address from matching the beginning of a longer one.
    std::snprintf(largePtr, sizeof largePtr, "Ptr 0x%lx\t", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(large)));
    EXPECT_EQ(Occurrences(report, largePtr), 0u);
    BlockFree(leaked);
    BlockFree(large);
}

TEST(MemoryAllocatorDeathTest, LogSwitchesLatchOnWhenReportWanted)
{
    static int asked = 0;
    // The child exits with the number of times the hook was asked. Eleven allocations and eleven
    // frees must give 2, once for each direction, because a true answer is kept. The hook and the
    // latched switches end with the child.
    EXPECT_EXIT(
        {
            SetMemoryReportHook([] {
                ++asked;
                return true;
            });
            void* p = BlockAlloc(48);
            BlockFree(p);
            for (int i = 0; i < 10; ++i)
                BlockFree(BlockAlloc(1000));
            std::_Exit(asked);
        },
        testing::ExitedWithCode(2),
        "Block   Allocated:\tAllocNumber +[0-9]+\tSize +48\tPtr 0x[0-9a-f]+\tBase 0x[0-9a-f]+\r\n"
        "Block DeAllocated:\tAllocNumber +[0-9]+\tSize +48\tPtr 0x[0-9a-f]+\tBase 0x[0-9a-f]+\r\n");
}

TEST(MemoryAllocatorDeathTest, FullBlockTableIsReportedAndServed)
{
    // 200 + 32 bytes take a 256-byte slot, and nothing is freed, so the requests need two blocks
    // more than the table has entries. The table must stop at its limit while every request is
    // still served. In the parent process this would leave the table full for the tests that
    // follow.
    EXPECT_EXIT(
        {
            // Enough 256-byte slots to fill every table entry and more.
            const int perBlock = static_cast<int>(kPoolBlockBytes / 256);
            int served = 0;
            for (int i = 0; i < (kMaxPoolBlocks + 2) * perBlock; ++i)
                served += BlockAlloc(200) != nullptr;
            std::_Exit(blockTableCount == kMaxPoolBlocks && served == (kMaxPoolBlocks + 2) * perBlock ? 0 : 1);
        },
        testing::ExitedWithCode(0), "\\*\\*\\*\\*\\*Out of Room in the Block Entries Array!!!\r\n");
}
