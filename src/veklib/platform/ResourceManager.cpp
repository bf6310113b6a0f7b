/*
 * Opens resource packs and hands out shared resources from a cache. The process-wide tables of
 * folders and pack names must be filled before a manager is constructed, since the constructor
 * opens its packs from them. A request looks for a cached node first and counts one more use;
 * otherwise the matching class is built, loaded through this manager and stored by Cache.
 * Releasing only lowers the count, and memory comes back through Purge, FreeResource or the
 * destructor.
 */
#include "veklib/platform/ResourceManager.h"

#include <cstring>
#include <string>

#include "base/DebugOutput.h"
#include "base/MemoryAllocator.h"
#include "veklib/platform/StartupFindings.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/Paths.h"
#include "veklib/platform/PrfFile.h"
#include "veklib/platform/Resource.h"
#include "veklib/platform/ResourceType.h"
#include "veklib/platform/TSprite.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/Song.h"
#include "veklib/platform/Sound.h"
#include "base/Assert.h"

ResourceSwitches resourceSwitches;

namespace {

constexpr const char* kSource = "card\\veklib\\platform\\resman";

// An empty entry ends a table.
std::string prfFolders[ResourceManager::kMaxPrfFolders];
std::string resourceFolders[ResourceManager::kMaxResourceFolders];
std::string prfNames[ResourceManager::kMaxPrfNames];

// Takes the first empty entry, so a table has no gaps and keeps the order of adding. Null or empty
// text is ignored, as an empty entry would read as the table's end.
template <size_t N>
void AddTo(std::string (&table)[N], const char* text)
{
    if (!text || !*text)
        return;
    for (std::string& entry : table)
        if (entry.empty()) {
            entry = text;
            return;
        }
    Assert("false", kSource, __LINE__);
}

template <size_t N>
void Clear(std::string (&table)[N])
{
    for (std::string& entry : table)
        std::string().swap(entry);
}

template <size_t N>
const char* EntryOf(const std::string (&table)[N], i32 index)
{
    // Null past the last entry is what ends the loops over a table. The pointer leads into the
    // table itself and does not outlive a Clear.
    if (index < 0 || static_cast<size_t>(index) >= N || table[index].empty())
        return nullptr;
    return table[index].c_str();
}

// Cleaned, and ending in a backslash.
std::string FolderPath(const char* folder)
{
    std::string path(folder);
    // The two added zero bytes give room to extend the path in place. The length is then taken
    // again from the text, or leftover zeros would stand between folder and file name.
    path.resize(path.size() + 2);
    MakeFolderPath(path.data());
    path.resize(std::strlen(path.c_str()));
    return path;
}

}  // namespace

// Defined here because the header only declares Resource, and delete needs the full type to run
// its destructor.
ResourceNode::~ResourceNode() { delete m_poResource; }

void ResourceManager::AddPrfFolder(const char* folder) { AddTo(prfFolders, folder); }
void ResourceManager::AddResourceFolder(const char* folder) { AddTo(resourceFolders, folder); }
void ResourceManager::AddPrfName(const char* fileName) { AddTo(prfNames, fileName); }
void ResourceManager::ClearPrfFolders() { Clear(prfFolders); }
void ResourceManager::ClearResourceFolders() { Clear(resourceFolders); }
void ResourceManager::ClearPrfNames() { Clear(prfNames); }
const char* ResourceManager::GetPrfFolder(i32 index) { return EntryOf(prfFolders, index); }
const char* ResourceManager::GetResourceFolder(i32 index) { return EntryOf(resourceFolders, index); }
const char* ResourceManager::GetPrfName(i32 index) { return EntryOf(prfNames, index); }

