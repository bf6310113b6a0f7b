#pragma once
#include "base/Types.h"

#include <cstddef>

// The program's allocator. Every operator new lands in BlockAlloc: requests up to 224 bytes are
// cut from pooled 64 KiB blocks, larger ones come from the heap. Each pointer handed out is
// 16-byte aligned and carries a BlockHeader directly in front of it.

// Live counts; the resource cache is purged against bytesInUse.
extern i64 bytesInUse;
extern i64 peakBytesInUse;
extern i64 allocationCount;

constexpr u32 kBlockGuard = 0xAAAAAAAA;     // header and raw memory of a block in use
constexpr u32 kFreeSlotMark = 0xDDDDDDDD;   // first word of a free pool slot
constexpr u32 kFreeSlotLink = 0xABCDABCD;   // second word of a free pool slot

// Where a block's raw memory came from.
enum BlockKind : u16 {
    kHeapBlock = 0,       // the heap: large or over-aligned requests
    kPoolSlot = 1,        // a slot of a pool block
    kHeapStandIn = 2,     // the heap standing in for a pool slot (pools bypassed)
};

struct BlockHeader {
    u32 guard;            // kBlockGuard while in use
    u16 allocNumber;      // running number of the allocation, wraps after 65,535
    u16 kind;             // BlockKind
    u64 size;             // the size that was requested
    void* base;           // start of the raw memory (the slot or the heap block)
    u64 reserved;         // keeps the header 32 bytes, so the pointer after it stays aligned
};
static_assert(sizeof(BlockHeader) == 32);

constexpr size_t kBlockOverhead = sizeof(BlockHeader);
constexpr size_t kPoolBlockBytes = 65536;
constexpr i32 kMaxPoolBlocks = 100;
constexpr i32 kMemoryBuckets = 300;

struct BlockTableEntry {
    i32 slotSize;
    u8* block;
};
extern BlockTableEntry blockTable[kMaxPoolBlocks];
extern i32 blockTableCount;

struct MemoryStatistics {
    i64 liveSmall;                          // live allocations that a pool slot serves
    i64 peakLiveSmall;
    i64 requests[kMemoryBuckets];           // every allocation, by (size + 32) / 10
    i64 liveInBucket[kMemoryBuckets];       // live small allocations
    i64 peakInBucket[kMemoryBuckets];
    u16 nextAllocNumber;
    bool logAllocations;
    bool logFrees;
};
extern MemoryStatistics memoryStatistics;

// The allocator proper; operator new and delete call these (unless the pools are bypassed, when
// operator new takes every block from the heap, still counted and headed the same way).
void* BlockAlloc(size_t size);
void BlockFree(void* pointer);

// The heap with the out-of-memory handling: one purge of the resource cache and one retry, then
// the out-of-memory box and null. The memory is 16-byte aligned.
void* SystemAlloc(size_t size);
void SystemFree(void* pointer);

// The application purges the resource cache through this hook once it exists.
void SetResourcePurgeHook(void (*purge)());
// The shell answers whether a memory report is wanted; once it says yes, every allocation and
// free is logged from then on.
void SetMemoryReportHook(bool (*reportWanted)());

// The exit report: statistics per size bucket and the pool blocks still in use.
void ReportMemoryStatistics();
