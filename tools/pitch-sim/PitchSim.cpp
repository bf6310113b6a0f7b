// pitch-sim: plays whole games of Pitch with four computer seats through the game flow at the
// headless table, checks every move and every hand's scoring, and prints a summary (and a
// transcript).
//
//   pitch-sim --games N --seed S --skill K [--target 7|11|21] [--transcript FILE]
//             [--random-seat SEAT]
//
// With --random-seat that seat, still a computer seat to the rest of the program, picks
// uniformly among its legal bids and cards. The exit status is 0 when no move was illegal, no
// scoring disagreed with the independent count and no assertion fired but the known fallbacks.
#include "card/HeadlessTable.h"
#include "games/pitch/PitchAI.h"
#include "games/pitch/PitchGame.h"
#include "games/pitch/PitchHeadless.h"
#include "games/pitch/PitchSettings.h"
#include "games/pitch/PitchState.h"
#include "base/RandomNumbers.h"
#include "base/Assert.h"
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
// Installed by main as the assertion observer. The text is stored as the expression, a space and
// "(source:line)"; Seen and ChooseCard rely on that space to tell where the expression ends.
void RecordAssert(const char* expression, const char* source, int line)
{
    g_asserts.push_back(std::string(expression) + " (" + source + ":" + std::to_string(line) + ")");
}

// Looks for a recorded assertion with exactly this expression: the text must begin with it and go
// on with a space. So "card != EMPTY_CARD" does not match a recorded "discard != EMPTY_CARD",
// which merely contains it.
bool Seen(const char* expression)
{
    for (const std::string& a : g_asserts)
        if (a.compare(0, std::strlen(expression), expression) == 0 && a[std::strlen(expression)] == ' ')
            return true;
    return false;
}

// These defaults hold for each option left off the command line. A null transcript means that none
// is written, and a randomSeat of -1 matches no seat, so the computer player decides for all four.
struct Options {
    long games = 1;
    i32 seed = 1;
    int skill = PITCH_DEFAULT_SKILL;
    int target = PITCH_DEFAULT_TARGET;
    const char* transcript = nullptr;
    int randomSeat = -1;
};

// Totals for the whole run, filled in by the table, the player and the simulator. games counts
// finished games, and won is indexed by seat. The four fallback counts do not affect the exit
// status; otherAsserts and violations do.
struct Counts {
    long games = 0, hands = 0, redeals = 0, bidsMade = 0, bidsSet = 0;
    long won[PITCH_NUM_PLAYERS] = {};
    long emptyDefenderLead = 0, emptyDiscard = 0, illegalCardReplaced = 0, illegalBidReplaced = 0;
    long otherAsserts = 0, violations = 0;
    std::vector<std::string> notes; // the first few problems, for the summary
};

std::string CardText(CardCode card)
{
    // The empty card is answered before a rank or suit is asked of it, so a violation message can
    // name it too.
    if (card == EMPTY_CARD)
        return "-";
    char buffer[CARD_TEXT_SIZE];
    GetCardText(buffer, GetRank(card), GetSuit(card), false);
    return buffer;
}

std::string SeatText(int seat) { return seat < 0 ? "-" : std::to_string(seat); }

// Indexed by suit value: the leading blank fills index 0, so suit 1 prints C and suit 4 prints S.
const char SUIT_LETTERS[] = " CDHS";

// The flow's table: the transcript of every deal, bid, trick and score, and checks of each
// against the rules, counted apart from the game's own code.
class SimTable : public PitchHeadlessHost {
public:
    // The table writes to this file but does not own it; main opens and closes it. Null turns off
    // the transcript while the checks go on.
    explicit SimTable(std::FILE* transcript) : m_out(transcript) {}

    void RunDealScript() override
    {
        // The base script runs first, and the hands and scores are read from the record after it.
        PitchHeadlessHost::RunDealScript();
        const PitchStateRecord& r = pitchState->Record();
        ++counts.hands;
        Print("hand %d dealer %d\n", r.handNumber, r.dealer);
        for (int s = 0; s < PITCH_NUM_PLAYERS; ++s) {
            Print("deal %d", s);
            for (int i = 0; i < PITCH_HAND_SIZE; ++i)
                Print(" %s", CardText(r.seats[s].hand[i]).c_str());
            Print("\n");
            // Kept until the hand is scored: CheckScore adds the points it counts to these and
            // compares the sums with the record.
            m_scoreBefore[s] = r.seats[s].score;
        }
        m_handChecked = false;
    }

