/*
 * Keeps the undealt cards as a bare count while the cards themselves stay in the deck, and draws
 * that count as a squared pile with a card back on top. A click that starts and ends on the stock
 * passes CanDeal, then DealCards lowers the count and moves cards from the deck to the piles
 * GetStockTarget names. Reset goes the other way, emptying the waste and setting the deck's top
 * again. Both settle the count before they call Redraw, which picks the picture from it.
 */
#include "games/solitaire/core/SolStock.h"

#include "base/Assert.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolHand.h"
#include "games/solitaire/core/SolSettings.h"
#include "games/solitaire/core/SolTable.h"
#include "veklib/vekEvent.h"
#include "veklib/vekView.h"

#include <algorithm>

namespace {

constexpr const char* kSource = "card\\solstock";
constexpr i32 kBristol = 6;
constexpr i32 kClock = 9;
constexpr i32 kCribSquare = 10;
constexpr i32 kEuchreSol = 14;
constexpr i32 kPokerSquare = 25;
constexpr i32 kTerrace = 44;
constexpr i32 kTerraceBasePile = 11;
constexpr i32 kTritowers = 45;
constexpr i32 kTakeTwo = 48;
constexpr i32 kElevenUp = 49;

i32 GameId() { return Solitaire_Game::GameId(); }

bool IsTwoDeck(i32 id) { return id >= 35 && id <= 44; }

bool IsArcade(i32 id) { return id >= 45 && id <= 49; }

}  // namespace

Stock::~Stock()
{
    if (m_pileView)
        m_pileView->Hide();
    delete m_pileView;
}

void Stock::Init()
{
    vekProp::Init();
    m_pressed = false;
    m_busy = false;
    // The view is made once and kept when Init runs again. It takes its place from the home
    // position, so SetHomePosition has to come first.
    if (!m_pileView) {
        m_pileView = new vekView;
        m_pileView->InitView(SOL_VIEW_PILE_THICK, m_homeX - 10, m_homeY, 4, -1);
        m_pileView->Hide();
    }
}

void Stock::SetHomePosition(i32 x, i32 y)
{
    SetPosition(x, y);
    m_homeX = x;
    m_homeY = y;
}

bool Stock::CanDeal()
{
    Solitaire_Game* game = solGame;
    const i32 id = GameId();
    if (IsTwoDeck(id))
        VEK_ASSERT(m_size >= 0 && m_size < 105, kSource);
    else
        VEK_ASSERT(m_size >= 0 && m_size < 55, kSource);
    if (!game)
        return false;
    // Terrace deals nothing from its stock while the emptyRank of pile 11 is still 0.
    if (id == kTerrace) {
        SolHand* base = game->GetHand(kTerraceBasePile);
        if (!base || base->emptyRank == 0)
            return false;
    }
    return !m_busy && m_size != 0 && !game->gameOver && !game->moveInProgress && id != kCribSquare && id != kClock;
}

void Stock::DealCards()
{
    Solitaire_Game* game = solGame;
    if (!game)
        return;
    const i32 id = GameId();
    SolHand* target = game->GetStockTarget();
    // Only a first pile holding exactly its capacity refuses: piles the stock has taken past it
    // do not stop a deal.
    if (!target || target->Size() == target->capacity) {
        m_busy = false;
        return;
    }
    VEK_ASSERT(m_numCardsToGet > 0 && m_numCardsToGet < 53, kSource);
    // With 3 cards to turn and 2 left the count stops at 0, not -1; the loop below then ends when
    // the deck's top falls below 0.
    m_size = std::max(0, m_size - m_numCardsToGet);
    Solitaire_Deck* deck = game->deck;
    i32 dealt = 0;
    i32 numCardsInPlay = 0;
    while (dealt < m_numCardsToGet && deck->GetTop() >= 0) {
        auto* card = static_cast<SolCard*>(deck->DealCard());
        // Cards already in play are passed over and do not count as dealt, so a deal may draw more
        // cards from the deck than it lays out.
        if (card && !card->inPlay) {
            // The next pile is asked for only when a card goes to it: a short last deal moves a
            // turn-keeping game's pointer on by the cards it dealt.
            if (!target)
                target = game->GetStockTarget();
            if (!target)
                break;
            target->AddCard(card);
            ++dealt;
            target = nullptr;
            continue;
        }
        // Passing over as many cards as the deck holds means none is free, and the deal is given
        // up.
        if (++numCardsInPlay == deck->Size()) {
            VEK_ASSERT(numCardsInPlay != deck->Size(), kSource);
            m_busy = false;
            return;
        }
    }
    // Bristol's reserve cycle is asked once more after a short deal, as after each card but the
    // last of a full one, though no card follows.
    if (id == kBristol && dealt > 0 && dealt < m_numCardsToGet)
        game->GetStockTarget();
    // Cards turned during the opening deal or inside a chained move do not advance the counter
    // themselves; any other turn advances it once, however many cards it dealt.
    if (!game->dealing && !game->chainedMove)
        ++deck->moveCounter;
    Redraw();
    m_busy = false;
    if (id == kTritowers || id == kTakeTwo || id == kElevenUp) {
        // The first turn of the stock starts the round's clock if no earlier move did;
        // clockStarted keeps later turns from starting it again.
        if (!game->clockStarted) {
            game->clockStarted = true;
            game->StartArcadeClock();
        }
        if (id == kTritowers)
            game->arcadeRunValue = 0;
        if (id == kTritowers || id == kElevenUp)
            game->AfterMove();
    }
    if (m_size == 0) {
        if (m_numCardsToGet == 1)
            Hide();
        GetSolTable().SetScriptState(SOL_SCRIPT_IDLE, 0);
    }
    if (id != kElevenUp && id != kTakeTwo && id != kCribSquare && id != kPokerSquare)
        GetSolTable().PlaySound(SOL_SOUND_CARD);
    game->UpdateHighlights();
}

