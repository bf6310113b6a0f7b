// The Gin Rummy settings page: the stored match length shown on its button (any other stored
// value on button 0), and which changes ask for a new game before and after the first move.
#include "GinRoomTestSupport.h"

#include "shell/SettingsDialog.h"

namespace {

// Builds the page into a SettingsDialog, then reads or sets its radio groups by these control
// numbers. A button is not the stored value: VARIANT button 0 stands for variant 1 and button 1
// for variant 2, while LENGTH buttons 0 to 2 are 300, 500 and 1000 points and 3 to 5 are 3, 5 and
// 7 games.
constexpr i32 VARIANT = 1, LENGTH = 2, SKILL = 3;

class GinTableSettings : public GinRoomTest {};

}  // namespace

TEST_F(GinTableSettings, TheStoredLengthSelectsItsButtonAndAnyOtherValueButtonZero)
{
    MakeShell();
    EnterGin();
    const struct {
        u8 matchKind;
        i32 value;
        i32 button;
    } cases[] = {{GIN_MATCH_POINTS, 300, 0}, {GIN_MATCH_POINTS, 500, 1}, {GIN_MATCH_POINTS, 1000, 2},
                 {GIN_MATCH_POINTS, 400, 0}, {GIN_MATCH_POINTS, 3, 0},  {GIN_MATCH_GAMES, 3, 3},
                 {GIN_MATCH_GAMES, 5, 4},    {GIN_MATCH_GAMES, 7, 5},   {GIN_MATCH_GAMES, 4, 0}};
    for (const auto& c : cases) {
        GinGameSettings options = StoredOptions();
        options.matchKind = c.matchKind;
        // The field the match kind does not use gets a value with a button of its own. For 4 games
        // the target is 500, so a page reading the target would pick button 1 instead of 0.
        options.games = c.matchKind == GIN_MATCH_GAMES ? static_cast<u8>(c.value) : 3;
        options.target = c.matchKind == GIN_MATCH_POINTS ? c.value : 500;
        options.Store(m_shell->GetGameSpecificSettings(GIN_GAME_ID));
        SettingsDialog dialog;
        ginRoom->BuildSettingsPage(nullptr, nullptr, &dialog, 50);
        EXPECT_EQ(dialog.GetSettingsRadioSelection(LENGTH), c.button) << int(c.matchKind) << " " << c.value;
    }
}

// Before the first deal nothing is lost, so nothing asks: the other rules deal again at once.
TEST_F(GinTableSettings, TheVariantAndTheLengthAskOnlyOnceTheGameCannotBeDiscarded)
{
    MakeShell();
    EnterGin();
    ASSERT_TRUE(RunUntil([] { return SouthToMove(); }));
    const struct {
        i32 control;
        i32 choice;
        bool asksAtTheStart;
        bool asksLater;
    } cases[] = {{VARIANT, 1, false, true}, {LENGTH, 4, false, true}, {LENGTH, 2, false, true}, {SKILL, 0, false, false}};
    auto check = [&cases](bool later) {
        for (const auto& c : cases) {
            // A fresh page for each case keeps one choice from counting in the next; nothing is
            // applied here, so the game's options stay as they were.
            SettingsDialog dialog;
            ginRoom->BuildSettingsPage(nullptr, nullptr, &dialog, 50);
            EXPECT_FALSE(ginRoom->SettingsRequireNewGame(&dialog, 50)) << "nothing changed";
            dialog.SetSettingsRadioSelection(c.control, c.choice);
            EXPECT_EQ(ginRoom->SettingsRequireNewGame(&dialog, 50), later ? c.asksLater : c.asksAtTheStart)
                << "control " << c.control << " choice " << c.choice << (later ? " later" : " at the start");
        }
    };
    ASSERT_TRUE(ginRoom->CanDiscardGame());
    check(false);
    {
        SettingsDialog dialog;
        ginRoom->BuildSettingsPage(nullptr, nullptr, &dialog, 50);
        dialog.SetSettingsRadioSelection(VARIANT, 1);
        ginRoom->ApplySettingsPage(&dialog, 50);
        ASSERT_TRUE(RunUntil([] { return SouthToMove(); }));
        EXPECT_EQ(T().Settings().variant, 2);
        EXPECT_TRUE(ginDisplay->UpCardPanel()->IsVisible()) << "the new deal is played by the chosen rules";
        // Going back to variant 1 matters for check(true) below, where VARIANT button 1 has to be
        // a change again.
        dialog.SetSettingsRadioSelection(VARIANT, 0);
        ginRoom->ApplySettingsPage(&dialog, 50);
        ASSERT_TRUE(RunUntil([] { return SouthToMove(); }));
        EXPECT_EQ(T().Settings().variant, 1);
        EXPECT_FALSE(ginDisplay->UpCardPanel()->IsVisible());
    }
    Moves moves;
    while (ginRoom->CanDiscardGame()) {
        // The game may stop being discardable during the wait, so the wait ends on that too and
        // the question is asked again before South moves.
        ASSERT_TRUE(RunUntil([] { return SouthToMove() || !ginRoom->CanDiscardGame(); }));
        if (ginRoom->CanDiscardGame())
            SouthMoves(moves);
        Tick();
    }
    check(true);
}
