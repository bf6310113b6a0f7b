// The seats: who sits where, filling them with computer characters when a game room opens and
// emptying them when it closes, the games' player limits and the logged-in player's switches.
#include "shell/Character.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/RoomInterface.h"
#include "shell/SettingsDialog.h"
#include "shell/ShellDialogs.h"
#include "shell/StatisticsDialog.h"
#include "shell/Shell.h"
#include "shell/Startup.h"
#include "base/RandomNumbers.h"
#include "base/Assert.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/VWindow.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kSource = "card\\shell\\shell";
// Seats of a shell that has no games (a bare shell of the tests and simulators).
constexpr i32 kDefaultSeats = 8;

}  // namespace

Player* Shell::CreatePlayer() { return new Player; }

// The checked way to a seat: answers null for a negative or too large seat number and while there
// is no players array. The seat can still hold null, so callers test the result in either case.
Player* Shell::GetPlayer(i32 seat)
{
    return players && seat >= 0 && seat < m_iNumPlayers ? players[seat] : nullptr;
}

void Shell::ResetAllSeats()
{
    for (i32 seat = 0; seat < m_iNumPlayers; ++seat)
        if (players[seat])
            players[seat]->Reset(seat, SEAT_KIND_EMPTY);
}

// Empties the computers' seats in four passes whose order matters. Characters go first, for humans
// too, while each player still knows its kind. Computers are then marked empty before CompactSeats
// gets the array.
void Shell::RemoveComputerPlayers()
{
    if (!players)
        return;
    for (i32 seat = 0; seat < m_iNumPlayers; ++seat)
        if (players[seat])
            players[seat]->DeleteCharacter();
    for (i32 seat = 0; seat < m_iNumPlayers; ++seat)
        if (players[seat] && players[seat]->IsComputer())
            players[seat]->GetGameSettings()->seatKind = SEAT_KIND_EMPTY;
    Room::CompactSeats(players, m_iNumPlayers);
    // Reset takes the seat number, so it runs only after compacting, when each player's position
    // is settled. Humans are skipped and keep their settings.
    for (i32 seat = 0; seat < m_iNumPlayers; ++seat)
        if (players[seat] && !players[seat]->IsHuman())
            players[seat]->Reset(seat, SEAT_KIND_EMPTY);
}

void Shell::CompactPlayers()
{
    if (players)
        Room::CompactSeats(players, m_iNumPlayers);
}

// Seats the humans first, then tops the table up with computers to the chosen number, and answers
// how many seats were filled. With LIMIT_CHOSEN 4 and two humans, two computers are added and the
// result is 4.
i32 Shell::FillSeats()
{
    // The zeros matter when the current room is no valid game: GetPlayerLimits then sets only
    // LIMIT_CHOSEN, and the zero maximums for humans and computers leave nobody seated.
    i32 limits[NUM_PLAYER_LIMITS] = {};
    GetPlayerLimits(GetCurrentRoomNum(), limits, -1);
    i32 filled = 0;
    for (i32 seat = 0; seat < m_iNumPlayers; ++seat) {
        Player* player = players[seat];
        if (!player || !player->IsHuman())
            continue;
        // Humans are taken in seat order, so those in the highest seats lose their place once the
        // game's maximum is reached. The seat is emptied here and may get a computer below.
        if (filled == limits[LIMIT_HUMANS_MAX]) {
            player->Reset(seat, SEAT_KIND_EMPTY);
        } else {
            player->CreateCharacter(-1, pMainPlane, true);
            ++filled;
        }
    }
    if (filled < limits[LIMIT_CHOSEN] && limits[LIMIT_COMPUTERS_MAX] != 0) {
        for (i32 seat = 0; seat < m_iNumPlayers; ++seat) {
            Player* player = players[seat];
            if (!player)
                continue;
            if (player->IsComputer()) {
                // The seats were emptied of computer players when the room changed.
                VEK_ASSERT(false, kSource);
                break;
            }
            // The pick is told how many seats are still open, this one included. With 4 chosen and
            // 2 filled it gets 2 for the first computer and 1 for the second, which raises the
            // chance of a preferred character as seats run out.
            if (player->IsEmpty()) {
                player->CreateCharacter(PickComputerCharacter(limits[LIMIT_CHOSEN] - filled), pMainPlane, true);
                ++filled;
            }
            if (filled >= limits[LIMIT_CHOSEN])
                break;
        }
    }
    return filled;
}

