/*
 * Reads and edits a resource pack: a header, the resources' data, and a directory of entries kept
 * sorted in memory. Open and Create fill m_header and m_entries to mirror the file behind m_file.
 * A lookup goes through FindEntry to OpenResource, which places the stream at the data. An edit
 * first asks CanWrite, then shifts data with MoveData, corrects the offsets in memory and ends in
 * WriteDirectory. A directory that fails a check closes the pack, so no half-read one stays in
 * use.
 */
#include "veklib/platform/PrfFile.h"

#include "base/DebugOutput.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/ResourceType.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include <sys/types.h>

namespace {

u32 ReadLe32(const u8* p)
{
    return static_cast<u32>(p[0]) | static_cast<u32>(p[1]) << 8 | static_cast<u32>(p[2]) << 16 |
           static_cast<u32>(p[3]) << 24;
}

u16 ReadLe16(const u8* p) { return static_cast<u16>(p[0] | p[1] << 8); }

void WriteLe32(u8* p, u32 value)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<u8>(value >> (8 * i));
}

// The type is read as its four bytes in order, whatever the pack's byte order.
u32 ReadType(const u8* p) { return ReadLe32(p); }

// Number first, then type, both unsigned: the directory's sort, its search and the writer's
// placement all use this one order.
bool KeyLess(u32 numberA, u32 typeA, u32 numberB, u32 typeB)
{
    // The number decides first: number 5 comes before number 6 whatever their types, and the type
    // only separates entries that share a number.
    return numberA != numberB ? numberA < numberB : typeA < typeB;
}

bool EntryLess(const PrfEntry& a, const PrfEntry& b)
{
    return KeyLess(a.number, a.type, b.number, b.type);
}

bool SeekTo(std::FILE* file, u64 offset)
{
    return ::fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0;
}

// A count of zero succeeds without touching the buffer, so an empty vector's null data pointer is
// fine here. WriteExact keeps the same rule.
bool ReadExact(std::FILE* file, void* buffer, size_t count)
{
    return count == 0 || std::fread(buffer, 1, count, file) == count;
}

bool WriteExact(std::FILE* file, const void* buffer, size_t count)
{
    return count == 0 || std::fwrite(buffer, 1, count, file) == count;
}

constexpr u32 kVersion1DirectoryFixed = 4;  // 16-bit count and names flag
constexpr u32 kCopyBlock = 16384;

struct ExtractType {
    const char* type;
    const char* extension;
};
constexpr ExtractType kExtractTypes[] = {
    {"WAVE", "WAV"}, {"PAL ", "PAL"}, {"SYNC", "RLS"}, {"FONT", "FNT"}, {"PLYR", "PLY"},
    {"CMP ", "CMP"}, {"SONG", "SNG"}, {"TEX ", "TEX"}, {"CPLY", "CPL"},
};

// Null marks a type that ExtractAll skips.
const char* ExtensionFor(u32 type)
{
    for (const ExtractType& known : kExtractTypes) {
        u32 packed = 0;
        if (PackResourceType(known.type, &packed) && packed == type)
            return known.extension;
    }
    return nullptr;
}

}  // namespace

PRF::~PRF() { Close(); }

// May be called at any time, also twice. The path is kept; Open and Create reset it themselves.
void PRF::Close()
{
    if (m_file)
        std::fclose(m_file);
    m_file = nullptr;
    m_header = {};
    m_uNamesFlag = 0;
    m_entries.clear();
}

bool PRF::Open(const char* path, const char* mode)
{
    Close();
    m_szPath[0] = 0;
    // A path that would not fit with its terminator is refused, which is what makes the strcpy
    // below stay in bounds.
    if (!path || std::strlen(path) >= sizeof m_szPath)
        return false;
    std::strcpy(m_szPath, path);
    m_file = std::fopen(path, mode);
    if (!m_file)
        return false;
    return ReadDirectory();
}

// Logs before closing and always answers false, so a failed check can return it directly.
bool PRF::Refuse(const char* reason)
{
    DebugPrintf("Resource pack %s is damaged (%s); it is not used.\r\n", m_szPath, reason);
    Close();
    return false;
}

