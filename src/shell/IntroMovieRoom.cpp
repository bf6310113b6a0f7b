/*
 * Plays the intro as a room whose script polls one movie view until the movie ends or a press sets
 * the skip flag, and then moves on to the next room. The constructor clears the flag, Init
 * blackens the plane and installs the script; the script's state 0 opens the movie and state 1
 * waits for its end. The view hangs on a file-level pointer, so opening, polling and closing need
 * no room object, and the room's destructor closes it.
 */
#include "shell/IntroMovieRoom.h"

#include "base/DebugOutput.h"
#include "shell/IntroMovie.h"
#include "shell/Shell.h"
#include "shell/Startup.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VIniFile.h"
#include "veklib/vekEvent.h"
#include "veklib/vekPlane.h"

u8 introMovieSkip = 0;

namespace {

constexpr i32 kIntroPicture = 2300099;
constexpr u32 kBlack = 0xFF000000u;
constexpr i32 kFirstPollTicks = 120;
constexpr i32 kPollTicks = 30;
constexpr i32 kSolitaireLobbyRoom = 19;
constexpr i32 kFirstScreenRoom = 1000;  // the main screen, the intro, the credits and their kin
constexpr i32 kLastScreenRoom = 1004;

IntroMovieView* movieView = nullptr;

vekPlane* MainPlane() { return VEKshell ? VEKshell->pMainPlane : nullptr; }

// The name comes from the texts file: it may name a file of the program folder, nothing else.
bool IsPlainFileName(const char* name)
{
    const std::string text = name;
    return !text.empty() && text.find('/') == std::string::npos && text != "." && text != "..";
}

// A setting that names no room would leave the program without one.
bool IsRoomAfterIntro(i32 number)
{
    // 19 passes as the lobby and 1002 by the range; other numbers must be game rooms, and without
    // a shell none passes.
    return shell && (shell->IsGameRoom(number) || number == kSolitaireLobbyRoom ||
                     (number >= kFirstScreenRoom && number <= kLastScreenRoom));
}

}  // namespace

IntroMovieRoom::IntroMovieRoom()
{
    introMovieSkip = 0;
    SetPicture(kIntroPicture);
    // The first room of the program: the window gets its title here.
    if (VEKshell)
        VEKshell->SetWindowTitle(nullptr);
}

IntroMovieRoom::~IntroMovieRoom() { CloseIntroMovie(); }

void IntroMovieRoom::Init()
{
    Room::Init();
    if (vekPlane* plane = MainPlane())
        plane->FillRect(0, 0, plane->GetWidth(), plane->GetHeight(), kBlack, 4);
    SetScript(new IntroMovieRoomScript);
}

void IntroMovieRoom::HandleEvent(vekEvent* event)
{
    if (event && (event->type == kEventButtonDown || event->type == kEventKeyPress))
        introMovieSkip = 1;
}

void IntroMovieRoomScript::HandleState()
{
    switch (GetState()) {
    case 0:
        if (OpenIntroMovie()) {
            SetValueAndWait(1, kFirstPollTicks);
        } else {
            // With nothing to play, the flag is set beforehand, so that state 1 leaves at its
            // first run instead of polling.
            introMovieSkip = 1;
            SetValueAndWait(1, 0);
        }
        break;
    case 1:
        // Once set, the flag stays set; the handler only raises it, and the change of room happens
        // here.
        introMovieSkip = introMovieSkip || IsIntroMovieDone();
        if (!introMovieSkip) {
            SetValueAndWait(1, kPollTicks);
        } else if (shell) {
            VIniFile* ini = application ? application->GetIniFile() : nullptr;
            const i32 mainScreen = shell->GetMainScreenRoomNum();
            // The main screen serves twice: as the default when there is no setting, and in place
            // of a number that is refused.
            const i32 next = ini ? ini->GetInt("Room", mainScreen) : mainScreen;
            shell->NewRoom(IsRoomAfterIntro(next) ? next : mainScreen);
        }
        break;
    default:
        break;
    }
}

std::string FindIntroMovie()
{
    const char* name = productMovieFileName;
    if (!IsPlainFileName(name))
        return "";
    std::string inProgram = std::string(programFolder) + name;
    if (FileExists(inProgram.c_str()))
        return inProgram;
    return "";
}

bool OpenIntroMovie()
{
    CloseIntroMovie();
    vekPlane* plane = MainPlane();
    const std::string path = FindIntroMovie();
    if (!plane || path.empty())
        return false;
    auto* movie = new MovieFile;
    std::string error;
    if (!movie->Load(path.c_str(), &error)) {
        DebugPrintf("Intro movie %s refused: %s\n", path.c_str(), error.c_str());
        // The view takes ownership only when it is made below, so a refused movie is deleted here.
        delete movie;
        return false;
    }
    movieView = new IntroMovieView(movie);
    movieView->AssignPlane(plane);
    movieView->InitAt(0, 0, 1, -1);
    // Start centres the view by the plane's size, which replaces the 0, 0 given before.
    movieView->Start(plane->GetWidth(), plane->GetHeight());
    movieView->Show();
    return true;
}

// No view counts as done, so the script cannot wait for a movie that is not there.
bool IsIntroMovieDone() { return !movieView || movieView->IsDone(); }

void CloseIntroMovie()
{
    // Deleting null does nothing, so this may run with no movie open, as it does at each opening.
    delete movieView;
    movieView = nullptr;
    if (vekPlane* plane = MainPlane())
        plane->InvalidateAll();
}

IntroMovieView* GetIntroMovieView() { return movieView; }
