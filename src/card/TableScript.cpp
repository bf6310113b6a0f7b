/*
 * Gives the table scripts their shared steps: delays, sounds, card movement, state changes and the
 * hand-back to the room script. Without a shell, delays are 0 and sounds cue their client with a
 * zero wait, so scripts still advance.
 */
#include "card/TableScript.h"

#include "card/CardDisplay.h"
#include "shell/Shell.h"
#include "veklib/vekMotion.h"

i32 TablePlayDelay(i32 mode) { return shell ? shell->GetPlayDelay(mode) : 0; }

void PlayTableSound(i32 number, vekScript* client)
{
    if (shell)
        shell->PlaySound(number, client, 0, -1, -1);
    else if (client)
        client->Wait(0);
}

void TableScript::MoveCard(CardDisplay* card, i32 x, i32 y, i32 speed, vekScript* client)
{
    if (speed == 0) {
        card->SetPosition(x, y);
        return;
    }
    card->moveSpeed = speed;
    card->SetMotion(new vekMotionTo(client, x, y, false));
}

vekScript* TableScript::GetRoomScript() const { return dynamic_cast<vekScript*>(GetClient()); }

void TableScript::GoOn(i32 state, i32 ticks)
{
    if (ticks == TABLE_AT_ONCE)
        ChangeState(state);
    else
        SetValueAndWait(state, ticks);
}

void TableScript::EndScript()
{
    vekScript* room = GetRoomScript();
    if (!room)
        return;
    // The room is set going first, because dropping the sub-script deletes this object.
    room->SetValueAndWait(1, 0);
    room->SetSubScript(nullptr);
}
