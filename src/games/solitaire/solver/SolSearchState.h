#pragma once
// The deal solver's common ground: a search state plays shuffled decks out greedily in memory,
// one attempt per call, so that a game can promise a deal that can be won. Everything here stands
// on cards and base only; the current game's rule flags come in through SolSearchRules.
#include "base/Assert.h"
#include "base/Types.h"
#include "card/CardCodes.h"

#include <cstring>

class LogicalDeck;

// What a search state asks of the game it searches for: the game's copy of rule option n.
class SolSearchRules {
public:
    virtual ~SolSearchRules() = default;
    virtual bool GetSearchFlag(i32 n) = 0;
};

// The rules of the game being played (the solitaire core answers it), or null.
SolSearchRules* CurrentSolSearchRules();

// The coin of the greedy players: 1 means the first of two choices. std::rand() % 2 unless a test
// or a tool puts a coin of its own in place (null: the standard one); answers the one replaced.
using SolSearchCoin = i32 (*)();
i32 FlipSolSearchCoin();
SolSearchCoin SetSolSearchCoin(SolSearchCoin coin);

constexpr i32 SOL_STACK_CAPACITY = 104;
constexpr i32 SOL_SEARCH_HISTORY = 10000;
constexpr i32 SOL_SEARCH_MOVE_LIMIT = 200;
constexpr i32 SOL_SEARCH_UNDO_DEPTH = 20;

// Pile kinds; they only tell a viewer how to lay a pile out.
enum SolStackType : i32 {
    SOL_STACK_STOCK = 0,
    SOL_STACK_FLIP = 1,
    SOL_STACK_WASTE = 2,
    SOL_STACK_HAND = 3,
    SOL_STACK_FOUNDATION = 4,
    SOL_STACK_RESERVE = 5,
    SOL_STACK_PYRAMID = 6,
    SOL_STACK_ROW = 7,
};

// One pile, bottom card first; the cards lie in consecutive entries and the first 0 ends the pile.
// A plain record, so that a whole position copies with one assignment.
struct SolStack {
    i32 type;
    CardCode cards[SOL_STACK_CAPACITY];
    u8 faceUp[SOL_STACK_CAPACITY];

    // Empties the pile and gives it its kind.
    void Clear(i32 kind);
    i32 Size() const;
    i32 Find(CardCode card) const;
    CardCode Top(i32* index = nullptr) const;
    CardCode At(i32 i) const { return cards[i]; }
    CardCode Pop();
    CardCode RemoveAt(i32 i);
    void Push(CardCode card);
    // Takes card and every card above it into out (ended by 0 when it has room).
    void RemoveFrom(CardCode card, CardCode out[SOL_STACK_CAPACITY]);
    // Appends a 0-ended run, face up, as far as the pile has room.
    void PushCards(const CardCode* run);

private:
    // The entry the downward search for the top card starts from.
    i32 TopSearchStart() const;
};
static_assert(sizeof(SolStack) == 316, "a pile is a plain record of 316 bytes");

struct SolSearchMove {
    i32 from = 0;
    i32 to = 0;
};

// The first pile of ids first .. first + count - 1 that takes the card, or 0 (also for no card).
template <class Takes>
i32 FirstSolPileTaking(CardCode card, i32 first, i32 count, Takes takes)
{
    if (card == EMPTY_CARD)
        return 0;
    for (i32 id = first; id < first + count; ++id)
        if (takes(card, id))
            return id;
    return 0;
}

// The index of the moving card in its pile; -1, reported, when no card moves or it is not there.
i32 SolMovingIndex(const SolStack& pile, CardCode card);
// Takes the move when it has a target (0: none); the choosers' one step.
inline bool TakeSolMove(SolSearchMove& move, i32 from, i32 to)
{
    if (to == 0)
        return false;
    move = {from, to};
    return true;
}

// Whether every foundation holds its thirteen cards.
bool SolFoundationsFull(const SolStack* foundations, i32 count);
// The won position's check that the piles are empty, the text reported for each that is not.
void AssertSolPilesEmpty(const SolStack* piles, i32 count, const char* expression);

// A turn of the games that remove cards together: two moves, or one alone (move2.from 0).
template <class Move>
struct SolSearchPair {
    Move move1{};
    Move move2{};
};

// The move a watcher is told of: a pair's first half stands for the turn.
inline const SolSearchMove& SolWatchedMove(const SolSearchMove& move) { return move; }
template <class Move>
SolSearchMove SolWatchedMove(const SolSearchPair<Move>& turn)
{
    return {turn.move1.from, turn.move1.to};
}

// How a play-out ended.
enum class SolPlayOutEnd { Won, Lost, GaveUp, NoMove };

class SolitaireSearchState {
public:
    virtual ~SolitaireSearchState() = default;
    // Shuffles, deals and plays one deck out; true when it was won (its order is kept).
    virtual bool PlayRandomDeal() { return false; }
    // Plays the deck given in dealing-from-the-deck order instead of a shuffled one.
    virtual bool PlayDeal(const CardCode order[52]) { (void)order; return false; }
    // The size of the object, for the tools' memory figures.
    virtual size_t StateBytes() const { return sizeof(*this); }

    // The won try's deck in dealing order: code i is the (i+1)-th card the game's own deal and
    // stock hand out (rank in the low byte, suit 1 clubs to 4 spades in the high byte).
    CardCode recordedDeal[52] = {};
    // How the last play-out ended and after how many moves; the deck it was dealt from.
    SolPlayOutEnd lastEnd = SolPlayOutEnd::Lost;
    i32 lastTurns = 0;
    CardCode lastShuffle[52] = {};
    // The rules read at each play-out; null: the current game's.
    SolSearchRules* rules = nullptr;
    // A tool's watcher: told {0, 0} once the deal is laid and recorded, then each chosen move
    // before it is carried out.
    using Watcher = void (*)(void* context, const SolSearchMove& move);
    Watcher watcher = nullptr;
    void* watcherContext = nullptr;

protected:
    bool Flag(i32 n);
};

