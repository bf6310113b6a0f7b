#pragma once
// The engine headless for a benchmark: an application on the null window and a clock the
// benchmark sets, and a shell base that answers its questions with nothing.
#include "veklib/platform/VApplication.h"
#include "veklib/platform/null/NullTimer.h"
#include "veklib/platform/null/NullWindow.h"
#include "veklib/vekRoom.h"
#include "veklib/vekShell.h"

class BenchApplication : public VApplication {
public:
    BenchApplication()
    {
        m_poTimer = &clock;
        application = this;
    }
    ~BenchApplication() override
    {
        m_poTimer = nullptr;
        application = nullptr;
    }
    VWindow* NewWindow() override { return new NullWindow; }

    // One tick of the program's cycle: the clock moves on a tick and the shell runs it.
    void RunTick(vekShell& shell)
    {
        ++m_uTick;
        clock.SetMilliseconds((m_uTick * 50u + 2u) / 3u);
        shell.Doit();
    }

    NullTimer clock;

private:
    u32 m_uTick = clock.GetTicks();
};

class BenchShell : public vekShell {
public:
    BenchShell() : vekShell(640, 480) {}
    const char* GetMessageText(i32) override { return ""; }
    const char* GetKeyName(char) override { return ""; }
    const char* GetTitleFormat() override { return "%s %s"; }
    const char* GetQuitMessage() override { return "%s"; }
    const char* GetQuitTitle() override { return ""; }
    bool IsSoundOn() override { return false; }
    i32 GetMenuItemView(i32) override { return 0; }
    i32 GetSubMenuItemView(i32) override { return 0; }
    i32 GetMenuFont() override { return 0; }
    i32 GetMenuPressedFont() override { return 0; }
    i32 GetMenuDisabledFont() override { return 0; }
    i32 GetMenuItemIconView() override { return 0; }
    i32 GetMenuItemMarkView() override { return 0; }
    void GetDialogShadowColor(i32* r, i32* g, i32* b) override { *r = *g = *b = 0; }
    void GetDialogHighlightColor(i32* r, i32* g, i32* b) override { *r = *g = *b = 255; }
};

// The shell started with a room on that background, as a table opens; deleting the shell deletes
// the room.
inline BenchShell* StartBenchRoom(i32 picture)
{
    auto* shell = new BenchShell;
    shell->Init();
    auto* room = new vekRoom;
    room->SetPicture(picture);
    room->Init();
    return shell;
}
