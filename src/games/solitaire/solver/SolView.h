#pragma once
// The solver's viewer: a search state laid out on the table pile by pile, with a status line of
// moves, wins and losses, and buttons that step its greedy player, so that a developer can watch
// a game's player at work. Stands on the engine and card layers only; no search state needs it.
#include "base/Types.h"
#include "games/solitaire/solver/SolSearchState.h"
#include "veklib/vekButton.h"
#include "veklib/vekFeature.h"
#include "veklib/vekObject.h"

class CardDisplay;
class vekEvent;
class vekPlane;
class vekText;
class vekView;

constexpr i32 SOL_VIEW_PILE_OUTLINE = 27759;
constexpr i32 SOL_VIEW_STEP_BUTTON = 3300200;

// The view of one pile.
class SolStackDisplay : public vekObject {
public:
    SolStackDisplay() = default;
    ~SolStackDisplay() override;
    SolStackDisplay(const SolStackDisplay&) = delete;
    SolStackDisplay& operator=(const SolStackDisplay&) = delete;

    void Init();
    // Lays the pile out at (x, y) by its kind.
    void Show(const SolStack& pile, i32 x, i32 y);

    vekView* pileView = nullptr;
    vekText* countText = nullptr;
    CardDisplay* cardDisplays[SOL_STACK_CAPACITY] = {};
};

// A shown search state as the step buttons drive it.
class SolSearchView : public vekObject {
public:
    // Deals afresh under the current game's rule flags, tallies and undo store cleared.
    virtual void Reset() = 0;
    virtual void Init() = 0;
    virtual void Refresh() = 0;
    // Counts the ended play-out, tells it (unless Ctrl is held) and deals again.
    virtual void OnGameOver() = 0;
    virtual bool IsOver() = 0;
    // One turn of the greedy player; false when it finds none.
    virtual bool Step() = 0;
    // Back one step from the undo store (telling when it is empty).
    virtual void Undo() = 0;
    virtual SolitaireSearchState& State() = 0;
};

// The display of a game's viewer and its state, or null for a game without one.
SolSearchView* MakeSolSearchView(i32 gameId);

// Next, All and Undo on a shown state.
class SolSearchStepButton : public vekButton {
public:
    static constexpr i32 kNext = 4;
    static constexpr i32 kAll = 5;
    static constexpr i32 kUndo = 6;

    SolSearchStepButton(SolSearchView* view, i32 action) : view(view), action(action) {}
    // Acts on the view itself; the plane is not told.
    void Click() override;

    SolSearchView* view;
    i32 action;
};

// The three step buttons, added to the plane at the foot of the table.
struct SolSearchStepButtons {
    SolSearchStepButton* undo = nullptr;
    SolSearchStepButton* next = nullptr;
    SolSearchStepButton* all = nullptr;
};
// A game may make buttons of its own kind (null: the common one).
using SolSearchStepButtonMaker = SolSearchStepButton* (*)(SolSearchView* view, i32 action);
SolSearchStepButtons AddSolSearchStepButtons(vekPlane* plane, SolSearchView* view, SolSearchStepButtonMaker make = nullptr);
void RemoveSolSearchStepButtons(vekPlane* plane, SolSearchStepButtons& buttons);
// Whether All is playing deals out (clicks wait until it ends).
bool SolSearchAllRunning();
// Whether All saw the program asked to quit while it pumped messages (asked once).
bool TakeSolSearchViewQuit();

// Takes the key focus while the viewer is open, to see Escape; gives it back when deleted.
class SolViewKeys : public vekFeature {
public:
    SolViewKeys();
    ~SolViewKeys() override;
    SolViewKeys(const SolViewKeys&) = delete;
    SolViewKeys& operator=(const SolViewKeys&) = delete;
    void HandleEvent(vekEvent* event) override;
    bool escaped = false;

private:
    vekFeature* m_before = nullptr;
};

// The main plane the viewer draws on.
vekPlane* SolViewPlane();
// The status line: "Moves: %d     Wins: %d (%f%%)     Losses %d", a share of 0 before any result.
void FormatSolViewStatus(char* out, size_t size, i32 moves, i32 wins, i32 losses);
