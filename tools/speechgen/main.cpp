// Writes the computer characters' spoken lines into a resource folder:
//   speechgen --lines FILE --voices FILE --out FOLDER [--character ID] [--per-instance N]
//             [--only SITUATION] [--check]
//   speechgen --sentences FILE --out FOLDER
// For every instance of a character (the shell's instance table) it synthesises the first N
// lines (all of them for N = 0) into "<line>.CMP" and makes "<line>.CDS", the lip-sync track
// from the phonemes; the instance's further lines share those recordings (hard links), so that
// every line the shell may ask for exists. --check only verifies that every situation has remarks
// and every speaking character a voice, and prints what a full build makes. --sentences speaks the
// table's numbered sentences instead (Sentences.h).
#include "ImaAdpcm.h"
#include "LipSyncTrack.h"
#include "Sentences.h"
#include "SpeechText.h"
#include "Synth.h"

#include "shell/SpeechInstances.h"
#include "shell/SpeechSituations.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// A character of -1, a perInstance of 0 and an empty only mean no restriction.
struct Options {
    std::string lines;
    std::string voices;
    std::string out;
    int character = -1;
    int perInstance = 0;
    std::string only;
    std::string sentences;
    bool check = false;
};

// An option without its value falls through to the last branch, as an unknown one does, and brings
// up the usage text. A value is taken as it stands, even if it looks like an option.
bool ParseOptions(int argc, char** argv, Options* o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--check")
            o->check = true;
        else if (arg == "--lines" && hasValue)
            o->lines = argv[++i];
        else if (arg == "--voices" && hasValue)
            o->voices = argv[++i];
        else if (arg == "--out" && hasValue)
            o->out = argv[++i];
        else if (arg == "--character" && hasValue)
            o->character = std::atoi(argv[++i]);
        else if (arg == "--per-instance" && hasValue)
            o->perInstance = std::atoi(argv[++i]);
        else if (arg == "--only" && hasValue)
            o->only = argv[++i];
        else if (arg == "--sentences" && hasValue)
            o->sentences = argv[++i];
        else
            return false;
    }
    // The sentence mode wins when both modes are asked for, and needs just the folder besides.
    if (!o->sentences.empty())
        return !o->out.empty();
    // A check writes no files and so needs no folder.
    return !o->lines.empty() && !o->voices.empty() && (o->check || !o->out.empty());
}

// Callers use the result untested, so the situations in the instance rows must occur in
// situationTable.
const SituationRecord* FindSituation(int id)
{
    for (const SituationRecord& r : situationTable)
        if (r.id == id)
            return &r;
    return nullptr;
}

// The vector is sized by the count before it is filled, so CountSituationInstances and
// BuildSituationInstances must agree.
std::vector<SituationInstance> Instances()
{
    std::vector<SituationInstance> rows(static_cast<size_t>(CountSituationInstances()));
    BuildSituationInstances(rows.data(), static_cast<int>(rows.size()));
    return rows;
}

// Reports all gaps before it fails, so that one run shows what the assets still lack. The result
// is the program's exit status.
int Check(const SpeechText& text)
{
    int problems = 0;
    for (const SituationRecord& r : situationTable)
        if (!text.FindRemarks(r.name)) {
            std::fprintf(stderr, "speechgen: no remarks for %s\n", r.name);
            ++problems;
        }
    for (int id : speakingCharacters)
        if (!text.FindVoice(id)) {
            std::fprintf(stderr, "speechgen: no voice for character %d\n", id);
            ++problems;
        }
    // The totals are for the full set; --character, --only and --per-instance do not change them.
    long lines = 0;
    for (const SituationInstance& row : Instances())
        lines += FindSituation(row.situation)->numLines;
    std::printf("speechgen: %d instances, %ld lines in the full set\n", CountSituationInstances(), lines);
    return problems == 0 ? 0 : 1;
}

