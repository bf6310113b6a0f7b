#pragma once
// The skat shown and carried to the player it belongs to: after the auction to the declarer (or,
// in Schieberamsch, to the player who takes it), whose computer discard then flies back; at the
// end of a hand, face up to the declarer, or in a Ramsch to the loser (tied losers one after the
// other). A hand game, or a Schieberamsch skat pushed on unseen, moves nothing: the player only
// remarks on it. A finish-early asked for is played out in the state when the script is made.
#include "card/CardCodes.h"
#include "card/TableScript.h"

class SkatCardDisplay;

class SkatExchangeSkatScript : public TableScript {
public:
    SkatExchangeSkatScript(CardCode card1, CardCode card2);
    void HandleState() override;

    SkatCardDisplay* movingCard = nullptr;  // not owned
    CardCode skatCards[2] = {};
    int cardIndex = 0;
    int receiverCount = 1;
    int receiver = -1;
    int receivers[3] = {};

private:
    void LayOutSkat(bool receiverHuman);
    void FlyToReceiver(bool receiverHuman);
    void Arrived(bool receiverHuman);
    void FlyDiscard();
    void Discarded();
};
