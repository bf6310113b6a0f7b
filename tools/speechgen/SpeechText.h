#pragma once
// The wording of every line: the remarks written for each speech situation and the manner of
// each speaking character, read from the speech assets.
#include <map>
#include <string>
#include <vector>

struct VoiceManner {
    int characterId = -1;
    std::string voice;  // espeak-ng voice name with its variant, "en-US+f3"
    int pitch = 50;
    int range = 50;
    int wordsPerMinute = 160;
    std::vector<std::string> openers;
    std::vector<std::string> closers;
    int lineViewOffset = 0;  // the character's lines are shown from view base + this
};

struct SituationRemarks {
    std::vector<std::string> remarks;
    bool terse = false;  // said as written, without openers or closers
};

class SpeechText {
public:
    // False, with the reason in error, for a file that cannot be read or a malformed line.
    bool LoadVoices(const std::string& path, std::string* error);
    bool LoadLines(const std::string& path, std::string* error);

    const VoiceManner* FindVoice(int characterId) const;
    const SituationRemarks* FindRemarks(const std::string& situationName) const;

    // Line k of a character's instance of a situation; target is the character talked about
    // (-1 for none). Empty when the situation has no remarks or the character no voice.
    std::string Compose(int characterId, const std::string& situationName, int target, int k) const;

private:
    std::map<int, VoiceManner> m_voices;
    std::map<std::string, SituationRemarks> m_remarks;
};

// A character's display name for the lines ("friend" for an id the table does not know).
std::string SpokenName(int characterId);
