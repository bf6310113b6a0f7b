// The pack reader and writer on arbitrary bytes: nothing may crash, and whatever the writer
// accepts must read back.
#include "support/FuzzSupport.h"
#include "veklib/platform/PrfFile.h"

#include <cstdint>
#include <cstring>

namespace {

// Looks each entry up again by type and number, the way a caller would, instead of trusting its
// index.
void ReadEverything(PRF& pack)
{
    for (i32 i = 0; i < pack.GetEntryCount(); ++i) {
        const PrfEntry entry = *pack.GetEntry(i);
        i32 found = pack.FindEntry(entry.type, entry.number);
        FuzzCheck(found >= 0);
        u8* bytes = nullptr;
        u32 length = 0;
        // Should two entries share a type and number, the one found need not be entry i, so the
        // length is held against the found entry's size.
        if (pack.ReadResource(entry.type, entry.number, &bytes, &length))
            FuzzCheck(length <= pack.GetEntry(found)->size);
        delete[] bytes;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    MemoryFile file(data, size);
    if (file.IsReady()) {
        PRF pack;
        if (pack.Open(file.Path().c_str(), "rb+")) {
            ReadEverything(pack);
            const u32 type = 0x20584554;
            // Runs from 1 to 256, never 0: a first byte of 255 gives 256.
            const u32 number = size > 0 ? data[0] + 1u : 1u;
            bool added = pack.AddData("fuzz", 4, type, number, "n");
            if (pack.GetEntryCount() > 1) {
                const PrfEntry other = *pack.GetEntry(pack.GetEntryCount() / 2);
                // Deleting the entry just added would make the read-back below fail, so that key
                // is spared.
                if (!(other.type == type && other.number == number))
                    pack.DeleteResource(other.type, other.number);
            }
            // Opened while pack still holds the file, so the changes must already have reached it.
            PRF reread;
            bool reopened = reread.Open(file.Path().c_str(), "rb");
            if (added) {
                FuzzCheck(reopened);
                u8* bytes = nullptr;
                u32 length = 0;
                FuzzCheck(reread.ReadResource(type, number, &bytes, &length));
                FuzzCheck(length == 4 && std::memcmp(bytes, "fuzz", 4) == 0);
                delete[] bytes;
            }
            ReadEverything(reread);
        }
    }
    return 0;
}
