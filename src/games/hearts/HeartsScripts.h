#pragma once
// The visible moves of a hand: dealing, passing, playing a card and sweeping a trick. Each runs
// as the room script's sub-script, moves the table's card displays, changes the state in its
// last state only, resumes the flow and ends itself.
#include "card/LogicalDeck.h"
#include "base/Types.h"
#include "veklib/vekScript.h"

class HeartsCardDisplay;

class HeartsDealScript : public vekScript {
public:
    HeartsDealScript();
    ~HeartsDealScript() override;
    void HandleState() override;

private:
    LogicalDeck m_deck;
    HeartsCardDisplay* m_poCard;  // the card in flight, owned
    i32 m_iSpeed;
    int m_iSeat = 0;
    int m_iCycle = 1;
};

class HeartsPassScript : public vekScript {
public:
    void HandleState() override;
};

class HeartsPlayCardScript : public vekScript {
public:
    HeartsPlayCardScript(int seat, u16 card) : m_iSeat(seat), m_uCard(card) {}
    void HandleState() override;

private:
    int m_iSeat;
    u16 m_uCard;
    HeartsCardDisplay* m_poMoving = nullptr;
};

class HeartsSweepCardsScript : public vekScript {
public:
    explicit HeartsSweepCardsScript(int winner) : m_iWinner(winner) {}
    void HandleState() override;

private:
    int m_iWinner;
};

// Sounds of the hand.
constexpr i32 HEARTS_SOUND_SHUFFLE = 4001;
constexpr i32 HEARTS_SOUND_CARD = 4002;
constexpr i32 HEARTS_SOUND_PASS = 4014;
constexpr i32 HEARTS_SOUND_SWEEP = 4016;
constexpr i32 HEARTS_SOUND_PLAY = 4020;
constexpr i32 HEARTS_SOUND_QUEEN = 4026;
constexpr i32 HEARTS_SOUND_FIRST_HEART = 3100000;
