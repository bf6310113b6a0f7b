// pinochle-sim: deals Pinochle hands through the deal move and values and melds each one as the
// computer does, then prints how often pinochles and aces around come and the mean meld and value.
//   pinochle-sim --deals N --variant V --seed S [--transcript FILE]      (V 1 to 4)
#include "PinochleDealSim.h"
#include "SimAssertions.h"
#include "SimStrings.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {

constexpr const char* kUsage = "usage: pinochle-sim --deals N --variant 1..4 --seed S [--transcript FILE]\n";

bool ReadNumber(const char* text, long low, long high, long* value)
{
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != 0 || v < low || v > high)
        return false;
    *value = v;
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    long deals = -1;
    long variant = -1;
    long seed = -1;
    const char* path = nullptr;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        bool ok = hasValue;
        if (ok && std::strcmp(argv[i], "--deals") == 0)
            ok = ReadNumber(argv[++i], 1, 100000000, &deals);
        else if (ok && std::strcmp(argv[i], "--variant") == 0)
            ok = ReadNumber(argv[++i], 1, 4, &variant);
        else if (ok && std::strcmp(argv[i], "--seed") == 0)
            ok = ReadNumber(argv[++i], 0, 0x7FFFFFFF, &seed);
        else if (ok && std::strcmp(argv[i], "--transcript") == 0)
            path = argv[++i];
        else
            ok = false;
        if (!ok) {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    if (deals < 0 || variant < 0 || seed < 0) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    SimStrings strings;
    if (!strings.Loaded())
        return 1;
    SimTranscript transcript;
    if (!transcript.Open("pinochle-sim", path))
        return 1;
    std::map<std::string, long> texts;
    SimAssertions assertions([&](const char* expression, const char*, int) {
        ++texts[expression];
        return false;
    });
    const PinochleDealCounts counts = RunPinochleDeals(static_cast<int>(variant), deals, static_cast<i32>(seed), transcript);
    if (!transcript.Close())
        return 1;
    const double hands = counts.hands > 0 ? static_cast<double>(counts.hands) : 1.0;
    std::printf("pinochle-sim variant %ld deals %ld seed %ld\n", variant, counts.deals, seed);
    std::printf("hands %ld\n", counts.hands);
    std::printf("pinochle %.4f (%ld)\n", counts.pinochle / hands, counts.pinochle);
    std::printf("double pinochle %.5f (%ld)\n", counts.doublePinochle / hands, counts.doublePinochle);
    std::printf("aces around %.4f (%ld)\n", counts.acesAround / hands, counts.acesAround);
    std::printf("mean meld %.2f\n", counts.meld / hands);
    std::printf("mean value %.2f\n", counts.value / hands);
    std::printf("assertions %ld\n", assertions.total);
    for (const auto& [text, n] : texts)
        std::printf("  %ld %s\n", n, text.c_str());
    return assertions.total == 0 ? 0 : 1;
}
