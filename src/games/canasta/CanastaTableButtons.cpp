/*
 * Decides from the game's record whether each of the human's three buttons shows. The functions
 * change nothing in the state, so they can be asked again after every move.
 */
#include "games/canasta/CanastaTableButtons.h"

#include "games/canasta/CanastaAI.h"
#include "games/canasta/CanastaState.h"

bool ShowsTakeBackButton(const CanastaState& state, bool busy)
{
    return state.Current().humanMeldedThisTurn != 0 && !busy;
}

bool ShowsAskPartnerButton(const CanastaState& state, CanastaAI& ai, bool busy)
{
    const CanastaRecord& r = state.Current();
    const CanastaSeatRecord& south = r.seats[0];
    // The computer player's test stands last, so it runs only when all the flags allow the
    // question.
    return !busy && state.IsCurrentPlayerHuman() && south.askedPartner == 0 && state.CountHand(0) >= 2 &&
           south.hasDrawn != 0 && south.takingPile == 0 && south.mustReplaceRedThree == 0 &&
           r.humanMeldedThisTurn == 0 && ai.CanHumanGoOut();
}

bool ShowsEndHandButton(const CanastaState& state, bool busy)
{
    const CanastaRecord& r = state.Current();
    // Comes before the busy test, so this button shows even while a script runs.
    if (r.handEndedByStock != 0)
        return true;
    const int seat = state.GetCurrentPlayer();
    if (busy || state.HasNoHumanMoved() || state.GetStockCount() != 0 || r.seats[seat].hasDrawn != 0 ||
        state.IsHandOver())
        return false;
    const CardCode top = state.GetDiscardTop();
    // An empty pile has EMPTY_CARD on top, for which HasMeldOfRank answers false, so the button
    // shows then too.
    if (state.IsPileFrozen() || !state.HasMeldOfRank(top))
        return true;
    int code = 0;
    return !state.CanTakePile(seat, top, code);
}
