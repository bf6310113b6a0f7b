#pragma once
// A headless shell and room whose resources come from a real resource manager: pictures, fonts
// and faces are made in memory and cached there, views fetch their sprites from it like texts do.
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "SceneSupport.h"
#include "veklib/platform/Resource.h"
#include "veklib/platform/ResourceManager.h"
#include "veklib/platform/TSprite.h"
#include "veklib/vekEvent.h"
#include "veklib/vekFontSprite.h"
#include "veklib/vekPlane.h"
#include "veklib/vekRoom.h"
#include "veklib/vekShell.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

namespace widgets {

using scene::Bytes;

class WidgetApplication : public scene::SceneApplication {
public:
    WidgetApplication() { m_poResourceManager = new ResourceManager(); }
    ~WidgetApplication() override
    {
        delete m_poResourceManager;
        m_poResourceManager = nullptr;
    }
};

inline ResourceManager* Manager() { return application->GetResourceManager(); }

// Views take their "TEX " sprites from the manager's cache, as texts do.
inline TSprite* GetCachedSprite(ResourceManager*, i32 number, const char*)
{
    if (!application || number <= 0)
        return nullptr;
    Resource* resource = Manager()->GetResource(kResourceTypeTEX, static_cast<u32>(number));
    auto* sprite = dynamic_cast<TSprite*>(resource);
    if (!sprite)
        Manager()->ReleaseResource(resource);
    return sprite;
}
inline void ReleaseCachedSprite(ResourceManager*, TSprite* sprite)
{
    if (application)
        Manager()->ReleaseResource(sprite);
}

inline void AddSprite(i32 number, const Bytes& data)
{
    Manager()->AddResource(new TSprite(kResourceTypeTEX, static_cast<u32>(number), data.data(), data.size(), Manager()));
}
inline void AddBytes(u32 type, u32 number, const Bytes& data)
{
    Manager()->AddResource(new Resource(type, number, data.data(), data.size(), Manager()));
}
inline i32 UseCount(u32 type, u32 number)
{
    ResourceNode* node = Manager()->FindNode(type, number);
    return node ? node->m_iUseCount : -1;
}

// One loop of cels, cel c of width(c) x height in palette index colour(c).
inline Bytes MakeCels(i32 count, const std::function<i16(i32)>& width, i16 height, const std::function<u8(i32)>& colour)
{
    std::vector<scene::CelSpec> cels;
    for (i32 c = 0; c < count; ++c)
        cels.push_back({width(c), height, 0, 0, scene::Solid(colour(c))});
    return scene::MakeSprite({cels});
}

// An image font: 191 cels, codes 32-127 in cels 0-95 and 161-255 in cels 96-190.
inline Bytes MakeImageFont(const std::function<i16(i32)>& width, i16 height)
{
    return MakeCels(191, width, height, [](i32 c) { return static_cast<u8>(1 + c); });
}

// A "FONT" record over sheet number 'sheet': glyph i at left 8 i, width width(i), height rows.
inline Bytes MakeFontRecord(u16 sheet, u16 widthPad, u16 heightPad, i16 spacing, i16 lineHeight, i32 count,
                            const std::function<u16(i32)>& width, u16 height)
{
    Bytes out;
    auto put = [&](u32 v) {
        out.push_back(static_cast<u8>(v));
        out.push_back(static_cast<u8>(v >> 8));
    };
    put(sheet);
    put(widthPad);
    put(heightPad);
    put(static_cast<u16>(spacing));
    put(static_cast<u16>(lineHeight));
    put(static_cast<u32>(count));
    for (i32 i = 0; i < count; ++i) {
        put(0);
        put(static_cast<u32>(8 * i));
        put(height - 1u);
        put(static_cast<u32>(8 * i + width(i) - 1));
    }
    return out;
}

// The sheet of MakeFontRecord: column x shows palette index 1 + x / 8 (one colour per glyph).
inline Bytes MakeSheet(i32 count, i16 height)
{
    const i16 width = static_cast<i16>(8 * count);
    return scene::MakeSprite({{{width, height, 0, 0, [](i32 x, i32) { return scene::Pixel{static_cast<u8>(1 + x / 8), 255}; }}}});
}

inline Bytes ReadFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

constexpr const char* kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A shell whose menu answers the test chooses.
class WidgetShell : public scene::SceneShell {
public:
    const char* GetMessageText(i32 number) override
    {
        if (number == 0)
            return "";
        auto known = textFor.find(number);
        texts.push_back(known != textFor.end() ? known->second : "text " + std::to_string(number));
        return texts.back().c_str();
    }
    const char* GetKeyName(char key) override
    {
        keyNames.push_back("key " + std::to_string(static_cast<int>(key)));
        return keyNames.back().c_str();
    }
    i32 GetMenuItemView(i32 index) override
    {
        return index >= 0 && index < static_cast<i32>(itemViews.size()) ? itemViews[static_cast<size_t>(index)] : 0;
    }
    i32 GetSubMenuItemView(i32 index) override
    {
        return index >= 0 && index < static_cast<i32>(listViews.size()) ? listViews[static_cast<size_t>(index)] : 0;
    }
    i32 GetMenuFont() override { return menuFont; }
    i32 GetMenuPressedFont() override { return menuPressedFont; }
    i32 GetMenuDisabledFont() override { return menuDisabledFont; }
    i32 GetMenuItemIconView() override { return arrowView; }
    i32 GetMenuItemMarkView() override { return markView; }
    void OnButtonState(vekButton*, i32 state) override { buttonStates.push_back(state); }
    bool OnMenuBarCreated() override
    {
        ++menuBarsCreated;
        return true;
    }
    bool InitMenu(vekMenu*, i32 menuId) override
    {
        initialisedMenus.push_back(menuId);
        return true;
    }

