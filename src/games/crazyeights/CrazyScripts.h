#pragma once
// The animations of the Crazy Eights table, each run as the room script's sub-script: the deal,
// a card drawn or played (which applies the move to the state and may reshuffle the discards),
// the marker of a named suit, and the sound of a special card (a sub-script of the play).
#include "card/CardCodes.h"
#include "card/LogicalDeck.h"
#include "card/TableScript.h"

class CrazyCardDisplay;
class CardDisplay;

class CrazyDealScript : public TableScript {
public:
    CrazyDealScript();
    ~CrazyDealScript() override;
    void HandleState() override;

    CrazyCardDisplay* GetDealingCard() const { return m_poCard; }

private:
    LogicalDeck m_oDeck;
    CrazyCardDisplay* m_poCard;  // owned
    int m_iSeat = 0;
    int m_iRound = 1;
};

class CrazyPlayCardScript : public TableScript {
public:
    // Card 0 draws.
    CrazyPlayCardScript(int seat, CardCode card) : m_iSeat(seat), m_uCard(card) {}
    void HandleState() override;

private:
    void StartDraw(i32 speed);
    void StartPlay(i32 speed);
    void ApplyMove();
    void Reshuffle();

    int m_iSeat;
    CardCode m_uCard;
    CardDisplay* m_poMoving = nullptr;
    bool m_bTurnChanged = false;
};

class CrazyChooseSuitScript : public TableScript {
public:
    explicit CrazyChooseSuitScript(int suit) : m_iSuit(suit) {}
    void HandleState() override;

private:
    int m_iSuit;
};

class CrazyVeryCrazyCardScript : public TableScript {
public:
    void HandleState() override;
};
