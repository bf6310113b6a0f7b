#pragma once
#include "veklib/platform/Object.h"
#include "base/Types.h"

// A settings file: key/value pairs in named sections, read and written as text. The typed
// readers and writers are all built on GetString and WriteString.
class VIniFile : public Object {
public:
    // Linux paths run longer than the 255 bytes a Windows path needed.
    static constexpr int kFileNameSize = 4096;
    static constexpr int kSectionSize = 257;

    VIniFile();
    ~VIniFile() override = default;

    // Copies both names. A name that does not fit is refused (false) rather than cut, so that a
    // cut path can never be written to.
    virtual bool Open(const char* fileName, const char* section);
    // Copies the value of key, or the default, into buffer (at most size - 1 characters, always
    // terminated); answers the number of characters copied.
    virtual i32 GetString(const char* key, const char* defaultValue, char* buffer, i32 size) = 0;
    virtual bool WriteString(const char* key, const char* value) = 0;
    virtual void SetSection(const char* name);

    // Numbers are read strictly: the whole value must be one (blanks around it aside), of the
    // reader's type and within the range the setting allows, else the default answers.
    i32 GetInt(const char* key, i32 defaultValue);
    i32 GetInt(const char* key, i32 defaultValue, i32 low, i32 high);
    // Any whole number: non-zero is true.
    bool GetBool(const char* key, bool defaultValue);
    // Every writer answers whether the value was written.
    bool WriteInt(const char* key, i32 value);
    bool WriteBool(const char* key, bool value);
    i32 GetLong(const char* key, i32 defaultValue);
    bool WriteLong(const char* key, i32 value);
    i16 GetShort(const char* key, i16 defaultValue);
    bool WriteShort(const char* key, i16 value);
    i8 GetChar(const char* key, i8 defaultValue);
    bool WriteChar(const char* key, i8 value);
    float GetFloat(const char* key, float defaultValue);
    bool WriteFloat(const char* key, float value);
    // A finite number within [low, high].
    double GetDouble(const char* key, double defaultValue, double low, double high);

    const char* GetFileName() const { return m_szFileName; }
    // A failed write is logged once, at the first; this answers true once after it, for the one
    // message that tells the player.
    bool TakeWriteFailureToReport();
    const char* GetSection() const { return m_szSection; }

protected:
    char m_szFileName[kFileNameSize];
    char m_szSection[kSectionSize];

    // Notes a write's outcome and answers it.
    bool NoteWrite(bool written);

private:
    bool m_bWriteFailed = false;
    bool m_bFailureReported = false;
};
