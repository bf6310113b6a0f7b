/*
 * Looks for a deal that can be won before the player gets it. FindWinnableDeal opens the dialog,
 * lets the search state play one deck after another, and pumps the window's messages between
 * decks. The loop ends on a win, on Cancel or on a closed window; the dialog's button just sets
 * searchCancelled, which the loop reads. A won deck is laid out from the state's record before the
 * state is deleted. When the INI file names the current game, ShowSolverViewer can run in place of
 * the search.
 */
#include "games/solitaire/core/SolSearch.h"

#include "base/Assert.h"
#include "base/DebugOutput.h"
#include "base/MessageTexts.h"
#include "card/TableText.h"
#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolHand.h"
#include "games/solitaire/core/SolStock.h"
#include "games/solitaire/core/SolTable.h"
#include "games/solitaire/rules/SolRuleFrame.h"
#include "games/solitaire/solver/SolSearchStates.h"
#include "games/solitaire/solver/SolView.h"
#include "games/solitaire/solver/SolViewDisplays.h"
#include "shell/DialogFrame.h"
#include "veklib/ShellLink.h"
#include "veklib/platform/OSHelpers.h"
#include "veklib/platform/VApplication.h"
#include "veklib/platform/VIniFile.h"
#include "veklib/vekButton.h"
#include "veklib/vekText.h"
#include "veklib/vekView.h"

#include <string>
#include <vector>

namespace {

constexpr i32 kTitleText = 3101084;
constexpr i32 kLabelText = 3101085;
constexpr i32 kNoteText = 3101086;
constexpr i32 kFoundText = 3101087;
constexpr i32 kCaptionText = 3101088;
// First of five consecutive texts, one for each variant: variant 3 takes 3101089 + 3 = 3101092.
constexpr i32 kFirstVariantText = 3101089;
constexpr i32 kCancelText = 6;
constexpr i32 kCancelView = 3300222;
constexpr i32 kFont = 31;
constexpr i32 kFourSeasons = 18;

// The developer's switch: the game whose winnable search shows the solver's viewer instead.
constexpr const char* kViewerKey = "SolverViewer";

// The table is out of sight while decks are tried.
void HideTableForSearch(Solitaire_Game& game)
{
    for (vekView* frame : game.cardFrames)
        if (frame)
            frame->Hide();
    if (game.stock) {
        game.stock->Hide();
        if (vekView* pile = game.stock->GetPileView())
            pile->Hide();
    }
    for (i32 i = 0; i < Solitaire_Game::GetNumHands(); ++i)
        if (SolHand* pile = game.GetHand(i); pile && pile->stackView)
            pile->stackView->Hide();
}

// Gives the game id stored under SolverViewer, or 0 when there is no application or INI file;
// GetInt gets the same 0 as its fallback.
i32 ViewerGame()
{
    VIniFile* ini = application ? application->GetIniFile() : nullptr;
    return ini ? ini->GetInt(kViewerKey, 0) : 0;
}

}  // namespace

SolSearchDialog::SolSearchDialog(Solitaire_Game& game, bool modal) : vekDialogBox(modal, nullptr), m_game(game) {}

void SolSearchDialog::Build()
{
    SetBackgroundView(SOL_VIEW_SEARCH_DIALOG, 0);
    Center(0, 0);
    const i32 w = GetWidth(), h = GetHeight();
    title = AddDialogTitle(this, 0, ::GetText(kTitleText));
    label = AddText(nullptr, 2, ::GetText(kLabelText), kFont, 150, 16, 40, 39, 1, kAlignLeft | kAlignVCenter, -1);
    counter = AddText(nullptr, 3, "", kFont, w - 158, 16, 150, 39, 1, kAlignLeft | kAlignVCenter, -1);
    // Centred between the frame's inner edges.
    caption = AddText(nullptr, 4, "", kFont, w - 10, 47, 5, 58, 1, kAlignHCenter | kAlignVCenter, -1);
    note = AddText(nullptr, 5, ::GetText(kNoteText), kFont, w - 10, 32, 5, 96, 1, kAlignHCenter | kAlignVCenter, -1);
    // Made at 0, 0 and moved afterwards, since centring needs the button's own width: with w 400
    // and a button 80 wide, x is (400 - 80) / 2 - 5 = 155.
    cancel = AddButton(nullptr, 1, kCancelView, 0, 0, 1, ::GetText(kCancelText), 72, 75, 74, -1, 27);
    if (cancel)
        cancel->SetPosition((w - cancel->GetWidth()) / 2 - 5, h - 48);
}

void SolSearchDialog::SetCount(i32 n)
{
    if (counter)
        counter->SetText(std::to_string(n).c_str());
}

void SolSearchDialog::SetCaption(i32 variant)
{
    if (!caption)
        return;
    // Out of range, the caption falls back to its first half, so no text id beyond the five
    // variants is looked up.
    if (variant < 0 || variant > 4) {
        VEK_ASSERT(false, "card\\solgame");
        caption->SetText(::GetText(kCaptionText));
        return;
    }
    caption->SetText((std::string(::GetText(kCaptionText)) + ::GetText(kFirstVariantText + variant)).c_str());
}

void SolSearchDialog::OnButtonClicked(i32 id)
{
    (void)id;
    // Just sets the flag. FindWinnableDeal still holds the dialog, and closes and deletes it after
    // its loop, so the handler must not do so.
    m_game.searchCancelled = true;
}

SolSearchRules* CurrentSolSearchRules() { return solGame; }

