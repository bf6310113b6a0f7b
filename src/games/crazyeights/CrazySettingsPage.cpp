// The Crazy Eights page of the settings dialog: the rules, the points to win, drawing when a
// human cannot play, the computer players' skill and reshuffling, with a help pane that explains
// the control under the mouse. Skill and drawing apply at once; the others wait for a new game.
#include "games/crazyeights/CrazyResources.h"
#include "games/crazyeights/CrazyRoom.h"
#include "games/crazyeights/CrazySettings.h"
#include "base/MessageTexts.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"

namespace {

// The page's control numbers.
constexpr i32 kRules = 1;
constexpr i32 kPoints = 2;
constexpr i32 kAutoDraw = 3;
constexpr i32 kSkill = 4;
constexpr i32 kOptions = 5;
constexpr i32 kReshuffle = 6;
constexpr i32 kHelp = 7;

// A points choice is its index times this step, so the five choices stand for 0, 100, 200, 300 and
// 400.
constexpr i32 kPointsStep = 100;
constexpr i32 kPointsChoices = 5;
constexpr i32 kSkillTitle = 78;
constexpr i32 kSkillChoices[] = {79, 80, 81};
constexpr i32 kOptionsTitle = 82;

// Row order matters to the help pane, which tells by row number what waits for a new game. Two
// rules rows and five points rows fill 0 to 6, drawing has 7 and 8, skill 9 to 11 and reshuffling
// 12. A row added among them shifts these numbers.
const SettingsHelpEntry kHelpRows[] = {
    {kRules, 0, 'R', CRAZY_TEXT_HELP_RULES},          {kRules, 1, 'R', CRAZY_TEXT_HELP_RULES + 1},
    {kPoints, 0, 'R', CRAZY_TEXT_HELP_POINTS},        {kPoints, 1, 'R', CRAZY_TEXT_HELP_POINTS + 1},
    {kPoints, 2, 'R', CRAZY_TEXT_HELP_POINTS + 2},    {kPoints, 3, 'R', CRAZY_TEXT_HELP_POINTS + 3},
    {kPoints, 4, 'R', CRAZY_TEXT_HELP_POINTS + 4},    {kAutoDraw, 0, 'R', CRAZY_TEXT_HELP_AUTO_DRAW},
    {kAutoDraw, 1, 'R', CRAZY_TEXT_HELP_AUTO_DRAW + 1}, {kSkill, 0, 'R', CRAZY_TEXT_HELP_SKILL},
    {kSkill, 1, 'R', CRAZY_TEXT_HELP_SKILL + 1},      {kSkill, 2, 'R', CRAZY_TEXT_HELP_SKILL + 2},
    {kReshuffle, 0, 'C', CRAZY_TEXT_HELP_RESHUFFLE},
};
constexpr i32 kHelpRowCount = static_cast<i32>(sizeof kHelpRows / sizeof kHelpRows[0]);
// The rules and points rows come first, the reshuffle row last: those wait for a new game.
constexpr i32 kFirstFreeRow = 7;
constexpr i32 kReshuffleRow = kHelpRowCount - 1;

// Null without a shell; the page's three methods then leave without doing anything.
u8* SettingsBlock() { return shell ? shell->GetGameSpecificSettings(CRAZY_GAME_ID) : nullptr; }

// What the page shows, as the options it would store.
struct PageChoice {
    i32 rules;
    i32 pointsToWin;
    bool autoDraw;
    // Holds 1 to 3 as in the stored settings, not the radio group's 0 to 2.
    i32 skill;
    bool reshuffle;
};

PageChoice ReadPage(SettingsDialog* dialog, const CrazyEightsGameSettings& stored)
{
    // Starts from the stored options, so a radio group whose selection is out of range keeps its
    // stored value.
    PageChoice c{stored.rules, stored.pointsToWin, stored.autoDraw != 0, stored.skill, stored.reshuffle != 0};
    const i32 rules = dialog->GetSettingsRadioSelection(kRules);
    if (rules == 0 || rules == 1)
        c.rules = rules;
    const i32 points = dialog->GetSettingsRadioSelection(kPoints);
    // Index 3 becomes 300 points.
    if (points >= 0 && points < kPointsChoices)
        c.pointsToWin = points * kPointsStep;
    const i32 draw = dialog->GetSettingsRadioSelection(kAutoDraw);
    if (draw == 0 || draw == 1)
        c.autoDraw = draw == 1;
    const i32 skill = dialog->GetSettingsRadioSelection(kSkill);
    if (skill >= 0 && skill < 3)
        c.skill = skill + 1;
    // A check box is either on or off, so it replaces the stored value without a range test.
    c.reshuffle = dialog->IsSettingsCheckBoxChecked(kReshuffle);
    return c;
}

} // namespace

