/*
 * Draws solver piles with the engine's cards and texts, and turns button clicks into turns of the
 * solver's player. A SolStackDisplay makes its card displays once in Init and uses them again at
 * each Show. SolSearchStepButton::Click drives a SolSearchView through Step, Refresh and
 * OnGameOver. An All run shares two flags with the code outside it: allRunning drops clicks that
 * come in meanwhile, and quitAsked passes on a quit it saw. SolViewKeys borrows the key focus for
 * as long as it lives.
 */
#include "games/solitaire/solver/SolView.h"

#include "card/CardDisplay.h"
#include "veklib/ShellLink.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VWindow.h"
#include "veklib/vekEvent.h"
#include "veklib/vekPlane.h"
#include "veklib/vekShell.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <cstdio>

namespace {

constexpr i32 kCountFont = 4;
constexpr u32 kCountAlignment = 48;
constexpr i32 kButtonFont = 31;
constexpr i32 kButtonY = 440;

bool allRunning = false;
bool quitAsked = false;

// The place of a pyramid entry: rows of 1 to 7 entries from the apex, 60 pixels apart.
void PyramidPlace(i32 i, i32* x, i32* y)
{
    // Skips whole rows until i falls in the current one: i = 4 passes the rows of 1 and 2 entries,
    // leaving row 2 and first 3, so its place is (311, 91). The bound of 6 keeps later entries on
    // the seventh row.
    i32 row = 0, first = 0;
    while (row < 6 && i >= first + row + 1) {
        first += row + 1;
        ++row;
    }
    *x = 311 - 30 * row + 60 * (i - first);
    *y = 31 + 30 * row;
}

}  // namespace

vekPlane* SolViewPlane() { return VEKshell ? VEKshell->pMainPlane : nullptr; }

SolStackDisplay::~SolStackDisplay()
{
    for (CardDisplay*& card : cardDisplays) {
        delete card;
        card = nullptr;
    }
    // The outline and the count are the plane's; the table goes on without them.
    if (vekPlane* plane = SolViewPlane()) {
        if (pileView)
            plane->RemoveView(pileView, -1);
        if (countText)
            plane->RemoveText(countText, -1);
    }
}

// Meant to run once, before the first Show. Without a plane the pointers stay null, and Show skips
// each of them.
void SolStackDisplay::Init()
{
    vekPlane* plane = SolViewPlane();
    if (!plane)
        return;
    countText = plane->AddText(nullptr, -1, "", kCountFont, 30, 16, 0, 0, 1000, kCountAlignment, -1);
    if (countText)
        countText->SetBackgroundColor(128, 128, 128);
    pileView = plane->AddView(nullptr, -1, SOL_VIEW_PILE_OUTLINE, 0, 0, 0, 0, 255, false);
    for (CardDisplay*& card : cardDisplays)
        card = new CardDisplay(0, plane);
}

void SolStackDisplay::Show(const SolStack& pile, i32 x, i32 y)
{
    if (pileView) {
        pileView->SetPosition(x, y);
        pileView->Show();
    }
    if (countText)
        countText->Hide();
    // Kinds that set neither step keep 0, so their cards lie on one spot; a hand shown at y 20 has
    // its cards at 20, 40, 60 and so on.
    i32 dx = 0, dy = 0;
    switch (pile.type) {
    case SOL_STACK_STOCK:
    case SOL_STACK_WASTE:
        if (countText) {
            countText->SetPosition(x, y + 30);
            countText->SetNumber(pile.Size());
            countText->Show();
        }
        break;
    case SOL_STACK_HAND:
        dy = 20;
        break;
    case SOL_STACK_ROW:
        dx = 62;
        break;
    default:
        break;
    }
    i32 cx = x, cy = y;
    // Goes through the whole capacity rather than the pile's size, so that displays left showing
    // by a longer pile are hidden.
    for (i32 i = 0; i < SOL_STACK_CAPACITY; ++i) {
        CardDisplay* card = cardDisplays[i];
        if (!card)
            continue;
        const CardCode code = pile.cards[i];
        card->SetCard(code);
        if (code == EMPTY_CARD) {
            card->Hide();
            continue;
        }
        if (!pile.faceUp[i])
            card->SetCard(HIDDEN_CARD);
        if (pile.type == SOL_STACK_PYRAMID)
            PyramidPlace(i, &cx, &cy);
        card->SetPosition(cx, cy);
        card->SetPriority(i + 1);
        card->Show();
        if (pile.type != SOL_STACK_PYRAMID) {
            cx += dx;
            cy += dy;
        }
    }
}

