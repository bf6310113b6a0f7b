#pragma once
// The solitaire game played without a player: the moves open at a rest of the table, a mover
// that picks one, and a run of deals that plays them through the game's real operations and
// checks the table after each (every card in one place, no face-down card picked up, no pile past
// its capacity, an undo giving back the table before the move, a saved game restoring whole, the
// statistics counting each deal once).
#include "base/Types.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolHand.h"
#include "veklib/vekList.h"

#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

class Solitaire_Game;

struct SolSimMove {
    enum Kind { Click, Drag, StockDeal, Reset, ReDeal, Undo, RuleSet };
    Kind kind = Click;
    SolCard* card = nullptr;
    i32 to = -1;  // the pile a drag goes to, or the one a click sends the card to
    bool marked = false;
    // A rule set's own move: its transcript words (after "move <m> ") and how it is made.
    std::string words;
    std::function<void()> make;

    static SolSimMove Of(Kind kind, SolCard* card = nullptr, i32 to = -1)
    {
        SolSimMove move;
        move.kind = kind;
        move.card = card;
        move.to = to;
        return move;
    }
};

// The card with the cards above it carried, as a drag lifts it, while it lives (Flower's bouquet
// gives a card up alone); the card is then put back as it was.
class SolCarriedForAsking {
public:
    explicit SolCarriedForAsking(SolCard* card);
    ~SolCarriedForAsking()
    {
        m_card->carried = m_saved;
        m_carried.Release();
    }
    SolCarriedForAsking(const SolCarriedForAsking&) = delete;
    SolCarriedForAsking& operator=(const SolCarriedForAsking&) = delete;

private:
    SolCard* m_card;
    vekList* m_saved;
    vekList m_carried;
};

// The deal as the deal script deals it, card by card onto the piles the rule set names, without
// the flights: the next pile is asked only while the deal goes on, since a rule set may count its
// rows there.
void DealSolCards(Solitaire_Game& game);

// The moves open now: a right click on each card the game finds playable, each drag the pick-up
// rules allow onto each other pile that takes it, the stock's click when it can deal, and the
// redeal where the game offers one.
std::vector<SolSimMove> ListSimulatorMoves(Solitaire_Game& game);

// The mover's decision among the open moves: while undo is open, an undo undoPercent times in a
// hundred; else auto takes the marked move, then the first click to a foundation, then a uniform
// pick, and random a uniform pick. open must not be empty.
SolSimMove SolSimChoose(Solitaire_Game& game, const std::vector<SolSimMove>& open, bool autoMover, i32 undoPercent,
                        bool undoOpen, std::mt19937& mover);

// What a rule set adds to the loop: its buttons and moves of its own (a shown stock-reset button
// is a Reset move), its run-long counters for the transcript, the undos it declares may not give
// back the table exactly, and the tests it makes of the table on its own, apart from the rule
// object: the score counted afresh, whether the table is a win, and whether the stock could
// still turn (no game may be lost then).
struct SolSimRuleSet {
    std::function<void(Solitaire_Game&, std::vector<SolSimMove>&)> moves;
    // The moves the movers leave out, before moves marks its choice (a script still finds them).
    std::function<void(Solitaire_Game&, std::vector<SolSimMove>&)> prune;
    // The automatic mover's own choice marked among the open moves (a planner's); the random
    // mover and a script do not ask for it.
    std::function<void(Solitaire_Game&, std::vector<SolSimMove>&)> mark;
    std::function<std::vector<std::pair<std::string, i32>>(Solitaire_Game&)> counters;
    std::function<bool(Solitaire_Game&)> undoMayDiffer;
    std::function<i32(Solitaire_Game&)> score;
    std::function<bool(Solitaire_Game&)> won;
    std::function<bool(Solitaire_Game&)> stockCouldTurn;
    // The rule set's own test of the table at each rest (its refills, its stock's target, its
    // base rank, a loss with a move left): what is wrong, empty when nothing is.
    std::function<std::string(Solitaire_Game&)> check;
    // Whether the deal itself may leave piles past their capacity (the game's options allow it).
    std::function<bool(Solitaire_Game&)> dealPastCapacity;
    // Cards leave the table hidden, in no pile (Clock's cards out of play).
    bool takesCardsOff = false;
    // An arcade game: its round's score counted afresh from the table, whether the table must
    // end the round now, the next deal's round after one that ended with that total (gameEnded:
    // the game ended with it), and where its saved block keeps the seconds left.
    std::function<i32(Solitaire_Game&)> roundScore;
    std::function<bool(Solitaire_Game&)> roundOver;
    std::function<i32(i32 round, i32 total, bool gameEnded)> nextRound;
    i32 secondsAt = -1;
    // The cards laid out for good before play, shown in no pile (a "fixed" line names them).
    std::function<bool(const SolCard*)> fixedCard;
    // A pile whose order an undo need not give back, only its cards (Flower's bouquet row).
    std::function<bool(i32)> pileAsSet;
    // The foundations' base rank, written as a "base" line when it changes.
    std::function<i32(Solitaire_Game&)> baseRank;
    // A re-deal's line is followed by the deck's list as the re-deal leaves it.
    bool deckAfterReDeal = false;
    // A game of hands: at a deal's end, whether the next deal is the game's next hand (what the
    // hand left open is closed); the game is then not given up.
    std::function<bool(Solitaire_Game&)> nextHand;
};

// The message box hook of a run without a player: every question is answered yes, and counted.
int SolSimAnswerYes(void* owner, const char* text, const char* caption, u32 flags);
long SolSimYesAnswers();

