/*
 * Plays solitaire deals without a screen by driving the game's own press, drag, stock and undo
 * handlers, and checks the table after each move. PlayDeals picks moves with a seeded generator,
 * while PlayScript follows written lines; both deal first, then apply a move, settle the states
 * the table queued, write the transcript and run the checks. The global solGame has to point at
 * the simulated game throughout, and a headless table has to exist while either one runs.
 * Snapshots taken before each move let an undo be compared with the table it should restore.
 */
#include "games/solitaire/core/SolSimulator.h"

#include "base/MessageBox.h"
#include "card/TableContext.h"
#include "games/solitaire/core/SolArcade.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolDump.h"
#include "games/solitaire/core/SolEndDisplay.h"
#include "games/solitaire/core/SolGames.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolHand.h"
#include "games/solitaire/core/SolHeadless.h"
#include "games/solitaire/core/SolSave.h"
#include "games/solitaire/core/SolScripts.h"
#include "games/solitaire/core/SolSearch.h"
#include "games/solitaire/core/SolSettings.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/rules/SolRuleFrame.h"
#include "games/solitaire/solver/SolSearchStates.h"
#include "veklib/vekList.h"

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <memory>

namespace {

constexpr i32 kEuchreSol = 14;
constexpr i32 kFlower = 15;
constexpr i32 kAlhambra = 36;

// Whether the pick-up rules let the card be lifted (with the cards above it), as PickUp judges.
bool CanLift(SolCard* card) { return card->hand && card->IsFaceUp() && card->CanPickUp(); }

// Grows with each box answered yes. Callers compare the count before and after a move to learn
// whether a question came up during it.
long yesAnswers = 0;

// The search state of a laid deal order: its first try is won with that order.
std::vector<u16> laidOrder;
// Tells Deal whether NewGame ran a search at all. If it stays false, the order has not been laid
// and Deal lays it itself.
bool laidBySearch = false;

// Takes the place of a real search state while a fixed order is dealt. It records the wanted order
// up front and reports its first try as won, so a game that searches for a winnable deal accepts
// exactly that order.
class LaidOrderState : public SolitaireSearchState {
public:
    LaidOrderState()
    {
        // Entries past the 52nd are ignored, and a shorter order leaves the remaining places as
        // the base class set them.
        for (size_t i = 0; i < laidOrder.size() && i < 52; ++i)
            recordedDeal[i] = laidOrder[i];
    }
    bool PlayRandomDeal() override
    {
        laidBySearch = true;
        return true;
    }
};

SolitaireSearchState* MakeLaidOrderState(i32) { return new LaidOrderState; }

// Splits at runs of blanks, so no empty words come out. Carriage returns count as blanks, which
// keeps the last word of a line clean when the text has CRLF endings.
std::vector<std::string> Words(const std::string& line)
{
    std::vector<std::string> words;
    size_t at = 0;
    while (at < line.size()) {
        const size_t start = line.find_first_not_of(" \t\r", at);
        if (start == std::string::npos)
            break;
        const size_t end = line.find_first_of(" \t\r", start);
        words.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
        at = end == std::string::npos ? line.size() : end;
    }
    return words;
}

// A card's text as a move line names it: the face mark does not count.
std::string Face(const std::string& text) { return !text.empty() && text[0] == '#' ? text.substr(1) : text; }

}  // namespace

// Makes a card look as if it had been picked up, so that a pile asked whether it accepts the card
// judges the whole run. For a card at index 3 in a pile of six, the cards at 4 and 5 are listed.
// With nothing above it the pointer is null, not an empty list. A reserve card of Flower goes
// alone whatever lies above it.
SolCarriedForAsking::SolCarriedForAsking(SolCard* card) : m_card(card), m_saved(card->carried)
{
    SolHand* pile = card->hand;
    const bool alone = pile && pile->GetLayout() == SOL_PILE_RESERVE && Solitaire_Game::GameId() == kFlower;
    for (i32 i = card->IndexInHand() + 1; pile && !alone && i < pile->Size(); ++i)
        m_carried.AddToEnd(pile->At(i));
    card->carried = m_carried.Size() > 0 ? &m_carried : nullptr;
}

int SolSimAnswerYes(void*, const char*, const char*, u32)
{
    ++yesAnswers;
    return IDYES;
}

long SolSimYesAnswers() { return yesAnswers; }

// A face-down card gets a leading #, so a hidden queen of suit 3 reads #QH and a shown ace of rank
// 14 in suit 0 reads AS. Ranks or suits out of range become a question mark. Script matching
// depends on this form.
std::string SolSimCardText(const SolCard* card)
{
    // Aces Up's deck ranks its aces 14, above the kings; an ace is written A whatever its rank.
    static const char* const kRanks[] = {"?", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    static const char kSuits[] = "SCDH";  // the card's suit numbers, spades first
    const i32 rank = card->GetRank(), suit = card->GetSuit();
    std::string text = card->IsFaceUp() ? "" : "#";
    text += rank >= 1 && rank <= 14 ? kRanks[rank] : "?";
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

// Holds the same option numbers as the winnable entries of the settings page, with Klondike's box
// 4 added. A change in one place has to be made in the other.
i32 SolSimWinnableBit(i32 id)
{
    static const i32 kBits[][2] = {{2, 0},  {6, 2},  {8, 2},  {9, 0},  {11, 1}, {12, 2}, {17, 0},
                                   {18, 0}, {20, 2}, {21, 4}, {23, 1}, {24, 2}, {26, 4}, {28, 0}};
    for (const auto& [game, bit] : kBits)
        if (game == id)
            return bit;
    return -1;
}

// Deals in one go what the table would otherwise deal card by card. The game itself ends the loop
// by clearing its dealing flag; the count up to SOL_MAX_CARDS stops a rule set that never does.
// OnDealDone runs even when no card was dealt.
void DealSolCards(Solitaire_Game& game)
{
    game.dealing = true;
    // The answer is dropped on purpose: a skip left from an earlier deal must not be taken for one
    // asked by PrepareDeal.
    TakeSolDealSkip();
    game.PrepareDeal();
    // A rule set that lays nothing clears the flag in PrepareDeal, or asks for no deal at all.
    const bool skipped = TakeSolDealSkip();
    for (i32 i = game.GetFirstDealHand(), guard = 0; !skipped && game.dealing && guard < SOL_MAX_CARDS; ++guard) {
        game.DealOneCard(game.GetHand(i), nullptr);
        // Checked before the next pile is looked up, since after the last card there is no next
        // pile to ask for.
        if (!game.dealing)
            break;
        i = game.GetNextDealHand(i);
    }
    game.dealing = false;
    game.OnDealDone();
}

// Lists moves in a fixed order: pile by pile, card by card, with the click of a card before its
// drags, then the stock and the redeal. A random choice picks by index, so changing this order
// changes which game a given seed plays. Resets, undos and a rule set's own moves are not listed
// here.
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
            const bool run = game.IsRunMove(card);
            if ((pile->GetTopCard() == card || run) && game.IsPlayable(card)) {
                // A run is not offered to the foundations, only to the tableau. The pile found is
                // a forecast, used for choosing and for matching script lines; the click itself
                // lets the game decide. It may stay -1 when no pile is found.
                i32 to = run ? -1 : game.FindFoundationFor(card);
                if (to == -1)
                    to = game.FindTableauFor(card);
                moves.push_back(SolSimMove::Of(SolSimMove::Click, card, to));
            }
            if (!CanLift(card))
                continue;
            // Has to be in place before any pile is asked, because acceptance can depend on how
            // many cards come along.
            const SolCarriedForAsking lifted(card);
            for (i32 t = 0; t < piles; ++t) {
                SolHand* target = game.GetHand(t);
                if (t != p && target && target->CanAccept(card))
                    moves.push_back(SolSimMove::Of(SolSimMove::Drag, card, t));
            }
        }
    }
    if (game.stock && game.stock->IsVisible() && game.stock->CanDeal())
        moves.push_back(SolSimMove::Of(SolSimMove::StockDeal, nullptr, -1));
    if (!game.dealing && game.IsReDealAvailable())
        moves.push_back(SolSimMove::Of(SolSimMove::ReDeal, nullptr, -1));
    return moves;
}

