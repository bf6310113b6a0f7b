#pragma once
// The Pinochle room in the real card shell, headless: entered through a stand-in games-list row
// that makes the room, Ann at South with computer characters around her, and South's dialogs
// answered through their buttons.
#include "games/pinochle/PinochleBidDialog.h"
#include "games/pinochle/PinochleCardActor.h"
#include "games/pinochle/PinochleDisplay.h"
#include "games/pinochle/PinochleStandings.h"
#include "games/pinochle/PinochleTrumpDialog.h"
#include "games/pinochle/PinochleRoom.h"
#include "games/pinochle/PinochleSettings.h"
#include "shell/GameSettings.h"
#include "support/TableHarness.h"
#include "veklib/vekSpinBox.h"

#include <functional>
#include <memory>

class PinochleRoomTable : public TableHarness {
protected:
    // The room of the variant at that play speed.
    void Enter(int variant, i32 speed = 0, bool speech = true)
    {
        StartShell();
        m_game = std::make_unique<TestRoomInterface>(ProvisionalGame{"pnchl", 4, 4, {4, 4, 1, 1, 3, 3},
                                                                     PINOCHLE_SETTINGS_SIZE, InitPinochleSettings});
        m_game->makeRoom = [] { return new PinochleRoom; };
        m_shell->replaced[PINOCHLE_GAME_ID] = m_game.get();
        GameSettings* settings = m_shell->GetLoggedInPlayer()->GetGameSettings();
        settings->playDelay = static_cast<i8>(speed);
        settings->speechOn = speech ? 1 : 0;
        settings->showGettingStarted[PINOCHLE_GAME_ID] = 0;
        u8* block = m_shell->GetLoggedInPlayer()->GetGameBlock(PINOCHLE_GAME_ID);
        InitPinochleSettings(block);
        SetPinochleSetting(block, PIN_GAME_TYPE, variant);
        m_shell->SaveLoggedInPlayer();
        for (i32 seat = 1; seat < 4; ++seat) {
            m_shell->GetPlayer(seat)->Reset(seat, SEAT_KIND_EMPTY);
            m_shell->GetPlayer(seat)->CreateCharacter(seat + 2, nullptr, true);
        }
        EnterRoom(PINOCHLE_GAME_ID);
        ASSERT_NE(pinochleRoom, nullptr);
        ASSERT_NE(pinochleGame, nullptr);
    }

    // The room from the program's own list of games, Ann at South with the variant's options,
    // at play speed 0 with speech off.
    void EnterProgramTable(int variant)
    {
        StartShell();
        GameSettings* settings = m_shell->GetLoggedInPlayer()->GetGameSettings();
        settings->playDelay = 0;
        settings->speechOn = 0;
        settings->showGettingStarted[PINOCHLE_GAME_ID] = 0;
        u8* block = m_shell->GetLoggedInPlayer()->GetGameBlock(PINOCHLE_GAME_ID);
        InitPinochleSettings(block);
        SetPinochleSetting(block, PIN_GAME_TYPE, variant);
        m_shell->SaveLoggedInPlayer();
        EnterRoom(PINOCHLE_GAME_ID);
        ASSERT_NE(pinochleRoom, nullptr);
        ASSERT_NE(pinochleGame, nullptr);
    }

    static PinochleHumanTable& Human() { return *pinochleDisplay->Human(); }

    // The open standings' OK, as South presses it; false when none are open.
    static bool PressStandingsOk()
    {
        PinochleDialogs& dialogs = Human().dialogs;
        TrickStandingsDialog* open = dialogs.standingsDialog;
        if (open == nullptr)
            open = dialogs.fourHandStandingsDialog;
        if (open == nullptr)
            return false;
        open->GetOkButton()->Click();
        return true;
    }

    // Answers South's open question through the dialogs: a pass, spades (a suit of a marriage in
    // double pack), an empty meld, no two-hand meld; closes the meld review once everybody has
    // melded and gives the standings their OK.
    static bool AnswerSouth()
    {
        PinochleRoomHost& host = *pinochleRoom->Host();
        PinochleGame& game = *pinochleGame;
        PinochleHumanTable& human = Human();
        if (game.meldShowMode == 2 && game.AllMelded()) {
            human.meldBox.OkButton().Click();
            return true;
        }
        if (host.StandingsShown())
            return PressStandingsOk();
        if (!host.HasHumanQuestion())
            return false;
        host.QuestionAnswered();
        switch (host.HumanQuestion()) {
        case PinochleAsk::Bid: human.dialogs.bidDialog->PassButton()->Click(); break;
        case PinochleAsk::Trump: {
            int suit = SPADES;
            for (int s = SPADES; s >= CLUBS && game.GetGameType() == PGT_DOUBLEPACK; --s)
                if (game.Player(game.highBidder)->hand.HoldsMarriage(s))
                    suit = s;
            human.dialogs.trumpDialog->SuitButton(suit)->Click();
            break;
        }
        case PinochleAsk::Meld: human.meldBox.AcceptButton().Click(); break;
        case PinochleAsk::TwoHandMeld: human.meldBox.TwoHandButton().Click(); break;
        }
        return true;
    }

