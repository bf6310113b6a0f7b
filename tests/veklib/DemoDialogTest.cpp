// A dialog holding every widget of the set, drawn with the program's art and fonts, worked by a
// scripted sequence of events; the screen it leaves is written as review/dialog-widgets.png in
// the build folder.
#include "BoxSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "support/FramePng.h"
#include "veklib/platform/TSprite.h"
#include "veklib/vekButton.h"
#include "veklib/vekDropListButton.h"
#include "veklib/vekEditBox.h"
#include "veklib/vekGroupBox.h"
#include "veklib/vekMenuItem.h"
#include "veklib/vekListBox.h"
#include "veklib/vekSlider.h"
#include "veklib/vekSpinBox.h"

namespace {

using namespace boxes;

// The art as the product's Parts number it.
constexpr i32 kArrowUpView = 3300203;
constexpr i32 kArrowDownView = 3300204;
constexpr i32 kThumbView = 3300207;
constexpr i32 kDropListView = 3300209;
constexpr i32 kRulerView = 3300211;
constexpr i32 kPointerView = 3300212;
constexpr i32 kListView = 3300216;
constexpr i32 kHighlightView = 3300217;
constexpr i32 kSpinView = 3300231;
constexpr i32 kDialogView = 3100245;
constexpr i32 kOkView = 3300229;
constexpr i32 kMenuView = 3300005;
constexpr i32 kFelt = 2300004;

constexpr i32 kGameMenu = 5006;

// getenv gives null for a variable that is not set, and a std::string must not be built from null,
// so that case becomes an empty string.
std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Message texts the demo's menu shows.
class DemoShell : public WidgetShell {
public:
    const char* GetMessageText(i32 number) override
    {
        static const std::map<i32, const char*> texts = {
            {1701, "Bridge"}, {1702, "Hearts"}, {1703, "Spades"}, {1704, "Cribbage"}, {1705, "Gin Rummy"}};
        auto it = texts.find(number);
        // A number outside the five games falls through to the base shell. The names are string
        // literals, so the returned pointers stay valid after the call.
        return it != texts.end() ? it->second : WidgetShell::GetMessageText(number);
    }
};

class DemoDialogTest : public DialogTestT<ListRoom, DemoShell> {
protected:
    // The program's own packs, and none of the fixture's made-up pictures and fonts.
    void AddResources() override
    {
        ResourceManager::ClearPrfFolders();
        ResourceManager::AddPrfFolder(Env("ZELBO_PROGRAM_DIR").c_str());
        Manager()->OpenPrf("fonts.prf");
        Manager()->OpenPrf("Zelbo Card Games 5.prf");
    }
    void TearDown() override
    {
        // The base fixture is torn down while the program's folder is still registered. The folder
        // list belongs to the class, not to this fixture, so it is emptied to keep the folder out
        // of later tests.
        DialogTestT::TearDown();
        ResourceManager::ClearPrfFolders();
    }
    static bool HasArt(i32 number)
    {
        TSprite* sprite = GetCachedSprite(nullptr, number, nullptr);
        // A sprite counts as present only with data and at least one loop. The answer is worked
        // out before the release, because the sprite must not be read once it has been given back.
        const bool found = sprite && sprite->GetData() && sprite->GetNumLoops() > 0;
        if (sprite)
            ReleaseCachedSprite(nullptr, sprite);
        return found;
    }
    // A point of the dialog, on the screen.
    i32 X(i32 x) const { return dialog->GetX() + x; }
    i32 Y(i32 y) const { return dialog->GetY() + y; }
    void ClickAt(i32 x, i32 y) { Click(X(x), Y(y)); }
    // dx and dy count from the feature's top left corner, which is itself relative to the dialog;
    // ClickAt then adds the dialog's place on the screen.
    void ClickOn(vekFeature* feature, i32 dx = 6, i32 dy = 6)
    {
        ClickAt(feature->GetLeft() + dx, feature->GetTop() + dy);
    }
};

TEST_F(DemoDialogTest, EveryWidgetWorkedByEventsAndDrawnForReview)
{
    // The four literal numbers are the fonts used below, 31, 69, 66 and 72, each added to 2100000.
    // Asserting here stops the test before a widget is built on missing art.
    for (i32 number : {kArrowUpView, kArrowDownView, kThumbView, kDropListView, kRulerView, kPointerView, kListView,
                       kHighlightView, kSpinView, kDialogView, kOkView, kMenuView, kFelt, 2100031, 2100069, 2100066,
                       2100072})
        ASSERT_TRUE(HasArt(number)) << number << " is missing from the product pack";

    room->SetPicture(kFelt);
    // A label takes two lookups: item 702 leads to text 1702 in the room, and the shell turns 1702
    // into "Hearts".
    room->menus[kGameMenu] = {701, 702, 703, 704, 705};
    room->texts = {{701, 1701}, {702, 1702}, {703, 1703}, {704, 1704}, {705, 1705}};
    shell->listViews = {kMenuView};
    // The background comes before Center, which needs the picture's size to work out the dialog's
    // place.
    dialog->SetBackgroundView(kDialogView, 0);
    dialog->Center(0, 0);
    dialog->AddText(nullptr, 1, "Dialog widgets", 72, 552, 24, 0, 10, 2, kAlignHCenter | kAlignVCenter, -1);

    // Left: the player's name in a group, and a list of players.
    dialog->AddGroupBox(nullptr, 0, "Player", 72, 252, 62, 20, 52, 1, 255, 250, 236, 150, 112, 72, false);
    vekEditBox* name = dialog->AddEditBox(nullptr, 2, 0, 30, 80, "", 31, 220, 18, 8, 6, 2, 20,
                                          kAlignLeft | kAlignVCenter);
    vekListBox* players = dialog->AddListBox(nullptr, 0, kListView, 20, 130, 1, 0, kArrowDownView, 211, 108,
                                             kArrowUpView, 211, 22, kThumbView, 210, 38, 88, 210, 39, 16, 67, 7, 24, 200,
                                             16, 6, 31, 69, 66, 0, 0, 0, kHighlightView);
    // The list has to hold more names than it shows, or the arrow clicks below could not scroll
    // it.
    for (const char* player : {"Ada", "Bertram", "Clara", "Dmitri", "Edith", "Farouk", "Greta", "Hiro", "Ines", "Jonas"})
        players->AddItem(nullptr, player);
    dialog->AddText(nullptr, 3, "Players", 72, 200, 20, 27, 131, 2, kAlignLeft | kAlignVCenter, -1);

    // Right: a bid, the chattiness and a game.
    dialog->AddText(nullptr, 4, "Bid", 31, 60, 16, 300, 70, 2, kAlignLeft | kAlignVCenter, -1);
    vekSpinBox* bid = dialog->AddSpinBox(nullptr, 1, kSpinView, 360, 58, 1, kArrowDownView, 44, 20, kArrowUpView, 44,
                                         4, "500", 31, 66, 33, 16, 7, 10, 500, 2000, 10, kAlignHCenter | kAlignVCenter);
    dialog->AddGroupBox(nullptr, 1, "Table", 72, 236, 100, 286, 118, 1, 255, 250, 236, 150, 112, 72, false);
    dialog->AddText(nullptr, 5, "Chattiness", 31, 212, 20, 298, 128, 2, kAlignHCenter | kAlignVCenter, -1);
    vekSlider* chat = dialog->AddSlider(nullptr, 9, kRulerView, 296, 126, 1, kPointerView, 20, -2, 198, 1, 0, 10);
    // Starting in the middle of 0 to 10 leaves the drag room to raise the value.
    chat->SetValue(5, true);
    dialog->AddText(nullptr, 6, "Quiet", 31, 61, 15, 303, 170, 2, kAlignLeft | kAlignVCenter, -1);
    dialog->AddText(nullptr, 7, "Chatty", 31, 100, 15, 407, 170, 2, kAlignRight | kAlignVCenter, -1);
    dialog->AddText(nullptr, 8, "Game", 31, 60, 16, 300, 240, 2, kAlignLeft | kAlignVCenter, -1);
    vekDropListButton* game = dialog->AddDropListButton(nullptr, 3, kDropListView, 360, 237, 1, kGameMenu, true, "",
                                                        31, 69, 66, -1);
    vekButton* ok = dialog->AddButton(nullptr, 10, kOkView, 234, 344, 2, "OK", 31, 69, 66, -1, 'o');
    dialog->Open();
    Tick();
    // Setting up already reports: an edit box, for one, logs an edit for its initial text.
    // Clearing here leaves just the scripted events to compare.
    Log().clear();

    // The name: a click in the box, then typing with one slip mended.
    ClickOn(name, 4, 6);
    // Each change of the text logs one edit: seven letters, one backspace and two more letters
    // make the ten "edit 2" lines expected below.
    Type("Marianx");
    Navigate(kNavBackspace, kModControl);
    Type("ne");
    // The list: three steps down, a press on the third row, and the wheel once up.
    for (i32 i = 0; i < 3; ++i)
        ClickOn(players->GetForwardArrow(), 8, 8);
    // After three steps the first visible item is 3, so row 2 shows item 3 + 2 = 5, "Farouk".
    ClickOn(players->GetRow(2), 40, 8);
    // The wheel event is placed over the list's first row. It takes the first visible item from 3
    // back to 2 and leaves the selection at 5.
    Wheel(X(players->GetRow(0)->GetLeft() + 40), Y(players->GetRow(0)->GetTop() + 8), 120);
    // The bid up three steps, the chattiness dragged right, a game chosen.
    for (i32 i = 0; i < 3; ++i)
        ClickOn(bid->GetIncrementArrow(), 8, 8);
    vekView* pointer = chat->GetThumb();
    // The grip point is worked out once, before the press. The thumb moves during the drag, so
    // reading its position again would add the distance already covered.
    const i32 px = X(pointer->GetLeft() + 9), py = Y(pointer->GetTop() + 6);
    MoveTo(px, py);
    Press(px, py);
    MoveTo(px + 40, py);
    // Two moves give two value changes, hence two pairs of "slider 9" and "drag 9". The whole 60
    // pixels are worth three steps, from 5 to 8.
    MoveTo(px + 60, py);
    Release(px + 60, py);
    ClickOn(game, 20, 10);
    vekMenu* menu = room->GetMenu(kGameMenu);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->IsOpen());
    vekMenuItem* hearts = menu->FindItem(702);
    ASSERT_NE(hearts, nullptr);
    // The open list is a plane of its own, so the item's position is added to the menu's place; X
    // and Y would add the dialog's.
    Click(menu->GetX() + hearts->GetLeft() + 20, menu->GetY() + hearts->GetTop() + 10);
    // The pointer rests on OK; the list is opened once more for the picture.
    MoveTo(X(ok->GetLeft() + 20), Y(ok->GetTop() + 10));
    // This click accounts for the last "click 3" in the log. Nothing is chosen afterwards, so the
    // game stays 702 while the list is open.
    ClickOn(game, 20, 10);
    Tick(3);

