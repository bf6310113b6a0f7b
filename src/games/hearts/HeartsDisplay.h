#pragma once
// The Hearts table on the room's main plane: each seat's figure with its score, its fanned hand,
// its card on the table and its chosen pass; the human's pass panel; the hearts-broken sign, the
// dealer marker and the last-trick and stop-replay buttons. It keeps no game data: every refresh
// rebuilds the picture from the state. It also turns the human's clicks and drops into passes
// and plays.
#include "card/HandCardDisplay.h"
#include "card/TableLayout.h"
#include "base/Types.h"
#include "veklib/vekObject.h"

class HeartsReviewTricksDialog;
class HeartsStandingsDialog;
class vekButton;
class vekText;
class vekView;

struct HeartsSeatLayout : TableSeatLayout {
    i32 passX, passY;
    i32 handPriority;  // added to the fanned hand's
};

// While the hands are passed its clicks and drops choose the pass cards; then they play.
class HeartsCardDisplay : public HandCardDisplay {
public:
    explicit HeartsCardDisplay(i32 seat, vekPlane* plane = nullptr);
    void OnRightClick() override;
    void OnLeftRelease() override;

protected:
    bool IsTableBusy() override;
    bool IsSeatToMove() override;
    bool IsLegalPlay(CardCode card, int* reason) override;
    void PlayCard(CardCode card) override;
    void RefusePlay(int reason) override;
};

class HeartsPlayerDisplay : public vekObject {
public:
    ~HeartsPlayerDisplay() override;
    void Setup(int seat);
    void Refresh();
    void GetDealPosition(i32* x, i32* y, int index);
    void StopMotions();

    int seat = 0;
    HeartsCardDisplay* handCardDisplays[13] = {};
    HeartsCardDisplay* tableCardDisplay = nullptr;
    HeartsCardDisplay* passCardDisplays[3] = {};
};

class HeartsPassDisplay : public vekObject {
public:
    ~HeartsPassDisplay() override;
    void Create();
    void Show();
    void Hide();

    vekView* panelView = nullptr;      // on the main plane
    vekButton* passButton = nullptr;   // on the main plane
    vekText* promptText = nullptr;     // on the main plane: how many cards go to whom
    HeartsCardDisplay* panelCardDisplays[3] = {};
};

class HeartsDisplay : public vekObject {
public:
    ~HeartsDisplay() override;
    void Init();
    void Refresh();
    void ShowPassPrompt();
    void HidePassPrompt();
    void ShowStandings();
    void ShowPlayRefusal(int reason);
    void StopAnimations();
    void OnButtonClicked(i32 id);
    // The state of a new or restored game is shown afresh: no motion, no dialog left open.
    void Reset();
    static void GetSeatLayout(int seat, HeartsSeatLayout* out);

    HeartsPlayerDisplay* playerDisplays[4] = {};
    HeartsPassDisplay* passDisplay = nullptr;
    vekView* heartsBrokenView = nullptr;
    HeartsStandingsDialog* standingsDialog = nullptr;
    HeartsStandingsDialog* replayStandingsDialog = nullptr;
    vekButton* lastTrickButton = nullptr;
    HeartsReviewTricksDialog* reviewDialog = nullptr;
    vekButton* stopReplayButton = nullptr;
    bool showAllHands = false;
};

// Buttons of the table.
constexpr i32 HEARTS_BUTTON_LAST_TRICK = 1;
constexpr i32 HEARTS_BUTTON_PASS = 3;
constexpr i32 HEARTS_BUTTON_STOP_REPLAY = 5;

extern HeartsDisplay* heartsDisplay;
