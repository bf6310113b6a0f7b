#pragma once
// The War table on the room's main plane, redrawn from the record at every step: each seat's
// figure with its stock count on the plaque, its face-down stock (what a human seat clicks to
// play), the cards it turned up or put down in the round, and its three battle pieces; and the
// two effects the play script shows, the impact and the crossing figure.
#include "card/CardDisplay.h"
#include "card/StockDisplay.h"
#include "games/war/WarRecord.h"
#include "veklib/vekObject.h"

class vekActor;
class vekScript;
class vekView;

class WarCardDisplay : public CardDisplay {
public:
    WarCardDisplay(i32 seat, vekPlane* plane) : CardDisplay(seat, plane) {}
    // The cards on the table are never pressed or dragged.
    void OnLeftMouseDown(vekEvent* event) override { (void)event; }
};

// A seat's stock: a click (either button), the space bar or the play-a-card command plays its top
// card while it is that human seat's turn and no script runs.
class WarStockDisplay : public StockDisplay {
public:
    explicit WarStockDisplay(int seat) : m_seat(seat) {}
    void OnRightMouseDown(vekEvent* event) override { OnLeftMouseDown(event); }
    void OnRightMouseUp(vekEvent* event) override { OnLeftMouseUp(event); }
    void OnKeyPress(vekEvent* event) override;
    bool IsClickable() override;
    void OnClick() override;

private:
    int m_seat;
};

// Where a seat's things stand on the table.
struct WarSeatLayout {
    i32 characterX, characterY;
    i32 stockX, stockY;
    i32 cardY;
    i32 pieceX[WAR_NUM_PIECES], pieceY;
    i32 baseX[WAR_NUM_PIECES], baseY;
    i32 standingView, hitView;
    i32 crossingY;
    i32 pieceEntryY;  // where a replacement piece comes in from
};

class WarPlayerDisplay : public vekObject {
public:
    ~WarPlayerDisplay() override;
    void Init(int seat);
    void PlaceCharacter();
    void Layout();
    void LayoutPieces();
    // A standing piece, from a random one onwards.
    int PickStandingPiece();
    void AimPiece(int piece, int target);
    void SetFiringFrame(int piece, int frame);
    void Hide();
    void StopMotions();
    // The first cel of the standing picture for an aim (each aim has four from it).
    static i32 GetPieceCel(int seat, int aim);

    // The table cards shown (and in flight): also the index of the next free one.
    int CountVisibleCards() const;

    int seat = 0;
    WarCardDisplay* cards[WAR_PILE_SIZE] = {};
    WarStockDisplay* stock = nullptr;
    vekActor* pieces[WAR_NUM_PIECES] = {};  // owned by the plane
    vekView* bases[WAR_NUM_PIECES] = {};    // owned by the plane
};

class WarDisplay : public vekObject {
public:
    ~WarDisplay() override;
    void Init();
    void Refresh();
    void Hide();
    void PlaceCharacters();
    // A new or restored game: no play script, wait, speech or motion is left over.
    void StopAnimations();
    void AdjustStockCount(int seat, int delta);
    // The impact's picture and centre on the target piece of the seat that lost the battle.
    static void ChooseImpact(i32* view, i32* x, i32* y, int seat, int target, bool war);
    // The crossing figure walks over the side of the seat that lost the war, cueing the script
    // when it has crossed; with its sound.
    void StartCrossing(int seat, int hitCount, bool replace, vekScript* script);
    void HideCrossing();
    // The play-a-card command: each human seat's stock as if clicked.
    void PlayForSeatToMove();

    static const WarSeatLayout& GetSeatLayout(int seat);
    static i32 GetTableCardX(int index) { return 150 + 15 * index; }
    static i32 GetTableCardY(int seat) { return GetSeatLayout(seat).cardY; }

    WarPlayerDisplay* players[WAR_NUM_SEATS] = {};
    vekView* impact = nullptr;      // owned by the plane
    vekActor* crossing = nullptr;   // owned by the plane
};

extern WarDisplay* warDisplay;
