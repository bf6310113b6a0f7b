// The Bridge page of the settings dialog: scoring, hand order, computer skill, who plays and the
// claim, with a help pane that explains the control under the mouse.
#include "games/bridge/table/BridgeRoom.h"

#include "base/MessageTexts.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"

namespace {

// These ids tie a control to its setting: the page is built, filled, read back and explained by
// them.
constexpr i32 kScoring = 1;
constexpr i32 kHandOrder = 2;
constexpr i32 kSkill = 3;
constexpr i32 kWhoPlays = 4;
constexpr i32 kPlayOptions = 5;
constexpr i32 kClaim = 6;
constexpr i32 kHelp = 100;
constexpr i32 kNoSecondColumn = -1;

// The order of the rows matters, since NeedsNewGame knows them by position: 0 and 1 are scoring, 2
// and 3 hand order, 4 to 6 who plays, 7 to 9 skill and 10 the claim.
const SettingsHelpEntry kHelpRows[] = {
    {kScoring, 0, 'R', 3111088},   {kScoring, 1, 'R', 3111089},   {kHandOrder, 0, 'R', 3111090},
    {kHandOrder, 1, 'R', 3111091}, {kWhoPlays, 0, 'R', 3111092},  {kWhoPlays, 1, 'R', 3111093},
    {kWhoPlays, 2, 'R', 3111094},  {kSkill, 0, 'R', 3111095},     {kSkill, 1, 'R', 3111096},
    {kSkill, 2, 'R', 3111097},     {kClaim, 0, 'C', 3100300},
};
constexpr i32 kHelpRowCount = static_cast<i32>(sizeof kHelpRows / sizeof kHelpRows[0]);

// The who-plays value of a selected button, and back.
i16 WhoPlaysOf(i32 button) { return button == 1 || button == 2 ? static_cast<i16>(button) : 0; }
// A stored value other than 1 or 2 selects button 0, so a value of 7 shows as own hand.
i32 ButtonOfWhoPlays(i16 whoPlays) { return whoPlays == 1 || whoPlays == 2 ? whoPlays : 0; }

}  // namespace

BridgeSettingsHelpText::BridgeSettingsHelpText()
    : GameSettingsHelpText(kHelpRows, kHelpRowCount, [](i32 row) { return NeedsNewGame(row); })
{
}

// The entry is a row index into kHelpRows; a negative one stands for no row and gives false.
bool BridgeSettingsHelpText::NeedsNewGame(i32 entry)
{
    if (entry < 0)
        return false;
    if (bridgeGame && !bridgeGame->m_bDealLaidOut && bridgeRoom && bridgeRoom->CanDiscardGame())
        return false;
    // Scoring (rows 0 and 1) and who plays (4 to 6) are the same two settings that
    // SettingsRequireNewGame compares.
    return entry == 0 || entry == 1 || entry == 4 || entry == 5 || entry == 6;
}

void BridgeRoom::BuildSettingsPage(vekTab* tab, vekTab* secondTab, SettingsDialog* dialog, i32 idBase)
{
    (void)tab;
    (void)secondTab;
    (void)idBase;
    if (!dialog)
        return;
    const BridgeGameSettings bgs = ReadBridgeSettings();
    const i32 scoring[] = {3111076, 3111077};
    dialog->AddSettingsRadioGroupFromTextIds(kScoring, ::GetText(3111081), 12, 78, 243, 2, scoring, kNoSecondColumn);
    const i32 order[] = {89, 90};
    dialog->AddSettingsRadioGroupFromTextIds(kHandOrder, ::GetText(3111082), 12, 178, 243, 2, order, kNoSecondColumn);
    const i32 skill[] = {79, 80, 81};
    dialog->AddSettingsRadioGroupFromTextIds(kSkill, ::GetText(78), 266, 78, 243, 3, skill, kNoSecondColumn);
    const i32 who[] = {3111078, 3111079, 3111080};
    dialog->AddSettingsRadioGroupFromTextIds(kWhoPlays, ::GetText(3111083), 12, 270, 243, 3, who, kNoSecondColumn);
    dialog->AddSettingsGroupBox(kPlayOptions, ::GetText(82), 266, 192, 243, 43);
    dialog->AddSettingsCheckBox(kClaim, ::GetText(3111084), 272, 207);
    dialog->AddSettingsTextBox(kHelp, 266, 259, 243, 5, new BridgeSettingsHelpText);

    dialog->SetSettingsRadioSelection(kScoring, bgs.m_nScoring != 0 ? 1 : 0);
    // The buttons run opposite to the flag: a stored 0 selects button 1, and a set flag selects
    // button 0. ApplySettingsPage turns it round again.
    dialog->SetSettingsRadioSelection(kHandOrder, bgs.m_bReverseHandOrder == 0 ? 1 : 0);
    // Skills 1 to 3 lie on buttons 0 to 2; a stored value outside that range selects the middle
    // button.
    dialog->SetSettingsRadioSelection(kSkill, bgs.m_nComputerSkill >= 1 && bgs.m_nComputerSkill <= 3
                                                  ? bgs.m_nComputerSkill - 1
                                                  : 1);
    dialog->SetSettingsRadioSelection(kWhoPlays, ButtonOfWhoPlays(bgs.m_shWhoPlays));
    if (bgs.m_bAutoClaim)
        dialog->CheckSettingsCheckBox(kClaim);
}

void BridgeRoom::ApplySettingsPage(SettingsDialog* dialog, i32 idBase)
{
    (void)idBase;
    if (!dialog)
        return;
    // Starting from the stored block keeps the rubbers won and lost and the net points, which this
    // page has no controls for, unchanged by the write below.
    BridgeGameSettings bgs = ReadBridgeSettings();
    bgs.m_nScoring = dialog->GetSettingsRadioSelection(kScoring) == 1 ? 1 : 0;
    bgs.m_bReverseHandOrder = dialog->GetSettingsRadioSelection(kHandOrder) == 0 ? 1 : 0;
    const i32 skill = dialog->GetSettingsRadioSelection(kSkill);
    bgs.m_nComputerSkill = skill >= 0 && skill <= 2 ? skill + 1 : 2;
    bgs.m_shWhoPlays = WhoPlaysOf(dialog->GetSettingsRadioSelection(kWhoPlays));
    bgs.m_bAutoClaim = dialog->IsSettingsCheckBoxChecked(kClaim) ? 1 : 0;
    // The block is written before the player is saved and the turn reconsidered, so both come
    // after the new options are in place.
    WriteBridgeSettings(bgs);
    if (shell)
        shell->SaveLoggedInPlayer();
    ReconsiderTurn();
}

// Compares the page with the stored settings, so it has to be asked before ApplySettingsPage
// stores the new ones; afterwards the two would agree.
bool BridgeRoom::SettingsRequireNewGame(SettingsDialog* dialog, i32 idBase)
{
    (void)idBase;
    if (!dialog || !bridgeGame)
        return false;
    if (!bridgeGame->m_bDealLaidOut && CanDiscardGame())
        return false;
    const BridgeGameSettings bgs = ReadBridgeSettings();
    const i32 scoring = dialog->GetSettingsRadioSelection(kScoring) == 1 ? 1 : 0;
    // Both sides are brought to button values first, so an odd stored value such as scoring 5 does
    // not count as a change when the player touched nothing.
    return scoring != (bgs.m_nScoring != 0 ? 1 : 0) ||
           WhoPlaysOf(dialog->GetSettingsRadioSelection(kWhoPlays)) != WhoPlaysOf(ButtonOfWhoPlays(bgs.m_shWhoPlays));
}
