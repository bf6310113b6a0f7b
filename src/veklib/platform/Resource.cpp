/*
 * Finds one resource by type and number or name and either reads it whole into memory or leaves it
 * open as a stream. Load drives the search: loose files in the resource folders come first, then
 * the manager's packs for numbered resources. The outcome is left in m_data or in the stream
 * fields, and a null pointer there is the sign of failure. The object also carries five slots of
 * caller data, which are emptied on each load and at destruction.
 */
#include "veklib/platform/Resource.h"

#include <cstring>
#include <new>
#include <string>

#include <sys/stat.h>

#include "base/DebugOutput.h"
#include "veklib/platform/StartupFindings.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/Paths.h"
#include "veklib/platform/PrfFile.h"
#include "veklib/platform/ResourceManager.h"
#include "veklib/platform/ResourceType.h"
#include "veklib/platform/VApplication.h"
#include "base/Assert.h"

namespace {

constexpr const char* kSource = "card\\veklib\\platform\\resource";
constexpr u32 kResourceTypeCMP = MakeResourceType('C', 'M', 'P', ' ');

#define RESOURCE_TYPE_CHARS(type)                                                               \
    ResourceTypeChar(type, 0), ResourceTypeChar(type, 1), ResourceTypeChar(type, 2),          \
        ResourceTypeChar(type, 3)

// A folder opens for reading here, but it is no resource file.
std::FILE* OpenRegularFile(const char* systemPath)
{
    std::FILE* file = std::fopen(ResolveReadPath(systemPath).c_str(), "rb");
    struct stat st;
    if (file && (::fstat(::fileno(file), &st) != 0 || !S_ISREG(st.st_mode))) {
        std::fclose(file);
        file = nullptr;
    }
    return file;
}

// Asks the manager's packs in their search order until one takes the resource, giving the
// sound manager a service call between packs; answers the pack that took it.
template <typename Take>
const PRF* SearchPacks(ResourceManager* manager, Take take)
{
    // A null manager gives no passes and so a null answer. The first pack gets no service call
    // because Load has just made one.
    for (i32 i = 0; manager && i < manager->GetPrfCount(); ++i) {
        if (i > 0 && application)
            application->ServiceSound();
        if (take(manager->GetPrf(i)))
            return manager->GetPrf(i);
    }
    return nullptr;
}

}  // namespace

Resource::Resource(u32 type, u32 number, ResourceManager* manager, i32 mode)
    : m_type(type), m_number(number)
{
    Load(manager, mode);
}

Resource::Resource(u32 type, const char* name, ResourceManager* manager, i32 mode)
{
    // A name that is too long leaves number 0 and an empty name, which Load takes as no address
    // and does not search for.
    SetAddress(type, 0, name);
    Load(manager, mode);
}

Resource::Resource(const char* type, u32 number, ResourceManager* manager, i32 mode)
    : m_number(number)
{
    // Type text that cannot be packed skips Load altogether, so neither a search nor a failure
    // message follows.
    if (PackResourceType(type, &m_type))
        Load(manager, mode);
}

Resource::Resource(u32 type, u32 number, const void* data, size_t size, ResourceManager* manager)
    : m_type(type), m_number(number)
{
    // The bytes are copied in before Load runs, and kResourceGiven makes Load keep them instead of
    // freeing them and searching.
    if (data && size) {
        SetData(data, size);
        if (resourceSwitches.listResources)
            DebugPrintf("Resource %i created.  ", static_cast<int>(number));
    }
    Load(manager, kResourceGiven);
}

Resource::~Resource()
{
    FreeData();
    CloseStream();
    FreeUserBlocks();
}

// On failure the new type and number are already in place and the name is empty; the former
// address is not restored.
bool Resource::SetAddress(u32 type, u32 number, const char* name)
{
    m_type = type;
    m_number = number;
    m_name[0] = 0;
    // A name that does not fit is not cut: a cut name could find another resource.
    if (name && std::strlen(name) > kResourceNameMax)
        return false;
    if (name)
        std::strcpy(m_name, name);
    return true;
}

