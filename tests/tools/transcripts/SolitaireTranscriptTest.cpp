// solitaire-sim's and solver-sim's transcripts read back: every drag and click line names the top
// cards of its source as they lay before the move, at the place it gives, and the pile they were
// laid on, whatever the table did on its own afterwards (a finish, a completed run leaving the
// table, a card out of play, a refill); no card is written with an unknown rank; and solver-sim's
// Eight Off never lays a card on a column of 11.
#include "support/TranscriptLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

std::string Face(const std::string& card) { return !card.empty() && card[0] == '#' ? card.substr(1) : card; }

std::vector<std::string> Faces(const std::vector<std::string>& cards)
{
    std::vector<std::string> faces;
    for (const std::string& c : cards)
        faces.push_back(Face(c));
    return faces;
}

bool StartsWith(const std::vector<std::string>& all, const std::vector<std::string>& head)
{
    return all.size() >= head.size() && std::equal(head.begin(), head.end(), all.begin());
}

// The table as solitaire-sim's pile lines leave it, and the card move whose target the lines
// after it must bear out.
class SolitaireReplay {
public:
    // Each line that breaks the rules above, with its number.
    std::vector<std::string> Read(const std::vector<std::string>& lines)
    {
        for (size_t n = 0; n < lines.size(); ++n) {
            const std::vector<std::string> w = TranscriptWords(lines[n]);
            if (w.empty())
                continue;
            const std::string where = "line " + std::to_string(n + 1) + " " + lines[n];
            if (lines[n].find('?') != std::string::npos)
                m_faults.push_back(where + ": an unknown card");
            if (w[0] == "move" || w[0] == "end" || w[0] == "game") {
                Settle();
                m_changed.clear();
            }
            if (w[0] == "game" && w.size() > 3) {
                m_piles.clear();
                m_game = w[3];
            } else if (w[0] == "pile" && w.size() > 1) {
                m_piles[w[1]] = Faces({w.begin() + 2, w.end()});
                m_changed.insert(w[1]);
            } else if (w[0] == "move" && w.size() > 5 && (w[2] == "drag" || w[2] == "click")) {
                Move(w, where);
            }
        }
        Settle();
        return m_faults;
    }

private:
    void Move(const std::vector<std::string>& w, const std::string& where)
    {
        const size_t colon = w[3].find(':');
        const std::string from = w[3].substr(0, colon);
        const auto source = m_piles.find(from);
        if (colon == std::string::npos || source == m_piles.end()) {
            m_faults.push_back(where + ": no source pile at a place");
            return;
        }
        const size_t k = std::stoul(w[3].substr(colon + 1)), count = std::stoul(w[4]);
        const std::vector<std::string> cards = Faces({w.begin() + 6, w.end()});
        // Flower Garden's bouquet gives up any of its cards alone.
        const bool anyCard = m_game == "15" && from == "r6" && count == 1;
        const std::vector<std::string>& pile = source->second;
        if (cards.size() != count || count == 0 || k + count > pile.size() || (!anyCard && k + count != pile.size()) ||
            !std::equal(cards.begin(), cards.end(), pile.begin() + static_cast<long>(k))) {
            m_faults.push_back(where + ": not the top cards of " + from + " at " + std::to_string(k));
            return;
        }
        const std::string& to = w[5];
        if (to == "none") {
            if (w[2] == "drag")
                m_faults.push_back(where + ": a drag onto no pile");
            return;
        }
        if (!m_piles.count(to)) {
            m_faults.push_back(where + ": no pile " + to);
            return;
        }
        // A card laid on its own pile (a Clock card on its hour) leaves nothing to bear out.
        if (to != from)
            m_pending = {true, to, m_piles[to], cards, where, Copies(cards[0])};
    }

    size_t Copies(const std::string& card) const
    {
        size_t n = 0;
        for (const auto& [name, pile] : m_piles)
            n += static_cast<size_t>(std::count(pile.begin(), pile.end(), card));
        return n;
    }

    // The cards lie on the target after the move, or the lines after it took them on: off its
    // top, to another pile, or off the table.
    void Settle()
    {
        if (!m_pending.open)
            return;
        m_pending.open = false;
        const std::vector<std::string>& now = m_piles[m_pending.to];
        std::vector<std::string> laid = m_pending.before;
        laid.insert(laid.end(), m_pending.cards.begin(), m_pending.cards.end());
        if (StartsWith(now, laid))
            return;
        if (m_changed.count(m_pending.to) && StartsWith(laid, now))
            return;
        for (const std::string& p : m_changed) {
            const std::vector<std::string>& other = m_piles[p];
            if (p != m_pending.to && std::find(other.begin(), other.end(), m_pending.cards[0]) != other.end())
                return;
        }
        if (Copies(m_pending.cards[0]) < m_pending.copies)
            return;
        m_faults.push_back(m_pending.where + ": the cards are not on " + m_pending.to);
    }

    struct Pending {
        bool open = false;
        std::string to;
        std::vector<std::string> before, cards;
        std::string where;
        size_t copies = 0;
    };
    std::map<std::string, std::vector<std::string>> m_piles;
    std::set<std::string> m_changed;
    std::string m_game;
    Pending m_pending;
    std::vector<std::string> m_faults;
};

std::vector<std::string> SolitaireFaults(const std::string& arguments)
{
    TempFolder folder;
    const SimTranscriptRun run = RunSimTranscript("solitaire-sim", arguments, folder, "t.txt");
    EXPECT_EQ(run.status, 0) << arguments;
    EXPECT_FALSE(run.lines.empty()) << arguments;
    return SolitaireReplay().Read(run.lines);
}

