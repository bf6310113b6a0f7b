#pragma once
// The visible moves of a hand: dealing, passing, playing a card and sweeping a trick. Each runs
// as the room script's sub-script, moves the table's card displays, changes the state in its
// last state only, resumes the flow and ends itself.
#include "games/hearts/HeartsResources.h"
#include "card/TableDealScript.h"
#include "card/TablePlayCardScript.h"
#include "card/TableSweepScript.h"
#include "base/Types.h"

class HeartsDealScript : public TableDealScript {
public:
    HeartsDealScript();

protected:
    int GetDealer() override;
    int GetNextSeat(int seat) override;
    bool IsSoundedCard(int seat, int cardInPacket) override;
    void GetDealTarget(int seat, int index, i32* x, i32* y) override;
    void AddDealtCard(int seat, CardCode card) override;
    void ShowDealtCard(int seat, i32 speed) override;
    void EndDeal() override;
};

class HeartsPassScript : public TableScript {
public:
    void HandleState() override;
};

class HeartsPlayCardScript : public TablePlayCardScript {
public:
    HeartsPlayCardScript(int seat, u16 card);

protected:
    void PlayCardSound() override;
    CardDisplay* GetHandCard(int index) override;
    void GetTableCardPoint(i32* x, i32* y) override;
    void ApplyPlay() override;
    // A computer player may remark on the play; the flow goes on when the remark is over.
    void EndPlay() override;
};

class HeartsSweepCardsScript : public TableSweepScript {
public:
    explicit HeartsSweepCardsScript(int winner);

protected:
    CardDisplay* GetTableCard(int seat) override;
    int GetAcrossSeat() override;
};

// Sounds of the hand.
constexpr i32 HEARTS_SOUND_SHUFFLE = TABLE_SOUND_SHUFFLE;
constexpr i32 HEARTS_SOUND_CARD = TABLE_SOUND_DEAL;
