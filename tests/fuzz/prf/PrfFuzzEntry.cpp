// The pack reader and writer on arbitrary bytes: nothing may crash, and whatever the writer
// accepts must read back.
#include "veklib/platform/PrfFile.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The pack lives in an anonymous memory file, so no run touches the disk.
std::string MemoryFile(const std::uint8_t* data, std::size_t size, int* fd)
{
    *fd = ::memfd_create("pack", 0);
    if (*fd < 0 || ::write(*fd, data, size) != static_cast<ssize_t>(size))
        return std::string();
    return "/proc/self/fd/" + std::to_string(*fd);
}

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

void ReadEverything(PRF& pack)
{
    for (i32 i = 0; i < pack.GetEntryCount(); ++i) {
        const PrfEntry entry = *pack.GetEntry(i);
        i32 found = pack.FindEntry(entry.type, entry.number);
        Check(found >= 0);
        u8* bytes = nullptr;
        u32 length = 0;
        if (pack.ReadResource(entry.type, entry.number, &bytes, &length))
            Check(length <= pack.GetEntry(found)->size);
        delete[] bytes;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    int fd = -1;
    std::string path = MemoryFile(data, size, &fd);
    if (!path.empty()) {
        PRF pack;
        if (pack.Open(path.c_str(), "rb+")) {
            ReadEverything(pack);
            const u32 type = 0x20584554;
            const u32 number = size > 0 ? data[0] + 1u : 1u;
            bool added = pack.AddData("fuzz", 4, type, number, "n");
            if (pack.GetEntryCount() > 1) {
                const PrfEntry other = *pack.GetEntry(pack.GetEntryCount() / 2);
                if (!(other.type == type && other.number == number))
                    pack.DeleteResource(other.type, other.number);
            }
            PRF reread;
            bool reopened = reread.Open(path.c_str(), "rb");
            if (added) {
                Check(reopened);
                u8* bytes = nullptr;
                u32 length = 0;
                Check(reread.ReadResource(type, number, &bytes, &length));
                Check(length == 4 && std::memcmp(bytes, "fuzz", 4) == 0);
                delete[] bytes;
            }
            ReadEverything(reread);
        }
    }
    if (fd >= 0)
        ::close(fd);
    return 0;
}
