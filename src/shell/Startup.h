#pragma once
#include "base/Types.h"

class VApplication;

// Everything that runs before the shell's run loop and after it: message texts, the two
// long-lived objects, the single-instance guard, the machine check, resource registration,
// initialisation, the loop and the orderly end.

constexpr i32 kStartupPathSize = 4096;

// Start-up findings that other parts read.
extern char programPath[kStartupPathSize];
extern char programFolder[kStartupPathSize];  // ends in '/'
extern char helpFilePath[kStartupPathSize];
extern u8 soundOutputBits; // defined with the sound resources
extern u8 displayColorBits;
extern i64 resourceMemoryLimit;  // bytes; 64 bits so that large memories keep their budget
extern bool lowMemory;
// The data "disc": kProgramFolderDrive when the program folder holds the product's data, which
// makes it the full installation; 0 when nothing does.
extern char mediaDriveLetter;
extern bool dataInProgramFolder;
extern bool applicationInitialized;

constexpr char kProgramFolderDrive = 'P';

// Every finding back to its default, before anything is made.
void ResetStartupFindings();

// The platform's application object; the program's entry supplies it.
using ApplicationFactory = VApplication* (*)();

// The entry: answers the process's exit code.
int ProgramMain(ApplicationFactory makeApplication);

bool InitApplication(ApplicationFactory makeApplication);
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

// The single-instance guard: an exclusive lock on a file named after the product pack in
// $XDG_RUNTIME_DIR (else /tmp), held for as long as this object lives.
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
