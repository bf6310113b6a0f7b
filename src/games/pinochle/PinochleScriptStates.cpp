/*
 * Maps each numbered script state to one call on the game or its host, and keeps no state of its
 * own.
 */
#include "games/pinochle/PinochleScriptStates.h"

#include "base/Assert.h"
#include "card/TableContext.h"
#include "games/pinochle/PinochleGame.h"

void RunPinochleState(PinochleGame& game, int state)
{
    const bool twoHand = game.GetGameType() == PGT_TWOHANDPINOCHLE;
    switch (state) {
    case PIN_STATE_DEAL_OR_END_TRICK: game.DealOrEndTrick(true); break;
    case PIN_STATE_TRICK_TALK:
        // The remark carries the state that follows it, so the sweep comes after the talk and its
        // play delay.
        game.Say(game.pendingRemark, PIN_STATE_SWEEP, GetTableContext().GetPlayDelay(3), -1);
        break;
    case PIN_STATE_SWEEP: game.SweepTrick(); break;
    case PIN_STATE_PILE:
        // Two-hand piles its tricks by a method of its own; the four other variants share
        // PileTrick.
        if (twoHand)
            game.PileTwoHandTrick();
        else
            game.PileTrick();
        break;
    case PIN_STATE_TWO_HAND_MELD: game.MeldAfterTrick(); break;
    case PIN_STATE_DRAW: game.Draw(); break;
    case PIN_STATE_NEXT_ACTION: game.NextAction(); break;
    case PIN_STATE_SHUFFLE_SOUND:
        // The deal is set as the next state before the sound and its wait begin.
        game.host.SetNextState(PIN_STATE_DEAL);
        game.host.PlaySoundAndWait(PIN_SOUND_SHUFFLE);
        break;
    case PIN_STATE_DEAL: game.host.RunDealAnimation(); break;
    case PIN_STATE_MELD_TURN: game.MeldTurn(false); break;
    case PIN_STATE_BID_TURN: game.BidTurn(false); break;
    case PIN_STATE_TRICK_TURN: game.TrickTurn(false); break;
    case PIN_STATE_CARD_PLAYED: game.Say(PSL_CARDPLAYED, PIN_STATE_NEXT_ACTION, 0, -1); break;
    case PIN_STATE_STANDINGS_1: game.StandingsStep(1); break;
    case PIN_STATE_STANDINGS_2: game.StandingsStep(2); break;
    case PIN_STATE_DO_DIX: game.DoDix(); break;
    case PIN_STATE_RELAYOUT: game.RelayoutAfterDraw(); break;
    case PIN_STATE_AFTER_DRAW: game.AfterDraw(); break;
    case PIN_STATE_AFTER_DIX: game.AfterDix(); break;
    // State 0 also ends here, as do numbers without a case, and the game is left untouched.
    default: VEK_ASSERT(false, "card\\roompinochle"); break;
    }
}
