#pragma once
// War in the real shell, headless: the room entered from the games menu, the human seats played
// by scripted clicks on their stocks, the space bar or the War menu's item, the computer seat by
// the program itself.
#include "card/CardCodes.h"
#include "games/war/WarAI.h"
#include "games/war/WarDisplay.h"
#include "games/war/WarGame.h"
#include "games/war/WarResources.h"
#include "games/war/WarRoom.h"
#include "games/war/WarScripts.h"
#include "games/war/WarSettings.h"
#include "games/war/WarState.h"
#include "shell/Character.h"
#include "shell/GameSettings.h"
#include "shell/Plaque.h"
#include "support/TableHarness.h"

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

class WarRoomTable : public TableHarness {
protected:
    explicit WarRoomTable(const std::string& settings = "SkipMovie=1\n", i32 seed = 12345)
        : TableHarness(settings, seed)
    {
    }

    // How a human seat plays its card.
    enum class Play { Click, RightClick, Space, Menu };

    // The logged-in player at that play speed and wars to win, (with a second human in seat 1),
    // then the room from the games menu's entry.
    void Enter(i32 speed = 3, i32 warsToWin = 3, bool secondHuman = false)
    {
        StartShell();
        GameSettings* settings = m_shell->GetLoggedInPlayer()->GetGameSettings();
        settings->playDelay = static_cast<i8>(speed);
        settings->showGettingStarted[WAR_GAME_ID] = 0;
        if (secondHuman) {
            Player& second = LogIn("Bea", "user1.log", 1);
            second.GetGameSettings()->showGettingStarted[WAR_GAME_ID] = 0;
        }
        Tick();
        ASSERT_TRUE(shell->GetRoomInterface(WAR_GAME_ID)->DoMenuCommand(WAR_TEXT_TITLE, 100011));
        ASSERT_TRUE(RunUntil([] { return warRoom != nullptr && warState != nullptr; }, 200));
        SetWarSetting(Block(), WAR_WARS_TO_WIN, warsToWin);
        Ticks(2);
    }

    u8* Block(int seat = 0) { return m_shell->GetPlayer(seat)->GetGameBlock(WAR_GAME_ID); }
    static WarRecord& Record() { return warState->Record(); }
    static bool ScriptBusy() { return warRoom->IsScriptBusy(); }
    static bool Idle() { return !ScriptBusy() && warRoom->GetScript()->GetWakeTick() == 0; }
    // A human seat may play: its turn, no animation or pending step, no dialog.
    static bool HumanToPlay()
    {
        return !warState->IsGameOver() && shell->IsPlayerHuman(warState->GetSeatToPlay()) && Idle() &&
               !shell->GetDialog();
    }
    static WarStockDisplay* Stock(int seat) { return warDisplay->players[seat]->stock; }

    // The seat to play plays its card in the given way.
    void PlayCard(Play how)
    {
        const int seat = warState->GetSeatToPlay();
        switch (how) {
        case Play::Click: Click(Stock(seat)->GetTopCard()); break;
        case Play::RightClick: {
            i32 x, y;
            WindowPoint(Stock(seat)->GetTopCard(), -1, -1, &x, &y);
            Click(x, y, true);
            break;
        }
        case Play::Space: Key(WAR_KEY_SPACE); break;
        case Play::Menu: warRoom->DoMenuCommand(WAR_MENU_PLAY_A_CARD, WAR_MENU); break;
        }
    }

    // Plays on, the human seats in turn by click, space bar and menu item, until the condition
    // holds; false after the tick limit.
    bool PlayUntil(const std::function<bool()>& done, i32 limit)
    {
        static constexpr Play kWays[] = {Play::Click, Play::Space, Play::Menu, Play::RightClick};
        for (i32 i = 0; i < limit; ++i) {
            if (done())
                return true;
            if (HumanToPlay())
                PlayCard(kWays[m_plays++ % 4]);
            Tick();
        }
        return done();
    }

    // Plays on with the human seat's cards played by clicks on its stock alone, as a player with
    // the mouse plays them (a war's cards too), until the condition holds; false after the limit.
    bool PlayUntilByClicks(const std::function<bool()>& done, i32 limit)
    {
        for (i32 i = 0; i < limit; ++i) {
            if (done())
                return true;
            if (HumanToPlay())
                PlayCard(Play::Click);
            Tick();
        }
        return done();
    }

    // The states the running play script passes through, until it ends.
    std::vector<i32> FollowPlayScript(i32 limit = 5000)
    {
        std::vector<i32> states;
        for (i32 i = 0; i < limit && ScriptBusy(); ++i) {
            const i32 state = warRoom->GetScript()->GetSubScript()->GetState();
            // -1: the script has not run its first state yet.
            if (state >= 0 && (states.empty() || states.back() != state))
                states.push_back(state);
            Tick();
        }
        states.push_back(WAR_PLAY_END);
        return states;
    }

    int m_plays = 0;
};
