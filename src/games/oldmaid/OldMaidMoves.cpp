/*
 * Chooses the remark for a pair or a draw from the card counts in the shared state, and leaves the
 * wording to the computer player's object. Both functions look at the hands as they are before the
 * cards move, so they must run ahead of the change.
 */
#include "games/oldmaid/OldMaidMoves.h"

#include "games/oldmaid/OldMaidAI.h"
#include "games/oldmaid/OldMaidGame.h"
#include "games/oldmaid/OldMaidState.h"

namespace {

constexpr int kFewChoices = 4;
// This pair and the troll.
constexpr int kLastPairLeft = 3;

}  // namespace

bool ChooseOldMaidPairRemark(SpeechRequest* request)
{
    const OldMaidState& s = *oldMaidState;
    const int seat = s.GetCurrentPlayer();
    if (s.IsFirstRound())
        return false;
    if (s.GetCardCount(seat) == 2) {
        oldMaidGame->Trace("Player %d out of cards\n", seat);
        return oldMaidAI->ChooseRemark(OLDMAID_REMARK_OUT_OF_CARDS, request, seat);
    }
    oldMaidGame->Trace("Player %d found a pair\n", seat);
    // Two cards of the pair and the troll make 3. A hand of exactly two has already returned
    // above, so this silences only a player holding all three.
    if (s.GetTotalCardCount() == kLastPairLeft)
        return false;
    return oldMaidAI->ChooseRemark(OLDMAID_REMARK_PAIR, request, seat);
}

bool ChooseOldMaidDrawRemark(SpeechRequest* request)
{
    const OldMaidState& s = *oldMaidState;
    const int seat = s.GetCurrentPlayer();
    const int neighbour = OldMaidState::GetPreviousSeat(seat);
    const int held = s.GetCardCount(neighbour);
    if (held >= kFewChoices)
        return false;
    oldMaidGame->TraceFewChoices(neighbour, held);
    return !s.IsPlayerHuman(seat) && oldMaidAI->ChooseRemark(OLDMAID_REMARK_FEW_CHOICES, request, seat);
}
