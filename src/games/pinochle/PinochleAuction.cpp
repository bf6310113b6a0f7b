// The end of the auction (the dealer forced after three passes, or a double-pack hand thrown in)
// and the plaque lines of bids and trump.
#include "games/pinochle/PinochleGame.h"

#include "base/Assert.h"
#include "base/MessageBox.h"
#include "base/MessageTexts.h"
#include "card/TableText.h"
#include "games/pinochle/PinochleResources.h"

namespace {

constexpr const char* kSource = "card\\pinochlegame";

// King and queen must be of the same suit; a king of one and a queen of another do not count.
bool HoldsMarriage(const PinochleHand& hand)
{
    for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (hand.FindCard(KING, suit) && hand.FindCard(QUEEN, suit))
            return true;
    return false;
}

}  // namespace

// More than a test: with no bid and three passes it also acts. A hand thrown in returns false,
// with the next state already set and the hand number advanced. A forced dealer's bid is sent as
// an ordinary move and returns true; with highBid at 240 it is 250.
bool PinochleGame::BiddingDone()
{
    int bids = 0;
    int passes = 0;
    for (int i = 0; i < GetNumberOfPlayers(); ++i) {
        bids += players[i]->hasBid ? 1 : 0;
        passes += players[i]->passed ? 1 : 0;
    }
    if (bids == 0 && passes >= 3) {
        VEK_ASSERT(dealer == currentPlayer, kSource);
        if (GetGameType() == PGT_DOUBLEPACK && !HoldsMarriage(players[dealer]->hand)) {
            host.DoMessageBox(PIN_TEXT_THROWN_IN, PIN_TEXT_THROWN_IN_CAPTION, MB_OK);
            Watch().ThrownIn();
            trickNumber = 0;
            ++handNumber;
            host.SetNextState(PIN_STATE_DEAL_OR_END_TRICK);
            host.Wait(0);
            return false;
        }
        bidCaption = PIN_TEXT_DEALER_FORCED;
        dealerForced = true;
        const i16 forced = static_cast<i16>(highBid + 10);
        u8 values[PIN_MOVE_PAYLOAD] = {};
        PinWriteBid(values, forced);
        SendMove128(GMPI_BID, values);
        return true;
    }
    bidCaption = PIN_TEXT_BID_STANDS;
    // Three passes alone are not enough: exactly one player must still have a bid standing.
    return bids == 1 && passes == 3;
}

void PinochleGame::SetBidPlaque(bool hasBid)
{
    PinochlePlayer* mover = CurrentPlayer();
    if (mover == nullptr)
        return;
    // A forced dealer who has not bid gets an empty plaque, not the pass text.
    if (hasBid)
        mover->SetPlaqueText(FormatTableText(GetText(PIN_TEXT_BID_PLAQUE), {std::to_string(highBid)}).c_str());
    else
        mover->SetPlaqueText(dealerForced ? "" : GetText(PIN_TEXT_PASS));
}

void PinochleGame::SetTrumpPlaque()
{
    // The suit texts must stand in suit order: trumpSuit 1 gives the clubs text itself, 4 the
    // third one after it.
    if (PinochlePlayer* bidder = Player(highBidder))
        bidder->SetPlaqueText(GetText(PIN_TEXT_SUIT_NAME_CLUBS + trumpSuit - 1));
}
