#pragma once
// A sound effect made for the program's sound output as it stands, so that it plays without
// being converted when it starts.
#include <vector>

// Mono samples at the effects' rate to interleaved samples at the output's rate and channels.
std::vector<float> ToSoundOutput(const std::vector<float>& mono);
