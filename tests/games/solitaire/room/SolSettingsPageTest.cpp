// The solitaire options page: its places per game, Klondike's four-way choice, when a change
// asks for a new game, the new-game warning of the help, Eagle Wing's winnable box help, and the
// pile-hint box hiding the pass count at once.
#include "SolRoomSupport.h"
#include "games/solitaire/core/SolGames.h"
#include "games/solitaire/core/SolSettingsPage.h"
#include "games/solitaire/core/SolStock.h"
#include "shell/SettingsDialog.h"
#include "shell/ShellDialogs.h"
#include "support/ExpectTidy.h"
#include "veklib/vekCheckBox.h"
#include "veklib/vekText.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Checks the solitaire options page at two levels. The plain tests compare the layout, label and
// new-deal functions with tables of expected values. The fixture tests enter a game, open the
// settings dialog on its game tab, change boxes and ask the page whether a new game is needed or
// what was stored. The answer depends on the page's changes, on whether a move has been made and
// on the room script's state, so the order of steps within a test matters. The last tests hold the
// option labels against the help pages and the width of the group box.
TEST(SolSettingsPlaces, EachGamesPageHasItsBoxSizeAndHelpLines)
{
    struct Case {
        i32 id, width, height, extra;
        bool playable;
        i32 helpY, lines;
    };
    // The heights in these rows fit 18 plus 25 for each line of the box: the game's rule options,
    // one more line, and another where playable is true. Game 8 has three options, so 18 + 5 * 25
    // = 143; game 30 has one and is not playable, so 18 + 2 * 25 = 68. A new rule option therefore
    // changes its game's row here.
    const Case cases[] = {
        {0, 243, 93, 25, true, 234, 6},   {4, 243, 68, 25, true, 234, 6},   {13, 257, 118, 25, true, 234, 6},
        {24, 250, 143, 25, true, 234, 6}, {26, 250, 193, 25, true, 234, 6}, {30, 243, 68, 0, false, 224, 7},
        {46, 243, 43, 0, false, 234, 6},  {47, 243, 43, 0, false, 234, 6},  {8, 243, 143, 25, true, 224, 7},
        {10, 243, 118, 25, true, 224, 7}, {25, 243, 93, 25, true, 224, 7},  {34, 243, 93, 25, true, 224, 7},
    };
    for (const Case& c : cases) {
        const SolPagePlaces p = GetSolPagePlaces(c.id);
        EXPECT_EQ(p.groupWidth, c.width) << c.id;
        EXPECT_EQ(p.groupHeight, c.height) << c.id;
        EXPECT_EQ(p.extra, c.extra) << c.id;
        EXPECT_EQ(p.playable, c.playable) << c.id;
        EXPECT_EQ(p.helpY, c.helpY) << c.id;
        EXPECT_EQ(p.helpLines, c.lines) << c.id;
    }
    EXPECT_EQ(GetSolRuleOptionLabel(11, 1), 3101183);
    EXPECT_EQ(GetSolRuleOptionHelp(11, 1), 3101161) << "Eagle Wing's winnable box";
    // Has to agree with the label table below, where bit 4 of game 26 is the winnable-deal option.
    EXPECT_EQ(GetSolWinnableOption(26), 4);
    EXPECT_EQ(GetSolRuleOptionCountOf(14), 0);
}

