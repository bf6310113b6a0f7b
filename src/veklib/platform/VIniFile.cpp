/*
 * Turns the text values of a settings file into typed numbers and back. Readers print their
 * default as text, fetch the value through GetString and parse it strictly, so a missing key
 * simply parses the default again and a malformed one falls back to it. Writers format into a
 * small buffer and go through WriteString. The class also keeps the file and section names, and
 * remembers failed writes so that they are logged and reported once.
 */
#include "veklib/platform/VIniFile.h"

#include "base/DebugOutput.h"

#include <array>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Null counts as an empty name. The terminator must fit too, so a size of 257 takes 256 characters
// at most; on refusal the destination is left as it was.
bool CopyName(char* destination, int size, const char* source)
{
    if (!source)
        source = "";
    size_t length = std::strlen(source);
    if (length >= static_cast<size_t>(size))
        return false;
    std::memcpy(destination, source, length + 1);
    return true;
}

// The value of key, or the default passed as text.
template <typename T>
std::array<char, 64> ReadText(VIniFile& ini, const char* key, const char* format, T defaultValue)
{
    char def[64];
    std::array<char, 64> buf{};
    std::snprintf(def, sizeof def, format, defaultValue);
    ini.GetString(key, def, buf.data(), static_cast<i32>(buf.size()));
    return buf;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The whole text as a whole number within [low, high] (blanks around it aside); false for
// anything else, so that "12abc", "yes" or a number out of range never pass as one.
bool ParseWhole(const char* text, i64 low, i64 high, i64* value)
{
    while (IsBlank(*text))
        ++text;
    char* end = nullptr;
    // strtoll sets errno on overflow but never clears it, so an old error would otherwise reject a
    // good number.
    errno = 0;
    const long long parsed = std::strtoll(text, &end, 10);
    // No digits at all, as in an empty value, leaves end at the start.
    if (end == text || errno != 0)
        return false;
    while (IsBlank(*end))
        ++end;
    if (*end != 0 || parsed < low || parsed > high)
        return false;
    *value = parsed;
    return true;
}

// The same for a finite decimal number.
bool ParseReal(const char* text, double low, double high, double* value)
{
    while (IsBlank(*text))
        ++text;
    char* end = nullptr;
    errno = 0;
    const double parsed = std::strtod(text, &end);
    if (end == text || errno != 0)
        return false;
    while (IsBlank(*end))
        ++end;
    // strtod accepts "inf" and "nan" without an error, and a NaN would slip through both range
    // comparisons, hence the separate finite test.
    if (*end != 0 || !std::isfinite(parsed) || parsed < low || parsed > high)
        return false;
    *value = parsed;
    return true;
}

// A value that fills the whole buffer may have been cut, so it is no number either.
bool IsWhole(const std::array<char, 64>& text) { return std::strlen(text.data()) < text.size() - 1; }

template <typename T>
T ReadWhole(VIniFile& ini, const char* key, T defaultValue, i64 low, i64 high)
{
    // The default is returned as it is when parsing fails, so it may lie outside the range, for
    // instance as a marker for "not set".
    const auto text = ReadText(ini, key, "%lld", static_cast<long long>(defaultValue));
    i64 value = 0;
    return IsWhole(text) && ParseWhole(text.data(), low, high, &value) ? static_cast<T>(value) : defaultValue;
}

// The format must match the type of value, since snprintf cannot check it here.
template <typename T>
bool WriteText(VIniFile& ini, const char* key, const char* format, T value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return ini.WriteString(key, text);
}

}  // namespace

VIniFile::VIniFile()
{
    m_szFileName[0] = 0;
    m_szSection[0] = 0;
}

bool VIniFile::Open(const char* fileName, const char* section)
{
    if (!CopyName(m_szFileName, kFileNameSize, fileName) ||
        !CopyName(m_szSection, kSectionSize, section)) {
        // Both names are emptied, so that a new file name is never paired with the section of an
        // earlier one.
        m_szFileName[0] = 0;
        m_szSection[0] = 0;
        return false;
    }
    return true;
}

