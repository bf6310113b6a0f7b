#pragma once
// A Pinochle table of one variant at the headless table, seeded, its first game started.
#include "card/HeadlessTable.h"
#include "games/pinochle/PinochleHeadless.h"

struct PinochleBenchTable {
    explicit PinochleBenchTable(int variant)
    {
        InitPinochleSettings(context.Settings());
        SetPinochleSetting(context.Settings(), PIN_GAME_TYPE, variant);
        game.CreatePlayers();
        game.StartNewGame();
    }

    HeadlessTableContext context{PINOCHLE_GAME_ID, PINOCHLE_SETTINGS_SIZE, 2026};
    HeadlessPinochleHost host;
    PinochleGame game{host};
};
