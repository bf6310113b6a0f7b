// Builds the program's sound effects and songs into a resource folder:
//   soundgen --effects MANIFEST --music FOLDER --soundfont FILE --out FOLDER
// Each effect is a manifest line "number [output] layer; layer; ..." where a layer is a recipe
// with its numbers and, optionally, "@seconds" (its start) and "xgain"; "output" makes the
// effect at the sound output's rate and channels instead of 22,050 Hz mono. Each
// FOLDER/<number>.song is a song. Every resource becomes OUT/<number>.WAV.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Effects.h"
#include "OutputRate.h"
#include "Songs.h"
#include "veklib/platform/SoundOutput.h"
#include "WaveWriter.h"

namespace {

// Works line by line and stops at the first unknown recipe or failed write, leaving the files
// already written in place. Text after '#' is dropped, and a line that does not start with a
// number is skipped without a message.
bool BuildEffects(const std::string& manifest, const std::string& out)
{
    std::ifstream in(manifest);
    if (!in) {
        std::fprintf(stderr, "soundgen: cannot open %s\n", manifest.c_str());
        return false;
    }
    int lineNumber = 0, built = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        if (const size_t hash = line.find('#'); hash != std::string::npos)
            line.resize(hash);
        std::istringstream words(line);
        long number = 0;
        if (!(words >> number))
            continue;
        std::string rest;
        std::getline(words, rest);
        std::istringstream firstWord(rest);
        std::string word;
        // The word is read from a copy, so when it is not "output" rest still holds the whole
        // layer list. When it is, rest is replaced by what follows it.
        const bool forOutput = firstWord >> word && word == "output";
        if (forOutput)
            std::getline(firstWord, rest);
        std::vector<float> mix;
        std::stringstream layers(rest);
        for (std::string layer; std::getline(layers, layer, ';');) {
            std::istringstream lw(layer);
            std::string recipe;
            if (!(lw >> recipe))
                continue;
            std::vector<double> params;
            double start = 0, gain = 1;
            for (std::string w; lw >> w;) {
                if (w[0] == '@')
                    start = std::atof(w.c_str() + 1);
                else if (w[0] == 'x')
                    gain = std::atof(w.c_str() + 1);
                else
                    params.push_back(std::atof(w.c_str()));
            }
            // The third argument mixes the effect's number with the samples mixed so far: 372 for
            // the first layer of effect 12, then 1372 once 1,000 samples are in the mix.
            // Reordering layers or changing their lengths therefore changes what later layers
            // receive.
            const std::vector<float> part =
                SynthesiseEffect(recipe, params, static_cast<unsigned>(number * 31 + static_cast<long>(mix.size())));
            if (part.empty()) {
                std::fprintf(stderr, "%s:%d: unknown recipe %s\n", manifest.c_str(), lineNumber, recipe.c_str());
                return false;
            }
            // Layers are added on top of each other, and the mix grows only when one runs past its
            // end. At 22,050 Hz "@0.5" starts a layer at sample 11025, with silence filling any
            // gap before it.
            const size_t offset = static_cast<size_t>(start * kEffectRate);
            if (mix.size() < offset + part.size())
                mix.resize(offset + part.size(), 0.0f);
            for (size_t i = 0; i < part.size(); ++i)
                mix[offset + i] += part[i] * static_cast<float>(gain);
        }
        // Soft, even loudness: the loudest 50 ms at -18 dBFS, peaks at most -3 dBFS.
        Normalise(mix, 0.126f, 0.708f);
        const std::string path = out + "/" + std::to_string(number) + ".WAV";
        // Conversion to the output format comes after normalising, because Normalise measures over
        // a fixed count of samples that is 50 ms only at 22,050 Hz.
        const bool written = forOutput ? WriteWave(path, ToSoundOutput(mix), kSoundOutputChannels, kSoundOutputRate)
                                       : WriteWave(path, mix, 1, kEffectRate);
        if (!written) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
            return false;
        }
        ++built;
    }
    std::printf("soundgen: %d effects\n", built);
    return true;
}

