/*
 * Puts each game's solver state on the table and gives the step buttons one common way to drive
 * it. The SolStateDisplay template owns the state, plays and tallies it, and writes the status
 * line; a game's own class adds only Place, which hands every pile to a SolStackDisplay at fixed
 * coordinates. MakeSolSearchView returns a bare display, on which Reset and Init have yet to be
 * called before Refresh has anything to draw. Four Seasons can also be opened and closed directly,
 * through static pointers to its one open display, its state and its buttons.
 */
#include "games/solitaire/solver/SolViewDisplays.h"

#include "base/MessageBox.h"
#include "games/solitaire/solver/BaronSearchState.h"
#include "games/solitaire/solver/BristolSearchState.h"
#include "games/solitaire/solver/EagleSearchState.h"
#include "games/solitaire/solver/EightSearchState.h"
#include "games/solitaire/solver/FourSeasonsSearchState.h"
#include "games/solitaire/solver/PenguinSearchState.h"
#include "games/solitaire/solver/SeahavenSearchState.h"
#include "games/solitaire/solver/CanfieldSearchState.h"
#include "games/solitaire/solver/ClockSearchState.h"
#include "games/solitaire/solver/FourFreeSearchState.h"
#include "games/solitaire/solver/GolfSearchState.h"
#include "games/solitaire/solver/KlondikeSearchState.h"
#include "games/solitaire/solver/NestorSearchState.h"
#include "games/solitaire/solver/PyramidSearchState.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VWindow.h"
#include "veklib/vekPlane.h"
#include "veklib/vekText.h"

#include <new>

namespace {

constexpr i32 kStatusFont = 4;
constexpr u32 kStatusAlignment = 17;

}  // namespace

template <class S, i32 N>
SolStateDisplay<S, N>::SolStateDisplay() : m_state(new (std::nothrow) S)
{
    // The static pointer follows the display made last; it is null when the state could not be
    // allocated.
    searchState = m_state.get();
}

template <class S, i32 N>
SolStateDisplay<S, N>::~SolStateDisplay()
{
    // Cleared only while it still points to this state, as a display made later may have put its
    // own there.
    if (searchState == m_state.get())
        searchState = nullptr;
    if (vekPlane* plane = SolViewPlane(); plane && statusText)
        plane->RemoveText(statusText, -1);
}

template <class S, i32 N>
void SolStateDisplay<S, N>::Reset()
{
    // Null asks for a shuffled deck instead of a given one. RecordDeal comes straight after,
    // before any move changes the position, in the same order as in PlayOut.
    m_state->Reset(nullptr);
    m_state->RecordDeal();
}

template <class S, i32 N>
void SolStateDisplay<S, N>::Init()
{
    for (SolStackDisplay& pile : piles)
        pile.Init();
    if (vekPlane* plane = SolViewPlane()) {
        statusText = plane->AddText(nullptr, -1, "", kStatusFont, 300, 16, 0, 0, 1000, kStatusAlignment, -1);
        if (statusText)
            statusText->SetBackgroundColor(128, 128, 128);
    }
}

template <class S, i32 N>
void SolStateDisplay<S, N>::Refresh()
{
    Place(*m_state);
    if (statusText) {
        char line[128];
        // The move count is part of the position, so it goes back with an undo, while wins and
        // losses lie outside it and stay. The longest possible line is under 80 characters, well
        // within the buffer.
        FormatSolViewStatus(line, sizeof line, m_state->state.numMoves, m_state->wins, m_state->losses);
        statusText->SetText(line);
    }
}

template <class S, i32 N>
void SolStateDisplay<S, N>::OnGameOver()
{
    // Read before Deal below replaces the position; an end that is not a win counts as a loss.
    const bool won = m_state->IsWon();
    if (won)
        ++m_state->wins;
    else
        ++m_state->losses;
    Refresh();
    // With Ctrl held no box may appear, or an All run would stop at each deal; the window is
    // redrawn at once instead, so that the final position is seen.
    if (IsControlKeyDown()) {
        if (VWindow* window = application ? application->GetWindow() : nullptr)
            window->UpdateAll();
    } else {
        ShowMessageBox(won ? "Winner!" : "Sorry, the game is over.", "Game Over", MB_OK);
    }
    m_state->Deal();
    Refresh();
}

