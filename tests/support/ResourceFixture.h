#pragma once
// A temporary program setting for resource tests: a folder for loose files and packs, a
// settings file, and an application whose Init makes the main resource manager. The resource
// tables are emptied before and after, since they are process-wide.
#include "shell/Startup.h"
#include "support/TempFolder.h"
#include "veklib/platform/EngineGlobals.h"
#include "veklib/platform/IniFile.h"
#include "veklib/platform/PrfFile.h"
#include "veklib/platform/ResourceManager.h"
#include "veklib/platform/ResourceType.h"
#include "veklib/platform/VApplication.h"

#include <gtest/gtest.h>

#include <string>

class ResourceTestApplication : public VApplication {
public:
    explicit ResourceTestApplication(const std::string& settingsPath)
    {
        m_poSettingsFile = new IniFile(settingsPath.c_str(), "Settings");
        application = this;
    }
    ~ResourceTestApplication() override
    {
        Shutdown();
        delete m_poSettingsFile;
        application = nullptr;
    }
};

class ResourceFixture : public ::testing::Test {
protected:
    ResourceFixture() { ClearTables(); }
    ~ResourceFixture() override
    {
        m_app.reset();
        ClearTables();
        InitEngineGlobals();
    }

    static void ClearTables()
    {
        ResourceManager::ClearPrfFolders();
        ResourceManager::ClearResourceFolders();
        ResourceManager::ClearPrfNames();
    }

    static u32 Type(const char* text)
    {
        u32 type = 0;
        PackResourceType(text, &type);
        return type;
    }

    // A folder under the test's folder, in the system's form.
    std::string Folder(const std::string& name) const { return m_folder.File(name); }

    // Writes a pack of (type, number, bytes) entries, in any order.
    struct PackItem {
        const char* type;
        u32 number;
        std::string bytes;
        const char* name = nullptr;
    };
    void WritePack(const std::string& relativePath, std::initializer_list<PackItem> items)
    {
        m_folder.Write(relativePath, "");
        PRF pack;
        ASSERT_TRUE(pack.Create(m_folder.File(relativePath).c_str()));
        for (const PackItem& item : items)
            ASSERT_TRUE(pack.AddData(item.bytes.data(), static_cast<u32>(item.bytes.size()),
                                     Type(item.type), item.number, item.name));
    }

    // Starts the application with these settings lines; its Init opens the registered packs.
    void StartApplication(const std::string& settings = "")
    {
        m_app.reset();
        m_folder.Write("settings.ini", "[Settings]\n" + settings);
        m_app = std::make_unique<ResourceTestApplication>(m_folder.File("settings.ini"));
        m_app->Init();
    }

    ResourceManager* Manager() const { return application->GetResourceManager(); }

    TempFolder m_folder;
    std::unique_ptr<ResourceTestApplication> m_app;
};
