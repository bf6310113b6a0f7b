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
#include "veklib/vekSound.h"

#include <algorithm>
#include <functional>
#include <sstream>
#include <vector>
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
        for (i32 i = 0; i <= maxTicks; ++i) {
            if (watch)
                watch();
            if (D().GetStandings()->IsOpen())
                return Turn::Standings;
            if (IsIdle() && Stage() == GOFISH_GS_WAITING_FOR_GO_FISH)
                return Turn::Bottle;
            if (IsIdle() && S().GetCurrentPlayer() == 0 && Stage() == GOFISH_GS_ASKING_FOR_CARDS)
                return Turn::Ask;
            if (IsIdle() && S().GetCurrentPlayer() == 0 && Stage() == GOFISH_GS_GO_FISH && AnyFishOnScreen())
                return Turn::Fish;
            Step();
        }
        return Turn::Timeout;
    }
    // One tick of the program; with fastForward every wait is cut short: the clock jumps past the
    // shell's catch-up, so each frame runs whatever is due next (a card still moves a step a frame).
    void Step()
    {
        if (fastForward) {
            SetTick(Now() + 61);
            m_shell->Doit();
        } else {
            TableHarness::Tick();
        }
    }
    bool fastForward = false;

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

    // A fish on screen clear of the characters, the hands and the boards, clicked in its middle;
    // false when none swims there within the ticks.
    bool ClickAFish(bool right = false, i32 waitTicks = 300)
    {
        for (i32 t = 0; t <= waitTicks; ++t) {
            for (int i = 0; i < GOFISH_NUM_FISH - 1; ++i) {
                GoFishFish* fish = D().GetFish(i);
                i32 x, y;
                WindowPoint(fish, -1, -1, &x, &y);
                if (fish->IsOnScreen() && fish->IsVisible() && x > 150 && x < 480) {
                    Click(x, y, right);
                    return true;
                }
            }
            TableHarness::Tick();
        }
        return false;
    }

    // Plays on until the condition holds: South's questions (a character or its card, then a card
    // of South's own), fish and answers through the table, the standings answered with their OK
    // once shown a while.
    bool PlayUntil(const std::function<bool()>& done, i32 limit)
    {
        i32 shown = 0, asks = 0;
        for (i32 i = 0; i < limit; ++i) {
            if (done())
                return true;
            if (watch)
                watch();
            shown = D().GetStandings()->IsOpen() ? shown + 1 : 0;
            if (shown > 20) {
                Click(D().GetStandings()->GetOkButton());
                shown = 0;
            } else if (shown == 0 && IsIdle() && Stage() == GOFISH_GS_WAITING_FOR_GO_FISH) {
                PressFeature(D().GetPlayer(0)->GetBottle(), false, -1, -1);
            } else if (shown == 0 && IsIdle() && S().GetCurrentPlayer() == 0 && Stage() == GOFISH_GS_ASKING_FOR_CARDS &&
                       S().GetPlayerHandSize(0) > 0) {
                int seat = 1 + asks % 3;
                for (int k = 0; k < 3 && S().GetPlayerHandSize(seat) == 0; ++k)
                    seat = seat % 3 + 1;
                AskByClicks(seat, asks % S().GetPlayerHandSize(0), asks % 2 == 1, asks % 4 >= 2);
                ++asks;
            } else if (shown == 0 && IsIdle() && S().GetCurrentPlayer() == 0 && Stage() == GOFISH_GS_GO_FISH) {
                ClickAFish(false, 0);
            }
            Step();
        }
        return done();
    }

    // The next frame, kept as <build>/review/<name>.png.
    bool Screenshot(const std::string& name)
    {
        m_shell->pMainPlane->InvalidateAll();
        Tick();
        return WriteFrame(name);
    }

    // A table of the test's making, at a moment the flow waits for nothing: the hands by seat
    // ("-" none), the cards left in the stock, the books, the seat to move and its stage. The
    // flow goes on from it at once unless told not to.
    void SetTable(int seat, i32 stage, const std::string hands[4], const std::string& stock, const int books[4],
                  bool resume = true)
    {
        GoFishSaveBlock& r = S().Record();
        for (int p = 0; p < GOFISH_NUM_PLAYERS; ++p) {
            std::fill(std::begin(r.seats[p].hand), std::end(r.seats[p].hand), EMPTY_CARD);
            int i = 0;
            for (CardCode c : CardList(hands[p] == "-" ? "" : hands[p]))
                r.seats[p].hand[i++] = c;
            r.seats[p].books = static_cast<i8>(books[p]);
        }
        const std::vector<CardCode> left = CardList(stock);
        std::fill(std::begin(r.stock), std::end(r.stock), EMPTY_CARD);
        r.stockPosition = static_cast<u8>(GOFISH_STOCK_SIZE - left.size());
        for (size_t i = 0; i < left.size(); ++i)
            r.stock[r.stockPosition + i] = left[i];
        r.currentPlayer = static_cast<i8>(seat);
        r.turnNumber = 20;
        r.stage = stage;
        r.previousStage = GOFISH_GS_CHECKING_FOR_BOOKS;
        r.untouched = 0;
        r.lucky = 0;
        r.chosenPlayer = -1;
        r.chosenCardIndex = -1;
        const char* fault = CheckGoFishRecord(r);
        EXPECT_EQ(fault, nullptr) << fault;
        D().Refresh();
        if (resume)
            goFishRoom->ContinueAfter(0);
    }
    static std::vector<CardCode> CardList(const std::string& text)
    {
        std::vector<CardCode> cards;
        std::istringstream words(text);
        std::string word;
        while (words >> word) {
            int rank = 0, suit = 0;
            ParseCard(word.c_str(), 0, &rank, &suit);
            cards.push_back(MakeCard(rank, suit));
        }
        return cards;
    }

    // The shell's channels play the sound.
    static bool IsSounding(i32 number)
    {
        for (i32 i = 0; i < 10; ++i)
            if (vekSound* sound = shell->GetShellSound(i); sound && sound->GetNumber() == number && !sound->IsDone())
                return true;
        return false;
    }

    static long CountSounds(i32 number) { return std::count(tableSounds.begin(), tableSounds.end(), number); }
};
