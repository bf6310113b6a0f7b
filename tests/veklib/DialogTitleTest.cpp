// A dialog's title line: where SetTitle puts it, re-initialising it, Center widening it, and the
// dialog deleting it with itself.
#include "WidgetSupport.h"

#include "base/Assert.h"
#include "veklib/vekDialogBox.h"

namespace {

using namespace widgets;

// AddResources loads this font under its resource number, 2100000 + 31.
constexpr i32 kTitleFont = 31;
constexpr i32 kDialogPicture = 1200;  // 400 x 300, no offset

// The observer is a plain function without a context argument, so its count has to live outside
// the fixture. The test that uses it sets it back to zero first.
i32 assertionCount = 0;
void CountAssertion(const char*, const char*, int) { ++assertionCount; }

class DialogTitleTest : public WidgetTest {
protected:
    void AddResources() override
    {
        AddLabelFonts({2100031});
        AddSprite(kDialogPicture, scene::MakeSprite({{{400, 300, 0, 0, scene::Solid(40)}}}));
    }
};

TEST_F(DialogTitleTest, SetTitlePlacesALeftAlignedLineInTheDialog)
{
    vekDialogBox dialog(true, nullptr);
    EXPECT_EQ(dialog.GetTitle(), nullptr);
    dialog.SetTitle("Options", kTitleFont, 0, 0);
    vekText* title = dialog.GetTitle();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetPlane(), &dialog);
    EXPECT_TRUE(dialog.GetCast().Contains(title));
    EXPECT_STREQ(title->GetText(), "Options");
    EXPECT_EQ(title->GetFont(), kTitleFont);
    EXPECT_EQ(title->GetLeft(), 7);
    EXPECT_EQ(title->GetTop(), 3);
    // With no background the dialog counts as 640 wide, and SetTitle leaves 20 of that free.
    EXPECT_EQ(title->GetBoxWidth(), 640 - 20);
    EXPECT_EQ(title->GetBoxHeight(), 20);
    EXPECT_EQ(title->GetPriority(), 3);
    EXPECT_EQ(title->GetAlignment(), kAlignLeft | kAlignVCenter);
    EXPECT_EQ(title->GetId(), -1);
    EXPECT_TRUE(title->IsVisible());

    // A second call sets up the existing line again instead of making another. The offsets add to
    // the base position (7, 3), giving 17 and 8.
    dialog.SetTitle("Other", kTitleFont, 10, 5);
    EXPECT_EQ(dialog.GetTitle(), title);
    EXPECT_STREQ(title->GetText(), "Other");
    EXPECT_EQ(title->GetLeft(), 17);
    EXPECT_EQ(title->GetTop(), 8);
    // Contains would not notice the title entered twice in the cast, so the entries are counted.
    i32 copies = 0;
    for (i32 i = 0; i < dialog.GetCastSize(); ++i)
        copies += dialog.GetCast().At(i) == title ? 1 : 0;
    EXPECT_EQ(copies, 1);
}

TEST_F(DialogTitleTest, CenterGivesTheTitleTheDialogsWidth)
{
    vekDialogBox dialog(true, nullptr);
    dialog.SetBackgroundView(kDialogPicture, 0);
    dialog.Center(0, 0);  // no title yet: only the move
    EXPECT_EQ(dialog.GetX(), 120);
    dialog.SetTitle("Options", kTitleFont, 0, 0);
    // SetTitle follows the picture's width here: 400 - 20 = 380.
    EXPECT_EQ(dialog.GetTitle()->GetBoxWidth(), 380);
    dialog.Center(0, -20);
    EXPECT_EQ(dialog.GetX(), 120);
    // The vertical offset is added to the centred place: (480 - 300) / 2 = 90, and 90 - 20 = 70.
    EXPECT_EQ(dialog.GetY(), 70);
    EXPECT_EQ(dialog.GetTitle()->GetBoxWidth(), 400);
    EXPECT_EQ(dialog.GetTitle()->GetWidth(), 400);
    EXPECT_EQ(dialog.GetTitle()->GetLeft(), 7);
}

TEST_F(DialogTitleTest, DeletingTheDialogDeletesItsTitleCleanly)
{
    assertionCount = 0;
    SetAssertObserver(&CountAssertion);
    // The dialog is made with new so that its deletion happens while the observer is installed and
    // before the count is checked.
    auto* dialog = new vekDialogBox(false, nullptr);
    dialog->SetTitle("Options", kTitleFont, 0, 0);
    dialog->Open();
    Tick();
    delete dialog;  // the title leaves the cast first: no leftover-cast assertion
    SetAssertObserver(nullptr);
    EXPECT_EQ(assertionCount, 0);
}

}  // namespace
