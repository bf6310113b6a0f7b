#pragma once
// The poker table in the real card shell, headless: a test room entered with the chosen number
// of players, and a host that draws the table from the game as it changes and lets the seats'
// characters speak as the room does.
#include "games/poker/PokerTestSupport.h"
#include "card/CardRoom.h"
#include "card/RoomFlow.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerHeadless.h"
#include "games/poker/table/PokerSettings.h"
#include "games/poker/table/PokerTableDisplay.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "support/TableHarness.h"
#include "veklib/vekView.h"

class PokerTestRoom : public CardRoom {};

// The headless answers, with the table drawn from the game as it changes.
class PokerScreenHost : public PokerHeadlessHost {
public:
    void RefreshSeat(int seat) override
    {
        if (display)
            display->RefreshSeat(seat);
    }
    void RefreshPot() override
    {
        if (display)
            display->RefreshPot();
    }
    void ShowDealerMarker(int seat) override
    {
        PokerHeadlessHost::ShowDealerMarker(seat);
        if (cardRoom)
            cardRoom->ShowSeatMarker(seat);
    }
    void GetPictureSize(i32 view, i32* width, i32* height) override
    {
        vekView probe;
        probe.SetView(view);
        probe.InitAt(0, 0, 0, 0);
        *width = view ? probe.GetWidth() : 0;
        *height = view ? probe.GetHeight() : 0;
    }
    // The shell's speech, as the room has its characters speak.
    void SpeakTalk(const SpeechRequest& request, vekScript* caller) override
    {
        spoken.push_back(request);
        SpeakScriptRemark(caller, request, 0);
    }
    PokerTableDisplay* display = nullptr;
};

class PokerScreenTest : public TableHarness {
protected:
    PokerScreenTest() : m_interface(ProvisionalGame{"poker", 2, 8, {2, 8, 1, 1, 1, 7}, 16, nullptr}, POKER_TEXT_BASE)
    {
        m_interface.makeRoom = [] { return new PokerTestRoom; };
    }
    void Enter(int players = 8)
    {
        StartShell();
        GameSettings* settings = m_shell->GetLoggedInPlayer()->GetGameSettings();
        settings->showGettingStarted[POKER_GAME_ID] = 0;
        settings->speechOn = 0;
        settings->playerCount[POKER_GAME_ID] = static_cast<i8>(players);
        m_shell->replaced[POKER_GAME_ID] = &m_interface;
        // The block as this interface sizes it, as the player's file holds it once Poker is built.
        m_shell->GetLoggedInPlayer()->SetDefaultGameSettings(POKER_GAME_ID);
        EnterRoom(POKER_GAME_ID);
        ASSERT_NE(cardRoom, nullptr);
    }
    TestRoomInterface m_interface;
};