    void RunPlayCardScript(int seat, CardCode card) override
    {
        const PitchStateRecord& r = pitchState->Record();
        // The sweep needs the leader twice: for the led suit in ExpectedTrickWinner and for the
        // seat at which the printed trick starts. It is noted at each play, before the base class
        // handles the card.
        m_trickLeader = r.leader;
        if (card == EMPTY_CARD || !pitchState->IsLegalPlay(seat, card, nullptr))
            Violation("seat " + std::to_string(seat) + " plays " + CardText(card));
        // With no trump yet, this card may fix it. The suit is looked at again after the base
        // call, so the trump line is printed on the play that takes it from NOSUIT to a real suit.
        const bool pitch = r.trumpSuit == NOSUIT;
        PitchHeadlessHost::RunPlayCardScript(seat, card);
        if (pitch && r.trumpSuit != NOSUIT)
            Print("trump %c\n", SUIT_LETTERS[r.trumpSuit]);
    }

    void RunSweepCardsScript(int winner) override
    {
        const PitchStateRecord& r = pitchState->Record();
        // The winner is checked and the trick printed from the cards on the table, so both come
        // before the base class sweeps them.
        if (winner != ExpectedTrickWinner())
            Violation("trick won by " + std::to_string(winner) + ", expected " + std::to_string(ExpectedTrickWinner()));
        Print("trick %d", r.trickNumber);
        // Starting from the leader prints the cards in the order they were played, not by seat
        // number.
        int seat = m_trickLeader;
        for (int i = 0; i < PITCH_NUM_PLAYERS; ++i) {
            Print(" %d:%s", seat, CardText(r.seats[seat].tableCard).c_str());
            seat = PitchState::GetNextSeat(seat);
        }
        Print(" won %d\n", winner);
        PitchHeadlessHost::RunSweepCardsScript(winner);
    }

    void SpeakRemark(const SpeechRequest&, int delayTicks) override
    {
        ++remarks;
        // Nothing is spoken here. The remark is counted, and Resume gets its delay so that the
        // flow goes on.
        Resume(delayTicks);
    }

    // A bid about to be made.
    void CheckBid(int seat, int bid)
    {
        // Two separate tests: the first holds the bid to a pass or the range from PITCH_MIN_BID to
        // PITCH_SMUDGE, whatever the state answers; the second asks the state whether it is legal
        // at this point of the bidding.
        if (!(bid == PITCH_PASS || (bid >= PITCH_MIN_BID && bid <= PITCH_SMUDGE)) || !pitchState->IsLegalBid(bid))
            Violation("seat " + std::to_string(seat) + " bid " + std::to_string(bid));
        Print("bid %d %d\n", seat, bid);
    }

    // After each step of the flow: a redeal, the hand's scoring, the assertions it raised.
    void AfterStep()
    {
        const PitchStateRecord& r = pitchState->Record();
        if (r.lastEvent == PITCH_EVENT_ALL_PASSED) {
            ++counts.redeals;
            Print("redeal\n");
        }
        // handScored may still be set on later steps, so m_handChecked lets just the first one
        // through; a second pass would count the bid twice. RunDealScript clears the flag for the
        // next hand.
        if (r.handScored && !m_handChecked) {
            m_handChecked = true;
            CheckScore();
        }
        // SimPlayer takes the known fallbacks out of the list while it decides, so what is left by
        // now counts as unexpected.
        OtherAsserts();
    }

    // In the format attribute the implicit this is argument 1, so the format string is 2 and its
    // values start at 3.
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
        // Each violation is counted, but the notes stop at ten, a limit shared with the
        // assertions. counts.games leaves out the game being played, hence the +1: after three
        // finished games a problem is noted under game 4.
        ++counts.violations;
        if (counts.notes.size() < 10)
            counts.notes.push_back("game " + std::to_string(counts.games + 1) + " hand "
                                   + std::to_string(pitchState->Record().handNumber) + ": " + what);
    }

    Counts counts;
    long remarks = 0;

