#pragma once
// What South's dialogs would answer while they are not there: a pass, spades, an empty meld (the
// meld box then reviews the table), no two-hand meld.
#include "games/pinochle/PinochleGame.h"

inline void AnswerAsHuman(PinochleGame& game, PinochleAsk what)
{
    switch (what) {
    case PinochleAsk::Bid: {
        u8 values[PIN_MOVE_PAYLOAD] = {};
        game.SendMove128(GMPI_BID, values);
        break;
    }
    case PinochleAsk::Trump: game.SendMove(GMPI_CHOOSETRUMP, SPADES); break;
    case PinochleAsk::Meld:
        game.meldShowMode = 2;
        game.SendMeld(game.Player(0));
        break;
    case PinochleAsk::TwoHandMeld:
        game.CloseMeldBox();
        game.host.SetNextState(PIN_STATE_DRAW);
        game.host.Wait(0);
        break;
    }
}
