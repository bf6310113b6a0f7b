#pragma once
// The animations of a French Tarot hand, each run as the room script's sub-script: the deal from
// the record's deck (three cards a seat, one chien card after the first packet of each circuit),
// the chien taken into the taker's hand, a computer taker's discards put back as the chien, a
// played card, and the sweep of a finished trick. Each changes the record as its cards arrive;
// the waits between cards stay when the play speed lets nothing fly.
#include "card/CardCodes.h"
#include "card/TablePlayCardScript.h"
#include "card/TableScript.h"
#include "games/tarot/TarotRecord.h"

class TarotCardDisplay;

constexpr i32 TAROT_SOUND_EXCUSE = 3117000;
constexpr i32 TAROT_SOUND_PETIT = 3117001;
constexpr i32 TAROT_SOUND_21 = 3117002;

// The card that flies face down in the deal and the chien scripts, owned by the script.
class TarotFlightScript : public TableScript {
public:
    ~TarotFlightScript() override;

protected:
    TarotFlightScript();
    // Without flight (speed 0) the state comes after a wait of 0 ticks; otherwise the card flies
    // from the start to the goal and its arrival runs the state.
    void Fly(i32 fromX, i32 fromY, i32 toX, i32 toY, i32 arrivalState);
    bool Flies() const { return m_speed > 0; }

    TarotCardDisplay* m_card;
    i32 m_speed;
};

class TarotDealScript : public TarotFlightScript {
public:
    void HandleState() override;

private:
    int m_deckIndex = 0;
};

class TarotInputChienScript : public TarotFlightScript {
public:
    void HandleState() override;

private:
    int m_index = 0;
};

class TarotOutputChienScript : public TarotFlightScript {
public:
    // The discards leave the chien and stand in the taker's hand as placeholders while they fly.
    TarotOutputChienScript();
    void HandleState() override;

private:
    int m_taker;
    int m_index = 0;
    CardCode m_discards[TAROT_CHIEN_SIZE];
};

class TarotPlayCardScript : public TablePlayCardScript {
public:
    TarotPlayCardScript(int seat, CardCode card);

protected:
    void PlayCardSound() override;
    CardDisplay* GetHandCard(int index) override;
    void GetTableCardPoint(i32* x, i32* y) override;
    void ApplyPlay() override;
};

class TarotSweepCardsScript : public TableScript {
public:
    explicit TarotSweepCardsScript(int winner) : m_winner(winner) {}
    void HandleState() override;

private:
    // The trick's remark is spoken first; its end runs the sweep.
    bool SpeakRemark();
    void SweepCards();

    int m_winner;
};
