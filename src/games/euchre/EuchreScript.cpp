// The room script's nineteen states: each runs its operation, which names the state that follows
// and what cues the script again.
#include "games/euchre/EuchreGame.h"

#include "games/euchre/EuchreResources.h"

// One call runs one state and returns. The next state is named through Continue or the host before
// the call ends, so the states follow one another only as the room script is cued.
void EuchreGame::RunState(int state)
{
    switch (state) {
    case EUCHRE_START_HAND:
        StartHand();
        Continue(EUCHRE_SHUFFLE, 10);
        break;
    case EUCHRE_SHUFFLE:
        m_host.PlaySound(EUCHRE_SOUND_DEAL);
        Continue(EUCHRE_DEAL, 0);
        break;
    case EUCHRE_DEAL: Deal(); break;
    case EUCHRE_TURN_UP: TurnUpCard(); break;
    case EUCHRE_NEXT_BIDDER: NextBidder(); break;
    case EUCHRE_APPLY_BID: ApplyBid(); break;
    case EUCHRE_SIT_OUT: SitOutPartner(); break;
    case EUCHRE_PICK_UP: DealerTakesUpcard(); break;
    case EUCHRE_START_PLAY: StartPlay(); break;
    case EUCHRE_NEXT_PLAY: NextPlay(); break;
    case EUCHRE_CARD_ARRIVED: CardArrived(); break;
    case EUCHRE_COMPLETE_TRICK: CompleteTrick(); break;
    case EUCHRE_END_TRICK: EndTrick(); break;
    case EUCHRE_SCORE_HAND: ScoreHand(); break;
    case EUCHRE_END_GAME: EndGame(); break;
    case EUCHRE_ALONE_TALK:
        // The next state is named before the talk starts, so it is already known when the script
        // is cued again.
        m_host.SetNextState(EUCHRE_SIT_OUT);
        Talk(4);
        break;
    case EUCHRE_SWEEP: Sweep(); break;
    case EUCHRE_STANDINGS: ShowStandings(); break;
    case EUCHRE_WIN:
        m_host.SetNextState(EUCHRE_STANDINGS);
        m_host.PlayWinAnimation();
        break;
    // An unknown state does nothing and names no successor.
    default: break;
    }
}

void EuchreGame::ShowStandings()
{
    // After a won game the way leads on to the end of the game, otherwise to the next hand.
    m_host.SetNextState(gameOver ? EUCHRE_END_GAME : EUCHRE_START_HAND);
    m_host.ShowStandings();
}

void EuchreGame::Restart()
{
    // The flag is raised before the hand is scheduled, so that it is already set when
    // EUCHRE_START_HAND runs.
    newGamePending = true;
    Continue(EUCHRE_START_HAND, 0);
}
