#pragma once
// The runs of recorded lines each computer character speaks, by the line-number scheme: a
// character's first line of a situation is its speech base + 100 x the situation id, plus 100
// for its second instance of that situation and 200 for its third.
#include "shell/SpeechSituations.h"
#include "base/Types.h"

constexpr i32 NUM_SPEAKING_CHARACTERS = 12;
// Remarks about another character come in this many instances, one per character talked about.
constexpr i32 CTC_INSTANCES = 3;

// The speaking characters in the computer characters' order.
extern const i32 speakingCharacters[NUM_SPEAKING_CHARACTERS];

// 10000000 and up for a speaking character; 0 for any other id.
i32 GetSpeechBase(i32 characterId);
// The character-to-character situations (CTC_...), spoken about another character.
bool IsCharacterToCharacterSituation(i32 situation);
// The characters a speaker talks about in its instances 0 .. CTC_INSTANCES - 1: the speakers
// that follow it in the computer characters' order.
i32 GetTalkedAboutCharacter(i32 characterId, i32 instance);

// Every character has every situation, the character-to-character ones once per character it
// talks about. Answers the number of rows written (at most capacity).
i32 BuildSituationInstances(SituationInstance* rows, i32 capacity);
i32 CountSituationInstances();
// Builds the table once and hands it to the shell's speech.
void InstallSituationInstances();