    std::map<i32, std::string> textFor;
    std::deque<std::string> texts;
    std::deque<std::string> keyNames;
    std::vector<i32> itemViews;
    std::vector<i32> listViews;
    i32 menuFont = 31;
    i32 menuPressedFont = 31;
    i32 menuDisabledFont = 31;
    i32 arrowView = 0;
    i32 markView = 0;
    std::vector<i32> buttonStates;
    i32 menuBarsCreated = 0;
    std::vector<i32> initialisedMenus;
};

// The main plane's opaque background picture.
constexpr i32 kBackground = 9000;
constexpr u8 kBackgroundIndex = 250;

// A shell, its main plane and a room on the null back end, with the manager's sprite source.
template <class Shell = WidgetShell, class Room = vekRoom>
class WidgetTestT : public ::testing::Test {
protected:
    WidgetTestT()
    {
        vekSpriteSource source;
        source.get = &GetCachedSprite;
        source.release = &ReleaseCachedSprite;
        SetSpriteSource(source);
    }
    ~WidgetTestT() override { SetSpriteSource({}); }

    // Resources are added before the shell exists, so that the first texts find their fonts.
    virtual void AddResources() {}

    void SetUp() override
    {
        AddSprite(kBackground, scene::MakeSprite({{{640, 480, 0, 0, scene::Solid(kBackgroundIndex)}}}));
        AddResources();
        shell = new Shell;
        shell->Init();
        room = new Room;
        room->SetPicture(kBackground);
        room->Init();
        main = shell->pMainPlane;
        shell->Doit();
    }
    void TearDown() override { delete shell; }

    void Tick(i32 count = 1)
    {
        for (i32 i = 0; i < count; ++i) {
            const u32 tick = app.clock.GetTicks() + 1;
            app.clock.SetMilliseconds((tick * 50u + 2u) / 3u);
            shell->Doit();
        }
    }
    FrameBuffer* Frame() const { return main->GetWindow()->GetFrameBuffer(); }
    u32 PixelAt(i32 x, i32 y) const
    {
        const u8* p = Frame()->GetRow(y) + x * 4;
        return static_cast<u32>(p[0]) | static_cast<u32>(p[1]) << 8 | static_cast<u32>(p[2]) << 16;
    }
    // Sends one event to the shell as the event builders would, in main-plane coordinates.
    void Send(i32 type, i32 x, i32 y, i32 modifiers = 0, u8 key = 0)
    {
        vekEvent event;
        event.type = type;
        event.x = x;
        event.y = y;
        event.modifiers = modifiers;
        event.keyCode = key;
        if (type == kEventMouseMove)
            event.plane = main;
        else if (type == kEventKeyPress)
            event.plane = shell->GetEventPlane(0, 0, main->GetWindow());
        else
            event.plane = shell->GetEventPlane(x, y, main->GetWindow());
        if (event.plane != main && event.plane) {
            event.x -= event.plane->GetX();
            event.y -= event.plane->GetY();
        }
        shell->HandleEvent(&event);
    }
    void MoveTo(i32 x, i32 y) { Send(kEventMouseMove, x, y); }
    void Press(i32 x, i32 y, i32 modifiers = kModLeftButton) { Send(kEventButtonDown, x, y, modifiers); }
    void Release(i32 x, i32 y, i32 modifiers = kModLeftButton) { Send(kEventButtonUp, x, y, modifiers); }
    void Click(i32 x, i32 y)
    {
        MoveTo(x, y);
        Press(x, y);
        Release(x, y);
    }

    WidgetApplication app;
    Shell* shell = nullptr;
    Room* room = nullptr;
    vekPlane* main = nullptr;
};

using WidgetTest = WidgetTestT<>;

}  // namespace widgets

namespace widgets {

// A room that records what its planes forward to it, in order.
class RecordingRoom : public vekRoom {
public:
    void OnButtonClicked(i32 id) override { log.push_back("click " + std::to_string(id)); }
    void OnButtonRightClicked(i32 id) override { log.push_back("right " + std::to_string(id)); }
    void OnCheckBoxChanged(i32 id) override
    {
        log.push_back("check " + std::to_string(id));
        if (onCheck)
            onCheck(id);
    }

    std::vector<std::string> log;
    std::function<void(i32)> onCheck;
};

// A picture of 'count' cels of width x height whose outer 'border' pixels are transparent, cel c
// painted in palette index base + c.
inline Bytes MakeFramedCels(i32 count, i16 width, i16 height, i32 border, u8 base)
{
    std::vector<scene::CelSpec> cels;
    for (i32 c = 0; c < count; ++c) {
        const u8 index = static_cast<u8>(base + c);
        cels.push_back({width, height, 0, 0, [=](i32 x, i32 y) {
                            const bool inside = x >= border && y >= border && x < width - border && y < height - border;
                            return inside ? scene::Pixel{index, 255} : scene::Pixel{0, 0};
                        }});
    }
    return scene::MakeSprite({cels});
}

// Fixed-pitch image fonts for labels: 6 x 10 glyphs.
inline void AddLabelFonts(std::initializer_list<i32> imageNumbers)
{
    for (i32 number : imageNumbers)
        AddSprite(number, MakeCels(191, [](i32) { return static_cast<i16>(6); }, 10,
                                   [](i32 c) { return static_cast<u8>(1 + c); }));
}

}  // namespace widgets
