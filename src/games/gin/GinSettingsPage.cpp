// The Gin Rummy page of the settings dialog: the rules (standard or the up-card variant), the
// match length (300, 500 or 1000 points, 3, 5 or 7 games), the computer's skill and the manual
// arrangement of the hand, with a help pane for the control under the mouse.
#include "base/MessageTexts.h"
#include "games/gin/GinResources.h"
#include "games/gin/GinRoom.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"

namespace {

// The control ids; building, reading and the help rows must use the same ones.
constexpr i32 VARIANT = 1;
constexpr i32 LENGTH = 2;
constexpr i32 SKILL = 3;
constexpr i32 ARRANGE_BOX = 10;
constexpr i32 ARRANGE = 11;
constexpr i32 HELP = 100;
constexpr i32 SKILL_TITLE = 78;
constexpr i32 SKILL_CHOICES[] = {79, 80, 81};
// Indexed by the button of the length group: the first three are points, the last three are games.
constexpr i32 LENGTH_VALUES[] = {300, 500, 1000, 3, 5, 7};
constexpr i32 LENGTH_CHOICES = 6;
constexpr i32 POINT_CHOICES = 3;

// The order of the rows matters: NeedsNewGameNote decides by row number, and rows 0 to 7 are the
// variant and the match length.
const SettingsHelpEntry HELP_ROWS[] = {
    {VARIANT, 0, 'R', GIN_TEXT_HELP},      {VARIANT, 1, 'R', GIN_TEXT_HELP + 1},  {LENGTH, 0, 'R', GIN_TEXT_HELP + 2},
    {LENGTH, 1, 'R', GIN_TEXT_HELP + 3},   {LENGTH, 2, 'R', GIN_TEXT_HELP + 4},   {LENGTH, 3, 'R', GIN_TEXT_HELP + 5},
    {LENGTH, 4, 'R', GIN_TEXT_HELP + 6},   {LENGTH, 5, 'R', GIN_TEXT_HELP + 7},   {SKILL, 0, 'R', GIN_TEXT_HELP + 8},
    {SKILL, 1, 'R', GIN_TEXT_HELP + 9},    {SKILL, 2, 'R', GIN_TEXT_HELP + 10},   {ARRANGE, 0, 'C', GIN_TEXT_HELP + 11},
};
constexpr i32 HELP_ROW_COUNT = static_cast<i32>(sizeof HELP_ROWS / sizeof HELP_ROWS[0]);
constexpr i32 FIRST_LENGTH_ROW = 2;
constexpr i32 LAST_LENGTH_ROW = 7;

u8* SettingsBlock() { return shell ? shell->GetGameSpecificSettings(GIN_GAME_ID) : nullptr; }

// The stored length's button: points 300, 500, 1000 are 0 to 2, games 3, 5, 7 are 3 to 5; any
// other value shows button 0.
i32 LengthButton(const GinGameSettings& s)
{
    const i32 value = s.matchKind == GIN_MATCH_POINTS ? s.target : s.games;
    // The search stays within the buttons of the stored kind: a match of 5 games starts at button
    // 3 and finds button 4.
    const i32 first = s.matchKind == GIN_MATCH_POINTS ? 0 : POINT_CHOICES;
    for (i32 i = first; i < first + POINT_CHOICES; ++i)
        if (LENGTH_VALUES[i] == value)
            return i;
    return 0;
}

i32 SelectedLength(SettingsDialog* dialog)
{
    // A selection outside the group counts as button 0, so the result can be used to index
    // LENGTH_VALUES.
    const i32 s = dialog->GetSettingsRadioSelection(LENGTH);
    return s >= 0 && s < LENGTH_CHOICES ? s : 0;
}

}  // namespace

// Takes a row of HELP_ROWS, negative for none. The note belongs to the options that cost a running
// game; skill and arrangement, rows 8 and up, take effect without one.
bool GinSettingsHelpText::NeedsNewGameNote(i32 entry)
{
    if (entry < 0)
        return false;
    // Before the first deal there is no game to lose.
    if (ginRoom && ginRoom->CanDiscardGame())
        return false;
    return entry <= LAST_LENGTH_ROW;
}

GinSettingsHelpText::GinSettingsHelpText() : GameSettingsHelpText(HELP_ROWS, HELP_ROW_COUNT, NeedsNewGameNote) {}

