// The hand flow: room script state 7 finds where the hand stands and starts the next seat's
// turn, and the auction's turns and the trump choice. A computer seat's turn is put off by the
// play delay through the room script; a human's turn waits for the human's move.
#include "games/pinochle/PinochleGame.h"

#include "base/Assert.h"
#include "card/TableContext.h"
#include "games/pinochle/PinochleResources.h"

namespace {

constexpr const char* kSource = "card\\pinochlegame";

}  // namespace

// Messages are refused until a turn asks for them, then the stages are tested in the order of a
// hand: auction, trump, dix, meld, trick. The first unfinished stage starts its turn and returns,
// so the last lines are reached when there is no turn to start.
void PinochleGame::NextAction()
{
    SetReadyForMessages(false);
    UpdateCurrentPlayer();
    const int type = GetGameType();
    if (IsAuctionGame()) {
        if (!BiddingDone()) {
            if (trickNumber != 0)
                BidTurn(true);
            return;
        }
        if (!trumpChosen) {
            for (auto& player : players)
                player->SetPlaqueText("");
            host.RedrawWindow();
            // UpdateCurrentPlayer searches from leader for melds and cards, so the high bidder
            // comes first in both.
            leader = highBidder;
            TrumpTurn();
            return;
        }
        if (PinochlePlayer* bidder = Player(highBidder))
            bidder->SetPlaqueText("");
    }
    PinochlePlayer* current = CurrentPlayer();
    if ((type == PGT_TEAMPINOCHLE || type == PGT_FOURHANDPINOCHLE) && !AllDixTurnsTaken()) {
        DixTurn();
        return;
    }
    if (type != PGT_TWOHANDPINOCHLE) {
        if (AllMelded() && meldShowMode == 0)
            for (int i = 0; i < GetNumberOfPlayers(); ++i)
                players[i]->hand.Layout(true);
        if (current != nullptr && current->cardPlayed == nullptr && trickNumber > 0) {
            if (!current->didMeld) {
                MeldTurn(true);
            } else if (meldShowMode != 0) {
                // While melds are on show this state schedules itself again, which holds the trick
                // turn back until meldShowMode is 0.
                host.SetNextState(PIN_STATE_NEXT_ACTION);
                host.Wait(GetTableContext().GetPlayDelay(2));
            } else {
                TrickTurn(true);
            }
            return;
        }
    } else if (current != nullptr && current->cardPlayed == nullptr) {
        TrickTurn(true);
        return;
    }
    host.SetNextState(PIN_STATE_DEAL_OR_END_TRICK);
    host.Wait(GetTableContext().GetPlayDelay(2));
}

void PinochleGame::BidTurn(bool deferred)
{
    awaitingHuman = true;
    host.EnableSaveCommand(false);
    PinochlePlayer* player = CurrentPlayer();
    if (!VEK_ASSERT(player, kSource))
        return;
    if (player->IsHuman()) {
        // The human's offer starts ten above the standing bid: an opening highBid of 90 gives 100.
        player->bid = static_cast<i16>(highBid + 10);
        host.AskHuman(PinochleAsk::Bid, player->seat);
        SetReadyForMessages(true);
        return;
    }
    // A deferred call sets just the state and the delay; the bid itself is made by a call with
    // deferred false.
    if (deferred) {
        host.SetNextState(PIN_STATE_BID_TURN);
        host.Wait(GetTableContext().GetPlayDelay(2));
        return;
    }
    ComputerBid(player);
}

void PinochleGame::ComputerBid(PinochlePlayer* player)
{
    player->bid = Decisions().ChooseBid(*player);
    // A choice not above highBid goes out as 0: against 150, a choice of 160 is sent as it is and
    // 150 is sent as 0. player->bid keeps the choice itself.
    const i16 value = player->bid > highBid ? player->bid : static_cast<i16>(0);
    u8 values[PIN_MOVE_PAYLOAD] = {};
    PinWriteBid(values, value);
    SendMove128(GMPI_BID, values);
}

void PinochleGame::TrumpTurn()
{
    // The human branch sets no next state, so a wait left running could move the script on before
    // trump is chosen.
    host.CancelWait();
    PinochlePlayer* bidder = Player(highBidder);
    if (!VEK_ASSERT(bidder, kSource))
        return;
    if (bidder->IsHuman()) {
        host.AskHuman(PinochleAsk::Trump, bidder->seat);
        return;
    }
    const i16 suit = Decisions().ChooseTrump(*bidder);
    bidder->trumpChoice = suit;
    SendMove(GMPI_CHOOSETRUMP, static_cast<u8>(suit));
}