    EXPECT_STREQ(name->GetText(), "Marianne");
    EXPECT_EQ(players->GetFirstVisible(), 2);
    EXPECT_EQ(players->GetSelection(), 5);
    EXPECT_STREQ(players->GetItemText(players->GetSelection()), "Farouk");
    // Three clicks on the increment arrow add 10 each to the starting 500.
    EXPECT_EQ(bid->GetValue(), 530);
    EXPECT_STREQ(bid->GetValueText()->GetText(), "530");
    EXPECT_EQ(chat->GetValue(), 8);
    EXPECT_EQ(game->GetChosenId(), 702);
    EXPECT_STREQ(game->GetLabelText(), "Hearts");
    EXPECT_TRUE(menu->IsOpen());
    // The whole log is compared in order, so an extra or missing report fails too. In "select 0"
    // the number is the list's id, not a row; "chosen 702 3" gives the item, then the button.
    const std::vector<std::string> expected = {
        "edit 2", "edit 2", "edit 2", "edit 2", "edit 2", "edit 2", "edit 2", "edit 2", "edit 2", "edit 2",
        "select 0", "spin 1", "spin 1", "spin 1", "slider 9", "drag 9", "slider 9", "drag 9", "click 3",
        "chosen 702 3", "click 3",
    };
    EXPECT_EQ(Log(), expected);

    const std::string folder = Env("ZELBO_PROGRAM_DIR") + "/review";
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/dialog-widgets.png";
    // This must be an assertion that ends the test, since file_size throws when there is no file.
    ASSERT_TRUE(WriteFramePng(*Frame(), path)) << path;
    // The size is a coarse check that something was drawn; the picture's content is not compared
    // with anything.
    EXPECT_GT(std::filesystem::file_size(path), 10000u);
}

}  // namespace
