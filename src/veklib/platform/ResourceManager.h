#pragma once
#include "veklib/platform/List.h"
#include "veklib/platform/Object.h"
#include "base/Types.h"

#include <string>
#include <vector>

class Resource;
class PRF;

// Switches of resource loading, read from the settings file by the application.
struct ResourceSwitches {
    bool lookInPrfsOnly = false;  // never look for loose files
    bool listPrfsFound = true;    // report each pack opened
    bool listResources = false;   // report every search
};
extern ResourceSwitches resourceSwitches;

// One cached resource and the number of its users.
class ResourceNode : public Object {
public:
    explicit ResourceNode(Resource* resource) : m_poResource(resource) {}
    ~ResourceNode() override;
    ResourceNode(const ResourceNode&) = delete;
    ResourceNode& operator=(const ResourceNode&) = delete;

    Resource* m_poResource;  // owned
    i32 m_iUseCount = 0;     // never below 0
};

// The one way the program obtains resources: it keeps the packs it opened and a cache of every
// resource built so far, each with a use count, and deletes unheld ones only when asked to purge.
class ResourceManager : public Object {
public:
    static constexpr i32 kMaxPrfFolders = 200;
    static constexpr i32 kMaxResourceFolders = 200;
    static constexpr i32 kMaxPrfNames = 100;

    // Process-wide tables, filled at start-up; folders are in the system's form (".\resource").
    static void AddPrfFolder(const char* folder);
    static void AddResourceFolder(const char* folder);
    static void AddPrfName(const char* fileName);
    static void ClearPrfFolders();
    static void ClearResourceFolders();
    static void ClearPrfNames();
    // The table's entry, null past its end.
    static const char* GetPrfFolder(i32 index);
    static const char* GetResourceFolder(i32 index);
    static const char* GetPrfName(i32 index);

    // Without a pack name: opens every registered pack in every pack folder (the main manager).
    // With one: that name is a sub-folder of every resource folder and the one pack it opens.
    explicit ResourceManager(const char* packName = nullptr);
    ~ResourceManager() override;
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

    // The cached resource with one more use, or a new one with use count 1. A resource found
    // nowhere is cached and returned too (its GetData is null); null only when none could be made.
    Resource* GetResource(u32 type, u32 number);
    Resource* GetNamedResource(u32 type, const char* name);
    // Null for a type string of more than four characters.
    Resource* GetResourceByTypeName(const char* type, u32 number);
    // Caches a resource made elsewhere, with use count 1.
    void AddResource(Resource* resource);
    void ReleaseResource(Resource* resource);
    // Deletes a cached resource at once, whatever its use count.
    void FreeResource(Resource* resource);
    // Loads and keeps a resource with use count 0, until the next purge.
    void Preload(u32 type, u32 number);
    // Deletes unheld resources, oldest first, while bytesInUse is above the limit.
    void Purge(i64 limit);

    ResourceNode* FindNode(u32 type, u32 number);
    ResourceNode* FindNamedNode(u32 type, const char* name);
    ResourceNode* FindNodeOf(const Resource* resource);

    void OpenPrf(const char* fileName);
    const char* GetPackName() const { return m_pszPackName; }
    // The open packs, the last opened first: the order they are searched in.
    i32 GetPrfCount() const { return m_oPrfs.Count(); }
    PRF* GetPrf(i32 index) const;
    i32 GetNodeCount() const { return m_oNodes.Count(); }
    // The packs that were there but were refused as damaged, by path.
    const std::vector<std::string>& GetRefusedPrfs() const { return m_refusedPrfs; }

private:
    Resource* Cache(Resource* resource);
    Resource* NewSprite(u32 number, const char* name);
    Resource* NewSound(u32 number);
    void OpenPrfPath(const char* systemPath);

    List m_oPrfs;   // of PRF
    List m_oNodes;  // of ResourceNode, in order of first request
    std::vector<std::string> m_refusedPrfs;
    char* m_pszPackName = nullptr;
};
