#pragma once
// The solitaire game's page of the settings dialog, as data: each game's rule-option boxes with
// their labels and help lines, the one that asks for winnable deals, and the options whose change
// needs a new deal. The room builds, applies and checks the page from these tables.
#include "base/Types.h"
#include "card/GameSettingsHelpText.h"

class SettingsDialog;

// The controls of the page, by control number.
constexpr i32 SOL_PAGE_GROUP = -1;
constexpr i32 SOL_PAGE_KLONDIKE_CHOICE = 1;
constexpr i32 SOL_PAGE_KLONDIKE_WINNABLE = 4;
constexpr i32 SOL_PAGE_PLAYABLE = 5;
constexpr i32 SOL_PAGE_HINTS = 6;
constexpr i32 SOL_PAGE_HELP = 100;
constexpr i32 SOL_MAX_RULE_OPTIONS = 5;

// The current game's rule options: their count, the label of one (6: the pile-hint box), its
// help line (0 none) and the winnable-deal option (-1 none).
i32 GetSolRuleOptionCount();
const char* GetSolRuleOptionText(i32 option);
i32 GetSolRuleOptionCountOf(i32 id);
i32 GetSolRuleOptionLabel(i32 id, i32 option);
i32 GetSolRuleOptionHelp(i32 id, i32 option);
i32 GetSolWinnableOption(i32 id);
// Whether changing a control of a game's page needs a new deal, with the winnable box as it
// stands on the page (option -1: Klondike's four-way choice).
bool SolOptionNeedsNewDeal(i32 id, i32 option, bool winnableChecked);

// Where a game's page puts its parts.
struct SolPagePlaces {
    i32 groupWidth;
    i32 groupHeight;
    i32 extra;       // rows between the two shared boxes and the rule options
    bool playable;   // the playable-card box is offered
    i32 helpY;
    i32 helpLines;
};
SolPagePlaces GetSolPagePlaces(i32 id);

// The page's help: the line of the control under the pointer, with the new-game notice when
// changing that control would start a new game.
class SolitaireSettingsHelpText : public GameSettingsHelpText {
public:
    SolitaireSettingsHelpText();
    bool IsRowLocked(i32 row) const override;
    // The seven rows of the current game.
    static const SettingsHelpEntry* Rows();
};

// The page's checks, on the open settings dialog.
bool SolOptionChangeNeedsNewDeal(SettingsDialog* dialog);
void BuildSolSettingsPage(SettingsDialog* dialog);
void ApplySolSettingsPage(SettingsDialog* dialog);
bool SolSettingsRequireNewGame(SettingsDialog* dialog);
