// The asset builder: draws the program's pictures from the manifests under assets/, encodes them
// with the program's own TEX builder and writes the packs into the program folder, with
// strings.txt and the settings template. A pack is made again only when its inputs changed, and
// replaced only when its bytes differ.
//
//   assetgen --assets DIR --out PROGRAM_FOLDER [--cache DIR] [--png DIR] [--force]
//            [--sources FILE...]
// The sources are the code that decides what the pictures look like (the builder's and the TEX
// encoder's); a change to them makes every pack again.
#include "Canvas.h"
#include "Manifest.h"
#include "MovieArt.h"
#include "PackBuilder.h"
#include "Style.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Options {
    std::string assets, out, cache, png;
    std::vector<std::string> sources;
    bool force = false;
};

bool ParseOptions(int argc, char** argv, Options* options)
{
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](std::string* into) {
            if (i + 1 >= argc)
                return false;
            *into = argv[++i];
            return true;
        };
        if ((arg == "--assets" && value(&options->assets)) || (arg == "--out" && value(&options->out)) ||
            (arg == "--cache" && value(&options->cache)) || (arg == "--png" && value(&options->png)))
            continue;
        if (arg == "--force") {
            options->force = true;
            continue;
        }
        if (arg == "--sources") {
            while (i + 1 < argc && std::strncmp(argv[i + 1], "--", 2) != 0)
                options->sources.push_back(argv[++i]);
            continue;
        }
        return false;
    }
    if (options->cache.empty())
        options->cache = options->out + "/assetgen-cache";
    return !options->assets.empty() && !options->out.empty();
}

// The settings file's name is the product's text 3100004.
std::string SettingsFileName(const std::string& stringsPath)
{
    std::ifstream in(stringsPath);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string name, number, text;
        if (words >> name >> number && number == "3100004" && words >> text)
            return text;
    }
    return "";
}

int Fail(const std::string& message)
{
    std::fprintf(stderr, "assetgen: %s\n", message.c_str());
    ReleaseFonts();
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, &options)) {
        std::fputs("usage: assetgen --assets DIR --out PROGRAM_FOLDER [--cache DIR] [--png DIR] [--force]\n"
                   "                [--sources FILE...]\n",
                   stderr);
        return 2;
    }
    std::error_code failure;
    std::filesystem::create_directories(options.out, failure);
    std::filesystem::create_directories(options.cache, failure);
    if (!options.png.empty())
        std::filesystem::create_directories(options.png, failure);

    std::string error;
    Style style;
    if (!style.Load(options.assets + "/style.ini", &error))
        return Fail(error);
    std::map<std::string, PackSpec> packs;
    if (!LoadManifests(options.assets + "/manifests", &packs, &error))
        return Fail(error);
    std::string builder;
    for (const std::string& source : options.sources) {
        std::string text;
        if (!ReadFile(source, &text))
            return Fail("cannot read " + source);
        builder += source + "\n" + text;
    }
    const std::string builderHash = HashBytes(builder);

    for (const auto& [name, pack] : packs) {
        const std::string path = options.out + "/" + name;
        const std::string stampPath = options.cache + "/" + name + ".inputs";
        const std::string inputs = PackInputsHash(pack, style, builderHash);
        std::string stamp;
        if (!options.force && options.png.empty() && ReadFile(stampPath, &stamp) && stamp == inputs &&
            std::filesystem::exists(path)) {
            std::printf("assetgen: %s is up to date\n", name.c_str());
            continue;
        }
        std::vector<std::vector<u8>> resources;
        for (const ResourceSpec& spec : pack.resources) {
            Rendered rendered;
            resources.emplace_back();
            if (!BuildResource(spec, style, &resources.back(), &rendered, &error))
                return Fail(error);
            for (size_t cel = 0; !options.png.empty() && cel < rendered.cels.size(); ++cel)
                WriteReviewPng(resources.back(), static_cast<i32>(cel),
                               options.png + "/" + std::to_string(spec.number) + "." + std::to_string(cel) + ".png");
        }
        bool changed = false;
        if (!WritePack(pack, resources, path, &changed, &error))
            return Fail(error);
        std::ofstream(stampPath, std::ios::binary) << inputs;
        std::printf("assetgen: %s %s (%zu resources)\n", name.c_str(), changed ? "written" : "unchanged",
                    pack.resources.size());
    }

    const std::string strings = options.assets + "/strings.txt";
    if (!WriteIntroMovie(style, builderHash, strings, options.out, options.cache, options.force, &error))
        return Fail(error);
    bool changed = false;
    if (!CopyIfDifferent(strings, options.out + "/strings.txt", &changed))
        return Fail("cannot copy " + strings);
    const std::string settingsName = SettingsFileName(strings);
    if (settingsName.empty() || settingsName.find('/') != std::string::npos)
        return Fail("text 3100004 (the settings file's name) is missing from " + strings);
    if (!CopyIfDifferent(options.assets + "/settings.ini", options.out + "/" + settingsName, &changed))
        return Fail("cannot copy the settings template " + options.assets + "/settings.ini");
    ReleaseFonts();
    return 0;
}
