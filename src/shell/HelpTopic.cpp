/*
 * Turns a topic number into the path of a help page and has it opened, with a message box when
 * that fails. ShowHelpTopic takes its path from GetHelpTopicPath, while TellOpenerFailure shows a
 * similar box with a text of its own.
 */
#include "shell/HelpTopic.h"
#include "base/MessageBox.h"
#include "base/MessageTexts.h"
#include "shell/Startup.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/Paths.h"
#include "veklib/vekShell.h"

#include <cstdio>
#include <string>

namespace {

constexpr i32 kHelpNotOpenedText = 500340;
constexpr i32 kOpenerFailedText = 500341;
constexpr i32 kProductTitleText = 3100001;

}  // namespace

void GetHelpTopicPath(i32 topicId, char* path, i32 size)
{
    std::string help = helpFilePath;
    size_t slash = help.rfind('/');
    // With "help/index.html" as the help file, topic 7 gives "help/7.html"; a help file without a
    // slash gives just "7.html".
    std::string page = (slash == std::string::npos ? std::string() : help.substr(0, slash + 1)) +
                       std::to_string(topicId) + ".html";
    // A path longer than the buffer is cut but still ends in a zero byte.
    std::snprintf(path, static_cast<size_t>(size), "%s", FileExists(page.c_str()) ? page.c_str() : help.c_str());
}

void ShowHelpTopic(i32 topicId)
{
    char path[kStartupPathSize];
    GetHelpTopicPath(topicId, path, sizeof path);
    if (OpenDocument(path))
        return;
    // The whole path, so that the player can find the page by hand.
    const std::string full = ResolveReadPath(path);
    char message[kStartupPathSize + 512];
    FormatTextWithStrings(message, sizeof message, GetText(kHelpNotOpenedText), full.c_str());
    ShowMessageBox(message, GetText(kProductTitleText), MB_OK);
}

void TellOpenerFailure(const char* argument)
{
    char message[kStartupPathSize + 512];
    FormatTextWithStrings(message, sizeof message, GetText(kOpenerFailedText), argument);
    ShowMessageBox(message, GetText(kProductTitleText), MB_OK);
}
