#pragma once
// Room 1002, the credits: a tall picture scrolls up behind a fixed frame, over and over, until a
// mouse button is released or a key is pressed in the main plane, which returns to the main
// screen. Room 1100, the goodbye screen: its picture for a few seconds, or until a press, and
// then the program ends.
#include "shell/Room.h"
#include "veklib/vekScript.h"

class CreditsRoom : public Room {
public:
    CreditsRoom();
    ~CreditsRoom() override;

    void Init() override;
    void HandleEvent(vekEvent* event) override;
    bool HasMenuBar() override { return false; }
    bool UsesGameMenuBar() override { return false; }
};

class CreditsRoomScript : public vekScript {
public:
    ~CreditsRoomScript() override = default;
    void HandleState() override;
};

// Where the top of the scrolling picture is, in the main plane.
extern i32 creditsX;
extern i32 creditsY;

class ExitScreenRoom : public Room {
public:
    ExitScreenRoom();
    ~ExitScreenRoom() override;

    void Init() override;
    void HandleEvent(vekEvent* event) override;
    bool HasMenuBar() override { return false; }
    bool UsesGameMenuBar() override { return false; }
};

class ExitScreenRoomScript : public vekScript {
public:
    ~ExitScreenRoomScript() override = default;
    void HandleState() override;
};