// Picks in two steps: first whether the character should be a preferred one, then a random free
// character of that kind. The logged-in player's preferences count, and without such a player no
// character is preferred.
i32 Shell::PickComputerCharacter(i32 seatsToFill)
{
    if (seatsToFill < 1)
        return 0;
    // A forced character is returned without looking at the seats, so successive calls give the
    // same id even when it already sits at the table.
    if (GetForcedComputerCharacter() != -1)
        return GetForcedComputerCharacter();
    Player* loggedIn = GetLoggedInPlayer();
    auto preferred = [&](i32 id) { return loggedIn && loggedIn->IsCharacterPreferred(id); };
    i32 count = GetNumAICharacters();
    i32 freePreferred = 0;
    i32 freeOthers = 0;
    // Seated characters are left out of both counts. With 3 seats to fill and 1 free preferred
    // character the chance is 1 in 3; with 3 or more free preferred ones a preferred character is
    // certain.
    for (i32 i = 0; i < count; ++i) {
        i32 id = GetAICharacterId(i);
        if (IsCharacterSeated(id))
            continue;
        if (preferred(id))
            ++freePreferred;
        else
            ++freeOthers;
    }
    // A preferred character comes with the chance (free preferred) / (seats to fill).
    bool wantPreferred = RandomBelow(seatsToFill) < freePreferred;
    // Only a table with fewer characters than seats could leave the wanted kind empty.
    if ((wantPreferred ? freePreferred : freeOthers) == 0)
        wantPreferred = !wantPreferred;
    // Every character is seated, or there are none. Returning here keeps the loop below from
    // searching forever.
    if (freePreferred + freeOthers == 0) {
        VEK_ASSERT(false, kSource);
        return count > 0 ? GetAICharacterId(0) : 0;
    }
    // Draws until a free character of the wanted kind turns up. This can end because the counts
    // above showed that at least one exists.
    for (;;) {
        i32 id = GetAICharacterId(RandomBelow(count));
        if (!IsCharacterSeated(id) && preferred(id) == wantPreferred)
            return id;
    }
}

// Asserts and answers null for a number outside the games or a game without an interface. The
// three methods after it turn that null into a fallback value: 4 players, or a settings size of 1.
RoomInterface* Shell::GetKnownGame(i32 game)
{
    RoomInterface* gameInterface = game >= 0 && game < GetNumberOfGames() ? GetRoomInterface(game) : nullptr;
    VEK_ASSERT(gameInterface, kSource);
    return gameInterface;
}

i32 Shell::GetMinPlayers(i32 game)
{
    RoomInterface* gameInterface = GetKnownGame(game);
    return gameInterface ? gameInterface->GetMinPlayers() : 4;
}

i32 Shell::GetMaxPlayers(i32 game)
{
    RoomInterface* gameInterface = GetKnownGame(game);
    return gameInterface ? gameInterface->GetMaxPlayers() : 4;
}

i32 Shell::GetGameSettingsSize(i32 game)
{
    RoomInterface* gameInterface = GetKnownGame(game);
    return gameInterface ? gameInterface->GetSizeOfSettings() : 1;
}

// The shell needs as many seats as its largest game: games for up to 2, 4 and 6 players give 6.
// Games without an interface are passed over.
int Shell::GetNumSeats()
{
    if (GetNumberOfGames() == 0)
        return kDefaultSeats;
    i32 seats = 0;
    for (i32 game = 0; game < GetNumberOfGames(); ++game)
        if (RoomInterface* gameInterface = GetRoomInterface(game))
            seats = std::max(seats, gameInterface->GetMaxPlayers());
    return seats;
}

