#pragma once
// The simulator's table: whole games of Go Fish run by the real game flow on the headless host,
// which makes each move script's state changes at once. South, and a chosen computer seat, choose
// at random from their own generator as a player clicking the table would. Every step is checked
// apart from the game's own code and written to the transcript.
#include "SimTranscript.h"
#include "card/CardCodes.h"
#include "games/gofish/GoFishGame.h"
#include "games/gofish/GoFishHeadless.h"
#include "veklib/platform/Random.h"

#include <string>
#include <vector>

struct GoFishSimCounts {
    long games = 0;
    long turns[4] = {};
    long books[4] = {};
    long wins[4] = {};  // every seat with the most books
    long nobodyToAsk = 0;
    long pastTurn127 = 0;
    long remarks = 0;
    long violations = 0;
    std::vector<std::string> notes;  // the first violations
};

// West, North and East are played by the first three characters of the address table.
class GoFishSimCharacters : public GoFishCharacters {
public:
    int GetCharacterId(int seat) const override { return seat - 1; }
};

class GoFishSim;

// The headless host with the transcript listening and the random seat's decisions.
class GoFishSimHost : public GoFishHeadlessHost {
public:
    explicit GoFishSimHost(GoFishSim& sim) : m_sim(sim) {}
    void ChooseAsk() override;
    int ChooseFish() override;

protected:
    void OnDeal(const CardCode order[52]) override;
    void OnBook(int seat, int rank) override;
    void OnAsk() override;
    void OnGive(const CardCode given[3]) override;
    void OnGoFish(int asked) override;
    void OnFish(int seat, CardCode card, bool lucky) override;
    void OnRefill(int seat, const CardCode* drawn, int n) override;

private:
    GoFishSim& m_sim;
};

class GoFishSim {
public:
    GoFishSim(SimTranscript& transcript, int skill, int randomSeat, i32 seed);
    ~GoFishSim();

    // Plays the games; false when the flow stopped short of them.
    bool Play(int games);

    GoFishSimCounts counts;

private:
    friend class GoFishSimHost;

    // South's part, and the random seat's, when the flow waits: false when it waits for nothing.
    bool PlayHuman();
    // A uniform other seat holding cards, then a uniform card of the hand: the two clicks.
    void ChooseAtRandom(int* seat, int* index);
    bool PlaysAtRandom(int seat) const { return seat == 0 || seat == m_randomSeat; }
    // What a step changed: the turn, the game's end, a seat with nobody to ask.
    void NoteStep();

    // Checks and the transcript (GoFishSimChecks.cpp).
    void CheckSnapshot();
    void CheckCards();
    void CheckQuestion();
    void CountGameEnd();
    void Violation(const std::string& what);
    static std::string CardsText(const CardCode* cards, int n);
    static std::string RankText(int rank);

    SimTranscript& m_transcript;
    int m_skill;
    int m_randomSeat;
    Random m_random;  // the random players' choices
    GoFishSimCharacters m_characters;
    GoFishSimHost m_host;
    GoFishGame m_game;
    int m_gamesToPlay = 0;
    u32 m_lastGame = 0;
    i32 m_lastTurn = 0;
    i32 m_lastStage = -1;
    bool m_counted = false;
    int m_asked = -1;
    int m_booksSeen[4] = {};
    bool m_booked[ACEHIGH + 1] = {};
};
