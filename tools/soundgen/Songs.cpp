/*
 * Turns a song written as text into notes, and the notes into stereo samples. ReadSong collects
 * named sections of chords and melody, then walks the form and has an Arranger write each part
 * into song->notes, timed in beats. RenderSong converts the beats to sample frames and plays them
 * through FluidSynth, with the closing bars led in before the start so that the result can loop.
 * Both report failure through the error string, with false or an empty vector.
 */
#include "Songs.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

namespace {

// MIDI channels, which also index the song's programs and volumes. Channel 9, counted from 0, is
// the percussion channel of General MIDI.
constexpr int kMelody = 0, kMelody2 = 1, kChords = 2, kBass = 3, kPad = 4, kDrums = 9;

struct Chord {
    int root = 0;  // MIDI pitch class 0..11
    std::vector<int> tones;  // semitones above the root
    // In beats, with beat counted from the section's start.
    double beat = 0, length = 0;
};

struct Section {
    std::vector<Chord> chords;
    // While the file is read this also holds rests, with key -1, so that the end of the last entry
    // is always where the next one begins.
    std::vector<SongNote> melody;  // beats from the section's start
    double lengthBeats = 0;
};

// Knows only the capitals A to G and gives -1 for anything else.
int PitchClass(char letter)
{
    static const std::map<char, int> classes = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    auto it = classes.find(letter);
    return it == classes.end() ? -1 : it->second;
}

bool ParseChord(const std::string& text, Chord* chord)
{
    if (text.empty() || PitchClass(text[0]) < 0)
        return false;
    size_t i = 1;
    int root = PitchClass(text[0]);
    if (i < text.size() && (text[i] == '#' || text[i] == 'b')) {
        root += text[i] == '#' ? 1 : -1;
        ++i;
    }
    // Adding 12 first keeps a flat from going negative: Cb is -1 and becomes 11, while B# is 12
    // and becomes 0.
    chord->root = (root + 12) % 12;
    // The rest must match a table entry exactly, and nothing at all means a major triad. In Bbm7
    // the b has been taken as a flat, which leaves m7.
    const std::string quality = text.substr(i);
    static const std::map<std::string, std::vector<int>> qualities = {
        {"", {0, 4, 7}},          {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}},    {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}},    {"6", {0, 4, 7, 9}},      {"m6", {0, 3, 7, 9}},    {"9", {0, 4, 7, 10, 14}},
        {"maj9", {0, 4, 7, 11, 14}}, {"m9", {0, 3, 7, 10, 14}}, {"dim", {0, 3, 6, 9}}, {"m7b5", {0, 3, 6, 10}},
        {"sus4", {0, 5, 7}},      {"7sus4", {0, 5, 7, 10}}, {"aug", {0, 4, 8}},
    };
    auto it = qualities.find(quality);
    if (it == qualities.end())
        return false;
    chord->tones = it->second;
    return true;
}

// "E5:1.5", "Bb4:0.5", "r:2": a note name with octave (C4 is middle C) and a length in beats.
bool ParseNote(const std::string& token, int* key, double* length)
{
    const size_t colon = token.find(':');
    if (colon == std::string::npos)
        return false;
    *length = std::atof(token.substr(colon + 1).c_str());
    // Also catches text that is not a number, which atof turns into 0.
    if (*length <= 0)
        return false;
    const std::string name = token.substr(0, colon);
    if (name == "r") {
        *key = -1;
        return true;
    }
    if (name.size() < 2 || PitchClass(name[0]) < 0)
        return false;
    size_t i = 1;
    int pitch = PitchClass(name[0]);
    if (name[i] == '#' || name[i] == 'b') {
        pitch += name[i] == '#' ? 1 : -1;
        ++i;
    }
    // Needs a digit straight after the letter and its one accidental, so negative octaves and
    // double sharps are refused.
    if (i >= name.size() || !std::isdigit(static_cast<unsigned char>(name[i])))
        return false;
    *key = 12 * (std::atoi(name.c_str() + i) + 1) + pitch;
    // C4 gives 12 * 5 + 0 = 60 and Bb4 gives 60 + 10 = 70. The octave belongs to the letter, so
    // Cb4 is 59. Keys outside the MIDI range of 0 to 127 are refused.
    return *key >= 0 && *key < 128;
}

