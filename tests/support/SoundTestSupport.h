#pragma once
// What the sound tests share: RIFF WAVE bytes made to order, and an application with a clock set
// by hand and settings held in memory.
#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <strings.h>
#include <utility>
#include <vector>

#include "base/Types.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VIniFile.h"
#include "veklib/platform/null/NullTimer.h"

namespace soundtest {

using Bytes = std::vector<u8>;

inline void Put16(Bytes& b, u32 v)
{
    b.push_back(static_cast<u8>(v));
    b.push_back(static_cast<u8>(v >> 8));
}
inline void Put32(Bytes& b, u32 v)
{
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
inline void PutTag(Bytes& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }
inline void PutChunk(Bytes& b, const char* tag, const Bytes& body)
{
    PutTag(b, tag);
    Put32(b, static_cast<u32>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    if (body.size() & 1)
        b.push_back(0);
}
inline Bytes Fmt(u16 channels, u32 rate, u16 bits)
{
    Bytes f;
    const u16 align = static_cast<u16>(channels * bits / 8);
    Put16(f, 1);
    Put16(f, channels);
    Put32(f, rate);
    Put32(f, rate * align);
    Put16(f, align);
    Put16(f, bits);
    return f;
}
// A RIFF WAVE of the given chunks, in order.
inline Bytes Riff(const std::vector<std::pair<const char*, Bytes>>& chunks)
{
    Bytes form;
    PutTag(form, "WAVE");
    for (const auto& [tag, body] : chunks)
        PutChunk(form, tag, body);
    Bytes out;
    PutChunk(out, "RIFF", form);
    return out;
}
inline Bytes Wave(u16 channels, u32 rate, u16 bits, const Bytes& data)
{
    return Riff({{"fmt ", Fmt(channels, rate, bits)}, {"data", data}});
}
// frames of a loud 16-bit mono square wave.
inline Bytes LoudMono16(u32 frames)
{
    Bytes data;
    for (u32 i = 0; i < frames; ++i)
        Put16(data, (i / 25) % 2 ? 0x6000u : 0xA000u);
    return data;
}

// Settings in memory; keys match regardless of case.
class MemoryIniFile : public VIniFile {
public:
    i32 GetString(const char* key, const char* defaultValue, char* buffer, i32 size) override
    {
        const std::string value = Find(key) ? *Find(key) : std::string(defaultValue ? defaultValue : "");
        const i32 n = std::min<i32>(static_cast<i32>(value.size()), size - 1);
        value.copy(buffer, static_cast<size_t>(n));
        buffer[n] = 0;
        return n;
    }
    bool WriteString(const char* key, const char* value) override
    {
        m_values[Lower(key)] = value;
        return true;
    }

private:
    static std::string Lower(std::string s)
    {
        for (char& c : s)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    }
    const std::string* Find(const char* key) const
    {
        auto it = m_values.find(Lower(key));
        return it == m_values.end() ? nullptr : &it->second;
    }
    std::map<std::string, std::string> m_values;
};

// Installed as `application` for its lifetime; owns its clock and settings.
class SoundTestApplication : public VApplication {
public:
    SoundTestApplication()
    {
        m_poTimer = &timer;
        m_poSettingsFile = &settings;
        application = this;
    }
    ~SoundTestApplication() override
    {
        application = nullptr;
        m_poTimer = nullptr;
        m_poSettingsFile = nullptr;
    }
    // Sets the clock to the first millisecond of a tick.
    void SetTick(u32 tick) { timer.SetMilliseconds((tick * 50 + 2) / 3); }
    void AdvanceTicks(u32 ticks) { SetTick(Tick() + ticks); }
    u32 Tick() { return timer.GetTicks(); }

    NullTimer timer;
    MemoryIniFile settings;
};

}  // namespace soundtest
