/*
 * Loads voices and remarks from two text files and builds the words of one line from them.
 * LoadVoices and LoadLines fill the two maps through ReadLines and Split, refusing entries that
 * would leave Compose nothing to choose from. Compose then picks a remark from the line number and
 * the speaker's place in speakingCharacters, may add an opener or closer, and fills in the names
 * last. Nothing is drawn at random, so the same assets and arguments give the same words.
 */
#include "SpeechText.h"

#include "shell/CharacterInfo.h"
#include "shell/SpeechInstances.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::string Trim(const std::string& s)
{
    const size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    const size_t last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

// Empty parts are dropped and the rest trimmed, so "a ; ; b" split at the semicolon gives a and b.
std::vector<std::string> Split(const std::string& s, const std::string& separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = s.find(separator, start);
        const std::string part = Trim(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (!part.empty())
            parts.push_back(part);
        if (at == std::string::npos)
            return parts;
        start = at + separator.size();
    }
}

// The search goes on behind the inserted text, so a name that contained the placeholder could not
// loop. from must not be empty, or the search would never end.
void Replace(std::string& text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The opener's own capital stays; the remark after it goes on in lower case unless it starts
// with a name or "I".
std::string AfterOpener(const std::string& remark)
{
    if (remark.size() < 2 || remark[0] == '{' || (remark[0] == 'I' && (remark[1] == ' ' || remark[1] == '\'')))
        return remark;
    std::string out = remark;
    if (out[0] >= 'A' && out[0] <= 'Z')
        out[0] = static_cast<char>(out[0] - 'A' + 'a');
    return out;
}

// The remark without its final full stop, so that a closer can follow it.
std::string BeforeCloser(const std::string& remark)
{
    // "Nice play." becomes "Nice play,"; a remark ending in ! or ? stays as it is.
    if (!remark.empty() && remark.back() == '.')
        return remark.substr(0, remark.size() - 1) + ",";
    return remark;
}

int SpeakerIndex(int characterId)
{
    for (int i = 0; i < NUM_SPEAKING_CHARACTERS; ++i)
        if (speakingCharacters[i] == characterId)
            return i;
    return 0;
}

bool ReadLines(const std::string& path, std::vector<std::string>* lines, std::string* error)
{
    std::ifstream in(path);
    if (!in) {
        *error = "cannot open " + path;
        return false;
    }
    for (std::string line; std::getline(in, line);) {
        line = Trim(line);
        // Blank and comment lines stay as empty strings, so that index n is still file line n + 1
        // in the error messages.
        lines->push_back(line.empty() || line[0] == '#' ? std::string() : line);
    }
    return true;
}

}  // namespace

std::string SpokenName(int characterId)
{
    const CharacterInfo* info = FindCharacterInfo(characterId);
    return info && info->displayName[0] ? std::string(info->displayName) : std::string("friend");
}

bool SpeechText::LoadVoices(const std::string& path, std::string* error)
{
    std::vector<std::string> lines;
    if (!ReadLines(path, &lines, error))
        return false;
    for (size_t n = 0; n < lines.size(); ++n) {
        if (lines[n].empty())
            continue;
        std::vector<std::string> fields;
        std::stringstream in(lines[n]);
        for (std::string field; std::getline(in, field, '|');)
            fields.push_back(Trim(field));
        if (fields.size() != 7 && fields.size() != 8) {
            *error = path + ":" + std::to_string(n + 1) + ": expected 7 or 8 fields";
            return false;
        }
        VoiceManner v;
        v.characterId = std::atoi(fields[0].c_str());
        v.voice = fields[1];
        v.pitch = std::atoi(fields[2].c_str());
        v.range = std::atoi(fields[3].c_str());
        v.wordsPerMinute = std::atoi(fields[4].c_str());
        v.openers = Split(fields[5], ";");
        v.closers = Split(fields[6], ";");
        v.lineViewOffset = fields.size() == 8 ? std::atoi(fields[7].c_str()) : 0;
        // Compose takes indices modulo the number of openers and closers, so neither list may be
        // empty. The offset must fit the three bits that a track's picture code has for it.
        if (GetSpeechBase(v.characterId) == 0 || v.voice.empty() || v.openers.empty() || v.closers.empty() ||
            v.lineViewOffset < 0 || v.lineViewOffset > 7) {
            *error = path + ":" + std::to_string(n + 1) + ": not a speaking character's voice";
            return false;
        }
        // A later line for the same character replaces the earlier one, whereas LoadLines refuses
        // a situation given twice.
        m_voices[v.characterId] = v;
    }
    return true;
}

bool SpeechText::LoadLines(const std::string& path, std::string* error)
{
    std::vector<std::string> lines;
    if (!ReadLines(path, &lines, error))
        return false;
    for (size_t n = 0; n < lines.size(); ++n) {
        if (lines[n].empty())
            continue;
        const size_t colon = lines[n].find(':');
        if (colon == std::string::npos) {
            *error = path + ":" + std::to_string(n + 1) + ": expected NAME: remarks";
            return false;
        }
        std::string name = Trim(lines[n].substr(0, colon));
        SituationRemarks r;
        if (!name.empty() && name[0] == '=') {
            r.terse = true;
            name = name.substr(1);
        }
        // The blanks around the slash belong to the separator, so a remark may say "and/or".
        r.remarks = Split(lines[n].substr(colon + 1), " / ");
        if (name.empty() || r.remarks.empty() || m_remarks.count(name)) {
            *error = path + ":" + std::to_string(n + 1) + ": a situation without remarks, or twice";
            return false;
        }
        m_remarks[name] = r;
    }
    return true;
}

// The pointer leads into the map and stays valid as more voices load, since map nodes do not move.
const VoiceManner* SpeechText::FindVoice(int characterId) const
{
    auto it = m_voices.find(characterId);
    return it == m_voices.end() ? nullptr : &it->second;
}

const SituationRemarks* SpeechText::FindRemarks(const std::string& situationName) const
{
    auto it = m_remarks.find(situationName);
    return it == m_remarks.end() ? nullptr : &it->second;
}

std::string SpeechText::Compose(int characterId, const std::string& situationName, int target, int k) const
{
    const VoiceManner* voice = FindVoice(characterId);
    const SituationRemarks* r = FindRemarks(situationName);
    if (!voice || !r)
        return std::string();
    const int speaker = SpeakerIndex(characterId);
    const int n = static_cast<int>(r->remarks.size());
    std::string text = r->remarks[static_cast<size_t>((k + 3 * speaker) % n)];
    if (!r->terse) {
        // Each character says the remarks its own way, and a second round of the same remarks
        // mostly comes with an opener, so lines seldom repeat word for word.
        const int flavour = (k + speaker) % 4;
        const bool secondRound = k >= n;
        if (flavour == 1 || (secondRound && flavour != 3)) {
            // A flavour returns after four lines, and k / 4 then moves on to the next opener.
            const std::string& opener = voice->openers[static_cast<size_t>((k / 4 + speaker) % voice->openers.size())];
            text = opener + " " + AfterOpener(text);
        } else if (flavour == 3) {
            const std::string& closer = voice->closers[static_cast<size_t>((k / 4 + speaker) % voice->closers.size())];
            text = BeforeCloser(text) + " " + closer;
        }
    }
    // Names go in after the opener and closer, which may hold placeholders too; filled in earlier,
    // a name at the start would lose its capital in AfterOpener.
    Replace(text, "{me}", SpokenName(characterId));
    Replace(text, "{target}", SpokenName(target));
    // The addressee's id is the end of the situation's name: one ending in CHARACTER_12 gives 12.
    const std::string addressed = "GO_FISH_I_ADDRESS_CHARACTER_";
    if (situationName.compare(0, addressed.size(), addressed) == 0)
        Replace(text, "{addressee}", SpokenName(std::atoi(situationName.c_str() + addressed.size())));
    return text;
}
