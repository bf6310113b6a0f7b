#pragma once
#include "veklib/platform/VIniFile.h"

#include <vector>

// Ini text held in memory (an "INI " resource); read only. A blank line ends the search for a
// section or a key, values keep their trailing blanks, and the position after the section's
// header is remembered so that later reads in the same section start there.
class ResourceIniFile : public VIniFile {
public:
    // Reads text that the caller keeps alive for the life of this object.
    ResourceIniFile(const void* data, size_t size);
    // Takes the bytes over.
    explicit ResourceIniFile(std::vector<char> bytes);

    bool IsLoaded() const { return m_pData && m_nSize > 0; }

    bool Open(const char* fileName, const char* section) override;
    void SetSection(const char* name) override;
    i32 GetString(const char* key, const char* defaultValue, char* buffer, i32 size) override;
    bool WriteString(const char* key, const char* value) override;

private:
    bool SeekSection(const char* name);
    bool ReadKey(const char* key, char* buffer, i32 size, i32* copied);
    // The next line from *pos: [begin, end) without the leading blanks; false at the data end.
    bool NextLine(const char** pos, const char** begin, const char** end) const;

    std::vector<char> m_oBytes;  // owned text, when given
    const char* m_pData = nullptr;
    size_t m_nSize = 0;
    const char* m_pReadPosition = nullptr;
    const char* m_pSectionPosition = nullptr;
};
