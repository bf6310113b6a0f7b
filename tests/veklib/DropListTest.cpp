// Drop-list buttons: the list opening under the button's opaque part, choices reported with the
// item and button ids, choosing the shown entry again, closing by a press outside, and the
// menu's owner.
#include "BoxSupport.h"

#include "veklib/vekDropListButton.h"
#include "veklib/vekMenuItem.h"

namespace {

using namespace boxes;

constexpr i32 kMenu = 5006;
constexpr i32 kButtonX = 316;
constexpr i32 kButtonY = 57;

class DropListTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        room->menus[kMenu] = {701, 702, 703};
        room->texts = {{701, 1701}, {702, 1702}, {703, 1703}};
    }
    vekDropListButton* AddList(i32 id, bool showChoice, i32 x = kButtonX, i32 y = kButtonY)
    {
        return dialog->AddDropListButton(nullptr, id, kDropList, x, y, 1, kMenu, showChoice, "", 31, 69, 66, -1);
    }
    vekMenu* Menu() { return room->GetMenu(kMenu); }
    void ClickButton(vekDropListButton* button) { Click(button->GetX() + 20, button->GetY() + 8); }
    // Clicks the index-th entry of the open list.
    void ChooseOnScreen(i32 index)
    {
        vekMenu* menu = Menu();
        vekMenuItem* item = menu->GetItem(index);
        Click(menu->GetX() + item->GetLeft() + 20, menu->GetY() + item->GetTop() + 10);
    }
};

TEST_F(DropListTest, ListOpensUnderTheOpaquePartOfTheButton)
{
    vekDropListButton* button = AddList(3, true);
    ASSERT_NE(Menu(), nullptr);
    EXPECT_EQ(Menu()->GetKind(), kMenuDropList);
    EXPECT_TRUE(Menu()->IsModal());
    EXPECT_EQ(Menu()->GetOwnerButton(), button);
    EXPECT_FALSE(Menu()->IsOpen());
    EXPECT_EQ(button->GetChosenIndex(), -1);
    ClickButton(button);
    EXPECT_EQ(Log(), (std::vector<std::string>{"click 3"}));
    ASSERT_TRUE(Menu()->IsOpen());
    EXPECT_EQ(Menu()->GetX(), kButtonX);
    EXPECT_EQ(Menu()->GetY(), kButtonY + kDropListOpaqueHeight);
    EXPECT_EQ(shell->GetDialog(), Menu());
    EXPECT_EQ(button->GetState(), kButtonNormal);
    // A dialog that has been moved moves the list with it.
    ClickButton(button);
    dialog->MoveTo(40, 30);
    Click(40 + kButtonX + 20, 30 + kButtonY + 8);
    EXPECT_EQ(Menu()->GetX(), 40 + kButtonX);
    EXPECT_EQ(Menu()->GetY(), 30 + kButtonY + kDropListOpaqueHeight);
}

TEST_F(DropListTest, ChoiceGoesToThePlaneWithItemAndButtonIdsAndShowsOnTheLabel)
{
    vekDropListButton* button = AddList(3, true);
    ClickButton(button);
    Log().clear();
    ChooseOnScreen(1);
    EXPECT_EQ(Log(), (std::vector<std::string>{"chosen 702 3"}));
    EXPECT_STREQ(button->GetLabelText(), "text 1702");
    EXPECT_EQ(button->GetChosenId(), 702);
    EXPECT_EQ(button->GetChosenIndex(), 1);
    EXPECT_FALSE(Menu()->IsOpen());
    EXPECT_EQ(shell->GetDialog(), dialog);
    // The room hears no command from a drop list.
    EXPECT_TRUE(room->commands.empty());

    // The entry already shown: the list closes, nothing is reported.
    ClickButton(button);
    Log().clear();
    ChooseOnScreen(1);
    EXPECT_TRUE(Log().empty());
    EXPECT_FALSE(Menu()->IsOpen());
    ClickButton(button);
    ChooseOnScreen(2);
    EXPECT_EQ(Log().back(), "chosen 703 3");
    EXPECT_STREQ(button->GetLabelText(), "text 1703");
}

