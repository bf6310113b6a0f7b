#pragma once
// The Skat page of the settings dialog: the play options, the game length, skill and card order
// drop lists, the Ramsch choices and the help pane. The room hands its settings calls here; the
// item of the game-length list at build time is the room's to keep.
#include "base/Types.h"

class SettingsDialog;
class vekTab;
struct SettingsHelpEntry;

// The page's control numbers.
constexpr i32 SKAT_PAGE_CARD_ORDER = 1;
constexpr i32 SKAT_PAGE_PLAY_GROUP = 2;
constexpr i32 SKAT_PAGE_FINISH_EARLY = 3;
constexpr i32 SKAT_PAGE_SCHENKEN = 4;
constexpr i32 SKAT_PAGE_KONTRA = 5;
constexpr i32 SKAT_PAGE_KONTRA_IF_BID = 6;
constexpr i32 SKAT_PAGE_ANNOUNCE = 7;
constexpr i32 SKAT_PAGE_KEY_DISPLAY = 8;
constexpr i32 SKAT_PAGE_CARD_POINTS = 9;
constexpr i32 SKAT_PAGE_HINTS = 10;
constexpr i32 SKAT_PAGE_GAME_LENGTH = 11;
constexpr i32 SKAT_PAGE_RAMSCH = 12;
constexpr i32 SKAT_PAGE_SCHIEBE_LABEL = 13;
constexpr i32 SKAT_PAGE_RAMSCH_SKAT = 14;
constexpr i32 SKAT_PAGE_DURCHMARSCH = 15;
constexpr i32 SKAT_PAGE_SKILL = 16;
constexpr i32 SKAT_PAGE_HELP = 17;
constexpr i32 SKAT_PAGE_RAMSCH_GROUP = 0;

// Answers the game-length item selected.
i32 BuildSkatSettingsPage(vekTab* tab, SettingsDialog* dialog);
// Check box 5 and radio group 12 switch the controls that depend on them.
void OnSkatSettingsControlClicked(SettingsDialog* dialog, i32 id);
void ApplySkatSettingsPage(SettingsDialog* dialog);
// A change that waits for a new game while the game in progress cannot be discarded.
bool SkatSettingsRequireNewGame(SettingsDialog* dialog, i32 gameLengthItem, bool canDiscard);

// The help pane's rows; the restart rows carry the new-game notice mid-game.
const SettingsHelpEntry* GetSkatSettingsHelp(i32* count);
bool SkatSettingNeedsNewGame(i32 row);
