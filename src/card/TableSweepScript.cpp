/*
 * Sweeps a trick in two steps: state 0 sends the table cards to one target, and the next state
 * ends the script. A single card carries the cue, so the script is woken once however many cards
 * fly.
 */
#include "card/TableSweepScript.h"

#include "card/CardDisplay.h"
#include "shell/Character.h"
#include "shell/Shell.h"

TableSweepScript::TableSweepScript(int winner, const TableSweepPlan& plan) : m_winner(winner), m_plan(plan) {}

void TableSweepScript::GetSweepTarget(i32* x, i32* y)
{
    Character* character = shell ? shell->GetCharacter(m_winner) : nullptr;
    *x = character ? character->GetX() : 0;
    *y = character ? character->GetY() : 0;
}

void TableSweepScript::HandleState()
{
    if (GetState() != 0) {
        EndScript();
        return;
    }
    PlayTableSound(TABLE_SOUND_SWEEP);
    const i32 speed = TablePlayDelay(4);
    i32 x = 0, y = 0;
    GetSweepTarget(&x, &y);
    SetValue(1);
    const int across = GetAcrossSeat();
    bool cued = false;
    for (int s = 0; s < m_plan.seatCount; ++s) {
        CardDisplay* card = GetTableCard(s);
        if (!card)
            continue;
        MoveCard(card, x, y, speed, s == across ? this : nullptr);
        // Needs both a display at the across seat and a nonzero speed; otherwise no cue will come
        // and the timed step below takes over.
        cued |= s == across && speed != 0;
    }
    // Without a display nothing flies and nothing would cue the script.
    if (!cued)
        GoOn(1, m_plan.instantTicks);
}
