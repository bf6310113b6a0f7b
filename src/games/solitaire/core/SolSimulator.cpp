#include "games/solitaire/core/SolSimulator.h"

#include "card/TableContext.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolEndDisplay.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolHand.h"
#include "games/solitaire/core/SolHeadless.h"
#include "games/solitaire/core/SolSave.h"
#include "games/solitaire/core/SolSettings.h"
#include "games/solitaire/core/SolStock.h"
#include "veklib/vekList.h"

#include <algorithm>
#include <memory>

namespace {

// Whether the pick-up rules let the card be lifted (with the cards above it), as PickUp judges.
bool CanLift(SolCard* card)
{
    SolHand* pile = card->hand;
    if (!pile || !card->IsFaceUp())
        return false;
    const bool top = pile->GetTopCard() == card;
    const i32 rule = pile->sequenceRule;
    if (rule == 0 && !top)
        return false;
    if ((rule == 1 || rule == 2) && !top && !pile->IsMovableRun(card))
        return false;
    return pile->moveOutRule == 0 || pile->moveOutRule == 1;
}

// Asks the pile about the card with the cards above it carried, as a drag would, and puts the
// card back as it was.
bool TakesWithCarried(SolHand* target, SolCard* card)
{
    SolHand* pile = card->hand;
    vekList* saved = card->carried;
    vekList carried;
    for (i32 i = card->IndexInHand() + 1; pile && i < pile->Size(); ++i)
        carried.AddToEnd(pile->At(i));
    card->carried = carried.Size() > 0 ? &carried : nullptr;
    const bool takes = target->CanAccept(card);
    card->carried = saved;
    carried.Release();
    return takes;
}

}  // namespace

std::vector<SolSimMove> ListSimulatorMoves(Solitaire_Game& game)
{
    std::vector<SolSimMove> moves;
    const i32 piles = Solitaire_Game::GetNumHands();
    for (i32 p = 0; p < piles; ++p) {
        SolHand* pile = game.GetHand(p);
        for (i32 k = 0; pile && k < pile->Size(); ++k) {
            SolCard* card = pile->At(k);
            if (!card->IsFaceUp())
                continue;
            if (game.IsPlayable(card)) {
                i32 to = game.IsRunMove(card) ? -1 : game.FindFoundationFor(card);
                if (to == -1)
                    to = game.FindTableauFor(card);
                moves.push_back({SolSimMove::Click, card, to, false});
            }
            if (!CanLift(card))
                continue;
            for (i32 t = 0; t < piles; ++t) {
                SolHand* target = game.GetHand(t);
                if (t != p && target && TakesWithCarried(target, card))
                    moves.push_back({SolSimMove::Drag, card, t, false});
            }
        }
    }
    if (game.stock && game.stock->IsVisible() && game.stock->CanDeal())
        moves.push_back({SolSimMove::StockDeal, nullptr, -1, false});
    return moves;
}

SolSimulator::SolSimulator(std::function<Solitaire_Game*()> make, const SolSimSettings& settings)
    : m_make(std::move(make)), m_settings(settings), m_mover(settings.moverSeed)
{
}

SolSimulator::~SolSimulator()
{
    if (solGame == m_game)
        solGame = nullptr;
    delete m_game;
}

void SolSimulator::Violation(const std::string& text)
{
    if (m_totals.violations.size() < 20)
        m_totals.violations.push_back("deal " + std::to_string(m_totals.deals) + ": " + text);
    else
        m_totals.violations.back() = "... and more";
}

SolSimulator::Snapshot SolSimulator::Take() const
{
    Snapshot s;
    for (i32 p = 0; p < Solitaire_Game::GetNumHands(); ++p) {
        SolHand* pile = m_game->GetHand(p);
        std::vector<std::pair<SolCard*, bool>> cards;
        for (i32 k = 0; pile && k < pile->Size(); ++k)
            cards.emplace_back(pile->At(k), pile->At(k)->IsFaceUp());
        s.piles.push_back(std::move(cards));
    }
    s.stock = m_game->stock ? m_game->stock->Size() : 0;
    s.score = m_game->score;
    return s;
}

