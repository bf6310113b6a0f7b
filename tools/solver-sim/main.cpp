// solver-sim: the deal solver's greedy players over numbered deals, headless.
//   solver-sim --games N --seed S [--game G] [--options B] [--find 0|1] [--deck FILE] [--transcript FILE]
// Deal n shuffles with the generator seeded n and tosses its coins after std::srand(n); --find 1
// searches as the table does, deal after deal from seed S + k until one is won; --deck plays the
// 52-card lines of a file instead of shuffled decks.
#include "SimAssertions.h"
#include "SimCommandLine.h"
#include "SimTranscript.h"
#include "SolverSimGames.h"
#include "base/RandomNumbers.h"
#include "games/solitaire/solver/SolSearchState.h"
#include "veklib/platform/Random.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

struct Rules : SolSearchRules {
    // Taken from --options, whose range of 0 to 31 covers flags 0 to 4; a value of 5, binary 101,
    // turns on flags 0 and 2. The shift in GetSearchFlag needs n below 32.
    u32 bits = 0;
    bool GetSearchFlag(i32 n) override { return (bits >> n) & 1u; }
};

// The lambda hooked in main captures nothing and RecordedCoin takes no arguments, so what they
// share with the rest has to live at file scope: the generator in use, and the coins tossed since
// the watcher last ran.
Random* generator = nullptr;
std::vector<int> tossed;

// Draws from std::rand, so the srand call in main fixes the coins of a deal. Each toss is kept
// until Watched prints it with the next move.
i32 RecordedCoin()
{
    const i32 c = std::rand() % 2;
    tossed.push_back(c);
    return c;
}

// One play-out's lines and what the watcher saw.
struct Watch {
    SolverSimGame* game = nullptr;
    std::vector<std::string> lines;
    std::vector<std::string> violations;
    // Counts only coins that a move line has reported; those tossed before the layout or after the
    // last move are left out.
    long coins = 0;
    int turn = 0;
};

// Called through the state's watcher pointer. A from of 0 brings the layout instead of a move, and
// it also drops the coins tossed up to then, among them any left over from the play-out before.
void Watched(void* context, const SolSearchMove& move)
{
    Watch& w = *static_cast<Watch*>(context);
    if (move.from == 0) {
        for (const std::string& line : w.game->Layout())
            w.lines.push_back(line);
        tossed.clear();
        return;
    }
    std::string line = "move " + std::to_string(++w.turn) + " " + w.game->MoveText(move);
    if (!tossed.empty()) {
        line += " coins";
        for (int c : tossed)
            line += " " + std::to_string(c);
    }
    w.coins += static_cast<long>(tossed.size());
    tossed.clear();
    w.lines.push_back(line);
}

// Puts a space before each card, so the result follows directly on the word that heads a
// transcript line. It reads exactly 52 entries.
std::string CardList(const CardCode* cards)
{
    std::string text;
    for (int i = 0; i < 52; ++i)
        text += " " + SolverCardText(cards[i]);
    return text;
}

// Adds one deck for each line that holds cards and stops at the first bad line. After a false
// return decks may still hold the lines before it, and main then leaves with status 2.
bool ReadDecks(const char* path, std::vector<std::vector<CardCode>>& decks)
{
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "solver-sim: cannot read %s\n", path);
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string word;
        std::vector<CardCode> deck;
        // Indexed by suit 1 to 4 and rank 1 to 13, so row 0 and column 0 stay unused. It is new
        // for each line, since a card may come back in another deck.
        bool seen[5][14] = {};
        while (words >> word) {
            // These words head the card lines of the transcript and are skipped, so they may stand
            // in a deck line.
            if (word == "shuffle" || word == "dealorder")
                continue;
            int rank = 0;
            const std::string ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
            const std::string suits = "CDHS";
            // The last character is the suit and the rest the rank: 10H gives rank 10 and suit
            // index 2, which MakeCard receives as 3. Only capital letters match.
            const std::string r = word.substr(0, word.size() - 1);
            for (int i = 0; i < 13; ++i)
                if (r == ranks[i])
                    rank = i + 1;
            const size_t suit = word.empty() ? std::string::npos : suits.find(word.back());
            // The npos test has to come before the look into seen, which would otherwise be
            // indexed far outside the table.
            if (rank == 0 || suit == std::string::npos || seen[suit + 1][rank]) {
                std::fprintf(stderr, "solver-sim: %s: not a card of one deck: %s\n", path, word.c_str());
                return false;
            }
            seen[suit + 1][rank] = true;
            deck.push_back(MakeCard(rank, static_cast<int>(suit) + 1));
        }
        if (deck.empty())
            continue;
        // Repeated cards were refused above, so a count of 52 means that each card is there
        // exactly once.
        if (deck.size() != 52) {
            std::fprintf(stderr, "solver-sim: %s: a line of %zu cards, not 52\n", path, deck.size());
            return false;
        }
        decks.push_back(deck);
    }
    return true;
}

