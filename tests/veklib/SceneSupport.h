#pragma once
// A headless shell with a room on the null back end, sprites made in memory, and ways to read
// the frame buffer back.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "veklib/platform/FrameBuffer.h"
#include "base/Assert.h"
#include "veklib/platform/Random.h"
#include "veklib/platform/TSprite.h"
#include "veklib/platform/null/NullWindow.h"
#include "veklib/platform/TexTestData.h"
#include "veklib/ShellFixture.h"
#include "veklib/vekPlane.h"
#include "veklib/vekRoom.h"
#include "veklib/vekShell.h"
#include "veklib/vekView.h"

namespace scene {

// A rectangle as "left,top,right,bottom", for comparisons that print well.
inline std::string Str(const Rect& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

using Bytes = std::vector<u8>;

// One pixel of a test picture: alpha 0 is transparent, 255 opaque, anything else blended.
struct Pixel {
    u8 index = 0;
    u8 alpha = 255;
};
using PixelFunction = std::function<Pixel(i32 x, i32 y)>;

struct CelSpec {
    i16 width;
    i16 height;
    i16 xOffset;
    i16 yOffset;
    PixelFunction pixel;
};

// Palette entry i: (i, 7 i, 255 - i), so neighbouring indices differ in every channel.
inline Bytes Palette()
{
    Bytes p;
    for (int i = 0; i < 256; ++i) {
        p.push_back(static_cast<u8>(i));
        p.push_back(static_cast<u8>(i * 7));
        p.push_back(static_cast<u8>(255 - i));
    }
    return p;
}

// The frame-buffer bytes blue, green, red of palette entry i.
inline u32 PaletteBGR(u8 i)
{
    return static_cast<u32>(255 - i) | static_cast<u32>(static_cast<u8>(i * 7)) << 8 | static_cast<u32>(i) << 16;
}

// What the level-and-scale blitter makes of colour s over d at level L, per channel.
inline u32 MixBGR(u32 d, u32 s, i32 level)
{
    u32 out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const i32 dc = static_cast<i32>((d >> shift) & 0xFF);
        const i32 sc = static_cast<i32>((s >> shift) & 0xFF);
        out |= static_cast<u32>(dc - (((dc - sc) * level) >> 8)) << shift;
    }
    return out;
}

// Runs of kind 1 (transparent), 2 (opaque) and 4 (blended), one per stretch of equal kind.
inline Bytes EncodeRow(const CelSpec& cel, i32 y)
{
    Bytes row;
    i32 x = 0;
    while (x < cel.width) {
        const Pixel first = cel.pixel(x, y);
        const u8 kind = first.alpha == 0 ? 1 : (first.alpha == 255 ? 2 : 4);
        std::vector<Pixel> run;
        while (x < cel.width) {
            const Pixel p = cel.pixel(x, y);
            const u8 k = p.alpha == 0 ? 1 : (p.alpha == 255 ? 2 : 4);
            if (k != kind)
                break;
            run.push_back(p);
            ++x;
        }
        textest::AddRun(row, kind, static_cast<u16>(run.size()));
        for (const Pixel& p : run) {
            if (kind == 2)
                row.push_back(p.index);
            if (kind == 4) {
                row.push_back(p.index);
                row.push_back(p.alpha);
            }
        }
    }
    return row;
}

inline Bytes MakeSprite(const std::vector<std::vector<CelSpec>>& loops)
{
    std::vector<std::vector<textest::Cel>> out;
    for (const auto& loop : loops) {
        std::vector<textest::Cel> cels;
        for (const CelSpec& spec : loop) {
            textest::Cel cel{spec.width, spec.height, spec.xOffset, spec.yOffset, {}};
            for (i32 y = 0; y < spec.height; ++y)
                cel.rows.push_back(EncodeRow(spec, y));
            cels.push_back(cel);
        }
        out.push_back(cels);
    }
    return textest::MakeTex(out, Palette());
}

inline PixelFunction Solid(u8 index) { return [index](i32, i32) { return Pixel{index, 255}; }; }

// An opaque picture whose corners are cut off by transparent triangles of the given size.
inline PixelFunction Bevelled(i32 width, i32 height, i32 corner, u8 index)
{
    return [=](i32 x, i32 y) {
        const i32 dx = std::min(x, width - 1 - x);
        const i32 dy = std::min(y, height - 1 - y);
        return dx + dy < corner ? Pixel{0, 0} : Pixel{static_cast<u8>(index + (x + y) % 3), 255};
    };
}

// Sprites by number, handed to views through the sprite source.
class SpriteBank {
public:
    SpriteBank()
    {
        s_bank = this;
        vekSpriteSource source;
        source.get = &Get;
        source.release = &Release;
        SetSpriteSource(source);
    }
    ~SpriteBank()
    {
        SetSpriteSource({});
        s_bank = nullptr;
    }

