/*
 * Builds the lists of face pieces from an ini text and answers questions about them by feature,
 * index and number. InitFaceMaker comes first, as it sets the face folder and registers the packs;
 * the constructor then reads each list through OpenSection, which prefers an ini resource to the
 * loose file. The resource found is remembered for the whole run, so later sections come from the
 * same source. Clothes hang on their torso's entry, and ListOf hides that difference from the
 * public lookups.
 */
#include "shell/FMResourceManager.h"

#include "veklib/platform/AtomicFile.h"
#include "base/DebugOutput.h"
#include "shell/FaceFiles.h"
#include "base/RandomNumbers.h"
#include "veklib/platform/IniFile.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/Resource.h"
#include "veklib/platform/ResourceIniFile.h"
#include "veklib/platform/ResourceManager.h"
#include "veklib/platform/VApplication.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <sys/stat.h>

namespace {

constexpr u32 kIniType = MakeResourceType('I', 'N', 'I', ' ');
constexpr i32 kFirstPack = 1000000;
constexpr i32 kLastPack = 1000009;
constexpr i32 kValueSize = 256;
// A range names at most this many keys: a damaged "1-2000000000" must not read for ever.
constexpr i32 kMaxRangeKeys = 1000;

// The INI resource found this run; the copy in the face folder is written once, when it is found.
i32 rememberedIni = 0;
// Needed beside rememberedIni because 0 is both its starting value and a valid resource number.
bool iniFound = false;

// Indexed by feature, so the order must match the feature constants.
const char* const kSectionNames[NUM_FACIAL_FEATURES] = {"TORSO", "CLOTHING", "HEAD", "LEYE", "REYE", "HAIR",
                                                        "NOSE", "MOUTH", "LBROW", "RBROW", "FACIALHAIR", "GLASSES"};

// Gives -1 for a missing path or anything but a regular file. No resource has that size, so
// OpenSection then writes its copy.
i64 FileSize(const char* path)
{
    struct stat st;
    return ::stat(path, &st) == 0 && S_ISREG(st.st_mode) ? static_cast<i64>(st.st_size) : -1;
}

// A whole key number of 1 or more, the entire text; false for anything else.
bool ParseKey(const char* text, size_t length, i32* key)
{
    // Nine digits at most keep the sum below within an i32: 999999999 fits, while ten digits could
    // overflow.
    if (length == 0 || length > 9)
        return false;
    i32 value = 0;
    for (size_t i = 0; i < length; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
        value = value * 10 + (text[i] - '0');
    }
    if (value < 1)
        return false;
    *key = value;
    return true;
}

// The first word of a torso's value as a key number, 0 when it is none.
i32 TorsoNumber(const char* value)
{
    size_t length = 0;
    while (value[length] && !std::isspace(static_cast<unsigned char>(value[length])))
        ++length;
    i32 number = 0;
    return ParseKey(value, length, &number) ? number : 0;
}

// The caller sets range only after storing a '-', so memchr finds one. "3-5" adds 3, 4 and 5;
// "3-5-7" adds nothing, because "5-7" after the first dash is not a number.
void AddToken(const char* token, size_t length, bool range, std::vector<i32>& keys)
{
    if (length == 0)
        return;
    if (!range) {
        i32 key = 0;
        if (ParseKey(token, length, &key))
            keys.push_back(key);
        return;
    }
    const char* dash = static_cast<const char*>(std::memchr(token, '-', length));
    i32 first = 0, last = 0;
    if (!ParseKey(token, static_cast<size_t>(dash - token), &first) ||
        !ParseKey(dash + 1, length - static_cast<size_t>(dash - token) - 1, &last) || last < first)
        return;
    // "1-5000" is cut to 1 to 1000, exactly kMaxRangeKeys keys.
    if (last - first >= kMaxRangeKeys)
        last = first + kMaxRangeKeys - 1;
    for (i32 k = first; k <= last; ++k)
        keys.push_back(k);
}

// The section of the face ini: the remembered INI resource, else the first one of 0, 1000009 ..
// 1000001 that has data, else the file in the face folder.
std::unique_ptr<VIniFile> OpenSection(const char* iniPath, const char* section)
{
    ResourceManager* manager = application ? application->GetResourceManager() : nullptr;
    i32 n = rememberedIni;
    for (;;) {
        // Ends the search: n runs from 0 to 1000009 and down to 1000001, and on reaching 1000000
        // the loose file is used. A remembered resource that no longer has data lets the search go
        // on from its number.
        if (n >= 1 && n <= kFirstPack)
            break;
        Resource* resource = manager ? manager->GetResource(kIniType, static_cast<u32>(n)) : nullptr;
        if (resource && resource->GetData() && resource->GetSize() > 0) {
            const char* data = static_cast<const char*>(resource->GetData());
            // Copied because the resource is released on the next line while the returned ini
            // object lives on.
            std::vector<char> bytes(data, data + resource->GetSize());
            manager->ReleaseResource(resource);
            if (!iniFound) {
                iniFound = true;
                rememberedIni = n;
                // Only the sizes are compared, so a loose file of the same length is left alone
                // even if its text differs. An empty iniPath means there is nowhere to write.
                if (iniPath[0] && FileSize(iniPath) != static_cast<i64>(bytes.size()) && EnsureFaceFolder()) {
                    // A copy that cannot be written is not needed to go on.
                    if (!AtomicFileWriter::WriteWhole(iniPath, bytes.data(), bytes.size()))
                        DebugPrintf("The face maker's list could not be copied to %s.\n", iniPath);
                }
            }
            auto ini = std::make_unique<ResourceIniFile>(std::move(bytes));
            ini->SetSection(section);
            return ini;
        }
        if (resource)
            manager->ReleaseResource(resource);
        n = n == 0 ? kLastPack : n - 1;
    }
    return std::make_unique<IniFile>(iniPath, section);
}

}  // namespace