// Every ending other than Won and GaveUp reads as not-found, NoMove included; main reports NoMove
// separately as a violation.
const char* ResultWord(SolPlayOutEnd end)
{
    switch (end) {
    case SolPlayOutEnd::Won: return "won";
    case SolPlayOutEnd::GaveUp: return "limit-reached";
    default: return "not-found";
    }
}

double Percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    // Takes the nearest rank without interpolating. For 20 values and p 0.95 the index is 0.95 *
    // 19 + 0.5 = 18.55, cut to 18, the second largest; for 4 values the median is the upper of the
    // middle two.
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5))];
}

double Mean(const std::vector<double>& v)
{
    double sum = 0;
    for (double x : v)
        sum += x;
    return v.empty() ? 0 : sum / static_cast<double>(v.size());
}

}  // namespace

int main(int argc, char** argv)
{
    SimCommandLine line("solver-sim", SimCommandLine::NoSkill{});
    int game = 21, options = 1, find = 0;
    std::string deckPath;
    line.AddOption("--game", &game, {2, 6, 8, 9, 11, 12, 17, 18, 20, 21, 23, 24, 26, 28},
                   "2|6|8|9|11|12|17|18|20|21|23|24|26|28");
    line.AddCount("--options", &options, 0, 31, "B");
    line.AddOption("--find", &find, {0, 1}, "0|1");
    line.AddPath("--deck", &deckPath, "FILE");
    SimTranscript transcript;
    if (const int status = line.Start(argc, argv, transcript))
        return status;
    const long first = line.options.seed;
    const long last = first + line.options.games - 1;
    // Seed 5 with 3 games plays deals 5, 6 and 7. The upper bound keeps these numbers within an
    // i32, which is what Seed takes.
    if (first < 1 || last > 2147483646L) {
        std::fprintf(stderr, "solver-sim: deal numbers run from 1 to 2147483646\n");
        return 2;
    }
    std::vector<std::vector<CardCode>> decks;
    if (!deckPath.empty() && !ReadDecks(deckPath.c_str(), decks))
        return 2;

    Rules rules;
    rules.bits = static_cast<u32>(options);
    std::unique_ptr<SolverSimGame> sim = MakeSolverSimGame(game, &rules);
    SimAssertions assertions;
    // The seed given here does not matter, because each deal seeds the generator again before it
    // plays.
    Random random(1);
    generator = &random;
    SetRandomGeneratorHook([]() -> RandomGenerator* { return generator; });
    SetSolSearchCoin(&RecordedCoin);
    SolitaireSearchState& state = sim->State();
    Watch watch;
    watch.game = sim.get();
    state.watcher = &Watched;
    state.watcherContext = &watch;

    transcript.Print("solver game %d options %02x mode %s\n", game, options, find ? "find" : "play");
    std::vector<std::string> violations;
    std::vector<double> playMicros, turnsSeen, searchMillis;
    long won = 0, attemptsTotal = 0, positions = 0;
    double playSeconds = 0;
    // A deck file sets the number of deals in place of --games. The deals are still numbered from
    // the seed, and that number still seeds the generator and the coins.
    const int count = decks.empty() ? line.options.games : static_cast<int>(decks.size());
    for (int k = 0; k < count; ++k) {
        const long number = first + k;
        random.Seed(static_cast<i32>(number));
        std::srand(static_cast<unsigned>(number));
        long attempts = 0;
        const auto searchStart = std::chrono::steady_clock::now();
        bool result = false;
        // Runs once in play mode. When searching, neither the generator nor std::rand is seeded
        // again between attempts, so each attempt carries on from the last; with a deck file the
        // same deck is played each time.
        do {
            // Cleared for each attempt, so the transcript shows only the last play-out of a
            // search.
            watch.lines.clear();
            watch.turn = 0;
            watch.coins = 0;
            const auto start = std::chrono::steady_clock::now();
            result = decks.empty() ? state.PlayRandomDeal() : state.PlayDeal(decks[static_cast<size_t>(k)].data());
            const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
            ++attempts;
            playMicros.push_back(us);
            playSeconds += us / 1e6;
            positions += state.lastTurns;
            turnsSeen.push_back(state.lastTurns);
            const std::string where = "deal " + std::to_string(number) + (find ? " attempt " + std::to_string(attempts) : "") + ": ";
            // These checks run after every attempt, not just the last, and collect their findings
            // so that one bad play-out does not end the run.
            if (state.lastEnd == SolPlayOutEnd::NoMove)
                violations.push_back(where + "no move chosen while the play-out was not over");
            if (state.lastTurns > 200)
                violations.push_back(where + "more than 200 turns");
            if (const std::string bad = sim->CheckCards(); !bad.empty())
                violations.push_back(where + bad);
            // The reported ending must agree with the game's own tests: won exactly when IsWon
            // says so, lost only when stuck, given up only at exactly 200 turns.
            if ((state.lastEnd == SolPlayOutEnd::Won) != sim->IsWon() ||
                (state.lastEnd == SolPlayOutEnd::Lost && !sim->IsStuck()) ||
                (state.lastEnd == SolPlayOutEnd::GaveUp && state.lastTurns != 200))
                violations.push_back(where + "a result the state's tests do not give");
            if (!find) {
                std::printf("deal %ld %s turns %d entries %d coins %ld us %.0f\n", number, ResultWord(state.lastEnd),
                            state.lastTurns, sim->Entries(), watch.coins, us);
            }
        } while (find && !result && attempts < 1000000);
        attemptsTotal += attempts;
        searchMillis.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - searchStart).count());
        won += result ? 1 : 0;
        if (find) {
            // Times go to the standard output only, so that the transcript of a run does not
            // depend on the speed of the machine.
            std::printf("search %d number %ld attempts %ld %s turns %d ms %.2f\n", k + 1, number, attempts,
                        ResultWord(state.lastEnd), state.lastTurns, searchMillis.back());
            transcript.Print("search %d number %ld attempts %ld\n", k + 1, number, attempts);
        } else {
            transcript.Print("deal %d number %ld\n", k + 1, number);
        }
        transcript.Print("shuffle%s\n", CardList(state.lastShuffle).c_str());
        transcript.Print("dealorder%s\n", CardList(state.recordedDeal).c_str());
        for (const std::string& l : watch.lines)
            transcript.Print("%s\n", l.c_str());
        transcript.Print("result %s turns %d entries %d\n", ResultWord(state.lastEnd), state.lastTurns, sim->Entries());
    }
    if (!transcript.Close())
        return 1;

    std::printf("deals %d won %ld (%.1f%%)\n", count, won, count ? 100.0 * static_cast<double>(won) / count : 0.0);
    std::printf("turns mean %.1f\n", Mean(turnsSeen));
    std::printf("play-out us mean %.1f median %.1f p95 %.1f\n", Mean(playMicros), Percentile(playMicros, 0.5),
                Percentile(playMicros, 0.95));
    // Divides the turns of all attempts by the time spent inside the play calls, leaving out the
    // checks and the printing.
    std::printf("positions per second %.0f\n", playSeconds > 0 ? static_cast<double>(positions) / playSeconds : 0.0);
    if (find)
        std::printf("attempts %ld search ms mean %.2f median %.2f p95 %.2f\n", attemptsTotal, Mean(searchMillis),
                    Percentile(searchMillis, 0.5), Percentile(searchMillis, 0.95));
    std::printf("state bytes %zu\n", state.StateBytes());
    std::printf("assertions %ld\n", assertions.total);
    for (const std::string& text : assertions.otherTexts)
        std::printf("  %s\n", text.c_str());
    std::printf("violations %zu\n", violations.size());
    // Lists the first 20 at most, while the count above covers them all.
    for (size_t i = 0; i < violations.size() && i < 20; ++i)
        std::printf("  %s\n", violations[i].c_str());
    // Both hooks are taken out while random still exists, since the generator hook hands out a
    // pointer to that local.
    SetSolSearchCoin(nullptr);
    SetRandomGeneratorHook(nullptr);
    // Status 1 also stands for a transcript that failed to close, and 2 for bad deal numbers or a
    // bad deck file.
    return assertions.total > 0 || !violations.empty() ? 1 : 0;
}
