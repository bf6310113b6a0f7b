/*
 * Runs the deal as a loop of states: 0 prepares it, 1 deals one card to m_receiver, 2 moves to the
 * next player and returns to 1 until no card is left to deal.
 */
#include "games/pinochle/PinochleDealScript.h"

#include "games/pinochle/PinochleGame.h"
#include "games/pinochle/PinochleRoom.h"

void PinochleDealScript::ChangeState(i32 state)
{
    vekScript::ChangeState(state);
    PinochleGame* game = pinochleGame;
    if (!game || !pinochleRoom)
        return;
    PinochlePlayer* dealing = game->Player(game->dealer);
    switch (state) {
    case 0:
        m_receiver = game->GetNextPlayer(game->dealer);
        pinochleRoom->ShowSeatMarker(dealing->seat);
        game->PrepareDeal();
        SetValueAndWait(1, 0);
        break;
    case 1:
        // Set before the card goes out, so the next cue finds the loop's following step in place.
        SetValue(2);
        dealing->DealCardTo(game->Player(m_receiver));
        break;
    case 2:
        if (game->MoreCardsToDeal()) {
            m_receiver = game->GetNextPlayer(m_receiver);
            SetValueAndWait(1, 0);
            break;
        }
        game->FinishDeal();
        if (vekScript* room = pinochleRoom->GetScript()) {
            // The room's next state must be set before the sub-script is dropped; after that no
            // member may be touched, and the last call uses only a global.
            room->SetValueAndWait(PIN_STATE_NEXT_ACTION, 0);
            // Deletes this script.
            room->SetSubScript(nullptr);
        }
        pinochleRoom->EmptyHook(true);
        break;
    default: break;
    }
}
