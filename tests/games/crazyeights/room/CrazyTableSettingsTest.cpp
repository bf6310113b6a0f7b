// The Crazy Eights page of the settings dialog and the room interface's block: the options
// shown as stored, skill and drawing applied at once, the rules, points and reshuffle waiting
// for a new game once one is under way, and a new player's defaults.
#include "CrazyRoomTestSupport.h"

#include "games/crazyeights/CrazyRoomInterface.h"
#include "shell/SettingsDialog.h"
#include "shell/ShellDialogs.h"
#include "veklib/vekCheckBox.h"

#include <cstring>

namespace {

// Checks the room's settings page mostly through dialog objects that are filled, altered and read
// back directly, and last through the shell's own dialog. The first test follows one path: stored
// options to page, page to the question whether a new game is needed, then the apply step, whose
// effect is read from the stored options and from play. The second works on raw settings blocks
// through the room interface and never enters the room. Each test calls MakeShell first, and its
// options are the state the later steps start from.
class CrazyTableSettings : public CrazyRoomTest {};

// The page's control numbers.
constexpr i32 kRules = 1, kPoints = 2, kAutoDraw = 3, kSkill = 4, kReshuffle = 6;

} // namespace

TEST_F(CrazyTableSettings, ThePageShowsTheOptionsAndAsksForANewGameOnlyForTheRulesPointsAndReshuffle)
{
    CrazyEightsGameSettings options = Options(1, 300, true);
    options.skill = 3;
    MakeShell(0, options);
    EnterCrazy();
    SettingsDialog dialog;
    crazyRoom->BuildSettingsPage(nullptr, nullptr, &dialog, 50);
    EXPECT_EQ(dialog.GetSettingsRadioSelection(kRules), 1);
    // A radio choice is a position, not the stored value: 300 points is choice 3, and skill 3 is
    // choice 2 because skills count from 1.
    EXPECT_EQ(dialog.GetSettingsRadioSelection(kPoints), 3);
    EXPECT_EQ(dialog.GetSettingsRadioSelection(kAutoDraw), 0);
    EXPECT_EQ(dialog.GetSettingsRadioSelection(kSkill), 2);
    EXPECT_TRUE(dialog.IsSettingsCheckBoxChecked(kReshuffle));

    // No card played and no score yet: nothing needs asking.
    ASSERT_TRUE(RunUntil([] { return SouthToMove(); }));
    // Other seats may have acted before South's turn came, so the start-of-game answer is tested
    // only if it still applies.
    if (S().IsAtStartOfGame()) {
        dialog.SetSettingsRadioSelection(kRules, 0);
        EXPECT_FALSE(crazyRoom->SettingsRequireNewGame(&dialog, 50));
        // Put back, so that the dialog again equals the stored options for the unchanged-page
        // check below.
        dialog.SetSettingsRadioSelection(kRules, 1);
    }
    PlayUntilUnderWay();
    ASSERT_FALSE(crazyRoom->CanDiscardGame());
    // A game under way is not enough by itself: a page without changes asks nothing.
    EXPECT_FALSE(crazyRoom->SettingsRequireNewGame(&dialog, 50));
    const struct {
        i32 control;
        i32 choice;  // -1: the check box turned off
        bool asks;
    } cases[] = {{kRules, 0, true}, {kPoints, 0, true}, {kReshuffle, -1, true}, {kSkill, 0, false}, {kAutoDraw, 1, false}};
    // A new dialog per case starts from the stored options again, so one control differs at a time
    // and the answer belongs to it.
    for (const auto& c : cases) {
        SettingsDialog changed;
        crazyRoom->BuildSettingsPage(nullptr, nullptr, &changed, 50);
        if (c.choice < 0)
            changed.GetCheckBox(changed.GetSettingsControlId(c.control, -1))->Uncheck();
        else
            changed.SetSettingsRadioSelection(c.control, c.choice);
        EXPECT_EQ(crazyRoom->SettingsRequireNewGame(&changed, 50), c.asks) << "control " << c.control;
    }

    // Skill and drawing apply at once: South, unable to play, now draws by itself.
    dialog.SetSettingsRadioSelection(kSkill, 0);
    dialog.SetSettingsRadioSelection(kAutoDraw, 1);
    // The points choice was not touched, so 300 survives the apply, while skill choice 0 is stored
    // as skill 1.
    crazyRoom->ApplySettingsPage(&dialog, 50);
    EXPECT_EQ(StoredOptions().skill, 1);
    EXPECT_EQ(StoredOptions().autoDraw, 1);
    EXPECT_EQ(StoredOptions().pointsToWin, 300);
    SouthHoldsOnlyNineOfDiamonds();
    ASSERT_TRUE(S().CannotPlay());
    crazyRoom->ContinueAfter(0);
    // South was left one card and nothing clicks the stock here, so a second card shows the
    // automatic draw.
    ASSERT_TRUE(RunUntil([] { return S().CountCards(0) > 1; }, 600));
}