std::vector<std::string> Split(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// The chord tone nearest above a floor, for voicings that move little.
int Voice(const Chord& c, int tone, int low)
{
    // The tone number wraps, so asking a triad for tone 3 gives its root. For G with floor 55,
    // tone 2 starts at 14 and climbs by octaves to 62.
    int key = c.root + c.tones[static_cast<size_t>(tone) % c.tones.size()];
    while (key < low)
        key += 12;
    return key;
}

// Appends notes part by part, not in order of time; RenderSong sorts them later. It keeps a
// pointer to the song, which must outlive it, and one generator for the whole song.
class Arranger {
public:
    Arranger(Song* song, const std::string& style, const std::string& drums, double swing, unsigned seed)
        : m_song(song), m_style(style), m_drums(drums), m_swing(swing), m_rng(seed)
    {
    }

    void Add(int channel, double beat, double length, int key, int velocity)
    {
        // Lets the style methods write every part without asking which ones the song has: a part
        // with no program is dropped here. Drums are exempt, since they have no program to set.
        if (key < 0 || key > 127 || length <= 0 || (channel != kDrums && m_song->programs[channel] < 0))
            return;
        std::uniform_int_distribution<int> human(-6, 6);
        // Velocities vary by up to 6 either way and stay at 1 or more, because MIDI reads a
        // note-on with velocity 0 as a note-off. A random number is drawn only for notes that are
        // kept, so removing a part changes the velocities of the others.
        m_song->notes.push_back({Swung(beat), length, channel, key, std::clamp(velocity + human(m_rng), 1, 127)});
    }

    void Section(const ::Section& s, double at, int pass)
    {
        for (const SongNote& n : s.melody) {
            // Every second pass through a section hands the tune to the second melody part, if the
            // song gives it a program.
            const int channel = (pass % 2 == 1 && m_song->programs[kMelody2] >= 0) ? kMelody2 : kMelody;
            // Cut a little short so that the same key played twice in a row is struck anew.
            Add(channel, at + n.beat, n.length * 0.95, n.key, n.velocity);
        }
        for (size_t i = 0; i < s.chords.size(); ++i) {
            const Chord& c = s.chords[i];
            // After the last chord this is the first chord of the same section, whichever section
            // the form plays next.
            const Chord& next = s.chords[(i + 1) % s.chords.size()];
            Bass(c, next, at + c.beat);
            Comp(c, at + c.beat);
        }
        for (double b = 0; b < s.lengthBeats; b += m_song->meter)
            Drums(at + b);
    }

private:
    // Moves only notes that start exactly on a half beat. A swing of 0.5 leaves them in place, and
    // 0.66 plays beat 2.5 at 2.66. The small tolerance allows for beats added up from fractions
    // such as thirds.
    double Swung(double beat) const
    {
        const double whole = std::floor(beat), part = beat - whole;
        if (std::fabs(part - 0.5) < 1e-6)
            return whole + m_swing;
        return beat;
    }

    void Bass(const Chord& c, const Chord& next, double at)
    {
        // The root lies between 36 and 47, and the other tone is the chord's third one, placed
        // within the octave above it.
        const int root = 36 + c.root, fifth = Voice(c, 2, root);
        if (m_style == "lounge" || m_style == "jazz") {
            // Walking: root, a chord tone, another, and a step into the next chord.
            const int approach = 36 + next.root + ((next.root > c.root) ? -1 : 1);
            // The fourth step lies a semitone under the next root if that is the higher pitch
            // class, otherwise a semitone over it: C to F approaches by 40 for 41, and G to C by
            // 37 for 36.
            const int walk[4] = {root, Voice(c, 1, root), fifth, approach};
            // Chords under four beats are too short for the walk and play the root, then the
            // fifth.
            for (int b = 0; b < static_cast<int>(c.length); ++b)
                Add(kBass, at + b, 0.9, c.length >= 4 ? walk[b % 4] : (b == 0 ? root : fifth), 92);
        } else if (m_style == "bossa") {
            for (double b = 0; b < c.length; b += 2) {
                // Each two beats get a long root and a short fifth half a beat before the next
                // root. The second falls on a half beat, so the swing can move it.
                Add(kBass, at + b, 1.4, root, 90);
                Add(kBass, at + b + 1.5, 0.45, fifth - 12 >= 28 ? fifth - 12 : fifth, 80);
            }
        } else if (m_style == "waltz") {
            // The first bar of a chord has its root; if the chord lasts longer, the following bars
            // have the fifth an octave down.
            for (double b = 0; b < c.length; b += 3)
                Add(kBass, at + b, 0.9, b == 0 ? root : fifth - 12, 88);
        } else if (m_style == "folk") {
            // Root and low fifth alternate every two beats, counted from the start of the chord.
            for (double b = 0; b < c.length; b += 2)
                Add(kBass, at + b, 0.9, static_cast<int>(b) % 4 == 0 ? root : fifth - 12, 88);
        } else {  // classical: sustained roots
            Add(kBass, at, c.length * 0.98, root, 70);
        }
    }

    void Comp(const Chord& c, double at)
    {
        // Chords of four or more tones give up the root, which the bass plays on the chord's first
        // beat. Placing each tone from 55 up keeps the hand in one octave: C major becomes 60, 64
        // and 55.
        std::vector<int> voicing;
        for (size_t t = 0; t < c.tones.size() && t < 4; ++t)
            voicing.push_back(Voice(c, static_cast<int>(t == 0 && c.tones.size() > 3 ? 3 : t), 55));
        // Beats here count from the start of the chord, not of the section or song.
        auto chord = [&](double beat, double length, int velocity) {
            for (int key : voicing)
                Add(kChords, at + beat, length, key, velocity);
        };
        if (m_style == "lounge") {
            // Strikes one beat after each walking root position, on the second and fourth beats of
            // a chord that lasts four.
            for (double b = 0; b < c.length; b += 2)
                chord(b + 1, 0.8, 62);
            Add(kPad, at, c.length, 48 + c.root + c.tones[1 % c.tones.size()], 45);
        } else if (m_style == "jazz") {
            for (double b = 0; b < c.length; b += 4) {
                chord(b + 0.5, 0.4, 70);
                // A chord of two beats gets only the first stab, so the second does not run into
                // the next chord.
                if (b + 2.5 < c.length)
                    chord(b + 2.5, 0.9, 64);
            }
        } else if (m_style == "bossa") {
            // A pattern of eight beats, cut off where the chord ends: a chord of four beats is
            // struck at 0, 1.5 and 3.
            const double hits[] = {0, 1.5, 3, 4.5, 6};
            for (double h : hits)
                if (h < c.length)
                    chord(h, 0.45, 60);
        } else if (m_style == "waltz") {
            for (double b = 0; b < c.length; b += 3) {
                // Fills the two beats after the bass note of each bar.
                chord(b + 1, 0.6, 55);
                chord(b + 2, 0.6, 52);
            }
        } else if (m_style == "folk") {
            // A strum every beat, the offbeats lighter, the notes of each strum a little apart.
            for (double b = 0; b < c.length; b += 0.5) {
                const int velocity = std::fmod(b, 1.0) == 0 ? 66 : 48;
                for (size_t k = 0; k < voicing.size(); ++k)
                    Add(kChords, at + b + 0.015 * static_cast<double>(k), 0.45, voicing[k], velocity);
            }
        } else {  // classical: broken chords in eighths and a held pad
            // Indexes the chord's tones, one entry for each half beat, starting over after four
            // beats. In a triad the 3 wraps round to the root through Voice.
            static const int pattern[8] = {0, 1, 2, 1, 3, 1, 2, 1};
            for (double b = 0; b < c.length; b += 0.5)
                Add(kChords, at + b, 0.5, Voice(c, pattern[static_cast<int>(b * 2) % 8], 52), 56);
            for (size_t t = 0; t < c.tones.size() && t < 3; ++t)
                Add(kPad, at, c.length * 0.98, Voice(c, static_cast<int>(t), 60), 40);
        }
    }

    // Plays one bar. On this channel the keys choose instruments and not pitches. A drums name
    // that matches none of the three leaves the bar empty.
    void Drums(double at)
    {
        const int beats = m_song->meter;
        if (m_drums == "brush") {
            for (int b = 0; b < beats; ++b) {
                Add(kDrums, at + b, 0.2, 40, b % 2 ? 34 : 26);
                Add(kDrums, at + b + 0.5, 0.2, 40, 20);
                if (b % 2)
                    Add(kDrums, at + b, 0.2, 44, 45);
            }
        } else if (m_drums == "ride") {
            for (int b = 0; b < beats; ++b) {
                Add(kDrums, at + b, 0.3, 51, 62);
                if (b % 2) {
                    Add(kDrums, at + b + 0.5, 0.2, 51, 48);
                    Add(kDrums, at + b, 0.2, 44, 55);
                }
            }
        } else if (m_drums == "shaker") {
            for (double b = 0; b < beats; b += 0.5)
                Add(kDrums, at + b, 0.1, 70, std::fmod(b, 1.0) == 0 ? 50 : 35);
            Add(kDrums, at, 0.2, 36, 60);
        }
    }

    Song* m_song;
    std::string m_style, m_drums;
    double m_swing;
    std::mt19937 m_rng;
};

}  // namespace

