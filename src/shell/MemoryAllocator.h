#pragma once
#include "veklib/platform/Types.h"

// Live counts of the program's allocator; the resource cache is purged against bytesInUse.
extern i64 bytesInUse;
extern i64 peakBytesInUse;
extern i64 allocationCount;

void ReportMemoryStatistics();
