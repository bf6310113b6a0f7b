/*
 * Animates the skat on its way to whoever receives it and, for a computer that exchanges, the
 * discard on its way back. State 0 lays the two cards out, and states 1 and 2 fly them over one at
 * a time, counted by cardIndex. A further tied loser leads back to 0, a computer's exchange goes
 * on to 3 and 4 for the discard, and 5 ends the run. Each step sets the next state before it
 * starts a wait or a flight. BeginExchange in the constructor is matched by EndExchange in the
 * last state, which also ends the animation begun in state 0.
 */
#include "games/skat/SkatExchangeScript.h"

#include "games/skat/SkatCardDisplay.h"
#include "games/skat/SkatDisplay.h"
#include "games/skat/SkatGame.h"
#include "games/skat/SkatPlayerDisplay.h"
#include "games/skat/SkatRoom.h"
#include "games/skat/SkatScripts.h"
#include "games/skat/SkatState.h"
#include "card/TableContext.h"

#include <algorithm>

namespace {

// The skat's own cards when none are in view: the last two of the pool, which a refresh of
// the table hands out last.
constexpr int kSpareSkatCards[SKAT_SKAT_SIZE] = {SKAT_POOL_SIZE - 1, SKAT_POOL_SIZE - 2};
// A human's new cards stand out above the hand until two are laid away.
constexpr i32 kRaisedPixels = 15;
constexpr i32 kFlightPriority = 46;
constexpr i32 kReceiverPauseTicks = 45;

bool IsHuman(int player)
{
    return player >= 0 && player < SKAT_NUM_PLAYERS && GetTableContext().IsPlayerHuman(SkatState::PlayerToSeat(player));
}

bool AtScoring() { return skatState->GetGameStage() == SKAT_GS_SCORING; }

// At least 1, even where the table's delay comes out as 0.
i32 FlightSpeed() { return std::max(TablePlayDelay(0), 1); }

SkatPlayerDisplay* SeatDisplay(int player)
{
    // Null for a receiver out of range. State 0 checks this for each receiver, and the later
    // states then use the seat unchecked.
    return skatDisplay && player >= 0 && player < SKAT_NUM_PLAYERS ? skatDisplay->seatDisplays[player] : nullptr;
}

}  // namespace

SkatExchangeSkatScript::SkatExchangeSkatScript(CardCode card1, CardCode card2) : skatCards{card1, card2}
{
    if (skatGame)
        skatGame->BeginExchange();
    // The state must exist before the script is made, as the receiver is worked out here from the
    // stage at that moment.
    const SkatState& s = *skatState;
    if (s.GetContract() == SKATCT_RAMSCH && AtScoring()) {
        receiver = s.GetRamschSkatReceiver();
        if (receiver < 0 || receiver == SKAT_NUM_PLAYERS) {
            // Tied losers get the skat each, the last first; a Durchmarsch has no loser, and the
            // skat goes to the player who took every trick.
            receiverCount = s.GetRamschRanking(receivers, nullptr, nullptr);
            // With two tied losers receiverCount is 2: receivers[1] is served first, then Arrived
            // counts down to 1 and takes receivers[0]. An empty ranking gives -1, which state 0
            // turns into an early end.
            receiver = receiverCount > 0 ? receivers[receiverCount - 1] : -1;
        }
    } else if (s.GetRamschStage() == RAMSCH_GS_EXCHANGE_SKAT) {
        receiver = s.GetCurrentPlayer();
    } else if (s.GetContract() != SKATCT_RAMSCH) {
        receiver = s.GetDeclarer();
    }
}

void SkatExchangeSkatScript::HandleState()
{
    const bool human = IsHuman(receiver);
    switch (GetState()) {
    case 0: {
        if (skatRoom)
            skatRoom->BeginAnimation();
        if (!SKAT_DISPLAY_ASSERT(SeatDisplay(receiver))) {
            SetValueAndWait(5, 0);
            break;
        }
        // Scoring is tested first, so the skat of a hand game, which does not move in the
        // exchange, still flies at the end. The state's cards then replace those given to the
        // constructor.
        if (AtScoring()) {
            std::copy_n(skatState->GetSkat(), SKAT_SKAT_SIZE, skatCards);
        } else if (skatState->IsHandGame() || (skatState->GetRamschStage() == RAMSCH_GS_EXCHANGE_SKAT &&
                                                !skatState->GetTookRamschSkat(receiver))) {
            // Played from the hand or pushed on unseen: nothing moves, the player remarks on it.
            SKAT_DISPLAY_ASSERT(skatState->GetRamschStage() == RAMSCH_GS_EXCHANGE_SKAT || !human);
            SetValue(5);
            SpeakSkatRemark(this, 5, skatState->GetCurrentPlayer(), 10 * TablePlayDelay(0));
            break;
        }
        LayOutSkat(human);
        SetValueAndWait(1, 5 * TablePlayDelay(0) + 30);
        break;
    }
    case 1: FlyToReceiver(human); break;
    case 2: Arrived(human); break;
    case 3: FlyDiscard(); break;
    case 4: Discarded(); break;
    default:
        if (skatGame)
            skatGame->EndExchange();
        if (skatRoom)
            skatRoom->EndAnimation();
        EndScript();
        break;
    }
}

