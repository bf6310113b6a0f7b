#pragma once
// The visible moves of a hand of Pitch: the deal, one card from a hand to the table, and a full
// trick to its winner. Each runs as the room script's sub-script, applies its move to the state
// when the animation is over, resumes the flow and ends itself.
#include "card/CardCodes.h"
#include "card/LogicalDeck.h"
#include "base/Types.h"
#include "veklib/vekScript.h"

class PitchCardDisplay;

class PitchDealScript : public vekScript {
public:
    PitchDealScript();
    ~PitchDealScript() override;
    void HandleState() override;

private:
    LogicalDeck m_deck;
    PitchCardDisplay* m_poCard;  // the card in flight, owned
    int m_iDealTo = 0;
    int m_iRound = 1;
    int m_iCardInPacket = 0;
};

class PitchPlayCardScript : public vekScript {
public:
    PitchPlayCardScript(int seat, CardCode card) : m_iSeat(seat), m_uCard(card) {}
    void HandleState() override;

private:
    int m_iSeat;
    CardCode m_uCard;
    PitchCardDisplay* m_poMoving = nullptr;  // one of the seat's displays
};

class PitchSweepCardsScript : public vekScript {
public:
    explicit PitchSweepCardsScript(int winner) : m_iWinner(winner) {}
    void HandleState() override;

private:
    int m_iWinner;
};

constexpr i32 PITCH_SOUND_SHUFFLE = 4001;
constexpr i32 PITCH_SOUND_PACKET = 4002;
constexpr i32 PITCH_SOUND_BID = 4014;
constexpr i32 PITCH_SOUND_SWEEP = 4016;
constexpr i32 PITCH_SOUND_PLAY = 4020;
