#pragma once
// The table's spoken sentences, sounds a game plays by number (the spoken help): a file of
// "voice | espeak-ng voice | pitch | range | words a minute" and "NUMBER | words" lines, each
// sentence spoken in that voice into FOLDER/<NUMBER>.CMP.
#include <string>

class Synth;

// Answers the sentences written, -1 (with the reason on stderr) for a bad file or a failure.
int SpeakSentences(const std::string& path, const std::string& folder, Synth& synth);
