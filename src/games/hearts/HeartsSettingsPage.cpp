// The Hearts page of the settings dialog: the first lead, the hand order, passing, claims, the
// two rules and the skill, with a help pane that says which options wait for a new game.
#include "games/hearts/HeartsRoom.h"
#include "games/hearts/HeartsResources.h"
#include "games/hearts/HeartsSettings.h"
#include "games/hearts/HeartsState.h"
#include "card/GameSettingsHelpText.h"
#include "base/MessageTexts.h"
#include "shell/SettingsDialog.h"
#include "base/Assert.h"

#include <string>

namespace {

constexpr const char* SRC = "card\\heartsroom";

// These ids tie the page together: BuildSettingsPage creates each control under its id, ReadPage
// asks for its state by the same id, and kHelpRows points at it again. They must stay distinct.
enum : i32 {
    kFirstLead = 4,
    kHandOrder = 1,
    kPassing = 2,
    kSkill = 3,
    kClaimsBox = 10,
    kClaims = 11,
    kRulesBox = 12,
    kQueenBreaks = 13,
    kPointsFirst = 14,
    kHelp = 100,
};

// An 'R' row explains one button of a radio group, given by its index; a 'C' row explains a check
// box and has index 0. The position in the table matters, because NeedsNewGame tests rows by
// number: moving or inserting a row means changing that test too.
constexpr SettingsHelpEntry kHelpRows[] = {
    {kFirstLead, 0, 'R', HEARTS_TEXT_HELP_TWO_CLUBS}, {kFirstLead, 1, 'R', HEARTS_TEXT_HELP_LEFT_LEADS},
    {kHandOrder, 0, 'R', HEARTS_TEXT_HELP_ORDER_UP},  {kHandOrder, 1, 'R', HEARTS_TEXT_HELP_ORDER_DOWN},
    {kPassing, 0, 'R', HEARTS_TEXT_HELP_ROTATE},      {kPassing, 1, 'R', HEARTS_TEXT_HELP_ALWAYS_LEFT},
    {kPassing, 2, 'R', HEARTS_TEXT_HELP_NEVER},       {kClaims, 0, 'C', HEARTS_TEXT_CLAIMS_HELP},
    {kQueenBreaks, 0, 'C', HEARTS_TEXT_HELP_QUEEN},   {kPointsFirst, 0, 'C', HEARTS_TEXT_HELP_POINTS_FIRST},
    {kSkill, 0, 'R', HEARTS_TEXT_HELP_SKILL_1},       {kSkill, 1, 'R', HEARTS_TEXT_HELP_SKILL_2},
    {kSkill, 2, 'R', HEARTS_TEXT_HELP_SKILL_3},
};
constexpr i32 kHelpRowCount = static_cast<i32>(sizeof kHelpRows / sizeof kHelpRows[0]);

// The rows of options that wait for a new game.
bool NeedsNewGame(i32 row) { return row == 0 || row == 1 || (row >= 4 && row <= 6) || row == 8 || row == 9; }

// passingMode and its buttons: 1 (rotate) is the first, 0 (always next) the second, 2 the third.
i32 PassingButton(u32 mode) { return mode == HEARTS_PASS_ROTATE ? 0 : mode == HEARTS_PASS_ALWAYS_NEXT ? 1 : 2; }
// Undoes PassingButton for indices 0 to 2. Another index asserts and falls back to rotation, so a
// usable mode is returned in every case.
u32 PassingMode(i32 button)
{
    switch (button) {
    case 0:
        return HEARTS_PASS_ROTATE;
    case 1:
        return HEARTS_PASS_ALWAYS_NEXT;
    case 2:
        return HEARTS_PASS_NEVER;
    default:
        Assert("false", SRC, __LINE__);
        return HEARTS_PASS_ROTATE;
    }
}

// Null while there is no shell. The three page functions check for that and do nothing.
u8* Block() { return shell ? shell->GetGameSpecificSettings(HEARTS_GAME_ID) : nullptr; }

// The options as the page shows them now.
HeartsGameSettings ReadPage(SettingsDialog* dialog, HeartsGameSettings s)
{
    // The caller passes the stored settings in s, so a field not assigned below keeps its stored
    // value. Button 0 stands for true in both the lead and the order group.
    s.twoOfClubsLeads = dialog->GetSettingsRadioSelection(kFirstLead) == 0;
    s.handOrder = dialog->GetSettingsRadioSelection(kHandOrder) == 0;
    s.passingMode = PassingMode(dialog->GetSettingsRadioSelection(kPassing));
    s.allowClaims = dialog->IsSettingsCheckBoxChecked(kClaims);
    s.queenBreaksHearts = dialog->IsSettingsCheckBoxChecked(kQueenBreaks);
    s.pointsOnFirstTrick = dialog->IsSettingsCheckBoxChecked(kPointsFirst);
    const i32 skill = dialog->GetSettingsRadioSelection(kSkill);
    // Button 0 gives level 1 and button 2 gives level 3. An index outside 0 to 2 gives level 2,
    // the same middle level the page selects for a stored value out of range.
    s.skillLevel = static_cast<u32>(skill >= 0 && skill <= 2 ? skill + 1 : 2);
    return s;
}

}  // namespace

