#pragma once
// The table texts come from the outside text file, so they never serve as printf formats: each
// conversion (%s, %d, %i, %hd, %u) takes the next of the given values, already written as text;
// "%%" is a percent sign; anything else is copied as it stands.
#include "base/Types.h"

#include <cstddef>
#include <initializer_list>
#include <string>

std::string FormatTableText(const char* pattern, std::initializer_list<std::string> values);
// The same into a buffer of that size, always terminated.
void FormatTableText(char* out, std::size_t size, const char* pattern, std::initializer_list<std::string> values);

// An amount of money by its size: "$%d", "$%d,%.3d" from 1000, "$%d,%.3d,%.3d" from 1000000.
// A negative amount is written whole after the dollar sign.
std::string FormatTableMoney(i32 amount);

// A standings title that says the game is over and how it ended ("Game Over" and the result,
// joined so that they read apart).
std::string GameOverTitle(const std::string& result);
