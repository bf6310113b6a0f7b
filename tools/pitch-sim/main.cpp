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
#include "SimTable.h"

#include "SimCommandLine.h"
#include "SimGameLoop.h"
#include "SimRandomSeat.h"
#include "card/HeadlessTable.h"
#include "games/pitch/PitchAI.h"
#include "games/pitch/PitchGame.h"
#include "games/pitch/PitchSettings.h"
#include "base/RandomNumbers.h"

#include <cstdio>

namespace {

enum Fallback { EMPTY_DEFENDER_LEAD, EMPTY_DISCARD, ILLEGAL_CARD_REPLACED, ILLEGAL_BID_REPLACED };

// The seats' decisions: the computer player's, its known fallbacks counted; the random seat's
// uniform among its legal bids and cards. The computer player reports a fallback through the
// assertion handler, and which one it was shows only in all that its decision raised.
class SimPlayer : public PitchAI {
public:
    SimPlayer(SimTable& table, int randomSeat, SimAssertions& assertions, SimFallbacks& fallbacks)
        : m_table(table), m_randomSeat(randomSeat), m_assertions(assertions), m_fallbacks(fallbacks)
    {
    }

    int ChooseBid(int seat, int skill) override
    {
        int bid;
        if (seat == m_randomSeat) {
            bid = RandomBid();
        } else {
            m_assertions.Hold();
            bid = PitchAI::ChooseBid(seat, skill);
            const bool replaced = m_assertions.IsHeld("IsLegalBid(bid)");
            if (replaced)
                m_fallbacks.Count(ILLEGAL_BID_REPLACED);
            m_assertions.Release([replaced](const std::string&) { return replaced; });
        }
        m_table.CheckBid(seat, bid);
        return bid;
    }

    CardCode ChooseCard(int seat, int skill) override
    {
        if (seat == m_randomSeat)
            return SimRandomLegalCard(
                pitchState->GetHand(seat), PITCH_HAND_SIZE,
                [seat](CardCode c) { return pitchState->IsLegalPlay(seat, c, nullptr); }, RandomBelow);
        const bool defenderLead = seat == pitchState->GetLeader() && seat != pitchState->GetBidWinner();
        m_assertions.Hold();
        CardCode card = PitchAI::ChooseCard(seat, skill);
        const bool replaced = m_assertions.IsHeld("IsLegalPlay(seat, card)");
        if (replaced) {
            if (m_assertions.IsHeld("discard != EMPTY_CARD"))
                m_fallbacks.Count(EMPTY_DISCARD);
            else if (defenderLead && m_assertions.IsHeld("card != EMPTY_CARD"))
                m_fallbacks.Count(EMPTY_DEFENDER_LEAD);
            else
                m_fallbacks.Count(ILLEGAL_CARD_REPLACED);
        }
        m_assertions.Release([replaced](const std::string& expression) {
            return replaced && (expression == "IsLegalPlay(seat, card)" || expression == "discard != EMPTY_CARD" ||
                                expression == "card != EMPTY_CARD");
        });
        return card;
    }

private:
    static int RandomBid()
    {
        int legal[5];
        int count = 0;
        for (int bid : {PITCH_PASS, 2, 3, 4, PITCH_SMUDGE})
            if (pitchState->IsLegalBid(bid))
                legal[count++] = bid;
        return count ? legal[RandomBelow(count)] : PITCH_PASS;
    }

    SimTable& m_table;
    int m_randomSeat;
    SimAssertions& m_assertions;
    SimFallbacks& m_fallbacks;
};

// Four computer seats at the headless table, the game flow run step by step.
class Simulator : public SimGameLoop {
public:
    Simulator(const SimOptions& options, int target, SimTranscript& transcript, SimAssertions& assertions)
        : fallbacks({"empty-defender-lead", "empty-discard", "illegal-card-replaced", "illegal-bid-replaced"}),
          m_options(options), m_context(PITCH_GAME_ID, PITCH_SETTINGS_SIZE, options.seed),
          m_table(transcript, assertions), m_player(m_table, options.randomSeat, assertions, fallbacks),
          m_game(m_table)
    {
        u8* block = m_context.Settings();
        InitPitchSettings(block);
        block[1] = static_cast<u8>(target);
        PitchGameSettings s = PitchGameSettings::Load(block);
        s.skillLevel = options.skill;
        s.Store(block);
        pitchState = &m_state;
        pitchAI = &m_player;
        pitchGame = &m_game;
        m_table.SetFlow(&m_game);
        m_state.Init();
        m_game.Init();
    }
    ~Simulator() override
    {
        pitchState = nullptr;
        pitchAI = nullptr;
        pitchGame = nullptr;
    }

    void Play()
    {
        if (!Run(m_table, m_options.games))
            m_table.Violation("the flow stopped outside the standings");
    }

    const SimCounts& GetCounts() const { return m_table.counts; }
    long GetRemarks() const { return m_table.remarks; }

    SimFallbacks fallbacks;

protected:
    void StartGame(int number) override
    {
        m_table.transcript.Print("game %d target %d\n", number, m_state.GetTargetScore());
        if (number == 1)
            m_game.NewGame();
    }
    void AfterStep() override { m_table.AfterStep(); }
    bool AtStandings() override
    {
        if (!m_state.IsGameOver())
            return false;
        SimCounts& counts = m_table.counts;
        ++counts.games;
        int winner = m_state.GetGameWinner();
        if (winner >= 0)
            ++counts.won[winner];
        m_table.transcript.Print("end winner %s\n", SeatText(winner).c_str());
        return true;
    }

private:
    const SimOptions& m_options;
    HeadlessTableContext m_context;  // four computer seats, seats 4 to 7 empty
    SimTable m_table;
    PitchState m_state;
    SimPlayer m_player;
    PitchGame m_game;
};

} // namespace

int main(int argc, char** argv)
{
    SimCommandLine line("pitch-sim", PITCH_NUM_PLAYERS);
    int target = PITCH_DEFAULT_TARGET;
    line.AddOption("--target", &target, {7, 11, 21}, "7|11|21");
    SimTranscript transcript;
    if (int status = line.Start(argc, argv, transcript))
        return status;
    const SimOptions& options = line.options;
    // The computer player's working notes go to the debug output; they are not wanted here.
    if (!std::freopen("/dev/null", "w", stderr))
        return 2;

    SimAssertions assertions;
    Simulator simulator(options, target, transcript, assertions);
    simulator.Play();
    const bool written = transcript.Close();

    const SimCounts& counts = simulator.GetCounts();
    std::printf("games %ld skill %d target %d seed %d%s\n", counts.games, options.skill, target, options.seed,
                options.randomSeat >= 0 ? (" random seat " + std::to_string(options.randomSeat)).c_str() : "");
    std::printf("hands %ld redeals %ld\n", counts.hands, counts.redeals);
    std::printf("bids made %ld set %ld\n", counts.bidsMade, counts.bidsSet);
    std::printf("games won %ld %ld %ld %ld\n", counts.won[0], counts.won[1], counts.won[2], counts.won[3]);
    std::printf("remarks %ld\n", simulator.GetRemarks());
    simulator.fallbacks.PrintLine(stdout);
    std::printf("other assertions %ld\n", assertions.other);
    std::printf("violations %ld\n", counts.violations);
    for (const std::string& note : counts.notes)
        std::printf("  %s\n", note.c_str());
    return written && counts.violations == 0 && assertions.other == 0 ? 0 : 1;
}
