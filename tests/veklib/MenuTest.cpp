// Menus: the room's menu bar at the bottom of the screen, menus opening upward, submenus after a
// rest, clamping, commands handed to the room, items added, replaced, greyed and marked.
#include "WidgetSupport.h"

#include "veklib/vekMenu.h"
#include "veklib/vekMenuButton.h"
#include "veklib/vekMenuItem.h"

#include <set>

namespace {

using namespace widgets;

// Menu-item sprites of four widths: 7 cels (four looks, top edge, bottom edge, separator).
constexpr i32 kItemViews[] = {3300005, 3300006, 3300007, 3300008};
// In ascending order, because a menu takes the first sprite that is wide enough. The positions
// match those in kItemViews.
constexpr i16 kItemWidths[] = {100, 140, 200, 260};
constexpr i16 kItemHeight = 20;
constexpr i16 kEdgeHeight = 4;
constexpr i16 kSeparatorHeight = 6;
constexpr i32 kArrowView = 3300009;
constexpr i32 kMarkView = 3300010;
constexpr i32 kBarY = 455;

// The order of the cels is fixed: 0 to 3 are the looks of an item, 4 is the top edge, 5 the bottom
// edge and 6 the separator. The tests check these numbers, and the solid colours 60 to 66 let a
// pixel on the screen be traced back to its cel.
Bytes MakeItemSprite(i16 width)
{
    std::vector<scene::CelSpec> cels;
    for (i32 c = 0; c < 4; ++c)
        cels.push_back({width, kItemHeight, 0, 0, scene::Solid(static_cast<u8>(60 + c))});
    cels.push_back({width, kEdgeHeight, 0, 0, scene::Solid(64)});
    cels.push_back({width, kEdgeHeight, 0, 0, scene::Solid(65)});
    cels.push_back({width, kSeparatorHeight, 0, 0, scene::Solid(66)});
    return scene::MakeSprite({cels});
}

// The product's room: the bar at (0, 455), three menus of 85 pixels; menu 100 holds a
// submenu 500.
class MenuRoom : public vekRoom {
public:
    // Stands in for a game's room: it answers the menu code's questions from the tables below and
    // records the commands it is given. The tables are public so that a test can change them
    // before acting.
    bool HasMenuBar() override { return true; }
    bool GetMenuBar(i32* x, i32* y, vekMenuBarEntry** table) override
    {
        *x = 0;
        *y = kBarY;
        *table = bar;
        return true;
    }
    // Gives the bar entry for a menu added later, such as 400. Menu 500 has no entry here and is
    // still built, because the item that opens it leads to it.
    bool GetSubMenu(i32 menuId, vekMenuBarEntry* entry) override
    {
        for (const vekMenuBarEntry& e : extra)
            if (e.menuId == menuId) {
                *entry = e;
                return true;
            }
        return false;
    }
    // Fills just as many slots as the menu has items and leaves those after them as the caller set
    // them. An unknown id gives false.
    bool GetMenuDef(i32 menuId, vekMenuDef* definition) override
    {
        auto it = menus.find(menuId);
        if (it == menus.end())
            return false;
        definition->menuId = menuId;
        for (size_t i = 0; i < it->second.size(); ++i)
            definition->items[i] = it->second[i];
        return true;
    }
    bool GetMenuItemDef(i32 itemId, vekMenuItemDef* item) override
    {
        auto it = items.find(itemId);
        if (it == items.end())
            return false;
        *item = it->second;
        return true;
    }
    void DoMenuCommand(i32 command, i32 menuWord) override { commands.emplace_back(command, menuWord); }
    bool QueryMenuItemEnabled(i32 itemId, bool enabled) override
    {
        // A refused item is always disabled; for the others the state passed in is kept, so the
        // room can take an item away but not enable one.
        return refused.count(itemId) ? false : enabled;
    }
    bool CreateMenus() override
    {
        ++menusCreated;
        return true;
    }

