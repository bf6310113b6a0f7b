#pragma once
#include "base/Types.h"

#include <map>
#include <string>
#include <vector>

// One numbered resource as a manifest line describes it:
//   NUMBER TYPE GENERATOR WIDTHxHEIGHT [key=value ...]
// A value with blanks is written in double quotes.
struct ResourceSpec {
    u32 number = 0;
    u32 type = 0;
    std::string generator;
    i32 width = 0;
    i32 height = 0;
    std::map<std::string, std::string> options;
    std::string where;  // file:line, for messages
    std::string line;   // the line as written, for the pack's input hash

    std::string Option(const std::string& key, const std::string& fallback = "") const;
    double Number(const std::string& key, double fallback) const;
};

// The resources of one pack, sorted by number, then type: the order the pack writer needs.
struct PackSpec {
    std::string name;
    std::vector<ResourceSpec> resources;
};

// Reads every *.txt manifest of the folder. Each manifest names its pack with a line
// "pack FILE NAME" before its resources; several manifests may feed one pack.
bool LoadManifests(const std::string& folder, std::map<std::string, PackSpec>* packs, std::string* error);
