/*
 * Runs espeak-ng synchronously and gathers its output into the caller's SpokenLine. Speak points
 * current at that line, Collect appends samples and phonemes as blocks arrive, and Speak clears
 * the pointer again. The library keeps its state for the whole process, so only one Synth may
 * exist at a time.
 */
#include "Synth.h"

#include <espeak-ng/speak_lib.h>

#include <cstring>

namespace {

// The synthesiser calls back into one line at a time.
SpokenLine* current = nullptr;

int Collect(short* wav, int count, espeak_EVENT* events)
{
    if (!current)
        return 0;
    if (wav && count > 0)
        current->samples.insert(current->samples.end(), wav, wav + count);
    for (espeak_EVENT* e = events; e && e->type != espeakEVENT_LIST_TERMINATED; ++e) {
        if (e->type != espeakEVENT_PHONEME)
            continue;
        // The library's name field need not end in a zero, hence the extra byte.
        char name[sizeof e->id.string + 1] = {};
        std::memcpy(name, e->id.string, sizeof e->id.string);
        current->phonemes.push_back({name, e->sample});
    }
    // 0 asks the library to go on; 1 would stop the synthesis.
    return 0;
}

}  // namespace

Synth::Synth()
{
    m_rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr,
                               espeakINITIALIZE_PHONEME_EVENTS | espeakINITIALIZE_DONT_EXIT);
    if (m_rate > 0)
        espeak_SetSynthCallback(Collect);
}

Synth::~Synth()
{
    if (m_rate > 0)
        espeak_Terminate();
}

bool Synth::SetVoice(const VoiceManner& voice)
{
    if (espeak_SetVoiceByName(voice.voice.c_str()) != EE_OK)
        return false;
    // These settings outlast a single line, so all three are set again with every voice.
    espeak_SetParameter(espeakRATE, voice.wordsPerMinute, 0);
    espeak_SetParameter(espeakPITCH, voice.pitch, 0);
    espeak_SetParameter(espeakRANGE, voice.range, 0);
    return true;
}

bool Synth::Speak(const std::string& text, SpokenLine* line)
{
    line->samples.clear();
    line->phonemes.clear();
    current = line;
    const espeak_ERROR result = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                                             nullptr, nullptr);
    espeak_Synchronize();
    current = nullptr;
    // Text that yields no sound counts as a failure.
    return result == EE_OK && !line->samples.empty();
}