// The list owns its entries. Deleting a torso entry also destroys its clothing list, which frees
// its own entries in the same way.
ResNumberList::~ResNumberList()
{
    for (i32 i = 0; i < Size(); ++i)
        delete At(i);
    Release();
}

ResNumber* ResNumberList::Entry(i32 index) const { return static_cast<ResNumber*>(At(index)); }

std::vector<i32> ParseClothingReferences(const char* value)
{
    std::vector<i32> keys;
    if (!value)
        return keys;
    const char* p = value;
    // Steps over the torso's number, which TorsoNumber reads separately. From "12 3-5 8" the loop
    // sees "3-5 8" and returns 3, 4, 5 and 8.
    while (std::isdigit(static_cast<unsigned char>(*p)))
        ++p;
    if (*p)
        ++p;  // the one separator after the torso's number
    char token[FMResourceManager::kMaxTokenLength + 1];
    size_t length = 0;
    bool range = false, tooLong = false;
    for (;; ++p) {
        const char c = *p;
        // The end of the text counts as a separator, so the last token is added before the loop
        // ends.
        if (c == 0 || std::isspace(static_cast<unsigned char>(c))) {
            if (!tooLong)
                AddToken(token, length, range, keys);
            length = 0;
            range = tooLong = false;
            if (c == 0)
                break;
            continue;
        }
        // The 49th character condemns the whole token; the rest is skipped up to the next white
        // space, and the flag is then cleared for the next token.
        if (length >= static_cast<size_t>(FMResourceManager::kMaxTokenLength)) {
            tooLong = true;
            continue;
        }
        if (c == '-')
            range = true;
        token[length++] = c;
    }
    return keys;
}

FMResourceManager::FMResourceManager()
{
    // "/facemaker.ini" takes 14 characters and the terminator one more, so a folder of 245
    // characters just fits in the 260 and one of 246 is refused.
    std::snprintf(iniPath, sizeof iniPath, "%s%s%s", GetFaceFolder(), "/", "facemaker.ini");
    // A face folder too long for the path leaves no file to read.
    if (std::strlen(GetFaceFolder()) + 14 >= sizeof iniPath || !GetFaceFolder()[0])
        iniPath[0] = 0;
    // Clothes are read along with the torsos, so the loop starts at HEAD and CLOTHING gets no call
    // of its own.
    ReadList(kSectionNames[TORSO], lists[TORSO], true);
    for (i32 f = HEAD; f < NUM_FACIAL_FEATURES; ++f)
        ReadList(kSectionNames[f], lists[f], false);
}

