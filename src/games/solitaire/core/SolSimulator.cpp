#include "games/solitaire/core/SolSimulator.h"

#include "card/TableContext.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolEndDisplay.h"
#include "games/solitaire/core/SolGames.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolHand.h"
#include "games/solitaire/core/SolHeadless.h"
#include "games/solitaire/core/SolSave.h"
#include "games/solitaire/core/SolSettings.h"
#include "games/solitaire/core/SolStock.h"
#include "veklib/vekList.h"

#include <algorithm>
#include <cstdio>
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

std::string SolSimCardText(const SolCard* card)
{
    static const char* const kRanks[] = {"?", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    static const char kSuits[] = "SCDH";  // the card's suit numbers, spades first
    const i32 rank = card->GetRank(), suit = card->GetSuit();
    std::string text = card->IsFaceUp() ? "" : "#";
    text += rank >= 1 && rank <= 13 ? kRanks[rank] : "?";
    text += suit >= 0 && suit <= 3 ? kSuits[suit] : '?';
    return text;
}

std::string SolSimHeaderLine(u32 seed, i32 deals, const SolSimSettings& settings)
{
    char line[160];
    std::snprintf(line, sizeof line, "sim solitaire-sim seed %u deals %d mover %s cap %d undo %d savecheck %d", seed,
                  deals, settings.autoMover ? "auto" : "random", settings.cap, settings.undoPercent,
                  settings.saveEvery);
    return line;
}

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
            // A card under others is clicked only as the bottom of a run that moves with it.
            if (game.IsPlayable(card) && (pile->GetTopCard() == card || game.IsRunMove(card))) {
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

void SolSimulator::Line(const std::string& text)
{
    if (m_settings.transcript)
        m_settings.transcript(text);
}

std::string SolSimulator::PileName(i32 p) const
{
    static const char kKinds[] = "tfdwr";
    SolHand* pile = m_game->GetHand(p);
    const i32 kind = pile ? pile->GetLayout() : -1;
    return std::string(1, kind >= 0 && kind <= SOL_PILE_RESERVE ? kKinds[kind] : '?') + std::to_string(p);
}

std::string SolSimulator::StockText() const
{
    // The undealt cards stay in the deck, and a click turns them from its top down.
    Solitaire_Deck* deck = m_game->deck;
    std::string text = std::to_string(m_game->stock ? m_game->stock->Size() : 0);
    if (!m_game->stock)
        return text;
    for (i32 i = deck->GetTop(); i >= 0; --i) {
        SolCard* card = deck->At(i);
        if (!card->inPlay) {
            text += ' ';
            text += SolSimCardText(card).substr(card->IsFaceUp() ? 0 : 1);
        }
    }
    return text;
}

void SolSimulator::WriteDealStart()
{
    if (!m_settings.transcript)
        return;
    const i32 id = Solitaire_Game::GameId();
    const u8* settings = GetTableContext().GetGameSpecificSettings(SOL_GAME_ID);
    char line[96];
    std::snprintf(line, sizeof line, "game %d id %d %s options %02x", m_totals.deals + 1, id,
                  IsArcadeSolGame(id) ? "arcade" : IsTwoDeckSolGame(id) ? "twodeck" : "classic",
                  settings ? settings[SOL_OFFSET_OPTIONS + id] : 0);
    Line(line);
    std::string deck = "deck";
    for (i32 i = 0; i < m_game->deck->Size(); ++i)
        deck += " " + SolSimCardText(m_game->deck->At(i)).substr(m_game->deck->At(i)->IsFaceUp() ? 0 : 1);
    Line(deck);
}

void SolSimulator::WriteChanges(const Snapshot& before, bool all)
{
    if (!m_settings.transcript)
        return;
    const Snapshot now = Take();
    for (size_t p = 0; p < now.piles.size(); ++p) {
        if (!all && p < before.piles.size() && before.piles[p] == now.piles[p])
            continue;
        std::string line = "pile " + PileName(static_cast<i32>(p));
        for (const auto& [card, up] : now.piles[p])
            line += " " + SolSimCardText(card);
        Line(line);
    }
    const std::string stock = StockText();
    if (m_game->stock && (all || stock != m_writtenStock))
        Line("stock " + stock);
    m_writtenStock = stock;
    if (all || now.score != before.score)
        Line("score " + std::to_string(now.score));
}

void SolSimulator::WriteMove(i32 number, const SolSimMove& move, const Snapshot& before)
{
    if (!m_settings.transcript)
        return;
    std::string line = "move " + std::to_string(number) + " ";
    const auto place = [&](SolCard* card, i32* count) {
        for (size_t p = 0; p < before.piles.size(); ++p)
            for (size_t k = 0; k < before.piles[p].size(); ++k)
                if (before.piles[p][k].first == card) {
                    *count = static_cast<i32>(before.piles[p].size() - k);
                    return PileName(static_cast<i32>(p)) + ":" + std::to_string(k);
                }
        *count = 0;
        return std::string("?");
    };
    switch (move.kind) {
    case SolSimMove::Click:
    case SolSimMove::Drag: {
        i32 count = 0;
        const std::string from = place(move.card, &count);
        std::string to = "none";
        if (move.kind == SolSimMove::Drag)
            to = PileName(move.to);
        else
            for (i32 p = 0; p < Solitaire_Game::GetNumHands(); ++p)
                if (m_game->GetHand(p) == move.card->hand && from.rfind(PileName(p) + ":", 0) != 0)
                    to = PileName(p);
        // The cards that went with it (all from it up when none moved); a face shown by the move
        // is written as it was before.
        std::string cards;
        i32 moved = 0;
        for (size_t p = 0; p < before.piles.size(); ++p)
            for (size_t k = 0; k < before.piles[p].size(); ++k)
                if (before.piles[p][k].first == move.card)
                    for (size_t c = k; c < before.piles[p].size(); ++c) {
                        SolCard* card = before.piles[p][c].first;
                        if (to != "none" && card->hand != move.card->hand)
                            continue;
                        ++moved;
                        cards += " " + SolSimCardText(card);
                    }
        (void)count;
        line += std::string(move.kind == SolSimMove::Drag ? "drag " : "click ") + from + " " +
                std::to_string(moved) + " " + to + cards;
        break;
    }
    case SolSimMove::StockDeal: {
        const i32 after = m_game->stock ? m_game->stock->Size() : 0;
        if (after > before.stock) {
            line += "reset";
            break;
        }
        // The turned cards: the stock's first cards before the click.
        std::string cards;
        size_t at = m_writtenStock.find(' ');
        for (i32 n = 0; n < before.stock - after && at != std::string::npos; ++n) {
            const size_t next = m_writtenStock.find(' ', at + 1);
            cards += m_writtenStock.substr(at, next == std::string::npos ? std::string::npos : next - at);
            at = next;
        }
        line += "stock " + std::to_string(before.stock - after) + cards;
        break;
    }
    case SolSimMove::Undo:
        line += "undo";
        break;
    }
    Line(line);
}

void SolSimulator::WriteEnd(const char* result, i32 moves)
{
    if (!m_settings.transcript)
        return;
    const i32 id = Solitaire_Game::GameId();
    char line[160];
    std::snprintf(line, sizeof line, "end %s moves %d score %d time %d %d stats %d %d", result, moves, m_game->score,
                  m_game->GetElapsedMinutes(), m_game->GetElapsedSeconds(), GetSolGamesPlayed(id),
                  GetSolGamesWon(id));
    Line(line);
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
    WriteDealStart();
    g.dealing = true;
    g.PrepareDeal();
    for (i32 i = g.GetFirstDealHand(), guard = 0; g.dealing && guard < SOL_MAX_CARDS; i = g.GetNextDealHand(i), ++guard)
        g.DealOneCard(g.GetHand(i), nullptr);
    g.dealing = false;
    // Without the program's card packs a card has no size, and a drop would overlap no pile.
    for (i32 i = 0; i < g.deck->Size(); ++i)
        if (g.deck->At(i)->GetWidth() == 0)
            g.deck->At(i)->SetSize(54, 77);
    g.OnDealDone();
    table.pending.clear();
    table.state = SOL_SCRIPT_IDLE;
    m_before.clear();
}

void SolSimulator::PlayDeal()
{
    Solitaire_Game& g = *m_game;
    Deal();
    WriteChanges(Take(), true);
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
        WriteMove(moves, chosen, before);
        WriteChanges(before, false);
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
    const char* result = "stuck";
    if (g.gameOver && g.IsWon()) {
        ++m_totals.won;
        result = "won";
    } else if (moves >= m_settings.cap) {
        ++m_totals.capped;
        result = "cap";
    } else {
        ++m_totals.stuck;
    }
    // The next deal: New Game (giving a game in play up), then New Deal.
    g.EndGame(true, true);
    WriteEnd(result, moves);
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
