#pragma once
// The game flow of Spades: each NextAction performs one step (a deal, a pause, a decision, a
// prompt, an animation, the scoring, the standings) and ends by asking the host to come back.
// It keeps nothing of its own: step flags in the state's record make each step happen once
// however often the flow is re-entered, so a restored game resumes at the running step.
#include "card/CardCodes.h"
#include "card/TableHost.h"
#include "veklib/platform/Object.h"

class SpadesGame : public Object, public TableFlow {
public:
    explicit SpadesGame(TableHost& host) : m_host(host) {}
    ~SpadesGame() override = default;

    void StartNewGame();
    void NextAction() override;
    // A bid of 100 is a blind nil: bid 0 with the seat's blind flag left set.
    void SetBid(int seat, int bid, bool resume);
    void StartPlayCard(int seat, CardCode card);
    int EndTrick();
    // kind 0: a game is over; 1: a hand is over.
    void UpdateStatistics(int kind);

private:
    void Bid(int bidder);
    void Play();
    void EndOfTrick();
    void EndOfHand();
    void NextHand();
    bool TakePause(unsigned char& flag);
    void Speak(int kind, int seat, bool flag1, bool flag2, bool mustSpeak);
    int ThinkingPause() const;

    TableHost& m_host;
};

// The room makes it and keeps it here while it lives.
extern SpadesGame* spadesGame;