void SolSimulator::CheckTable(const char* after)
{
    Solitaire_Game& g = *m_game;
    for (i32 i = 0; i < g.deck->Size(); ++i) {
        SolCard* card = g.deck->At(i);
        i32 places = 0;
        for (i32 p = 0; p < Solitaire_Game::GetNumHands(); ++p)
            if (SolHand* pile = g.GetHand(p))
                places += pile->Contains(card) ? 1 : 0;
        const bool inStock = places == 0 && !card->inPlay && !card->IsVisible();
        if (places > 1 || (places == 0 && !inStock))
            Violation(std::string("a card in ") + (places > 1 ? "two places" : "no place") + " after " + after);
    }
    for (i32 p = 0; p < Solitaire_Game::GetNumHands(); ++p) {
        SolHand* pile = g.GetHand(p);
        if (pile && pile->capacity > 0 && pile->Size() > pile->capacity)
            Violation("pile " + std::to_string(p) + " over its capacity after " + after);
    }
}

void SolSimulator::CheckSave()
{
    Solitaire_Game& g = *m_game;
    const i32 size = g.GetSaveGameSize();
    if (size <= 0)
        return;
    std::vector<u8> first(static_cast<size_t>(size)), second(first.size());
    g.SaveGame(first.data());
    ++m_totals.saves;
    const u8* settings = GetTableContext().GetGameSpecificSettings(SOL_GAME_ID);
    if (!settings || IsSolSavedGameBad(settings, SOL_SETTINGS_SIZE, first.data(), first.size()))
        Violation("a written block refused by the check");
    auto* table = static_cast<SolHeadlessTable*>(&GetSolTable());
    const std::deque<i32> pending = table->pending;
    std::unique_ptr<Solitaire_Game> fresh(m_make());
    solGame = fresh.get();
    fresh->RestoreGame(first.data());
    fresh->SaveGame(second.data());
    solGame = m_game;
    fresh.reset();
    table->pending = pending;
    const size_t time = first.size() - SOL_COMMON_SIZE + SOL_COMMON_TIME;
    for (size_t i = 0; i < first.size(); ++i) {
        if ((i < time || i >= time + 4) && first[i] != second[i]) {
            Violation("a second save differs at " + std::to_string(i));
            break;
        }
    }
}

bool SolSimulator::Settle()
{
    auto& table = static_cast<SolHeadlessTable&>(GetSolTable());
    for (i32 guard = 0; guard < 100 && !table.pending.empty(); ++guard) {
        const i32 state = table.pending.front();
        table.pending.pop_front();
        table.state = state;
        if (state == SOL_SCRIPT_AUTO_MOVE) {
            m_game->CompleteAutoMove();
        } else if (state == SOL_SCRIPT_IDLE) {
            m_game->AfterMove();
        } else if (state == SOL_SCRIPT_CELEBRATE || state == SOL_SCRIPT_END) {
            m_game->EndGame(false, false);
            table.pending.clear();
            table.state = SOL_SCRIPT_IDLE;
            return false;
        }
    }
    table.state = SOL_SCRIPT_IDLE;
    return !m_game->gameOver;
}

void SolSimulator::Apply(const SolSimMove& move)
{
    Solitaire_Game& g = *m_game;
    switch (move.kind) {
    case SolSimMove::Click:
        move.card->Press(move.card->GetX() + 1, move.card->GetY() + 1, true);
        break;
    case SolSimMove::Drag: {
        if (!move.card->IsFaceUp())
            Violation("a face-down card picked up");
        SolHand* target = g.GetHand(move.to);
        const SolCard* top = target->GetTopCard();
        const i32 x = top ? top->GetX() : target->homeX, y = top ? top->GetY() : target->homeY;
        move.card->Press(move.card->GetX() + 1, move.card->GetY() + 1, false);
        move.card->MoveTo(x + 1, y + 1);
        move.card->Release();
        break;
    }
    case SolSimMove::StockDeal:
        ++m_totals.stockClicks;
        g.stock->Click();
        break;
    case SolSimMove::Undo:
        ++m_totals.undos;
        g.UndoCommand();
        break;
    }
}

