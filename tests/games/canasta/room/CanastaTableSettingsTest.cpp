// The Canasta settings page: the stored skill on its button, the chosen one stored, no change
// waiting for a new game; a change during a move redraws only the figures, the table later.
#include "CanastaRoomTestSupport.h"

#include "shell/GettingStartedDialog.h"
#include "shell/SettingsDialog.h"
#include "support/TableTextFit.h"
#include "veklib/vekText.h"

#include <string>
#include <vector>

namespace {

// Opens the settings page on a dialog built in the test, picks a skill and applies it, then looks
// at the stored setting or at where a card stands on the table. The last test reads the texts of
// the Getting Started dialog instead. The room must be entered first, since it builds and applies
// the page.
constexpr i32 kSkill = 1;

}  // namespace

TEST_F(CanastaRoomTest, TheSkillPageShowsAndStoresTheSkillAndNeverAsksForANewGame)
{
    MakeShell();
    EnterCanasta();
    for (i32 skill = 1; skill <= 3; ++skill) {
        SetCanastaSkillSetting(skill);
        SettingsDialog dialog;
        canastaRoom->BuildSettingsPage(nullptr, nullptr, &dialog, 50);
        // Stored skills run from 1 to 3 and radio buttons from 0 to 2, so skill 3 is button 2.
        EXPECT_EQ(dialog.GetSettingsRadioSelection(kSkill), skill - 1);
        // Steps 1 to 2, 2 to 3 and 3 back to 1. The choice always differs from the stored skill,
        // so the check after applying cannot pass on an unchanged setting.
        const i32 chosen = (skill % 3) + 1;
        dialog.SetSettingsRadioSelection(kSkill, chosen - 1);
        EXPECT_FALSE(canastaRoom->SettingsRequireNewGame(&dialog, 50));
        canastaRoom->ApplySettingsPage(&dialog, 50);
        EXPECT_EQ(GetCanastaSkillSetting(), chosen);
    }
}

TEST_F(CanastaRoomTest, ASkillChangeDuringAMoveRedrawsOnlyTheFigures)
{
    MakeShell();
    EnterCanasta();
    ASSERT_TRUE(RunUntil([] { return SouthToMove() && S().Seat(0).hasDrawn == 0; }));
    CanastaCardDisplay* first = canastaDisplay->GetPlayer(0)->GetCard(0);
    ClickStock();
    Tick();
    ASSERT_TRUE(canastaRoom->IsScriptBusy());
    // Position 0 serves as a marker: a redraw of the table puts the card back in its place, so an
    // x still at 0 means no redraw has happened.
    first->SetPosition(0, 0);
    {
        SettingsDialog dialog;
        canastaRoom->BuildSettingsPage(nullptr, nullptr, &dialog, 50);
        dialog.SetSettingsRadioSelection(kSkill, 0);
        canastaRoom->ApplySettingsPage(&dialog, 50);
    }
    EXPECT_EQ(first->GetX(), 0) << "the table waits for the move's end";
    ASSERT_TRUE(RunUntil([] { return SouthToMove(); }, 200));
    EXPECT_NE(first->GetX(), 0);
    // The marker is set again now that no move is running. This time no other skill is chosen, and
    // applying the page must still redraw the table.
    first->SetPosition(0, 0);
    {
        SettingsDialog dialog;
        canastaRoom->BuildSettingsPage(nullptr, nullptr, &dialog, 50);
        canastaRoom->ApplySettingsPage(&dialog, 50);
    }
    EXPECT_NE(first->GetX(), 0) << "between moves the table is redrawn at once";
}

// The page sets no rules, only the computers' skill: Getting Started says what it does.
TEST_F(CanastaRoomTest, GettingStartedSaysTheOptionsPageSetsTheComputersSkill)
{
    MakeShell();
    EnterCanasta();
    ASSERT_TRUE(canastaRoom->ShowGettingStarted(true, false));
    ASSERT_NE(gettingStartedDialog, nullptr);
    bool skillSaid = false, rulesSaid = false;
    // All the texts are gone through without stopping at the first match, because the rules text
    // must be shown to be absent from every one of them.
    for (i32 i = 0; i < gettingStartedDialog->GetWidgets(kWidgetTexts).Size(); ++i) {
        vekText* widget = static_cast<vekText*>(gettingStartedDialog->GetWidgets(kWidgetTexts).At(i));
        const std::string text = widget->GetText();
        if (text == GetText(CANASTA_TEXT_OPTIONS_BOX)) {
            skillSaid = true;
            EXPECT_EQ(TextOverflow(widget, text, Rect{0, 0, 640, 480}, "options box"), std::vector<std::string>{});
        }
        rulesSaid |= text == GetText(500112);
    }
    EXPECT_TRUE(skillSaid);
    EXPECT_FALSE(rulesSaid) << "the page has no rules to set";
    Tick();
    EXPECT_TRUE(WriteFrame("canasta-getting-started"));
    canastaRoom->CloseGettingStarted();
}
