#pragma once
// IMA ADPCM "CMP " sounds as the program decodes them: a 32-byte header whose bytes 8 to 11
// hold the decoded size, then mono 4-bit codes at 22050 Hz, the low nibble first.
#include <cstdint>
#include <string>
#include <vector>

constexpr int kCmpRate = 22050;

std::vector<uint8_t> EncodeCmp(const std::vector<int16_t>& samples);
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
