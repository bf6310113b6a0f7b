#pragma once
// The computer characters: for each character id its names, its views, its blinks and habits.
#include "base/Types.h"

constexpr i32 MAX_CHARACTER_HABITS = 20;
constexpr i32 CHARACTER_NAME_SIZE = 16;

struct CharacterHabit {
    i32 resource;  // view (and track base) of the habit; 0 ends the list
    i32 variants;  // its tracks are resource + 0 .. variants - 1
    char name[32];
};

// The table lives in memory only; the fields the shell reads come first.
struct CharacterInfo {
    i32 id;           // -1 ends the table
    i32 facingViews;  // 1: view base + 1 faces the other way
    i32 viewBase;
    i32 blinkVariants = 0;  // blink tracks are view base + 0 .. count - 1
    char displayName[CHARACTER_NAME_SIZE] = "";
    char codeName[CHARACTER_NAME_SIZE] = "";
    CharacterHabit habits[MAX_CHARACTER_HABITS] = {};
};

// The characters' own table, ended by a record with id -1; the id is not the position.
extern const CharacterInfo characterInfoTable[];
// The table in use: the characters' own, or one a test puts in its place.
extern const CharacterInfo* characterTable;

// The record of a character id; null when the table has none.
const CharacterInfo* FindCharacterInfo(i32 characterId);
// Habits from the first up to the first with resource 0 (at most 20); 0 for an unknown id.
i32 GetNumHabits(i32 characterId);
// The view base, plus 1 when the record has facing views and the figure is not on the left
// half; 0 for an unknown id.
i32 GetCharacterInfoView(i32 characterId, bool onLeftHalf);

// Lay-out of a computer character's views, from its view base: the figure's view for each facing
// (cel 0 the still face, the mouth shapes and blink cels after it, the whole figure last), then
// its habits, each HABIT_VIEW_STEP apart so that a habit's facing view and its tracks fit.
constexpr i32 CHARACTER_FIRST_HABIT_VIEW = 20;
constexpr i32 CHARACTER_HABIT_VIEW_STEP = 10;
