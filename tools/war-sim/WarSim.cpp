/*
 * Replays each play of a War game on a second table of its own and compares the flow's record with
 * it. StartGame copies the dealt stocks and must run after the deal and before the first OnPlay.
 * OnPlay moves the card the rules call for, lets Compare settle matters once both seats have
 * turned up equally many cards, and then matches the piles, counts and result. Differences go to
 * Violation, which counts them without stopping the program. When a round has been cleared away
 * and the game goes on, CheckRoundStart looks for a position seen before.
 */
#include "WarSim.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A game that neither ends nor repeats a round's start within this many comparisons is a fault:
// the positions at the start of a round are finitely many.
constexpr long kComparisonLimit = 2000000;

// The text lies in one static buffer that the next call overwrites, so a single Print must not use
// two results.
const char* CardText(CardCode card)
{
    static char text[CARD_TEXT_SIZE];
    GetCardText(text, GetRank(card), GetSuit(card), false);
    return text;
}

} // namespace

WarSim::WarSim(WarState& state, SimTranscript& transcript, int warsToWin)
    : m_state(state), m_transcript(transcript), m_iWarsToWin(warsToWin)
{
}

void WarSim::Violation(const char* what)
{
    // The count goes on past ten while the printing stops. It is not reset between games, so ten
    // lines is the limit for the whole run.
    if (++counts.violations <= 10)
        std::printf("war-sim: violation in game %d round %d: %s\n", m_iGame,
                     m_state.GetRecord().roundNumber, what);
}

void WarSim::PrintCards(const char* label, int seat, const CardCode* cards, size_t n)
{
    if (!m_transcript.IsOpen())
        return;
    m_transcript.Print("%s", label);
    // A negative seat leaves the number out, as for the "deck" line, which belongs to no seat.
    if (seat >= 0)
        m_transcript.Print(" %d", seat);
    for (size_t i = 0; i < n; ++i)
        m_transcript.Print(" %s", CardText(cards[i]));
    // An empty list is shown as a dash, so a seat that puts nothing down in a war gives "down 0
    // -".
    m_transcript.Print("%s\n", n == 0 ? " -" : "");
}

void WarSim::CheckDeal()
{
    const WarRecord& r = m_state.GetRecord();
    m_table = Table{};
    CardCode deck[WAR_PILE_SIZE];
    // Weaves the two stocks back into dealing order: card 0 is seat 0's first, card 1 seat 1's
    // first, and card 5 is seat 1's third (5 % 2 = 1, 5 / 2 = 2).
    for (int i = 0; i < WAR_PILE_SIZE; ++i)
        deck[i] = r.seats[i % 2].piles[WAR_STOCK][i / 2];
    for (int seat = 0; seat < WAR_NUM_SEATS; ++seat) {
        if (m_state.CountCards(seat, WAR_STOCK) != WAR_PILE_SIZE / 2 || m_state.CountCards(seat, WAR_FACE_UP) != 0 ||
            m_state.CountCards(seat, WAR_FACE_DOWN) != 0 || r.seats[seat].warsWon != 0)
            Violation("the deal is not 26 cards a stock and nothing else");
        // The simulator's stocks come from the record this once; from here on they change only by
        // the rules.
        m_table.stock[seat].assign(r.seats[seat].piles[WAR_STOCK], r.seats[seat].piles[WAR_STOCK] + WAR_PILE_SIZE / 2);
    }
    // The flow may already have begun the computer's pause.
    if (r.roundNumber != 1 || r.result != WAR_IN_PROGRESS || r.gameOverTalkDone || r.celebrationDone ||
        m_state.GetSeatToPlay() != 1)
        Violation("the deal does not start round 1 with seat 1");
    m_transcript.Print("game %d wars-to-win %d\n", m_iGame, m_iWarsToWin);
    PrintCards("deck", -1, deck, WAR_PILE_SIZE);
    CheckRecord();
}

// Comparing stocks is enough because this is called when no cards lie face up or face down. The
// order within a stock matters, since it decides all later plays.
bool WarSim::RepeatsTheSavedStart() const
{
    const Table& t = m_table;
    // With no limit the wars won change nothing that follows.
    const bool wars = m_iWarsToWin != 0;
    for (int seat = 0; seat < WAR_NUM_SEATS; ++seat)
        if (t.stock[seat] != m_saved.stock[seat] || (wars && t.warsWon[seat] != m_saved.warsWon[seat]))
            return false;
    return true;
}

void WarSim::SaveTheStart()
{
    for (int seat = 0; seat < WAR_NUM_SEATS; ++seat) {
        m_saved.stock[seat] = m_table.stock[seat];
        m_saved.warsWon[seat] = m_table.warsWon[seat];
    }
}

