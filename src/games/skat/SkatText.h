#pragma once
// The score sheet's numbered texts filled with their values.
#include "base/MessageTexts.h"
#include "card/TableText.h"

#include <string>

inline std::string SkatNumber(i32 n) { return std::to_string(n); }

inline std::string SkatText(i32 number, std::initializer_list<std::string> values)
{
    return FormatTableText(GetText(number), values);
}
