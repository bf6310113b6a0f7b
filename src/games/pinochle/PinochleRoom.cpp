/*
 * Connects the shell to the Pinochle game in progress. The shell's calls for a new game, a save, a
 * restore or changed players are passed on to the global game object, and questions about
 * partners, figures and the seat to move are answered from its state. The game may not exist yet,
 * so these paths test for it first. A saved block is checked against a game type before it is
 * applied, and the menu entries and seat marker are brought in line afterwards.
 */
#include "games/pinochle/PinochleRoom.h"

#include "base/DebugOutput.h"
#include "base/MessageTexts.h"
#include "card/RoomFlow.h"
#include "games/pinochle/PinochleResources.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "shell/Shell.h"

PinochleRoom* pinochleRoom = nullptr;
PinochleGame* pinochleGame = nullptr;
PinochleNoPart* pinochleStatePart = nullptr;
PinochleNoPart* pinochleComputerPart = nullptr;

namespace {

constexpr GameRoomInfo kRoomInfo{4, PIN_MENU_FOUR_HANDED, 0, {}};

// The logged-in player's Pinochle player count: 2 for the two-handed game, else 4.
i32 PlayerCount()
{
    Player* player = shell ? shell->GetLoggedInPlayer() : nullptr;
    GameSettings* settings = player ? player->GetGameSettings() : nullptr;
    return settings ? settings->playerCount[PINOCHLE_GAME_ID] : 4;
}

}  // namespace

PinochleRoom::PinochleRoom() : GameRoom(kRoomInfo)
{
    if (shell)
        shell->SetWindowTitle(GetText(PIN_TEXT_TITLE));
}

PinochleRoom::~PinochleRoom()
{
    DebugPrintf("~RoomPinochle\n");
    if (shell)
        shell->SetWindowTitle(nullptr);
}

PinochleRoomHost* PinochleRoom::Host() const
{
    // The game knows its host by the base class; the cast holds only as long as the room makes the
    // game with a PinochleRoomHost.
    return pinochleGame ? static_cast<PinochleRoomHost*>(&pinochleGame->host) : nullptr;
}

void PinochleRoom::Doit()
{
    GameRoom::Doit();
    if (pinochleDisplay)
        pinochleDisplay->Doit();
}

void PinochleRoom::StartGame()
{
    if (!pinochleGame->ai)
        pinochleGame->CreatePlayers();
    pinochleGame->StartNewGame();
}

void PinochleRoom::ClearTable() { StopRoomFlow(*this); }

void PinochleRoom::NewGame(bool confirmed)
{
    (void)confirmed;
    CloseTableBoxes();
    if (pinochleGame)
        pinochleGame->NewGame();
}

void PinochleRoom::DisableCurrentGameMenuItem()
{
    // Asked before the game is made too: the player's block holds the form being played.
    const bool twoHand = PinochleGameTypeSetting() == PGT_TWOHANDPINOCHLE;
    // Exactly one of the two entries stays enabled, the form not being played: during a two-handed
    // game only the four-handed entry can be picked.
    EnableMenuItem(PIN_MENU_TWO_HANDED, !twoHand);
    EnableMenuItem(PIN_MENU_FOUR_HANDED, twoHand);
}

bool PinochleRoom::CanDiscardGame() { return !pinochleGame || !pinochleGame->humanMoved; }

void PinochleRoom::SaveGame(u8* state)
{
    // With no buffer or no game nothing is written, and the buffer keeps what it held.
    if (state && pinochleGame)
        pinochleGame->GetCurrentState(state);
}

bool PinochleRoom::IsBadSavedGame(const u8* state, u32 size)
{
    return !IsSoundPinochleSaveBlock(state, size, PinochleGameTypeSetting());
}

bool PinochleRoom::IsBadSavedGameFor(const u8* state, u32 size, const u8* settings, u32 settingsSize)
{
    // The length is tested before the game type is read, so a short settings block counts as a bad
    // save and is not read past its end.
    if (!settings || settingsSize < PINOCHLE_SETTINGS_SIZE)
        return true;
    return !IsSoundPinochleSaveBlock(state, size, GetPinochleSetting(settings, PIN_GAME_TYPE));
}

// The check comes before any change, so a refused block leaves the player's settings and the table
// alone. The marker and the menu come after the restore because the dealer is only known once the
// block has been applied.
void PinochleRoom::RestoreGame(const u8* state, u32 size)
{
    // The saver asked IsBadSavedGameFor first; a block that still fails changes nothing.
    if (!pinochleGame || IsBadSavedGame(state, size))
        return;
    if (shell) {
        // The stored count follows the seats in use: 2 active players give 2, any other number
        // gives 4. It is saved with the player before the table is rebuilt.
        if (GameSettings* settings = shell->GetLoggedInPlayer()->GetGameSettings())
            settings->playerCount[PINOCHLE_GAME_ID] = static_cast<i8>(shell->GetNumActivePlayers() == 2 ? 2 : 4);
        shell->SaveLoggedInPlayer();
    }
    pinochleGame->RestoreSavedGame(state);
    ShowSeatMarker(pinochleGame->Player(pinochleGame->dealer)->seat);
    DisableCurrentGameMenuItem();
    RefreshDisplay();
}

void PinochleRoom::OnPlayersChanged(bool restart)
{
    (void)restart;
    if (!pinochleGame)
        return;
    pinochleGame->SeatPlayers(true);
    pinochleGame->UpdateScoreDisplays();
    RefreshDisplay();
}

void PinochleRoom::FillGettingStarted(GettingStartedDialog* dialog)
{
    if (!dialog)
        return;
    dialog->AddHeading(GetText(92));
    if (PlayerCount() == 2) {
        dialog->AddBullet(GetText(PIN_TEXT_GETTING_STARTED_TWO_HAND), 0, 4);
        return;
    }
    // The four-handed help is four consecutive texts, 3112114 to 3112117, so these numbers must
    // stay together.
    for (i32 i = 0; i < 4; ++i)
        dialog->AddBullet(GetText(PIN_TEXT_GETTING_STARTED + i), i, 0);
}

i32 PinochleRoom::GetPartner(i32 seat)
{
    if (!pinochleGame || !PinIsPartnership(pinochleGame->GetGameType()))
        return -1;
    // Partners sit opposite: seat 1 gives 3, and seat 3 gives (3 + 2) % 4 = 1. Variants without
    // partnerships have returned -1 above.
    return (seat + 2) % 4;
}

ShellPoint PinochleRoom::GetCharacterPlace(i32 seat)
{
    PinSeatLayout layout{};
    PinochlePlayer* player = pinochleGame ? pinochleGame->Player(seat) : nullptr;
    // A seat without a player or a layout gets the point 0, 0.
    if (!player || !player->GetSeatLayout(&layout))
        return {0, 0};
    return {layout.characterX, layout.characterY};
}

i32 PinochleRoom::GetSeatToMove()
{
    // currentPlayer can lie outside the seats in play, so it is compared with the variant's player
    // count; in a two-handed game an index of 2 or more gives -1.
    if (!pinochleGame || !pinochleGame->CurrentPlayer() || pinochleGame->currentPlayer >= pinochleGame->GetNumberOfPlayers())
        return -1;
    return pinochleGame->currentPlayer;
}
