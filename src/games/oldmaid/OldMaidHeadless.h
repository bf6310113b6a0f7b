#pragma once
// Old Maid without a screen, for the simulator, the tests and the benchmark: whole games played
// step by step in the game flow's order, each move applied to the state as its script applies
// it and each remark asked where the flow and the scripts ask for one. The spoken help is on (a
// new player's default). South's moves are the table's: the pairs in the order the state finds
// them, and a random card of the neighbour (the card clicked only decides which picture moves).
#include "card/CardCodes.h"
#include "games/oldmaid/OldMaidRecord.h"

class OldMaidAI;
class OldMaidState;
struct SpeechRequest;

// What a headless game reports as it goes.
class OldMaidPlayObserver {
public:
    virtual ~OldMaidPlayObserver() = default;
    // At the start of each step, once the flow has taken its snapshot.
    virtual void OnStep(const OldMaidRecord& snapshot) { (void)snapshot; }
    // The shuffled deck, OLDMAID_DECK_SIZE cards in dealing order, before they go out.
    virtual void OnDeck(const CardCode* cards) { (void)cards; }
    virtual void OnDealt() {}
    // A turn begins: turn 1 once the deal is done, the others as the turn passes.
    virtual void OnTurn(int turn, int seat) { (void)turn, (void)seat; }
    virtual void OnPair(int seat, CardCode first, CardCode second) { (void)seat, (void)first, (void)second; }
    // The card at the slot of the count cards the neighbour held.
    virtual void OnDraw(int seat, int from, CardCode card, int slot, int count)
    {
        (void)seat, (void)from, (void)card, (void)slot, (void)count;
    }
    virtual void OnRemark(const SpeechRequest& request) { (void)request; }
    virtual void OnGameOver() {}
};

class OldMaidHeadlessGame {
public:
    // Puts the state and the computer player in their globals while it lives, and resets the
    // state as the room's initialisation does.
    OldMaidHeadlessGame(OldMaidState& state, OldMaidAI& ai, OldMaidPlayObserver* observer = nullptr);
    ~OldMaidHeadlessGame();
    OldMaidHeadlessGame(const OldMaidHeadlessGame&) = delete;
    OldMaidHeadlessGame& operator=(const OldMaidHeadlessGame&) = delete;

    // Plays the next game from its new game to the troll's remark. False when a step could do
    // nothing (a human who can neither lay down a pair nor draw) or the game ran past kMaxSteps.
    bool PlayGame();

    static constexpr int kMaxSteps = 100000;

private:
    enum class Outcome { Next, Over, Stuck };

    Outcome Step();
    Outcome HumanStep();
    void Deal();
    void LayDownPair(int first, int second);
    void Draw(int slot, bool computerDraws);
    void PassTurn();
    void Remark(int kind, int seat);

    OldMaidState& m_state;
    OldMaidAI& m_ai;
    OldMaidPlayObserver* m_observer;
    OldMaidPlayObserver m_silent;
    OldMaidState* m_previousState;
    OldMaidAI* m_previousAI;
};
