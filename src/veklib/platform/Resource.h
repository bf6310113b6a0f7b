#pragma once
#include <cstddef>
#include <cstdio>

#include "veklib/platform/Object.h"
#include "base/Types.h"

class ResourceManager;

// Packs four type characters, the first in the low byte ("TEX " is 0x20584554).
constexpr u32 MakeResourceType(char a, char b, char c, char d)
{
    return static_cast<u32>(static_cast<u8>(a)) | static_cast<u32>(static_cast<u8>(b)) << 8 |
           static_cast<u32>(static_cast<u8>(c)) << 16 | static_cast<u32>(static_cast<u8>(d)) << 24;
}
constexpr u32 kResourceTypeTEX = MakeResourceType('T', 'E', 'X', ' ');

// How a resource's bytes are had.
enum ResourceMode : i32 {
    kResourceGiven = -1,   // the caller supplied the bytes; only the manager is bound
    kResourceStream = 0,   // an open file positioned at the bytes
    kResourceInMemory = 1, // read whole into memory
};

// The longest resource name, its zero byte excluded.
constexpr size_t kResourceNameMax = 259;

// One slot of caller data kept with a resource.
struct ResourceUserData {
    u8 freeWhenCleared = 0;
    u8 owned = 0;
    void* block = nullptr;
};

// Base of every loaded resource: its address (type and a number, or a name) and its bytes, which
// it owns. The loading constructors find the bytes as a loose file in a resource folder or in one
// of the manager's packs; a resource found nowhere still exists, without data.
class Resource : public Object {
public:
    Resource(u32 type, u32 number, ResourceManager* manager, i32 mode);
    Resource(u32 type, const char* name, ResourceManager* manager, i32 mode);
    // A type string of more than four characters leaves the resource unloaded.
    Resource(const char* type, u32 number, ResourceManager* manager, i32 mode);
    // Copies size bytes of data when both are given.
    Resource(u32 type, u32 number, const void* data, size_t size, ResourceManager* manager);
    ~Resource() override;
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;

    // A null manager stands for the application's main one.
    void Load(ResourceManager* manager, i32 mode);
    // Gives a resource made empty its address before it is loaded in place. A name that does not
    // fit is refused (false), leaving the resource without a name.
    bool SetAddress(u32 type, u32 number, const char* name);

    virtual void* GetData();
    size_t GetSize() const { return m_dataSize; }
    u32 GetType() const { return m_type; }
    void SetType(u32 type) { m_type = type; }
    u32 GetNumber() const { return m_number; }
    const char* GetName() const { return m_name; }
    ResourceManager* GetManager() const { return m_manager; }

    // The stream of a resource opened with kResourceStream: the file (null when not found), where
    // the bytes begin in it and how many there are. Other users of a pack's file move its
    // position, so a reader seeks before every read.
    std::FILE* GetStreamFile() const { return m_streamFile; }
    u32 GetStreamOffset() const { return m_streamOffset; }
    u32 GetStreamLength() const { return m_streamLength; }
    bool OwnsStreamFile() const { return m_streamFileOwned; }
    // Hands the stream to a new owner (a song); this resource forgets it.
    void ReleaseStream();

    void* Lock();
    void Unlock();

    bool SetUserData(i32 slot, void* block, bool copy, i32 size, bool freeWhenCleared, bool owned);
    void* GetUserData(i32 slot) const;
    bool ClearUserData(i32 slot);
    void FreeUserData(i32 slot);

protected:
    // Replaces the bytes with a copy of the given ones (none when data is null or size 0).
    void SetData(const void* data, size_t size);
    void FreeData();

    // The steps of Load. FindFile answers an open loose file and its path in the system's form.
    std::FILE* FindFile(char* path, size_t pathSize) const;
    bool LoadFromFile();
    bool LoadFromPrf();
    bool OpenStreamFromFile();
    bool OpenStreamFromPrf();

    ResourceUserData m_userData[5];
    u32 m_type = 0;
    u32 m_number = 0;
    char m_name[kResourceNameMax + 1] = {};
    FILE* m_streamFile = nullptr;
    u32 m_streamOffset = 0;
    u32 m_streamLength = 0;
    size_t m_dataSize = 0;
    ResourceManager* m_manager = nullptr;
    bool m_streamFileOwned = false;
    u8* m_data = nullptr;
    i32 m_lockCount = 0;

private:
    void NotInPacks() const;
    void CloseStream();
    void FreeUserBlocks();
};
