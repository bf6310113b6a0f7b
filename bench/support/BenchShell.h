#pragma once
// The least a benchmark needs to run the engine's real cycle on the null back end: an
// application with a settable clock whose window is a null window, and a shell that answers
// every question of its texts and menus with nothing.
#include "veklib/platform/VApplication.h"
#include "veklib/platform/null/NullTimer.h"
#include "veklib/platform/null/NullWindow.h"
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
    NullTimer clock;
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
