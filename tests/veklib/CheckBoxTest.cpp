// Check boxes, radio groups and tabs: toggling, the group's notifications and the tab rows.
#include "WidgetSupport.h"

#include "veklib/vekCheckBox.h"
#include "veklib/vekRadioButton.h"
#include "veklib/vekTab.h"

namespace {

using namespace widgets;

// Checks how check boxes, radio groups and tabs turn clicks and direct calls into checked states
// and notifications. The three kinds share the log: "check" reports a change of the checked state
// in either direction and "click" the click itself, with the change coming first. Radio buttons
// and tabs are added one by one and gathered into a group by a common group id, and the group
// keeps one of them checked by unchecking the others. Tabs add pages that are shown or hidden with
// them, and rows that change places.
constexpr i32 kBoxView = 1100;
constexpr i32 kTabView = 1200;
using Log = std::vector<std::string>;

class CheckBoxTest : public WidgetTestT<WidgetShell, RecordingRoom> {
protected:
    void AddResources() override
    {
        // Eight cels, the four looks unchecked and then the same four checked: a hovered box shows
        // cel 3 unchecked and 3 + 4 = 7 checked.
        AddSprite(kBoxView, MakeFramedCels(8, 16, 16, 1, 20));
        // A tab has just two cels, 0 for checked and 1 for unchecked.
        AddSprite(kTabView, MakeFramedCels(2, 60, 20, 0, 40));
        AddLabelFonts({2100031, 2100066, 2100069});
    }