// Runs on a worker thread, so its result or error goes into *report for BuildSongs to print, and
// lines of different songs do not mix.
bool BuildSong(const std::filesystem::path& file, const std::string& soundFont, const std::string& out,
               std::string* report)
{
    Song song;
    std::string error;
    if (!ReadSong(file.string(), &song, &error)) {
        *report = "soundgen: " + error;
        return false;
    }
    std::vector<float> samples = RenderSong(song, soundFont, &error);
    if (samples.empty()) {
        *report = "soundgen: " + file.string() + ": " + error;
        return false;
    }
    // About -12 dBFS for the loudest stretch and -1 dBFS for peaks, louder than the effects. One
    // gain covers both channels, which keeps the stereo balance.
    Normalise(samples, 0.25f, 0.89f);
    const std::string path = out + "/" + file.stem().string() + ".WAV";
    if (!WriteWave(path, samples, 2, kSongRate, 2)) {
        *report = "soundgen: cannot write " + path;
        return false;
    }
    char line[256];
    // Samples are interleaved, so 2,646,000 floats are 1,323,000 stereo frames, or 60 s. A title
    // too long for the buffer is cut off.
    std::snprintf(line, sizeof line, "soundgen: %s \"%s\", %.0f s", file.stem().string().c_str(), song.title.c_str(),
                  static_cast<double>(samples.size()) / 2 / kSongRate);
    *report = line;
    return true;
}

// Songs render side by side, one synthesiser each.
bool BuildSongs(const std::string& folder, const std::string& soundFont, const std::string& out)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".song")
            files.push_back(entry.path());
    // Directory order is unspecified; sorting makes the reports come out in the same order on each
    // run.
    std::sort(files.begin(), files.end());
    std::vector<std::string> reports(files.size());
    // Threads write neighbouring elements at once. vector<bool> would pack them into shared bytes
    // and make that a data race.
    std::vector<char> ok(files.size(), 0);
    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;
    // hardware_concurrency may return 0 when the count is unknown, so at least one worker is
    // started.
    const unsigned count = std::max(1u, std::min<unsigned>(std::thread::hardware_concurrency(), 8));
    for (unsigned w = 0; w < count; ++w)
        workers.emplace_back([&] {
            // The atomic increment gives each index to exactly one worker, and a worker ends when
            // it draws one past the last file.
            for (size_t i; (i = next++) < files.size();)
                ok[i] = BuildSong(files[i], soundFont, out, &reports[i]);
        });
    // The results may be read only after all the workers have ended.
    for (std::thread& t : workers)
        t.join();
    bool all = true;
    for (size_t i = 0; i < files.size(); ++i) {
        // One failed song does not stop the others, but it makes the whole build fail.
        std::fprintf(ok[i] ? stdout : stderr, "%s\n", reports[i].c_str());
        all = all && ok[i];
    }
    return all;
}

}  // namespace

// Returns 2 for a missing --out and 1 when a build fails. Effects and music are each optional, and
// failed effects keep the songs from being built.
int main(int argc, char** argv)
{
    std::string effects, music, soundFont, out;
    // Arguments are taken in pairs: an unknown option is skipped together with its value, and a
    // last option without a value is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--effects"))
            effects = argv[i + 1];
        else if (!std::strcmp(argv[i], "--music"))
            music = argv[i + 1];
        else if (!std::strcmp(argv[i], "--soundfont"))
            soundFont = argv[i + 1];
        else if (!std::strcmp(argv[i], "--out"))
            out = argv[i + 1];
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: soundgen --effects MANIFEST --music FOLDER --soundfont FILE --out FOLDER\n");
        return 2;
    }
    std::filesystem::create_directories(out);
    if (!effects.empty() && !BuildEffects(effects, out))
        return 1;
    if (!music.empty() && !BuildSongs(music, soundFont, out))
        return 1;
    return 0;
}
