/*
 * Builds a GinComputer on the seat's hand for each question, logs the answer and returns it for
 * the caller to apply.
 */
#include "games/gin/GinComputerPlayer.h"

#include "base/DebugOutput.h"

GinComputerPlayer* ginAI = nullptr;

bool GinComputerPlayer::TakesUpCard(GinTable& table, i32 seat, bool firstMove)
{
    GinComputer computer(table, table.Player(seat).hand);
    const bool takes = computer.WantsUpCard(table.KnockLimit());
    if (firstMove)
        DebugPrintf(takes ? "Computer getting card from Discard Pile on first move.\n" : "Computer passes on first move.\n");
    else
        DebugPrintf(takes ? "Computer getting card from Discard Pile.\n" : "Computer getting card from Stock Pile.\n");
    return takes;
}

GinDiscardChoice GinComputerPlayer::ChooseDiscard(GinTable& table, i32 seat)
{
    GinComputer computer(table, table.Player(seat).hand);
    const GinDiscardChoice choice = computer.PickDiscard();
    // A choice without a card is passed on as it is; GinGame's PlayPendingDiscard then skips the
    // discard.
    if (choice.card)
        choice.card->Log(2);
    return choice;
}
