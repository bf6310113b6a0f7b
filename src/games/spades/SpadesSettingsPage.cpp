// The Spades page of the settings dialog: hand order, skill, claims, play to and lose at, with a
// help pane that explains the control under the mouse.
#include "games/spades/SpadesDisplay.h"
#include "games/spades/SpadesResources.h"
#include "games/spades/SpadesRoom.h"
#include "games/spades/SpadesState.h"
#include "base/MessageTexts.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "base/Assert.h"
#include "veklib/vekEvent.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kSource = "card\\spadessettings";

// The page's control numbers.
constexpr i32 kHandOrder = 1;
constexpr i32 kSkill = 2;
constexpr i32 kPlayTo = 3;
constexpr i32 kLoseAt = 4;
constexpr i32 kPlayOptions = 7;
constexpr i32 kClaims = 8;
constexpr i32 kHelp = 100;


// Button number i of the play-to group stands for entry i, so this order must match the labels in
// BuildSettingsPage and the help rows for control 3. Button 2, labelled "750", is stored as 750.
const i32 kPlayToValues[] = {250, 500, 750, 1000};
const i32 kLoseAtValues[] = {-100, -200, -300, -400};
// Serves as the length of both value tables and as the button count of both groups. IndexOf loops
// to it, so the two tables must stay the same length.
constexpr i32 kChoices = 4;

// Each row begins with a control number and a button number. The order matters too: rows 0 to 5
// belong to hand order, skill and claims, and rows 6 to 13 to play to and lose at, which is what
// kLastFreeRow divides. A row added to the first part must move kLastFreeRow with it.
const SettingsHelpEntry kHelpRows[] = {
    {1, 0, 'R', SPADES_TEXT_HELP_ORDER_UP},    {1, 1, 'R', SPADES_TEXT_HELP_ORDER_DOWN},
    {2, 0, 'R', SPADES_TEXT_HELP_SKILL_1},     {2, 1, 'R', SPADES_TEXT_HELP_SKILL_2},
    {2, 2, 'R', SPADES_TEXT_HELP_SKILL_3},     {8, 0, 'C', SPADES_TEXT_CLAIMS_HELP},
    {3, 0, 'R', SPADES_TEXT_HELP_PLAY_TO_250}, {3, 1, 'R', SPADES_TEXT_HELP_PLAY_TO_500},
    {3, 2, 'R', SPADES_TEXT_HELP_PLAY_TO_750}, {3, 3, 'R', SPADES_TEXT_HELP_PLAY_TO_1000},
    {4, 0, 'R', SPADES_TEXT_HELP_LOSE_AT_100}, {4, 1, 'R', SPADES_TEXT_HELP_LOSE_AT_200},
    {4, 2, 'R', SPADES_TEXT_HELP_LOSE_AT_300}, {4, 3, 'R', SPADES_TEXT_HELP_LOSE_AT_400},
};
constexpr i32 kHelpRowCount = static_cast<i32>(sizeof kHelpRows / sizeof kHelpRows[0]);
// Rows after this one are the play-to and lose-at buttons, which a game under way cannot take.
constexpr i32 kLastFreeRow = 5;

// The index of the stored value among the choices; another value is reported and answers 0.
i32 IndexOf(const i32* values, i32 value)
{
    for (i32 i = 0; i < kChoices; ++i)
        if (values[i] == value)
            return i;
    // An unknown stored value still has to select some button, so the page opens with the first
    // one.
    Assert("false", kSource, __LINE__);
    return 0;
}

// Callers must test for null, which is the answer when there is no shell.
u8* SettingsBlock() { return shell ? shell->GetGameSpecificSettings(SPADES_GAME_ID) : nullptr; }

} // namespace

