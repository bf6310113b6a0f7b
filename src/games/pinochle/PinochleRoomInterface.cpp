/*
 * Presents Pinochle to the card shell as one of its games: player limits, menus, settings block,
 * statistics rows and the room itself. The submenu and the variation dialog both end in the
 * shell's StartGame with 2 or 4 as the variant. SelectVariant takes such a variant, writes it to
 * the player's count and to the game type in the settings block, saves the player and asks for a
 * new room. Count and type are stored apart and must agree. Options and statistics share the
 * settings block, and the methods here keep them separate.
 */
#include "games/pinochle/PinochleRoomInterface.h"

#include "base/MessageTexts.h"
#include "card/GamesWonText.h"
#include "games/pinochle/PinochleDialogResources.h"
#include "games/pinochle/PinochleRoom.h"
#include "games/pinochle/PinochleSettings.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/StatisticsDialog.h"
#include "veklib/vekButton.h"

PinochleGameVariationDialog* variationDialog = nullptr;

namespace {

// These tables carry no length: MENU_END closes each of them, and also the entry list inside a
// menu record, so it must stay last.
const MenuItemRecord kGamesEntry[] = {{PIN_MENU, PINOCHLE_TEXT_BASE, PIN_MENU, 0}, {MENU_END, 0, -1, 0}};
const MenuRecord kMenus[] = {{PIN_MENU, {PIN_MENU_TWO_HANDED, PIN_MENU_FOUR_HANDED, MENU_END}}, {MENU_END, {MENU_END}}};
const MenuItemRecord kItems[] = {{PIN_MENU_TWO_HANDED, PIN_TEXT_TWO_PLAYERS, -1, 0},
                                 {PIN_MENU_FOUR_HANDED, PIN_TEXT_FOUR_PLAYERS, -1, 0},
                                 {MENU_END, 0, -1, 0}};
// AddStatisticRows fills rows 0 to 2; another row there needs this count raised too.
constexpr i32 kStatisticRows = 3;
constexpr char kEscape = 27;
// The fields that CopyOptions carries over, and so also the ones InitOptions resets. A new option
// has to be added here or it gets neither; the statistics fields must stay out, or resetting the
// options would overwrite them.
constexpr PinochleSettingsField kOptions[] = {PIN_ALLOW_CLAIM, PIN_HAND_ORDER, PIN_GAME_TYPE, PIN_SKILL_LEVEL};

Player* LoggedIn() { return shell ? shell->GetLoggedInPlayer() : nullptr; }

}  // namespace

PinochleRoomInterface::PinochleRoomInterface() : TrickRoomInterface(PINOCHLE_TEXT_BASE, PINOCHLE_GAME_ID, kStatisticRows)
{
}

CardRoom* PinochleRoomInterface::CreateRoom() { return new PinochleRoom; }

i32 PinochleRoomInterface::GetSizeOfSettings() { return PINOCHLE_SETTINGS_SIZE; }

// Fills limits[1] to limits[6] and leaves limits[0] alone, so the caller's array needs at least
// seven entries. A variant of -1 asks for the logged-in player's own choice, and without a player
// that is 4.
bool PinochleRoomInterface::GetPlayerLimits(i32* limits, i32 variant)
{
    if (!limits)
        return false;
    if (variant == -1) {
        const Player* player = LoggedIn();
        variant = player && player->GetGameSettings()->playerCount[PINOCHLE_GAME_ID] == 2 ? 2 : 4;
    }
    // Players, humans and computer players, each from and to.
    static constexpr i32 kTwo[6] = {2, 2, 1, 1, 1, 1};
    // Each pair is equal, so the numbers are fixed: 1 human and 3 computer players make 4, as 1
    // and 1 make 2 in the row above.
    static constexpr i32 kFour[6] = {4, 4, 1, 1, 3, 3};
    const i32* values = variant == 2 ? kTwo : kFour;
    // Shifted by one place: for four players, values[5] = 3, the most computer players, lands in
    // limits[6].
    for (i32 i = 0; i < 6; ++i)
        limits[i + 1] = values[i];
    return true;
}

bool PinochleRoomInterface::ShowVariationDialog()
{
    if (!variationDialog) {
        // The constructor enters the new dialog in variationDialog, which is why the result is not
        // stored here. A dialog that already exists is only opened again.
        auto* dialog = new PinochleGameVariationDialog;
        dialog->Build();
        dialog->Center(0, 0);
    }
    variationDialog->Open();
    return true;
}

const MenuItemRecord* PinochleRoomInterface::GetGamesMenuEntry() { return kGamesEntry; }

const MenuBarRecord* PinochleRoomInterface::GetSubMenu(i32 menuId)
{
    (void)menuId;
    return nullptr;
}

const MenuRecord* PinochleRoomInterface::GetMenuDefs() { return kMenus; }

const MenuItemRecord* PinochleRoomInterface::GetMenuItemDefs() { return kItems; }

bool PinochleRoomInterface::DoMenuCommand(i32 commandId, i32 menuId)
{
    // Answers only for its own submenu and its two entries; false leaves any other command
    // untaken.
    if (menuId != PIN_MENU || !shell)
        return false;
    if (commandId != PIN_MENU_TWO_HANDED && commandId != PIN_MENU_FOUR_HANDED)
        return false;
    shell->StartGame(PINOCHLE_GAME_ID, commandId == PIN_MENU_TWO_HANDED ? 2 : 4);
    return true;
}