// With a pack name only that pack is opened and the name table is not read. Without one, every
// name is tried in every folder: 2 folders and 3 names make 6 paths. As later packs are searched
// first, a later folder overrides an earlier one, and the program folder, when used, overrides
// them all.
ResourceManager::ResourceManager(const char* packName)
{
    if (application && application->GetResourceManagers())
        application->GetResourceManagers()->Add(this);
    if (packName && *packName) {
        m_pszPackName = new char[std::strlen(packName) + 1];
        std::strcpy(m_pszPackName, packName);
        OpenPrf(m_pszPackName);
        return;
    }
    for (i32 f = 0; const char* folder = GetPrfFolder(f); ++f) {
        std::string base = FolderPath(folder);
        for (i32 n = 0; const char* name = GetPrfName(n); ++n)
            OpenPrfPath((base + name).c_str());
    }
    // The program folder stands in for the data drive.
    if (mediaDriveLetter)
        for (i32 n = 0; const char* name = GetPrfName(n); ++n)
            OpenPrfPath((GetProgramFolder() + name).c_str());
}

ResourceManager::~ResourceManager()
{
    delete[] m_pszPackName;
    m_pszPackName = nullptr;
    if (application && application->GetResourceManagers())
        application->GetResourceManagers()->Remove(this);
    // Nodes go before packs, since a cached stream may still be using the file of an open pack.
    m_oNodes.DeleteAll();
    m_oPrfs.DeleteAll();
}

void ResourceManager::OpenPrf(const char* fileName)
{
    if (!fileName || !*fileName)
        return;
    for (i32 f = 0; const char* folder = GetPrfFolder(f); ++f)
        OpenPrfPath((FolderPath(folder) + fileName).c_str());
    if (mediaDriveLetter)
        OpenPrfPath((GetProgramFolder() + fileName).c_str());
}

// Each pack goes to the front, so the last one opened is searched first. A damaged pack is
// reported by the reader and left out.
void ResourceManager::OpenPrfPath(const char* systemPath)
{
    std::string path = ResolveReadPath(systemPath);
    // A pack that is absent is passed over silently; only one that exists but fails to open is
    // recorded as refused.
    if (!FileExists(path.c_str()))
        return;
    PRF* pack = new PRF;
    if (!pack->Open(path.c_str(), "rb")) {
        m_refusedPrfs.push_back(path);
        delete pack;
        return;
    }
    m_oPrfs.AddToFront(pack);
    if (resourceSwitches.listPrfsFound)
        DebugPrintf("Found %s\r\n", path.c_str());
}

PRF* ResourceManager::GetPrf(i32 index) const { return static_cast<PRF*>(m_oPrfs.At(index)); }

ResourceNode* ResourceManager::FindNode(u32 type, u32 number)
{
    // The type and number are read from the resource itself, so changing a cached resource's type
    // changes which requests find it.
    for (i32 i = 0; i < m_oNodes.Count(); ++i) {
        auto* node = static_cast<ResourceNode*>(m_oNodes.At(i));
        if (node->m_poResource->GetType() == type && node->m_poResource->GetNumber() == number)
            return node;
    }
    return nullptr;
}

ResourceNode* ResourceManager::FindNamedNode(u32 type, const char* name)
{
    for (i32 i = 0; name && i < m_oNodes.Count(); ++i) {
        auto* node = static_cast<ResourceNode*>(m_oNodes.At(i));
        if (node->m_poResource->GetType() == type && !std::strcmp(node->m_poResource->GetName(), name))
            return node;
    }
    return nullptr;
}

ResourceNode* ResourceManager::FindNodeOf(const Resource* resource)
{
    for (i32 i = 0; resource && i < m_oNodes.Count(); ++i) {
        auto* node = static_cast<ResourceNode*>(m_oNodes.At(i));
        if (node->m_poResource == resource)
            return node;
    }
    return nullptr;
}

Resource* ResourceManager::Cache(Resource* resource)
{
    if (!resource)
        return nullptr;
    // The node owns the resource from here on and deletes it, so the caller must not.
    auto* node = new ResourceNode(resource);
    node->m_iUseCount = 1;
    m_oNodes.Add(node);
    return resource;
}

// Images are parsed where they were read.
Resource* ResourceManager::NewSprite(u32 number, const char* name)
{
    auto* sprite = new TSprite();
    // The address has to be set before Load, which searches by it, and parsing needs the loaded
    // bytes.
    sprite->SetAddress(kResourceTypeTEX, number, name);
    sprite->Load(this, kResourceInMemory);
    sprite->ParseData();
    return sprite;
}

