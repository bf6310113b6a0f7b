// pitch-sim: plays whole games of Pitch with four computer seats, headless, as the game flow runs
// them, checks every move and every hand's scoring, and prints a summary (and a transcript).
//
//   pitch-sim --games N --seed S --skill K [--target 7|11|21] [--transcript FILE]
//             [--random-seat SEAT]
//
// With --random-seat that seat, still a computer seat to the rest of the program, picks
// uniformly among its legal bids and cards. The exit status is 0 when no move was illegal, no
// scoring disagreed with the independent count and no assertion fired but the known fallbacks.
#include "card/HeadlessTable.h"
#include "card/LogicalDeck.h"
#include "games/pitch/PitchAI.h"
#include "games/pitch/PitchSettings.h"
#include "games/pitch/PitchState.h"
#include "shell/Util.h"
#include "veklib/platform/OSHelpers.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Assertions seen since the last look, classified by the caller.
std::vector<std::string> g_asserts;
void RecordAssert(const char* expression, const char* source, int line)
{
    g_asserts.push_back(std::string(expression) + " (" + source + ":" + std::to_string(line) + ")");
}

bool Seen(const char* expression)
{
    for (const std::string& a : g_asserts)
        if (a.compare(0, std::strlen(expression), expression) == 0 && a[std::strlen(expression)] == ' ')
            return true;
    return false;
}

struct Options {
    long games = 1;
    i32 seed = 1;
    int skill = PITCH_DEFAULT_SKILL;
    int target = PITCH_DEFAULT_TARGET;
    const char* transcript = nullptr;
    int randomSeat = -1;
};

struct Counts {
    long games = 0, hands = 0, redeals = 0, bidsMade = 0, bidsSet = 0;
    long won[PITCH_NUM_PLAYERS] = {};
    long emptyDefenderLead = 0, emptyDiscard = 0, illegalCardReplaced = 0, illegalBidReplaced = 0;
    long otherAsserts = 0, violations = 0;
    std::vector<std::string> notes; // the first few problems, for the summary
};

std::string CardText(CardCode card)
{
    if (card == EMPTY_CARD)
        return "-";
    char buffer[CARD_TEXT_SIZE];
    GetCardText(buffer, GetRank(card), GetSuit(card), false);
    return buffer;
}

std::string SeatText(int seat) { return seat < 0 ? "-" : std::to_string(seat); }

const char SUIT_LETTERS[] = " CDHS";

class Simulator {
public:
    Simulator(const Options& options, std::FILE* transcript)
        : m_options(options), m_out(transcript), m_table(PITCH_GAME_ID, PITCH_SETTINGS_SIZE, options.seed)
    {
        u8* block = m_table.Settings();
        InitPitchSettings(block);
        block[1] = static_cast<u8>(options.target);
        PitchGameSettings s = PitchGameSettings::Load(block);
        s.skillLevel = options.skill;
        s.Store(block);
        pitchState = &m_state;
        pitchAI = &m_ai;
        m_state.Init();
    }
    ~Simulator()
    {
        pitchState = nullptr;
        pitchAI = nullptr;
    }

    void Run()
    {
        for (long g = 1; g <= m_options.games; ++g) {
            if (g == 1)
                m_state.NewGame();
            Print("game %ld target %d\n", g, m_state.GetTargetScore());
            while (Step()) {
            }
            ++m_counts.games;
            int winner = m_state.GetGameWinner();
            if (winner >= 0)
                ++m_counts.won[winner];
            Print("end winner %s\n", SeatText(winner).c_str());
            if (g < m_options.games)
                m_state.NewGame();
        }
    }

    const Counts& GetCounts() const { return m_counts; }
    long GetRemarks() const { return m_remarks; }

private:
    void Print(const char* format, ...) __attribute__((format(printf, 2, 3)))
    {
        if (!m_out)
            return;
        va_list args;
        va_start(args, format);
        std::vfprintf(m_out, format, args);
        va_end(args);
    }

