#pragma once
// French Tarot's page of the settings dialog: hand order, skill, the end of the game, the rule
// options and the display options, with a help pane that explains the control under the mouse.
// The room builds and applies it and asks whether a change needs a new game.
#include "card/GameSettingsHelpText.h"
#include "base/Types.h"

class SettingsDialog;

// The page's control numbers.
constexpr i32 TAROT_SETTINGS_ORDER = 1;
constexpr i32 TAROT_SETTINGS_SKILL = 2;
constexpr i32 TAROT_SETTINGS_GAME_END = 3;
constexpr i32 TAROT_SETTINGS_OPTIONS = 4;
constexpr i32 TAROT_SETTINGS_CLAIM = 5;
constexpr i32 TAROT_SETTINGS_TAKER_LEADS = 6;
constexpr i32 TAROT_SETTINGS_MISERE = 7;
constexpr i32 TAROT_SETTINGS_DECLARE_IN_TURN = 8;
constexpr i32 TAROT_SETTINGS_SHOW_COUNT = 9;
constexpr i32 TAROT_SETTINGS_CARD_VALUES = 10;
constexpr i32 TAROT_SETTINGS_MARK_UNPLAYABLE = 11;
constexpr i32 TAROT_SETTINGS_HELP = 100;

// The game-end buttons: 500 points, 1000 points, 8 hands, 20 hands.
constexpr i32 TAROT_END_500 = 0;
constexpr i32 TAROT_END_1000 = 1;
constexpr i32 TAROT_END_8_HANDS = 2;
constexpr i32 TAROT_END_20_HANDS = 3;

// Builds the controls set from the options; answers the game-end button shown, for the room to
// keep until it asks whether a new game is needed.
i32 BuildTarotSettingsPage(SettingsDialog* dialog);
// Writes the controls back; the table is redrawn at once unless an animation runs (then only the
// characters are).
void ApplyTarotSettingsPage(SettingsDialog* dialog);
// A game that may be discarded never needs one; otherwise a new game end or a changed rule box
// (taker leads, misère, declare in turn) does.
bool TarotSettingsRequireNewGame(SettingsDialog* dialog, i32 shownGameEnd, bool canDiscard);
// The help rows whose option waits for a new game.
bool TarotSettingNeedsNewGame(i32 row);

class TarotSettingsHelpText : public GameSettingsHelpText {
public:
    TarotSettingsHelpText();
    // The page's 16 help rows.
    static const SettingsHelpEntry* GetRows(i32* count);
};
