/*
 * Answers the game object's requests by passing them to the room, the table display and the
 * computer player. Requests that start motion hand a new script to m_room, and most requests that
 * change the picture refresh the display first. Calls on euchreDisplay are guarded, so without a
 * display those requests do nothing on screen while the scripts still run.
 */
#include "games/euchre/EuchreRoomHost.h"

#include "card/RoomFlow.h"
#include "card/TableScript.h"
#include "games/euchre/EuchreAI.h"
#include "games/euchre/EuchreDialogs.h"
#include "games/euchre/EuchreDisplay.h"
#include "games/euchre/EuchreRoom.h"
#include "games/euchre/EuchreScripts.h"
#include "base/MessageBox.h"

// The host carries its own chooser, so a game built from a room host needs no second argument.
EuchreGame::EuchreGame(EuchreRoomHost& host) : EuchreGame(host, host.chooser) {}

int EuchreRoomChooser::ChooseBid(EuchreGame& game, bool* alone) { return euchreAI->ChooseBid(game, alone); }

int EuchreRoomChooser::ChooseDiscard(EuchreGame& game) { return euchreAI->ChooseDiscard(game); }

int EuchreRoomChooser::ChoosePlay(EuchreGame& game) { return euchreAI->ChoosePlay(game); }

void EuchreRoomHost::Refresh()
{
    if (euchreDisplay)
        euchreDisplay->Refresh();
}

void EuchreRoomHost::Resume(int ticks)
{
    // The table shows the state just reached before the wait begins, not after it.
    Refresh();
    m_room.ContinueAfter(ticks);
}

// The debug deal of the ini file takes its place before the cards are shown arriving.
void EuchreRoomHost::RunDealScript()
{
    if (euchreGame)
        euchreGame->ApplyPresetDeal();
    // The count starts at 0 here, EuchreDealScript raises it by one for each card, and the script
    // sets it to -1 when the deal is over.
    if (euchreDisplay)
        euchreDisplay->dealtShown = 0;
    m_room.RunScript(new EuchreDealScript);
}

void EuchreRoomHost::RunPlayCardScript(int seat, CardCode card)
{
    m_room.RunScript(new EuchrePlayCardScript(seat, card));
}

void EuchreRoomHost::RunSweepCardsScript(int winner)
{
    // The display is brought up to date before the sweep script asks it for the trick's cards.
    Refresh();
    m_room.RunScript(new EuchreSweepScript(winner));
}

void EuchreRoomHost::SpeakRemark(const SpeechRequest& request, int delayTicks)
{
    Refresh();
    SpeakRoomRemark(m_room, request, delayTicks);
}

void EuchreRoomHost::ShowStandings()
{
    Refresh();
    if (euchreDisplay)
        euchreDisplay->ShowStandings();
}

void EuchreRoomHost::PlayWinAnimation() { CelebrateOnRoomScript(m_room, 0); }

int EuchreRoomHost::DoMessageBox(const char* text, const char* caption, u32 flags)
{
    return ShowMessageBox(text, caption, flags);
}

void EuchreRoomHost::PlaySound(int sound) { PlayTableSound(sound); }

void EuchreRoomHost::OpenBidDialog(int kind)
{
    Refresh();
    if (euchreDisplay)
        euchreDisplay->OpenBidDialog(kind);
}

void EuchreRoomHost::ShowDiscardTray()
{
    if (euchreDisplay)
        euchreDisplay->ShowDiscardTray();
}

void EuchreRoomHost::RunPickUpScript() { m_room.RunScript(new EuchrePickUpScript); }

void EuchreRoomHost::ShowMessage(int textId)
{
    if (euchreDisplay)
        euchreDisplay->ShowMessage(textId);
}
