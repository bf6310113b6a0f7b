#pragma once
// The press, drag and drop of a classic card actor, shared by ZelboCard and CardView: a left
// press lifts the card to priority 100 and it follows the pointer until the left release puts
// it down with its old priority.
#include "base/Types.h"

class vekActor;
class vekEvent;

struct ClassicDrag {
    bool dragging = false;
    i32 savedX = 0; // placement point when the drag began
    i32 savedY = 0;
    i32 savedPriority = 0;
    i32 offsetX = 0; // pointer minus placement point
    i32 offsetY = 0;
};

// Priority of a card held by the pointer.
constexpr i32 kClassicDragPriority = 100;

// Takes an unclaimed event on the card, or any unclaimed one while it is dragged. Answers true
// for a right-button press, which it has claimed and left to the caller.
bool HandleClassicDrag(vekActor& card, ClassicDrag& drag, vekEvent* event);