// The game is not made here but on the first call of PlayDeals or PlayScript, when a headless
// table exists for it.
SolSimulator::SolSimulator(std::function<Solitaire_Game*()> make, const SolSimSettings& settings)
    : m_make(std::move(make)), m_settings(settings), m_mover(settings.moverSeed)
{
}

// The simulator owns its game. The global pointer is cleared only if it still refers to this one,
// so another simulator's game stays reachable.
SolSimulator::~SolSimulator()
{
    if (solGame == m_game)
        solGame = nullptr;
    delete m_game;
}

// Counts each violation but keeps the text of the first twenty only. The deal counter covers
// finished deals, hence the + 1 for the one being played.
void SolSimulator::Violation(const std::string& text)
{
    ++m_totals.violationCount;
    if (m_totals.violations.size() < 20)
        m_totals.violations.push_back("deal " + std::to_string(m_totals.deals + 1) + ": " + text);
}

void SolSimulator::Line(const std::string& text)
{
    if (m_settings.transcript)
        m_settings.transcript(text);
}

std::string SolSimulator::PileName(i32 p) const { return SolPileName(*m_game, p); }

std::string SolSimulator::StockText() const { return SolStockText(*m_game); }

// Describes the deal before a card leaves the deck: the game, its option byte, the deck order and
// any cards the rule set holds fixed. A byte with bits 0 and 6 set is written as 41.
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
    if (m_settings.winnable && Solitaire_Game::SearchesForDeals(id))
        Line("search tries " + std::to_string(m_game->searchTries));
    if (m_settings.ruleSet.counters)
        for (const auto& [name, value] : m_settings.ruleSet.counters(*m_game))
            Line("counter " + name + " " + std::to_string(value));
    std::string deck = "deck";
    // The face mark is cut off here, since the order of the deck is what counts and the faces are
    // not settled yet.
    for (i32 i = 0; i < m_game->deck->Size(); ++i)
        deck += " " + SolSimCardText(m_game->deck->At(i)).substr(m_game->deck->At(i)->IsFaceUp() ? 0 : 1);
    Line(deck);
    if (m_settings.ruleSet.fixedCard) {
        std::string fixed = "fixed";
        for (i32 i = 0; i < m_game->deck->Size(); ++i)
            if (m_settings.ruleSet.fixedCard(m_game->deck->At(i)))
                fixed += " " + SolSimCardText(m_game->deck->At(i));
        Line(fixed);
    }
}

// Writes only what differs from the earlier snapshot, or everything when asked to. Snapshots hold
// each card with its face, so a pile whose top card merely turned over is written again.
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
    // Remembers the stock's text because a snapshot holds only its size. The next stock move reads
    // the turned cards from this text, so it must not be updated before that move has been
    // written.
    m_writtenStock = stock;
    // The arcade values are filled for arcade games only, so an empty list means the plain score
    // line applies.
    if (!now.arcade.empty()) {
        if (all || now.score != before.score || now.arcade != before.arcade)
            Line("score " + std::to_string(now.score) + " round " + std::to_string(now.arcade[0]) + " roundscore " +
                 std::to_string(now.arcade[1]) + " total " + std::to_string(now.arcade[2]) + " seconds " +
                 std::to_string(now.arcade[3]));
    } else if (all || now.score != before.score) {
        Line("score " + std::to_string(now.score));
    }
    // Asked only of rule sets that have a base rank. The last value is kept so that the line
    // appears again only on a change.
    if (m_settings.ruleSet.baseRank) {
        const i32 base = m_settings.ruleSet.baseRank(*m_game);
        if (all || base != m_writtenBase)
            Line("base " + std::to_string(base));
        m_writtenBase = base;
    }
}

