/*
 * Passes the table layer's questions on to the global shell and gives a neutral answer when there
 * is none: seats are empty, the random pick is -1, pauses are 0 and settings are null.
 * GetShowAllHands alone does not look at the shell.
 */
#include "card/ShellTableContext.h"

#include "shell/Player.h"
#include "shell/Shell.h"

bool ShellTableContext::IsPlayerHuman(int seat) { return shell && shell->IsPlayerHuman(seat); }
bool ShellTableContext::IsPlayerAI(int seat) { return shell && shell->IsPlayerAI(seat); }
bool ShellTableContext::IsPlayerEmpty(int seat) { return !shell || shell->IsPlayerEmpty(seat); }
const char* ShellTableContext::GetPlayerName(int seat) { return shell ? shell->GetPlayerName(seat) : ""; }
int ShellTableContext::PickRandomComputerSeat() { return shell ? shell->PickRandomComputerSeat() : -1; }
u8* ShellTableContext::GetGameSpecificSettings(int game)
{
    return shell ? shell->GetGameSpecificSettings(game) : nullptr;
}
void ShellTableContext::SaveLoggedInPlayer()
{
    if (shell)
        shell->SaveLoggedInPlayer();
}
int ShellTableContext::GetPlayDelay(int mode) { return shell ? shell->GetPlayDelay(mode) : 0; }
bool ShellTableContext::IsReplaying() { return shell && shell->IsCurrentRoomReplaying(); }
bool ShellTableContext::IsSettingsDialogOpen() { return shell && shell->IsSettingsDialogOpen(); }
int ShellTableContext::GetChosenPlayerCount(int game)
{
    Player* loggedIn = shell ? shell->GetLoggedInPlayer() : nullptr;
    // The game number indexes playerCount, so it is checked first; 0 also stands for nobody being
    // logged in.
    if (!loggedIn || game < 0 || game >= MAX_POSSIBLE_GAMES)
        return 0;
    return loggedIn->GetGameSettings()->playerCount[game];
}
// The leading :: reaches the global function; without it the method would call itself.
bool ShellTableContext::GetShowAllHands() { return ::GetShowAllHands(); }