    void Violation(const std::string& what)
    {
        ++m_counts.violations;
        if (m_counts.notes.size() < 10)
            m_counts.notes.push_back("game " + std::to_string(m_counts.games + 1) + " hand "
                                     + std::to_string(m_state.Record().handNumber) + ": " + what);
    }

    void OtherAsserts()
    {
        for (const std::string& a : g_asserts) {
            ++m_counts.otherAsserts;
            if (m_counts.notes.size() < 10)
                m_counts.notes.push_back("assertion " + a);
        }
        g_asserts.clear();
    }

    // One step of the flow: one remark, deal, bid, card, sweep, scoring or hand-over.
    bool Step()
    {
        PitchStateRecord& r = m_state.Record();
        m_state.TakeSnapshot();
        if (r.lastEvent != PITCH_EVENT_NONE) {
            SpeechRequest request;
            bool speak = m_ai.ChooseRemark(r.lastEvent, request);
            r.lastEvent = PITCH_EVENT_NONE;
            if (speak)
                ++m_remarks;
            OtherAsserts();
            return true;
        }
        r.currentPlayer = -1;
        if (r.trickNumber == 0) {
            r.trickNumber = 1;
            Deal();
            return true;
        }
        if (r.trickNumber <= PITCH_NUM_TRICKS) {
            if (!m_state.IsTrickFull() && m_state.GetNextBidder() != -1) {
                Bid(m_state.GetNextBidder());
            } else if (!m_state.IsTrickFull()) {
                Play(m_state.GetNextToPlay());
            } else if (!r.trickSweepStarted) {
                r.trickSweepStarted = 1;
                Sweep();
            } else {
                m_state.ClearTable();
                ++r.trickNumber;
            }
            OtherAsserts();
            return true;
        }
        if (!r.handScored) {
            r.handScored = 1;
            Score();
            OtherAsserts();
            return true;
        }
        if (m_state.IsGameOver() && !r.gameOverHandled) {
            r.gameOverHandled = 1;
            return true;
        }
        if (!r.standingsShown) {
            r.standingsShown = 1;
            return true;
        }
        r.standingsShown = r.gameOverHandled = r.handScored = 0;
        if (m_state.IsGameOver())
            return false;
        m_state.NewHand();
        OtherAsserts();
        return true;
    }

    void Deal()
    {
        const PitchStateRecord& r = m_state.Record();
        LogicalDeck deck;
        deck.Create(DECK_52_ACEHIGH);
        deck.Shuffle(true, nullptr);
        int seat = r.dealer;
        for (int round = 0; round < 2; ++round)
            for (int packet = 0; packet < PITCH_NUM_PLAYERS; ++packet) {
                seat = PitchState::GetNextSeat(seat);
                for (int card = 0; card < 3; ++card)
                    AddCardToArray(m_state.GetHand(seat), PITCH_HAND_SIZE, deck.DealCard());
            }
        for (int s = 0; s < PITCH_NUM_PLAYERS; ++s)
            m_state.SortHand(m_state.GetHand(s), PITCH_HAND_SIZE, s);
        ++m_counts.hands;
        Print("hand %d dealer %d\n", r.handNumber, r.dealer);
        for (int s = 0; s < PITCH_NUM_PLAYERS; ++s) {
            Print("deal %d", s);
            for (int i = 0; i < PITCH_HAND_SIZE; ++i)
                Print(" %s", CardText(m_state.GetHand(s)[i]).c_str());
            Print("\n");
        }
        OtherAsserts();
    }

    int RandomBid()
    {
        int legal[5];
        int count = 0;
        for (int bid : {PITCH_PASS, 2, 3, 4, PITCH_SMUDGE})
            if (m_state.IsLegalBid(bid))
                legal[count++] = bid;
        return count ? legal[RandomBelow(count)] : PITCH_PASS;
    }