void SolSimulator::WriteMove(i32 number, const SolSimMove& move, const Snapshot& before)
{
    if (!m_settings.transcript)
        return;
    std::string line = "move " + std::to_string(number) + " ";
    switch (move.kind) {
    case SolSimMove::Click:
    case SolSimMove::Drag: {
        // The move as made, from the table before it and the table it left before the table's
        // own follow-ups (a finish, a completed run leaving, a refill): where the card lay, the
        // pile it was laid on and the cards that went with it (the card and all above it when
        // nothing moved); a face shown by the move is written as it was before.
        const Snapshot& made = m_madeTaken ? m_made : before;
        // The card's pile, place and face in a snapshot.
        struct Place {
            i32 pile = -1;
            size_t at = 0;
            bool up = false;
            bool operator==(const Place&) const = default;
        };
        // Answers pile -1 for a card in no pile, which is how a card that left the table shows up
        // below.
        auto placeOf = [](const Snapshot& s, const SolCard* card) {
            for (size_t p = 0; p < s.piles.size(); ++p)
                for (size_t k = 0; k < s.piles[p].size(); ++k)
                    if (s.piles[p][k].first == card)
                        return Place{static_cast<i32>(p), k, s.piles[p][k].second};
            return Place{};
        };
        auto pileOf = [&](const Snapshot& s, const SolCard* card) { return placeOf(s, card).pile; };
        std::string from = "?", cards;
        i32 moved = 0;
        const i32 p = pileOf(before, move.card);
        const i32 laidOn = pileOf(made, move.card);
        // Also true when the card is in no pile afterwards. In that case laidOn is -1: a drag is
        // then written with the pile it aimed at, and a click with none.
        const bool left = p >= 0 && laidOn != p;
        if (p >= 0) {
            const auto& pile = before.piles[static_cast<size_t>(p)];
            size_t k = 0;
            // Cannot run past the end, since p was found by looking this very card up in the same
            // snapshot.
            while (pile[k].first != move.card)
                ++k;
            from = PileName(p) + ":" + std::to_string(k);
            for (size_t c = k; c < pile.size(); ++c) {
                // Drops cards that lay above but did not go along. If a card at index 3 of a
                // six-card pile takes both cards above it, three cards are counted; if it goes
                // alone, one is.
                if (left && pileOf(made, pile[c].first) != laidOn)
                    continue;
                ++moved;
                // The mark comes from the earlier snapshot and the mark of the present face is
                // stripped, so a card turned by the move still reads as it was when played.
                cards += " " + (pile[c].second ? "" : std::string("#")) + Face(SolSimCardText(pile[c].first));
            }
        }
        // A card still in its pile when the table changed was laid on its own pile (a Clock
        // card on its hour, which then leaves play); a click that changed nothing found no pile.
        std::string to = "none";
        if (left && laidOn >= 0)
            to = PileName(laidOn);
        else if (p >= 0 && !left && (placeOf(made, move.card) != placeOf(before, move.card) || !(Take() == before)))
            to = PileName(move.to >= 0 ? move.to : p);
        else if (move.kind == SolSimMove::Drag && move.to >= 0)
            to = PileName(move.to);
        line += std::string(move.kind == SolSimMove::Drag ? "drag " : "click ") + from + " " +
                std::to_string(moved) + " " + to + cards;
        break;
    }
    case SolSimMove::StockDeal: {
        const i32 after = m_game->stock ? m_game->stock->Size() : 0;
        // The turned cards: the stock's first cards before the click.
        std::string cards;
        // Starts at the first blank, which skips the leading word of the stock's text. If the
        // stock went from 24 cards to 21, the next three words are copied. A stock that did not
        // shrink names no cards.
        size_t at = m_writtenStock.find(' ');
        for (i32 n = 0; n < before.stock - after && at != std::string::npos; ++n) {
            const size_t next = m_writtenStock.find(' ', at + 1);
            cards += m_writtenStock.substr(at, next == std::string::npos ? std::string::npos : next - at);
            at = next;
        }
        line += "stock " + std::to_string(before.stock - after) + cards;
        break;
    }
    case SolSimMove::Reset:
        line += "reset";
        break;
    case SolSimMove::ReDeal:
        line += "redeal";
        break;
    case SolSimMove::Undo:
        line += "undo";
        break;
    case SolSimMove::RuleSet:
        line += move.words;
        break;
    }
    Line(line);
}

// Called after the game has been ended, so the statistics on the line already include this deal.
void SolSimulator::WriteEnd(const char* result, i32 moves)
{
    if (!m_settings.transcript)
        return;
    const i32 id = Solitaire_Game::GameId();
    char line[160];
    std::snprintf(line, sizeof line, "end %s moves %d score %d time %d %d stats %d %d", result, moves,
                  m_game->GetScore(), m_game->GetElapsedMinutes(), m_game->GetElapsedSeconds(),
                  GetSolGamesPlayed(id), GetSolGamesWon(id));
    Line(line);
}

// The move line is written before the changes because a stock move is read from the stock text of
// the previous write, which WriteChanges replaces.
void SolSimulator::MoveMade(i32 number, const SolSimMove& move, const Snapshot& before, long yesBefore)
{
    WriteMove(number, move, before);
    if (move.kind == SolSimMove::ReDeal && m_settings.ruleSet.deckAfterReDeal && m_settings.transcript) {
        std::string deck = "deck";
        for (i32 i = 0; i < m_game->deck->Size(); ++i)
            deck += " " + SolSimCardText(m_game->deck->At(i)).substr(m_game->deck->At(i)->IsFaceUp() ? 0 : 1);
        Line(deck);
    }
    // The finish offered on this move and taken.
    if (SolSimYesAnswers() != yesBefore)
        Line("finish yes");
    WriteChanges(before, false);
}

// Holds pointers to the cards, not copies, so a snapshot is of use only while the same game and
// deck live. The stock is kept as a count, and the arcade values stay empty for other games.
SolSimulator::Snapshot SolSimulator::Take() const
{
    Snapshot s;
    const i32 piles = Solitaire_Game::GetNumHands();
    s.piles.reserve(static_cast<size_t>(piles));
    for (i32 p = 0; p < piles; ++p) {
        SolHand* pile = m_game->GetHand(p);
        std::vector<std::pair<SolCard*, bool>> cards;
        for (i32 k = 0; pile && k < pile->Size(); ++k)
            cards.emplace_back(pile->At(k), pile->At(k)->IsFaceUp());
        s.piles.push_back(std::move(cards));
    }
    s.stock = m_game->stock ? m_game->stock->Size() : 0;
    s.score = m_game->GetScore();
    if (IsArcadeSolGame(Solitaire_Game::GameId()))
        s.arcade = {m_game->round, m_game->GetRoundScore(), m_game->totalScore, m_game->secondsLeft};
    return s;
}

// Checks that each card of the deck is accounted for once and that piles keep their capacity.
// Given the snapshot before a card move, it tests the capacity of the piles that grew; after a
// deal it tests them all, unless the rule set allows a deal to exceed it. After other moves
// neither argument is given and capacity is left alone.
void SolSimulator::CheckTable(const char* after, const Snapshot* grown, bool dealt)
{
    Solitaire_Game& g = *m_game;
    const i32 piles = Solitaire_Game::GetNumHands();
    // How many piles hold each card of the deck.
    std::vector<i32> places(static_cast<size_t>(g.deck->Size()), 0);
    for (i32 p = 0; p < piles; ++p) {
        SolHand* pile = g.GetHand(p);
        for (i32 k = 0; pile && k < pile->Size(); ++k) {
            SolCard* card = pile->At(k);
            // A card that is not in the deck answers a negative index and is left out of the
            // count.
            const i32 index = g.deck->IndexOf(card);
            if (index >= 0)
                ++places[static_cast<size_t>(index)];
            if (m_settings.positions && (card->GetX() < 0 || card->GetY() < 0 ||
                                         card->GetX() >= 640 || card->GetY() >= 480))
                Violation("a card off the table (" + SolSimCardText(card) + " at " + std::to_string(card->GetX()) +
                          "," + std::to_string(card->GetY()) + ") after " + after);
        }
        // The stock may take a pile past its capacity where the rules allow, and some deals do; a
        // card move never may.
        const bool grew = grown && p < static_cast<i32>(grown->piles.size()) &&
                          pile && pile->Size() > static_cast<i32>(grown->piles[static_cast<size_t>(p)].size());
        const bool dealChecked = dealt && !(m_settings.ruleSet.dealPastCapacity && m_settings.ruleSet.dealPastCapacity(g));
        if (pile && pile->capacity > 0 && pile->Size() > pile->capacity && (grew || dealChecked))
            Violation("pile " + std::to_string(p) + " over its capacity after " + after);
    }
    for (i32 i = 0; i < g.deck->Size(); ++i) {
        SolCard* card = g.deck->At(i);
        const i32 n = places[static_cast<size_t>(i)];
        // Being in no pile is legitimate for a card still in the stock, which is hidden and not in
        // play. The two tests after this one cover the other permitted cases.
        const bool inStock = n == 0 && !card->inPlay && !card->IsVisible();
        // A card lies hidden in no pile when it left the table: a run gone home (its move marked
        // so) or a card out of play (Clock).
        const bool takenOff = n == 0 && card->inPlay && !card->IsVisible() &&
                              (m_settings.ruleSet.takesCardsOff || card->Newest().chainMark);
        const bool fixed = n == 0 && card->inPlay && card->IsVisible() && m_settings.ruleSet.fixedCard &&
                           m_settings.ruleSet.fixedCard(card);
        // A count of two or more is wrong however the card looks; a count of zero is wrong unless
        // one of the three explanations holds.
        if (n > 1 || (n == 0 && !inStock && !takenOff && !fixed))
            Violation("a card (" + SolSimCardText(card) + ") in " + (n > 1 ? "two places" : "no place") + " after " +
                      after);
    }
}

