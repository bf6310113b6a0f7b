#pragma once
// Pinochle's page of the settings dialog: the game type (not while two-hand is played), the
// hand order, the skill and claims, with a help pane that warns, once a human has moved, that a
// new type starts a new game. The room's page operations hand on to these.
#include "base/Types.h"

class PinochleGame;
class SettingsDialog;
struct SettingsHelpEntry;

// The page's controls as the dialog numbers them.
constexpr i32 PIN_SETTINGS_ORDER = 1;
constexpr i32 PIN_SETTINGS_TYPE = 2;
constexpr i32 PIN_SETTINGS_SKILL = 3;
constexpr i32 PIN_SETTINGS_PLAY = 7;
constexpr i32 PIN_SETTINGS_CLAIMS = 8;
constexpr i32 PIN_SETTINGS_HELP = 100;

void BuildPinochleSettingsPage(SettingsDialog* dialog);
// The options into the logged-in player's block; with a game, the players seated again keeping
// their hands, the table drawn again and the hands laid out again in the new order (not while
// cards are dealt or melds are made).
void ApplyPinochleSettingsPage(SettingsDialog* dialog, PinochleGame* game);
// Another game type was chosen (never in two-hand).
bool PinochleSettingsRequireNewGame(SettingsDialog* dialog);

const SettingsHelpEntry* GetPinochleSettingsHelp(i32* count);
// The help rows of the game types.
bool PinochleSettingNeedsNewGame(i32 row);
