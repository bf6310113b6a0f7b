#pragma once
// Old Maid without a screen, for the simulator, the tests and the benchmark: the real game flow
// with a host that does each script's work at once (the deal, a pair laid down, a card drawn,
// the troll's remark) and keeps the highlights and sounds it is asked for, and a driver that
// plays South's part as the table's clicks do: the pairs in the order the state finds them,
// and a click on one of the neighbour's cards (the flow takes a random one).
#include "card/CardCodes.h"
#include "card/HeadlessTable.h"
#include "games/oldmaid/OldMaidGame.h"
#include "games/oldmaid/OldMaidHost.h"
#include "games/oldmaid/OldMaidRecord.h"

#include <vector>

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

class OldMaidHeadlessHost : public HeadlessTableHost, public OldMaidHost {
public:
    explicit OldMaidHeadlessHost(OldMaidPlayObserver* observer = nullptr);
    void SetObserver(OldMaidPlayObserver* observer) { m_observer = observer ? observer : &m_silent; }

    void Refresh() override;
    void RunPairScript(int first, int second) override;
    void RunDrawScript(int display, int slot) override;
    void RunHandDoneScript() override;
    void SpeakAside(const SpeechRequest& request) override;
    void PlaySound(i32 number) override { sounds.push_back(number); }
    void PlayCardSound(CardCode card) override { cardSounds.push_back(card); }
    void StopSound(i32 number) override { stopped.push_back(number); }
    bool IsHighlighted(int seat, int display) override;
    void SetHighlight(int seat, int display, bool on) override;
    void ShowHintsSwitch(i32 cel) override { switchCel = cel; }
    void ResetTable() override;
    void TurnPassed() override;

    std::vector<i32> sounds;
    std::vector<CardCode> cardSounds;
    std::vector<i32> stopped;
    bool highlights[OLDMAID_NUM_PLAYERS][OLDMAID_HAND_SIZE] = {};
    i32 switchCel = -1;
    int resets = 0;
    int trollChanges = 0;
    // The last script asked for, as the room would start it.
    int pairFirst = -1, pairSecond = -1;
    int drawDisplay = -1, drawSlot = -1;

protected:
    void DealHands() override;
    void ApplyPlay(int seat, CardCode card) override;

private:
    OldMaidPlayObserver* m_observer;
    OldMaidPlayObserver m_silent;
};

class OldMaidHeadlessGame {
public:
    // Puts the state, the flow and the computer player in their globals while it lives, and
    // initialises the flow as the room does.
    OldMaidHeadlessGame(OldMaidState& state, OldMaidAI& ai, OldMaidPlayObserver* observer = nullptr);
    ~OldMaidHeadlessGame();
    OldMaidHeadlessGame(const OldMaidHeadlessGame&) = delete;
    OldMaidHeadlessGame& operator=(const OldMaidHeadlessGame&) = delete;

    // Plays the next game from its new game to the standings, which it closes. False when the
    // flow waited where South could do nothing or the game ran past kMaxSteps.
    bool PlayGame();

    OldMaidHeadlessHost& Host() { return m_host; }
    OldMaidGame& Flow() { return m_flow; }

    static constexpr int kMaxSteps = 100000;

private:
    // South's move where the flow waits: a pair's two cards clicked, or one of the neighbour's
    // cards. False when there is none to make.
    bool MoveSouth();

    OldMaidState& m_state;
    OldMaidHeadlessHost m_host;
    OldMaidGame m_flow;
    bool m_started = false;
    OldMaidState* m_previousState;
    OldMaidAI* m_previousAI;
    OldMaidGame* m_previousFlow;
};
