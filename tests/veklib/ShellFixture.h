#pragma once
// A shell on the null back end with a clock the test sets: ticks advance only when told.
#include "base/MessageTexts.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/null/NullTimer.h"
#include "veklib/platform/null/NullWindow.h"
#include "veklib/vekRoom.h"
#include "veklib/vekShell.h"

#include <functional>
#include <string>
#include <vector>

class CycleApplication : public VApplication {
public:
    CycleApplication()
    {
        m_poTimer = &clock;
        application = this;
    }
    ~CycleApplication() override
    {
        m_poTimer = nullptr;
        application = nullptr;
    }
    void ProcessMessages() override
    {
        ++pumps;
        if (onPump)
            onPump();
    }
    void WaitForMessages(u32 milliseconds) override { waits.push_back(milliseconds); }
    VWindow* NewWindow() override { return new NullWindow; }

    // The first millisecond of a tick.
    static u32 MillisecondsOfTick(u32 tick) { return (tick * 50u + 2u) / 3u; }
    void SetTick(u32 tick) { clock.SetMilliseconds(MillisecondsOfTick(tick)); }
    u32 Tick() { return clock.GetTicks(); }

    NullTimer clock;
    int pumps = 0;
    std::vector<u32> waits;
    std::function<void()> onPump;
};

// Records what the cycle did, in order.
extern std::vector<std::string> cycleLog;

// The engine's shell with plain answers (the product's texts, no menus), with rooms made by the
// test.
class TestShell : public vekShell {
public:
    TestShell() : vekShell(640, 480) {}

    const char* GetMessageText(i32 textNumber) override { return GetText(textNumber); }
    const char* GetKeyName(char) override { return ""; }
    const char* GetTitleFormat() override { return GetText(500031); }
    const char* GetQuitMessage() override { return GetText(500032); }
    const char* GetQuitTitle() override { return GetText(500033); }
    bool IsSoundOn() override { return false; }
    i32 GetMenuItemView(i32) override { return 0; }
    i32 GetSubMenuItemView(i32) override { return 0; }
    i32 GetMenuFont() override { return 0; }
    i32 GetMenuPressedFont() override { return 0; }
    i32 GetMenuDisabledFont() override { return 0; }
    i32 GetMenuItemIconView() override { return 0; }
    i32 GetMenuItemMarkView() override { return 0; }
    void GetDialogShadowColor(i32* r, i32* g, i32* b) override { *r = *g = *b = 64; }
    void GetDialogHighlightColor(i32* r, i32* g, i32* b) override { *r = *g = *b = 240; }

    void SwitchRoom(i32 roomNumber) override
    {
        vekShell::SwitchRoom(roomNumber);
        cycleLog.push_back("switch " + std::to_string(roomNumber) + " at " + std::to_string(GetTime()));
        if (makeRoom && roomNumber != -1)
            makeRoom(roomNumber);
    }

    std::function<void(i32)> makeRoom;
};

// A room that logs its per-tick work with the game time.
class LoggingRoom : public vekRoom {
public:
    void Doit() override
    {
        cycleLog.push_back("room " + std::to_string(VEKshell->GetTime()));
        vekRoom::Doit();
        if (onDoit)
            onDoit();
    }
    void DoitModal() override { cycleLog.push_back("modal " + std::to_string(VEKshell->GetTime())); }
    std::function<void()> onDoit;
};
