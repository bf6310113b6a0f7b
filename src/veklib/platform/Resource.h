#pragma once
#include <cstddef>
#include <cstdio>

#include "veklib/platform/Object.h"
#include "veklib/platform/Types.h"

class ResourceManager;

// Packs four type characters, the first in the low byte ("TEX " is 0x20584554).
constexpr u32 MakeResourceType(char a, char b, char c, char d)
{
    return static_cast<u32>(static_cast<u8>(a)) | static_cast<u32>(static_cast<u8>(b)) << 8 |
           static_cast<u32>(static_cast<u8>(c)) << 16 | static_cast<u32>(static_cast<u8>(d)) << 24;
}
constexpr u32 kResourceTypeTEX = MakeResourceType('T', 'E', 'X', ' ');

// One slot of caller data kept with a resource.
struct ResourceUserData {
    u8 freeWhenCleared = 0;
    u8 owned = 0;
    void* block = nullptr;
};

// Base of every loaded resource: its address (type and number or name) and its bytes, which it
// owns. This holds the in-memory form; finding the bytes in folders and packs is the resource
// manager's side.
class Resource : public Object {
public:
    // Copies size bytes of data when both are given.
    Resource(u32 type, u32 number, const void* data, size_t size, ResourceManager* manager);
    ~Resource() override;
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;

    virtual void* GetData();
    size_t GetSize() const { return m_dataSize; }
    u32 GetType() const { return m_type; }
    u32 GetNumber() const { return m_number; }
    const char* GetName() const { return m_name; }
    ResourceManager* GetManager() const { return m_manager; }

    void* Lock();
    void Unlock();

protected:
    // Replaces the bytes with a copy of the given ones (none when data is null or size 0).
    void SetData(const void* data, size_t size);
    void FreeData();

    ResourceUserData m_userData[5];
    u32 m_type = 0;
    u32 m_number = 0;
    char m_name[260] = {};
    FILE* m_streamFile = nullptr;
    u32 m_streamOffset = 0;
    u32 m_streamLength = 0;
    size_t m_dataSize = 0;
    ResourceManager* m_manager = nullptr;
    bool m_streamFileOwned = false;
    u8* m_data = nullptr;
    i32 m_lockCount = 0;
};
