#pragma once
// The turn driver of Pitch: each time the table is idle it takes exactly one next step from the
// state (a remark, the deal, a bid, a card, the sweep, the scoring, the standings) and arranges
// the next resumption through its host. The step guards live in the state record, so a restored
// game resumes at the step it was saved in with one resumption.
#include "card/CardCodes.h"
#include "card/TableHost.h"
#include "games/pitch/PitchStateRecord.h"
#include "veklib/vekObject.h"

#include <string>

class PitchHost;

class PitchGame : public vekObject, public TableFlow {
public:
    explicit PitchGame(PitchHost& host) : m_host(host) {}
    ~PitchGame() override = default;

    void Init();
    void NewGame();
    void NextAction() override;
    void ApplyBid(int seat, int bid);
    void StartPlayCard(int seat, CardCode card);
    int SetTrickLeader();
    // -1 after every hand, 0 once a game.
    void RecordStatistics(int kind);
    // Replaces the dealt cards by the hands the settings file presets, if any, and logs them.
    void ApplyPresetDeal();

    u8 shortGame = 0;

private:
    PitchHost& m_host;
};

// A preset hand's text read as cards: blank-separated words of a rank (2 to 10, A, K, Q, J) and
// a suit letter (C, D, H, S). False, and nothing to use, when a word is anything else, a card
// repeats, or there are more words than cards in a hand.
bool ParsePresetHand(const std::string& text, CardCode out[PITCH_HAND_SIZE], int* count);

// The preset hands put into the record: each accepted hand replaces its seat's cards from the
// front; a hand repeating a card of an earlier accepted one is ignored; a dealt card that an
// accepted hand now holds as well is exchanged for a card nobody holds. The dealer is taken when
// it is a seat. Answers which seats' hands were taken.
int ApplyPresetHands(PitchStateRecord& record, const std::string texts[PITCH_NUM_PLAYERS], int dealer);

extern PitchGame* pitchGame;