// The arranging waits until the whole file is read, so style, swing and programs may stand
// anywhere in it. The meter is the exception: it must come before the chords, whose lengths are
// worked out as they are read. After a failure the song may be partly filled.
bool ReadSong(const std::string& path, Song* song, std::string* error)
{
    std::ifstream in(path);
    if (!in) {
        *error = "cannot open " + path;
        return false;
    }
    std::map<std::string, Section> sections;
    std::vector<std::string> form;
    std::string style = "classical", drums = "none", current;
    double swing = 0.5;
    // A program of -1 marks a part the song does not use, and Add leaves its notes out.
    for (int& p : song->programs)
        p = -1;
    for (int& v : song->volumes)
        v = 100;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        // A comment starts with '#' at the start of a word ("F#5" is a note).
        for (size_t i = 0; i < line.size(); ++i)
            if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) {
                line.resize(i);
                break;
            }
        std::vector<std::string> w = Split(line);
        if (w.empty())
            continue;
        auto fail = [&](const std::string& why) {
            *error = path + ":" + std::to_string(lineNumber) + ": " + why;
            return false;
        };
        // Most keywords are matched together with their number of words, so a tempo without its
        // value falls through to the last branch and is reported as unreadable.
        const std::string& key = w[0];
        if (key == "title") {
            song->title = line.substr(line.find("title") + 6);
        } else if (key == "tempo" && w.size() == 2) {
            song->tempo = std::atof(w[1].c_str());
        } else if (key == "meter" && w.size() == 2) {
            song->meter = std::atoi(w[1].c_str());
        } else if (key == "swing" && w.size() == 2) {
            swing = std::atof(w[1].c_str());
        } else if (key == "style" && w.size() == 2) {
            style = w[1];
        } else if (key == "drums" && w.size() == 2) {
            drums = w[1];
        } else if (key == "program" && w.size() >= 3) {
            static const std::map<std::string, int> parts = {
                {"melody", kMelody}, {"melody2", kMelody2}, {"chords", kChords}, {"bass", kBass}, {"pad", kPad}};
            auto it = parts.find(w[1]);
            if (it == parts.end())
                return fail("unknown part " + w[1]);
            // The volume is optional: "program bass 32 90" sets both, and without the last word it
            // stays at 100.
            song->programs[it->second] = std::atoi(w[2].c_str());
            if (w.size() >= 4)
                song->volumes[it->second] = std::atoi(w[3].c_str());
        } else if (key == "section" && w.size() == 2) {
            current = w[1];
            // Naming a section a second time empties it. The chords and melody lines that follow
            // belong to it until the next section line.
            sections[current] = Section{};
        } else if (key == "chords" && !current.empty()) {
            Section& s = sections[current];
            // Bars are separated by '|'; the chords of one bar share it equally.
            std::vector<std::string> bar;
            // Closes a bar. Empty bars count for nothing, so a line may begin with a '|'. With a
            // meter of 4, "| C G | Am |" gives C and G two beats each and Am four.
            auto flush = [&]() -> bool {
                if (bar.empty())
                    return true;
                const double each = static_cast<double>(song->meter) / static_cast<double>(bar.size());
                for (const std::string& name : bar) {
                    Chord c;
                    if (!ParseChord(name, &c))
                        return false;
                    // Counts on from the section's length so far, so chords spread over several
                    // lines follow one another.
                    c.beat = s.lengthBeats;
                    c.length = each;
                    s.lengthBeats += each;
                    s.chords.push_back(c);
                }
                bar.clear();
                return true;
            };
            for (size_t i = 1; i < w.size(); ++i) {
                if (w[i] == "|") {
                    if (!flush())
                        return fail("bad chord");
                } else {
                    bar.push_back(w[i]);
                }
            }
            // The last bar of a line needs no closing '|'.
            if (!flush())
                return fail("bad chord");
        } else if (key == "melody" && !current.empty()) {
            Section& s = sections[current];
            // A new line of melody goes on where the last note or rest ended.
            double beat = s.melody.empty() ? 0 : s.melody.back().beat + s.melody.back().length;
            for (size_t i = 1; i < w.size(); ++i) {
                // Bar marks in a melody are only for the reader; the beats in a bar are not
                // checked against the meter.
                if (w[i] == "|")
                    continue;
                int note = 0;
                double length = 0;
                if (!ParseNote(w[i], &note, &length))
                    return fail("bad note " + w[i]);
                if (note >= 0)
                    s.melody.push_back({beat, length, 0, note, 84});
                else
                    s.melody.push_back({beat, length, 0, -1, 0});
                beat += length;
            }
        } else if (key == "form") {
            form.assign(w.begin() + 1, w.end());
        } else {
            return fail("cannot read '" + key + "'");
        }
    }
    // The comma sets the message first and then yields the false that is returned, here and in the
    // two returns like it below.
    if (form.empty() || song->tempo <= 0 || song->meter <= 0)
        return (*error = path + ": needs a form, a tempo and a meter"), false;
    // Seeding from the title gives a song the same velocities each time it is built with the same
    // standard library, since the value of std::hash is left to the library.
    const unsigned seed = static_cast<unsigned>(std::hash<std::string>()(song->title));
    Arranger arranger(song, style, drums, swing, seed);
    std::map<std::string, int> passes;
    double at = 0;
    for (const std::string& name : form) {
        auto it = sections.find(name);
        if (it == sections.end() || it->second.lengthBeats <= 0)
            return (*error = path + ": no section " + name), false;
        const double melodyBeats =
            it->second.melody.empty() ? 0 : it->second.melody.back().beat + it->second.melody.back().length;
        // Melody and chords must fill the same beats, or the tune would drift against the harmony
        // of the next section. A section with no tune therefore needs rests to its full length.
        // The tolerance covers rounding in bars split into thirds.
        if (std::fabs(melodyBeats - it->second.lengthBeats) > 1e-6)
            return (*error = path + ": section " + name + " has " + std::to_string(melodyBeats) +
                             " beats of melody for " + std::to_string(it->second.lengthBeats) + " of chords"),
                   false;
        // The rests have done their work of holding places, and only sounding notes go to the
        // arranger.
        std::vector<SongNote> melody;
        for (const SongNote& n : it->second.melody)
            if (n.key >= 0)
                melody.push_back(n);
        ::Section s = it->second;
        s.melody = melody;
        // Passes are counted for each name from 0: in the form A A B A, the second A is pass 1 and
        // may use the second melody part.
        arranger.Section(s, at, passes[name]++);
        at += it->second.lengthBeats;
    }
    song->lengthBeats = at;
    return true;
}

