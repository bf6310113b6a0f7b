// Memory Match's settings page: what each player count sees, the card back changing on the grid
// at once without a question, a grid change restarting at once before the first card and asking
// after it, and the help pane's new-game notice during a game.
#include "MemoryRoomSupport.h"

#include "base/MessageTexts.h"
#include "shell/Room.h"
#include "shell/SettingsDialog.h"
#include "veklib/vekCheckBox.h"
#include "veklib/vekEvent.h"
#include "veklib/vekRadioButton.h"
#include "veklib/vekText.h"

#include <cstring>

namespace {

constexpr i32 kBase = SettingsDialog::kGameIdBase;

class MemoryRoomSettings : public MemoryRoomTable {
protected:
    SettingsDialog* Open()
    {
        memoryRoom->DoMenuCommand(kCmdGameOptionsPage, 0);
        Tick();
        auto* dialog = dynamic_cast<SettingsDialog*>(shell->GetDialog());
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
    static vekRadioButton* Radio(SettingsDialog* dialog, int group, int firstId, int i)
    {
        return dialog->GetRadioButton(kBase + firstId + i, kBase + 200 + group);
    }
    void Ok(SettingsDialog* dialog)
    {
        dialog->OnButtonClicked(SettingsDialog::kOkButton);
        Tick();
    }
    static vekText* Help(SettingsDialog* dialog) { return dialog->GetText(kBase + 101); }
    // The pane's text with the pointer moved onto the control.
    static std::string HelpOver(SettingsDialog* dialog, vekFeature* control)
    {
        vekEvent move;
        move.type = kEventMouseMove;
        move.x = (control->GetRect().left + control->GetRect().right) / 2;
        move.y = (control->GetRect().top + control->GetRect().bottom) / 2;
        Help(dialog)->HandleEvent(&move);
        return Help(dialog)->GetText();
    }
};

TEST_F(MemoryRoomSettings, OnePlayerSeesTheGridPicturesBacksAndHelpOnly)
{
    Enter(1);
    ASSERT_TRUE(RunUntil(WaitsForCard, 2000));
    SettingsDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    WriteFrame("memory_settings_one_player");
    EXPECT_EQ(dialog->GetCheckBox(kBase), nullptr);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Radio(dialog, 0, 1, i), nullptr) << i;
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(Radio(dialog, 1, 4, i), nullptr) << i;
    for (int i = 0; i < 4; ++i) {
        EXPECT_NE(Radio(dialog, 2, 7, i), nullptr) << i;
        EXPECT_NE(Radio(dialog, 3, 11, i), nullptr) << i;
    }
    EXPECT_NE(Help(dialog), nullptr);
    EXPECT_TRUE(Radio(dialog, 2, 7, 1)->IsChecked()) << "the default picture set";
    // The grid's row stands level with the card backs' first row: nothing is left empty above it.
    EXPECT_EQ(Radio(dialog, 1, 4, 0)->GetY(), Radio(dialog, 3, 11, 0)->GetY());
    dialog->OnButtonClicked(SettingsDialog::kCancelButton);
}

TEST_F(MemoryRoomSettings, TwoPlayersSeeThePeekAndTheTargetToo)
{
    Enter(2, 3, [](u8* block) { SetMemorySetting(block, MEMORY_TARGET, 1); });
    ASSERT_TRUE(RunUntil(WaitsForCard, 4000));
    // The peek change waits for a new game once a card was turned: No keeps the game.
    TurnCell(FirstOnTable());
    Tick();
    SettingsDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    WriteFrame("memory_settings_two_players");
    ASSERT_NE(dialog->GetCheckBox(kBase), nullptr);
    EXPECT_TRUE(dialog->GetCheckBox(kBase)->IsChecked());
    EXPECT_TRUE(Radio(dialog, 0, 1, 1)->IsChecked());
    dialog->GetCheckBox(kBase)->Uncheck();
    tableBoxAnswers.push_back(IDNO);
    const size_t boxes = recordedBoxes.size();
    Ok(dialog);
    EXPECT_EQ(recordedBoxes.size(), boxes + 1);
    EXPECT_EQ(GetMemorySetting(Block(), MEMORY_PEEK), 1);
}

TEST_F(MemoryRoomSettings, TheCardBackChangesOnTheGridAtOnceAndAsksNothing)
{
    Enter(1);
    ASSERT_TRUE(RunUntil(WaitsForCard, 2000));
    // A match first, so that the game cannot be discarded.
    const int a = FirstOnTable();
    TurnCell(a);
    TurnCell(PartnerOf(a));
    ASSERT_TRUE(RunUntil(WaitsForCard, 2000));
    ASSERT_FALSE(memoryRoom->CanDiscardGame());
    const i32 matches = Core().Matches(0);
    SettingsDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Radio(dialog, 3, 11, 2)->Check();
    EXPECT_FALSE(memoryRoom->SettingsRequireNewGame(dialog, kBase));
    const size_t boxes = recordedBoxes.size();
    Ok(dialog);
    EXPECT_EQ(recordedBoxes.size(), boxes) << "no question";
    EXPECT_EQ(GetMemorySetting(Block(), MEMORY_BACK), 2);
    EXPECT_EQ(Core().Matches(0), matches) << "the game goes on";
    for (int cell = 0; cell < Core().Cards(); ++cell)
        if (Core().IsOnTable(cell)) {
            EXPECT_EQ(memoryGame->GetCard(cell)->GetView(), MEMORY_VIEW_BACKS);
            EXPECT_EQ(memoryGame->GetCard(cell)->GetCel(), 4) << cell;
        }
    Ticks(2);
    WriteFrame("memory_green_backs");
}

TEST_F(MemoryRoomSettings, AGridChangeRestartsAtOnceBeforeTheFirstCardAndAsksAfterIt)
{
    Enter(1);
    ASSERT_TRUE(RunUntil(WaitsForCard, 2000));
    SettingsDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // Before the first card the help carries no notice.
    const std::string before = HelpOver(dialog, Radio(dialog, 1, 4, 1));
    EXPECT_EQ(before, GetText(MEMORY_TEXT_HELP + 5));
    EXPECT_EQ(Help(dialog)->GetFont(), 35);
    Radio(dialog, 1, 4, 1)->Check();
    EXPECT_FALSE(memoryRoom->SettingsRequireNewGame(dialog, kBase));
    const size_t boxes = recordedBoxes.size();
    Ok(dialog);
    EXPECT_EQ(recordedBoxes.size(), boxes);
    ASSERT_TRUE(RunUntil(WaitsForCard, 2000));
    EXPECT_EQ(Core().Cards(), 24) << "the new grid at once";

    TurnCell(FirstOnTable());
    Tick();
    dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // During a game the help of the grid adds the notice in its own font; the back's does not.
    const std::string during = HelpOver(dialog, Radio(dialog, 1, 4, 2));
    EXPECT_NE(during.find(GetText(MEMORY_TEXT_NEEDS_NEW_GAME)), std::string::npos);
    EXPECT_EQ(Help(dialog)->GetFont(), 65);
    EXPECT_EQ(HelpOver(dialog, Radio(dialog, 3, 11, 0)), GetText(MEMORY_TEXT_HELP + 11));
    EXPECT_EQ(Help(dialog)->GetFont(), 35);
    // Off every control a move empties the pane.
    vekEvent away;
    away.type = kEventMouseMove;
    away.x = 600;
    away.y = 20;
    Help(dialog)->HandleEvent(&away);
    EXPECT_STREQ(Help(dialog)->GetText(), "");
    Radio(dialog, 1, 4, 2)->Check();
    EXPECT_TRUE(memoryRoom->SettingsRequireNewGame(dialog, kBase));
    tableBoxAnswers.push_back(IDYES);
    Ok(dialog);
    EXPECT_EQ(recordedBoxes.size(), boxes + 1) << "asked";
    ASSERT_TRUE(RunUntil(WaitsForCard, 2000));
    EXPECT_EQ(Core().Cards(), 36);
    EXPECT_TRUE(memoryRoom->CanDiscardGame());
    WriteFrame("memory_grid_6x6");
}

}  // namespace