void Resource::Load(ResourceManager* manager, i32 mode)
{
    // User blocks go in every mode, since they belong to the previous contents. Data and stream
    // survive only for kResourceGiven, where the data was set just before.
    FreeUserBlocks();
    if (mode != kResourceGiven) {
        FreeData();
        CloseStream();
    }
    m_lockCount = 0;
    m_manager = manager ? manager : application ? application->GetResourceManager() : nullptr;
    // Number 0 without a name means no address. The old contents are already gone by now, and no
    // message is printed.
    if (m_number == 0 && m_name[0] == 0)
        return;

    if (application)
        application->ServiceSound();
    const bool listing = resourceSwitches.listResources;
    const bool prfsOnly = resourceSwitches.lookInPrfsOnly;
    bool failed;
    if (mode == kResourceStream || mode == kResourceInMemory) {
        const bool stream = mode == kResourceStream;
        // A loose file wins over a packed resource with the same type and number, unless
        // lookInPrfsOnly is set.
        bool found = !prfsOnly && (stream ? OpenStreamFromFile() : LoadFromFile());
        if (!found && m_name[0] == 0)
            found = stream ? OpenStreamFromPrf() : LoadFromPrf();
        else if (!found && prfsOnly)
            // Packs hold numbered resources only.
            DebugPrintf("Cannot Find Resource %s.%c%c%c%c while looking in Prfs only!", m_name,
                        RESOURCE_TYPE_CHARS(m_type));
        // Success is judged by the pointer and not the size, so an empty file still counts as
        // loaded.
        failed = stream ? m_streamFile == nullptr : m_data == nullptr;
    } else {
        failed = m_data == nullptr;
    }
    if (listing)
        DebugPrintf("\r\n");
    else if (failed && m_type != kResourceTypeCMP) {
        // Every "WAV " request tries "CMP " first, so a missing one is no news.
        if (m_name[0] == 0)
            DebugPrintf("Resource %d.%c%c%c%c failed to load!\r\n", static_cast<int>(m_number),
                        RESOURCE_TYPE_CHARS(m_type));
        else
            DebugPrintf("Resource %s.%c%c%c%c failed to load!\r\n", m_name,
                        RESOURCE_TYPE_CHARS(m_type));
    }
}

// Answers the first match as an open file that the caller must close, with its cleaned path left
// in the buffer. Number 120 is tried as folder\pack\120.type and then
// folder\pack\optional\120.type before the next folder's turn; the pack part drops out without a
// pack name, and the optional step when dataInProgramFolder is set.
std::FILE* Resource::FindFile(char* path, size_t pathSize) const
{
    // SetAddress refuses names longer than kResourceNameMax, which is what lets the unchecked copy
    // below fit.
    char stem[kResourceNameMax + 1];
    if (m_name[0])
        std::strcpy(stem, m_name);  // a name wins over a number
    else
        std::snprintf(stem, sizeof stem, "%u", m_number);
    const char type[5] = {RESOURCE_TYPE_CHARS(m_type), 0};
    const char* packName = m_manager ? m_manager->GetPackName() : nullptr;
    std::string sub = packName ? std::string(packName) + "\\" : std::string();

    for (i32 i = 0; const char* folder = ResourceManager::GetResourceFolder(i); ++i) {
        for (int optional = 0; optional < (dataInProgramFolder ? 1 : 2); ++optional) {
            int n = std::snprintf(path, pathSize, "%s\\%s%s%s.%s", folder, sub.c_str(),
                                  optional ? "optional\\" : "", stem, type);
            // A shortened path could match a different file, so this candidate is passed over and
            // the search goes on.
            if (n < 0 || static_cast<size_t>(n) >= pathSize)
                continue;
            CleanPath(path);
            if (std::FILE* file = OpenRegularFile(path))
                return file;
        }
    }
    return nullptr;
}

