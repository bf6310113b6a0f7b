/*
 * Looks up one text value in the application's ini file through a fixed local buffer and returns
 * it as a string.
 */
#include "card/PresetKey.h"

#include "veklib/platform/VApplication.h"
#include "veklib/platform/VIniFile.h"

namespace {

constexpr int kPresetTextSize = 256;

} // namespace

std::string ReadPresetKey(const char* key)
{
    VIniFile* ini = application ? application->GetIniFile() : nullptr;
    if (!ini)
        return {};
    char text[kPresetTextSize] = "";
    ini->GetString(key, "", text, sizeof text);
    return text;
}