    void Bid(int seat)
    {
        PitchStateRecord& r = m_state.Record();
        r.currentPlayer = seat;
        int bid;
        if (seat == m_options.randomSeat) {
            bid = RandomBid();
        } else {
            bid = m_ai.ChooseBid(seat, m_state.GetSkillLevel());
            if (Seen("IsLegalBid(bid)")) {
                ++m_counts.illegalBidReplaced;
                g_asserts.clear();
            }
        }
        if (!(bid == PITCH_PASS || (bid >= PITCH_MIN_BID && bid <= PITCH_SMUDGE)) || !m_state.IsLegalBid(bid))
            Violation("seat " + std::to_string(seat) + " bid " + std::to_string(bid));
        Print("bid %d %d\n", seat, bid);
        m_state.MakeBid(seat, bid);
        if (r.lastEvent == PITCH_EVENT_ALL_PASSED) {
            ++m_counts.redeals;
            Print("redeal\n");
        }
    }

    CardCode RandomCard(int seat)
    {
        CardCode legal[PITCH_HAND_SIZE];
        int count = 0;
        const CardCode* hand = m_state.GetHand(seat);
        for (int i = 0; i < PITCH_HAND_SIZE && hand[i] != EMPTY_CARD; ++i)
            if (m_state.IsLegalPlay(seat, hand[i], nullptr))
                legal[count++] = hand[i];
        return count ? legal[RandomBelow(count)] : EMPTY_CARD;
    }

    void Play(int seat)
    {
        PitchStateRecord& r = m_state.Record();
        r.currentPlayer = seat;
        CardCode card;
        if (seat == m_options.randomSeat) {
            card = RandomCard(seat);
        } else {
            bool defenderLead = seat == r.leader && seat != m_state.GetBidWinner();
            card = m_ai.ChooseCard(seat, m_state.GetSkillLevel());
            if (Seen("IsLegalPlay(seat, card)")) {
                if (Seen("discard != EMPTY_CARD"))
                    ++m_counts.emptyDiscard;
                else if (defenderLead && Seen("card != EMPTY_CARD"))
                    ++m_counts.emptyDefenderLead;
                else
                    ++m_counts.illegalCardReplaced;
                std::vector<std::string> rest;
                for (const std::string& a : g_asserts)
                    if (a.rfind("IsLegalPlay(seat, card) ", 0) != 0 && a.rfind("discard != EMPTY_CARD ", 0) != 0
                        && a.rfind("card != EMPTY_CARD ", 0) != 0)
                        rest.push_back(a);
                g_asserts = rest;
            }
        }
        if (card == EMPTY_CARD || !m_state.IsLegalPlay(seat, card, nullptr))
            Violation("seat " + std::to_string(seat) + " plays " + CardText(card));
        bool pitch = r.trumpSuit == NOSUIT;
        m_state.PlayCard(seat, card);
        if (pitch && r.trumpSuit != NOSUIT)
            Print("trump %c\n", SUIT_LETTERS[r.trumpSuit]);
    }

    // The trick's winner by the plain rule: the highest trump, else the highest card of the led suit.
    int ExpectedTrickWinner() const
    {
        const PitchStateRecord& r = m_state.Record();
        int led = m_state.GetLedSuit();
        int best = -1;
        int bestKey = -1;
        for (int s = 0; s < PITCH_NUM_PLAYERS; ++s) {
            CardCode c = r.seats[s].tableCard;
            int key = GetSuit(c) == r.trumpSuit ? 100 + GetRank(c) : GetSuit(c) == led ? GetRank(c) : -1;
            if (key > bestKey) {
                bestKey = key;
                best = s;
            }
        }
        return best;
    }

