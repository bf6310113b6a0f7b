/*
 * Passes questions and changes about the seats, the logged-in player, the current room and the
 * shell's sounds on to the shell, so that saving and restoring a game can work with plain numbers
 * and strings. Seat data is not copied here; it stays in the shell's players. A seat without a
 * player is no error: reads give a neutral value and changes do nothing. When a seat is refilled,
 * its kind and character have to be in place before CreateSeatCharacter, which reads them back
 * from the player.
 */
#include "shell/ShellSaveHost.h"

#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "veklib/vekSound.h"

#include <cstdio>
#include <cstring>

// Gives null when there is no room or when the current one is not a SavedGameRoom, so the caller
// has to check.
SavedGameRoom* ShellSaveHost::GetSavedGameRoom() { return dynamic_cast<SavedGameRoom*>(room); }

i32 ShellSaveHost::GetCurrentRoomNum() { return m_poShell->GetCurrentRoomNum(); }

const char* ShellSaveHost::GetGameKeyName()
{
    if (!m_poShell->IsGameRoom(-1))
        return "";
    RoomInterface* game = m_poShell->GetRoomInterface(m_poShell->GetCurrentRoomNum());
    return game ? game->GetKeyName() : "";
}

i32 ShellSaveHost::GetNumSeats() { return m_poShell->GetNumSeats(); }

u32 ShellSaveHost::GetGameSettingsSize(i32 game)
{
    i32 size = m_poShell->GetGameSettingsSize(game);
    // A negative size must not reach the cast, where -1 would become 4294967295. It is reported as
    // 0, like a game without settings.
    return size > 0 ? static_cast<u32>(size) : 0;
}

// Not being found is an ordinary answer here, whereas Shell::GetAICharacterIndex asserts on an
// unknown id.
bool ShellSaveHost::IsComputerCharacter(i32 characterId)
{
    for (i32 i = 0; i < m_poShell->GetNumAICharacters(); ++i)
        if (m_poShell->GetAICharacterId(i) == characterId)
            return true;
    return false;
}

i32 ShellSaveHost::GetSeatKind(i32 seat)
{
    Player* player = m_poShell->GetPlayer(seat);
    return player ? player->GetGameSettings()->seatKind : SEAT_KIND_EMPTY;
}

i32 ShellSaveHost::GetSeatCharacterId(i32 seat)
{
    Player* player = m_poShell->GetPlayer(seat);
    return player ? player->GetCharacterId() : -1;
}

const char* ShellSaveHost::GetSeatName(i32 seat)
{
    Player* player = m_poShell->GetPlayer(seat);
    // This points at the player's own name, which SetSeatName overwrites; a caller that needs the
    // old name afterwards has to copy it first.
    return player ? player->GetGameSettings()->name : "";
}

const char* ShellSaveHost::GetSeatUserFile(i32 seat)
{
    Player* player = m_poShell->GetPlayer(seat);
    return player ? player->GetUserFileName() : "";
}

u8* ShellSaveHost::GetLoggedInGameBlock(i32 game)
{
    Player* player = m_poShell->GetLoggedInPlayer();
    return player ? player->GetGameBlock(game) : nullptr;
}

void ShellSaveHost::SetLoggedInPlayerCount(i32 game, i32 count)
{
    Player* player = m_poShell->GetLoggedInPlayer();
    // The game number indexes playerCount directly, so it is checked first. The count is kept in
    // an i8, which holds at most 127.
    if (player && game >= 0 && game < MAX_POSSIBLE_GAMES)
        player->GetGameSettings()->playerCount[game] = static_cast<i8>(count);
}

void ShellSaveHost::CopyGameSettings(i32 game, const u8* block)
{
    // The game only reads the block it is handed.
    m_poShell->CopyGameSettings(game, const_cast<u8*>(block));
}

bool ShellSaveHost::IsPlayerFileOf(const char* userFile, const char* name)
{
    if (!Player::IsUserFileName(userFile) || !name)
        return false;
    // The file is loaded into a temporary player, so the check leaves the players in the seats
    // alone. The names must match exactly, including upper and lower case.
    Player probe;
    return probe.Load(userFile) && std::strcmp(probe.GetGameSettings()->name, name) == 0;
}

void ShellSaveHost::DeleteSeatCharacter(i32 seat)
{
    if (Player* player = m_poShell->GetPlayer(seat))
        player->DeleteCharacter();
}

void ShellSaveHost::ResetSeat(i32 seat)
{
    if (Player* player = m_poShell->GetPlayer(seat))
        player->Reset(seat, SEAT_KIND_EMPTY);
}

void ShellSaveHost::SetSeatComputer(i32 seat, i32 characterId)
{
    if (Player* player = m_poShell->GetPlayer(seat)) {
        // Marks the seat as a computer's and picks its character, but does not create it;
        // CreateSeatCharacter does that.
        player->GetGameSettings()->seatKind = SEAT_KIND_COMPUTER;
        player->SetCharacter(characterId);
    }
}

bool ShellSaveHost::LoadSeat(i32 seat, const char* userFile)
{
    Player* player = m_poShell->GetPlayer(seat);
    // The file name is tested before Load, so a name that fails leaves the seat's player
    // untouched. False also covers a seat without a player.
    return player && Player::IsUserFileName(userFile) && player->Load(userFile);
}

void ShellSaveHost::SetSeatName(i32 seat, const char* name)
{
    // A null name empties the seat's name, and a long one is cut to PLAYER_NAME_SIZE - 1
    // characters.
    if (Player* player = m_poShell->GetPlayer(seat))
        std::snprintf(player->GetGameSettings()->name, PLAYER_NAME_SIZE, "%s", name ? name : "");
}

i32 ShellSaveHost::PickComputerCharacter(i32 seatsToFill) { return m_poShell->PickComputerCharacter(seatsToFill); }

void ShellSaveHost::CreateSeatCharacter(i32 seat)
{
    Player* player = m_poShell->GetPlayer(seat);
    // A computer's seat passes its character id and any other seat passes -1, so calling this
    // before SetSeatComputer would go by the seat's earlier state.
    if (player)
        player->CreateCharacter(player->IsComputer() ? player->GetCharacterId() : -1, nullptr, true);
}

void ShellSaveHost::StopAllSpeech() { m_poShell->StopAllSpeech(); }

void ShellSaveHost::StopAllSounds()
{
    // A sound number may have no sound behind it, and one that has already finished is left alone.
    for (i32 i = 0; i < NUM_SHELL_SOUNDS; ++i)
        if (vekSound* sound = m_poShell->GetShellSound(i); sound && !sound->IsDone())
            sound->Stop(false);
}
