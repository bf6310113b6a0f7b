/*
 * Reports total memory from the installed probe if there is one, otherwise from the kernel.
 */
#include "veklib/platform/SystemProbes.h"

#include <sys/sysinfo.h>

SystemProbes systemProbes;

u64 GetTotalMemory()
{
    if (systemProbes.totalMemory)
        return systemProbes.totalMemory();
    struct sysinfo info;
    if (::sysinfo(&info) != 0)
        return 0;
    // The kernel counts in units of mem_unit bytes; widening first keeps the product in 64 bits.
    return static_cast<u64>(info.totalram) * info.mem_unit;
}