// Compares the game's own verdicts with the rule set's independent counting. Each of these
// functions is optional, and a missing one skips its test.
void SolSimulator::CheckResult(const char* after)
{
    Solitaire_Game& g = *m_game;
    const SolSimRuleSet& rules = m_settings.ruleSet;
    if (rules.score) {
        const i32 counted = rules.score(g);
        if (g.GetScore() != counted)
            Violation("a score of " + std::to_string(g.GetScore()) + " where the table counts " +
                      std::to_string(counted) + " after " + after);
    }
    if (g.gameOver && g.IsWon() && rules.won && !rules.won(g))
        Violation(std::string("a win the table does not hold after ") + after);
    if (g.gameOver && !g.IsWon() && rules.stockCouldTurn && rules.stockCouldTurn(g))
        Violation(std::string("a loss while the stock could still turn after ") + after);
    // An empty text from the rule set means that it found nothing wrong.
    if (rules.check)
        if (const std::string wrong = rules.check(g); !wrong.empty())
            Violation(wrong + " after " + after);
}

// Saves the game, restores the block into a second game, saves that one and compares the two
// blocks byte by byte. A block that changes on the way shows a field that saving or restoring
// loses. A game that reports no save size is left out.
void SolSimulator::CheckSave()
{
    const i32 size = m_game->GetSaveGameSize();
    if (size <= 0)
        return;
    std::vector<u8> first(static_cast<size_t>(size)), second(first.size());
    m_game->SaveGame(first.data());
    ++m_totals.saves;
    const u8* settings = GetTableContext().GetGameSpecificSettings(SOL_GAME_ID);
    if (!settings || IsSolSavedGameBad(settings, SOL_SETTINGS_SIZE, first.data(), first.size()))
        Violation("a written block refused by the check");
    auto& table = static_cast<SolHeadlessTable&>(GetSolTable());
    // Restoring may queue states on the shared table. The queue is copied first and put back
    // afterwards, so the game being played does not run them.
    const std::deque<i32> pending = table.pending;
    std::unique_ptr<Solitaire_Game> fresh(m_make());
    // The global pointer has to name the second game while it restores and saves, because game
    // code may reach its game through it.
    solGame = fresh.get();
    fresh->RestoreGame(first.data());
    fresh->SaveGame(second.data());
    solGame = m_game;
    table.pending = pending;
    // The common part sits at the end of the block, so the time field is found from the back. Its
    // four bytes are left out of the comparison.
    const size_t time = first.size() - SOL_COMMON_SIZE + SOL_COMMON_TIME;
    const i32 secondsAt = m_settings.ruleSet.secondsAt;
    if (secondsAt >= 0) {
        // A restore gives the stopped clock a second back, within the round's time.
        auto read = [](const std::vector<u8>& b, i32 at) {
            u32 v = 0;
            for (i32 k = 3; k >= 0; --k)
                v = v << 8 | b[static_cast<size_t>(at + k)];
            return static_cast<i32>(v);
        };
        // A clock saved at 57 seconds should come back at 58, while one already at the limit stays
        // there.
        const i32 wanted = std::min(read(first, secondsAt) + 1, Solitaire_Game::GetArcadeTimeLimit());
        if (read(second, secondsAt) != wanted)
            Violation("a restore with " + std::to_string(read(second, secondsAt)) + " seconds where " +
                      std::to_string(wanted) + " were due");
        // Once the extra second has been judged, the saved value is copied over it so that the
        // byte comparison does not report it again.
        for (i32 k = 0; k < 4; ++k)
            second[static_cast<size_t>(secondsAt + k)] = first[static_cast<size_t>(secondsAt + k)];
    }
    for (size_t i = 0; i < first.size(); ++i) {
        if ((i < time || i >= time + 4) && first[i] != second[i]) {
            Violation("a second save differs at " + std::to_string(i) + " (" + std::to_string(first[i]) + ", then " +
                      std::to_string(second[i]) + ")");
            break;
        }
    }
    // An arcade game has no undo to lose: play goes on with the restored one.
    if (IsArcadeSolGame(Solitaire_Game::GameId())) {
        // The old game goes first and the restored one takes its place, both here and in the
        // global pointer. The stored snapshots point at cards of the deleted game and must be
        // dropped with it. Setting the ticks to -1 suspends the clock check until a clock starts
        // again.
        delete m_game;
        m_game = fresh.release();
        solGame = m_game;
        m_before.clear();
        m_beforeCounters.clear();
        m_clockTicks = -1;
        Line("restored");
    }
}