    void Sweep()
    {
        PitchStateRecord& r = m_state.Record();
        int winner = m_state.GetTrickWinner();
        if (winner != ExpectedTrickWinner())
            Violation("trick won by " + std::to_string(winner) + ", expected " + std::to_string(ExpectedTrickWinner()));
        Print("trick %d", r.trickNumber);
        int seat = r.leader;
        for (int i = 0; i < PITCH_NUM_PLAYERS; ++i) {
            Print(" %d:%s", seat, CardText(r.seats[seat].tableCard).c_str());
            seat = PitchState::GetNextSeat(seat);
        }
        Print(" won %d\n", winner);
        r.leader = static_cast<i8>(winner);
        m_state.TakeTrick(winner);
    }

    // The four points counted from the cards each seat took, in the order high, low, jack, game.
    void ExpectedPoints(int points[4]) const
    {
        const PitchStateRecord& r = m_state.Record();
        int trump = r.trumpSuit;
        int high = -1, low = -1, jack = -1, highRank = 0, lowRank = 99;
        int game[PITCH_NUM_PLAYERS] = {};
        for (int s = 0; s < PITCH_NUM_PLAYERS; ++s)
            for (CardCode c : r.seats[s].taken) {
                if (c == EMPTY_CARD)
                    continue;
                int rank = GetRank(c);
                static const int value[15] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 1, 2, 3, 4};
                game[s] += value[rank];
                if (GetSuit(c) != trump)
                    continue;
                if (rank > highRank) {
                    highRank = rank;
                    high = s;
                }
                if (rank < lowRank) {
                    lowRank = rank;
                    low = s;
                }
                if (rank == JACK)
                    jack = s;
            }
        int best = -1, bestSeat = -1, ties = 0;
        for (int s = 0; s < PITCH_NUM_PLAYERS; ++s) {
            if (game[s] > best) {
                best = game[s];
                bestSeat = s;
                ties = 0;
            } else if (game[s] == best) {
                ++ties;
            }
        }
        points[0] = high;
        points[1] = low;
        points[2] = jack;
        points[3] = ties ? -1 : bestSeat;
    }

    void Score()
    {
        PitchStateRecord& r = m_state.Record();
        int before[PITCH_NUM_PLAYERS];
        for (int s = 0; s < PITCH_NUM_PLAYERS; ++s)
            before[s] = r.seats[s].score;
        int bidder = m_state.GetBidWinner();
        int bid = bidder >= 0 ? r.seats[bidder].bid : 0;
        int tricks = bidder >= 0 ? m_state.GetTricksWon(bidder) : 0;

        m_state.ScoreHand();

        // The same scoring, counted apart.
        int points[4];
        ExpectedPoints(points);
        int won = 0;
        for (int p : points)
            if (p == bidder)
                ++won;
        bool set = bid == PITCH_SMUDGE ? !(won == 4 && tricks == PITCH_NUM_TRICKS) : won < bid;
        int expected[PITCH_NUM_PLAYERS];
        for (int s = 0; s < PITCH_NUM_PLAYERS; ++s)
            expected[s] = before[s];
        if (set)
            expected[bidder] -= bid;
        int target = m_state.GetTargetScore();
        int fields[4] = {-1, -1, -1, -1};
        bool reached = false;
        for (int p = 0; p < 4 && !reached; ++p) {
            fields[p] = points[p];
            if (points[p] == -1 || (set && points[p] == bidder))
                continue;
            reached = ++expected[points[p]] >= target;
        }
        if (!reached && bid == PITCH_SMUDGE && !set)
            ++expected[bidder];
        const i32 stored[4] = {r.highWinner, r.lowWinner, r.jackWinner, r.gamePointWinner};
        for (int p = 0; p < 4; ++p)
            if (stored[p] != fields[p])
                Violation("point " + std::to_string(p) + " stored " + std::to_string(stored[p]) + ", expected "
                          + std::to_string(fields[p]));
        for (int s = 0; s < PITCH_NUM_PLAYERS; ++s)
            if (r.seats[s].score != expected[s])
                Violation("seat " + std::to_string(s) + " score " + std::to_string(r.seats[s].score) + ", expected "
                          + std::to_string(expected[s]));
        if (set)
            ++m_counts.bidsSet;
        else
            ++m_counts.bidsMade;

        Print("points high %s low %s jack %s game %s\n", SeatText(r.highWinner).c_str(), SeatText(r.lowWinner).c_str(),
              SeatText(r.jackWinner).c_str(), SeatText(r.gamePointWinner).c_str());
        Print("score");
        for (int s = 0; s < PITCH_NUM_PLAYERS; ++s)
            Print(" %d", r.seats[s].score - before[s]);
        Print(" totals");
        for (int s = 0; s < PITCH_NUM_PLAYERS; ++s)
            Print(" %d", r.seats[s].score);
        Print("\n");
    }

    Options m_options;
    std::FILE* m_out;
    HeadlessTableContext m_table;  // four computer seats, seats 4 to 7 empty
    long m_remarks = 0;
    PitchState m_state;
    PitchAI m_ai;
    Counts m_counts;
};