private:
    void OtherAsserts()
    {
        for (const std::string& a : g_asserts) {
            ++counts.otherAsserts;
            if (counts.notes.size() < 10)
                counts.notes.push_back("assertion " + a);
        }
        // Emptied so that the next step does not count the same assertions again.
        g_asserts.clear();
    }

    // The trick's winner by the plain rule: the highest trump, else the highest card of the led suit.
    int ExpectedTrickWinner() const
    {
        const PitchStateRecord& r = pitchState->Record();
        int led = GetSuit(r.seats[m_trickLeader].tableCard);
        int best = -1;
        int bestKey = -1;
        for (int s = 0; s < PITCH_NUM_PLAYERS; ++s) {
            CardCode c = r.seats[s].tableCard;
            // Adding 100 lifts trumps above the led suit: a trump of rank 2 gives 102, while rank
            // 14 of the led suit gives 14. When trump itself is led, the first case takes it. A
            // card of another suit gets -1, which cannot beat the starting bestKey.
            int key = GetSuit(c) == r.trumpSuit ? 100 + GetRank(c) : GetSuit(c) == led ? GetRank(c) : -1;
            if (key > bestKey) {
                bestKey = key;
                best = s;
            }
        }
        return best;
    }

    // The four points counted from the cards each seat took, in the order high, low, jack, game.
    void ExpectedPoints(int points[4]) const
    {
        const PitchStateRecord& r = pitchState->Record();
        int trump = r.trumpSuit;
        // The starting ranks lie outside the real ones, so the first trump found becomes both high
        // and low, and a lone trump keeps both points. A point that no card earns stays at -1.
        int high = -1, low = -1, jack = -1, highRank = 0, lowRank = 99;
        int game[PITCH_NUM_PLAYERS] = {};
        for (int s = 0; s < PITCH_NUM_PLAYERS; ++s)
            for (CardCode c : r.seats[s].taken) {
                if (c == EMPTY_CARD)
                    continue;
                int rank = GetRank(c);
                // Indexed by rank: ranks 10 to 14 count 10, 1, 2, 3 and 4 toward the game point,
                // and lower ones nothing. Taking one card of rank 10 and one of rank 14 makes 14.
                // This is added before the trump test, so cards of every suit count.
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
        // Finds the largest game count and whether it is shared. A new best clears the ties seen
        // below it: counts of 5, 5, 12, 3 give seat 2, while 5, 12, 12, 3 leave one tie and no
        // winner.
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

    // The hand just scored, against the scores it was dealt with.
    void CheckScore()
    {
        const PitchStateRecord& r = pitchState->Record();
        const int* before = m_scoreBefore;
        int bidder = pitchState->GetBidWinner();
        // Without a bidder the bid is 0. Then won < bid cannot hold, so set stays false and
        // expected is not indexed with -1.
        int bid = bidder >= 0 ? r.seats[bidder].bid : 0;
        int tricks = bidder >= 0 ? pitchState->GetTricksWon(bidder) : 0;

        // The same scoring, counted apart.
        int points[4];
        ExpectedPoints(points);
        int won = 0;
        for (int p : points)
            if (p == bidder)
                ++won;
        // An ordinary bid is set when the bidder took fewer points than were bid. A smudge needs
        // all four points and every trick, so four points with one trick lost is still set.
        bool set = bid == PITCH_SMUDGE ? !(won == 4 && tricks == PITCH_NUM_TRICKS) : won < bid;
        int expected[PITCH_NUM_PLAYERS];
        for (int s = 0; s < PITCH_NUM_PLAYERS; ++s)
            expected[s] = before[s];
        if (set)
            expected[bidder] -= bid;
        int target = pitchState->GetTargetScore();
        int fields[4] = {-1, -1, -1, -1};
        bool reached = false;
        // Points are given out one at a time, in the order high, low, jack, game, and the count
        // stops at the target. With a target of 7, a bidder on 6 who made a bid of 2 with high and
        // low reaches 7 on high; the other three fields stay -1.
        for (int p = 0; p < 4 && !reached; ++p) {
            fields[p] = points[p];
            // A set bidder's point is still named in fields, since the record is expected to show
            // who won it, but it adds nothing to the score.
            if (points[p] == -1 || (set && points[p] == bidder))
                continue;
            reached = ++expected[points[p]] >= target;
        }
        // A made smudge earns one point beyond the four, so a seat on 0 goes to 5. The extra is
        // left out when the four points already reached the target.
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
            ++counts.bidsSet;
        else
            ++counts.bidsMade;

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

    std::FILE* m_out;
    int m_trickLeader = 0;
    int m_scoreBefore[PITCH_NUM_PLAYERS] = {};
    bool m_handChecked = false;
};

// The seats' decisions: the computer player's, its known fallbacks counted; the random seat's
// uniform among its legal bids and cards.
class SimPlayer : public PitchAI {
public:
    SimPlayer(SimTable& table, int randomSeat) : m_table(table), m_randomSeat(randomSeat) {}

    int ChooseBid(int seat, int skill) override
    {
        int bid;
        if (seat == m_randomSeat) {
            bid = RandomBid();
        } else {
            bid = PitchAI::ChooseBid(seat, skill);
            // An assertion on this expression marks a replaced bid. It is counted as a known
            // fallback, and the list is emptied so that AfterStep does not report it as
            // unexpected.
            if (Seen("IsLegalBid(bid)")) {
                ++m_table.counts.illegalBidReplaced;
                g_asserts.clear();
            }
        }
        // Computer and random bids both pass through here before the flow gets them.
        m_table.CheckBid(seat, bid);
        return bid;
    }

    CardCode ChooseCard(int seat, int skill) override
    {
        // A random card is not checked here; RunPlayCardScript tests it, like any other, when it
        // is played.
        if (seat == m_randomSeat)
            return RandomCard(seat);
        Counts& counts = m_table.counts;
        // True when a seat other than the bid winner leads the trick, which picks out one of the
        // fallbacks below.
        bool defenderLead = seat == pitchState->GetLeader() && seat != pitchState->GetBidWinner();
        CardCode card = PitchAI::ChooseCard(seat, skill);
        // An illegal card is the common sign, and the assertions recorded with it tell which
        // fallback it was. An empty discard is tested first, then an empty card on a defender's
        // lead; whatever remains is a plain replacement, so each decision is counted once.
        if (Seen("IsLegalPlay(seat, card)")) {
            if (Seen("discard != EMPTY_CARD"))
                ++counts.emptyDiscard;
            else if (defenderLead && Seen("card != EMPTY_CARD"))
                ++counts.emptyDefenderLead;
            else
                ++counts.illegalCardReplaced;
            // Takes out the three expressions that belong to the fallback and keeps the rest for
            // AfterStep. When no illegal play was recorded this is skipped, so a lone "card !=
            // EMPTY_CARD" counts as unexpected.
            std::vector<std::string> rest;
            for (const std::string& a : g_asserts)
                if (a.rfind("IsLegalPlay(seat, card) ", 0) != 0 && a.rfind("discard != EMPTY_CARD ", 0) != 0
                    && a.rfind("card != EMPTY_CARD ", 0) != 0)
                    rest.push_back(a);
            g_asserts = rest;
        }
        return card;
    }

private:
    static int RandomBid()
    {
        // One slot for each of the five candidates below; a bid added to that list needs a larger
        // array.
        int legal[5];
        int count = 0;
        for (int bid : {PITCH_PASS, 2, 3, 4, PITCH_SMUDGE})
            if (pitchState->IsLegalBid(bid))
                legal[count++] = bid;
        // With nothing legal, a pass is returned without a random draw, and CheckBid then judges
        // it.
        return count ? legal[RandomBelow(count)] : PITCH_PASS;
    }

    static CardCode RandomCard(int seat)
    {
        CardCode legal[PITCH_HAND_SIZE];
        int count = 0;
        const CardCode* hand = pitchState->GetHand(seat);
        // The first empty slot ends the search, so the hand must keep its cards packed at the
        // front.
        for (int i = 0; i < PITCH_HAND_SIZE && hand[i] != EMPTY_CARD; ++i)
            if (pitchState->IsLegalPlay(seat, hand[i], nullptr))
                legal[count++] = hand[i];
        // An empty card returned here is recorded as a violation if it reaches RunPlayCardScript.
        return count ? legal[RandomBelow(count)] : EMPTY_CARD;
    }

    SimTable& m_table;
    int m_randomSeat;
};

// Four computer seats at the headless table, the game flow run step by step.
class Simulator {
public:
    // The player and the game keep or receive the table by reference, and the player needs it
    // first, so m_table has to stay declared above both: members are built in order of
    // declaration, not in the order of this list.
    Simulator(const Options& options, std::FILE* transcript)
        : m_options(options), m_context(PITCH_GAME_ID, PITCH_SETTINGS_SIZE, options.seed), m_table(transcript),
          m_player(m_table, options.randomSeat), m_game(m_table)
    {
        u8* block = m_context.Settings();
        // The block is filled first and the options written over it afterwards; the other way
        // round they could be lost. The target goes in before Load, so the settings object is read
        // from a block that already holds it.
        InitPitchSettings(block);
        block[1] = static_cast<u8>(options.target);
        PitchGameSettings s = PitchGameSettings::Load(block);
        s.skillLevel = options.skill;
        s.Store(block);
        // The table, the player and this class reach the state through the global pointers, so
        // they are set before the Init calls. One Simulator at a time can hold them.
        pitchState = &m_state;
        pitchAI = &m_player;
        pitchGame = &m_game;
        m_table.SetFlow(&m_game);
        m_state.Init();
        m_game.Init();
    }
    ~Simulator()
    {
        // The pointers are cleared before the members they point to are destroyed.
        pitchState = nullptr;
        pitchAI = nullptr;
        pitchGame = nullptr;
    }

    void Run()
    {
        for (long g = 1; g <= m_options.games; ++g) {
            m_table.Print("game %ld target %d\n", g, m_state.GetTargetScore());
            if (g == 1)
                m_game.NewGame();
            else
                m_table.CloseStandings();  // the flow starts the next game
            // Starting a game may already advance the flow, so its result is looked at before the
            // first Step.
            m_table.AfterStep();
            // A game that stopped early is not counted, and the run ends there.
            if (!PlayGame())
                return;
            Counts& counts = m_table.counts;
            ++counts.games;
            int winner = m_state.GetGameWinner();
            if (winner >= 0)
                ++counts.won[winner];
            m_table.Print("end winner %s\n", SeatText(winner).c_str());
        }
    }

    const Counts& GetCounts() const { return m_table.counts; }
    long GetRemarks() const { return m_table.remarks; }

private:
    // Steps the flow to the standings of the game's last hand; false when it stops elsewhere.
    bool PlayGame()
    {
        for (;;) {
            // Step returns false when nothing is left to run. That is expected at the standings
            // after a hand and is a violation anywhere else.
            while (m_table.Step())
                m_table.AfterStep();
            if (!m_table.standingsOpen) {
                m_table.Violation("the flow stopped outside the standings");
                return false;
            }
            // At the end of a game the standings are left open, because Run closes them to start
            // the next one. Between hands they are closed here and the flow deals on.
            if (m_state.IsGameOver())
                return true;
            m_table.CloseStandings();
        }
    }

    Options m_options;
    HeadlessTableContext m_context;  // four computer seats, seats 4 to 7 empty
    SimTable m_table;
    PitchState m_state;
    SimPlayer m_player;
    PitchGame m_game;
};

bool ParseLong(const char* text, long* value)
{
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    // Rejects text with no digits and text with anything after the number, such as "7x". *value is
    // left alone on failure.
    if (end == text || *end != '\0')
        return false;
    *value = v;
    return true;
}

// Returns 2, so a run that could not start differs from one that found problems, which exits with
// 1.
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
        // Each option takes a value, so a last argument standing alone is an error.
        if (i + 1 >= argc)
            return Usage();
        const char* value = argv[++i];
        long v = 0;
        // Handled before ParseLong, as a file name need not be a number.
        if (arg == "--transcript") {
            options.transcript = value;
            continue;
        }
        if (!ParseLong(value, &v))
            return Usage();
        // A known option with a value out of range fails its test and falls through to the final
        // else: "--skill 4" prints the usage just as an unknown option does.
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
        // Opened while stderr still reaches the user, so the failure message below can be seen.
        transcript = std::fopen(options.transcript, "w");
        if (!transcript) {
            std::fprintf(stderr, "pitch-sim: cannot write %s\n", options.transcript);
            return 2;
        }
    }
    // The computer player's working notes go to the debug output; they are not wanted here.
    if (!std::freopen("/dev/null", "w", stderr))
        return 2;

    // Installed before the simulator is built, so assertions raised by its set-up are recorded as
    // well.
    SetAssertObserver(RecordAssert);
    Counts counts;
    long remarks = 0;
    {
        // The inner scope destroys the simulator while the observer is in place and the transcript
        // is open. The results are copied out first, since they live in its table.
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
    // A flow that stopped early gives 1 as well, because PlayGame records it as a violation.
    return counts.violations == 0 && counts.otherAsserts == 0 ? 0 : 1;
}