    // South is to play a card: the table waits on nothing else.
    static bool SouthToPlay()
    {
        return pinochleGame->awaitingHuman && pinochleGame->CurrentPlayer() == pinochleGame->Player(0) &&
               pinochleGame->MayHumanAct() && pinochleGame->Player(0)->cardPlayed == nullptr &&
               pinochleGame->trickNumber > 0 && pinochleRoom->GetScript()->GetWakeTick() == 0 && !shell->GetDialog();
    }

    // South plays her first legal card (any card while the two-hand stock lasts).
    static void PlaySouthCard()
    {
        PinochleGame& game = *pinochleGame;
        PinochlePlayer& south = *game.Player(0);
        const bool stock = game.GetGameType() == PGT_TWOHANDPINOCHLE && game.trickNumber <= 12;
        for (i32 i = 0; i < south.hand.Size(); ++i) {
            i16 reason = 0;
            if (stock || game.IsLegalPlay(south.hand.CardAt(i), &reason)) {
                game.SendPlay(south.hand.CardAt(i)->GetCardByte(), static_cast<u8>(i));
                return;
            }
        }
    }

    bool RunToSouthCard(i32 limit = 20000)
    {
        return RunUntil(
            [] {
                AnswerSouth();
                return SouthToPlay();
            },
            limit);
    }

    // South's part through his own input until the condition holds: the Bid box's spin box
    // raised to southBid and Bid (Pass once the box asks more, or with southBid 0), trump named
    // with a click on southTrump's button, the meld box's Accept and the melds' OK, each card
    // right-clicked or dragged into the middle in turn, the standings' OK. False after the limit.
    bool PlayUntil(const std::function<bool()>& done, i32 limit)
    {
        for (i32 i = 0; i < limit; ++i) {
            if (done())
                return true;
            ActForSouthByMouse();
            Tick();
        }
        return done();
    }
    i32 southBid = 0;
    int southTrump = SPADES;
    i32 southCardsPlayed = 0;

    // One answer of South's, clicked; false when the table waits for nothing of his.
    bool ActForSouthByMouse()
    {
        PinochleGame& game = *pinochleGame;
        PinochleHumanTable& human = Human();
        if (PinochleBidDialog* bid = human.dialogs.bidDialog; bid && bid->IsOpen()) {
            vekSpinBox& spin = *bid->SpinBox();
            if (southBid < spin.GetValue()) {
                Click(bid->PassButton());
                return true;
            }
            for (i32 n = 0; n < 300 && spin.GetValue() < southBid && spin.GetValue() < spin.GetMax(); ++n)
                Click(spin.GetIncrementArrow());
            Click(bid->BidButton());
            return true;
        }
        if (PinochleTrumpDialog* trump = human.dialogs.trumpDialog) {
            Click(trump->SuitButton(southTrump));
            return true;
        }
        if (game.meldShowMode == 1 && game.GetGameType() != PGT_TWOHANDPINOCHLE && human.meldBox.IsVisible() &&
            human.meldBox.AcceptButton().IsVisible()) {
            Click(&human.meldBox.AcceptButton());
            return true;
        }
        if (game.meldShowMode == 1 && human.meldBox.TwoHandButton().IsVisible()) {
            Click(&human.meldBox.TwoHandButton());
            return true;
        }
        if (game.meldShowMode == 2 && game.AllMelded() && human.meldBox.OkButton().IsVisible() &&
            human.meldBox.OkButton().IsEnabled()) {
            Click(&human.meldBox.OkButton());
            return true;
        }
        PinochleDialogs& dialogs = human.dialogs;
        if (TrickStandingsDialog* open = dialogs.standingsDialog ? static_cast<TrickStandingsDialog*>(dialogs.standingsDialog)
                                                                 : dialogs.fourHandStandingsDialog) {
            if (onStandings)
                onStandings();
            Click(open->GetOkButton());
            return true;
        }
        if (!SouthToPlay())
            return false;
        PinochleHand& hand = game.Player(0)->hand;
        const bool stock = game.GetGameType() == PGT_TWOHANDPINOCHLE && game.trickNumber <= 12;
        for (i32 k = 0; k < hand.Size(); ++k) {
            i16 reason = 0;
            if (!stock && !game.IsLegalPlay(hand.CardAt(k), &reason))
                continue;
            PinochleCardActor* actor = pinochleDisplay->Screen()->ActorOf(hand.CardAt(k));
            if (actor == nullptr)
                return false;
            if (southCardsPlayed++ % 2 == 0)
                RightClickShownCard(actor);
            else
                DropShownCard(actor, 280, 170);
            return true;
        }
        return false;
    }
    // Called as each standings box comes up, before its OK.
    std::function<void()> onStandings;

    std::unique_ptr<TestRoomInterface> m_game;
};
