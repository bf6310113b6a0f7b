/*
 * Passes each choice on to the game's ai. The trump is read from the player's trumpChoice, so
 * EvaluateBid has to run first.
 */
#include "games/pinochle/PinochleComputerDecisions.h"

#include "games/pinochle/PinochleGame.h"

i16 PinochleComputerDecisions::ChooseBid(PinochlePlayer& player) { return m_game.ai->ChooseBid(&player); }

i16 PinochleComputerDecisions::ChooseTrump(PinochlePlayer& player)
{
    m_game.ai->EvaluateBid(&player);
    return player.trumpChoice;
}

PinochleCard* PinochleComputerDecisions::ChooseCard(PinochlePlayer& player)
{
    return m_game.ai->ChooseCard(&player);
}
