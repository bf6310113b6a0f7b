// The dix: the nine of trump exchanged for the turned-up card (team and four-hand pinochle at
// the dix turns, two-hand by a trick's winner while the stock lasts), and the dealer's pick-up
// of the turned card at his own turn.
#include "games/pinochle/PinochleGame.h"

#include "base/Assert.h"
#include "base/MessageBox.h"
#include "base/MessageTexts.h"
#include "card/TableContext.h"

namespace {

constexpr const char* kSource = "card\\pinochlegame";
constexpr i32 kTwoHandTurnUp[2] = {520, 140};
constexpr i32 kDealerTurnUp[2] = {310, 160};

}  // namespace

// Needs four turns taken, so with two players it stays false.
bool PinochleGame::AllDixTurnsTaken() const
{
    int taken = 0;
    for (int i = 0; i < GetNumberOfPlayers(); ++i)
        taken += players[i]->dixTurnTaken ? 1 : 0;
    return taken == 4;
}

void PinochleGame::DixTurn()
{
    PinochlePlayer* player = CurrentPlayer();
    if (!VEK_ASSERT(player, kSource))
        return;
    // Marked before any branch, so a player who has nothing to exchange or declines still counts
    // in AllDixTurnsTaken.
    player->dixTurnTaken = true;
    const int delay = GetTableContext().GetPlayDelay(2);
    // The dealer isn't asked: at his own turn he picks up the turned card whether or not he holds
    // the nine.
    if (currentPlayer == dealer) {
        host.SetNextState(PIN_STATE_DO_DIX);
        host.Wait(delay);
        return;
    }
    // If the turned card is already a nine, a swap would gain nothing. This is also the case once
    // an earlier player has exchanged, because his nine then lies there.
    if (player->hand.FindCard(NINE, trumpSuit) == nullptr || (trumpCard != nullptr && trumpCard->rank == NINE)) {
        Watch().Dix(*player, PinDixOutcome::None, nullptr);
        host.SetNextState(PIN_STATE_NEXT_ACTION);
        host.Wait(delay);
        return;
    }
    if (player->IsHuman())
        AskHumanDix();
    else
        GoDix();
}

// Doesn't check that the winner holds the nine of trump; the caller must have done so, as DoDix
// asserts it.
void PinochleGame::OfferTwoHandDix()
{
    if (!VEK_ASSERT(saveWinner, kSource))
        return;
    if (saveWinner->IsHuman())
        AskHumanDix();
    else
        GoDix();
}

void PinochleGame::AskHumanDix()
{
    if (host.DoMessageBox(PIN_TEXT_DIX_QUESTION, PIN_TEXT_DIX_CAPTION, MB_YESNO) == IDYES) {
        GoDix();
        return;
    }
    const bool twoHand = GetGameType() == PGT_TWOHANDPINOCHLE;
    if (PinochlePlayer* player = twoHand ? saveWinner : CurrentPlayer())
        Watch().Dix(*player, PinDixOutcome::Keep, nullptr);
    // A refusal skips the exchange states and goes straight to where the game continues.
    host.SetNextState(twoHand ? PIN_STATE_TWO_HAND_MELD : PIN_STATE_NEXT_ACTION);
    host.Wait(0);
}

// Only announces the dix. The cards change hands later, when the state passed to Say reaches
// DoDix.
void PinochleGame::GoDix()
{
    PinochlePlayer* player = GetGameType() == PGT_TWOHANDPINOCHLE ? saveWinner : CurrentPlayer();
    VEK_ASSERT(!IsAuctionGame(), kSource);
    if (player != nullptr)
        player->SetPlaqueText(GetText(PIN_TEXT_DIX_PLAQUE));
    Say(PSL_DIX, PIN_STATE_DO_DIX, 120, -1);
}

void PinochleGame::GetTurnedCardPlace(i32* x, i32* y) const
{
    const bool twoHand = GetGameType() == PGT_TWOHANDPINOCHLE;
    *x = twoHand ? kTwoHandTurnUp[0] : kDealerTurnUp[0];
    *y = twoHand ? kTwoHandTurnUp[1] : kDealerTurnUp[1];
}