bool PRF::ReadDirectory()
{
    long fileLength = GetOpenFileLength(m_file);
    u8 raw[kPrfHeaderSize];
    if (fileLength < static_cast<long>(kPrfHeaderSize) || !SeekTo(m_file, 0) ||
        !ReadExact(m_file, raw, sizeof raw))
        return Refuse("shorter than a header");

    u32 words[6];
    for (int i = 0; i < 6; ++i)
        words[i] = ReadLe32(raw + 4 * i);
    // The version word tells which form of byte-order word to trust: the older form keeps a
    // 16-bit one.
    bool version1 = words[2] == 1 || __builtin_bswap32(words[2]) == 1;
    // The bytes 00 01 read as little-endian give 256, not 1, which shows that the pack is
    // big-endian and its numbers need swapping.
    bool swap = version1 ? ReadLe16(raw) != 1 : words[0] != 1;
    if (swap)
        for (u32& word : words)
            word = __builtin_bswap32(word);
    m_header = {words[0], words[1], words[2], words[3], words[4], words[5]};

    // The file's 32-bit values are widened to 64 bits before they are compared. The offset is
    // checked against the length first, so length - dirOffset below cannot drop under zero.
    u64 length = static_cast<u64>(fileLength);
    u64 dirOffset = m_header.directoryOffset;
    u64 dirSize = m_header.directorySize;
    if (dirOffset < kPrfHeaderSize || dirOffset > length)
        return Refuse("directory offset outside the file");
    if (dirSize > length - dirOffset)
        return Refuse("directory runs past the end");

    u32 fixed = version1 ? kVersion1DirectoryFixed : kPrfDirectoryFixed;
    u8 head[kPrfDirectoryFixed];
    if (dirSize < fixed || !SeekTo(m_file, dirOffset) || !ReadExact(m_file, head, fixed))
        return Refuse("directory too short");
    u32 count, names;
    if (version1) {
        u16 count16 = ReadLe16(head), names16 = ReadLe16(head + 2);
        count = swap ? __builtin_bswap16(count16) : count16;
        names = swap ? __builtin_bswap16(names16) : names16;
    } else {
        count = ReadLe32(head);
        names = ReadLe32(head + 4);
        if (swap) {
            count = __builtin_bswap32(count);
            names = __builtin_bswap32(names);
        }
    }
    // Bounding the count by the space present comes before the allocation, so a wild count cannot
    // ask for a huge block. Dividing avoids an overflowing product: a version 1 directory of 100
    // bytes holds at most (100 - 4) / 16 = 6 entries. Spare bytes after the entries are allowed.
    if (count < 1 || count > (dirSize - fixed) / 16)
        return Refuse("entry count does not fit the directory");

    std::vector<u8> bytes(static_cast<size_t>(count) * 16);
    if (!ReadExact(m_file, bytes.data(), bytes.size()))
        return Refuse("directory unreadable");
    m_entries.resize(count);
    for (u32 i = 0; i < count; ++i) {
        const u8* p = bytes.data() + 16 * i;
        PrfEntry& entry = m_entries[i];
        entry.type = ReadType(p);
        // Version 1 keeps a 16-bit number in the first half of the field; offset and size lie at
        // the same places in both forms.
        if (version1) {
            u16 number = ReadLe16(p + 4);
            entry.number = swap ? __builtin_bswap16(number) : number;
        } else {
            entry.number = swap ? __builtin_bswap32(ReadLe32(p + 4)) : ReadLe32(p + 4);
        }
        entry.offset = swap ? __builtin_bswap32(ReadLe32(p + 8)) : ReadLe32(p + 8);
        entry.size = swap ? __builtin_bswap32(ReadLe32(p + 12)) : ReadLe32(p + 12);
        // Added in 64 bits, since offset 0xFFFFFFF0 with size 0x20 would wrap to 0x10 in 32 and
        // pass.
        if (entry.offset < kPrfHeaderSize ||
            static_cast<u64>(entry.offset) + entry.size > length)
            return Refuse("an entry runs past the end");
    }
    m_uNamesFlag = names;
    // FindEntry's binary search depends on this order. Being stable, the sort keeps entries with
    // equal keys in file order, so the search finds the first of them.
    std::stable_sort(m_entries.begin(), m_entries.end(), EntryLess);
    return true;
}

const PrfEntry* PRF::GetEntry(i32 index) const
{
    return index >= 0 && index < GetEntryCount() ? &m_entries[static_cast<size_t>(index)] : nullptr;
}

// The index holds only until the next insertion or deletion. Offset and size in the key play no
// part in the comparison.
i32 PRF::FindEntry(u32 type, u32 number) const
{
    PrfEntry key = {type, number, 0, 0};
    auto found = std::lower_bound(m_entries.begin(), m_entries.end(), key, EntryLess);
    if (found == m_entries.end() || found->type != type || found->number != number)
        return -1;
    return static_cast<i32>(found - m_entries.begin());
}

