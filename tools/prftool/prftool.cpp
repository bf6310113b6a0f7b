// Makes, lists and changes resource packs.
#include "veklib/platform/PrfFile.h"
#include "veklib/platform/ResourceType.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Returns 2, the status for bad arguments; failures while working on a pack give 1.
int Usage()
{
    std::fputs("usage: prftool create PACK\n"
               "       prftool add PACK FILE TYPE NUMBER [NAME]\n"
               "       prftool list PACK\n"
               "       prftool extract PACK TYPE NUMBER OUT\n"
               "       prftool delete PACK TYPE NUMBER\n"
               "TYPE has at most four characters and is padded with blanks.\n",
               stderr);
    return 2;
}

bool ParseType(const char* text, u32* type)
{
    // The test of *text also refuses an empty type, whatever the packing says of it.
    if (PackResourceType(text, type) && *text)
        return true;
    std::fprintf(stderr, "prftool: bad type '%s' (at most four characters)\n", text);
    return false;
}

bool ParseNumber(const char* text, u32* number)
{
    // strtoull sets errno only on failure, so an old value must be cleared first.
    errno = 0;
    char* end = nullptr;
    unsigned long long value = std::strtoull(text, &end, 10);
    // The first character must be a digit because strtoull itself accepts blanks and signs and
    // would turn "-1" into a huge value. *end refuses trailing text such as "12x". The range is
    // tested before the cast, which would cut 4294967296 down to 0.
    if (*text < '0' || *text > '9' || *end || errno || value == 0 || value > 0xFFFFFFFFull) {
        std::fprintf(stderr, "prftool: bad number '%s' (1 to 4294967295)\n", text);
        return false;
    }
    *number = static_cast<u32>(value);
    return true;
}

bool OpenPack(PRF& pack, const char* path, const char* mode)
{
    if (pack.Open(path, mode))
        return true;
    std::fprintf(stderr, "prftool: cannot read the pack %s\n", path);
    return false;
}

void PrintType(u32 type)
{
    for (int i = 0; i < 4; ++i) {
        // Bytes outside printable ASCII become '?', so a tab or line break in a type cannot upset
        // the tab-separated listing.
        char c = ResourceTypeChar(type, i);
        std::putchar(c >= 0x20 && c < 0x7F ? c : '?');
    }
}

int List(const char* path)
{
    PRF pack;
    if (!OpenPack(pack, path, "rb"))
        return 1;
    const PrfHeader& header = pack.GetHeader();
    std::printf("# version %u, directory at %u, %u bytes, %d entries with the sentinel%s\n",
                header.version, header.directoryOffset, header.directorySize,
                pack.GetEntryCount(), pack.HasNames() ? ", named" : "");
    for (i32 i = 0; i < pack.GetEntryCount(); ++i) {
        const PrfEntry* entry = pack.GetEntry(i);
        // An entry with type 0 and number 0 is not listed, though the count in the heading
        // includes it.
        if (entry->type == 0 && entry->number == 0)
            continue;
        std::putchar('\'');
        PrintType(entry->type);
        std::printf("'\t%u\t%u\t%u\n", entry->number, entry->offset, entry->size);
    }
    return 0;
}

int Extract(const char* path, u32 type, u32 number, const char* out)
{
    PRF pack;
    if (!OpenPack(pack, path, "rb"))
        return 1;
    // ReadResource hands over a buffer that this function must free with delete[]; that happens
    // before the write result is tested, so both outcomes release it.
    u8* data = nullptr;
    u32 size = 0;
    if (!pack.ReadResource(type, number, &data, &size)) {
        std::fprintf(stderr, "prftool: %s holds no resource %u of that type\n", path, number);
        return 1;
    }
    std::FILE* file = std::fopen(out, "wb");
    bool written = file && std::fwrite(data, 1, size, file) == size;
    // fclose writes out what is still buffered, so a full disk may show only here.
    if (file && std::fclose(file) != 0)
        written = false;
    delete[] data;
    if (!written) {
        std::fprintf(stderr, "prftool: cannot write %s\n", out);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return Usage();
    // Each command needs its exact argument count; anything else falls through to the usage text.
    const char* command = argv[1];
    const char* path = argv[2];
    u32 type = 0, number = 0;

    if (!std::strcmp(command, "create") && argc == 3) {
        PRF pack;
        if (pack.Create(path))
            return 0;
        std::fprintf(stderr, "prftool: cannot create %s\n", path);
        return 1;
    }
    if (!std::strcmp(command, "list") && argc == 3)
        return List(path);
    if (!std::strcmp(command, "add") && (argc == 6 || argc == 7)) {
        // Type and number are checked before the pack is opened for writing, so bad arguments
        // leave it untouched. They stand one place later than in extract and delete, because FILE
        // comes first.
        if (!ParseType(argv[4], &type) || !ParseNumber(argv[5], &number))
            return 2;
        PRF pack;
        if (!OpenPack(pack, path, "rb+"))
            return 1;
        if (pack.AddFile(argv[3], type, number, argc == 7 ? argv[6] : nullptr))
            return 0;
        std::fprintf(stderr, "prftool: could not add %s to %s\n", argv[3], path);
        return 1;
    }
    if (!std::strcmp(command, "extract") && argc == 6) {
        if (!ParseType(argv[3], &type) || !ParseNumber(argv[4], &number))
            return 2;
        return Extract(path, type, number, argv[5]);
    }
    if (!std::strcmp(command, "delete") && argc == 5) {
        if (!ParseType(argv[3], &type) || !ParseNumber(argv[4], &number))
            return 2;
        PRF pack;
        if (!OpenPack(pack, path, "rb+"))
            return 1;
        if (pack.DeleteResource(type, number))
            return 0;
        std::fprintf(stderr, "prftool: %s holds no resource %u of that type\n", path, number);
        return 1;
    }
    return Usage();
}
