/*
 * Compares a part's present place with the requested one and calls SetPosition on a difference;
 * part must not be null.
 */
#include "card/MoveFeature.h"

#include "veklib/vekView.h"

void MoveFeature(vekFeature* part, i32 x, i32 y)
{
    const auto* view = dynamic_cast<const vekView*>(part);
    const i32 atX = view ? view->GetX() : part->GetRect().left;
    const i32 atY = view ? view->GetY() : part->GetRect().top;
    if (atX != x || atY != y)
        part->SetPosition(x, y);
}
