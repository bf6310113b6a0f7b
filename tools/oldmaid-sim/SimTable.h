#pragma once
// The simulator's table: it watches a headless game, writes the transcript and checks every
// move against the rules on its own copy of the hands, made from the deck as dealt.
#include "games/oldmaid/OldMaidHeadless.h"

#include <vector>

class OldMaidState;
class SimTranscript;

struct SimCounts {
    int games = 0;
    long turns = 0;
    int longestGame = 0;  // in turns
    int losses[OLDMAID_NUM_PLAYERS] = {};
    long remarks = 0;
    long violations = 0;
};

class SimTable : public OldMaidPlayObserver {
public:
    SimTable(const OldMaidState& state, SimTranscript& transcript);

    void BeginGame(int game);
    void Violation(const char* what);

    void OnStep(const OldMaidRecord& snapshot) override;
    void OnDeck(const CardCode* cards) override;
    void OnDealt() override;
    void OnTurn(int turn, int seat) override;
    void OnPair(int seat, CardCode first, CardCode second) override;
    void OnDraw(int seat, int from, CardCode card, int slot, int count) override;
    void OnRemark(const SpeechRequest& request) override;
    void OnGameOver() override;

    SimCounts counts;

private:
    using Hand = std::vector<CardCode>;

    void CheckHandsMatch();
    void EndOfTurn();
    bool HoldsPair(const Hand& hand) const;
    void WriteCards(const CardCode* cards, int n);

    const OldMaidState& m_state;
    SimTranscript& m_transcript;
    int m_game = 0;
    Hand m_hands[OLDMAID_NUM_PLAYERS];
    bool m_dealt = false;
    int m_turn = 0;
    int m_seat = -1;
    bool m_drew = false;
    int m_pairs = 0;  // laid down this turn
};