struct SolSimSettings {
    bool autoMover = true;
    i32 cap = 1000;        // moves before the game is given up
    i32 undoPercent = 2;   // of the choices, an undo instead while one is enabled
    i32 saveEvery = 25;    // moves between save checks; 0 none
    i32 ticksPerMove = 30; // the clock's ticks after a move of an arcade game (others: one)
    bool winnable = false; // the games that search were asked for winnable deals
    bool positions = false;  // every card of a pile must lie on the table at each rest
    u32 moverSeed = 1;
    SolSimRuleSet ruleSet;
    // One tick of the engine's cycle, when there is one to step.
    std::function<void()> tick;
    // Takes each transcript line (without its newline) when set.
    std::function<void(const std::string&)> transcript;
};

// A card's transcript text: "#" before a face-down one, rank A, 2..10, J, Q, K, suit C, D, H, S.
std::string SolSimCardText(const SolCard* card);
// The run's first transcript line.
std::string SolSimHeaderLine(u32 seed, i32 deals, const SolSimSettings& settings);
// The option bit a game's winnable-deal search is asked with; -1 for a game that does not search.
i32 SolSimWinnableBit(i32 id);

struct SolSimTotals {
    i32 deals = 0;
    i32 won = 0;
    i32 stuck = 0;
    i32 lost = 0;
    i32 capped = 0;
    i32 rounds = 0;
    long moves = 0;
    i32 maxMoves = 0;
    long undos = 0;
    long stockClicks = 0;
    long resets = 0;
    long redeals = 0;
    long saves = 0;
    long scoreSum = 0;
    // Arcade games: the games ended and their final totals.
    i32 games = 0;
    long totalSum = 0;
    long violationCount = 0;
    std::vector<std::string> violations;  // the first ones
};

// Plays deals of the current game: make() gives a fresh game object of its rule set (for the
// first deal and for every restore check), deals and rests are stepped as the room steps them.
class SolSimulator {
public:
    SolSimulator(std::function<Solitaire_Game*()> make, const SolSimSettings& settings);
    ~SolSimulator();
    SolSimulator(const SolSimulator&) = delete;
    SolSimulator& operator=(const SolSimulator&) = delete;

    void PlayDeals(i32 n);
    // Every deal from now on lays these cards in dealing order (code i the (i+1)-th card the
    // deal and the stock hand out), as a found winnable deal is laid; empty: the shuffle.
    void SetDealOrder(const std::vector<u16>& codes) { m_dealOrder = codes; }
    // One deal, then the script's move lines applied in turn through the rule object (the
    // other lines, and the coins a line ends with, are ignored). A move the table does not
    // offer, or a refill it did not make, stops the script: its line is answered, else "".
    std::string PlayScript(const std::vector<std::string>& lines);
    const SolSimTotals& Totals() const { return m_totals; }
    Solitaire_Game* Game() const { return m_game; }

private:
    struct Snapshot {
        std::vector<std::vector<std::pair<SolCard*, bool>>> piles;
        i32 stock = 0;
        i32 score = 0;
        // An arcade round's round, round score, total and seconds left.
        std::vector<i32> arcade;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take() const;
    void PlayDeal();
    void Deal();
    // Runs the room script's steps after a move until the table rests; false when the game ended.
    bool Settle();
    void Apply(const SolSimMove& move);
    // grown: the table before a card move, whose piles may not pass their capacity by it; null
    // after the stock's cards or an undo. After the deal (dealt) no pile may be past it unless
    // the rule set allows the deal that.
    void CheckTable(const char* after, const Snapshot* grown, bool dealt = false);
    // The rule set's own tests of the score and of the game's end.
    void CheckResult(const char* after);
    // The move a script line names among the open ones; false when none is.
    bool FindScriptMove(const std::vector<std::string>& words, const std::vector<SolSimMove>& open,
                        SolSimMove* move);
    // A refill the table made itself; false when it did not.
    bool CheckRefill(const std::vector<std::string>& words);
    void MoveMade(i32 number, const SolSimMove& move, const Snapshot& before, long yesBefore);
    void CheckSave();
    void Violation(const std::string& text);
    // The transcript: the lines of a deal's start, of the piles, stock and score that changed
    // since the last call, of a move.
    void Line(const std::string& text);
    void WriteDealStart();
    void WriteChanges(const Snapshot& before, bool all);
    void WriteMove(i32 number, const SolSimMove& move, const Snapshot& before);
    void WriteEnd(const char* result, i32 moves);
    std::string PileName(i32 p) const;
    std::string StockText() const;

    std::function<Solitaire_Game*()> m_make;
    SolSimSettings m_settings;
    std::mt19937 m_mover;
    Solitaire_Game* m_game = nullptr;
    // The table a card move left before the table's own follow-ups, which its line states.
    Snapshot m_made;
    bool m_madeTaken = false;
    std::vector<Snapshot> m_before;
    // The move counter before each of those moves.
    std::vector<i32> m_beforeCounters;
    std::string m_writtenStock;
    i32 m_writtenBase = -1;
    SolSimTotals m_totals;
    std::vector<u16> m_dealOrder;
    // An arcade round: the ticks it has run and those since its clock started, the seconds the
    // clock started from, its total at the start, whether it ended and with it the game, and the
    // round and total it ended with.
    void ArcadeRest(const char* after);
    void ArcadeRoundEnded();
    i32 m_ticks = 0;
    i32 m_clockTicks = -1;
    i32 m_clockFrom = 0;
    i32 m_totalBefore = 0;
    bool m_roundEnded = false;
    bool m_gameEnded = false;
    i32 m_endedRound = 0;
    i32 m_endedTotal = 0;
    bool m_roundPlayed = false;
};