// Fills the caller's array, which needs room for NUM_PLAYER_LIMITS entries. For an invalid game
// only LIMIT_CHOSEN is written, as 4, and the other entries keep what the caller put there.
void Shell::GetPlayerLimits(i32 game, i32* limits, i32 variant)
{
    if (!limits)
        return;
    RoomInterface* gameInterface = game >= 0 && IsValidGame(game) ? GetRoomInterface(game) : nullptr;
    if (!gameInterface) {
        VEK_ASSERT(false, kSource);
        limits[LIMIT_CHOSEN] = 4;
        return;
    }
    Player* loggedIn = GetLoggedInPlayer();
    VEK_ASSERT(loggedIn && !loggedIn->IsEmpty(), kSource);
    // The player's stored choice goes in before the game is asked, so the game's GetPlayerLimits
    // receives it in the array. Without a logged-in player it starts as 0.
    limits[LIMIT_CHOSEN] = loggedIn && game < MAX_POSSIBLE_GAMES ? loggedIn->GetGameSettings()->playerCount[game] : 0;
    gameInterface->GetPlayerLimits(limits, variant);
    // The bounds come from the game's call above, so the choice can only be fitted to them now. A
    // stored 0 in a game for 3 to 6 players becomes 3, and a stored 8 becomes 6.
    if (limits[LIMIT_CHOSEN] < limits[LIMIT_PLAYERS_MIN]) {
        VEK_ASSERT(false, kSource);
        limits[LIMIT_CHOSEN] = limits[LIMIT_PLAYERS_MIN];
    }
    if (limits[LIMIT_CHOSEN] > limits[LIMIT_PLAYERS_MAX]) {
        VEK_ASSERT(false, kSource);
        limits[LIMIT_CHOSEN] = limits[LIMIT_PLAYERS_MAX];
    }
}

i32 Shell::GetNumActivePlayers()
{
    i32 count = 0;
    for (i32 seat = 0; seat < m_iNumPlayers; ++seat)
        if (players[seat] && !players[seat]->IsEmpty())
            ++count;
    return count;
}

i32 Shell::GetNumHumanPlayers()
{
    i32 count = 0;
    for (i32 seat = 0; seat < m_iNumPlayers; ++seat)
        if (players[seat] && players[seat]->IsHuman())
            ++count;
    return count;
}

bool Shell::HasNoHumanPlayers() { return GetNumHumanPlayers() == 0; }

// A seat that does not exist asserts and counts as empty. The human and computer tests below
// answer false for it, so such a seat is never taken for an occupied one.
bool Shell::IsPlayerEmpty(int seat)
{
    Player* player = GetPlayer(seat);
    if (!player) {
        VEK_ASSERT(false, kSource);
        return true;
    }
    return player->IsEmpty();
}

bool Shell::IsPlayerHuman(int seat)
{
    Player* player = GetPlayer(seat);
    if (!player) {
        VEK_ASSERT(false, kSource);
        return false;
    }
    return player->IsHuman();
}

bool Shell::IsPlayerAI(int seat)
{
    Player* player = GetPlayer(seat);
    if (!player) {
        VEK_ASSERT(false, kSource);
        return false;
    }
    return player->IsComputer();
}

// Answers the name held in the player's own settings, not a copy. A missing seat gives an empty
// string, while an empty seat asserts and then still answers the name stored there.
const char* Shell::GetPlayerName(int seat)
{
    Player* player = GetPlayer(seat);
    if (!player) {
        VEK_ASSERT(false, kSource);
        return "";
    }
    if (player->IsEmpty())
        Assert("!IsPlayerEmpty(p)", kSource, __LINE__);
    return player->GetGameSettings()->name;
}

Character* Shell::GetCharacter(i32 seat)
{
    Player* player = GetPlayer(seat);
    if (!player) {
        VEK_ASSERT(false, kSource);
        // An unknown seat falls back to the character of seat 0. Callers must still expect null,
        // when seat 0 has no player or its player has no character.
        player = GetPlayer(0);
    }
    return player ? player->GetCharacter() : nullptr;
}

// Only computer players are compared, so a human whose character id is the same does not block the
// character from being picked.
bool Shell::IsCharacterSeated(i32 characterId)
{
    for (i32 seat = 0; seat < m_iNumPlayers; ++seat)
        if (players[seat] && players[seat]->IsComputer() && players[seat]->GetCharacterId() == characterId)
            return true;
    return false;
}

bool Shell::IsHumanNameSeated(const char* name) { return FindHumanSeatByName(name) != -1; }

// Compares the whole name with case and answers the lowest matching seat. A null name answers -1,
// as does a name that no human at the table has.
i32 Shell::FindHumanSeatByName(const char* name)
{
    if (!name)
        return -1;
    for (i32 seat = 0; seat < m_iNumPlayers; ++seat)
        if (players[seat] && players[seat]->IsHuman() && std::strcmp(players[seat]->GetGameSettings()->name, name) == 0)
            return seat;
    return -1;
}

