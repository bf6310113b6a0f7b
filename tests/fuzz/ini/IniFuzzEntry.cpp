// Settings files and the in-pack ini on arbitrary bytes: every typed reader answers within its
// type and range, and a value written to a settings file reads back as written.
#include "support/FuzzSupport.h"
#include "veklib/platform/IniFile.h"
#include "veklib/platform/ResourceIniFile.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

const char* const kSections[] = {"Settings", "TORSO", ""};
const char* const kKeys[] = {"Sound", "1", ""};

void ReadEverything(VIniFile& ini)
{
    for (const char* key : kKeys) {
        // Without a section or key the buffer is left as it was.
        char buffer[32] = "";
        const i32 n = ini.GetString(key, "default", buffer, sizeof buffer);
        FuzzCheck(n >= 0 && n < static_cast<i32>(sizeof buffer) && std::strlen(buffer) == static_cast<size_t>(n));
        const i32 bounded = ini.GetInt(key, 5, -10, 10);
        FuzzCheck(bounded >= -10 && bounded <= 10);
        const double real = ini.GetDouble(key, 1.5, 0.1, 10.0);
        FuzzCheck(std::isfinite(real) && real >= 0.1 && real <= 10.0);
        ini.GetInt(key, 0);
        ini.GetBool(key, true);
        ini.GetShort(key, -3);
        ini.GetChar(key, -1);
        ini.GetLong(key, 7);
        ini.GetFloat(key, 0.5f);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = WriteScratchFile("settings.ini", data, size);
    for (const char* section : kSections) {
        IniFile ini(path.c_str(), section);
        ReadEverything(ini);
    }
    IniFile settings(path.c_str(), "Settings");
    if (settings.WriteString("FuzzKey", "a value")) {
        char buffer[32];
        settings.GetString("FuzzKey", "", buffer, sizeof buffer);
        FuzzCheck(std::strcmp(buffer, "a value") == 0);
    }

    ResourceIniFile packed(std::vector<char>(data, data + size));
    for (const char* section : kSections) {
        packed.SetSection(section);
        ReadEverything(packed);
    }
    return 0;
}
