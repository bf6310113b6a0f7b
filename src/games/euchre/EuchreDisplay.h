#pragma once
// The Euchre table on the room's main plane: each seat's figure, plate and hand (face down for
// the computer seats, hidden for a lone maker's partner), the cards of the trick at their spots,
// the turned-up card on the kitty, the tray, the scoreboard and the score display. It keeps no
// game data: every refresh redraws the table from the game object. It turns the human's clicks
// and drops on his cards into discards and plays.
#include "card/CardDisplay.h"
#include "card/HandCardDisplay.h"
#include "card/TableLayout.h"
#include "games/euchre/EuchreBoards.h"
#include "games/euchre/EuchrePlayer.h"
#include "veklib/vekObject.h"

class EuchreStandingsDialog;
class EuchreWinDialog;
class vekDialogBox;
class vekView;

constexpr int EUCHRE_HAND_SLOTS = 6;  // a dealer's hand with the turned-up card

class EuchreCardDisplay : public HandCardDisplay {
public:
    explicit EuchreCardDisplay(i32 seat);

    void OnRightClick() override;
    void OnLeftRelease() override;

protected:
    bool IsTableBusy() override;
    bool IsSeatToMove() override;
    bool IsLegalPlay(CardCode card, int* reason) override;
    void PlayCard(CardCode card) override;
    void RefusePlay(int reason) override;
};

class EuchreDisplay : public vekObject {
public:
    ~EuchreDisplay() override;
    void Init();
    void Refresh();
    void RefreshPlaques();
    // A new or restored game is shown afresh: no animation, wait or speech left over.
    void Reset();

    // The turned-up card's place on the kitty.
    static constexpr i32 kUpcardX = 303, kUpcardY = 200;

    static const TableLayout& GetTableLayout();
    static TableSeatLayout GetSeatLayout(int seat);
    // The human dealer chooses the card to discard.
    bool IsDiscarding() const;
    void ShowDiscardTray();
    // A right click or a drop of one of South's cards while the dealer discards.
    void OnDiscardClick(EuchreCardDisplay* card, bool dropped);
    void OnTrayOk();
    void ShowMessage(int textId);
    // 1 the first round's dialog, 2 the second round's.
    void OpenBidDialog(int kind);
    void CloseBidDialog();
    // The standings, or the win dialog once the game is over.
    void ShowStandings();

    CardDisplay* GetHandCard(int seat, int index);
    CardDisplay* GetTrickCard(int seat) { return trickCards[seat]; }

    EuchreCardDisplay* hands[EUCHRE_SEATS][EUCHRE_HAND_SLOTS] = {};
    CardDisplay* trickCards[EUCHRE_SEATS] = {};
    CardDisplay* upcard = nullptr;
    vekView* kitty = nullptr;  // owned by the plane
    EuchreDiscardTray tray;
    EuchreScoreBoard scoreBoard;
    EuchreScoreDisplay scoreDisplay;
    // While the deal is shown, how many cards have arrived (in the deck's order); -1 all.
    int dealtShown = -1;
    // The open bidding dialog, deleted by the shell once it is answered.
    vekDialogBox* bidDialog = nullptr;
    EuchreStandingsDialog* standings = nullptr;
    EuchreWinDialog* winDialog = nullptr;
};

extern EuchreDisplay* euchreDisplay;