void WarSim::StartGame(int game)
{
    m_iGame = game;
    ++counts.games;
    m_iComparisons = 0;
    m_bEnded = m_bCycled = false;
    // CheckDeal fills m_table, so it has to run before SaveTheStart copies from it.
    CheckDeal();
    // Brent's search: each round's start is compared with one saved start, saved afresh after
    // 1, 2, 4, ... rounds, so a loop is caught within a few times its length and its lead-in.
    SaveTheStart();
    m_iSinceSaved = 0;
    m_iSaveEvery = 1;
}

void WarSim::CheckRoundStart()
{
    // The comparison comes before the saving below; a start saved first would match itself and be
    // taken for a cycle.
    if (RepeatsTheSavedStart()) {
        ++counts.cycles;
        m_bCycled = true;
        m_transcript.Print("cycle rounds %ld\n", m_iComparisons);
        return;
    }
    // The windows double, so starts 1, 3, 7, 15 and so on are saved. A loop of 5 rounds with no
    // lead-in outlasts the windows of 1, 2 and 4; the start saved at 7 then returns at 12, inside
    // the window of 8.
    if (++m_iSinceSaved == m_iSaveEvery) {
        SaveTheStart();
        m_iSinceSaved = 0;
        m_iSaveEvery *= 2;
    }
    if (m_iComparisons >= kComparisonLimit) {
        Violation("the game neither ends nor repeats");
        m_bCycled = true;
    }
}

void WarSim::EndGame()
{
    m_bEnded = true;
    const WarRecord& r = m_state.GetRecord();
    if (r.result == WAR_DRAWN)
        ++counts.drawn;
    else
        ++counts.won[r.result == WAR_SEAT0_WON ? 0 : 1];
    // The figure counts comparisons, so each tie within a war adds one. Cycled games do not come
    // through here and stay out of the mean and the maximum.
    counts.roundsOfEndedGames += m_iComparisons;
    if (m_iComparisons > counts.mostRounds)
        counts.mostRounds = m_iComparisons;
    m_transcript.Print("end winner %s rounds %ld wars %d %d stocks %d %d\n",
                       r.result == WAR_DRAWN ? "none" : r.result == WAR_SEAT0_WON ? "0" : "1", m_iComparisons,
                       r.seats[0].warsWon, r.seats[1].warsWon, m_state.CountCards(0, WAR_STOCK),
                       m_state.CountCards(1, WAR_STOCK));
}

void WarSim::OnPlay(const WarPlay& play)
{
    Table& t = m_table;
    // A play that arrives after the end is reported but not applied, which leaves the final table
    // as it was.
    if (IsGameOver()) {
        Violation("a card was played after the game was over");
        return;
    }
    // Seat 1 turns up first whenever the face-up counts are equal, so 0 against 0 and, after a
    // tie, 1 against 1 both give seat 1; with seat 1 one card ahead it is seat 0's turn.
    const int expected = t.up[1].size() <= t.up[0].size() ? 1 : 0;
    // Without this test front() below would be called on an empty vector.
    if (t.stock[expected].empty()) {
        Violation("a seat with no card is to play");
        m_bEnded = true;
        return;
    }
    if (play.seat != expected)
        Violation("a seat played out of turn");
    if (play.card != t.stock[expected].front())
        Violation("the card played is not the top of the stock");
    m_transcript.Print("play %d %s\n", expected, CardText(play.card));
    // The table moves its own top card rather than play.card, so after a wrong play it still holds
    // the position the rules demand.
    t.up[expected].push_back(t.stock[expected].front());
    t.stock[expected].erase(t.stock[expected].begin());
    // Seat 1 leads, so the counts become equal just when seat 0 has answered.
    if (t.up[0].size() == t.up[1].size()) {
        ++m_iComparisons;
        Compare(play.winner, play.close, play.warCards);
    } else if (play.winner != -1 || play.close) {
        Violation("a comparison without both cards");
    }
    // This comes after Compare, because the record is expected to show the cards already collected
    // or put down by this play.
    CheckTable();
    CheckRecord();
    if (m_state.IsGameOver() != (t.result != WAR_IN_PROGRESS))
        Violation("the game ends where the rules do not end it");
    if (m_state.IsGameOver() || t.result != WAR_IN_PROGRESS)
        EndGame();
    else if (t.up[0].empty() && t.up[1].empty())
        CheckRoundStart();
}

