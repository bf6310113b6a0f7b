#pragma once
// The Old Maid room on the table harness: a human at South and three computer players, and
// helpers that play South's part by clicking the cards as a player does.
#include "games/oldmaid/OldMaidDeck.h"
#include "games/oldmaid/OldMaidDialogs.h"
#include "games/oldmaid/OldMaidDisplay.h"
#include "games/oldmaid/OldMaidGame.h"
#include "games/oldmaid/OldMaidResources.h"
#include "games/oldmaid/OldMaidRoom.h"
#include "games/oldmaid/OldMaidSettings.h"
#include "games/oldmaid/OldMaidState.h"
#include "shell/GameSettings.h"
#include "support/TableHarness.h"

#include <functional>
#include <string>
#include <vector>

class OldMaidRoomTest : public TableHarness {
protected:
    explicit OldMaidRoomTest(i32 seed = 2026, const std::string& settings = "SkipMovie=1\n")
        : TableHarness(settings, seed)
    {
    }

    // The shell with a human at South (play speed and animations given), still on no room.
    void MakeOldMaidShell(i32 playDelay = 0, bool animations = false)
    {
        StartShell();
        GameSettings* settings = m_shell->GetPlayer(0)->GetGameSettings();
        settings->playDelay = static_cast<i8>(playDelay);
        settings->chattiness = 0;
        settings->speechOn = 0;
        settings->animationsOn = animations ? 1 : 0;
        settings->showGettingStarted[OLDMAID_GAME_ID] = 0;
        m_shell->SaveLoggedInPlayer();
    }

    void EnterOldMaid()
    {
        EnterRoom(OLDMAID_GAME_ID);
        ASSERT_NE(oldMaidRoom, nullptr);
        ASSERT_NE(oldMaidDisplay, nullptr);
    }

    static constexpr i32 kLongWait = 20000;

    OldMaidState& S() { return *oldMaidState; }
    OldMaidRecord& R() { return oldMaidState->Record(); }
    OldMaidGameSettings Settings() { return OldMaidGameSettings::Load(Block()); }
    u8* Block() { return m_shell->GetGameSpecificSettings(OLDMAID_GAME_ID); }
    void SetHints(bool on)
    {
        OldMaidGameSettings s = Settings();
        s.showHints = on ? 1 : 0;
        s.Store(Block());
    }
    OldMaidCardDisplay* Card(i32 seat, i32 index) { return oldMaidDisplay->GetCard(seat, index); }
    bool IsIdle() { return !oldMaidRoom->IsScriptBusy() && !oldMaidRoom->IsFlowPending(); }

    // What the table waits for.
    enum class Wait { Pairs, Draw, Standings, Timeout };
    Wait WaitForHuman(i32 maxTicks = kLongWait)
    {
        Wait wait = Wait::Timeout;
        RunUntil(
            [&] {
                if (oldMaidDisplay->GetStandings()->IsOpen())
                    wait = Wait::Standings;
                else if (!IsIdle() || !S().IsCurrentPlayerHuman() || S().IsDealPending() || S().IsGameOver())
                    return false;
                else
                    wait = S().IsFirstRound() || S().HasDrawn() ? Wait::Pairs : Wait::Draw;
                return true;
            },
            maxTicks);
        return wait;
    }

    // South clicks the two cards of its first pair, the later one first when asked.
    bool ClickPair(bool laterFirst)
    {
        int first = 0, second = 0;
        if (!S().FindPair(first, second))
            return false;
        ClickCard(Card(0, laterFirst ? second : first));
        ClickCard(Card(0, laterFirst ? first : second));
        return true;
    }
    // A click on the corner a fanned hand leaves showing.
    static void ClickCard(OldMaidCardDisplay* card) { Click(card, 5, 5); }

    // Plays South's part until the standings open; false when the table stalls.
    bool PlayGame(const std::function<void(Wait)>& beforeMove = nullptr)
    {
        bool laterFirst = false;
        for (i32 step = 0; step < 400; ++step) {
            const Wait wait = WaitForHuman();
            if (wait == Wait::Standings)
                return true;
            if (wait == Wait::Timeout)
                return false;
            if (beforeMove)
                beforeMove(wait);
            if (wait == Wait::Pairs) {
                if (!ClickPair(laterFirst))
                    return false;
                ++(laterFirst ? pairsLaterFirst : pairsInOrder);
                laterFirst = !laterFirst;
            } else {
                const int neighbour = OldMaidState::GetPreviousSeat(0);
                ClickCard(Card(neighbour, S().GetCardCount(neighbour) - 1));
                ++draws;
            }
        }
        return false;
    }

    // South's moves PlayGame made: pairs clicked in order and the later card first, draws.
    int pairsInOrder = 0, pairsLaterFirst = 0, draws = 0;

    bool Screenshot(const std::string& name)
    {
        m_shell->pMainPlane->InvalidateAll();
        Tick();
        return WriteFrame(name);
    }

    static i32 CountSounds(i32 number)
    {
        i32 n = 0;
        for (i32 s : tableSounds)
            n += s == number;
        return n;
    }
};