void GinRoom::BuildSettingsPage(vekTab* tab, vekTab* secondTab, SettingsDialog* dialog, i32 idBase)
{
    (void)tab;
    (void)secondTab;
    (void)idBase;
    const u8* block = SettingsBlock();
    if (!dialog || !block)
        return;
    const i32 variants[] = {GIN_TEXT_STANDARD, GIN_TEXT_UP_CARD_VARIANT};
    dialog->AddSettingsRadioGroupFromTextIds(VARIANT, GetText(GIN_TEXT_VARIANT_GROUP), 12, 78, 243, 2, variants, -1);
    i32 lengths[LENGTH_CHOICES];
    // The texts are numbered consecutively, in the order of LENGTH_VALUES.
    for (i32 i = 0; i < LENGTH_CHOICES; ++i)
        lengths[i] = GIN_TEXT_LENGTHS + i;
    dialog->AddSettingsRadioGroupFromTextIds(LENGTH, GetText(GIN_TEXT_LENGTH_GROUP), 12, 181, 243, LENGTH_CHOICES,
                                             lengths, 132);
    dialog->AddSettingsRadioGroupFromTextIds(SKILL, GetText(SKILL_TITLE), 266, 78, 243, 3, SKILL_CHOICES, -1);
    dialog->AddSettingsGroupBox(ARRANGE_BOX, GetText(GIN_TEXT_ARRANGE_GROUP), 12, 316, 243, 49);
    dialog->AddSettingsCheckBox(ARRANGE, GetText(GIN_TEXT_ARRANGE), 18, 335);
    dialog->AddSettingsTextBox(HELP, 266, 244, 243, 6, new GinSettingsHelpText);

    const GinGameSettings s = GinGameSettings::Load(block);
    dialog->SetSettingsRadioSelection(VARIANT, s.variant == 1 ? 0 : 1);
    dialog->SetSettingsRadioSelection(LENGTH, LengthButton(s));
    // Skills 1 to 3 are buttons 0 to 2; any other stored value shows the middle button.
    dialog->SetSettingsRadioSelection(SKILL, s.skill >= 1 && s.skill <= 3 ? s.skill - 1 : 1);
    if (s.manual)
        dialog->CheckSettingsCheckBox(ARRANGE);
}

// Writes the page into the stored block, then brings the running table and display into line with
// it.
void GinRoom::ApplySettingsPage(SettingsDialog* dialog, i32 idBase)
{
    (void)idBase;
    u8* block = SettingsBlock();
    if (!dialog || !block)
        return;
    // Starts from the stored block so that the statistics, which the page doesn't show, are
    // written back unchanged.
    GinGameSettings s = GinGameSettings::Load(block);
    // The old values are kept to tell, after the store, what has changed.
    const bool wasManual = s.manual != 0;
    const u8 wasVariant = s.variant;
    s.variant = dialog->GetSettingsRadioSelection(VARIANT) != 0 ? 2 : 1;
    ShowTitle(s.variant);
    const i32 skill = dialog->GetSettingsRadioSelection(SKILL);
    // With no valid button the stored skill stays.
    s.skill = skill >= 0 && skill < 3 ? skill + 1 : s.skill;
    s.manual = dialog->IsSettingsCheckBoxChecked(ARRANGE) ? 1 : 0;
    const i32 length = SelectedLength(dialog);
    s.matchKind = length < POINT_CHOICES ? GIN_MATCH_POINTS : GIN_MATCH_GAMES;
    // Only the field of the chosen kind is replaced: button 4 sets games to 5 and leaves the
    // target alone.
    if (s.matchKind == GIN_MATCH_POINTS)
        s.target = LENGTH_VALUES[length];
    else
        s.games = static_cast<u8>(LENGTH_VALUES[length]);
    s.Store(block);
    // The table holds its own copy of the skill, taken when a hand is set up; without this the
    // change would wait for the next hand.
    if (ginTable)
        ginTable->SetSkillLevel(s.skill);
    if (shell)
        shell->SaveLoggedInPlayer();
    if (ginDisplay) {
        if (wasManual != (s.manual != 0))
            ginDisplay->ResetSouthOrder();
        ginDisplay->Refresh();
    }
    // Nothing was under way: the other rules deal again without a question.
    if (wasVariant != s.variant && CanDiscardGame())
        NewGame(true);
}

// Compares the dialog with the stored block and changes nothing. Skill and arrangement are left
// out, as they can change during a game.
bool GinRoom::SettingsRequireNewGame(SettingsDialog* dialog, i32 idBase)
{
    (void)idBase;
    const u8* block = SettingsBlock();
    if (!dialog || !block)
        return false;
    // With nothing to lose, no choice on the page needs the question.
    if (CanDiscardGame())
        return false;
    const GinGameSettings s = GinGameSettings::Load(block);
    // The same mapping from button to variant as in ApplySettingsPage; the two must agree.
    if ((dialog->GetSettingsRadioSelection(VARIANT) != 0 ? 2 : 1) != s.variant)
        return true;
    if (shell) {
        // Turning seat 1 from computer to human, or back, counts as a change of game too.
        Player* working = dialog->GetSeatCopy(1);
        Player* seated = shell->GetPlayer(1);
        if (working && seated && working->IsHuman() != seated->IsHuman())
            return true;
    }
    const i32 length = SelectedLength(dialog);
    const u8 kind = length < POINT_CHOICES ? GIN_MATCH_POINTS : GIN_MATCH_GAMES;
    // The kind is compared first, so that below points are held against the target and games
    // against the number of games.
    if (kind != s.matchKind)
        return true;
    return LENGTH_VALUES[length] != (kind == GIN_MATCH_POINTS ? s.target : s.games);
}
