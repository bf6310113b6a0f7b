/*
 * Builds pinochle's settings page from the stored options and writes the player's choices back.
 * Building and applying both do nothing without a dialog or a settings block, and both leave out
 * the game type while two-hand is played. Applying also brings a running game into line: the
 * players are seated again, and the hands are laid out again unless cards are still being dealt or
 * melds made. The PinochleRoom methods at the end only pass their dialog on to these functions.
 */
#include "games/pinochle/PinochleSettingsPage.h"

#include "base/MessageTexts.h"
#include "card/GameSettingsHelpText.h"
#include "games/pinochle/PinochleDialogResources.h"
#include "games/pinochle/PinochleGame.h"
#include "games/pinochle/PinochleRoom.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"

namespace {

constexpr i32 kTextSkillTitle = 78;
constexpr i32 kTextSkillFirst = 79;
constexpr i32 kTextPlayOptions = 82;
constexpr i32 kTextOrderUp = 89;
constexpr i32 kTextClaimsHelp = 3100300;

// The four game types must stay the first rows, because PinochleSettingNeedsNewGame recognises
// them by row numbers 0 to 3.
constexpr SettingsHelpEntry kHelpRows[] = {
    {PIN_SETTINGS_TYPE, 0, 'R', PIN_TEXT_HELP_TYPE_FIRST},
    {PIN_SETTINGS_TYPE, 1, 'R', PIN_TEXT_HELP_TYPE_FIRST + 1},
    {PIN_SETTINGS_TYPE, 2, 'R', PIN_TEXT_HELP_TYPE_FIRST + 2},
    {PIN_SETTINGS_TYPE, 3, 'R', PIN_TEXT_HELP_TYPE_FIRST + 3},
    {PIN_SETTINGS_ORDER, 0, 'R', PIN_TEXT_HELP_ORDER_FIRST},
    {PIN_SETTINGS_ORDER, 1, 'R', PIN_TEXT_HELP_ORDER_FIRST + 1},
    {PIN_SETTINGS_SKILL, 0, 'R', PIN_TEXT_HELP_SKILL_FIRST},
    {PIN_SETTINGS_SKILL, 1, 'R', PIN_TEXT_HELP_SKILL_FIRST + 1},
    {PIN_SETTINGS_SKILL, 2, 'R', PIN_TEXT_HELP_SKILL_FIRST + 2},
    {PIN_SETTINGS_CLAIMS, 0, 'C', kTextClaimsHelp},
};
constexpr i32 kHelpRowCount = static_cast<i32>(sizeof kHelpRows / sizeof kHelpRows[0]);

// Null when there is no shell, which makes the build and apply functions return early.
u8* Block() { return shell ? shell->GetGameSpecificSettings(PINOCHLE_GAME_ID) : nullptr; }

bool TwoHandPlayed() { return PinochleGameTypeSetting() == PGT_TWOHANDPINOCHLE; }

// The auction has its high bidder and every other player has passed (read without the side
// effects of the flow's own test, which forces the dealer).
bool AuctionOver(const PinochleGame& game)
{
    int bids = 0, passes = 0;
    for (int i = 0; i < game.GetNumberOfPlayers(); ++i) {
        bids += game.Player(i)->hasBid ? 1 : 0;
        passes += game.Player(i)->passed ? 1 : 0;
    }
    // With four players this means one bid and three passes. A chosen trump settles it whatever
    // the flags say.
    return game.trumpChosen || (bids == 1 && passes == game.GetNumberOfPlayers() - 1);
}

// Melds are being made: after the auction of an auction game, or after every dix turn of the
// games with the turned trump, while somebody has not melded.
bool InMeldPhase(const PinochleGame& game)
{
    // Once everybody has melded the phase is over in every variant, so this comes before the tests
    // of how it begins.
    if (game.AllMelded())
        return false;
    const int type = game.GetGameType();
    if (PinIsAuctionGame(type))
        return AuctionOver(game);
    if (type == PGT_TEAMPINOCHLE || type == PGT_FOURHANDPINOCHLE) {
        for (int i = 0; i < game.GetNumberOfPlayers(); ++i)
            if (!game.Player(i)->dixTurnTaken)
                return false;
        return true;
    }
    // Two-hand has no separate meld phase here, so its hands may be laid out again whenever no
    // dealing is left.
    return false;
}

}  // namespace

bool PinochleSettingNeedsNewGame(i32 row) { return row >= 0 && row < 4; }

const SettingsHelpEntry* GetPinochleSettingsHelp(i32* count)
{
    *count = kHelpRowCount;
    return kHelpRows;
}