// Runs the queued states until the table is at rest, standing in for the timed script, and answers
// whether play goes on. A state may queue further ones; the limit of 1000 rounds ends a chain that
// never comes to rest.
bool SolSimulator::Settle()
{
    auto& table = static_cast<SolHeadlessTable&>(GetSolTable());
    // The table as the move left it: the card laid on its pile, before the steps that follow.
    auto made = [&] {
        // Only the first call after a move takes the snapshot, so later follow-ups cannot
        // overwrite it. Apply resets the flag.
        if (!m_madeTaken)
            m_made = Take();
        m_madeTaken = true;
    };
    for (i32 guard = 0; guard < 1000; ++guard) {
        // A rule set's own script (Euchre Solitaire's opponent) runs its states first.
        if (vekScript* sub = table.script.GetSubScript(); sub && sub->GetValue() >= 0) {
            made();
            const i32 value = sub->GetValue();
            // Cleared before the change of state, so that a new value set by that state survives
            // and is run on the next round.
            sub->SetValue(-1);
            sub->ChangeState(value);
            continue;
        }
        if (table.pending.empty())
            break;
        const i32 state = table.pending.front();
        // An automatic move is still part of the move itself, since the card is on its way. Any
        // other state is a follow-up, so the table is recorded before it runs.
        if (state != SOL_SCRIPT_AUTO_MOVE)
            made();
        // Taken off the queue before it is handled, because the handlers below may add states of
        // their own.
        table.pending.pop_front();
        table.state = state;
        if (state == SOL_SCRIPT_AUTO_MOVE) {
            m_game->CompleteAutoMove();
        } else if (state == SOL_SCRIPT_IDLE) {
            m_game->AfterMove();
        } else if (state == SOL_SCRIPT_CELEBRATE || state == SOL_SCRIPT_END) {
            const bool arcade = IsArcadeSolGame(Solitaire_Game::GameId());
            // The round is recorded before EndGame runs, while round, score and total are still
            // those of the round that ended.
            if (arcade)
                ArcadeRoundEnded();
            m_game->EndGame(false, false);
            // The standings' OK: the next deal follows.
            if (arcade && m_game->standingsDialog) {
                m_game->standingsDialog->Dispose();
                m_game->standingsDialog = nullptr;
            }
            // Whatever was queued behind the end belongs to a deal that is over.
            table.pending.clear();
            table.state = SOL_SCRIPT_IDLE;
            return false;
        }
    }
    // Covers a move that queued nothing, or nothing but automatic moves, for which no snapshot has
    // been taken so far.
    made();
    table.state = SOL_SCRIPT_IDLE;
    if (IsArcadeSolGame(Solitaire_Game::GameId()))
        return !m_roundEnded;
    return !m_game->gameOver;
}

// Goes through the handlers a player's input would reach, so the game's own rules decide the
// outcome. The move must come from a current list: clicks and drags need a card, a drag needs an
// existing target and a stock deal needs a stock.
void SolSimulator::Apply(const SolSimMove& move)
{
    Solitaire_Game& g = *m_game;
    m_madeTaken = false;
    switch (move.kind) {
    case SolSimMove::Click:
        move.card->Press(move.card->GetX() + 1, move.card->GetY() + 1, true);
        break;
    case SolSimMove::Drag: {
        SolHand* target = g.GetHand(move.to);
        const SolCard* top = target->GetTopCard();
        // A drag aims at the target's top card, or at the pile's home place when it is empty. The
        // pointer sits one unit inside the corner both at the press and at the drop.
        const i32 x = top ? top->GetX() : target->homeX, y = top ? top->GetY() : target->homeY;
        move.card->Press(move.card->GetX() + 1, move.card->GetY() + 1, false);
        // The list offered this drag because the pick-up rules allowed it, so a refusal here means
        // that the two disagree.
        if (!move.card->beingDragged)
            Violation("a drag the pick-up rules allowed was refused");
        std::vector<const SolCard*> lifted = {move.card};
        for (i32 i = 0; move.card->carried && i < move.card->carried->Size(); ++i)
            lifted.push_back(static_cast<const SolCard*>(move.card->carried->At(i)));
        for (const SolCard* card : lifted)
            if (!card->IsFaceUp())
                Violation("a face-down card picked up (" + SolSimCardText(card) + ")");
        move.card->MoveTo(x + 1, y + 1);
        move.card->Release();
        break;
    }
    case SolSimMove::StockDeal:
        ++m_totals.stockClicks;
        g.stock->Click();
        break;
    case SolSimMove::Reset:
        // What the stock-reset button does.
        ++m_totals.resets;
        if (Solitaire_Game::GameId() == kAlhambra)
            g.ResetStockHands();
        if (g.stock)
            g.stock->Reset();
        g.OnStockReset();
        g.AfterMove();
        g.stockRecycled = true;
        g.ShowPassCount();
        break;
    case SolSimMove::ReDeal:
        // What the redeal button does.
        ++m_totals.redeals;
        if (!g.dealing)
            g.ReDeal();
        g.ShowPassCount();
        g.UpdateHighlights();
        break;
    case SolSimMove::Undo:
        ++m_totals.undos;
        g.UndoCommand();
        break;
    case SolSimMove::RuleSet:
        if (move.make)
            move.make();
        break;
    }
}

// Starts the next deal and leaves the table idle, with nothing queued and no snapshots from the
// deal before.
void SolSimulator::Deal()
{
    Solitaire_Game& g = *m_game;
    auto& table = static_cast<SolHeadlessTable&>(GetSolTable());
    if (m_dealOrder.empty()) {
        g.NewGame(false);
    } else {
        // A searching game finds the order as its one winning try; any other has it laid as
        // the search would lay it.
        laidOrder = m_dealOrder;
        // Cleared just before NewGame, whose search, if it runs one, sets it through
        // LaidOrderState.
        laidBySearch = false;
        // The replacement maker is installed for this one NewGame and the former one put back, so
        // later searches are real again.
        const SolSearchStateMaker before = SetSolSearchStateMaker(&MakeLaidOrderState);
        g.NewGame(false);
        SetSolSearchStateMaker(before);
        if (!laidBySearch)
            LayFoundDeal(g, m_dealOrder.data(), static_cast<i32>(m_dealOrder.size()));
    }
    // Written before the first card goes out, so the deck line shows the order as it was laid.
    WriteDealStart();
    DealSolCards(g);
    table.pending.clear();
    table.state = SOL_SCRIPT_IDLE;
    m_before.clear();
    m_beforeCounters.clear();
    if (IsArcadeSolGame(Solitaire_Game::GameId())) {
        // Compares the new round with the one the rule set expects after the last. It has to come
        // before the flags below are reset, since it still reads how the previous round ended.
        if (m_roundPlayed && m_settings.ruleSet.nextRound) {
            const i32 wanted = m_settings.ruleSet.nextRound(m_endedRound, m_endedTotal, m_gameEnded);
            if (g.round != wanted)
                Violation("round " + std::to_string(g.round) + " dealt where round " + std::to_string(wanted) +
                          " follows");
        }
        m_ticks = 0;
        m_clockTicks = -1;
        // The starting point for the sum checked at the end of the round.
        m_totalBefore = g.totalScore;
        m_roundEnded = m_gameEnded = false;
        m_roundPlayed = true;
    }
}

