// Cribbage's page of the settings dialog: hand order, first dealer and skill, muggins and the
// match, the quick count, and the help pane, whose first-dealer, muggins and match entries say
// that their change waits for a new game.
#include "card/GameSettingsHelpText.h"
#include "games/cribbage/CribResources.h"
#include "games/cribbage/CribRoom.h"
#include "games/cribbage/CribSettings.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "base/MessageTexts.h"
#include "shell/Player.h"

#include <utility>

namespace {

enum Control : i32 {
    kHandOrder = 1, kFirstDealer = 2, kSkill = 3, kOptionsBox = 10, kMuggins = 11, kMatch = 12, kQuickCount = 13,
    kCountingBox = 14, kHelp = 100
};

constexpr i32 kTextSkillTitle = 78;
constexpr i32 kTextSkills[3] = {79, 80, 81};
constexpr i32 kTextOptions = 82;
constexpr i32 kTextOrderUp = 89;
constexpr i32 kTextOrderDown = 90;

// The order of the rows matters: IsRowLocked goes by index, 3 to 5 for the first dealer, 9 for
// muggins and 10 for the match.
constexpr SettingsHelpEntry kHelpRows[] = {
    {kHandOrder, 0, 'R', CRIB_TEXT_HELP_ORDER_PLACED},   {kHandOrder, 1, 'R', CRIB_TEXT_HELP_ORDER_PLACED + 1},
    {kHandOrder, 2, 'R', CRIB_TEXT_HELP_ORDER_PLACED + 2}, {kFirstDealer, 0, 'R', CRIB_TEXT_HELP_DEALER_SOUTH},
    {kFirstDealer, 1, 'R', CRIB_TEXT_HELP_DEALER_SOUTH + 1}, {kFirstDealer, 2, 'R', CRIB_TEXT_HELP_DEALER_SOUTH + 2},
    {kSkill, 0, 'R', CRIB_TEXT_HELP_SKILL_1},             {kSkill, 1, 'R', CRIB_TEXT_HELP_SKILL_1 + 1},
    {kSkill, 2, 'R', CRIB_TEXT_HELP_SKILL_1 + 2},         {kMuggins, 0, 'C', CRIB_TEXT_HELP_MUGGINS},
    {kMatch, 0, 'C', CRIB_TEXT_HELP_MUGGINS + 1},         {kQuickCount, 0, 'C', CRIB_TEXT_HELP_MUGGINS + 2},
};
constexpr i32 kHelpRowCount = static_cast<i32>(sizeof kHelpRows / sizeof kHelpRows[0]);

// The first dealer's rows wait for a new game once the first deal is out, muggins and the match
// once the game is under way.
class CribSettingsHelpText : public GameSettingsHelpText {
public:
    CribSettingsHelpText() : GameSettingsHelpText(kHelpRows, kHelpRowCount, nullptr) {}
    bool IsRowLocked(i32 row) const override
    {
        // Nothing is locked without a game or before the first deal is out; SettingsRequireNewGame
        // uses the same test, so the two agree.
        if (row < 0 || !cribGame || (cribGame->IsAtStartOfGame() && !cribGame->IsDealFinished()))
            return false;
        // With the first deal finished but the game still at its start, rows 3 to 5 are locked
        // while 9 and 10 are open; past the start all five are locked.
        return (row >= 3 && row <= 5) || ((row == 9 || row == 10) && !cribGame->IsAtStartOfGame());
    }
};

bool IsHumanKind(i32 kind) { return kind == SEAT_KIND_HUMAN_PICTURE || kind == SEAT_KIND_HUMAN_FACE; }

// Null without a shell; Option then falls back on the field's default.
u8* Block() { return shell ? shell->GetGameSpecificSettings(CRIB_GAME_ID) : nullptr; }

i32 Option(CribSettingsField field)
{
    const u8* block = Block();
    return block ? GetCribSetting(block, field) : field.defaultValue;
}

} // namespace

