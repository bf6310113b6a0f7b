// The meld turns of the four-seat games: each seat once, from the leader; a computer's meld
// comes from the meld finder, a human's from the meld box.
#include "games/pinochle/PinochleGame.h"

#include "base/Assert.h"
#include "base/MessageTexts.h"
#include "card/TableContext.h"

namespace {

constexpr const char* kSource = "card\\pinochlegame";

}  // namespace

void PinochleGame::MeldTurn(bool deferred)
{
    awaitingHuman = true;
    host.EnableSaveCommand(false);
    SetReadyForMessages(true);
    PinochlePlayer* player = CurrentPlayer();
    if (!VEK_ASSERT(player, kSource))
        return;
    if (!VEK_ASSERT(!player->didMeld, kSource))
        return;
    player->SetPlaqueText(GetText(PIN_TEXT_MELD_PLAQUE));
    if (player->IsHuman()) {
        OpenHumanMeld();
        return;
    }
    if (deferred) {
        host.SetNextState(PIN_STATE_MELD_TURN);
        host.Wait(GetTableContext().GetPlayDelay(2));
        return;
    }
    ComputerMeld(player);
}

void PinochleGame::ComputerMeld(PinochlePlayer* player)
{
    if (!VEK_ASSERT(player != NULL, kSource) || !VEK_ASSERT(!player->IsHuman(), kSource))
        return;
    ai->ComputeMeld(player);
    SendMeld(player);
}

void PinochleGame::OpenHumanMeld()
{
    meldShowMode = 1;
    meldBoxShown = true;
    meldingPlayer = CurrentPlayer();
    if (!VEK_ASSERT(NULL != meldingPlayer, kSource))
        return;
    host.AskHuman(PinochleAsk::Meld, meldingPlayer->seat);
}
