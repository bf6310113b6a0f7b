#pragma once
#include "veklib/platform/Object.h"
#include "base/Types.h"

#include <cstdio>
#include <vector>

// A resource pack: a 24-byte header, the resources' bytes back to back from offset 24 and a
// directory after them. Words are in the writer's byte order (ours: little-endian).
struct PrfHeader {
    u32 byteOrder;        // 1
    u32 magic;            // "PRF" and a zero byte
    u32 version;          // 2; 1 is read, never written
    u32 createdLength;    // 64 when made, never updated, never read
    u32 directorySize;    // bytes
    u32 directoryOffset;  // from the start of the file
};
static_assert(sizeof(PrfHeader) == 24);

// One directory entry. The type's four characters are never byte-swapped.
struct PrfEntry {
    u32 type;
    u32 number;
    u32 offset;  // of the entry's data (its name first when the pack keeps names)
    u32 size;    // of the data, name and its zero byte included
};
static_assert(sizeof(PrfEntry) == 16);

constexpr u32 kPrfHeaderSize = 24;
constexpr u32 kPrfMagic = 0x00465250;
constexpr u32 kPrfVersion = 2;
constexpr u32 kPrfDirectoryFixed = 8;     // count and names flag
constexpr u32 kPrfDirectoryReserved = 16; // after the entries, written as zeros, never read
constexpr u32 kPrfEmptyPackSize = kPrfHeaderSize + kPrfDirectoryFixed + 16 + kPrfDirectoryReserved;

// Reads packs and, for the pack tools, writes them. A pack that does not open, or whose header
// or directory does not fit the file, stays empty and answers no requests.
class PRF : public Object {
public:
    PRF() = default;
    ~PRF() override;
    PRF(const PRF&) = delete;
    PRF& operator=(const PRF&) = delete;

    // The path is a native one, used as it is. Answers whether a sound pack is open.
    bool Open(const char* path, const char* mode);
    void Close();
    bool IsOpen() const { return m_file != nullptr; }

    // Index into the sorted directory, or -1.
    i32 FindEntry(u32 type, u32 number) const;
    bool HasResource(u32 type, u32 number) const { return FindEntry(type, number) >= 0; }
    // The pack's own file positioned at the resource's first byte (after its name), with the
    // offset of that byte and the resource's length; null when the pack lacks it. Streaming
    // callers seek before every read, since other resources share the file.
    std::FILE* OpenResource(u32 type, u32 number, u32* offset, u32* size);
    // A new block (delete[]) holding the resource; false and *data null when it is missing.
    bool ReadResource(u32 type, u32 number, u8** data, u32* size);

    // Maintenance operations for the pack tools; the running program only reads.
    bool Create(const char* path);
    bool AddFile(const char* sourcePath, u32 type, u32 number, const char* name);
    bool AddData(const void* data, u32 size, u32 type, u32 number, const char* name);
    bool DeleteResource(u32 type, u32 number);
    // Writes every entry of a known type into the folder (null: the current folder) as
    // "<number>.<extension>"; answers the number of files written.
    i32 ExtractAll(const char* folder = nullptr);

    const char* GetPath() const { return m_szPath; }
    const PrfHeader& GetHeader() const { return m_header; }
    i32 GetEntryCount() const { return static_cast<i32>(m_entries.size()); }
    const PrfEntry* GetEntry(i32 index) const;
    bool HasNames() const { return m_uNamesFlag != 0; }

private:
    bool ReadDirectory();
    bool Refuse(const char* reason);
    bool CanWrite();
    bool WriteDirectory();
    bool InsertEntry(const void* data, u32 size, u32 type, u32 number, const char* name);
    bool MoveData(u32 from, u32 to, u32 count);

    std::FILE* m_file = nullptr;
    PrfHeader m_header = {};
    u32 m_uNamesFlag = 0;
    std::vector<PrfEntry> m_entries;  // sorted by number, then type; the sentinel first
    char m_szPath[4096] = {};
};
