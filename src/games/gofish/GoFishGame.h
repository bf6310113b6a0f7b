#pragma once
// The Go Fish game flow: each NextAction starts exactly one next step (the deal, the search for
// books, a computer seat's question or fish, the refill of an empty hand, the end of the turn, the
// end of the game with its statistics, remark, celebration and standings) and asks the host for
// it. All progress lives in the state's record, so a restored game resumes at its stage. The
// human's choices come from the table: a player and a card, a fish, the bottle.
#include "card/TableHost.h"
#include "games/gofish/GoFishRecord.h"
#include "veklib/platform/Object.h"

#include <string>

class GoFishHost;

class GoFishGame : public Object, public TableFlow {
public:
    explicit GoFishGame(GoFishHost& host) : m_host(host) {}
    ~GoFishGame() override = default;

    void Init();
    void StartNewGame();
    void NextAction() override;
    void EndTurn(bool advance);
    // The human's question, in either order; the second choice starts it.
    void ChoosePlayer(int seat);
    void ChooseCard(int index);
    // The human catches the fish while the table waits for him to fish.
    void CatchFish(int fish);
    // The human's bottle: the asker goes fishing.
    void AnswerGoFish();
    void RecordGameEnd();
    // The snapshot record as its file bytes (GOFISH_RECORD_SIZE).
    void SaveRecord(u8* buffer) const;
    // A record already checked: the table stops, the record replaces the current one and the flow
    // resumes at its stage.
    void RestoreRecord(const GoFishSaveBlock& record);
    // The debug preset deal of the settings file, at the end of every deal.
    void ApplyPresetDeal();

    // A move script runs: the table refuses the human's clicks.
    bool IsBusy() const { return m_busy; }
    void SetBusy(bool busy) { m_busy = busy; }

private:
    // The human's choices so far; both made, the question starts.
    void Choose(int seat, int index);
    void CheckForBooks();
    void AskForCards();
    void GoFish();
    void EndOfGame();

    GoFishHost& m_host;
    bool m_busy = false;
    bool m_winShown = false;
};

// The preset deal's keys: the four hands by seat, the draw pile, the dealer.
extern const char* const kGoFishPresetKeys[6];
// Puts the preset cards in their slots of the dealt record, keeping it a permutation of the deck
// (texts by key, empty: not given; dealer -1: not given). A key whose word does not parse or whose
// card an earlier key names is ignored whole. Answers the keys taken, bit by key.
int ApplyGoFishPreset(GoFishSaveBlock& record, const std::string texts[5], int dealer);
// The deal summary the preset deal prints, line by line.
std::string GoFishDealSummary(const GoFishSaveBlock& record);

// The room makes it and keeps it here while it lives.
extern GoFishGame* goFishGame;