template <class S, i32 N>
bool SolStateDisplay<S, N>::Step()
{
    S& s = *m_state;
    // Makes the same choice and move as a round of PlayOut, but tells no watcher and does not look
    // at kTurnLimit. The turn stays in s.turn, where it can be read afterwards.
    if (!s.ChooseMove(s.turn))
        return false;
    s.ApplyMove(s.turn);
    return true;
}

template <class S, i32 N>
void SolStateDisplay<S, N>::Undo()
{
    // With an empty store PopUndo leaves the position alone, and the refresh redraws it unchanged.
    m_state->PopUndo();
    Refresh();
}

// As in every Place here, each pile has a fixed display index, used once, and the indexes run
// without a gap up to the template's N: stock 0, waste 1, hands 2 to 8 and foundations 9 to 12
// make 13. A pile added here needs a larger N too.
void KlondikeDisplay::Place(KlondikeSearchState& s)
{
    auto& p = s.state;
    piles[0].Show(p.stock, 50, 400);
    piles[1].Show(p.waste, 130, 400);
    for (i32 k = 0; k < 7; ++k)
        piles[2 + k].Show(p.hands[k], 130 + 70 * k, 20);
    for (i32 k = 0; k < 4; ++k)
        piles[9 + k].Show(p.foundations[k], 20, 20 + 90 * k);
}

void CanfieldDisplay::Place(CanfieldSearchState& s)
{
    auto& p = s.state;
    piles[0].Show(p.stock, 50, 400);
    piles[1].Show(p.reserve, 70, 200);
    piles[2].Show(p.flip, 130, 400);
    for (i32 k = 0; k < 4; ++k)
        piles[3 + k].Show(p.hands[k], 130 + 70 * k, 100);
    // The foundations use the hands' x values, so each stands 80 pixels above a hand.
    for (i32 k = 0; k < 4; ++k)
        piles[7 + k].Show(p.foundations[k], 130 + 70 * k, 20);
}

void FourFreeDisplay::Place(FourFreeSearchState& s)
{
    auto& p = s.state;
    for (i32 k = 0; k < 4; ++k)
        piles[k].Show(p.reserves[k], 20 + 70 * k, 20);
    for (i32 k = 0; k < 8; ++k)
        piles[4 + k].Show(p.hands[k], 60 + 70 * k, 150);
    // These share the top row with the reserves, which end at x 230; starting at 310 leaves a
    // wider gap between the groups.
    for (i32 k = 0; k < 4; ++k)
        piles[12 + k].Show(p.foundations[k], 310 + 70 * k, 20);
}

void GolfDisplay::Place(GolfSearchState& s)
{
    auto& p = s.state;
    piles[0].Show(p.stock, 50, 400);
    for (i32 k = 0; k < 7; ++k)
        piles[1 + k].Show(p.hands[k], 60 + 70 * k, 50);
    piles[8].Show(p.foundation, 200, 400);
}

void PyramidDisplay::Place(PyramidSearchState& s)
{
    auto& p = s.state;
    piles[0].Show(p.stock, 460, 34);
    // For a pile of the pyramid kind these coordinates place only the outline; Show takes the
    // cards' places from PyramidPlace, with the apex at (311, 31).
    piles[1].Show(p.pyramid, 251, 41);
    piles[2].Show(p.foundation, 58, 69);
    piles[3].Show(p.flip, 527, 34);
    piles[4].Show(p.waste, 527, 124);
    piles[5].Show(p.reserve, 65, 325);
}

void ClockDisplay::Place(ClockSearchState& s)
{
    // The hours round a clock face, one o'clock first.
    static constexpr i32 kHours[12][2] = {{366, 26},  {432, 79},  {463, 172}, {432, 265}, {366, 318}, {293, 335},
                                          {220, 318}, {154, 265}, {123, 172}, {154, 79},  {220, 26},  {293, 9}};
    auto& p = s.state;
    piles[0].Show(p.waste, 37, 155);
    // Entry k is hour k + 1, so hands[11] is twelve o'clock at the top, at (293, 9).
    for (i32 k = 0; k < 12; ++k)
        piles[1 + k].Show(p.hands[k], kHours[k][0], kHours[k][1]);
    piles[13].Show(p.flip, 333, 172);
    piles[14].Show(p.stock, 275, 172);
}

void NestorDisplay::Place(NestorSearchState& s)
{
    auto& p = s.state;
    for (i32 k = 0; k < 6; ++k)
        piles[k].Show(p.hands[k], 134 + 73 * k, 20);
    piles[6].Show(p.foundation, 85, 246);
    // Two rows of five: k = 7 lands in the third column of the lower row, at (319, 306), on
    // display 14.
    for (i32 k = 0; k < 10; ++k)
        piles[7 + k].Show(p.reserves[k], 175 + 72 * (k % 5), k < 5 ? 222 : 306);
}

