// The Tarot page of the settings dialog: how the options show and are written back, which
// changes ask for a new game once the game under way cannot be dropped, and the help's warning.
#include "TarotTableSupport.h"

#include "shell/SettingsDialog.h"
#include "shell/ShellDialogs.h"

namespace {

// Checks the Tarot settings page in both directions: stored options to controls when the page is
// built, and controls back to options when it is applied. Building comes first, because the room
// then remembers the game end it showed and later compares against it when asked whether a new
// game is needed. A changed control alone stores nothing until the page is applied. Most tests use
// a bare SettingsDialog for this, while the last ones open the real dialog to read its help pane
// and draw the page. Unticking a box the dialog does not have does nothing.
void Uncheck(SettingsDialog& dialog, i32 n)
{
    if (vekCheckBox* box = dialog.GetCheckBox(SettingsDialog::GetSettingsControlId(n, -1)))
        box->Uncheck();
}

class TarotTableSettings : public TarotScreenTable {
protected:
    // Usable only after Enter, which checks that the current room is the test room; before that
    // the pointer behind this reference is null.
    static TarotTestRoom& Room() { return *TarotRoomOf(); }
    // Sets all three values together, since the button shown depends on the mode and on one of the
    // other two.
    static void SetGameEnd(i32 mode, i32 hands, i32 target)
    {
        TarotSettings::SetGameEndMode(mode);
        TarotSettings::SetNumberOfHands(hands);
        TarotSettings::SetTargetScore(target);
    }
};

TEST_F(TarotTableSettings, TheGameEndShowsAsOneOfFourButtonsAndKeepsTheOtherOfHandsAndTarget)
{
    Enter();
    // Hands and target come in the same pairs for both modes, 8 with 500 and 20 with 1000, so only
    // the mode can decide between a score button and a hands button.
    const struct {
        i32 mode, hands, target, button;
    } shown[] = {
        {TAROT_END_BY_SCORE, 8, 500, TAROT_END_500},      {TAROT_END_BY_SCORE, 20, 1000, TAROT_END_1000},
        {TAROT_END_BY_HANDS, 8, 500, TAROT_END_8_HANDS},  {TAROT_END_BY_HANDS, 20, 1000, TAROT_END_20_HANDS},
    };
    for (const auto& c : shown) {
        SetGameEnd(c.mode, c.hands, c.target);
        SettingsDialog dialog;
        Room().BuildSettingsPage(nullptr, nullptr, &dialog, 50);
        EXPECT_EQ(dialog.GetSettingsRadioSelection(TAROT_SETTINGS_GAME_END), c.button) << c.button;
        // The room keeps the button it showed, the value SettingsRequireNewGame later measures the
        // player's choice against.
        EXPECT_EQ(Room().shownGameEnd, c.button);
    }
    // From 1000 points to 8 hands the target stays 1000; back again it is the earlier choice.
    SetGameEnd(TAROT_END_BY_SCORE, 20, 1000);
    {
        SettingsDialog dialog;
        Room().BuildSettingsPage(nullptr, nullptr, &dialog, 50);
        // This moves the radio button in the dialog only; the stored options change with
        // ApplySettingsPage.
        dialog.SetSettingsRadioSelection(TAROT_SETTINGS_GAME_END, TAROT_END_8_HANDS);
        Room().ApplySettingsPage(&dialog, 50);
    }
    EXPECT_EQ(TarotSettings::GetGameEndMode(), TAROT_END_BY_HANDS);
    EXPECT_EQ(TarotSettings::GetNumberOfHands(), 8);
    EXPECT_EQ(TarotSettings::GetTargetScore(), 1000);
    {
        SettingsDialog dialog;
        Room().BuildSettingsPage(nullptr, nullptr, &dialog, 50);
        dialog.SetSettingsRadioSelection(TAROT_SETTINGS_GAME_END, TAROT_END_1000);
        Room().ApplySettingsPage(&dialog, 50);
    }
    EXPECT_EQ(TarotSettings::GetGameEndMode(), TAROT_END_BY_SCORE);
    EXPECT_EQ(TarotSettings::GetTargetScore(), 1000);
    // The hands stay at the 8 chosen in the step before and do not go back to the 20 this part
    // began with.
    EXPECT_EQ(TarotSettings::GetNumberOfHands(), 8);
    // An unknown stored value is reported and shows as the last button of its kind.
    SetGameEnd(TAROT_END_BY_HANDS, 11, 1000);
    // Eleven hands match neither button for hands, so the page falls back to 20 hands.
    SettingsDialog odd;
    Room().BuildSettingsPage(nullptr, nullptr, &odd, 50);
    EXPECT_EQ(odd.GetSettingsRadioSelection(TAROT_SETTINGS_GAME_END), TAROT_END_20_HANDS);
    // Enter set this counter to zero, so exactly one also means that none of the known values
    // above raised an assertion.
    EXPECT_EQ(tarotAssertsSeen, 1);
}

TEST_F(TarotTableSettings, EveryControlShowsItsOptionAndWritesItBack)
{
    Enter();
    // Both are set away from the first button, so that a page that ignored the stored options
    // would be noticed. Radio buttons count from 0 and skill levels from 1: level 3 is button 2.
    TarotSettings::SetAscendingOrder(false);
    TarotSettings::SetSkillLevel(3);
    SettingsDialog dialog;
    Room().BuildSettingsPage(nullptr, nullptr, &dialog, 50);
    EXPECT_EQ(dialog.GetSettingsRadioSelection(TAROT_SETTINGS_ORDER), 1);
    EXPECT_EQ(dialog.GetSettingsRadioSelection(TAROT_SETTINGS_SKILL), 2);
    // The levels read in order, easiest first: each after the one before it, line by line.
    const i32 skillGroup = TAROT_SETTINGS_SKILL * 100 + 51;
    for (i32 i = 1; i < 3; ++i) {
        const vekRadioButton* before =
            dialog.GetRadioButton(SettingsDialog::GetSettingsControlId(TAROT_SETTINGS_SKILL, i - 1), skillGroup);
        const vekRadioButton* after =
            dialog.GetRadioButton(SettingsDialog::GetSettingsControlId(TAROT_SETTINGS_SKILL, i), skillGroup);
        ASSERT_TRUE(before && after);
        const Rect& b = before->GetRect();
        const Rect& a = after->GetRect();
        // Reading order: a button comes later if it lies lower, or on the same line further right.
        // With one at left 100 and top 40, the next may be at left 200 and top 40 but not at left
        // 50 and top 40.
        EXPECT_TRUE(a.top > b.top || (a.top == b.top && a.left > b.left))
            << "skill " << i + 1 << " at " << a.left << "," << a.top << " reads before skill " << i << " at " << b.left
            << "," << b.top;
    }
    // The getters are kept as pointers so that the same table serves twice: before applying to
    // compare the boxes, and after applying to compare the options.
    const struct {
        i32 n;
        bool (*get)();
    } boxes[] = {
        {TAROT_SETTINGS_CLAIM, TarotSettings::GetAllowClaim},
        {TAROT_SETTINGS_TAKER_LEADS, TarotSettings::GetTakerLeads},
        {TAROT_SETTINGS_MISERE, TarotSettings::GetAllowMisere},
        {TAROT_SETTINGS_DECLARE_IN_TURN, TarotSettings::GetDeclareInTurn},
        {TAROT_SETTINGS_SHOW_COUNT, TarotSettings::GetShowCount},
        {TAROT_SETTINGS_CARD_VALUES, TarotSettings::GetShowCardValues},
        {TAROT_SETTINGS_MARK_UNPLAYABLE, TarotSettings::GetMarkUnplayable},
    };
    for (const auto& box : boxes) {
        EXPECT_EQ(dialog.IsSettingsCheckBoxChecked(box.n), box.get()) << box.n;
        // Turns each box to the opposite of its option, so that every box has something to write
        // back.
        if (box.get())
            Uncheck(dialog, box.n);
        else
            dialog.CheckSettingsCheckBox(box.n);
    }
    dialog.SetSettingsRadioSelection(TAROT_SETTINGS_ORDER, 0);
    dialog.SetSettingsRadioSelection(TAROT_SETTINGS_SKILL, 0);
    // The options as they stand before applying, in the order of the table above; the two lists
    // must be kept in step. The values are the ones a new player starts with, so changing such a
    // default means changing this line.
    const bool before[] = {false, false, false, false, true, true, false};
    Room().ApplySettingsPage(&dialog, 50);
    for (size_t i = 0; i < std::size(boxes); ++i)
        EXPECT_EQ(boxes[i].get(), !before[i]) << boxes[i].n;
    EXPECT_TRUE(TarotSettings::GetAscendingOrder());
    EXPECT_EQ(TarotSettings::GetSkillLevel(), 1);
}

TEST_F(TarotTableSettings, OnlyTheGameEndAndTheRuleBoxesAskForANewGameAndOnlyOnceTheGameCounts)
{
    Enter();
    Deal(1);
    // The first hand with no human bid is the one position here in which the game may still be
    // dropped.
    R().handNumber = 1;
    R().phase = TAROT_PHASE_BIDDING;
    // Changes that never ask, and those that ask once a human has bid.
    const struct {
        const char* what;
        void (*change)(SettingsDialog&);
        bool asks;
    } changes[] = {
        {"order", [](SettingsDialog& d) { d.SetSettingsRadioSelection(TAROT_SETTINGS_ORDER, 0); }, false},
        {"skill", [](SettingsDialog& d) { d.SetSettingsRadioSelection(TAROT_SETTINGS_SKILL, 2); }, false},
        {"claim", [](SettingsDialog& d) { d.CheckSettingsCheckBox(TAROT_SETTINGS_CLAIM); }, false},
        {"count", [](SettingsDialog& d) { Uncheck(d, TAROT_SETTINGS_SHOW_COUNT); }, false},
        {"values", [](SettingsDialog& d) { Uncheck(d, TAROT_SETTINGS_CARD_VALUES); }, false},
        {"mark", [](SettingsDialog& d) { d.CheckSettingsCheckBox(TAROT_SETTINGS_MARK_UNPLAYABLE); }, false},
        {"game end", [](SettingsDialog& d) { d.SetSettingsRadioSelection(TAROT_SETTINGS_GAME_END, TAROT_END_500); },
         true},
        {"taker leads", [](SettingsDialog& d) { d.CheckSettingsCheckBox(TAROT_SETTINGS_TAKER_LEADS); }, true},
        {"misere", [](SettingsDialog& d) { d.CheckSettingsCheckBox(TAROT_SETTINGS_MISERE); }, true},
        {"in turn", [](SettingsDialog& d) { d.CheckSettingsCheckBox(TAROT_SETTINGS_DECLARE_IN_TURN); }, true},
    };
    for (bool humanBid : {false, true}) {
        R().players[0].bid = humanBid ? TAROT_PASS : TAROT_NO_BID;
        ASSERT_EQ(Room().CanDiscardGame(), !humanBid);
        for (const auto& c : changes) {
            // A new dialog for each change, and nothing is applied, so the changes cannot add up
            // and each is judged alone.
            SettingsDialog dialog;
            Room().BuildSettingsPage(nullptr, nullptr, &dialog, 50);
            // An untouched page asks for nothing, whether or not the game counts.
            EXPECT_FALSE(Room().SettingsRequireNewGame(&dialog, 50)) << c.what;
            c.change(dialog);
            // The question needs both conditions: "misere" asks only after the bid, and "order"
            // does not ask even then.
            EXPECT_EQ(Room().SettingsRequireNewGame(&dialog, 50), humanBid && c.asks) << c.what;
        }
    }
    // From the second hand on, nothing may be dropped even before a bid.
    R().players[0].bid = TAROT_NO_BID;
    R().handNumber = 2;
    EXPECT_FALSE(Room().CanDiscardGame());
}

TEST_F(TarotTableSettings, TheHelpWarnsOfTheNewGameOnlyForItsRowsAndOnlyWhenItCounts)
{
    // No Enter here, as the rows and the notice are read without a room or a table.
    i32 count = 0;
    const SettingsHelpEntry* rows = TarotSettingsHelpText::GetRows(&count);
    ASSERT_EQ(count, 16);
    for (i32 row = 0; row < count; ++row) {
        // The help texts are numbered without gaps in row order, so a row put in the middle moves
        // the text of every row after it.
        EXPECT_EQ(rows[row].text, 3117102 + row);
        const bool warns = (row >= 5 && row <= 8) || (row >= 10 && row <= 12);
        EXPECT_EQ(TarotSettingNeedsNewGame(row), warns) << row;
        for (bool canDiscard : {true, false}) {
            char text[512] = "help";
            const i32 font = GameSettingsHelpText::AddNewGameNotice(TarotSettingNeedsNewGame(row), canDiscard, text,
                                                                    sizeof text);
            // The notice changes two things together, the font and the text. Where it does not
            // apply, the font stays 35 and the buffer still reads "help".
            EXPECT_EQ(font, warns && !canDiscard ? 65 : 35) << row;
            EXPECT_EQ(std::string(text) != "help", warns && !canDiscard) << row;
        }
    }
}

TEST_F(TarotTableSettings, AppliedOptionsRedrawTheTableAtOnceUnlessAnAnimationRuns)
{
    Enter();
    Deal(1);
    R().phase = TAROT_PHASE_BIDDING;
    Show();
    ASSERT_TRUE(D().GetCardValuePanel()->GetPanel()->IsVisible());
    // With an animation running, the panel must stay although its option is now off; without one,
    // it goes as soon as the page is applied.
    for (bool animating : {true, false}) {
        if (animating)
            cardRoom->GetScript()->SetSubScript(new vekScript);
        SettingsDialog dialog;
        Room().BuildSettingsPage(nullptr, nullptr, &dialog, 50);
        Uncheck(dialog, TAROT_SETTINGS_CARD_VALUES);
        Room().ApplySettingsPage(&dialog, 50);
        EXPECT_EQ(D().GetCardValuePanel()->GetPanel()->IsVisible(), animating) << animating;
        cardRoom->GetScript()->SetSubScript(nullptr);
        // Puts the option and the panel back, so that the next pass again starts with the panel on
        // the screen. The subscript is taken away first.
        TarotSettings::SetShowCardValues(true);
        Show();
    }
}

TEST_F(TarotTableSettings, TheHelpPaneOfTheOpenDialogWarnsOverARuleBoxOnlyOnceTheGameCounts)
{
    Enter();
    Deal(1);
    R().handNumber = 1;
    R().phase = TAROT_PHASE_BIDDING;
    Show();
    for (bool humanBid : {false, true}) {
        R().players[0].bid = humanBid ? TAROT_PASS : TAROT_NO_BID;
        ShowSettingsDialog(3);
        ASSERT_NE(settingsDialog, nullptr);
        Ticks(2);
        vekText* help = settingsDialog->GetText(TAROT_SETTINGS_HELP * 100 + 51);
        ASSERT_NE(help, nullptr);
        // One rule box and one display box: the first warns once South has bid, the second in
        // neither pass.
        for (i32 n : {TAROT_SETTINGS_TAKER_LEADS, TAROT_SETTINGS_SHOW_COUNT}) {
            i32 x, y;
            // A point just inside the box's corner, turned into window coordinates for the mouse.
            WindowPoint(settingsDialog->GetCheckBox(SettingsDialog::GetSettingsControlId(n, -1)), 4, 4, &x, &y);
            MouseMove(x, y);
            Tick();
            const bool warns = humanBid && n == TAROT_SETTINGS_TAKER_LEADS;
            const std::string shown = help->GetText();
            // Finding the text at position 0 means that the help begins with it; a warning may
            // follow. The claim box has row 9 and the other boxes count on from there.
            EXPECT_EQ(shown.rfind(GetText(3117102 + 9 + n - TAROT_SETTINGS_CLAIM), 0), 0u) << n;
            EXPECT_EQ(help->GetFont(), warns ? 65 : 35) << n << " " << humanBid;
            // Any text beyond the row's own is the warning, so the length alone tells whether it
            // was added.
            EXPECT_EQ(shown.size() > std::strlen(GetText(3117102 + 9 + n - TAROT_SETTINGS_CLAIM)), warns) << n;
            if (warns)
                WriteFrame("tarot_settings_warning");
        }
        // Cancel leaves the options as they were, and the ticks let the dialog go before the next
        // pass opens another.
        Click(settingsDialog->GetButton(SettingsDialog::kCancelButton));
        Ticks(2);
    }
}

TEST_F(TarotTableSettings, ThePageOnTheSettingsDialog)
{
    Enter();
    Deal(1);
    R().phase = TAROT_PHASE_BIDDING;
    Show();
    ShowSettingsDialog(3);
    ASSERT_NE(settingsDialog, nullptr);
    Ticks(2);
    // The picture is only written out here, not compared with another one.
    EXPECT_TRUE(WriteFrame("tarot_settings_page"));
    Click(settingsDialog->GetButton(SettingsDialog::kCancelButton));
    Ticks(2);
    // The global pointer has to be null again once the dialog has closed.
    EXPECT_EQ(settingsDialog, nullptr);
}

}  // namespace
