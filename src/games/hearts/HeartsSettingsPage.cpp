// The Hearts page of the settings dialog: the first lead, the hand order, passing, claims, the
// two rules and the skill, with a help pane that says which options wait for a new game.
#include "games/hearts/HeartsRoom.h"
#include "games/hearts/HeartsSettings.h"
#include "games/hearts/HeartsState.h"
#include "card/GameSettingsHelpText.h"
#include "base/MessageTexts.h"
#include "shell/SettingsDialog.h"
#include "base/Assert.h"

#include <string>

namespace {

constexpr const char* SRC = "card\\heartsroom";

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

constexpr SettingsHelpEntry kHelpRows[] = {
    {kFirstLead, 0, 'R', 3103036}, {kFirstLead, 1, 'R', 3103037}, {kHandOrder, 0, 'R', 3103038},
    {kHandOrder, 1, 'R', 3103039}, {kPassing, 0, 'R', 3103040},   {kPassing, 1, 'R', 3103041},
    {kPassing, 2, 'R', 3103042},   {kClaims, 0, 'C', 3100300},    {kQueenBreaks, 0, 'C', 3103043},
    {kPointsFirst, 0, 'C', 3103044}, {kSkill, 0, 'R', 3103045},    {kSkill, 1, 'R', 3103046},
    {kSkill, 2, 'R', 3103047},
};
constexpr i32 kHelpRowCount = static_cast<i32>(sizeof kHelpRows / sizeof kHelpRows[0]);

// The rows of options that wait for a new game.
bool NeedsNewGame(i32 row) { return row == 0 || row == 1 || (row >= 4 && row <= 6) || row == 8 || row == 9; }

// passingMode and its buttons: 1 (rotate) is the first, 0 (always next) the second, 2 the third.
i32 PassingButton(u32 mode) { return mode == HEARTS_PASS_ROTATE ? 0 : mode == HEARTS_PASS_ALWAYS_NEXT ? 1 : 2; }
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

u8* Block() { return shell ? shell->GetGameSpecificSettings(HEARTS_GAME_ID) : nullptr; }

// The options as the page shows them now.
HeartsGameSettings ReadPage(SettingsDialog* dialog, HeartsGameSettings s)
{
    s.twoOfClubsLeads = dialog->GetSettingsRadioSelection(kFirstLead) == 0;
    s.handOrder = dialog->GetSettingsRadioSelection(kHandOrder) == 0;
    s.passingMode = PassingMode(dialog->GetSettingsRadioSelection(kPassing));
    s.allowClaims = dialog->IsSettingsCheckBoxChecked(kClaims);
    s.queenBreaksHearts = dialog->IsSettingsCheckBoxChecked(kQueenBreaks);
    s.pointsOnFirstTrick = dialog->IsSettingsCheckBoxChecked(kPointsFirst);
    const i32 skill = dialog->GetSettingsRadioSelection(kSkill);
    s.skillLevel = static_cast<u32>(skill >= 0 && skill <= 2 ? skill + 1 : 2);
    return s;
}

}  // namespace

void HeartsRoom::BuildSettingsPage(vekTab* tab, vekTab* secondTab, SettingsDialog* dialog, i32 idBase)
{
    (void)tab;
    (void)secondTab;
    (void)idBase;
    const u8* block = Block();
    if (!dialog || !block)
        return;
    const HeartsGameSettings s = HeartsGameSettings::Load(block);
    const i32 lead[] = {3103023, 3103024};
    dialog->AddSettingsRadioGroupFromTextIds(kFirstLead, ::GetText(3103030), 12, 78, 243, 2, lead, 136);
    // "Low to high" lays the hand out from its first sorted card, which handOrder 1 asks for.
    const i32 order[] = {89, 90};
    dialog->AddSettingsRadioGroupFromTextIds(kHandOrder, ::GetText(3103031), 12, 134, 243, 2, order, 136);
    const i32 passing[] = {3103025, 3103026, 3103027};
    dialog->AddSettingsRadioGroupFromTextIds(kPassing, ::GetText(3103032), 12, 190, 243, 3, passing, -1);
    dialog->AddSettingsGroupBox(kClaimsBox, ::GetText(3103033), 266, 78, 243, 43);
    dialog->AddSettingsCheckBox(kClaims, ::GetText(3103034), 272, 92);
    dialog->AddSettingsGroupBox(kRulesBox, ::GetText(3103035), 12, 297, 243, 68);
    dialog->AddSettingsCheckBox(kQueenBreaks, ::GetText(3103028), 18, 312);
    dialog->AddSettingsCheckBox(kPointsFirst, ::GetText(3103029), 18, 337);
    const i32 skill[] = {79, 80, 81};
    dialog->AddSettingsRadioGroupFromTextIds(kSkill, ::GetText(78), 266, 135, 243, 3, skill, -1);
    dialog->AddSettingsTextBox(kHelp, 266, 244, 243, 6, new GameSettingsHelpText(kHelpRows, kHelpRowCount, NeedsNewGame));

    dialog->SetSettingsRadioSelection(kFirstLead, s.twoOfClubsLeads ? 0 : 1);
    dialog->SetSettingsRadioSelection(kHandOrder, s.handOrder ? 0 : 1);
    dialog->SetSettingsRadioSelection(kPassing, PassingButton(s.passingMode));
    if (s.allowClaims)
        dialog->CheckSettingsCheckBox(kClaims);
    if (s.queenBreaksHearts)
        dialog->CheckSettingsCheckBox(kQueenBreaks);
    if (s.pointsOnFirstTrick)
        dialog->CheckSettingsCheckBox(kPointsFirst);
    dialog->SetSettingsRadioSelection(kSkill, s.skillLevel >= 1 && s.skillLevel <= 3 ? static_cast<i32>(s.skillLevel) - 1 : 1);
}

void HeartsRoom::ApplySettingsPage(SettingsDialog* dialog, i32 idBase)
{
    (void)idBase;
    u8* block = Block();
    if (!dialog || !block)
        return;
    ReadPage(dialog, HeartsGameSettings::Load(block)).Store(block);
    if (!IsScriptBusy())
        RefreshDisplay();
}

bool HeartsRoom::SettingsRequireNewGame(SettingsDialog* dialog, i32 idBase)
{
    (void)idBase;
    const u8* block = Block();
    if (!dialog || !block || CanDiscardGame() || (heartsState && heartsState->IsGameOver()))
        return false;
    const HeartsGameSettings now = HeartsGameSettings::Load(block);
    const HeartsGameSettings page = ReadPage(dialog, now);
    return page.queenBreaksHearts != now.queenBreaksHearts || page.pointsOnFirstTrick != now.pointsOnFirstTrick ||
           page.twoOfClubsLeads != now.twoOfClubsLeads || page.passingMode != now.passingMode;
}
