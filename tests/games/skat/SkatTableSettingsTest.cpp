// The Skat page of the settings dialog as a player meets it: its picture with every text fitting
// while each control is hovered, the Kontra box switching its "only by a player who bid" box, the
// Ramsch choice switching the Schieberamsch controls, which changes wait for a new game mid-game,
// and the help that says so.
#include "SkatTableSupport.h"

#include "shell/SettingsDialog.h"
#include "shell/ShellDialogs.h"
#include "support/TextFit.h"
#include "veklib/vekCheckBox.h"
#include "veklib/vekRadioButton.h"

#include <cstring>

namespace {

// Drives the Skat settings page through a real dialog on the test table. Game state and stored
// settings are prepared first, then Open builds the page from them, and the tests click, set or
// hover its controls and read back what the page, the room and the help pane report. Closing and
// reopening the dialog makes the page take up changed settings.
class SkatTableSettings : public SkatTable {
protected:
    SettingsDialog* Open()
    {
        ShowSettingsDialog(SettingsDialog::kGameTab);
        Ticks(2);
        return settingsDialog;
    }
    static vekCheckBox* Box(SettingsDialog* dialog, i32 n)
    {
        return dialog->GetCheckBox(SettingsDialog::GetSettingsControlId(n, -1));
    }
    static vekRadioButton* Radio(SettingsDialog* dialog, i32 n, i32 i)
    {
        return dialog->GetRadioButton(SettingsDialog::GetSettingsControlId(n, i), n * 100 + 51);
    }
};

TEST_F(SkatTableSettings, ThePageFitsAndItsControlsSwitchTheOnesThatHangOnThem)
{
    // The table has to be entered before Set, which writes into the running shell's settings; the
    // page then reads them when it is built.
    Enter();
    Set(SKAT_ALLOW_KONTRA, 1);
    Set(SKAT_KONTRA_ONLY_IF_BID, 1);
    Set(SKAT_RAMSCH_VERSION, SKATR_RAMSCH);
    SettingsDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Window()->UpdateAll();
    EXPECT_TRUE(WriteFrame("skat-settings"));
    for (const std::string& finding : textfit::FindOverflowsWhileHovering(dialog, "skat-settings"))
        ADD_FAILURE() << finding;

    // The stored choices.
    EXPECT_TRUE(dialog->IsSettingsCheckBoxChecked(SKAT_PAGE_KONTRA));
    EXPECT_TRUE(dialog->IsSettingsCheckBoxChecked(SKAT_PAGE_KONTRA_IF_BID));
    EXPECT_EQ(dialog->GetSettingsRadioSelection(SKAT_PAGE_RAMSCH), SKATR_RAMSCH);
    // The room's lengthItem is filled in while the page is being built, so it can be compared only
    // after Open.
    EXPECT_EQ(dialog->GetSettingsDropListSelection(SKAT_PAGE_GAME_LENGTH), room->lengthItem);
    // The skill list's items are numbered upwards from 3118005, so a stored level of 2 is expected
    // as item 3118007.
    EXPECT_EQ(dialog->GetSettingsDropListSelection(SKAT_PAGE_SKILL),
              3118005 + GetSkatSetting(shell->GetGameSpecificSettings(SKAT_GAME_ID), SKAT_SKILL_LEVEL));

    // Box 6 follows box 5: unchecked and greyed with it, free again when 5 is checked.
    Click(Box(dialog, SKAT_PAGE_KONTRA));
    EXPECT_FALSE(dialog->IsSettingsCheckBoxChecked(SKAT_PAGE_KONTRA));
    // The single click on the Kontra box must clear this one too, although it was stored as
    // checked.
    EXPECT_FALSE(dialog->IsSettingsCheckBoxChecked(SKAT_PAGE_KONTRA_IF_BID));
    EXPECT_FALSE(Box(dialog, SKAT_PAGE_KONTRA_IF_BID)->IsEnabled());
    Click(Box(dialog, SKAT_PAGE_KONTRA));
    EXPECT_TRUE(Box(dialog, SKAT_PAGE_KONTRA_IF_BID)->IsEnabled());

    // No Ramsch greys the skat choice and the Durchmarsch box; another version frees them.
    Click(Radio(dialog, SKAT_PAGE_RAMSCH, 0));
    EXPECT_EQ(dialog->GetSettingsRadioSelection(SKAT_PAGE_RAMSCH), 0);
    EXPECT_FALSE(Radio(dialog, SKAT_PAGE_RAMSCH_SKAT, 0)->IsEnabled());
    EXPECT_FALSE(Radio(dialog, SKAT_PAGE_RAMSCH_SKAT, 1)->IsEnabled());
    EXPECT_FALSE(Box(dialog, SKAT_PAGE_DURCHMARSCH)->IsEnabled());
    Click(Radio(dialog, SKAT_PAGE_RAMSCH, 2));
    EXPECT_TRUE(Radio(dialog, SKAT_PAGE_RAMSCH_SKAT, 1)->IsEnabled());
    EXPECT_TRUE(Box(dialog, SKAT_PAGE_DURCHMARSCH)->IsEnabled());
    // The dialog goes away before the settings change, so that the next Open builds a new page
    // instead of showing the one already clicked about.
    CloseSettingsDialog();
    Tick();

    // Built with Ramsch off, they start greyed; box 6 likewise without Kontra.
    Set(SKAT_RAMSCH_VERSION, SKATR_NONE);
    Set(SKAT_ALLOW_KONTRA, 0);
    dialog = Open();
    EXPECT_FALSE(Box(dialog, SKAT_PAGE_DURCHMARSCH)->IsEnabled());
    EXPECT_FALSE(Radio(dialog, SKAT_PAGE_RAMSCH_SKAT, 0)->IsEnabled());
    EXPECT_FALSE(Box(dialog, SKAT_PAGE_KONTRA_IF_BID)->IsEnabled());
    CloseSettingsDialog();
}

// Tries each change twice, in a fresh game and mid-game, then checks that the help rows and the
// hovered help text agree with the outcome.
TEST_F(SkatTableSettings, OnlyTheRuleChangesWaitForANewGameAndTheirHelpSaysSo)
{
    Enter();
    Set(SKAT_ALLOW_KONTRA, 1);
    Set(SKAT_RAMSCH_VERSION, SKATR_RAMSCH);
    struct Row {
        const char* control;
        // A plain function pointer, so the lambdas in the table must not capture anything.
        void (*change)(SettingsDialog*);
        // The answer expected mid-game; in a fresh game no change asks for a new one.
        bool needsNewGame;
    };
    // Inverts the box whatever its stored state, so the page is sure to differ from the settings.
    // A box that isn't found leaves the page unchanged.
    const auto flip = [](SettingsDialog* d, i32 n) {
        if (vekCheckBox* box = d->GetCheckBox(SettingsDialog::GetSettingsControlId(n, -1))) {
            if (box->IsChecked())
                box->Uncheck();
            else
                box->Check();
        }
    };
    // Being static, it can be used inside the rows' lambdas without a capture, which keeps them
    // convertible to function pointers.
    static decltype(flip) flipBox = flip;
    const Row rows[] = {
        {"finish early", [](SettingsDialog* d) { flipBox(d, SKAT_PAGE_FINISH_EARLY); }, false},
        {"Schenken", [](SettingsDialog* d) { flipBox(d, SKAT_PAGE_SCHENKEN); }, true},
        {"Kontra", [](SettingsDialog* d) { flipBox(d, SKAT_PAGE_KONTRA); }, true},
        {"Kontra only if bid", [](SettingsDialog* d) { flipBox(d, SKAT_PAGE_KONTRA_IF_BID); }, true},
        {"announce", [](SettingsDialog* d) { flipBox(d, SKAT_PAGE_ANNOUNCE); }, true},
        {"key display", [](SettingsDialog* d) { flipBox(d, SKAT_PAGE_KEY_DISPLAY); }, false},
        {"card points", [](SettingsDialog* d) { flipBox(d, SKAT_PAGE_CARD_POINTS); }, false},
        {"hints", [](SettingsDialog* d) { flipBox(d, SKAT_PAGE_HINTS); }, false},
        {"game length",
         [](SettingsDialog* d) { d->SetSettingsDropListSelection(SKAT_PAGE_GAME_LENGTH, SKAT_ITEM_500_POINTS); }, true},
        {"skill", [](SettingsDialog* d) { d->SetSettingsDropListSelection(SKAT_PAGE_SKILL, SKAT_ITEM_SKILL_EXPERT); },
         false},
        {"card order",
         [](SettingsDialog* d) {
             // Picks the opposite of the current item, since choosing the same one again would be
             // no change.
             const bool on = d->GetSettingsDropListSelection(SKAT_PAGE_CARD_ORDER) == SKAT_ITEM_ORDER_ON;
             d->SetSettingsDropListSelection(SKAT_PAGE_CARD_ORDER, on ? SKAT_ITEM_ORDER_OFF : SKAT_ITEM_ORDER_ON);
         },
         false},
        {"Ramsch version", [](SettingsDialog* d) { d->SetSettingsRadioSelection(SKAT_PAGE_RAMSCH, 2); }, true},
        {"Ramsch skat",
         [](SettingsDialog* d) {
             // Swaps the two choices: 0 becomes 1 and 1 becomes 0.
             d->SetSettingsRadioSelection(SKAT_PAGE_RAMSCH_SKAT, 1 - d->GetSettingsRadioSelection(SKAT_PAGE_RAMSCH_SKAT));
         },
         true},
        {"Durchmarsch", [](SettingsDialog* d) { flipBox(d, SKAT_PAGE_DURCHMARSCH); }, true},
    };
    for (bool fresh : {true, false}) {
        // The room hands its CanDiscardGame answer to the check, and this flag is what turns that
        // answer.
        R().freshGame = fresh ? 1 : 0;
        for (const Row& row : rows) {
            // A new dialog for each row, so one row's change is not still on the page when the
            // next is tried.
            SettingsDialog* dialog = Open();
            ASSERT_NE(dialog, nullptr);
            // An untouched page must ask for nothing; a true below is then due to the row's change
            // alone.
            EXPECT_FALSE(room->SettingsRequireNewGame(dialog, 50)) << row.control << " unchanged";
            row.change(dialog);
            // Schenken, for example, gives true && !true = false in the fresh pass and true &&
            // !false = true mid-game.
            EXPECT_EQ(room->SettingsRequireNewGame(dialog, 50), row.needsNewGame && !fresh)
                << row.control << (fresh ? " in a fresh game" : " mid-game");
            CloseSettingsDialog();
            Tick();
        }
    }

    // The help rows of exactly the controls above carry the notice mid-game, in its own font.
    i32 count = 0;
    const SettingsHelpEntry* help = GetSkatSettingsHelp(&count);
    ASSERT_EQ(count, 17);
    for (i32 row = 0; row < count; ++row) {
        // The same eight controls that are marked true in the table above; a rule control added
        // there belongs here as well.
        const bool restart = help[row].n == SKAT_PAGE_SCHENKEN || help[row].n == SKAT_PAGE_KONTRA ||
                             help[row].n == SKAT_PAGE_KONTRA_IF_BID || help[row].n == SKAT_PAGE_ANNOUNCE ||
                             help[row].n == SKAT_PAGE_RAMSCH || help[row].n == SKAT_PAGE_RAMSCH_SKAT ||
                             help[row].n == SKAT_PAGE_DURCHMARSCH || help[row].n == SKAT_PAGE_GAME_LENGTH;
        // The function takes the index of the help row, not the control number held in n.
        EXPECT_EQ(SkatSettingNeedsNewGame(row), restart) << row;
    }
    R().freshGame = 0;
    SettingsDialog* dialog = Open();
    vekText* pane = dialog->GetText(SKAT_PAGE_HELP * 100 + 51);
    ASSERT_NE(pane, nullptr);
    // Captures by reference, so after the reopening below it works on the new dialog and pane. It
    // goes through Box and therefore suits check boxes only.
    const auto hover = [&](i32 n) {
        i32 x, y;
        // A point just inside the box's corner, turned into the window coordinates that MouseMove
        // takes.
        WindowPoint(Box(dialog, n), 5, 5, &x, &y);
        MouseMove(x, y);
        return std::string(pane->GetText());
    };
    const std::string notice = GetText(83);
    const std::string schenken = hover(SKAT_PAGE_SCHENKEN);
    EXPECT_EQ(schenken, std::string(GetText(3118191)) + notice);
    EXPECT_EQ(pane->GetFont(), 65);
    EXPECT_EQ(hover(SKAT_PAGE_HINTS), GetText(3118197));
    // Hints can change mid-game, so the pane must drop the notice and also return from font 65 to
    // 35.
    EXPECT_EQ(pane->GetFont(), 35);
    Window()->UpdateAll();
    EXPECT_TRUE(WriteFrame("skat-settings-help-mid-game"));
    CloseSettingsDialog();
    Tick();
    R().freshGame = 1;
    dialog = Open();
    // The old pane belonged to the closed dialog, so it is looked up again before hovering.
    pane = dialog->GetText(SKAT_PAGE_HELP * 100 + 51);
    EXPECT_EQ(hover(SKAT_PAGE_SCHENKEN), GetText(3118191)) << "a fresh game may simply be dropped";
    CloseSettingsDialog();
}

}  // namespace
