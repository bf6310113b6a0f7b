#pragma once
// The poker room on the table harness, entered as the games menu enters it: Ann in seat 0 and
// computer players in the other seats, with helpers that give the human's answers through the
// room's ante and the flow's answer operations.
#include "games/poker/table/PokerBetDialog.h"
#include "games/poker/table/PokerDialogs.h"
#include "games/poker/table/PokerHandDialogs.h"
#include "games/poker/table/PokerFlow.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerRoom.h"
#include "games/poker/table/PokerRoomInterface.h"
#include "games/poker/table/PokerSettings.h"
#include "games/poker/table/PokerTableDisplay.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "support/MissingTextCheck.h"
#include "support/TableHarness.h"

#include <functional>
#include <string>
#include <vector>

// Every poker test fails on a text its table asks for and strings.txt lacks.
inline const bool kPokerTextsChecked = missing_text_check::Install();

class PokerRoomTest : public TableHarness {
protected:
    explicit PokerRoomTest(i32 seed = 2027, const std::string& settings = "SkipMovie=1\n") : TableHarness(settings, seed) {}

    // The shell with Ann in seat 0 (play speed, player count and game length given), then the
    // room from the games menu.
    void Enter(int players = 8, i32 playDelay = 0, int length = 0, bool gettingStarted = false)
    {
        StartShell();
        GameSettings* settings = m_shell->GetLoggedInPlayer()->GetGameSettings();
        settings->playDelay = static_cast<i8>(playDelay);
        settings->chattiness = 0;
        settings->speechOn = 0;
        settings->showGettingStarted[POKER_GAME_ID] = gettingStarted ? 1 : 0;
        settings->playerCount[POKER_GAME_ID] = static_cast<i8>(players);
        m_shell->SaveLoggedInPlayer();
        SetPokerGameLength(length);
        Tick();
        ASSERT_TRUE(m_shell->GetRoomInterface(POKER_GAME_ID)->DoMenuCommand(POKER_TEXT_BASE, 100011));
        Tick();
        ASSERT_NE(pokerRoom, nullptr);
        Tick();
        recordedAsserts.clear();
        SetAssertObserver([](const char* expression, const char* source, int line) {
            recordedAsserts.push_back(std::string(expression) + " " + source + ":" + std::to_string(line));
        });
    }

    static PokerGame& G() { return *pokerRoom->GetGame(); }
    static PokerFlow& F() { return *pokerRoom->GetFlow(); }
    static bool AnteWaiting() { return bAntePending && pokerRoom->IsAnteShown(); }

    // The human's answer to the question the flow puts, through its dialog's buttons: call or
    // check, the smallest bet (Cancel when the chips cannot make it), keep every card.
    static void Answer()
    {
        const PokerQuestion q = F().Question();
        switch (q.kind) {
        case POKER_DIALOG_MAKEPLAY: pokerRoom->GetMakePlayDialog()->callCheckButton->Click(); break;
        case POKER_DIALOG_BET: {
            BetDialog* bet = pokerRoom->GetBetDialog();
            bet->chipButtons[0]->Click();
            if (bet->GetBet() >= q.minimum)
                bet->okButton->Click();
            else
                bet->cancelButton->Click();
            break;
        }
        case POKER_DIALOG_DISCARD: pokerRoom->GetDiscardDialog()->okButton->Click(); break;
        default: break;
        }
    }

    // Ticks, answering, until the next ante waits (true) or the limit runs out.
    bool PlayToAnte(i32 limit = 20000)
    {
        for (i32 i = 0; i < limit; ++i) {
            if (AnteWaiting() && !pokerRoom->IsScriptBusy())
                return true;
            if (GameOverOpen())
                return false;
            if (F().IsWaitingOnHuman())
                Answer();
            Tick();
        }
        return false;
    }

    // The human's hands played with the mouse as a player plays them: the ante box's Ante, then
    // each question through its dialog's buttons: with a pair or better a raise (or an open)
    // where one is allowed, the amount built with the smallest chip; else a call or a check, or
    // with m_folds a fold whenever there is a bet to call; for the draw the cards that pair with
    // none of the others clicked (three at most) and the draw button pressed. Until the
    // condition holds; false after the limit.
    bool PlayByMouse(const std::function<bool()>& done, i32 limit)
    {
        for (i32 i = 0; i < limit; ++i) {
            if (done())
                return true;
            if (AnteWaiting() && !pokerRoom->IsScriptBusy())
                Click(pokerRoom->GetAnteDialog()->anteButton);
            else if (F().IsWaitingOnHuman())
                AnswerByMouse();
            Tick();
        }
        return done();
    }
    void AnswerByMouse()
    {
        switch (F().Question().kind) {
        case POKER_DIALOG_MAKEPLAY: {
            MakePlayDialog& d = *pokerRoom->GetMakePlayDialog();
            if (!d.IsOpen())
                return;
            if (m_folds && d.bToCallLayout)
                Click(d.foldButton);
            else if (!m_folds && d.raiseOpenButton->IsEnabled() && HumanHasAPair())
                Click(d.raiseOpenButton);
            else
                Click(d.callCheckButton);
            break;
        }
        case POKER_DIALOG_BET: {
            BetDialog& bet = *pokerRoom->GetBetDialog();
            if (!bet.IsOpen())
                return;
            Click(bet.chipButtons[0]);
            if (m_beforeBet)
                m_beforeBet();
            Click(bet.GetBet() >= bet.GetMinimum() ? static_cast<vekFeature*>(bet.okButton) : bet.cancelButton);
            break;
        }
        case POKER_DIALOG_DISCARD: {
            DiscardDialog& d = *pokerRoom->GetDiscardDialog();
            if (!d.IsOpen())
                return;
            // Button i shows the card at hand position 4 - i.
            int marked = 0;
            for (int i = 0; i < 5 && marked < 3; ++i)
                if (Pairs(4 - i) == 0) {
                    Click(d.cardButtons[i]);
                    ++marked;
                }
            if (m_beforeDraw)
                m_beforeDraw();
            Click(d.okButton);
            break;
        }
        default: break;
        }
    }
    // How many other cards of the human's hand share the rank of the card at that position.
    static int Pairs(int position)
    {
        const auto& hand = G().GetPlayer(0)->GetHand();
        if (position >= static_cast<int>(hand.size()))
            return 0;
        int n = 0;
        for (size_t other = 0; other < hand.size(); ++other)
            n += static_cast<int>(other) != position &&
                 PokerGame::GetCardRankNumber(*hand[other]) == PokerGame::GetCardRankNumber(*hand[static_cast<size_t>(position)]);
        return n;
    }
    static bool HumanHasAPair()
    {
        for (int position = 0; position < 5; ++position)
            if (Pairs(position) > 0)
                return true;
        return false;
    }
    bool m_folds = false;
    // Called with the bet box's amount built, and with the draw box's cards marked, before they are answered.
    std::function<void()> m_beforeBet, m_beforeDraw;

    static bool GameOverOpen()
    {
        PokerGameOverDialog* over = pokerRoom->GetTableDialogs() ? pokerRoom->GetTableDialogs()->GetGameOver() : nullptr;
        return over && over->IsOpen();
    }

    static std::vector<u8> Saved()
    {
        std::vector<u8> block(POKER_SAVED_STATE_SIZE);
        pokerRoom->SaveGame(block.data());
        return block;
    }
};