TEST(SolSettingsPlaces, TheNewDealTable)
{
    struct Case {
        i32 id, option;
        bool winnable, needs;
    };
    // Some options need a new deal whatever else is set, others just while winnable deals are on:
    // game 12's option 0 gives false without them and true with them. Game 13 has no winnable
    // option, so the flag changes nothing there. The row {5, 5} asks for an option beyond the
    // single one game 5 has and expects false.
    const Case cases[] = {
        {1, 0, false, true},  {1, 1, false, false}, {6, 2, false, true},  {6, 0, false, false}, {6, 0, true, true},
        {8, 1, false, false}, {8, 1, true, true},   {20, 2, false, true}, {11, 1, false, true}, {23, 0, false, true},
        {12, 0, false, false}, {12, 0, true, true}, {24, 2, false, true}, {21, 4, false, true}, {21, -1, false, false},
        {21, -1, true, true}, {26, 3, false, false}, {26, 3, true, true}, {26, 2, false, true}, {13, 0, true, false},
        {5, 5, false, false}, {21, 6, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SolOptionNeedsNewDeal(c.id, c.option, c.winnable), c.needs) << c.id << " option " << c.option;
}

class SolSettingsPage : public SolRoomTable {
protected:
    // ASSERT_NE needs a function that returns void, so callers use the global settingsDialog
    // rather than a result.
    void Open()
    {
        ShowSettingsDialog(SettingsDialog::kGameTab);
        ASSERT_NE(settingsDialog, nullptr);
        Ticks(2);
    }
    // Flips the box whatever its state, so a second call with the same n undoes the first. The
    // tests rely on this to take a change back before trying the next one.
    void Toggle(i32 n)
    {
        vekCheckBox* box = settingsDialog->GetCheckBox(SettingsDialog::GetSettingsControlId(n, -1));
        ASSERT_NE(box, nullptr) << n;
        if (box->IsChecked())
            box->Uncheck();
        else
            box->Check();
    }
    // Turns the stock as a player would, then waits until the room script rests again, so the page
    // is not opened in the middle of the move.
    void MakeAMove()
    {
        Click(Game().stock);
        ASSERT_TRUE(RunUntil(Resting, 200));
    }
};

TEST_F(SolSettingsPage, KlondikeKeepsExactlyOneOfItsFourChoices)
{
    Build(21);
    Start();
    Enter(21);
    ASSERT_TRUE(RunUntil(Resting, 400));
    // Each choice differs from the one before, so every pass has to clear an old bit as well as
    // set a new one. The order ends on 1, the value the reopened page is expected to show.
    for (i32 choice : {2, 0, 3, 1}) {
        SCOPED_TRACE(choice);
        Open();
        settingsDialog->SetSettingsRadioSelection(SOL_PAGE_KLONDIKE_CHOICE, choice);
        ApplySolSettingsPage(settingsDialog);
        // All four bits are read, not just the chosen one: choice 2 must leave 0, 0, 1, 0.
        for (i32 bit = 0; bit < 4; ++bit)
            EXPECT_EQ(GetSolOption(21, bit), bit == choice) << bit;
        CloseSettingsDialog();
        Tick();
    }
    Open();
    EXPECT_EQ(settingsDialog->GetSettingsRadioSelection(SOL_PAGE_KLONDIKE_CHOICE), 1) << "built from the stored bits";
    WriteFrame("sol_settings_klondike");
    CloseSettingsDialog();
}

TEST_F(SolSettingsPage, ANewGameIsAskedForByTheNewDealTableOrAfterAMoveButNeverForTheShownMarks)
{
    Build(8);
    Start();
    Enter(8);
    ASSERT_TRUE(RunUntil(Resting, 400));
    Open();
    WriteFrame("sol_settings_canfield");
    ExpectTidyWhileHovering(settingsDialog, "sol_settings_canfield");
    // Before a move: only the new-deal table asks (Canfield: boxes 0 and 2; 1 while 2 is checked).
    Toggle(1);
    // Box 1 asks for a new deal just while box 2 is checked, so on its own it asks for nothing
    // before a move.
    EXPECT_FALSE(SolSettingsRequireNewGame(settingsDialog));
    Toggle(2);
    EXPECT_TRUE(SolSettingsRequireNewGame(settingsDialog));
    Toggle(2);
    Toggle(1);
    Toggle(SOL_PAGE_PLAYABLE);
    Toggle(SOL_PAGE_HINTS);
    // Boxes 1 and 2 are back where they began, while the two marks stay changed. The answer is
    // false, so a rule option put back no longer counts and the marks alone never did.
    EXPECT_FALSE(SolSettingsRequireNewGame(settingsDialog));
    // The room script still in its first state: never.
    Toggle(0);
    // Box 0 is left changed across both state switches, so the script's state is the sole
    // difference between the false here and the true after it.
    roomSol->GetScript()->SetState(SOL_SCRIPT_ENTER);
    EXPECT_FALSE(SolSettingsRequireNewGame(settingsDialog));
    roomSol->GetScript()->SetState(SOL_SCRIPT_IDLE);
    EXPECT_TRUE(SolSettingsRequireNewGame(settingsDialog));
    Toggle(0);
    CloseSettingsDialog();
    Tick();
    // After a move any rule option asks; the marks never do.
    MakeAMove();
    Open();
    Toggle(1);
    // The same change to box 1 asked for nothing before the move; now the move alone makes it
    // count.
    EXPECT_TRUE(SolSettingsRequireNewGame(settingsDialog));
    Toggle(1);
    Toggle(SOL_PAGE_PLAYABLE);
    Toggle(SOL_PAGE_HINTS);
    EXPECT_FALSE(SolSettingsRequireNewGame(settingsDialog));
    CloseSettingsDialog();
}

TEST_F(SolSettingsPage, TheHelpWarnsWhereAChangeStartsANewGame)
{
    Build(11);
    Build(10);
    Start();
    Enter(11);
    ASSERT_TRUE(RunUntil(Resting, 400));
    Open();
    const SettingsHelpEntry* rows = SolitaireSettingsHelpText::Rows();
    EXPECT_EQ(rows[1].text, 3101161) << "Eagle Wing's second box is its winnable-deal box";
    EXPECT_EQ(rows[5].text, 3101162);
    EXPECT_EQ(rows[6].text, 3101179);
    // The cast gives null if the control under this id is of another kind, so the assertion checks
    // the type as well as the presence.
    auto* found = dynamic_cast<SolitaireSettingsHelpText*>(settingsDialog->GetText(SOL_PAGE_HELP * 100 + 51));
    ASSERT_NE(found, nullptr);
    SolitaireSettingsHelpText& help = *found;
    // No move has been made yet, so the lock comes from the new-deal table alone.
    EXPECT_TRUE(help.IsRowLocked(0)) << "Eagle Wing: 0 and 1 need a new deal";
    EXPECT_FALSE(help.IsRowLocked(5));
    EXPECT_FALSE(help.IsRowLocked(-1));
    roomSol->GetScript()->SetState(SOL_SCRIPT_ENTER);
    EXPECT_FALSE(help.IsRowLocked(0)) << "not while entering";
    roomSol->GetScript()->SetState(SOL_SCRIPT_IDLE);
    char text[256] = "Some help.";
    // The notice is appended in place. The buffer has to be an array with room to spare, since
    // sizeof gives the callee its limit: 256 here, for a text of ten characters.
    EXPECT_EQ(GameSettingsHelpText::AddNewGameNotice(true, false, text, sizeof text), 65);
    EXPECT_NE(std::string(text).find(GetText(83)), std::string::npos);
    CloseSettingsDialog();
    Tick();
    // Cribbage Square's second box never warns, even after a move.
    Enter(10);
    ASSERT_TRUE(RunUntil(Resting, 400));
    // Moves a card directly through the game, so that the rows are judged as after a move. Row 0
    // is then locked, while row 1, which turns the running scores on or off, stays free.
    Game().Move(Game().GetHand(6)->GetTopCard(), SolTestGame::kWaste);
    Open();
    // Looked up again, because the help reference above belonged to the page that was closed.
    auto* square = dynamic_cast<SolitaireSettingsHelpText*>(settingsDialog->GetText(SOL_PAGE_HELP * 100 + 51));
    ASSERT_NE(square, nullptr);
    EXPECT_TRUE(square->IsRowLocked(0));
    EXPECT_FALSE(square->IsRowLocked(1));
    CloseSettingsDialog();
}

TEST_F(SolSettingsPage, ThePileHintBoxOffHidesThePassCountAtOnce)
{
    Build(21);
    Start();
    // Set before entering, so the test does not lean on the option's default.
    SetSolOption(21, SOL_OPTION_PILE_HINTS, true);
    Enter(21);
    ASSERT_TRUE(RunUntil(Resting, 400));
    // Sets up a first pass by hand instead of turning the whole stock, then has the count shown,
    // so that there is a visible text to hide.
    Game().passes = 1;
    Game().ShowPassCount();
    ASSERT_NE(Game().passText, nullptr);
    EXPECT_TRUE(Game().passText->IsVisible());
    Open();
    Toggle(SOL_PAGE_HINTS);
    ApplySolSettingsPage(settingsDialog);
    EXPECT_FALSE(GetSolOption(21, SOL_OPTION_PILE_HINTS));
    // Checked while the dialog is still open: applying the page has to hide the text, without
    // waiting for the close.
    EXPECT_FALSE(Game().passText->IsVisible());
    CloseSettingsDialog();
}

}  // namespace