TEST_F(CrazyTableSettings, ANewPlayersBlockTakesTheDefaultsAndARestoreKeepsTheReshuffleSwitch)
{
    MakeShell(0, Options(0, 0, true));
    CrazyEightsRoomInterface face;
    u8 block[CRAZY_SETTINGS_SIZE];
    // With a filler other than 0, a field that InitSettings left unwritten could not pass for a
    // default of 0.
    std::memset(block, 0x5A, sizeof block);
    ASSERT_TRUE(face.InitSettings(block));
    const CrazyEightsGameSettings fresh = CrazyEightsGameSettings::Load(block);
    EXPECT_EQ(fresh.rules, 0);
    EXPECT_EQ(fresh.autoDraw, 0);
    EXPECT_EQ(fresh.reshuffle, 0);
    EXPECT_EQ(fresh.pointsToWin, 0);
    EXPECT_EQ(fresh.skill, 2);
    i32 limits[7] = {};
    ASSERT_TRUE(face.GetPlayerLimits(limits, -1));
    // Slot 0 is left out of the comparison; slots 1 to 6 are checked.
    EXPECT_EQ(std::vector<i32>(limits + 1, limits + 7), (std::vector<i32>{2, 4, 1, 4, 0, 3}));
    EXPECT_EQ(face.GetSizeOfSettings(), CRAZY_SETTINGS_SIZE);
    EXPECT_STREQ(face.GetKeyName(), "crazy");

    // The saved block differs from the player's own in reshuffle (off against on) and carries 99
    // games played, the two fields that must not come across.
    CrazyEightsGameSettings saved = Options(1, 200, false);
    saved.skill = 3;
    saved.autoDraw = 1;
    saved.gamesPlayed = 99;
    u8 savedBlock[CRAZY_SETTINGS_SIZE];
    saved.Store(savedBlock);
    ASSERT_TRUE(face.CopySettings(savedBlock));
    const CrazyEightsGameSettings own = StoredOptions();
    EXPECT_EQ(own.rules, 1);
    EXPECT_EQ(own.pointsToWin, 200);
    EXPECT_EQ(own.skill, 3);
    EXPECT_EQ(own.autoDraw, 1);
    EXPECT_EQ(own.reshuffle, 1) << "the player's own switch";
    EXPECT_EQ(own.gamesPlayed, 0);
}

TEST_F(CrazyTableSettings, ThePageLaysOutItsGroupsAsAPlayerSeesThem)
{
    MakeShell(0, Options(1, 200, true));
    EnterCrazy();
    ASSERT_TRUE(RunUntil([] { return SouthToMove(); }));
    ShowSettingsDialog(3);
    ASSERT_NE(settingsDialog, nullptr);
    // The dialog needs ticks to open before the screenshot and again to close after Cancel, when
    // the global pointer returns to null.
    Ticks(2);
    EXPECT_TRUE(Screenshot("crazy-settings-page"));
    Click(settingsDialog->GetButton(SettingsDialog::kCancelButton));
    Ticks(2);
    EXPECT_EQ(settingsDialog, nullptr);
}
