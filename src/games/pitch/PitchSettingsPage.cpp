// The Pitch page of the settings dialog: hand order, skill and the target score, with a help
// pane that says that the target waits for a new game.
#include "games/pitch/PitchRoom.h"
#include "games/pitch/PitchResources.h"
#include "games/pitch/PitchDisplay.h"
#include "games/pitch/PitchState.h"
#include "card/GameSettingsHelpText.h"
#include "base/MessageTexts.h"
#include "shell/SettingsDialog.h"

#include <string>

namespace {

// Indexed by the target group's selection, so the order must match the captions in
// BuildSettingsPage: selection 2 means 21.
constexpr i32 kTargets[3] = {7, 11, 21};
// Counts entries of kHelpRows: two for hand order and three for skill come before the first
// target, at index 5. Adding or removing an entry above the targets changes this number.
constexpr i32 kFirstTargetRow = 5;

constexpr SettingsHelpEntry kHelpRows[] = {
    {PITCH_SETTINGS_HAND_ORDER, 0, 'R', PITCH_TEXT_HELP_ORDER_UP},
    {PITCH_SETTINGS_HAND_ORDER, 1, 'R', PITCH_TEXT_HELP_ORDER_DOWN},
    {PITCH_SETTINGS_SKILL, 0, 'R', PITCH_TEXT_HELP_SKILL_1},
    {PITCH_SETTINGS_SKILL, 1, 'R', PITCH_TEXT_HELP_SKILL_2},
    {PITCH_SETTINGS_SKILL, 2, 'R', PITCH_TEXT_HELP_SKILL_3},
    {PITCH_SETTINGS_TARGET, 0, 'R', PITCH_TEXT_HELP_TARGET_7},
    {PITCH_SETTINGS_TARGET, 1, 'R', PITCH_TEXT_HELP_TARGET_11},
    {PITCH_SETTINGS_TARGET, 2, 'R', PITCH_TEXT_HELP_TARGET_21},
};
constexpr i32 kHelpRowCount = static_cast<i32>(sizeof kHelpRows / sizeof kHelpRows[0]);

// The target rows wait for a new game.
bool NeedsNewGame(i32 row) { return row >= kFirstTargetRow; }

}  // namespace

void PitchRoom::BuildSettingsPage(vekTab* tab, vekTab* secondTab, SettingsDialog* dialog, i32 idBase)
{
    (void)tab;
    (void)secondTab;
    (void)idBase;
    // The page shows the state's current options, so without a state no controls are added.
    if (!dialog || !pitchState)
        return;
    const i32 order[] = {PITCH_TEXT_ORDER_UP, PITCH_TEXT_ORDER_DOWN};
    dialog->AddSettingsRadioGroupFromTextIds(PITCH_SETTINGS_HAND_ORDER, ::GetText(PITCH_TEXT_HAND_ORDER_TITLE), 12, 78,
                                             243, 2, order, 136);
    const i32 skill[] = {PITCH_TEXT_SKILL_EASY, PITCH_TEXT_SKILL_MEDIUM, PITCH_TEXT_SKILL_HARD};
    dialog->AddSettingsRadioGroupFromTextIds(PITCH_SETTINGS_SKILL, ::GetText(PITCH_TEXT_SKILL_TITLE), 266, 78, 243, 3,
                                             skill, -1);
    const char* const targets[] = {"7", "11", "21"};
    dialog->AddSettingsRadioGroup(PITCH_SETTINGS_TARGET, ::GetText(PITCH_TEXT_TARGET_TITLE), 12, 157, 243, 3, targets,
                                  -1);
    dialog->AddSettingsTextBox(PITCH_SETTINGS_HELP, 266, 244, 243, 6,
                               new GameSettingsHelpText(kHelpRows, kHelpRowCount, NeedsNewGame));

    // The hand order is reversed between state and page: value 1 is the first button and value 0
    // the second. ApplySettingsPage turns it back the same way.
    dialog->SetSettingsRadioSelection(PITCH_SETTINGS_HAND_ORDER, pitchState->GetHandOrder() == 0 ? 1 : 0);
    // Skills run from 1 to 3 and buttons from 0 to 2, so medium, skill 2, selects button 1.
    dialog->SetSettingsRadioSelection(PITCH_SETTINGS_SKILL, pitchState->GetSkillLevel() - 1);
    const int target = pitchState->GetTargetScore();
    // 11 and 21 have their own buttons; any other target falls back to the first one, 7.
    dialog->SetSettingsRadioSelection(PITCH_SETTINGS_TARGET, target == 11 ? 1 : target == 21 ? 2 : 0);
}

// Takes over each group on its own: a selection outside its buttons leaves that option as it was,
// and the others are still applied. It uses the control numbers given in BuildSettingsPage, so the
// two must change together.
void PitchRoom::ApplySettingsPage(SettingsDialog* dialog, i32 idBase)
{
    (void)idBase;
    if (!dialog || !pitchState)
        return;
    const i32 order = dialog->GetSettingsRadioSelection(PITCH_SETTINGS_HAND_ORDER);
    const i32 skill = dialog->GetSettingsRadioSelection(PITCH_SETTINGS_SKILL);
    const i32 target = dialog->GetSettingsRadioSelection(PITCH_SETTINGS_TARGET);
    if (order == 0 || order == 1)
        pitchState->SetHandOrder(order == 0 ? 1 : 0);
    if (skill >= 0 && skill <= 2)
        pitchState->SetSkillLevel(skill + 1);
    // The range test also guards the array access, as the selection is used directly as an index
    // into kTargets.
    if (target >= 0 && target <= 2)
        pitchState->SetTargetScore(kTargets[target]);
    // A full redraw happens only while no script is busy; during one, just the characters are
    // refreshed.
    if (!IsScriptBusy())
        RefreshDisplay();
    else if (pitchDisplay)
        pitchDisplay->RefreshCharacters();
}

bool PitchRoom::SettingsRequireNewGame(SettingsDialog* dialog, i32 idBase)
{
    (void)idBase;
    // A game that can be discarded loses nothing by a changed target, so the question does not
    // arise.
    if (!dialog || !pitchState || CanDiscardGame())
        return false;
    const i32 target = dialog->GetSettingsRadioSelection(PITCH_SETTINGS_TARGET);
    // Only the target counts here, not skill or hand order. With 11 in the state, button 2 means
    // 21 and answers true, while button 1 answers false. An invalid selection also answers false,
    // and the test before the array access keeps the index in range.
    return target >= 0 && target <= 2 && kTargets[target] != pitchState->GetTargetScore();
}
