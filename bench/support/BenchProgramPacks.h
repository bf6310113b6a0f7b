#pragma once
// For a benchmark that draws the program's own pictures: the program folder (ZELBO_PROGRAM_DIR,
// else the folder above the benchmark's), its product pack opened while a ProgramPacks lives,
// and shown props of those pictures.
#include "veklib/platform/Paths.h"
#include "veklib/platform/ResourceManager.h"
#include "veklib/vekProp.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

inline std::string BenchProgramFolder(const char* argv0)
{
    if (const char* folder = std::getenv("ZELBO_PROGRAM_DIR"))
        return folder;
    std::error_code error;
    const std::filesystem::path self = std::filesystem::canonical(argv0 ? argv0 : ".", error);
    return error ? ".." : self.parent_path().parent_path().string();
}

class ProgramPacks {
public:
    explicit ProgramPacks(const std::string& folder)
    {
        SetProgramFolder(folder.c_str());
        for (const char* place : {".\\resource", ".\\"}) {
            ResourceManager::AddResourceFolder(place);
            ResourceManager::AddPrfFolder(place);
        }
        ResourceManager::AddPrfName("Zelbo Card Games 5.prf");
    }
    ~ProgramPacks()
    {
        ResourceManager::ClearPrfNames();
        ResourceManager::ClearPrfFolders();
        ResourceManager::ClearResourceFolders();
        SetProgramFolder(nullptr);
    }
    ProgramPacks(const ProgramPacks&) = delete;
    ProgramPacks& operator=(const ProgramPacks&) = delete;
};

// A prop of the picture at that place and cel, shown and kept in the list.
inline vekProp* AddBenchView(std::vector<std::unique_ptr<vekProp>>& views, i32 view, i32 x, i32 y, i32 priority,
                             i32 cel)
{
    auto* prop = new vekProp;
    prop->InitView(view, x, y, priority, -1);
    prop->SetCel(cel);
    prop->Show();
    views.emplace_back(prop);
    return prop;
}