void FormatSolViewStatus(char* out, size_t size, i32 moves, i32 wins, i32 losses)
{
    // Before any play-out has ended the share is 0, not 0 / 0.
    const i32 ended = wins + losses;
    // The 100.0 makes this a floating-point division: 1 win and 2 losses give 33.333333.
    const double share = ended > 0 ? 100.0 * wins / ended : 0.0;
    std::snprintf(out, size, "Moves: %d     Wins: %d (%f%%)     Losses %d", moves, wins, share, losses);
}

SolViewKeys::SolViewKeys()
{
    if (VEKshell) {
        m_before = VEKshell->GetKeyFocus();
        VEKshell->SetKeyFocus(this);
    }
}

SolViewKeys::~SolViewKeys()
{
    // The focus goes back only if it is still here; a feature that took it in the meantime keeps
    // it.
    if (VEKshell && VEKshell->GetKeyFocus() == this)
        VEKshell->SetKeyFocus(m_before);
}

void SolViewKeys::HandleEvent(vekEvent* event)
{
    constexpr u8 kEscape = 27;
    if (event && (event->type == kEventKeyPress || event->type == kEventKeyDown) && event->keyCode == kEscape) {
        escaped = true;
        event->claimed = true;
    }
}

bool SolSearchAllRunning() { return allRunning; }

bool TakeSolSearchViewQuit()
{
    const bool asked = quitAsked;
    quitAsked = false;
    return asked;
}

void SolSearchStepButton::Click()
{
    // A click that arrives while All pumps messages waits for nothing: it is dropped.
    if (!view || allRunning)
        return;
    switch (action) {
    case kNext:
        // A finished position takes a click of its own: the turn that ends a play-out is only
        // shown, and the next click counts it and deals again.
        if (!view->IsOver()) {
            view->Step();
            view->Refresh();
        } else {
            view->OnGameOver();
        }
        break;
    case kAll:
        // Set before messages are pumped, because ProcessMessages can lead back into Click.
        allRunning = true;
        for (;;) {
            while (!view->IsOver() && view->Step()) {
            }
            view->Refresh();
            if (view->IsOver())
                view->OnGameOver();
            // Without Ctrl the run ends here after one pass, before ProcessMessages is called.
            if (!IsControlKeyDown())
                break;
            // Held Ctrl is seen only as messages are pumped; a closed window ends the run.
            if (application)
                application->ProcessMessages();
            if (VWindow* window = application ? application->GetWindow() : nullptr)
                window->UpdateDirtyRects();
            if (TakeQuitRequestedUnderDialog() || (VEKshell && VEKshell->IsQuitting())) {
                quitAsked = true;
                break;
            }
            // Asked again, since the pumped messages may have brought the release of the key.
            if (!IsControlKeyDown())
                break;
        }
        allRunning = false;
        break;
    case kUndo:
        view->Undo();
        break;
    default:
        break;
    }
}

SolSearchStepButtons AddSolSearchStepButtons(vekPlane* plane, SolSearchView* view, SolSearchStepButtonMaker make)
{
    SolSearchStepButtons buttons;
    if (!plane)
        return buttons;
    const struct {
        const char* label;
        i32 id, x, action;
        SolSearchStepButton** slot;
    } rows[] = {{"Undo", 3, 300, SolSearchStepButton::kUndo, &buttons.undo},
                {"Next", 1, 400, SolSearchStepButton::kNext, &buttons.next},
                {"All", 1, 500, SolSearchStepButton::kAll, &buttons.all}};
    for (const auto& row : rows) {
        SolSearchStepButton* button = make ? make(view, row.action) : new SolSearchStepButton(view, row.action);
        *row.slot = button;
        plane->AddButton(button, row.id, SOL_VIEW_STEP_BUTTON, row.x, kButtonY, 1, row.label, kButtonFont, -1, -1, -1,
                         0);
    }
    return buttons;
}

void RemoveSolSearchStepButtons(vekPlane* plane, SolSearchStepButtons& buttons)
{
    for (SolSearchStepButton** slot : {&buttons.undo, &buttons.next, &buttons.all}) {
        // The slot is cleared whether or not there is a plane, so a second call removes nothing.
        if (*slot && plane)
            plane->RemoveButton(*slot, -1);
        *slot = nullptr;
    }
}