// The line's two files as links to those of a line already spoken.
bool ShareRecording(const std::string& folder, int spoken, int line)
{
    // A line is a sound and its track, so both come from the same spoken line, or mouth and voice
    // would not match.
    for (const char* type : {".CMP", ".CDS"}) {
        const std::filesystem::path from = folder + "/" + std::to_string(spoken) + type;
        const std::filesystem::path to = folder + "/" + std::to_string(line) + type;
        std::error_code error;
        // An existing name would make the link fail, so it goes first. The outcome of the removal
        // is not looked at, as the next call sets error anew.
        std::filesystem::remove(to, error);
        std::filesystem::create_hard_link(from, to, error);
        // Where the file system allows no hard links, a copy takes their place.
        if (error && !std::filesystem::copy_file(from, to, error))
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    Options o;
    if (!ParseOptions(argc, argv, &o)) {
        std::fprintf(stderr,
                     "usage: speechgen --lines FILE --voices FILE --out FOLDER [--character ID] [--per-instance N] "
                     "[--only SITUATION] [--check]\n       speechgen --sentences FILE --out FOLDER\n");
        return 2;
    }
    if (!o.sentences.empty()) {
        Synth synth;
        // EncodeCmp writes 22050 Hz into the header and does not resample, so samples at another
        // rate would play at the wrong speed.
        const int written = synth.IsReady() && synth.GetRate() == kCmpRate ? SpeakSentences(o.sentences, o.out, synth) : -1;
        if (written < 0)
            return 1;
        std::printf("speechgen: %d sentences\n", written);
        return 0;
    }
    SpeechText text;
    std::string error;
    if (!text.LoadVoices(o.voices, &error) || !text.LoadLines(o.lines, &error)) {
        std::fprintf(stderr, "speechgen: %s\n", error.c_str());
        return 1;
    }
    // The check ends before the synthesiser is made, so it also runs where espeak-ng cannot start.
    if (o.check)
        return Check(text);
    Synth synth;
    if (!synth.IsReady() || synth.GetRate() != kCmpRate) {
        std::fprintf(stderr, "speechgen: the synthesiser cannot start at %d Hz\n", kCmpRate);
        return 1;
    }
    int written = 0;
    long samples = 0;
    for (int id : speakingCharacters) {
        if (o.character != -1 && id != o.character)
            continue;
        const VoiceManner* voice = text.FindVoice(id);
        // The voice is set once for the character and holds for all its lines below.
        if (!voice || !synth.SetVoice(*voice)) {
            std::fprintf(stderr, "speechgen: no voice for character %d\n", id);
            return 1;
        }
        for (const SituationInstance& row : Instances()) {
            const SituationRecord* situation = FindSituation(row.situation);
            if (row.character != id || (!o.only.empty() && o.only != situation->name))
                continue;
            // An N above the situation's own number of lines is cut down to it: N = 30 with 20
            // lines speaks 20.
            const int count = o.perInstance > 0 ? std::min(o.perInstance, situation->numLines) : situation->numLines;
            for (int k = 0; k < count; ++k) {
                const std::string words = text.Compose(id, situation->name, row.target, k);
                SpokenLine line;
                if (words.empty() || !synth.Speak(words, &line)) {
                    std::fprintf(stderr, "speechgen: cannot speak line %d of %s for character %d\n", k,
                                 situation->name, id);
                    return 1;
                }
                // The shell's number for the line names both files: firstLine 500 and k 2 give
                // 502.CMP and 502.CDS.
                const std::string stem = o.out + "/" + std::to_string(row.firstLine + k);
                if (!WriteFile(stem + ".CMP", EncodeCmp(line.samples)) ||
                    !WriteFile(stem + ".CDS",
                               MakeTrack(line.phonemes, static_cast<int>(line.samples.size()), synth.GetRate(),
                                         voice->lineViewOffset))) {
                    std::fprintf(stderr, "speechgen: cannot write %s\n", stem.c_str());
                    // Lines finished before a failure stay in the folder.
                    return 1;
                }
                ++written;
                samples += static_cast<long>(line.samples.size());
            }
            for (int k = count; k < situation->numLines; ++k)
                if (!ShareRecording(o.out, row.firstLine + k % count, row.firstLine + k)) {
                    std::fprintf(stderr, "speechgen: cannot write line %d\n", row.firstLine + k);
                    return 1;
                }
        }
    }
    // Shared lines are not counted, neither in the number nor in the time; 44100 samples print as
    // 2 s.
    std::printf("speechgen: %d lines, %.0f s of speech\n", written, static_cast<double>(samples) / kCmpRate);
    return 0;
}
