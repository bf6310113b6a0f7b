#pragma once
// Writes 16-bit PCM RIFF WAVE files: the canonical 44-byte header, then the samples.
#include <cstdint>
#include <string>
#include <vector>

// Samples are -1..1 floats, channels interleaved; padBytes zero bytes follow the data (a streamed
// song's reader leaves the last two bytes of its resource off).
bool WriteWave(const std::string& path, const std::vector<float>& samples, int channels, int rate, int padBytes = 0);

// Scales a sound so that its loudness (RMS) meets the target without its peak passing the limit.
void Normalise(std::vector<float>& samples, float targetRms, float peakLimit);