// A name that is too long leaves the section empty rather than keeping the previous one, so later
// calls cannot work on the wrong section.
void VIniFile::SetSection(const char* name)
{
    if (!CopyName(m_szSection, kSectionSize, name))
        m_szSection[0] = 0;
}

i32 VIniFile::GetInt(const char* key, i32 defaultValue)
{
    return GetInt(key, defaultValue, INT32_MIN, INT32_MAX);
}

// A value out of range is not clamped: with a range of 0 to 100, a stored 120 answers the default,
// not 100.
i32 VIniFile::GetInt(const char* key, i32 defaultValue, i32 low, i32 high)
{
    return ReadWhole<i32>(*this, key, defaultValue, low, high);
}

bool VIniFile::GetBool(const char* key, bool defaultValue)
{
    // Text such as "yes" is no number and so answers the default, while 2 is true.
    return GetInt(key, defaultValue ? 1 : 0) != 0;
}

bool VIniFile::WriteInt(const char* key, i32 value) { return WriteText(*this, key, "%d", value); }

bool VIniFile::WriteBool(const char* key, bool value) { return WriteInt(key, value ? 1 : 0); }

i32 VIniFile::GetLong(const char* key, i32 defaultValue)
{
    return ReadWhole<i32>(*this, key, defaultValue, INT32_MIN, INT32_MAX);
}

bool VIniFile::WriteLong(const char* key, i32 value) { return WriteInt(key, value); }

// Written as the unsigned 16-bit value; the signed form reads too.
i16 VIniFile::GetShort(const char* key, i16 defaultValue)
{
    // The range spans both forms. A stored "-5" and a stored "65531" both become 65531 as u16, and
    // the cast below turns that into -5.
    const u16 value = ReadWhole<u16>(*this, key, static_cast<u16>(defaultValue), INT16_MIN, UINT16_MAX);
    return static_cast<i16>(value);
}

bool VIniFile::WriteShort(const char* key, i16 value)
{
    // The inner cast to u16 prevents sign extension: -5 is written as 65531, not as 4294967291.
    return WriteText(*this, key, "%u", static_cast<unsigned>(static_cast<u16>(value)));
}

// Written as the signed 8-bit value; the unsigned form reads too.
i8 VIniFile::GetChar(const char* key, i8 defaultValue)
{
    const u8 value = ReadWhole<u8>(*this, key, static_cast<u8>(defaultValue), INT8_MIN, UINT8_MAX);
    return static_cast<i8>(value);
}

bool VIniFile::WriteChar(const char* key, i8 value)
{
    return WriteText(*this, key, "%d", static_cast<int>(value));
}

float VIniFile::GetFloat(const char* key, float defaultValue)
{
    // The limits keep the cast to float in range, so a stored "1e39" answers the default.
    return static_cast<float>(GetDouble(key, defaultValue, -FLT_MAX, FLT_MAX));
}

double VIniFile::GetDouble(const char* key, double defaultValue, double low, double high)
{
    // Seventeen significant digits are enough for the default to read back as exactly the same
    // double.
    const auto text = ReadText(*this, key, "%.17g", defaultValue);
    double value = 0;
    return IsWhole(text) && ParseReal(text.data(), low, high, &value) ? value : defaultValue;
}

bool VIniFile::WriteFloat(const char* key, float value)
{
    // Even the largest float fits the 64-byte buffer: 39 digits, a sign, a point and six decimals.
    return WriteText(*this, key, "%f", static_cast<double>(value));
}

bool VIniFile::NoteWrite(bool written)
{
    // Tested before the flag is updated below, which is what limits the log to the first failure.
    // A later successful write does not clear the flag.
    if (!written && !m_bWriteFailed)
        DebugPrintf("The settings file %s could not be written; changed settings are not kept.\n", m_szFileName);
    m_bWriteFailed = m_bWriteFailed || !written;
    return written;
}

bool VIniFile::TakeWriteFailureToReport()
{
    if (!m_bWriteFailed || m_bFailureReported)
        return false;
    m_bFailureReported = true;
    return true;
}