// Adds the controls first and then fills them from the stored options, so the selections find
// their groups in place. Peg colour and track side get no control here: their choices wait in
// m_pegChoice and m_trackChoice until ApplySettingsPage stores them.
void CribRoom::BuildSettingsPage(vekTab*, vekTab*, SettingsDialog* dialog, i32)
{
    if (!dialog)
        return;
    // Slot 0 holds the chosen value and slot 1 the other one, so a stored 1 gives 1 and 0. This
    // works because both options are limited to 0 and 1 when read.
    for (auto [choices, field] : {std::pair{m_pegChoice, CRIB_PEG_COLOUR}, std::pair{m_trackChoice, CRIB_TRACK_SIDE}}) {
        choices[0] = Option(field);
        choices[1] = 1 - choices[0];
    }
    const i32 orders[3] = {CRIB_TEXT_HAND_ORDER_PLACED, kTextOrderUp, kTextOrderDown};
    const i32 dealers[3] = {CRIB_TEXT_FIRST_DEALER_SOUTH, CRIB_TEXT_FIRST_DEALER_SOUTH + 1,
                            CRIB_TEXT_FIRST_DEALER_SOUTH + 2};
    dialog->AddSettingsGroupBox(kOptionsBox, ::GetText(kTextOptions), 12, 78, 243, 68);
    dialog->AddSettingsCheckBox(kMuggins, ::GetText(CRIB_TEXT_MUGGINS_OPTION), 18, 93);
    dialog->AddSettingsCheckBox(kMatch, ::GetText(CRIB_TEXT_MATCH_OPTION), 18, 118);
    dialog->AddSettingsRadioGroupFromTextIds(kFirstDealer, ::GetText(CRIB_TEXT_FIRST_DEALER_TITLE), 12, 163, 243, 3,
                                             dealers, -1);
    dialog->AddSettingsRadioGroupFromTextIds(kHandOrder, ::GetText(CRIB_TEXT_HAND_ORDER_TITLE), 12, 272, 243, 3,
                                             orders, -1);
    dialog->AddSettingsRadioGroupFromTextIds(kSkill, ::GetText(kTextSkillTitle), 266, 78, 243, 3, kTextSkills, -1);
    dialog->AddSettingsGroupBox(kCountingBox, ::GetText(CRIB_TEXT_COUNTING_TITLE), 266, 186, 243, 43);
    dialog->AddSettingsCheckBox(kQuickCount, ::GetText(CRIB_TEXT_QUICK_COUNT_OPTION), 272, 201);
    dialog->AddSettingsTextBox(kHelp, 266, 244, 243, 6, new CribSettingsHelpText);
    dialog->SetSettingsRadioSelection(kHandOrder, Option(CRIB_HAND_ORDER));
    dialog->SetSettingsRadioSelection(kFirstDealer, Option(CRIB_FIRST_DEALER));
    // Skill is stored as 1 to 3 but the radio rows count from 0, so a stored 2 selects row 1;
    // ApplySettingsPage adds the 1 back.
    dialog->SetSettingsRadioSelection(kSkill, Option(CRIB_SKILL) - 1);
    if (Option(CRIB_MUGGINS))
        dialog->CheckSettingsCheckBox(kMuggins);
    if (Option(CRIB_MATCH))
        dialog->CheckSettingsCheckBox(kMatch);
    if (Option(CRIB_QUICK_COUNT))
        dialog->CheckSettingsCheckBox(kQuickCount);
}

// Writes the dialog's state straight into the player's block, saves it, and tells the running game
// last, once the new values are in place. SettingsRequireNewGame compares the dialog with this
// same block, so it has to be asked first; afterwards old and new would match.
void CribRoom::ApplySettingsPage(SettingsDialog* dialog, i32)
{
    u8* block = Block();
    if (!dialog || !block)
        return;
    SetCribSetting(block, CRIB_MUGGINS, dialog->IsSettingsCheckBoxChecked(kMuggins) ? 1 : 0);
    SetCribSetting(block, CRIB_MATCH, dialog->IsSettingsCheckBoxChecked(kMatch) ? 1 : 0);
    SetCribSetting(block, CRIB_QUICK_COUNT, dialog->IsSettingsCheckBoxChecked(kQuickCount) ? 1 : 0);
    SetCribSetting(block, CRIB_HAND_ORDER, dialog->GetSettingsRadioSelection(kHandOrder));
    SetCribSetting(block, CRIB_FIRST_DEALER, dialog->GetSettingsRadioSelection(kFirstDealer));
    SetCribSetting(block, CRIB_SKILL, dialog->GetSettingsRadioSelection(kSkill) + 1);
    SetCribSetting(block, CRIB_PEG_COLOUR, m_pegChoice[0]);
    SetCribSetting(block, CRIB_TRACK_SIDE, m_trackChoice[0]);
    if (shell)
        shell->SaveLoggedInPlayer();
    if (cribGame)
        cribGame->RefreshAfterSettings();
    // A refresh puts cards at their table places, which would cut across a flight in progress.
    // Cribbage's scripts refresh the display themselves when they end.
    if (cribDisplay && !IsScriptBusy())
        cribDisplay->Refresh();
}

// Tells whether a changed option is one the game under way cannot take over. The tests follow the
// game's progress: nothing before the first deal is out, then the top seat and the first dealer,
// and the rest once the game has left its start.
bool CribRoom::SettingsRequireNewGame(SettingsDialog* dialog, i32)
{
    if (!dialog || !cribGame || (cribGame->IsAtStartOfGame() && !cribGame->IsDealFinished()))
        return false;
    const Player* edited = dialog->GetSeatCopy(1);
    const Player* now = shell ? shell->GetPlayer(1) : nullptr;
    // Seat 1 is judged by whether a person holds it, and a missing player counts as not human.
    // Changing one human kind for the other does not call for a new game.
    const bool topWasHuman = now && IsHumanKind(now->GetGameSettings()->seatKind);
    const bool topIsHuman = edited && IsHumanKind(edited->GetGameSettings()->seatKind);
    if (topWasHuman != topIsHuman || dialog->GetSettingsRadioSelection(kFirstDealer) != Option(CRIB_FIRST_DEALER))
        return true;
    // While the game is still at its start, muggins, the match, the peg colour and the track side
    // can change without a new game.
    if (cribGame->IsAtStartOfGame())
        return false;
    return dialog->IsSettingsCheckBoxChecked(kMuggins) != (Option(CRIB_MUGGINS) != 0) ||
           dialog->IsSettingsCheckBoxChecked(kMatch) != (Option(CRIB_MATCH) != 0) ||
           m_pegChoice[0] != Option(CRIB_PEG_COLOUR) || m_trackChoice[0] != Option(CRIB_TRACK_SIDE);
}
