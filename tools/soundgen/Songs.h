#pragma once
// Songs written as note data (a ".song" file: tempo, style, parts' instruments, sections of
// chords and melody, and the form), arranged for the style and rendered through FluidSynth with a
// General MIDI soundfont. The rendering loops cleanly: the song's last bars are played before its
// start and cut off, so that its opening already carries the ringing of its ending.
#include <string>
#include <vector>

constexpr int kSongRate = 22050;

struct SongNote {
    double beat = 0;    // start, in beats from the song's start
    double length = 0;  // in beats
    int channel = 0;
    int key = 60;
    int velocity = 90;
};

struct Song {
    std::string title;
    double tempo = 100;  // beats a minute
    int meter = 4;       // beats a bar
    double lengthBeats = 0;
    int programs[16] = {};
    int volumes[16] = {};
    std::vector<SongNote> notes;
};

// Reads and arranges a song; false with a message in error when the file is not sound.
bool ReadSong(const std::string& path, Song* song, std::string* error);

// Interleaved stereo samples (-1..1) at kSongRate; empty with a message when rendering failed.
std::vector<float> RenderSong(const Song& song, const std::string& soundFont, std::string* error);