// Checks that the total grew by the round's score and the time bonus. From a total of 1200, a
// round of 350 with a bonus of 40 has to give 1590. The round, the total and whether the game is
// over are kept for the next deal.
void SolSimulator::ArcadeRoundEnded()
{
    Solitaire_Game& g = *m_game;
    if (m_roundEnded)
        Violation("a round ended twice");
    m_roundEnded = true;
    m_gameEnded = g.gameOver;
    m_endedRound = g.round;
    m_endedTotal = g.totalScore;
    const SolSimRuleSet& rules = m_settings.ruleSet;
    const i32 counted = rules.roundScore ? rules.roundScore(g) : g.GetRoundScore();
    const i32 wanted = m_totalBefore + counted + g.GetTimeBonus();
    if (g.totalScore != wanted)
        Violation("a total of " + std::to_string(g.totalScore) + " where the round counts " + std::to_string(wanted));
    Line("roundend round " + std::to_string(g.round) + " total " + std::to_string(g.totalScore) + " bonus " +
         std::to_string(g.GetTimeBonus()));
}

// The clock: the first second goes six ticks after it starts, then one every sixty.
void SolSimulator::ArcadeRest(const char* after)
{
    Solitaire_Game& g = *m_game;
    // Once a round has ended, its score and clock are no longer those of a round in play.
    if (m_roundEnded)
        return;
    const SolSimRuleSet& rules = m_settings.ruleSet;
    if (rules.roundScore && rules.roundScore(g) != g.GetRoundScore())
        Violation("a round score of " + std::to_string(g.GetRoundScore()) + " where the table counts " +
                  std::to_string(rules.roundScore(g)) + " after " + after);
    if ((rules.roundOver && rules.roundOver(g)) || g.secondsLeft < 0)
        Violation(std::string("a round left going after ") + after);
    if (m_clockTicks >= 0) {
        constexpr i32 kFirstSecond = 6;
        // Five ticks take nothing off, 6 to 65 take one second and 66 takes the second one.
        const i32 gone = m_clockTicks < kFirstSecond ? 0 : 1 + (m_clockTicks - kFirstSecond) / 60;
        if (g.secondsLeft != m_clockFrom - gone)
            Violation("the clock at " + std::to_string(g.secondsLeft) + " seconds " + std::to_string(m_clockTicks) +
                      " ticks after it started from " + std::to_string(m_clockFrom));
    }
}

// Needs a list with at least one move, since the last index is found by subtracting one from its
// size. Undo is drawn first: with 10 percent, the draws 0 to 9 out of 0 to 99 choose it. The
// automatic mover then prefers a marked move and next a click that sends a card to a foundation;
// failing both, the choice is uniform. The draw is skipped when undo is closed, so the same seed
// repeats a game only under the same settings.
SolSimMove SolSimChoose(Solitaire_Game& game, const std::vector<SolSimMove>& open, bool autoMover, i32 undoPercent,
                        bool undoOpen, std::mt19937& mover)
{
    if (undoOpen && std::uniform_int_distribution<i32>(0, 99)(mover) < undoPercent)
        return SolSimMove::Of(SolSimMove::Undo);
    if (autoMover) {
        const auto marked = std::find_if(open.begin(), open.end(), [](const SolSimMove& m) { return m.marked; });
        if (marked != open.end())
            return *marked;
        const auto home = std::find_if(open.begin(), open.end(), [&](const SolSimMove& m) {
            SolHand* to = game.GetHand(m.to);
            return m.kind == SolSimMove::Click && to && to->GetLayout() == SOL_PILE_FOUNDATION;
        });
        if (home != open.end())
            return *home;
    }
    return open[std::uniform_int_distribution<size_t>(0, open.size() - 1)(mover)];
}