// Empties every human seat that uses this file, as the same user file may be found in more than
// one, and answers how many there were. A null file name ends the loop at once and gives 0.
i32 Shell::UnseatUser(const char* userFile)
{
    i32 emptied = 0;
    for (i32 seat = 0; userFile && seat < m_iNumPlayers; ++seat) {
        Player* player = players[seat];
        if (!player || !player->IsHuman() || std::strcmp(player->GetUserFileName(), userFile) != 0)
            continue;
        player->DeleteCharacter();
        player->Reset(seat, SEAT_KIND_EMPTY);
        ++emptied;
    }
    return emptied;
}

bool Shell::IsNameInUse(Player* player)
{
    if (!player)
        return false;
    // While the settings dialog is open its edited seats decide.
    if (settingsDialog)
        return settingsDialog->IsSeatedHumanName(player->GetGameSettings()->name);
    // The player's own seat is not left out of the search, so a human who is already seated finds
    // its own name in use.
    return IsHumanNameSeated(player->GetGameSettings()->name);
}

// The leading colons call the free function. Without them the method would call itself without
// end.
bool Shell::IsSettingsDialogOpen() { return ::IsSettingsDialogOpen(); }

// Draws random seats until one holds a computer, which gives each computer seat the same chance.
// Answers -1 at once when all occupied seats are human, and also after 1000 misses, so callers
// must handle -1 in any case.
int Shell::PickRandomComputerSeat()
{
    if (GetNumActivePlayers() == GetNumHumanPlayers())
        return -1;
    for (i32 tries = 0; tries < 1000; ++tries) {
        i32 seat = RandomBelow(GetNumSeats());
        if (GetPlayer(seat) && GetPlayer(seat)->IsComputer())
            return seat;
    }
    return -1;
}

void Shell::StopAllSpeech()
{
    for (i32 seat = 0; seat < m_iNumPlayers; ++seat)
        if (players[seat] && players[seat]->IsCharacterTalking())
            players[seat]->GetCharacter()->StopSpeech(false);
}

void Shell::StopAllSpeechAndCue()
{
    for (i32 seat = 0; seat < m_iNumPlayers; ++seat)
        if (players[seat] && players[seat]->IsCharacterTalking())
            players[seat]->GetCharacter()->StopSpeech(true);
}

// The logged-in player is whoever has seat 0. Sound, music, speech, animations, delays and the
// games' settings blocks are all read through here, so a change of seat 0 changes them all.
Player* Shell::GetLoggedInPlayer() { return GetPlayer(0); }

void Shell::SaveLoggedInPlayer()
{
    if (Player* player = GetLoggedInPlayer())
        player->SaveIfHuman();
}

bool Shell::IsSoundOn()
{
    Player* player = GetLoggedInPlayer();
    return player && player->GetGameSettings()->soundOn != 0;
}

bool Shell::AreAnimationsOn()
{
    Player* player = GetLoggedInPlayer();
    return !lowMemory && player && player->GetGameSettings()->animationsOn != 0;
}

bool Shell::IsSpeechOn(bool effective)
{
    Player* player = GetLoggedInPlayer();
    bool on = player && player->GetGameSettings()->speechOn != 0;
    // With effective set, speech counts as off while dataInProgramFolder is true, whatever the
    // player chose. Without it the player's stored switch is answered as it stands.
    return effective && dataInProgramFolder ? false : on;
}

int Shell::GetChattiness()
{
    Player* player = GetLoggedInPlayer();
    return player ? player->GetGameSettings()->chattiness : 5;
}

// Turns one stored delay into the scale a caller wants. A delay of 3 gives 0 in mode 1, 30 in mode
// 2 and 45 in mode 3; a delay of 5 gives 1, 50 and 75. In mode 3 the result never falls below 45.
int Shell::GetPlayDelay(int mode)
{
    Player* player = GetLoggedInPlayer();
    i32 v = player ? player->GetGameSettings()->playDelay : 3;
    switch (mode) {
    case 1:
        return v > 4 ? 1 : 0;
    case 2:
        return v * 10;
    case 3:
        return std::max(v * 15, 45);
    default:
        return v;
    }
}

