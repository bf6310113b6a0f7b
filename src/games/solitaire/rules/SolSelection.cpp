/*
 * Marks a chosen card with a movable frame and lays chosen cards off one move at a time; a null
 * frame or card is skipped, so callers need not test for it.
 */
#include "games/solitaire/rules/SolSelection.h"

#include "games/solitaire/core/SolCard.h"
#include "games/solitaire/core/SolGame.h"
#include "games/solitaire/core/SolHand.h"
#include "veklib/vekView.h"

vekView* MakeSolSelectionFrame(i32 priority)
{
    auto* frame = new vekView;
    frame->InitView(SOL_VIEW_SELECTION, 0, 0, priority, -1);
    frame->SetCel(0);
    frame->Hide();
    return frame;
}

void FrameSolCard(vekView* frame, const SolCard* card, i32 priority)
{
    if (!frame || !card)
        return;
    frame->SetPosition(card->GetX(), card->GetY());
    // Any negative priority, not just -1, leaves the frame's own unchanged.
    if (priority == 0)
        frame->SetPriority(card->GetPriority() + 1);
    else if (priority > 0)
        frame->SetPriority(priority);
    frame->Show();
}

void HideSolFrame(vekView* frame)
{
    if (frame)
        frame->Hide();
}

void DeleteSolFrame(vekView*& frame)
{
    if (!frame)
        return;
    frame->Hide();
    delete frame;
    // Clears the caller's own pointer, so a second delete or a later HideSolFrame does nothing.
    frame = nullptr;
}

void LaySolCardOff(SolHand& onto, SolCard* card)
{
    if (card)
        onto.TakeCard(card);
}

void RefreshSolUndo(Solitaire_Game& game)
{
    const bool open = !game.NoMovesMade() && game.deck->moveCounter > 0;
    game.ShowUndo(open);
}

// A null card, or one in no pile, counts as not on top.
bool IsSolTopCard(const SolCard* card) { return card && card->hand && card->hand->GetTopCard() == card; }