    // The offset (dx, dy) places the label relative to the box; (0, 0) has a meaning of its own
    // and lays the label over the box.
    vekCheckBox* AddBox(i32 id, i32 x, i32 y, i32 dx = 20, i32 dy = 0)
    {
        return main->AddCheckBox(nullptr, id, kBoxView, x, y, 10, "Sound", 31, 69, 66, -1, dx, dy);
    }
    // The null group with group id 50 lets the plane find the group or make it on the first call,
    // so each call returns the same group with one more button.
    vekRadioButtonGroup* AddRadio(i32 id, i32 y, bool enabled = true)
    {
        vekRadioButtonGroup* group = main->AddRadioButton(nullptr, nullptr, id, 50, kBoxView, 100, y, 10, "Pick", 31,
                                                          69, 66, -1, 20, 0);
        // Disabled through the group after it was added, as the plane's call has no argument for
        // it here.
        if (!enabled)
            group->DisableID(id);
        return group;
    }
    vekTabGroup* AddTab(i32 id, i32 x, i32 y, const char* label = "Tab")
    {
        return main->AddTab(nullptr, nullptr, id, 60, kTabView, x, y, 10, label, 31, 69, 66, -1);
    }
    const Log& Heard() const { return room->log; }
};

TEST_F(CheckBoxTest, ClickTogglesAndTheLabelIsClickable)
{
    vekCheckBox* box = AddBox(4, 100, 100);
    EXPECT_FALSE(box->IsChecked());
    Click(105, 105);
    EXPECT_TRUE(box->IsChecked());
    EXPECT_EQ(box->GetCel(), 7);  // checked, hovered
    // The label stands 20 pixels right of the box's placement point, centred on the box.
    vekText* label = box->GetLabel();
    EXPECT_EQ(label->GetLeft(), 120);
    // Five letters of 6 pixels and 5 more, 35 in all. The label thus spans x 120 to 155, and the
    // click at x 140 hits the label alone, because the box ends at 116.
    EXPECT_EQ(label->GetBoxWidth(), 5 * 6 + 5);
    EXPECT_EQ(label->GetBoxHeight(), 14 + 2);
    EXPECT_EQ(label->GetTop(), 100 + 16 / 2 - 16 / 2);
    Click(140, 108);
    EXPECT_FALSE(box->IsChecked());
    EXPECT_EQ(box->GetCel(), 3);
    EXPECT_EQ(Heard(), (Log{"check 4", "click 4", "check 4", "click 4"}));
    // The box's and the label's widths added up; the 4 pixels between them are not counted.
    EXPECT_EQ(box->GetTotalWidth(), 16 + 35);
}

TEST_F(CheckBoxTest, ReleaseOutsideDoesNotToggle)
{
    vekCheckBox* box = AddBox(4, 100, 100);
    MoveTo(105, 105);
    Press(105, 105);
    Release(300, 300);
    EXPECT_FALSE(box->IsChecked());
    EXPECT_EQ(box->GetState(), kButtonNormal);
    EXPECT_FALSE(box->IsPressed());
    EXPECT_TRUE(Heard().empty());
}

// A new text measures the label again, 11 letters giving 71 pixels, while its left edge stays on
// the box.
TEST_F(CheckBoxTest, LabelWithoutOffsetLiesOverTheBox)
{
    vekCheckBox* box = AddBox(4, 100, 100, 0, 0);
    EXPECT_EQ(box->GetLabel()->GetLeft(), 100);
    box->SetLabelText("Longer text");
    EXPECT_EQ(box->GetLabel()->GetBoxWidth(), 11 * 6 + 5);
    EXPECT_EQ(box->GetLabel()->GetLeft(), 100);
}

// Four calls but two entries: a call that finds the box already in the wanted state says nothing.
// Unchecking reports "check" too.
TEST_F(CheckBoxTest, CheckAndUncheckReportOnlyChanges)
{
    vekCheckBox* box = AddBox(4, 100, 100);
    box->Check();
    box->Check();
    box->Uncheck();
    box->Uncheck();
    EXPECT_EQ(Heard(), (Log{"check 4", "check 4"}));
}

// The old button is unchecked before the new one is checked, so the room hears 1, then 2, then the
// click. While nothing is checked yet, both the id and the index read -1.
TEST_F(CheckBoxTest, RadioClickNotifiesThePreviousThenItselfThenTheClick)
{
    AddRadio(1, 100);
    AddRadio(2, 130);
    vekRadioButtonGroup* group = AddRadio(3, 160);
    ASSERT_EQ(group->Size(), 3);
    EXPECT_EQ(main->GetWidgets(kWidgetRadioButtonGroups).Size(), 1);
    EXPECT_EQ(group->GetCheckedID(), -1);
    EXPECT_EQ(group->GetCheckedIndex(), -1);
    group->CheckID(1);
    // Drops the notification of the setup above so that the click's own entries stand alone.
    room->log.clear();

    Click(105, 135);
    EXPECT_EQ(Heard(), (Log{"check 1", "check 2", "click 2"}));
    EXPECT_EQ(group->GetCheckedID(), 2);
    EXPECT_EQ(group->GetCheckedIndex(), 1);
    EXPECT_EQ(main->GetRadioButton(2, 50), group->GetCheckedButton());

    // The checked one only clicks.
    room->log.clear();
    Click(105, 135);
    EXPECT_EQ(Heard(), (Log{"click 2"}));

    // Checking the checked one through the group unchecks and checks it again.
    room->log.clear();
    group->CheckIndex(1);
    EXPECT_EQ(Heard(), (Log{"check 2", "check 2"}));
}

// Button 2 is refused by id, by index and by click alike, and the refusal comes before any
// unchecking: button 1 stays checked and the room hears nothing.
TEST_F(CheckBoxTest, DisabledRadioButtonsCannotBeChecked)
{
    AddRadio(1, 100);
    vekRadioButtonGroup* group = AddRadio(2, 130, false);
    group->CheckID(1);
    room->log.clear();
    group->CheckID(2);
    group->CheckIndex(1);
    Click(105, 135);
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(group->GetCheckedID(), 1);
}

// An index outside the group is reported by an assertion and leaves the checked state as it was;
// looking up a missing button gives null.
TEST_F(CheckBoxTest, CheckIndexOutOfRangeIsReported)
{
    vekRadioButtonGroup* group = AddRadio(1, 100);
    scene::AssertCounter asserts;
    group->CheckIndex(5);
    group->CheckIndex(-1);
    EXPECT_EQ(asserts.Count(), 2);
    EXPECT_EQ(asserts.Last(), "index > -1 && index < Size()");
    EXPECT_EQ(group->GetCheckedID(), -1);
    EXPECT_EQ(group->GetButton(3), nullptr);
    EXPECT_EQ(group->FindButton(9), nullptr);
}

TEST_F(CheckBoxTest, CheckMadeByACheckChangedHandlerLeavesTheGroupAlone)
{
    AddRadio(1, 100);
    AddRadio(2, 130);
    vekRadioButtonGroup* group = AddRadio(3, 160);
    // The qualified call goes past the radio button's own Check, so the group is not involved and
    // both 1 and 3 end up checked, a state that Check on the radio buttons would not leave.
    group->FindButton(1)->vekCheckBox::Check();
    group->FindButton(3)->vekCheckBox::Check();
    room->log.clear();
    // While checking 2 unchecks the group, the handler checks 1 again. That check leaves the
    // group alone: 3 is unchecked later by the first unchecking, not by the handler's check.
    bool once = true;
    // Acts on the first notice about 1 only; the flag is cleared before the nested Check, which
    // reports 1 again and would otherwise call itself without end.
    room->onCheck = [&](i32 id) {
        if (id == 1 && once) {
            once = false;
            group->FindButton(1)->Check();
        }
    };
    group->FindButton(2)->Check();
    EXPECT_EQ(Heard(), (Log{"check 1", "check 1", "check 3", "check 2"}));
    EXPECT_TRUE(group->FindButton(1)->IsChecked());
    EXPECT_TRUE(group->FindButton(2)->IsChecked());
    // The flag that holds the group back during a nested check must be down again afterwards, or
    // later checks would leave the other buttons alone.
    EXPECT_FALSE(radioGuard);
}

// A tab acts on the press: state, pages and both notifications are done before the release, which
// adds nothing. The tabs span x 10 to 70 and 80 to 140, so x 20 and 90 hit one each. The checked
// tab gets priority 100 and the other falls back to its y, 40.
TEST_F(CheckBoxTest, TabSwitchesOnThePressAndShowsOnlyItsPages)
{
    AddTab(1, 10, 40, "One");
    vekTabGroup* group = AddTab(2, 80, 40, "Two");
    vekTab* one = group->FindTab(1);
    vekTab* two = group->FindTab(2);
    vekText* pageOne = main->AddText(nullptr, 11, "page one", 31, 100, 20, 10, 70, 10, 5, -1);
    vekText* pageTwo = main->AddText(nullptr, 12, "page two", 31, 100, 20, 10, 70, 10, 5, -1);
    one->AddPageFeature(pageOne);
    two->AddPageFeature(pageTwo);
    // Unchecked tabs show cel 1.
    EXPECT_EQ(one->GetCel(), 1);

    MoveTo(20, 45);
    Press(20, 45);
    EXPECT_TRUE(one->IsChecked());
    EXPECT_EQ(one->GetCel(), 0);
    EXPECT_TRUE(pageOne->IsVisible());
    EXPECT_TRUE(pageTwo->IsHidden());
    EXPECT_FALSE(one->IsPressed());
    Release(20, 45);
    EXPECT_EQ(Heard(), (Log{"check 1", "click 1"}));

    MoveTo(90, 45);
    Press(90, 45);
    EXPECT_TRUE(two->IsChecked());
    EXPECT_FALSE(one->IsChecked());
    EXPECT_TRUE(pageOne->IsHidden());
    EXPECT_TRUE(pageTwo->IsVisible());
    EXPECT_EQ(two->GetPriority(), 100);
    EXPECT_EQ(one->GetPriority(), 40);
}

TEST_F(CheckBoxTest, CheckingATabOfTheBackRowSwapsTheRows)
{
    // Two tabs in the back row (y 20), one in the front row (y 40, next to the page).
    AddTab(1, 10, 20);
    AddTab(2, 80, 20);
    vekTabGroup* group = AddTab(3, 10, 40);
    // An unchecked tab's priority is its y plus its raise, so this one has 20 + 2 = 22 in the back
    // row and 40 + 2 = 42 in the front.
    group->GetTab(0)->SetRaise(2);
    group->CheckID(3);
    EXPECT_EQ(group->GetTab(0)->GetY(), 20);
    EXPECT_EQ(group->GetTab(2)->GetPriority(), 100);
    EXPECT_EQ(group->GetTab(0)->GetPriority(), 22);
    EXPECT_EQ(group->GetTab(1)->GetPriority(), 20);

    // Tab 2 stands in the back row, so the rows trade their y: tabs 1 and 2 move to 40 and tab 3
    // to 20. The earlier check of tab 3, already in front, moved nothing.
    group->CheckID(2);
    EXPECT_EQ(group->GetTab(0)->GetY(), 40);
    EXPECT_EQ(group->GetTab(1)->GetY(), 40);
    EXPECT_EQ(group->GetTab(2)->GetY(), 20);
    EXPECT_EQ(group->GetTab(0)->GetPriority(), 42);
    EXPECT_EQ(group->GetTab(1)->GetPriority(), 100);
    EXPECT_EQ(group->GetTab(2)->GetPriority(), 20);
    // The labels moved with their tabs.
    EXPECT_EQ(group->GetTab(2)->GetLabel()->GetTop(), 20 + 20 / 2 - group->GetTab(2)->GetLabel()->GetHeight() / 2);
}

// An unchecked tab takes the pressed font 69 on hover, as no hover font is given. Once checked it
// stays at the normal font 31 and cel 0 in any of the states tried here.
TEST_F(CheckBoxTest, CheckedTabKeepsItsLabelFontWhenHovered)
{
    vekTabGroup* group = AddTab(1, 10, 40);
    vekTab* tab = group->GetTab(0);
    tab->SetState(kButtonHover);
    EXPECT_EQ(tab->GetLabelFont(), 69);
    group->CheckID(1);
    tab->SetState(kButtonPressed);
    EXPECT_EQ(tab->GetLabelFont(), 31);
    tab->SetState(kButtonHover);
    EXPECT_EQ(tab->GetLabelFont(), 31);
    EXPECT_EQ(tab->GetCel(), 0);
}

TEST_F(CheckBoxTest, GroupsShowHideAndDeleteTheirButtons)
{
    AddRadio(1, 100);
    vekRadioButtonGroup* group = AddRadio(2, 130);
    group->Hide();
    EXPECT_TRUE(group->GetButton(0)->IsHidden());
    EXPECT_TRUE(group->GetButton(1)->GetLabel()->IsHidden());
    group->Show();
    EXPECT_TRUE(group->GetButton(1)->IsVisible());
    group->DisableAll();
    EXPECT_EQ(group->GetButton(0)->GetState(), kButtonDisabled);
    group->EnableAll();
    EXPECT_TRUE(group->GetButton(1)->IsEnabled());
    const i32 cast = main->GetCastSize();
    main->RemoveRadioButtonGroup(group, -1);
    // The group itself leaves the cast, and so do two buttons with a label each: five members in
    // all.
    EXPECT_EQ(main->GetCastSize(), cast - 1 - 2 * 2);
}

}  // namespace