void WarSim::Compare(int winner, bool close, const CardCode down[WAR_NUM_SEATS][WAR_MAX_DOWN])
{
    Table& t = m_table;
    const int r0 = GetRank(t.up[0].back());
    const int r1 = GetRank(t.up[1].back());
    // Close means ranks one or two apart: 10 against 8 is close, 10 against 7 is not, and a tie is
    // not.
    if (close != (r0 != r1 && std::abs(r0 - r1) <= 2))
        Violation("close is wrong");
    if (r0 == r1) {
        ++counts.ties;
        // The comparison was counted before this call, so the first of a game has the number 1.
        counts.firstComparisonTies += m_iComparisons == 1;
        if (winner != -1)
            Violation("a tie has a winner");
        // The end is tested before cards go face down: a tie made with a seat's last card ends the
        // game at once, and then both seats must have put nothing down.
        CheckGameOver();
        const bool over = t.result != WAR_IN_PROGRESS;
        for (int seat = 0; seat < WAR_NUM_SEATS; ++seat) {
            std::vector<CardCode> expected;
            // One card is kept back to be turned up next, so a stock of 2 puts down one card and a
            // stock of 1 none.
            while (!over && expected.size() < WAR_MAX_DOWN && t.stock[seat].size() > 1) {
                expected.push_back(t.stock[seat].front());
                t.stock[seat].erase(t.stock[seat].begin());
            }
            // Slots beyond the cards put down must hold EMPTY_CARD, so surplus cards are noticed
            // as well as wrong ones.
            for (size_t k = 0; k < WAR_MAX_DOWN; ++k)
                if (down[seat][k] != (k < expected.size() ? expected[k] : EMPTY_CARD))
                    Violation("the wrong cards went face down");
            if (!over)
                PrintCards("down", seat, expected.data(), expected.size());
            t.down[seat].insert(t.down[seat].end(), expected.begin(), expected.end());
        }
        // A tie that ends the game leaves before the round number is raised.
        if (over)
            return;
    } else {
        const int w = r0 > r1 ? 0 : 1;
        if (winner != w)
            Violation("the lower card won");
        // Cards lying face down show that a war was fought. It counts once, however many ties it
        // took, and must be tested before the piles are cleared below.
        if (!t.down[0].empty() || !t.down[1].empty()) {
            ++t.warsWon[w];
            ++counts.wars[w];
        }
        // Seat 0's cards are taken first, then seat 1's, face-up and face-down in turn: up A B
        // with down x y z gives A x B y z. The order matters because these cards are played again
        // later.
        std::vector<CardCode> taken;
        for (int seat = 0; seat < WAR_NUM_SEATS; ++seat) {
            for (size_t i = 0; i < t.up[seat].size() || i < t.down[seat].size(); ++i) {
                if (i < t.up[seat].size())
                    taken.push_back(t.up[seat][i]);
                if (i < t.down[seat].size())
                    taken.push_back(t.down[seat][i]);
            }
            t.up[seat].clear();
            t.down[seat].clear();
        }
        // The top of a stock is the front of the vector, so the cards taken go to the bottom.
        t.stock[w].insert(t.stock[w].end(), taken.begin(), taken.end());
        PrintCards("take", w, taken.data(), taken.size());
    }
    CheckGameOver();
    ++t.roundNumber;
}

void WarSim::CheckGameOver()
{
    Table& t = m_table;
    // A result once set is final; later calls leave it alone.
    if (t.result != WAR_IN_PROGRESS)
        return;
    const bool limit = m_iWarsToWin != 0;
    // The draw must be tested first, or two empty stocks would count as a win for seat 0.
    if (t.stock[0].empty() && t.stock[1].empty())
        t.result = WAR_DRAWN;
    else if (t.stock[1].empty() || (limit && t.warsWon[0] >= m_iWarsToWin))
        t.result = WAR_SEAT0_WON;
    else if (t.stock[0].empty() || (limit && t.warsWon[1] >= m_iWarsToWin))
        t.result = WAR_SEAT1_WON;
}

void WarSim::CheckTable()
{
    static const u16 kEmpty[WAR_PILE_SIZE] = {};
    auto same = [](const u16* pile, const std::vector<CardCode>& cards) {
        const size_t n = cards.size();
        // The size test guards the subtraction below, which would wrap for a longer list. With no
        // cards memcmp is skipped, as data() may then be null. The rest of the pile must be zero,
        // so a card left behind is found too.
        return n <= WAR_PILE_SIZE && (n == 0 || std::memcmp(pile, cards.data(), n * sizeof *pile) == 0) &&
               std::memcmp(pile + n, kEmpty, (WAR_PILE_SIZE - n) * sizeof *pile) == 0;
    };
    const WarRecord& r = m_state.GetRecord();
    for (int seat = 0; seat < WAR_NUM_SEATS; ++seat) {
        const WarSeatRecord& s = r.seats[seat];
        if (!same(s.piles[WAR_STOCK], m_table.stock[seat]) || !same(s.piles[WAR_FACE_UP], m_table.up[seat]) ||
            !same(s.piles[WAR_FACE_DOWN], m_table.down[seat]))
            Violation("a card is not where the rules put it");
        if (s.warsWon != m_table.warsWon[seat])
            Violation("wars won differ from the wars fought");
    }
    if (r.roundNumber != m_table.roundNumber || r.result != m_table.result)
        Violation("the round number or the result differs from the rules");
}

void WarSim::CheckRecord()
{
    // The check a restore makes, on every record a game passes through.
    if (const char* fault = CheckWarRecord(m_state.GetRecord()))
        Violation(fault);
}
