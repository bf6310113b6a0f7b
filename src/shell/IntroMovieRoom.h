#pragma once
// Room 1001: the intro movie, drawn centred on black. A press of a mouse button or a key skips
// it; when it has ended, was skipped or cannot be played, the room named by the setting "Room"
// (the main screen by default) follows.
#include "shell/Room.h"
#include "veklib/vekScript.h"

#include <string>

class IntroMovieView;

class IntroMovieRoom : public Room {
public:
    IntroMovieRoom();
    ~IntroMovieRoom() override;

    void Init() override;
    void HandleEvent(vekEvent* event) override;
    bool HasMenuBar() override { return false; }
    bool UsesGameMenuBar() override { return false; }
};

class IntroMovieRoomScript : public vekScript {
public:
    ~IntroMovieRoomScript() override = default;
    void HandleState() override;
};

// The movie's path in the program folder (which also stands for the data disc); empty when the
// file is missing or its name is no plain file name.
std::string FindIntroMovie();
// Finds, reads and checks the movie and starts it in the main plane; false (and nothing shown)
// when any of it fails.
bool OpenIntroMovie();
bool IsIntroMovieDone();
void CloseIntroMovie();
// The view playing, null when none.
IntroMovieView* GetIntroMovieView();
// Set when the room is made; a press asks the room to end the movie.
extern u8 introMovieSkip;
