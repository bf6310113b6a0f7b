// The Euchre page of the settings dialog: hand sorting, the target, the two rules and the skill,
// with a help pane that says which changes wait for a new game.
#include "games/euchre/EuchreRoom.h"

#include "card/GameSettingsHelpText.h"
#include "games/euchre/EuchreResources.h"
#include "games/euchre/EuchreSettings.h"
#include "base/MessageTexts.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"

namespace {

// EuchreSettingNeedsNewGame picks rows of this table by index, so a row inserted or moved here
// must be matched there. R marks a radio choice, with its index in the group before it, and C
// marks a check box.
constexpr SettingsHelpEntry kHelpRows[] = {
    {EUCHRE_SETTINGS_SORT, 0, 'R', EUCHRE_TEXT_HELP_FIRST},
    {EUCHRE_SETTINGS_SORT, 1, 'R', EUCHRE_TEXT_HELP_FIRST + 1},
    {EUCHRE_SETTINGS_SORT, 2, 'R', EUCHRE_TEXT_HELP_FIRST + 2},
    {EUCHRE_SETTINGS_TARGET, 0, 'R', EUCHRE_TEXT_HELP_FIRST + 3},
    {EUCHRE_SETTINGS_TARGET, 1, 'R', EUCHRE_TEXT_HELP_FIRST + 4},
    {EUCHRE_SETTINGS_TARGET, 2, 'R', EUCHRE_TEXT_HELP_FIRST + 5},
    {EUCHRE_SETTINGS_STICK, 0, 'C', EUCHRE_TEXT_HELP_FIRST + 6},
    {EUCHRE_SETTINGS_SKILL, 0, 'R', EUCHRE_TEXT_HELP_FIRST + 7},
    {EUCHRE_SETTINGS_SKILL, 1, 'R', EUCHRE_TEXT_HELP_FIRST + 8},
    {EUCHRE_SETTINGS_SKILL, 2, 'R', EUCHRE_TEXT_HELP_FIRST + 9},
    {EUCHRE_SETTINGS_LONE_LEAD, 0, 'C', EUCHRE_TEXT_HELP_FIRST + 10},
};
constexpr i32 kHelpRowCount = static_cast<i32>(sizeof kHelpRows / sizeof kHelpRows[0]);

}  // namespace

// Rows 3 to 5 are the targets, 6 is stick the dealer and 10 is the lone lead.
// SettingsRequireNewGame compares the same three settings; sort and skill are in neither, so keep
// the two in step.
bool EuchreSettingNeedsNewGame(i32 row) { return (row >= 3 && row <= 6) || row == 10; }

const SettingsHelpEntry* GetEuchreSettingsHelp(i32* count)
{
    *count = kHelpRowCount;
    // The table is static, so the pointer stays valid and the caller must not free it.
    return kHelpRows;
}

namespace {

// Null when there is no shell, so the page methods test the result before they touch a setting.
u8* Block() { return shell ? shell->GetGameSpecificSettings(EUCHRE_GAME_ID) : nullptr; }

}  // namespace

void EuchreRoom::BuildSettingsPage(vekTab* tab, vekTab* secondTab, SettingsDialog* dialog, i32 idBase)
{
    (void)tab;
    (void)secondTab;
    (void)idBase;
    const u8* block = Block();
    if (!dialog || !block)
        return;
    // Going through the checked options rather than the raw fields makes a damaged field show its
    // default on the page.
    const EuchreOptions options = ReadEuchreOptions(block);
    const i32 sorts[] = {EUCHRE_TEXT_SORT_DEALT, EUCHRE_TEXT_SORT_UP, EUCHRE_TEXT_SORT_DOWN};
    dialog->AddSettingsRadioGroupFromTextIds(EUCHRE_SETTINGS_SORT, ::GetText(EUCHRE_TEXT_SORT_TITLE), 12, 272, 243, 3,
                                             sorts, -1);
    const i32 targets[] = {EUCHRE_TEXT_TARGET_5, EUCHRE_TEXT_TARGET_5 + 1, EUCHRE_TEXT_TARGET_5 + 2};
    dialog->AddSettingsRadioGroupFromTextIds(EUCHRE_SETTINGS_TARGET, ::GetText(EUCHRE_TEXT_TARGET_TITLE), 12, 163, 243, 3,
                                             targets, -1);
    dialog->AddSettingsGroupBox(EUCHRE_SETTINGS_RULES, ::GetText(EUCHRE_TEXT_RULES_TITLE), 12, 78, 243, 70);
    dialog->AddSettingsCheckBox(EUCHRE_SETTINGS_STICK, ::GetText(EUCHRE_TEXT_STICK_DEALER), 18, 93);
    dialog->AddSettingsCheckBox(EUCHRE_SETTINGS_LONE_LEAD, ::GetText(EUCHRE_TEXT_LONE_LEAD), 18, 116);
    const i32 skills[] = {EUCHRE_TEXT_SKILL_1, EUCHRE_TEXT_SKILL_1 + 1, EUCHRE_TEXT_SKILL_1 + 2};
    dialog->AddSettingsRadioGroupFromTextIds(EUCHRE_SETTINGS_SKILL, ::GetText(EUCHRE_TEXT_SKILL_TITLE), 266, 78, 243, 3,
                                             skills, -1);
    dialog->AddSettingsTextBox(EUCHRE_SETTINGS_HELP, 266, 230, 243, 7,
                               new GameSettingsHelpText(kHelpRows, kHelpRowCount, EuchreSettingNeedsNewGame));
    if (options.stickTheDealer)
        dialog->CheckSettingsCheckBox(EUCHRE_SETTINGS_STICK);
    if (options.loneLeadFromDealerLeft)
        dialog->CheckSettingsCheckBox(EUCHRE_SETTINGS_LONE_LEAD);
    dialog->SetSettingsRadioSelection(EUCHRE_SETTINGS_SORT, options.sortOrder);
    // The options hold points but the radio group holds a choice, so 5, 7 and 10 go back to 0, 1
    // and 2.
    dialog->SetSettingsRadioSelection(EUCHRE_SETTINGS_TARGET, options.target == 7 ? 1 : options.target == 10 ? 2 : 0);
    // Skill is stored from 1 while the radios count from 0: a stored 2 selects the middle button,
    // and ApplySettingsPage adds the 1 back.
    dialog->SetSettingsRadioSelection(EUCHRE_SETTINGS_SKILL, options.skill - 1);
}

