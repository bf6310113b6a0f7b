#include "veklib/platform/QuitSignal.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t quitSignalled = 0;

void NoteQuitSignal(int) { quitSignalled = 1; }

}  // namespace

void InstallQuitSignalHandlers()
{
    struct sigaction action {};
    action.sa_handler = NoteQuitSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted waits and reads go on; the loops look at the request within a tick.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool IsQuitSignalled() { return quitSignalled != 0; }

void ClearQuitSignal() { quitSignalled = 0; }
