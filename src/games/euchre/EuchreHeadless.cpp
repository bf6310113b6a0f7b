/*
 * Steps the room script without a screen, clearing the pending flag before each state so that a
 * flag still clear afterwards means a human must act.
 */
#include "games/euchre/EuchreHeadless.h"

void RunEuchreState(EuchreGame& game, HeadlessEuchreHost& host, int state)
{
    host.pending = false;
    game.RunState(state);
}

bool RunEuchreUntilGameEnds(EuchreGame& game, HeadlessEuchreHost& host)
{
    for (;;) {
        const int state = host.nextState;
        RunEuchreState(game, host, state);
        if (!host.pending)
            return false;
        if (state == EUCHRE_END_GAME)
            return true;
    }
}
