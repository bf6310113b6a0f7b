#pragma once
// What the arcade rounds show: the clock's script that counts the seconds down, the cycle that
// turns the clock once a second, and the standings at the end of a round.
#include "base/Types.h"
#include "veklib/vekButton.h"
#include "veklib/vekCycleLoops.h"
#include "veklib/vekDialogBox.h"
#include "veklib/vekScript.h"

class vekText;

constexpr i32 SOL_VIEW_DIGITS = 1012;
constexpr i32 SOL_VIEW_ROUND = 1013;
constexpr i32 SOL_VIEW_SCORE_BOARD = 1019;
constexpr i32 SOL_VIEW_STANDINGS = 3100243;
constexpr i32 SOL_MINUS_CEL = 11;
constexpr i32 SOL_SOUND_TEN_SECONDS = 7001;
constexpr i32 SOL_SOUND_TIME_UP = 7002;
constexpr i32 SOL_SOUND_CLOCK_START = 7007;

// The clock's script: cued by the clock's cycle once a second, it counts the time down and ends
// the round when it is up.
class SolDigitScript : public vekScript {
public:
    void HandleState() override;
};

// Turns the clock one cel down each step and cues its caller as it wraps from 0 to the last cel.
class SolCounterCycle : public vekCycleReverseWithCue {
public:
    explicit SolCounterCycle(vekScript* caller) : vekCycleReverseWithCue(caller) {}
    void SetLastCel(i32 cel) { m_iLastCel = cel; }
    // The tenths are counted here rather than read back from the picture, so the clock keeps
    // its pace whatever cels the digits' art holds.
    void DoCycle() override;

private:
    i32 m_tenth = 0;
};

class SolDialogOkayButton : public vekButton {
public:
    void Click() override;
};

class SolArcadeStandingsDialog : public vekDialogBox {
public:
    explicit SolArcadeStandingsDialog(bool modal) : vekDialogBox(modal, nullptr) {}
    void Build();
    void Open();
    // The title of the round just ended: its text number.
    static i32 ChooseTitle(i32 id, i32 round, i32 totalScore, bool won);

    SolDialogOkayButton* okButton = nullptr;
    vekText* title = nullptr;
    vekText* labels[3] = {};
    vekText* numbers[3] = {};
};
