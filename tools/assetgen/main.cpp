// The asset builder: draws the program's pictures from the manifests under assets/, encodes them
// with the program's own TEX builder and writes the packs into the program folder, with
// strings.txt and the settings template. A pack is made again only when its inputs changed, and
// replaced only when its bytes differ.
//
//   assetgen --assets DIR --out PROGRAM_FOLDER [--cache DIR] [--png DIR] [--force] [--jobs N]
//            [--sources FILE...]
// The sources are the code that decides what the pictures look like (the builder's and the TEX
// encoder's); a change to them makes every pack again. The resources are made by a pool of
// workers, one for each of the machine's cores unless --jobs says how many.
#include "Canvas.h"
#include "Manifest.h"
#include "MovieArt.h"
#include "PackBuilder.h"
#include "Style.h"
#include "WorkerPool.h"

#include <cstdio>
#include <cstdlib>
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
    unsigned jobs = MachineCores();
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
        if (arg == "--jobs" && i + 1 < argc) {
            const int jobs = std::atoi(argv[++i]);
            if (jobs < 1)
                return false;
            options->jobs = static_cast<unsigned>(jobs);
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

// One resource's bytes as its pack holds them, and with a PNG folder its cels for looking at.
bool MakeResource(const ResourceSpec& spec, const Style& style, const std::string& pngFolder, std::string* product,
                  std::string* error)
{
    std::vector<u8> bytes;
    Rendered rendered;
    if (!BuildResource(spec, style, &bytes, &rendered, error))
        return false;
    for (size_t cel = 0; !pngFolder.empty() && cel < rendered.cels.size(); ++cel)
        WriteReviewPng(bytes, static_cast<i32>(cel),
                       pngFolder + "/" + std::to_string(spec.number) + "." + std::to_string(cel) + ".png");
    product->assign(bytes.begin(), bytes.end());
    return true;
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
                   "                [--jobs N] [--sources FILE...]\n",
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

    // Every resource of every pack to be made, and the intro movie, as jobs of one pool.
    struct StalePack {
        const std::string& name;
        const PackSpec& pack;
        std::string inputs;
    };
    WorkerPool pool;
    const std::string strings = options.assets + "/strings.txt";
    std::vector<StalePack> stale;
    for (const auto& [name, pack] : packs) {
        std::string inputs = PackInputsHash(pack, style, builderHash), stamp;
        if (!options.force && options.png.empty() && ReadFile(options.cache + "/" + name + ".inputs", &stamp) &&
            stamp == inputs && std::filesystem::exists(options.out + "/" + name)) {
            std::printf("assetgen: %s is up to date\n", name.c_str());
            continue;
        }
        stale.push_back({name, pack, std::move(inputs)});
        for (const ResourceSpec& spec : pack.resources)
            pool.Add([&spec, &style, &options](std::string* product, std::string* jobError) {
                return MakeResource(spec, style, options.png, product, jobError);
            });
    }
    pool.Add([&](std::string*, std::string* jobError) {
        return WriteIntroMovie(style, builderHash, strings, options.out, options.cache, options.force, jobError);
    });
    std::vector<std::string> products;
    const bool built = pool.Run(options.jobs, options.cache + "/jobs", &products, &error);
    // The packs in order, as far as every resource of theirs was made.
    size_t at = 0;
    for (const StalePack& made : stale) {
        if (products.size() - at < made.pack.resources.size())
            return Fail(error);
        std::vector<std::vector<u8>> resources;
        for (size_t i = 0; i < made.pack.resources.size(); ++i, ++at)
            resources.emplace_back(products[at].begin(), products[at].end());
        bool changed = false;
        if (!WritePack(made.pack, resources, options.out + "/" + made.name, &changed, &error))
            return Fail(error);
        std::ofstream(options.cache + "/" + made.name + ".inputs", std::ios::binary) << made.inputs;
        std::printf("assetgen: %s %s (%zu resources)\n", made.name.c_str(), changed ? "written" : "unchanged",
                    made.pack.resources.size());
    }
    if (!built)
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
