#pragma once
// One French Tarot hand on the headless table: the deal (and any redeal) to the standings, the
// continue buttons pressed, then the standings closed, which deal the next.
#include "games/tarot/TarotGame.h"
#include "games/tarot/TarotHeadless.h"

inline void PlayTarotHand(TarotHeadlessHost& host, TarotGame& game)
{
    host.Resume(0);
    while (!host.standingsOpen) {
        if (host.Step())
            continue;
        game.PressContinue();
    }
    host.standingsOpen = false;
    game.CloseStandings();
    host.pending = false;
}
