#pragma once
// The game flow of Old Maid: each NextAction takes the snapshot a saved game holds and performs
// one step (the deal, a pair laid down, a card drawn, a pass, the end of the game and its
// standings) by asking the host for it, or waits for the human's click. It also plays the
// spoken help, blinks the hints on the human's cards, takes the human's clicks on the cards and
// the hints switch, writes the statistics and applies the debug preset deal.
#include "card/TableHost.h"
#include "games/oldmaid/OldMaidRecord.h"
#include "veklib/platform/Object.h"

#include <string>

class OldMaidHost;

class OldMaidGame : public Object, public TableFlow {
public:
    explicit OldMaidGame(OldMaidHost& host) : m_host(host) {}
    ~OldMaidGame() override = default;

    // Resets the state too: the room makes the state just before the flow.
    void Init();
    void StartNewGame();
    void NextAction() override;
    // Once a frame.
    void DoHints();
    void RecordGameEnd();

    // The human's click on the seat's card display at the index (the display takes every click
    // it accepts).
    void ClickCard(int seat, int display);
    // The hints switch on the table was clicked.
    void ToggleHints();

    void SaveState(u8* buffer) const;
    // A block that is not a possible game is refused: false, and nothing changes.
    bool RestoreState(const u8* buffer, u32 size);

    // The deal's last card is down: the preset deal of the settings file, if any, and the end of
    // the deal.
    void EndDeal();
    void ApplyPresetDeal();

    bool IsBusy() const { return m_busy; }
    void SetBusy(bool busy) { m_busy = busy; }
    bool HasGameEndStarted() const { return m_gameEndStarted; }
    u32 GetHintTicks() const { return m_hintTicks; }
    // The table is put away: the game-end and busy flags go with it.
    void ClearFlags();

    static bool AreHintsOn();
    // A line for the debug log, when the table keeps one.
    void Trace(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void TraceFewChoices(int neighbour, int held);

private:
    void PassTurn();
    void ComputerStep();
    void HumanStep();
    void ClickOwnCard(int display);
    void PairHints();
    // False when the neighbour holds no card to march over.
    bool MarchingHint();
    int Pause() const;

    OldMaidHost& m_host;
    bool m_gameEndStarted = false;
    bool m_standingsShown = false;
    bool m_busy = false;
    u32 m_hintTicks = 0;
};

// The preset deal of the settings file (the keys' texts in seat order, empty for none) put into
// a dealt record as the debug aid asks, keeping the 41 cards: each accepted key's n-th card goes
// to slot n of its seat, and the card dealt there goes where that one was (a slot beyond the
// seat's cards takes the card from the hand that held it). A key with a word that names no card
// of the deck, a card twice, a card an earlier key took, or more words than a hand holds is
// ignored. Answers the keys taken.
int ApplyOldMaidPresetHands(OldMaidRecord& record, const std::string texts[OLDMAID_NUM_PLAYERS]);
// A word of a preset hand: an animal's name as the table writes it ("Cat", case mattering, or
// "Troll") and the suit digit 1 to 4 ("Cat2"); 0 for a word that names no card of the deck.
CardCode ParseOldMaidCardText(const std::string& word);

// The room makes it and keeps it here while it lives.
extern OldMaidGame* oldMaidGame;
