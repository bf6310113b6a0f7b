/*
 * Answers ini lookups from text held in memory. GetString finds the section through SeekSection
 * and the key through ReadKey, both of which walk the text with NextLine, and falls back to the
 * default when either fails. The place after a found header is kept between calls, so Open and
 * SetSection must drop it when the section changes. Section and key names are compared without
 * regard to case.
 */
#include "veklib/platform/ResourceIniFile.h"
#include "base/Assert.h"

#include <cctype>
#include <cstring>
#include <strings.h>

namespace {

constexpr const char* kSource = "card\\veklib\\platform\\resourceinifile";

bool IsBreak(char c) { return c == '\r' || c == '\n'; }

const char* Find(const char* begin, const char* end, char c)
{
    return static_cast<const char*>(std::memchr(begin, c, static_cast<size_t>(end - begin)));
}

bool SameText(const char* a, size_t aLength, const char* b)
{
    size_t bLength = std::strlen(b);
    return aLength == bLength && strncasecmp(a, b, aLength) == 0;
}

// The caller reads a C text: a damaged value ends at a zero byte.
i32 CopyCut(char* buffer, i32 size, const char* text, size_t length)
{
    length = strnlen(text, length);
    // One byte is kept for the zero, so size must be at least 1: "hello" into 4 bytes gives "hel"
    // and the answer 3.
    size_t n = length < static_cast<size_t>(size - 1) ? length : static_cast<size_t>(size - 1);
    std::memcpy(buffer, text, n);
    buffer[n] = 0;
    return static_cast<i32>(n);
}

}  // namespace

ResourceIniFile::ResourceIniFile(const void* data, size_t size)
    : m_pData(static_cast<const char*>(data)), m_nSize(data ? size : 0)
{
    m_pReadPosition = m_pData;
}

ResourceIniFile::ResourceIniFile(std::vector<char> bytes) : m_oBytes(std::move(bytes))
{
    // The pointers come from the member, after the move, because the parameter no longer holds the
    // text.
    m_pData = m_oBytes.data();
    m_nSize = m_oBytes.size();
    m_pReadPosition = m_pData;
}

bool ResourceIniFile::Open(const char* fileName, const char* section)
{
    // Compared before the base call, which may replace m_szSection.
    if (!section || strcasecmp(section, m_szSection) != 0)
        m_pSectionPosition = nullptr;
    return VIniFile::Open(fileName, section);
}

void ResourceIniFile::SetSection(const char* name)
{
    if (!name || strcasecmp(name, m_szSection) != 0)
        m_pSectionPosition = nullptr;
    VIniFile::SetSection(name);
    m_szFileName[0] = 0;
}

bool ResourceIniFile::NextLine(const char** pos, const char** begin, const char** end) const
{
    const char* dataEnd = m_pData + m_nSize;
    const char* p = *pos;
    // Breaks are skipped as a run, so CR LF and empty lines vanish; only a line of spaces or tabs
    // comes out with begin equal to end.
    while (p < dataEnd && IsBreak(*p))
        ++p;
    if (p >= dataEnd)
        return false;
    while (p < dataEnd && (*p == ' ' || *p == '\t'))
        ++p;
    *begin = p;
    while (p < dataEnd && !IsBreak(*p))
        ++p;
    *end = p;
    *pos = p;
    return true;
}

bool ResourceIniFile::SeekSection(const char* name)
{
    // The name is not checked against the kept position, which is valid only because a change of
    // section clears it.
    if (m_pSectionPosition) {
        m_pReadPosition = m_pSectionPosition;
        return true;
    }
    const char* pos = m_pData;
    const char *begin, *end;
    while (NextLine(&pos, &begin, &end)) {
        if (begin == end)
            return false;
        if (*begin != '[')
            continue;
        const char* close = Find(begin, end, ']');
        if (close && SameText(begin + 1, static_cast<size_t>(close - begin - 1), name)) {
            const char* dataEnd = m_pData + m_nSize;
            while (pos < dataEnd && IsBreak(*pos))
                ++pos;
            m_pSectionPosition = m_pReadPosition = pos;
            return true;
        }
    }
    return false;
}

bool ResourceIniFile::ReadKey(const char* key, char* buffer, i32 size, i32* copied)
{
    // Searching from a copy leaves the read position at the section's start, so keys can be asked
    // for in any order. Of duplicate keys the first wins.
    const char* pos = m_pReadPosition;
    const char *begin, *end;
    while (NextLine(&pos, &begin, &end)) {
        if (begin == end || *begin == '[')
            return false;
        if (*begin == ';')
            continue;
        const char* eq = Find(begin, end, '=');
        if (!eq)
            continue;
        // For "Width = 640" the blank before the sign is cut from the key and the one after it
        // from the value, giving "Width" and "640".
        const char* keyEnd = eq;
        while (keyEnd > begin && (keyEnd[-1] == ' ' || keyEnd[-1] == '\t'))
            --keyEnd;
        if (!SameText(begin, static_cast<size_t>(keyEnd - begin), key))
            continue;
        const char* value = eq + 1;
        while (value < end && (*value == ' ' || *value == '\t'))
            ++value;
        *copied = CopyCut(buffer, size, value, static_cast<size_t>(end - value));
        return true;
    }
    return false;
}

i32 ResourceIniFile::GetString(const char* key, const char* defaultValue, char* buffer, i32 size)
{
    // Bad arguments leave the buffer untouched, without even the default.
    if (!m_szSection[0] || !key || !buffer || size <= 0)
        return 0;
    i32 copied = 0;
    if (IsLoaded() && SeekSection(m_szSection) && ReadKey(key, buffer, size, &copied))
        return copied;
    const char* def = defaultValue ? defaultValue : "";
    return CopyCut(buffer, size, def, std::strlen(def));
}

bool ResourceIniFile::WriteString(const char*, const char*)
{
    Assert("false", kSource, __LINE__);
    return false;
}