    void Add(i32 number, const Bytes& data)
    {
        m_sprites[number] = std::make_unique<TSprite>(kResourceTypeTEX, static_cast<u32>(number), data.data(),
                                                      data.size(), nullptr);
    }
    void AddSolid(i32 number, i16 width, i16 height, u8 index, i16 xOffset = 0, i16 yOffset = 0)
    {
        Add(number, MakeSprite({{{width, height, xOffset, yOffset, Solid(index)}}}));
    }
    // One loop of cels of the given sizes, cel c coloured with index base + c.
    void AddCels(i32 number, const std::vector<std::pair<i16, i16>>& sizes, u8 base, i16 xOffset = 0, i16 yOffset = 0)
    {
        std::vector<CelSpec> cels;
        for (size_t c = 0; c < sizes.size(); ++c)
            cels.push_back({sizes[c].first, sizes[c].second, xOffset, yOffset, Solid(static_cast<u8>(base + c))});
        Add(number, MakeSprite({cels}));
    }
    i32 Holds(i32 number) const { return m_holds.count(number) ? m_holds.at(number) : 0; }

private:
    static TSprite* Get(ResourceManager*, i32 number, const char*)
    {
        auto it = s_bank->m_sprites.find(number);
        if (it == s_bank->m_sprites.end())
            return nullptr;
        ++s_bank->m_holds[number];
        return it->second.get();
    }
    static void Release(ResourceManager*, TSprite* sprite) { --s_bank->m_holds[static_cast<i32>(sprite->GetNumber())]; }

    static inline SpriteBank* s_bank = nullptr;
    std::map<i32, std::unique_ptr<TSprite>> m_sprites;
    std::map<i32, i32> m_holds;
};

// The cycle tests' application, with a generator for the random cyclers.
class SceneApplication : public CycleApplication {
public:
    SceneApplication() { m_poRandom = &random; }
    ~SceneApplication() override { m_poRandom = nullptr; }

    Random random{12345};
};

// A shell that asks for no room of its own; a test may set its game time.
class SceneShell : public vekShell {
public:
    SceneShell() : vekShell(640, 480) {}
    const char* GetMessageText(i32) override { return ""; }
    const char* GetKeyName(char) override { return ""; }
    const char* GetTitleFormat() override { return "%s - %s"; }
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
    void GetDialogShadowColor(i32* r, i32* g, i32* b) override
    {
        *r = 40;
        *g = 30;
        *b = 20;
    }
    void GetDialogHighlightColor(i32* r, i32* g, i32* b) override
    {
        *r = 250;
        *g = 240;
        *b = 230;
    }
    void SetTime(i32 time) { gameTime = time; }
};

// A shell, its main plane and a room, ready to draw and route events; App makes the windows.
template <class App> class BasicSceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        shell = new SceneShell;
        shell->Init();
        room = new vekRoom;
        room->Init();
        main = shell->pMainPlane;
        // The first cycle settles the clock; from here on every Tick is exactly one tick.
        shell->Doit();
    }
    void TearDown() override
    {
        delete shell;  // deletes the room
    }

    // One tick of the real cycle: the room's work, then the redraw of the dirty rectangles.
    void Tick(i32 count = 1)
    {
        for (i32 i = 0; i < count; ++i) {
            app.SetTick(app.Tick() + 1);
            shell->Doit();
        }
    }
    NullWindow* Window() const { return static_cast<NullWindow*>(main->GetWindow()); }
    FrameBuffer* Frame() const { return main->GetWindow()->GetFrameBuffer(); }
    // Blue, green and red of a window pixel.
    u32 PixelAt(i32 x, i32 y) const
    {
        const u8* p = Frame()->GetRow(y) + x * 4;
        return static_cast<u32>(p[0]) | static_cast<u32>(p[1]) << 8 | static_cast<u32>(p[2]) << 16;
    }
    std::vector<u32> Snapshot() const
    {
        std::vector<u32> out;
        const i32 width = Frame()->GetWidth();
        out.reserve(static_cast<size_t>(width) * static_cast<size_t>(Frame()->GetHeight()));
        for (i32 y = 0; y < Frame()->GetHeight(); ++y) {
            const u8* p = Frame()->GetRow(y);
            for (i32 x = 0; x < width; ++x, p += 4)
                out.push_back(static_cast<u32>(p[0]) | static_cast<u32>(p[1]) << 8 | static_cast<u32>(p[2]) << 16);
        }
        return out;
    }
    // The whole window drawn from scratch over a scrambled frame buffer.
    std::vector<u32> FullRedraw() const
    {
        Frame()->FillRect(0, 0, Frame()->GetWidth() - 1, Frame()->GetHeight() - 1, 0xFF7F00FFu, kMixBlend);
        UpdateRectInAllPlanes(main->GetWindow(), {0, 0, Frame()->GetWidth(), Frame()->GetHeight()});
        return Snapshot();
    }

    App app;
    SpriteBank bank;
    SceneShell* shell = nullptr;
    vekRoom* room = nullptr;
    vekPlane* main = nullptr;
};
using SceneTest = BasicSceneTest<SceneApplication>;

// Counts every assertion reported while it lives.
class AssertCounter {
public:
    AssertCounter()
    {
        s_count = 0;
        SetAssertObserver(&Observe);
    }
    ~AssertCounter() { SetAssertObserver(nullptr); }
    int Count() const { return s_count; }
    const std::string& Last() const { return s_last; }

private:
    static void Observe(const char* expression, const char*, int)
    {
        ++s_count;
        s_last = expression;
    }
    static inline int s_count = 0;
    static inline std::string s_last;
};

}  // namespace scene
