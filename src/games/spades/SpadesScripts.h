#pragma once
// The animations of a Spades hand, each run as the room script's sub-script: the deal, one card
// played from a hand to the table, and the sweep of a finished trick towards its winner. When
// one ends, the room script goes on with the game flow's next step at the next frame.
#include "games/spades/SpadesResources.h"
#include "card/CardCodes.h"
#include "card/TableDealScript.h"
#include "card/TablePlayCardScript.h"
#include "card/TableSweepScript.h"
#include "base/Types.h"

// Sound numbers of the table.
constexpr i32 SPADES_SOUND_SWEEP = TABLE_SOUND_SWEEP;
constexpr i32 SPADES_SOUND_CARD = TABLE_SOUND_PLAY;

class SpadesDealScript : public TableDealScript {
public:
    SpadesDealScript();

protected:
    // A shuffle that cannot sound goes on at once.
    void PlayShuffleSound() override;
    int GetDealer() override;
    int GetNextSeat(int seat) override;
    bool IsSoundedCard(int seat, int cardInPacket) override;
    // Without a figure the cards start where the dealer's figure would stand.
    void GetDealStart(int dealer, i32* x, i32* y) override;
    void GetDealTarget(int seat, int index, i32* x, i32* y) override;
    void AddDealtCard(int seat, CardCode card) override;
    // The spade indicator stays hidden while the cards arrive.
    void ShowDealtCard(int seat, i32 speed) override;
    void EndDeal() override;
};

class SpadesPlayCardScript : public TablePlayCardScript {
public:
    SpadesPlayCardScript(i32 seat, CardCode card);

protected:
    void PlayCardSound() override;
    CardDisplay* GetHandCard(int index) override;
    void GetTableCardPoint(i32* x, i32* y) override;
    void ApplyPlay() override;
};

class SpadesSweepCardsScript : public TableSweepScript {
public:
    explicit SpadesSweepCardsScript(i32 winner);

protected:
    CardDisplay* GetTableCard(int seat) override;
    int GetAcrossSeat() override;
    // Without a figure the cards go where the winner's figure would stand.
    void GetSweepTarget(i32* x, i32* y) override;
};
