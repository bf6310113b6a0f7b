#pragma once
#include "base/Types.h"

// What the start-up check asks of the machine. The window layer answers the display and sound
// questions once it is linked in; tests put in their own answers.
struct SystemProbes {
    // The desktop's size and bits per pixel; false when there is no desktop to ask.
    bool (*desktop)(i32* width, i32* height, i32* bitsPerPixel) = nullptr;
    // 16 when sound output takes 22,050 Hz mono 16-bit, else 8 for 8-bit, else 0.
    i32 (*soundOutputBits)() = nullptr;
    // Total physical memory in bytes; null asks the kernel.
    u64 (*totalMemory)() = nullptr;
};
extern SystemProbes systemProbes;

// Total physical memory in bytes (0 when unknown).
u64 GetTotalMemory();
