// The room's seats: the pop-up menu of a computer player's seat and the changes it leads to,
// the question before leaving a game, and where the plaques stand.
#include "shell/Character.h"
#include "base/MessageTexts.h"
#include "shell/Plaque.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "shell/ShellDialogs.h"
#include "base/MessageBox.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/vekEvent.h"
#include "veklib/vekShell.h"
#include "veklib/vekText.h"

#include <cstdio>
#include <string>

namespace {

// Text numbers for GetText, used by the two yes/no questions: removing a player and leaving a
// game.
constexpr i32 kRemovePlayerQuestion = 500144;
constexpr i32 kRemovePlayerCaption = 12;
constexpr i32 kLeaveGameQuestion = 500041;
constexpr i32 kLeaveGameCaption = 500042;
constexpr i32 kSyncViewerRoom = 1004;
constexpr i32 kSyncViewerPlaqueView = 3300222;
constexpr i32 kPopUpMode = 2;
constexpr i32 kFigureHeight = 84;

// The text with its first "%s" replaced by the value, cut to the buffer; the text is never used
// as a format.
void FillIn(char* buffer, size_t size, const char* text, const char* value)
{
    // A null text counts as empty, but the value must not be null. With the text "Quit %s?" and
    // the value "Hearts" the result is "Quit Hearts?"; a text without "%s" is passed on unchanged.
    const std::string pattern = text ? text : "";
    std::string filled = pattern;
    const size_t at = pattern.find("%s");
    if (at != std::string::npos)
        filled = pattern.substr(0, at) + value + pattern.substr(at + 2);
    std::snprintf(buffer, size, "%s", filled.c_str());
}

// Null until the library's shell exists; the result is handed to CreateCharacter as it is.
vekPlane* MainPlane() { return VEKshell ? VEKshell->pMainPlane : nullptr; }

}  // namespace

// Opens the seat menu only when the mouse is released over the character, no settings or login
// dialog is open, and the seat belongs to someone other than the logged-in player.
void Room::OnCharacterLeftMouseUp(vekEvent* event, Character* character)
{
    if (!character || !event || !shell || IsSettingsDialogOpen() || IsLoginDialogOpen())
        return;
    if (!character->ContainsEvent(event) || !CanShowSeatMenu(character))
        return;
    Player* player = character->GetPlayer();
    if (!player || player == shell->GetLoggedInPlayer())
        return;
    OpenSeatMenu(event->x, event->y, player);
}

i32 Room::OpenSeatMenu(i32 x, i32 y, Player* player)
{
    // The menu's commands arrive later without a player, so the seat's player is kept here for
    // RemoveSeatPlayer, SeatLoggedInPlayer and ChooseSeatCharacter. Those do nothing while it is
    // null.
    m_poSeatMenuPlayer = player;
    i32 limits[NUM_PLAYER_LIMITS] = {};
    i32 occupied = 0;
    if (shell) {
        shell->GetPlayerLimits(shell->GetCurrentRoomNum(), limits, -1);
        occupied = shell->GetNumActivePlayers();
    }
    // With a minimum of 2 and 2 active players nobody can be removed, so a menu without that entry
    // is chosen; with 3 active players it is offered. Without a shell all limits and the count
    // stay 0, which leads to kSeatMenuLogIn.
    const bool noOneMayLeave = occupied == limits[LIMIT_PLAYERS_MIN];
    i32 menuId;
    if (limits[LIMIT_COMPUTERS_MAX] == 0)
        menuId = noOneMayLeave ? kSeatMenuLogIn : kSeatMenuRemoveLogIn;
    else if (limits[LIMIT_HUMANS_MIN] == 1 && limits[LIMIT_HUMANS_MAX] == 1)
        menuId = noOneMayLeave ? kSeatMenuCharacters : kSeatMenuRemoveCharacters;
    else
        menuId = noOneMayLeave ? kSeatMenuLogInCharacters : kSeatMenuRemoveLogInCharacters;
    OpenMenuAt(menuId, x, y, kPopUpMode, nullptr, 0);
    return menuId;
}

// Empties the remembered seat, closes the gap where the room wants that, and then stores the new
// player count with the logged-in player.
void Room::RemoveSeatPlayer()
{
    Player* player = m_poSeatMenuPlayer;
    if (!player || !shell)
        return;
    if (ConfirmsPlayerChange() &&
        ShowMessageBox(GetText(kRemovePlayerQuestion), GetText(kRemovePlayerCaption), MB_YESNO) != IDYES) {
        // Answering anything but Yes also forgets the seat, so a later command cannot act on it.
        m_poSeatMenuPlayer = nullptr;
        return;
    }
    SetSeatPlayer(player->GetSeat(), nullptr);
    if (CompactsSeats())
        shell->CompactPlayers();
    if (Player* loggedIn = shell->GetLoggedInPlayer()) {
        const i32 game = shell->GetCurrentRoomNum();
        // The room number indexes playerCount, so it is checked against both ends first. The count
        // is taken after the removal: going from 4 players to 3 stores 3.
        if (game >= 0 && game < MAX_POSSIBLE_GAMES)
            loggedIn->GetGameSettings()->playerCount[game] = static_cast<i8>(shell->GetNumActivePlayers());
        shell->SaveLoggedInPlayer();
    }
    OnPlayersChanged(true);
    m_poSeatMenuPlayer = nullptr;
}

