/*
 * Derives the table of line runs from the situation table and the list of speakers instead of
 * storing it. BuildSituationInstances goes through every speaker and situation, and
 * InstallSituationInstances sizes the table with a counting pass, fills it with a second one and
 * hands it over. The speakers' order decides both the row order and who talks about whom.
 */
#include "shell/SpeechInstances.h"

#include <cstring>
#include <vector>

namespace {

struct SpeechBase {
    i32 characterId;
    i32 base;
};
// The bases do not follow the character ids, so they must be looked up: character 3 has 14000000
// and character 4 has 12000000.
constexpr SpeechBase kSpeechBases[NUM_SPEAKING_CHARACTERS] = {
    {1, 10000000}, {2, 11000000}, {4, 12000000}, {5, 13000000},  {3, 14000000},  {8, 15000000},
    {6, 16000000}, {7, 17000000}, {9, 18000000}, {0, 19000000}, {12, 20000000}, {10, 21000000},
};

constexpr i32 kCtcSituations[] = {1100, 1132, 1164, 1196, 1228, 1260};
constexpr i32 kInstanceStep = 100;

i32 SpeakerIndex(i32 characterId)
{
    for (i32 i = 0; i < NUM_SPEAKING_CHARACTERS; ++i)
        if (speakingCharacters[i] == characterId)
            return i;
    return -1;
}

}  // namespace

const i32 speakingCharacters[NUM_SPEAKING_CHARACTERS] = {0, 1, 6, 2, 3, 4, 7, 5, 12, 8, 9, 10};

i32 GetSpeechBase(i32 characterId)
{
    for (const SpeechBase& entry : kSpeechBases)
        if (entry.characterId == characterId)
            return entry.base;
    return 0;
}

bool IsCharacterToCharacterSituation(i32 situation)
{
    for (i32 id : kCtcSituations)
        if (id == situation)
            return true;
    return false;
}

i32 GetTalkedAboutCharacter(i32 characterId, i32 instance)
{
    const i32 index = SpeakerIndex(characterId);
    if (index < 0 || instance < 0 || instance >= CTC_INSTANCES)
        return -1;
    // The order wraps round at its end. Character 10 is last, at index 11, so its instances 0, 1
    // and 2 are about characters 0, 1 and 6. With 3 instances and 12 speakers nobody talks about
    // itself.
    return speakingCharacters[(index + 1 + instance) % NUM_SPEAKING_CHARACTERS];
}

i32 BuildSituationInstances(SituationInstance* rows, i32 capacity)
{
    i32 count = 0;
    const auto add = [&](i32 character, i32 target, i32 situation, i32 instance) {
        if (count < capacity && rows) {
            SituationInstance& row = rows[count];
            std::memset(&row, 0, sizeof row);
            row.character = character;
            row.target = target;
            row.situation = situation;
            // Character 1, situation 1100, instance 2 gives 10000000 + 100 x 1102 = 10110200. The
            // step of 100 leaves room for the 30 lines a situation may have.
            row.firstLine = GetSpeechBase(character) + kInstanceStep * (situation + instance);
        }
        // Counts even when nothing was written, which lets CountSituationInstances pass null rows
        // and learn the size needed.
        ++count;
    };
    for (i32 character : speakingCharacters) {
        for (const SituationRecord& record : situationTable) {
            if (!IsCharacterToCharacterSituation(record.id)) {
                add(character, -1, record.id, 0);
                continue;
            }
            for (i32 instance = 0; instance < CTC_INSTANCES; ++instance)
                add(character, GetTalkedAboutCharacter(character, instance), record.id, instance);
        }
    }
    return count < capacity ? count : capacity;
}

i32 CountSituationInstances() { return BuildSituationInstances(nullptr, 0x7FFFFFFF); }

void InstallSituationInstances()
{
    // Static because the shell's speech is given a pointer into it. It is filled once and not
    // resized afterwards, so later calls hand over the same rows with their used marks.
    static std::vector<SituationInstance> table;
    if (table.empty()) {
        table.resize(static_cast<size_t>(CountSituationInstances()));
        BuildSituationInstances(table.data(), static_cast<i32>(table.size()));
    }
    SetSituationInstances(table.data(), static_cast<i32>(table.size()));
}
