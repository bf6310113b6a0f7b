// The program's allocator: small-block pools, heap blocks, counters and the exit report.
// It runs before main and under the sanitizers, so nothing here may itself call operator new,
// and every global is constant-initialised.
#include "base/MemoryAllocator.h"
#include "base/DebugOutput.h"
#include "base/MessageTexts.h"
#include "base/MessageBox.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <new>

i64 bytesInUse = 0;
i64 peakBytesInUse = 0;
i64 allocationCount = 0;

BlockTableEntry blockTable[kMaxPoolBlocks] = {};
i32 blockTableCount = 0;
MemoryStatistics memoryStatistics = {};

namespace {

constexpr size_t kSlotSizes[3] = {64, 128, 256};
constexpr size_t kLargestSlot = 256;
constexpr size_t kHeapAlignment = 16;
// Beyond this a request plus its header could overflow; such a request simply fails.
constexpr size_t kLargestRequest = SIZE_MAX / 2;

struct FreeSlot {
    u32 mark;  // kFreeSlotMark
    u32 link;  // kFreeSlotLink
    FreeSlot* next;
};
static_assert(sizeof(FreeSlot) <= 64);

FreeSlot* freeLists[3] = {};

void (*purgeHook)() = nullptr;
bool (*reportWantedHook)() = nullptr;

// Set while a log switch is on or may still latch on: every block then takes the slow path.
bool slowPaths = false;

// Guards against re-entry from the hooks, the debug printer and the message box.
bool inReportHook = false;
bool inPrint = false;
bool inPurge = false;
bool inOutOfMemoryBox = false;

#define ALLOCATOR_PRINT(...)          \
    do {                              \
        if (!inPrint) {               \
            inPrint = true;           \
            DebugPrintf(__VA_ARGS__); \
            inPrint = false;          \
        }                             \
    } while (0)

inline void LatchLogSwitch(bool& logSwitch)
{
    if (!logSwitch && reportWantedHook && !inReportHook) {
        inReportHook = true;
        logSwitch = reportWantedHook();
        inReportHook = false;
    }
}

inline i32 BucketOf(size_t total)
{
    size_t bucket = total / 10;
    return bucket < kMemoryBuckets - 1 ? static_cast<i32>(bucket) : kMemoryBuckets - 1;
}

inline int SizeClassOf(size_t total) { return total <= 64 ? 0 : (total <= 128 ? 1 : 2); }

inline void NoteAlloc(size_t total, bool small)
{
    MemoryStatistics& s = memoryStatistics;
    i32 bucket = BucketOf(total);
    ++s.requests[bucket];
    if (small) {
        if (++s.liveSmall > s.peakLiveSmall)
            s.peakLiveSmall = s.liveSmall;
        if (++s.liveInBucket[bucket] > s.peakInBucket[bucket])
            s.peakInBucket[bucket] = s.liveInBucket[bucket];
    }
}

inline unsigned long Address(const void* p) { return static_cast<unsigned long>(reinterpret_cast<uintptr_t>(p)); }

[[gnu::noinline]] void LogBlock(const char* format, const BlockHeader* header)
{
    ALLOCATOR_PRINT(format, static_cast<int>(header->allocNumber), static_cast<int>(header->size),
                    Address(header + 1), Address(header->base));
}

constexpr const char* kAllocatedLine = "Block   Allocated:\tAllocNumber %5i\tSize %5i\tPtr 0x%lx\tBase 0x%lx\r\n";
constexpr const char* kDeallocatedLine = "Block DeAllocated:\tAllocNumber %5i\tSize %5i\tPtr 0x%lx\tBase 0x%lx\r\n";
constexpr const char* kLeakLine = "Memory Leak:\tAllocNumber %5i\tSize %5i\tPtr 0x%lx\tBase 0x%lx\r\n";

// Writes the header in front of the pointer handed out and counts the block as live. The raw
// memory's first word is the header's guard unless the header had to move up for alignment.
[[gnu::always_inline]] inline void* Stamp(void* raw, BlockHeader* header, size_t size, BlockKind kind)
{
    header->guard = kBlockGuard;
    header->allocNumber = memoryStatistics.nextAllocNumber++;
    header->kind = kind;
    header->size = size;
    header->base = raw;
    header->reserved = 0;
    bytesInUse += static_cast<i64>(size);
    if (bytesInUse > peakBytesInUse)
        peakBytesInUse = bytesInUse;
    ++allocationCount;
    return header + 1;
}

void* StampAndLog(void* raw, BlockHeader* header, size_t size, BlockKind kind)
{
    void* pointer = Stamp(raw, header, size, kind);
    if (memoryStatistics.logAllocations)
        LogBlock(kAllocatedLine, header);
    return pointer;
}

// A new pool block for a size class, its slots chained in address order in front of the free list.
[[gnu::noinline]] bool MakePoolBlock(int sizeClass)
{
    const size_t slotSize = kSlotSizes[sizeClass];
    const size_t slots = kPoolBlockBytes / slotSize;
    ALLOCATOR_PRINT("Allocating new Block of %i Objects of size %i (%i). Total Objects = %i\r\n",
                    static_cast<int>(slots), static_cast<int>(slotSize), static_cast<int>(kPoolBlockBytes),
                    static_cast<int>(memoryStatistics.liveSmall + 1));
    u8* block = static_cast<u8*>(SystemAlloc(kPoolBlockBytes));
    if (!block)
        return false;
    if (blockTableCount < kMaxPoolBlocks)
        blockTable[blockTableCount++] = {static_cast<i32>(slotSize), block};
    else
        ALLOCATOR_PRINT("*****Out of Room in the Block Entries Array!!!\r\n");
    FreeSlot* next = freeLists[sizeClass];
    for (size_t i = slots; i-- > 0;) {
        auto* slot = reinterpret_cast<FreeSlot*>(block + i * slotSize);
        *slot = {kFreeSlotMark, kFreeSlotLink, next};
        next = slot;
    }
    freeLists[sizeClass] = next;
    return true;
}

// A heap block with its header placed so the pointer handed out has the given alignment.
[[gnu::noinline]] void* HeapBlockAlloc(size_t size, size_t alignment, BlockKind kind)
{
    LatchLogSwitch(memoryStatistics.logAllocations);
    if (size > kLargestRequest || alignment > kLargestRequest - size)
        return nullptr;
    const size_t total = size + kBlockOverhead;
    const size_t slack = alignment > kHeapAlignment ? alignment - kHeapAlignment : 0;
    u8* raw = static_cast<u8*>(SystemAlloc(total + slack));
    if (!raw)
        return nullptr;
    uintptr_t pointer = (reinterpret_cast<uintptr_t>(raw) + kBlockOverhead + alignment - 1) & ~(alignment - 1);
    *reinterpret_cast<u32*>(raw) = kBlockGuard;
    NoteAlloc(total, kind == kHeapStandIn);
    return StampAndLog(raw, reinterpret_cast<BlockHeader*>(pointer) - 1, size, kind);
}

// Everything but a slot taken from a non-empty free list with no log switch to mind.
[[gnu::noinline]] void* AllocSlow(size_t size)
{
    if (size > kLargestSlot - kBlockOverhead)
        return HeapBlockAlloc(size, kHeapAlignment, kHeapBlock);
    LatchLogSwitch(memoryStatistics.logAllocations);
    const size_t total = size + kBlockOverhead;
    const int sizeClass = SizeClassOf(total);
    if (!freeLists[sizeClass] && !MakePoolBlock(sizeClass))
        return nullptr;
    FreeSlot* slot = freeLists[sizeClass];
    freeLists[sizeClass] = slot->next;
    NoteAlloc(total, true);
    return StampAndLog(slot, reinterpret_cast<BlockHeader*>(slot), size, kPoolSlot);
}

// The fast paths are inlined into the named functions and into operator new and delete; they
// make no calls but tail calls, so they need no stack frame.
[[gnu::always_inline]] inline void* Alloc(size_t size)
{
    if (size > kLargestSlot - kBlockOverhead || slowPaths) [[unlikely]]
        return AllocSlow(size);
    const size_t total = size + kBlockOverhead;
    const int sizeClass = SizeClassOf(total);
    FreeSlot* slot = freeLists[sizeClass];
    if (!slot) [[unlikely]]
        return AllocSlow(size);
    freeLists[sizeClass] = slot->next;
    NoteAlloc(total, true);
    return Stamp(slot, reinterpret_cast<BlockHeader*>(slot), size, kPoolSlot);
}

inline BlockHeader* HeaderOf(void* pointer)
{
    return reinterpret_cast<BlockHeader*>(reinterpret_cast<uintptr_t>(pointer) - sizeof(BlockHeader));
}

[[gnu::always_inline]] inline void Release(BlockHeader* header)
{
    const size_t size = header->size;
    const u16 kind = header->kind;
    bytesInUse -= static_cast<i64>(size);
    --allocationCount;
    if (kind != kHeapBlock) {
        MemoryStatistics& s = memoryStatistics;
        --s.liveSmall;
        --s.liveInBucket[BucketOf(size + kBlockOverhead)];
    }
    if (kind == kPoolSlot) {
        // A slot's header sits at the slot's start.
        const int sizeClass = SizeClassOf(size + kBlockOverhead);
        auto* slot = reinterpret_cast<FreeSlot*>(header);
        *slot = {kFreeSlotMark, kFreeSlotLink, freeLists[sizeClass]};
        freeLists[sizeClass] = slot;
    } else {
        SystemFree(header->base);
    }
}

[[gnu::noinline]] void FreeSlow(void* pointer)
{
    LatchLogSwitch(memoryStatistics.logFrees);
    if (!pointer)
        return;
    if (memoryStatistics.logFrees)
        LogBlock(kDeallocatedLine, HeaderOf(pointer));
    Release(HeaderOf(pointer));
}

[[gnu::always_inline]] inline void Free(void* pointer)
{
    if (slowPaths) [[unlikely]]
        return FreeSlow(pointer);
    if (pointer)
        Release(HeaderOf(pointer));
}

void Pause500ms()
{
    timespec pause = {0, 500 * 1000 * 1000};
    nanosleep(&pause, nullptr);
}

}  // namespace

