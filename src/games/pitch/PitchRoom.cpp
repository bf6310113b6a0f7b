#include "games/pitch/PitchRoom.h"

#include "games/pitch/PitchAI.h"
#include "games/pitch/PitchDisplay.h"
#include "games/pitch/PitchGame.h"
#include "games/pitch/PitchState.h"
#include "shell/GettingStartedDialog.h"
#include "base/MessageTexts.h"
#include "shell/Shell.h"
#include "veklib/vekScript.h"

#include <string>

namespace {

constexpr i32 kPitchTitleItem = 3116000;

}  // namespace

PitchRoom* pitchRoom = nullptr;

PitchRoom::PitchRoom()
{
    pitchState = nullptr;
    pitchRoom = this;
    pitchGame = nullptr;
    pitchAI = nullptr;
    pitchDisplay = nullptr;
}

PitchRoom::~PitchRoom()
{
    pitchRoom = nullptr;
    // The script goes first: an animation it still runs holds card displays of the table.
    SetScript(nullptr);
    delete pitchState;
    delete pitchGame;
    delete pitchAI;
    delete pitchDisplay;
    pitchState = nullptr;
    pitchGame = nullptr;
    pitchAI = nullptr;
    pitchDisplay = nullptr;
}

void PitchRoom::Init()
{
    Room::Init();
    pitchState = new PitchState;
    pitchState->Init();
    pitchGame = new PitchGame(m_host);
    pitchGame->Init();
    pitchAI = new PitchAI;
    pitchDisplay = new PitchDisplay;
    pitchDisplay->Init();
    SetScript(new PitchRoomScript);
    GetScript()->CancelWait();
    ShowGettingStarted(false, true);
    pitchGame->NewGame();
}

void PitchRoom::OnButtonClicked(i32 id)
{
    if (pitchDisplay)
        pitchDisplay->OnBidChosen(id);
}

void PitchRoom::DisableCurrentGameMenuItem() { DisableMenuItem(kPitchTitleItem); }

void PitchRoom::RefreshDisplay()
{
    if (pitchDisplay)
        pitchDisplay->Refresh();
}

bool PitchRoom::CanDiscardGame() { return !pitchState || pitchState->IsAtGameStart(); }

void PitchRoom::NewGame(bool confirmed)
{
    (void)confirmed;
    if (pitchDisplay)
        pitchDisplay->Reset();
    if (pitchGame)
        pitchGame->NewGame();
}

u32 PitchRoom::GetSaveGameSize() { return PITCH_STATE_RECORD_SIZE; }

void PitchRoom::SaveGame(u8* state)
{
    if (pitchState && state)
        WritePitchStateRecord(pitchState->Snapshot(), state);
}

bool PitchRoom::IsBadSavedGame(const u8* state, u32 size)
{
    PitchStateRecord record;
    return size != PITCH_STATE_RECORD_SIZE || !ReadPitchStateRecord(state, size, record);
}

void PitchRoom::RestoreGame(const u8* state, u32 size)
{
    // The saver asked IsBadSavedGame first; a record that still fails changes nothing.
    PitchStateRecord record;
    if (!pitchState || IsBadSavedGame(state, size) || !ReadPitchStateRecord(state, size, record))
        return;
    if (pitchDisplay) {
        pitchDisplay->Reset();
        pitchDisplay->HideBidDialog();
    }
    pitchState->RestoreRecord(record);
    ContinueAfter(0);
}

void PitchRoom::OnCardBacksChanged()
{
    if (!IsScriptBusy())
        RefreshDisplay();
}

void PitchRoom::OnPlayersChanged(bool restart)
{
    if (restart) {
        NewGame(false);
        return;
    }
    if (pitchDisplay)
        pitchDisplay->RefreshCharacters();
    if (!IsScriptBusy())
        ContinueAfter(0);
}

void PitchRoom::FillGettingStarted(GettingStartedDialog* dialog)
{
    if (!dialog)
        return;
    dialog->AddHeading(GetText(92));
    dialog->AddBullet(GetText(3116030), 0, 3);
    dialog->AddBullet(GetText(3116031), 1, 4);
}

i32 PitchRoom::GetSeatX(i32 seat)
{
    return seat >= 0 && seat < PITCH_NUM_PLAYERS ? PitchDisplay::GetSeatLayout(seat).characterX : 0;
}

i32 PitchRoom::GetSeatY(i32 seat)
{
    return seat >= 0 && seat < PITCH_NUM_PLAYERS ? PitchDisplay::GetSeatLayout(seat).characterY : 0;
}

bool PitchRoom::IsAtStartOfHand()
{
    if (!pitchState || !CanDiscardGame())
        return false;
    return pitchState->CountCardsInHand(0) == PITCH_HAND_SIZE && pitchState->GetDealer() == 3 &&
           pitchState->GetBid(0) == PITCH_NO_BID;
}

Character* PitchRoom::GetCharacterToMove()
{
    if (!pitchState || IsScriptBusy() || !shell)
        return nullptr;
    const int current = pitchState->Record().currentPlayer;
    return current >= 0 && current < PITCH_NUM_PLAYERS ? shell->GetCharacter(current) : nullptr;
}

