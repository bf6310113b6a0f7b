#pragma once
// The animations of an Old Maid game, each run as the room script's sub-script: the deal card by
// card, one pair laid down (it flies to the middle and fades under sparkles), one card drawn
// from the neighbour, and the game's end, during which the loser turns into the troll for a
// while. Each applies its change to the state and lets the flow go on.
#include "card/LogicalDeck.h"
#include "card/TableScript.h"
#include "veklib/vekCycle.h"

class OldMaidCardDisplay;
class vekView;
struct SpeechRequest;

// What the Old Maid scripts share: a remark the script waits for, a flight the script waits
// for (at once at speed 0), and the end that lets the flow go on after the table's pause.
class OldMaidScript : public TableScript {
protected:
    void Speak(const SpeechRequest& request);
    void Fly(CardDisplay* card, i32 x, i32 y, i32 speed);
    void EndAfterPause();
};

class OldMaidDealScript : public OldMaidScript {
public:
    OldMaidDealScript();
    ~OldMaidDealScript() override;
    void HandleState() override;

private:
    int m_iSeat = 0;
    int m_iDealt = 0;
    LogicalDeck m_oDeck;
    OldMaidCardDisplay* m_poCard;  // the card in flight, owned
};

class OldMaidRemoveSinglePairScript : public OldMaidScript {
public:
    // The current player's slots, first the lower.
    OldMaidRemoveSinglePairScript(int first, int second);
    void HandleState() override;

private:
    int m_iFirst, m_iSecond;
    OldMaidCardDisplay* m_poFirst;
    OldMaidCardDisplay* m_poSecond;
};

class OldMaidPickCardScript : public OldMaidScript {
public:
    // The neighbour's display at the index travels; the card at the slot is the one taken.
    OldMaidPickCardScript(int display, int slot);
    void HandleState() override;

private:
    int m_iSlot;
    int m_iNeighbour;
    OldMaidCardDisplay* m_poCard;
};

class OldMaidHandDoneScript : public OldMaidScript {
public:
    void HandleState() override;
};

// The troll's view plays its change in front of everything while a second one takes the
// character's place and pulls faces; then the change runs again and the character comes back.
class OldMaidChangeToTrollScript : public OldMaidScript {
public:
    explicit OldMaidChangeToTrollScript(int seat);
    ~OldMaidChangeToTrollScript() override;
    void HandleState() override;

    vekView* GetChange() const { return m_poChange; }
    vekView* GetTroll() const { return m_poTroll; }

private:
    int m_iSeat;
    vekView* m_poChange = nullptr;  // view A
    vekView* m_poTroll = nullptr;   // view B
    i16 m_iChangeCel = 0;
    i16 m_iTrollCel = 6;
};

// A removed card fades out over 25 frames and is gone on the 26th.
class OldMaidFadeCycle : public vekCycle {
public:
    OldMaidFadeCycle() : vekCycle(nullptr) {}
    void Init(vekProp* prop, bool hideWhenDone) override;
    void DoCycle() override;

private:
    i32 m_iSteps = 0;
};
