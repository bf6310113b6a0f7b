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
    // The human to move lays away its first two cards, or plays its first card that fits (or
    // says go); false when no human move is awaited.
    bool MoveHuman()
    {
        CribHand& hand = game.Current().Hand();
        if (game.GetRunningState() == kCribHumanToCrib && game.IsInputOpen()) {
            game.ToggleTray(*hand.At(0));
            game.ToggleTray(*hand.At(1));
            game.ConfirmCrib();
            Run();
            return true;
        }
        if (game.GetRunningState() != kCribPegTurn || !game.IsHuman(game.GetTurnIndex()))
            return false;
        if (game.IsGoEnabled()) {
            game.SubmitGo();
        } else {
            for (i32 i = 0; i < hand.Size(); ++i)
                if (game.IsCardClickable(*hand.At(i)) && game.SubmitPlay(*hand.At(i)))
                    break;
        }
        Run();
        return true;
    }

    static constexpr int kMaxSteps = 1000000;
    HeadlessTableContext context;
    CribHeadlessHost host;
    CribGame game{host};
};
