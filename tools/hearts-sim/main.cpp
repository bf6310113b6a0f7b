// hearts-sim --games N --seed S --skill K [--transcript FILE] [--random-seat SEAT]
#include "HeartsSim.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: hearts-sim --games N --seed S --skill K [--transcript FILE] "
                         "[--random-seat SEAT]\n");
    return 2;
}

bool ParseInt(const char* text, int low, int high, int& out)
{
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (!*text || *end || v < low || v > high)
        return false;
    out = static_cast<int>(v);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    HeartsSimOptions options;
    options.skill = 2;
    const char* transcriptPath = nullptr;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (!value)
            return Usage();
        bool ok = true;
        if (!std::strcmp(arg, "--games"))
            ok = ParseInt(value, 0, 100000000, options.games);
        else if (!std::strcmp(arg, "--seed"))
            ok = ParseInt(value, -2147483647, 2147483647, options.seed);
        else if (!std::strcmp(arg, "--skill"))
            ok = ParseInt(value, 1, 3, options.skill);
        else if (!std::strcmp(arg, "--random-seat"))
            ok = ParseInt(value, 0, 3, options.randomSeat);
        else if (!std::strcmp(arg, "--transcript"))
            transcriptPath = value;
        else
            ok = false;
        if (!ok)
            return Usage();
        ++i;
    }
    if (transcriptPath) {
        options.transcript = std::fopen(transcriptPath, "w");
        if (!options.transcript) {
            std::fprintf(stderr, "hearts-sim: cannot write %s\n", transcriptPath);
            return 1;
        }
    }
    HeartsSimTotals totals;
    bool ok = RunHeartsSimulation(options, totals);
    if (options.transcript && std::fclose(options.transcript) != 0) {
        std::fprintf(stderr, "hearts-sim: cannot write %s\n", transcriptPath);
        ok = false;
    }
    PrintHeartsSimSummary(stdout, options, totals);
    return ok ? 0 : 1;
}
