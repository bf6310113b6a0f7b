/*
 * Drives a game's flow through the standings and the steps between them, and reports whether all
 * the games were finished.
 */
#include "SimGameLoop.h"

bool SimGameLoop::Run(HeadlessTableHost& host, int games)
{
    StartGame(1);
    AfterStep();
    for (int played = 0;;) {
        if (host.standingsOpen) {
            if (AtStandings()) {
                if (++played >= games)
                    return true;
                // The next game is set up before the standings close, because closing them is what
                // begins it.
                StartGame(played + 1);
            }
            host.CloseStandings();
        } else if (!host.Step()) {
            return false;
        }
        AfterStep();
    }
}
