/*
 * Reads a table of voices and numbered sentences and writes a sound file for each sentence.
 * SpeakSentences cuts a line into fields, checks the numbers, and either changes the synthesiser's
 * voice or speaks in the one set last, so a voice line must come before the first sentence. The
 * first bad line ends the run with -1, while the sounds already written stay.
 */
#include "Sentences.h"

#include "ImaAdpcm.h"
#include "Synth.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

std::string Trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r");
    const size_t last = text.find_last_not_of(" \t\r");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// An empty field between two bars is kept, but a bar at the very end adds none: "5 |" gives one
// field and is then refused.
std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '|');)
        fields.push_back(Trim(field));
    return fields;
}

bool ParseNumber(const std::string& text, int low, int high, int* out)
{
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    // The whole text must be a number, so "12x" fails; an empty one would otherwise pass as 0
    // where low allows it. On failure out is untouched.
    if (text.empty() || *end || v < low || v > high)
        return false;
    *out = static_cast<int>(v);
    return true;
}

}  // namespace

int SpeakSentences(const std::string& path, const std::string& folder, Synth& synth)
{
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "speechgen: cannot read %s\n", path.c_str());
        return -1;
    }
    bool voiced = false;
    int written = 0, lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        line = Trim(line);
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> f = Fields(line);
        VoiceManner voice;
        int number = 0;
        if (f.size() == 5 && f[0] == "voice" && ParseNumber(f[2], 0, 100, &voice.pitch) &&
            ParseNumber(f[3], 0, 100, &voice.range) && ParseNumber(f[4], 80, 400, &voice.wordsPerMinute)) {
            voice.voice = f[1];
            voiced = synth.SetVoice(voice);
            if (!voiced) {
                std::fprintf(stderr, "speechgen: %s:%d: no voice %s\n", path.c_str(), lineNumber, f[1].c_str());
                return -1;
            }
            continue;
        }
        SpokenLine spoken;
        // A voice line with a bad number also ends up here, since its five fields are not two.
        if (f.size() != 2 || !ParseNumber(f[0], 1, 99999999, &number) || f[1].empty() || !voiced ||
            !synth.Speak(f[1], &spoken)) {
            std::fprintf(stderr, "speechgen: %s:%d: not a sentence that can be spoken\n", path.c_str(), lineNumber);
            return -1;
        }
        // The parsed number names the file, so "007" becomes 7.CMP.
        const std::string file = folder + "/" + std::to_string(number) + ".CMP";
        if (!WriteFile(file, EncodeCmp(spoken.samples))) {
            std::fprintf(stderr, "speechgen: cannot write %s\n", file.c_str());
            return -1;
        }
        ++written;
    }
    return written;
}