void SetResourcePurgeHook(void (*purge)()) { purgeHook = purge; }

void SetMemoryReportHook(bool (*reportWanted)())
{
    reportWantedHook = reportWanted;
    slowPaths = reportWanted || memoryStatistics.logAllocations || memoryStatistics.logFrees;
}

void* SystemAlloc(size_t size)
{
    const size_t rounded = (size + kHeapAlignment - 1) & ~(kHeapAlignment - 1);
    if (rounded < size)
        return nullptr;
    const size_t request = rounded ? rounded : kHeapAlignment;
    void* memory = std::aligned_alloc(kHeapAlignment, request);
    if (!memory && purgeHook && !inPurge) {
        inPurge = true;
        purgeHook();
        inPurge = false;
        memory = std::aligned_alloc(kHeapAlignment, request);
    }
    if (!memory && !inOutOfMemoryBox) {
        inOutOfMemoryBox = true;
        ShowMessageBox(GetText(500206), GetText(500207), MB_OK);
        inOutOfMemoryBox = false;
    }
    return memory;
}

void SystemFree(void* pointer) { std::free(pointer); }

void* BlockAlloc(size_t size) { return Alloc(size); }

void BlockFree(void* pointer) { Free(pointer); }

void ReportMemoryStatistics()
{
    const MemoryStatistics& s = memoryStatistics;
    Pause500ms();
    DebugPrintf("Maximum Objects Allocated from Blocks  -- %i\r\n", static_cast<int>(s.peakLiveSmall));
    constexpr i32 kSmallBuckets = 26;
    for (i32 bucket = 0; bucket < kMemoryBuckets; ++bucket) {
        if (bucket < kSmallBuckets)
            DebugPrintf("%3i\t--\tRequests %5i\tMaxObjs %5i\r\n", bucket, static_cast<int>(s.requests[bucket]),
                        static_cast<int>(s.peakInBucket[bucket]));
        else
            DebugPrintf("%3i\t--\tRequests %5i\r\n", bucket, static_cast<int>(s.requests[bucket]));
    }
    Pause500ms();
    DebugPrintf("***MEMORY LEAKS***\r\n");
    // A slot in use starts with its header; a free one with kFreeSlotMark.
    for (i32 i = 0; i < blockTableCount; ++i) {
        const BlockTableEntry& entry = blockTable[i];
        for (size_t offset = 0; offset < kPoolBlockBytes; offset += static_cast<size_t>(entry.slotSize)) {
            auto* header = reinterpret_cast<const BlockHeader*>(entry.block + offset);
            if (header->guard != kBlockGuard)
                continue;
            DebugPrintf(kLeakLine, static_cast<int>(header->allocNumber), static_cast<int>(header->size),
                        Address(header + 1), Address(header->base));
        }
    }
    Pause500ms();
}