void EuchreRoom::ApplySettingsPage(SettingsDialog* dialog, i32 idBase)
{
    (void)idBase;
    u8* block = Block();
    if (!dialog || !block)
        return;
    // The old order has to be read before the block is written; afterwards a change could no
    // longer be told and the hands would keep their old sorting.
    const int oldSort = ReadEuchreOptions(block).sortOrder;
    const i32 sort = dialog->GetSettingsRadioSelection(EUCHRE_SETTINGS_SORT);
    const i32 target = dialog->GetSettingsRadioSelection(EUCHRE_SETTINGS_TARGET);
    const i32 skill = dialog->GetSettingsRadioSelection(EUCHRE_SETTINGS_SKILL);
    // A selection outside its range, such as -1, leaves the stored value as it was.
    if (sort >= 0 && sort <= 2)
        SetEuchreSetting(block, EUCHRE_SORT, sort);
    if (target >= 0 && target <= 2)
        SetEuchreSetting(block, EUCHRE_TARGET, target);
    if (skill >= 0 && skill <= 2)
        SetEuchreSetting(block, EUCHRE_SKILL, skill + 1);
    SetEuchreSetting(block, EUCHRE_STICK_DEALER, dialog->IsSettingsCheckBoxChecked(EUCHRE_SETTINGS_STICK) ? 1 : 0);
    SetEuchreSetting(block, EUCHRE_LONE_LEAD, dialog->IsSettingsCheckBoxChecked(EUCHRE_SETTINGS_LONE_LEAD) ? 1 : 0);
    if (shell)
        shell->SaveLoggedInPlayer();
    if (euchreGame && sort != oldSort) {
        // Read back from the block because an out-of-range selection was not stored: with sort at
        // -1 the hands are sorted by the order still in force. Seat 0 is sorted in either case,
        // the other seats only while the game cannot be discarded.
        const int order = ReadEuchreOptions(block).sortOrder;
        for (int seat = 0; seat < EUCHRE_SEATS; ++seat)
            if (seat == 0 || !CanDiscardGame())
                euchreGame->players[seat].hand.Resort(euchreGame->trump, order);
    }
    // While a script is running the full refresh is left out and only the plaques are brought up
    // to date.
    if (!IsScriptBusy())
        RefreshDisplay();
    else if (euchreDisplay)
        euchreDisplay->RefreshPlaques();
}

// Compares the dialog with the stored block, so it has to be asked before ApplySettingsPage, which
// writes the choices and so removes the difference.
bool EuchreRoom::SettingsRequireNewGame(SettingsDialog* dialog, i32 idBase)
{
    (void)idBase;
    const u8* block = Block();
    if (!dialog || !block || CanDiscardGame())
        return false;
    const EuchreOptions options = ReadEuchreOptions(block);
    const i32 target = dialog->GetSettingsRadioSelection(EUCHRE_SETTINGS_TARGET);
    // A damaged target has already become 5 points, so it counts as choice 0 here and picking 5 is
    // no change. A negative selection counts as no change too.
    const i32 stored = options.target == 7 ? 1 : options.target == 10 ? 2 : 0;
    return (target >= 0 && target != stored) ||
           dialog->IsSettingsCheckBoxChecked(EUCHRE_SETTINGS_STICK) != options.stickTheDealer ||
           dialog->IsSettingsCheckBoxChecked(EUCHRE_SETTINGS_LONE_LEAD) != options.loneLeadFromDealerLeft;
}
