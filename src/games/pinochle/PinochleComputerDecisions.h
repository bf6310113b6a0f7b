#pragma once
// The computer player's choices: the bid and the trump from its hand's evaluation, the card from
// its card play.
#include "games/pinochle/PinochleDecisions.h"

class PinochleGame;

class PinochleComputerDecisions : public PinochleDecisions {
public:
    explicit PinochleComputerDecisions(PinochleGame& game) : m_game(game) {}
    i16 ChooseBid(PinochlePlayer& player) override;
    i16 ChooseTrump(PinochlePlayer& player) override;
    PinochleCard* ChooseCard(PinochlePlayer& player) override;

private:
    PinochleGame& m_game;
};
