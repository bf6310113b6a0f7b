#pragma once
// The simulator's table: the headless host, plus a transcript line for every deal, bid, exchange,
// declaration, doubling, trick, claim and score, the counts the summary prints, and the checks:
// every card in one place after each trick, 120 points in a played-out hand, each score equal to
// the simulator's own count.
#include "SimRecount.h"
#include "SimTranscript.h"
#include "games/skat/SkatHeadless.h"

#include <map>
#include <string>

struct SimCounts {
    int games = 0;
    int hands = 0;
    int redeals = 0;
    std::map<std::string, int> contracts;  // by the transcript's contract word, RAMSCH too
    std::map<std::string, int> events;
    long cardChoices = 0;                  // computer cards chosen
    long totals[SKAT_NUM_PLAYERS] = {};   // score changes summed over every hand
    int wins[SKAT_NUM_PLAYERS] = {};
    int ties = 0;
    int violations = 0;
};

class SimTable : public SkatHeadlessHost {
public:
    SimTable(SimTranscript& transcript, SimCountRules& rules) : m_transcript(transcript), m_rules(rules) {}

    void RunPlayScript(int player, CardCode card, bool saysKontra) override;
    void RunTakeTrickScript() override;
    void RunExchangeSkatScript(CardCode card1, CardCode card2) override;
    void RunFinishEarlyScript(CardCode card1, CardCode card2) override;
    void ShowScoreDialog() override;
    int DoMessageBox(const char* text, const char* caption, u32 flags) override;

    // After every step or human choice: the auction's events, the declaration, a concession.
    void AfterAction(i32 stageBefore);
    // The transcript's line and the count of an event the simulator's human caused.
    void Note(const std::string& line, const char* event);
    // The answer of the human's next Yes/No question; -1 for the host's.
    int nextAnswer = -1;

    SimCounts counts;

protected:
    void DealHands() override;

private:
    void Violation(const std::string& what);
    void TrickLine(int t, bool claimed);
    void CheckCards();
    void EndOfHand();

    SimTranscript& m_transcript;
    SimCountRules& m_rules;
    bool m_declared = false;
    bool m_concededNoted = false;
    bool m_claimed = false;
    bool m_handScored = false;
};

// The transcript's words: a card as rank (7..10, J, Q, K, A) and suit (C, D, H, S), a contract.
std::string SimSkatCard(CardCode card);
std::string SimSkatCards(const CardCode* cards, int n);
const char* SimContractWord(i32 contract);