void FMResourceManager::ReadList(const char* section, ResNumberList& list, bool torso)
{
    std::unique_ptr<VIniFile> ini = OpenSection(iniPath, section);
    for (i32 k = 1; k <= kMaxPieces; ++k) {
        char key[16];
        std::snprintf(key, sizeof key, "%d", k);
        char value[kValueSize] = "";
        if (torso)
            ini->GetString(key, "", value, kValueSize);
        // A torso's value is its piece's number, then its clothes; any other is the number alone.
        const i32 number = torso ? TorsoNumber(value) : ini->GetInt(key, 0, 0, INT32_MAX);
        // Keys must run from 1 without a gap: with keys 1, 2 and 4 the list ends after two
        // entries. A torso value that does not start with a valid number ends it too.
        if (number == 0)
            break;
        auto* entry = new ResNumber(number);
        list.AddToEnd(entry);
        if (!torso)
            continue;
        const std::vector<i32> references = ParseClothingReferences(value);
        if (references.empty())
            continue;
        // If the first call found a resource, this one starts at it and writes no second copy.
        std::unique_ptr<VIniFile> clothing = OpenSection(iniPath, kSectionNames[CLOTHING]);
        for (i32 ref : references) {
            if (entry->clothing.Size() >= kMaxPieces)
                break;
            char refKey[16];
            std::snprintf(refKey, sizeof refKey, "%d", ref);
            const i32 piece = clothing->GetInt(refKey, 0, 0, INT32_MAX);
            // A reference to a missing piece is passed over and, unlike a gap in the main list,
            // does not end the reading. Only pieces really added count towards the limit.
            if (piece != 0)
                entry->clothing.AddToEnd(new ResNumber(piece));
        }
    }
}

bool FMResourceManager::HasResources() const
{
    for (const ResNumberList& list : lists)
        if (list.Size() > 0)
            return true;
    return false;
}

const ResNumberList* FMResourceManager::ListOf(i32 feature, i32 torso) const
{
    if (feature < 0 || feature >= NUM_FACIAL_FEATURES)
        return nullptr;
    // For clothes, torso is the torso's piece number, not its position, and the first entry with
    // that number wins. An unknown torso gives null, which the callers turn into a count of 0 or
    // an index or number of -1.
    if (feature != CLOTHING)
        return &lists[feature];
    for (i32 i = 0; i < lists[TORSO].Size(); ++i)
        if (lists[TORSO].Entry(i)->number == torso)
            return &lists[TORSO].Entry(i)->clothing;
    return nullptr;
}

i32 FMResourceManager::GetResource(i32 feature, i32 index, i32 torso) const
{
    const ResNumberList* list = ListOf(feature, torso);
    if (!list || index < 0 || index >= list->Size())
        return -1;
    return list->Entry(index)->number;
}

i32 FMResourceManager::GetResourceCount(i32 feature, i32 torso) const
{
    const ResNumberList* list = ListOf(feature, torso);
    return list ? list->Size() : 0;
}

i32 FMResourceManager::GetRandomIndex(i32 feature, i32 torso) const
{
    // An empty list still yields index 0, for which GetResource returns -1.
    return RandomBelow(GetResourceCount(feature, torso));
}

i32 FMResourceManager::FindResourceIndex(i32 feature, i32 number, i32 torso) const
{
    const ResNumberList* list = ListOf(feature, torso);
    if (!list)
        return -1;
    for (i32 i = 0; i < list->Size(); ++i)
        if (list->Entry(i)->number == number)
            return i;
    return -1;
}

void InitFaceMaker(VIniFile* settings)
{
    // Must come first, since the path below is built from the folder it sets.
    ReadFaceMakerPath(settings);
    char path[FACE_FOLDER_SIZE + 16];
    std::snprintf(path, sizeof path, "%s%s%s", GetFaceFolder(), "/", "facemaker.ini");
    if (GetFaceFolder()[0]) {
        // Opened only to test that the file can be read. The pack names are registered below even
        // when it cannot.
        if (std::FILE* file = std::fopen(path, "rb")) {
            std::fclose(file);
            ResourceManager::AddPrfFolder(GetFaceFolder());
        }
    }
    for (i32 n = kFirstPack; n <= kLastPack; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "%d.prf", n);
        ResourceManager::AddPrfName(name);
    }
}

bool EnsureFaceFolder()
{
    const char* folder = GetFaceFolder();
    if (!folder[0])
        return false;
    struct stat st;
    if (::stat(folder, &st) == 0)
        return S_ISDIR(st.st_mode);
    // EEXIST covers a folder that appeared between the stat and this call.
    return ::mkdir(folder, 0700) == 0 || errno == EEXIST;
}

// Both are reset together, so the next search starts at 0 again and may write the copy once more.
void ResetFaceMakerIniResource()
{
    rememberedIni = 0;
    iniFound = false;
}

// A result of 0 can mean resource 0 or that none has been found.
i32 GetFaceMakerIniResource() { return rememberedIni; }