void BaronDisplay::Place(BaronSearchState& s)
{
    auto& p = s.state;
    piles[0].Show(p.stock, 497, 315);
    for (i32 k = 0; k < 7; ++k)
        piles[1 + k].Show(p.hands[k], 42 + 73 * k, 117);
    piles[8].Show(p.foundation, 497, 25);
}

void BristolDisplay::Place(BristolSearchState& s)
{
    auto& p = s.state;
    piles[0].Show(p.stock, 50, 400);
    for (i32 k = 0; k < 8; ++k)
        piles[1 + k].Show(p.hands[k], 25 + 65 * k, 120);
    for (i32 k = 0; k < 4; ++k)
        piles[9 + k].Show(p.foundations[k], 550, 100 + 90 * k);
    // The flips come last in the index order, 13 to 15, though they lie beside the stock on the
    // table.
    for (i32 k = 0; k < 3; ++k)
        piles[13 + k].Show(p.flips[k], 110 + 60 * k, 400);
}

void PenguinDisplay::Place(PenguinSearchState& s)
{
    auto& p = s.state;
    for (i32 k = 0; k < 7; ++k)
        piles[k].Show(p.reserves[k], 207 + 63 * k, 370);
    for (i32 k = 0; k < 7; ++k)
        piles[7 + k].Show(p.hands[k], 197 + 63 * k, 74);
    for (i32 k = 0; k < 4; ++k)
        piles[14 + k].Show(p.foundations[k], 75, 35 + 83 * k);
}

void SeahavenDisplay::Place(SeahavenSearchState& s)
{
    auto& p = s.state;
    for (i32 k = 0; k < 4; ++k)
        piles[k].Show(p.reserves[k], 20 + 70 * k, 40);
    for (i32 k = 0; k < 10; ++k)
        piles[4 + k].Show(p.hands[k], 40 + 60 * k, 180);
    for (i32 k = 0; k < 4; ++k)
        piles[14 + k].Show(p.foundations[k], 310 + 70 * k, 35);
}

void EightDisplay::Place(EightSearchState& s)
{
    static constexpr i32 kX[8] = {48, 106, 164, 222, 280, 338, 396, 454};
    static constexpr i32 kY[4] = {39, 121, 203, 285};
    auto& p = s.state;
    // Both rows take the same kX entry and shift, so reserve k lies straight below hand k.
    for (i32 k = 0; k < 8; ++k)
        piles[k].Show(p.reserves[k], kX[k] + 40, 325);
    for (i32 k = 0; k < 8; ++k)
        piles[8 + k].Show(p.hands[k], kX[k] + 40, 79);
    for (i32 k = 0; k < 4; ++k)
        piles[16 + k].Show(p.foundations[k], 520, kY[k]);
}

void EagleDisplay::Place(EagleSearchState& s)
{
    // The wings form an arch.
    static constexpr i32 kX[8] = {74, 136, 197, 258, 323, 384, 446, 508};
    static constexpr i32 kY[8] = {146, 155, 166, 178, 178, 166, 155, 146};
    auto& p = s.state;
    piles[0].Show(p.stock, 100, 320);
    piles[1].Show(p.reserve, 286, 320);
    piles[2].Show(p.flip, 161, 320);
    for (i32 k = 0; k < 8; ++k)
        piles[3 + k].Show(p.hands[k], kX[k], kY[k]);
    for (i32 k = 0; k < 4; ++k)
        piles[11 + k].Show(p.foundations[k], 167 + 83 * k, 20);
}

FourSeasonsDisplay::~FourSeasonsDisplay()
{
    // A display made through MakeSolSearchView is not entered in searchDisplay, so deleting it
    // must not clear the pointer to another one.
    if (searchDisplay == this)
        searchDisplay = nullptr;
}