// Adds the controls first and then sets them from the stored settings. The page uses its own fixed
// ids, so idBase plays no part.
void HeartsRoom::BuildSettingsPage(vekTab* tab, vekTab* secondTab, SettingsDialog* dialog, i32 idBase)
{
    (void)tab;
    (void)secondTab;
    (void)idBase;
    const u8* block = Block();
    if (!dialog || !block)
        return;
    const HeartsGameSettings s = HeartsGameSettings::Load(block);
    // The order of the texts sets the button indices. ReadPage takes index 0 as "two of clubs
    // leads", so swapping these two would reverse the option.
    const i32 lead[] = {HEARTS_TEXT_FIRST_LEAD, HEARTS_TEXT_LEFT_OF_DEALER};
    dialog->AddSettingsRadioGroupFromTextIds(kFirstLead, ::GetText(HEARTS_TEXT_LEAD_TITLE), 12, 78, 243, 2, lead, 136);
    // "Low to high" lays the hand out from its first sorted card, which handOrder 1 asks for.
    const i32 order[] = {HEARTS_TEXT_ORDER_UP, HEARTS_TEXT_ORDER_DOWN};
    dialog->AddSettingsRadioGroupFromTextIds(kHandOrder, ::GetText(HEARTS_TEXT_ORDER_TITLE), 12, 134, 243, 2, order,
                                             136);
    // This order must agree with PassingButton and PassingMode: rotate, next seat, never.
    const i32 passing[] = {HEARTS_TEXT_PASS_ROTATE, HEARTS_TEXT_PASS_ALWAYS_LEFT, HEARTS_TEXT_PASS_NEVER};
    dialog->AddSettingsRadioGroupFromTextIds(kPassing, ::GetText(HEARTS_TEXT_PASSING_TITLE), 12, 190, 243, 3, passing,
                                             -1);
    dialog->AddSettingsGroupBox(kClaimsBox, ::GetText(HEARTS_TEXT_CLAIMS_TITLE), 266, 78, 243, 43);
    dialog->AddSettingsCheckBox(kClaims, ::GetText(HEARTS_TEXT_ALLOW_CLAIMS), 272, 92);
    dialog->AddSettingsGroupBox(kRulesBox, ::GetText(HEARTS_TEXT_RULES_TITLE), 12, 297, 243, 68);
    dialog->AddSettingsCheckBox(kQueenBreaks, ::GetText(HEARTS_TEXT_QUEEN_BREAKS), 18, 312);
    dialog->AddSettingsCheckBox(kPointsFirst, ::GetText(HEARTS_TEXT_POINTS_FIRST), 18, 337);
    const i32 skill[] = {HEARTS_TEXT_SKILL_EASY, HEARTS_TEXT_SKILL_MEDIUM, HEARTS_TEXT_SKILL_HARD};
    dialog->AddSettingsRadioGroupFromTextIds(kSkill, ::GetText(HEARTS_TEXT_SKILL_TITLE), 266, 135, 243, 3, skill, -1);
    dialog->AddSettingsTextBox(kHelp, 266, 244, 243, 6,
                               new GameSettingsHelpText(kHelpRows, kHelpRowCount, NeedsNewGame));

    dialog->SetSettingsRadioSelection(kFirstLead, s.twoOfClubsLeads ? 0 : 1);
    dialog->SetSettingsRadioSelection(kHandOrder, s.handOrder ? 0 : 1);
    dialog->SetSettingsRadioSelection(kPassing, PassingButton(s.passingMode));
    if (s.allowClaims)
        dialog->CheckSettingsCheckBox(kClaims);
    if (s.queenBreaksHearts)
        dialog->CheckSettingsCheckBox(kQueenBreaks);
    if (s.pointsOnFirstTrick)
        dialog->CheckSettingsCheckBox(kPointsFirst);
    // Stored levels 1 to 3 select buttons 0 to 2; for example level 3 selects button 2. Anything
    // else selects button 1.
    dialog->SetSettingsRadioSelection(kSkill,
                                      s.skillLevel >= 1 && s.skillLevel <= 3 ? static_cast<i32>(s.skillLevel) - 1 : 1);
}

void HeartsRoom::ApplySettingsPage(SettingsDialog* dialog, i32 idBase)
{
    (void)idBase;
    u8* block = Block();
    if (!dialog || !block)
        return;
    // Loading first and storing the whole set back keeps the settings that ReadPage does not
    // touch.
    ReadPage(dialog, HeartsGameSettings::Load(block)).Store(block);
    // The settings are stored either way; just the redraw is skipped while a script is busy.
    if (!IsScriptBusy())
        RefreshDisplay();
}

// Compares the page with the stored block, so it has to be asked before ApplySettingsPage: once
// the page is stored the two sides are equal.
bool HeartsRoom::SettingsRequireNewGame(SettingsDialog* dialog, i32 idBase)
{
    (void)idBase;
    const u8* block = Block();
    if (!dialog || !block || CanDiscardGame() || (heartsState && heartsState->IsGameOver()))
        return false;
    const HeartsGameSettings now = HeartsGameSettings::Load(block);
    const HeartsGameSettings page = ReadPage(dialog, now);
    // These four options match the rows NeedsNewGame marks, such as rows 4 to 6 for passing. Hand
    // order, claims and skill may change in mid-game. Keep this list and NeedsNewGame in step.
    return page.queenBreaksHearts != now.queenBreaksHearts || page.pointsOnFirstTrick != now.pointsOnFirstTrick ||
           page.twoOfClubsLeads != now.twoOfClubsLeads || page.passingMode != now.passingMode;
}
