#pragma once
// The Gin room on the table harness: Ann at South against the computer, the options set before
// the room opens, and South's part played through the table as a player would (clicks on the up
// card and the stock, the knock and pass buttons, drags and right clicks on the hand), deciding
// as the computer player would on South's own hand.
#include "games/gin/GinComputer.h"
#include "games/gin/GinDisplay.h"
#include "games/gin/GinGame.h"
#include "games/gin/GinRoom.h"
#include "games/gin/GinScoreSheet.h"
#include "shell/GameSettings.h"
#include "support/TableHarness.h"
#include "veklib/vekButton.h"

#include <functional>
#include <string>

class GinRoomTest : public TableHarness {
protected:
    explicit GinRoomTest(const std::string& settings = "SkipMovie=1\n", i32 seed = 606) : TableHarness(settings, seed) {}

    void MakeShell(const GinGameSettings& options = GinGameSettings::Defaults(), const char* human = "Ann")
    {
        StartShell(human);
        Player* ann = m_shell->GetLoggedInPlayer();
        GameSettings* settings = ann->GetGameSettings();
        settings->playDelay = 0;
        settings->chattiness = 0;
        settings->speechOn = 0;
        settings->animationsOn = 0;
        settings->showGettingStarted[GIN_GAME_ID] = 0;
        if (u8* block = m_shell->GetGameSpecificSettings(GIN_GAME_ID))
            options.Store(block);
        m_shell->SaveLoggedInPlayer();
    }
    void EnterGin()
    {
        EnterRoom(GIN_GAME_ID);
        ASSERT_NE(ginRoom, nullptr);
        ASSERT_NE(ginDisplay, nullptr);
    }
    GinGameSettings StoredOptions() { return GinGameSettings::Load(m_shell->GetGameSpecificSettings(GIN_GAME_ID)); }

    bool RunUntil(const std::function<bool()>& done, i32 limit = 30000) { return TableHarness::RunUntil(done, limit); }

    static GinTable& T() { return *ginTable; }
    static bool Idle() { return !ginRoom->IsScriptBusy() && !ginRoom->IsFlowPending() && !shell->GetDialog(); }
    static bool SheetOpen() { return ginDisplay->ScoreSheet()->IsOpen(); }
    static bool SouthToMove()
    {
        if (!Idle() || T().CurrentSeat() != 0)
            return false;
        const i32 phase = T().Phase();
        if (phase == GIN_PHASE_FIRST_MOVE || phase == GIN_PHASE_DRAW)
            return T().humanToMove;
        return (phase == GIN_PHASE_FIRST_DISCARD || phase == GIN_PHASE_DISCARD) && T().Player(0).hand.Size() == 11;
    }
    static void ClickStock() { Click(ginDisplay->Stock()->GetTopCard(), 10, 10); }

    struct Moves {
        int upCardClicks = 0, passes = 0, stockClicks = 0, drops = 0, rightClicks = 0, knocks = 0;
    };

    // South's move as the computer player would choose it on South's hand; the discards go by
    // right click and by drag in turn.
    void SouthMoves(Moves& moves)
    {
        GinTable& t = T();
        GinHand& hand = t.Player(0).hand;
        const i32 phase = t.Phase();
        if (phase == GIN_PHASE_FIRST_MOVE || phase == GIN_PHASE_DRAW) {
            if (GinComputer(t, hand).WantsUpCard(t.KnockLimit()) && ginGame->CanTakeUpCard()) {
                Click(ginDisplay->View(t.UpCard()));
                ++moves.upCardClicks;
            } else if (phase == GIN_PHASE_FIRST_MOVE) {
                Click(ginDisplay->PassButton());
                ++moves.passes;
            } else {
                ClickStock();
                ++moves.stockClicks;
            }
            return;
        }
        const GinDiscardChoice choice = GinComputer(t, hand).PickDiscard();
        if (choice.knock) {
            Click(ginDisplay->KnockButton());
            ++moves.knocks;
        }
        GinCardView* view = ginDisplay->View(choice.card);
        if ((moves.drops + moves.rightClicks) % 2 == 0) {
            RightClickShownCard(view);
            ++moves.rightClicks;
        } else {
            DropShownCard(view, GinDisplay::PILE_X, GinDisplay::PILE_Y);
            ++moves.drops;
        }
    }

    // Plays on until the condition holds: South's turns through the table, the score sheet
    // answered with its OK once shown a while.
    bool PlayUntil(const std::function<bool()>& done, i32 limit)
    {
        return PlayMovesUntil(
            done, limit, [] { return SheetOpen() ? ginDisplay->ScoreSheet()->GetOkButton() : nullptr; }, SouthToMove,
            [this] { SouthMoves(m_played); });
    }
    Moves m_played;
};
