/*
 * Carries out on screen what the game flow asks for. Animations are started by handing a new
 * script to the room, and the flow is picked up again through the room's ContinueAfter. Table
 * redraws do nothing when there is no display. Counting a game is the one request that goes to the
 * player's settings block instead of the table.
 */
#include "games/crazyeights/CrazyRoomHost.h"

#include "card/RoomFlow.h"
#include "games/crazyeights/CrazyDisplay.h"
#include "games/crazyeights/CrazyRoom.h"
#include "games/crazyeights/CrazyScripts.h"
#include "games/crazyeights/CrazySettings.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "base/MessageBox.h"
#include "veklib/platform/VWindow.h"
#include "veklib/vekPlane.h"
#include "veklib/vekScript.h"

void CrazyRoomHost::Resume(int ticks) { m_room.ContinueAfter(ticks); }

void CrazyRoomHost::RunDealScript() { m_room.RunScript(new CrazyDealScript); }

void CrazyRoomHost::RunPlayCardScript(int seat, CardCode card) { m_room.RunScript(new CrazyPlayCardScript(seat, card)); }

void CrazyRoomHost::RunChooseSuitScript(int seat, int suit)
{
    (void)seat;
    // The marker is placed by suit alone, so the seat is not passed on.
    m_room.RunScript(new CrazyChooseSuitScript(suit));
}

void CrazyRoomHost::SpeakRemark(const SpeechRequest& request, int delayTicks)
{
    SpeakRoomRemark(m_room, request, delayTicks);
}

void CrazyRoomHost::ShowStandings()
{
    if (crazyDisplay)
        crazyDisplay->ShowStandings();
}

// Seat 0 stands in for the winner when there is no state.
void CrazyRoomHost::PlayWinAnimation() { CelebrateOnRoomScript(m_room, crazyState ? crazyState->GetGameWinner() : 0); }

int CrazyRoomHost::DoMessageBox(const char* text, const char* caption, u32 flags)
{
    return ShowMessageBox(text, caption, flags);
}

void CrazyRoomHost::RefreshTable(bool hideHumanHands)
{
    if (crazyDisplay)
        crazyDisplay->Refresh(hideHumanHands);
}

void CrazyRoomHost::PaintNow()
{
    VWindow* window = shell && shell->pMainPlane ? shell->pMainPlane->GetWindow() : nullptr;
    if (window)
        window->UpdateAll();
}

void CrazyRoomHost::CountGame(int seat, bool won)
{
    Player* player = shell ? shell->GetPlayer(seat) : nullptr;
    u8* block = player ? player->GetGameBlock(CRAZY_GAME_ID) : nullptr;
    // Load and Store work on exactly CRAZY_SETTINGS_SIZE bytes, so a block of another size is left
    // alone.
    if (!block || player->GetGameBlockSize(CRAZY_GAME_ID) != CRAZY_SETTINGS_SIZE)
        return;
    CrazyEightsGameSettings settings = CrazyEightsGameSettings::Load(block);
    // The whole block is loaded and stored again, which keeps the options. With 9 played and 4
    // won, a win stores 10 and 5, a loss 10 and 4.
    ++settings.gamesPlayed;
    if (won)
        ++settings.gamesWon;
    settings.Store(block);
    // The save comes after Store, because Store is what puts the new counts into the player's
    // block.
    player->SaveIfHuman();
}