// Carries out either the dealer's pick-up or the exchange. In both, ownership and hands change at
// once and the flights only move the pictures, so the game's data is complete before a card lands.
void PinochleGame::DoDix()
{
    const bool twoHand = GetGameType() == PGT_TWOHANDPINOCHLE;
    PinochlePlayer* player = twoHand ? saveWinner : CurrentPlayer();
    UpdateScoreDisplays();
    // Set before the checks, so the early exits also lead on to AfterDix.
    host.SetNextState(PIN_STATE_AFTER_DIX);
    if (!VEK_ASSERT(player && trumpCard, kSource)) {
        host.Wait(0);
        return;
    }
    const bool atOnce = GetTableContext().GetPlayDelay(0) == 0;
    if (!twoHand && currentPlayer == dealer) {
        // trumpCard keeps pointing at the card after it enters the dealer's hand, which is why
        // ShowFace at the end works in both branches.
        PinochleCard* card = trumpCard;
        card->owner = player;
        player->hand.AddSorted(card);
        // A nine picked up this way is marked as spent for the special melds.
        if (card->rank == NINE)
            card->usedInSpecial = true;
        host.PlaySound(PIN_SOUND_CARD);
        Watch().Dix(*player, PinDixOutcome::Pickup, card);
        if (atOnce) {
            card->x = player->hand.GetX();
            card->y = player->hand.GetY();
        } else {
            host.MoveCard(*card, player->hand.GetX(), player->hand.GetY(), true);
        }
    } else {
        PinochleCard* dixCard = player->hand.FindCard(NINE, trumpSuit);
        if (!VEK_ASSERT(dixCard, kSource)) {
            host.Wait(0);
            return;
        }
        player->hand.RemoveCard(dixCard);
        PinochleCard* turned = trumpCard;
        turned->owner = player;
        host.PlaySound(PIN_SOUND_DIX);
        // The turned card takes over the nine's priority and place for its flight; its sorted
        // place in the hand is shown only when AfterDix lays the hand out.
        turned->priority = dixCard->priority;
        const i32 handX = dixCard->x;
        const i32 handY = dixCard->y;
        player->hand.AddSorted(turned);
        trumpCard = dixCard;
        // On the table the nine belongs to nobody, so the deck's search for unowned cards can find
        // it.
        dixCard->owner = nullptr;
        player->dixDeclared = true;
        // Added here directly: 40 meld points become 50. It equals the table's value for one
        // exchanged dix.
        player->meldPoints = static_cast<i16>(player->meldPoints + 10);
        player->AddMeld(mtDixExchanged, trumpSuit, true);
        Watch().Dix(*player, PinDixOutcome::Exchange, dixCard);
        i32 x = 0;
        i32 y = 0;
        GetTurnedCardPlace(&x, &y);
        if (atOnce) {
            turned->x = handX;
            turned->y = handY;
            dixCard->x = x;
            dixCard->y = y;
        } else {
            host.MoveCard(*turned, handX, handY, false);
            host.MoveCard(*dixCard, x, y, true);
        }
    }
    // With no play delay no card flies, so the script has to be sent on from here.
    if (atOnce)
        host.Wait(0);
    trumpCard->ShowFace();
}

// Lays the changed hand out again, in two-hand together with its melds, and chooses the state that
// follows. A type without a dix asserts and sets no new state.
void PinochleGame::AfterDix()
{
    const int type = GetGameType();
    if (type == PGT_TWOHANDPINOCHLE) {
        host.SetNextState(PIN_STATE_TWO_HAND_MELD);
        if (saveWinner != nullptr)
            saveWinner->hand.LayoutWithMelds(true);
    } else if (type == PGT_TEAMPINOCHLE || type == PGT_FOURHANDPINOCHLE) {
        host.SetNextState(PIN_STATE_NEXT_ACTION);
        if (PinochlePlayer* player = CurrentPlayer())
            player->hand.Layout(true);
    } else {
        VEK_ASSERT(false, kSource);
    }
    host.Wait(GetTableContext().GetPlayDelay(2));
}