double Shell::GetColorFactor()
{
    Player* player = GetLoggedInPlayer();
    // Without a human at the table there is no personal choice to follow, so the display's general
    // value applies even if seat 0 holds a computer.
    if (!player || HasNoHumanPlayers())
        return displayGamma;
    return player->GetGameSettings()->colorFactor;
}

bool Shell::GetShowGettingStarted(i32 game)
{
    if (game == -1)
        game = GetCurrentRoomNum();
    Player* player = GetLoggedInPlayer();
    VEK_ASSERT(player && !player->IsEmpty(), kSource);
    if (!player || game < 0 || game >= MAX_POSSIBLE_GAMES)
        return false;
    // Only a stored 1 counts as on; any other value hides it. The range check above keeps the
    // index inside the per-game array.
    return player->GetGameSettings()->showGettingStarted[game] == 1;
}

u8* Shell::GetGameSpecificSettings(int game)
{
    Player* player = GetLoggedInPlayer();
    return player ? player->GetGameBlock(game) : nullptr;
}

// The common gate of the three block methods below: a null block, a negative number or an invalid
// game answers null, and they then leave the block untouched without asserting.
RoomInterface* Shell::GetGameOfBlock(i32 game, u8* block)
{
    return game >= 0 && IsValidGame(game) && block ? GetRoomInterface(game) : nullptr;
}

void Shell::InitGameSettings(i32 game, u8* block)
{
    if (RoomInterface* gameInterface = GetGameOfBlock(game, block))
        gameInterface->InitSettings(block);
}

void Shell::ResetGameStatistics(i32 game, u8* block)
{
    if (RoomInterface* gameInterface = GetGameOfBlock(game, block))
        gameInterface->ResetStatistics(block);
}

void Shell::CopyGameSettings(i32 game, u8* block)
{
    if (RoomInterface* gameInterface = GetGameOfBlock(game, block))
        gameInterface->CopySettings(block);
}

void Shell::InitGameBlock(i32 game, u8* block)
{
    if (!block || game < 0 || game >= GetNumGameRooms()) {
        VEK_ASSERT(false, kSource);
        return;
    }
    // Settings are set up first and the statistics are reset after them, on the same block. A
    // number within the game rooms that IsValidGame refuses passes the check above, but neither
    // call changes the block.
    InitGameSettings(game, block);
    ResetGameStatistics(game, block);
}

void Shell::SelectStatistics(i32 textId)
{
    // No player chosen yet: no rows to show.
    if (statisticsDialog && statisticsDialog->GetScratchPlayer().IsEmpty())
        return;
    // The caller gives no game, so each one is asked in turn and the first that accepts the text
    // id ends the search. An id that no game knows has no effect.
    for (i32 game = 0; game < GetNumberOfGames(); ++game) {
        RoomInterface* gameInterface = GetRoomInterface(game);
        if (gameInterface && gameInterface->SelectStatistics(textId))
            return;
    }
}

void Shell::OnStatisticsCheckBoxChanged(i32 id, i32 game)
{
    RoomInterface* gameInterface = game >= 0 && game < GetNumberOfGames() ? GetRoomInterface(game) : nullptr;
    if (gameInterface)
        gameInterface->OnStatisticsCheckBoxChanged(id);
}

void Shell::OnStatisticsSpinBoxChanged(i32 id)
{
    for (i32 game = 0; game < GetNumberOfGames(); ++game) {
        RoomInterface* gameInterface = GetRoomInterface(game);
        if (gameInterface && gameInterface->OnStatisticsSpinBoxChanged(id))
            return;
    }
}

// Loads user0.log, user1.log and so on into one scratch player until the stored name matches. A
// file that fails to load is passed over, so gaps in the numbering do not end the search.
bool FindUserFile(const char* name, char* fileName)
{
    if (!name || !fileName) {
        VEK_ASSERT(false, kSource);
        return false;
    }
    Player probe;
    for (i32 n = 0; n < MAX_USER_FILES; ++n) {
        // The caller's buffer must hold USER_FILE_NAME_SIZE characters. It is overwritten on every
        // try, keeps the matching file's name on success, and is cleared below when no file
        // matches.
        std::snprintf(fileName, USER_FILE_NAME_SIZE, "user%d.log", n);
        if (probe.Load(fileName) && std::strcmp(probe.GetGameSettings()->name, name) == 0)
            return true;
    }
    fileName[0] = 0;
    return false;
}
