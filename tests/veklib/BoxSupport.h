#pragma once
// A modal dialog that records every notification its widgets send, over the widget fixture's
// shell, and the pictures the list, spin, slider, edit and drop-list tests share.
#include "WidgetSupport.h"

#include <string>
#include <vector>

#include "base/Assert.h"
#include "veklib/vekDialogBox.h"
#include "veklib/vekListBox.h"
#include "veklib/vekMenu.h"

namespace boxes {

using namespace widgets;

// Pictures; each cel c of a button-like picture is painted in palette index base + c.
constexpr i32 kListBackground = 7000;  // 240 x 200
constexpr i32 kArrowUp = 7001;         // 16 x 16, four looks
constexpr i32 kArrowDown = 7002;
constexpr i32 kThumb = 7003;  // 16 x 18
constexpr i32 kCheckMark = 7004;
constexpr i32 kSpinBackground = 7010;  // 64 x 40
constexpr i32 kRuler = 7020;           // 216 x 42
constexpr i32 kSliderThumb = 7021;     // 18 x 20
constexpr i32 kDropList = 7030;        // 140 x 22, its bottom 4 rows transparent
constexpr i32 kEditBackground = 7040;  // 120 x 24
constexpr i32 kMenuItemView = 7050;    // 140 x 20 items, edges and separator

constexpr i32 kListX = 20;
constexpr i32 kListY = 40;
constexpr i16 kDropListHeight = 22;
constexpr i16 kDropListOpaqueHeight = 18;

// Counts the assertions reported while it lives and keeps the last as "expression source line".
class AssertRecorder {
public:
    AssertRecorder()
    {
        s_active = this;
        SetAssertObserver(&Observe);
    }
    ~AssertRecorder()
    {
        SetAssertObserver(nullptr);
        s_active = nullptr;
    }
    AssertRecorder(const AssertRecorder&) = delete;
    AssertRecorder& operator=(const AssertRecorder&) = delete;

    i32 count = 0;
    std::string last;

private:
    static void Observe(const char* expression, const char* source, int line)
    {
        ++s_active->count;
        s_active->last = std::string(expression) + " " + source + " " + std::to_string(line);
    }
    static inline AssertRecorder* s_active = nullptr;
};

// Every notification, as "kind id" (a drop-list choice as "chosen item button").
class RecordingDialog : public vekDialogBox {
public:
    RecordingDialog() : vekDialogBox(true, nullptr) {}

    void OnButtonClicked(i32 id) override { Log("click", id); }
    void OnCheckBoxChanged(i32 id) override { Log("check", id); }
    void OnSelectionChanged(i32 id) override { Log("select", id); }
    void OnSpinBoxChanged(i32 id) override { Log("spin", id); }
    void OnSliderDragged(i32 id) override { Log("drag", id); }
    void OnSliderChanged(i32 id) override { Log("slider", id); }
    void OnEditBoxChanged(i32 id) override { Log("edit", id); }
    void OnDropListChosen(i32 itemId, i32 buttonId) override
    {
        log.push_back("chosen " + std::to_string(itemId) + " " + std::to_string(buttonId));
    }

    std::vector<std::string> log;

private:
    void Log(const char* kind, i32 id) { log.push_back(std::string(kind) + " " + std::to_string(id)); }
};

// A room whose menus are given by the test: menu id -> item ids; item id -> text number.
class ListRoom : public vekRoom {
public:
    bool GetMenuDef(i32 menuId, vekMenuDef* definition) override
    {
        auto it = menus.find(menuId);
        if (it == menus.end())
            return false;
        definition->menuId = menuId;
        for (size_t i = 0; i < it->second.size() && i < static_cast<size_t>(kMenuItemSlots); ++i)
            definition->items[i] = it->second[i];
        return true;
    }
    bool GetMenuItemDef(i32 itemId, vekMenuItemDef* item) override
    {
        auto it = texts.find(itemId);
        if (it == texts.end())
            return false;
        item->id = itemId;
        item->textNumber = it->second;
        item->submenu = -1;
        item->shortcut = 0;
        return true;
    }
    void DoMenuCommand(i32 command, i32 menuWord) override { commands.emplace_back(command, menuWord); }

