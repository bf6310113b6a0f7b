#pragma once
#include <string>
#include "base/Types.h"
#include "veklib/platform/StartupFindings.h"

class Shell;
class VApplication;

// Everything that runs before the shell's run loop and after it: message texts, the two
// long-lived objects, the single-instance guard, the machine check, resource registration,
// initialisation, the loop and the orderly end.

// The platform's application object and the product's shell; the program's entry supplies both.
using ApplicationFactory = VApplication* (*)();
using ShellFactory = Shell* (*)();

// The entry: answers the process's exit code.
int ProgramMain(ApplicationFactory makeApplication, ShellFactory makeShell);

bool InitApplication(ApplicationFactory makeApplication, ShellFactory makeShell);
// true: go on; false: end the program (fatal, or the user said No to a warning).
bool SystemCheck();
int RunApplication();
bool ExitApplication();

// Status of the checks: 0 all well, 2 a warning, 3 fatal.
int InitProgramPaths();
void FindHelpFilePath();
int CheckSoundCard();
int CheckDisplay();
int CheckMemory();
int FindMediaDrive(bool forceSearch);

// The resource budget for a machine with this much memory: total - 4 MiB, at least 8 MiB.
i64 ResourceBudgetFor(u64 totalBytes);
bool IsLowMemoryFor(u64 totalBytes);

// The single-instance guard: an exclusive lock on a file named after the product pack and the
// display in $XDG_RUNTIME_DIR (else in /tmp, with the user's number in the name), held for as
// long as this object lives: one copy per user and display.
class SingleInstanceLock {
public:
    SingleInstanceLock() = default;
    ~SingleInstanceLock() { Release(); }
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // False only when another instance holds the lock. A lock file that cannot be made at all
    // lets the program run unguarded.
    bool Acquire(const char* name);
    void Release();
    bool IsHeld() const { return m_fd >= 0; }

    static void LockPath(const char* name, char* path, i32 size);
    static std::string DisplayName();

private:
    int m_fd = -1;
};

// The test hook ZELBO_QUIT_AFTER_TICKS: a whole number above 0, else 0 (off).
i32 QuitAfterTicksFromEnvironment();

// Hook points at fixed places of start-up and exit; empty in this product.
void OnApplicationCreated();
void OnShellCreated();
void OnResourcesRegistered();
void OnApplicationInitialized();
void OnShellInitialized();
void OnRunFinished();
void OnApplicationShutdown();