// Returns left and right samples in turn, exactly as many pairs as the song's beats come to. The
// synth is made from the settings, so it is always deleted before them, on failure too.
std::vector<float> RenderSong(const Song& song, const std::string& soundFont, std::string* error)
{
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", kSongRate);
    fluid_settings_setnum(settings, "synth.gain", 0.5);
    fluid_settings_setint(settings, "synth.reverb.active", 1);
    fluid_settings_setint(settings, "synth.chorus.active", 1);
    fluid_settings_setint(settings, "synth.polyphony", 128);
    // Only the instruments a song uses are decoded from the compressed soundfont.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fluid_synth_t* synth = new_fluid_synth(settings);
    std::vector<float> out;
    if (!synth || fluid_synth_sfload(synth, soundFont.c_str(), 1) == FLUID_FAILED) {
        *error = "cannot load the soundfont " + soundFont;
        if (synth)
            delete_fluid_synth(synth);
        delete_fluid_settings(settings);
        return out;
    }
    // A group of -1 addresses all the effect groups.
    fluid_synth_set_reverb_group_roomsize(synth, -1, 0.5);
    fluid_synth_set_reverb_group_level(synth, -1, 0.35);
    for (int channel = 0; channel < 16; ++channel) {
        if (song.programs[channel] >= 0 && channel != kDrums)
            fluid_synth_program_change(synth, channel, song.programs[channel]);
        // Controller 7 is the MIDI channel volume.
        fluid_synth_cc(synth, channel, 7, song.volumes[channel]);
    }

    // Events in sample frames; the last two bars come first, shifted before the start.
    struct Event {
        // Negative for events that fall in the lead-in.
        long frame;
        bool on;
        int channel, key, velocity;
    };
    const double framesPerBeat = kSongRate * 60.0 / song.tempo;
    const double preroll = 2.0 * song.meter;
    const long total = std::lround(song.lengthBeats * framesPerBeat);
    // Two bars of lead-in: with a meter of 4, rendering starts at beat -8.
    const long start = -std::lround(preroll * framesPerBeat);
    std::vector<Event> events;
    auto add = [&](const SongNote& n, double shift) {
        // Both ends are rounded from the beat itself, not added up from earlier frames, so
        // rounding errors do not build up over the song.
        const long on = std::lround((n.beat + shift) * framesPerBeat);
        const long off = std::lround((n.beat + n.length + shift) * framesPerBeat);
        // Drops notes wholly outside the rendered span. One that crosses the end is kept, though
        // its note-off is never reached.
        if (off <= start || on >= total)
            return;
        events.push_back({on, true, n.channel, n.key, n.velocity});
        events.push_back({off, false, n.channel, n.key, 0});
    };
    for (const SongNote& n : song.notes) {
        add(n, 0);
        // A note still sounding in the last two bars is entered again one song length earlier: in
        // a song of 32 beats, one at beat 30 also plays at -2. Its ringing and reverb then run
        // into the start, as they would on a repeat.
        if (n.beat + n.length > song.lengthBeats - preroll)
            add(n, -song.lengthBeats);
    }
    // Note-offs go first within a frame; otherwise the end of one note would silence the same key
    // struck again at that moment.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.frame != b.frame ? a.frame < b.frame : (!a.on && b.on);
    });

    std::vector<float> left, right;
    out.reserve(static_cast<size_t>(total) * 2);
    long now = start;
    size_t next = 0;
    while (now < total) {
        while (next < events.size() && events[next].frame <= now) {
            const Event& e = events[next++];
            if (e.on)
                fluid_synth_noteon(synth, e.channel, e.key, e.velocity);
            else
                fluid_synth_noteoff(synth, e.channel, e.key);
        }
        // Renders up to the next event so that each one takes effect on its own frame, or to the
        // end if none is left. At least one frame is always rendered, so the loop cannot stall.
        const long until = std::min(total, next < events.size() ? std::max(events[next].frame, now + 1) : total);
        // Long stretches are split into blocks of at most 4096 frames, which keeps the two buffers
        // small.
        const int count = static_cast<int>(std::min<long>(until - now, 4096));
        left.assign(static_cast<size_t>(count), 0.0f);
        right.assign(static_cast<size_t>(count), 0.0f);
        fluid_synth_write_float(synth, count, left.data(), 0, 1, right.data(), 0, 1);
        // Frames before 0 have to be rendered to build up the sound, but they are thrown away.
        for (int i = 0; i < count; ++i)
            if (now + i >= 0) {
                out.push_back(left[static_cast<size_t>(i)]);
                out.push_back(right[static_cast<size_t>(i)]);
            }
        now += count;
    }
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return out;
}