bool Resource::LoadFromFile()
{
    char path[4096];
    std::FILE* file = FindFile(path, sizeof path);
    if (!file) {
        if (resourceSwitches.listResources)
            DebugPrintf("Resource %d.%c%c%c%c not found!  ", static_cast<int>(m_number),
                        RESOURCE_TYPE_CHARS(m_type));
        return false;
    }
    long length = GetOpenFileLength(file);
    size_t numOfBytes = length > 0 ? static_cast<size_t>(length) : 0;
    // An empty file gets a one-byte block, so that m_data is not null and Load sees a success with
    // size 0.
    u8* block = new (std::nothrow) u8[numOfBytes ? numOfBytes : 1];
    if (!block) {
        std::fclose(file);
        return false;
    }
    size_t iNumRead = std::fread(block, 1, numOfBytes, file);
    if (iNumRead != numOfBytes)
        Assert("iNumRead == numOfBytes", kSource, __LINE__);
    std::fclose(file);
    m_data = block;
    // Only what was read counts, so nobody reads the unfilled rest of a short file.
    m_dataSize = iNumRead;
    if (resourceSwitches.listResources)
        DebugPrintf("Resource %s loaded.  ", path);
    return true;
}

bool Resource::LoadFromPrf()
{
    const PRF* pack = SearchPacks(m_manager, [this](PRF* candidate) {
        u8* data = nullptr;
        u32 size = 0;
        if (!candidate->ReadResource(m_type, m_number, &data, &size))
            return false;
        // ReadResource hands over a block made with new[], which this object now owns and FreeData
        // later deletes.
        m_data = data;
        m_dataSize = size;
        return true;
    });
    if (resourceSwitches.listResources) {
        if (pack)
            DebugPrintf("Resource %d.%c%c%c%c loaded from %s", static_cast<int>(m_number),
                        RESOURCE_TYPE_CHARS(m_type), pack->GetPath());
        else
            NotInPacks();
    }
    return pack != nullptr;
}

bool Resource::OpenStreamFromFile()
{
    char path[4096];
    std::FILE* file = FindFile(path, sizeof path);
    long length = file ? GetOpenFileLength(file) : -1;
    // The stream length is kept in 32 bits, so a file of 4 GiB or more is refused here and handled
    // as not found. A file of length 0 is accepted.
    if (length < 0 || static_cast<u64>(length) > 0xFFFFFFFFu) {
        if (file)
            std::fclose(file);
        if (resourceSwitches.listResources)
            DebugPrintf("Resource %d.%c%c%c%c not found!  ", static_cast<int>(m_number),
                        RESOURCE_TYPE_CHARS(m_type));
        return false;
    }
    m_streamFile = file;
    m_streamOffset = 0;
    m_streamLength = static_cast<u32>(length);
    // The size is set although m_data stays null, so a nonzero size does not prove that the data
    // is in memory.
    m_dataSize = static_cast<size_t>(length);
    m_streamFileOwned = true;
    if (resourceSwitches.listResources)
        DebugPrintf("Resource %s found.  ", path);
    return true;
}

bool Resource::OpenStreamFromPrf()
{
    const PRF* pack = SearchPacks(m_manager, [this](PRF* candidate) {
        u32 offset = 0, length = 0;
        std::FILE* file = candidate->OpenResource(m_type, m_number, &offset, &length);
        if (!file)
            return false;
        m_streamFile = file;
        m_streamOffset = offset;
        m_streamLength = length;
        // The file handle belongs to the pack and serves its other resources too; marking it as
        // not owned keeps CloseStream from closing it under them.
        m_streamFileOwned = false;
        return true;
    });
    if (resourceSwitches.listResources) {
        if (pack)
            DebugPrintf("Resource %d.%c%c%c%c found in %s", static_cast<int>(m_number),
                        RESOURCE_TYPE_CHARS(m_type), pack->GetPath());
        else
            NotInPacks();
    }
    return pack != nullptr;
}

