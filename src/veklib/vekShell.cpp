/*
 * Turns timer readings into 60 Hz ticks and carries the whole program through them. Run repeats
 * Doit, which works out how many ticks have passed, runs RunTick once for each, then refreshes the
 * debug texts and pumps messages. Within a tick a requested room change comes first, then the
 * shell script, the dialog or room, the drawing of the planes and the deletion of disposed ones.
 * Mouse events find their plane through GetEventPlane, which asks the capture plane, the dialog
 * and the plane list in that order. The vekShellLink methods at the end reach all this through
 * VEKshell and have answers ready for when no shell exists.
 */
#include "veklib/vekShell.h"
#include "veklib/platform/VSoundManager.h"
#include "base/MessageTexts.h"
#include "base/MessageBox.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/QuitSignal.h"
#include "base/Rect.h"
#include "veklib/ShellLink.h"
#include "veklib/platform/DirtyRects.h"
#include "veklib/platform/TSprite.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VIniFile.h"
#include "veklib/platform/VTimer.h"
#include "veklib/platform/VWindow.h"
#include "veklib/vekEvent.h"
#include "veklib/vekFeature.h"
#include "veklib/vekMenu.h"
#include "veklib/vekPlane.h"
#include "veklib/vekRoom.h"
#include "veklib/vekScript.h"
#include "veklib/vekShellLink.h"
#include "veklib/vekText.h"

#include <cstdio>

vekShell* VEKshell = nullptr;
vekEngineSwitches engineSwitches;
i32 doitCount = 0;
i32 lastReportTick = 0;
vekText* frameRateText = nullptr;
vekText* buildVersionText = nullptr;
vekText* mouseScreenText = nullptr;
vekText* mouseClientText = nullptr;
vekText* mouseDialogText = nullptr;

namespace {

constexpr i32 kExitRoom = 1100;
constexpr i32 kProductTitleText = 3100001;
constexpr i32 kWindowTitleText = 3100002;
// One second of ticks. A longer gap is not replayed but counts as a single tick.
constexpr i32 kMaxCatchUpTicks = 60;

// Has static storage, so the shell never deletes it, and its address tells the destructor whether
// this link is still the installed one.
vekShellLink defaultLink;

}  // namespace

vekShell::vekShell(i32 width, i32 height) : m_iWidth(width), m_iHeight(height)
{
    VEKshell = this;
    currentRoom = nullptr;
    SetShellLink(&defaultLink);
    VWindow::SetRedrawFunction(UpdateRectInAllPlanes);
    VWindow::SetCommandFunction(DoMenuCommand);
}

// The room goes first, while the main plane and VEKshell still exist for its cleanup. VEKshell is
// cleared last for the same reason. The call to SwitchRoom is qualified because a derived shell's
// part is already gone here, so just the base version can run.
vekShell::~vekShell()
{
    vekShell::SwitchRoom(-1);
    delete pMainPlane;
    pMainPlane = nullptr;
    delete m_poScript;
    m_poScript = nullptr;
    // A link installed later by someone else is left in place.
    if (GetShellLink() == &defaultLink)
        SetShellLink(nullptr);
    VWindow::SetRedrawFunction(nullptr);
    VWindow::SetCommandFunction(nullptr);
    VEKshell = nullptr;
}

// Needs to run before the first tick, since SwitchRoom and the event code count on the main plane.
// That plane has to be the first one made: index 0 is where GetMainPlane and the fallback of
// PlaneAt look for it. Without a settings file the switches keep their defaults.
void vekShell::Init()
{
    gameTime = GetTicks();
    pMainPlane = new vekPlane(false, nullptr, m_iWidth, m_iHeight);
    if (application && application->GetIniFile()) {
        VIniFile* ini = application->GetIniFile();
        engineSwitches.runFullSpeed = ini->GetBool("RunFullSpeed", false);
        engineSwitches.showFrameRate = ini->GetBool("ShowFrameRate", false);
        engineSwitches.showBuildVersion = ini->GetBool("ShowBuildVersion", false);
        engineSwitches.showMousePosition = ini->GetBool("ShowMousePosition", false);
        engineSwitches.logSoundNumbers = ini->GetBool("LogSoundNumbers", false);
        engineSwitches.fullScreenRedraw = ini->GetBool("FullScreenRedraw", false);
        engineSwitches.showMemoryStats = ini->GetBool("ShowMemoryStats", false);
    }
}