namespace {

// Each game's option labels as the page shows them: what each bit does in that game.
struct LabelCase {
    i32 id;
    i32 bit;
    const char* label;
};
// A game's rows must stand together with bits rising from 0, as the test below counts them in that
// order. Each label must match the game's text exactly and also stand between em tags on its help
// page, so a rewording touches all three places. Game 21 is left out because its options are not
// checked here; any other game without rows is expected to have no rule options.
const LabelCase kLabels[] = {
    {0, 0, "Play without the extra space"},          {1, 0, "Deal two cards face down, not one"},
    {2, 0, "Deal only winnable games"},              {3, 0, "Build the foundations in suit"},
    {5, 0, "Miss piles hold two cards, not three"},  {6, 0, "Let a king fill an empty pile"},
    {6, 1, "Build the foundations in suit"},         {6, 2, "Deal only winnable games"},
    {7, 0, "Play with four heaps, not five"},        {8, 0, "Deal thirteen cards to the reserve"},
    {8, 1, "Move only whole runs"},                  {8, 2, "Deal only winnable games"},
    {9, 0, "Deal only winnable games"},              {10, 0, "Play without the extra space"},
    {10, 1, "Show the running scores"},              {11, 0, "Deal a reserve of seventeen"},
    {11, 1, "Deal only winnable games"},             {12, 0, "Empty columns take only kings"},
    {12, 1, "Deal four cards to the cells"},         {12, 2, "Deal only winnable games"},
    {13, 0, "Build in alternate colours"},           {13, 1, "Use the reserve pile"},
    {15, 0, "Deal beds of six cards"},               {16, 0, "Only an ace starts a foundation"},
    {16, 1, "Only a king fills an empty pile"},      {17, 0, "Deal only winnable games"},
    {18, 0, "Deal only winnable games"},             {19, 0, "Fill gaps only from their left"},
    {19, 1, "Allow two re-deals"},                   {20, 0, "Deal six columns of six"},
    {20, 1, "Nothing goes on a king"},               {20, 2, "Deal only winnable games"},
    {22, 0, "Allow only two redeals"},               {23, 0, "Deal columns of eight and four cells"},
    {23, 1, "Deal only winnable games"},             {24, 0, "Empty piles take rank below base"},
    {24, 1, "Deal a base card to the first column"}, {24, 2, "Deal only winnable games"},
    {25, 0, "Play without the extra space"},         {26, 0, "Deal the pyramid face down"},
    {26, 1, "Win only with every card cleared"},     {26, 2, "Deal no row of seven"},
    {26, 3, "Play without the extra space"},         {26, 4, "Deal only winnable games"},
    {27, 0, "Deal three cards face down"},  {27, 1, "Only a king fills an empty pile"},
    {28, 0, "Deal only winnable games"},             {29, 0, "Only an ace starts a foundation"},
    {30, 0, "Pushed-out cards are discarded"}, {31, 0, "Deal three cards face down"},
    {32, 0, "Play with six columns, not eight"},     {33, 0, "Triplets of three different suits"},
    {34, 0, "Build in alternate colours"},
};

// The game's help page as one line of text, found from the solitaire page's list of games.
std::string HelpPageOf(i32 id)
{
    const std::string folder = std::string(std::getenv("ZELBO_SOURCE_DIR")) + "/assets/help/";
    auto read = [](const std::string& file) {
        std::ifstream in(file);
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}, flat;
        // A newline becomes one space, and none is added at the start or after a space, so a label
        // broken over two lines of the page is still found as one phrase.
        for (char c : text)
            if (c != '\n' || (!flat.empty() && flat.back() != ' '))
                flat += c == '\n' ? ' ' : c;
        return flat;
    };
    const std::string index = read(folder + "3101000.html");
    std::string name = GetSolGameName(id);
    // The replacement is seven characters long and holds no apostrophe, so going on from its last
    // character neither finds it again nor misses an apostrophe right after it.
    for (size_t at = name.find('\''); at != std::string::npos; at = name.find('\'', at + 6))
        name.replace(at, 1, "&rsquo;");
    // The index may write an apostrophe plainly or as the entity, so both spellings are tried. For
    // a name without one they are the same.
    for (const std::string& shown : {std::string(GetSolGameName(id)), name}) {
        // Matching from the end of the opening tag to the closing one keeps a name from being
        // found inside a longer one.
        const size_t at = index.find("\">" + shown + "</a>");
        if (at == std::string::npos)
            continue;
        // Searching backwards finds the link that belongs to this name. In <a
        // href="x.html">Name</a> href is 3 and at is 15, so 15 - 3 - 6 = 6 characters, x.html, are
        // taken. This needs href to be the last attribute of its tag.
        const size_t href = index.rfind("href=\"", at);
        return read(folder + index.substr(href + 6, at - href - 6));
    }
    return "";
}

