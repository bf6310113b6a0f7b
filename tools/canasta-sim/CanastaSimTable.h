#pragma once
// The simulator's table: the headless host, plus a transcript of every deal, draw, meld, pile,
// question and discard, and checks of each against the rules: every computer move allowed by the
// rules' tests, a pile picked up before the discard, every card of the deck in one place, every
// hand scored by the table (counted here, apart from the game's own scoring).
#include "SimTranscript.h"
#include "games/canasta/CanastaHeadless.h"

struct CanastaSimCounts {
    int games = 0;
    int hands = 0;
    int stockOuts = 0;
    int goingsOut = 0;
    int concealed = 0;
    int canastas = 0;
    int pilesTaken = 0;
    int questions = 0;
    int answersYes = 0;
    int answersNo = 0;
    int takebacks = 0;
    int gamesWon[2] = {};
    int ties = 0;
    long handScoreSum[2] = {};
    int violations = 0;
};

class CanastaSimTable : public CanastaHeadlessHost {
public:
    CanastaSimTable(CanastaState& state, SimTranscript& transcript);

    void RunPlaySequenceScript(int seat, const CanastaMeldPlan& plan, CardCode discard) override;
    void RunDealScript() override;

    // After each step of the flow: the question and the answer, the end of the stock, the cards.
    void AfterStep();
    // At the standings: checks and writes the hand's score; true when the game is over.
    bool EndOfHand();
    void TookBack(int seat);

    CanastaSimCounts counts;

protected:
    void Dealt(const CardCode order[CANASTA_CARDS]) override;
    void Drew(int seat, CardCode card, bool replacement) override;
    void TurnedUp(CardCode card) override;
    void WillTakePile(int seat, CardCode top) override;
    void WillMeld(int seat, CardCode card, int slot) override;
    void PickedUp(int seat, int count) override;
    void WillDiscard(int seat, CardCode card) override;

private:
    void Violation(const char* what);
    void CheckCards();
    int WentOut() const;
    int ExpectedHandScore(int p, int parts[7]) const;

    SimTranscript& m_transcript;
    CardCode m_deck[CANASTA_CARDS] = {};
    int m_scoreBefore[2] = {};
    bool m_blackThrees = false;
    int m_askState = 0;
    int m_answers[CANASTA_SEATS] = {-1, -1, -1, -1};
    bool m_stockOut = false;
};