TEST(SolitaireTranscript, EveryMoveLineOfEveryGameNamesTheCardsAsMovedAndThePileTheyWereLaidOn)
{
    for (int id = 0; id < 50; ++id) {
        for (const char* mode : {"--deals 2 --seed 7", "--deals 2 --seed 7 --mover random",
                                 "--deals 2 --seed 7 --options all --undo 10"}) {
            const std::string arguments = "--game " + std::to_string(id) + " " + mode;
            const std::vector<std::string> faults = SolitaireFaults(arguments);
            EXPECT_TRUE(faults.empty()) << arguments << ": " << faults.size() << " faults, the first "
                                        << (faults.empty() ? "" : faults[0]);
        }
    }
}

// The lines the table's own follow-ups used to rewrite: a run dragged whole before the finish took
// a card of it home, a Clock card sent to its hour pile, a click that completed a Spider run, an
// Eagle ace laid on an empty column before the finish took it home; and Aces Up's aces.
TEST(SolitaireTranscript, TheMoveBeforeTheTablesOwnFollowUpsIsTheOneWritten)
{
    const struct {
        const char* arguments;
        std::vector<std::string> lines;  // in this order, one after the other
    } cases[] = {
        {"--game 21 --deals 3 --seed 11", {"move 128 drag t5:1 4 t3 JC 10D 9C 8H", "finish yes"}},
        {"--game 9 --deals 1 --seed 7", {"move 1 click w13:0 1 t4 5H", "pile t4 #9D #JC #2D JD"}},
        {"--game 9 --deals 1 --seed 7", {"move 5 click t1:3 1 t1 2S", "pile t1 #9C #10S 4S"}},
        {"--game 31 --deals 2 --seed 7", {"move 160 click t4:0 5 t0 5S 4H 3C 2S AS", "pile t0", "pile t4"}},
        {"--game 11 --deals 3 --seed 7 --mover random", {"move 232 drag w8:0 1 t0 AD", "finish yes"}},
        // Canfield's last hidden reserve card turned back by the undo of the drag that showed it.
        {"--game 8 --deals 4 --seed 7 --mover random", {"move 191 undo", "pile t3 3C", "pile r5 #9H 2H"}},
        {"--game 0 --deals 1 --seed 7", {"deck AS 6H 8C 5H 6D 5S JS 2C 10C AH 3C JD QC 5C 2S 10D QH 9S KC 7D 4D 3D KH 2D 8D 5D "
                                         "4S AD 2H 6C JH AC KD 4H KS JC 7C 6S 10S 3H 4C 8S 3S 9H 8H 7H QS 9D QD 7S 9C 10H"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        TempFolder folder;
        const SimTranscriptRun run = RunSimTranscript("solitaire-sim", c.arguments, folder, "t.txt");
        ASSERT_EQ(run.status, 0);
        EXPECT_TRUE(SolitaireReplay().Read(run.lines).empty());
        const auto at = std::search(run.lines.begin(), run.lines.end(), c.lines.begin(), c.lines.end());
        EXPECT_NE(at, run.lines.end()) << c.lines[0];
        for (const std::string& line : run.lines) {
            ASSERT_EQ(line.find('?'), std::string::npos) << line;
        }
    }
}

// solver-sim's transcript of the games without a stock replayed from its layout: each move's
// cards are the top of its source, and (Eight Off) no column grows past 11.
TEST(SolverTranscript, EachMoveTakesTheTopCardsOfItsSourceAndNoEightColumnPassesEleven)
{
    for (const char* arguments : {"--games 300 --seed 1 --game 12 --options 0", "--games 300 --seed 1 --game 12 --options 1",
                                  "--games 300 --seed 1 --game 12 --options 2", "--games 300 --seed 1 --game 12 --options 3",
                                  "--games 20 --seed 1 --game 17", "--games 20 --seed 1 --game 28",
                                  "--games 20 --seed 1 --game 24"}) {
        SCOPED_TRACE(arguments);
        TempFolder folder;
        const SimTranscriptRun run = RunSimTranscript("solver-sim", arguments, folder, "t.txt");
        ASSERT_EQ(run.status, 0);
        const bool eight = std::string(arguments).find("--game 12") != std::string::npos;
        std::map<std::string, std::vector<std::string>> piles;
        size_t moves = 0, tallest = 0;
        for (const std::string& line : run.lines) {
            const std::vector<std::string> w = TranscriptWords(line);
            if (w.size() > 1 && w[0] == "pile") {
                piles[w[1]] = Faces({w.begin() + 2, w.end()});
            } else if (w.size() > 5 && w[0] == "move" && w[2] == "drag") {
                ++moves;
                std::vector<std::string>& from = piles[w[3]];
                std::vector<std::string>& to = piles[w[5]];
                const size_t n = std::stoul(w[4]);
                // FreeCell's lines end with the coin tosses that chose among the foundations.
                const auto coins = std::find(w.begin() + 6, w.end(), "coins");
                const std::vector<std::string> cards(w.begin() + 6, coins);
                ASSERT_TRUE(cards.size() == n && n <= from.size() &&
                            std::equal(cards.begin(), cards.end(), from.end() - static_cast<long>(n)))
                    << line;
                to.insert(to.end(), cards.begin(), cards.end());
                from.resize(from.size() - n);
                if (w[5][0] == 't') {
                    tallest = std::max(tallest, to.size());
                    if (eight) {
                        ASSERT_LE(to.size(), 11u) << line;
                    }
                }
            }
        }
        EXPECT_GT(moves, 0u);
        if (eight) {
            EXPECT_GE(tallest, 11u) << "no column reached 11, so none was tested";
        }
    }
}

}  // namespace
