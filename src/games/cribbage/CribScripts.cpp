#include "games/cribbage/CribScripts.h"

#include "games/cribbage/CribDisplay.h"
#include "games/cribbage/CribGame.h"
#include "games/cribbage/CribResources.h"

namespace {

enum DealState { kShuffle, kDealCard, kDone };
constexpr i32 kShufflePause = 20;
constexpr i32 kCardPause = 4;

} // namespace

void CribDealScript::HandleState()
{
    if (!cribGame) {
        EndScript();
        return;
    }
    switch (GetState()) {
    case kShuffle:
        PlayTableSound(CRIB_SOUND_SHUFFLE);
        m_player = cribGame->FirstDealPlayer();
        GoOn(kDealCard, TablePlayDelay(0) > 0 ? kShufflePause : TABLE_AT_ONCE);
        return;
    case kDealCard: {
        const bool last = cribGame->DealOneCard(m_player);
        m_player = 1 - m_player;
        PlayTableSound(CRIB_SOUND_DEAL);
        if (cribDisplay)
            cribDisplay->Refresh();
        GoOn(last ? kDone : kDealCard, TablePlayDelay(0) > 0 ? kCardPause : TABLE_AT_ONCE);
        return;
    }
    default:
        cribGame->FinishDeal();
        if (cribDisplay)
            cribDisplay->Refresh();
        EndScript();
    }
}