// The shuffled deck of one attempt, or the given order: cards handed out from the top down.
class SolSearchDeck {
public:
    SolSearchDeck(const CardCode* given, CardCode* shuffleOut);
    ~SolSearchDeck();
    SolSearchDeck(const SolSearchDeck&) = delete;
    SolSearchDeck& operator=(const SolSearchDeck&) = delete;
    bool Made() const { return m_deck != nullptr || m_given != nullptr; }
    CardCode Deal();
    bool IsEmpty() const;

private:
    LogicalDeck* m_deck = nullptr;
    const CardCode* m_given = nullptr;
    i32 m_next = 0;
};

// The play-out every game shares, over a game's position record Pos (which holds `moves`,
// `numMoves` and `dealOrder`) and the game's rules in Game: Reset, ChooseMove, ApplyMove,
// IsStuck, IsWon, RecordDeal. Turn is what one ChooseMove fills; a game whose turn is not one
// move has an ApplyMove of its own, and a game may set its own kTurnLimit.
template <class Game, class Pos, class Turn = SolSearchMove>
class SolSearchGame : public SolitaireSearchState {
public:
    static constexpr i32 kTurnLimit = SOL_SEARCH_MOVE_LIMIT;

    bool PlayRandomDeal() override { return PlayOut(nullptr); }
    bool PlayDeal(const CardCode order[52]) override { return PlayOut(order); }
    size_t StateBytes() const override { return sizeof(Game); }

    bool IsOver() { return self().IsStuck() || self().IsWon(); }
    // A new deal under the flags in force; tallies and the undo store stay.
    void Deal() { DealFrom(nullptr); }

    // Records the move and lets the game carry it out; a full history takes nothing.
    void ApplyMove(const SolSearchMove& move)
    {
        if (state.numMoves >= SOL_SEARCH_HISTORY)
            return;
        state.moves[state.numMoves++] = move;
        self().CarryOut(move);
    }

    void PushUndo()
    {
        if (undoDepth == SOL_SEARCH_UNDO_DEPTH) {
            for (i32 i = 1; i < SOL_SEARCH_UNDO_DEPTH; ++i)
                undo[i - 1] = undo[i];
            undoDepth = SOL_SEARCH_UNDO_DEPTH - 1;
        }
        undo[undoDepth++] = state;
    }
    // False (after saying so) when nothing is kept.
    bool PopUndo();

    Pos state;
    // The turn chosen last, one record for the whole play-out; a tool reads both halves here.
    Turn turn{};
    Pos undo[SOL_SEARCH_UNDO_DEPTH];
    i32 undoDepth = 0;
    i32 wins = 0;
    i32 losses = 0;

protected:
    // Deals a fresh deck (or the given one) through the game's Lay, clearing the history.
    void DealFrom(const CardCode* given)
    {
        SolSearchDeck deck(given, lastShuffle);
        if (!deck.Made()) {
            m_noDeck = true;
            return;
        }
        m_noDeck = false;
        self().Lay(deck);
        if (!deck.IsEmpty())
            Assert("deck->IsEmpty()", "card\\solsearch", __LINE__);
        for (auto& m : state.moves)
            m = {};
        state.numMoves = 0;
    }
    bool NoDeck() const { return m_noDeck; }

private:
    Game& self() { return static_cast<Game&>(*this); }
    bool PlayOut(const CardCode* given);

    const CardCode* m_given = nullptr;
    bool m_noDeck = false;
};

bool SolSearchNoUndoLeft();
void SolSearchReport(SolPlayOutEnd end, i32 moves);

template <class Game, class Pos, class Turn>
bool SolSearchGame<Game, Pos, Turn>::PopUndo()
{
    if (undoDepth < 1)
        return SolSearchNoUndoLeft();
    state = undo[--undoDepth];
    return true;
}

template <class Game, class Pos, class Turn>
bool SolSearchGame<Game, Pos, Turn>::PlayOut(const CardCode* given)
{
    undoDepth = 0;
    wins = 0;
    losses = 0;
    self().Reset(given);
    if (m_noDeck) {
        // Without a deck the attempt counts as lost; the next one tries again.
        lastEnd = SolPlayOutEnd::Lost;
        lastTurns = 0;
        return false;
    }
    self().RecordDeal();
    std::memcpy(recordedDeal, state.dealOrder, sizeof recordedDeal);
    if (watcher)
        watcher(watcherContext, SolSearchMove{});
    i32 moves = 0;
    bool stale = false;
    while (!IsOver() && moves < Game::kTurnLimit) {
        if (!self().ChooseMove(turn)) {
            stale = true;
            break;
        }
        if (watcher)
            watcher(watcherContext, SolWatchedMove(turn));
        self().ApplyMove(turn);
        ++moves;
    }
    lastTurns = moves;
    if (!stale && IsOver() && self().IsWon()) {
        lastEnd = SolPlayOutEnd::Won;
        SolSearchReport(lastEnd, moves);
        return true;
    }
    lastEnd = stale ? SolPlayOutEnd::NoMove : self().IsStuck() ? SolPlayOutEnd::Lost : SolPlayOutEnd::GaveUp;
    SolSearchReport(lastEnd, moves);
    return false;
}
