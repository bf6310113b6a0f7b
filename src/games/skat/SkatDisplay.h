#pragma once
// The Skat table: the three seats with their figures, plaques and hands (SkatPlayerDisplay), the
// skat, the discard tray, the score and key panels along the top and the table's four buttons. It keeps no game data: every Refresh lays
// the table out again from the state, handing out the 32 card displays made once in Init.
#include "card/CardCodes.h"
#include "card/TableLayout.h"
#include "base/Types.h"
#include "veklib/vekObject.h"

class SkatCardDisplay;
class SkatKeyDisplay;
class SkatPlayerDisplay;
class SkatReviewTricksDialog;
class SkatScoreDisplay;
class SkatState;
class SkatTray;
class vekButton;

// Where a seat's parts stand: the table's row plus the tags beside the plaque.
struct SkatSeatLayout : TableSeatLayout {
    i32 tagDX, tagDY;
    i32 multiplierDX, multiplierDY;
};

// The table's play area and hand steps; a card dropped wholly inside the area is played.
extern const TableLayout kSkatTable;

constexpr int SKAT_POOL_SIZE = 32;
// A pool card's owner besides the players: the skat on the table, the tray.
constexpr int SKAT_OWNER_SKAT = 3;
constexpr int SKAT_OWNER_TRAY = -1;

class SkatDisplay : public vekObject {
public:
    ~SkatDisplay() override;

    void Init();
    // revealHands shows the computer hands face up.
    void Refresh(bool revealHands = false);
    // The seats laid out again; the pool cards they leave unused are hidden.
    void RefreshSeats(bool charactersOnly, bool revealHands);
    void LayOutSkat();
    void ShowKontraButton();
    void HideKontraButton();
    // An animation begins: the concede button greyed in play (hidden otherwise), Kontra hidden.
    void OnAnimationBegins();
    // Stops every motion, the speech and the animation flag, and drops the flow's pending steps.
    void StopAll();
    static void GetSkatCardPosition(int index, i32* x, i32* y);
    // The player's table position's layout: bottom, left or right.
    static void GetSeatLayout(int player, SkatSeatLayout* out);

    // The next free card display of the pool, counted since the refresh began, showing the card
    // of that owner and index at its place; null when the pool is spent.
    SkatCardDisplay* LayPoolCard(CardCode card, int owner, int index, i32 x, i32 y, i32 priority, bool faceDown = false);
    // Every pool card from the count on is hidden.
    void HideUnusedPoolCards();
    int GetPoolCardsUsed() const { return cardDisplaysUsed; }

    int cardDisplaysUsed = 0;
    SkatPlayerDisplay* seatDisplays[3] = {};
    SkatCardDisplay* cardPool[SKAT_POOL_SIZE] = {};
    SkatCardDisplay* skatDisplays[2] = {};
    SkatTray* tray = nullptr;
    SkatScoreDisplay* scoreDisplay = nullptr;
    SkatKeyDisplay* keyDisplay = nullptr;
    vekButton* schenkenButton = nullptr;
    vekButton* kontraButton = nullptr;
    vekButton* reviewButton = nullptr;
    vekButton* stopReplayButton = nullptr;
    // Made once and kept closed until a review opens it.
    SkatReviewTricksDialog* reviewDialog = nullptr;
    bool showAllHands = false;

private:
    void LayOutSeats(bool charactersOnly, bool revealHands);
};

// The player's card in the current trick; none outside the ten tricks.
CardCode SkatCurrentTrickCard(int player);

// The state and the table while the Skat room lives.
extern SkatState* skatState;
extern SkatDisplay* skatDisplay;

// The range checks of the table report under the display's source name.
#define SKAT_DISPLAY_ASSERT(cond) VEK_ASSERT(cond, "card\\skatdisplay")
