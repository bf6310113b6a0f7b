#pragma once
// The animations of a Spades hand, each run as the room script's sub-script: the deal, one card
// played from a hand to the table, and the sweep of a finished trick towards its winner. When
// one ends, the room script goes on with the game flow's next step at the next frame.
#include "card/CardCodes.h"
#include "card/LogicalDeck.h"
#include "base/Types.h"
#include "veklib/vekScript.h"

class SpadesCardDisplay;

// Sound numbers of the table.
constexpr i32 SPADES_SOUND_SHUFFLE = 4001;
constexpr i32 SPADES_SOUND_DEAL = 4002;
constexpr i32 SPADES_SOUND_BUTTON = 4014;
constexpr i32 SPADES_SOUND_SWEEP = 4016;
constexpr i32 SPADES_SOUND_CARD = 4020;
constexpr i32 SPADES_SOUND_FIRST_SPADE = 3100000;

class SpadesDealScript : public vekScript {
public:
    SpadesDealScript();
    ~SpadesDealScript() override;
    void HandleState() override;

private:
    LogicalDeck m_oDeck;
    SpadesCardDisplay* m_poMovingCard = nullptr;
    i32 m_iSeat = 0;
    i32 m_iRound = 1;
    i32 m_iSpeed = 0;
};

class SpadesPlayCardScript : public vekScript {
public:
    SpadesPlayCardScript(i32 seat, CardCode card) : m_iSeat(seat), m_uCard(card) {}
    ~SpadesPlayCardScript() override = default;
    void HandleState() override;

private:
    i32 m_iSeat;
    CardCode m_uCard;
    SpadesCardDisplay* m_poMoving = nullptr;  // borrowed from the seat's player display
};

class SpadesSweepCardsScript : public vekScript {
public:
    explicit SpadesSweepCardsScript(i32 winner) : m_iWinner(winner) {}
    ~SpadesSweepCardsScript() override = default;
    void HandleState() override;

private:
    i32 m_iWinner;
};
