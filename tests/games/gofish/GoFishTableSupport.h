#pragma once
// The Go Fish room on the table harness: a human at South and three computer players, with
// helpers that play South's part through the table (a computer character or a card, a card of
// its own, a fish, the bottle), the busy and waiting states of the table, and review pictures.
#include "games/gofish/GoFishDisplay.h"
#include "games/gofish/GoFishGame.h"
#include "games/gofish/GoFishResources.h"
#include "games/gofish/GoFishRoom.h"
#include "games/gofish/GoFishScripts.h"
#include "games/gofish/GoFishSettings.h"
#include "games/gofish/GoFishState.h"
#include "shell/GameSettings.h"
#include "support/TableHarness.h"
#include "veklib/vekEvent.h"

#include <algorithm>
#include <functional>
#include <string>

class GoFishTableTest : public TableHarness {
protected:
    explicit GoFishTableTest(const std::string& settings = "SkipMovie=1\n", i32 seed = 2024)
        : TableHarness(settings, seed)
    {
    }

    // The shell with Ann at South (play speed and animations given), still on no room.
    void MakeGoFishShell(i32 playDelay = 0, bool animations = false)
    {
        StartShell("Ann");
        GameSettings* settings = m_shell->GetLoggedInPlayer()->GetGameSettings();
        settings->playDelay = static_cast<i8>(playDelay);
        settings->chattiness = 0;
        settings->speechOn = 0;
        settings->animationsOn = animations ? 1 : 0;
        settings->showGettingStarted[GOFISH_GAME_ID] = 0;
        m_shell->SaveLoggedInPlayer();
    }

    // As the games menu starts the game.
    void EnterGoFish()
    {
        RoomInterface* gofish = m_shell->GetRoomInterface(GOFISH_GAME_ID);
        ASSERT_TRUE(gofish->DoMenuCommand(GOFISH_TEXT_TITLE, 100011));
        Tick();
        ASSERT_NE(goFishRoom, nullptr);
        ASSERT_NE(goFishDisplay, nullptr);
    }

    // Looks at the table at every tick the waits below run.
    std::function<void()> watch;

    GoFishState& S() { return *goFishState; }
    GoFishDisplay& D() { return *goFishDisplay; }
    i32 Stage() { return S().GetGoFishGameStage(); }
    // No move script runs and the flow waits for nothing scheduled.
    bool IsIdle()
    {
        return !goFishGame->IsBusy() && !goFishRoom->IsScriptBusy() && goFishRoom->GetScript() &&
               goFishRoom->GetScript()->GetWakeTick() == 0;
    }

    enum class Turn { Ask, Fish, Bottle, Standings, Timeout };
    // Waits until the table waits for South, or the standings.
    Turn WaitForSouth(i32 maxTicks = 40000)
    {
        Turn turn = Turn::Timeout;
        RunUntil(
            [&] {
                if (watch)
                    watch();
                if (D().GetStandings()->IsOpen())
                    turn = Turn::Standings;
                else if (!IsIdle())
                    return false;
                else if (Stage() == GOFISH_GS_WAITING_FOR_GO_FISH)
                    turn = Turn::Bottle;
                else if (S().GetCurrentPlayer() == 0 && Stage() == GOFISH_GS_ASKING_FOR_CARDS)
                    turn = Turn::Ask;
                else if (S().GetCurrentPlayer() == 0 && Stage() == GOFISH_GS_GO_FISH && AnyFishOnScreen())
                    turn = Turn::Fish;
                else
                    return false;
                return true;
            },
            maxTicks);
        return turn;
    }

    bool AnyFishOnScreen()
    {
        for (int i = 0; i < GOFISH_NUM_FISH; ++i)
            if (D().GetFish(i)->IsOnScreen() && D().GetFish(i)->IsVisible())
                return true;
        return false;
    }

    // A point of the feature that nothing in front of it covers, in window coordinates.
    static void PressFeature(vekFeature* feature, bool right, i32 dx = 4, i32 dy = 6)
    {
        i32 x, y;
        WindowPoint(feature, dx, dy, &x, &y);
        Click(x, y, right);
    }

    // South's question by the table: the player by a click on its character (or on one of its
    // cards), the card of South's own hand; in either order.
    void AskByClicks(int seat, int index, bool cardFirst, bool byCard)
    {
        auto player = [&] {
            if (byCard)
                PressFeature(D().GetPlayer(seat)->GetCard(0), true, 2, 2);
            else
                PressFeature(D().GetPlayer(seat)->GetChooser(), false, 50, 30);
        };
        auto card = [&] { PressFeature(D().GetPlayer(0)->GetCard(index), !cardFirst, 10, 10); };
        if (cardFirst) {
            card();
            player();
        } else {
            player();
            card();
        }
    }

    // A fish on screen, in its middle.
    bool ClickAFish(bool right = false)
    {
        for (int i = 0; i < GOFISH_NUM_FISH; ++i) {
            GoFishFish* fish = D().GetFish(i);
            if (fish->IsOnScreen() && fish->IsVisible() && fish->GetX() > 10 && fish->GetX() < 560) {
                i32 x, y;
                WindowPoint(fish, -1, -1, &x, &y);
                Click(x, y, right);
                return true;
            }
        }
        return false;
    }

    // The next frame, kept as <build>/review/<name>.png.
    bool Screenshot(const std::string& name)
    {
        m_shell->pMainPlane->InvalidateAll();
        Tick();
        return WriteFrame(name);
    }

    static long CountSounds(i32 number) { return std::count(tableSounds.begin(), tableSounds.end(), number); }
};
