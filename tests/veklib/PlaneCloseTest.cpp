// Closing a plane takes the hover look off its buttons, since no later mouse move reaches them.
#include "WidgetSupport.h"

#include "veklib/vekButton.h"
#include "veklib/vekDialogBox.h"

namespace {

using namespace widgets;

constexpr i32 kButtonView = 1000;

class PlaneCloseTest : public WidgetTestT<WidgetShell, RecordingRoom> {
protected:
    void AddResources() override
    {
        // The button view needs four cels, since the hover look is cel 3.
        AddSprite(kButtonView, MakeFramedCels(4, 80, 24, 2, 10));
        AddLabelFonts({2100031, 2100066, 2100069});
    }
    vekButton* AddButton(vekPlane* plane, i32 id, i32 x, i32 y)
    {
        return plane->AddButton(nullptr, id, kButtonView, x, y, 10, "OK", 31, 69, 66, -1, 'o');
    }
};

TEST_F(PlaneCloseTest, HoveringButtonsReturnToNormalOthersKeepTheirState)
{
    auto* dialog = new vekDialogBox(false, nullptr);
    dialog->Open();
    vekButton* hovered = AddButton(dialog, 1, 100, 100);
    vekButton* disabled = AddButton(dialog, 2, 300, 100);
    // Disabled before the mouse moves, this button shows that closing resets hovering buttons
    // alone and does not enable others.
    disabled->Disable();
    MoveTo(110, 110);
    // These checks make sure the hover look was really there; otherwise the test would pass
    // without Close doing anything.
    ASSERT_EQ(hovered->GetState(), kButtonHover);
    ASSERT_EQ(hovered->GetCel(), 3);
    ASSERT_EQ(disabled->GetState(), kButtonDisabled);

    // Close leaves the dialog and its buttons in existence, so their states can still be read
    // until the delete.
    dialog->Close();
    EXPECT_EQ(hovered->GetState(), kButtonNormal);
    EXPECT_EQ(hovered->GetCel(), 0);
    EXPECT_EQ(disabled->GetState(), kButtonDisabled);
    delete dialog;
}

TEST_F(PlaneCloseTest, MainPlaneButtonsLoseHoverToo)
{
    vekButton* button = AddButton(main, 7, 100, 100);
    MoveTo(110, 110);
    ASSERT_EQ(button->GetState(), kButtonHover);
    // The main plane goes through the same reset, although it is not a dialog.
    main->Close();
    EXPECT_EQ(button->GetState(), kButtonNormal);
    EXPECT_EQ(button->GetCel(), 0);
}

}  // namespace
