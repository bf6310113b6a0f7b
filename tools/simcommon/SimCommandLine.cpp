/*
 * Turns a simulator's arguments into SimOptions and into the variables a game has registered. The
 * Add calls append an Extra that points at the game's variable, so they must come before Parse or
 * Start, and those variables must live through the parse. Parse walks the line in pairs of name
 * and value and hands each pair to TakeValue, which tries the shared options first and the
 * registered ones after them. Start goes on to open the transcript and turns the result into an
 * exit status.
 */
#include "SimCommandLine.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace {

// strtol clamps a number that is too large and tells of it only through errno, so errno is cleared
// first; where long is as wide as int, the clamped value would pass the INT_MAX bound. Empty text
// and trailing characters, as in "12x", are refused, and out is written only on success.
bool ParseNumber(const char* text, long low, long high, long* out)
{
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text, &end, 10);
    if (!*text || *end || errno == ERANGE || v < low || v > high)
        return false;
    *out = v;
    return true;
}

}  // namespace

SimCommandLine::SimCommandLine(const char* program, int seats) : m_program(program), m_seats(seats) {}

SimCommandLine::SimCommandLine(const char* program, NoSkill) : m_program(program), m_seats(0), m_hasSkill(false) {}

// The allowed list needs at least one value: TakeValue would read an option with an empty list as
// a count from 0 to 0.
void SimCommandLine::AddOption(const char* name, int* value, std::vector<int> allowed, const char* usage)
{
    m_extras.push_back({name, value, std::move(allowed), usage, 0, 0, {}});
}

void SimCommandLine::AddCount(const char* name, int* value, int low, int high, const char* usage)
{
    m_extras.push_back({name, value, {}, usage, low, high, {}});
}

void SimCommandLine::AddWord(const char* name, int* value, std::vector<std::string> words, const char* usage)
{
    m_extras.push_back({name, value, {}, usage, 0, 0, std::move(words)});
}

void SimCommandLine::AddPath(const char* name, std::string* value, const char* usage)
{
    Extra extra{name, nullptr, {}, usage, 0, 0, {}};
    extra.path = value;
    m_extras.push_back(extra);
}

bool SimCommandLine::TakeValue(const std::string& name, const char* text)
{
    long v = 0;
    if (name == "--transcript") {
        options.transcriptPath = text;
        return true;
    }
    if (name == "--games")
        return ParseNumber(text, 1, 100000000, &v) && (options.games = static_cast<int>(v), true);
    if (name == "--seed")
        return ParseNumber(text, INT_MIN, INT_MAX, &v) && (options.seed = static_cast<i32>(v), true);
    // Without a skill this name and --random-seat fall through to the registered options, and are
    // refused when none matches.
    if (name == "--skill" && HasSkill())
        return ParseNumber(text, 1, 3, &v) && (options.skill = static_cast<int>(v), true);
    if (name == "--random-seat" && HasSkill())
        return ParseNumber(text, 0, m_seats - 1, &v) && (options.randomSeat = static_cast<int>(v), true);
    for (const Extra& extra : m_extras) {
        if (name != extra.name)
            continue;
        if (extra.path) {
            *extra.path = text;
            return !extra.path->empty();
        }
        if (!extra.words.empty()) {
            const auto word = std::find(extra.words.begin(), extra.words.end(), text);
            if (word == extra.words.end())
                return false;
            *extra.value = static_cast<int>(word - extra.words.begin());
            return true;
        }
        if (extra.allowed.empty())
            return ParseNumber(text, extra.low, extra.high, &v) && (*extra.value = static_cast<int>(v), true);
        if (!ParseNumber(text, INT_MIN, INT_MAX, &v) ||
            std::find(extra.allowed.begin(), extra.allowed.end(), v) == extra.allowed.end())
            return false;
        *extra.value = static_cast<int>(v);
        return true;
    }
    return false;
}

bool SimCommandLine::Parse(int argc, char** argv)
{
    // The defaults in options look just like given values, so whether --games and --seed appeared
    // is remembered apart.
    bool games = false, seed = false;
    // A last name without a value is refused; when a name is repeated, the later value wins.
    for (int i = 1; i < argc; i += 2) {
        if (i + 1 >= argc || !TakeValue(argv[i], argv[i + 1])) {
            PrintUsage();
            return false;
        }
        games = games || std::string(argv[i]) == "--games";
        seed = seed || std::string(argv[i]) == "--seed";
    }
    if (!HasSkill() && (!games || !seed)) {
        PrintUsage();
        return false;
    }
    return true;
}

int SimCommandLine::Start(int argc, char** argv, SimTranscript& transcript)
{
    if (!Parse(argc, argv))
        return 2;
    return transcript.Open(m_program.c_str(), options.transcriptPath) ? 0 : 1;
}

void SimCommandLine::PrintUsage() const
{
    std::string line = "usage: " + m_program + " --games N --seed S" + (HasSkill() ? " --skill K" : "");
    for (const Extra& extra : m_extras)
        line += " [" + extra.name + " " + extra.usage + "]";
    line += HasSkill() ? " [--transcript FILE] [--random-seat SEAT]\n" : " [--transcript FILE]\n";
    std::fputs(line.c_str(), stderr);
}
