#include "veklib/platform/VIniFile.h"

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
    char def[32];
    char buf[31];
    std::snprintf(def, sizeof def, "%d", defaultValue);
    GetString(key, def, buf, sizeof buf);
    return std::atoi(buf);
}

bool VIniFile::GetBool(const char* key, bool defaultValue)
{
    return GetInt(key, defaultValue ? 1 : 0) != 0;
}

void VIniFile::WriteInt(const char* key, i32 value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%d", value);
    WriteString(key, text);
}

void VIniFile::WriteBool(const char* key, bool value) { WriteInt(key, value ? 1 : 0); }

i32 VIniFile::GetLong(const char* key, i32 defaultValue)
{
    // 12 bytes, one more than the 11 once used, so that -2147483648 reads back whole.
    char def[32];
    char buf[12];
    std::snprintf(def, sizeof def, "%d", defaultValue);
    GetString(key, def, buf, sizeof buf);
    return static_cast<i32>(std::atol(buf));
}

void VIniFile::WriteLong(const char* key, i32 value) { WriteInt(key, value); }

i16 VIniFile::GetShort(const char* key, i16 defaultValue)
{
    char def[16];
    char buf[6];
    std::snprintf(def, sizeof def, "%u", static_cast<unsigned>(static_cast<u16>(defaultValue)));
    GetString(key, def, buf, sizeof buf);
    return static_cast<i16>(std::atoi(buf));
}

void VIniFile::WriteShort(const char* key, i16 value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(static_cast<u16>(value)));
    WriteString(key, text);
}

i8 VIniFile::GetChar(const char* key, i8 defaultValue)
{
    char def[16];
    char buf[6];
    std::snprintf(def, sizeof def, "%u", static_cast<unsigned>(static_cast<u8>(defaultValue)));
    GetString(key, def, buf, sizeof buf);
    return static_cast<i8>(std::atoi(buf));
}

void VIniFile::WriteChar(const char* key, i8 value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
    WriteString(key, text);
}

float VIniFile::GetFloat(const char* key, float defaultValue)
{
    char def[64];
    char buf[64];
    std::snprintf(def, sizeof def, "%f", static_cast<double>(defaultValue));
    GetString(key, def, buf, sizeof buf);
    return static_cast<float>(std::atof(buf));
}

void VIniFile::WriteFloat(const char* key, float value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
    WriteString(key, text);
}