// Hands out the pack's own stream, placed at the first data byte: the caller must not close it,
// and the next operation on the pack moves it. Both outputs are set only on success.
std::FILE* PRF::OpenResource(u32 type, u32 number, u32* offset, u32* size)
{
    i32 index = FindEntry(type, number);
    if (!m_file || index < 0)
        return nullptr;
    const PrfEntry& entry = m_entries[static_cast<size_t>(index)];
    if (!SeekTo(m_file, entry.offset))
        return nullptr;
    u32 nameBytes = 0;
    // The entry's size includes the name and its zero byte. An entry at 100 with size 10 and the
    // name "abc" has 4 name bytes, so the data starts at 104 and is 6 long.
    if (m_uNamesFlag) {
        // Starting at 1 makes an entry of size 0 fail the test below, since the loop never runs. A
        // missing terminator and the end of the file are caught there as well.
        int c = 1;
        while (nameBytes < entry.size && (c = std::fgetc(m_file)) > 0)
            ++nameBytes;
        if (c != 0) {
            DebugPrintf("Resource %u.%c%c%c%c in %s has no end to its name.\r\n", number,
                        ResourceTypeChar(type, 0), ResourceTypeChar(type, 1),
                        ResourceTypeChar(type, 2), ResourceTypeChar(type, 3), m_szPath);
            return nullptr;
        }
        ++nameBytes;
    }
    *offset = entry.offset + nameBytes;
    *size = entry.size - nameBytes;
    return m_file;
}

// On success the caller owns the block and frees it with delete[]. On failure data is null and
// size is 0.
bool PRF::ReadResource(u32 type, u32 number, u8** data, u32* size)
{
    *data = nullptr;
    u32 offset = 0, length = 0;
    std::FILE* file = OpenResource(type, number, &offset, &length);
    *size = 0;
    if (!file)
        return false;
    // At least one byte is allocated, so an empty resource still yields a block of its own.
    u8* block = new (std::nothrow) u8[length ? length : 1];
    if (!block)
        return false;
    if (!ReadExact(file, block, length)) {
        delete[] block;
        return false;
    }
    *data = block;
    *size = length;
    return true;
}

// An existing file at this path is emptied. The stream is opened for reading too, because MoveData
// reads back what was written.
bool PRF::Create(const char* path)
{
    Close();
    m_szPath[0] = 0;
    if (!path || std::strlen(path) >= sizeof m_szPath)
        return false;
    std::strcpy(m_szPath, path);
    m_file = std::fopen(path, "wb+");
    if (!m_file)
        return false;
    m_header = {1, kPrfMagic, kPrfVersion, kPrfEmptyPackSize, 0, kPrfHeaderSize};
    m_uNamesFlag = 1;
    // The entry with type 0 and number 0 is a sentinel. It sorts first, holds no data and keeps
    // the directory from ever being empty, which both ReadDirectory and CanWrite require.
    m_entries.assign(1, PrfEntry{0, 0, kPrfHeaderSize, 0});
    if (WriteDirectory())
        return true;
    Close();
    return false;
}

// Writes the directory at directoryOffset, then the header that points to it, so callers must have
// moved that offset past the data first. Old bytes may remain behind a directory that has moved
// down; ReadDirectory accepts them.
bool PRF::WriteDirectory()
{
    // Whatever form was read, the pack is written back in the current one.
    m_header.byteOrder = 1;
    m_header.magic = kPrfMagic;
    m_header.version = kPrfVersion;
    u32 count = static_cast<u32>(m_entries.size());
    m_header.directorySize = kPrfDirectoryFixed + 16 * count + kPrfDirectoryReserved;

    // Zero-filled, which also covers the reserved bytes at the end.
    std::vector<u8> directory(m_header.directorySize, 0);
    WriteLe32(directory.data(), count);
    WriteLe32(directory.data() + 4, m_uNamesFlag);
    for (u32 i = 0; i < count; ++i) {
        u8* p = directory.data() + kPrfDirectoryFixed + 16 * i;
        WriteLe32(p, m_entries[i].type);
        WriteLe32(p + 4, m_entries[i].number);
        WriteLe32(p + 8, m_entries[i].offset);
        WriteLe32(p + 12, m_entries[i].size);
    }
    u8 header[kPrfHeaderSize];
    const u32 words[6] = {m_header.byteOrder,     m_header.magic,         m_header.version,
                          m_header.createdLength, m_header.directorySize, m_header.directoryOffset};
    for (int i = 0; i < 6; ++i)
        WriteLe32(header + 4 * i, words[i]);
    return SeekTo(m_file, m_header.directoryOffset) &&
           WriteExact(m_file, directory.data(), directory.size()) && SeekTo(m_file, 0) &&
           WriteExact(m_file, header, sizeof header) && std::fflush(m_file) == 0;
}

