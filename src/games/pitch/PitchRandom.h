#pragma once
// Where Pitch draws its random numbers: the application's generator, as the card code does.
#include "card/CardRandom.h"

inline int PitchRandomBelow(int n) { return CardRandomBelow(n); }