    // An entry holds the menu id, the button's view and its width. The entry with id -1 ends the
    // table, and a table without it would have no end to stop at.
    vekMenuBarEntry bar[4] = {{100, 3300000, 85}, {200, 3300001, 85}, {300, 3300002, 85}, {-1, 0, 0}};
    std::vector<vekMenuBarEntry> extra = {{100, 3300000, 85}, {200, 3300001, 85}, {300, 3300002, 85},
                                          {400, 3300004, 85}};
    // The id -2 in menu 100 is the separator. Items 601 to 603 are defined below but belong to no
    // menu, so tests can add them without creating duplicates.
    std::map<i32, std::vector<i32>> menus = {
        {100, {101, 102, -2, 103}}, {200, {201, 202}}, {300, {301}}, {400, {401}}, {500, {501, 502}}};
    // A definition holds the item id, the text number, the submenu to open (-1 for none) and the
    // shortcut (0 for none). Item 103 is the one that opens menu 500.
    std::map<i32, vekMenuItemDef> items = {
        {-2, {-2, 0, -1, 0}},      {101, {101, 1001, -1, 'N'}}, {102, {102, 1002, -1, 13}},
        {103, {103, 1003, 500, 0}}, {201, {201, 2001, -1, 0}},   {202, {202, 2002, -1, 0}},
        {301, {301, 3001, -1, 0}}, {401, {401, 4001, -1, 0}},   {501, {501, 5001, -1, 0}},
        {502, {502, 5002, -1, 0}}, {601, {601, 6001, -1, 0}},   {602, {602, 6002, -1, 0}},
        {603, {603, 6003, -1, 0}}};
    std::vector<std::pair<i32, i32>> commands;
    std::set<i32> refused;
    i32 menusCreated = 0;
};

class MenuTest : public WidgetTestT<WidgetShell, MenuRoom> {
protected:
    void AddResources() override
    {
        for (size_t i = 0; i < 4; ++i)
            AddSprite(kItemViews[i], MakeItemSprite(kItemWidths[i]));
        // The bar buttons are 85 by 25 pixels. From y = 455 they reach exactly to the bottom of
        // the 480-pixel screen.
        for (i32 view = 3300000; view <= 3300004; ++view)
            AddSprite(view, MakeFramedCels(4, 85, 25, 0, 80));
        AddSprite(kArrowView, MakeFramedCels(3, 8, 10, 0, 90));
        AddSprite(kMarkView, MakeFramedCels(3, 10, 10, 0, 95));
        AddLabelFonts({2100031, 2100066, 2100069});
    }
    void SetUp() override
    {
        // The base class goes first, since the shell and the room are used right after it. The
        // views and fonts must be set before CreateMenuBar, which already builds the menus.
        WidgetTestT::SetUp();
        shell->itemViews.assign(std::begin(kItemViews), std::end(kItemViews));
        shell->listViews = {kItemViews[0]};
        shell->arrowView = kArrowView;
        shell->markView = kMarkView;
        shell->menuPressedFont = 69;
        shell->menuDisabledFont = 66;
        ASSERT_TRUE(room->CreateMenuBar());
    }

