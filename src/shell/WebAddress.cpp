/*
 * Checks that an address is a web address, appends the install's id after a "#" and hands the
 * result to OpenDocument, whose answer is the caller's answer.
 */
#include "shell/WebAddress.h"
#include "base/DebugOutput.h"
#include "veklib/platform/IniFile.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/Paths.h"

#include <string>

#include <strings.h>

namespace {

bool IsHttpAddress(const char* address)
{
    return strncasecmp(address, "http://", 7) == 0 || strncasecmp(address, "https://", 8) == 0;
}

}  // namespace

bool OpenUrlWithProductId(const char* address)
{
    if (!address || !*address)
        return false;
    if (!IsHttpAddress(address)) {
        DebugPrintf("Web address ignored: %.300s\n", address);
        return false;
    }
    constexpr size_t kAddressSize = 4096;
    std::string composed = address;
    composed += '#';

    IniFile info((GetProgramFolder() + "tolmar.inf").c_str(), "Ident");
    char id[100];
    if (info.GetString("SubProductID", "", id, sizeof id) == 0)
        info.GetString("ProductID", "", id, sizeof id);
    composed += *id ? id : "2000";
    // Keeps at most 4095 characters, which with the terminator fill kAddressSize; the cut falls on
    // the id first.
    if (composed.size() >= kAddressSize)
        composed.resize(kAddressSize - 1);
    return OpenDocument(composed.c_str());
}
