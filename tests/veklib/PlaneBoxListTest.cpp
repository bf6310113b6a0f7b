// The plane's lists of edit boxes, group boxes, sliders, scroll boxes, list boxes, spin boxes
// and drop-list buttons: adding, finding, removing, disposing, and widgets swept unplaced.
#include "BoxSupport.h"

#include "veklib/vekDropListButton.h"
#include "veklib/vekEditBox.h"
#include "veklib/vekGroupBox.h"
#include "veklib/vekListBox.h"
#include "veklib/vekScrollBox.h"
#include "veklib/vekSlider.h"
#include "veklib/vekSpinBox.h"

namespace {

using namespace boxes;

// The helpers fix the long argument lists so that a test names just what it varies. Passing null
// for the widget makes the plane create one itself.
class PlaneBoxListTest : public DialogTest {
protected:
    vekSpinBox* AddSpin(vekSpinBox* box, i32 id)
    {
        return dialog->AddSpinBox(box, id, kSpinBackground, 10, 10, 1, kArrowDown, 44, 20, kArrowUp, 44, 4, "", 31, 66,
                                  33, 16, 7, 10, 0, 9, 1, 0x30);
    }
    vekEditBox* AddEdit(i32 id) { return dialog->AddEditBox(nullptr, id, 0, 10, 200, "", 31, 100, 16, 5, 4, 1, 20, 5); }
};

TEST_F(PlaneBoxListTest, AddKeepsAGivenWidgetAndShowsIt)
{
    // The plane takes over the object it is given instead of making another, so the returned
    // pointer must be the same one.
    auto* own = new vekSpinBox;
    EXPECT_EQ(AddSpin(own, 4), own);
    EXPECT_TRUE(dialog->GetWidgets(kWidgetSpinBoxes).Contains(own));
    EXPECT_EQ(own->GetPlane(), dialog);
    EXPECT_TRUE(own->IsVisible());
    // Showing the box has to reach its parts as well: the arrow is a separate feature with its own
    // plane and visibility.
    EXPECT_TRUE(own->GetIncrementArrow()->IsVisible());
    EXPECT_EQ(own->GetIncrementArrow()->GetPlane(), dialog);
    vekSlider* slider = dialog->AddSlider(nullptr, 2, kRuler, 10, 100, 1, kSliderThumb, 20, 0, 99, 1, 0, 10);
    EXPECT_EQ(dialog->GetSlider(2), slider);
    vekScrollBox* scroll = dialog->AddScrollBox(nullptr, 6, 0, 300, 10, 1, 1, kArrowDown, 100, 0, kArrowUp, 0, 0,
                                                kThumb, 0, 16, 80, 16, 0, 84, 16);
    EXPECT_EQ(dialog->GetScrollBox(6), scroll);
    EXPECT_TRUE(scroll->IsHorizontal());
    // Without a picture the background stays hidden and the box has no extent.
    EXPECT_TRUE(scroll->GetBackground()->IsHidden());
    // The point is the box's own origin, the likeliest one to hit if a missing picture still left
    // an extent.
    EXPECT_FALSE(scroll->ContainsPoint(300, 10));
    // The thumb's range is given relative to the box: with the box at x 300, the offsets 16 and 80
    // become 316 and 380.
    EXPECT_EQ(scroll->GetThumb()->GetX(), 316);
    EXPECT_EQ(scroll->GetThumb()->GetRangeEnd(), 380);
}

TEST_F(PlaneBoxListTest, LookUpsFindTheFirstOfAnIdAndRemovalsMatchPointerOrId)
{
    vekEditBox* first = AddEdit(3);
    // Ids need not be unique. Both boxes stay in the list, and a look-up returns the one added
    // first.
    vekEditBox* second = AddEdit(3);
    EXPECT_EQ(dialog->GetEditBox(3), first);
    EXPECT_EQ(dialog->GetEditBox(4), nullptr);
    // A null pointer with id -1 matches nothing, so both boxes remain.
    dialog->RemoveEditBox(nullptr, -1);
    EXPECT_EQ(dialog->GetWidgets(kWidgetEditBoxes).Size(), 2);
    // Removing by id takes out one box, the first match, and so uncovers the second.
    dialog->RemoveEditBox(nullptr, 3);
    EXPECT_EQ(dialog->GetEditBox(3), second);
    // With a pointer given, the box is found although the id is -1.
    dialog->RemoveEditBox(second, -1);
    EXPECT_TRUE(dialog->GetWidgets(kWidgetEditBoxes).IsEmpty());
    // No spin box was added, so this checks that removing an unknown id does no harm.
    dialog->RemoveSpinBox(nullptr, 8);
    vekGroupBox* group = dialog->AddGroupBox(nullptr, 1, "Title", 31, 100, 50, 5, 5, 1, 251, 251, 251, 161, 161, 161,
                                             true);
    EXPECT_EQ(dialog->GetGroupBox(1), group);
    dialog->RemoveGroupBox(group, -1);
    EXPECT_EQ(dialog->GetGroupBox(1), nullptr);
}

TEST_F(PlaneBoxListTest, DisposingDeletesEveryWidgetWithItsParts)
{
    AddSpin(nullptr, 1);
    AddEdit(2);
    AddList(3, 4)->AddItem(nullptr, "x");
    dialog->AddSlider(nullptr, 4, kRuler, 10, 100, 1, kSliderThumb, 20, 0, 99, 1, 0, 10);
    dialog->AddGroupBox(nullptr, 5, "T", 31, 100, 50, 5, 5, 1, 251, 251, 251, 161, 161, 161, true);
    dialog->AddDropListButton(nullptr, 6, kDropList, 10, 300, 1, 77, true, "", 31, 69, 66, -1);
    // Six widgets give more than 20 cast members because their parts are in the cast too. Disposal
    // has to take out the parts along with the widgets.
    EXPECT_GT(dialog->GetCastSize(), 20);
    dialog->DisposeWidgets();
    EXPECT_EQ(dialog->GetCastSize(), 0);
    EXPECT_EQ(dialog->GetProps().Size(), 0);
    // Going through every kind by number also covers kinds this test did not fill.
    for (i32 kind = 0; kind < kWidgetKindCount; ++kind)
        EXPECT_TRUE(dialog->GetWidgets(static_cast<vekWidgetKind>(kind)).IsEmpty());
}

TEST_F(PlaneBoxListTest, UnplacedWidgetsAreSweptWithoutTheirPartsGoingTwice)
{
    // The list is shared, so the test compares against the size it found rather than against zero.
    const i32 before = pendingFeatures.Size();
    // The pointers are not kept; the pending list is what still reaches these widgets.
    new vekScrollBox;
    new vekListBox;
    new vekSpinBox;
    new vekSlider;
    new vekEditBox;
    new vekGroupBox;
    // Only the widgets themselves wait to be placed; their parts belong to them.
    EXPECT_EQ(pendingFeatures.Size(), before + 6);
    // The loop relies on each deleted widget leaving the list. A part listed on its own would be
    // deleted once by its owner and once here.
    while (pendingFeatures.Size() > before)
        delete pendingFeatures.At(0);
}

TEST_F(PlaneBoxListTest, RoomSwitchClearsTheMainPlanesWidgets)
{
    AddList(main, 1, 4)->AddItem(nullptr, "row");
    main->AddEditBox(nullptr, 2, 0, 10, 200, "abc", 31, 100, 16, 5, 4, 1, 20, 5);
    main->AddSpinBox(nullptr, 3, kSpinBackground, 10, 10, 1, kArrowDown, 44, 20, kArrowUp, 44, 4, "", 31, 66, 33, 16,
                     7, 10, 0, 9, 1, 0x30);
    main->Clear();
    EXPECT_EQ(main->GetCastSize(), 0);
    // The focus text must be dropped together with its widget, or the plane would keep a pointer
    // to a deleted object.
    EXPECT_EQ(main->GetFocusText(), nullptr);
}

}  // namespace
