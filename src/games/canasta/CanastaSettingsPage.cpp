// The Canasta page of the settings dialog: the computer opponents' skill, with a help pane for
// the button under the mouse.
#include "base/MessageTexts.h"
#include "games/canasta/CanastaResources.h"
#include "games/canasta/CanastaRoom.h"
#include "games/canasta/CanastaSettings.h"
#include "shell/SettingsDialog.h"

namespace {

constexpr i32 kSkill = 1;
constexpr i32 kHelp = 100;
constexpr i32 kSkillTitle = 78;
// The position of an id in this list is the choice number, 0 to 2, that the radio group reports
// back.
constexpr i32 kSkillChoices[] = {79, 80, 81};

// The constructor below passes the number of rows as a plain 3, so a row added here needs that
// number raised too.
const SettingsHelpEntry kHelpRows[] = {
    {kSkill, 0, 'R', CANASTA_TEXT_HELP_SKILL_1},
    {kSkill, 1, 'R', CANASTA_TEXT_HELP_SKILL_1 + 1},
    {kSkill, 2, 'R', CANASTA_TEXT_HELP_SKILL_1 + 2},
};

bool NoNewGame(i32) { return false; }

}  // namespace

CanastaSettingsHelpText::CanastaSettingsHelpText() : GameSettingsHelpText(kHelpRows, 3, NoNewGame) {}

void CanastaRoom::BuildSettingsPage(vekTab* tab, vekTab* secondTab, SettingsDialog* dialog, i32 idBase)
{
    (void)tab;
    (void)secondTab;
    (void)idBase;
    if (!dialog)
        return;
    dialog->AddSettingsRadioGroupFromTextIds(kSkill, GetText(kSkillTitle), 12, 78, 243, 3, kSkillChoices, -1);
    dialog->AddSettingsTextBox(kHelp, 266, 244, 243, 6, new CanastaSettingsHelpText);
    // The stored skill runs from 1 to 3 and the radio choices from 0 to 2: a setting of 3 selects
    // choice 2, and ApplySettingsPage adds the 1 back.
    dialog->SetSettingsRadioSelection(kSkill, GetCanastaSkillSetting() - 1);
}

void CanastaRoom::ApplySettingsPage(SettingsDialog* dialog, i32 idBase)
{
    (void)idBase;
    if (!dialog)
        return;
    const i32 skill = dialog->GetSettingsRadioSelection(kSkill);
    // A selection outside 0 to 2 leaves the stored skill as it was.
    if (skill >= 0 && skill < 3)
        SetCanastaSkillSetting(skill + 1);
    // While a script is busy the table is not redrawn as a whole; the players alone are refreshed,
    // provided the display exists.
    if (!IsScriptBusy())
        RefreshDisplay();
    else if (canastaDisplay)
        canastaDisplay->RefreshPlayers();
}