bool PinochleRoomInterface::SelectVariant(i32 game, i32 variant)
{
    Player* player = LoggedIn();
    u8* block = shell ? shell->GetGameSpecificSettings(PINOCHLE_GAME_ID) : nullptr;
    if (!player || !block)
        return true;
    player->GetGameSettings()->playerCount[PINOCHLE_GAME_ID] = static_cast<i8>(variant == 2 ? 2 : 4);
    // Keeps the type in step with the count set above. A four-handed type chosen earlier survives
    // a variant of 4; only the two-handed type has to be replaced, as it cannot be played by four.
    if (variant == 2)
        SetPinochleSetting(block, PIN_GAME_TYPE, PGT_TWOHANDPINOCHLE);
    else if (GetPinochleSetting(block, PIN_GAME_TYPE) == PGT_TWOHANDPINOCHLE)
        SetPinochleSetting(block, PIN_GAME_TYPE, PGT_TEAMAUCTION);
    // Saved before the new room is asked for, so the room starts from the choice just made.
    shell->SaveLoggedInPlayer();
    shell->NewRoom(game);
    return true;
}

// Defaults are built in a scratch block and only the option fields are copied over, so the
// statistics in the player's block survive.
void PinochleRoomInterface::InitOptions(u8* block)
{
    u8 defaults[PINOCHLE_SETTINGS_SIZE];
    InitPinochleSettings(defaults);
    CopyOptions(defaults, block);
}

void PinochleRoomInterface::CopyOptions(const u8* from, u8* to)
{
    for (PinochleSettingsField field : kOptions)
        SetPinochleSetting(to, field, GetPinochleSetting(from, field));
}

// The counterpart of InitOptions: it clears the three counts and leaves the options as they are.
void PinochleRoomInterface::ResetStatisticsIn(u8* block)
{
    SetPinochleSetting(block, PIN_GAMES_PLAYED, 0);
    SetPinochleSetting(block, PIN_GAMES_WON, 0);
    SetPinochleSetting(block, PIN_HANDS_FINISHED, 0);
}

bool PinochleRoomInterface::AddStatisticRows(StatisticsDialog* dialog, const u8* block)
{
    // Without a block no row is added, and false tells the caller so.
    if (!block)
        return false;
    // Kept in a variable because it is shown in row 0 and also needed to format the games won in
    // row 1.
    const i32 played = GetPinochleSetting(block, PIN_GAMES_PLAYED);
    dialog->AddStatisticInt(0, GetText(PIN_TEXT_GAMES_PLAYED), played);
    dialog->AddStatistic(1, GetText(PIN_TEXT_GAMES_WON),
                         FormatGamesWon(GetPinochleSetting(block, PIN_GAMES_WON), played).c_str());
    dialog->AddStatisticInt(2, GetText(PIN_TEXT_HANDS_FINISHED), GetPinochleSetting(block, PIN_HANDS_FINISHED));
    return true;
}

// ---- The variation dialog ----

PinochleGameVariationDialog::PinochleGameVariationDialog() : vekDialogBox(true, nullptr)
{
    // Registers the dialog as the open one, which ShowVariationDialog depends on.
    variationDialog = this;
    SetBackgroundView(PIN_VIEW_VARIATION_DIALOG, 0);
}

PinochleGameVariationDialog::~PinochleGameVariationDialog()
{
    // A newer dialog may have registered itself before this one is destroyed; its pointer must not
    // be cleared.
    if (variationDialog == this)
        variationDialog = nullptr;
}

void PinochleGameVariationDialog::Build()
{
    AddView(nullptr, -1, PIN_VIEW_VARIATION_HEADING, 0, 0, 1, 0, 255, false);
    // Both choices are cels of one picture, each standing at its own place.
    AddButton(nullptr, kFourHanded, PIN_VIEW_VARIATION_BUTTONS, 0, 0, 1, "", -1, -1, -1, -1, 0)->SetCels(2, 3, 2, 3);
    AddButton(nullptr, kTwoHanded, PIN_VIEW_VARIATION_BUTTONS, 0, 0, 1, "", -1, -1, -1, -1, 0)->SetCels(0, 1, 0, 1);
    // The last argument ties the Escape key to this button, so Escape ends the dialog with
    // kCancel.
    AddButton(nullptr, kCancel, PIN_VIEW_VARIATION_CANCEL, 0, 0, 1, "", -1, -1, -1, -1, kEscape);
}

// The pointer is cleared before StartGame, so a call to ShowVariationDialog from there builds a
// new dialog and does not reopen the disposed one. After Dispose only the id and globals are used,
// none of the dialog's own members. Cancel closes the dialog and starts nothing.
void PinochleGameVariationDialog::OnButtonClicked(i32 id)
{
    Dispose();
    variationDialog = nullptr;
    if (id != kCancel && shell)
        shell->StartGame(PINOCHLE_GAME_ID, id == kTwoHanded ? 2 : 4);
}
