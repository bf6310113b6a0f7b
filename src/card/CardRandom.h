#pragma once
// Where the card code draws its random numbers: the application's generator, through the shell's
// RandomBelow. Kept behind these two calls so the source can be switched in one place.
class Random;

Random& CardRandomGenerator();
// 0 when n is 0, otherwise 0 .. n-1.
int CardRandomBelow(int n);