TEST_F(SolSettingsPage, EachBitIsLabelledByWhatItDoesAndTheHelpPageNamesIt)
{
    Start();
    i32 last = -1, bits = 0;
    for (const LabelCase& c : kLabels) {
        SCOPED_TRACE(std::string(GetSolGameName(c.id)) + " bit " + std::to_string(c.bit));
        EXPECT_STREQ(GetText(GetSolRuleOptionLabel(c.id, c.bit)), c.label);
        const std::string page = HelpPageOf(c.id);
        ASSERT_FALSE(page.empty());
        EXPECT_NE(page.find(std::string("<em>") + c.label + "</em>"), std::string::npos) << "the help page names it";
        // The expected bit starts again at 0 with each new game. For game 6 the rows must read 0,
        // 1, 2; were the row for bit 1 gone, bit 2 would meet an expected 1 and fail.
        if (c.id != last)
            bits = 0;
        last = c.id;
        EXPECT_EQ(c.bit, bits++) << "every bit of the game is in the table";
    }
    // Finds what the loop above can't see: a game's last bit left out, or a game with options and
    // no row at all.
    for (i32 id = 0; id < SOL_NUM_GAMES; ++id) {
        i32 listed = 0;
        for (const LabelCase& c : kLabels)
            listed += c.id == id;
        if (id != 21) {
            EXPECT_EQ(listed, GetSolRuleOptionCountOf(id)) << GetSolGameName(id);
        }
    }
}