// Every "WAV " request tries the compressed sound of that number first; found, it is cached as
// the "WAV " resource, so that later requests find it.
Resource* ResourceManager::NewSound(u32 number)
{
    auto* compressed = new SoundC(number, this);
    if (compressed->GetData()) {
        compressed->SetType(MakeResourceType('W', 'A', 'V', ' '));
        return compressed;
    }
    // The plain sound is returned whether or not it finds data, so the request still gets an
    // object to cache.
    delete compressed;
    return new Sound(number, this);
}

Resource* ResourceManager::GetResource(u32 type, u32 number)
{
    if (ResourceNode* node = FindNode(type, number)) {
        ++node->m_iUseCount;
        return node->m_poResource;
    }
    if (type == kResourceTypeTEX)
        return Cache(NewSprite(number, nullptr));
    if (type == MakeResourceType('W', 'A', 'V', ' '))
        return Cache(NewSound(number));
    if (type == MakeResourceType('S', 'O', 'N', 'G')) {
        // Streamed from the "WAV " resource, but cached as the song that was asked for.
        auto* song = new Song(number, this);
        // Left as "WAV ", the song would be handed to a later request for the plain sound, and a
        // second "SONG" request would build another.
        song->SetType(type);
        return Cache(song);
    }
    // A resource without data is cached as well, so asking again does not repeat the search while
    // its node remains.
    return Cache(new Resource(type, number, this, kResourceInMemory));
}

Resource* ResourceManager::GetNamedResource(u32 type, const char* name)
{
    if (ResourceNode* node = FindNamedNode(type, name)) {
        ++node->m_iUseCount;
        return node->m_poResource;
    }
    // Only images get their own class by name; sounds and songs are special only when asked for by
    // number.
    if (type == kResourceTypeTEX)
        return Cache(NewSprite(0, name));
    return Cache(new Resource(type, name, this, kResourceInMemory));
}

Resource* ResourceManager::GetResourceByTypeName(const char* type, u32 number)
{
    u32 packed = 0;
    return PackResourceType(type, &packed) ? GetResource(packed, number) : nullptr;
}

void ResourceManager::AddResource(Resource* resource) { Cache(resource); }

void ResourceManager::ReleaseResource(Resource* resource)
{
    ResourceNode* node = FindNodeOf(resource);
    // The lookup compares addresses and does not read the resource, so a pointer that is not in
    // the cache ends here with a message.
    if (!node) {
        DebugPrintf("Freeing an invalid resource!\n");
        return;
    }
    if (node->m_iUseCount > 0)
        --node->m_iUseCount;
}

void ResourceManager::FreeResource(Resource* resource)
{
    if (ResourceNode* node = FindNodeOf(resource)) {
        // The node leaves the list before it is deleted, because the resource's destructor may
        // release others and so search this list.
        m_oNodes.Remove(node);
        delete node;
    }
}

// A new resource goes from use count 1 to 0 and stays cached; one already held twice goes to 3 and
// back to 2.
void ResourceManager::Preload(u32 type, u32 number) { ReleaseResource(GetResource(type, number)); }

void ResourceManager::Purge(i64 limit)
{
    i32 index = 0;
    // Held nodes are stepped over: with use counts 1, 0, 0 the second node is deleted first. The
    // order is that of first request, so recent use does not protect a resource. The loop also
    // ends when only held nodes are left, even if the limit is still exceeded.
    while (bytesInUse > limit && index < m_oNodes.Count()) {
        auto* node = static_cast<ResourceNode*>(m_oNodes.At(index));
        if (node->m_iUseCount != 0) {
            ++index;
            continue;
        }
        if (limit != 0)
            DebugPrintf("Purging a resource.\n");
        m_oNodes.RemoveAt(index);
        delete node;
        // Deleting a resource may release others (a sound's song, a font's sprites): start over.
        index = 0;
    }
}
