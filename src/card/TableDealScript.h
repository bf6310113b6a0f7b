#pragma once
// The deal of a card table: after a pause and the shuffle's sound, one card at a time flies face
// down from the dealer's name plate to the next seat's hand and is added to that hand in the
// state, a packet of cards a seat, round the table from the dealer's left until every seat has
// had its rounds. The game says who deals, the seat order, where each card flies, which cards
// sound, what a landed card shows and what ends the deal; the flow goes on when it is over.
#include "card/CardCodes.h"
#include "card/LogicalDeck.h"
#include "card/TableScript.h"

class CardDisplay;

struct TableDealPlan {
    i32 packetSize;  // cards a seat takes at a time
    i32 rounds;      // packets each seat takes
    i32 gapTicks;    // the pause after each card
    // How long a card takes at play speed 0, when it does not fly (ticks or TABLE_AT_ONCE).
    i32 instantTicks;
};

class TableDealScript : public TableScript {
public:
    ~TableDealScript() override;
    void HandleState() final;

protected:
    // Shuffles the deck and makes the flying card.
    explicit TableDealScript(const TableDealPlan& plan);

    // The shuffle's sound, which cues the script when it ends (at once without a shell).
    virtual void PlayShuffleSound();
    virtual int GetDealer() = 0;
    virtual int GetNextSeat(int seat) = 0;
    // Whether the card about to fly to the seat makes the deal's sound.
    virtual bool IsSoundedCard(int seat, int cardInPacket) = 0;
    // Where the cards start: the dealer's name plate, else the corner of the table.
    virtual void GetDealStart(int dealer, i32* x, i32* y);
    virtual void GetDealTarget(int seat, int index, i32* x, i32* y) = 0;
    virtual void AddDealtCard(int seat, CardCode card) = 0;
    // The card has landed in the seat's hand: the game redraws as it wants (speed 0 is instant).
    virtual void ShowDealtCard(int seat, i32 speed) = 0;
    // Every card is dealt: the game's last touches (sorting the hands) and its redraw.
    virtual void EndDeal() = 0;

private:
    TableDealPlan m_plan;
    LogicalDeck m_deck;
    CardDisplay* m_card;  // the card in flight, owned
    i32 m_speed;
    int m_seat = 0;
    int m_round = 1;
    int m_cardInPacket = 0;
};
