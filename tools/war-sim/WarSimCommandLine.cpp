/*
 * Reads the options as pairs of name and value and rejects the line at the first pair it cannot
 * use. ParseWarSimCommandLine walks the pairs, TakeOption matches the name, and ReadNumber checks
 * the value's form and range.
 */
#include "WarSimCommandLine.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool ReadNumber(const char* text, long low, long high, long* out)
{
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it, so an old ERANGE would reject a good
    // number.
    errno = 0;
    const long v = std::strtol(text, &end, 10);
    if (!*text || *end || errno == ERANGE || v < low || v > high)
        return false;
    *out = v;
    return true;
}

bool TakeOption(const char* name, const char* value, WarSimOptions* o)
{
    long v = 0;
    if (!std::strcmp(name, "--transcript")) {
        o->transcriptPath = value;
        return true;
    }
    if (!std::strcmp(name, "--games") && ReadNumber(value, 1, 100000000, &v)) {
        o->games = static_cast<int>(v);
        return true;
    }
    if (!std::strcmp(name, "--seed") && ReadNumber(value, INT_MIN, INT_MAX, &v)) {
        o->seed = static_cast<i32>(v);
        o->seedGiven = true;
        return true;
    }
    // The range and the remainder together leave 0, 3, 6 and 9; 4 falls through to the refusal.
    if (!std::strcmp(name, "--wars-to-win") && ReadNumber(value, 0, 9, &v) && v % 3 == 0) {
        o->warsToWin = static_cast<int>(v);
        return true;
    }
    return false;
}

} // namespace

bool ParseWarSimCommandLine(int argc, char** argv, WarSimOptions* options)
{
    bool ok = true;
    for (int i = 1; ok && i < argc; i += 2)
        ok = i + 1 < argc && TakeOption(argv[i], argv[i + 1], options);
    if (ok && options->games > 0 && options->seedGiven)
        return true;
    std::fputs("usage: war-sim --games N --seed S [--wars-to-win 0|3|6|9] [--transcript FILE]\n", stderr);
    return false;
}