void Resource::NotInPacks() const
{
    DebugPrintf("Resource %d.%c%c%c%c not found in .prf!", static_cast<int>(m_number),
                RESOURCE_TYPE_CHARS(m_type));
}

void* Resource::GetData() { return m_data; }

void* Resource::Lock()
{
    if (!m_data) {
        Assert("data", kSource, __LINE__);
        return nullptr;
    }
    ++m_lockCount;
    return m_data;
}

void Resource::Unlock()
{
    // Load resets the count, so an Unlock left over from earlier contents can arrive at zero and
    // must not push it below.
    if (m_lockCount > 0)
        --m_lockCount;
}

// Forgets the stream without closing the file. After a direct call on an owned file, whoever took
// the handle has to close it.
void Resource::ReleaseStream()
{
    m_streamFile = nullptr;
    m_streamOffset = 0;
    m_streamLength = 0;
    m_streamFileOwned = false;
}

void Resource::CloseStream()
{
    if (m_streamFile && m_streamFileOwned)
        std::fclose(m_streamFile);
    ReleaseStream();
}

// Stores a block in one of the five slots, or a copy of it; copying from null gives a zeroed block
// of the given size. The owned flag is only recorded here, while freeWhenCleared decides whether
// the block is deleted on replacement, reload or destruction. A block passed with that flag and
// without copy must come from new u8[], because it is released with delete[].
bool Resource::SetUserData(i32 slot, void* block, bool copy, i32 size, bool freeWhenCleared, bool owned)
{
    if (slot < 0 || slot >= 5 || (copy && size < 1))
        return false;
    void* stored = block;
    if (copy) {
        // The copy is made before the old block is deleted, so a failed allocation leaves the slot
        // as it was, and the source may be the slot's present block.
        stored = new (std::nothrow) u8[static_cast<size_t>(size)];
        if (!stored)
            return false;
        if (block)
            std::memcpy(stored, block, static_cast<size_t>(size));
        else
            std::memset(stored, 0, static_cast<size_t>(size));
        owned = true;
    }
    ResourceUserData& data = m_userData[slot];
    if (data.block && data.freeWhenCleared)
        delete[] static_cast<u8*>(data.block);
    data.block = stored;
    data.owned = owned;
    data.freeWhenCleared = freeWhenCleared;
    return true;
}

void* Resource::GetUserData(i32 slot) const
{
    return slot >= 0 && slot < 5 ? m_userData[slot].block : nullptr;
}

// Empties the slot without deleting the block, whatever its flags, so the caller needs its own
// pointer to free it. Answers false for a bad slot or one already empty.
bool Resource::ClearUserData(i32 slot)
{
    if (slot < 0 || slot >= 5 || !m_userData[slot].block)
        return false;
    m_userData[slot] = {};
    return true;
}

void Resource::FreeUserData(i32 slot)
{
    if (slot < 0 || slot >= 5)
        return;
    // Deletes the block even when freeWhenCleared is off, so it must have come from new u8[]. An
    // empty slot is harmless, as deleting null does nothing.
    delete[] static_cast<u8*>(m_userData[slot].block);
    m_userData[slot] = {};
}

void Resource::FreeUserBlocks()
{
    for (ResourceUserData& data : m_userData) {
        if (data.block && data.freeWhenCleared)
            delete[] static_cast<u8*>(data.block);
        // Blocks without the flag are only forgotten here; releasing them stays with whoever
        // supplied them.
        data = {};
    }
}

void Resource::SetData(const void* data, size_t size)
{
    // The old block goes before the new bytes are copied, so the source must not lie inside the
    // current data. Null or zero-sized input therefore just clears the resource.
    FreeData();
    if (!data || size == 0)
        return;
    m_data = new u8[size];
    std::memcpy(m_data, data, size);
    m_dataSize = size;
}

void Resource::FreeData()
{
    delete[] m_data;
    // Resetting the pointer and size makes a repeated call harmless, as when Load frees the data
    // and the destructor does so again.
    m_data = nullptr;
    m_dataSize = 0;
}