void Stock::Reset()
{
    Solitaire_Game* game = solGame;
    SolHand* waste = game ? game->GetStockTarget() : nullptr;
    if (!waste)
        return;
    // The top is an index, so it is held to the deck's last card: a stockSize of 52 gives 51,
    // while 48 stays 48.
    const i32 top = std::min(game->stockSize, IsTwoDeck(GameId()) ? 103 : 51);
    game->resettingStock = true;
    // The new count is read from the waste here, before Release empties it.
    m_size = waste->Size();
    game->deck->SetTop(top);
    Redraw();
    for (i32 i = 0; i < waste->Size(); ++i) {
        SolCard* card = waste->At(i);
        // Clearing inPlay is what lets DealCards hand the card out again, since it skips cards
        // still marked as in play.
        card->inPlay = false;
        card->SetPosition(GetX(), GetY());
        card->PushHistory();
        card->SetOwner(-1);
        card->hand = nullptr;
        card->Hide();
    }
    // The waste is emptied only after the loop, which reads each card through it.
    waste->Release();
    waste->Layout(-1);
    ++game->deck->moveCounter;
    game->resettingStock = false;
    GetSolTable().PlaySound(SOL_SOUND_CARD);
}

void Stock::Redraw()
{
    if (!m_pileView)
        return;
    // From two cards up the thickness view is chosen afresh from the count, and the stock's own
    // card back is placed on top of it by that view's offset.
    if (m_size >= 2) {
        const i32 view = SolPileView(m_size, 0);
        m_pileView->InitView(view, m_homeX - 10, m_homeY, 2, -1);
        m_pileView->Show();
        const SolPoint offset = SolPileTopOffset(view);
        SetPosition(m_pileView->GetX() + offset.x, m_pileView->GetY() + offset.y);
        Show();
    } else if (m_size == 1) {
        // A single card needs no pile under it, but its place is still measured from the pile
        // view, which is hidden afterwards.
        SetPosition(m_pileView->GetX() + 7, m_pileView->GetY() + 4);
        Show();
        m_pileView->Hide();
    } else {
        // The game is told on every redraw of an empty stock, not just on the one that emptied it,
        // so OnStockEmpty may be called repeatedly.
        m_pileView->Hide();
        Hide();
        if (solGame)
            solGame->OnStockEmpty();
    }
}

void Stock::Click()
{
    Solitaire_Game* game = solGame;
    if (!game || !CanDeal())
        return;
    const i32 id = GameId();
    if (id == kTritowers || id == kElevenUp)
        ++game->arcadeStockDeals;
    // While this is set CanDeal answers false, so a second click cannot start a deal inside this
    // one. DealCards clears it on each way out that can be reached from here.
    m_busy = true;
    DealCards();
    if (GetSolOption(id, SOL_OPTION_PILE_HINTS))
        GetSolTable().ShowStockHint(m_size);
    if (!IsArcade(id) && id != kEuchreSol && id != kClock && game->deck->moveCounter > 0) {
        // The turn is settled here and no room script step follows it, so the button lights now
        // with the command, not at the player's next move.
        game->ShowUndo(true);
        game->UpdateHighlights();
    }
}

void Stock::HandleEvent(vekEvent* event)
{
    if (!event || event->claimed)
        return;
    // A release outside still has to get through after a press on the stock, or m_pressed would
    // stay set and a later release over the stock would deal.
    const bool inside = IsVisible() && ContainsEvent(event);
    if (!inside && !m_pressed)
        return;
    // The second press of a left double click is not taken, so its release deals nothing; a right
    // press is taken even when flagged as a double click.
    if (event->type == kEventButtonDown && inside &&
        ((event->modifiers & kModRightButton) != 0 || (event->modifiers & kModDoubleClick) == 0)) {
        m_pressed = true;
        event->claimed = true;
    } else if (event->type == kEventButtonUp) {
        const bool click = inside && m_pressed;
        m_pressed = false;
        if (click) {
            Click();
            event->claimed = true;
        }
    }
}
