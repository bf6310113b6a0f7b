/*
 * Moves the Tarot options between their stored values and the controls of the settings dialog, in
 * both directions, and compares the two to tell whether a change needs a new game. One table ties
 * each check box to its getter and setter, so building and applying walk the same rows. The end of
 * the game is stored as a mode plus a score or a number of hands, folded into one button index for
 * the dialog and unfolded on apply. The rule boxes are compared with the stored options, so that
 * question must be asked before applying overwrites them.
 */
#include "games/tarot/TarotSettingsPage.h"

#include "card/CardRoom.h"
#include "games/tarot/TarotDisplay.h"
#include "games/tarot/TarotSettings.h"
#include "base/Assert.h"
#include "base/MessageTexts.h"
#include "shell/SettingsDialog.h"

namespace {

constexpr const char* kSource = "card\\tarotsettings";
constexpr i32 kWidth = 242;
constexpr i32 kTextAscending = 89;
constexpr i32 kTextDescending = 90;
constexpr i32 kTextSkillTitle = 78;
constexpr i32 kTextSkill = 79;
constexpr i32 kTextOptions = 82;
constexpr i32 kTextOrderTitle = 3117086;
constexpr i32 kTextGameEndTitle = 3117087;
constexpr i32 kTextGameEnd = 3117088;
constexpr i32 kTextFirstBox = 3117092;
constexpr i32 kTextFirstHelp = 3117102;

// Control number, button within it, kind and help text: 'R' rows belong to radio groups 1 to 3,
// 'C' rows to check boxes 5 to 11. TarotSettingNeedsNewGame goes by position in this table, so a
// row moved or inserted here changes its ranges too.
const SettingsHelpEntry kHelpRows[] = {
    {1, 0, 'R', kTextFirstHelp + 0},  {1, 1, 'R', kTextFirstHelp + 1},  {2, 0, 'R', kTextFirstHelp + 2},
    {2, 1, 'R', kTextFirstHelp + 3},  {2, 2, 'R', kTextFirstHelp + 4},  {3, 0, 'R', kTextFirstHelp + 5},
    {3, 1, 'R', kTextFirstHelp + 6},  {3, 2, 'R', kTextFirstHelp + 7},  {3, 3, 'R', kTextFirstHelp + 8},
    {5, 0, 'C', kTextFirstHelp + 9},  {6, 0, 'C', kTextFirstHelp + 10}, {7, 0, 'C', kTextFirstHelp + 11},
    {8, 0, 'C', kTextFirstHelp + 12}, {9, 0, 'C', kTextFirstHelp + 13}, {10, 0, 'C', kTextFirstHelp + 14},
    {11, 0, 'C', kTextFirstHelp + 15},
};
constexpr i32 kHelpRowCount = static_cast<i32>(sizeof kHelpRows / sizeof kHelpRows[0]);

// The check boxes in order from 5, with their options.
struct Box {
    i32 n, x, y;
    bool (*get)();
    void (*set)(bool);
};
const Box kBoxes[] = {
    {TAROT_SETTINGS_CLAIM, 18, 87, TarotSettings::GetAllowClaim, TarotSettings::SetAllowClaim},
    {TAROT_SETTINGS_TAKER_LEADS, 18, 108, TarotSettings::GetTakerLeads, TarotSettings::SetTakerLeads},
    {TAROT_SETTINGS_MISERE, 18, 129, TarotSettings::GetAllowMisere, TarotSettings::SetAllowMisere},
    {TAROT_SETTINGS_DECLARE_IN_TURN, 18, 150, TarotSettings::GetDeclareInTurn, TarotSettings::SetDeclareInTurn},
    {TAROT_SETTINGS_SHOW_COUNT, 318, 87, TarotSettings::GetShowCount, TarotSettings::SetShowCount},
    {TAROT_SETTINGS_CARD_VALUES, 318, 108, TarotSettings::GetShowCardValues, TarotSettings::SetShowCardValues},
    {TAROT_SETTINGS_MARK_UNPLAYABLE, 318, 129, TarotSettings::GetMarkUnplayable, TarotSettings::SetMarkUnplayable},
};

// Folds the stored mode and its value into a button index: by score with a target of 500 gives 0,
// by hands with 20 gives 3. A stored value that has no button asserts and falls back to the longer
// choice of its mode.
i32 GameEndShown()
{
    if (TarotSettings::GetGameEndMode() == TAROT_END_BY_SCORE) {
        switch (TarotSettings::GetTargetScore()) {
        case 500: return TAROT_END_500;
        case 1000: return TAROT_END_1000;
        default: Assert("false", kSource, __LINE__); return TAROT_END_1000;
        }
    }
    switch (TarotSettings::GetNumberOfHands()) {
    case 8: return TAROT_END_8_HANDS;
    case 20: return TAROT_END_20_HANDS;
    default: Assert("false", kSource, __LINE__); return TAROT_END_20_HANDS;
    }
}

}  // namespace

