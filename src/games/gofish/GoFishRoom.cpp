/*
 * Connects the shell's room calls to the running Go Fish game. Saving and restoring pass through
 * the checked record, new games go to the game flow, and each Doit blinks the current seat's turn
 * marker. The room also serves as the computer player's source of characters, from StartGame until
 * its destructor.
 */
#include "games/gofish/GoFishRoom.h"

#include "base/Assert.h"
#include "base/MessageBox.h"
#include "base/MessageTexts.h"
#include "veklib/ShellLink.h"
#include "games/gofish/GoFishResources.h"
#include "shell/Character.h"
#include "shell/Shell.h"

GoFishRoom* goFishRoom = nullptr;

namespace {

constexpr GettingStartedBullet kGettingStarted[] = {
    {GOFISH_TEXT_GETTING_STARTED, 5}, {GOFISH_TEXT_GETTING_STARTED + 1, 3}, {GOFISH_TEXT_GETTING_STARTED + 2, 3}};
constexpr GameRoomInfo kRoomInfo{GOFISH_NUM_PLAYERS, GOFISH_TEXT_TITLE, 0, kGettingStarted};
constexpr const char* kSource = "card\\GoFishRoom";
constexpr int kBlinkTicks = 30;

} // namespace

// State 1 is the one state this script knows; any other, or a missing game flow, is reported as an
// error.
void GoFishRoomScript::HandleState()
{
    if (GetState() == 1 && goFishGame)
        goFishGame->NextAction();
    else
        Assert("false", kSource, __LINE__);
}

GoFishRoom::GoFishRoom() : GameRoom(kRoomInfo) {}

// The computer player was given this room in StartGame, so the pointer is taken back before the
// room is gone.
GoFishRoom::~GoFishRoom()
{
    if (goFishAI)
        goFishAI->SetCharacters(nullptr);
}

void GoFishRoom::StartGame()
{
    // Set before the game starts, so the characters are available from its first step.
    goFishAI->SetCharacters(this);
    goFishGame->StartNewGame();
}

int GoFishRoom::GetCharacterId(int seat) const
{
    Character* character = shell ? shell->GetCharacter(seat) : nullptr;
    return character ? character->GetCharacterId() : -1;
}

void GoFishRoom::Doit()
{
    CardRoom::Doit();
    if (!goFishState || !goFishDisplay)
        return;
    const GoFishState& s = *goFishState;
    const int seat = s.GetCurrentPlayer();
    if (seat >= 0 && seat < GOFISH_NUM_PLAYERS) {
        vekView* marker = goFishDisplay->GetPlayer(seat)->GetTurnMarker();
        // Visibility changes only on multiples of 30 ticks: shown at 0, hidden at 30, shown again
        // at 60. In between the marker is left alone, and during the deal and the opening round it
        // does not blink.
        if (m_blinkCounter % kBlinkTicks == 0 && s.GetGoFishGameStage() != GOFISH_GS_DEALING && !s.IsOpeningRound() &&
            !s.IsGameOver())
            marker->SetVisible((m_blinkCounter % (2 * kBlinkTicks)) / kBlinkTicks == 0);
        // Blinking has stopped by now, so a marker caught in its visible half would otherwise stay
        // on.
        if (s.IsGameOver())
            marker->Hide();
    }
    ++m_blinkCounter;
}

bool GoFishRoom::CanDiscardGame() { return !goFishState || goFishState->IsGameUntouched(); }

// Unless already confirmed, the player is asked first, and any answer but yes leaves the game as
// it is.
void GoFishRoom::NewGame(bool confirmed)
{
    if (!confirmed && DoMessageBox(this, GetText(GOFISH_TEXT_NEW_GAME), GetText(GOFISH_TEXT_TITLE), MB_YESNO) != IDYES)
        return;
    CloseTableBoxes();
    if (goFishGame)
        goFishGame->StartNewGame();
}

void GoFishRoom::SaveGame(u8* state)
{
    if (state && goFishGame)
        goFishGame->SaveRecord(state);
}

// Parses into a throwaway record, so asking changes nothing in the game; a null block counts as
// bad.
bool GoFishRoom::IsBadSavedGame(const u8* state, u32 size)
{
    GoFishSaveBlock record;
    const char* error = nullptr;
    return !state || !ReadGoFishRecord(state, size, &record, &error);
}

void GoFishRoom::RestoreGame(const u8* state, u32 size)
{
    GoFishSaveBlock record;
    const char* error = nullptr;
    // The saver has asked IsBadSavedGame already; a block that still fails changes nothing.
    if (!goFishGame || !state || !ReadGoFishRecord(state, size, &record, &error)) {
        Assert("false", kSource, __LINE__);
        return;
    }
    goFishGame->RestoreRecord(record);
}

void GoFishRoom::OnPlayersChanged(bool)
{
    if (goFishDisplay)
        RefreshSeats();
}

// Uses the display without a test, so callers must make sure it exists, as OnPlayersChanged does.
void GoFishRoom::RefreshSeats()
{
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; ++seat)
        goFishDisplay->GetPlayer(seat)->Refresh(true);
}

ShellPoint GoFishRoom::GetCharacterPlace(i32 seat)
{
    GoFishSeatLayout layout;
    GoFishDisplay::GetSeatLayout(seat, &layout);
    return {layout.charX, layout.charY};
}

i32 GoFishRoom::GetSeatToMove()
{
    const GoFishState& s = *goFishState;
    return s.IsGameOver() ? -1 : s.GetCurrentPlayer();
}
