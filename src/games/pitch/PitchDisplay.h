#pragma once
// The Pitch table on the room's main plane: each seat's figure and name plate, its hand (face
// down for computer seats), its card on the table and, once the hand is over, the cards it took;
// the score box and the trump symbol; and the bid and standings dialogs. It keeps no game data:
// every refresh redraws the table from the state. It also turns the human's clicks and drops on
// his cards into plays.
#include "card/CardCodes.h"
#include "card/CardDisplay.h"
#include "card/HandCardDisplay.h"
#include "card/TableLayout.h"
#include "games/pitch/PitchStateRecord.h"
#include "base/Types.h"
#include "veklib/vekObject.h"

class PitchBidDialog;
class PitchStandingsDialog;
class vekText;
class vekView;

// A seat of the Pitch table, with where the cards it took are laid out once the hand is over.
struct PitchSeatLayout : TableSeatLayout {
    i32 takenX, takenY;
};

class PitchCardDisplay : public HandCardDisplay {
public:
    explicit PitchCardDisplay(i32 seat, vekPlane* plane = nullptr);

protected:
    bool IsTableBusy() override;
    bool IsSeatToMove() override;
    bool IsLegalPlay(CardCode card, int* reason) override;
    void PlayCard(CardCode card) override;
    void RefusePlay(int reason) override;
};

class PitchTakenCardDisplay : public CardDisplay {
public:
    explicit PitchTakenCardDisplay(i32 seat, vekPlane* plane = nullptr) : CardDisplay(seat, plane) {}
};

class PitchPlayerDisplay : public vekObject {
public:
    ~PitchPlayerDisplay() override;
    void Init(int seat);
    void Refresh();
    void RefreshCharacter();
    void StopMotions();

    int seat = 0;
    PitchCardDisplay* handCards[PITCH_HAND_SIZE] = {};
    PitchCardDisplay* tableCard = nullptr;
    PitchTakenCardDisplay* takenCards[PITCH_TAKEN_SIZE] = {};
};

class PitchScoreDisplay : public vekObject {
public:
    void Init();
    void Refresh();

    vekView* background = nullptr;  // owned by the plane
    vekText* names[PITCH_NUM_PLAYERS] = {};
    vekText* scores[PITCH_NUM_PLAYERS] = {};
};

class PitchDisplay : public vekObject {
public:
    ~PitchDisplay() override;
    void Init();
    void Refresh();
    void RefreshCharacters();
    // A new or restored game is shown afresh: no animation, wait or speech left over.
    void Reset();
    void ShowBidDialog();
    void HideBidDialog();
    void ShowStandings();
    void OnBidChosen(i32 id);
    void ShowIllegalPlayMessage(int reason);

    static PitchSeatLayout GetSeatLayout(int seat);
    // The Pitch table's seats, fan and play area.
    static const TableLayout& GetTableLayout();
    // Where the index-th dealt card of the seat flies: the hand start plus 10 pixels a card.
    static void GetDealTarget(int seat, int index, i32* x, i32* y);

    PitchPlayerDisplay* players[PITCH_NUM_PLAYERS] = {};
    PitchScoreDisplay* scoreDisplay = nullptr;
    PitchBidDialog* bidDialog = nullptr;
    PitchStandingsDialog* standingsDialog = nullptr;
    vekView* trumpView = nullptr;       // owned by the plane
    vekView* trumpFrameView = nullptr;  // owned by the plane
    bool showAllHands = false;
};

// Bid dialog buttons: 0 pass, 1 to 4 the bids, -1 smudge.
constexpr i32 PITCH_BUTTON_PASS = 0;
constexpr i32 PITCH_BUTTON_SMUDGE = -1;

extern PitchDisplay* pitchDisplay;
