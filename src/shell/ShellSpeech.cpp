// What the computer characters say: a game names a situation, the shell finds the speaking
// character's lines for it and chooses one it has not said since its last round.
#include "shell/Character.h"
#include "shell/Shell.h"
#include "shell/SpeechRequest.h"
#include "shell/SpeechSituations.h"
#include "base/RandomNumbers.h"
#include "base/Assert.h"

#include <cstring>

namespace {

constexpr const char* kSource = "card\\shell\\shell";

}  // namespace

void Shell::SpeakLine(const SpeechRequest* request, vekScript* client, i32 cueValue, bool flag)
{
    if (!request || request->seat < 0 || request->seat >= GetNumSeats()) {
        VEK_ASSERT(false, kSource);
        return;
    }
    // GetCharacter falls back to seat 0 for a seat without a player, so the range check above does
    // not by itself guarantee that the asked seat is the one that speaks.
    if (Character* character = GetCharacter(request->seat))
        character->DoLipSyncComplete(request, client, cueValue, -1, flag);
}

void Shell::SpeakLine(const SpeechRequest& request) { SpeakLine(&request, nullptr, 0, false); }

SituationRecord* Shell::GetSituation(i32 situation)
{
    for (SituationRecord& record : situationTable) {
        if (record.id != situation)
            continue;
        // At most a third of the lines, rounded down, may be extra: 10 lines with 5 extra become
        // 3, and with 2 lines none are left. The lowered count is written into the table and
        // stays.
        if (record.extraLines > record.numLines / 3)
            record.extraLines = record.numLines / 3;
        return &record;
    }
    VEK_ASSERT(false, kSource);
    return nullptr;
}

// A target of -1 matches any target and gives the first row found, which for
// character-to-character situations is the first one listed.
SituationInstance* Shell::FindSituationInstance(i32 characterId, i32 situation, i32 target)
{
    for (i32 i = 0; i < numSituationInstances; ++i) {
        SituationInstance& instance = situationInstances[i];
        if (instance.character == characterId && instance.situation == situation &&
            (target == -1 || instance.target == target))
            return &instance;
    }
    return nullptr;
}

SituationInstance* Shell::GetCharacterInstance(i32 characterId, i32 n)
{
    // n counts from 0 among this character's rows only, as it is lowered just when the character
    // matches.
    for (i32 i = 0; i < numSituationInstances; ++i)
        if (situationInstances[i].character == characterId && n-- == 0)
            return &situationInstances[i];
    VEK_ASSERT(false, kSource);
    return nullptr;
}

// Asks whether a line exists at all. Lines already said count too, since a new round makes them
// usable again.
bool Shell::IsSituationAvailable(i32 characterId, i32 situation, i32 target)
{
    SituationInstance* instance = FindSituationInstance(characterId, situation, target);
    SituationRecord* record = instance ? GetSituation(situation) : nullptr;
    if (!record)
        return false;
    for (i32 i = 0; i < record->numLines && i < MAX_SITUATION_LINES; ++i)
        if (IsLineAvailable(instance->firstLine + i))
            return true;
    return false;
}

i32 Shell::PickSituationLine(i32 characterId, i32 situation, i32 target)
{
    SituationRecord* record = GetSituation(situation);
    SituationInstance* instance = FindSituationInstance(characterId, situation, target);
    if (!record || !instance) {
        VEK_ASSERT(false, kSource);
        return -1;
    }
    i32 lines = record->numLines < MAX_SITUATION_LINES ? record->numLines : MAX_SITUATION_LINES;
    i32 n = lines;
    i32 chattiness = GetChattiness();
    if (record->extraLines > 0 && chattiness != 16) {
        // The extra lines come with the chance chattiness / 15.
        if (chattiness < RandomBelow(15) + 1)
            n -= record->extraLines;
    }
    i32 candidates[MAX_SITUATION_LINES];
    // Collects offsets from firstLine rather than line numbers, because the same offset marks the
    // line as used below.
    auto collect = [&](i32 first) {
        i32 count = 0;
        for (i32 i = 0; i < first; ++i)
            if (!instance->used[i] && IsLineAvailable(instance->firstLine + i))
                candidates[count++] = i;
        return count;
    };
    i32 count = collect(n);
    if (count == 0) {
        // A new round.
        std::memset(instance->used, 0, sizeof instance->used);
        count = collect(n);
    }
    // None of the first n lines exists: any line of the situation serves, else none.
    if (count == 0)
        count = collect(lines);
    if (count == 0)
        return -1;
    i32 index = candidates[RandomBelow(count)];
    instance->used[index] = 1;
    return instance->firstLine + index;
}

void Shell::CheckSituationTables()
{
    for (const SituationRecord& record : situationTable)
        if (record.numLines > MAX_SITUATION_LINES)
            VEK_ASSERT(false, kSource);
    for (i32 i = 0; i < numSituationInstances; ++i)
        std::memset(situationInstances[i].used, 0, sizeof situationInstances[i].used);
}
