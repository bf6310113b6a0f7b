// Placeholder until the pooled allocator lands: counters only.
#include "shell/MemoryAllocator.h"

i64 bytesInUse = 0;
i64 peakBytesInUse = 0;
i64 allocationCount = 0;

void ReportMemoryStatistics() {}