void CrazyRoom::BuildSettingsPage(vekTab* tab, vekTab* secondTab, SettingsDialog* dialog, i32 idBase)
{
    (void)tab;
    (void)secondTab;
    (void)idBase;
    const u8* block = SettingsBlock();
    if (!dialog || !block)
        return;
    const i32 rules[] = {CRAZY_TEXT_PLAIN_RULES, CRAZY_TEXT_SPECIAL_RULES};
    dialog->AddSettingsRadioGroupFromTextIds(kRules, GetText(CRAZY_TEXT_RULES_GROUP), 12, 78, 243, 2, rules, -1);
    i32 points[kPointsChoices];
    // The texts of the points choices have consecutive ids, in the order of the indices that
    // ReadPage turns into points.
    for (i32 i = 0; i < kPointsChoices; ++i)
        points[i] = CRAZY_TEXT_POINTS_CHOICES + i;
    dialog->AddSettingsRadioGroupFromTextIds(kPoints, GetText(CRAZY_TEXT_POINTS_GROUP), 266, 78, 243, kPointsChoices,
                                             points, 401);
    const i32 draw[] = {CRAZY_TEXT_AUTO_DRAW_CHOICES, CRAZY_TEXT_AUTO_DRAW_CHOICES + 1};
    dialog->AddSettingsRadioGroupFromTextIds(kAutoDraw, GetText(CRAZY_TEXT_DRAW_GROUP), 12, 296, 243, 2, draw, -1);
    dialog->AddSettingsRadioGroupFromTextIds(kSkill, GetText(kSkillTitle), 12, 174, 243, 3, kSkillChoices, -1);
    dialog->AddSettingsGroupBox(kOptions, GetText(kOptionsTitle), 266, 184, 243, 45);
    dialog->AddSettingsCheckBox(kReshuffle, GetText(CRAZY_TEXT_RESHUFFLE), 276, 199);
    dialog->AddSettingsTextBox(kHelp, 266, 244, 243, 6, new CrazySettingsHelpText);

    const CrazyEightsGameSettings s = CrazyEightsGameSettings::Load(block);
    dialog->SetSettingsRadioSelection(kRules, s.rules == 1 ? 1 : 0);
    const i32 pointsIndex = s.pointsToWin / kPointsStep;
    // Only exact multiples from 0 to 400 have a choice. 300 selects index 3, while 250 leaves a
    // remainder and 500 gives index 5, so both show the first choice.
    dialog->SetSettingsRadioSelection(
        kPoints, s.pointsToWin % kPointsStep == 0 && pointsIndex >= 0 && pointsIndex < kPointsChoices ? pointsIndex : 0);
    dialog->SetSettingsRadioSelection(kAutoDraw, s.autoDraw ? 1 : 0);
    // A skill outside 1 to 3 shows index 1, which is skill 2, the default.
    dialog->SetSettingsRadioSelection(kSkill, s.skill >= 1 && s.skill <= 3 ? s.skill - 1 : 1);
    if (s.reshuffle)
        dialog->CheckSettingsCheckBox(kReshuffle);
}

void CrazyRoom::ApplySettingsPage(SettingsDialog* dialog, i32 idBase)
{
    (void)idBase;
    u8* block = SettingsBlock();
    if (!dialog || !block)
        return;
    // The block is loaded again before it is changed, so the played and won counts pass through to
    // Store.
    CrazyEightsGameSettings s = CrazyEightsGameSettings::Load(block);
    const PageChoice c = ReadPage(dialog, s);
    s.rules = c.rules;
    s.pointsToWin = c.pointsToWin;
    s.autoDraw = c.autoDraw ? 1 : 0;
    s.skill = c.skill;
    s.reshuffle = c.reshuffle ? 1 : 0;
    s.Store(block);
    if (shell)
        shell->SetWindowTitle(GetText(s.rules == 1 ? CRAZY_TEXT_SPECIAL_RULES : CRAZY_TEXT_TITLE));
    // An idle table goes on at once, so that changed options such as automatic drawing can take
    // effect in the current turn. With a script running, the flow is left to it and only the
    // characters are redrawn.
    if (!IsScriptBusy())
        ContinueAfter(0);
    else if (crazyDisplay)
        crazyDisplay->RefreshCharacters();
}

bool CrazyRoom::SettingsRequireNewGame(SettingsDialog* dialog, i32 idBase)
{
    (void)idBase;
    const u8* block = SettingsBlock();
    // A game that can be discarded needs no question, so the answer is no whatever was changed.
    if (CanDiscardGame() || !dialog || !block)
        return false;
    const CrazyEightsGameSettings s = CrazyEightsGameSettings::Load(block);
    const PageChoice c = ReadPage(dialog, s);
    // Compares what the page would store with what is stored: 100 points stored and 200 selected
    // gives true. A changed skill or drawing choice alone gives false. The stored reshuffle byte
    // is made a bool first, since any nonzero value counts as on.
    return c.rules != s.rules || c.pointsToWin != s.pointsToWin || c.reshuffle != (s.reshuffle != 0);
}

// The test passed to the base is true for the rows that wait for a new game: row 3, a points
// choice, and row 12, reshuffling, give true, while row 8, a drawing choice, gives false.
CrazySettingsHelpText::CrazySettingsHelpText()
    : GameSettingsHelpText(kHelpRows, kHelpRowCount, [](i32 row) { return row < kFirstFreeRow || row == kReshuffleRow; })
{
}
