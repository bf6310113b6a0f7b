/*
 * Keeps the path of the one face folder in a static buffer and does the reading, writing, listing
 * and deleting of face files in it. SetFaceFolder, usually by way of ReadFaceMakerPath, must fill
 * that buffer first; while it is empty, lookups give an empty path and the other operations fail.
 * Reads go through FindFaceFilePath, which tolerates a difference in letter case, while writes and
 * deletes take the name exactly as given.
 */
#include "shell/FaceFiles.h"

#include "veklib/platform/AtomicFile.h"
#include "base/DebugOutput.h"
#include "base/MessageTexts.h"
#include "veklib/platform/Paths.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VIniFile.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

char faceFolder[FACE_FOLDER_SIZE] = "";

std::string Join(const char* name) { return std::string(faceFolder) + "/" + name; }

bool IsRegularFile(const std::string& path, i64* size)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    if (size)
        *size = static_cast<i64>(st.st_size);
    return true;
}

bool HasFaceExtension(const char* name)
{
    const size_t n = std::strlen(name);
    // A bare ".fac" is refused, since at least one character must stand before the extension.
    return n > 4 && ::strcasecmp(name + n - 4, ".fac") == 0;
}

}  // namespace

void SetFaceFolder(const char* folder)
{
    std::string path = ResolveWritePath(folder ? folder : "");
    // Stops at one character so that the root folder "/" survives; "/a//" becomes "/a".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    // A path that does not fit is dropped whole, because a shortened one could name another
    // folder. The buffer holds 259 characters and the zero.
    if (path.size() >= sizeof faceFolder) {
        DebugPrintf("The face folder %s is too long; faces are not available.\n", path.c_str());
        path.clear();
    }
    std::snprintf(faceFolder, sizeof faceFolder, "%s", path.c_str());
}

const char* GetFaceFolder() { return faceFolder; }

void ReadFaceMakerPath(VIniFile* settings)
{
    char folder[256] = "";
    std::snprintf(folder, sizeof folder, "%s", GetText(FACE_FOLDER_TEXT));
    char setting[256] = "";
    if (!settings && application)
        settings = application->GetIniFile();
    if (settings)
        settings->GetString("FaceMakerPath", "", setting, 255);
    if (setting[0])
        std::snprintf(folder, sizeof folder, "%s", setting);
    SetFaceFolder(folder);
}

bool IsValidFaceFileName(const char* name)
{
    if (!name || !name[0] || std::strlen(name) >= FACE_NAME_SIZE)
        return false;
    return !std::strchr(name, '/') && !std::strchr(name, '\\') && !std::strstr(name, "..");
}

std::string FindFaceFilePath(const char* name)
{
    if (!IsValidFaceFileName(name) || !faceFolder[0])
        return std::string();
    // The exact name wins; only without it is the folder scanned, and the first match in directory
    // order is taken. With no match the exact path is still returned, so a non-empty answer does
    // not prove that a file exists.
    std::string exact = Join(name);
    if (IsRegularFile(exact, nullptr))
        return exact;
    if (DIR* dir = ::opendir(faceFolder)) {
        while (const dirent* entry = ::readdir(dir)) {
            if (::strcasecmp(entry->d_name, name) == 0 && IsRegularFile(Join(entry->d_name), nullptr)) {
                exact = Join(entry->d_name);
                break;
            }
        }
        ::closedir(dir);
    }
    return exact;
}

bool FaceFileExists(const char* name)
{
    const std::string path = FindFaceFilePath(name);
    return !path.empty() && ::access(path.c_str(), R_OK) == 0;
}

bool ReadFaceFile(const char* name, FaceData& face)
{
    const std::string path = FindFaceFilePath(name);
    if (path.empty())
        return false;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    // One byte more than a record: a longer file then yields 77 bytes and is refused just like a
    // short one.
    u8 bytes[FACE_DATA_SIZE + 1];
    const size_t got = std::fread(bytes, 1, sizeof bytes, file);
    std::fclose(file);
    if (got != FACE_DATA_SIZE) {
        DebugPrintf("Face file %s is damaged (not %d bytes) and is not used.\n", name, FACE_DATA_SIZE);
        return false;
    }
    LoadFaceData(bytes, face);
    return true;
}

bool WriteFaceFile(const char* name, const FaceData& face)
{
    if (!IsValidFaceFileName(name) || !faceFolder[0])
        return false;
    u8 bytes[FACE_DATA_SIZE];
    StoreFaceData(face, bytes);
    return AtomicFileWriter::WriteWhole(Join(name), bytes, sizeof bytes);
}

bool DeleteFaceFile(const char* name)
{
    // Exactly this name: another file that differs only in case is another face here.
    if (!IsValidFaceFileName(name) || !faceFolder[0])
        return false;
    return ::unlink(Join(name).c_str()) == 0;
}

bool ListFaceFolder(std::vector<FaceFolderEntry>& entries)
{
    entries.clear();
    if (!faceFolder[0])
        return false;
    DIR* dir = ::opendir(faceFolder);
    if (!dir)
        return false;
    bool found = false;
    while (const dirent* entry = ::readdir(dir)) {
        FaceFolderEntry item;
        // IsRegularFile also fills in item.size, which lets callers tell damaged files by their
        // length.
        if (!HasFaceExtension(entry->d_name) || !IsRegularFile(Join(entry->d_name), &item.size))
            continue;
        found = true;
        item.name = entry->d_name;
        entries.push_back(item);
    }
    ::closedir(dir);
    return found;
}
