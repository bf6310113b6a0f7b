// A new deal: the cards reset and shuffled (or kept for the same deal again), the stock, the
// rule set's piles and the two buttons made, the per-game state cleared; then one card at a time
// from below the table's bottom edge onto its pile.
#include "base/Assert.h"
#include "card/TableContext.h"
#include "games/solitaire/core/SolButtons.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolGames.h"
#include "games/solitaire/core/SolHand.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/core/SolTable.h"
#include "veklib/vekButton.h"
#include "veklib/vekMotion.h"
#include "veklib/vekScript.h"
#include "veklib/vekShell.h"
#include "veklib/vekView.h"

#include <initializer_list>

namespace {

// Sets up one round and hands its cards out. NewGame runs its steps in a fixed order: the deck is
// reset before the stock and piles are made, and the marks are refreshed after them, once there
// are piles to walk. DealOneCard then takes a card from the deck, adds it to a pile and has
// FlyDealtCard show it and move it there. sameDeal must be set before NewGame, because ShuffleDeck
// reads it to keep the old card order and then clears it.
constexpr const char* kSource = "card\\solgame";
constexpr i32 kEuchreSol = 14;
constexpr i32 kClock = 9;
constexpr i32 kUndoView = 1023;
constexpr i32 kNewGameView = 1021;
constexpr i32 kArcadeNewGameView = 1022;
// Where a dealt card starts: below the bottom edge of the table.
constexpr i32 kDealFromX = 300;
constexpr i32 kDealFromY = 560;

// Undo is not offered in the arcade games, EuchreSol and Clock.
bool OffersUndo(i32 id) { return !IsArcadeSolGame(id) && id != kEuchreSol && id != kClock; }

}  // namespace

// A fixed list of game ids for which ShuffleDeck goes on to FindWinnableDeal: 21 is listed and
// searches, 22 is not and plays the first shuffle.
bool Solitaire_Game::SearchesForDeals(i32 id)
{
    for (i32 searched : {2, 6, 8, 9, 11, 12, 17, 18, 20, 21, 23, 24, 26, 28})
        if (id == searched)
            return true;
    return false;
}

void Solitaire_Game::NewGame(bool skipSearch)
{
    InitGame();
    ShuffleDeck(skipSearch);
    CreateStock();
    CreateHands();
    CreateExtraViews();
    CreateButtons();
    score = 0;
    startTime = endTime = earlierTime = 0;
    noMovesBeforeRestore = true;
    undoing = undoAgain = chainedMove = gameOver = moveInProgress = false;
    resettingStock = stockRecycled = winRecorded = lossRecorded = false;
    movingCard = nullptr;
    moveTarget = nullptr;
    GetSolTable().EnableCommand(SOL_COMMAND_SAVE, false);
    clockStarted = sameDeal = autoFinishOffered = false;
    // In the first game there are no frames yet and the null entries are skipped; ShowDropTargets
    // below then makes frames and rectangles once.
    UpdateHighlights();
    ShowDropTargets(nullptr);
    HideScoreDisplay();
    if (IsArcadeGame())
        CreateArcadeDisplays();
}

void Solitaire_Game::ShuffleDeck(bool skipSearch)
{
    for (i32 i = 0; i < deck->Size(); ++i) {
        deck->At(i)->ResetHistory();
        deck->At(i)->Hide();
    }
    // The whole deck counts as undealt again, for a repeated deal too; just the shuffle and the
    // search depend on sameDeal.
    deck->SetTop(deck->FullTop());
    deck->moveCounter = 0;
    if (!sameDeal) {
        deck->Shuffle();
        searchTries = 0;
        // RestoreGame skips the search, since RestoreCommon writes the saved ranks and suits over
        // whatever the shuffle gave.
        if (!skipSearch && SearchesForDeals(GameId()))
            FindWinnableDeal();
    }
    sameDeal = false;
}

void Solitaire_Game::CreateStock()
{
    if (!SolGameHasStock())
        return;
    const bool made = stock != nullptr;
    // The stock object outlives a game: later deals reuse it and set its picture, place and counts
    // afresh.
    if (!made)
        stock = new Stock;
    stock->SetView(GetSolTable().GetCardBackView());
    i32 x = 0, y = 0;
    GetStockPlace(-1, &x, &y);
    stock->SetHomePosition(x, y);
    stock->SetPriority(50);
    stock->SetSize(stockSize);
    stock->SetNumCardsToGet(cardsPerDeal);
    stock->Init();
    stock->Hide();
    if (vekView* top = stock->GetPileView())
        top->Hide();
}

void Solitaire_Game::CreateButtons()
{
    const i32 id = GameId();
    if (!undoButton) {
        undoButton = new SolUndoButton;
        undoButton->SetView(kUndoView);
        undoButton->Init();
        undoButton->SetPriority(1);
        undoButton->SetPosition(0, 0);
    }
    // Comes after the button exists, because ShowUndo disables both the command and the button.
    if (NoMovesMade())
        ShowUndo(false);
    if (OffersUndo(id))
        undoButton->Show();
    else
        undoButton->Hide();
    if (!newGameButton) {
        newGameButton = new SolNewGameButton;
        const bool arcade = IsArcadeSolGame(id);
        newGameButton->SetView(arcade ? kArcadeNewGameView : kNewGameView);
        newGameButton->Init();
        // An arcade round starts with the button disabled; RestoreGame enables it for a round that
        // is already dealt.
        if (arcade)
            newGameButton->Disable();
        newGameButton->SetPriority(3);
        newGameButton->SetPosition(0, 0);
    }
    newGameButton->Show();
}

void Solitaire_Game::DealOneCard(SolHand* hand, vekScript* script)
{
    auto* card = static_cast<SolCard*>(deck->DealCard());
    if (!VEK_ASSERT(card && hand, kSource))
        return;
    hand->AddCard(card);
    FlyDealtCard(hand, card, script);
}

void Solitaire_Game::FlyDealtCard(SolHand* hand, SolCard* card, vekScript* script)
{
    GetSolTable().PlaySound(SOL_SOUND_DEAL);
    card->SetPosition(kDealFromX, kDealFromY);
    // Read before AddCardOffset below moves the place on, so this card lands here and the next one
    // a step further in a pile whose flag is set.
    const i32 x = hand->GetNextX(), y = hand->GetNextY();
    if (GetTableContext().GetPlayDelay(0) == 0) {
        card->SetPosition(x, y);
        if (script)
            script->Wait(0);
    } else {
        // One step covers the whole way, so the deal runs at a card a tick at any speed.
        card->moveSpeed = 0;
        card->SetMotion(new vekMotionTo(script, x, y, false));
    }
    if (hand->GetFlag())
        hand->AddCardOffset();
    if (IsDealtFaceUp(hand, card))
        card->ShowFace();
    else
        card->ShowBack();
    if (IsDealFinished(hand))
        dealing = false;
}

void Solitaire_Game::MarkTime(bool start)
{
    // Shell time in ticks, 60 to the second. Without a shell it is 0, which the elapsed-time
    // methods take for a clock not started.
    const i32 now = VEKshell ? VEKshell->GetTime() : 0;
    if (start)
        startTime = now;
    else
        endTime = now;
}
