/*
 * Connects the base layer to the running program and manages the lifetime of the shared engine
 * objects. The constructor installs hooks that look up the global application at each call, so
 * they can be installed before that pointer is set. Init then reads the switches and makes the
 * generator and resource managers, and Shutdown deletes them again. Purging walks the manager
 * list, either at a caller's request or when the allocator runs short.
 */
#include "veklib/platform/VApplication.h"

#include <ctime>

#include "base/DebugOutput.h"
#include "base/MemoryAllocator.h"
#include "veklib/platform/DrawSwitches.h"
#include "veklib/platform/IniFile.h"
#include "veklib/platform/List.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/Paths.h"
#include "veklib/platform/Random.h"
#include "veklib/platform/ResourceManager.h"
#include "veklib/platform/StartupFindings.h"
#include "veklib/platform/VIniFile.h"
#include "veklib/platform/VSoundManager.h"
#include "base/RandomNumbers.h"
#include "base/Assert.h"

VApplication* application = nullptr;

namespace {

bool DebugFileFromSettings(std::string* path)
{
    // False means the settings cannot be asked yet. True with the path left untouched means that
    // the setting is off.
    if (!application || !application->GetIniFile())
        return false;
    if (application->GetIniFile()->GetBool("DebugStringToFile", false))
        *path = GetUserFolder() + "DEBUGLOG.TXT";
    return true;
}

// Read at every assertion, so that changing the setting takes effect at once.
void ShowAssertBoxWhenAsked(const char* text)
{
    if (application && application->GetIniFile() &&
        application->GetIniFile()->GetInt("ShowAsserts", 0) != 0)
        SystemMessageBox(text, "Assert", MB_OK);
}

RandomGenerator* CurrentGenerator() { return application ? application->GetRandom() : nullptr; }

// The allocator purges through this when the heap refuses a large block.
void PurgeAllResources()
{
    if (application)
        application->PurgeResources(0);
}
}  // namespace

VApplication::VApplication()
{
    SetDebugFileHook(DebugFileFromSettings);
    SetAssertBoxHook(ShowAssertBoxWhenAsked);
    SetRandomGeneratorHook(CurrentGenerator);
}

void VApplication::Init()
{
    if (m_poSettingsFile) {
        resourceSwitches.lookInPrfsOnly = m_poSettingsFile->GetBool("LookInPrfsOnly", false);
        resourceSwitches.listPrfsFound = m_poSettingsFile->GetBool("ListPrfsFound", true);
        resourceSwitches.listResources = m_poSettingsFile->GetBool("ListResources", false);
    }
    ReadDrawSwitches();
    delete m_poRandom;
    m_poRandom = new Random(static_cast<i32>(std::time(nullptr)));
    delete m_poResourceManagers;
    // The list must exist before the manager below is made, because a manager adds itself to it.
    m_poResourceManagers = new List;
    m_poResourceManager = new ResourceManager();
    SetResourcePurgeHook(PurgeAllResources);
}

void VApplication::Shutdown()
{
    // Unhooked first, so that the allocator cannot start a purge through managers that are being
    // deleted.
    SetResourcePurgeHook(nullptr);
    delete m_poRandom;
    m_poRandom = nullptr;
    delete m_poResourceManager;
    m_poResourceManager = nullptr;
    delete m_poResourceManagers;
    m_poResourceManagers = nullptr;
}

VIniFile* VApplication::NewIniFile(const char* fileName, const char* section)
{
    return new IniFile(fileName, section);
}

void VApplication::PurgeResources(i64 limit)
{
    if (limit == -1)
        limit = resourceMemoryLimit;
    for (i32 i = 0; m_poResourceManagers && i < m_poResourceManagers->Count(); ++i) {
        // Checked before each manager, so later ones keep their resources once enough is freed:
        // with a limit of 100 and 150 bytes in use, a first purge down to 90 ends the loop.
        if (bytesInUse <= limit)
            return;
        static_cast<ResourceManager*>(m_poResourceManagers->At(i))->Purge(limit);
    }
}

void VApplication::ServiceSound()
{
    if (m_poSoundManager)
        m_poSoundManager->Service();
}
