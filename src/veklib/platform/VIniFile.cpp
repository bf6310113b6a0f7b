#include "veklib/platform/VIniFile.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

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

// The value of key read into a buffer of the given size (terminator included), the default
// passed as text.
template <typename T>
std::array<char, 64> ReadText(VIniFile& ini, const char* key, const char* format, T defaultValue,
                              i32 size)
{
    char def[64];
    std::array<char, 64> buf{};
    std::snprintf(def, sizeof def, format, defaultValue);
    ini.GetString(key, def, buf.data(), size);
    return buf;
}

template <typename T>
void WriteText(VIniFile& ini, const char* key, const char* format, T value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    ini.WriteString(key, text);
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
        m_szFileName[0] = 0;
        m_szSection[0] = 0;
        return false;
    }
    return true;
}

void VIniFile::SetSection(const char* name)
{
    if (!CopyName(m_szSection, kSectionSize, name))
        m_szSection[0] = 0;
}

i32 VIniFile::GetInt(const char* key, i32 defaultValue)
{
    return std::atoi(ReadText(*this, key, "%d", defaultValue, 31).data());
}

bool VIniFile::GetBool(const char* key, bool defaultValue)
{
    return GetInt(key, defaultValue ? 1 : 0) != 0;
}

void VIniFile::WriteInt(const char* key, i32 value) { WriteText(*this, key, "%d", value); }

void VIniFile::WriteBool(const char* key, bool value) { WriteInt(key, value ? 1 : 0); }

i32 VIniFile::GetLong(const char* key, i32 defaultValue)
{
    // 12 bytes, one more than the 11 once used, so that -2147483648 reads back whole.
    return static_cast<i32>(std::atol(ReadText(*this, key, "%d", defaultValue, 12).data()));
}

void VIniFile::WriteLong(const char* key, i32 value) { WriteInt(key, value); }

i16 VIniFile::GetShort(const char* key, i16 defaultValue)
{
    unsigned text = static_cast<u16>(defaultValue);
    return static_cast<i16>(std::atoi(ReadText(*this, key, "%u", text, 6).data()));
}

void VIniFile::WriteShort(const char* key, i16 value)
{
    WriteText(*this, key, "%u", static_cast<unsigned>(static_cast<u16>(value)));
}

i8 VIniFile::GetChar(const char* key, i8 defaultValue)
{
    unsigned text = static_cast<u8>(defaultValue);
    return static_cast<i8>(std::atoi(ReadText(*this, key, "%u", text, 6).data()));
}

void VIniFile::WriteChar(const char* key, i8 value)
{
    WriteText(*this, key, "%d", static_cast<int>(value));
}

float VIniFile::GetFloat(const char* key, float defaultValue)
{
    double text = defaultValue;
    return static_cast<float>(std::atof(ReadText(*this, key, "%f", text, 64).data()));
}

void VIniFile::WriteFloat(const char* key, float value)
{
    WriteText(*this, key, "%f", static_cast<double>(value));
}
