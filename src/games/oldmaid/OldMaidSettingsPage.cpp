// The Old Maid page of the settings dialog: the hints switch, with a help pane that explains it
// while the mouse is on it. Nothing on it needs a new game.
#include "games/oldmaid/OldMaidResources.h"
#include "games/oldmaid/OldMaidRoom.h"
#include "games/oldmaid/OldMaidSettings.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"

namespace {

// The page's control numbers.
constexpr i32 kOptions = 1;
constexpr i32 kHints = 2;
constexpr i32 kHelp = 100;
constexpr i32 kHelpLines = 6;

const SettingsHelpEntry kHelpRows[] = {{kHints, 0, 'C', OLDMAID_TEXT_HINTS_HELP}};

u8* SettingsBlock() { return shell ? shell->GetGameSpecificSettings(OLDMAID_GAME_ID) : nullptr; }

}  // namespace

OldMaidSettingsHelpText::OldMaidSettingsHelpText() : GameSettingsHelpText(kHelpRows, 1, nullptr) {}

void OldMaidRoom::BuildSettingsPage(vekTab* tab, vekTab* secondTab, SettingsDialog* dialog, i32 idBase)
{
    (void)tab;
    (void)secondTab;
    (void)idBase;
    if (!dialog)
        return;
    dialog->AddSettingsGroupBox(kOptions, GetText(OLDMAID_TEXT_OPTIONS_GROUP), 12, 74, 243, 51);
    dialog->AddSettingsCheckBox(kHints, GetText(OLDMAID_TEXT_HINTS_LABEL), 18, 97);
    dialog->AddSettingsTextBox(kHelp, 266, 244, 243, kHelpLines, new OldMaidSettingsHelpText);
    if (OldMaidGameSettings::Load(SettingsBlock()).showHints != 0)
        dialog->CheckSettingsCheckBox(kHints);
}

void OldMaidRoom::ApplySettingsPage(SettingsDialog* dialog, i32 idBase)
{
    (void)idBase;
    u8* block = SettingsBlock();
    if (!dialog || !block)
        return;
    OldMaidGameSettings settings = OldMaidGameSettings::Load(block);
    settings.showHints = dialog->IsSettingsCheckBoxChecked(kHints) ? 1 : 0;
    settings.Store(block);
    shell->SaveLoggedInPlayer();
    if (oldMaidDisplay)
        oldMaidDisplay->PlaceCharacters();
    if (oldMaidDisplay && oldMaidDisplay->GetSwitch())
        oldMaidDisplay->GetSwitch()->Show();
}
