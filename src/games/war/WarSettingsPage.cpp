// War's page of the settings dialog: wars to win (a change waits for a new game) and the crossing
// figure, which needs the product's data and is greyed without it, with the help pane.
#include "games/war/WarResources.h"
#include "games/war/WarRoom.h"
#include "card/GameSettingsHelpText.h"
#include "shell/SettingsDialog.h"
#include "base/MessageTexts.h"
#include "veklib/platform/StartupFindings.h"

namespace {

// The radio buttons in order: 3, 6, 9 wars and no limit.
constexpr i32 kWarsToWin[] = {3, 6, 9, 0};
constexpr i32 kWarsButtons = 4;

constexpr SettingsHelpEntry kHelpRows[] = {
    {WAR_SETTINGS_WARS_TO_WIN, 0, 'R', WAR_TEXT_HELP_WARS_3},
    {WAR_SETTINGS_WARS_TO_WIN, 1, 'R', WAR_TEXT_HELP_WARS_6},
    {WAR_SETTINGS_WARS_TO_WIN, 2, 'R', WAR_TEXT_HELP_WARS_9},
    {WAR_SETTINGS_WARS_TO_WIN, 3, 'R', WAR_TEXT_HELP_WARS_NO_LIMIT},
    {WAR_SETTINGS_CROSSING, 0, 'C', WAR_TEXT_HELP_CROSSING},
};
constexpr i32 kHelpRowCount = static_cast<i32>(sizeof kHelpRows / sizeof kHelpRows[0]);

// The wars-to-win rows wait for a new game.
bool NeedsNewGame(i32 row) { return row < kWarsButtons; }

// The button standing for a wars-to-win value; any value not offered shows as 3.
i32 ButtonOf(i32 warsToWin)
{
    for (i32 i = 0; i < kWarsButtons; ++i)
        if (kWarsToWin[i] == warsToWin)
            return i;
    return 0;
}

} // namespace

void WarRoom::BuildSettingsPage(vekTab* tab, vekTab* secondTab, SettingsDialog* dialog, i32 idBase)
{
    (void)tab;
    (void)secondTab;
    (void)idBase;
    if (!dialog)
        return;
    const i32 labels[kWarsButtons] = {WAR_TEXT_WARS_3, WAR_TEXT_WARS_6, WAR_TEXT_WARS_9, WAR_TEXT_WARS_NO_LIMIT};
    dialog->AddSettingsRadioGroupFromTextIds(WAR_SETTINGS_WARS_TO_WIN, ::GetText(WAR_TEXT_WARS_TITLE), 12, 78, 243,
                                             kWarsButtons, labels, -1);
    dialog->AddSettingsGroupBox(WAR_SETTINGS_OPTIONS_BOX, ::GetText(WAR_TEXT_PLAY_OPTIONS), 266, 78, 243, 43);
    dialog->AddSettingsCheckBox(WAR_SETTINGS_CROSSING, ::GetText(WAR_TEXT_CROSSING), 272, 93);
    dialog->AddSettingsTextBox(WAR_SETTINGS_HELP, 266, 244, 243, 6,
                               new GameSettingsHelpText(kHelpRows, kHelpRowCount, NeedsNewGame));
    dialog->SetSettingsRadioSelection(WAR_SETTINGS_WARS_TO_WIN, ButtonOf(WarState::GetWarsToWin()));
    if (WarState::IsCrossingOn() && !dataInProgramFolder)
        dialog->CheckSettingsCheckBox(WAR_SETTINGS_CROSSING);
    if (dataInProgramFolder)
        dialog->DisableSettingsCheckBox(WAR_SETTINGS_CROSSING);
}

void WarRoom::ApplySettingsPage(SettingsDialog* dialog, i32 idBase)
{
    (void)idBase;
    if (!dialog)
        return;
    const i32 button = dialog->GetSettingsRadioSelection(WAR_SETTINGS_WARS_TO_WIN);
    WarState::SetWarsToWin(button >= 1 && button < kWarsButtons ? kWarsToWin[button] : kWarsToWin[0]);
    if (!dataInProgramFolder)
        WarState::SetCrossingOn(dialog->IsSettingsCheckBoxChecked(WAR_SETTINGS_CROSSING));
    if (!IsScriptBusy())
        ContinueAfter(0);
    else if (warDisplay)
        warDisplay->PlaceCharacters();
}

bool WarRoom::SettingsRequireNewGame(SettingsDialog* dialog, i32 idBase)
{
    (void)idBase;
    if (!dialog || CanDiscardGame() || !warState || warState->IsGameOver())
        return false;
    return dialog->GetSettingsRadioSelection(WAR_SETTINGS_WARS_TO_WIN) != ButtonOf(WarState::GetWarsToWin());
}
