#include "shell/Startup.h"
#include "shell/HelpTopic.h"
#include "shell/FMResourceManager.h"
#include "shell/Shell.h"
#include "shell/StartupData.h"
#include "base/DebugOutput.h"
#include "base/MemoryAllocator.h"
#include "base/MessageTexts.h"
#include "base/MessageBox.h"
#include "veklib/platform/AtomicFile.h"
#include "veklib/platform/EngineGlobals.h"
#include "veklib/platform/IniFile.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/Paths.h"
#include "veklib/platform/QuitSignal.h"
#include "veklib/platform/SystemProbes.h"
#include "veklib/ShellLink.h"
#include "veklib/platform/VApplication.h"
#include "veklib/vekShell.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Room for a long program folder in a message that names a file.
constexpr i32 kMessageSize = 1024;
constexpr i32 kProductTitleText = 3100001;
constexpr u64 kMiB = 1024u * 1024u;

// Texts of the machine check.
constexpr i32 kSoundWarningText = 500199;
constexpr i32 kAlreadyRunningText = 500342;
constexpr i32 kSmallDisplayText = 500200;
constexpr i32 kColorDepthText = 500201;
constexpr i32 kDataNotFoundText = 500202;
constexpr i32 kWarningCaptionText = 500204;
constexpr i32 kGoOnQuestionText = 500205;

Shell* shellObject = nullptr;
// The last machine check ended the program for want of its data (not by the user's No).
bool checkWasFatal = false;

void CopyPath(char* destination, const std::string& source)
{
    std::snprintf(destination, kStartupPathSize, "%s", source.c_str());
}

bool CanRead(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    std::fclose(file);
    return true;
}

// The texts hold the product title for their "%s" (the data text twice).
void FormatWithTitle(char* buffer, i32 textNumber, const char* title)
{
    FormatTextWithStrings(buffer, kMessageSize, GetText(textNumber), title, title);
}

}  // namespace

i64 ResourceBudgetFor(u64 totalBytes)
{
    const u64 floor = 8 * kMiB;
    u64 budget = totalBytes > 4 * kMiB ? totalBytes - 4 * kMiB : 0;
    return static_cast<i64>(budget < floor ? floor : budget);
}

bool IsLowMemoryFor(u64 totalBytes) { return totalBytes < 15 * kMiB; }

// The display the program shows on, fit for a file name: ":0.0" and ":0" are one display.
std::string SingleInstanceLock::DisplayName()
{
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    std::string display = x && *x ? x : wayland && *wayland ? wayland : "";
    const size_t colon = display.rfind(':');
    const size_t dot = display.rfind('.');
    if (colon != std::string::npos && dot != std::string::npos && dot > colon)
        display.resize(dot);
    for (char& c : display)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != ':' && c != '-' && c != '_')
            c = '_';
    return display.empty() ? "nodisplay" : display;
}

void SingleInstanceLock::LockPath(const char* name, char* path, i32 size)
{
    const std::string display = DisplayName();
    const char* folder = std::getenv("XDG_RUNTIME_DIR");
    if (folder && *folder)
        std::snprintf(path, static_cast<size_t>(size), "%s/%s.%s.lock", folder, name, display.c_str());
    else  // a folder every user shares: the user's number keeps the lock the user's own
        std::snprintf(path, static_cast<size_t>(size), "/tmp/%s.%u.%s.lock", name, static_cast<unsigned>(::geteuid()),
                      display.c_str());
}

bool SingleInstanceLock::Acquire(const char* name)
{
    Release();
    char path[kStartupPathSize];
    LockPath(name, path, sizeof path);
    // Never through a link another user may have planted in a shared folder.
    int fd = ::open(path, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        DebugPrintf("Single-instance lock %s could not be made: %s\n", path, std::strerror(errno));
        return true;
    }
    // Another user's file of that name is not this user's lock.
    struct stat st;
    if (::fstat(fd, &st) != 0 || st.st_uid != ::geteuid()) {
        DebugPrintf("Single-instance lock %s belongs to another user\n", path);
        ::close(fd);
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return false;
        DebugPrintf("Single-instance lock %s could not be taken: %s\n", path, std::strerror(error));
        return true;
    }
    m_fd = fd;
    return true;
}

void SingleInstanceLock::Release()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

i32 QuitAfterTicksFromEnvironment()
{
    const char* value = std::getenv("ZELBO_QUIT_AFTER_TICKS");
    if (!value || !*value)
        return 0;
    char* end = nullptr;
    errno = 0;
    long ticks = std::strtol(value, &end, 10);
    if (errno != 0 || *end != 0 || ticks <= 0 || ticks > 0x7FFFFFFF)
        return 0;
    return static_cast<i32>(ticks);
}

void OnApplicationCreated() {}
void OnShellCreated() {}
void OnResourcesRegistered() {}
void OnApplicationInitialized() {}
void OnShellInitialized() {}
void OnRunFinished() {}
void OnApplicationShutdown() {}

int InitProgramPaths()
{
    char path[kStartupPathSize];
    ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) {
        programPath[0] = 0;
        programFolder[0] = 0;
        return 2;
    }
    path[n] = 0;
    CopyPath(programPath, path);
    CopyPath(programFolder, GetProgramFolder());
    return 0;
}

void FindHelpFilePath()
{
    const char* name = shellObject ? shellObject->GetWinHelpFileName() : "";
    std::string inFolder = std::string(programFolder) + name;
    CopyPath(helpFilePath, CanRead(inFolder) ? inFolder : std::string(name));
}

int CheckSoundCard()
{
    // Sound output never blocks its caller here, so there is nothing to warn about.
    soundOutputBits = static_cast<u8>(systemProbes.soundOutputBits ? systemProbes.soundOutputBits() : 0);
    return 0;
}