// Plays one deal to its end, its move cap or a point where no move is open, then counts the result
// and prepares the game for the next one.
void SolSimulator::PlayDeal()
{
    const i32 id = Solitaire_Game::GameId();
    const i32 playedBefore = GetSolGamesPlayed(id);
    const bool rounds = IsArcadeSolGame(id) || id == kEuchreSol;
    Deal();
    WriteChanges(Take(), true);
    CheckTable("the deal", nullptr, true);
    CheckResult("the deal");
    i32 moves = 0;
    bool playing = true;
    while (playing && moves < m_settings.cap) {
        std::vector<SolSimMove> open = ListSimulatorMoves(*m_game);
        // Pruning comes first, so the moves a rule set adds in the next step are never pruned.
        if (m_settings.ruleSet.prune)
            m_settings.ruleSet.prune(*m_game, open);
        if (m_settings.ruleSet.moves)
            m_settings.ruleSet.moves(*m_game, open);
        if (open.empty())
            break;
        if (m_settings.autoMover && m_settings.ruleSet.mark)
            m_settings.ruleSet.mark(*m_game, open);
        const bool undoOpen = static_cast<SolHeadlessTable&>(GetSolTable()).undoEnabled &&
                              m_game->deck->moveCounter > 0 && !m_game->moveInProgress;
        const SolSimMove chosen =
            SolSimChoose(*m_game, open, m_settings.autoMover, m_settings.undoPercent, undoOpen, m_mover);
        // Table, undo counter and yes count are all read before the move; each is compared with
        // its value afterwards.
        const Snapshot before = Take();
        const i32 counter = m_game->deck->moveCounter;
        const long yes = SolSimYesAnswers();
        const bool arcade = IsArcadeSolGame(id);
        const bool clockWasRunning = m_game->clockStarted;
        if (arcade)
            Line("at " + std::to_string(m_ticks));
        Apply(chosen);
        playing = Settle();
        ++moves;
        // The move itself started the clock. Counting begins at zero here, before the ticks of
        // this same move are played.
        if (arcade && !clockWasRunning && m_game->clockStarted && !m_roundEnded) {
            m_clockTicks = 0;
            m_clockFrom = m_game->secondsLeft;
            Line("clock start");
        }
        // An arcade game gets several ticks for a move, since its clock runs between moves; others
        // get one. The loop stops as soon as the round ends.
        if (m_settings.tick)
            for (i32 t = arcade ? m_settings.ticksPerMove : 1; t > 0 && !m_roundEnded; --t) {
                m_settings.tick();
                ++m_ticks;
                if (m_clockTicks >= 0)
                    ++m_clockTicks;
                // The clock may end the round between moves.
                if (arcade && !static_cast<SolHeadlessTable&>(GetSolTable()).pending.empty())
                    playing = Settle() && playing;
            }
        if (arcade)
            ArcadeRest("a move");
        // Comes after the ticks, so changes they brought about are written with this move.
        MoveMade(moves, chosen, before, yes);
        if (chosen.kind == SolSimMove::Undo) {
            // The stack holds the table and the undo counter from before each undoable move. With
            // counters 0, 1 and 2 stored, an undo that drops the counter from 3 to 1 discards the
            // entry for 2 and is compared with the table stored for 1.
            if (m_game->deck->moveCounter < counter && !m_before.empty()) {
                // An undo that takes earlier moves with it gives back the table before the first.
                while (m_before.size() > 1 && m_beforeCounters.back() > m_game->deck->moveCounter) {
                    m_before.pop_back();
                    m_beforeCounters.pop_back();
                }
                const bool excused = m_settings.ruleSet.undoMayDiffer && m_settings.ruleSet.undoMayDiffer(*m_game);
                const Snapshot now = Take();
                const Snapshot& then = m_before.back();
                std::string differs;
                for (size_t p = 0; p < now.piles.size() && differs.empty(); ++p) {
                    if (p < then.piles.size() && m_settings.ruleSet.pileAsSet &&
                        m_settings.ruleSet.pileAsSet(static_cast<i32>(p))) {
                        // For piles whose order does not matter, copies are sorted so that only
                        // their contents are compared.
                        auto a = now.piles[p], b = then.piles[p];
                        std::sort(a.begin(), a.end());
                        std::sort(b.begin(), b.end());
                        if (a != b)
                            differs = PileName(static_cast<i32>(p));
                        continue;
                    }
                    if (p >= then.piles.size() || now.piles[p] != then.piles[p])
                        differs = PileName(static_cast<i32>(p));
                }
                // Stock and score are looked at only if the piles agree, so the report names the
                // first difference.
                if (differs.empty() && now.stock != then.stock)
                    differs = "stock";
                if (differs.empty() && now.score != then.score)
                    differs = "score";
                if (!excused && !differs.empty())
                    Violation("an undo (move " + std::to_string(moves) + ") that does not give back the table (" +
                              differs + ")");
                // An excused undo took back a move the rule set made itself, which no table here
                // stands for.
                if (!excused) {
                    m_before.pop_back();
                    m_beforeCounters.pop_back();
                }
            }
        } else if (m_game->deck->moveCounter > counter) {
            // Stored only when the undo counter rose. A move that cannot be undone leaves no
            // entry, which keeps the stack in step with the game's own undo list.
            m_before.push_back(before);
            m_beforeCounters.push_back(counter);
        }
        const char* after = chosen.kind == SolSimMove::Drag    ? "a drag"
                            : chosen.kind == SolSimMove::Click ? "a click"
                            : chosen.kind == SolSimMove::Undo  ? "an undo"
                                                               : "a move";
        const bool card = chosen.kind == SolSimMove::Drag || chosen.kind == SolSimMove::Click;
        // Only card moves pass the earlier snapshot, because a stock deal may take a pile past its
        // capacity.
        CheckTable(after, card ? &before : nullptr);
        CheckResult(after);
        if (playing && GetSolGamesPlayed(id) != playedBefore)
            Violation("the statistics changed during play");
        const bool saving = static_cast<SolHeadlessTable&>(GetSolTable()).saveEnabled;
        // With a value of 5 the save is checked after moves 5, 10, 15 and so on; zero turns it
        // off. It stands last in the loop because it may replace the game of an arcade round.
        if (playing && saving && m_settings.saveEvery > 0 && moves % m_settings.saveEvery == 0)
            CheckSave();
    }
    if (IsArcadeSolGame(id) && !m_roundEnded) {
        // A round the mover left: the end-round button ends it.
        m_game->EndRound(false);
        Settle();
    }
    // Bound only now, since a save check during play may have put another game object in place.
    Solitaire_Game& g = *m_game;
    m_totals.moves += moves;
    m_totals.maxMoves = std::max(m_totals.maxMoves, moves);
    m_totals.scoreSum += g.GetScore();
    const char* result = "stuck";
    if (IsArcadeSolGame(id)) {
        // An arcade deal is one round, so it counts as won or lost only if the whole game ended
        // with it.
        result = !m_gameEnded ? "round" : g.IsWon() ? "won" : "lost";
        ++(!m_gameEnded ? m_totals.rounds : g.IsWon() ? m_totals.won : m_totals.lost);
        if (m_gameEnded) {
            ++m_totals.games;
            m_totals.totalSum += g.totalScore;
        }
    } else if (g.gameOver && g.IsWon()) {
        ++m_totals.won;
        result = "won";
    } else if (rounds && g.gameOver) {
        ++m_totals.lost;
        result = "lost";
    } else if (rounds) {
        ++m_totals.rounds;
        result = "round";
    } else if (!g.gameOver && g.MovesLeft()) {
        // The mover gave up, at its cap or with only moves it declines left: stuck is the rules'
        // verdict alone (no move left, or the game ended), which counts a loss.
        ++m_totals.capped;
        result = "cap";
    } else {
        ++m_totals.stuck;
    }
    // The next deal: New Game (giving a game in play up), then New Deal; an arcade game deals
    // its next round.
    const bool nextHand = m_settings.ruleSet.nextHand && m_settings.ruleSet.nextHand(g);
    // Ending the deal is what enters it in the statistics, so this has to come before the check of
    // the played count and before the end line.
    if (!IsArcadeSolGame(id) && !nextHand)
        g.EndGame(true, true);
    // A game of rounds counts when the game ends, which the standings decide.
    if (!rounds && GetSolGamesPlayed(id) != playedBefore + 1 && playedBefore < SOL_MAX_PLAYED)
        Violation("the statistics counted " + std::to_string(GetSolGamesPlayed(id) - playedBefore) + " games for a deal");
    // Raised only after the last checks of the deal, because violation texts take their deal
    // number from it.
    ++m_totals.deals;
    WriteEnd(result, moves);
    // Presses the dialog's own New Deal button, as nobody is there to answer it.
    if (g.newGameDialog)
        g.newGameDialog->OnButtonClicked(SolNewGameDialog::kNewDeal);
    static_cast<SolHeadlessTable&>(GetSolTable()).pending.clear();
}

void SolSimulator::PlayDeals(i32 n)
{
    // Lives for this call only, and is what GetSolTable answers with for the code below; the game
    // itself is kept for later calls.
    SolHeadlessTable table;
    if (!m_game) {
        m_game = m_make();
        solGame = m_game;
        // An arcade game's deal is its first round.
        if (!IsArcadeSolGame(Solitaire_Game::GameId()))
            m_game->NewGame(true);
    }
    for (i32 i = 0; i < n; ++i)
        PlayDeal();
}