// Global replacements: every form of operator new and delete goes through the allocator.
namespace {

#ifdef ZELBO_BYPASS_POOLS
// The sanitizers see every block: each comes from the heap, headed and counted as a pool slot would be.
inline void* NewBlock(size_t size)
{
    const bool small = size <= kLargestSlot - kBlockOverhead;
    return HeapBlockAlloc(size, kHeapAlignment, small ? kHeapStandIn : kHeapBlock);
}
#else
inline void* NewBlock(size_t size) { return Alloc(size); }
#endif

inline void* NewAlignedBlock(size_t size, std::align_val_t alignment)
{
    const size_t align = static_cast<size_t>(alignment);
    if (align <= kHeapAlignment)
        return NewBlock(size);
    return HeapBlockAlloc(size, align, kHeapBlock);
}

inline void* OrThrow(void* pointer)
{
    if (!pointer)
        throw std::bad_alloc();
    return pointer;
}

}  // namespace

void* operator new(size_t size) { return OrThrow(NewBlock(size)); }
void* operator new[](size_t size) { return OrThrow(NewBlock(size)); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return NewBlock(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return NewBlock(size); }
void* operator new(size_t size, std::align_val_t a) { return OrThrow(NewAlignedBlock(size, a)); }
void* operator new[](size_t size, std::align_val_t a) { return OrThrow(NewAlignedBlock(size, a)); }
void* operator new(size_t size, std::align_val_t a, const std::nothrow_t&) noexcept { return NewAlignedBlock(size, a); }
void* operator new[](size_t size, std::align_val_t a, const std::nothrow_t&) noexcept { return NewAlignedBlock(size, a); }

void operator delete(void* p) noexcept { Free(p); }
void operator delete[](void* p) noexcept { Free(p); }
void operator delete(void* p, size_t) noexcept { Free(p); }
void operator delete[](void* p, size_t) noexcept { Free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Free(p); }
void operator delete(void* p, std::align_val_t) noexcept { Free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Free(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { Free(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { Free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { Free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { Free(p); }