// Puts the given player on the remembered seat in place of the computer player.
void Room::SeatLoggedInPlayer(Player* player)
{
    Player* seatPlayer = m_poSeatMenuPlayer;
    if (!seatPlayer || !player)
        return;
    SetSeatPlayer(seatPlayer->GetSeat(), player);
    m_poSeatMenuPlayer = nullptr;
    OnPlayersChanged(false);
}

void Room::ChooseSeatCharacter(i32 characterId)
{
    Player* player = m_poSeatMenuPlayer;
    if (!player)
        return;
    player->SetUserFileName("");
    // Choosing the character that already sits there changes nothing but the user file name
    // cleared above, and the others are not notified.
    if (player->GetCharacterId() == characterId && !player->IsEmpty()) {
        m_poSeatMenuPlayer = nullptr;
        return;
    }
    const i32 seat = player->GetSeat();
    if (!CanChangePlayer(seat, nullptr, true))
        return;
    // The old figure goes first, then the seat's data is reset under the same seat number, and
    // only then is the new figure made from the chosen id.
    player->DeleteCharacter();
    player->Reset(seat, SEAT_KIND_EMPTY);
    player->CreateCharacter(characterId, MainPlane(), true);
    OnPlayersChanged(false);
    m_poSeatMenuPlayer = nullptr;
}

// A null player empties the seat. The Player object of the seat stays the same one in both cases;
// only its contents and its figure are replaced.
void Room::SetSeatPlayer(i32 seat, Player* player)
{
    if (!shell || !CanChangePlayer(seat, player, false))
        return;
    Player* seatPlayer = shell->GetPlayer(seat);
    if (!seatPlayer)
        return;
    seatPlayer->DeleteCharacter();
    if (!player) {
        seatPlayer->Reset(seat, SEAT_KIND_EMPTY);
        seatPlayer->CreateCharacter(-1, MainPlane(), true);
        return;
    }
    CopyPlayerToSeat(seat, player);
    // Set again after the copy, so that the player holds this seat's number whatever the copy
    // brought along. The figure is created last because it needs the copied character id.
    seatPlayer->SetSeat(seat);
    seatPlayer->CreateCharacter(seatPlayer->GetCharacterId(), MainPlane(), true);
}

// Null on either side, or copying a player onto itself, is ignored.
void Room::CopyPlayer(Player* to, const Player* from)
{
    if (to && from && to != from)
        to->Assign(*from);
}

void Room::CopyPlayerToSeat(i32 seat, const Player* from)
{
    if (shell)
        CopyPlayer(shell->GetPlayer(seat), from);
}

// Each empty seat swaps places with the next occupied one, so the players keep their order and the
// empty ones end up last. A, empty, empty, B, C becomes A, B, empty, empty, C and then A, B, C,
// empty, empty. Null entries are skipped and stay where they are.
void Room::CompactSeats(Player** players, i32 count)
{
    for (i32 i = 0; i < count; ++i) {
        if (!players[i] || !players[i]->IsEmpty())
            continue;
        for (i32 j = i + 1; j < count; ++j) {
            if (players[j] && !players[j]->IsEmpty()) {
                Player* moved = players[j];
                players[j] = players[i];
                players[i] = moved;
                // Both swapped players get their new index, which keeps seat number and array
                // position equal.
                players[i]->SetSeat(i);
                players[j]->SetSeat(j);
                break;
            }
        }
    }
}

// Returns true when the game may be left: at once if it can be discarded, otherwise only after a
// Yes. Without a shell the question is shown with an empty title.
bool Room::ConfirmLeaveGame()
{
    if (CanDiscardGame())
        return true;
    char title[64] = "";
    if (shell)
        shell->CopyGameTitle(shell->GetCurrentRoomNum(), title, sizeof title);
    char message[256];
    FillIn(message, sizeof message, GetText(kLeaveGameQuestion), title);
    return ShowMessageBox(message, GetText(kLeaveGameCaption), MB_YESNO) == IDYES;
}

void Room::GetSettingsSeatPositions(ShellPoint* points)
{
    static const ShellPoint boxes[4] = {{12, 70}, {265, 70}, {265, 229}, {12, 229}};
    if (!points)
        return;
    // The caller's array needs this many places, 8 when there is no shell. The four positions
    // repeat, so seat 5 gets the same point as seat 1, (265, 70).
    const i32 seats = shell ? shell->GetNumSeats() : 8;
    for (i32 seat = 0; seat < seats; ++seat)
        points[seat] = boxes[seat % 4];
}

i32 Room::GetPlaqueView(bool highlighted)
{
    (void)highlighted;
    return VEKshell && VEKshell->GetCurrentRoomNum() == kSyncViewerRoom ? kSyncViewerPlaqueView : 0;
}

// A figure at (100, 200) puts its plaque at (98, 284). The two functions below work from the
// plaque's position, so this one has to run before them.
void Room::PositionPlaque(Plaque* plaque, Character* character)
{
    if (plaque && character)
        plaque->SetPosition(character->GetX() - 2, character->GetY() + kFigureHeight);
}

// For a plaque at (98, 284) the name stands at (106, 287), and the second line below at (106,
// 306).
void Room::PositionPlaqueName(Plaque* plaque, Character* character)
{
    (void)character;
    if (plaque && plaque->GetNameText())
        plaque->GetNameText()->SetPosition(plaque->GetX() + 8, plaque->GetY() + 3);
}

void Room::PositionPlaqueSecondLine(Plaque* plaque, Character* character)
{
    (void)character;
    if (plaque && plaque->GetSecondLine())
        plaque->GetSecondLine()->SetPosition(plaque->GetX() + 8, plaque->GetY() + 22);
}