// Adds the controls first and then sets them from the stored options, since a selection needs its
// control to exist.
void BuildPinochleSettingsPage(SettingsDialog* dialog)
{
    const u8* block = Block();
    if (!dialog || !block)
        return;
    const bool twoHand = TwoHandPlayed();
    if (!twoHand) {
        const i32 types[4] = {PIN_TEXT_TYPE_FIRST, PIN_TEXT_TYPE_FIRST + 1, PIN_TEXT_TYPE_FIRST + 2,
                              PIN_TEXT_TYPE_FIRST + 3};
        dialog->AddSettingsRadioGroupFromTextIds(PIN_SETTINGS_TYPE, ::GetText(PIN_TEXT_TYPE_TITLE), 12, 237, 243, 4,
                                                 types, -1);
    }
    const i32 orders[2] = {kTextOrderUp, kTextOrderUp + 1};
    dialog->AddSettingsRadioGroupFromTextIds(PIN_SETTINGS_ORDER, ::GetText(PIN_TEXT_ORDER_TITLE), 12, 78, 243, 2,
                                             orders, 136);
    const i32 skills[3] = {kTextSkillFirst, kTextSkillFirst + 1, kTextSkillFirst + 2};
    dialog->AddSettingsRadioGroupFromTextIds(PIN_SETTINGS_SKILL, ::GetText(kTextSkillTitle), 266, 78, 243, 3, skills,
                                             -1);
    dialog->AddSettingsGroupBox(PIN_SETTINGS_PLAY, ::GetText(kTextPlayOptions), 12, 157, 243, 43);
    dialog->AddSettingsCheckBox(PIN_SETTINGS_CLAIMS, ::GetText(PIN_TEXT_ALLOW_CLAIMS), 18, 172);
    dialog->AddSettingsTextBox(PIN_SETTINGS_HELP, 266, 237, 243, 6,
                               new GameSettingsHelpText(kHelpRows, kHelpRowCount, PinochleSettingNeedsNewGame));
    // Skills 1 to 3 are stored but the buttons count from 0, so skill 2 selects the middle button.
    dialog->SetSettingsRadioSelection(PIN_SETTINGS_SKILL, PinochleSkillSetting() - 1);
    // The first button stands for stored order 1 and the second for 0, the reverse of their
    // numbers; ApplyPinochleSettingsPage turns them back the same way.
    dialog->SetSettingsRadioSelection(PIN_SETTINGS_ORDER, PinochleHandOrderSetting() == 1 ? 0 : 1);
    if (!twoHand)
        dialog->SetSettingsRadioSelection(PIN_SETTINGS_TYPE, PinochleGameTypeSetting() - 1);
    if (PinochleClaimsAllowed())
        dialog->CheckSettingsCheckBox(PIN_SETTINGS_CLAIMS);
}

// The block is written and saved before the game is touched, so the options are kept even when
// there is no game or its deck has not been made.
void ApplyPinochleSettingsPage(SettingsDialog* dialog, PinochleGame* game)
{
    u8* block = Block();
    if (!dialog || !block)
        return;
    const bool twoHand = TwoHandPlayed();
    SetPinochleSetting(block, PIN_HAND_ORDER, dialog->GetSettingsRadioSelection(PIN_SETTINGS_ORDER) == 0 ? 1 : 0);
    const i32 skill = dialog->GetSettingsRadioSelection(PIN_SETTINGS_SKILL);
    // A selection outside the buttons leaves the stored skill as it was.
    if (skill >= 0 && skill <= 2)
        SetPinochleSetting(block, PIN_SKILL_LEVEL, skill + 1);
    // In two-hand the page has no type group, so -1 stands for no choice and the stored type
    // stays.
    const i32 type = twoHand ? -1 : dialog->GetSettingsRadioSelection(PIN_SETTINGS_TYPE);
    if (type >= 0 && type <= 3)
        SetPinochleSetting(block, PIN_GAME_TYPE, type + 1);
    SetPinochleSetting(block, PIN_ALLOW_CLAIM, dialog->IsSettingsCheckBoxChecked(PIN_SETTINGS_CLAIMS) ? 1 : 0);
    shell->SaveLoggedInPlayer();
    if (game == nullptr || !game->deck)
        return;
    game->SeatPlayers(true);
    // Laying out now would disturb hands that are still being filled or that show melds in the
    // making.
    if (!game->MoreCardsToDeal() && !InMeldPhase(*game)) {
        // While two-hand still has a stock, the hands are laid out together with their melds; once
        // top is -1 they get the plain layout.
        const bool stock = game->GetGameType() == PGT_TWOHANDPINOCHLE && game->deck->GetTop() >= 0;
        for (int i = 0; i < game->GetNumberOfPlayers(); ++i) {
            PinochleHand& hand = game->Player(i)->hand;
            if (stock)
                hand.LayoutWithMelds(true);
            else
                hand.Layout(true);
        }
    }
    game->host.RedrawWindow();
}

// Compares the chosen button with the stored type, so it must be asked before
// ApplyPinochleSettingsPage stores the choice; afterwards the two would agree. With type 1 stored,
// button 0 gives false and button 2 gives true.
bool PinochleSettingsRequireNewGame(SettingsDialog* dialog)
{
    if (!dialog || TwoHandPlayed())
        return false;
    const i32 type = dialog->GetSettingsRadioSelection(PIN_SETTINGS_TYPE);
    return type >= 0 && type != PinochleGameTypeSetting() - 1;
}

void PinochleRoom::BuildSettingsPage(vekTab* tab, vekTab* secondTab, SettingsDialog* dialog, i32 idBase)
{
    (void)tab;
    (void)secondTab;
    (void)idBase;
    BuildPinochleSettingsPage(dialog);
}

void PinochleRoom::ApplySettingsPage(SettingsDialog* dialog, i32 idBase)
{
    (void)idBase;
    ApplyPinochleSettingsPage(dialog, pinochleGame);
}

bool PinochleRoom::SettingsRequireNewGame(SettingsDialog* dialog, i32 idBase)
{
    (void)idBase;
    return PinochleSettingsRequireNewGame(dialog);
}
