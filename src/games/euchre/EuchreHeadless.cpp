#include "games/euchre/EuchreHeadless.h"

void RunEuchreState(EuchreGame& game, HeadlessEuchreHost& host, int state)
{
    host.cued = false;
    switch (state) {
    case EUCHRE_START_HAND:
        game.StartHand();
        host.SetNextState(EUCHRE_DEAL);
        host.cued = true;
        break;
    case EUCHRE_DEAL: game.Deal(); break;
    case EUCHRE_TURN_UP: game.TurnUpCard(); break;
    case EUCHRE_NEXT_BIDDER: game.NextBidder(); break;
    case EUCHRE_APPLY_BID: game.ApplyBid(); break;
    case EUCHRE_SIT_OUT: game.SitOutPartner(); break;
    case EUCHRE_PICK_UP: game.DealerTakesUpcard(); break;
    case EUCHRE_START_PLAY: game.StartPlay(); break;
    case EUCHRE_NEXT_PLAY: game.NextPlay(); break;
    case EUCHRE_CARD_ARRIVED: game.CardArrived(); break;
    case EUCHRE_COMPLETE_TRICK: game.CompleteTrick(); break;
    case EUCHRE_SWEEP: game.Sweep(); break;
    case EUCHRE_END_TRICK: game.EndTrick(); break;
    case EUCHRE_SCORE_HAND: game.ScoreHand(); break;
    case EUCHRE_END_GAME: game.EndGame(); break;
    case EUCHRE_ALONE_TALK:
        host.SetNextState(EUCHRE_SIT_OUT);
        game.Talk(4);
        break;
    case EUCHRE_WIN:
        host.SetNextState(EUCHRE_STANDINGS);
        host.cued = true;
        break;
    case EUCHRE_STANDINGS:
        host.SetNextState(game.gameOver ? EUCHRE_END_GAME : EUCHRE_START_HAND);
        host.cued = true;
        break;
    default: break;
    }
}

bool RunEuchreUntilGameEnds(EuchreGame& game, HeadlessEuchreHost& host)
{
    for (;;) {
        const int state = host.nextState;
        RunEuchreState(game, host, state);
        if (!host.cued)
            return false;
        if (state == EUCHRE_END_GAME)
            return true;
    }
}
