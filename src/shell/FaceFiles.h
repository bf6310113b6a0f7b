#pragma once
// The face folder and the face files in it. Every name handed in is checked: a face file name is
// a plain file name (no folder part, no ".."), short enough for the player record.
#include "shell/FaceData.h"
#include "base/Types.h"

#include <string>
#include <vector>

constexpr i32 FACE_FOLDER_SIZE = 260;
constexpr i32 FACE_NAME_SIZE = 28;  // with the terminating zero
constexpr i32 FACE_FOLDER_TEXT = 500090;

// The folder: message text 500090, replaced by the setting "FaceMakerPath" when that is not
// empty. A relative folder lies in the user's folder. Run once at start-up; settings: the file to
// read the setting from, null for the application's.
class VIniFile;
void ReadFaceMakerPath(VIniFile* settings = nullptr);
// Native form, without a trailing separator.
const char* GetFaceFolder();
void SetFaceFolder(const char* folder);

bool IsValidFaceFileName(const char* name);
// The file's path; empty for a refused name. When no file has exactly this name, a file whose
// name differs only in letter case stands in for it, as the original file system behaved.
std::string FindFaceFilePath(const char* name);
bool FaceFileExists(const char* name);
// False, leaving face as it was, when the name is refused, the file cannot be read or it is not
// exactly FACE_DATA_SIZE bytes long.
bool ReadFaceFile(const char* name, FaceData& face);
// Through a temporary file renamed over the old one; false when any step fails.
bool WriteFaceFile(const char* name, const FaceData& face);
// Exactly the named file, never a case variant. Callers ignore failures; the answer says
// whether a file went.
bool DeleteFaceFile(const char* name);

struct FaceFolderEntry {
    std::string name;
    i64 size = 0;
};
// The folder's "*.fac" files (the extension in any case) in the directory's own order; false
// when there is none or the folder cannot be read.
bool ListFaceFolder(std::vector<FaceFolderEntry>& entries);