int CheckDisplay()
{
    i32 width = 0, height = 0, bits = 0;
    if (!systemProbes.desktop || !systemProbes.desktop(&width, &height, &bits)) {
        // No desktop to ask (a headless run): nothing to warn about.
        displayColorBits = 32;
        return 0;
    }
    displayColorBits = static_cast<u8>(bits);
    return width < 640 || height < 480 ? 2 : 0;
}

int CheckMemory()
{
    u64 total = GetTotalMemory();
    resourceMemoryLimit = ResourceBudgetFor(total);
    lowMemory = IsLowMemoryFor(total);
    return 0;
}

int FindMediaDrive(bool forceSearch)
{
    (void)forceSearch;
    // The program folder is the full installation: it stands where the data disc stood.
    const char* pack = shellObject ? shellObject->GetPrfName() : "";
    if (CanRead(std::string(programFolder) + pack)) {
        mediaDriveLetter = kProgramFolderDrive;
        dataInProgramFolder = false;
        return 0;
    }
    mediaDriveLetter = 0;
    return 3;
}

bool SystemCheck()
{
    checkWasFatal = false;
    const char* title = GetText(kProductTitleText);
    char message[kMessageSize] = "";
    int status = InitProgramPaths();
    FindHelpFilePath();
    if (CheckSoundCard() == 2) {
        std::snprintf(message, sizeof message, "%s", GetText(kSoundWarningText));
        status = 2;
    }
    if (CheckDisplay() == 2) {
        FormatWithTitle(message, kSmallDisplayText, title);
        status = 2;
    }
    if (displayColorBits < 16) {
        FormatWithTitle(message, kColorDepthText, title);
        status = 2;
    }
    CheckMemory();
    {
        // The user's settings (the application copies the template there on the first start;
        // before that, the defaults answer).
        IniFile settings(shellObject->GetIniFileName(), "Settings");
        mediaDriveLetter = static_cast<char>(settings.GetInt("CDDrive", 0, 0, 255));
        bool forceSearch = settings.GetBool("ForceCDSearch", false);
        if (FindMediaDrive(forceSearch) != 0) {
            // The text names the product, then the pack that is missing.
            const std::string pack = std::string(programFolder) + shellObject->GetPrfName();
            FormatTextWithStrings(message, kMessageSize, GetText(kDataNotFoundText), title, pack.c_str());
            status = 3;
        }
    }
    if (status == 0)
        return true;
    if (status == 2) {
        char caption[kMessageSize];
        FormatWithTitle(caption, kWarningCaptionText, title);
        std::strncat(message, GetText(kGoOnQuestionText), sizeof message - std::strlen(message) - 1);
        return ShowMessageBox(message, caption, MB_YESNO) == IDYES;
    }
    checkWasFatal = true;
    ShowMessageBox(message, title, MB_OK);
    return false;
}

bool InitApplication(ApplicationFactory makeApplication, ShellFactory makeShell)
{
    if (!LoadStrings())
        return false;
    if (!CheckStartupTexts()) {
        FreeStrings();
        return false;
    }
    InitEngineGlobals();
    application = makeApplication();
    OnApplicationCreated();
    shellObject = makeShell();
    OnShellCreated();
    shellObject->CopyProductTexts();
    return true;
}

int RunApplication()
{
    shellObject->AddResourceFolders();
    shellObject->AddPrfFolders();
    shellObject->AddPrfFiles();
    {
        // The user's settings file is not the application's until it initialises.
        IniFile settings(shellObject->GetIniFileName(), "Settings");
        InitFaceMaker(&settings);
    }
    OnResourcesRegistered();
    application->Init();
    applicationInitialized = true;
    OnApplicationInitialized();
    // Blank texts or a black window are no way to say that a file is missing or damaged.
    if (!CheckStartupData())
        return 1;
    shellObject->Init();
    OnShellInitialized();
    shellObject->SetQuitAfterTicks(QuitAfterTicksFromEnvironment());
    shellObject->Run();
    OnRunFinished();
    return 0;
}

bool ExitApplication()
{
    bool report = false;
    if (shellObject) {
        shellObject->DeleteGameObjects();
        report = shellObject->IsMemoryReportWanted();
        delete shellObject;
        shellObject = nullptr;
    }
    if (application) {
        if (applicationInitialized) {
            application->Shutdown();
            OnApplicationShutdown();
        }
        delete application;
        application = nullptr;
    }
    FreeStrings();
    if (report)
        ReportMemoryStatistics();
    return true;
}

int ProgramMain(ApplicationFactory makeApplication, ShellFactory makeShell)
{
    InstallQuitSignalHandlers();
    // Even the boxes of the lower layers before the shell exists go through the engine's router.
    SetMessageBoxHook(DoMessageBox);
    SetOpenerFailureHandler(TellOpenerFailure);
    // A program that cannot start says so in its exit code as well as in its box.
    if (!InitApplication(makeApplication, makeShell))
        return 1;
    SingleInstanceLock instance;
    if (shellObject->IsSingleInstance() && !instance.Acquire(shellObject->GetPrfName())) {
        // A start that ends with no window at all would look like a fault.
        char message[512];
        FormatTextWithStrings(message, sizeof message, GetText(kAlreadyRunningText), GetText(kProductTitleText));
        ShowMessageBox(message, GetText(kProductTitleText), MB_OK);
        return 0;
    }
    // Only this instance writes the user's files now: what an interrupted write left can go.
    RemoveStrayTemporaries(GetUserFolder());
    if (!SystemCheck())
        return checkWasFatal ? 1 : 0;
    int result = RunApplication();
    instance.Release();
    ExitApplication();
    return result;
}
