// Where the shell's resources are found, and whether a recorded line is at hand.
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "veklib/platform/Resource.h"
#include "veklib/platform/ResourceManager.h"
#include "veklib/platform/VApplication.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr u32 kLipSyncType = MakeResourceType('C', 'D', 'S', ' ');
constexpr i32 kNameSize = 260;

template <typename Add>
void ForEachName(const char* const* names, Add add)
{
    // The list ends at a null entry or an empty string, whichever comes first, and a null list
    // counts as empty. An empty string in the middle hides the names after it.
    for (i32 i = 0; names && names[i] && names[i][0]; ++i)
        add(names[i]);
}

}  // namespace

void Shell::AddResourceFolders()
{
    ResourceManager::AddResourceFolder(".\\resource");
    ResourceManager::AddResourceFolder(".\\");
    ForEachName(GetResourceFolders(), ResourceManager::AddResourceFolder);
}

void Shell::AddPrfFolders()
{
    ResourceManager::AddPrfFolder(".\\resource");
    ResourceManager::AddPrfFolder(".\\");
    ForEachName(GetPrfFolders(), ResourceManager::AddPrfFolder);
}

void Shell::AddPrfFiles()
{
    ForEachName(GetPrfFiles(), ResourceManager::AddPrfName);
    if (const char* product = GetPrfName())
        ResourceManager::AddPrfName(product);
    // A game number without an interface is passed over, so the remaining games still add their
    // packs.
    for (i32 game = 0; game < GetNumberOfGames(); ++game)
        if (RoomInterface* gameInterface = GetRoomInterface(game))
            ForEachName(gameInterface->GetPrfFiles(), ResourceManager::AddPrfName);
    // Each computer character brings a pack named after the last word of its name.
    for (i32 i = 0; i < GetNumAICharacters(); ++i) {
        char name[kNameSize];
        std::snprintf(name, sizeof name, "%s", GetCharacterName(GetAICharacterId(i)));
        // Searching from the end finds the last word: "Anna Bell" gives "Bell.prf". A name without
        // a blank is used whole.
        const char* blank = std::strrchr(name, ' ');
        // The 4 extra bytes hold ".prf"; the closing zero is already counted in kNameSize.
        char pack[kNameSize + 4];
        std::snprintf(pack, sizeof pack, "%s.prf", blank ? blank + 1 : name);
        ResourceManager::AddPrfName(pack);
    }
}

// A line counts as available when its lip-sync track, stored under the line's own number, exists
// and is not empty. The sound itself is not looked up.
bool Shell::IsLineAvailable(i32 line)
{
    ResourceManager* manager = application ? application->GetResourceManager() : nullptr;
    if (!manager)
        return false;
    Resource* track = manager->GetResource(kLipSyncType, static_cast<u32>(line));
    if (!track)
        return false;
    // Worked out before the release, since the track must not be read after it has been given
    // back.
    bool available = track->GetData() && track->GetSize() > 0;
    manager->ReleaseResource(track);
    return available;
}