void SkatExchangeSkatScript::LayOutSkat(bool receiverHuman)
{
    SkatCardDisplay** skat = skatDisplay->skatDisplays;
    // Displays still in view are used again, such as those that have just flown to a tied loser.
    // Otherwise the spare ones are stored in skatDisplays, where FlyToReceiver looks for them.
    const bool inView = skat[0] && skat[1] && (skat[0]->IsVisible() || skat[1]->IsVisible());
    if (!inView)
        for (int i = 0; i < SKAT_SKAT_SIZE; ++i)
            skat[i] = skatDisplay->cardPool[kSpareSkatCards[i]];
    // Must be read before the Show below. With two backs already lying there nothing visibly
    // changes, and the sound is left out.
    const bool eitherHidden = !skat[0]->IsVisible() || !skat[1]->IsVisible();
    const bool faceUp = skatDisplay->showAllHands || receiverHuman || AtScoring();
    for (int i = 0; i < SKAT_SKAT_SIZE; ++i) {
        i32 x, y;
        SkatDisplay::GetSkatCardPosition(i, &x, &y);
        skat[i]->SetPosition(x, y);
        skat[i]->owner = SKAT_OWNER_SKAT;
        skat[i]->index = i;
        skat[i]->SetCard(skatCards[i]);
        skat[i]->SetFaceDown(!faceUp);
    }
    if (faceUp || eitherHidden)
        PlayTableSound(TABLE_SOUND_DEAL);
    for (SkatCardDisplay* card : {skat[0], skat[1]})
        card->Show();
}

void SkatExchangeSkatScript::FlyToReceiver(bool receiverHuman)
{
    SetValue(2);
    movingCard = skatDisplay->skatDisplays[cardIndex];
    // State 2 is already set, so a missing card is passed over without a flight and still counted.
    if (!SKAT_DISPLAY_ASSERT(movingCard)) {
        Wait(0);
        return;
    }
    // The cards land just past the hand: in an exchange at SKAT_HAND_SIZE and the place after it,
    // at scoring behind the cards still held, so with 3 left at places 3 and 4.
    const int index = AtScoring() ? skatState->GetPlayerHandSize(receiver) + cardIndex : SKAT_HAND_SIZE + cardIndex;
    i32 x, y;
    SeatDisplay(receiver)->GetHandCardPosition(index, &x, &y);
    if (receiverHuman)
        y -= kRaisedPixels;
    movingCard->SetPriority(kFlightPriority + 2 * cardIndex);
    PlayTableSound(TABLE_SOUND_DEAL);
    MoveCard(movingCard, x, y, FlightSpeed(), this);
}

void SkatExchangeSkatScript::Arrived(bool receiverHuman)
{
    if (++cardIndex < SKAT_SKAT_SIZE) {
        SetValueAndWait(1, TablePlayDelay(0));
        return;
    }
    // Back to the first card, for the next loser's round as well as for the discard.
    cardIndex = 0;
    // A count of 0 or 1 falls through, so a single receiver needs no case of its own.
    if (--receiverCount > 0) {
        // The next tied loser: the skat is laid out again and flies on.
        receiver = receivers[receiverCount - 1];
        SetValueAndWait(0, kReceiverPauseTicks);
    } else if (receiverHuman || AtScoring()) {
        // A human chooses the discard in person and at scoring there is none, so both skip states
        // 3 and 4.
        SetValueAndWait(5, kReceiverPauseTicks);
    } else {
        SetValueAndWait(3, 10 * TablePlayDelay(0));
    }
}

void SkatExchangeSkatScript::FlyDiscard()
{
    SKAT_DISPLAY_ASSERT(!IsHuman(receiver));
    SetValue(4);
    // By now the state's skat holds the two cards laid away, no longer the ones that flew in.
    std::copy_n(skatState->GetSkat(), SKAT_SKAT_SIZE, skatCards);
    SkatPlayerDisplay* seat = SeatDisplay(receiver);
    SkatCardDisplay* card = nullptr;
    if (skatDisplay->showAllHands) {
        // The discard is a card of the hand as shown, or one of the skat's that just came in.
        auto shows = [this](const SkatCardDisplay* display) {
            return display && display->IsVisible() && display->GetCard() == skatCards[cardIndex];
        };
        // With open hands the very card must be found by its code; the first visible match wins,
        // the hand before the skat's displays.
        for (SkatCardDisplay* display : seat->handCards)
            if (!card && shows(display))
                card = display;
        for (SkatCardDisplay* display : skatDisplay->skatDisplays)
            if (!card && shows(display))
                card = display;
    } else {
        // Face down one back looks like another, so the first two hand cards can stand in for the
        // discard.
        card = seat->handCards[cardIndex];
    }
    if (!SKAT_DISPLAY_ASSERT(card)) {
        Wait(0);
        return;
    }
    movingCard = card;
    i32 x, y;
    SkatDisplay::GetSkatCardPosition(cardIndex, &x, &y);
    PlayTableSound(TABLE_SOUND_DEAL);
    MoveCard(movingCard, x, y, FlightSpeed(), this);
}

void SkatExchangeSkatScript::Discarded()
{
    // After the first card cardIndex becomes 1 and state 3 flies the second; after that it reaches
    // 2 and the script moves on to its end.
    if (++cardIndex < SKAT_SKAT_SIZE) {
        SetValueAndWait(3, TablePlayDelay(0));
        return;
    }
    cardIndex = 0;
    SetValueAndWait(5, 10 * TablePlayDelay(0));
}
