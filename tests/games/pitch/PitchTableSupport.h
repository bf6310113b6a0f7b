#pragma once
// Pitch in the real shell, headless: the room entered as from the games menu, South played by
// scripted clicks on the bid dialog and on his cards, the computer seats by the program itself.
#include "card/CardCodes.h"
#include "games/pitch/PitchAI.h"
#include "games/pitch/PitchDialogs.h"
#include "games/pitch/PitchDisplay.h"
#include "games/pitch/PitchGame.h"
#include "games/pitch/PitchRoom.h"
#include "games/pitch/PitchSettings.h"
#include "games/pitch/PitchState.h"
#include "shell/GameSettings.h"
#include "support/TableHarness.h"
#include "veklib/vekButton.h"
#include "veklib/vekShell.h"

#include <string>

class PitchTable : public TableHarness {
protected:
    explicit PitchTable(const std::string& settings = "SkipMovie=1\n", i32 seed = 12345)
        : TableHarness(settings, seed)
    {
    }

    // The logged-in player at that play speed, then the room.
    void Enter(i32 speed = 3)
    {
        StartShell();
        GameSettings* settings = m_shell->GetLoggedInPlayer()->GetGameSettings();
        settings->playDelay = static_cast<i8>(speed);
        settings->showGettingStarted[PITCH_GAME_ID] = 0;
        // Scripted presses follow each other faster than a hand could: no two make a double
        // click (which acts as a right click).
        m_shell->doubleClickEnabled = false;
        EnterRoom(PITCH_GAME_ID);
        ASSERT_NE(pitchRoom, nullptr);
        ASSERT_NE(pitchState, nullptr);
    }

    PitchGameSettings Options() { return PitchGameSettings::Load(m_shell->GetGameSpecificSettings(PITCH_GAME_ID)); }
    void SetOptions(const PitchGameSettings& s) { s.Store(m_shell->GetGameSpecificSettings(PITCH_GAME_ID)); }

    static PitchStateRecord& Record() { return pitchState->Record(); }
    static PitchBidDialog* BidDialog() { return pitchDisplay->bidDialog; }
    static PitchStandingsDialog* Standings() { return pitchDisplay->standingsDialog; }
    static bool BidDialogOpen() { return BidDialog()->IsOpen(); }
    static bool StandingsOpen() { return Standings()->IsOpen(); }
    static bool Idle() { return !pitchRoom->IsScriptBusy() && pitchRoom->GetScript()->GetWakeTick() == 0; }
    // South may play a card: his turn, no animation or pending step, no dialog.
    static bool SouthToPlay()
    {
        return Record().trickNumber >= 1 && Record().trickNumber <= 6 && pitchState->IsBiddingOver() &&
               Record().currentPlayer == 0 && pitchState->GetTableCard(0) == EMPTY_CARD && Idle() &&
               !shell->GetDialog();
    }

    // The screen position of a bid dialog button's centre.
    static void ButtonPoint(vekButton* button, i32* x, i32* y)
    {
        *x = BidDialog()->GetX() + (button->GetRect().left + button->GetRect().right) / 2;
        *y = BidDialog()->GetY() + (button->GetRect().top + button->GetRect().bottom) / 2;
    }
    // Clicks the dialog's button for that bid (0 pass, 2 to 4, 5 smudge).
    static void ClickBid(int bid)
    {
        PitchBidDialog* d = BidDialog();
        vekButton* button = bid == 0 ? d->passButton : bid == 5 ? d->smudgeButton : d->bidButtons[bid - 1];
        i32 x, y;
        ButtonPoint(button, &x, &y);
        Click(x, y);
    }

    // The display showing that card of South's hand, or null.
    static PitchCardDisplay* SouthCard(CardCode card)
    {
        for (PitchCardDisplay* display : pitchDisplay->players[0]->handCards)
            if (display->IsVisible() && display->GetCard() == card)
                return display;
        return nullptr;
    }
    static void RightClickCard(CardCode card)
    {
        PitchCardDisplay* display = SouthCard(card);
        ASSERT_NE(display, nullptr) << CardName(card);
        RightClickShownCard(display);
    }
    // Drags the card so that its top left corner lands at (left, top).
    static void DropCard(CardCode card, i32 left, i32 top)
    {
        PitchCardDisplay* display = SouthCard(card);
        ASSERT_NE(display, nullptr) << CardName(card);
        DropShownCard(display, left, top);
    }

    // South's move as the computer player would choose it: a bid by the dialog's buttons, a
    // card by right click or by drag and drop.
    // The bid South always clicks when the box offers it (0 pass, 2 to 4, 5 smudge), else a
    // pass; -1: the computer player's choice.
    int southBid = -1;
    void SouthBids()
    {
        if (southBid >= 0) {
            const bool offered = southBid == 5 || southBid > pitchState->GetHighBid();
            ClickBid(offered ? southBid : 0);
            return;
        }
        int bid = pitchAI->ChooseBid(0, 2);
        if (bid != 0 && bid <= pitchState->GetHighBid() && bid != 5)
            bid = 0;
        ClickBid(bid);
    }
    void SouthPlays(bool drop)
    {
        CardCode card = pitchAI->ChooseCard(0, 2);
        // With his own bids South plays his own way: the highest card he may play.
        if (southBid >= 0) {
            const auto high = [](CardCode c) { return GetRank(c) == 1 ? ACEHIGH : GetRank(c); };
            card = EMPTY_CARD;
            for (PitchCardDisplay* display : pitchDisplay->players[0]->handCards) {
                int reason = 0;
                if (display->IsVisible() && pitchState->IsLegalPlay(0, display->GetCard(), &reason) &&
                    (card == EMPTY_CARD || high(display->GetCard()) > high(card)))
                    card = display->GetCard();
            }
        }
        if (drop)
            DropCard(card, 300, 200);
        else
            RightClickCard(card);
    }

    // Plays on until the condition holds; the standings are closed with Enter. False after the
    // tick limit.
    bool PlayUntil(const std::function<bool()>& done, i32 limit, bool closeStandings = true)
    {
        i32 moves = 0;
        for (i32 i = 0; i < limit; ++i) {
            if (done())
                return true;
            if (BidDialogOpen() && !shell->GetDialog())
                SouthBids();
            else if (SouthToPlay())
                SouthPlays(++moves % 2 == 0);
            else if (closeStandings && StandingsOpen())
                Key(13);
            Tick();
        }
        return done();
    }
};
