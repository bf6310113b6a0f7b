#include "games/solitaire/core/SolScripts.h"

#include "base/Assert.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolGames.h"
#include "games/solitaire/core/SolTable.h"

i32 dealHandIndex = 0;
SolDealScript* solDealScript = nullptr;

void RoomSolScript::HandleState()
{
    Solitaire_Game* game = solGame;
    switch (GetState()) {
    case SOL_SCRIPT_ENTER:
        // The first set-up never searches: the one a state later does, ten ticks on.
        SetValueAndWait(IsArcadeSolGame(-1) ? SOL_SCRIPT_BEFORE_DEAL : SOL_SCRIPT_NEW_GAME, SOL_SCRIPT_SETUP_TICKS);
        if (game)
            game->NewGame(true);
        GetSolTable().ShowGettingStartedOnce();
        break;
    case SOL_SCRIPT_NEW_GAME:
        if (game)
            game->NewGame(false);
        SetValueAndWait(SOL_SCRIPT_BEFORE_DEAL, SOL_SCRIPT_SETUP_TICKS);
        break;
    case SOL_SCRIPT_BEFORE_DEAL:
        SetValueAndWait(SOL_SCRIPT_DEAL, 0);
        break;
    case SOL_SCRIPT_DEAL:
        SetSubScript(new SolDealScript);
        break;
    case SOL_SCRIPT_IDLE:
        if (game)
            game->AfterMove();
        break;
    case SOL_SCRIPT_AUTO_MOVE:
        if (game)
            game->CompleteAutoMove();
        break;
    case SOL_SCRIPT_CELEBRATE:
        SetValue(SOL_SCRIPT_END);
        GetSolTable().PlayWinAnimation(this);
        break;
    case SOL_SCRIPT_END:
        if (game)
            game->EndGame(false, false);
        break;
    default:
        VEK_ASSERT(false, "card\\solroom");
        break;
    }
}

SolDealScript::SolDealScript() { solDealScript = this; }

SolDealScript::~SolDealScript()
{
    if (solDealScript == this)
        solDealScript = nullptr;
}

void SolDealScript::HandleState()
{
    Solitaire_Game* game = solGame;
    if (!game)
        return;
    switch (GetState()) {
    case SOL_DEAL_START:
        game->dealing = true;
        // Set first: a rule set laying out its own opening sends the deal to its end instead.
        SetValue(SOL_DEAL_CARD);
        TakeSolDealSkip();
        game->PrepareDeal();
        TakeSolDealSkip();
        dealHandIndex = game->GetFirstDealHand();
        Wait(0);
        break;
    case SOL_DEAL_CARD: {
        SolHand* hand = game->GetHand(dealHandIndex);
        if (!hand || game->deck->GetTop() < 0) {
            // A rule set asking for more cards than the deck holds: the deal ends where it is
            // rather than waiting for a card that never lands.
            VEK_ASSERT(false, "card\\solgame");
            game->dealing = false;
            SetValueAndWait(SOL_DEAL_DONE, 0);
            break;
        }
        SetValue(SOL_DEAL_NEXT);
        // The card's landing cues this script.
        game->DealOneCard(hand, this);
        break;
    }
    case SOL_DEAL_NEXT:
        if (!game->dealing) {
            SetValueAndWait(SOL_DEAL_DONE, 0);
        } else {
            dealHandIndex = game->GetNextDealHand(dealHandIndex);
            SetValueAndWait(SOL_DEAL_CARD, 0);
        }
        break;
    case SOL_DEAL_DONE: {
        game->OnDealDone();
        SolTable& table = GetSolTable();
        table.SetScriptState(SOL_SCRIPT_IDLE, 0);
        table.RemoveSubScript();
        break;
    }
    default:
        VEK_ASSERT(false, "card\\solgame");
        break;
    }
}

namespace {

bool dealSkipped = false;

}  // namespace

void SkipSolDealToEnd()
{
    dealSkipped = true;
    if (solDealScript)
        solDealScript->SetValue(SOL_DEAL_DONE);
}

bool TakeSolDealSkip()
{
    const bool skipped = dealSkipped;
    dealSkipped = false;
    return skipped;
}
