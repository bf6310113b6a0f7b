// The backgrounds dialog: its sorted list with the random entry last, the preview and name of
// the choice, what OK, Apply and Cancel store and tell the room, and its help line.
#include "AppearanceTestSupport.h"
#include "shell/BackgroundsDialog.h"
#include "shell/ShellDialogs.h"
#include "veklib/vekButton.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"
#include "veklib/InputEvents.h"

#include <algorithm>
#include <strings.h>

namespace {

using namespace looks;

constexpr i32 kRandom = -1;

class BackgroundsDialogTest : public LooksTest {
protected:
    BackgroundsDialogTest() { Enter(kGameRoom); }
    ~BackgroundsDialogTest() override
    {
        CloseBackgroundsDialog();
        Tick();
    }
    BackgroundsDialog* Open()
    {
        ShowBackgroundsDialog();
        return backgroundsDialog;
    }
    vekListBox* List() { return backgroundsDialog->GetListBox(BackgroundsDialog::kList); }
    i32 Value(i32 index) { return static_cast<BackgroundsListText*>(List()->GetItem(index))->value; }
    i32 Preview() { return backgroundsDialog->GetView(BackgroundsDialog::kPreview)->GetView(); }
    std::string Name() { return backgroundsDialog->GetText(BackgroundsDialog::kNameText)->GetText(); }
    std::string Help() { return backgroundsDialog->GetHelpPane()->GetHelpText()->GetText(); }
    void Select(i32 picture)
    {
        for (i32 i = 0; i < List()->GetNumItems(); ++i)
            if (Value(i) == picture)
                List()->SelectItem(i, true);
    }
};

TEST_F(BackgroundsDialogTest, TheNamesSortedWithTheRandomEntryLastAndItsPreview)
{
    Settings().background = kRandom;
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(shell->GetDialog(), backgroundsDialog);
    const std::vector<std::string> texts = Texts(List());
    ASSERT_EQ(texts.size(), 28u);
    std::vector<std::string> names;
    std::vector<i32> values;
    for (i32 i = 0; i < 27; ++i) {
        names.push_back(GetText(2300000 + i));
        values.push_back(Value(i));
        // Each entry stands for the picture of its own name.
        EXPECT_EQ(texts[static_cast<size_t>(i)], GetText(Value(i))) << i;
    }
    std::vector<std::string> sorted = names;
    std::sort(sorted.begin(), sorted.end(),
              [](const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) < 0; });
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 27), sorted);
    std::sort(values.begin(), values.end());
    for (i32 i = 0; i < 27; ++i)
        EXPECT_EQ(values[static_cast<size_t>(i)], 2300000 + i);
    EXPECT_EQ(texts.back(), GetText(500002));
    EXPECT_EQ(Value(27), kRandom);

    // The stored random choice is selected: its preview and its name.
    EXPECT_EQ(List()->GetSelection(), 27);
    EXPECT_EQ(Preview(), 2300598);
    EXPECT_EQ(Name(), GetText(500002));
    // Our data is all on the disk: the list takes choices.
    EXPECT_TRUE(List()->IsEnabled());

    // Another entry: its own preview and name.
    Select(2300013);
    EXPECT_EQ(Preview(), 2300513);
    EXPECT_EQ(Name(), GetText(2300013));
    // Nothing is stored before an apply.
    EXPECT_EQ(Settings().background, kRandom);
}

TEST_F(BackgroundsDialogTest, ApplyingTheSameBackgroundTwiceTellsTheRoomOnce)
{
    Settings().background = 2300004;
    Open();
    EXPECT_EQ(Preview(), 2300504);
    Select(2300011);
    backgroundsDialog->OnButtonClicked(kAppearanceApply);
    EXPECT_EQ(Settings().background, 2300011);
    EXPECT_EQ(Saved().background, 2300011);
    EXPECT_EQ(answers.backgroundChanged, 1);
    // The room's picture follows.
    EXPECT_EQ(shell->pMainPlane->GetBackgroundViewNumber(), 2300011);
    ASSERT_NE(backgroundsDialog, nullptr);  // Apply keeps the dialog open

    backgroundsDialog->OnButtonClicked(kAppearanceOk);
    EXPECT_EQ(answers.backgroundChanged, 1);
    EXPECT_EQ(backgroundsDialog, nullptr);
    Tick();

    // Cancel stores nothing.
    Open();
    Select(2300020);
    backgroundsDialog->OnButtonClicked(kAppearanceCancel);
    EXPECT_EQ(backgroundsDialog, nullptr);
    EXPECT_EQ(Settings().background, 2300011);
    EXPECT_EQ(answers.backgroundChanged, 1);
}

TEST_F(BackgroundsDialogTest, AStoredChoiceOfNoEntryKeepsTheFirstPreviewAndApplyingKeepsIt)
{
    Settings().background = 2399999;
    Open();
    EXPECT_EQ(List()->GetSelection(), -1);
    EXPECT_EQ(Preview(), 2300500);
    EXPECT_EQ(Name(), "");
    backgroundsDialog->OnButtonClicked(kAppearanceOk);
    EXPECT_EQ(Settings().background, 2399999);
    EXPECT_EQ(answers.backgroundChanged, 0);
}

TEST_F(BackgroundsDialogTest, TheHelpLineFollowsThePointerAndAClickElsewhereLeavesIt)
{
    Open();
    const struct {
        vekFeature* control;
        i32 text;
    } cases[] = {
        {backgroundsDialog->GetButton(kAppearanceOk), 500003},
        {backgroundsDialog->GetButton(kAppearanceCancel), 500004},
        {backgroundsDialog->GetButton(kAppearanceApply), 500005},
        {List()->GetBackground(), 500006},
    };
    for (const auto& c : cases) {
        ASSERT_GT(c.control->GetWidth(), 0);
        MoveOnto(c.control);
        EXPECT_EQ(Help(), GetText(c.text)) << c.text;
    }
    // A press on the preview, which has no help, leaves the line; moving there clears it.
    vekView* preview = backgroundsDialog->GetView(BackgroundsDialog::kPreview);
    const i32 x = backgroundsDialog->GetX() + preview->GetLeft() + 20, y = backgroundsDialog->GetY() + preview->GetTop() + 20;
    SendMouseButtonEvent(Window(), x, y, false, true);
    SendMouseButtonEvent(Window(), x, y, false, false);
    EXPECT_EQ(Help(), GetText(500006));
    MoveTo(x, y);
    EXPECT_EQ(Help(), "");
}

TEST_F(BackgroundsDialogTest, TheMenuCommandOpensOneDialog)
{
    room->DoMenuCommand(kCmdBackgrounds, 0);
    BackgroundsDialog* first = backgroundsDialog;
    ASSERT_NE(first, nullptr);
    room->DoMenuCommand(kCmdBackgrounds, 0);
    EXPECT_EQ(backgroundsDialog, first);
    EXPECT_TRUE(first->IsOpen());
    // Enter is OK.
    Select(2300002);
    PressKey(13);
    EXPECT_EQ(backgroundsDialog, nullptr);
    EXPECT_EQ(Settings().background, 2300002);
}

}  // namespace
