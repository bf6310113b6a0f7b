#pragma once
// Euchre in the real shell, headless: the room entered as from the games menu, South played by
// scripted clicks on the bid dialogs, the tray and his cards, the computer seats by the program.
#include "card/CardCodes.h"
#include "games/euchre/EuchreAI.h"
#include "games/euchre/EuchreDialogs.h"
#include "games/euchre/EuchreDisplay.h"
#include "games/euchre/EuchreGame.h"
#include "games/euchre/EuchreResources.h"
#include "games/euchre/EuchreRoom.h"
#include "games/euchre/EuchreSettings.h"
#include "shell/GameSettings.h"
#include "support/TableHarness.h"
#include "veklib/vekButton.h"
#include "veklib/vekCheckBox.h"
#include "veklib/vekShell.h"

#include <functional>
#include <string>

// The ini file's debug deal of every hand: the turned card the nine of hearts, and no computer
// seat holding a suit worth making trump in either round, so that only South makes trump.
inline const std::string kEuchreDealOnlySouthBids =
    "SkipMovie=1\n"
    "EuchreSouthHand=AS KS AC KC AD\n"
    "EuchreWestHand=9S 9C 9D JH JC\n"
    "EuchreNorthHand=10S 10C 10D JD QC\n"
    "EuchreEastHand=JS QS QD KD AH\n"
    "EuchreDrawPile=9H 10H QH KH\n";

class EuchreRoomTable : public TableHarness {
protected:
    explicit EuchreRoomTable(const std::string& settings = "SkipMovie=1\n", i32 seed = 12345) : TableHarness(settings, seed)
    {
    }

    // The logged-in player at that play speed, then the room.
    void Enter(i32 speed = 3)
    {
        StartShell();
        GameSettings* settings = m_shell->GetLoggedInPlayer()->GetGameSettings();
        settings->playDelay = static_cast<i8>(speed);
        settings->showGettingStarted[EUCHRE_GAME_ID] = 0;
        EnterRoom(EUCHRE_GAME_ID);
        ASSERT_NE(euchreRoom, nullptr);
        ASSERT_NE(euchreGame, nullptr);
    }

    u8* Block() { return m_shell->GetGameSpecificSettings(EUCHRE_GAME_ID); }
    i32 Setting(EuchreSettingsField field) { return GetEuchreSetting(Block(), field); }

    static EuchreGame& Game() { return *euchreGame; }
    static bool Idle() { return !euchreRoom->IsScriptBusy() && euchreRoom->GetScript()->GetWakeTick() == 0; }
    static EuchreOrderDialog* OrderDialog() { return dynamic_cast<EuchreOrderDialog*>(euchreDisplay->bidDialog); }
    static EuchreTrumpDialog* TrumpDialog() { return dynamic_cast<EuchreTrumpDialog*>(euchreDisplay->bidDialog); }
    static bool StandingsOpen() { return euchreDisplay->standings && euchreDisplay->standings->IsOpen(); }
    static bool WinOpen() { return euchreDisplay->winDialog && euchreDisplay->winDialog->IsOpen(); }
    static bool SouthDiscards() { return euchreDisplay->IsDiscarding() && Idle() && !shell->GetDialog(); }
    static bool SouthToPlay()
    {
        const EuchreGame& g = Game();
        return g.trickCountsShown && g.current == 0 && g.humanMayAct && !g.cardInFlight && Idle() && !shell->GetDialog();
    }

    // The display showing that card of South's hand, or null.
    static EuchreCardDisplay* SouthCard(CardCode card)
    {
        for (EuchreCardDisplay* display : euchreDisplay->hands[0])
            if (display->IsVisible() && display->GetCard() == card)
                return display;
        return nullptr;
    }
    static void RightClickCard(CardCode card)
    {
        EuchreCardDisplay* display = SouthCard(card);
        ASSERT_NE(display, nullptr) << CardName(card);
        RightClickShownCard(display);
    }
    static void DropCard(CardCode card, i32 left, i32 top)
    {
        EuchreCardDisplay* display = SouthCard(card);
        ASSERT_NE(display, nullptr) << CardName(card);
        DropShownCard(display, left, top);
    }

    // South's move as the computer player would choose it: bids through the dialogs' buttons,
    // the discard through the tray, a card by right click or drag and drop.
    void SouthBids()
    {
        bool alone = false;
        const int bid = euchreAI->ChooseBid(Game(), &alone);
        if (EuchreOrderDialog* d = OrderDialog())
            Click(bid == EUCHRE_PASS ? d->pass : d->takeItUp);
        else if (EuchreTrumpDialog* t = TrumpDialog())
            Click(bid == EUCHRE_PASS ? t->pass : t->suits[bid]);
    }
    void SouthDiscardsOne(bool drop)
    {
        const CardCode card = Game().players[0].hand.GetCard(euchreAI->ChooseDiscard(Game()));
        if (drop)
            DropCard(card, EuchreDiscardTray::kDropX, EuchreDiscardTray::kDropY);
        else
            RightClickCard(card);
        Click(euchreDisplay->tray.GetOkButton());
    }
    void SouthPlays(bool drop)
    {
        const CardCode card = Game().players[0].hand.GetCard(euchreAI->ChoosePlay(Game()));
        if (drop)
            DropCard(card, 300, 200);
        else
            RightClickCard(card);
    }

    // Plays on until the condition holds; the standings and the win dialog are closed with Enter.
    bool PlayUntil(const std::function<bool()>& done, i32 limit, bool closeStandings = true)
    {
        i32 moves = 0;
        for (i32 i = 0; i < limit; ++i) {
            if (done())
                return true;
            if (euchreDisplay->bidDialog && Idle() && (OrderDialog() || shell->GetDialog() == TrumpDialog()))
                SouthBids();
            else if (SouthDiscards())
                SouthDiscardsOne(++moves % 2 == 0);
            else if (SouthToPlay())
                SouthPlays(++moves % 2 == 0);
            else if (closeStandings && (StandingsOpen() || WinOpen()))
                Key(13);
            Tick();
        }
        return done();
    }
};
