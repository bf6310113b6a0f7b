#pragma once
// The engine without the program, for the simulators and the benchmarks: an application on the
// null window with a clock that moves only when the caller steps it, a shell with its main plane
// that answers its questions with nothing (or, for card games, the shell's defaults without
// seats or screens), and a bare room. Every picture is one blank card-sized sprite unless the
// caller draws from the program's packs.
#include "shell/Shell.h"
#include "veklib/platform/Random.h"
#include "veklib/platform/TEX.h"
#include "veklib/platform/TSprite.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/null/NullTimer.h"
#include "veklib/platform/null/NullWindow.h"
#include "veklib/vekRoom.h"
#include "veklib/vekShell.h"
#include "veklib/vekView.h"

#include <memory>
#include <vector>

class HeadlessEngineApplication : public VApplication {
public:
    HeadlessEngineApplication()
    {
        m_poTimer = &clock;
        m_previous = application;
        application = this;
    }
    ~HeadlessEngineApplication() override
    {
        m_poTimer = nullptr;
        delete m_poRandom;
        m_poRandom = nullptr;
        if (application == this)
            application = m_previous;
    }
    HeadlessEngineApplication(const HeadlessEngineApplication&) = delete;
    HeadlessEngineApplication& operator=(const HeadlessEngineApplication&) = delete;
    VWindow* NewWindow() override { return new NullWindow; }

    // The program's generator, made on first use.
    void Seed(i32 seed)
    {
        if (!m_poRandom)
            m_poRandom = new Random(seed);
        else
            m_poRandom->Seed(seed);
    }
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
    VApplication* m_previous = nullptr;
};

class HeadlessEngineShell : public vekShell {
public:
    HeadlessEngineShell() : vekShell(640, 480) {}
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

// The program's shell as the card games ask it, without its seats, players or first room: card
// faces and backs are the card shell's defaults, and every text is the message file's.
class HeadlessCardGameShell : public Shell {
public:
    HeadlessCardGameShell() : Shell(640, 480) { shell = this; }
    HeadlessCardGameShell(const HeadlessCardGameShell&) = delete;
    HeadlessCardGameShell& operator=(const HeadlessCardGameShell&) = delete;
    // The engine's part only: the main plane and the time.
    void Init() override { vekShell::Init(); }
    i32 GetDefaultCardBack() override { return kCardBack; }
    i32 GetDefaultCardFace() override { return kCardFace; }

    // The card shell's.
    static constexpr i32 kCardBack = 3100361;
    static constexpr i32 kCardFace = 2800;
};

// The shell started with a bare room on that background, as a table opens; deleting the shell
// deletes the room.
template <class ShellClass = HeadlessEngineShell>
ShellClass* StartHeadlessRoom(i32 picture)
{
    auto* started = new ShellClass;
    started->Init();
    auto* room = new vekRoom;
    room->SetPicture(picture);
    room->Init();
    return started;
}

// Serves one plain sprite of the given size for every picture while it lives.
class HeadlessBlankPictures {
public:
    HeadlessBlankPictures(i32 width, i32 height)
    {
        const TexPaletteEntry palette[] = {{250, 245, 230}, {10, 10, 10}};
        // Cream with a dark left edge, each pixel one of the palette's two colours.
        std::vector<u8> rgba(static_cast<size_t>(width) * height * 4, 255);
        for (size_t i = 0; i < rgba.size(); i += 4) {
            const TexPaletteEntry& c = palette[(i / 4) % width == 0 ? 1 : 0];
            rgba[i] = c.red;
            rgba[i + 1] = c.green;
            rgba[i + 2] = c.blue;
        }
        TEX tex;
        tex.SetPalette(palette, 2);
        tex.AddImageRGBA(rgba.data(), width, height, kTexModePalette, false);
        std::vector<u8> data(tex.GetDataSize());
        tex.WriteData(data.data());
        s_sprite = std::make_unique<TSprite>(kResourceTypeTEX, 1u, data.data(), data.size(), nullptr);
        vekSpriteSource source;
        source.get = [](ResourceManager*, i32, const char*) { return s_sprite.get(); };
        SetSpriteSource(source);
    }
    ~HeadlessBlankPictures()
    {
        SetSpriteSource({});
        s_sprite.reset();
    }
    HeadlessBlankPictures(const HeadlessBlankPictures&) = delete;
    HeadlessBlankPictures& operator=(const HeadlessBlankPictures&) = delete;

private:
    static inline std::unique_ptr<TSprite> s_sprite;
};

// The whole of it for a card game in one object: the application (seeded), the card games'
// shell with its main plane and a bare room, and blank 54 x 77 pictures unless programPacks (the
// caller has opened the program's packs and draws from them).
class HeadlessEngine {
public:
    explicit HeadlessEngine(i32 seed = 1, bool programPacks = false)
    {
        if (!programPacks)
            m_pictures = std::make_unique<HeadlessBlankPictures>(54, 77);
        m_app.Seed(seed);
        m_shell.reset(StartHeadlessRoom<HeadlessCardGameShell>(0));
    }
    ~HeadlessEngine() { m_shell.reset(); }
    HeadlessEngine(const HeadlessEngine&) = delete;
    HeadlessEngine& operator=(const HeadlessEngine&) = delete;

    HeadlessEngineApplication& App() { return m_app; }
    HeadlessCardGameShell& GetShell() { return *m_shell; }
    vekPlane* MainPlane() { return m_shell->pMainPlane; }
    // One tick of the program's cycle.
    void Tick() { m_app.RunTick(*m_shell); }
    void Ticks(i32 n)
    {
        for (i32 i = 0; i < n; ++i)
            Tick();
    }

private:
    std::unique_ptr<HeadlessBlankPictures> m_pictures;
    HeadlessEngineApplication m_app;
    std::unique_ptr<HeadlessCardGameShell> m_shell;
};
