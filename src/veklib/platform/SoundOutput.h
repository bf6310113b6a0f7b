#pragma once
// What the sound output asks of its device. A sound made at this rate with this many channels
// (the asset builder makes the intro's soundtrack so) plays without being converted first.
constexpr int kSoundOutputRate = 44100;
constexpr int kSoundOutputChannels = 2;
