#pragma once
// The kinds of remark the computer characters make (speech situations) and, per character, the
// runs of recorded lines each one can speak (instances).
#include "base/Types.h"

constexpr i32 NUM_SITUATIONS = 322;
constexpr i32 MAX_SITUATION_LINES = 30;
constexpr i32 SITUATION_NAME_SIZE = 64;

struct SituationRecord {
    i32 id;
    char name[SITUATION_NAME_SIZE];
    i32 numLines;    // lines every instance of the situation has
    i32 extraLines;  // of those, counted from the end, the ones only chatty characters say
    i32 optional;    // 1: a character need not have lines for it
};

struct SituationInstance {
    i32 character;   // computer character id
    i32 target;      // the character spoken about, -1 for all but the character-to-character ones
    i32 situation;
    i32 firstLine;   // line numbers firstLine + 0 .. numLines - 1 ("CDS " and sound numbers)
    u8 used[MAX_SITUATION_LINES];  // 1: said since the last reset
};

// The situations in table order. The extra-line counts are lowered on look-up, so the table
// is not constant.
extern SituationRecord situationTable[NUM_SITUATIONS];

// The instances follow the recorded speech, which the characters' lines bring; until then the
// table is empty. Tests install their own.
extern SituationInstance* situationInstances;
extern i32 numSituationInstances;
void SetSituationInstances(SituationInstance* table, i32 count);

// The card games say some generic remarks with lines of their own; every other id is answered
// unchanged.
i32 RemapSituationId(i32 situation);
