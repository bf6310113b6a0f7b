#pragma once
// Cribbage in the real shell, headless: the room entered from the games menu, South played by
// scripted presses, drags and buttons, North by the program's computer character.
#include "games/cribbage/CribDisplay.h"
#include "games/cribbage/CribGame.h"
#include "games/cribbage/CribResources.h"
#include "games/cribbage/CribRoom.h"
#include "games/cribbage/CribSettings.h"
#include "shell/GameSettings.h"
#include "support/TableHarness.h"
#include "veklib/vekButton.h"

#include <functional>
#include <string>
#include <vector>

// Every peg that sets off, with its points ("S+12", "N+4"), while a timeline is given.
class CribPegLog : public CribGameLog {
public:
    void OnPegMove(i32 player, i32 points) override
    {
        if (timeline)
            timeline->push_back((player == 0 ? "S+" : "N+") + std::to_string(points));
    }
    std::vector<std::string>* timeline = nullptr;
};

class CribRoomTable : public TableHarness {
protected:
    explicit CribRoomTable(const std::string& settings = "SkipMovie=1\n", i32 seed = 12345)
        : TableHarness(settings, seed)
    {
    }
    // No table of these tests meets an assertion.
    void TearDown() override { EXPECT_TRUE(recordedAsserts.empty()) << testing::PrintToString(recordedAsserts); }

    // The logged-in player at that play speed (with a second human in the top seat when asked),
    // then the room from the games menu's entry.
    void Enter(i32 speed = 3, bool twoHumans = false)
    {
        StartShell();
        if (twoHumans)
            LogIn("Bob", "user1.log", 1);
        GameSettings* settings = m_shell->GetLoggedInPlayer()->GetGameSettings();
        settings->playDelay = static_cast<i8>(speed);
        settings->showGettingStarted[CRIB_GAME_ID] = 0;
        Tick();
        ASSERT_TRUE(shell->GetRoomInterface(CRIB_GAME_ID)->DoMenuCommand(CRIB_TEXT_TITLE, 100011));
        ASSERT_TRUE(RunUntil([] { return cribRoom != nullptr && cribGame != nullptr; }, 200));
        Ticks(2);
    }

    u8* Block() { return m_shell->GetPlayer(0)->GetGameBlock(CRIB_GAME_ID); }
    static bool Idle() { return !cribRoom->IsScriptBusy() && cribRoom->GetScript()->GetWakeTick() == 0; }
    // South's move is awaited: the crib choice or its pegging turn, nothing running.
    static bool SouthToMove() { return ToMove(0); }
    // The same for either player (two humans at one screen).
    static bool ToMove(i32 player)
    {
        return Idle() && !shell->GetDialog() && (cribGame->IsInputOpen() || cribGame->IsGoEnabled()) &&
               cribGame->GetTurnIndex() == player &&
               (cribGame->GetRunningState() == kCribHumanToCrib || cribGame->GetRunningState() == kCribPegTurn);
    }
    // Runs to South's crib choice, answering the breakdowns on the way.
    bool RunToSouthCrib()
    {
        return RunUntil(
            [] {
                if (vekButton* ok = cribDisplay->GetHandScorePanel().ok)
                    Click(ok);
                return SouthToMove() && cribGame->GetRunningState() == kCribHumanToCrib;
            },
            20000);
    }
    // Runs until the condition holds (checked before each tick), answering the breakdowns and
    // playing South's plain moves on the way.
    bool PlayUntil(const std::function<bool()>& done, i32 limit)
    {
        return RunUntil(
            [&] {
                if (done())
                    return true;
                if (vekButton* ok = cribDisplay->GetHandScorePanel().ok)
                    Click(ok);
                else if (SouthToMove())
                    PlainSouthMove();
                return false;
            },
            limit);
    }
    static CribCardDisplay* Shown(const CribCard* card) { return cribDisplay->GetCard(card); }
    // South's plain move: cards 4 and 5 to the crib by right click and Enter; in the pegging the
    // first card that fits by right click, else Go.
    void PlainSouthMove() { PlainMove(0, 4); }
    // The player's plain move, laying away its cards `firstAway` and the next.
    void PlainMove(i32 player, i32 firstAway)
    {
        if (cribGame->GetRunningState() == kCribHumanToCrib) {
            CribHand& hand = cribGame->Player(player).Hand();
            RightClickShownCard(Shown(hand.At(firstAway)));
            RightClickShownCard(Shown(hand.At(firstAway + 1)));
            Tick();
            Key(13);
        } else if (CribCard* card = FittingCard(player)) {
            RightClickShownCard(Shown(card));
        } else {
            Click(cribDisplay->GetGoButton());
        }
        Tick();
    }
    // The player's first card that fits the count, none when none does.
    static CribCard* FittingCard(i32 player = 0)
    {
        CribHand& hand = cribGame->Player(player).Hand();
        for (i32 i = 0; i < hand.Size(); ++i)
            if (cribGame->IsCardClickable(*hand.At(i)) && cribGame->Trick().CanPlay(*hand.At(i)))
                return hand.At(i);
        return nullptr;
    }
};