// Null for a game that SearchesForDeals turns down. The caller owns the result; FindWinnableDeal
// deletes it.
SolitaireSearchState* Solitaire_Game::CreateSearchState()
{
    return SearchesForDeals(GameId()) ? MakeSolSearchState(GameId()) : nullptr;
}

void Solitaire_Game::ApplyFoundDeal(SolitaireSearchState* state)
{
    if (state)
        LayFoundDeal(*this, state->recordedDeal, 52);
}

bool Solitaire_Game::ShowSolverViewer()
{
    if (!SearchesForDeals(GameId()) || ViewerGame() != GameId())
        return false;
    // Four Seasons' viewer opens through its own start function, which adds its buttons too.
    const bool seasons = GameId() == kFourSeasons;
    SolSearchView* view = nullptr;
    if (seasons) {
        ShowFourSeasonsSearch();
        view = FourSeasonsDisplay::searchDisplay;
    } else {
        view = MakeSolSearchView(GameId());
    }
    // The table has not been hidden yet at this point, so FindWinnableDeal can go on with the
    // ordinary search.
    if (!view)
        return false;
    SolTable& table = GetSolTable();
    HideTableForSearch(*this);
    if (!seasons) {
        view->Reset();
        view->Init();
        view->Refresh();
    }
    vekPlane* plane = SolViewPlane();
    // The table's own buttons lie where the step buttons go, and a new deal from under the
    // viewer would pull the game away from it.
    std::vector<vekButton*> shown;
    for (vekButton* button : {undoButton, newGameButton})
        if (button && button->IsVisible()) {
            // Only buttons found visible are remembered, so one that was hidden beforehand is not
            // shown when the viewer closes.
            button->Hide();
            shown.push_back(button);
        }
    // The piles' outlines would lie over the viewer's cards.
    std::vector<vekView*> outlines;
    for (i32 i = 0; i < GetNumHands(); ++i)
        if (SolHand* pile = GetHand(i); pile && pile->outlineView && pile->outlineView->IsVisible()) {
            pile->outlineView->Hide();
            outlines.push_back(pile->outlineView);
        }
    // Left as constructed for Four Seasons, whose close function is called below in place of
    // RemoveSolSearchStepButtons.
    SolSearchStepButtons buttons;
    if (!seasons)
        buttons = AddSolSearchStepButtons(plane, view);
    bool quitAsked = false;
    {
        // Lives in its own block so that it is gone before the view is closed or deleted below.
        SolViewKeys keys;
        TakeQuitRequestedUnderDialog();
        table.PresentAll();
        while (!keys.escaped) {
            // A closed window or the viewer's own quit leaves the loop; the request is remembered
            // and passed on at the end, after the view has been taken down.
            if (!table.PumpMessages() || TakeSolSearchViewQuit()) {
                quitAsked = true;
                break;
            }
            table.PresentChanges();
            if (application)
                application->WaitForMessages(10);
        }
    }
    if (seasons) {
        CloseFourSeasonsSearch();
    } else {
        RemoveSolSearchStepButtons(plane, buttons);
        delete view;
    }
    for (vekButton* button : shown)
        button->Show();
    for (vekView* outline : outlines)
        outline->Show();
    // As after a cancelled search: the ordinary deal stands.
    searchTries = 0;
    if (quitAsked)
        table.RequestQuit();
    return true;
}

void Solitaire_Game::FindWinnableDeal()
{
    SolTable& table = GetSolTable();
    if (!IsWinnableDealsOn())
        return;
    if (ShowSolverViewer())
        return;
    auto* dialog = new SolSearchDialog(*this, true);
    dialog->Build();
    dialog->Open();
    dialog->SetCount(0);
    dialog->SetCaption(GetSearchVariant());
    searchCancelled = false;
    // A quit asked under some earlier dialog is not this search's.
    TakeQuitRequestedUnderDialog();
    // May be null; then the loop does not run, searchTries becomes 0 and no deal is laid.
    SolitaireSearchState* state = CreateSearchState();
    const u32 start = GetSystemMilliseconds();
    HideTableForSearch(*this);
    bool quitAsked = false;
    // Number of the deal in hand. A win on the fifth breaks out with n at 5; a cancel after the
    // fifth has been lost passes ++n first, so n is 6 and n - 1 gives 5.
    i32 n = 1;
    for (; !searchCancelled && state; ++n) {
        dialog->SetCount(n);
        if (state->PlayRandomDeal())
            break;
        // A closed window ends the search: the loop would otherwise run until a deal is won.
        if (!table.PumpMessages()) {
            quitAsked = true;
            searchCancelled = true;
        }
        table.PresentChanges();
    }
    // The tries made for this deal: the won one counts, a cancelled one does not.
    searchTries = !searchCancelled && state ? n : n - 1;
    const u32 end = GetSystemMilliseconds();
    DebugPrintf("iterations: %d, startTicks = %d, endTicks = %d\ntime = %d\n\n", static_cast<int>(n),
                static_cast<int>(start), static_cast<int>(end), static_cast<int>(end - start));
    if (!searchCancelled && state) {
        // Puts the number already shown into the found text, so the counter must still hold the
        // bare number here.
        if (dialog->counter)
            dialog->counter->SetText(
                FormatTableText(::GetText(kFoundText), {dialog->counter->GetText()}).c_str());
        if (dialog->cancel)
            dialog->cancel->Disable();
        table.PresentAll();
        table.Pause(SOL_SEARCH_PAUSE_MS);
        ApplyFoundDeal(state);
    }
    // Must follow ApplyFoundDeal, which reads recordedDeal out of the state.
    delete state;
    dialog->Close();
    delete dialog;
    // Held back until the state and the dialog are gone.
    if (quitAsked)
        table.RequestQuit();
}
