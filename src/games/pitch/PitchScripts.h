#pragma once
// The visible moves of a hand of Pitch: the deal, one card from a hand to the table, and a full
// trick to its winner. Each runs as the room script's sub-script, applies its move to the state
// when the animation is over, resumes the flow and ends itself.
#include "games/pitch/PitchResources.h"
#include "card/CardCodes.h"
#include "card/TableDealScript.h"
#include "card/TablePlayCardScript.h"
#include "card/TableSweepScript.h"
#include "base/Types.h"

// Two rounds of packets of three.
class PitchDealScript : public TableDealScript {
public:
    PitchDealScript();

protected:
    int GetDealer() override;
    int GetNextSeat(int seat) override;
    bool IsSoundedCard(int seat, int cardInPacket) override;
    void GetDealTarget(int seat, int index, i32* x, i32* y) override;
    void AddDealtCard(int seat, CardCode card) override;
    void ShowDealtCard(int seat, i32 speed) override;
    // A preset deal of the debug mode replaces the hands before they are sorted.
    void EndDeal() override;
};

class PitchPlayCardScript : public TablePlayCardScript {
public:
    PitchPlayCardScript(int seat, CardCode card);

protected:
    void PlayCardSound() override;
    CardDisplay* GetHandCard(int index) override;
    void GetTableCardPoint(i32* x, i32* y) override;
    void ApplyPlay() override;
};

class PitchSweepCardsScript : public TableSweepScript {
public:
    explicit PitchSweepCardsScript(int winner);

protected:
    CardDisplay* GetTableCard(int seat) override;
    int GetAcrossSeat() override;
};

