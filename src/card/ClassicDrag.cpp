/*
 * Moves one card actor through press, move and release, keeping the state between events in the
 * caller's ClassicDrag. The press saves the priority and the pointer's offset, moves apply the
 * offset, and the release restores the priority. A left press or release is claimed but still
 * answers false.
 */
#include "card/ClassicDrag.h"

#include "veklib/vekActor.h"
#include "veklib/vekEvent.h"

bool HandleClassicDrag(vekActor& card, ClassicDrag& drag, vekEvent* event)
{
    if (event->claimed || !(drag.dragging || card.ContainsEvent(event)))
        return false;
    const bool left = (event->modifiers & kModLeftButton) != 0;
    switch (event->type) {
    case kEventButtonDown:
        if (event->modifiers & kModRightButton) {
            event->claimed = true;
            return true;
        }
        if (left && !drag.dragging) {
            drag.savedPriority = card.GetPriority();
            drag.savedX = card.GetX();
            drag.savedY = card.GetY();
            card.SetPriority(kClassicDragPriority);
            drag.dragging = true;
            // Pressing at x 110 on a card at 100 stores 10; a move to 150 then puts it at 140.
            drag.offsetX = event->x - card.GetX();
            drag.offsetY = event->y - card.GetY();
            event->claimed = true;
        }
        break;
    case kEventButtonUp:
        if (left && drag.dragging) {
            card.SetPriority(drag.savedPriority);
            card.SetPosition(event->x - drag.offsetX, event->y - drag.offsetY);
            drag.dragging = false;
            event->claimed = true;
        }
        break;
    case kEventMouseMove:
        if (drag.dragging)
            card.SetPosition(event->x - drag.offsetX, event->y - drag.offsetY);
        break;
    default: break;
    }
    return false;
}
