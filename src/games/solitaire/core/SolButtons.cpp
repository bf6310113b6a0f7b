/*
 * Passes each button's click on to the current game and does nothing without one. The handlers
 * change the game first and then refresh what the table shows from the new state.
 */
#include "games/solitaire/core/SolButtons.h"

#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolGames.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/core/SolTable.h"

namespace {

constexpr i32 kAlhambra = 36;

}  // namespace

void SolUndoButton::Click()
{
    Solitaire_Game* game = solGame;
    if (!game)
        return;
    game->Undo();
    SolTable& table = GetSolTable();
    table.PlaySound(SOL_SOUND_CARD);
    table.SetScriptState(SOL_SCRIPT_IDLE, 0);
    // Undoing the last move of a finished game puts it back into play.
    game->gameOver = false;
}

void SolNewGameButton::Click()
{
    Solitaire_Game* game = solGame;
    if (!game)
        return;
    if (IsArcadeSolGame(-1))
        game->EndRound(false);
    else
        game->EndGame(true, true);
}

void StockResetButton::Click()
{
    Solitaire_Game* game = solGame;
    if (!game || !game->stock)
        return;
    // In this game the hands are reset before the stock itself is.
    if (Solitaire_Game::GameId() == kAlhambra)
        game->ResetStockHands();
    game->stock->Reset();
    game->OnStockReset();
    game->AfterMove();
    game->stockRecycled = true;
    // The hint depends on the size the stock has after its reset.
    GetSolTable().ShowStockHint(game->stock->Size());
    game->ShowPassCount();
}

void ReDealButton::Click()
{
    Solitaire_Game* game = solGame;
    if (!game)
        return;
    // Not before a new deal has run either: the cards would be fanned twice.
    if (!game->dealing && !game->IsInputBlocked())
        game->ReDeal();
    game->ShowPassCount();
    game->UpdateHighlights();
}
