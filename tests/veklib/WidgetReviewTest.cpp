// The widgets with the program's own fonts and art from the packs the build made: every font of
// the font table loads as specified, and a test screen with an open menu and submenu, checked
// items, every button look and a line of each font is written as a PNG for review.
#include "WidgetSupport.h"

#include <png.h>

#include <cstdlib>
#include <filesystem>

#include "veklib/vekButton.h"
#include "veklib/vekCheckBox.h"
#include "veklib/vekMenu.h"
#include "veklib/vekMenuButton.h"
#include "veklib/vekMenuItem.h"
#include "veklib/vekRadioButton.h"
#include "veklib/vekTab.h"

namespace {

using namespace widgets;

// Falls back to the current directory when the variable is not set, so the tests can also be
// started from the program folder by hand.
std::string ProgramFolder()
{
    const char* folder = std::getenv("ZELBO_PROGRAM_DIR");
    return folder ? folder : ".";
}

// The resource manager opens the packs the build wrote into the program folder.
class PackApplication : public scene::SceneApplication {
public:
    // The folder and name lists belong to the ResourceManager class, not to one manager, so they
    // are emptied first: entries left by an earlier application would otherwise be searched too.
    // They are filled before the manager is constructed.
    PackApplication()
    {
        ResourceManager::ClearPrfFolders();
        ResourceManager::ClearPrfNames();
        ResourceManager::AddPrfFolder(ProgramFolder().c_str());
        ResourceManager::AddPrfName("fonts.prf");
        ResourceManager::AddPrfName("Zelbo Card Games 5.prf");
        m_poResourceManager = new ResourceManager();
    }
    // The pointer is nulled after the delete because the base class destructor still runs after
    // this one. The lists outlive the object and are emptied for whatever application comes next.
    ~PackApplication() override
    {
        delete m_poResourceManager;
        m_poResourceManager = nullptr;
        ResourceManager::ClearPrfFolders();
        ResourceManager::ClearPrfNames();
    }
};

// Returns true only when each step up to closing the file succeeded. A failure after the file was
// opened still frees the libpng structures and closes the file, but may leave an incomplete
// picture on disk.
bool WritePng(const FrameBuffer& frame, const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = png && info;
    // Declared ahead of setjmp on purpose: a libpng error jumps back over the code below without
    // running destructors, and a vector made in there would be leaked.
    std::vector<u8> row(static_cast<size_t>(frame.GetWidth()) * 3);
    // setjmp gives 0 on the first pass. An error in a libpng call below returns here a second time
    // with another value, which leads to the else branch and clears ok.
    if (ok && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, static_cast<png_uint_32>(frame.GetWidth()), static_cast<png_uint_32>(frame.GetHeight()),
                     8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (i32 y = 0; y < frame.GetHeight(); ++y) {
            const u8* p = frame.GetRow(y);
            for (i32 x = 0; x < frame.GetWidth(); ++x) {
                // The frame keeps four bytes a pixel with blue first, while PNG wants three with
                // red first. Pixel x = 2 reads p[10], p[9], p[8] into row[6], row[7], row[8]; the
                // fourth byte is dropped.
                row[static_cast<size_t>(x) * 3] = p[x * 4 + 2];
                row[static_cast<size_t>(x) * 3 + 1] = p[x * 4 + 1];
                row[static_cast<size_t>(x) * 3 + 2] = p[x * 4];
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
    } else {
        ok = false;
    }
    png_destroy_write_struct(&png, &info);
    // fclose stands left of the && so that it runs even when ok is false. Its result counts
    // because buffered bytes may reach the disk only at this point.
    return std::fclose(file) == 0 && ok;
}

constexpr i32 kImageFonts[] = {23, 24, 25, 26, 27, 28, 29, 31, 35, 47, 65, 66,
                               67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 103, 106, 108, 110};

// The product's menu bar and two menus, one with a submenu.
class ReviewRoom : public vekRoom {
public:
    bool HasMenuBar() override { return true; }
    // Hands out the room's own array, not a copy, so bar has to live as long as the menu bar uses
    // it. The entry with id -1 closes the table.
    bool GetMenuBar(i32* x, i32* y, vekMenuBarEntry** table) override
    {
        *x = 0;
        *y = 455;
        *table = bar;
        return true;
    }
    // Only 100000 and 100090 have definitions; the other bar entries, such as 100016, get false.
    // Just the listed items are written: the slots after them stay as the caller set them, and the
    // list must fit into the definition's array.
    bool GetMenuDef(i32 menuId, vekMenuDef* definition) override
    {
        const std::vector<i32>* items = menuId == 100000 ? &file : menuId == 100090 ? &colours : nullptr;
        if (!items)
            return false;
        definition->menuId = menuId;
        for (size_t i = 0; i < items->size(); ++i)
            definition->items[i] = (*items)[i];
        return true;
    }
    bool GetMenuItemDef(i32 itemId, vekMenuItemDef* item) override
    {
        for (const vekMenuItemDef& record : records)
            if (record.id == itemId) {
                *item = record;
                return true;
            }
        return false;
    }

    vekMenuBarEntry bar[5] = {{100000, 3300000, 85}, {100011, 3300001, 85}, {100016, 3300002, 85},
                              {100037, 3300004, 85}, {-1, 0, 0}};
    // Both -2 entries share the single -2 record below, whose text number 0 makes GetMessageText
    // return an empty string.
    std::vector<i32> file = {100005, 100004, -2, 100080, 100081, 100082, -2, 100002};
    std::vector<i32> colours = {100091, 100092, 100093};
    // The second value is the text number in ReviewShell's textFor, the third the submenu to open
    // or -1, the last the key. So 100082 shows "Table colour" and opens 100090, and 100002 shows
    // "Quit" with key 27, named "Esc".
    std::vector<vekMenuItemDef> records = {
        {-2, 0, -1, 0},          {100005, 1, -1, 'L'},      {100004, 2, -1, 0},      {100080, 3, -1, 0},
        {100081, 4, -1, 0},      {100082, 5, 100090, 0},    {100002, 6, -1, 27},     {100091, 7, -1, 0},
        {100092, 8, -1, 0},      {100093, 9, -1, 0},
    };
};

class ReviewShell : public WidgetShell {
public:
    // Fills the fields that WidgetShell's getters answer from. An index past the end of itemViews
    // or listViews yields view 0, and menuFont keeps the base value 31.
    ReviewShell()
    {
        textFor = {{1, "Log in..."},   {2, "Statistics"},  {3, "Sound effects"}, {4, "Music"},
                   {5, "Table colour"}, {6, "Quit"},       {7, "Green baize"},   {8, "Blue felt"},
                   {9, "Burgundy"}};
        itemViews = {3300005, 3300006, 3300007, 3300008};
        listViews = {3300005};
        menuPressedFont = 69;
        menuDisabledFont = 66;
        arrowView = 3300009;
        markView = 3300010;
    }
    // Every key but 27 gets an empty name, 'L' included, where the base class would answer "key
    // 76".
    const char* GetKeyName(char key) override { return key == 27 ? "Esc" : ""; }
};

// The settings dialog's tabs are placed by their cels' offsets; their labels stay over the
// opaque part of the cel, as the dialog's own tab class keeps them.
class PlacedTab : public vekTab {
public:
    // The qualified call goes straight to the vekButton layout and passes over any placement
    // vekTab does itself.
    void LayoutLabel() override { vekButton::LayoutLabel(); }
};

// Follows the steps of WidgetTestT, but with the packs as the source of fonts and pictures. The
// app member is constructed before the constructor body and destroyed after the destructor body,
// so the manager exists for as long as the sprite source is set.
class WidgetReviewTest : public ::testing::Test {
protected:
    WidgetReviewTest()
    {
        vekSpriteSource source;
        source.get = &GetCachedSprite;
        source.release = &ReleaseCachedSprite;
        SetSpriteSource(source);
    }
    ~WidgetReviewTest() override { SetSpriteSource({}); }
    // Without the packs the assertion leaves before a shell exists; the test body is then skipped
    // and TearDown deletes a null pointer. Otherwise the shell comes first, since the room and the
    // main plane depend on it.
    void SetUp() override
    {
        ASSERT_TRUE(std::filesystem::exists(ProgramFolder() + "/fonts.prf")) << "the build writes the packs";
        shell = new ReviewShell;
        shell->Init();
        room = new ReviewRoom;
        room->SetPicture(2300004);
        room->Init();
        main = shell->pMainPlane;
        shell->Doit();
    }
    // Runs while the sprite source and the app are still in place, so sprites released during the
    // shell's destruction can go back to the manager.
    void TearDown() override { delete shell; }
    // Moves the clock to the next tick and runs one shell pass. The formula rounds tick * 50 / 3
    // up to whole milliseconds: ticks 1, 2 and 3 give 17, 34 and 50.
    void Tick()
    {
        const u32 tick = app.clock.GetTicks() + 1;
        app.clock.SetMilliseconds((tick * 50u + 2u) / 3u);
        shell->Doit();
    }
    void MoveTo(i32 x, i32 y)
    {
        vekEvent event;
        event.type = kEventMouseMove;
        event.x = x;
        event.y = y;
        event.plane = main;
        shell->HandleEvent(&event);
    }

    PackApplication app;
    ReviewShell* shell = nullptr;
    ReviewRoom* room = nullptr;
    vekPlane* main = nullptr;
};

TEST_F(WidgetReviewTest, EveryFontOfTheTableLoadsFromThePacks)
{
    for (i32 font : kImageFonts) {
        SCOPED_TRACE(font);
        vekText text;
        text.SetFont(font);
        // The fatal assertions protect the lines after them, which use the glyph sprite without a
        // null check; the first bad font therefore ends the whole test, and the trace names it.
        ASSERT_EQ(text.GetFontKind(), kFontImage);
        ASSERT_NE(text.GetGlyphSprite(), nullptr);
        ASSERT_EQ(text.GetGlyphSprite()->GetNumCels(0), 191);
        // The blank is cel 0 and draws nothing; every letter has a width; the cels fill a line.
        EXPECT_GT(text.CharWidth('m', -1), text.CharWidth('i', -1));
        EXPECT_EQ(text.CharHeight('A'), text.GetMetrics().heightPad + text.GetLineHeight());
        // Code 0x85 falls into the gap 128 to 160 that has no cels, so it has to measure like a
        // blank.
        EXPECT_EQ(text.CharWidth(0x85, -1), text.CharWidth(' ', -1));
        // Both accented letters lie in the upper range: 0xC9 is 201 and uses cel 96 + 201 - 161 =
        // 136, 0xE9 uses cel 168.
        EXPECT_GT(text.GetSingleLineWidth("\xC9t\xE9"), 0);
    }
    for (i32 sheet : {2, 4}) {
        SCOPED_TRACE(sheet);
        vekText text;
        text.SetFont(sheet);
        ASSERT_EQ(text.GetFontKind(), kFontGlyphSheet);
        EXPECT_EQ(text.GetFont(), sheet);
        ASSERT_NE(text.GetGlyphSprite(), nullptr);
        EXPECT_EQ(text.GetGlyphSprite()->GetNumCels(0), 1);
        EXPECT_LT(text.GetMetrics().imageNumber, 65536u);
        // The signs have glyphs of their own; accented letters have none.
        EXPECT_EQ(text.MapChar(0xA9), 131);
        EXPECT_GT(text.CharWidth(0xA9, -1), 1);
        EXPECT_GT(text.CharWidth('W', -1), text.CharWidth('i', -1));
    }
    // A font with a zero row and no record of its own draws with font 2.
    vekText fallback;
    fallback.SetFont(12);
    EXPECT_EQ(fallback.GetFont(), 2);
}

// The picture is not compared with anything; it is for a person to look at. What can fail here is
// the menu bar, the opening of the menus, two hover states and the writing of the file.
TEST_F(WidgetReviewTest, TestScreenIsWrittenForReview)
{
    // The widgets' panel: tabs, push buttons, check boxes and radio buttons in every look.
    main->AddRect(nullptr, -1, 306, 262, 16, 16, 5, 75, 42, 21, 242, 230, 201);
    main->AddRect(nullptr, -1, 300, 256, 19, 19, 6, 200, 160, 70, 0, 0, 0);
    main->AddText(nullptr, -1, "Table settings", 73, 280, 22, 28, 22, 8, kAlignLeft | kAlignVCenter, -1);
    auto* tabs = new vekPlane(false, main, 300, 60);
    tabs->MoveTo(16, 40);
    tabs->SetTitleBarHeight(0);
    tabs->Open();
    // With no group given, AddTab returns the group the tab went into; the second tab is passed
    // that group, so that checking one tab concerns both.
    vekTabGroup* tabGroup = tabs->AddTab(new PlacedTab, nullptr, 3, 0, 3100219, 0, 0, 1, "Game", 72, 75, 74, -1);
    tabs->AddTab(new PlacedTab, tabGroup, 4, 0, 3100220, 0, 0, 1, "Players", 72, 75, 74, -1);
    tabGroup->CheckID(3);
    main->AddRect(nullptr, -1, 290, 1, 21, 74, 7, 160, 120, 60, 0, 0, 0);

    const char* looks[] = {"Normal", "Pressed", "Off", "Hover"};
    // The index serves as label index and button state at once, so the labels have to keep the
    // order of the state values. The disabled look is set through Disable() instead of SetState().
    for (i32 state = 0; state < 4; ++state) {
        vekButton* button =
            main->AddButton(nullptr, 10 + state, 3300200, 26 + 74 * state, 86, 10, looks[state], 31, 69, 66, -1, 0);
        if (state == kButtonDisabled)
            button->Disable();
        else
            button->SetState(state);
    }
    const char* checks[] = {"Sound", "Music", "Speech", "Hints"};
    // The remainder gives the row and the look, the quotient the column, and the second column is
    // ticked. Box 6 has state 2 and stands ticked at x = 170, y = 166.
    for (i32 i = 0; i < 8; ++i) {
        const i32 state = i % 4;
        vekCheckBox* box = main->AddCheckBox(nullptr, 20 + i, 3300201, 30 + 140 * (i / 4), 122 + 22 * state, 10,
                                             checks[state], 31, 69, 66, -1, 22, 0);
        if (i >= 4)
            box->Check();
        if (state == kButtonDisabled)
            box->Disable();
        else
            box->SetState(state);
    }
    // The group returned by the last call is used to reach buttons 41 and 42, so the three buttons
    // must end up in one group.
    vekRadioButtonGroup* speeds = nullptr;
    const char* speedNames[] = {"Slow", "Medium", "Fast"};
    for (i32 i = 0; i < 3; ++i)
        speeds = main->AddRadioButton(nullptr, nullptr, 40 + i, 5, 3300202, 30 + 92 * i, 216, 10, speedNames[i], 31,
                                      69, 66, -1, 22, 0);
    speeds->CheckID(41);
    speeds->FindButton(42)->SetState(kButtonHover);
    main->AddButton(nullptr, 50, 3300228, 120, 240, 10, "Deal", 72, 75, 74, -1, 0);
    main->AddButton(nullptr, 51, 3300230, 218, 240, 10, "Cancel", 72, 75, 74, -1, 0)->SetState(kButtonPressed);

    // A line of every font, dark ones on cream, light ones on wood.
    main->AddRect(nullptr, -1, 290, 440, 336, 16, 5, 75, 42, 21, 242, 230, 201);
    i32 y = 22;
    // Captures y by reference and moves it down by the line height of the font just drawn, so the
    // order of the calls decides the layout.
    auto line = [&](i32 font) {
        char sample[96];
        std::snprintf(sample, sizeof sample, "%d  Zelbo Cards: \xE9t\xE9, caf\xE9, \xA9 42", font);
        vekText* text = main->AddText(nullptr, -1, sample, font, 276, 30, 344, y, 8, kAlignLeft | kAlignTop, -1);
        y += text->GetLineHeight();
    };
    for (i32 font : {23, 70, 71, 73, 26, 27, 103, 28, 31, 35, 47, 65, 66, 67, 68, 69, 72, 74, 75})
        line(font);
    main->AddText(nullptr, -1, "2  Glyph sheet: \xA9 \xAA \xD2quoted\xD3 \xA5 dot", 2, 276, 16, 344, y, 8,
                  kAlignLeft | kAlignTop, -1);
    y += 14;
    main->AddText(nullptr, -1, "4  Small sheet: \xA8 \xA9 \xAA \xD4it's\xD5", 4, 276, 14, 344, y, 8,
                  kAlignLeft | kAlignTop, -1);
    y += 14;
    // The wood starts 2 pixels below the current y and always ends at 455, one short of the cream
    // panel's end at 456. With y = 300 it is 153 high and runs from 302 to 455.
    main->AddRect(nullptr, -1, 284, 440 - (y - 16) - 3, 339, y + 2, 6, 122, 74, 40, 122, 74, 40);
    y += 4;
    for (i32 font : {24, 25, 29, 76, 106})
        line(font);

    // The bar at the bottom, its first menu open with a submenu, items ticked and highlighted.
    ASSERT_TRUE(room->CreateMenuBar());
    // Ticks and the disabled state are set by item id before either menu is opened.
    room->ShowMenuItemMark(100080);
    room->ShowMenuItemMark(100081);
    room->ShowMenuItemMark(100091);
    room->DisableMenuItem(100004);
    vekMenuButton* file = static_cast<vekMenuButton*>(room->GetMenuButton(100000));
    file->Click();
    ASSERT_TRUE(room->IsMenuOpen(100000));
    // Item 100082 is looked up only after its menu is known to be open, as the result is used
    // unchecked. The same holds for 100092 and the submenu.
    room->FindMenuItem(100082)->OpenSubmenu();
    ASSERT_TRUE(room->IsMenuOpen(100090));
    vekMenuItem* blue = room->FindMenuItem(100092);
    // An item's position is relative to its menu and the event wants main-plane coordinates, so
    // both are added; 20 and 8 lead from the item's corner to its inside.
    MoveTo(blue->GetMenu()->GetX() + blue->GetX() + 20, blue->GetMenu()->GetY() + blue->GetY() + 8);
    EXPECT_EQ(blue->GetState(), kButtonHover);
    // The parent item has to stay highlighted while the pointer is on an item of its submenu.
    EXPECT_EQ(room->FindMenuItem(100082)->GetState(), kButtonHover);
    static_cast<vekMenuButton*>(room->GetMenuButton(100016))->SetState(kButtonHover);
    // One more shell pass after the last state change, before the frame buffer is saved.
    Tick();

    const std::string folder = ProgramFolder() + "/review";
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/widgets-screen.png";
    ASSERT_TRUE(WritePng(*main->GetWindow()->GetFrameBuffer(), path));
    std::printf("Review picture: %s\n", path.c_str());
}

}  // namespace
