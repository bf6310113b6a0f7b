#pragma once
// The command line every game simulator takes:
//   <game>-sim --games N --seed S --skill K [--transcript FILE] [--random-seat SEAT] [game options]
// A game adds options of its own (Pitch's --target) with the values they may take. A game without
// choices to make (War) has no skill and no random seat, and must be given --games and --seed:
//   <game>-sim --games N --seed S [game options] [--transcript FILE]
#include "SimTranscript.h"
#include "base/Types.h"

#include <string>
#include <vector>

struct SimOptions {
    int games = 1;
    i32 seed = 1;
    int skill = 2;
    int randomSeat = -1;  // a seat that plays uniformly at random among its legal moves
    const char* transcriptPath = nullptr;
};

class SimCommandLine {
public:
    // seats: the seats a random seat may be (0 .. seats - 1).
    SimCommandLine(const char* program, int seats);
    struct NoSkill {};
    SimCommandLine(const char* program, NoSkill);

    // --name V where V is one of the allowed values; usage names it in the usage line.
    void AddOption(const char* name, int* value, std::vector<int> allowed, const char* usage);
    // --name N where N is a whole number from low to high (a count, or another name for --games
    // when value is &options.games).
    void AddCount(const char* name, int* value, int low, int high, const char* usage);
    // --name WORD where WORD is one of the words; value receives the word's index.
    void AddWord(const char* name, int* value, std::vector<std::string> words, const char* usage);

    // --name PATH: a file the run reads.
    void AddPath(const char* name, std::string* value, const char* usage);

    // False (after printing the usage line on stderr) when an argument is unknown, lacks its
    // value or has one out of range.
    bool Parse(int argc, char** argv);
    // Parses the line and opens the transcript it names: 0 when the run can begin, else the exit
    // status (2 for a line refused, 1 for a transcript that cannot be made).
    int Start(int argc, char** argv, SimTranscript& transcript);
    void PrintUsage() const;

    SimOptions options;

private:
    struct Extra {
        std::string name;
        int* value;
        std::vector<int> allowed;  // empty: a count from low to high, or a word
        std::string usage;
        long low = 0, high = 0;
        std::vector<std::string> words;
        std::string* path = nullptr;
    };
    bool TakeValue(const std::string& name, const char* text);

    bool HasSkill() const { return m_hasSkill; }

    std::string m_program;
    int m_seats;
    bool m_hasSkill = true;
    std::vector<Extra> m_extras;
};
