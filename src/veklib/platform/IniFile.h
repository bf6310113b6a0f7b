#pragma once
#include "veklib/platform/VIniFile.h"

// A settings file on disk, read and written the way Windows private-profile files are:
// sections and keys match regardless of case, the first match wins, and a write changes only
// the value it replaces (or adds one line, or a section at the end), keeping every other byte.
// A write goes to a temporary file in the same folder, is flushed and then renamed over the old
// file, so a crash never leaves half a settings file. The file name is a path in the system's
// form (backslashes allowed); a relative one lies in the user's folder.
class IniFile : public VIniFile {
public:
    IniFile() = default;
    IniFile(const char* fileName, const char* section);

    i32 GetString(const char* key, const char* defaultValue, char* buffer, i32 size) override;
    // False when nothing could be written (no name, an unreadable file, a full disk); the old
    // file is then unchanged.
    bool WriteString(const char* key, const char* value) override;
};

// The user's settings file of that name: the program folder's template is copied to the user's
// folder, through the atomic writer, when the user has none, an empty one or a damaged one (no
// such section, or bytes that are no text; that one is kept as "<name>.damaged"). A copy that
// cannot be written is logged and answered false; the program then runs on its defaults.
bool EnsureSettingsFile(const char* fileName, const char* section);