// Returns 0 while there is no timer. Doit then sees two equal readings and idles instead of
// running ticks, unless runFullSpeed is set.
i32 vekShell::GetTicks() const
{
    if (!application || !application->GetTimer())
        return 0;
    return static_cast<i32>(application->GetTimer()->GetTicks());
}

void vekShell::Run()
{
    while (!quitFlag)
        Doit();
}

void vekShell::Doit()
{
    // An opener that failed is told on the loop, never waited for: a browser may keep it open.
    CheckOpeners();
    m_iPreviousReading = m_iLastReading;
    m_iLastReading = GetTicks();
    // The timer went backwards. Setting the previous reading one below the new one makes this
    // cycle a single ordinary tick; with a reading of 0 or less both become 0, which counts as no
    // time passed.
    if (m_iLastReading < m_iPreviousReading) {
        if (m_iLastReading > 0)
            m_iPreviousReading = m_iLastReading - 1;
        else
            m_iPreviousReading = m_iLastReading = 0;
    }
    if (m_iLastReading == m_iPreviousReading && !engineSwitches.runFullSpeed) {
        IdleUntilNextTick();
        return;
    }
    i32 elapsed = m_iLastReading - m_iPreviousReading;
    // Zero occurs here when runFullSpeed skips the idle branch, and still runs one tick. The upper
    // bound catches long stalls, and also a first cycle whose previous reading is the initial 0
    // while the timer already stands high.
    if (elapsed <= 0 || elapsed > kMaxCatchUpTicks)
        elapsed = 1;
    // Game time is set back so that the ticks below end exactly on the last reading. With readings
    // 100 and 103, elapsed is 3, gameTime starts at 100 and the ticks run as 101, 102 and 103.
    // With 100 and 200, elapsed becomes 1 and the one tick runs as 200, so game time jumps over
    // the gap.
    gameTime = m_iLastReading - elapsed;
    for (i32 i = 0; i < elapsed; ++i)
        RunTick();
    ReportFrameRate();
    UpdateMousePositionTexts();
    if (application)
        application->ProcessMessages();
}

void vekShell::IdleUntilNextTick()
{
    if (!application)
        return;
    // Waiting for input until the next tick keeps the idle program asleep.
    if (VTimer* timer = application->GetTimer()) {
        u32 wait = MillisecondsToNextTick(timer->GetMilliseconds());
        // A tick at 60 Hz lasts about 16.7 ms, so 17 ms is the longest wait that makes sense.
        if (wait > 17u)
            wait = 17u;
        if (wait > 0u)
            application->WaitForMessages(wait);
    }
    application->ProcessMessages();
}

// The order matters. A room change happens before anything runs, so no Doit sees a half-changed
// room. Drawing follows the Doits, so their changes show in the same tick. Disposed planes are
// deleted after that, which lets a plane be disposed of during its own Doit.
void vekShell::RunTick()
{
    ++doitCount;
    ++gameTime;
    if (m_iPendingRoom != -1)
        ChangeRoom(m_iPendingRoom);
    if (m_poScript)
        m_poScript->Doit();
    if (currentRoom) {
        // While a dialog is up it gets the full Doit and the room just its DoitModal.
        if (dialog) {
            dialog->Doit();
            currentRoom->DoitModal();
        } else {
            currentRoom->Doit();
        }
    }
    PresentPlanes();
    DeleteDisposedPlanes();
    CountTicksTowardQuit(1);
}

void vekShell::CountTicksTowardQuit(i32 ticks)
{
    // Ticks are counted only while the hook is set, so ticks run before SetQuitAfterTicks do not
    // use up its allowance. The quit signal is checked either way, even with ticks 0.
    if (m_iQuitAfterTicks > 0)
        m_iTicksRun += ticks;
    if (IsQuitSignalled() || (m_iQuitAfterTicks > 0 && m_iTicksRun >= m_iQuitAfterTicks))
        Quit(true);
}

bool vekShell::WaitInModalLoop(i32& lastTick)
{
    if (!quitFlag && application) {
        if (VTimer* timer = application->GetTimer()) {
            const u32 wait = MillisecondsToNextTick(timer->GetMilliseconds());
            if (wait > 0u)
                application->WaitForMessages(wait);
        }
        const i32 now = GetTicks();
        // A modal loop does not go through RunTick, so the ticks it spent are added here: with
        // lastTick 500 and a reading of 503, three are counted. A reading that went backwards adds
        // none.
        CountTicksTowardQuit(now > lastTick ? now - lastTick : 0);
        lastTick = now;
    }
    return quitFlag;
}

