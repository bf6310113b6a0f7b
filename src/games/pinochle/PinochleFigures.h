#pragma once
// The seats' figures of the Pinochle table on screen: the shell's characters, moved, shown and
// hidden where the game seats them, and the point of a figure's plate, where its deals start.
#include "base/Types.h"

class Character;

class PinochleFigures {
public:
    static bool HasCharacter(int seat) { return Figure(seat) != nullptr; }
    static void PlaceCharacter(int seat, i32 x, i32 y);
    static void ShowCharacter(int seat, bool shown);
    static bool GetPlaquePoint(int seat, i32* x, i32* y);

private:
    static Character* Figure(int seat);
};