    std::map<i32, std::vector<i32>> menus;
    std::map<i32, i32> texts;
    std::vector<std::pair<i32, i32>> commands;
};

// Cels of one size, the outer 'border' pixels transparent, and the bottom 'bottomGap' rows too.
inline Bytes MakeButtonCels(i32 count, i16 width, i16 height, i32 bottomGap, u8 base)
{
    std::vector<scene::CelSpec> cels;
    for (i32 c = 0; c < count; ++c) {
        const u8 index = static_cast<u8>(base + c);
        cels.push_back({width, height, 0, 0, [=](i32, i32 y) {
                            return y < height - bottomGap ? scene::Pixel{index, 255} : scene::Pixel{0, 0};
                        }});
    }
    return scene::MakeSprite({cels});
}

inline Bytes MakeMenuItemSprite(i16 width)
{
    std::vector<scene::CelSpec> cels;
    for (i32 c = 0; c < 4; ++c)
        cels.push_back({width, 20, 0, 0, scene::Solid(static_cast<u8>(60 + c))});
    cels.push_back({width, 4, 0, 0, scene::Solid(64)});
    cels.push_back({width, 4, 0, 0, scene::Solid(65)});
    cels.push_back({width, 6, 0, 0, scene::Solid(66)});
    return scene::MakeSprite({cels});
}

// The widget fixture with a modal dialog open over the main plane; the dialog is deleted before
// the shell.
template <class Room = ListRoom, class Shell = WidgetShell>
class DialogTestT : public WidgetTestT<Shell, Room> {
protected:
    using Base = WidgetTestT<Shell, Room>;

    void AddResources() override
    {
        AddSprite(kListBackground, scene::MakeSprite({{{240, 200, 0, 0, scene::Solid(40)}}}));
        AddSprite(kArrowUp, MakeButtonCels(4, 16, 16, 0, 100));
        AddSprite(kArrowDown, MakeButtonCels(4, 16, 16, 0, 110));
        AddSprite(kThumb, MakeButtonCels(1, 16, 18, 0, 120));
        AddSprite(kCheckMark, MakeButtonCels(1, 10, 10, 0, 125));
        AddSprite(kSpinBackground, scene::MakeSprite({{{64, 40, 0, 0, scene::Solid(42)}}}));
        AddSprite(kRuler, scene::MakeSprite({{{216, 42, 0, 0, scene::Solid(44)}}}));
        AddSprite(kSliderThumb, MakeButtonCels(1, 18, 20, 0, 130));
        AddSprite(kDropList, MakeButtonCels(4, 140, kDropListHeight, kDropListHeight - kDropListOpaqueHeight, 140));
        AddSprite(kEditBackground, scene::MakeSprite({{{120, 24, 0, 0, scene::Solid(46)}}}));
        AddSprite(kMenuItemView, MakeMenuItemSprite(140));
        AddLabelFonts({2100031, 2100066, 2100069, 2100072});
        AddExtraResources();
    }
    virtual void AddExtraResources() {}

    void SetUp() override
    {
        Base::SetUp();
        this->shell->listViews = {kMenuItemView};
        this->shell->itemViews = {kMenuItemView};
        dialog = new RecordingDialog;
        dialog->Open();
    }
    void TearDown() override
    {
        delete dialog;
        dialog = nullptr;
        Base::TearDown();
    }
    std::vector<std::string>& Log() { return dialog->log; }
    void Wheel(i32 x, i32 y, i32 delta)
    {
        vekEvent event;
        event.type = kEventWheel;
        event.x = x;
        event.y = y;
        event.wheelDelta = delta;
        event.plane = this->shell->GetEventPlane(x, y, this->main->GetWindow());
        this->shell->HandleEvent(&event);
    }
    void Key(u8 code, i32 modifiers = 0) { this->Send(kEventKeyPress, 0, 0, modifiers, code); }
    // A navigation key as the event builders send it.
    void Navigate(u8 code, i32 extraModifiers = 0) { Key(code, kModNavigation | extraModifiers); }
    void Type(const std::string& text)
    {
        for (char c : text)
            Key(static_cast<u8>(c));
    }

    // A vertical list at (kListX, kListY): rows of 200 x 16 from (+7, +24), the thumb at x +220
    // travelling 100 pixels from +24, the track under it, the backward arrow above it and the
    // forward arrow below it.
    vekListBox* AddList(vekPlane* plane, i32 id, i32 rows, i32 rangeLength = 100)
    {
        return plane->AddListBox(nullptr, id, kListBackground, kListX, kListY, 10, 0, kArrowDown, 220, 24 + rangeLength + 18,
                                 kArrowUp, 220, 8, kThumb, 220, 24, 24 + rangeLength, 220, 24, 16, rangeLength + 18, 7, 24,
                                 200, 16, rows, 31, 69, 66, 200, 200, 200, kCheckMark);
    }
    vekListBox* AddList(i32 id, i32 rows, i32 rangeLength = 100) { return AddList(dialog, id, rows, rangeLength); }
    void Fill(vekListBox* list, i32 count)
    {
        for (i32 i = 0; i < count; ++i)
            list->AddItem(nullptr, ("item " + std::to_string(i)).c_str());
    }
    // The middle of row r of a list made by AddList.
    static i32 RowX() { return kListX + 7 + 100; }
    static i32 RowY(i32 row) { return kListY + 24 + 16 * row + 8; }

    RecordingDialog* dialog = nullptr;
};

using DialogTest = DialogTestT<>;

}  // namespace boxes