void vekShell::PresentPlanes()
{
    for (i32 i = 0; i < planes.Size(); ++i) {
        vekPlane* plane = GetPlane(i);
        // Child planes are left out; open planes without a parent are invalidated whole.
        if (engineSwitches.fullScreenRedraw && plane->IsOpen() && !plane->GetParent())
            plane->InvalidateAll();
        if (VWindow* window = plane->GetWindow())
            window->UpdateDirtyRects();
    }
}

void vekShell::DeleteDisposedPlanes()
{
    for (i32 i = 0; i < planes.Size();) {
        vekPlane* plane = GetPlane(i);
        if (!plane->IsDisposed()) {
            ++i;
            continue;
        }
        delete plane;
        RemovePlane(plane);  // normally the plane's destructor has done it
        // Deleting a plane changes the list under the index, possibly by more than one entry, so
        // the search starts over. The loop ends after a full pass that finds no disposed plane.
        i = 0;
    }
}

void vekShell::ReportFrameRate()
{
    // Reports come at least 60 ticks apart. The tick counter and the start of the interval are
    // reset even when no text shows the result, so a text made later begins with a recent
    // interval.
    if (m_iLastReading < lastReportTick + 60)
        return;
    if (frameRateText) {
        char line[128];
        FormatFrameRateLine(line, sizeof line, doitCount, m_iLastReading - lastReportTick,
                            engineSwitches.fullScreenRedraw, redrawnArea, spriteArea);
        frameRateText->SetText(line);
        frameRateText->SetWidth(frameRateText->GetSingleLineWidth() + 8);
        frameRateText->SetHeight(frameRateText->GetLineHeight() + 2);
        redrawnArea = 0;
        spriteArea = 0;
    }
    lastReportTick = m_iLastReading;
    doitCount = 0;
}

void FormatFrameRateLine(char* buffer, i32 size, i32 doits, i32 elapsedTicks, bool fullScreenRedraw,
                         i64 redrawn, i64 sprites)
{
    // Overdraw is the sprite area as a percentage of the redrawn area: 300 over 200 gives 150.
    // With 90 doits in 90 ticks, or 1.5 seconds, the line reads "60 doits.   ODDR 150". Zero areas
    // or intervals give 0 instead of a division by zero.
    u64 overdraw = redrawn > 0 ? static_cast<u64>(sprites) * 100u / static_cast<u64>(redrawn) : 0u;
    i32 perSecond = elapsedTicks > 0 ? static_cast<i32>(doits / (elapsedTicks / 60.0)) : 0;
    std::snprintf(buffer, static_cast<size_t>(size), "%d doits.   OD%s %li", perSecond,
                  fullScreenRedraw ? "FS" : "DR", static_cast<long>(overdraw));
}

// Copies the format by hand instead of passing it to a printf function, so a "%d" or a lone
// percent sign in it comes out as written. A third "%s" is also copied literally. Null arguments
// count as empty strings. Output that does not fit is cut: "Quit %s?" in a buffer of 5 gives
// "Quit" and the terminator.
void FormatTextWithStrings(char* buffer, i32 size, const char* format, const char* first, const char* second)
{
    if (size <= 0)
        return;
    const char* fills[2] = {first ? first : "", second ? second : ""};
    i32 used = 0, next = 0;
    auto put = [&](char c) {
        if (used < size - 1)
            buffer[used++] = c;
    };
    for (const char* p = format ? format : ""; *p; ++p) {
        if (p[0] == '%' && p[1] == 's' && next < 2) {
            for (const char* f = fills[next++]; *f; ++f)
                put(*f);
            ++p;
        } else if (p[0] == '%' && p[1] == '%') {
            put('%');
            ++p;
        } else {
            put(*p);
        }
    }
    buffer[used] = 0;
}

