#pragma once
// The looks double with a play speed of the test's and sounds that last a set number of ticks,
// noting every sound asked for.
#include "LooksShell.h"
#include "veklib/vekScript.h"

#include <vector>

class TimedShell : public LooksShell {
public:
    int GetPlayDelay(int mode) override { return mode == 1 ? (speed > 4 ? 1 : 0) : speed; }
    i32 PlaySound(i32 number, vekScript* client, i32, i32, i32) override
    {
        sounds.push_back(number);
        if (client)
            client->Wait(soundTicks);
        return soundTicks;
    }
    int speed = 6;
    i32 soundTicks = 3;
    std::vector<i32> sounds;
};