i32 BuildTarotSettingsPage(SettingsDialog* dialog)
{
    // Read before the null check, so a caller without a dialog still gets the index.
    const i32 shown = GameEndShown();
    if (!dialog)
        return shown;
    const i32 order[] = {kTextAscending, kTextDescending};
    dialog->AddSettingsRadioGroupFromTextIds(TAROT_SETTINGS_ORDER, ::GetText(kTextOrderTitle), 266, 192, kWidth, 2,
                                             order, 387);
    const i32 skill[] = {kTextSkill, kTextSkill + 1, kTextSkill + 2};
    // One column, so that the levels read from the easiest down.
    dialog->AddSettingsRadioGroupFromTextIds(TAROT_SETTINGS_SKILL, ::GetText(kTextSkillTitle), 11, 288, kWidth, 3,
                                             skill, -1);
    const i32 gameEnd[] = {kTextGameEnd, kTextGameEnd + 1, kTextGameEnd + 2, kTextGameEnd + 3};
    dialog->AddSettingsRadioGroupFromTextIds(TAROT_SETTINGS_GAME_END, ::GetText(kTextGameEndTitle), 11, 192, kWidth, 4,
                                             gameEnd, 152);
    dialog->AddSettingsGroupBox(TAROT_SETTINGS_OPTIONS, ::GetText(kTextOptions), 11, 77, 497, 100);
    // Label texts follow the control numbers without a gap: the misère box, 7, takes 3117092 + 7 -
    // 5 = 3117094.
    for (const Box& box : kBoxes)
        dialog->AddSettingsCheckBox(box.n, ::GetText(kTextFirstBox + box.n - TAROT_SETTINGS_CLAIM), box.x, box.y);
    dialog->AddSettingsTextBox(TAROT_SETTINGS_HELP, 266, 252, kWidth, 5, new TarotSettingsHelpText);

    dialog->SetSettingsRadioSelection(TAROT_SETTINGS_ORDER, TarotSettings::GetAscendingOrder() ? 0 : 1);
    const i32 level = TarotSettings::GetSkillLevel();
    // Levels are stored as 1 to 3 and the buttons count from 0, so level 3 selects button 2. A
    // stored level outside that range shows the middle button.
    dialog->SetSettingsRadioSelection(TAROT_SETTINGS_SKILL, level >= 1 && level <= 3 ? level - 1 : 1);
    dialog->SetSettingsRadioSelection(TAROT_SETTINGS_GAME_END, shown);
    for (const Box& box : kBoxes)
        if (box.get())
            dialog->CheckSettingsCheckBox(box.n);
    return shown;
}

void ApplyTarotSettingsPage(SettingsDialog* dialog)
{
    if (!dialog)
        return;
    TarotSettings::SetAscendingOrder(dialog->GetSettingsRadioSelection(TAROT_SETTINGS_ORDER) == 0);
    const i32 skill = dialog->GetSettingsRadioSelection(TAROT_SETTINGS_SKILL);
    // Any other selection leaves the stored level as it was.
    if (skill >= 0 && skill < 3)
        TarotSettings::SetSkillLevel(skill + 1);
    // Each choice writes the mode and only the value that mode uses; the other value keeps what it
    // had. Choosing 8 hands, for example, leaves the target score alone, and GameEndShown ignores
    // it while the mode is by hands.
    switch (dialog->GetSettingsRadioSelection(TAROT_SETTINGS_GAME_END)) {
    case TAROT_END_500:
        TarotSettings::SetGameEndMode(TAROT_END_BY_SCORE);
        TarotSettings::SetTargetScore(500);
        break;
    case TAROT_END_1000:
        TarotSettings::SetGameEndMode(TAROT_END_BY_SCORE);
        TarotSettings::SetTargetScore(1000);
        break;
    case TAROT_END_8_HANDS:
        TarotSettings::SetGameEndMode(TAROT_END_BY_HANDS);
        TarotSettings::SetNumberOfHands(8);
        break;
    case TAROT_END_20_HANDS:
        TarotSettings::SetGameEndMode(TAROT_END_BY_HANDS);
        TarotSettings::SetNumberOfHands(20);
        break;
    default: Assert("false", kSource, __LINE__); break;
    }
    for (const Box& box : kBoxes)
        box.set(dialog->IsSettingsCheckBoxChecked(box.n));
    if (cardRoom && !cardRoom->IsScriptBusy())
        cardRoom->RefreshDisplay();
    else if (tarotDisplay)
        tarotDisplay->ShowCharacters();
}

bool TarotSettingsRequireNewGame(SettingsDialog* dialog, i32 shownGameEnd, bool canDiscard)
{
    if (canDiscard || !dialog)
        return false;
    // The game end is compared with the button shown when the page was built, the three boxes with
    // the options still stored.
    return dialog->GetSettingsRadioSelection(TAROT_SETTINGS_GAME_END) != shownGameEnd ||
           dialog->IsSettingsCheckBoxChecked(TAROT_SETTINGS_TAKER_LEADS) != TarotSettings::GetTakerLeads() ||
           dialog->IsSettingsCheckBoxChecked(TAROT_SETTINGS_MISERE) != TarotSettings::GetAllowMisere() ||
           dialog->IsSettingsCheckBoxChecked(TAROT_SETTINGS_DECLARE_IN_TURN) != TarotSettings::GetDeclareInTurn();
}

// Rows are positions in kHelpRows, not control numbers: 5 to 8 are the four game-end buttons, 10
// to 12 taker leads, misère and declare in turn. Row 9, the claim, is left out because it can
// change during a game, as in TarotSettingsRequireNewGame.
bool TarotSettingNeedsNewGame(i32 row) { return (row >= 5 && row <= 8) || (row >= 10 && row <= 12); }

TarotSettingsHelpText::TarotSettingsHelpText()
    : GameSettingsHelpText(kHelpRows, kHelpRowCount, TarotSettingNeedsNewGame)
{
}

const SettingsHelpEntry* TarotSettingsHelpText::GetRows(i32* count)
{
    if (count)
        *count = kHelpRowCount;
    return kHelpRows;
}
