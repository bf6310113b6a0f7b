#pragma once
// The Bridge room on the table harness: a human at South and three computer players, with
// helpers that call through the bid box and play through the table's cards.
#include "games/bridge/table/BridgeRoom.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "support/TableHarness.h"
#include "veklib/vekButton.h"

#include <functional>
#include <string>

class BridgeRoomTest : public TableHarness {
protected:
    explicit BridgeRoomTest(const std::string& settings = "SkipMovie=1\n", i32 seed = 2026)
        : TableHarness(settings, seed)
    {
    }

    // No assertion anywhere on the way.
    void TearDown() override
    {
        for (const std::string& text : recordedAsserts)
            ADD_FAILURE() << "assertion: " << text;
        TableHarness::TearDown();
    }

    void MakeShell(i32 playDelay = 0, i32 scoring = 0, i16 whoPlays = 0, bool claim = false)
    {
        StartShell("Ann");
        Player* ann = m_shell->GetLoggedInPlayer();
        GameSettings* settings = ann->GetGameSettings();
        settings->playDelay = static_cast<i8>(playDelay);
        settings->chattiness = 0;
        settings->speechOn = 0;
        settings->animationsOn = 0;
        settings->showGettingStarted[BRIDGE_GAME_ID] = 0;
        BridgeGameSettings bgs = BridgeGameSettings::Read(ann->GetGameBlock(BRIDGE_GAME_ID));
        bgs.m_nScoring = scoring;
        bgs.m_shWhoPlays = whoPlays;
        bgs.m_bAutoClaim = claim ? 1 : 0;
        bgs.Write(ann->GetGameBlock(BRIDGE_GAME_ID));
        m_shell->SaveLoggedInPlayer();
    }

    void EnterBridge()
    {
        EnterRoom(BRIDGE_GAME_ID);
        ASSERT_NE(bridgeRoom, nullptr);
        ASSERT_NE(bridgeGame, nullptr);
        ASSERT_NE(bridgeDisplay, nullptr);
    }

    BridgeRoomHost& Host() { return bridgeRoom->Host(); }
    BridgeCallDialog* Box(bool right = false) { return Host().GetBidBox(right, false); }
    BridgeRubberScoreDialog* Sheet() { return Host().GetScoreSheet(false, false); }
    BridgeStateEngine& Engine() { return bridgeGame->bse; }

    enum class Turn { Call, CallRight, Card, Sheet, Timeout };
    Turn WaitForHuman(i32 limit = 20000)
    {
        Turn turn = Turn::Timeout;
        RunUntil(
            [&] {
                if (Sheet() && Sheet()->IsOpen())
                    turn = Turn::Sheet;
                else if (Box(false) && Box(false)->IsOpen())
                    turn = Turn::Call;
                else if (Box(true) && Box(true)->IsOpen())
                    turn = Turn::CallRight;
                else if (bridgeGame->IsHumanCardAwaited() && !bridgeRoom->IsFlowPending())
                    turn = Turn::Card;
                else
                    return false;
                return true;
            },
            limit);
        return turn;
    }

    // The first legal card of the seat to play, as it lies in its hand on the table.
    BridgeCardActor* FirstLegalCard()
    {
        const i16 player = bridgeGame->m_pCurrentPlayer->m_shIndex;
        for (BridgeCardActor* card : bridgeDisplay->GetHandList(player).m_cards)
            if (bridgeGame->IsCardLegal(card->GetBridgeCard()))
                return card;
        return nullptr;
    }

    void ClickCall(bool right, i32 callIndex) { Click(Box(right)->GetButton(callIndex)); }

    // Plays on until done holds, South's part given through his own input: each call a click on
    // its button in the bid box (the call the chooser names when the auction allows it, else
    // Pass), each card of his hand, and of dummy's when his side declares, a right click or (every
    // other one) a drag to the middle of the table, the score sheet closed with its OK.
    bool PlayUntil(const std::function<bool()>& done, i32 limit, const std::function<i32()>& call = {},
                   bool closeSheet = true)
    {
        i32 cards = 0;
        for (i32 i = 0; i < limit; ++i) {
            if (done())
                return true;
            const bool right = !(Box(false) && Box(false)->IsOpen()) && Box(true) && Box(true)->IsOpen();
            if (Sheet() && Sheet()->IsOpen()) {
                if (closeSheet)
                    Click(Sheet()->GetOkay());
            } else if ((Box(false) && Box(false)->IsOpen()) || right) {
                const i32 wanted = call ? call() : 0;
                BridgeCall bc;
                BridgeCallFromIndex(wanted, bc);
                ClickCall(right, Engine().GetCurrentAuction().IsCallLegal(bc) ? wanted : 0);
            } else if (bridgeGame->IsHumanCardAwaited() && !bridgeRoom->IsFlowPending()) {
                if (BridgeCardActor* card = FirstLegalCard()) {
                    if (cards++ % 2 == 0)
                        RightClickShownCard(card);
                    else
                        DropShownCard(card, 280, 190);
                }
            }
            Tick();
        }
        return done();
    }
};