// Looks for the listed move that a written line describes and answers false if none fits. The
// words are the mark, the move number, the kind, the source pile, the number of cards, the target
// and the cards. The caller must make sure that the kind is there.
bool SolSimulator::FindScriptMove(const std::vector<std::string>& words, const std::vector<SolSimMove>& open,
                                  SolSimMove* move)
{
    const std::string& kind = words[2];
    auto take = [&](auto wanted) {
        const auto found = std::find_if(open.begin(), open.end(), wanted);
        if (found == open.end())
            return false;
        *move = *found;
        return true;
    };
    if (kind == "drag" || kind == "click") {
        if (words.size() < 6)
            return false;
        // The pile with the index of the card, or the pile alone: the card n below its top.
        const size_t colon = words[3].find(':');
        const i32 p = SolPileFromName(*m_game, words[3].substr(0, colon));
        SolHand* pile = m_game->GetHand(p);
        const i32 n = std::atoi(words[4].c_str());
        if (!pile || n < 1 || n > pile->Size())
            return false;
        // In a pile of seven, a bare pile name with a count of 2 means index 5, while a name
        // followed by :3 means index 3.
        const i32 k = colon == std::string::npos ? pile->Size() - n : std::atoi(words[3].c_str() + colon + 1);
        if (k < 0 || k >= pile->Size())
            return false;
        // The named cards must match those lying there, apart from the face mark, so a script that
        // has drifted from the table is refused at once.
        for (size_t c = 6; c < words.size() && k + static_cast<i32>(c - 6) < pile->Size(); ++c)
            if (Face(words[c]) != Face(SolSimCardText(pile->At(k + static_cast<i32>(c - 6)))))
                return false;
        SolCard* card = pile->At(k);
        const i32 to = words[5] == "none" ? -1 : SolPileFromName(*m_game, words[5]);
        if (kind == "drag")
            return to >= 0 && take([&](const SolSimMove& m) {
                       return m.kind == SolSimMove::Drag && m.card == card && m.to == to;
                   });
        // A click may leave its target open. The piles are compared only if both the line and the
        // listed move name one.
        return take([&](const SolSimMove& m) {
            return m.kind == SolSimMove::Click && m.card == card && (m.to < 0 || to < 0 || m.to == to);
        });
    }
    if (kind == "stock") {
        // The cards named are the stock's next ones.
        const std::vector<std::string> stock = Words(SolStockText(*m_game));
        // The first word of the stock's text is not a card, so word 4 of the line is matched with
        // entry 1.
        for (size_t c = 4; c < words.size(); ++c)
            if (c - 3 >= stock.size() || Face(words[c]) != stock[c - 3])
                return false;
        return take([](const SolSimMove& m) { return m.kind == SolSimMove::StockDeal; });
    }
    if (kind == "reset")
        return take([](const SolSimMove& m) { return m.kind == SolSimMove::Reset; });
    if (kind == "redeal")
        return take([](const SolSimMove& m) { return m.kind == SolSimMove::ReDeal; });
    if (kind == "undo") {
        // Undo is never in the list of moves, so its conditions are tested here directly.
        if (!static_cast<SolHeadlessTable&>(GetSolTable()).undoEnabled || m_game->deck->moveCounter <= 0)
            return false;
        *move = SolSimMove::Of(SolSimMove::Undo);
        return true;
    }
    // A rule set's own move is recognised by its full wording, joined again with single blanks.
    std::string rest;
    for (size_t w = 2; w < words.size(); ++w)
        rest += (w > 2 ? " " : "") + words[w];
    return take([&](const SolSimMove& m) { return m.kind == SolSimMove::RuleSet && m.words == rest; });
}

// A refill has already been made by the table as a follow-up, so nothing is moved here; the line
// is only checked against what happened.
bool SolSimulator::CheckRefill(const std::vector<std::string>& words)
{
    // refill <from> <to> <card>: the card now heads the pile it went to.
    if (words.size() < 6)
        return false;
    const i32 from = SolPileFromName(*m_game, words[3]), to = SolPileFromName(*m_game, words[4]);
    SolHand* pile = m_game->GetHand(to);
    SolCard* top = pile ? pile->GetTopCard() : nullptr;
    if (!top || Face(SolSimCardText(top)) != Face(words[5]))
        return false;
    if (words[3] == "stock") {
        // A card the table turns from the stock itself: it is no longer among the stock's.
        const std::vector<std::string> stock = Words(SolStockText(*m_game));
        // The search starts at the second entry, past the leading word that is not a card.
        return std::find(stock.begin() + 1, stock.end(), Face(words[5])) == stock.end();
    }
    if (from < 0)
        return false;
    // The card must also be gone from the pile it is said to have come from.
    for (i32 k = 0; k < m_game->GetHand(from)->Size(); ++k)
        if (m_game->GetHand(from)->At(k) == top)
            return false;
    return true;
}

// Deals once and plays the move lines in order. It answers the first line that could not be
// followed, or an empty string if none was refused. Lines that are not moves are passed over.
std::string SolSimulator::PlayScript(const std::vector<std::string>& lines)
{
    SolHeadlessTable table;
    if (!m_game) {
        m_game = m_make();
        solGame = m_game;
        m_game->NewGame(true);
    }
    const i32 id = Solitaire_Game::GameId();
    Deal();
    WriteChanges(Take(), true);
    CheckTable("the deal", nullptr, true);
    CheckResult("the deal");
    i32 moves = 0;
    std::string refused;
    for (const std::string& line : lines) {
        std::vector<std::string> words = Words(line);
        if (words.size() < 3 || words[0] != "move")
            continue;
        // The coins a solver tossed for the move are its own affair.
        words.erase(std::find(words.begin(), words.end(), "coins"), words.end());
        // Tested again because removing the coins may have left the line without a kind.
        if (words.size() < 3)
            continue;
        if (words[2] == "refill") {
            if (!CheckRefill(words)) {
                refused = line;
                break;
            }
            continue;
        }
        std::vector<SolSimMove> open = ListSimulatorMoves(*m_game);
        // The rule set's pruning is left out on purpose of following the script: a line may name a
        // legal move that the random mover would decline.
        if (m_settings.ruleSet.moves)
            m_settings.ruleSet.moves(*m_game, open);
        SolSimMove move;
        if (!FindScriptMove(words, open, &move)) {
            refused = line;
            break;
        }
        const Snapshot before = Take();
        const long yes = SolSimYesAnswers();
        Apply(move);
        // The answer is not needed, for if the deal is over the next line finds no open move and
        // is refused.
        Settle();
        ++moves;
        if (m_settings.tick)
            for (i32 t = IsArcadeSolGame(id) ? m_settings.ticksPerMove : 1; t > 0; --t)
                m_settings.tick();
        MoveMade(moves, move, before, yes);
        const bool card = move.kind == SolSimMove::Drag || move.kind == SolSimMove::Click;
        CheckTable("a scripted move", card ? &before : nullptr);
        CheckResult("a scripted move");
    }
    ++m_totals.deals;
    m_totals.moves += moves;
    m_totals.maxMoves = std::max(m_totals.maxMoves, moves);
    m_totals.scoreSum += m_game->GetScore();
    // A scripted deal is either won or counted as stuck, including one whose script simply ended
    // or was refused.
    if (m_game->gameOver && m_game->IsWon())
        ++m_totals.won;
    else
        ++m_totals.stuck;
    return refused;
}
