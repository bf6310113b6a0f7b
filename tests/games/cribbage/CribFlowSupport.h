#pragma once
// The Cribbage flow on the headless table: two seats (computers unless a test seats a human),
// the options' defaults, and a human's moves made as the table would make them.
#include "card/HeadlessTable.h"
#include "games/cribbage/CribGame.h"
#include "games/cribbage/CribHeadless.h"
#include "games/cribbage/CribSettings.h"

#include <gtest/gtest.h>

class CribFlow : public ::testing::Test {
protected:
    CribFlow() : context(CRIB_GAME_ID, CRIB_SETTINGS_SIZE, 7)
    {
        InitCribSettings(context.Settings());
        context.seats[2] = context.seats[3] = HeadlessSeat::Empty;
        cribGame = &game;
        host.SetGame(&game);
    }
    ~CribFlow() override { cribGame = nullptr; }

    void Start()
    {
        host.Resume(0);
        host.Run(kMaxSteps);
    }
    void Run() { host.Run(kMaxSteps); }
    // The human to move makes its plain move and the flow runs to its next wait.
    bool MoveHuman()
    {
        if (!MakePlainHumanMove(game))
            return false;
        Run();
        return true;
    }

    static constexpr int kMaxSteps = 1000000;
    HeadlessTableContext context;
    CribHeadlessHost host;
    CribGame game{host};
};