// Deleting closes the gap by moving the later data down, and adding puts an entry at its place
// in the sorted order; both need the data to lie in directory order with no gaps.
bool PRF::CanWrite()
{
    if (!m_file)
        return false;
    std::fflush(m_file);
    // Walks the entries, adding up sizes. If the header ends at H, sizes 0, 10 and 6 need offsets
    // H, H and H + 10, with the directory at H + 16.
    u64 expected = kPrfHeaderSize;
    bool inOrder = !m_entries.empty();
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const PrfEntry& entry = m_entries[i];
        // One entry a resource: with two, the search could find the one left behind.
        bool distinct = i == 0 || EntryLess(m_entries[i - 1], entry);
        inOrder = inOrder && distinct && entry.offset == expected;
        expected += entry.size;
    }
    inOrder = inOrder && expected == m_header.directoryOffset;
    if (!inOrder)
        DebugPrintf("Resource pack %s does not hold its data in directory order, one entry a "
                    "resource; it is left unchanged.\r\n",
                    m_szPath);
    return inOrder;
}

// The ranges may overlap. Moving 20000 bytes up copies the last 16384 first, from position 3616,
// then the 3616 at the start; moving down goes front to back. The seek before every read and write
// is also what the C library demands when a stream switches between the two.
bool PRF::MoveData(u32 from, u32 to, u32 count)
{
    std::vector<u8> buffer(kCopyBlock);
    u32 done = 0;
    while (done < count) {
        u32 chunk = std::min(kCopyBlock, count - done);
        // Moving up copies from the end, so that no byte is overwritten before it is read.
        u32 at = to > from ? count - done - chunk : done;
        if (!SeekTo(m_file, static_cast<u64>(from) + at) ||
            !ReadExact(m_file, buffer.data(), chunk) || !SeekTo(m_file, static_cast<u64>(to) + at) ||
            !WriteExact(m_file, buffer.data(), chunk))
            return false;
        done += chunk;
    }
    return true;
}

bool PRF::DeleteResource(u32 type, u32 number)
{
    if (!CanWrite())
        return false;
    i32 index = FindEntry(type, number);
    // False also means that there was nothing to delete, which AddData counts on.
    if (index < 0 || (type == 0 && number == 0))  // the sentinel always stays
        return false;
    DebugPrintf("Deleteing resource %d type '%c%c%c%c'.\n", static_cast<int>(number),
                ResourceTypeChar(type, 0), ResourceTypeChar(type, 1), ResourceTypeChar(type, 2),
                ResourceTypeChar(type, 3));
    // A copy, because its offset and size are still needed after the erase.
    PrfEntry removed = m_entries[static_cast<size_t>(index)];
    u32 end = removed.offset + removed.size;
    // Only data up to the directory moves, as the directory is rewritten anyway. Removing 40 bytes
    // at offset 100 with the directory at 500 moves 360 bytes from 140 to 100 and puts the
    // directory at 460.
    if (!MoveData(end, removed.offset, m_header.directoryOffset - end))
        return false;
    m_entries.erase(m_entries.begin() + index);
    for (size_t i = static_cast<size_t>(index); i < m_entries.size(); ++i)
        m_entries[i].offset -= removed.size;
    m_header.directoryOffset -= removed.size;
    return WriteDirectory();
}

// Replaces a resource with the same type and number. The sentinel's key is refused, as is a null
// pointer with a size above zero.
bool PRF::AddData(const void* data, u32 size, u32 type, u32 number, const char* name)
{
    if (!m_file || (!data && size > 0) || (type == 0 && number == 0))
        return false;
    if (!CanWrite())
        return false;
    // A resource that is not there yet makes this answer false, which is no reason to stop.
    DeleteResource(type, number);
    return InsertEntry(data, size, type, number, name);
}

