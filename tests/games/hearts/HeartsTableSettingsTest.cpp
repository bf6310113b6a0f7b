// The Hearts page of the settings dialog: the options shown as the block holds them (passing
// mode 1 on the first button), read back on OK, and which changes wait for a new game.
#include "HeartsTableSupport.h"

#include "shell/SettingsDialog.h"

namespace {

class HeartsTableSettings : public HeartsTable {};

TEST_F(HeartsTableSettings, ThePageShowsAndAppliesTheOptionsAndAsksForANewGameOnlyForTheRules)
{
    Enter(0);
    HeartsGameSettings s = Options();
    s.passingMode = HEARTS_PASS_ALWAYS_NEXT;
    s.twoOfClubsLeads = 0;
    s.skillLevel = 3;
    s.handOrder = 1;
    SetOptions(s);
    SettingsDialog dialog;
    heartsRoom->BuildSettingsPage(nullptr, nullptr, &dialog, 50);
    EXPECT_EQ(dialog.GetSettingsRadioSelection(2), 1) << "passing mode 0 is the second button";
    EXPECT_EQ(dialog.GetSettingsRadioSelection(4), 1);
    EXPECT_EQ(dialog.GetSettingsRadioSelection(1), 1);
    EXPECT_EQ(dialog.GetSettingsRadioSelection(3), 2);
    EXPECT_TRUE(dialog.IsSettingsCheckBoxChecked(11));
    EXPECT_TRUE(dialog.IsSettingsCheckBoxChecked(13));
    EXPECT_FALSE(dialog.IsSettingsCheckBoxChecked(14));

    // While the first hand's passing has not begun for South the game may be dropped.
    ASSERT_TRUE(heartsRoom->CanDiscardGame());
    dialog.SetSettingsRadioSelection(2, 2);
    EXPECT_FALSE(heartsRoom->SettingsRequireNewGame(&dialog, 50));
    ASSERT_TRUE(PlayUntil([] { return !heartsRoom->CanDiscardGame(); }, 20000));
    EXPECT_TRUE(heartsRoom->SettingsRequireNewGame(&dialog, 50));
    dialog.SetSettingsRadioSelection(2, 1);
    dialog.SetSettingsRadioSelection(3, 0);
    dialog.SetSettingsRadioSelection(1, 0);
    EXPECT_FALSE(heartsRoom->SettingsRequireNewGame(&dialog, 50)) << "skill and hand order apply at once";

    dialog.SetSettingsRadioSelection(2, 0);
    heartsRoom->ApplySettingsPage(&dialog, 50);
    const HeartsGameSettings applied = Options();
    EXPECT_EQ(applied.passingMode, HEARTS_PASS_ROTATE);
    EXPECT_EQ(applied.skillLevel, 1u);
    EXPECT_EQ(applied.handOrder, 0);
    EXPECT_EQ(applied.twoOfClubsLeads, 0);
}

}  // namespace