void vekShell::UpdateMousePositionTexts()
{
    // The three texts are used as a set; if one is missing, none is updated.
    if (!mouseScreenText || !mouseClientText || !mouseDialogText)
        return;
    i32 screenX = 0, screenY = 0;
    GetCursorPoint(&screenX, &screenY);
    i32 clientX = screenX, clientY = screenY;
    ScreenPointToClient(&clientX, &clientY);
    if (application && application->GetWindow()) {
        // Client coordinates are taken relative to the drawing area, the same origin the dialog's
        // position is subtracted from below: client x 130 with a dialog at 100 shows 30.
        const Rect& drawing = application->GetWindow()->GetDrawingRect();
        clientX -= drawing.left;
        clientY -= drawing.top;
    }
    char line[64];
    std::snprintf(line, sizeof line, " Screen: %i,%i", screenX, screenY);
    mouseScreenText->SetText(line);
    std::snprintf(line, sizeof line, " Client: %i,%i", clientX, clientY);
    mouseClientText->SetText(line);
    if (dialog)
        std::snprintf(line, sizeof line, " Dialog: %i,%i", clientX - dialog->GetX(), clientY - dialog->GetY());
    else
        std::snprintf(line, sizeof line, " Dialog: %i,%i", clientX, clientY);
    mouseDialogText->SetText(line);
}

// Key events go to the focus feature alone while one is set. Without a focus they reach the room
// like other events.
void vekShell::HandleEvent(vekEvent* event)
{
    bool keyEvent = event->type == kEventKeyDown || event->type == kEventKeyUp || event->type == kEventKeyPress;
    if (keyFocus && keyEvent)
        keyFocus->HandleEvent(event);
    else if (currentRoom)
        currentRoom->HandleEvent(event);
}

bool vekShell::Quit(bool force)
{
    // Once quitting has begun, a further call does not ask again.
    if (quitFlag || force) {
        quitFlag = true;
    } else {
        char question[128];
        FormatTextWithStrings(question, sizeof question, GetQuitMessage(), GetText(kProductTitleText));
        if (ShowMessageBox(question, GetQuitTitle(), MB_YESNO) == IDYES) {
            // A confirmed quit goes through the exit room first; quitFlag stays false until
            // something quits from there or by force. Confirming while already in the exit room
            // ends the loop directly.
            if (m_iCurrentRoom != kExitRoom)
                NewRoom(kExitRoom);
            else
                quitFlag = true;
        }
    }
    return quitFlag || m_iPendingRoom == kExitRoom;
}

bool vekShell::IsLeaving() const { return quitFlag || m_iPendingRoom == kExitRoom; }

// Only records the number, so the caller's room stays alive until its tick is over. A later
// request before the next tick replaces this one, and -1 withdraws it.
void vekShell::NewRoom(i32 roomNumber) { m_iPendingRoom = roomNumber; }

void vekShell::ChangeRoom(i32 roomNumber)
{
    m_iPreviousRoom = m_iCurrentRoom;
    m_iCurrentRoom = roomNumber;
    // Cleared before SwitchRoom, so that a NewRoom call made while the new room is being set up is
    // kept for the next tick. The current number is already the new one while the old room is
    // being deleted.
    m_iPendingRoom = -1;
    SwitchRoom(roomNumber);
}

void vekShell::SwitchRoom(i32 roomNumber)
{
    if (currentRoom) {
        if (application && application->GetSoundManager()) {
            application->GetSoundManager()->StopChannel(-1, true);
            application->GetSoundManager()->StopStream();
        }
        delete currentRoom;
        currentRoom = nullptr;
        if (roomNumber != -1 && pMainPlane)
            pMainPlane->Clear();
        // Deleting a feature has to take it off pendingFeatures; the loop relies on that to end.
        while (pendingFeatures.Size() > 0)
            delete pendingFeatures.At(0);
    }
    // Resources are purged after the old room is gone, when it can no longer be using them.
    if (application)
        application->PurgeResources(0);
    // Areas marked dirty up to now belong to the old picture and are dropped.
    for (i32 i = 0; i < planes.Size(); ++i)
        if (VWindow* window = GetPlane(i)->GetWindow())
            window->ClearDirtyRects();
}

// The shell takes ownership and deletes the previous script first. Null just removes it.
void vekShell::SetScript(vekScript* script)
{
    delete m_poScript;
    m_poScript = script;
    if (m_poScript)
        m_poScript->Init(this);
}

void vekShell::UpdateColors(double factor)
{
    for (i32 i = 0; i < planes.Size(); ++i)
        GetPlane(i)->RemapColors(factor, 0);
}