    vekMenu* Menu(i32 id) { return room->GetMenu(id); }
    vekMenuItem* Item(i32 id) { return room->FindMenuItem(id); }
    vekMenuButton* BarButton(i32 id) { return static_cast<vekMenuButton*>(room->GetMenuButton(id)); }
    // The middle of an item on the screen.
    void PointAt(vekMenuItem* item, i32* x, i32* y)
    {
        *x = item->GetMenu()->GetX() + item->GetLeft() + item->GetWidth() / 2;
        *y = item->GetMenu()->GetY() + item->GetTop() + item->GetHeight() / 2;
    }
    // The item's place is read at the time of the call, so its menu has to be open and in position
    // first.
    void MoveOnto(vekMenuItem* item)
    {
        i32 x, y;
        PointAt(item, &x, &y);
        MoveTo(x, y);
    }
    void ClickOn(vekMenuItem* item)
    {
        i32 x, y;
        PointAt(item, &x, &y);
        Click(x, y);
    }
    void ClickBar(i32 id) { Click(BarButton(id)->GetX() + 10, kBarY + 10); }
    // Horizontal positions in the order of the bar's button list, so a wrong order shows as well
    // as a wrong place.
    std::vector<i32> BarX()
    {
        std::vector<i32> x;
        for (i32 i = 0; i < room->GetMenuBarButtons().Size(); ++i)
            x.push_back(static_cast<vekMenuButton*>(room->GetMenuBarButtons().At(i))->GetX());
        return x;
    }
};

TEST_F(MenuTest, MenuBarStandsAtTheBottomWithEveryMenuBuiltClosed)
{
    // Each button starts where the one before it ends: 0, 85, 170.
    EXPECT_EQ(BarX(), (std::vector<i32>{0, 85, 170}));
    for (i32 id : {100, 200, 300}) {
        vekMenuButton* button = BarButton(id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetY(), kBarY);
        EXPECT_EQ(button->GetPriority(), 10000);
        EXPECT_EQ(button->GetOpenMode(), 1);
        EXPECT_EQ(button->GetLabel(), nullptr);
        ASSERT_NE(Menu(id), nullptr);
        EXPECT_FALSE(room->IsMenuOpen(id));
    }
    // The submenu was built with its menu's tree.
    ASSERT_NE(Menu(500), nullptr);
    EXPECT_EQ(Menu(100)->GetNumItems(), 4);
    EXPECT_EQ(room->menusCreated, 1);
    EXPECT_EQ(shell->menuBarsCreated, 1);
    // Submenu 500 is finished before menu 100, whose item opens it, so a menu's submenus are
    // complete by the time the menu itself is reported.
    EXPECT_EQ(shell->initialisedMenus, (std::vector<i32>{500, 100, 200, 300}));
    // A new bar replaces the old one.
    ASSERT_TRUE(room->CreateMenuBar());
    EXPECT_EQ(room->GetMenuBarButtons().Size(), 3);
    // The list from GetOpenMenus holds the menus that are built, not just those on the screen:
    // 100, 200, 300 and 500. A leftover from the first bar would raise the count.
    EXPECT_EQ(room->GetOpenMenus().Size(), 4);
}

TEST_F(MenuTest, MenuOpensUpwardFromItsBarButton)
{
    ClickBar(100);
    vekMenu* menu = Menu(100);
    ASSERT_TRUE(room->IsMenuOpen(100));
    // 4 + 3 * 20 + 6 + 4 = 74 pixels, so the menu's top is at 455 - 74 = 381 and its bottom edge
    // meets the bar.
    const i32 height = kEdgeHeight + 3 * kItemHeight + kSeparatorHeight + kEdgeHeight;
    EXPECT_EQ(menu->GetTotalHeight(), height);
    EXPECT_EQ(menu->GetX(), 0);
    EXPECT_EQ(menu->GetY(), kBarY - height);
    // "text 1002" with its shortcut "key 13" and the icons needs more than the narrowest sprite.
    EXPECT_EQ(menu->GetWidth(), kItemWidths[1]);
    // Top edge, the items one under the other, the bottom edge.
    EXPECT_EQ(menu->GetTopEdge()->GetCel(), 4);
    EXPECT_EQ(menu->GetItem(0)->GetTop(), kEdgeHeight);
    EXPECT_EQ(menu->GetItem(1)->GetTop(), kEdgeHeight + kItemHeight);
    EXPECT_EQ(menu->GetItem(2)->GetTop(), kEdgeHeight + 2 * kItemHeight);
    EXPECT_EQ(menu->GetItem(2)->GetCel(), 6);
    // The separator is shorter than an item, so the last item starts at 4 + 40 + 6 = 50 and the
    // bottom edge at 70.
    EXPECT_EQ(menu->GetItem(3)->GetTop(), kEdgeHeight + 2 * kItemHeight + kSeparatorHeight);
    EXPECT_EQ(menu->GetBottomEdge()->GetTop(), height - kEdgeHeight);
    EXPECT_EQ(menu->GetBottomEdge()->GetCel(), 5);
    // A tick has to pass before the screen is read, so that the opened menu has been drawn.
    Tick();
    // The menu is drawn over the table: the first item's normal cel.
    EXPECT_EQ(PixelAt(50, menu->GetY() + kEdgeHeight + 1), scene::PaletteBGR(60));
}

TEST_F(MenuTest, BarButtonClosesItsOwnMenuOrSwitchesToItsMenu)
{
    ClickBar(100);
    ClickBar(100);
    EXPECT_FALSE(room->IsMenuOpen(100));
    ClickBar(100);
    ClickBar(200);
    // Opening one menu of the bar closes the other; they are not stacked.
    EXPECT_FALSE(room->IsMenuOpen(100));
    EXPECT_TRUE(room->IsMenuOpen(200));
    EXPECT_EQ(Menu(200)->GetX(), 85);
}

TEST_F(MenuTest, ClickOnAnItemHandsItsIdAndTheMenuIdToTheRoom)
{
    ClickBar(100);
    ClickOn(Item(101));
    EXPECT_EQ(room->commands, (std::vector<std::pair<i32, i32>>{{101, 100}}));
    EXPECT_FALSE(room->IsMenuOpen(100));
    // The item must go back to normal when the menu closes, or it would still look chosen the next
    // time the menu opens.
    EXPECT_EQ(Item(101)->GetState(), kButtonNormal);
}

TEST_F(MenuTest, SeparatorDoesNothingAndKeepsItsCel)
{
    ClickBar(100);
    vekMenuItem* separator = Menu(100)->GetItem(2);
    ASSERT_TRUE(separator->IsSeparator());
    ClickOn(separator);
    EXPECT_TRUE(room->commands.empty());
    // Unlike a choice, a click on the separator leaves the menu open.
    EXPECT_TRUE(room->IsMenuOpen(100));
    for (i32 state : {kButtonHover, kButtonPressed, kButtonNormal}) {
        // A separator takes state changes like any other item, but its cel stays 6. An ordinary
        // item would switch to the cel of its new look.
        separator->SetState(state);
        EXPECT_EQ(separator->GetCel(), 6);
    }
    EXPECT_EQ(separator->GetHoverSound(), 0);
    EXPECT_EQ(separator->GetPressSound(), 0);
}

TEST_F(MenuTest, SubmenuOpensAfterThirtyTicksOfRest)
{
    ClickBar(100);
    vekMenuItem* opener = Item(103);
    MoveOnto(opener);
    // Thirty ticks are not yet enough; the submenu appears on the one after them.
    Tick(30);
    EXPECT_FALSE(room->IsMenuOpen(500));
    Tick();
    ASSERT_TRUE(room->IsMenuOpen(500));
    // The wait runs as a script on the item, and that script must be gone once the submenu is
    // open.
    EXPECT_EQ(opener->GetScript(), nullptr);
    vekMenu* menu = Menu(100);
    vekMenu* sub = Menu(500);
    EXPECT_EQ(sub->GetParentMenu(), menu);
    // The link runs both ways: the submenu knows its parent, and the parent knows which of its
    // items opened it.
    EXPECT_EQ(menu->GetOpenerId(), 103);
    // Its origin is 5 pixels left of and above the item's right end.
    EXPECT_EQ(sub->GetX(), menu->GetX() + opener->GetX() + opener->GetWidth() - 5);
    EXPECT_EQ(sub->GetY(), menu->GetY() + opener->GetY() - 5);
}

TEST_F(MenuTest, LeavingTheItemBeforeTheRestOpensNothing)
{
    ClickBar(100);
    MoveOnto(Item(103));
    // 20 ticks here and 40 after leaving add up to more than the wait, so this shows that leaving
    // cancels it and does not merely delay it.
    Tick(20);
    MoveOnto(Item(101));
    Tick(40);
    EXPECT_FALSE(room->IsMenuOpen(500));
}

TEST_F(MenuTest, OpenerStaysHighlightedWhileThePointerIsInItsSubmenu)
{
    ClickBar(100);
    ClickOn(Item(103));  // a click opens the submenu at once
    ASSERT_TRUE(room->IsMenuOpen(500));
    // An item that opens a submenu is not a command, so the room hears nothing of the click.
    EXPECT_TRUE(room->commands.empty());
    MoveOnto(Item(501));
    EXPECT_EQ(Item(501)->GetState(), kButtonHover);
    // The pointer is on 501 now, yet 103 keeps its highlight as long as the submenu it opened is
    // in use. Without that the path to the submenu could not be seen.
    EXPECT_EQ(Item(103)->GetState(), kButtonHover);
    EXPECT_EQ(Item(101)->GetState(), kButtonNormal);
    MoveOnto(Item(502));
    EXPECT_EQ(Item(103)->GetState(), kButtonHover);
    // Moving onto an item without a submenu closes the submenus of that menu.
    MoveOnto(Item(101));
    EXPECT_FALSE(room->IsMenuOpen(500));
    EXPECT_EQ(Item(103)->GetState(), kButtonNormal);
    // Choosing in a submenu hands the submenu's id to the room.
    ClickOn(Item(103));
    ClickOn(Item(502));
    EXPECT_EQ(room->commands, (std::vector<std::pair<i32, i32>>{{502, 500}}));
    // A choice in the submenu closes the whole chain, parent included.
    EXPECT_FALSE(room->IsMenuOpen(100));
    EXPECT_FALSE(room->IsMenuOpen(500));
}

TEST_F(MenuTest, MenusAreClampedToTheScreen)
{
    // Past the right side: moved left to end at it; past the bottom: moved up to end at it.
    vekMenu* right = room->OpenMenuAt(200, 600, 100, 2, nullptr, kMenuOfBar);
    // At x = 600 a menu 100 pixels wide would reach 700, so it is moved to 540. The height fits,
    // so y stays at 100.
    EXPECT_EQ(right->GetX() + right->GetItemWidth(), 640);
    EXPECT_EQ(right->GetY(), 100);
    vekMenu* low = room->OpenMenuAt(300, 10, 470, 2, nullptr, kMenuOfBar);
    // Menu 300 has one item and is 4 + 20 + 4 = 28 pixels high. From 470 it would reach 498, so it
    // is moved up to 452, and x stays as asked.
    EXPECT_EQ(low->GetY() + low->GetTotalHeight(), 480);
    EXPECT_EQ(low->GetX(), 10);
}

TEST_F(MenuTest, PressOutsideTheMenusHidesThemAndTheEdgesSwallowPresses)
{
    ClickBar(100);
    vekMenu* menu = Menu(100);
    // One pixel down is still inside the 4-pixel top edge. The edge takes the press, so it does
    // not count as one outside the menu.
    Press(menu->GetX() + 5, menu->GetY() + 1);  // the top edge
    Release(menu->GetX() + 5, menu->GetY() + 1);
    EXPECT_TRUE(room->IsMenuOpen(100));
    // The press alone hides the menu; no release is sent before the check.
    Press(400, 100);
    EXPECT_FALSE(room->IsMenuOpen(100));
}

TEST_F(MenuTest, ItemSpriteIsTheFirstWideEnoughAndAnAlertOtherwise)
{
    vekMenu* menu = Menu(200);
    EXPECT_EQ(menu->GetItemView(), kItemViews[0]);
    // "text 2001" is 9 glyphs of 6; with the arrow and the mark it needs 54 + 18 + 10.
    EXPECT_EQ(menu->MeasureItem("text 2001", nullptr), 54 + 8 + 10);
    // An empty text measures 0, and its shortcut adds nothing.
    EXPECT_EQ(menu->MeasureItem("", "N"), 0);
    shell->textFor[6001] = std::string(20, 'x');  // 120 + 18 + 10 > 140
    ASSERT_TRUE(menu->AddItemByID(601, -1, -2, true));
    EXPECT_EQ(menu->GetItemView(), kItemViews[2]);
    EXPECT_EQ(menu->GetWidth(), kItemWidths[2]);
    // A wider item changes the whole menu: item 0, which was there before, now has the wider
    // sprite too.
    EXPECT_EQ(menu->GetItem(0)->GetWidth(), kItemWidths[2]);

    shell->textFor[6002] = std::string(60, 'x');
    // Capturing has to start before the item is added, since the alert is written during that
    // call.
    testing::internal::CaptureStderr();
    ASSERT_TRUE(menu->AddItemByID(602, -1, -2, true));
    const std::string output = testing::internal::GetCapturedStderr();
    EXPECT_NE(output.find("ALERT! ALERT! A menu item button view that assures every text will fit on the button was "
                          "not found.\n"),
              std::string::npos);
    // 60 glyphs need 360 pixels and the widest sprite has 260. The item is added all the same,
    // with the last view in the list.
    EXPECT_EQ(menu->GetItemView(), kItemViews[3]);
}

TEST_F(MenuTest, ItemsGoFirstLastOrBesideAnother)
{
    // The position argument works as follows: -1 puts the item first, a positive id puts it after
    // that item and a negated id before it. Ids 1 and 2 can't be named in the negated form,
    // because -1 and -2 have meanings of their own.
    vekMenu* menu = Menu(200);  // 201, 202
    auto ids = [menu] {
        std::vector<i32> out;
        for (i32 i = 0; i < menu->GetNumItems(); ++i)
            out.push_back(menu->GetItem(i)->GetId());
        return out;
    };
    EXPECT_TRUE(menu->AddItemByID(601, -1, -1, true));
    EXPECT_EQ(ids(), (std::vector<i32>{601, 201, 202}));
    EXPECT_TRUE(menu->AddItemByID(602, -1, -601, true));
    EXPECT_EQ(ids(), (std::vector<i32>{602, 601, 201, 202}));
    EXPECT_TRUE(menu->AddItemByID(603, -1, 201, true));
    EXPECT_EQ(ids(), (std::vector<i32>{602, 601, 201, 603, 202}));
    EXPECT_TRUE(menu->AddItemByID(501, -1, -202, true));
    EXPECT_EQ(ids(), (std::vector<i32>{602, 601, 201, 603, 501, 202}));
    const i32 cast = menu->GetCastSize();
    // There is no item 999 to stand beside. The unchanged cast size shows that a failed call
    // leaves no stray views behind.
    EXPECT_FALSE(menu->AddItemByID(502, -1, 999, true));
    EXPECT_EQ(menu->GetCastSize(), cast);
    EXPECT_FALSE(menu->AddItemByID(777, -1, -2, true));
    // AddItems takes complete definitions, ended by id -1. Item 777 is therefore accepted here,
    // although adding it by id just failed because the room does not know it.
    const vekMenuItemDef records[] = {{502, 5002, -1, 0}, {777, 1, -1, 0}, {-1, 0, -1, 0}};
    const vekMenuItemDef none[] = {{-1, 0, -1, 0}};
    // An empty list counts as success, a null pointer as failure.
    EXPECT_TRUE(menu->AddItems(none, -1, -2, true));
    EXPECT_TRUE(menu->AddItems(records, -1, -2, true) == true);
    EXPECT_FALSE(menu->AddItems(nullptr, -1, -2, true));
    EXPECT_TRUE(menu->RemoveItem(603, 0));
    EXPECT_FALSE(menu->RemoveItem(603, 0));
    EXPECT_EQ(menu->FindItem(603), nullptr);
}

TEST_F(MenuTest, ShortcutsShowTheCharacterOrTheKeysName)
{
    char buffer[32];
    // The text is written to the caller's buffer: a printing character as itself, nothing for 0,
    // and the number for anything else.
    EXPECT_STREQ(vekMenu::FormatShortcut('N', buffer, sizeof buffer), "N");
    EXPECT_STREQ(vekMenu::FormatShortcut(0, buffer, sizeof buffer), "");
    EXPECT_STREQ(vekMenu::FormatShortcut(13, buffer, sizeof buffer), "key 13");
    // 0xE9 is 233, which as a signed char is 233 - 256 = -23. It is not treated as a printing
    // character, so it is shown as a number.
    EXPECT_STREQ(vekMenu::FormatShortcut(static_cast<signed char>(0xE9), buffer, sizeof buffer), "key -23");
    ASSERT_NE(Item(101)->GetShortcutText(), nullptr);
    EXPECT_STREQ(Item(101)->GetShortcutText()->GetText(), "N");
    EXPECT_STREQ(Item(102)->GetShortcutText()->GetText(), "key 13");
    // Without a shortcut no text object is made at all, so code that uses it has to check for
    // null.
    EXPECT_EQ(Item(201)->GetShortcutText(), nullptr);
    // Shown with the menu, right-aligned 10 pixels inside the item.
    ClickBar(100);
    vekText* shortcut = Item(101)->GetShortcutText();
    EXPECT_TRUE(shortcut->IsVisible());
    EXPECT_EQ(shortcut->GetLeft() + shortcut->GetBoxWidth(), Item(101)->GetX() + Item(101)->GetWidth() - 10);
    EXPECT_EQ(shortcut->GetAlignment(), 0x12u);
}

TEST_F(MenuTest, GreyedAndMarkedItems)
{
    room->DisableMenuItem(103);
    EXPECT_FALSE(room->GetMenuItemEnabled(103));
    // Disabling changes three things together: the item's cel, the arrow's cel and the label font.
    EXPECT_EQ(Item(103)->GetCel(), 2);
    EXPECT_EQ(Item(103)->GetArrow()->GetCel(), 2);
    EXPECT_EQ(Item(103)->GetLabelFont(), 66);
    room->ShowMenuItemMark(101);
    ASSERT_TRUE(Item(101)->IsCheckMarkShown());
    // A room may refuse an item each time it is shown.
    room->refused.insert(102);
    ClickBar(100);
    EXPECT_FALSE(room->GetMenuItemEnabled(102));
    EXPECT_EQ(Item(101)->GetCheckMark()->GetX(), Item(101)->GetX());
    EXPECT_TRUE(Item(101)->GetCheckMark()->IsVisible());
    // Greyed items take no clicks; hovering highlights the arrow of an enabled one.
    ClickOn(Item(102));
    EXPECT_TRUE(room->commands.empty());
    room->EnableMenuItem(103, true);
    // The item was disabled at the top of the test and enabled again just now, so the highlight
    // also shows that enabling brings back the hover look.
    MoveOnto(Item(103));
    EXPECT_EQ(Item(103)->GetArrow()->GetCel(), 1);
    EXPECT_EQ(Item(103)->GetLabelFont(), 69);
    // Clears the marks of a whole menu by its id, where ShowMenuItemMark sets a single item's.
    room->ClearMenuItemMarks(100);
    EXPECT_FALSE(Item(101)->IsCheckMarkShown());
    EXPECT_FALSE(room->GetMenuItemEnabled(999));
}

TEST_F(MenuTest, ReplacingAnItemTakesTheNewDefinition)
{
    // The new item comes first and the one it replaces second. It takes over the place, index 3,
    // but the label and the submenu come from its own definition, which is why the arrow
    // disappears.
    room->ReplaceMenuItem(201, 103);
    vekMenuItem* item = Menu(100)->GetItem(3);
    EXPECT_EQ(item->GetId(), 201);
    EXPECT_EQ(item->GetSubmenu(), -1);
    EXPECT_EQ(item->GetArrow(), nullptr);
    EXPECT_STREQ(item->GetLabelText(), "text 2001");
    // Id 201 is now in menus 100 and 200, and this call changes the one in menu 100.
    room->ReplaceMenuItem(103, 201);
    EXPECT_NE(Menu(100)->GetItem(3)->GetArrow(), nullptr);
}

TEST_F(MenuTest, AddMenuPlacesTheNewButton)
{
    // The buttons all have the same width, so the x positions look alike wherever the new one
    // goes. The index is what tells the places apart.
    struct Case {
        i32 where;
        bool added;
        std::vector<i32> x;
        i32 index;  // of the new button
    };
    // -2 puts the button last and -1 first, a positive id puts it after that menu and a negated id
    // before it. An id that is not in the bar adds nothing.
    const Case cases[] = {
        {-2, true, {0, 85, 170, 255}, 3},
        {-1, true, {0, 85, 170, 255}, 0},
        {100, true, {0, 85, 170, 255}, 1},
        {-300, true, {0, 85, 170, 255}, 2},
        {999, false, {0, 85, 170}, -1},
    };
    for (const Case& c : cases) {
        // A fresh bar for each case, so that menu 400 from the case before is gone.
        ASSERT_TRUE(room->CreateMenuBar());
        EXPECT_EQ(room->AddMenu(400, 85, c.where), c.added) << c.where;
        EXPECT_EQ(BarX(), c.x) << c.where;
        if (c.added) {
            EXPECT_EQ(room->GetMenuBarButtons().IndexOf(room->GetMenuButton(400)), c.index) << c.where;
            EXPECT_NE(Menu(400), nullptr);
        }
    }
    scene::AssertCounter asserts;
    // Here the menu itself is unknown to the room, which raises one assertion besides returning
    // false. The counter is created just before the call, so its count covers this call.
    EXPECT_FALSE(room->AddMenu(999, 85, -2));
    EXPECT_EQ(asserts.Count(), 1);
}

TEST_F(MenuTest, RemoveMenuMovesTheLaterButtonsBack)
{
    EXPECT_TRUE(room->RemoveMenu(200));
    // The button of menu 300 moves from 170 to 85 to close the gap.
    EXPECT_EQ(BarX(), (std::vector<i32>{0, 85}));
    EXPECT_EQ(BarButton(300)->GetX(), 85);
    // The button has to leave the plane as well as the bar's list, or it could still be found
    // there.
    EXPECT_EQ(main->GetButton(200), nullptr);
    EXPECT_FALSE(room->RemoveMenu(200));
    EXPECT_TRUE(room->RemoveMenu(300));
    EXPECT_EQ(BarX(), (std::vector<i32>{0}));
}

TEST_F(MenuTest, CreateMenuKeepsAMatchingMenuAndReplacesAnother)
{
    vekMenu* first = room->CreateMenu(700, kMenuOfBar, false);
    // Asking again with the same id and kind returns the existing menu, so it is not built twice.
    EXPECT_EQ(room->CreateMenu(700, kMenuOfBar, false), first);
    // With another kind the id gets a new menu. The pointer in first no longer stands for menu 700
    // and is not used after this.
    vekMenu* list = room->CreateMenu(700, kMenuDropList, true);
    EXPECT_NE(list, nullptr);
    EXPECT_EQ(room->GetMenu(700), list);
    EXPECT_EQ(list->GetKind(), kMenuDropList);
    // The room has no definition for 700. The menu is created all the same and starts without
    // items.
    EXPECT_EQ(list->GetNumItems(), 0);
}

// A list's choice goes to its owner button, and a press outside it closes it.
class ChoosingButton : public vekMenuButton {
public:
    ChoosingButton() : vekMenuButton(200, 2) {}
    // Replaces the button's own handling with a record of the call, so the test sees exactly what
    // the list passes on.
    void ChooseItem(i32 itemId, bool notify) override { chosen.emplace_back(itemId, notify); }
    std::vector<std::pair<i32, bool>> chosen;
};

TEST_F(MenuTest, DropListChoiceGoesToItsOwner)
{
    room->CloseMenu(200);
    // The drop list takes over id 200, and with it the items 201 and 202 that the room defines for
    // that menu.
    vekMenu* list = room->CreateMenu(200, kMenuDropList, true);
    auto* owner = new ChoosingButton;
    main->AddButton(owner, 9, 3300000, 300, 100, 10, nullptr, -1, -1, -1, -1, 0);
    list->SetOwnerButton(owner);
    // The owner stands at y = 100 and its view is 25 pixels high, so the list opens directly below
    // it at 125.
    room->OpenMenuAt(200, 300, 125, 2, nullptr, kMenuDropList);
    ASSERT_TRUE(list->IsOpen());
    ClickOn(Item(202));
    EXPECT_EQ(owner->chosen, (std::vector<std::pair<i32, bool>>{{202, true}}));
    // A choice goes to the owner button in place of the room, not to both.
    EXPECT_TRUE(room->commands.empty());
    // The choice closed the list, so it is shown again to give the outside press something to
    // close.
    list->ShowItems();
    Press(5, 5);
    EXPECT_FALSE(list->IsOpen());
}

}  // namespace
