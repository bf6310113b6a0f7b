#pragma once
// The voices, through espeak-ng: one line of text into 22050 Hz samples and the phonemes with
// the sample each one starts at.
#include "LipSyncTrack.h"
#include "SpeechText.h"

#include <cstdint>
#include <string>
#include <vector>

struct SpokenLine {
    std::vector<int16_t> samples;
    std::vector<Phoneme> phonemes;
};

class Synth {
public:
    Synth();
    ~Synth();
    Synth(const Synth&) = delete;
    Synth& operator=(const Synth&) = delete;

    bool IsReady() const { return m_rate > 0; }
    int GetRate() const { return m_rate; }
    bool SetVoice(const VoiceManner& voice);
    bool Speak(const std::string& text, SpokenLine* line);

private:
    int m_rate = 0;
};