bool ParseLong(const char* text, long* value)
{
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0')
        return false;
    *value = v;
    return true;
}

int Usage()
{
    std::fprintf(stderr, "usage: pitch-sim --games N --seed S --skill K [--target 7|11|21] [--transcript FILE] "
                         "[--random-seat SEAT]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (i + 1 >= argc)
            return Usage();
        const char* value = argv[++i];
        long v = 0;
        if (arg == "--transcript") {
            options.transcript = value;
            continue;
        }
        if (!ParseLong(value, &v))
            return Usage();
        if (arg == "--games" && v >= 1)
            options.games = v;
        else if (arg == "--seed")
            options.seed = static_cast<i32>(v);
        else if (arg == "--skill" && v >= 1 && v <= 3)
            options.skill = static_cast<int>(v);
        else if (arg == "--target" && (v == 7 || v == 11 || v == 21))
            options.target = static_cast<int>(v);
        else if (arg == "--random-seat" && v >= 0 && v < PITCH_NUM_PLAYERS)
            options.randomSeat = static_cast<int>(v);
        else
            return Usage();
    }

    std::FILE* transcript = nullptr;
    if (options.transcript) {
        transcript = std::fopen(options.transcript, "w");
        if (!transcript) {
            std::fprintf(stderr, "pitch-sim: cannot write %s\n", options.transcript);
            return 2;
        }
    }
    // The computer player's working notes go to the debug output; they are not wanted here.
    if (!std::freopen("/dev/null", "w", stderr))
        return 2;

    SetAssertObserver(RecordAssert);
    Counts counts;
    long remarks = 0;
    {
        Simulator simulator(options, transcript);
        simulator.Run();
        counts = simulator.GetCounts();
        remarks = simulator.GetRemarks();
    }
    SetAssertObserver(nullptr);
    if (transcript)
        std::fclose(transcript);

    std::printf("games %ld skill %d target %d seed %d%s\n", counts.games, options.skill, options.target, options.seed,
                options.randomSeat >= 0 ? (" random seat " + std::to_string(options.randomSeat)).c_str() : "");
    std::printf("hands %ld redeals %ld\n", counts.hands, counts.redeals);
    std::printf("bids made %ld set %ld\n", counts.bidsMade, counts.bidsSet);
    std::printf("games won %ld %ld %ld %ld\n", counts.won[0], counts.won[1], counts.won[2], counts.won[3]);
    std::printf("remarks %ld\n", remarks);
    std::printf("fallbacks empty-defender-lead %ld empty-discard %ld illegal-card-replaced %ld "
                "illegal-bid-replaced %ld\n",
                counts.emptyDefenderLead, counts.emptyDiscard, counts.illegalCardReplaced, counts.illegalBidReplaced);
    std::printf("other assertions %ld\n", counts.otherAsserts);
    std::printf("violations %ld\n", counts.violations);
    for (const std::string& note : counts.notes)
        std::printf("  %s\n", note.c_str());
    return counts.violations == 0 && counts.otherAsserts == 0 ? 0 : 1;
}
