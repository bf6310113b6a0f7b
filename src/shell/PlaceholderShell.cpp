/*
 * Runs the program with a bare shell and one plain room. Start-up gets the shell from CreateShell,
 * and its Init asks for the main screen room, which arrives at SwitchRoom as a room number. Two
 * numbers are special there: -1 builds no room and the exit room ends the program. Titles and file
 * names are looked up by text number at the time they are asked for.
 */
#include "shell/PlaceholderShell.h"
#include "shell/MessageTexts.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VWindow.h"
#include "veklib/vekPlane.h"

namespace {

constexpr i32 kMainScreenRoom = 1000;
constexpr i32 kExitRoom = 1100;
constexpr i32 kFullScreenToggle = -100;
constexpr i32 kTitleFormatText = 500031;
constexpr i32 kQuitMessageText = 500032;
constexpr i32 kQuitTitleText = 500033;
constexpr i32 kIniFileNameText = 3100004;
constexpr i32 kHelpFileNameText = 3100005;

// The table's felt green (0xAABBGGRR).
constexpr u32 kFeltGreen = 0xFF385E1Fu;

}  // namespace

PlaceholderShell::PlaceholderShell() : vekShell(640, 480) {}

ProgramShell* CreateShell() { return new PlaceholderShell; }

void PlaceholderShell::Init()
{
    vekShell::Init();
    SetWindowTitle(nullptr);
    NewRoom(kMainScreenRoom);
}

void PlaceholderShell::SwitchRoom(i32 roomNumber)
{
    // The base class handles the change first, for -1 as well, before a new room is built.
    vekShell::SwitchRoom(roomNumber);
    if (roomNumber == -1)
        return;
    // There is no exit room yet: where the program would go to say goodbye, it ends.
    if (roomNumber == kExitRoom) {
        Quit(true);
        return;
    }
    // Every number other than -1 and 1100 gets the same plain room, so 1000 and a game's number
    // look alike.
    auto* room = new PlaceholderRoom;
    room->Init();
}

const char* PlaceholderShell::GetMessageText(i32 textNumber) { return GetText(textNumber); }

// The key is ignored and the answer is an empty string, not null.
const char* PlaceholderShell::GetKeyName(char) { return ""; }

const char* PlaceholderShell::GetTitleFormat() { return GetText(kTitleFormatText); }

const char* PlaceholderShell::GetQuitMessage() { return GetText(kQuitMessageText); }

const char* PlaceholderShell::GetQuitTitle() { return GetText(kQuitTitleText); }

void PlaceholderShell::GetDialogShadowColor(i32* r, i32* g, i32* b)
{
    *r = 64;
    *g = 48;
    *b = 32;
}

void PlaceholderShell::GetDialogHighlightColor(i32* r, i32* g, i32* b)
{
    *r = 255;
    *g = 248;
    *b = 230;
}

const char* PlaceholderShell::GetIniFileName() const { return GetText(kIniFileNameText); }

const char* PlaceholderShell::GetHelpFileName() const { return GetText(kHelpFileNameText); }

bool PlaceholderShell::IsMemoryReportWanted() const { return engineSwitches.showMemoryStats; }

void PlaceholderRoom::Init()
{
    vekRoom::Init();
    // The plane belongs to the shell, so both are tested before painting. In that byte order the
    // colour is red 31, green 94, blue 56.
    if (VEKshell && VEKshell->pMainPlane)
        VEKshell->pMainPlane->SetBackgroundColor(kFeltGreen);
}

void PlaceholderRoom::DoMenuCommand(i32 command, i32 menuWord)
{
    (void)menuWord;
    // Other commands are ignored here, and so is the toggle while no window exists.
    if (command == kFullScreenToggle && application && application->GetWindow())
        application->GetWindow()->ToggleFullScreen();
}