// Expects that CanWrite has passed and that the key is not in the directory; AddData sees to both.
bool PRF::InsertEntry(const void* data, u32 size, u32 type, u32 number, const char* name)
{
    // A pack with names stores at least the zero byte, even for a null name. In one without, the
    // given name is dropped.
    u64 nameBytes = m_uNamesFlag ? (name ? std::strlen(name) : 0) + 1 : 0;
    u64 entrySize = size + nameBytes;
    u64 newDirectorySize = kPrfDirectoryFixed + 16 * (m_entries.size() + 1) + kPrfDirectoryReserved;
    // The new directory is counted in, so data and directory both stay within reach of 32-bit
    // offsets and the narrowing casts below lose nothing.
    if (m_header.directoryOffset + entrySize + newDirectorySize > 0xFFFFFFFFu) {
        DebugPrintf("Resource pack %s cannot grow past 4 GiB.\r\n", m_szPath);
        return false;
    }
    PrfEntry key = {type, number, 0, 0};
    size_t place = static_cast<size_t>(
        std::upper_bound(m_entries.begin(), m_entries.end(), key, EntryLess) - m_entries.begin());
    // The new data takes the place of the entry that will follow it, or of the directory when it
    // sorts last. With data at 100 and 150 and the directory at 200, a 20-byte entry between the
    // two goes to 150; 50 bytes move up to 170 and the directory to 220.
    u32 offset = place < m_entries.size() ? m_entries[place].offset : m_header.directoryOffset;
    if (!MoveData(offset, offset + static_cast<u32>(entrySize), m_header.directoryOffset - offset))
        return false;
    static const char kNoName = 0;
    const char* nameText = name ? name : &kNoName;
    if (!SeekTo(m_file, offset) || (nameBytes && !WriteExact(m_file, nameText, nameBytes)) ||
        !WriteExact(m_file, data, size))
        return false;
    // Done before the insertion, so the new entry's own offset is not shifted.
    for (size_t i = place; i < m_entries.size(); ++i)
        m_entries[i].offset += static_cast<u32>(entrySize);
    m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(place),
                     PrfEntry{type, number, offset, static_cast<u32>(entrySize)});
    m_header.directoryOffset += static_cast<u32>(entrySize);
    return WriteDirectory();
}

bool PRF::AddFile(const char* sourcePath, u32 type, u32 number, const char* name)
{
    if (m_file)
        std::fflush(m_file);
    std::FILE* source = sourcePath ? std::fopen(sourcePath, "rb") : nullptr;
    if (!source) {
        DebugPrintf("Error opening file: %s.\n", sourcePath ? sourcePath : "");
        return false;
    }
    long length = GetOpenFileLength(source);
    std::vector<u8> bytes;
    // A length that does not fit the entry's 32-bit size is refused before any memory is taken.
    bool read = length >= 0 && static_cast<u64>(length) <= 0xFFFFFFFFu;
    if (read) {
        bytes.resize(static_cast<size_t>(length));
        read = ReadExact(source, bytes.data(), bytes.size());
    }
    // The whole file is in memory by now, so the source is closed before the pack changes.
    std::fclose(source);
    if (!read) {
        DebugPrintf("Error reading file: %s.\n", sourcePath);
        return false;
    }
    return AddData(bytes.data(), static_cast<u32>(bytes.size()), type, number, name);
}

// Answers how many files were written whole. Types without a known extension are passed over, and
// with no folder given the files land in the working directory.
i32 PRF::ExtractAll(const char* folder)
{
    i32 written = 0;
    for (const PrfEntry& entry : std::vector<PrfEntry>(m_entries)) {
        const char* extension = ExtensionFor(entry.type);
        if (!extension)
            continue;
        char fileName[32];
        // The listed extensions all differ, so resources of different types that share a number
        // get separate files.
        std::snprintf(fileName, sizeof fileName, "%d.%s", static_cast<int>(entry.number),
                      extension);
        std::string path = folder && *folder ? std::string(folder) + "/" + fileName : fileName;
        std::FILE* out = std::fopen(path.c_str(), "wb");
        if (!out)
            continue;
        DebugPrintf("%s\n", fileName);
        u8* data = nullptr;
        u32 size = 0;
        if (ReadResource(entry.type, entry.number, &data, &size)) {
            u32 sync = 0;
            PackResourceType("SYNC", &sync);
            // The bytes of each pair change places: 1 2 3 4 5 becomes 2 1 4 3 5, with an odd last
            // byte left alone. Writing the bound as i + 1 < size keeps an empty resource from
            // wrapping below zero.
            if (entry.type == sync)
                for (u32 i = 0; i + 1 < size; i += 2)
                    std::swap(data[i], data[i + 1]);
            if (WriteExact(out, data, size))
                ++written;
            delete[] data;
        }
        std::fclose(out);
    }
    return written;
}