// Every option's label ends inside its group box.
TEST_F(SolSettingsPage, EveryLabelFitsItsGroupBox)
{
    Start();
    for (i32 id = 0; id < SOL_NUM_GAMES; ++id) {
        if (GetSolRuleOptionCountOf(id) == 0 || id == 21)
            continue;
        SCOPED_TRACE(GetSolGameName(id));
        // Nothing is built here, so the games play by the rule sets already in the table, and the
        // wait is longer than elsewhere. Use solGame in this test, not Game(), which casts to the
        // tests' own class.
        Enter(id);
        ASSERT_TRUE(RunUntil(Resting, 3000));
        Open();
        const SolPagePlaces p = GetSolPagePlaces(id);
        for (i32 n = 0; n < GetSolRuleOptionCountOf(id); ++n) {
            vekCheckBox* box = settingsDialog->GetCheckBox(SettingsDialog::GetSettingsControlId(n, -1));
            ASSERT_NE(box, nullptr) << n;
            // For a group width of 243 the label may end at 12 + 243 - 4 = 251 at most.
            EXPECT_LE(box->GetLeft() + box->GetTotalWidth(), 12 + p.groupWidth - 4)
                << "option " << n << " runs over the box";
        }
        if (id == 20)
            WriteFrame("sol_settings_golf");
        CloseSettingsDialog();
        Tick();
        solGame->gameOver = true;
    }
}

}  // namespace
