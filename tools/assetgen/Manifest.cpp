/*
 * Reads the text manifests of a folder into packs of resource specs, keyed by pack name.
 * LoadManifests gathers the files, has ReadManifest add each to the same map, and then sorts every
 * pack and looks for duplicates. The first failure ends the load with a message, and the map may
 * by then be partly filled. Option values stay text until a generator asks for them through Option
 * or Number.
 */
#include "Manifest.h"

#include "veklib/platform/ResourceType.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

// Splits on blanks, keeping "quoted values" whole (without their quotes).
bool SplitWords(const std::string& line, std::vector<std::string>* words)
{
    std::string word;
    bool quoted = false, inWord = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            // A quote alone starts a word, so "" yields an empty one. Quotes may also open inside
            // a word: title="Two words" becomes a single word.
            inWord = true;
        } else if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
            if (inWord)
                words->push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words->push_back(word);
    return !quoted;
}

// Accepts 1 to 4294967295 in plain digits. The test of the first character rejects the blanks and
// signs that strtoull would skip; text too large comes back as the highest value and fails the
// upper limit.
bool ParseNumber(const std::string& text, u32* number)
{
    char* end = nullptr;
    unsigned long long value = std::strtoull(text.c_str(), &end, 10);
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0])) || *end || value == 0 ||
        value > 0xFFFFFFFFull)
        return false;
    *number = static_cast<u32>(value);
    return true;
}

bool ParseSize(const std::string& text, i32* width, i32* height)
{
    // Splits at the first x, so 640x480 gives 640 and 480, while 10x20x30 fails on the rest
    // "20x30". Each side may be at most 4096.
    size_t x = text.find('x');
    if (x == std::string::npos)
        return false;
    u32 w = 0, h = 0;
    if (!ParseNumber(text.substr(0, x), &w) || !ParseNumber(text.substr(x + 1), &h) || w > 4096 || h > 4096)
        return false;
    *width = static_cast<i32>(w);
    *height = static_cast<i32>(h);
    return true;
}

bool ReadManifest(const std::filesystem::path& path, std::map<std::string, PackSpec>* packs, std::string* error)
{
    std::ifstream in(path);
    std::string line, pack;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string where = path.filename().string() + ":" + std::to_string(number);
        std::vector<std::string> words;
        if (!SplitWords(line, &words)) {
            *error = where + ": a quote is not closed";
            return false;
        }
        if (words.empty() || words[0][0] == '#')
            continue;
        if (words[0] == "pack") {
            // The name comes from the raw line, not from the words, so it may contain blanks;
            // those at its ends are cut.
            size_t at = line.find("pack") + 4;
            pack = line.substr(line.find_first_not_of(" \t", at));
            pack.erase(pack.find_last_not_of(" \t\r") + 1);
            (*packs)[pack].name = pack;
            // A pack named again, even in another file, goes on collecting into the same entry.
            // The current name is local to one file, so each file needs its own pack line.
            continue;
        }
        ResourceSpec spec;
        spec.where = where;
        spec.line = line;
        // The count is tested first, as the later tests read words up to index 3.
        if (words.size() < 4 || !ParseNumber(words[0], &spec.number) || !PackResourceType(words[1].c_str(), &spec.type) ||
            !ParseSize(words[3], &spec.width, &spec.height)) {
            *error = where + ": expected NUMBER TYPE GENERATOR WIDTHxHEIGHT [key=value ...]";
            return false;
        }
        if (pack.empty()) {
            *error = where + ": no \"pack\" line before the first resource";
            return false;
        }
        spec.generator = words[2];
        for (size_t i = 4; i < words.size(); ++i) {
            // Only the first equals sign divides, so a value may contain more of them. A key given
            // twice keeps its last value.
            size_t equals = words[i].find('=');
            if (equals == std::string::npos || equals == 0) {
                *error = where + ": expected key=value, not \"" + words[i] + "\"";
                return false;
            }
            spec.options[words[i].substr(0, equals)] = words[i].substr(equals + 1);
        }
        (*packs)[pack].resources.push_back(spec);
    }
    return true;
}

}  // namespace

std::string ResourceSpec::Option(const std::string& key, const std::string& fallback) const
{
    auto found = options.find(key);
    return found == options.end() ? fallback : found->second;
}

double ResourceSpec::Number(const std::string& key, double fallback) const
{
    std::string text = Option(key);
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // Text that is not a number to its end, such as 12px, gives the fallback without an error.
    return text.empty() || *end ? fallback : value;
}

bool LoadManifests(const std::string& folder, std::map<std::string, PackSpec>* packs, std::string* error)
{
    std::vector<std::filesystem::path> files;
    std::error_code failure;
    for (const auto& entry : std::filesystem::directory_iterator(folder, failure))
        if (entry.is_regular_file() && entry.path().extension() == ".txt")
            files.push_back(entry.path());
    // A folder that cannot be opened gives an empty loop, so the failure shows only here.
    if (failure) {
        *error = "cannot read the manifest folder " + folder;
        return false;
    }
    // A fixed order, so that the packs' inputs hash the same on every machine.
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
        if (!ReadManifest(file, packs, error))
            return false;
    for (auto& [name, pack] : *packs) {
        std::sort(pack.resources.begin(), pack.resources.end(), [](const ResourceSpec& a, const ResourceSpec& b) {
            return a.number != b.number ? a.number < b.number : a.type < b.type;
        });
        // Sorting has put equal number and type side by side, so comparing neighbours finds every
        // duplicate. One number with two types is allowed.
        for (size_t i = 1; i < pack.resources.size(); ++i)
            if (pack.resources[i].number == pack.resources[i - 1].number &&
                pack.resources[i].type == pack.resources[i - 1].type) {
                *error = pack.resources[i].where + ": the same resource as " + pack.resources[i - 1].where;
                return false;
            }
    }
    return true;
}