void FourSeasonsDisplay::Place(FourSeasonsSearchState& s)
{
    // The cross in the middle, the foundations in its corners.
    static constexpr i32 kCross[5][2] = {{285, 85}, {185, 185}, {285, 185}, {385, 185}, {285, 285}};
    static constexpr i32 kCorners[4][2] = {{185, 85}, {385, 85}, {185, 285}, {385, 285}};
    auto& p = s.state;
    piles[0].Show(p.stock, 20, 185);
    piles[1].Show(p.flip, 80, 185);
    // Entry 2 is the centre at (285, 185); the other four lie 100 pixels from it, above, left,
    // right and below.
    for (i32 k = 0; k < 5; ++k)
        piles[2 + k].Show(p.hands[k], kCross[k][0], kCross[k][1]);
    for (i32 k = 0; k < 4; ++k)
        piles[7 + k].Show(p.foundations[k], kCorners[k][0], kCorners[k][1]);
}

// The template's members are defined in this source file, so other files can link only to the
// instances listed here. N has to match the piles that Place fills.
template class SolStateDisplay<KlondikeSearchState, 13>;
template class SolStateDisplay<CanfieldSearchState, 11>;
template class SolStateDisplay<FourFreeSearchState, 16>;
template class SolStateDisplay<GolfSearchState, 9>;
template class SolStateDisplay<PyramidSearchState, 6>;
template class SolStateDisplay<ClockSearchState, 15>;
template class SolStateDisplay<NestorSearchState, 17>;
template class SolStateDisplay<BaronSearchState, 9>;
template class SolStateDisplay<BristolSearchState, 16>;
template class SolStateDisplay<PenguinSearchState, 18>;
template class SolStateDisplay<SeahavenSearchState, 18>;
template class SolStateDisplay<EightSearchState, 20>;
template class SolStateDisplay<EagleSearchState, 15>;
template class SolStateDisplay<FourSeasonsSearchState, 11>;

namespace {

template <class Display>
SolSearchView* Made()
{
    // A state is large: without the memory for it the viewer stays shut.
    auto* display = new (std::nothrow) Display;
    // Display and state are allocated separately, so either can fail alone; a display without a
    // state is useless, since its methods use m_state unchecked.
    if (display && !display->Made()) {
        delete display;
        return nullptr;
    }
    return display;
}

SolSearchStepButton* MakeFourSeasonsButton(SolSearchView* view, i32 action)
{
    return new SolSearchButtonFourSeasons(view, action);
}

void ShowFourSeasons(bool recorded)
{
    // Closes an open search first; otherwise the pointers to its display and buttons would be
    // overwritten below and lost.
    CloseFourSeasonsSearch();
    auto* display = new (std::nothrow) FourSeasonsDisplay;
    if (!display || !display->Made()) {
        delete display;
        return;
    }
    FourSeasonsDisplay::searchDisplay = display;
    // The constructor has set searchState, and the check of Made above rules out null.
    FourSeasonsSearchState& state = *FourSeasonsDisplay::searchState;
    state.Reset();
    if (recorded)
        state.RecordDeal();
    // Init has to come before Refresh, which draws with the displays and the status text made
    // there.
    display->Init();
    display->Refresh();
    FourSeasonsDisplay::searchButtons = AddSolSearchStepButtons(SolViewPlane(), display, &MakeFourSeasonsButton);
}

}  // namespace

void ShowFourSeasonsSearch() { ShowFourSeasons(false); }

void ShowFourSeasonsSearchRecorded() { ShowFourSeasons(true); }

void CloseFourSeasonsSearch()
{
    // The buttons go first because they hold a pointer to the display. With no search open, both
    // steps do nothing.
    RemoveSolSearchStepButtons(SolViewPlane(), FourSeasonsDisplay::searchButtons);
    delete FourSeasonsDisplay::searchDisplay;
    FourSeasonsDisplay::searchDisplay = nullptr;
}

// The caller owns the display. The ids are those of MakeBuiltIn, written here as plain numbers.
SolSearchView* MakeSolSearchView(i32 gameId)
{
    switch (gameId) {
    case 2:
        return Made<BaronDisplay>();
    case 6:
        return Made<BristolDisplay>();
    case 8:
        return Made<CanfieldDisplay>();
    case 9:
        return Made<ClockDisplay>();
    case 11:
        return Made<EagleDisplay>();
    case 12:
        return Made<EightDisplay>();
    case 17:
        return Made<FourFreeDisplay>();
    case 18:
        return Made<FourSeasonsDisplay>();
    case 20:
        return Made<GolfDisplay>();
    case 21:
        return Made<KlondikeDisplay>();
    case 23:
        return Made<NestorDisplay>();
    case 24:
        return Made<PenguinDisplay>();
    case 26:
        return Made<PyramidDisplay>();
    case 28:
        return Made<SeahavenDisplay>();
    default:
        return nullptr;
    }
}
