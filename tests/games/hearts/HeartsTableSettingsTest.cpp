// The Hearts page of the settings dialog: the options shown as the block holds them (passing
// mode 1 and hand order 1 on the first buttons), read back on OK, which changes wait for a new
// game, and South's hand laid out as the hand-order button's name says.
#include "HeartsTableSupport.h"

#include "shell/SettingsDialog.h"
#include "veklib/vekRadioButton.h"

#include <algorithm>
#include <utility>
#include <vector>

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
    EXPECT_EQ(dialog.GetSettingsRadioSelection(1), 0) << "hand order 1 is the first button, low to high";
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
    dialog.SetSettingsRadioSelection(1, 1);
    EXPECT_FALSE(heartsRoom->SettingsRequireNewGame(&dialog, 50)) << "skill and hand order apply at once";

    dialog.SetSettingsRadioSelection(2, 0);
    heartsRoom->ApplySettingsPage(&dialog, 50);
    const HeartsGameSettings applied = Options();
    EXPECT_EQ(applied.passingMode, HEARTS_PASS_ROTATE);
    EXPECT_EQ(applied.skillLevel, 1u);
    EXPECT_EQ(applied.handOrder, 0);
    EXPECT_EQ(applied.twoOfClubsLeads, 0);
}

TEST_F(HeartsTableSettings, EachHandOrderButtonLaysSouthsHandOutAsItsNameSays)
{
    Enter(0);
    ASSERT_TRUE(PlayUntil([] { return SouthToAct(); }, 20000));
    const struct {
        i32 button;
        i32 name;
        bool lowFirst;
    } cases[] = {{0, 89, true}, {1, 90, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(GetText(c.name));
        SettingsDialog dialog;
        heartsRoom->BuildSettingsPage(nullptr, nullptr, &dialog, 50);
        EXPECT_STREQ(dialog.GetRadioButtonGroup(151)->GetButton(c.button)->GetLabelText(), GetText(c.name));
        dialog.SetSettingsRadioSelection(1, c.button);
        heartsRoom->ApplySettingsPage(&dialog, 50);

        // South's cards from left to right, each lying over the one before it.
        std::vector<const HeartsCardDisplay*> shown;
        for (const HeartsCardDisplay* display : heartsDisplay->playerDisplays[0]->handCardDisplays)
            if (display->IsVisible())
                shown.push_back(display);
        std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) { return a->GetX() < b->GetX(); });
        ASSERT_EQ(shown.size(), 13u);
        // The suits run clubs, diamonds, spades, hearts from the low end.
        auto lower = [](u16 a, u16 b) {
            const int order[5] = {0, 0, 1, 3, 2};  // by suit code: clubs 1, diamonds 2, hearts 3, spades 4
            return std::make_pair(order[GetSuit(a)], GetRank(a)) < std::make_pair(order[GetSuit(b)], GetRank(b));
        };
        for (size_t i = 1; i < shown.size(); ++i) {
            const u16 left = shown[i - 1]->GetCard(), right = shown[i]->GetCard();
            EXPECT_EQ(lower(left, right), c.lowFirst) << CardName(left) << " then " << CardName(right);
            EXPECT_GT(shown[i]->GetPriority(), shown[i - 1]->GetPriority());
        }
    }
}

}  // namespace
