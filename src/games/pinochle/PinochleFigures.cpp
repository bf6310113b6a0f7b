/*
 * Passes placing, showing and plate queries for a seat on to the shell's character there, looked
 * up afresh through Figure on each call, so without a shell, or with a seat out of range, the
 * request does nothing.
 */
#include "games/pinochle/PinochleFigures.h"

#include "shell/Character.h"
#include "shell/Shell.h"

Character* PinochleFigures::Figure(int seat)
{
    if (!shell || seat < 0 || seat >= shell->GetNumSeats())
        return nullptr;
    return shell->GetCharacter(seat);
}

void PinochleFigures::PlaceCharacter(int seat, i32 x, i32 y)
{
    if (Character* figure = Figure(seat))
        figure->SetPosition(x, y);
}

void PinochleFigures::ShowCharacter(int seat, bool shown)
{
    Character* figure = Figure(seat);
    if (figure == nullptr)
        return;
    if (shown)
        figure->Show(false, 0);
    else
        figure->Hide(true);
}

// When it returns false, x and y keep the caller's values.
bool PinochleFigures::GetPlaquePoint(int seat, i32* x, i32* y)
{
    Character* figure = Figure(seat);
    if (figure == nullptr)
        return false;
    *x = figure->GetPlaqueX();
    *y = figure->GetPlaqueY();
    return true;
}
