#pragma once
// Fills a numbered message text with arguments. The text comes from the outside message file, so
// it is never handed to printf: only %d, %i and %s (with an optional '-' flag and width) are
// filled, each with the next argument printed as what it is, and anything else is copied as it
// stands. A missing argument prints nothing.
#include "base/Types.h"

#include <initializer_list>

struct TextArg {
    TextArg(int n) : number(n) {}
    TextArg(const char* s) : text(s ? s : "") {}
    const char* text = nullptr; // null: a number
    int number = 0;
};

void FormatText(char* out, int size, const char* format, std::initializer_list<TextArg> args);
// The same with message text `number` as the format.
void FormatMessage(char* out, int size, i32 number, std::initializer_list<TextArg> args);
