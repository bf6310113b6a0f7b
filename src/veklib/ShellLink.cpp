/*
 * Holds the one shell link of the program and answers the engine's questions about quitting,
 * dialogs and message boxes through it. SetShellLink stores the link and connects message boxes
 * and input; the other functions check for a null link first, so they can be called before a shell
 * exists.
 */
#include "veklib/ShellLink.h"
#include "base/MessageTexts.h"
#include "veklib/InputEvents.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VIniFile.h"

bool confirmQuit = true;

namespace {

constexpr i32 kExitRoom = 1100;
constexpr i32 kMovieRoom = 1001;

ShellLink* g_link = nullptr;
bool quitRequestedUnderDialog = false;

}  // namespace

vekPlane* ShellLink::GetEventPlane(i32, i32, VWindow*) { return nullptr; }

void ShellLink::GetPlaneOrigin(vekPlane*, i32* x, i32* y) { *x = *y = 0; }

VWindow* ShellLink::GetPlaneWindow(vekPlane*) { return nullptr; }

int ShellLink::RunMessageBox(const char* text, const char* caption, u32 flags)
{
    return SystemMessageBox(text, caption, flags);
}

void SetShellLink(ShellLink* link)
{
    // Only the pointer is kept, so the link must outlive its use here. With null the message box
    // hook stays set, and DoMessageBox then falls back to the system's box.
    g_link = link;
    SetMessageBoxHook(DoMessageBox);
    InstallEngineInput(link != nullptr);
}

ShellLink* GetShellLink() { return g_link; }

int DoMessageBox(void*, const char* text, const char* caption, u32 flags)
{
    if (g_link && g_link->HasRoom())
        return g_link->RunMessageBox(text, caption, flags);
    return SystemMessageBox(text, caption, flags);
}

const char* GetMediaRemovedMessage() { return GetText(500034); }

const char* GetMediaRemovedCaption() { return GetText(500035); }

void RequestQuit()
{
    if (!g_link)
        return;
    if (g_link->HasDialog()) {
        quitRequestedUnderDialog = true;
        return;
    }
    // Read again at each request; the current value serves as the default passed to GetBool.
    if (application && application->GetIniFile())
        confirmQuit = application->GetIniFile()->GetBool("confirmQuit", confirmQuit);
    i32 current = g_link->GetRoomNumber();
    // In these two rooms the quit goes through without a question, whatever the setting says.
    if (current == kExitRoom || current == kMovieRoom)
        g_link->Quit(true);
    else
        g_link->Quit(!confirmQuit);
}

bool TakeQuitRequestedUnderDialog()
{
    // Reading clears the flag, so several requests under one dialog are reported as one.
    const bool asked = quitRequestedUnderDialog;
    quitRequestedUnderDialog = false;
    return asked;
}

void QuitNow()
{
    if (g_link)
        g_link->Quit(true);
}

bool IsDialogOpen() { return g_link && g_link->HasDialog(); }

bool CanToggleFullScreen()
{
    if (!g_link || !g_link->HasRoom())
        return false;
    i32 current = g_link->GetRoomNumber();
    return current != kMovieRoom && current != kExitRoom;
}