void vekShell::AddPlane(vekPlane* plane)
{
    // A box that opens or comes forward while a menu is open goes below the menu, which stays
    // on top until it closes (a press outside it closes it). A modal box takes every event, so
    // it comes to the top as ever.
    if (plane && !plane->IsModal() && !dynamic_cast<vekMenu*>(plane)) {
        // Searches from the bottom, so the plane lands beneath the lowest open menu. With main
        // plane and menu in the list, the menu is at 1 and the new box goes after entry 0, giving
        // main, box, menu.
        for (i32 i = 0; i < planes.Size(); ++i) {
            auto* menu = dynamic_cast<vekMenu*>(GetPlane(i));
            if (!menu || !menu->IsOpen())
                continue;
            if (i == 0)
                planes.AddToFront(plane);
            else
                planes.AddAfter(planes.At(i - 1), plane);
            return;
        }
    }
    planes.AddToEnd(plane);
}

void vekShell::RemovePlane(vekPlane* plane) { planes.Remove(plane); }

vekPlane* vekShell::GetPlane(i32 index) const { return static_cast<vekPlane*>(planes.At(index)); }

// Disposes of the direct children before the parent. The deletion itself is left to
// DeleteDisposedPlanes at the end of the tick.
void vekShell::DisposeChildPlanes(vekPlane* parent)
{
    for (i32 i = 0; i < planes.Size(); ++i)
        if (GetPlane(i)->GetParent() == parent)
            GetPlane(i)->Dispose();
    if (parent)
        parent->Dispose();
}

void vekShell::SetDialog(vekPlane* plane)
{
    dialog = plane;
    if (plane) {
        // GetEventPlane asks the capture plane before the dialog, so a capture left over from
        // before would keep mouse events away from the new dialog.
        capturePlane = nullptr;
        OnDialogOpened();
    } else {
        OnDialogClosed();
    }
}

vekPlane* vekShell::GetEventPlane(i32 x, i32 y, VWindow* window)
{
    if (capturePlane)
        return capturePlane;
    if (dialog)
        return dialog;
    return PlaneAt(x, y, window);
}

vekPlane* vekShell::PlaneAt(i32 x, i32 y, VWindow* window)
{
    // From top to bottom, so the uppermost open plane at the point wins. If none matches, the main
    // plane gets the event, whichever window was asked for.
    for (i32 i = planes.Size() - 1; i >= 0; --i) {
        vekPlane* plane = GetPlane(i);
        if (plane->GetWindow() == window && plane->IsOpen() && x >= plane->GetX() &&
            x <= plane->GetX() + plane->GetWidth() && y >= plane->GetY() &&
            y <= plane->GetY() + plane->GetHeight())
            return plane;
    }
    return GetPlane(0);
}

void vekShell::SetWindowTitle(const char* name)
{
    if (!application || !application->GetWindow())
        return;
    char title[256];
    // A null name gives the plain window title.
    if (name)
        FormatTextWithStrings(title, sizeof title, GetTitleFormat(), GetText(kWindowTitleText), name);
    else
        std::snprintf(title, sizeof title, "%s", GetText(kWindowTitleText));
    application->GetWindow()->SetTitle(title);
}

// The link the utilities use to reach the shell.

bool vekShellLink::HasRoom() { return VEKshell && currentRoom; }

i32 vekShellLink::GetRoomNumber() { return VEKshell ? VEKshell->GetCurrentRoomNum() : -1; }

bool vekShellLink::HasDialog() { return VEKshell && VEKshell->GetDialog(); }

void vekShellLink::Quit(bool withoutAsking)
{
    if (VEKshell)
        VEKshell->Quit(withoutAsking);
}

bool vekShellLink::IsDoubleClickEnabled() { return VEKshell && VEKshell->doubleClickEnabled; }

vekPlane* vekShellLink::GetMainPlane() { return VEKshell ? VEKshell->GetPlane(0) : nullptr; }

vekPlane* vekShellLink::GetEventPlane(i32 x, i32 y, VWindow* window)
{
    return VEKshell ? VEKshell->GetEventPlane(x, y, window) : nullptr;
}

// Both pointers and the plane must be valid; unlike the calls above, this one has no answer for
// null.
void vekShellLink::GetPlaneOrigin(vekPlane* plane, i32* x, i32* y)
{
    *x = plane->GetX();
    *y = plane->GetY();
}

VWindow* vekShellLink::GetPlaneWindow(vekPlane* plane) { return plane->GetWindow(); }

// Goes through the application, so it works without a shell too.
void vekShellLink::UpdateWindow()
{
    if (application && application->GetWindow())
        application->GetWindow()->UpdateAll();
}

void vekShellLink::HandleEvent(vekEvent& event)
{
    if (VEKshell)
        VEKshell->HandleEvent(&event);
}
