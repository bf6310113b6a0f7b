#pragma once
// The simulator's table: whole games of Go Fish run in the order of the table's game flow (its
// NextAction and EndTurn), each move script's state changes made at once through the state's
// move operations, with the computer player's decisions and remarks where the scripts ask for
// them. South, and a chosen computer seat, choose at random from their own generator. Every step
// is checked apart from the game's own code and written to the transcript.
#include "SimTranscript.h"
#include "card/CardCodes.h"
#include "games/gofish/GoFishAI.h"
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

// The fish a computer seat chooses among: a pond that changes with every card drawn.
class GoFishSimPond : public GoFishPond {
public:
    bool IsOnScreen(int fish) const override;
    bool IsHidden(int fish) const override;
    int GetX(int fish) const override;
};

// West, North and East are played by the first three characters of the address table.
class GoFishSimCharacters : public GoFishCharacters {
public:
    int GetCharacterId(int seat) const override { return seat - 1; }
};

class GoFishSim {
public:
    GoFishSim(SimTranscript& transcript, int skill, int randomSeat, i32 seed);

    // Plays the games; false when the flow stopped short of them.
    bool Play(int games);

    GoFishSimCounts counts;

private:
    // The game flow.
    void StartNewGame();
    void NextAction();
    void CheckForBooks();
    void AskForCards();
    void GoFish();
    void EndOfGame();
    void EndTurn();
    // The move scripts.
    void Deal();
    void LayDownBook(const int indices[4]);
    void Question();
    void AnswerGoFish();
    void Fish();
    void Refill();
    // The display's redraw, which sorts every hand.
    void Refresh();
    void Speak(int event, int count = 0);
    bool PlaysAtRandom(int seat) const { return seat == 0 || seat == m_randomSeat; }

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
    GoFishSimPond m_pond;
    GoFishSimCharacters m_characters;
    bool m_pending = false;
    bool m_winShown = false;
    bool m_finished = false;
    int m_gamesToPlay = 0;
    int m_booksSeen[4] = {};
    bool m_booked[ACEHIGH + 1] = {};
};