TEST_F(DropListTest, WithoutShowChoiceEveryChoiceIsReportedAndTheLabelStays)
{
    vekDropListButton* button = AddList(4, false);
    button->SetLabelText("Pick");
    for (i32 round = 0; round < 2; ++round) {
        ClickButton(button);
        ChooseOnScreen(0);
    }
    EXPECT_EQ(Log(), (std::vector<std::string>{"click 4", "chosen 701 4", "click 4", "chosen 701 4"}));
    EXPECT_STREQ(button->GetLabelText(), "Pick");
}

TEST_F(DropListTest, PressOutsideClosesTheListAndAClickOnTheButtonToo)
{
    vekDropListButton* button = AddList(3, true);
    ClickButton(button);
    ASSERT_TRUE(Menu()->IsOpen());
    Press(20, 400);
    EXPECT_FALSE(Menu()->IsOpen());
    Release(20, 400);
    EXPECT_EQ(shell->GetDialog(), dialog);
    // The button's click while the list is open closes it and is still reported. (A real
    // press there lands on the modal list first, outside its items, and closes it.)
    ClickButton(button);
    Log().clear();
    button->Click();
    EXPECT_FALSE(Menu()->IsOpen());
    EXPECT_EQ(Log(), (std::vector<std::string>{"click 3"}));
}

TEST_F(DropListTest, ChoosingByIndexCanBeSilent)
{
    vekDropListButton* button = AddList(3, true);
    button->ChooseIndex(2, false);
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(button->GetChosenId(), 703);
    EXPECT_STREQ(button->GetLabelText(), "text 1703");
    button->ChooseIndex(0, true);
    EXPECT_EQ(Log(), (std::vector<std::string>{"chosen 701 3"}));
    // An index outside the menu chooses nothing.
    button->ChooseIndex(7, true);
    EXPECT_EQ(button->GetChosenId(), 701);
}

TEST_F(DropListTest, FirstButtonMadeOnAMenuOwnsItsChoices)
{
    vekDropListButton* first = AddList(1, true);
    vekDropListButton* second = AddList(2, true, kButtonX, kButtonY + 60);
    EXPECT_EQ(Menu()->GetOwnerButton(), first);
    ClickButton(second);
    Log().clear();
    ChooseOnScreen(0);
    EXPECT_EQ(Log(), (std::vector<std::string>{"chosen 701 1"}));
    EXPECT_EQ(first->GetChosenId(), 701);
    EXPECT_EQ(second->GetChosenId(), -1);
}

TEST_F(DropListTest, LabelStandsTenPixelsInAndTheMenuGoesWithTheButton)
{
    vekDropListButton* button = dialog->AddDropListButton(nullptr, 3, kDropList, kButtonX, kButtonY, 1, kMenu, true,
                                                          "Hearts", 31, 69, 66, -1);
    ASSERT_NE(button->GetLabel(), nullptr);
    EXPECT_EQ(button->GetLabel()->GetAlignment(), kAlignLeft | kAlignVCenter);
    EXPECT_STREQ(button->GetLabelText(), "Hearts");
    EXPECT_EQ(button->GetOpenMode(), 2);
    EXPECT_EQ(dialog->GetDropListButton(3), button);
    // A normal font of -1 makes no label.
    vekDropListButton* bare = dialog->AddDropListButton(nullptr, 5, kDropList, 10, 10, 1, 5007, false, "", -1, -1, -1,
                                                        -1);
    EXPECT_EQ(bare->GetLabel(), nullptr);
    dialog->RemoveDropListButton(nullptr, 3);
    EXPECT_EQ(Menu(), nullptr);
    EXPECT_EQ(dialog->GetDropListButton(3), nullptr);
}

}  // namespace