void SolSimulator::Deal()
{
    Solitaire_Game& g = *m_game;
    auto& table = static_cast<SolHeadlessTable&>(GetSolTable());
    g.NewGame(false);
    g.dealing = true;
    g.PrepareDeal();
    for (i32 i = g.GetFirstDealHand(), guard = 0; g.dealing && guard < SOL_MAX_CARDS; i = g.GetNextDealHand(i), ++guard)
        g.DealOneCard(g.GetHand(i), nullptr);
    g.dealing = false;
    g.OnDealDone();
    table.pending.clear();
    table.state = SOL_SCRIPT_IDLE;
    m_before.clear();
}

void SolSimulator::PlayDeal()
{
    Solitaire_Game& g = *m_game;
    Deal();
    CheckTable("the deal");
    i32 moves = 0;
    bool playing = true;
    while (playing && moves < m_settings.cap) {
        std::vector<SolSimMove> open = ListSimulatorMoves(g);
        const bool undoOpen = g.deck->moveCounter > 0 && !g.NoMovesMade();
        if (open.empty())
            break;
        SolSimMove chosen;
        std::uniform_int_distribution<i32> percent(0, 99);
        if (undoOpen && percent(m_mover) < m_settings.undoPercent) {
            chosen.kind = SolSimMove::Undo;
        } else {
            const auto marked = std::find_if(open.begin(), open.end(), [](const SolSimMove& m) { return m.marked; });
            const auto home = std::find_if(open.begin(), open.end(), [&](const SolSimMove& m) {
                SolHand* to = g.GetHand(m.to);
                return m.kind == SolSimMove::Click && to && to->GetLayout() == SOL_PILE_FOUNDATION;
            });
            if (m_settings.autoMover && marked != open.end())
                chosen = *marked;
            else if (m_settings.autoMover && home != open.end())
                chosen = *home;
            else
                chosen = open[std::uniform_int_distribution<size_t>(0, open.size() - 1)(m_mover)];
        }
        const Snapshot before = Take();
        const i32 counter = g.deck->moveCounter;
        Apply(chosen);
        playing = Settle();
        ++moves;
        if (chosen.kind == SolSimMove::Undo) {
            if (g.deck->moveCounter < counter && !m_before.empty()) {
                if (!(Take() == m_before.back()))
                    Violation("an undo that does not give back the table");
                m_before.pop_back();
            }
        } else if (g.deck->moveCounter > counter) {
            m_before.push_back(before);
        }
        CheckTable(chosen.kind == SolSimMove::Drag ? "a drag" : chosen.kind == SolSimMove::Click ? "a click" : "a move");
        if (playing && m_settings.saveEvery > 0 && moves % m_settings.saveEvery == 0)
            CheckSave();
    }
    ++m_totals.deals;
    m_totals.moves += moves;
    m_totals.maxMoves = std::max(m_totals.maxMoves, moves);
    m_totals.scoreSum += g.score;
    if (g.gameOver && g.IsWon())
        ++m_totals.won;
    else if (moves >= m_settings.cap)
        ++m_totals.capped;
    else
        ++m_totals.stuck;
    // The next deal: New Game (giving a game in play up), then New Deal.
    g.EndGame(true, true);
    if (g.newGameDialog)
        g.newGameDialog->OnButtonClicked(SolNewGameDialog::kNewDeal);
    static_cast<SolHeadlessTable&>(GetSolTable()).pending.clear();
}

void SolSimulator::PlayDeals(i32 n)
{
    SolHeadlessTable table;
    if (!m_game) {
        m_game = m_make();
        solGame = m_game;
        m_game->NewGame(true);
    }
    for (i32 i = 0; i < n; ++i)
        PlayDeal();
}
