/*
 * Passes each request to the dialogs or the meld box, which then take the human's answer.
 */
#include "games/pinochle/PinochleHumanTable.h"

void PinochleHumanTable::Ask(PinochleAsk what)
{
    switch (what) {
    case PinochleAsk::Bid: dialogs.OpenBidDialog(); break;
    case PinochleAsk::Trump: dialogs.OpenTrumpDialog(); break;
    case PinochleAsk::Meld: meldBox.OpenHumanMeld(); break;
    case PinochleAsk::TwoHandMeld: meldBox.OpenTwoHandMeld(); break;
    }
}