void SpadesRoom::BuildSettingsPage(vekTab* tab, vekTab* secondTab, SettingsDialog* dialog, i32 idBase)
{
    (void)tab;
    (void)secondTab;
    (void)idBase;
    const u8* block = SettingsBlock();
    if (!dialog || !block)
        return;
    const i32 order[] = {SPADES_TEXT_ORDER_UP, SPADES_TEXT_ORDER_DOWN};
    dialog->AddSettingsRadioGroupFromTextIds(kHandOrder, GetText(SPADES_TEXT_HAND_ORDER_TITLE), 12, 78, 243, 2, order,
                                             136);
    const i32 skill[] = {SPADES_TEXT_SKILL_EASY, SPADES_TEXT_SKILL_MEDIUM, SPADES_TEXT_SKILL_HARD};
    dialog->AddSettingsRadioGroupFromTextIds(kSkill, GetText(SPADES_TEXT_SKILL_TITLE), 266, 78, 243, 3, skill, -1);
    const char* const playTo[] = {"250", "500", "750", "1000"};
    dialog->AddSettingsRadioGroup(kPlayTo, GetText(SPADES_TEXT_PLAY_TO_TITLE), 12, 208, 243, kChoices, playTo, 136);
    const char* const loseAt[] = {"-100", "-200", "-300", "-400"};
    dialog->AddSettingsRadioGroup(kLoseAt, GetText(SPADES_TEXT_LOSE_AT_TITLE), 12, 297, 243, kChoices, loseAt, 136);
    dialog->AddSettingsGroupBox(kPlayOptions, GetText(82), 12, 143, 243, 43);
    dialog->AddSettingsCheckBox(kClaims, GetText(SPADES_TEXT_ALLOW_CLAIMS), 18, 158);
    dialog->AddSettingsTextBox(kHelp, 266, 245, 243, 6, new SpadesSettingsHelpText);

    // The numbering is turned round: stored 1 is button 0, and every other value is button 1.
    // ApplySettingsPage makes the reverse change.
    dialog->SetSettingsRadioSelection(kHandOrder, GetSpadesSetting(block, SPADES_HAND_ORDER) == 1 ? 0 : 1);
    const i32 level = GetSpadesSetting(block, SPADES_SKILL);
    // Skill is stored as 1 to 3 while the buttons count from 0, so 3 selects button 2. A value
    // outside that range selects button 1, the medium level.
    dialog->SetSettingsRadioSelection(kSkill, level >= 1 && level <= 3 ? level - 1 : 1);
    dialog->SetSettingsRadioSelection(kPlayTo, IndexOf(kPlayToValues, GetSpadesSetting(block, SPADES_PLAY_TO)));
    dialog->SetSettingsRadioSelection(kLoseAt, IndexOf(kLoseAtValues, GetSpadesSetting(block, SPADES_LOSE_AT)));
    if (GetSpadesSetting(block, SPADES_CLAIMS_ALLOWED) != 0)
        dialog->CheckSettingsCheckBox(kClaims);
}

// Reads the controls back into the settings block, undoing the conversions of BuildSettingsPage,
// and then redraws so that the table shows the new options.
void SpadesRoom::ApplySettingsPage(SettingsDialog* dialog, i32 idBase)
{
    (void)idBase;
    u8* block = SettingsBlock();
    if (!dialog || !block)
        return;
    SetSpadesSetting(block, SPADES_HAND_ORDER, dialog->GetSettingsRadioSelection(kHandOrder) == 0 ? 1 : 0);
    const i32 skill = dialog->GetSettingsRadioSelection(kSkill);
    // A selection outside the three buttons leaves the stored skill as it was, without a report.
    if (skill >= 0 && skill < 3)
        SetSpadesSetting(block, SPADES_SKILL, skill + 1);
    SetSpadesSetting(block, SPADES_CLAIMS_ALLOWED, dialog->IsSettingsCheckBoxChecked(kClaims) ? 1 : 0);
    const i32 playTo = dialog->GetSettingsRadioSelection(kPlayTo);
    // The range test must come before the lookup, since the selection is used directly as an index
    // into the value table.
    if (playTo >= 0 && playTo < kChoices)
        SetSpadesSetting(block, SPADES_PLAY_TO, kPlayToValues[playTo]);
    else
        Assert("false", kSource, __LINE__);
    const i32 loseAt = dialog->GetSettingsRadioSelection(kLoseAt);
    if (loseAt >= 0 && loseAt < kChoices)
        SetSpadesSetting(block, SPADES_LOSE_AT, kLoseAtValues[loseAt]);
    else
        Assert("false", kSource, __LINE__);
    // While a script is busy the whole display is not redrawn; only the plaques are brought up to
    // date, and only if a display exists.
    if (!IsScriptBusy())
        RefreshDisplay();
    else if (spadesDisplay)
        spadesDisplay->RefreshPlaques();
}

// Compares the controls with the stored values, so it has to be asked before ApplySettingsPage
// makes the two equal. With 500 stored and button 2 selected, 750 differs from 500 and the answer
// is true.
bool SpadesRoom::SettingsRequireNewGame(SettingsDialog* dialog, i32 idBase)
{
    (void)idBase;
    // A game that may be thrown away can take any change, so the controls need not be looked at.
    if (CanDiscardGame())
        return false;
    const u8* block = SettingsBlock();
    if (!dialog || !block)
        return false;
    const i32 playTo = dialog->GetSettingsRadioSelection(kPlayTo);
    const i32 loseAt = dialog->GetSettingsRadioSelection(kLoseAt);
    // A selection outside the table counts as unchanged, and the range tests stand first to guard
    // the lookups.
    return (playTo >= 0 && playTo < kChoices && kPlayToValues[playTo] != GetSpadesSetting(block, SPADES_PLAY_TO)) ||
           (loseAt >= 0 && loseAt < kChoices && kLoseAtValues[loseAt] != GetSpadesSetting(block, SPADES_LOSE_AT));
}

// The base class gets the table and a test that picks out the rows needing a new game, here rows 6
// to 13.
SpadesSettingsHelpText::SpadesSettingsHelpText()
    : GameSettingsHelpText(kHelpRows, kHelpRowCount, [](i32 row) { return row > kLastFreeRow; })
{
}

i32 SpadesSettingsHelpText::AddNewGameNotice(i32 row, bool canDiscard, char* text, i32 size)
{
    // Turns the row number into the yes or no that the base class expects, using the same limit as
    // the constructor.
    return GameSettingsHelpText::AddNewGameNotice(row > kLastFreeRow, canDiscard, text, size);
}
